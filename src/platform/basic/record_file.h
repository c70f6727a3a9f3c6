#pragma once

#include "platform/basic/file_replacement.h"

#include <QByteArray>
#include <QString>

namespace zelvik {

// Record 1 of a file of fixed-length records, as other programs read it.

// Puts the record into the first bytes of the file, keeping any bytes after
// it; a missing file is created. The file is replaced whole
// (replaceFileContent): a reader finds either the old record or the new one,
// and a failure leaves the file byte for byte as it was.
WriteOutcome writeFirstRecord(const QString& path, const QByteArray& record);

// The file's new content with the record in its first bytes, for a writer
// that replaces the file together with another.
ContentComposer withFirstRecord(const QByteArray& record);

}  // namespace zelvik
