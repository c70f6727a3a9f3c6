#pragma once

#include "platform/db/database.h"

namespace zelvik {
class Form1;
}

#include <QString>

// Keeping the main window's record display in step with the browse source
// (Anzeigequelle: 0 the current table in its fixed order, 1 the search-result
// table, 2 the SELECT in SQL_Text). Each display step opens the database and
// the source anew, counts it, sets the record scroll bar's range with
// Blaettern_aktiv off, shows the record and closes everything again.
namespace zelvik::conductor_db {

// Shows the record at the record scroll bar's position (brought into the new range).
void S10_anzeige_seilx_access();

// Shows the first record of a source just chosen; the bar goes to 0 without a second display.
void S10_anzeige_seil1_access();

// Back to browse mode after a cancelled edit or search input, without reading the database.
void Anzeigemodus_herstellen();

// The button bar's browse face: the edit and search buttons parked below the
// visible row and disabled (their Visible kept), the eight browse buttons in
// the row, enabled and shown.
void Blaettermodus_Schaltflaechen(Form1& form);

// Empties every display label of the record and sets both lists and codes to 0.
void Seilanzeige_loeschen();

// Opens the browse source by Anzeigequelle: 0 the current table in the fixed
// order (its SELECT kept in SQL_Text), 1 the search-result table, 2 SQL_Text.
// Any other value opens nothing (an unset recordset). Errors go to the caller.
db::Recordset Anzeigequelle_oeffnen(db::Database& database);

// Makes the record the window shows current in its source opened anew: the
// record found by what the display read of it (shownRecord), never another
// that other programs' writes moved to the bar's position, nor the record at
// the bar while the labels show no one record (Removed then; in an empty
// source the move's 3021). Found, or what became of the shown record. Errors
// go to the caller.
db::RecordFinding moveToShownRecord(db::Recordset& recordset);

// The statement source 0 opens: every column of the table in the fixed sort
// order, the name bracketed so that no character of it can end the name early.
QString currentTableSelection(const QString& tableName);

}  // namespace zelvik::conductor_db
