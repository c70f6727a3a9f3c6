#include "platform/basic/number_format.h"

namespace zelvik {

namespace {
NumberFormat& storedFormat() {
    static NumberFormat format;
    return format;
}
}  // namespace

const NumberFormat& currentNumberFormat() { return storedFormat(); }

void setCurrentNumberFormat(const NumberFormat& format) { storedFormat() = format; }

}  // namespace zelvik
