#pragma once

#include "platform/basic/file_replacement.h"
#include "platform/basic/writer_lock_pair.h"

#include <QByteArray>
#include <QString>

namespace zelvik::conductor_db {

// This program's two hand-over files, each resolved as a write of it goes,
// and their locks, taken as every writer of both takes them: the hand-over
// file's first, then the settings file's, within one wait. Taken also where
// a file refuses the write: what is found beside the files is acted on only
// under both.
class HandOverFiles {
public:
    struct File {
        explicit File(QString path);
        // Where its writers meet: at the file at the end of its links, else at its name.
        QByteArray lockTarget() const;

        QString given;
        WriteTarget target;
    };

    HandOverFiles(const QString& handOverPath, const QString& settingsPath);

    const WriterLockPair& locks() const { return locks_; }
    bool held() const { return locks_.held(); }

    const File handOverFile;
    const File settingsFile;

private:
    const WriterLockPair locks_;
};

}  // namespace zelvik::conductor_db
