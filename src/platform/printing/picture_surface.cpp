#include "platform/printing/picture_surface.h"

#include "platform/forms/picture_box.h"
#include "platform/forms/twips.h"

namespace zelvik::printing {

namespace {

constexpr double kScreenDotsPerInch = 1440.0 / forms::kTwipsPerPixel;

}  // namespace

void PictureSurface::paint(PaintAction action) {
    {
        QPainter painter(&box_.drawing());
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(1.0 / forms::kTwipsPerPixel, 1.0 / forms::kTwipsPerPixel);
        action(painter, kScreenDotsPerInch);
    }
    box_.drawingChanged();
}

}  // namespace zelvik::printing
