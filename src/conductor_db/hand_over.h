#pragma once

namespace zelvik::conductor_db {

// Hands the shown conductor over to other programs: record 1 of the hand-over
// file and the 34 keys of section Seildaten, both or neither (HandOverCopies:
// under both files' locks, and finished at the next start after a kill), then
// the question whether to end the program, which ends unless the answer is
// No. Any failure gets one message naming the file (a full disk: the central
// error handler's, naming the cause), or saying that the two copies now
// differ where a file already in place could not be put back, once both
// locks are let go; no question follows. With no record shown (the record
// counter at 0, or a display that ended part-way through the labels) a
// message says so and nothing is written.
void Seil_uebergeben();

}  // namespace zelvik::conductor_db
