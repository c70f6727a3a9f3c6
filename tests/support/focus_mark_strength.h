#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace zelvik::testing {

// Where in a widget of a size a focus mark must show.
using MarkArea = std::function<bool(int x, int y, QSize size)>;

inline bool anywhere(int, int, QSize) { return true; }

// A faint mark that a user cannot make out changes little: how far the most
// changed pixel of the area moved in its most changed colour, 0 to 255.
inline int strongestChange(const QImage& before, const QImage& after, const MarkArea& area = anywhere) {
    int strongest = 0;
    const QSize size(std::min(before.width(), after.width()), std::min(before.height(), after.height()));
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (!area(x, y, size))
                continue;
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            strongest = std::max({strongest, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
        }
    }
    return strongest;
}

// A change a user sees at a glance, as the buttons' mark makes.
inline constexpr int kClearChange = 60;

}  // namespace zelvik::testing
