#pragma once

#include <QByteArray>
#include <QString>

namespace zelvik {

// Record 1 of a file of fixed-length records, as other programs read it.

// Puts the record into the first bytes of the file, keeping any bytes after
// it; a missing file is created. The new content is written aside and renamed
// into place, so a reader finds either the old record or the new one, and a
// failure leaves the file as it was. False when the write failed.
bool writeFirstRecord(const QString& path, const QByteArray& record);

}  // namespace zelvik
