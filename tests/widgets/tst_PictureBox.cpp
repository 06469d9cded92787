#include "platform/widgets/PictureBox.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

using qe::widgets::PictureBox;

namespace {

// Picture bytes as the picture database holds them.
QByteArray png(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(PictureBox, ShowsNothingForEmptyOrUnreadableBytes)
{
    PictureBox box;
    EXPECT_FALSE(box.hasPicture());
    ASSERT_TRUE(box.setPicture(png({40, 20})));
    EXPECT_EQ(box.picture().size(), QSize(40, 20));

    const QByteArray cases[] = {QByteArray(), QByteArray("not a picture"), png({4, 4}).left(20)};
    for (const QByteArray &bytes : cases) {
        box.setPicture(png({40, 20}));
        EXPECT_FALSE(box.setPicture(bytes)) << bytes.toStdString();
        EXPECT_FALSE(box.hasPicture());
        EXPECT_TRUE(box.pictureRect().isEmpty());
    }
}

TEST(PictureBox, DrawsAtTheTopLeftScaledToFillHeightOrWidthKeepingItsShape)
{
    struct Case {
        QSize box, picture, drawn;
    };
    const Case cases[] = {
        {{100, 100}, {40, 20}, {100, 50}},   // wider: fills the width, enlarged
        {{100, 100}, {20, 40}, {50, 100}},   // taller: fills the height
        {{100, 100}, {200, 100}, {100, 50}}, // larger: shrunk
        {{100, 50}, {50, 25}, {100, 50}},    // equal ratios: both
        {{120, 60}, {30, 30}, {60, 60}},
    };
    for (const Case &c : cases) {
        PictureBox box;
        box.setFrameShape(QFrame::NoFrame);
        box.resize(c.box);
        box.setPicture(png(c.picture));
        EXPECT_EQ(box.pictureRect(), QRect(QPoint(0, 0), c.drawn))
            << c.picture.width() << "x" << c.picture.height();
    }
}

// A file just chosen is shown at its own size from the top-left corner, whatever the box; the
// stored picture shown next in the same box is fitted again.
TEST(PictureBox, AChosenFileIsDrawnAsLoaded)
{
    struct Case {
        QSize picture, fitted;
    };
    const Case cases[] = {{{40, 20}, {100, 50}}, {{200, 100}, {100, 50}}, {{30, 60}, {50, 100}}};
    for (const Case &c : cases) {
        PictureBox box;
        box.setFrameShape(QFrame::NoFrame);
        box.resize(100, 100);
        box.setPicture(png(c.picture), PictureBox::Drawing::AsLoaded);
        EXPECT_EQ(box.pictureRect(), QRect(QPoint(0, 0), c.picture)) << c.picture.width();
        box.setPicture(png(c.picture));
        EXPECT_EQ(box.pictureRect(), QRect(QPoint(0, 0), c.fitted)) << c.picture.width();
    }
}

} // namespace
