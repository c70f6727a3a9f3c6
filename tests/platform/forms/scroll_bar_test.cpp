/*
 * Drives a form's scroll bar through its setters and user methods, through real key, wheel and
 * mouse events on its widget, and through the geometry of its thumb. The table tests build a fresh
 * ShownBar for a case, act on it, then compare the final value and the list of values that Change
 * saw. The limit, focus and look tests work on a bare TestForm, whose bar starts with the range
 * 0..10. Refusals come in two forms: a setter raises a numbered error, a user action throws
 * UserActionRefused.
 */
#include "test_form.h"

#include "platform/forms/mirror_widgets.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <vector>

namespace zelvik::forms_test {
namespace {

// A shown window's bar with its range and value, and what its events saw.
struct ShownBar {
    // Range and value are set before the handlers are attached, so the setup leaves no entry in
    // changesSeen. The handlers capture this, so a ShownBar has to stay where it was built.
    ShownBar(int min, int max, int value) {
        form.show();
        bar().setMin(min);
        bar().setMax(max);
        bar().setValue(value);
        // Reads the value inside the handler: a Change raised before the new value is in place
        // would put the old one in the list.
        bar().onChange = [this] { changesSeen.push_back(bar().value()); };
        bar().onScroll = [this] { ++scrolls; };
    }
    forms::ScrollBar& bar() { return form.bar; }

    TestForm form;
    std::vector<int> changesSeen;  // the value Change saw, once per event
    int scrolls = 0;
};

// One row of the table: act runs on a bar that already has its handlers, and the last two members
// are what ShownBar must have recorded by then. Rows without a drag leave scrolls at 0.
struct ScrollCase {
    const char* what;
    int min;
    int max;
    int value;
    std::function<void(forms::ScrollBar&)> act;
    int expectedValue;
    std::vector<int> changesSeen;  // the value Change saw, once per event
    int scrolls = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScrollCase. It puts the description beside a failing test, whose own name is only an index.
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.what; }

class ScrollBarTest : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollBarTest, ChangeFiresOnceForEveryRealChangeOfTheValue) {
    const ScrollCase& c = GetParam();
    ShownBar shown(c.min, c.max, c.value);

    c.act(shown.bar());

    EXPECT_EQ(shown.bar().value(), c.expectedValue);
    // Comparing the whole list checks number, order and values at once: {5} fails for a missing
    // Change as well as for a second one.
    EXPECT_EQ(shown.changesSeen, c.changesSeen);
    EXPECT_EQ(shown.scrolls, c.scrolls);
}

// The descriptions hold spaces and dots, which GoogleTest does not take in a test name, so the
// generator at the end names the cases by index.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBarTest,
    testing::Values(
        ScrollCase{"code sets another value", 0, 10, 0, [](auto& bar) { bar.setValue(5); }, 5, {5}},
        ScrollCase{"code sets the same value", 0, 10, 5, [](auto& bar) { bar.setValue(5); }, 5, {}},
        ScrollCase{"user moves the bar", 0, 10, 0, [](auto& bar) { bar.userScroll(7); }, 7, {7}},
        ScrollCase{"user moves it where it is", 0, 10, 5, [](auto& bar) { bar.userScroll(5); }, 5, {}},
        ScrollCase{"raised minimum clamps the value", 0, 10, 2, [](auto& bar) { bar.setMin(5); }, 5, {5}},
        ScrollCase{"lowered maximum clamps the value", 0, 10, 8, [](auto& bar) { bar.setMax(3); }, 3, {3}},
        ScrollCase{"a range that holds the value", 0, 10, 5,
                   [](auto& bar) {
                       // The value 5 lies in 2..10 and then in 2..6, so neither of the two steps
                       // may clamp it or raise Change.
                       bar.setMin(2);
                       bar.setMax(6);
                   },
                   5, {}},
        ScrollCase{"an empty table's range 0..-1", 0, 10, 4,
                   [](auto& bar) {
                       // Min is 0 already. Max -1 then turns the range round to span -1..0, and 4
                       // is clamped to its nearer end, 0, with a single Change.
                       bar.setMin(0);
                       bar.setMax(-1);
                   },
                   0, {0}},
        ScrollCase{"reversed range", 10, 0, 10, [](auto& bar) { bar.setValue(3); }, 3, {3}},
        ScrollCase{"a drag scrolls and changes once on release", 0, 10, 1,
                   [](auto& bar) {
                       // Each drag step counts as a Scroll, 3 and then 4, but Change waits for the
                       // release and sees only the 4.
                       bar.userDrag(3);
                       bar.userDrag(4);
                       bar.userReleaseThumb();
                   },
                   4, {4}, 2},
        ScrollCase{"a drag back to the start changes nothing", 0, 10, 5,
                   [](auto& bar) {
                       // The thumb passes 7 but is let go at 5, where it started: two Scrolls and
                       // no Change.
                       bar.userDrag(7);
                       bar.userDrag(5);
                       bar.userReleaseThumb();
                   },
                   5, {}, 2}),
    [](const testing::TestParamInfo<ScrollCase>& info) { return "case" + std::to_string(info.index); });

// A refused call must leave the bar as it was, so one counter and one value are checked after all
// the attempts.
TEST(ScrollBarLimits, OutOfRangeAndBeyond16BitAreRefused) {
    TestForm form;
    form.show();
    forms::ScrollBar& bar = form.bar;
    bar.setMin(0);
    bar.setMax(10);
    int changes = 0;
    bar.onChange = [&] { ++changes; };

    EXPECT_EQ(errorNumberOf([&] { bar.setValue(11); }), 380);
    EXPECT_EQ(errorNumberOf([&] { bar.setValue(-1); }), 380);
    // The limits are those of a signed 16-bit number: 32768 is one too many and -32769 one too
    // few, while 32767 below is accepted.
    EXPECT_EQ(errorNumberOf([&] { bar.setMax(32768); }), 380);
    EXPECT_EQ(errorNumberOf([&] { bar.setMin(-32769); }), 380);
    EXPECT_EQ(errorNumberOf([&] { bar.setLargeChange(0); }), 380);
    EXPECT_NO_THROW(bar.setMax(32767));
    // The range is 0..32767 by now, so 40000 is still outside it. For the user this is a refused
    // action and not error 380.
    EXPECT_TRUE(refused([&] { bar.userScroll(40000); }));
    // 3 lies within the range, so only the disabled bar can be the reason for the next refusal.
    bar.setEnabled(false);
    EXPECT_TRUE(refused([&] { bar.userScroll(3); }));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bar.value(), 0);
}

// The form is loaded but not shown: code can set the value, a user cannot reach the bar. Both 6
// and 2 lie in the range 0..10, so the refusal does not come from the range.
TEST(ScrollBarLimits, KeepsItsValueWhileTheWindowIsHidden) {
    TestForm form;
    form.load();
    form.bar.setValue(6);
    EXPECT_EQ(form.bar.value(), 6);
    EXPECT_TRUE(refused([&] { form.bar.userScroll(2); }));
}

// Here expectedValue also settles the Changes: if it equals value the test expects none, otherwise
// exactly one that saw it.
struct KeyCase {
    const char* what;
    int min;
    int max;
    int value;
    Qt::Key key;
    int expectedValue;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class ScrollBarKeysTest : public testing::TestWithParam<KeyCase> {};

// Real key events on the widget of a bar with the focus: the arrows move by the
// small change (2), the page keys by the large change (5), Home and End to Min
// and Max; Right, Down, Page Down and End towards Max, the others towards Min,
// also where Min exceeds Max. Change fires once for a move and not at an end.
TEST_P(ScrollBarKeysTest, AKeyMovesTheBarAndFiresChangeOnce) {
    const KeyCase& c = GetParam();
    ShownBar shown(c.min, c.max, c.value);
    forms::ScrollBar& bar = shown.bar();
    bar.setSmallChange(2);
    bar.setLargeChange(5);
    bar.setFocus();

    QTest::keyClick(bar.widget(), c.key);

    EXPECT_EQ(bar.value(), c.expectedValue);
    // Right from 10 gives 12 and the list {12}; Right at Max stays at 20 and the list must be
    // empty.
    EXPECT_EQ(shown.changesSeen, c.expectedValue == c.value ? std::vector<int>{} : std::vector<int>{c.expectedValue});
    // The widget has a value of its own, so it is compared too; the bar's value alone would not
    // show that the two had drifted apart.
    EXPECT_EQ(static_cast<forms::ScrollWidget*>(bar.widget())->value(), c.expectedValue) << "the widget shows it";
}

// A step is cut at the end of the range: 18 plus 5 stops at 20, and 3 less 5 stops at 0. With Min
// 20 and Max 0 the signs turn round, so Right takes 10 to 8 and Page Up takes it to 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBarKeysTest,
    testing::Values(KeyCase{"Right", 0, 20, 10, Qt::Key_Right, 12}, KeyCase{"Down", 0, 20, 10, Qt::Key_Down, 12},
                    KeyCase{"Left", 0, 20, 10, Qt::Key_Left, 8}, KeyCase{"Up", 0, 20, 10, Qt::Key_Up, 8},
                    KeyCase{"Page Down", 0, 20, 10, Qt::Key_PageDown, 15},
                    KeyCase{"Page Up", 0, 20, 10, Qt::Key_PageUp, 5}, KeyCase{"Home", 0, 20, 10, Qt::Key_Home, 0},
                    KeyCase{"End", 0, 20, 10, Qt::Key_End, 20},
                    KeyCase{"Right at Max", 0, 20, 20, Qt::Key_Right, 20},
                    KeyCase{"Left at Min", 0, 20, 0, Qt::Key_Left, 0},
                    KeyCase{"Page Down near Max stops at Max", 0, 20, 18, Qt::Key_PageDown, 20},
                    KeyCase{"Page Up near Min stops at Min", 0, 20, 3, Qt::Key_PageUp, 0},
                    KeyCase{"reversed range: Right towards Max", 20, 0, 10, Qt::Key_Right, 8},
                    KeyCase{"reversed range: Page Up towards Min", 20, 0, 10, Qt::Key_PageUp, 15},
                    KeyCase{"reversed range: Home to Min", 20, 0, 10, Qt::Key_Home, 20},
                    KeyCase{"reversed range: End to Max", 20, 0, 10, Qt::Key_End, 0},
                    KeyCase{"another key moves nothing", 0, 20, 10, Qt::Key_A, 10}),
    [](const testing::TestParamInfo<KeyCase>& info) { return "case" + std::to_string(info.index); });

// A turn of a wheel or touchpad, in eighths of a degree, on a widget; a
// device set to natural scrolling reports it `inverted`.
void sendTurn(QWidget& widget, QPoint angle, bool inverted = false) {
    // The pixel distance is left empty, so the widget has only the angle to go by.
    QWheelEvent event(QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, inverted);
    QApplication::sendEvent(&widget, &event);
}

// Turns on the bar's widget; negative is down, towards the user.
void turnWheel(QWidget& widget, const std::vector<int>& turns) {
    // Each entry is an event of its own, so three turns of -40 reach the widget differently from
    // one of -120.
    for (const int turn : turns)
        sendTurn(widget, QPoint(0, turn));
}

// One notch is 120 in these units. The text in what becomes the test's name, so it may hold only
// letters, digits and underscores.
struct WheelCase {
    const char* what;
    std::vector<int> turns;
    int expectedValue;
    std::vector<int> changesSeen;
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.what; }

class OneChangePerWheelNotch : public testing::TestWithParam<WheelCase> {};

// Small change 2 from the value 10 of 0..20.
TEST_P(OneChangePerWheelNotch, ANotchMovesOneSmallChange) {
    const WheelCase& c = GetParam();
    ShownBar shown(0, 20, 10);
    shown.bar().setSmallChange(2);
    shown.bar().setLargeChange(5);
    shown.bar().setOneChangePerWheelNotch(true);

    turnWheel(*shown.bar().widget(), c.turns);

    EXPECT_EQ(shown.bar().value(), c.expectedValue);
    EXPECT_EQ(shown.changesSeen, c.changesSeen);
}

// One event of -240 is two notches and raises two Changes, 12 and 14. Four turns of -40 make one
// notch, and the remaining -40 moves nothing. In a_turn_back_starts_afresh the -80 is dropped when
// the direction turns, so three turns of 40 make a full notch up to 8. At Max the fifth notch
// reaches 20 and the sixth raises no Change.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneChangePerWheelNotch,
    testing::Values(WheelCase{"notch_down", {-120}, 12, {12}}, WheelCase{"notch_up", {120}, 8, {8}},
                    WheelCase{"two_notches_at_once", {-240}, 14, {12, 14}},
                    WheelCase{"touchpad_steps_add_up", {-40, -40, -40, -40}, 12, {12}},
                    WheelCase{"touchpad_steps_short_of_a_notch", {-40, -40}, 10, {}},
                    WheelCase{"a_turn_back_starts_afresh", {-80, 40, 40, 40}, 8, {8}},
                    WheelCase{"at_max", {-120, -120, -120, -120, -120, -120}, 20, {12, 14, 16, 18, 20}}),
    [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.what); });

// Three small changes, as other scroll bars of the desktop move.
TEST(ScrollBarWheel, WithoutTheSettingANotchMovesAsTheToolkitDoes) {
    // The small change is left alone here, so the three steps are of 1 each, from 10 to 13.
    ShownBar shown(0, 100, 10);
    shown.bar().setLargeChange(10);
    turnWheel(*shown.bar().widget(), {-120});
    EXPECT_EQ(shown.bar().value(), 13);
}

// Natural scrolling reports every turn inverted: a notch still leafs one
// record the way the toolkit's own bar goes, for a wheel and for a swipe.
TEST(ScrollBarWheel, ANotchLeafsTheWayTheToolkitsOwnBarGoesAlsoWhenInverted) {
    for (const bool inverted : {false, true}) {
        for (const QPoint angle : {QPoint(0, -120), QPoint(0, 120), QPoint(-120, 0), QPoint(120, 0)}) {
            SCOPED_TRACE(QStringLiteral("turn %1,%2%3").arg(angle.x()).arg(angle.y()).arg(inverted ? " inverted" : "")
                             .toStdString());
            // Both bars are built anew for each combination, so no value or part of a notch
            // carries over from the turn before.
            ShownBar shown(0, 20, 10);
            shown.bar().setOneChangePerWheelNotch(true);
            // A plain QScrollBar is the yardstick: the test asks it for the direction and does not
            // spell one out for each angle.
            QScrollBar toolkits(Qt::Horizontal);
            toolkits.setRange(0, 20);
            toolkits.setValue(10);

            sendTurn(toolkits, angle, inverted);
            sendTurn(*shown.bar().widget(), angle, inverted);

            // If the plain bar had not moved, the next line would expect 9 for no reason, so the
            // test stops here.
            ASSERT_NE(toolkits.value(), 10);
            // The plain bar may go several steps for a notch, so only its direction counts; this
            // bar must go exactly one, to 11 or 9.
            EXPECT_EQ(shown.bar().value(), toolkits.value() > 10 ? 11 : 9);
        }
    }
}

TEST(ScrollBarFocus, AClickOnTheBarGivesItTheFocusAndItsKeysThen) {
    TestForm form;
    form.show();
    // Puts the focus elsewhere first, so that the bar can have it only from the click.
    form.box.setFocus();
    QWidget* widget = form.bar.widget();
    ASSERT_NE(widget, nullptr);
    // Qt gives a widget the keyboard focus only in the active window; without this hasFocus could
    // stay false.
    QApplication::setActiveWindow(widget->window());

    // Aims at the thumb, since a click on an arrow or on the track would be a move as well.
    const QRect thumb = static_cast<forms::ScrollWidget*>(widget)->partRect(QStyle::SC_ScrollBarSlider);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, thumb.center());

    EXPECT_EQ(form.activeControl(), &form.bar);
    EXPECT_TRUE(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key_End);
    EXPECT_EQ(form.bar.value(), 10);
}

// The expected stops, list, bar and check, follow the order in which TestForm declares them, so a
// control put between them there affects this test.
TEST(ScrollBarFocus, TabStopsAtTheBarAndLeavesIt) {
    TestForm form;
    form.show();
    QApplication::setActiveWindow(form.bar.widget()->window());
    form.list.setFocus();

    QTest::keyClick(form.list.widget(), Qt::Key_Tab);
    EXPECT_EQ(form.activeControl(), &form.bar);
    EXPECT_TRUE(form.bar.widget()->hasFocus());

    QTest::keyClick(form.bar.widget(), Qt::Key_Tab);
    EXPECT_EQ(form.activeControl(), &form.check);
    QTest::keyClick(form.check.widget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form.activeControl(), &form.bar);
}

// The thumb marks a position: one size, that of an arrow button, for an empty
// table, for 5 records under a large change of 10 and for 32,767 records, and
// it runs from one end of the track to the other.
TEST(ScrollBarLook, TheThumbKeepsTheSizeOfAnArrowButtonWhateverTheRange) {
    TestForm form;
    form.show();
    forms::ScrollBar& bar = form.bar;
    bar.setLargeChange(10);
    auto* widget = static_cast<forms::ScrollWidget*>(bar.widget());
    ASSERT_NE(widget, nullptr);
    const int arrowWidth = widget->partRect(QStyle::SC_ScrollBarSubLine).width();
    const QRect track = widget->partRect(QStyle::SC_ScrollBarGroove);
    ASSERT_GT(arrowWidth, 0);
    // Makes sure that the thumb has room to travel; on a very short track the positions below
    // would prove little.
    ASSERT_GT(track.width(), 4 * arrowWidth);

    // With Min 0 these give 1, 5 and 32,767 positions.
    for (const int max : {0, 4, 32766}) {
        SCOPED_TRACE(max);
        bar.setMin(0);
        bar.setMax(max);
        bar.setValue(0);
        const QRect atStart = widget->partRect(QStyle::SC_ScrollBarSlider);
        EXPECT_EQ(atStart.width(), arrowWidth);
        EXPECT_EQ(atStart.left(), track.left());
        // The page area behind the thumb has to reach the end of the track, so no gap is left
        // there.
        EXPECT_EQ(widget->partRect(QStyle::SC_ScrollBarAddPage).right(), track.right());
        bar.setValue(max);
        const QRect atEnd = widget->partRect(QStyle::SC_ScrollBarSlider);
        EXPECT_EQ(atEnd.width(), arrowWidth);
        // With Max 0 start and end are the same position: the thumb stays at the left and cannot
        // touch the right end.
        if (max > 0) {
            EXPECT_EQ(atEnd.right(), track.right());
        }
    }
}

}  // namespace
}  // namespace zelvik::forms_test
