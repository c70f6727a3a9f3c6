/*
 * Checks two drawing surfaces that take the same kind of calls: one writes them down as text lines
 * for other tests to compare, the other paints them into a picture box. Both work in twips and
 * keep a current position that `print` starts from.
 */
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/printing/picture_surface.h"
#include "support/qstring_printer.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

namespace zelvik::printing {
namespace {

// The model behind the numbers: a line is 20 twips high per point, so 9 points give 180, and each
// character is half that wide, so four characters give 360.
TEST(RecordingSurface, WritesEveryCallWithItsFontAndPlacesLinesByItsModel) {
    testing::RecordingSurface surface;
    surface.setFontSize(9);
    surface.setFontBold(true);
    EXPECT_EQ(surface.textHeight(QStringLiteral("x")), 180);
    EXPECT_EQ(surface.textWidth(QStringLiteral("abcd")), 360);
    surface.setCurrentX(900);
    surface.setCurrentY(4660);
    surface.print(QStringLiteral("Leiterart:"));
    // After `print` the position returns to the left edge and moves down one line: 4660 + 180 =
    // 4840.
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_EQ(surface.currentY(), 4840);
    surface.setDrawWidth(3);
    surface.box(800, 600, 10800, 1600);
    surface.setFontItalic(true);
    surface.setFontUnderline(true);
    // No position is set here, so the text starts at 10800, 1600, the far corner where `box` left
    // the current point.
    surface.print(QStringLiteral("a b"));
    surface.paintPicture(QImage(100, 50, QImage::Format_RGB32), 1400, 650, 5050, 915);
    // A null image leaves no entry, which is why the expected list holds one picture line for two
    // calls.
    surface.paintPicture(QImage(), 1400, 650, 5050, 915);
    EXPECT_EQ(surface.calls(), QStringList({
                                   QStringLiteral("text 900 4660 \"Leiterart:\" Arial 9 bold"),
                                   QStringLiteral("box 800 600 10800 1600 width=3 colour=0"),
                                   QStringLiteral("text 10800 1600 \"a b\" Arial 9 bold italic underline"),
                                   QStringLiteral("picture 1400 650 5050 915 100x50"),
                               }));
}

// At 15 twips a pixel the box of 3000 by 1500 becomes an image of 200 by 100. The line at y 750
// lands on pixel row 50, and the text at 1500, 150 starts at pixel 100, 10.
TEST(PictureSurface, KeepsItsDrawingInTheBoxAtFifteenTwipsAPixel) {
    forms::Form form(QStringLiteral("Vorschau"));
    forms::PictureBox box(form, QStringLiteral("Picture3"));
    box.setBounds({0, 0, 3000, 1500});
    box.setBackColor(forms::colour::White);
    PictureSurface surface(box);
    surface.line(0, 750, 3000, 750);
    surface.setCurrentX(1500);
    surface.setCurrentY(150);
    surface.print(QStringLiteral("X"));

    ASSERT_TRUE(box.hasDrawing());
    const QImage& drawing = box.drawing();
    EXPECT_EQ(drawing.size(), QSize(200, 100));
    EXPECT_LT(qGray(drawing.pixel(10, 50)), 128);
    // Row 40 lies ten pixels above the line and must still show the white background.
    EXPECT_EQ(qGray(drawing.pixel(10, 40)), 255);
    // The text's ink lies right of x 100 and below y 10.
    bool inked = false;
    for (int y = 10; y < 30; ++y)
        for (int x = 100; x < 115; ++x) inked = inked || qGray(drawing.pixel(x, y)) < 128;
    EXPECT_TRUE(inked);
    box.clearDrawing();
    EXPECT_FALSE(box.hasDrawing());
}

}  // namespace
}  // namespace zelvik::printing
