#include "support/widget_edits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace zelvik::testing {
namespace {

QMenu* standardContextMenu(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->createStandardContextMenu();
    return qobject_cast<QPlainTextEdit*>(widget)->createStandardContextMenu();
}

// Mouse and drop events of a multi-line widget go to its viewport.
QWidget* eventTarget(QWidget* widget) {
    if (auto* multi = qobject_cast<QPlainTextEdit*>(widget))
        return multi->viewport();
    return widget;
}

}  // namespace

QString shownText(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(widget)->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

bool triggerContextMenuAction(QWidget* widget, const char* iconName, const char* text) {
    const std::unique_ptr<QMenu> menu(standardContextMenu(widget));
    for (QAction* action : menu->actions()) {
        const bool named = action->objectName() == QLatin1String(iconName) ||
                           action->text().remove(QLatin1Char('&')).startsWith(QLatin1String(text));
        if (!named)
            continue;
        if (!action->isEnabled())
            return false;
        action->trigger();
        return true;
    }
    return false;
}

void middleClickPaste(QWidget* widget, const QString& clip) {
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection()) {
        clipboard->setText(clip, QClipboard::Selection);
        QTest::mouseClick(eventTarget(widget), Qt::MiddleButton, Qt::NoModifier, eventTarget(widget)->rect().center());
        return;
    }
    clipboard->setText(clip);
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        line->paste();
    else
        qobject_cast<QPlainTextEdit*>(widget)->paste();
}

void dropText(QWidget* widget, const QString& text) {
    QMimeData mime;
    mime.setText(text);
    QWidget* target = eventTarget(widget);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

}  // namespace zelvik::testing
