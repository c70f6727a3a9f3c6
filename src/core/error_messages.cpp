#include "core/error_messages.h"

#include "platform/dialogs/message_box.h"

#include <algorithm>
#include <iterator>

namespace zelvik::core::error_messages {

namespace {

using dialogs::box::Critical;
using dialogs::box::Exclamation;
using dialogs::box::Ok;

constexpr Text noTitle{nullptr, nullptr};
constexpr Text noText{"", ""};

// Lines end in "\r\n" (CR LF) or "\n\r" (LF CR) exactly as the program has
// always shown them, odd spellings ("occures", "selcected", "nameand")
// included: users and support know the messages by these words. Kept byte for byte.
constexpr Row rows[] = {
    {{5, 6, 11}, Report::Box, Ok, noTitle,
     {"Funktionsaufruf unzulässig \r\n"
      "Evtl. liegt ein Eingabe-Zahlenwert ausserhalb des Zahlenbereiches\r\n"
      " für welchen die Berechnung durchgeführt werden kann.\r\n"
      "Bitte überprüfen u. korrigieren Sie ihre Eingabedaten\r\n"
      "oder starten Sie das Programm bitte neu !\r\n"
      "Tritt dieser Fehler häufig auf\r\n"
      "setzen Sie sich bitte mit dem Entwickler\r\n"
      "unter {W} in Verbindung\r\n",
      "Error function call \r\n"
      "Probably an input data is outside\r\n"
      "the suitable range of numbers \r\n"
      "for the computation\r\n"
      "Please check and eventually modify the input data or\r\n"
      "or shut down program ans start new\r\n"
      "If this occures more often\r\n"
      "then please contact the developer at {W}\r\n"},
     30},
    {{53}, Report::Box, Ok + Exclamation, {" Fehler bei Programmstart...", "Error extern program start..."},
     {"Für das aufzufrufende Programm wurde bisher kein Pfad festgelegt.\r\n"
      "Sie müssen zunächst einen Pfad im Menü festlegen !\r\n"
      " \r\n"
      " oder :\r\n"
      " \r\n"
      "Unter dem festgelegten Pfad befindet sich \r\n"
      "kein entsprechendes Programm mehr.\r\n"
      "Legen Sie bitte den Pfad neu fest !\r\n",
      "Under the defined path there is no\r\n"
      "extern program to start !\r\n"
      "Define the program path before extern program starts !\r\n"},
     30, true},
    {{55}, Report::Box, Ok, noTitle,
     {" Datei bereits von anderer Anwendung geoeffnet.\r\n"
      "Schliessen Sie diese Anwendung \r\n"
      "und versuchen Sie erneut.\r\n",
      " File is already opened by another application. \r\n"
      "Close this application \r\n"
      "and try again.\r\n"},
     30},
    {{70}, Report::Box, Ok, noTitle,
     {"Zugriff auf Datei wurde verweigert !\n\r"
      "Die Datei wird möglicherweise bereits \n\r"
      "von einem anderem Programm benutzt.\n\r"
      "{P}wird beendet !\n\r"
      "Schliessen Sie die Datei im aufrufenden Programm.\n\r"
      "oder das aufrufende Programm.\n\r"
      "Starten Sie anschließend {P} erneut.\n\r",
      "The access to this file is denied !\n\r"
      "The file is probably already used from another aplication. \n\r"
      "{P}will be closed !\n\r"
      "Close the file at the other application\n\r"
      "or, better, close the whole application.\n\r"
      "After this, restart {P}\n\r"
      "to continue your work !\n\r"},
     40},
    {{76}, Report::Box, Ok, noTitle,
     {"Seil-Datei wurde nicht gefunden. \n\r"
      "Kontrollieren Sie den Pfad im Programm-Menue und legen Sie ihn neu fest! ",
      "The requested file was not found!\n\r"
      "Control and correct path and file nameand start a new request!"},
     30},
    {{91}, Report::Silent, Ok, noTitle, noText, 30},
    {{364}, Report::Silent, Ok, noTitle, noText, 30},
    {{482}, Report::Printer, Ok + Critical, {" Drucker-Fehler", "Printer error !"}, noText, 30},
    {{3008}, Report::Box, Ok, noTitle,
     {"Die ausgewählte Tabelle ist bereits exclusiv\n\r"
      "durch einen anderen Benutzer bzw. ein anderes Programm geöffnet !\n\r"
      "Bitte schliessen Sie das Programm, welches die Tabelle\n\r"
      "und starten Sie das vorliegende Programm erneut !",
      "The selcected table is already opened exclusively\n\r"
      "from another application !\n\r"
      "Please close both applications\n\r"
      "and start once more !"},
     40},
    {{3010}, Report::Box, Ok, noTitle,
     {" Eine Tabelle mit diesem Namen ist bereits in der Datenbank  \r\n"
      " vorhanden. Bitte geben Sie einen anderen Tabellennamen ein\r\n"
      " oder wählen Sie 'Speichern in ...bestehender Tabelle'  \r\n",
      " A table with this name already exists in this database ! \r\n"
      " Please define a new table name\r\n"
      " or select 'Save in ...existing table'  \r\n"},
     30},
    {{3021}, Report::Silent, Ok, noTitle, noText, 20},
    {{3024}, Report::Box, Ok, noTitle,
     {"Die ausgewählte Datenbank existiert\r\n"
      "in diesem Verzeichnis nicht.! \r\n"
      "Wählen Sie 'Speichern in neuer Datenbank'\r\n"
      "oder schauen Sie in einem anderen Verzeichnis nach.! \r\n",
      "The selected database did not exists\r\n"
      "in this path ! \r\n"
      "Select  'Save in new database'\r\n"
      "or search in another directory path ! \r\n"},
     30},
    // A file that is no database (3343) or a damaged one (3049) leaves the user
    // the same way out as a missing file: another path, set in the path menu.
    // A full disk leaves the procedure; nothing of the database is lost, and the
    // user can try again once there is room.
    {{3026}, Report::Box, Ok + Exclamation, noTitle,
     {"Nicht genügend Speicherplatz auf dem Datenträger.\r\n"
      "Schaffen Sie Platz auf dem Datenträger\r\n"
      "und versuchen Sie es erneut !\r\n",
      "Not enough space on disk.\r\n"
      "Please free some space on the disk\r\n"
      "and try again !\r\n"},
     30},
    {{3043, 3044, 3049, 3343}, Report::Box, Ok, noTitle,
     {"Unter dem mit Menüpunkt <Einstellungen / Pfad der Seildatenbank festlegen> "
      "eingestellten Pfad befindet sich keine Seildatei. "
      "Sie müssen diesen Pfad nun mittels "
      "des genannten Menüpunktes neu festlegen "
      "und das Programm neu starten !",
      "The requested file cannot be found under the selected path"
      "Please chose another path which contains the file. "
      "After this, restart {P}\n\r"
      "to continue your work !\n\r"},
     30},
    {{3045}, Report::Box, Ok, noTitle,
     {"Datei / Dateiname wird in anderer Sitzung bereits verwendet.\r\n"
      "Bitte beenden Sie zunächst diese Sitzung ! \r\n",
      "Data file / Data filename is already used in another session.\r\n"
      "Please end this session first ! \r\n"},
     30},
    {{3051}, Report::Box, Ok, noTitle,
     {"Das Programm kann die Datei \n\r"
      "  {D}\n\r"
      " nicht öffnen, in sie schreiben oder löschen.\n\r"
      "Sie haben entweder keine Schreibberechtigung  für diese Datei\n\r"
      " oder die Datei wurde bereits von einem anderen Benutzer exklusiv geöffnet.\n\r",
      "The file \n\r"
      "  {D}\n\r"
      "cannot be opened, written or deleted.\n\r"
      "You either do not have write permission for this file\n\r"
      "or the file has already been opened exclusively by another user..\n\r"},
     30},
    {{3204}, Report::Box, Ok, noTitle,
     {"Eine Datenbank diesen Namens ist in\r\n"
      "diesem Verzeichnis bereits vorhanden.\r\n"
      "Wechseln Sie Namen oder Verzeichnis!\r\n",
      "A database with this name already\r\n"
      "exists in this path.\r\n"
      "Change name or path!\r\n"},
     30},
    {{3265}, Report::Silent, Ok, noTitle, noText, 20},
    {{3356}, Report::Box, Ok, noTitle,
     {"Die Access-Seildatenbank ist bereits exclusiv geoeffnet "
      "und somit für einen weiteren Datenzugriff gesperrt "
      "Schliessen Sie das Programm, welches die Datenbank "
      "blockiert ( z.B. MS Access oder ein weiterer Aufruf des"
      "vorliegenden Programmes)"
      "und starten Sie das vorliegende Programm erneut !",
      "The file or database is already opened exclusively from another application."
      "{P}will be closed !\n\r"
      "Close the file or database at the other application\n\r"
      "or, better, close the whole application.\n\r"
      "After this, restart {P}\n\r"
      "to continue your work !\n\r"},
     40},
    {{3420}, Report::Silent, Ok, noTitle, noText, 20},
    {{26469}, Report::Box, Ok, noTitle,
     {"Keine Datensätze in geoeffneter Tabelle vorhanden !\r\n",
      "No suitable data records found in this table or database !\r\n"},
     30},
    {{32755}, Report::Silent, Ok, noTitle, noText, 30},
};

constexpr Row otherNumbers{{}, Report::Box, Ok + Critical, {"Unbehandelter Fehler", "Unhandled error"},
                           {"Fehler {N} bei Zeile {Z} aufgetreten.\r\n"
                            "Bitte Programm schließen und neu starten\r\n"
                            "Tritt dieser Fehler häufig auf\r\n"
                            "setzen Sie sich bitte mit dem Entwickler\r\n"
                            "unter {W} in Verbindung\r\n",
                            "Error {N} bei Zeile {Z} occured.\r\n"
                            "Please shut down program and start new\r\n"
                            "If this occures more often\r\n"
                            "then please contact the developer at {W}"},
                           30};

bool names(const Row& row, std::int32_t number) {
    return number != 0 && std::find(std::begin(row.numbers), std::end(row.numbers), number) != std::end(row.numbers);
}

}  // namespace

const Text printerText{"Ist der Drucker angeschlossen bzw. eingeschaltet ?", "Can't find the printer !"};

const Row& rowFor(std::int32_t number) {
    const auto found = std::find_if(std::begin(rows), std::end(rows), [number](const Row& row) { return names(row, number); });
    return found == std::end(rows) ? otherNumbers : *found;
}

}  // namespace zelvik::core::error_messages
