#pragma once

#include <QString>

namespace zelvik::core {

// Tells the user that the named input field holds no valid value (or "-" for
// a value not given). Shows nothing with an interface language other than 1 or 2.
void Eingabefehler_melden(const QString& feldbezeichnung);

}  // namespace zelvik::core
