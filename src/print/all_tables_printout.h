#pragma once

#include "print/overview_output.h"

namespace zelvik::print {

// Prints the overview table of every table of the database that has the
// structure of a conductor or busbar table (67 to 80 fields, the first four
// named as the format names them), of either kind, but never the
// search-result table: one print job each, in the order of the table
// definitions. A job a table's printout leaves open is ended before the next
// table starts; a printout the output calls off prints no further table. On
// the PDF printer all jobs go into one file. aktuelle_Tabelle names the table
// being printed meanwhile and the table it named before at the end.
void Ausdruck_Seildatenbank_gesamt();
void Ausdruck_Seildatenbank_gesamt(OverviewOutput& output);

}  // namespace zelvik::print
