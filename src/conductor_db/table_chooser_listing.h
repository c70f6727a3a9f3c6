#pragma once

#include <QString>

namespace zelvik::core {
struct ErrorTrap;
}

namespace zelvik::conductor_db {

inline constexpr int kChooserButtons = 63;

// Hides the 63 table buttons, the list of further tables and its label, and empties the list.
void Tabellenauswahl_leeren();

enum class EmptyListing { Report, Silent };

// Lists every table that passes the listing test: the first 63 on the option
// buttons, the rest in the list; Tabellenanzahl counts them. An error at one
// table goes to `trap` when one is given (false: the trap's answer left the
// walk), otherwise to the caller.
bool Seiltabellen_auflisten(EmptyListing report, const core::ErrorTrap* trap = nullptr);

// Lists again after a table was created or deleted; errors go to the caller.
void Seiltabellen_neu_auflisten();

// Deletes the table named by aktuelle_Tabelle with its records, without asking,
// and lists again; a failure goes to the central error handler.
void Seiltabelle_loeschen();

// The German message for a file without any listable table, lines ended by LF CR.
QString noTableMessage();
QString noTableMessageTitle();

}  // namespace zelvik::conductor_db
