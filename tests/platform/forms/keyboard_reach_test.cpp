#include "test_form.h"

#include "platform/forms/form_window.h"
#include "support/scripted_modal_loop.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include <vector>

// Real keys on the test window: the pages of a tab control, the option groups
// and the menu bar, each reached without the mouse.
namespace zelvik::forms_test {
namespace {

// The test window shown and active, its tab control's Clicks noted.
class KeyedForm : public TestForm {
public:
    KeyedForm() {
        show();
        QApplication::setActiveWindow(window());
        tabs.onClick = [this](std::int16_t previous) { previousTabs.push_back(previous); };
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    QMenuBar* menuBar() const { return window()->menuBar(); }
    std::vector<int> previousTabs;
};

struct PageKeyCase {
    const char* what;
    int startTab;
    std::function<forms::Control&(TestForm&)> focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int expectedTab;
    // The focus afterwards; nullptr: where it was.
    std::function<forms::Control&(TestForm&)> focusAfter = nullptr;
};

void PrintTo(const PageKeyCase& c, std::ostream* os) { *os << c.what; }

class PageKeys : public ::testing::TestWithParam<PageKeyCase> {};

const auto theStrip = [](TestForm& form) -> forms::Control& { return form.tabs; };
const auto theBox = [](TestForm& form) -> forms::Control& { return form.box; };
const auto thePageBox = [](TestForm& form) -> forms::Control& { return form.pageBox; };
const auto theList = [](TestForm& form) -> forms::Control& { return form.list; };
const auto theBar = [](TestForm& form) -> forms::Control& { return form.bar; };

// A page a key brings to the front runs Click once with the page it leaves,
// as a click on its tab does.
TEST_P(PageKeys, AKeyShowsTheNeighbouringPage) {
    const PageKeyCase& c = GetParam();
    KeyedForm form;
    form.tabs.setTab(c.startTab);
    forms::Control& focused = c.focus(form);
    focused.setFocus();
    form.previousTabs.clear();

    form.press(c.key, c.modifiers);

    EXPECT_EQ(form.tabs.tab(), c.expectedTab);
    const std::vector<int> clicks = c.expectedTab == c.startTab ? std::vector<int>{} : std::vector<int>{c.startTab};
    EXPECT_EQ(form.previousTabs, clicks);
    forms::Control& expectedFocus = c.focusAfter ? c.focusAfter(form) : focused;
    EXPECT_EQ(form.activeControl(), &expectedFocus);
    EXPECT_TRUE(expectedFocus.widget()->hasFocus());
}

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(
    Cases, PageKeys,
    ::testing::Values(PageKeyCase{"right_on_the_strip", 0, theStrip, Qt::Key_Right, {}, 1},
                    PageKeyCase{"down_on_the_strip", 1, theStrip, Qt::Key_Down, {}, 2},
                    PageKeyCase{"left_on_the_strip", 2, theStrip, Qt::Key_Left, {}, 1},
                    PageKeyCase{"up_on_the_strip", 1, theStrip, Qt::Key_Up, {}, 0},
                    PageKeyCase{"right_on_the_last_page_stays", 2, theStrip, Qt::Key_Right, {}, 2},
                    PageKeyCase{"left_on_the_first_page_stays", 0, theStrip, Qt::Key_Left, {}, 0},
                    PageKeyCase{"ctrl_tab_from_a_box", 0, theBox, Qt::Key_Tab, kCtrl, 1},
                    PageKeyCase{"ctrl_tab_on_the_last_page_goes_round", 2, theBox, Qt::Key_Tab, kCtrl, 0},
                    PageKeyCase{"ctrl_page_down_from_a_list", 1, theList, Qt::Key_PageDown, kCtrl, 2},
                    PageKeyCase{"ctrl_shift_tab_goes_round_back", 0, theBar, Qt::Key_Tab, kCtrlShift, 2},
                    PageKeyCase{"ctrl_shift_backtab_as_the_desktop_sends_it", 1, theBox, Qt::Key_Backtab, kCtrlShift,
                                0},
                    PageKeyCase{"ctrl_page_up_on_the_strip", 1, theStrip, Qt::Key_PageUp, kCtrl, 0},
                    PageKeyCase{"a_box_on_the_page_left_gives_the_focus_to_the_strip", 1, thePageBox, Qt::Key_Tab,
                                kCtrl, 2, theStrip}),
    [](const ::testing::TestParamInfo<PageKeyCase>& info) { return std::string(info.param.what); });

// Two tab controls, the first under a picture box that comes over it as the
// table chooser comes over the data sheet, the focus kept where it was.
class CoveredTabsForm : public forms::Form {
public:
    CoveredTabsForm() : forms::Form(QStringLiteral("CoveredTabs")) {
        move(0, 0, 9000, 6000);
        under.setBounds({100, 100, 4000, 2000});
        pageBox.placeIn(under, 0);
        pageBox.setBounds({500, 600, 1200, 300});
        free.setBounds({4500, 100, 4000, 2000});
        box.setBounds({100, 3000, 1200, 300});
        cover.setBounds({0, 0, 4300, 2500});
        cover.setVisible(false);
        show();
        QApplication::setActiveWindow(window());
    }
    forms::TabControl under{*this, "Under", 3};
    forms::TextBox pageBox{*this, "PageBox"};
    forms::TabControl free{*this, "Free", 3};
    forms::TextBox box{*this, "Box"};
    forms::PictureBox cover{*this, "Cover"};
};

// A case that starts with the focus on a control of a window of its own.
template <class FormType>
struct FocusCase {
    const char* what;
    forms::Control& (*focus)(FormType&);
};

template <class FormType>
void PrintTo(const FocusCase<FormType>& c, std::ostream* os) {
    *os << c.what;
}

template <class FormType>
std::string focusCaseName(const ::testing::TestParamInfo<FocusCase<FormType>>& info) {
    return info.param.what;
}

using CoveredCase = FocusCase<CoveredTabsForm>;

class CoveredTabs : public ::testing::TestWithParam<CoveredCase> {};

// The covered tab control shows no other page by key, its strip's arrows
// included; Ctrl+Tab goes to the tab control a user sees.
TEST_P(CoveredTabs, OnlyTheTabControlAUserSeesChangesItsPage) {
    CoveredTabsForm form;
    forms::Control& focused = GetParam().focus(form);
    focused.setFocus();
    form.cover.setVisible(true);
    QTest::keyClick(focused.widget(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(focused.widget(), Qt::Key_Right);
    EXPECT_EQ(form.under.tab(), 0);
    EXPECT_EQ(form.free.tab(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoveredTabs,
    ::testing::Values(CoveredCase{"from_a_box_beside", [](CoveredTabsForm& f) -> forms::Control& { return f.box; }},
                      CoveredCase{"from_a_box_on_the_covered_page",
                                  [](CoveredTabsForm& f) -> forms::Control& { return f.pageBox; }},
                      CoveredCase{"from_the_covered_strip",
                                  [](CoveredTabsForm& f) -> forms::Control& { return f.under; }}),
    focusCaseName<CoveredTabsForm>);

TEST(PageClick, AClickOnATabGivesTheStripTheFocus) {
    KeyedForm form;
    form.box.setFocus();
    QWidget* strip = form.tabs.widget();
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip->width() * 5 / 6, 5));
    EXPECT_EQ(form.tabs.tab(), 2);
    EXPECT_EQ(form.previousTabs, std::vector<int>{0});
    EXPECT_EQ(form.activeControl(), &form.tabs);
    EXPECT_TRUE(strip->hasFocus());
}

struct OptionKeyCase {
    const char* what;
    std::function<void(TestForm&)> arrange;
    int from;  // the option that has the focus; Option(1) is chosen
    std::vector<Qt::Key> keys;
    int focusAfter;
    std::vector<int> chosen;  // the indices whose value is true afterwards
    std::vector<int> clicks;  // the indices whose Click ran, in order
};

void PrintTo(const OptionKeyCase& c, std::ostream* os) { *os << c.what; }

class OptionKeys : public ::testing::TestWithParam<OptionKeyCase> {};

// The options of the panel are one group, Option(7) on the window another.
TEST_P(OptionKeys, AnArrowChoosesTheOptionItReaches) {
    const OptionKeyCase& c = GetParam();
    KeyedForm form;
    form.option(1).setValue(true);
    c.arrange(form);
    std::vector<int> clicks;
    for (int index : form.option.indices())
        form.option(index).onClick = [&clicks, index] { clicks.push_back(index); };
    form.option(c.from).setFocus();

    for (const Qt::Key key : c.keys)
        form.press(key);

    EXPECT_EQ(form.activeControl(), &form.option(c.focusAfter));
    std::vector<int> chosen;
    for (int index : form.option.indices()) {
        if (form.option(index).value())
            chosen.push_back(index);
    }
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(clicks, c.clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionKeys,
    ::testing::Values(
        OptionKeyCase{"down_chooses_the_next", [](auto&) {}, 1, {Qt::Key_Down}, 2, {2}, {2}},
        OptionKeyCase{"right_and_left_as_down_and_up", [](auto&) {}, 1, {Qt::Key_Right, Qt::Key_Left}, 1, {1},
                      {2, 1}},
        OptionKeyCase{"up_from_the_first_goes_round_to_the_last", [](auto&) {}, 1, {Qt::Key_Up}, 3, {3}, {3}},
        OptionKeyCase{"down_from_the_last_goes_round_to_the_first", [](auto& f) { f.option(3).setValue(true); }, 3,
                      {Qt::Key_Down}, 1, {1}, {1}},
        OptionKeyCase{"hidden_and_disabled_options_are_passed", [](auto& f) {
                          f.option(2).setVisible(false);
                          f.option(3).setEnabled(false);
                      },
                      1, {Qt::Key_Down}, 1, {1}, {}},
        OptionKeyCase{"an_option_on_the_window_is_a_group_of_its_own_already_chosen", [](auto& f) {
                          f.option(1).setValue(false);
                          f.option(7).setValue(true);
                      },
                      7, {Qt::Key_Down, Qt::Key_Up}, 7, {7}, {}}),
    [](const ::testing::TestParamInfo<OptionKeyCase>& info) { return std::string(info.param.what); });

struct ModifiedArrowCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const ModifiedArrowCase& c, std::ostream* os) { *os << c.what; }

class ModifiedArrows : public ::testing::TestWithParam<ModifiedArrowCase> {};

// Only a plain arrow moves in a group or along the strip: with Shift, Ctrl or
// Alt it neither chooses an option, nor moves the focus, nor shows a page.
TEST_P(ModifiedArrows, NeitherChooseNorMove) {
    const ModifiedArrowCase& c = GetParam();
    KeyedForm form;
    form.option(2).setValue(true);
    std::vector<int> clicks;
    for (int index : form.option.indices())
        form.option(index).onClick = [&clicks, index] { clicks.push_back(index); };
    form.option(2).setFocus();
    form.press(c.key, c.modifiers);
    EXPECT_EQ(form.activeControl(), &form.option(2));
    EXPECT_EQ(QApplication::focusWidget(), form.option(2).widget());
    EXPECT_TRUE(form.option(2).value());
    EXPECT_EQ(clicks, std::vector<int>{});

    form.tabs.setTab(1);
    form.previousTabs.clear();
    form.tabs.setFocus();
    form.press(c.key, c.modifiers);
    EXPECT_EQ(form.tabs.tab(), 1);
    EXPECT_EQ(form.previousTabs, std::vector<int>{});
    EXPECT_EQ(QApplication::focusWidget(), form.tabs.widget());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModifiedArrows,
    ::testing::Values(ModifiedArrowCase{"shift_down", Qt::Key_Down, Qt::ShiftModifier},
                      ModifiedArrowCase{"shift_up", Qt::Key_Up, Qt::ShiftModifier},
                      ModifiedArrowCase{"shift_right", Qt::Key_Right, Qt::ShiftModifier},
                      ModifiedArrowCase{"shift_left", Qt::Key_Left, Qt::ShiftModifier},
                      ModifiedArrowCase{"ctrl_down", Qt::Key_Down, Qt::ControlModifier},
                      ModifiedArrowCase{"ctrl_up", Qt::Key_Up, Qt::ControlModifier},
                      ModifiedArrowCase{"ctrl_right", Qt::Key_Right, Qt::ControlModifier},
                      ModifiedArrowCase{"ctrl_left", Qt::Key_Left, Qt::ControlModifier},
                      ModifiedArrowCase{"alt_down", Qt::Key_Down, Qt::AltModifier},
                      ModifiedArrowCase{"alt_up", Qt::Key_Up, Qt::AltModifier},
                      ModifiedArrowCase{"alt_right", Qt::Key_Right, Qt::AltModifier},
                      ModifiedArrowCase{"alt_left", Qt::Key_Left, Qt::AltModifier},
                      ModifiedArrowCase{"ctrl_shift_down", Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier}),
    [](const ::testing::TestParamInfo<ModifiedArrowCase>& info) { return std::string(info.param.what); });

// A Click that fails is reported as for a click of the mouse, and the program goes on.
TEST(OptionKeyErrors, AnErrorOfTheClickIsReportedAsForAMouseClick) {
    KeyedForm form;
    form.option(1).setValue(true);
    form.option(2).onClick = [] { throw NumberedError(13, QStringLiteral("Type mismatch")); };
    std::vector<int> reported;
    const auto previous =
        forms::installUnhandledErrorReporter([&](const NumberedError& error) { reported.push_back(error.number()); });
    form.option(1).setFocus();
    form.press(Qt::Key_Down);
    for (const int index : {1, 2}) {
        QWidget* button = form.option(index).widget();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }
    forms::installUnhandledErrorReporter(previous);
    EXPECT_EQ(reported, (std::vector<int>{13, 13}));
    EXPECT_TRUE(form.option(2).value());
}

// Tab stops once in each group, at its chosen option, where its first option stands.
TEST(OptionGroupStops, TabEntersEachGroupOnceAtItsChosenOption) {
    KeyedForm form;
    form.setTabOrder({&form.button, &form.option(1), &form.box, &form.option(2), &form.option(3), &form.option(7),
                      &form.check});
    form.option(3).setValue(true);
    form.button.setFocus();
    QStringList stops;
    for (int press = 0; press < 7; ++press) {
        form.press(Qt::Key_Tab);
        stops << form.activeControl()->displayName();
    }
    EXPECT_EQ(stops.join(QLatin1Char(' ')), QStringLiteral("Option(3) Box Option(7) Check Tabs List Bar"));
    form.box.setFocus();
    form.press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.activeControl(), &form.option(3)) << "Shift+Tab enters the group at its chosen option too";
}

struct MenuKeyCase {
    const char* what;
    std::function<forms::Control&(TestForm&)> focus;
};

void PrintTo(const MenuKeyCase& c, std::ostream* os) { *os << c.what; }

class MenuKey : public ::testing::TestWithParam<MenuKeyCase> {};

// F10 reaches the menu bar before the control sees it; Down opens the first
// menu, Escape closes it and Escape again gives the focus back.
TEST_P(MenuKey, F10PutsTheMenuBarInKeyboardMode) {
    KeyedForm form;
    forms::Control& focused = GetParam().focus(form);
    focused.setFocus();
    QMenuBar* bar = form.menuBar();

    form.press(Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), bar);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), QStringLiteral("&File"));

    form.press(Qt::Key_Down);
    EXPECT_EQ(QApplication::activePopupWidget(), bar->activeAction()->menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    form.press(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), focused.widget());

    form.press(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), bar);
    form.press(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), focused.widget());
    EXPECT_EQ(form.activeControl(), &focused);
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuKey,
                         ::testing::Values(MenuKeyCase{"box", theBox}, MenuKeyCase{"scroll_bar", theBar},
                                         MenuKeyCase{"list", theList}, MenuKeyCase{"strip", theStrip}),
                         [](const ::testing::TestParamInfo<MenuKeyCase>& info) { return std::string(info.param.what); });

struct ActivationBackCase {
    const char* what;
    // What happens to the control while another window has the activation.
    std::function<void(TestForm&)> whileAway;
    std::function<QWidget*(TestForm&)> focusAfter;
};

void PrintTo(const ActivationBackCase& c, std::ostream* os) { *os << c.what; }

class ActivationBack : public ::testing::TestWithParam<ActivationBackCase> {};

// F10 gave the menu bar the keys, then a dialog took the activation: back in
// front, the window gives the focus to the control the bar took it from, or
// to the window where that control can no longer have it, never to the bar,
// and Escape reaches the window.
TEST_P(ActivationBack, TheFocusGoesToTheControlNotToTheMenuBar) {
    const ActivationBackCase& c = GetParam();
    KeyedForm form;
    form.setEscapeClosesWindow(true);
    form.box.setFocus();
    form.press(Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), form.menuBar());

    QApplication::setActiveWindow(nullptr);
    c.whileAway(form);
    QApplication::setActiveWindow(form.window());

    ASSERT_EQ(QApplication::focusWidget(), c.focusAfter(form));
    EXPECT_EQ(form.menuBar()->activeAction(), nullptr);
    form.press(Qt::Key_Escape);
    EXPECT_FALSE(form.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ActivationBack,
    ::testing::Values(ActivationBackCase{"the_control", [](TestForm&) {},
                                         [](TestForm& f) -> QWidget* { return f.box.widget(); }},
                      ActivationBackCase{"the_window_where_the_control_was_disabled",
                                         [](TestForm& f) { f.box.setEnabled(false); },
                                         [](TestForm& f) -> QWidget* { return f.window()->client(); }},
                      ActivationBackCase{"the_window_where_the_control_was_hidden",
                                         [](TestForm& f) { f.box.setVisible(false); },
                                         [](TestForm& f) -> QWidget* { return f.window()->client(); }}),
    [](const ::testing::TestParamInfo<ActivationBackCase>& info) { return std::string(info.param.what); });

// A window with a menu and no control that takes the focus.
class MenuOnlyForm : public forms::Form {
public:
    MenuOnlyForm() : forms::Form(QStringLiteral("MenuOnly")) {
        file.setCaption(QStringLiteral("&File"));
        open.placeIn(file);
        open.setCaption(QStringLiteral("&Open"));
        setEscapeClosesWindow(true);
    }
    forms::MenuItem file{*this, "mFile"};
    forms::MenuItem open{*this, "mOpen"};
};

TEST(ActivationBackWithoutControls, TheWindowItselfTakesTheFocus) {
    MenuOnlyForm form;
    form.show();
    QApplication::setActiveWindow(form.window());
    QTest::keyClick(form.window(), Qt::Key_F10);
    ASSERT_EQ(QApplication::focusWidget(), form.window()->menuBar());
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(form.window());
    ASSERT_EQ(QApplication::focusWidget(), form.window()->client());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(form.isLoaded());
}

// A dialog window without a menu bar.
class NoMenuForm : public forms::Form {
public:
    NoMenuForm() : forms::Form(QStringLiteral("NoMenu")) {
        setBorderStyle(forms::FormBorder::FixedDialog);
        move(0, 0, 6000, 3000);
        box.setBounds({100, 100, 2000, 300});
        button.setBounds({100, 600, 1200, 375});
        show();
        QApplication::setActiveWindow(window());
    }
    forms::TextBox box{*this, "Box"};
    forms::CommandButton button{*this, "Button"};
};

// Notes the keys pressed on a widget.
class PressedKeys : public QObject {
public:
    explicit PressedKeys(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    std::vector<int> keys;
};

using NoMenuCase = FocusCase<NoMenuForm>;

class F10WithoutMenuBar : public ::testing::TestWithParam<NoMenuCase> {};

// The menu key is the window's only where it shows a menu bar: elsewhere
// F10 is the focused control's.
TEST_P(F10WithoutMenuBar, ReachesTheFocusedControl) {
    NoMenuForm form;
    forms::Control& focused = GetParam().focus(form);
    focused.setFocus();
    PressedKeys pressed(*focused.widget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(pressed.keys, std::vector<int>{Qt::Key_F10});
    EXPECT_EQ(QApplication::focusWidget(), focused.widget());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, F10WithoutMenuBar,
    ::testing::Values(NoMenuCase{"box", [](NoMenuForm& f) -> forms::Control& { return f.box; }},
                      NoMenuCase{"button", [](NoMenuForm& f) -> forms::Control& { return f.button; }}),
    focusCaseName<NoMenuForm>);

// Behind a modal window neither the menu bar nor the pages move by key; once
// it is gone both do.
TEST(KeysBehindAModalWindow, F10AndCtrlTabWaitForTheModalWindow) {
    KeyedForm form;
    form.box.setFocus();
    TestForm dialog(QStringLiteral("Dialog"));
    testing::ScriptedModalLoop loop;
    loop.whileOpen = [&](forms::Form&) {
        QApplication::setActiveWindow(form.window());
        form.box.widget()->setFocus();
        form.press(Qt::Key_F10);
        EXPECT_NE(QApplication::focusWidget(), form.menuBar());
        form.press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(form.tabs.tab(), 0);
        dialog.hide();
    };
    dialog.show(forms::ShowMode::Modal);
    ASSERT_EQ(loop.runs, 1);

    QApplication::setActiveWindow(form.window());
    form.press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form.tabs.tab(), 1);
    form.press(Qt::Key_F10);
    EXPECT_EQ(QApplication::focusWidget(), form.menuBar());
}

}  // namespace
}  // namespace zelvik::forms_test
