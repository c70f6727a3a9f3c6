#include "core/decimal_key_filter.h"

#include "core/program_state.h"
#include "platform/dialogs/message_box.h"

namespace zelvik::core {

namespace {

constexpr std::int16_t keyBackspace = 8, keyStar = 42, keyComma = 44, keyMinus = 45, keyPoint = 46;

struct SeparatorRule {
    std::int16_t dezimaltrenner;
    std::int16_t allowedKey;
    std::int16_t otherKey;
    const char* german[2];
    const char* english[2];
};

// Each message is two lines; the second is appended after a CR LF.
constexpr SeparatorRule rules[] = {
    {1, keyComma, keyPoint,
     {"Als Dezimaltrennzeichen ist im Windows-Benutzerprofil das Dezimalkomma ( , ) eingestellt.",
      "Bitte geben Sie deshalb zur Trennung des ganzzahligen und des gebrochenens Teils einer Zahl das Komma als "
      "Dezimaltrennzeichen ein!"},
     {"The decimal comma ( , ) is set as the decimal separator in the Windows user profile.",
      "So please specify the comma as decimal separatorto separate the integer part and the fraction part!"}},
    {2, keyPoint, keyComma,
     {"Als Dezimaltrennzeichen ist im Windows-Benutzerprofil der Dezimalpunkt ( . ) eingestellt.",
      "bitte geben Sie deshalb zur Trennung des ganzzahligen und des gebrochenens Teils einer Zahl den Punkt als "
      "Dezimaltrennzeichen ein!"},
     {"The decimal point ( . ) is set as the decimal separator in the Windows user profile.",
      "So please specify the point as decimal separator to separate the integer part and the fraction part!\r\n"}},
};

const SeparatorRule* ruleFor(std::int16_t dezimaltrenner) {
    for (const SeparatorRule& rule : rules) {
        if (rule.dezimaltrenner == dezimaltrenner) return &rule;
    }
    return nullptr;
}

bool passes(std::int16_t key, const SeparatorRule& rule) {
    return (key >= '0' && key <= '9') || key == keyBackspace || key == keyMinus || key == keyStar ||
           key == rule.allowedKey;
}

void explainSeparator(const SeparatorRule& rule) {
    ProgramState& s = state();
    const char* const* lines = nullptr;
    QString title;
    if (s.Sprache_Benutzeroberflaeche == 1) {
        lines = rule.german;
        title = QString::fromUtf8("Unzulässige Eingabe!");
    } else if (s.Sprache_Benutzeroberflaeche == 2) {
        lines = rule.english;
        title = QStringLiteral("Input inadmissible!");
    } else {
        return;
    }
    s.Meldungstext2 = QString::fromUtf8(lines[0]);
    s.Meldungstext2 += QStringLiteral("\r\n") + QString::fromUtf8(lines[1]);
    dialogs::MsgBox(s.Meldungstext2, dialogs::box::Ok + dialogs::box::Critical, title);
}

}  // namespace

void Dezimaltrenner_pruefen(std::int16_t& keyAscii) {
    const SeparatorRule* rule = ruleFor(state().Dezimaltrenner);
    if (!rule || passes(keyAscii, *rule)) return;
    if (keyAscii == rule->otherKey) explainSeparator(*rule);
    keyAscii = 0;
}

}  // namespace zelvik::core
