#pragma once

#include "print/overview_output.h"

#include <cstdint>

namespace zelvik::print {

// Pages an overview of n records needs at 30 rows a page: n / 30 rounded up,
// one page (the frame alone) for none.
std::int32_t overviewPageCount(std::int32_t records);

// Prints the overview table of one table as a print job of its own, on
// landscape pages of 30 rows, in the order the record display shows them:
// Druckmodus 1 the browse source (Anzeigequelle), Druckmodus 3 the table
// named by aktuelle_Tabelle. It ends its job and sets the orientation back to
// Druckausrichtung_alt; the browse state stays as it was. An error goes to
// the central error handler; when its answer leaves before the last page is
// printed, the job is dropped with every page of it, the orientation stays
// landscape, and the result is false.
bool Ausdruck_aktuelle_Seiltabelle();
bool Ausdruck_aktuelle_Seiltabelle(OverviewOutput& output);

}  // namespace zelvik::print
