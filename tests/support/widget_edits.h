#pragma once

#include <QString>
#include <QWidget>

// A user's edits of a text box's widget that come without a typed key: the
// widget's own context menu, the middle button, a drop.
namespace zelvik::testing {

// What a line or multi-line widget shows, with CR LF line breaks as a box holds them.
QString shownText(QWidget* widget);

// Triggers an action of the widget's standard context menu, found by its icon
// name ("edit-paste") or its text ("Paste"); false when it is missing or disabled.
bool triggerContextMenuAction(QWidget* widget, const char* iconName, const char* text);

// Pastes `clip` with the middle button where the platform keeps a selection
// clipboard, elsewhere through the widget's own paste slot.
void middleClickPaste(QWidget* widget, const QString& clip);

// Drags `text` from outside and drops it in the middle of the widget.
void dropText(QWidget* widget, const QString& text);

}  // namespace zelvik::testing
