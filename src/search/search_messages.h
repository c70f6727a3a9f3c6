#pragma once

#include <cstdint>

// The boxes of the searches themselves, in the interface language; nothing
// is shown for another language value.
namespace zelvik::search {

// That no record meets the criteria: critical, titled Programmtitel, every
// line followed by LF CR.
void Nicht_gefunden_melden();

// Which search reports: the extended search has no box of its own for a
// read-only database (3051) and reports it as an unforeseen error.
enum class SearchKind : std::uint8_t { Simple, Extended };

// A search's own error handling: one box chosen by the error number (5, 53,
// 55, 3021, 3051, any other). Error 3021 first clears the record display and
// sets both record counters to "0". The searches number no statements, so an
// unforeseen error names row 0.
void Suchfehler_melden(std::int32_t fehlernummer, SearchKind kind = SearchKind::Simple);

}  // namespace zelvik::search
