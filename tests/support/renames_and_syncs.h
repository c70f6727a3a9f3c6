#pragma once

#include "platform/basic/file_calls.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <vector>

namespace zelvik::testing {

// The renames ("rename <to>") and folder syncs ("sync <folder>"), in their
// order. Where a target is given, the first folder sync after a rename onto it
// fails, as on a device that breaks right then.
class RenamesAndSyncs : public FileCalls {
public:
    RenamesAndSyncs() = default;
    explicit RenamesAndSyncs(const QString& syncFailsAfterRenameOnto)
        : failAfter_(QFile::encodeName(syncFailsAfterRenameOnto)) {}

    int rename(const QByteArray& from, const QByteArray& to) override {
        events.push_back("rename " + to);
        if (!failAfter_.isEmpty() && to == failAfter_ && !failed) failing_ = true;
        return FileCalls::rename(from, to);
    }
    int syncFolder(const QByteArray& folder) override {
        events.push_back("sync " + folder);
        if (!failing_) return FileCalls::syncFolder(folder);
        failing_ = false;
        failed = true;
        errno = EIO;
        return -1;
    }

    std::vector<QByteArray> events;
    bool failed = false;  // whether the sync that was to fail came

private:
    QByteArray failAfter_;
    bool failing_ = false;
};

// The events as RenamesAndSyncs records them: a rename onto the file, a sync of its folder.
inline QByteArray renameOnto(const QString& file) { return "rename " + QFile::encodeName(file); }
inline QByteArray syncOfFolderOf(const QString& file) {
    return "sync " + QFile::encodeName(QFileInfo(file).absolutePath());
}

}  // namespace zelvik::testing
