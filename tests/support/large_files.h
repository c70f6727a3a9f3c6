#pragma once

// Files and devices no reader may take in whole: a plain file grown sparse
// (no time, no disk), and an endless device under a name of the test's own.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace zelvik::testing {

inline constexpr qint64 kTwentyMiB = 20 * 1024 * 1024;

// The file keeps its bytes and grows to `size` with NUL bytes.
inline void growSparse(const QString& path, qint64 size = kTwentyMiB) {
    QFile file(path);
    ASSERT_TRUE(file.resize(size)) << path.toStdString();
}

// A device such as "/dev/zero" as `name` in `folder`, so that the lock file a
// write makes beside it lands in the test's folder; where the system makes no
// device node (no root), the device's own name, where none is made either.
inline QString deviceIn(const QString& folder, const char* device, const char* name) {
    struct stat status {};
    if (::stat(device, &status) != 0) return QString::fromLatin1(device);
    const QString node = folder + QLatin1Char('/') + QString::fromLatin1(name);
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, status.st_rdev) != 0)
        return QString::fromLatin1(device);
    return node;
}

}  // namespace zelvik::testing
