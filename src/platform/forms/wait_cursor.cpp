#include "platform/forms/wait_cursor.h"

#include "platform/forms/form.h"
#include "platform/forms/form_window.h"

namespace zelvik::forms {

WaitCursor::WaitCursor(const Form& form) : window_(form.window()) {
    if (window_) window_->setCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    if (window_) window_->unsetCursor();
}

}  // namespace zelvik::forms
