#pragma once

#include "core/interface_text.h"

#include <QString>

namespace zelvik::conductor_db {

inline constexpr core::InterfaceText kHandOverTitle{"Seil übergeben", "Hand over conductor"};
inline constexpr core::InterfaceText kHandOverFile{"Die Übergabedatei\r\n", "The hand-over file\r\n"};

// A critical box under the hand-over's title.
void reportHandOverFailure(const QString& message);

// The two copies describe different conductors now.
QString copiesApartText(const QString& handOverFile, const QString& settingsFile);

}  // namespace zelvik::conductor_db
