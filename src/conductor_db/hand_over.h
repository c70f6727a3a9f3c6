#pragma once

namespace zelvik::conductor_db {

// Hands the shown conductor over to other programs: record 1 of the hand-over
// file, then the 34 keys of section Seildaten (in one write of the settings
// file: all new or all as before), then the question whether to end the
// program, which ends unless the answer is No. Both copies describe one
// conductor: when the keys cannot be written, the hand-over file gets back its
// bytes from before (a file made is removed). Any failure gets one message
// naming the file (a full disk: the central error handler's, naming the
// cause), or saying that the two copies now differ where the hand-over file
// could not be put back; no question follows. The keys follow only a written
// file. With no record shown (the record counter at 0) a message says so and
// nothing is written.
void Seil_uebergeben();

}  // namespace zelvik::conductor_db
