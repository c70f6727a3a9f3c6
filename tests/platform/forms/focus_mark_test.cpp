#include "test_form.h"

#include "platform/forms/form_window.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace zelvik::forms_test {
namespace {

QImage pictureOf(const forms::Control& control) { return control.widget()->grab().toImage(); }

// Real Tab key presses on whatever has the focus, until the control's widget has it.
void tabTo(const forms::Control& control) {
    for (int press = 0; press < 20 && !control.widget()->hasFocus(); ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

struct MarkCase {
    const char* what;
    std::function<forms::Control&(TestForm&)> control;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

class FocusMarkTest : public testing::TestWithParam<MarkCase> {
protected:
    void SetUp() override {
        form.show();
        form.tabs.setTab(1);
        QApplication::setActiveWindow(form.window());
    }
    TestForm form;
};

// Each kind of control that takes the focus draws a mark while it has it:
// Tab brings the mark, Shift+Tab takes it away again.
TEST_P(FocusMarkTest, TabBringsTheMarkAndShiftTabTakesItAway) {
    forms::Control& control = GetParam().control(form);
    forms::Control& elsewhere = &control == &form.button ? static_cast<forms::Control&>(form.check) : form.button;
    elsewhere.setFocus();
    const QImage without = pictureOf(control);

    tabTo(control);
    ASSERT_TRUE(control.widget()->hasFocus());
    EXPECT_EQ(form.activeControl(), &control);
    EXPECT_NE(pictureOf(control), without) << "no focus mark";

    QTest::keyClick(control.widget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(control.widget()->hasFocus());
    EXPECT_EQ(pictureOf(control), without) << "the mark stays behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusMarkTest,
    testing::Values(MarkCase{"command button", [](TestForm& f) -> forms::Control& { return f.button; }},
                    MarkCase{"option button", [](TestForm& f) -> forms::Control& { return f.option(2); }},
                    MarkCase{"check box", [](TestForm& f) -> forms::Control& { return f.check; }},
                    MarkCase{"tab control", [](TestForm& f) -> forms::Control& { return f.tabs; }},
                    MarkCase{"combo box", [](TestForm& f) -> forms::Control& { return f.list; }},
                    MarkCase{"text box", [](TestForm& f) -> forms::Control& { return f.box; }},
                    MarkCase{"text box on a page", [](TestForm& f) -> forms::Control& { return f.pageBox; }},
                    MarkCase{"scroll bar", [](TestForm& f) -> forms::Control& { return f.bar; }}),
    [](const testing::TestParamInfo<MarkCase>& info) { return "case" + std::to_string(info.index); });

// A click moves the mark as the Tab key does: from the list to the clicked
// button, from the button to the clicked box.
TEST(FocusMarkByClick, TheMarkFollowsAClick) {
    TestForm form;
    form.show();
    QApplication::setActiveWindow(form.window());
    form.list.setFocus();
    const QImage buttonWithout = pictureOf(form.button);
    const QImage boxWithout = pictureOf(form.box);

    QTest::mouseClick(form.button.widget(), Qt::LeftButton);
    EXPECT_EQ(form.activeControl(), &form.button);
    EXPECT_NE(pictureOf(form.button), buttonWithout);

    QTest::mouseClick(form.box.widget(), Qt::LeftButton);
    EXPECT_TRUE(form.box.widget()->hasFocus());
    EXPECT_NE(pictureOf(form.box), boxWithout);
    EXPECT_EQ(pictureOf(form.button), buttonWithout);
}

// A picture box that the design makes a tab stop (a flag to pick) shows it too.
TEST(FocusMarkOnAPicture, APictureBoxOfTheTabOrderShowsTheMark) {
    TestForm form;
    form.setTabOrder({&form.button, &form.panel});
    form.show();
    QApplication::setActiveWindow(form.window());
    form.button.setFocus();
    const QImage without = pictureOf(form.panel);

    QTest::keyClick(form.button.widget(), Qt::Key_Tab);

    EXPECT_EQ(form.activeControl(), &form.panel);
    EXPECT_NE(pictureOf(form.panel), without);
}

}  // namespace
}  // namespace zelvik::forms_test
