#include "platform/basic/record_file.h"

namespace zelvik {

WriteOutcome writeFirstRecord(const QString& path, const QByteArray& record) {
    return replaceFileContent(path, [&record](const std::optional<QByteArray>& present) {
        QByteArray content = record;
        if (present && present->size() > record.size()) content += present->mid(record.size());
        return std::optional<QByteArray>(content);
    });
}

}  // namespace zelvik
