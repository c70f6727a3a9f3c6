#pragma once

// The extended search: up to four patterns and fifteen from/till ranges from
// the panel Picture3, over every listed table of the current kind.
namespace zelvik::search {

// Drops the result table, checks the panel's boxes in their order (the first
// invalid one is named, its page brought to the front and the caret put into
// it), keeps the patterns and the bounds, fills the result table and either
// browses it from its first hit or, after no hits, an invalid entry or an
// error, stays in the search input with the browse state it found. Its errors
// go to its own boxes, not to the central error handler.
void Seil_suchen_erweitert();

}  // namespace zelvik::search
