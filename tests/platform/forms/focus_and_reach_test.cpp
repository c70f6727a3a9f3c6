/*
 * Checks which controls the focus, the Tab key and a user's actions can reach, and what page
 * changes and failing handlers do. Calls such as userClick and userType act as the person at the
 * window and are refused where that person could not reach the control; click, setTab and setFocus
 * are the program's own calls. Showing the window gives out the first focus, so an order meant to
 * decide it is set before show.
 */
#include "test_form.h"

#include <algorithm>

namespace zelvik::forms_test {
namespace {

struct ReachCase {
    const char* what;
    std::function<void(TestForm&)> arrange;
    std::function<forms::Control&(TestForm&)> control;
    bool reachable;
};

// googletest calls this to print a case. The test names are just case0, case1 and so on, because a
// test name cannot hold the blanks in these descriptions.
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.what; }

class ReachTest : public testing::TestWithParam<ReachCase> {};

// A control that cannot take the focus is reported (error 5), never a crash;
// a user cannot act on it either.
TEST_P(ReachTest, FocusAndUserActionsNeedAReachableControl) {
    const ReachCase& c = GetParam();
    TestForm form;
    form.show();
    c.arrange(form);
    forms::Control& control = c.control(form);

    EXPECT_EQ(control.canTakeFocus(), c.reachable);
    EXPECT_EQ(errorNumberOf([&] { control.setFocus(); }), c.reachable ? 0 : 5);
    if (c.reachable) {
        EXPECT_EQ(form.activeControl(), &control);
    }
    // Typing is tried on text boxes only; for the option button the cast gives null and the check
    // is left out.
    if (auto* box = dynamic_cast<forms::TextBox*>(&control)) {
        EXPECT_EQ(refused([&] { box->userType(QStringLiteral("x")); }), !c.reachable);
    }
}

// Without the written return type the lambda would return by value, and the test needs the very
// control that lives in the form.
const auto theBox = [](TestForm& form) -> forms::Control& { return form.box; };
const auto thePageBox = [](TestForm& form) -> forms::Control& { return form.pageBox; };
const auto anOption = [](TestForm& form) -> forms::Control& { return form.option(2); };

// Reach depends on what holds the control as well as on the control itself. Page 0 is in front at
// the start and the page box is on page 1, so it is out of reach with nothing arranged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReachTest,
    testing::Values(ReachCase{"shown and enabled", [](auto&) {}, theBox, true},
                    ReachCase{"hidden", [](auto& f) { f.box.setVisible(false); }, theBox, false},
                    ReachCase{"disabled", [](auto& f) { f.box.setEnabled(false); }, theBox, false},
                    ReachCase{"in a hidden container", [](auto& f) { f.panel.setVisible(false); }, anOption, false},
                    ReachCase{"in a disabled container", [](auto& f) { f.panel.setEnabled(false); }, anOption,
                              false},
                    ReachCase{"on a page not in front", [](auto&) {}, thePageBox, false},
                    ReachCase{"on the page in front", [](auto& f) { f.tabs.setTab(1); }, thePageBox, true},
                    ReachCase{"on a disabled tab control",
                              [](auto& f) {
                                  // With the page in front, the disabled tab control is the one
                                  // reason left for the refusal.
                                  f.tabs.setTab(1);
                                  f.tabs.setEnabled(false);
                              },
                              thePageBox, false},
                    ReachCase{"on a hidden window", [](auto& f) { f.hide(); }, theBox, false}),
    [](const testing::TestParamInfo<ReachCase>& info) { return "case" + std::to_string(info.index); });

TEST(PageProperties, AControlKeepsItsOwnPropertiesWhateverPageIsInFront) {
    TestForm form;
    form.show();
    form.pageBox.setText(QStringLiteral("kept"));
    std::vector<int> previousTabs;
    // The handler hears the page that was left: going from 0 to 2 reports 0, the second setTab(2)
    // changes nothing and stays silent, and the user's step back to 0 reports 2.
    form.tabs.onClick = [&](std::int16_t previous) { previousTabs.push_back(previous); };

    form.tabs.setTab(2);
    form.tabs.setTab(2);
    form.tabs.userSelectTab(0);

    // This is the control's own setting, which stays true while its page is behind; the widget
    // tells what is on the screen.
    EXPECT_TRUE(form.pageBox.visible());
    EXPECT_EQ(form.pageBox.text(), QStringLiteral("kept"));
    EXPECT_EQ(previousTabs, (std::vector<int>{0, 2}));
    EXPECT_EQ(errorNumberOf([&] { form.tabs.setTab(3); }), 380);
    EXPECT_TRUE(refused([&] { form.tabs.userSelectTab(-1); }));
    if (form.pageBox.widget() != nullptr) {
        EXPECT_FALSE(form.pageBox.widget()->isVisible());
        form.tabs.setTab(1);
        EXPECT_TRUE(form.pageBox.widget()->isVisible());
    }
}

TEST(UserEvents, ANumberedErrorOfAHandlerIsReportedAndTheProgramGoesOn) {
    TestForm form;
    form.show();
    std::vector<int> reported;
    // The earlier reporter is kept and put back after the click, because the new one refers to a
    // local list that is gone when the test ends.
    const auto previous =
        forms::installUnhandledErrorReporter([&](const NumberedError& error) { reported.push_back(error.number()); });
    form.button.onClick = [] { throw NumberedError(5, QStringLiteral("no focus")); };

    EXPECT_NO_THROW(form.button.userClick());
    forms::installUnhandledErrorReporter(previous);
    EXPECT_EQ(reported, std::vector<int>{5});
}

TEST(UserEvents, CodeThatRaisesTheClickGetsTheErrorItself) {
    TestForm form;
    form.show();
    form.button.onClick = [] { throw NumberedError(13, QStringLiteral("type mismatch")); };
    EXPECT_EQ(errorNumberOf([&] { form.button.click(); }), 13);
}

// A picture box laid over a control takes the user's clicks while it shows;
// code still reaches the control underneath.
TEST(Stacking, APictureBroughtToTheFrontCoversTheControlsUnderIt) {
    TestForm form;
    form.show();
    // The panel spans 0 to 4000 both ways and takes in the whole button; the bar starts at 5000,
    // clear of it.
    form.panel.setBounds({0, 0, 4000, 4000});
    form.button.setBounds({100, 100, 1000, 400});
    form.bar.setBounds({5000, 100, 2000, 300});
    int clicks = 0;
    form.button.onClick = [&] { ++clicks; };

    EXPECT_FALSE(refused([&] { form.button.userClick(); })) << "made after the panel, the button lies over it";
    form.bringToFront(form.panel);
    EXPECT_TRUE(refused([&] { form.button.userClick(); }));
    EXPECT_FALSE(refused([&] { form.bar.userScroll(1); })) << "beside the panel, not under it";
    form.button.click();
    form.panel.setVisible(false);
    EXPECT_FALSE(refused([&] { form.button.userClick(); }));
    // Two accepted user clicks and one click from code; the refused one never reached the handler.
    EXPECT_EQ(clicks, 3);
}

// Tab walks the window's own order over the controls that can take the focus
// now, round from the last to the first; Shift+Tab walks it backward.
TEST(TabOrder, TabSkipsHiddenDisabledAndOtherPageControls) {
    TestForm form;
    form.setTabOrder({&form.button, &form.box, &form.pageBox, &form.list, &form.check});
    form.show();
    ASSERT_EQ(form.activeControl(), &form.button) << "the first of the order has the focus once shown";

    form.box.setVisible(false);
    form.list.setEnabled(false);
    form.userTab();
    EXPECT_EQ(form.activeControl(), &form.check) << "hidden box, page box behind page 0, disabled list";
    form.userTab(true);
    EXPECT_EQ(form.activeControl(), &form.button);
    form.userTab(true);
    const auto& order = form.tabOrder();
    // The order also holds controls that setTabOrder did not name, so the last reachable one is
    // looked up. The search cannot come up empty, since the button itself qualifies.
    const auto last = std::find_if(order.rbegin(), order.rend(), [](auto* c) { return c->canTakeFocus(); });
    EXPECT_EQ(form.activeControl(), *last) << "backward from the first wraps to the end";
    EXPECT_NE(*last, &form.check);

    // The box is still hidden, which makes the page box the next stop after the button.
    form.tabs.setTab(1);
    form.button.setFocus();
    form.userTab();
    EXPECT_EQ(form.activeControl(), &form.pageBox) << "its page is in front now";
}

TEST(TabOrder, ShowingGivesTheFocusToTheFirstControlThatCanTakeIt) {
    TestForm form;
    form.setTabOrder({&form.box, &form.button});
    form.box.setEnabled(false);
    form.show();
    EXPECT_EQ(form.activeControl(), &form.button);
}

// The design's tab indexes, in any order, give the order; the first of it
// that can take the focus gets it when the window shows, a picture box the
// design names included.
TEST(TabOrder, TheDesignsTabIndexesGiveTheOrderAndTheFirstFocus) {
    TestForm form;
    form.setTabOrderByIndex({{&form.button, 2}, {&form.panel, 1}, {&form.check, 0}});
    form.check.setEnabled(false);
    form.show();
    const std::vector<forms::Control*> order = form.tabOrder();
    // Just the first three are compared, as the controls the design does not name come after them.
    const std::vector<forms::Control*> designed(order.begin(), order.begin() + 3);
    EXPECT_EQ(designed, (std::vector<forms::Control*>{&form.check, &form.panel, &form.button}));
    EXPECT_EQ(form.activeControl(), &form.panel) << "the disabled check box is passed over";
    form.userTab();
    EXPECT_EQ(form.activeControl(), &form.button);
}

// A picture box the design leaves out of its tab order is a panel: made first
// and able to show, it still never takes the focus.
TEST(TabOrder, APictureBoxOutsideTheDesignsOrderNeverTakesTheFocus) {
    for (const bool withOrder : {false, true}) {
        SCOPED_TRACE(withOrder ? "an order naming the button" : "no order");
        TestForm form;
        if (withOrder) form.setTabOrder({&form.button});
        form.show();
        // The cast gives both branches one pointer type; a button and a tab control share only
        // their base.
        EXPECT_EQ(form.activeControl(), withOrder ? static_cast<forms::Control*>(&form.button) : &form.tabs);
        EXPECT_FALSE(form.panel.canTakeFocus());
        EXPECT_EQ(errorNumberOf([&] { form.panel.setFocus(); }), 5);
        // As many steps as the order has entries are enough for a full round.
        for (std::size_t step = 0; step < form.tabOrder().size(); ++step) {
            form.userTab();
            EXPECT_NE(form.activeControl(), &form.panel);
        }
        EXPECT_TRUE(form.option(2).canTakeFocus()) << "what the panel holds still can";
    }
}

}  // namespace
}  // namespace zelvik::forms_test
