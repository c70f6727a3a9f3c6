#include "core/program_state.h"
#include "platform/basic/number_format.h"
#include "platform/basic/numbered_error.h"
#include "search/extended_criteria.h"
#include "search/extended_search_sql.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelvik::search {
namespace {

using core::ProgramState;
using core::Suchgrenzen;

// No criterion: the four patterns "-", every bound 0.
void noCriteria(ProgramState& s) {
    for (QString ProgramState::*pattern : {&ProgramState::Such_Bezeichnung1, &ProgramState::Such_Bezeichnung2,
                                           &ProgramState::Such_Norm, &ProgramState::Such_Bemerkung})
        s.*pattern = QStringLiteral("-");
    s.Such_Grenzen = Suchgrenzen{};
}

class ExtendedSearchSql : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetState();
        noCriteria(core::state());
        core::state().aktuelle_Tabelle = QStringLiteral("LEITER 1");
    }
    void TearDown() override {
        core::resetState();
        setCurrentNumberFormat({});
    }

    static QString where() {
        sqlcommand_where_gesamt_11();
        return core::state().SQL_Where_gesamt_11;
    }
};

struct WhereCase {
    const char* name;
    std::function<void(ProgramState&)> criteria;
    const char* where;
};

const WhereCase kCases[] = {
    {"none", [](ProgramState&) {}, ";"},
    {"designation 1", [](ProgramState& s) { s.Such_Bezeichnung1 = QStringLiteral("ACSR*"); },
     " WHERE (([LEITER 1].Bezeichnung1 like 'ACSR*'));"},
    {"designation 2 and a till year",
     [](ProgramState& s) {
         s.Such_Bezeichnung2 = QStringLiteral("AL*");
         s.Such_Grenzen.Normjahr_bis = 1990;
     },
     " WHERE (([LEITER 1].Bezeichnung2 like 'AL*' And [LEITER 1].Normjahr <= 1990));"},
    {"note", [](ProgramState& s) { s.Such_Bemerkung = QStringLiteral("*Stahl*"); },
     " WHERE (([LEITER 1].Bemerkung like '*Stahl*'));"},
    {"an apostrophe stays inside its literal",
     [](ProgramState& s) { s.Such_Bemerkung = QStringLiteral("*O'Neil*"); },
     " WHERE (([LEITER 1].Bemerkung like '*O''Neil*'));"},
    {"a current rating without a point", [](ProgramState& s) { s.Such_Grenzen.Stromstaerke_bis = 400.0f; },
     " WHERE (([LEITER 1].stromstaerke <= 400));"},
    {"a single bound at single precision on both sides",
     [](ProgramState& s) { s.Such_Grenzen.Seildurchmesser_bis = 13.6f; },
     " WHERE ((CSng([LEITER 1].Seildurchmesser) <= CSng(13.6000004)));"},
    {"the modulus in the statement's letter case", [](ProgramState& s) { s.Such_Grenzen.EModul_von = 60.0f; },
     " WHERE ((CSng([LEITER 1].EMODUL) >= CSng(60)));"},
    {"a negative year and a negative single",
     [](ProgramState& s) {
         s.Such_Grenzen.Normjahr_von = -5;
         s.Such_Grenzen.WDZ_bis = -0.5f;
     },
     " WHERE (([LEITER 1].Normjahr >= -5 And CSng([LEITER 1].WDZ) <= CSng(-0.5)));"},
    {"a bound of 0 is no bound",
     [](ProgramState& s) {
         s.Such_Grenzen.Seilquerschnitt_von = 0.0f;
         s.Such_Grenzen.DrahtzahlLeiter_von = 0;
     },
     ";"},
    {"a bound after a bound of 0 is the first clause", [](ProgramState& s) { s.Such_Grenzen.DrahtzahlTraeger_bis = 19; },
     " WHERE (([LEITER 1].DrahtzahlTraeger <= 19));"},
};

TEST_F(ExtendedSearchSql, EdgeCases) {
    for (const WhereCase& c : kCases) {
        SCOPED_TRACE(c.name);
        noCriteria(core::state());
        c.criteria(core::state());
        EXPECT_EQ(where(), QString::fromUtf8(c.where));
    }
}

TEST_F(ExtendedSearchSql, AllThirtyFourClausesInTheirOrder) {
    ProgramState& s = core::state();
    s.aktuelle_Tabelle = QStringLiteral("T");
    s.Such_Bezeichnung1 = QStringLiteral("A*");
    s.Such_Bezeichnung2 = QStringLiteral("B*");
    s.Such_Norm = QStringLiteral("EN*");
    s.Such_Bemerkung = QStringLiteral("*N*");
    s.Such_Grenzen = {1980, 2001, 109.5f, 282.5f, 13.5f, 21.5f, 260.0f, 979.0f, 18.5f, 23.0f, 60.0f, 77.25f,
                      0.125f, 0.25f, 170.0f, 645.0f, 26, 61, 2.25f, 3.5f, 121.5f, 243.0f, 7, 19, 1.75f, 2.75f,
                      5.5f, 12.0f, 19.75f, 86.0f};
    EXPECT_EQ(where(),
              " WHERE (([T].Bezeichnung1 like 'A*' And [T].Bezeichnung2 like 'B*' And [T].Norm like 'EN*' And "
              "[T].Bemerkung like '*N*' And [T].Normjahr >= 1980 And [T].Normjahr <= 2001 And "
              "CSng([T].Seilquerschnitt) >= CSng(109.5) And CSng([T].Seilquerschnitt) <= CSng(282.5) And "
              "CSng([T].Seildurchmesser) >= CSng(13.5) And CSng([T].Seildurchmesser) <= CSng(21.5) And "
              "CSng([T].Seilgewicht) >= CSng(260) And CSng([T].Seilgewicht) <= CSng(979) And "
              "CSng([T].WDZ) >= CSng(18.5) And CSng([T].WDZ) <= CSng(23) And "
              "CSng([T].EMODUL) >= CSng(60) And CSng([T].EMODUL) <= CSng(77.25) And "
              "CSng([T].DCwiderstand20Leiter) >= CSng(0.125) And CSng([T].DCwiderstand20Leiter) <= CSng(0.25) And "
              "[T].stromstaerke >= 170 And [T].stromstaerke <= 645 And "
              "[T].DrahtzahlLeiter >= 26 And [T].DrahtzahlLeiter <= 61 And "
              "CSng([T].DrahtdurchmesserLeiter) >= CSng(2.25) And CSng([T].DrahtdurchmesserLeiter) <= CSng(3.5) And "
              "CSng([T].Mantelquerschnitt) >= CSng(121.5) And CSng([T].Mantelquerschnitt) <= CSng(243) And "
              "[T].DrahtzahlTraeger >= 7 And [T].DrahtzahlTraeger <= 19 And "
              "CSng([T].DrahtdurchmesserTraeger) >= CSng(1.75) And CSng([T].DrahtdurchmesserTraeger) <= CSng(2.75) And "
              "CSng([T].KerndurchmesserTraeger) >= CSng(5.5) And CSng([T].KerndurchmesserTraeger) <= CSng(12) And "
              "CSng([T].KernquerschnittTraeger) >= CSng(19.75) And CSng([T].KernquerschnittTraeger) <= CSng(86)));");
}

TEST_F(ExtendedSearchSql, TheSameCriteriaGiveTheSameClausesForEveryTable) {
    ProgramState& s = core::state();
    s.Such_Norm = QStringLiteral("DIN*");
    s.Such_Grenzen.DrahtzahlLeiter_von = 26;
    const QString first = where();
    s.aktuelle_Tabelle = QStringLiteral("A] ; Drop table [B");
    EXPECT_EQ(where(), QString(first).replace(QStringLiteral("[LEITER 1]"), QStringLiteral("[A]] ; Drop table [B]")));
}

const CriteriaBox& rowOf(const form1_refs::ControlRef box) {
    for (const CriteriaBox& row : criteriaBoxes())
        if (row.box == box) return row;
    throw std::logic_error("no such box");
}

// What a box holds becomes its bound: "-" and 0 none, the locale's format, whole numbers with halves to even.
struct BoundCase {
    form1_refs::ControlRef box;
    const char* entry;
    float Suchgrenzen::*single;
    std::int16_t Suchgrenzen::*integer;
    double kept;
};

using form1_refs::one;
using F = Form1;

const BoundCase kBoundCases[] = {
    {one<&F::Text38>, "21,5", &Suchgrenzen::Seildurchmesser_von, nullptr, 21.5},
    {one<&F::Text55>, "13,6", &Suchgrenzen::Seildurchmesser_bis, nullptr, double(13.6f)},
    {one<&F::Text64>, "2,5", &Suchgrenzen::Stromstaerke_von, nullptr, 2},
    {one<&F::Text64>, "3,5", &Suchgrenzen::Stromstaerke_von, nullptr, 4},
    {one<&F::Text63>, "170,5", &Suchgrenzen::Stromstaerke_bis, nullptr, 170},
    {one<&F::Text35>, "1984,5", nullptr, &Suchgrenzen::Normjahr_von, 1984},
    {one<&F::Text72>, "6,5", nullptr, &Suchgrenzen::DrahtzahlTraeger_bis, 6},
    {one<&F::Text37>, "-", &Suchgrenzen::Seilquerschnitt_von, nullptr, 0},
    {one<&F::Text23>, "0", nullptr, &Suchgrenzen::DrahtzahlLeiter_von, 0},
};

TEST_F(ExtendedSearchSql, BoundsAreKeptByTheirKindInTheLocalesFormat) {
    setCurrentNumberFormat({QLatin1Char(','), QLatin1Char('.')});
    for (const BoundCase& c : kBoundCases) {
        SCOPED_TRACE(c.entry);
        Suchgrenzen bounds;
        bounds.Seilquerschnitt_von = 99.0f;
        bounds.DrahtzahlLeiter_von = 99;
        keepBound(rowOf(c.box), QString::fromUtf8(c.entry), bounds);
        EXPECT_EQ(c.single != nullptr ? double(bounds.*c.single) : double(bounds.*c.integer), c.kept);
    }
}

TEST_F(ExtendedSearchSql, ADiameterTypedUnderACommaLocaleIsWrittenWithAPoint) {
    setCurrentNumberFormat({QLatin1Char(','), QLatin1Char('.')});
    keepBound(rowOf(one<&F::Text38>), QStringLiteral("21,5"), core::state().Such_Grenzen);
    EXPECT_EQ(where(), " WHERE ((CSng([LEITER 1].Seildurchmesser) >= CSng(21.5)));");
}

TEST_F(ExtendedSearchSql, ABoundBeyondItsRangeIsAnOverflow) {
    const std::pair<form1_refs::ControlRef, const char*> entries[] = {
        {one<&F::Text35>, "40000"}, {one<&F::Text23>, "99999"}, {one<&F::Text64>, "32767.5"}, {one<&F::Text37>, "1e39"}};
    for (const auto& [box, entry] : entries) {
        Suchgrenzen bounds;
        try {
            keepBound(rowOf(box), QString::fromLatin1(entry), bounds);
            ADD_FAILURE() << entry << " was kept";
        } catch (const NumberedError& error) {
            EXPECT_EQ(error.number(), 6) << entry;
        }
    }
}

// The ratio row is checked like a bound but feeds nothing.
TEST_F(ExtendedSearchSql, TheCrossSectionRatioIsCheckedOnly) {
    const CriteriaBox& ratio = rowOf(one<&F::Text51>);
    EXPECT_TRUE(isValidEntry(ratio, QStringLiteral("5")));
    EXPECT_FALSE(isValidEntry(ratio, QStringLiteral("abc")));
    Suchgrenzen bounds;
    keepBound(ratio, QStringLiteral("5"), bounds);
    EXPECT_TRUE(bounds == Suchgrenzen{});
}

}  // namespace
}  // namespace zelvik::search
