#pragma once

#include "platform/basic/file_calls.h"

#include <QFile>
#include <QString>

#include <map>

#include <fcntl.h>

namespace zelvik::testing {

// The system's own file calls, counted: what a write costs the disk.
class CountedFileCalls : public FileCalls {
public:
    int openExisting(const QByteArray& path, int flags) override {
        if ((flags & O_ACCMODE) == O_RDONLY) ++readsOf[QFile::decodeName(path)];
        if ((flags & O_ACCMODE) == O_WRONLY) ++writeOpens;
        return FileCalls::openExisting(path, flags);
    }
    int open(const QByteArray& path, int flags, mode_t mode) override {
        ++opensOf[QFile::decodeName(path)];
        return FileCalls::open(path, flags, mode);
    }
    int flush(int descriptor) override {
        ++flushes;
        return FileCalls::flush(descriptor);
    }
    int rename(const QByteArray& from, const QByteArray& to) override {
        ++renamesTo[QFile::decodeName(to)];
        return FileCalls::rename(from, to);
    }
    int syncFolder(const QByteArray& folder) override {
        ++folderSyncs;
        return FileCalls::syncFolder(folder);
    }
    int reserve(int descriptor, off_t size) override {
        ++reservations;
        return FileCalls::reserve(descriptor, size);
    }

    int flushes = 0;
    int folderSyncs = 0;
    int reservations = 0;
    int writeOpens = 0;  // existing files opened for writing
    std::map<QString, int> renamesTo;  // by the name the new content took
    std::map<QString, int> readsOf;    // the files opened for reading, by name
    std::map<QString, int> opensOf;    // whatever the database engine opened, by name
};

}  // namespace zelvik::testing
