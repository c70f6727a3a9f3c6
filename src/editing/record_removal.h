#pragma once

// Deleting the shown record from the table or search result being browsed.
namespace zelvik::editing {

// Closes the password window, asks (No is the default) and on Yes deletes
// the record at Datensatzposition from the browse source, steps the record
// scroll bar back by one (not below 0) and shows the record there. A source
// without records, or the only record just deleted, clears the display with
// the message that the table holds no conductor. A position the source no
// longer has (the file was changed by another program) deletes nothing and
// shows the record at the bar anew. Other errors go to the central error handler.
void seil_entfernen();

}  // namespace zelvik::editing
