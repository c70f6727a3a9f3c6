/*
 * Loads each window of the program in turn and compares its border style with the size limits and
 * title bar buttons its Qt window carries. One test body serves fixed and sizable windows alike,
 * with the expected kind given by the case.
 */
#include "started_program.h"

#include "app/database_path_dialog.h"
#include "app/language_dialog.h"
#include "conductor_db/new_table_dialog.h"
#include "editing/material_table_window.h"
#include "editing/password_change_dialog.h"
#include "editing/password_entry_dialog.h"
#include "main_window/info_window.h"
#include "platform/forms/form_window.h"
#include "print/logo_dialog.h"
#include "print/print_dialog.h"
#include "print/printer_select_dialog.h"

#include <functional>

namespace zelvik {
namespace {

struct WindowCase {
    // Shown in failure messages through PrintTo; it may hold blanks, so it cannot name the test.
    const char* name;
    // A function, not a reference, so that the form is fetched only after startIn has started the
    // program.
    std::function<forms::Form&()> window;
    bool fixed;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class FixedBorderWindows : public testing::StartedProgramTest,
                           public ::testing::WithParamInterface<WindowCase> {};

// A window with a fixed border tells the window manager so: its minimum size
// is its maximum size and its own size, with no minimise or maximise button,
// so no resize handle shows. The main window stays sizable.
TEST_P(FixedBorderWindows, AFixedBorderIsAFixedSizeForTheWindowManager) {
    const WindowCase& c = GetParam();
    startIn(1);
    forms::Form& form = c.window();
    // Loaded without being shown; the Qt window is read only after this.
    form.load();
    ASSERT_NE(form.window(), nullptr);
    const QWidget& window = *form.window();

    // Compared with c.fixed, so the main window fails if it has a fixed border or equal size
    // limits.
    EXPECT_EQ(form.borderStyle() == forms::FormBorder::FixedDialog, c.fixed);
    EXPECT_EQ(window.minimumSize() == window.maximumSize(), c.fixed);
    if (c.fixed) {
        EXPECT_EQ(window.minimumSize(), window.size());
        // Either of the two flags alone makes this fail.
        EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
    // Leaves no loaded form behind for the next case.
    form.forceUnload();
}

// The lambdas spell out their return type, as they would otherwise return a form by value. Tests
// are named by index, "case0" onwards, because GoogleTest allows no blanks in names.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedBorderWindows,
    ::testing::Values(WindowCase{"language", []() -> forms::Form& { return languageDialogSlot()(); }, true},
                    WindowCase{"Form2 Info", []() -> forms::Form& { return form2Slot()(); }, true},
                    WindowCase{"Form3", []() -> forms::Form& { return form3Slot()(); }, true},
                    WindowCase{"Form4", []() -> forms::Form& { return form4Slot()(); }, true},
                    WindowCase{"Form5", []() -> forms::Form& { return form5Slot()(); }, true},
                    WindowCase{"Form6", []() -> forms::Form& { return form6Slot()(); }, true},
                    WindowCase{"Form7", []() -> forms::Form& { return form7Slot()(); }, true},
                    WindowCase{"Form8", []() -> forms::Form& { return form8Slot()(); }, true},
                    WindowCase{"printer choice", []() -> forms::Form& { return frmPrinterSelectSlot()(); }, true},
                    WindowCase{"Form1b material table", []() -> forms::Form& { return form1bSlot()(); }, true},
                    WindowCase{"Form1 main window", []() -> forms::Form& { return form1(); }, false}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace zelvik
