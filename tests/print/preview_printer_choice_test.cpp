#include "sheet_fixture.h"

#include "platform/forms/form_manager.h"
#include "platform/forms/form_window.h"
#include "print/print_preview.h"
#include "print/printer_select_dialog.h"
#include "support/fake_printers.h"
#include "support/scripted_modal_loop.h"

#include <QApplication>
#include <QTest>

namespace zelvik::print_test {
namespace {

using browse_test::kConductorTable;

const QString kLaser = QStringLiteral("Buero Laser");
const QString kPdf = QStringLiteral("PDF Drucker");

class PreviewPrinterChoice : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        core::state().INI_Datei = folder.filePath(QStringLiteral("flb_8261.ini"));
        printers.names = {kLaser, kPdf};
        printers.defaultName = kLaser;
        showRecord(kConductorTable, 1);
    }

    testing::FakePrinters printers;
    QTemporaryDir folder;
};

TEST_F(PreviewPrinterChoice, APrinterChosenInThePreviewTakesItsNextPrintAndTheSheetStaysAsDrawn) {
    testing::MessageBoxScript boxes;
    boxes.expect(QStringLiteral("Printer saved:\r\nPDF Drucker"), dialogs::box::Ok + dialogs::box::Information,
                 dialogs::applicationTitle, dialogs::box::AnswerOk);
    int dialogsShown = 0;
    testing::ScriptedModalLoop loop;
    loop.whileOpen = [&](forms::Form& form) {
        if (auto* dialog = dynamic_cast<frm_printer_select*>(&form)) {
            ++dialogsShown;
            dialog->cboPrinter.userSelect(1);
            dialog->cmdSave.userClick();
            dialog->cmdClose.userClick();
            return;
        }
        auto& preview = dynamic_cast<Form10b&>(form);
        preview.mPrint.userChoose();
        const QImage drawn = preview.Picture3.drawing();
        preview.mDruckereinrichtung.userChoose();
        EXPECT_TRUE(preview.isLoaded());
        EXPECT_EQ(preview.Picture3.drawing(), drawn);
        preview.mPrint.userChoose();
        preview.mback.userChoose();
    };
    printing::printer().setOrientation(1);
    form10bSlot()().show(forms::ShowMode::Modal);

    EXPECT_EQ(dialogsShown, 1);
    EXPECT_TRUE(boxes.allShown());
    const std::vector<printing::FinishedJob> jobs = printing::takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].device, kLaser);
    EXPECT_EQ(jobs[1].device, kPdf);
    EXPECT_EQ(jobs[1].orientation, 1);
}

// Real keys: the choice opened from the menu bar and closed with Escape; once
// the desktop gives the preview the activation back, as the program asks, the
// page has the focus, not the menu bar that held it when the choice opened.
TEST_F(PreviewPrinterChoice, ClosedByKeyItLeavesTheKeysToThePreviewsPage) {
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    int dialogsShown = 0;
    testing::ScriptedModalLoop loop;
    loop.whileOpen = [&](forms::Form& form) {
        if (auto* dialog = dynamic_cast<frm_printer_select*>(&form)) {
            ++dialogsShown;
            QApplication::setActiveWindow(dialog->window());
            press(Qt::Key_Escape);
            return;
        }
        auto& preview = dynamic_cast<Form10b&>(form);
        QApplication::setActiveWindow(preview.window());
        preview.VScroll1.setFocus();
        press(Qt::Key_F10);
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        ASSERT_EQ(dialogsShown, 1);
        ASSERT_EQ(forms::activeForm(), &preview);
        QApplication::setActiveWindow(preview.window());
        ASSERT_EQ(QApplication::focusWidget(), preview.VScroll1.widget());
        press(Qt::Key_PageDown);
        EXPECT_EQ(preview.VScroll1.value(), 25);
        press(Qt::Key_Escape);
        EXPECT_FALSE(preview.isLoaded());
    };
    printing::printer().setOrientation(1);
    form10bSlot()().show(forms::ShowMode::Modal);
    EXPECT_EQ(loop.runs, 2);
}

}  // namespace
}  // namespace zelvik::print_test
