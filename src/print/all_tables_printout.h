#pragma once

#include "print/overview_output.h"

namespace zelvik::print {

// Prints the overview table of every table of the database that has the
// structure of a conductor or busbar table (67 to 80 fields, the first four
// named as the format names them), of either kind, but never the
// search-result table: one print job each, in the order of the table
// definitions; a printout the output calls off prints no further table. On
// the PDF printer all jobs go into one file. An error whose answer leaves
// ends the walk and drops the open job; the jobs sent before stay sent, but
// the PDF printer's one file is not written. aktuelle_Tabelle names the table
// being printed meanwhile and the table it named before at the end.
void Ausdruck_Seildatenbank_gesamt();
void Ausdruck_Seildatenbank_gesamt(OverviewOutput& output);

}  // namespace zelvik::print
