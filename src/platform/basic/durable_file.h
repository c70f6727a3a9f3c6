#pragma once

#include "platform/basic/write_outcome.h"

#include <QByteArray>

namespace zelvik {

// A small file of the program's own that must outlast a crash: written
// beside its place, brought onto the device and renamed, then the folder's
// entry brought onto the device too.
WriteOutcome writeFileDurably(const QByteArray& path, const QByteArray& content);

// Removes the file (a missing one counts as removed) and brings the folder's entry onto the device.
WriteOutcome removeFileDurably(const QByteArray& path);

}  // namespace zelvik
