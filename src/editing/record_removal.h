#pragma once

// Deleting the shown record from the table or search result being browsed.
namespace zelvik::editing {

// Closes the password window, asks (No is the default) and on Yes deletes
// the shown record, found by its identity, from the browse source, steps the
// record scroll bar back by one (not below 0) and shows the record there. A
// source without records, or the only record just deleted, clears the display
// with the message that the table holds no conductor. A shown record the file
// no longer holds as shown (another program changed or deleted it) deletes
// nothing, says so, and shows the record at the bar anew. Other errors go to
// the central error handler.
void seil_entfernen();

}  // namespace zelvik::editing
