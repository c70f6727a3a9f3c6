#pragma once

#include <QDir>
#include <QString>

namespace zelvik::testing {

// The process's open file descriptors: one more after a call than before is one it lost.
inline int openDescriptors() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

}  // namespace zelvik::testing
