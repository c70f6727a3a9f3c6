#include "test_form.h"

#include "platform/forms/form_window.h"
#include "support/focus_mark_strength.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cctype>

namespace zelvik::forms_test {
namespace {

QImage pictureOf(const forms::Control& control) { return control.widget()->grab().toImage(); }

// Real Tab key presses on whatever has the focus, until the control's widget has it.
void tabTo(const forms::Control& control) {
    for (int press = 0; press < 20 && !control.widget()->hasFocus(); ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// The test window with a note box, an option button without text (Option(7))
// and a dark flag of the tab order.
class MarkForm : public TestForm {
public:
    MarkForm() {
        note.setMultiLine(true);
        note.setBounds({4500, 1900, 1400, 350});
        flag.setBounds({7000, 1500, 1200, 650});
        QImage dark(80, 44, QImage::Format_RGB32);
        dark.fill(QColor(0x01, 0x21, 0x69));
        flag.setPicture(dark);
        setTabOrder({&flag});
    }
    forms::TextBox note{*this, "Note"};
    forms::PictureBox flag{*this, "Flag"};
};

using testing::anywhere;
using testing::kClearChange;
using testing::MarkArea;
using testing::strongestChange;

// A box's frame, where the one-line boxes show the focus.
bool onTheFrame(int x, int y, QSize size) { return x < 3 || y < 3 || x >= size.width() - 3 || y >= size.height() - 3; }
// Away from an option button's round indicator.
bool rightOfTheIndicator(int x, int, QSize size) { return x >= size.width() / 2; }

struct MarkCase {
    const char* what;
    std::function<forms::Control&(MarkForm&)> control;
    MarkArea area = anywhere;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

class FocusMarkTest : public ::testing::TestWithParam<MarkCase> {
protected:
    void SetUp() override {
        form.show();
        form.tabs.setTab(1);
        QApplication::setActiveWindow(form.window());
    }
    MarkForm form;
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
    EXPECT_GE(strongestChange(without, pictureOf(control), GetParam().area), kClearChange) << "a faint mark";

    QTest::keyClick(control.widget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_FALSE(control.widget()->hasFocus());
    EXPECT_EQ(pictureOf(control), without) << "the mark stays behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusMarkTest,
    ::testing::Values(MarkCase{"command button", [](MarkForm& f) -> forms::Control& { return f.button; }},
                    MarkCase{"option button", [](MarkForm& f) -> forms::Control& { return f.option(1); }},
                    MarkCase{"check box", [](MarkForm& f) -> forms::Control& { return f.check; }},
                    MarkCase{"tab control", [](MarkForm& f) -> forms::Control& { return f.tabs; }},
                    MarkCase{"combo box", [](MarkForm& f) -> forms::Control& { return f.list; }},
                    MarkCase{"text box", [](MarkForm& f) -> forms::Control& { return f.box; }, onTheFrame},
                    MarkCase{"text box on a page", [](MarkForm& f) -> forms::Control& { return f.pageBox; }},
                    MarkCase{"scroll bar", [](MarkForm& f) -> forms::Control& { return f.bar; }},
                    MarkCase{"note box", [](MarkForm& f) -> forms::Control& { return f.note; }, onTheFrame},
                    MarkCase{"option button without text", [](MarkForm& f) -> forms::Control& { return f.option(7); },
                             rightOfTheIndicator},
                    MarkCase{"flag picture", [](MarkForm& f) -> forms::Control& { return f.flag; }}),
    [](const ::testing::TestParamInfo<MarkCase>& info) {
        std::string name = info.param.what;
        const auto notAlphanumeric = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); };
        std::replace_if(name.begin(), name.end(), notAlphanumeric, '_');
        return name;
    });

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
