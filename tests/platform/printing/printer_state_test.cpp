/*
 * Exercises the printer object that drawing code reaches through `printer()`, from its font, line
 * width and orientation to the jobs it starts and records. That object, the chosen job route and
 * the list of finished jobs are shared by the whole process, so the fixture resets them around
 * each test. Drawing starts a job, `EndDoc` closes it, and `takeFinishedJobs` hands over the
 * records. The last test stands apart and checks how a job number is worked into a file path.
 */
#include "platform/basic/numbered_error.h"
#include "platform/printing/print_jobs.h"
#include "platform/printing/printer.h"
#include "platform/printing/printer_registry.h"
#include "support/fake_printers.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace zelvik::printing {
namespace {

// Gives each test a fresh printer and an empty job record, and leaves the discarding route behind,
// so that no later test inherits an open job or a real output route.
class PrinterState : public ::testing::Test {
protected:
    void SetUp() override {
        resetCurrentPrinter();
        resetJobRecords();
    }
    // The open job is killed first, while its route and printer are still the ones it was started
    // with; only then are route, records and printer put back.
    void TearDown() override {
        printer().KillDoc();
        routeJobs(JobRoute::Discard);
        resetJobRecords();
        resetCurrentPrinter();
    }

    // Every value differs from what `expectFresh` demands, so a setting that survives a reset
    // cannot go unnoticed.
    static void changeEverything() {
        printer().setFontName(QStringLiteral("Times New Roman"));
        printer().setFontSize(16);
        printer().setFontBold(true);
        printer().setFontItalic(true);
        printer().setFontUnderline(true);
        printer().setDrawWidth(3);
        printer().setOrientation(2);
    }
    static void expectFresh() {
        EXPECT_EQ(printer().font(), (SurfaceFont{QStringLiteral("Arial"), 10.0}));
        EXPECT_EQ(printer().drawWidth(), 1);
        EXPECT_EQ(printer().orientation(), 1);
    }
};

TEST_F(PrinterState, FontLineWidthAndOrientationOutliveAJob) {
    changeEverything();
    printer().line(0, 0, 10, 10);
    printer().EndDoc();
    EXPECT_EQ(printer().fontSize(), 16);
    EXPECT_TRUE(printer().fontItalic());
    EXPECT_EQ(printer().drawWidth(), 3);
    EXPECT_EQ(printer().orientation(), 2);
}

// Making a device current resets the settings even if that device is already current: the second
// switch names "Tinte" again and still has to bring back Arial 10, width 1 and portrait.
TEST_F(PrinterState, ADeviceMadeCurrentStartsFreshEvenWhenItWasCurrentBefore) {
    testing::FakePrinters printers;
    printers.names = {QStringLiteral("Laser"), QStringLiteral("Tinte")};
    printers.defaultName = QStringLiteral("Laser");
    EXPECT_EQ(printer().deviceName(), QStringLiteral("Laser"));
    changeEverything();
    setCurrentPrinterName(QStringLiteral("Tinte"));
    EXPECT_EQ(printer().deviceName(), QStringLiteral("Tinte"));
    expectFresh();
    changeEverything();
    setCurrentPrinterName(QStringLiteral("Tinte"));
    expectFresh();
}

// `fontName` reports the face that was resolved, whereas `font()` still holds the requested
// "Arial", as `expectFresh` shows. The test needs a system where Arial resolves to Liberation
// Sans.
TEST_F(PrinterState, TheFaceReadBackIsTheOneThatDraws) {
    printer().setFontName(QStringLiteral("Arial"));
    EXPECT_EQ(printer().fontName(), QStringLiteral("Liberation Sans"));
}

// Orientation takes 1 or 2, while width and size must be above zero. A refused call must also
// leave the old value in place, hence the final check.
TEST_F(PrinterState, OnlyPortraitAndLandscapeAndPositiveSizesAndWidthsAreTaken) {
    for (int wrong : {0, 3, -1}) EXPECT_THROW(printer().setOrientation(wrong), NumberedError) << wrong;
    for (int wrong : {0, -1}) {
        EXPECT_THROW(printer().setDrawWidth(wrong), NumberedError) << wrong;
        EXPECT_THROW(printer().setFontSize(wrong), NumberedError) << wrong;
    }
    expectFresh();
}

TEST_F(PrinterState, WithoutAPrinterTheDeviceRouteRefusesTheFirstDrawingWithError482) {
    testing::FakePrinters none;
    routeJobs(JobRoute::Device);
    try {
        printer().print(QStringLiteral("x"));
        FAIL() << "no error";
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.number(), 482);
    }
    EXPECT_FALSE(printer().hasJob());
    // Measuring needs no job.
    EXPECT_GT(printer().textWidth(QStringLiteral("x")), 0.0);
}

// `requireReachable` gives the answer of the first drawing without opening a job. It depends on
// the route: a device route needs a printer, a PDF route needs an existing folder, and discarding
// needs neither, so it passes even with no printers installed.
TEST_F(PrinterState, AskingWhetherAJobCouldStartRefusesAsTheFirstDrawingWouldAndStartsNone) {
    testing::FakePrinters none;
    routeJobs(JobRoute::Device);
    try {
        printer().requireReachable();
        FAIL() << "no error";
    } catch (const NumberedError& error) {
        EXPECT_EQ(error.number(), 482);
    }
    routeJobs(JobRoute::PdfFiles, QStringLiteral("/nonexistent-folder/out.pdf"));
    EXPECT_THROW(printer().requireReachable(), NumberedError);
    routeJobs(JobRoute::Discard);
    EXPECT_NO_THROW(printer().requireReachable());
    EXPECT_FALSE(printer().hasJob());
}

// "Laser" is the default but second in the list, so the device in the records must come from the
// default name and not from the list order.
TEST_F(PrinterState, DiscardedJobsAreNumberedAndNameTheirDevice) {
    testing::FakePrinters printers;
    printers.names = {QStringLiteral("Tinte"), QStringLiteral("Laser")};
    printers.defaultName = QStringLiteral("Laser");
    routeJobs(JobRoute::Discard);
    printer().line(0, 0, 10, 10);
    printer().EndDoc();
    // Set between the two jobs, so it belongs to the second one, whose `NewPage` also makes it two
    // pages long.
    printer().setOrientation(2);
    printer().line(0, 0, 10, 10);
    printer().NewPage();
    printer().line(0, 0, 10, 10);
    printer().EndDoc();
    const std::vector<FinishedJob> jobs = takeFinishedJobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].number, 1);
    EXPECT_EQ(jobs[1].number, 2);
    EXPECT_EQ(jobs[1].orientation, 2);
    EXPECT_EQ(jobs[1].pages, 2);
    EXPECT_EQ(jobs[1].file, QString());
    EXPECT_EQ(jobs[0].device, QStringLiteral("Laser"));
    EXPECT_EQ(jobs[1].device, QStringLiteral("Laser"));
    // Taking the records empties them, so a second call finds nothing.
    EXPECT_TRUE(takeFinishedJobs().empty());
}

// The number goes before the last dot of the file name. A dot in a folder name does not count, so
// "/tmp/a.b/out" becomes "/tmp/a.b/out-7", and "sheet.tar.pdf" is split at ".pdf".
TEST(NumberedPath, PutsTheJobNumberBeforeTheExtension) {
    struct Case {
        const char* pattern;
        const char* path;
    };
    const Case cases[] = {
        {"out.pdf", "out-7.pdf"},
        {"/tmp/a.b/out.pdf", "/tmp/a.b/out-7.pdf"},
        {"/tmp/a.b/out", "/tmp/a.b/out-7"},
        {"sheet.tar.pdf", "sheet.tar-7.pdf"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberedPath(QString::fromLatin1(c.pattern), 7), QString::fromLatin1(c.path));
}

}  // namespace
}  // namespace zelvik::printing
