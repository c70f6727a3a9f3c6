#pragma once

#include <QProxyStyle>

namespace zelvik::forms {

// Draws a scroll bar's thumb with one fixed length, that of an arrow button,
// wherever it stands and whatever the range and the large change: the thumb
// marks a position, not the share of a page.
class FixedThumbStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

// The one instance the scroll bars share, over the application's style.
QStyle* fixedThumbStyle();

}  // namespace zelvik::forms
