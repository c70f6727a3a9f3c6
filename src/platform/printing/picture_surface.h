#pragma once

#include "platform/printing/painter_surface.h"

namespace zelvik::forms {
class PictureBox;
}

namespace zelvik::printing {

// Draws into a picture box, which keeps the drawing (15 twips a pixel).
class PictureSurface : public PainterSurface {
public:
    explicit PictureSurface(forms::PictureBox& box) : box_(box) {}

    forms::PictureBox& box() const { return box_; }

protected:
    void paint(PaintAction action) override;

private:
    forms::PictureBox& box_;
};

}  // namespace zelvik::printing
