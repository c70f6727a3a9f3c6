#pragma once

#include "platform/db/database.h"

namespace zelvik::conductor_db {

// The opening step of every data operation: Seildatei_pfad, shared, for
// reading and writing. The caller closes it (or lets it go) before it ends.
db::Database Datenbank_oeffnen();

// Empties the table chooser, drops the two temporary tables, lists the tables
// of the current kind (with the message for a file without any) and sets
// Passwort_aktion to 0. Its failures go to the central error handler.
void S00_Seildatenbank_oeffnen();

}  // namespace zelvik::conductor_db
