#include "StoredPicture.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/PictureBox.h"
#include "rules/engineering/EngineeringSheets.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace engapp {

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 largestPicture = 204800;

bool isPicture(const QByteArray &bytes)
{
    QImage picture;
    return picture.loadFromData(bytes);
}

} // namespace

QString pictureFilter()
{
    return u"允许的图片格式(*.jpg;*.bmp;*.gif) (*.jpg *.bmp *.gif)"_s;
}

bool StoredPicture::show(const QString &itemNo)
{
    // Without a stored picture, or with one of no bytes, the box keeps what it shows and a
    // picture chosen for a new sheet stays pending.
    QByteArray bytes;
    if (engrules::clsBusEProjecth().GetPic(bytes, itemNo, m_number) != 1 || bytes.isEmpty())
        return true;
    if (!isPicture(bytes))
        return false;
    m_box.setPicture(bytes);
    return true;
}

void StoredPicture::reset()
{
    dropChange();
    m_box.clearPicture();
}

void StoredPicture::dropChange()
{
    m_file.clear();
    m_changed = false;
}

bool StoredPicture::choose(const QString &path, const QString &title)
{
    const QFileInfo file(path);
    const auto refuse = [&](const QString &message) {
        qe::ui::msgBox(message, qe::ui::Buttons::Ok, qe::ui::Icon::Information, title);
        return false;
    };
    if (!file.isFile())
        return refuse(u"文件不存在！"_s);
    if (file.size() > largestPicture)
        return refuse(u"图片文件不允许超过200K，请重新选择！"_s);
    QFile picture(path);
    const QByteArray bytes = picture.open(QIODevice::ReadOnly) ? picture.readAll() : QByteArray();
    // A file that is no picture stops the choice: the box and what was pending stay.
    if (!isPicture(bytes))
        throw qe::ui::StepFailed("无效的图片");
    m_box.setPicture(bytes, qe::widgets::PictureBox::Drawing::AsLoaded);
    m_file = path;
    m_changed = true;
    return true;
}

void StoredPicture::clear()
{
    m_box.clearPicture();
    m_file.clear();
    m_changed = true;
}

void StoredPicture::store(const QString &itemNo, bool adding)
{
    engrules::clsBusEProjecth pictures;
    if (m_changed && !adding)
        pictures.DelPic(itemNo, m_number);
    if (m_changed && !m_file.isEmpty())
        pictures.AddPic(m_file, itemNo, m_number);
    m_file.clear();
    m_changed = false;
}

} // namespace engapp
