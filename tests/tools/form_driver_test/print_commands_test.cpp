#include "print_commands.h"
#include "program_commands.h"
#include "run_script.h"

#include "conductor_db/sample_database.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer_registry.h"
#include "support/pdf_tools.h"
#include "support/program_fixture.h"

#include <QTemporaryDir>

namespace form_driver {
namespace {

namespace testing = zelvik::testing;
namespace printing = zelvik::printing;
namespace conductor_db = zelvik::conductor_db;

// The program started by a script on its sample database, printing into PDF files.
class PrintCommands : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        conductor_db::createSampleDatabase(defaultDatabasePath());
    }
    void TearDown() override {
        printing::routeJobs(printing::JobRoute::Discard);
        ProgramTest::TearDown();
    }

    QTemporaryDir folder;
};

TEST_F(PrintCommands, ThePreviewsPictureIsThePrintedPageButForLineWidths) {
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    const QString png = folder.filePath(QStringLiteral("preview.png"));
    const QString output = runScript(QStringLiteral("start\n"
                                              "click frm_languageselect.OkButton\n"
                                              "click Form1.Option1(1)\n"
                                              "printer pdf \"%1\"\n"
                                              "show Form10b\n"
                                              "picture Form10b.Picture3 \"%2\"\n"
                                              "menu Form10b.mPrint\n"
                                              "menu Form10b.mback\n"
                                              "jobs\n")
                                   .arg(pdf, png),
                                   [](ScriptDriver& driver) {
                                       addProgramCommands(driver);
                                       addPrintCommands(driver);
                                   });
    EXPECT_EQ(output, QStringLiteral("JOB n=1 printer=\"\" orientation=1 pages=1 file=\"%1\"\n")
                          .arg(printing::numberedPath(pdf, 1)));
    const QImage shown = QImage(png).convertToFormat(QImage::Format_Grayscale8);
    const QImage printed = testing::renderPdfPage(printing::numberedPath(pdf, 1), 1, 96);
    ASSERT_FALSE(shown.isNull());
    ASSERT_FALSE(printed.isNull());
    EXPECT_GT(testing::darkPixels(shown), 20000);
    EXPECT_EQ(testing::darkPixelsWithoutPartner(shown, printed, 1), 0);
    EXPECT_EQ(testing::darkPixelsWithoutPartner(printed, shown, 1), 0);
}

TEST_F(PrintCommands, PrintersReplaceTheInstalledOnesAndAStarMarksTheDefault) {
    struct Case {
        const char* printers;
        const char* listed;  // the dialog's list with nothing saved: its index and entries
    };
    const Case cases[] = {
        {"printers \"Buero Laser\" \"PDF\"", "listindex=0 items=[\"Buero Laser\",\"PDF\"]"},
        {"printers \"Buero Laser\" \"*PDF\"", "listindex=1 items=[\"Buero Laser\",\"PDF\"]"},
        {"printers", "listindex=-1 items=[]"},
        // Without a 'printers' line the script sees none, whatever the machine has.
        {"", "listindex=-1 items=[]"},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.printers);
        zelvik::app::resetProgram();
        const QString output = runScript(QString::fromUtf8(given.printers) +
                                             QStringLiteral("\nstart\n"
                                                            "click frm_languageselect.OkButton\n"
                                                            "menu Form1.mDruckerauswahl\n"
                                                            "dump frm_printer_select.cboPrinter\n"),
                                         [](ScriptDriver& driver) { addPrintCommands(driver); });
        EXPECT_TRUE(output.trimmed().endsWith(QString::fromUtf8(given.listed))) << output.toStdString();
        // The driver's end gives the printers back.
        EXPECT_EQ(printing::printerRegistry().installedPrinterNames(), printers.names);
    }
}

}  // namespace
}  // namespace form_driver
