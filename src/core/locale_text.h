#pragma once

#include <QString>

#include <cstdint>

namespace zelvik::core {

// A text of the system's locale, e.g. information type 14, the decimal
// separator; "" when the system has none.
QString Gebietsschema_Info_lesen(std::int32_t localeId, std::int32_t infoType);

}  // namespace zelvik::core
