#pragma once

#include <QString>

namespace zelvik::print {

inline constexpr int kCaptionEntries = 59;

// Fills the printouts' captions (title, block headings, row labels) for
// Tabellenart and Sprache_Ausdruck. An entry the kind and language do not
// assign keeps its earlier text: entry 13 for busbar tables, everything for
// a kind or language other than 1 and 2.
void Datenblatt_Beschriftungen_setzen();

// Entry 1 to 59 of the caption set.
const QString& Datenblatt_Beschriftung(int entry);

}  // namespace zelvik::print
