#pragma once

#include "support/focus_mark_strength.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QStringList>

namespace zelvik::testing {

// The titles a menu bar shows, left to right.
inline QStringList shownTitles(const QMenuBar& bar) {
    QStringList titles;
    for (QAction* action : bar.actions()) {
        if (action->isVisible() && !bar.actionGeometry(action).isEmpty())
            titles << action->text();
    }
    return titles;
}

// The titles a user sees marked on a menu bar: those whose area differs at a
// glance from a picture of the bar taken while no title was marked.
inline QStringList markedTitles(QMenuBar& bar, const QImage& unmarked) {
    const QImage now = bar.grab().toImage();
    QStringList marked;
    for (QAction* action : bar.actions()) {
        const QRect area = bar.actionGeometry(action);
        if (!action->isVisible() || area.isEmpty())
            continue;
        if (strongestChange(unmarked.copy(area), now.copy(area)) >= kClearChange)
            marked << action->text();
    }
    return marked;
}

}  // namespace zelvik::testing
