#include "core/decimal_key_filter.h"
#include "core/exit_question.h"
#include "core/input_error.h"
#include "core/interface_text.h"
#include "core/locale_text.h"
#include "core/program_state.h"
#include "core/sql_number.h"
#include "platform/basic/number_format.h"
#include "support/fake_system.h"
#include "support/message_box_script.h"
#include "support/program_end_observer.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace zelvik::core {
namespace {

using dialogs::box::AnswerNo;
using dialogs::box::AnswerOk;
using dialogs::box::AnswerYes;
using dialogs::box::Critical;
using dialogs::box::Exclamation;
using dialogs::box::YesNo;
using testing::MessageBoxScript;
using testing::ProgramEndObserver;

QString u(const char* text) { return QString::fromUtf8(text); }

class SharedRoutines : public ::testing::Test {
protected:
    SharedRoutines() { resetState(); }
    ~SharedRoutines() override {
        resetState();
        setCurrentNumberFormat(NumberFormat{});
    }
};

TEST_F(SharedRoutines, ExitQuestionAnsweredNoLetsTheCallerGoOn) {
    const std::pair<std::int16_t, const char*> cases[] = {
        {1, "Wollen Sie das Programm wirklich beenden? "},
        {2, "Do you really want to close the application ?"},
    };
    for (const auto& [language, text] : cases) {
        state().Sprache_Benutzeroberflaeche = language;
        MessageBoxScript script;
        script.expect(u(text), YesNo + Exclamation, dialogs::applicationTitle, AnswerNo);
        Programm_beenden_fragen();
        EXPECT_EQ(state().MsgBox_Antwort, AnswerNo);
        EXPECT_EQ(state().Meldungstext, u(text));
    }
}

TEST_F(SharedRoutines, ExitQuestionAnsweredYesEndsTheProgram) {
    state().Sprache_Benutzeroberflaeche = 1;
    ProgramEndObserver end;
    MessageBoxScript script;
    script.expect(u("Wollen Sie das Programm wirklich beenden? "), YesNo + Exclamation, dialogs::applicationTitle, AnswerYes);
    EXPECT_THROW(Programm_beenden_fragen(), ProgramEnded);
    EXPECT_EQ(state().MsgBox_Antwort, AnswerYes);
    EXPECT_EQ(end.calls(), 1);
}

TEST_F(SharedRoutines, ExitQuestionInAnUnknownLanguageAsksInEnglish) {
    state().Sprache_Benutzeroberflaeche = 3;
    state().Meldungstext = QStringLiteral("stale text");
    MessageBoxScript script;
    script.expect(u("Do you really want to close the application ?"), YesNo + Exclamation, dialogs::applicationTitle, AnswerNo);
    Programm_beenden_fragen();
}

TEST_F(SharedRoutines, InputErrorNamesTheFieldInBothLanguages) {
    const struct {
        std::int16_t language;
        const char* caption;
        const char* text;
        const char* title;
    } cases[] = {
        {1, "Durchmesser",
         "Geben Sie bitte einen gültigen Wert für\n\r      Durchmesser\n\roder das Zeichen\n\r          -      \n\rin das "
         "Eingabefeld ein !\n\r",
         "Fehlerhafte Eingabe"},
        {2, "Diameter",
         "Please make an valid input for\n\r     Diameter\n\ror enter the character\n\r      -      \n\r",
         "Incorrect input data"},
        {1, "",
         "Geben Sie bitte einen gültigen Wert für\n\r      \n\roder das Zeichen\n\r          -      \n\rin das "
         "Eingabefeld ein !\n\r",
         "Fehlerhafte Eingabe"},
    };
    for (const auto& c : cases) {
        state().Sprache_Benutzeroberflaeche = c.language;
        MessageBoxScript script;
        script.expect(u(c.text), Critical, u(c.title), AnswerOk);
        Eingabefehler_melden(u(c.caption));
        EXPECT_EQ(state().Meldungstext, u(c.text));
    }
    state().Sprache_Benutzeroberflaeche = 0;
    Eingabefehler_melden(QStringLiteral("Gewicht"));  // no box
}

const char* const commaGerman =
    "Als Dezimaltrennzeichen ist im Windows-Benutzerprofil das Dezimalkomma ( , ) eingestellt.\r\nBitte geben Sie deshalb "
    "zur Trennung des ganzzahligen und des gebrochenens Teils einer Zahl das Komma als Dezimaltrennzeichen ein!";
const char* const commaEnglish =
    "The decimal comma ( , ) is set as the decimal separator in the Windows user profile.\r\nSo please specify the comma "
    "as decimal separatorto separate the integer part and the fraction part!";
const char* const pointGerman =
    "Als Dezimaltrennzeichen ist im Windows-Benutzerprofil der Dezimalpunkt ( . ) eingestellt.\r\nbitte geben Sie deshalb "
    "zur Trennung des ganzzahligen und des gebrochenens Teils einer Zahl den Punkt als Dezimaltrennzeichen ein!";
const char* const pointEnglish =
    "The decimal point ( . ) is set as the decimal separator in the Windows user profile.\r\nSo please specify the point "
    "as decimal separator to separate the integer part and the fraction part!\r\n";

struct KeyCase {
    std::int16_t separator;
    std::int16_t language;
    char key;
    bool passes;
    const char* message;  // nullptr: no box
};

TEST_F(SharedRoutines, KeyFilterLetsNumbersThroughAndExplainsTheWrongSeparator) {
    const KeyCase cases[] = {
        {1, 1, '1', true, nullptr},  {1, 1, ',', true, nullptr},  {1, 1, '5', true, nullptr},
        {1, 1, '0', true, nullptr},  {1, 1, '9', true, nullptr},  {1, 1, '\b', true, nullptr},
        {1, 1, '-', true, nullptr},  {1, 1, '*', true, nullptr},  {1, 1, '.', false, commaGerman},
        {1, 2, '.', false, commaEnglish}, {1, 1, '+', false, nullptr}, {1, 1, 'e', false, nullptr},
        {1, 1, ' ', false, nullptr}, {1, 1, '\r', false, nullptr}, {1, 1, '\t', false, nullptr},
        {1, 1, 27, false, nullptr},  {2, 1, '.', true, nullptr},  {2, 1, ',', false, pointGerman},
        {2, 2, ',', false, pointEnglish}, {2, 2, 'x', false, nullptr}, {1, 3, '.', false, nullptr},
        {2, 0, ',', false, nullptr}, {0, 1, '.', true, nullptr},  {0, 1, 'x', true, nullptr},
        {3, 2, '\r', true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "separator " << c.separator << ", language " << c.language << ", key "
                                          << int(c.key));
        state().Dezimaltrenner = c.separator;
        state().Sprache_Benutzeroberflaeche = c.language;
        const QString title = c.language == 1 ? u("Unzulässige Eingabe!") : u("Input inadmissible!");
        MessageBoxScript script;
        if (c.message) script.expect(u(c.message), Critical, title, AnswerOk);
        std::int16_t key = c.key;
        Dezimaltrenner_pruefen(key);
        EXPECT_EQ(key, c.passes ? c.key : 0);
        if (c.message) {
            EXPECT_EQ(state().Meldungstext2, u(c.message));
        }
    }
}

TEST_F(SharedRoutines, LocaleTextComesFromTheSystem) {
    testing::FakeSystem system;
    system.localeTexts[14] = QStringLiteral(",");
    EXPECT_EQ(Gebietsschema_Info_lesen(system.locale, 14), QStringLiteral(","));
    EXPECT_EQ(Gebietsschema_Info_lesen(system.locale, 4242), QString());
}

// A language the program does not know must still give a text, not an empty one.
TEST_F(SharedRoutines, AnInterfaceTextFollowsTheLanguageAndFallsBackToEnglish) {
    const InterfaceText text{"Übergabe", "Hand-over"};
    const std::pair<std::int16_t, const char*> cases[] = {{1, "Übergabe"}, {2, "Hand-over"}, {0, "Hand-over"},
                                                          {3, "Hand-over"}};
    for (const auto& [language, expected] : cases) {
        state().Sprache_Benutzeroberflaeche = language;
        EXPECT_EQ(textInLanguage(text), u(expected)) << "language " << language;
        EXPECT_EQ(inInterfaceLanguage(text).has_value(), language == 1 || language == 2) << "language " << language;
    }
}

TEST_F(SharedRoutines, SqlNumbersAlwaysUseAPoint) {
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0.5"},       {12.0f, "12"},          {35.7f, "35.7000008"}, {2.5f, "2.5"},
        {40.0f, "40"},       {0.0f, "0"},            {-0.0f, "0"},          {-2.5f, "-2.5"},
        {-0.5f, "-0.5"},     {-40.0f, "-40"},        {1.00001f, "1.00001001358"}, {0.0000001f, "0.0000001"},
        {12345678.0f, "12345678"}, {1099511627776.0f, "1099511627776"}, {0.1f, "0.1"},
    };
    for (const bool comma : {false, true}) {
        setCurrentNumberFormat(comma ? NumberFormat{QLatin1Char(','), QLatin1Char('.')} : NumberFormat{});
        for (const auto& [number, text] : cases) EXPECT_EQ(Zahl_mit_Dezimalpunkt(number), u(text)) << number;
    }
}

TEST_F(SharedRoutines, ProgramStateKeepsTheWidthsOfItsVariables) {
    static_assert(std::is_same_v<decltype(ProgramState::Datensatzanzahl), std::int32_t>);
    static_assert(std::is_same_v<decltype(ProgramState::Datensatzposition), std::int32_t>);
    static_assert(std::is_same_v<decltype(ProgramState::Sprache_Benutzeroberflaeche), std::int16_t>);
    static_assert(std::is_same_v<decltype(ProgramState::Passwortschutz_aus), std::int16_t>);
    static_assert(std::is_same_v<decltype(ProgramState::Fehleraktion), std::int16_t>);
    state().Datensatzposition = 70000;
    state().Passwortschutz_aus = flag::True;
    resetState();
    EXPECT_EQ(state().Datensatzposition, 0);
    EXPECT_EQ(state().Passwortschutz_aus, flag::False);
    EXPECT_TRUE(state().Seildatei_pfad.isEmpty());
}

}  // namespace
}  // namespace zelvik::core
