/*
 * Checks the values the data sheet prints beside its captions: dashes for missing data, number
 * masks, texts for type codes, and the choice between print and interface language. Each test sets
 * the program state, shows a record, then draws the sheet and looks up the text at the coordinates
 * of a row. Further tests hold that drawing leaves the browse state alone and what it does to the
 * printer and the target surface. State such as the language or number format has to be set before
 * the sheet is drawn.
 */
#include "sheet_fixture.h"

#include "platform/basic/number_format.h"

namespace zelvik::print_test {
namespace {

using browse_test::kBusbarTable;
using browse_test::kConductorTable;
using browse_test::kEmptyTable;
using browse_test::kEnglish;
using browse_test::kGerman;

class SheetValues : public SheetTest {};

// One stored field and the text expected at the position of its row.
struct DashCase {
    const char* name;
    Record record;
    int x;
    int y;
    const char* printed;
};

TEST_F(SheetValues, TheDashRuleTakesZeroNullAndBlanksForMissingButPrintsBlanksOfTheRadiation) {
    // Numeric rows print a dash for zero and Null. The method counts as missing when it holds only
    // blanks, but otherwise keeps its padding. The radiation differs: three blanks are printed as
    // they are, while an empty text and a padded 0 become a dash.
    const DashCase cases[] = {
        {"zero", {{"Seilquerschnitt", 0.0f}}, 2900, 5350, "-"},
        {"Null", {{"Seilgewicht", db::Value()}}, 8400, 5350, "-"},
        {"a value", {{"Res_56_single", 12.5f}}, 2900, 5950, "12.5"},
        {"blanks of the method", {{"Berechnungsverfahren", "   "}}, 3700, 10050, "-"},
        {"a method padded with blanks", {{"Berechnungsverfahren", " CIGRE "}}, 3700, 10050, " CIGRE "},
        {"blanks of the radiation", {{"bei_Globalstrahlung", "   "}}, 8800, 10350, "   "},
        {"zero of the radiation", {{"bei_Globalstrahlung", " 0 "}}, 8800, 10350, "-"},
        {"empty radiation", {{"bei_Globalstrahlung", ""}}, 8800, 10350, "-"},
    };
    int table = 0;
    for (const DashCase& c : cases) {
        SCOPED_TRACE(c.name);
        showOnlyRecord(c.record, 1, QStringLiteral("DASH %1").arg(++table));
        EXPECT_EQ(textAt(c.x, c.y), QString::fromUtf8(c.printed));
    }
}

struct MaskCase {
    const char* name;
    std::int16_t tabellenart;
    QChar decimalSeparator;
    float stored;
    const char* printed;
    const char* coefficient;  // 4 as stored, masked on conductor sheets
};

TEST_F(SheetValues, ConductorSheetsMaskTheResistivityToTwoDecimalsAndBusbarSheetsPrintItAsRead) {
    const MaskCase cases[] = {
        {"conductor", 1, QLatin1Char('.'), 28.2643f, "28.26", "4.0"},
        {"conductor, decimal comma", 1, QLatin1Char(','), 28.2643f, "28,26", "4,0"},
        {"conductor, whole number", 1, QLatin1Char('.'), 28.0f, "28.0", "4.0"},
        {"conductor, rounded up", 1, QLatin1Char('.'), 0.125f, "0.13", "4.0"},
        {"conductor, zero", 1, QLatin1Char('.'), 0.0f, "-", "4.0"},
        {"busbar", 2, QLatin1Char('.'), 28.2643f, "28.2643", "4"},
        {"busbar, decimal comma", 2, QLatin1Char(','), 28.2643f, "28,2643", "4"},
    };
    int table = 0;
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        NumberFormat format;
        format.decimalSeparator = c.decimalSeparator;
        // The group separator is swapped along with the decimal one, so the two never coincide.
        format.groupSeparator = c.decimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        setCurrentNumberFormat(format);
        showOnlyRecord({{"DC_Resist_Leiter", c.stored}, {"T_Koeff_DC_Resist_Leiter", 4.0}}, c.tabellenart,
                       QStringLiteral("MASK %1").arg(++table));
        EXPECT_EQ(textAt(4100, 13250), QString::fromUtf8(c.printed));
        EXPECT_EQ(textAt(4100, 13550), QString::fromUtf8(c.coefficient));
    }
}

struct CodeCase {
    const char* name;
    db::Value type;
    std::int16_t tabellenart;
    std::int16_t sprache;
    const char* typeText;  // nullptr: nothing in the row
};

TEST_F(SheetValues, TypeTextsFollowTheCodeAndTheInterfaceLanguage) {
    // Zero and Null both count as not defined and print a text, whereas a code without a text,
    // such as 5 or the fraction 2.5, leaves the row empty; 2.5 is not rounded to a neighbouring
    // code.
    const CodeCase cases[] = {
        {"0", 0.0f, 1, kGerman, "Leiterart nicht definiert"},
        {"Null", db::Value(), 1, kEnglish, "conductor type not defined"},
        {"2 German", 2.0f, 1, kGerman, "Verbundleiter mit Kern aus magnetischen Material / Stahl (Bsp. Al/St , ACSR)"},
        {"2 English", 2.0f, 1, kEnglish, "composite core conductor with ferrous core (e.g. ACSR)"},
        {"2 English busbar", 2.0f, 2, kEnglish, "composite core conductor withe ferrous core (e.g. ACSR)"},
        {"5", 5.0f, 1, kGerman, nullptr},
        {"2.5", 2.5f, 1, kGerman, nullptr},
    };
    int table = 0;
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        core::state().Sprache_Benutzeroberflaeche = c.sprache;
        showOnlyRecord({{"conductor_type", c.type}}, c.tabellenart, QStringLiteral("TYP %1").arg(++table));
        const QStringList calls = recordedSheet();
        const std::optional<DrawnText> type = drawnAt(calls, 2900, 4750);
        if (c.typeText == nullptr) {
            EXPECT_FALSE(type.has_value());
        } else {
            ASSERT_TRUE(type.has_value());
            EXPECT_EQ(type->text, QString::fromUtf8(c.typeText));
            EXPECT_EQ(type->font, QStringLiteral("Arial 9 bold"));
        }
        // The record sets no shape, so this row prints its own text for a missing value, whatever
        // the type code was.
        const std::optional<DrawnText> shape = drawnAt(calls, 2900, 5050);
        ASSERT_TRUE(shape.has_value());
        EXPECT_EQ(shape->text, QString::fromUtf8(c.sprache == kGerman ? "Art der Leiteroberfläche nicht definiert"
                                                                      : "conductor shape is not defined"));
    }
}

TEST_F(SheetValues, PrintLanguageAndInterfaceLanguageAreApart) {
    core::state().Sprache_Benutzeroberflaeche = kEnglish;
    core::state().Sprache_Ausdruck = kGerman;
    showRecord(kConductorTable, 1);
    // The caption follows Sprache_Ausdruck, the type text in the same row
    // Sprache_Benutzeroberflaeche, so one sheet can mix both languages.
    EXPECT_EQ(textAt(900, 4750), QStringLiteral("Leiterart:"));
    EXPECT_EQ(textAt(2900, 4750), QStringLiteral("composite core conductor with ferrous core (e.g. ACSR)"));
}

TEST_F(SheetValues, DesignationsAndStandardAsTheRuleSaysAndAnEmptyValidSince) {
    showOnlyRecord({{"Bezeichnung1", "  A 1 "}, {"Bezeichnung2", "  B 2 "}, {"Norm", " EN 1 "}});
    const QStringList calls = recordedSheet();
    // Only the first designation keeps its outer blanks; the second one and the standard are
    // trimmed.
    EXPECT_EQ(drawnAt(calls, 2900, 2850)->text, QStringLiteral("  A 1 "));
    EXPECT_EQ(drawnAt(calls, 2900, 3350)->text, QStringLiteral("B 2"));
    EXPECT_EQ(drawnAt(calls, 2900, 3850)->text, QStringLiteral("EN 1"));
    // With neither part of the valid-since entry stored, the separator between them is still
    // printed.
    EXPECT_EQ(drawnAt(calls, 9200, 3850)->text, QStringLiteral(" / "));
}

TEST_F(SheetValues, ABusbarSheetFillsTheRowsThatDoNotApplyWithFixedDashesOrNothing) {
    core::state().Sprache_Ausdruck = kGerman;
    showRecord(kBusbarTable, 1, 2);
    const QStringList calls = recordedSheet();
    for (int y = 7950; y <= 9450; y += 300) {
        EXPECT_EQ(drawnAt(calls, 4500, y)->text, QStringLiteral("-")) << y;
        EXPECT_FALSE(drawnAt(calls, 7400, y).has_value()) << y;
    }
    for (int y = 11150; y <= 13850; y += 300) EXPECT_EQ(drawnAt(calls, 9100, y)->text, QStringLiteral("-")) << y;
    // The rows at 13250 and 13550 are left out because a busbar sheet prints the resistivity and
    // its coefficient there.
    for (int y : {11150, 11450, 11750, 12050, 13850}) EXPECT_EQ(drawnAt(calls, 4100, y)->text, QStringLiteral("-")) << y;
    // German busbar captions: entry 18 is "-", the temperatures of the AC resistances are empty.
    EXPECT_EQ(drawnAt(calls, 900, 7350)->text, QStringLiteral("-"));
    EXPECT_FALSE(drawnAt(calls, 6900, 7950).has_value());
}

TEST_F(SheetValues, AnEmptyTableGivesTheNotDefinedTextsAndDashesWithoutAMessage) {
    showRecord(kEmptyTable, 0);
    const QStringList calls = recordedSheet();
    EXPECT_FALSE(drawnAt(calls, 2900, 2850).has_value());
    // Without a record even the separator is gone, unlike a record whose valid-since entry is
    // empty.
    EXPECT_FALSE(drawnAt(calls, 9200, 3850).has_value());
    EXPECT_EQ(drawnAt(calls, 2900, 4750)->text, QStringLiteral("Leiterart nicht definiert"));
    EXPECT_EQ(drawnAt(calls, 2900, 5350)->text, QStringLiteral("-"));
    EXPECT_EQ(drawnAt(calls, 9100, 13850)->text, QStringLiteral("-"));
    EXPECT_FALSE(drawnAt(calls, 2900, 6400).has_value());
}

// A copy of the fields that say what is being browsed, taken before and after drawing. The
// defaulted comparison covers every member, so a field added here is compared without further
// code.
struct BrowseState {
    QString aktuelle_Tabelle;
    QString SQL_Text;
    std::int32_t Datensatzanzahl;
    std::int32_t Datensatzposition;
    std::int16_t Tabellenanzahl;
    std::int16_t Anzeigequelle;

    static BrowseState now() {
        const core::ProgramState& s = core::state();
        // The values are matched to the members by position. Neighbours share a type, so swapping
        // two of them would still compile.
        return {s.aktuelle_Tabelle, s.SQL_Text, s.Datensatzanzahl, s.Datensatzposition, s.Tabellenanzahl, s.Anzeigequelle};
    }
    bool operator==(const BrowseState&) const = default;
};

TEST_F(SheetValues, TheSheetLeavesTheBrowseStateAsItWasAndShowsTheRecordOfTheSearchStatement) {
    showRecord(kConductorTable, 2);
    // Set after showRecord and before the snapshot, so that a sheet resetting the table count
    // would be noticed.
    core::state().Tabellenanzahl = 3;
    BrowseState before = BrowseState::now();
    EXPECT_EQ(textAt(2900, 2850), QStringLiteral("NULL-SEIL"));
    EXPECT_TRUE(BrowseState::now() == before);

    core::ProgramState& s = core::state();
    s.Anzeigequelle = 2;
    s.SQL_Text = QStringLiteral("SELECT * FROM [LEITER A] WHERE [Norm] = 'EN 50182';");
    conductor_db::S10_anzeige_seil1_access();
    // Taken again after the search has loaded its record, since only changes made by drawing the
    // sheet count.
    before = BrowseState::now();
    EXPECT_EQ(textAt(2900, 2850), QStringLiteral("243-AL1/39-ST1A"));
    EXPECT_TRUE(BrowseState::now() == before);
}

TEST_F(SheetValues, ThePrinterGetsLineWidthThreeAndTheTargetKeepsItsOwn) {
    showRecord(kConductorTable, 1);
    testing::RecordingSurface surface;
    surface.setDrawWidth(2);
    print::Datenblatt_zeichnen(surface);
    // The printer gets its line width even when the sheet is drawn on another surface, but no
    // print job is started for it.
    EXPECT_EQ(printing::printer().drawWidth(), 3);
    EXPECT_EQ(surface.drawWidth(), 2);
    EXPECT_FALSE(printing::printer().hasJob());
    // The surface is left with the font last set on it, not with the one it had before.
    EXPECT_EQ(surface.font(), (printing::SurfaceFont{QStringLiteral("Arial"), 10.0, true}));
}

}  // namespace
}  // namespace zelvik::print_test
