#include "platform/basic/record_file.h"

namespace zelvik {

ContentComposer withFirstRecord(const QByteArray& record) {
    return [record](const std::optional<QByteArray>& present) {
        QByteArray content = record;
        if (present && present->size() > record.size()) content += present->mid(record.size());
        return std::optional<QByteArray>(content);
    };
}

WriteOutcome writeFirstRecord(const QString& path, const QByteArray& record) {
    return replaceFileContent(path, withFirstRecord(record));
}

}  // namespace zelvik
