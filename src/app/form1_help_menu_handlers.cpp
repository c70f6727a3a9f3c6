#include "app/form1_handlers.h"

#include "core/program_state.h"
#include "core/settings.h"
#include "main_window/info_window.h"
#include "platform/basic/conversions.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/system_services.h"

#include <span>

// The help menu: the two manuals, opened with the desktop's viewer in the
// interface language, and the Info window.
namespace zelvik::app::form1_handlers {

namespace {

// Why a manual did not open, by the opener's result; other results from 1 to
// 32 name their number.
struct FailureLines {
    int result;
    const char* english[3];  // nullptr ends the lines early
    const char* german[4];
};

constexpr FailureLines kFailures[] = {
    {2, {"file was not found."}, {"Datei wurde nicht gefunden."}},
    {3, {"path not found."}, {"Pfad wurde nicht gefunden."}},
    {31,
     {"is not associated with an application.", "Please install a PDF-Document Reader",
      "e.g. Evince (https://apps.gnome.org/Evince), to be installed on your PC"},
     {"ist nicht mit einer Anwendung verknüpft.", "Zum Lesen dieses Dokumentes ist die Installation",
      "eines PDF-Leseprogrammes auf ihrem PC erforderlich.", "(z. B. Evince, https://apps.gnome.org/Evince)"}},
};

QStringList failureLines(int result, bool english) {
    for (const FailureLines& row : kFailures) {
        if (row.result != result) continue;
        QStringList lines;
        const std::span<const char* const> texts = english ? std::span<const char* const>(row.english)
                                                           : std::span<const char* const>(row.german);
        for (const char* line : texts) {
            if (line != nullptr) lines << QString::fromUtf8(line);
        }
        return lines;
    }
    const QString number = integerToText(result);
    // "Fehlernumer" is the message as users know it; kept.
    return {(english ? QStringLiteral("Error(retval) number = ") : QStringLiteral("Fehlernumer(retval) = ")) + number};
}

bool openerFailed(int result) { return result >= 1 && result <= 32; }

// The viewer runs on its own and opens the way the desktop chooses; a failure
// is explained, a result of 0 passes unremarked.
void openManual(const QString& germanFile, const QString& englishFile) {
    core::ProgramState& s = core::state();
    const std::int16_t language = s.Sprache_Benutzeroberflaeche;
    if (language != 1 && language != 2) return;
    const bool english = language == 2;
    const QString file = english ? englishFile : germanFile;
    const QString path = core::settings::joinPath(system::services().programFolder(), file);
    const int result = system::services().openDocument(path);
    if (!openerFailed(result)) return;
    s.Meldungstext = path + QStringLiteral("\r\n");
    for (const QString& line : failureLines(result, english)) s.Meldungstext += line + QStringLiteral("\r\n");
    dialogs::MsgBox(s.Meldungstext, dialogs::box::Ok + dialogs::box::Critical,
                    english ? QStringLiteral("Error") : QStringLiteral("Fehlermeldung"));
}

}  // namespace

void muserbook_Click(Form1&) {
    const core::ProgramState& s = core::state();
    openManual(s.Benutzerhandbuch_DE, s.Benutzerhandbuch_EN);
}

void mshortdescription_Click(Form1&) {
    const core::ProgramState& s = core::state();
    openManual(s.Kurzbeschreibung_DE, s.Kurzbeschreibung_EN);
}

void mInfo1_Click(Form1&) { form2Slot()().show(forms::ShowMode::Modal); }

}  // namespace zelvik::app::form1_handlers
