#pragma once

#include <QByteArray>
#include <QString>

namespace zelvik::conductor_db {

// Hands the shown conductor over to other programs: record 1 of the hand-over
// file, then the 34 keys of section Seildaten, then the question whether to
// end the program, which ends unless the answer is No. When the file cannot
// be written a message names it, and neither the keys nor the question follow.
// With no record shown (the record counter at 0) a message says so and
// nothing is written.
void Seil_uebergeben();

// Puts the record into bytes 0 to 713 of the file, keeping any bytes after
// them. The new content is written aside and renamed into place, so a reader
// finds either the old record or the new one. False when that failed.
bool writeHandOverRecord(const QString& path, const QByteArray& record);

}  // namespace zelvik::conductor_db
