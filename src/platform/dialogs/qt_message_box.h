#pragma once

#include "platform/dialogs/message_box.h"

namespace zelvik::dialogs {

// The prompt as Qt shows it: CR LF, LF CR, lone CR and lone LF each become one line break.
QString displayText(const QString& prompt);

// Shows the box modally over the active window and returns the answer code.
int showQtMessageBox(const MessageBoxRequest& request);

}  // namespace zelvik::dialogs
