#include "core/locale_text.h"

#include "platform/system/system_services.h"

namespace zelvik::core {

QString Gebietsschema_Info_lesen(std::int32_t localeId, std::int32_t infoType) {
    return system::services().localeInfo(localeId, infoType);
}

}  // namespace zelvik::core
