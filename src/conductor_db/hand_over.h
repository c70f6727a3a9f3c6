#pragma once

namespace zelvik::conductor_db {

// Hands the shown conductor over to other programs: record 1 of the hand-over
// file, then the 34 keys of section Seildaten (in one write of the settings
// file: all new or all as before), then the question whether to
// end the program, which ends unless the answer is No. When the file or the
// keys cannot be written a message names the file (a full disk: the central
// error handler's, for the step that failed), the file keeps its old bytes,
// and no question follows; the keys follow only a written file.
// With no record shown (the record counter at 0) a message says so and
// nothing is written.
void Seil_uebergeben();

}  // namespace zelvik::conductor_db
