#include "platform/forms/scroll_thumb_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <algorithm>

namespace zelvik::forms {

QRect FixedThumbStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                      const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const bool thumbOrPage = part == SC_ScrollBarSlider || part == SC_ScrollBarSubPage || part == SC_ScrollBarAddPage;
    if (control != CC_ScrollBar || bar == nullptr || !thumbOrPage)
        return QProxyStyle::subControlRect(control, option, part, widget);

    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect track = QProxyStyle::subControlRect(control, option, SC_ScrollBarGroove, widget);
    const QRect arrow = QProxyStyle::subControlRect(control, option, SC_ScrollBarSubLine, widget);
    const int trackStart = horizontal ? track.left() : track.top();
    const int trackLength = std::max(0, horizontal ? track.width() : track.height());
    const int thumbLength = std::min(horizontal ? arrow.width() : arrow.height(), trackLength);
    const int thumbStart = trackStart + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                                trackLength - thumbLength, bar->upsideDown);
    int start = thumbStart;
    int length = thumbLength;
    if (part == SC_ScrollBarSubPage) {
        start = trackStart;
        length = thumbStart - trackStart;
    } else if (part == SC_ScrollBarAddPage) {
        start = thumbStart + thumbLength;
        length = trackStart + trackLength - start;
    }
    const QRect logical = horizontal ? QRect(start, track.top(), length, track.height())
                                     : QRect(track.left(), start, track.width(), length);
    return visualRect(bar->direction, bar->rect, logical);
}

QStyle* fixedThumbStyle() {
    static QPointer<FixedThumbStyle> shared;
    if (shared.isNull()) {
        shared = new FixedThumbStyle(QStyleFactory::create(QApplication::style()->name()));
        shared->setParent(qApp);
    }
    return shared.data();
}

}  // namespace zelvik::forms
