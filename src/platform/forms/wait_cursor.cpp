#include "platform/forms/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zelvik::forms {

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace zelvik::forms
