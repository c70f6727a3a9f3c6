#include "core/form_centring.h"

#include "platform/basic/numbered_error.h"
#include "platform/forms/form.h"
#include "platform/system/system_services.h"

namespace zelvik {
namespace {

// Halves a whole difference, dropping the fraction toward zero.
int halfOf(int difference) { return difference / 2; }

}  // namespace

void Form_vertikal_zentrieren(forms::Form& form) {
    try {
        form.setTop(halfOf(system::services().screenSizeTwips().height() - form.height()));
    } catch (const NumberedError&) {
    }
}

void Form_horizontal_zentrieren(forms::Form& form) {
    try {
        form.setLeft(halfOf(system::services().screenSizeTwips().width() - form.width()));
    } catch (const NumberedError&) {
    }
}

}  // namespace zelvik
