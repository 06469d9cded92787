#pragma once

#include <QFrame>
#include <QPixmap>

namespace qe::widgets {

// The picture field of the item and photo windows: shows image bytes at the box's top-left
// corner. A stored picture is fitted: scaled by one factor, keeping the aspect ratio, so that
// it fills the box's height or its width, whichever it reaches first. A file just chosen is
// shown as loaded, at its own size, cut off where the box ends. Empty or unreadable bytes show
// nothing.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    enum class Drawing { Fitted, AsLoaded };

    explicit PictureBox(QWidget *parent = nullptr);

    // Returns whether the bytes held a readable picture.
    bool setPicture(const QByteArray &bytes, Drawing drawing = Drawing::Fitted);
    void clearPicture() { setPicture({}); }
    bool hasPicture() const { return !m_picture.isNull(); }
    const QPixmap &picture() const { return m_picture; }
    // Where the picture is drawn inside the box; empty when there is none.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    Drawing m_drawing = Drawing::Fitted;
};

} // namespace qe::widgets
