#pragma once

#include "platform/db/recordset.h"

namespace zelvik::conductor_db {

// Copies the current record of the open browse source into the main window:
// display layout first, then the header as stored, the type and shape lists
// locked on the record's codes (Leiterart, Leiteroberflaeche), every row by its
// rule for Tabellenart and the material-table buttons. Neither moves nor closes
// the recordset. Every error goes to the central error handler, whose answer
// decides whether the display goes on; without a current record the header,
// the note and every dash row show "-" and both lists entry 0. False when the
// error handler's answer ended it part-way: the labels then mix two records.
bool S11_einlesen_seildaten_access(const db::Recordset& seilrecordset);

}  // namespace zelvik::conductor_db
