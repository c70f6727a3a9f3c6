#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>
#include <QString>

namespace zelvik {

// Replaces the file with the content, as a program saves its user's own output
// (a PDF, say), which no other program writes beside it: no lock file is made
// beside it, and nothing of the file it replaces is read, however large or
// endless that is, but to put it back where its replacement may not last.
// Otherwise as replaceFileContent: links followed, a file the user may not
// write refused, side files a crash left removed, the new bytes beside it with
// the owner, group and mode of the file there, renamed into place and the
// folder flushed; written in place where a rename would lose what the file is
// (several names, a device). With no old bytes to write back, an in-place
// write that fails part-way leaves the file empty, not half written.
WriteOutcome replaceOutputFile(const QString& path, const QByteArray& content);

}  // namespace zelvik
