#include "core/form_centring.h"

#include "core/program_state.h"
#include "platform/basic/numbered_error.h"
#include "platform/forms/form.h"
#include "platform/system/system_services.h"

#include <cmath>

namespace zelvik {
namespace {

// Halves a whole difference, dropping the fraction toward zero.
int halfOf(int difference) { return difference / 2; }

// The middle worked out in single precision and set to the nearest twip.
int centredEdge(int ownerStart, int ownerSize, int ownSize) {
    const float edge = static_cast<float>(ownerSize - ownSize) / 2.0f + static_cast<float>(ownerStart);
    return static_cast<int>(std::lround(edge));
}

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

void centreOver(forms::Form& form, const forms::Form& owner) {
    form.setLeft(centredEdge(owner.left(), owner.width(), form.width()));
    form.setTop(centredEdge(owner.top(), owner.height(), form.height()));
}

void centreDialog(forms::Form& dialog, const forms::Form& mainWindow) {
    if (core::state().Vollbild_Option == 2) {
        centreOver(dialog, mainWindow);
    } else {
        Form_vertikal_zentrieren(dialog);
        Form_horizontal_zentrieren(dialog);
    }
}

}  // namespace zelvik
