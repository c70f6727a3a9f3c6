#include "started_program.h"

#include "platform/forms/form_window.h"

#include <QApplication>
#include <QTest>

#include <vector>

// Real keys on the main window of the started program: the table chooser lies
// over the data sheet, and the keys that show the sheet's pages leave them be.
namespace zelvik::app {
namespace {

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

struct PageKeyCase {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const PageKeyCase& c, std::ostream* os) { *os << c.what; }

class ChooserPageKeys : public testing::StartedProgramTest, public ::testing::WithParamInterface<PageKeyCase> {};

// A table shown, its second page in front, then back to the chooser: the key
// changes no page and the focus stays on the first table button. Without the
// chooser in front the same key does show the next page.
TEST_P(ChooserPageKeys, ChangeNoPageOfTheCoveredDataSheet) {
    const PageKeyCase& c = GetParam();
    startIn(1);
    Form1& form = form1();
    QApplication::setActiveWindow(form.window());
    form.Option1(1).setFocus();
    press(Qt::Key_Space);
    ASSERT_FALSE(form.Picture1.visible());
    form.SSTab3.setTab(1);
    form.Command1.setFocus();
    press(Qt::Key_Space);
    ASSERT_TRUE(form.Picture1.visible());
    ASSERT_EQ(QApplication::focusWidget(), form.Option1(1).widget());
    std::vector<int> clicks;
    form.SSTab3.onClick = [&clicks](std::int16_t previous) { clicks.push_back(previous); };

    press(c.key, c.modifiers);

    EXPECT_EQ(form.SSTab3.tab(), 1);
    EXPECT_EQ(clicks, std::vector<int>{});
    EXPECT_EQ(form.activeControl(), &form.Option1(1));
    EXPECT_EQ(QApplication::focusWidget(), form.Option1(1).widget());

    form.Picture1.setVisible(false);
    form.HScroll1.setFocus();
    press(c.key, c.modifiers);
    EXPECT_NE(form.SSTab3.tab(), 1);
    EXPECT_EQ(clicks, std::vector<int>{1});
}

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(Cases, ChooserPageKeys,
                         ::testing::Values(PageKeyCase{"ctrl_tab", Qt::Key_Tab, kCtrl},
                                           PageKeyCase{"ctrl_page_down", Qt::Key_PageDown, kCtrl},
                                           PageKeyCase{"ctrl_shift_tab", Qt::Key_Backtab, kCtrlShift},
                                           PageKeyCase{"ctrl_page_up", Qt::Key_PageUp, kCtrl}),
                         [](const ::testing::TestParamInfo<PageKeyCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace zelvik::app
