#pragma once

// What stands at a name where a plain file is expected and a reader that
// waits would hang or read for ever: a pipe that never gets a writer, a link
// to an endless device.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace zelvik::testing {

enum class NoPlainFile { Pipe, LinkToEndlessDevice };

inline constexpr NoPlainFile kNoPlainFiles[] = {NoPlainFile::Pipe, NoPlainFile::LinkToEndlessDevice};

inline const char* nameOf(NoPlainFile kind) {
    return kind == NoPlainFile::Pipe ? "a pipe without a writer" : "a link to /dev/zero";
}

// A file name for it in a folder of the test's own: "pipe" or "zero" and the extension.
inline QString fileNameFor(NoPlainFile kind, const char* extension) {
    return QString::fromLatin1(kind == NoPlainFile::Pipe ? "pipe" : "zero") + QString::fromLatin1(extension);
}

// Puts it at the path, which must be free.
inline void makeNoPlainFile(NoPlainFile kind, const QString& path) {
    if (kind == NoPlainFile::Pipe) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
    } else {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)) << path.toStdString();
    }
}

// Each of them in the folder, named by fileNameFor: their paths.
inline std::vector<QString> makeNoPlainFiles(const QString& folder, const char* extension) {
    std::vector<QString> paths;
    for (const NoPlainFile kind : kNoPlainFiles) {
        paths.push_back(folder + QLatin1Char('/') + fileNameFor(kind, extension));
        makeNoPlainFile(kind, paths.back());
    }
    return paths;
}

}  // namespace zelvik::testing
