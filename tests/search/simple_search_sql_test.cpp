#include "core/program_state.h"
#include "search/simple_search_sql.h"
#include "search/whole_database_run.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace zelvik::search {
namespace {

struct SqlCase {
    const char* table;
    const char* criteria[5];  // designation 1, designation 2, standard, year, month
    const char* sqlText;
    const char* where;
};

constexpr const char* kOrder = " ORDER BY  [Seilquerschnitt], [Bezeichnung1], [Norm], [Normjahr], [Normmonat];";

// The ORDER BY text follows every statement with a condition (marked "<order>").
constexpr SqlCase kCases[] = {
    {"LEITER 1", {"243*", "-", "-", "0", "5"},
     "SELECT * FROM [LEITER 1] WHERE Bezeichnung1 like '243*' And Normmonat like 5<order>",
     "WHERE (([LEITER 1].Bezeichnung1 like '243*' And [LEITER 1].Normmonat like 5))"},
    {"LEITER 1", {"-", "AL*", "-", "0", "0"},
     "SELECT * FROM [LEITER 1] WHERE Bezeichnung2 like 'AL*'<order>",
     "WHERE (([LEITER 1].Bezeichnung2 like 'AL*'))"},
    {"LEITER 1", {"-", "-", "-", "0", "0"}, "SELECT * FROM [LEITER 1];", ";"},
    {"LEITER 1", {"-", "-", "-", "0", "12"},
     "SELECT * FROM [LEITER 1] WHERE Normmonat like 12<order>",
     "WHERE (([LEITER 1].Normmonat like 12))"},
    {"LEITER 1", {"-", "-", "-", "1984", "0"},
     "SELECT * FROM [LEITER 1] WHERE Normjahr like 1984<order>",
     "WHERE (([LEITER 1].Normjahr like 1984))"},
    {"LEITER 1", {"-", "-", "-", "1984", "5"},
     "SELECT * FROM [LEITER 1] WHERE Normjahr like 1984 And Normmonat like 5<order>",
     "WHERE (([LEITER 1].Normjahr like 1984 And [LEITER 1].Normmonat like 5))"},
    {"LEITER 1", {"-", "-", "-", "-12", "0"},
     "SELECT * FROM [LEITER 1] WHERE Normjahr like -12<order>",
     "WHERE (([LEITER 1].Normjahr like -12))"},
    {"LEITER 1", {"*", "-", "-", "0", "0"},
     "SELECT * FROM [LEITER 1] WHERE Bezeichnung1 like '*'<order>",
     "WHERE (([LEITER 1].Bezeichnung1 like '*'))"},
    {"T", {"A?", "b#", "EN 50182", "2001", "10"},
     "SELECT * FROM [T] WHERE Bezeichnung1 like 'A?' And Bezeichnung2 like 'b#' And Norm like 'EN 50182' And "
     "Normjahr like 2001 And Normmonat like 10<order>",
     "WHERE (([T].Bezeichnung1 like 'A?' And [T].Bezeichnung2 like 'b#' And [T].Norm like 'EN 50182' And "
     "[T].Normjahr like 2001 And [T].Normmonat like 10))"},
    // Whatever is typed stays inside its literal; a "]" in a name stays inside its brackets.
    {"LEITER 1", {"*O'NEIL*", "-", "x' Or 'a'='a", "0", "0"},
     "SELECT * FROM [LEITER 1] WHERE Bezeichnung1 like '*O''NEIL*' And Norm like 'x'' Or ''a''=''a'<order>",
     "WHERE (([LEITER 1].Bezeichnung1 like '*O''NEIL*' And [LEITER 1].Norm like 'x'' Or ''a''=''a'))"},
    {"A] ; Drop table [B", {"-", "-", "EN*", "0", "0"},
     "SELECT * FROM [A]] ; Drop table [B] WHERE Norm like 'EN*'<order>",
     "WHERE (([A]] ; Drop table [B].Norm like 'EN*'))"},
    {"", {"-", "-", "-", "0", "0"}, "SELECT * FROM [];", ";"},
};

class SimpleSearchSql : public ::testing::TestWithParam<SqlCase> {
protected:
    void SetUp() override {
        core::resetState();
        const SqlCase& c = GetParam();
        core::ProgramState& s = core::state();
        s.aktuelle_Tabelle = QString::fromUtf8(c.table);
        QString core::ProgramState::*kept[] = {&core::ProgramState::Such_Bezeichnung1,
                                               &core::ProgramState::Such_Bezeichnung2, &core::ProgramState::Such_Norm,
                                               &core::ProgramState::Such_Normjahr, &core::ProgramState::Such_Normmonat};
        for (int index = 0; index < 5; ++index) s.*kept[index] = QString::fromUtf8(c.criteria[index]);
    }
    void TearDown() override { core::resetState(); }

    static QString withOrder(const char* text) {
        return QString::fromUtf8(text).replace(QStringLiteral("<order>"), QLatin1String(kOrder));
    }
};

TEST_P(SimpleSearchSql, SelectInTheCurrentTable) {
    sqlcommand_Seil_suchen_tabelle();
    EXPECT_EQ(core::state().SQL_Text, withOrder(GetParam().sqlText));
}

TEST_P(SimpleSearchSql, WhereAndOrderOfTheWholeDatabaseRun) {
    sqlcommand_where_gesamt();
    const bool conditions = QString::fromUtf8(GetParam().where) != QLatin1String(";");
    EXPECT_EQ(core::state().SQL_Where_gesamt, QString::fromUtf8(GetParam().where));
    EXPECT_EQ(core::state().SQL_Order_gesamt, conditions ? QString::fromLatin1(kOrder) : QString());
}

INSTANTIATE_TEST_SUITE_P(Examples, SimpleSearchSql, ::testing::ValuesIn(kCases));

class CopyStatement : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetState();
        core::state().Abfragetabelle_name = QStringLiteral("Suchergebnis / Query result");
    }
    void TearDown() override { core::resetState(); }

    static QStringList copyList() {
        QStringList columns;
        for (const char* column : kCopyList) columns << QLatin1String(column);
        return columns;
    }
};

TEST_F(CopyStatement, SimpleRunWithoutCriterionEndsInABlankAndTheSemicolon) {
    const QString statement = copyStatement(kSimpleRun, QStringLiteral("LEITER 1"), copyList(), {";", ""});
    EXPECT_EQ(statement,
              "INSERT INTO [Suchergebnis / Query result]( Bezeichnung1, Bezeichnung2, Norm, Normjahr, Normmonat, "
              "Seilquerschnitt, Seildurchmesser, Res_56_single, Seilgewicht, WDZ, EModul, Bemerkung, "
              "DCwiderstand20Leiter, Stromstaerke, DrahtzahlLeiter, DrahtdurchmesserLeiter, DrahtlagenzahlLeiter, "
              "Mantelquerschnitt, DrahtzahlTraeger, DrahtdurchmesserTraeger, KerndurchmesserTraeger, "
              "KernquerschnittTraeger, Seiltemp_max, Dichte_Leiterwerkstoff1, c_leiter20, beta_leiter20, "
              "Dichte_Traegerwerkstoff1, c_traeger20, beta_traeger20, T_Koeff_DC_Resist_Leiter, "
              "T_Koeff_DC_Resist_traeger, DC_Resist_Leiter, DC_Resist_traeger, conductor_type, "
              "bei_Windgeschwindigkeit, bei_Umgebungstemperatur, Berechnungsverfahren, bei_Globalstrahlung  ) "
              "SELECT [LEITER 1].Bezeichnung1, [LEITER 1].Bezeichnung2, [LEITER 1].Norm, [LEITER 1].Normjahr, "
              "[LEITER 1].Normmonat, [LEITER 1].Seilquerschnitt, [LEITER 1].Seildurchmesser, "
              "[LEITER 1].Res_56_single, [LEITER 1].Seilgewicht, [LEITER 1].WDZ, [LEITER 1].EModul, "
              "[LEITER 1].Bemerkung, [LEITER 1].DCwiderstand20Leiter, [LEITER 1].Stromstaerke, "
              "[LEITER 1].DrahtzahlLeiter, [LEITER 1].DrahtdurchmesserLeiter, [LEITER 1].DrahtlagenzahlLeiter, "
              "[LEITER 1].Mantelquerschnitt, [LEITER 1].DrahtzahlTraeger, [LEITER 1].DrahtdurchmesserTraeger, "
              "[LEITER 1].KerndurchmesserTraeger, [LEITER 1].KernquerschnittTraeger, [LEITER 1].Seiltemp_max, "
              "[LEITER 1].Dichte_Leiterwerkstoff1, [LEITER 1].c_leiter20, [LEITER 1].beta_leiter20, "
              "[LEITER 1].Dichte_Traegerwerkstoff1, [LEITER 1].c_traeger20, [LEITER 1].beta_traeger20, "
              "[LEITER 1].T_Koeff_DC_Resist_Leiter, [LEITER 1].T_Koeff_DC_Resist_traeger, "
              "[LEITER 1].DC_Resist_Leiter, [LEITER 1].DC_Resist_traeger, [LEITER 1].conductor_type, "
              "[LEITER 1].bei_Windgeschwindigkeit, [LEITER 1].bei_Umgebungstemperatur, "
              "[LEITER 1].Berechnungsverfahren, [LEITER 1].bei_Globalstrahlung FROM [LEITER 1] ;");
}

struct EndCase {
    const RunVariant* variant;
    const char* where;
    const char* order;
    const char* end;
};

const EndCase kEnds[] = {
    {&kSimpleRun, ";", "", "bei_Globalstrahlung FROM [LEITER 1] ;"},
    {&kExtendedRun, ";", "", "bei_Globalstrahlung FROM [LEITER 1];"},
    {&kSimpleRun, "WHERE (([LEITER 1].Norm like 'EN*'))", kOrder,
     "FROM [LEITER 1] WHERE (([LEITER 1].Norm like 'EN*')) ORDER BY  [Seilquerschnitt], [Bezeichnung1], [Norm], "
     "[Normjahr], [Normmonat];"},
    // The extended run's WHERE text brings its own blank and semicolon, and no order follows.
    {&kExtendedRun, " WHERE (([LEITER 1].Norm like 'EN*'));", kOrder,
     "FROM [LEITER 1] WHERE (([LEITER 1].Norm like 'EN*'));"},
};

TEST_F(CopyStatement, EachRunEndsItsStatementItsOwnWay) {
    for (const EndCase& c : kEnds) {
        const QString statement = copyStatement(*c.variant, QStringLiteral("LEITER 1"), copyList(),
                                                {QString::fromUtf8(c.where), QString::fromUtf8(c.order)});
        EXPECT_TRUE(statement.endsWith(QString::fromUtf8(c.end))) << statement.right(120).toStdString();
    }
}

}  // namespace
}  // namespace zelvik::search
