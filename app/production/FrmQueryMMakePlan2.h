#pragma once

#include "app/engineering/FrmQueryEProject.h"
#include "app/frame/FunctionWindow.h"

class QLineEdit;

namespace prodapp {

// "生产指令单": previews one manufacturing notice as the shop floor's instruction sheet: the
// notice with its product, customer, sales order and inspection items, and the product's two
// pictures, left for the template in two files of the window's own folder (pictureFile), so
// two users printing on one machine never show each other's pictures.
class FrmQueryMMakePlan2 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryMMakePlan2(QWidget *parent = nullptr);

    QLineEdit &txtProdStat() const { return *m_number; }
    void cmdprint_Click();
    // The value of the key in a section of my.ini, at most size - 1 characters of it; empty
    // when the key is missing.
    QString ReadString(const QString &section, const QString &key, int size) const;
    // Where the print leaves the product's picture 1 or 2 for the template; the files live
    // from the window's load to its close.
    QString pictureFile(int number) const { return m_pictures.path(qint16(number)); }

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent *event) override;

private:
    QLineEdit *m_number;
    engapp::PictureFiles m_pictures{
        {{1, QStringLiteral("pic3.bmp")}, {2, QStringLiteral("pic4.bmp")}}};
};

} // namespace prodapp
