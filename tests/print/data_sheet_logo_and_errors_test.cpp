#include "sheet_fixture.h"

#include "print/data_sheet_captions.h"
#include "print/logo_dialog.h"
#include "print/print_date.h"
#include "support/fake_printers.h"
#include "support/pdf_tools.h"

namespace zelvik::print_test {
namespace {

using browse_test::kConductorTable;

class SheetLogo : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        showRecord(kConductorTable, 1);
    }

    QString blackBitmap(int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QString path = folder_.filePath(QStringLiteral("firmlogo.bmp"));
        EXPECT_TRUE(picture.save(path, "BMP"));
        return path;
    }
    QString inFolder(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir folder_;
};

TEST_F(SheetLogo, TheLogoFillsItsRectangleWhateverItsOwnSize) {
    core::state().Firmenlogo_Option = 1;
    core::state().Firmenlogo_pfad = blackBitmap(100, 50);
    const QStringList calls = recordedSheet();
    EXPECT_TRUE(calls.contains(QStringLiteral("picture 1400 650 5050 915 100x50")));
    const Form8* logoWindow = form8Slot().loaded();
    ASSERT_NE(logoWindow, nullptr);
    EXPECT_FALSE(logoWindow->visible());

    printing::routeJobs(printing::JobRoute::PdfFiles, inFolder("sheet.pdf"));
    print::Datenblatt_zeichnen(printing::printer());
    printing::printer().EndDoc();
    // At 144 dots per inch a twip is a tenth of a pixel: the logo covers x 140 to 645, y 65 to 156.5.
    const QImage page = testing::renderPdfPage(inFolder("sheet-1.pdf"), 1, 144, QRect(0, 0, 700, 200));
    ASSERT_FALSE(page.isNull());
    for (const QPoint inside : {QPoint(141, 66), QPoint(644, 66), QPoint(141, 155), QPoint(644, 155), QPoint(400, 110)})
        EXPECT_LT(qGray(page.pixel(inside)), 64) << inside.x() << "," << inside.y();
    for (const QPoint outside : {QPoint(138, 110), QPoint(647, 110), QPoint(400, 63), QPoint(400, 158)})
        EXPECT_GT(qGray(page.pixel(outside)), 192) << outside.x() << "," << outside.y();
}

TEST_F(SheetLogo, AMissingOrBrokenLogoPaintsNothingAndTheSheetGoesOn) {
    core::state().Firmenlogo_Option = 1;
    QFile broken(inFolder("broken.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture");
    broken.close();
    for (const QString& path : {inFolder("missing.bmp"), inFolder("nofolder/firmlogo.bmp"), inFolder("broken.bmp")}) {
        SCOPED_TRACE(path.toStdString());
        form8Slot().reset();
        core::state().Firmenlogo_pfad = path;
        const QStringList calls = recordedSheet();
        EXPECT_FALSE(calls.filter(QStringLiteral("picture ")).size() > 0);
        EXPECT_EQ(drawnAt(calls, 2900, 2850)->text, QStringLiteral("243-AL1/39-ST1A"));
        EXPECT_EQ(print::printState().Logo_Breite, 5050);
    }
}

TEST_F(SheetLogo, WithoutTheLogoOptionTheLogoWindowStaysUnloadedAndTheRectangleAsItWas) {
    core::state().Firmenlogo_pfad = blackBitmap(100, 50);
    print::printState().Logo_Links = 1;
    print::printState().Logo_Hoehe = 4;
    for (std::int16_t option : {2, 0}) {
        core::state().Firmenlogo_Option = option;
        EXPECT_TRUE(recordedSheet().filter(QStringLiteral("picture ")).isEmpty()) << option;
    }
    EXPECT_EQ(form8Slot().loaded(), nullptr);
    EXPECT_EQ(print::printState().Logo_Links, 1);
    EXPECT_EQ(print::printState().Logo_Hoehe, 4);
}

class SheetErrors : public SheetTest {
protected:
    void expectPrinterErrorBoxes(testing::MessageBoxScript& boxes) {
        boxes.expect(QStringLiteral("Ist der Drucker angeschlossen bzw. eingeschaltet ?"), dialogs::box::Ok,
                     dialogs::applicationTitle, dialogs::box::AnswerOk);
        boxes.expect(QStringLiteral("Error 482 in Modul_Print.Datenblatt_zeichnen\r\n"),
                     dialogs::box::Ok + dialogs::box::Critical, QStringLiteral(" Drucker-Fehler"), dialogs::box::AnswerOk);
    }
};

TEST_F(SheetErrors, WithoutAPrinterTheSheetReportsThePrinterErrorAndPrintsNothing) {
    testing::FakePrinters none;
    printing::routeJobs(printing::JobRoute::Device);
    showRecord(kConductorTable, 1);
    testing::MessageBoxScript boxes;
    expectPrinterErrorBoxes(boxes);
    print::Datenblatt_zeichnen(printing::printer());
    printing::printer().EndDoc();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

TEST_F(SheetErrors, AnErrorHalfWayStopsTheSheetReportsItAndDropsThePrintersJob) {
    showRecord(kConductorTable, 1);
    printing::printer().line(0, 0, 10, 10);
    testing::RecordingSurface failing;
    failing.beforeDrawing = [&failing] {
        if (failing.calls().size() == 20) throw NumberedError(482, QStringLiteral("the device failed"));
    };
    testing::MessageBoxScript boxes;
    expectPrinterErrorBoxes(boxes);
    print::Datenblatt_zeichnen(failing);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(failing.calls().size(), 20);
    EXPECT_FALSE(printing::printer().hasJob());
    printing::printer().EndDoc();
    EXPECT_TRUE(printing::takeFinishedJobs().empty());
}

TEST(SheetCaptions, BusbarCaptionsKeepEntry13AndAnotherLanguageAssignsNothing) {
    app::resetProgram();
    core::ProgramState& s = core::state();
    s.Tabellenart = 2;
    s.Sprache_Ausdruck = 2;
    print::Datenblatt_Beschriftungen_setzen();
    EXPECT_EQ(print::Datenblatt_Beschriftung(13), QString());
    EXPECT_EQ(print::Datenblatt_Beschriftung(18), QString());
    EXPECT_EQ(print::Datenblatt_Beschriftung(22), QStringLiteral("-"));
    s.Tabellenart = 1;
    print::Datenblatt_Beschriftungen_setzen();
    s.Tabellenart = 2;
    s.Sprache_Ausdruck = 1;
    print::Datenblatt_Beschriftungen_setzen();
    EXPECT_EQ(print::Datenblatt_Beschriftung(13), QStringLiteral("calcul. breaking load"));
    EXPECT_EQ(print::Datenblatt_Beschriftung(1), QStringLiteral("Stromschienen-Datenblatt"));
    EXPECT_EQ(print::Datenblatt_Beschriftung(39), QStringLiteral("Leiter-Daten 3"));
    s.Sprache_Ausdruck = 3;
    print::Datenblatt_Beschriftungen_setzen();
    EXPECT_EQ(print::Datenblatt_Beschriftung(1), QStringLiteral("Stromschienen-Datenblatt"));
    app::resetProgram();
}

TEST(PrintDate, DayMonthAndYearJoinedByTheLocalesSeparator) {
    testing::FakeSystem system;
    system.clock = QDateTime(QDate(2027, 1, 5), QTime(23, 59));
    system.localeTexts[system::locale_info::DateSeparator] = QStringLiteral("-");
    EXPECT_EQ(print::printDateText(1), QStringLiteral("Druckdatum: 05-01-2027"));
    EXPECT_EQ(print::printDateText(2), QStringLiteral("Print Date: 05-01-2027"));
    EXPECT_EQ(print::printDateText(0), QStringLiteral("05-01-2027"));
}

}  // namespace
}  // namespace zelvik::print_test
