#pragma once

// A hand-over's two copies that name a conductor by designation 1 alone.

#include "conductor_db/hand_over_layout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelvik::conductor_db::hand_over_test {

// A record of the hand-over file with `name` as its designation.
inline QByteArray recordNaming(const QString& name) {
    return name.toLatin1().leftJustified(50, ' ').leftJustified(kEinseilDatensatzLength, '\0');
}

// The section's 34 values with `name` as designation 1, every other "1".
inline QStringList valuesNaming(const QString& name) {
    QStringList values(static_cast<qsizetype>(kSeildatenKeys.size()), QStringLiteral("1"));
    values[0] = name;
    return values;
}

}  // namespace zelvik::conductor_db::hand_over_test
