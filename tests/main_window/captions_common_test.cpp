#include "captions_fixture.h"

#include "main_window/captions/captions.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"

#include <QRegularExpression>

#include <vector>

namespace zelvik::captions_test {
namespace {

using captions::Language;

struct LanguageAndKind {
    Language language;
    std::int16_t tableKind;
};

std::string caseName(const testing::TestParamInfo<LanguageAndKind>& info) {
    return std::string(languageName(info.param.language)) + "Kind" + std::to_string(info.param.tableKind);
}

class CommonStep : public CaptionsTest, public testing::WithParamInterface<LanguageAndKind> {};

// Starts from the other language's texts and a hidden, filled status line, so
// that every caption the step owns has to be set anew.
TEST_P(CommonStep, SetsEveryCommonCaptionOfTheLanguage) {
    const auto [language, tableKind] = GetParam();
    run(languageCode(otherLanguage(language)), tableKind);
    control("Bezeichnung21", 92).setCaption(QStringLiteral("Hinweis vom Programmstart"));
    control("Bezeichnung21", 92).setVisible(false);

    run(languageCode(language), tableKind);

    for (const captions::CaptionSetting& setting : captions::commonCaptions()) {
        if (setting.action == captions::Action::SetCaption && setting.textIn(language) == nullptr) {
            // Left alone: keeps what the other language's step gave it.
            EXPECT_EQ(control(setting.control, setting.index).caption(),
                      QString::fromUtf8(setting.textIn(otherLanguage(language))))
                << setting.control << "(" << setting.index << ")";
            continue;
        }
        expectApplied(window(), setting, language);
    }
    EXPECT_EQ(control("Bezeichnung21", 92).caption(), QString());
    EXPECT_TRUE(control("Bezeichnung21", 92).visible());
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndKinds, CommonStep,
                         testing::Values(LanguageAndKind{Language::German, 0},
                                         LanguageAndKind{Language::German, 1},
                                         LanguageAndKind{Language::English, 2},
                                         LanguageAndKind{Language::English, 0}),
                         caseName);

// Whatever the design captions marked, a relabelled button bar offers no access key.
class ButtonsAfterRun : public CaptionsTest, public testing::WithParamInterface<LanguageAndKind> {};

TEST_P(ButtonsAfterRun, CarryNoAccessKey) {
    const auto [language, tableKind] = GetParam();
    run(languageCode(language), tableKind);
    static const QRegularExpression accessKey(QStringLiteral("&[^&]"));
    for (const forms::Control* control : window().controls()) {
        if (control->kind() != forms::ControlKind::CommandButton)
            continue;
        QString caption = control->caption();
        caption.remove(QStringLiteral("&&"));
        EXPECT_FALSE(caption.contains(accessKey)) << control->displayName().toStdString() << ": "
                                                  << control->caption().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndKinds, ButtonsAfterRun,
                         testing::Values(LanguageAndKind{Language::German, 1},
                                         LanguageAndKind{Language::German, 2},
                                         LanguageAndKind{Language::English, 1},
                                         LanguageAndKind{Language::English, 2}),
                         caseName);

// --- the conductor-type and shape lists

struct ListCase {
    const char* name;
    Language language;
    std::int16_t type;
    std::int16_t shape;
    int typeIndex;   // expected selection of Combo3
    int shapeIndex;  // expected selection of Combo2
};

constexpr ListCase kListCases[] = {
    {"GermanUndefined", Language::German, 0, 0, 0, 0},
    {"GermanBusbar", Language::German, 3, 2, 3, 2},
    {"EnglishHighestCodes", Language::English, 4, 2, 4, 2},
    {"EnglishRoundWires", Language::English, 1, 1, 1, 1},
    {"CodesAboveTheLists", Language::German, 5, 3, -1, -1},
    {"NegativeCodes", Language::English, -1, -1, -1, -1},
};

QStringList entriesIn(std::span<const captions::ListEntry> entries, Language language) {
    QStringList texts;
    for (const captions::ListEntry& entry : entries)
        texts << QString::fromUtf8(entry.textIn(language));
    return texts;
}

class TypeAndShapeLists : public CaptionsTest, public testing::WithParamInterface<ListCase> {};

TEST_P(TypeAndShapeLists, AreRebuiltWithTheCodeAsIndex) {
    const ListCase& c = GetParam();
    // The lists already hold the other language's entries with a selection.
    core::state().Leiterart = 2;
    core::state().Leiteroberflaeche = 1;
    run(languageCode(otherLanguage(c.language)), kConductorTables);

    std::vector<int> typeClicks;
    std::vector<int> shapeClicks;
    window().Combo3.onClick = [&] { typeClicks.push_back(window().Combo3.listIndex()); };
    window().Combo2.onClick = [&] { shapeClicks.push_back(window().Combo2.listIndex()); };
    core::state().Leiterart = c.type;
    core::state().Leiteroberflaeche = c.shape;
    run(languageCode(c.language), kConductorTables);

    EXPECT_EQ(window().Combo3.items(), entriesIn(captions::conductorTypeEntries(), c.language));
    EXPECT_EQ(window().Combo2.items(), entriesIn(captions::conductorShapeEntries(), c.language));
    EXPECT_EQ(window().Combo3.listIndex(), c.typeIndex);
    EXPECT_EQ(window().Combo2.listIndex(), c.shapeIndex);
    // The selection is made by setting the index, which is a click; clearing
    // and filling are none.
    EXPECT_EQ(typeClicks, c.typeIndex < 0 ? std::vector<int>{} : std::vector<int>{c.typeIndex});
    EXPECT_EQ(shapeClicks, c.shapeIndex < 0 ? std::vector<int>{} : std::vector<int>{c.shapeIndex});
    EXPECT_EQ(core::state().Leiterart, c.type);
    EXPECT_EQ(core::state().Leiteroberflaeche, c.shape);
}

INSTANTIATE_TEST_SUITE_P(Codes, TypeAndShapeLists, testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvik::captions_test
