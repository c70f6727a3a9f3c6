#pragma once

#include "platform/basic/numbered_error.h"

#include <QString>

#include <functional>
#include <stdexcept>

namespace zelvik::forms {

// A user action that the screen would not allow: a click on a hidden or
// disabled control, a pick outside a list, a window behind a modal one.
class UserActionRefused : public std::runtime_error {
public:
    explicit UserActionRefused(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// Runs what a user's action sets off. A numbered error that no handler caught
// is reported through the reporter and the program goes on.
void runUserEvent(const std::function<void()>& event);

// Where a user's action in a Qt widget meets Qt's event loop: a refused action
// simply does not happen; a numbered error or any other exception that
// nothing caught goes to the reporter (any other exception as error 51), so
// nothing unwinds through Qt. Every widget hands its actions in here.
void fromQt(const std::function<void()>& action);

using UnhandledErrorReporter = std::function<void(const NumberedError&)>;
// Returns the reporter it replaces; an empty one restores the message box.
UnhandledErrorReporter installUnhandledErrorReporter(UnhandledErrorReporter reporter);

}  // namespace zelvik::forms
