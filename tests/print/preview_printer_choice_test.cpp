#include "sheet_fixture.h"

#include "print/print_preview.h"
#include "print/printer_select_dialog.h"
#include "support/fake_printers.h"
#include "support/scripted_modal_loop.h"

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

}  // namespace
}  // namespace zelvik::print_test
