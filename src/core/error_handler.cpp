#include "core/error_handler.h"

#include "core/error_messages.h"
#include "core/program_state.h"
#include "platform/basic/conversions.h"
#include "platform/dialogs/message_box.h"

#include <optional>

namespace zelvik::core {

namespace {

using error_messages::Report;
using error_messages::Row;
using error_messages::Text;

constexpr std::int32_t errorPassedOverThrice = 380;
constexpr std::int16_t passOverLimit = 3;

struct Placeholders {
    std::int32_t fehlernummer;
    std::int16_t zeilennummer;
    const QString& fehlerDatei;
};

// Fills the placeholders in one pass, so that a file name holding "{P}" stays as it is.
QString expand(const char* pattern, const Placeholders& values) {
    const QString text = QString::fromUtf8(pattern);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('{') && i + 2 < text.size() && text[i + 2] == QLatin1Char('}')) {
            const QChar name = text[i + 1];
            if (name == QLatin1Char('P')) result += state().Programmname;
            else if (name == QLatin1Char('D')) result += values.fehlerDatei;
            else if (name == QLatin1Char('W')) result += developerWebAddress;
            else if (name == QLatin1Char('N')) result += integerToText(values.fehlernummer);
            else if (name == QLatin1Char('Z')) result += integerToText(values.zeilennummer);
            else result += text.mid(i, 3);
            i += 2;
        } else {
            result += text[i];
        }
    }
    return result;
}

const char* inLanguage(const Text& text, bool german) { return german ? text.german : text.english; }

std::optional<QString> titleOf(const Row& row, bool german) {
    const char* title = inLanguage(row.title, german);
    if (!title) return std::nullopt;
    return QString::fromUtf8(title);
}

// The first three reports of error 380 in a run pass over silently.
bool passesOver380(std::int32_t fehlernummer) {
    std::int16_t& counter = state().Fehler380_Zaehler;
    if (fehlernummer != errorPassedOverThrice || counter >= passOverLimit) return false;
    ++counter;
    return true;
}

void report(const Row& row, bool german, const Placeholders& values) {
    ProgramState& s = state();
    if (row.report == Report::Printer) {
        dialogs::MsgBox(QString::fromUtf8(inLanguage(error_messages::printerText, german)), dialogs::box::Ok);
        dialogs::MsgBox(s.Meldungstext, row.style, titleOf(row, german));
        return;
    }
    s.Meldungstext += expand(inLanguage(row.text, german), values);
    const int answer = dialogs::MsgBox(s.Meldungstext, row.style, titleOf(row, german));
    if (row.keepsAnswer) s.MsgBox_Antwort = std::int16_t(answer);
}

}  // namespace

std::int16_t Zentrale_Fehlerbehandlung(std::int32_t fehlernummer, std::int16_t zeilennummer,
                                       const QString& fehlerModul, const QString& fehlerProzedur,
                                       const QString& fehlerDatei) {
    ProgramState& s = state();
    s.Fehleraktion = 0;
    s.Meldungstext = QStringLiteral("Error ") + integerToText(fehlernummer) + QStringLiteral(" in ") + fehlerModul +
                     QLatin1Char('.') + fehlerProzedur + QStringLiteral("\r\n");
    const std::int16_t language = s.Sprache_Benutzeroberflaeche;
    if (language != 1 && language != 2) return s.Fehleraktion;

    if (passesOver380(fehlernummer)) {
        s.Fehleraktion = action::GoOn;
        return s.Fehleraktion;
    }
    const Row& row = error_messages::rowFor(fehlernummer);
    if (row.report != Report::Silent) report(row, language == 1, Placeholders{fehlernummer, zeilennummer, fehlerDatei});
    s.Fehleraktion = row.code;
    return s.Fehleraktion;
}

}  // namespace zelvik::core
