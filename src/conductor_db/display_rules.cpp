#include "conductor_db/display_rules.h"

#include "platform/basic/conversions.h"
#include "platform/basic/number_mask.h"

namespace zelvik::conductor_db {

namespace {

const QString kResistivityMask = QStringLiteral("##0.00#");

}  // namespace

bool isMissingValue(const QString& value) {
    return value.isEmpty() || Trim(value) == QLatin1String("0");
}

QString withResistivityMask(const db::Value& value) {
    switch (value.kind()) {
    case db::Value::Kind::Text:
        return formatWithMask(CDbl(value.text()), kResistivityMask);
    case db::Value::Kind::Single:
        return formatWithMask(value.single(), kResistivityMask);
    default:
        return formatWithMask(value.numberOrZero(), kResistivityMask);
    }
}

QString withDecimals(const QString& value, int fewest, int most) {
    return formatWithMask(CDbl(value), QStringLiteral("##0.") + QString(fewest, QLatin1Char('0')) +
                                           QString(most - fewest, QLatin1Char('#')));
}

}  // namespace zelvik::conductor_db
