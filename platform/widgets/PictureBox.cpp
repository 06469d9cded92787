/*
 * Shows one picture inside a frame, with the pixmap and the drawing mode as its whole state.
 * setPicture replaces both and asks for a repaint; paintEvent later takes the target rectangle
 * from pictureRect, which works it out anew from the current box size, so a resized box needs no
 * stored geometry. A null pixmap stands for "no picture" throughout: it makes hasPicture false,
 * pictureRect empty and the paint stop after the frame.
 */
#include "PictureBox.h"

#include <QPainter>

namespace qe::widgets {

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
}

bool PictureBox::setPicture(const QByteArray &bytes, Drawing drawing)
{
    // Dropping the old pixmap first means that empty bytes or a failed load leave no picture,
    // rather than the previous one.
    m_picture = QPixmap();
    m_drawing = drawing;
    if (!bytes.isEmpty())
        m_picture.loadFromData(bytes);
    // Needed on the empty and failed paths too, so that the old picture disappears from the
    // screen.
    update();
    // The result of loadFromData is not looked at; a pixmap still null after the reset above tells
    // of both empty and unreadable bytes.
    return hasPicture();
}

QRect PictureBox::pictureRect() const
{
    // The contents rectangle leaves out the frame's own width, so the picture starts inside the
    // border.
    const QRect box = contentsRect();
    // Past this test the box and the picture both have a width and height above zero, which the
    // divisions below rely on.
    if (m_picture.isNull() || box.isEmpty())
        return {};
    if (m_drawing == Drawing::AsLoaded)
        return {box.topLeft(), m_picture.size()};
    // The larger ratio marks the side that reaches the box's edge first. A 400x300 picture in a
    // 200x100 box gives rw 2 and rh 3, so the factor is 100/300 and the result 133x100. A picture
    // smaller than the box is enlarged: 50x50 in the same box gives a factor of 2 and 100x100.
    const double rw = double(m_picture.width()) / box.width();
    const double rh = double(m_picture.height()) / box.height();
    // Equal ratios fit the height, which then fits the width too.
    const double factor = rh >= rw ? double(box.height()) / m_picture.height()
                                   : double(box.width()) / m_picture.width();
    return {box.topLeft(),
            QSize(qRound(m_picture.width() * factor), qRound(m_picture.height() * factor))};
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    // The base class draws the frame; the picture then goes inside it.
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // A picture shown as loaded keeps its full size in pictureRect, even when larger than the box,
    // so it is this clip that cuts it off and keeps it from covering the frame.
    painter.setClipRect(contentsRect());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // drawPixmap stretches the pixmap to the rectangle it is given, so the stored picture stays
    // unscaled and each paint scales from the full-size original.
    painter.drawPixmap(pictureRect(), m_picture);
}

} // namespace qe::widgets
