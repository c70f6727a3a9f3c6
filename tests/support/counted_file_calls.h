#pragma once

#include "platform/basic/file_calls.h"

#include <QFile>
#include <QString>

#include <map>

namespace zelvik::testing {

// The system's own file calls, counted: what a write costs the disk.
class CountedFileCalls : public FileCalls {
public:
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

    int flushes = 0;
    int folderSyncs = 0;
    std::map<QString, int> renamesTo;  // by the name the new content took
};

}  // namespace zelvik::testing
