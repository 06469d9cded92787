#pragma once

#include <QString>

namespace qe::widgets {
class PictureBox;
}

namespace engapp {

// The filter of a dialog that chooses a picture file: the three picture formats under their
// own caption alone.
QString pictureFilter();

// A picture an item keeps in the picture database under its number (1 and 2 an engineering
// sheet's, 3 the item master's), as a window shows and changes it: a file chosen or the
// picture removed stays pending in the window until the item or sheet is saved.
class StoredPicture {
public:
    StoredPicture(qe::widgets::PictureBox &box, qint16 number) : m_box(box), m_number(number) {}

    // The stored picture of the item drawn into the box. Without one, or with no bytes, the box
    // and what is pending stay as they are; false, with the box kept too, when the stored bytes
    // are no picture.
    bool show(const QString &itemNo);
    // Nothing pending and an empty box.
    void reset();
    // Nothing pending; the box keeps what it shows.
    void dropChange();
    // A chosen file, shown and pending; refused (after the message, under the title) when
    // there is no such file or it is larger than 200K, leaving everything as it was. A file
    // that is no picture raises the picture failure and leaves everything as it was too.
    bool choose(const QString &path, const QString &title);
    // The picture removed, pending.
    void clear();
    // Writes what is pending: the stored picture replaced or deleted (a new item or sheet has
    // none to delete), then nothing pending.
    void store(const QString &itemNo, bool adding);

    const QString &file() const { return m_file; }
    void dropFile() { m_file.clear(); }
    bool changed() const { return m_changed; }

private:
    qe::widgets::PictureBox &m_box;
    qint16 m_number;
    QString m_file;
    bool m_changed = false;
};

} // namespace engapp
