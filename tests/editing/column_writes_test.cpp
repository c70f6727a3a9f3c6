#include "store_fixture.h"

#include "editing/column_writes.h"

namespace zelvik::edit_test {
namespace {

using editing::WriteRule;

struct RuleCase {
    WriteRule rule;
    const char* box;
    const char* written;
};

constexpr RuleCase kRules[] = {
    {WriteRule::Grossschrift_oder_Strich, " al/st 240/40 ", "AL/ST 240/40"},
    {WriteRule::Grossschrift_oder_Strich, "   ", "-"},
    {WriteRule::Text_oder_Strich, "", "-"},
    {WriteRule::Text_oder_Strich, " a  b ", "a  b"},
    {WriteRule::Text_oder_Strich, " - ", "-"},
    {WriteRule::Zahl_oder_Null, "", "0"},
    {WriteRule::Zahl_oder_Null, " - ", "0"},
    {WriteRule::Zahl_oder_Null, "--", "--"},
    {WriteRule::Zahl_oder_Null, "-1", "-1"},
    {WriteRule::Zahl_oder_Null, " 243,1 ", "243,1"},
    {WriteRule::Zahl_oder_Null, "0", "0"},
    {WriteRule::Immer_Null, "77", "0"},
};

TEST(WriteRules, EachRuleTurnsTheBoxTextIntoTheStoredText) {
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(editing::applyRule(c.rule, QString::fromUtf8(c.box)), QString::fromUtf8(c.written));
    }
    EXPECT_EQ(editing::Code_oder_Null(4, 4), QStringLiteral("4"));
    EXPECT_EQ(editing::Code_oder_Null(5, 4), QStringLiteral("0"));
    EXPECT_EQ(editing::Code_oder_Null(3, 2), QStringLiteral("0"));
    EXPECT_EQ(editing::Code_oder_Null(0, 2), QStringLiteral("0"));
}

struct NumberBox {
    const char* column;
    const char* box;
    int index;
};

constexpr int kNo = forms::kNoIndex;

// The numeric boxes both kinds store from their box.
constexpr NumberBox kCommonNumbers[] = {
    {"Normjahr", "Text3", kNo},
    {"Normmonat", "Text4", kNo},
    {"Seilquerschnitt", "Text5", kNo},
    {"Seildurchmesser", "Text6", kNo},
    {"Seilgewicht", "Text7", kNo},
    {"Stromstaerke", "Text15", kNo},
    {"seiltemp_max", "Text31", kNo},
    {"bei_Windgeschwindigkeit", "Text22", 1},
    {"bei_Umgebungstemperatur", "Text22", 2},
    {"Dichte_Leiterwerkstoff1", "Text60", kNo},
    {"c_leiter20", "Text61", kNo},
    {"beta_leiter20", "Text78", kNo},
    {"DC_Resist_Leiter", "Text79", kNo},
    {"T_Koeff_DC_Resist_Leiter", "Text80", kNo},
    {"T_KoeffQuadrat_DC_resistivity20_Leiter", "Text81", kNo},
};

// The numeric boxes of conductor tables alone; busbar records store 0 there.
constexpr NumberBox kConductorNumbers[] = {
    {"Res_56_single", "Text67", kNo},
    {"EModul", "Text13", kNo},
    {"WDZ", "Text12", kNo},
    {"DCwiderstand20Leiter", "Text14", kNo},
    {"GMR", "Text8", kNo},
    {"ACR_Frequenz_Plendor", "Text9", kNo},
    {"ACR1", "Text10", kNo},
    {"TACR1", "Text16", kNo},
    {"ACR2", "Text24", kNo},
    {"TACR2", "Text30", kNo},
    {"ACR3", "Text40", kNo},
    {"TACR3", "Text41", kNo},
    {"ACR4", "Text42", kNo},
    {"TACR4", "Text49", kNo},
    {"ACR5", "Text50", kNo},
    {"TACR5", "Text57", kNo},
    {"ACR6", "Text58", kNo},
    {"TACR6", "Text59", kNo},
    {"DrahtzahlLeiter", "Text18", kNo},
    {"DrahtdurchmesserLeiter", "Text19", kNo},
    {"DrahtlagenzahlLeiter", "Text26", kNo},
    {"Mantelquerschnitt", "Text27", kNo},
    {"DrahtzahlTraeger", "Text20", kNo},
    {"DrahtdurchmesserTraeger", "Text21", kNo},
    {"KerndurchmesserTraeger", "Text28", kNo},
    {"KernquerschnittTraeger", "Text29", kNo},
    {"Dichte_Traegerwerkstoff1", "Text82", kNo},
    {"c_traeger20", "Text83", kNo},
    {"beta_traeger20", "Text84", kNo},
    {"DC_Resist_traeger", "Text85", kNo},
    {"T_Koeff_DC_Resist_traeger", "Text86", kNo},
    {"T_KoeffQuadrat_DC_resistivity20_Traeger", "Text87", kNo},
};

constexpr const char* kReserves[] = {"Res_57_single", "Res_58_single", "Res_59_single", "Res_60_double",
                                     "Res_61_double", "Res_62_double", "Res_63_double", "Res_64_double",
                                     "Res_65_double", "Res_66_double", "Res_67_double"};

class ColumnWrites : public StoreTest {
protected:
    // Every numeric box holds its own number (blanks around a few), the texts
    // test their rules, the codes are 4 and 2 (conductor) or 3 and 1 (busbar).
    void fillBoxes(std::int16_t tableKind) {
        int n = 1;
        for (const NumberBox& row : kCommonNumbers) box(row.box, row.index).setText(QStringLiteral(" %1 ").arg(n++));
        n = 100;
        for (const NumberBox& row : kConductorNumbers) box(row.box, row.index).setText(QString::number(n++));
        box("Text1").setText(QStringLiteral("  neu 1 "));
        box("Text2").setText(QStringLiteral("zwei"));
        box("Text11").setText(QStringLiteral(" - "));
        box("Text17").setText(QString());
        box("Text22", 0).setText(QString());
        box("Text22", 3).setText(QString());
        box("Text25").setText(QStringLiteral("77"));
        core::state().Leiterart = tableKind == 1 ? 4 : 3;
        core::state().Leiteroberflaeche = tableKind == 1 ? 2 : 1;
    }

    void expectCommonColumns(const StoredRecord& record) {
        int n = 1;
        for (const NumberBox& row : kCommonNumbers) EXPECT_EQ(number(record, row.column), n++) << row.column;
        EXPECT_EQ(text(record, "Bezeichnung2"), QStringLiteral("zwei"));
        EXPECT_EQ(text(record, "Norm"), QStringLiteral("-"));
        EXPECT_EQ(text(record, "Bemerkung"), QStringLiteral("-"));
        EXPECT_EQ(text(record, "Berechnungsverfahren"), QStringLiteral("-"));
        EXPECT_EQ(text(record, "bei_Globalstrahlung"), QStringLiteral("0"));
    }
};

TEST_F(ColumnWrites, AConductorAddStoresEveryColumnByItsRule) {
    showFullConductor();
    startEdit(3);
    fillBoxes(1);
    window().Befehl9.userClick();
    const StoredRecord record = recordNamed(kConductorTable, QStringLiteral("NEU 1"));
    expectCommonColumns(record);
    int n = 100;
    for (const NumberBox& row : kConductorNumbers) EXPECT_EQ(number(record, row.column), n++) << row.column;
    EXPECT_EQ(number(record, "TBBWandstaerke"), 0) << "conductor records never take the wall thickness";
    EXPECT_EQ(number(record, "conductor_type"), 4);
    EXPECT_EQ(number(record, "conductor_shape"), 2);
    for (const char* reserve : kReserves) EXPECT_TRUE(isNull(record, reserve)) << reserve;
    EXPECT_EQ(records(kConductorTable).size(), 4u);
}

TEST_F(ColumnWrites, ABusbarAddStoresZeroInTheConductorColumnsAndLeavesTheBreakingLoad) {
    showBusbar();
    startEdit(3);
    fillBoxes(2);
    window().Befehl9.userClick();
    const StoredRecord record = recordNamed(kBusbarTable, QStringLiteral("NEU 1"));
    expectCommonColumns(record);
    for (const NumberBox& row : kConductorNumbers) {
        if (QLatin1String(row.column) == QLatin1String("Res_56_single"))
            EXPECT_TRUE(isNull(record, row.column));
        else
            EXPECT_EQ(number(record, row.column), 0) << row.column;
    }
    EXPECT_EQ(number(record, "TBBWandstaerke"), 77);
    EXPECT_EQ(number(record, "conductor_type"), 3);
    EXPECT_EQ(number(record, "conductor_shape"), 1);
    for (const char* reserve : kReserves) EXPECT_TRUE(isNull(record, reserve)) << reserve;
}

// The reserves and, for busbars, the breaking load keep what they held.
TEST_F(ColumnWrites, AModifyLeavesTheColumnsItDoesNotWrite) {
    executeRaw("UPDATE \"LEITER A\" SET Res_57_single = 5.5, Res_67_double = 6.25");
    executeRaw("UPDATE \"TBB: ROHRE\" SET Res_59_single = 1.5, EModul = 70, GMR = 3, DrahtzahlTraeger = 7");
    for (const std::int16_t kind : {1, 2}) {
        SCOPED_TRACE(kind);
        kind == 1 ? showFullConductor() : showBusbar();
        const QString table = kind == 1 ? kConductorTable : kBusbarTable;
        const std::size_t before = records(table).size();
        startEdit(1);
        box("Text17").setText(QStringLiteral("geändert"));
        window().Befehl10.userClick();
        const StoredRecord record = recordNamed(table, kind == 1 ? QStringLiteral("243-AL1/39-ST1A") : QStringLiteral("AL 40X5"));
        EXPECT_EQ(text(record, "Bemerkung"), QString::fromUtf8("geändert"));
        EXPECT_EQ(records(table).size(), before);
        if (kind == 1) {
            EXPECT_FLOAT_EQ(number(record, "Res_57_single"), 5.5f);
            EXPECT_EQ(number(record, "Res_67_double"), 6.25);
            EXPECT_EQ(number(record, "DC_Resist_traeger"), 1234.5678) << "stored as read, not as the display rounds it";
        } else {
            EXPECT_FLOAT_EQ(number(record, "Res_56_single"), 12.5f);
            EXPECT_FLOAT_EQ(number(record, "Res_59_single"), 1.5f);
            EXPECT_EQ(number(record, "EModul"), 0);
            EXPECT_EQ(number(record, "GMR"), 0);
            EXPECT_EQ(number(record, "DrahtzahlTraeger"), 0);
        }
    }
}

TEST_F(ColumnWrites, TheCoresResistivityKeepsItsFullPrecisionThroughAModify) {
    executeRaw("UPDATE \"LEITER A\" SET DC_Resist_traeger = 191.5734 WHERE Bezeichnung1 = '243-AL1/39-ST1A'");
    showFullConductor();
    EXPECT_EQ(window().Label68(9).caption(), QStringLiteral("191.573"));
    startEdit(2);
    EXPECT_EQ(box("Text85").text(), QStringLiteral("191.5734"));
    box("Text1").setText(QStringLiteral("KOPIE"));
    window().Befehl10.userClick();
    EXPECT_EQ(number(recordNamed(kConductorTable, QStringLiteral("KOPIE")), "DC_Resist_traeger"), 191.5734);
}

// A column the table lacks is passed over without a message.
TEST_F(ColumnWrites, ATableWithoutAColumnStoresTheOthersWithoutAMessage) {
    executeRaw("ALTER TABLE \"LEITER A\" DROP COLUMN GMR");
    showFullConductor();
    startEdit(1);
    box("Text17").setText(QStringLiteral("ohne GMR"));
    RecordedBoxes boxes;
    window().Befehl10.userClick();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(text(recordNamed(kConductorTable, QStringLiteral("243-AL1/39-ST1A")), "Bemerkung"), QStringLiteral("ohne GMR"));
    EXPECT_FALSE(window().Text17.visible());
}

// An unchecked box that is no number fails its write: the error is reported,
// nothing of the record is written and the edit goes on.
TEST_F(ColumnWrites, ATextThatIsNoNumberInAnUncheckedBoxStoresNothing) {
    showFullConductor();
    const std::vector<StoredRecord> before = records(kConductorTable);
    startEdit(1);
    box("Text17").setText(QStringLiteral("neu"));
    box("Text15").setText(QStringLiteral("5*"));
    RecordedBoxes boxes;
    window().Befehl10.userClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].prompt.contains(QStringLiteral("3421"))) << boxes.shown[0].prompt.toStdString();
    EXPECT_EQ(records(kConductorTable), before);
    EXPECT_TRUE(window().Text15.visible());
    EXPECT_EQ(core::state().Aenderungsmodus_aktiv, core::flag::True);
    box("Text15").setText(QStringLiteral("5"));
    window().Befehl10.userClick();
    EXPECT_EQ(number(recordNamed(kConductorTable, QStringLiteral("243-AL1/39-ST1A")), "Stromstaerke"), 5);
}

}  // namespace
}  // namespace zelvik::edit_test

namespace zelvik::edit_test {
namespace {

// The store keeps its own order of assignment; it must write each column the
// description gives a write rule for the kind, once.
TEST_F(ColumnWrites, EachKindWritesTheColumnsWithAWriteRuleOnce) {
    showFullConductor();
    for (const std::int16_t kind : {1, 2}) {
        const std::vector<editing::ColumnValue> values =
            kind == 1 ? editing::Seildaten(window()) : editing::Stromschienendaten(window());
        std::map<QString, int> written;
        for (const editing::ColumnValue& value : values) ++written[value.column];
        std::size_t withRule = 0;
        for (const columns::Column& column : columns::kColumns) {
            const bool hasRule = column.write.forKind(kind) != WriteRule::None;
            if (hasRule) ++withRule;
            EXPECT_EQ(written[QString::fromLatin1(column.name)], hasRule ? 1 : 0) << "kind " << kind << " " << column.name;
        }
        EXPECT_EQ(values.size(), withRule);
    }
}

}  // namespace
}  // namespace zelvik::edit_test
