/*
 * Resolves where each file's writes land before the locks on those places are taken.
 */
#include "conductor_db/hand_over_files.h"

#include <QFile>

#include <utility>

namespace zelvik::conductor_db {

HandOverFiles::File::File(QString path) : given(std::move(path)), target(resolveWriteTarget(given)) {}

QByteArray HandOverFiles::File::lockTarget() const {
    return target.path.isEmpty() ? QFile::encodeName(given) : target.path;
}

// The locks need both resolved targets; this works because locks_ is declared after the two files.
HandOverFiles::HandOverFiles(const QString& handOverPath, const QString& settingsPath)
    : handOverFile(handOverPath),
      settingsFile(settingsPath),
      locks_(handOverFile.lockTarget(), settingsFile.lockTarget()) {}

}  // namespace zelvik::conductor_db
