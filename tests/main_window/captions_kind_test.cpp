#include "captions_fixture.h"

#include "main_window/captions/captions.h"
#include "platform/forms/font_spec.h"

namespace zelvik::captions_test {
namespace {

using captions::Language;

struct KindCase {
    Language language;
    std::int16_t tableKind;
};

std::span<const captions::CaptionSetting> stepOf(std::int16_t tableKind) {
    return tableKind == kConductorTables ? captions::conductorTableCaptions()
                                         : captions::busbarTableCaptions();
}
std::int16_t otherKind(std::int16_t tableKind) {
    return tableKind == kConductorTables ? kBusbarTables : kConductorTables;
}
std::string caseName(const testing::TestParamInfo<KindCase>& info) {
    return std::string(languageName(info.param.language)) +
           (info.param.tableKind == kConductorTables ? "Conductor" : "Busbar");
}

constexpr KindCase kKinds[] = {
    {Language::German, kConductorTables},
    {Language::English, kConductorTables},
    {Language::German, kBusbarTables},
    {Language::English, kBusbarTables},
};

class KindStep : public CaptionsTest, public testing::WithParamInterface<KindCase> {};

// The twin step runs first in the other language, so every text and every
// row shown or hidden has to come from the step under test.
TEST_P(KindStep, SetsChooserPagesAndRowsOfTheKind) {
    const auto [language, tableKind] = GetParam();
    run(languageCode(otherLanguage(language)), otherKind(tableKind));
    run(languageCode(language), tableKind);
    for (const captions::CaptionSetting& setting : stepOf(tableKind))
        expectApplied(window(), setting, language);
}

// A kind step hides or shows whole rows: caption, display label and unit (or
// the heading or line that belongs to the group) together.
struct RowCase {
    const char* caption;
    int captionIndex;
    const char* display;
    int displayIndex;
    const char* unit;
    int unitIndex;
    bool conductor;  // shown for conductor tables
    bool busbar;     // shown for busbar tables
};

constexpr int kNo = captions::kNoIndex;
constexpr RowCase kRows[] = {
    {"Bezeichnung21", 4, "Bezeichnung5", kNo, "Bezeichnung21", 24, true, true},
    {"Bezeichnung21", 6, "Label20", kNo, "Bezeichnung21", 64, false, true},
    {"Bezeichnung21", 49, "Bezeichnung13", kNo, "Bezeichnung21", 58, true, false},
    {"Bezeichnung21", 47, "Bezeichnung12", kNo, "Bezeichnung21", 57, true, false},
    {"Bezeichnung21", 51, "Bezeichnung14", kNo, "Bezeichnung21", 63, true, false},
    {"Bezeichnung21", 53, "Bezeichnung15", 0, "Bezeichnung21", 61, true, true},
    {"Label1000", 14, "Bezeichnung15", 4, "Label1000", 17, true, true},
    {"Label1000", 0, "Label7", kNo, "Label1000", 138, true, false},
    {"Label1000", 3, "Label27", kNo, "Label1000", 5, true, false},
    {"Label1000", 161, "Label68", 7, "Label1000", 169, true, true},
    {"Label1000", 42, "Label68", 11, "Label1000", 40, true, false},
    {"Label1000", 8, "Label28", kNo, "Label1000", 11, true, false},
    {"Label1000", 165, "Label68", 9, "Label1000", 171, true, false},
    {"Label1000", 139, "Line4", 8, "Line4", 9, true, false},
};

TEST_P(KindStep, ShowsTheRowsOfTheKindAndHidesTheOthers) {
    const auto [language, tableKind] = GetParam();
    run(languageCode(language), otherKind(tableKind));
    run(languageCode(language), tableKind);
    for (const RowCase& row : kRows) {
        const bool shown = tableKind == kConductorTables ? row.conductor : row.busbar;
        SCOPED_TRACE(testing::Message() << "row of " << row.caption << "(" << row.captionIndex << ")");
        EXPECT_EQ(control(row.caption, row.captionIndex).visible(), shown);
        EXPECT_EQ(control(row.display, row.displayIndex).visible(), shown);
        EXPECT_EQ(control(row.unit, row.unitIndex).visible(), shown);
    }
    EXPECT_EQ(control("Befehl3", 2).visible(), tableKind == kConductorTables);
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndKinds, KindStep, testing::ValuesIn(kKinds), caseName);

// The middle piece of the resistivity unit keeps the caption "W" and is drawn
// in the symbol face, which shows it as an omega.
TEST_F(CaptionsTest, ResistivityUnitShowsOmegaFromW) {
    run(kEnglish, kConductorTables);
    for (const int index : {169, 171}) {
        const forms::Control& omega = control("Label1000", index);
        EXPECT_EQ(omega.caption(), QStringLiteral("W"));
        EXPECT_TRUE(forms::isSymbolFace(omega.font().name));
        EXPECT_EQ(forms::symbolFaceText(omega.caption()), QStringLiteral("Ω"));
    }
}

// --- placement of the material rows

struct PlacementCase {
    std::int16_t language;
    std::int16_t tableKind;
};

class MaterialRows : public CaptionsTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(MaterialRows, StandAtTheirPlacesForTheKind) {
    const auto [language, tableKind] = GetParam();
    const int quadraticTop = control("Text81").top();
    run(language, otherKind(tableKind));
    run(language, tableKind);
    for (const captions::MaterialRowTop& row : captions::materialRowTops()) {
        EXPECT_EQ(control(row.control, row.index).top(),
                  tableKind == kConductorTables ? row.conductorTop : row.busbarTop)
            << row.control << "(" << row.index << ")";
    }
    // Neither the conductor's material-table button nor the quadratic row moves.
    EXPECT_EQ(control("Befehl3", 1).top(), 2200);
    EXPECT_EQ(control("Text81").top(), quadraticTop);
}

// The rows are placed whatever the interface language, also without one.
INSTANTIATE_TEST_SUITE_P(LanguagesAndKinds, MaterialRows,
                         testing::Values(PlacementCase{kGerman, kConductorTables},
                                         PlacementCase{kEnglish, kBusbarTables},
                                         PlacementCase{0, kConductorTables},
                                         PlacementCase{3, kBusbarTables}),
                         [](const auto& info) {
                             return "Language" + std::to_string(info.param.language) + "Kind" +
                                    std::to_string(info.param.tableKind);
                         });

TEST_F(CaptionsTest, MaterialRowsSpelledOutForBothKinds) {
    struct Expected {
        const char* control;
        int index;
        int top;
    };
    const Expected conductor[] = {{"Text60", kNo, 2200}, {"Label1000", 140, 2250}, {"Label1000", 169, 3490},
                                  {"Text80", kNo, 3800}};
    const Expected busbar[] = {{"Text60", kNo, 600}, {"Label1000", 140, 650}, {"Label1000", 169, 1840},
                               {"Label1000", 170, 1890}, {"Label68", 8, 2200}};
    run(kGerman, kConductorTables);
    for (const Expected& e : conductor)
        EXPECT_EQ(control(e.control, e.index).top(), e.top) << e.control << "(" << e.index << ")";
    run(kGerman, kBusbarTables);
    for (const Expected& e : busbar)
        EXPECT_EQ(control(e.control, e.index).top(), e.top) << e.control << "(" << e.index << ")";
}

// Any other table kind moves nothing: the rows keep the last kind's places,
// or their initial ones.
TEST_F(CaptionsTest, OtherTableKindsLeaveTheMaterialRowsWhereTheyAre) {
    const Snapshot fresh = snapshot(window());
    run(kGerman, 3);
    for (const captions::MaterialRowTop& row : captions::materialRowTops()) {
        const QString name = control(row.control, row.index).displayName();
        EXPECT_EQ(snapshot(window()).at(name), fresh.at(name)) << name.toStdString();
    }
    run(kGerman, kBusbarTables);
    run(kGerman, 0);
    for (const captions::MaterialRowTop& row : captions::materialRowTops())
        EXPECT_EQ(control(row.control, row.index).top(), row.busbarTop) << row.control << "(" << row.index << ")";
}

}  // namespace
}  // namespace zelvik::captions_test
