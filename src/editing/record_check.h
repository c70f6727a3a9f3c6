#pragma once

// The check phase of confirming an edit: the boxes of the table kind in a
// fixed order; the first that fails is named in the invalid-input message
// and gets the focus.
namespace zelvik::editing {

// True when every row passes. A table kind other than 1 or 2 checks nothing
// and passes nothing. Reads the boxes and the two codes; changes no box.
bool Eingaben_pruefen();

}  // namespace zelvik::editing
