#include "search/search_messages.h"

#include "conductor_db/record_browsing.h"
#include "core/error_handler.h"
#include "core/interface_text.h"
#include "core/program_state.h"
#include "main_window/form1.h"
#include "platform/basic/numbered_error.h"
#include "platform/dialogs/message_box.h"

#include <optional>

namespace zelvik::search {

namespace {

using Texts = core::InterfaceText;

constexpr Texts kNotFound{
    "Mit den angegebenen Werten\n\r"
    "wurde in der Datenbank\n\r"
    "kein entsprechender Datensatz gefunden!\n\r",
    "There is no conductor\n\r"
    "with this input values\n\r"
    "in the database!\n\r",
};

// Boxes without icon and without a title of their own. Line ends exactly as
// the program has always shown them: "\n\r" LF CR, "\r\n" CR LF.
struct ErrorRow {
    std::int32_t number;
    Texts text;
    bool simpleSearchOnly = false;
};

constexpr ErrorRow kErrors[] = {
    {5,
     {"Gehen Sie bitte mit dem Befehl <Zurück> in das Anzeigefenster!\n\r"
      "wechseln Sie dort den entsprechenden Suchmodus!\n\r"
      "im Menü u. starten Sie Seil suchen erneut!\n\r",
      "Use Command <Back> and change the search modus!\n\r"
      "with the menu item\n\r"
      "Settings / Search conductor\n\r"
      "and start conductor search once more.\n\r"}},
    {53,
     {"Seil-Datei wurde nicht gefunden. Legen Sie Pfad der Seildatei neu fest!",
      "Under the defined path there is no\r\n"
      "*.mdb conductor file !\r\n"
      "Check path and file name !\r\n"}},
    {55,
     {"Eine geoeffnete Datei kann nicht kopiert werden. Schliessen Sie die Datei und versuchen Sie es erneut.",
      " File is already opened by another application. \r\n"
      "Close this application \r\n"
      "and try again.\r\n"}},
    {error_number::NoCurrentRecord,
     {"In der aktuellen Seiltabelle bzw. Abfrage befindet sich kein Leiterseil !\n\r",
      "There is no conductor in this conductor table !\n\r"}},
    {3051,
     {"(3051) Das Programm versucht auf eine schreibgeschützte Seildatei ( *.mdb) zuzugreifen.\n\r"
      "Bitte speichern Sie die Seildatei in einem Verzeichnis,\n\r"
      "auf welchem der aktuelle Benutzer über Schreibrechte verfügt!\n\r",
      "(3051) The application tries to work on an conductor file ( *.mdb),\n\r"
      "which is only available in Read-Only-Mode.\n\r"
      "Please save the conductor file at a place where the current user!\n\r"
      "has Write-Permission!\n\r"},
     true},
};

// The searches number no statements.
constexpr int kRow = 0;

void clearDisplay() {
    conductor_db::Seilanzeige_loeschen();
    Form1& form = form1();
    form.Bezeichnung20(0).setCaption(QStringLiteral("0"));
    form.Bezeichnung20(1).setCaption(QStringLiteral("0"));
}

void showUnforeseen(std::int32_t number) {
    core::ProgramState& s = core::state();
    if (s.Sprache_Benutzeroberflaeche == 1) {
        s.Meldungstext = QStringLiteral("Fehler %1 bei Zeile %2 aufgetreten.").arg(number).arg(kRow);
        dialogs::MsgBox(s.Meldungstext);
    } else if (s.Sprache_Benutzeroberflaeche == 2) {
        s.Meldungstext = QStringLiteral("Error %1 at row %2 occured.\r\n"
                                        "Please shut down program and start new\r\n"
                                        "If this occures more often\r\n"
                                        "then please contact the developer at ")
                             .arg(number)
                             .arg(kRow) +
                         core::developerWebAddress;
        dialogs::MsgBox(s.Meldungstext, dialogs::box::Ok + dialogs::box::Critical, QStringLiteral("Unhandled error"));
    }
}

}  // namespace

void Nicht_gefunden_melden() {
    core::ProgramState& s = core::state();
    const std::optional<QString> text = core::inInterfaceLanguage(kNotFound);
    if (!text) return;
    s.Meldungstext = *text;
    dialogs::MsgBox(s.Meldungstext, dialogs::box::Ok + dialogs::box::Critical, s.Programmtitel);
}

void Suchfehler_melden(std::int32_t fehlernummer, SearchKind kind) {
    if (fehlernummer == error_number::NoCurrentRecord) clearDisplay();
    for (const ErrorRow& row : kErrors) {
        if (row.number != fehlernummer || (row.simpleSearchOnly && kind != SearchKind::Simple)) continue;
        const std::optional<QString> text = core::inInterfaceLanguage(row.text);
        if (!text) return;
        core::state().Meldungstext = *text;
        dialogs::MsgBox(core::state().Meldungstext);
        return;
    }
    showUnforeseen(fehlernummer);
}

}  // namespace zelvik::search
