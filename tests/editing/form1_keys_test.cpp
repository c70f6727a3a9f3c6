#include "edit_fixture.h"

#include "platform/forms/form_window.h"
#include "support/menu_title_marks.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include <vector>

// Real keys and clicks on the main window: every page of the data sheet and
// the menu bar are reached without the mouse, in browse and in edit mode.
namespace zelvik::edit_test {
namespace {

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void clickTab(int tab) {
    QWidget* strip = form1().SSTab3.widget();
    const int tabWidth = strip->width() / 3;
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(tab * tabWidth + tabWidth / 2, 5));
}

// The key pressed twice: two pages on.
std::function<void()> twice(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=] {
        press(key, modifiers);
        press(key, modifiers);
    };
}

class Form1Keys : public EditTest {
public:
    void SetUp() override {
        EditTest::SetUp();
        window().SSTab3.onClick = [this](std::int16_t previous) { previousTabs.push_back(previous); };
    }
    void browse() { showFullConductor(); }
    void edit() {
        showFullConductor();
        startEdit(1);
    }
    void chooser() { showChooser(); }
    void startAt(forms::Control& control) {
        window().SSTab3.setTab(0);
        previousTabs.clear();
        QApplication::setActiveWindow(window().window());
        control.setFocus();
    }

    std::vector<int> previousTabs;
};

struct PageCase {
    const char* what;
    bool editMode;
    forms::Control& (*start)(Form1&);
    std::function<void()> act;
    std::vector<int> previousTabs;  // what each Click was told
    forms::Control& (*focusAfter)(Form1&);
    Qt::KeyboardModifiers tabModifiers;  // of the Tab that follows
    const char* nextStop;  // where that Tab stops
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.what; }

class Form1Pages : public Form1Keys, public ::testing::WithParamInterface<PageCase> {};

forms::Control& strip(Form1& f) { return f.SSTab3; }
forms::Control& recordBar(Form1& f) { return f.HScroll1; }
forms::Control& headerBox(Form1& f) { return f.Text1; }
forms::Control& firstPageBox(Form1& f) { return f.Text5; }

// The third page comes to the front as its tab's click brings it; the Tab
// order follows the page shown, to its boxes and its material buttons.
TEST_P(Form1Pages, TheThirdPageIsReachedByKeys) {
    const PageCase& c = GetParam();
    c.editMode ? edit() : browse();
    startAt(c.start(window()));

    c.act();

    EXPECT_EQ(window().SSTab3.tab(), 2);
    EXPECT_EQ(previousTabs, c.previousTabs);
    EXPECT_EQ(window().activeControl(), &c.focusAfter(window()));
    press(Qt::Key_Tab, c.tabModifiers);
    EXPECT_EQ(window().activeControl()->displayName(), QString::fromLatin1(c.nextStop));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form1Pages,
    ::testing::Values(
        PageCase{"browse_click_on_the_third_tab", false, recordBar, [] { clickTab(2); }, {0}, strip, {}, "Befehl3(1)"},
        PageCase{"browse_right_on_the_strip", false, strip, twice(Qt::Key_Right), {0, 1}, strip, {}, "Befehl3(1)"},
        PageCase{"browse_ctrl_tab_from_the_record_bar", false, recordBar, twice(Qt::Key_Tab, Qt::ControlModifier),
                 {0, 1}, recordBar, Qt::ShiftModifier, "Befehl3(2)"},
        PageCase{"edit_click_on_the_third_tab", true, headerBox, [] { clickTab(2); }, {0}, strip, {}, "Text18"},
        PageCase{"edit_down_on_the_strip", true, strip, twice(Qt::Key_Down), {0, 1}, strip, {}, "Text18"},
        PageCase{"edit_ctrl_page_down_from_a_header_box", true, headerBox,
                 twice(Qt::Key_PageDown, Qt::ControlModifier), {0, 1}, headerBox, {}, "Text2"},
        PageCase{"edit_ctrl_tab_from_a_box_of_the_page_left", true, firstPageBox,
                 twice(Qt::Key_Tab, Qt::ControlModifier), {0, 1}, strip, {}, "Text18"},
        PageCase{"edit_ctrl_shift_tab_goes_round_to_the_third", true, firstPageBox,
                 [] { press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier); }, {0}, strip, {}, "Text18"}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.what); });

struct MenuCase {
    const char* what;
    bool editMode;
    forms::Control& (*start)(Form1&);
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.what; }

class Form1MenuKey : public Form1Keys, public ::testing::WithParamInterface<MenuCase> {};

// F10 comes before the box or the scroll bar; Down then opens the first menu
// the bar shows, Escape closes it and Escape again gives the focus back.
TEST_P(Form1MenuKey, F10ThenDownOpensTheFirstMenu) {
    const MenuCase& c = GetParam();
    c.editMode ? edit() : browse();
    // As a table button leaves them: the first item of the bar is a menu.
    for (forms::MenuItem* kind : {&window().m_conductortables, &window().m_TBBtables}) kind->setVisible(false);
    forms::Control& focused = c.start(window());
    startAt(focused);
    QMenuBar* bar = window().window()->menuBar();

    press(Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("Import/Export"));
    press(Qt::Key_Down);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), bar->activeAction()->menu());

    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), focused.widget());
    EXPECT_EQ(window().activeControl(), &focused);
}

INSTANTIATE_TEST_SUITE_P(Cases, Form1MenuKey,
                         ::testing::Values(MenuCase{"browse_record_bar", false, recordBar},
                                         MenuCase{"edit_header_box", true, headerBox},
                                         MenuCase{"edit_page_box", true, firstPageBox}),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.what); });

struct MarkCase {
    const char* what;
    std::function<void(Form1Keys&)> mode;
    forms::Control& (*start)(Form1&);
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

class Form1MenuMark : public Form1Keys, public ::testing::WithParamInterface<MarkCase> {};

forms::Control& firstTableButton(Form1& f) { return f.Option1(1); }

// F10 marks the first title the bar shows and Right the next, where the
// keys stand; Escape gives them back to the control, with no title marked.
TEST_P(Form1MenuMark, F10AndRightMarkTheTitleThatHasTheKeys) {
    const MarkCase& c = GetParam();
    c.mode(*this);
    forms::Control& focused = c.start(window());
    QApplication::setActiveWindow(window().window());
    focused.setFocus();
    QMenuBar& bar = *window().window()->menuBar();
    const QImage unmarked = bar.grab().toImage();
    const QStringList titles = testing::shownTitles(bar);
    ASSERT_GE(titles.size(), 2);

    press(Qt::Key_F10);
    EXPECT_EQ(testing::markedTitles(bar, unmarked), QStringList{titles[0]});
    press(Qt::Key_Right);
    EXPECT_EQ(testing::markedTitles(bar, unmarked), QStringList{titles[1]});

    press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), focused.widget());
    EXPECT_EQ(testing::markedTitles(bar, unmarked), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Form1MenuMark,
    ::testing::Values(MarkCase{"browse", [](Form1Keys& t) { t.browse(); }, recordBar},
                      MarkCase{"edit", [](Form1Keys& t) { t.edit(); }, headerBox},
                      MarkCase{"table_chooser", [](Form1Keys& t) { t.chooser(); }, firstTableButton}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zelvik::edit_test
