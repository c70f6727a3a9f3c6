#include "support/unexpected_modal_window.h"

#include "platform/forms/form.h"

#include <gtest/gtest.h>

namespace zelvik::testing {

void UnexpectedModalWindow::runWhileShown(forms::Form& form) {
    ADD_FAILURE() << "unexpected modal window " << form.name().toStdString();
    form.unload();
}

}  // namespace zelvik::testing
