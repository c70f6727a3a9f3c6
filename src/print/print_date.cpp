#include "print/print_date.h"

#include "platform/system/system_services.h"

namespace zelvik::print {

QString printDate() {
    const QString separator = system::localeDateSeparator();
    const QDate today = system::services().now().date();
    return today.toString(QStringLiteral("dd")) + separator + today.toString(QStringLiteral("MM")) + separator +
           today.toString(QStringLiteral("yyyy"));
}

QString printDateText(std::int16_t sprache) {
    const QString date = printDate();
    if (sprache == 1) return QStringLiteral("Druckdatum: ") + date;
    if (sprache == 2) return QStringLiteral("Print Date: ") + date;
    return date;
}

}  // namespace zelvik::print
