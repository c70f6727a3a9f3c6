#include "test_form.h"

#include "platform/forms/form_window.h"

#include <QApplication>
#include <QTest>

namespace zelvik::forms_test {
namespace {

// The test window with an OK button that Enter presses and a Cancel button
// that Escape presses; every click and every key KeyPress saw is written down.
class DialogForm : public TestForm {
public:
    DialogForm() {
        ok.setBounds({6000, 4000, 1200, 375});
        cancel.setBounds({7300, 4000, 1200, 375});
        notes.setBounds({4500, 3000, 2000, 600});
        notes.setMultiLine(true);
        ok.onClick = [this] { pressed.push_back("ok"); };
        cancel.onClick = [this] { pressed.push_back("cancel"); };
        button.onClick = [this] { pressed.push_back("button"); };
        box.onKeyPress = [this](std::int16_t& key) { keysSeen.push_back(key); };
        list.onKeyPress = [this](std::int16_t& key) { keysSeen.push_back(key); };
        button.onKeyPress = [this](std::int16_t& key) { keysSeen.push_back(key); };
        setDefaultButton(&ok);
        setCancelControl(&cancel);
        list.addItem(QStringLiteral("one"));
        show();
        tabs.setTab(1);
        QApplication::setActiveWindow(window());
    }

    forms::CommandButton ok{*this, "Ok"};
    forms::CommandButton cancel{*this, "Cancel"};
    forms::TextBox notes{*this, "Notes"};
    std::vector<std::string> pressed;
    std::vector<int> keysSeen;
};

using Pressed = std::vector<std::string>;

struct KeyCase {
    const char* what;
    std::function<forms::Control&(DialogForm&)> focused;
    Qt::Key key;
    Pressed pressed;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class DialogKeyTest : public testing::TestWithParam<KeyCase> {};

// Escape presses Cancel whatever has the focus; Enter presses OK, except on a
// button (which it presses itself) and in a multi-line box (a line break).
// The key KeyPress would have seen is the window's: no control sees it.
TEST_P(DialogKeyTest, ARealKeyPressesTheWindowsButton) {
    const KeyCase& c = GetParam();
    DialogForm form;
    forms::Control& focused = c.focused(form);
    focused.setFocus();

    QTest::keyClick(focused.widget(), c.key);

    EXPECT_EQ(form.pressed, c.pressed);
    EXPECT_EQ(form.activeControl(), &focused) << "the focus stays";
    if (c.pressed != Pressed{"button"}) {
        EXPECT_EQ(form.keysSeen, std::vector<int>{});
    }
}

const auto theBox = [](DialogForm& f) -> forms::Control& { return f.box; };
const auto thePageBox = [](DialogForm& f) -> forms::Control& { return f.pageBox; };
const auto theList = [](DialogForm& f) -> forms::Control& { return f.list; };
const auto anOption = [](DialogForm& f) -> forms::Control& { return f.option(2); };
const auto theCheck = [](DialogForm& f) -> forms::Control& { return f.check; };
const auto theBar = [](DialogForm& f) -> forms::Control& { return f.bar; };
const auto theTabs = [](DialogForm& f) -> forms::Control& { return f.tabs; };
const auto theButton = [](DialogForm& f) -> forms::Control& { return f.button; };
const auto theOk = [](DialogForm& f) -> forms::Control& { return f.ok; };

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogKeyTest,
    testing::Values(KeyCase{"Escape in a box", theBox, Qt::Key_Escape, {"cancel"}},
                    KeyCase{"Enter in a box", theBox, Qt::Key_Return, {"ok"}},
                    KeyCase{"keypad Enter in a box on a page", thePageBox, Qt::Key_Enter, {"ok"}},
                    KeyCase{"Escape in a list", theList, Qt::Key_Escape, {"cancel"}},
                    KeyCase{"Enter in a list", theList, Qt::Key_Return, {"ok"}},
                    KeyCase{"Escape on an option button", anOption, Qt::Key_Escape, {"cancel"}},
                    KeyCase{"Enter on an option button", anOption, Qt::Key_Return, {"ok"}},
                    KeyCase{"Enter on a check box", theCheck, Qt::Key_Return, {"ok"}},
                    KeyCase{"Escape on a scroll bar", theBar, Qt::Key_Escape, {"cancel"}},
                    KeyCase{"Enter on a tab control", theTabs, Qt::Key_Return, {"ok"}},
                    KeyCase{"Escape on another button", theButton, Qt::Key_Escape, {"cancel"}},
                    KeyCase{"Enter on another button presses that one", theButton, Qt::Key_Return, {"button"}},
                    KeyCase{"Enter on OK", theOk, Qt::Key_Return, {"ok"}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return "case" + std::to_string(info.index); });

// The layer's own key calls, as the driver makes them, answer alike.
TEST(DialogKeys, TheLayersKeyCallsAnswerAsTheRealKeys) {
    DialogForm form;

    form.box.userKey(27);
    form.list.userKey(13);
    form.button.userKey(27);
    EXPECT_TRUE(form.option(2).userWindowKey(13));
    EXPECT_TRUE(form.bar.userWindowKey(27));

    EXPECT_EQ(form.pressed, (Pressed{"cancel", "ok", "cancel", "ok", "cancel"}));
    EXPECT_EQ(form.keysSeen, std::vector<int>{});
}

TEST(DialogKeys, EnterInAMultiLineBoxBreaksTheLine) {
    DialogForm form;
    form.notes.setFocus();

    QTest::keyClick(form.notes.widget(), Qt::Key_Return);
    form.notes.userKey(13);

    EXPECT_EQ(form.pressed, Pressed{});
    EXPECT_EQ(form.notes.text(), QStringLiteral("\r\n\r\n"));
}

// A window without them leaves both keys to its controls: the box's KeyPress
// sees Enter (and may press OK itself); Escape does nothing.
TEST(DialogKeys, AWindowWithoutDefaultOrCancelLeavesTheKeysToItsControls) {
    DialogForm form;
    form.setDefaultButton(nullptr);
    form.setCancelControl(nullptr);
    form.box.setFocus();

    QTest::keyClick(form.box.widget(), Qt::Key_Return);
    QTest::keyClick(form.box.widget(), Qt::Key_Escape);
    QTest::keyClick(form.check.widget(), Qt::Key_Escape);

    EXPECT_EQ(form.pressed, Pressed{});
    EXPECT_EQ(form.keysSeen, std::vector<int>{13});
    EXPECT_TRUE(form.isLoaded());
}

// A Cancel button that cannot be pressed now swallows Escape: nothing happens.
TEST(DialogKeys, ADisabledCancelButtonSwallowsEscape) {
    DialogForm form;
    form.cancel.setEnabled(false);
    form.box.setFocus();

    QTest::keyClick(form.box.widget(), Qt::Key_Escape);
    form.box.userKey(27);

    EXPECT_EQ(form.pressed, Pressed{});
    EXPECT_EQ(form.keysSeen, std::vector<int>{});
}

TEST(DialogKeys, EscapeChoosesACancelMenuItem) {
    DialogForm form;
    int chosen = 0;
    form.open.onClick = [&] { ++chosen; };
    form.setCancelControl(&form.open);
    form.check.setFocus();

    QTest::keyClick(form.check.widget(), Qt::Key_Escape);

    EXPECT_EQ(chosen, 1);
}

// As the close box: QueryUnload hears mode 0, and may keep the window.
TEST(DialogKeys, EscapeActsAsTheCloseBoxWhereTheWindowSaysSo) {
    DialogForm form;
    form.setCancelControl(nullptr);
    form.setEscapeClosesWindow(true);
    std::vector<int> modes;
    std::int16_t keep = 1;
    form.onQueryUnload = [&](std::int16_t& cancel, std::int16_t mode) {
        modes.push_back(mode);
        cancel = keep;
    };
    form.option(2).setFocus();

    QTest::keyClick(form.option(2).widget(), Qt::Key_Escape);
    EXPECT_TRUE(form.isLoaded());
    keep = 0;
    form.box.userKey(27);

    EXPECT_EQ(modes, (std::vector<int>{0, 0}));
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.pressed, Pressed{});
}

// The window manager learns a fixed border as a fixed size, with no minimise
// or maximise button; a sizable window keeps its handles.
TEST(FixedBorder, AFixedDialogWindowHasItsSizeAsMinimumAndMaximum) {
    TestForm fixed;
    fixed.setBorderStyle(forms::FormBorder::FixedDialog);
    fixed.setClientSize(4500, 3000);
    fixed.show();
    TestForm sizable(QStringLiteral("Sizable"));
    sizable.show();

    // The window holds the menu bar (20 pixels) above the client area.
    const QWidget& window = *fixed.window();
    EXPECT_EQ(window.size(), QSize(300, 220));
    EXPECT_EQ(window.minimumSize(), window.size());
    EXPECT_EQ(window.maximumSize(), window.size());
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);

    fixed.setClientSize(6000, 3000);
    EXPECT_EQ(window.minimumSize(), QSize(400, 220)) << "a new size is fixed again";
    EXPECT_EQ(window.maximumSize(), QSize(400, 220));

    EXPECT_NE(sizable.window()->minimumSize(), sizable.window()->maximumSize());
}

}  // namespace
}  // namespace zelvik::forms_test
