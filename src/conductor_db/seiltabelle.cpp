#include "conductor_db/seiltabelle.h"

#include "platform/db/text_compare.h"

#include <QStringList>

namespace zelvik::conductor_db {

const ColumnSpec* findColumn(QStringView name) {
    for (const ColumnSpec& column : kSeiltabelle) {
        if (db::equalIgnoringCase(QString::fromUtf8(column.name), name)) {
            return &column;
        }
    }
    return nullptr;
}

QString sortedSelection(const QString& table) {
    QStringList terms;
    for (const columns::Id column : kFixedSortOrder) {
        terms << QStringLiteral("[%1]").arg(QLatin1String(columns::column(column).name));
    }
    return QStringLiteral("SELECT * FROM [") + table + QStringLiteral("] ORDER BY ") + terms.join(QLatin1Char(',')) +
           QLatin1Char(';');
}

}  // namespace zelvik::conductor_db
