#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/printing/printer_registry.h"
#include "print/saved_printer.h"
#include "support/program_fixture.h"

namespace zelvik::print {
namespace {

class SavedPrinter : public testing::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeDataFolder();
        core::state().INI_Datei = iniPath();
        printers.names = {QStringLiteral("Buero Laser"), QStringLiteral("PDF"), QStringLiteral("pdf")};
        printers.defaultName = QStringLiteral("Buero Laser");
    }
};

struct ApplyCase {
    const char* name;
    const char* saved;  // nullptr: no key
    const char* expectedResult;
    const char* expectedCurrent;
};

TEST_F(SavedPrinter, ApplyMakesAnInstalledSavedPrinterCurrentAndElseKeepsTheCurrentOne) {
    const ApplyCase cases[] = {
        {"nothing saved", nullptr, "Buero Laser", "Buero Laser"},
        {"empty value", "", "Buero Laser", "Buero Laser"},
        {"blanks only", "   ", "Buero Laser", "Buero Laser"},
        {"not installed", "Keller Tinte", "Buero Laser", "Buero Laser"},
        {"exact name", "PDF", "PDF", "PDF"},
        // The first of two names that differ in case only; the result is the name as saved.
        {"other case", "Pdf", "Pdf", "PDF"},
        {"lower case first match", "BUERO LASER", "BUERO LASER", "Buero Laser"},
    };
    for (const ApplyCase& apply : cases) {
        SCOPED_TRACE(apply.name);
        printing::resetCurrentPrinter();
        QFile::remove(iniPath());
        if (apply.saved != nullptr) writeIni("Printer", "DeviceName", QString::fromUtf8(apply.saved));

        EXPECT_EQ(ApplySavedPrinter(), QString::fromUtf8(apply.expectedResult));
        EXPECT_EQ(printing::currentPrinterName(), QString::fromUtf8(apply.expectedCurrent));
    }
}

TEST_F(SavedPrinter, WithNothingSavedAndNoPrinterInstalledTheResultIsEmpty) {
    printers.names.clear();
    printers.defaultName.clear();
    EXPECT_EQ(ApplySavedPrinter(), "");
    writeIni("Printer", "DeviceName", QStringLiteral("PDF"));
    EXPECT_EQ(ApplySavedPrinter(), "");
    EXPECT_FALSE(PrinterExists(QStringLiteral("PDF")));
    EXPECT_FALSE(SetPrinterByName(QStringLiteral("PDF")));
}

TEST_F(SavedPrinter, SavedNameIsWrittenAsGivenAndReadBack) {
    EXPECT_EQ(GetSavedPrinterName(), "");
    ASSERT_TRUE(SavePrinterName(QStringLiteral("Buero Laser")));
    EXPECT_EQ(readIni("Printer", "DeviceName"), "Buero Laser");
    EXPECT_EQ(GetSavedPrinterName(), "Buero Laser");

    core::state().INI_Datei = system.dataFolder + QStringLiteral("/fehlt/flb_8261.ini");
    EXPECT_FALSE(SavePrinterName(QStringLiteral("PDF")));
    EXPECT_EQ(GetSavedPrinterName(), "");
}

TEST_F(SavedPrinter, IniReadGivesTheDefaultForAnEmptyValueAndCutsLongOnes) {
    writeIni("Printer", "Leer", QString());
    writeIni("Printer", "Lang", QString(600, QLatin1Char('x')));
    EXPECT_EQ(IniRead(QStringLiteral("Printer"), QStringLiteral("Leer"), QStringLiteral("vorgabe")), "vorgabe");
    EXPECT_EQ(IniRead(QStringLiteral("Printer"), QStringLiteral("Fehlt"), QStringLiteral("vorgabe")), "vorgabe");
    EXPECT_EQ(IniRead(QStringLiteral("Printer"), QStringLiteral("Lang"), QString()).size(), 511);
}

TEST_F(SavedPrinter, SetPrinterByNameKeepsTheCurrentPrinterWhenNoneMatches) {
    ASSERT_TRUE(SetPrinterByName(QStringLiteral("pdf")));
    EXPECT_EQ(printing::currentPrinterName(), "PDF");
    EXPECT_FALSE(SetPrinterByName(QStringLiteral("Keller")));
    EXPECT_EQ(printing::currentPrinterName(), "PDF");
}

TEST_F(SavedPrinter, FillPrinterListReplacesTheEntriesInTheSystemsOrder) {
    forms::ComboBox& list = form1().Combo1;
    list.addItem(QStringLiteral("alt"));
    FillPrinterList(list);
    QStringList entries;
    for (int index = 0; index < list.listCount(); ++index) entries << list.list(index);
    EXPECT_EQ(entries, printers.names);
}

}  // namespace
}  // namespace zelvik::print
