#include "platform/basic/record_file.h"

#include <QFile>
#include <QSaveFile>

namespace zelvik {

bool writeFirstRecord(const QString& path, const QByteArray& record) {
    QByteArray content = record;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) return false;
        const QByteArray old = existing.readAll();
        if (old.size() > record.size()) content += old.mid(record.size());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace zelvik
