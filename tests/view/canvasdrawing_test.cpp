#include "view/canvasdrawing.h"

#include <gtest/gtest.h>

#include "../support/framecompare.h"

namespace quorl {
namespace {

// A picture with a different colour in every pixel, so a moved or lost pixel shows.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, (x * 7 + y) % 200));
    }
    return image;
}

TEST(CopyCanvasRect, CopiesTheRectangleIntoANewImageOrGivesNone) {
    const QImage canvas = gradient(60, 40);
    struct Case {
        const char* name;
        PixelRect rect;
        bool copied;
        int width, height;
    };
    const Case cases[] = {
        {"the whole canvas", {0, 0, 60, 40}, true, 60, 40},
        {"an inner rectangle", {5, 7, 25, 17}, true, 20, 10},
        {"no width gives an empty image", {5, 7, 5, 17}, true, 0, 0},
        {"right left of left", {6, 7, 5, 17}, false, 0, 0},
        {"bottom above top", {5, 8, 25, 7}, false, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::optional<QImage> copy = CopyCanvasRect(canvas, k.rect);
        ASSERT_EQ(copy.has_value(), k.copied);
        if (!copy) continue;
        EXPECT_EQ(copy->width(), k.width);
        EXPECT_EQ(copy->height(), k.height);
        for (int y = 0; y < copy->height(); ++y) {
            for (int x = 0; x < copy->width(); ++x) {
                ASSERT_EQ(copy->pixel(x, y), canvas.pixel(k.rect.left + x, k.rect.top + y));
            }
        }
    }
}

TEST(FrameRectColor, DrawsASolidBandOfThePenWidthInsideTheRectangleOnly) {
    const QImage before = gradient(60, 40);
    struct Case {
        const char* name;
        PixelRect rect;
        int penWidth;
    };
    const Case cases[] = {
        {"two pixels", {10, 5, 30, 25}, 2},
        {"one pixel", {10, 5, 30, 25}, 1},
        {"along the canvas edges", {0, 0, 60, 40}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QImage canvas = before;
        {
            QPainter painter(&canvas);
            FrameRectColor(painter, k.rect, QColor(0, 255, 255), k.penWidth);
        }
        EXPECT_EQ(frameMismatch(canvas, before, k.rect, qRgb(0, 255, 255), k.penWidth), "");
    }
}

TEST(FrameRectColor, LeavesThePaintersPenAndBrushAsTheyWere) {
    QImage canvas = gradient(40, 40);
    QPainter painter(&canvas);
    QPen pen(QColor(10, 20, 30));
    pen.setWidth(5);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(QBrush(QColor(1, 2, 3), Qt::Dense4Pattern));

    FrameRectColor(painter, {2, 2, 30, 30}, Qt::white, 2);

    EXPECT_EQ(painter.pen().color(), QColor(10, 20, 30));
    EXPECT_EQ(painter.pen().width(), 5);
    EXPECT_EQ(painter.pen().style(), Qt::DashLine);
    EXPECT_EQ(painter.brush().style(), Qt::Dense4Pattern);
    EXPECT_EQ(painter.brush().color(), QColor(1, 2, 3));
}

}  // namespace
}  // namespace quorl
