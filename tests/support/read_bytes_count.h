#pragma once

// How much a reader took of one file (what a read costs the memory), and
// whether it opened the file at all.

#include "platform/basic/file_calls.h"

#include <QFile>
#include <QString>

namespace zelvik::testing {

class ReadBytesCount : public FileCalls {
public:
    explicit ReadBytesCount(const QString& path) : path_(QFile::encodeName(path)) {}

    int openExisting(const QByteArray& path, int flags) override {
        const int descriptor = FileCalls::openExisting(path, flags);
        if (path != path_) return descriptor;
        ++opens;
        counted_ = descriptor;
        return descriptor;
    }
    ssize_t read(int descriptor, char* data, std::size_t size) override {
        const ssize_t count = FileCalls::read(descriptor, data, size);
        if (descriptor == counted_ && count > 0) bytes += count;
        return count;
    }
    int close(int descriptor) override {
        if (descriptor == counted_) counted_ = -1;
        return FileCalls::close(descriptor);
    }

    qint64 bytes = 0;
    int opens = 0;  // the attempts to open it

private:
    QByteArray path_;
    int counted_ = -1;
};

}  // namespace zelvik::testing
