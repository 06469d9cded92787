#pragma once

#include <QMap>
#include <QTemporaryDir>

#include "app/frame/FunctionWindow.h"

class QLineEdit;
class QPushButton;

namespace qe::report {
class Report;
}

namespace engapp {

// The layout of the module's print forms that ask for one number: a page holding the number's
// label and box, then "预览报表" and "关闭(&C)" below it. The window connects the two buttons.
struct NumberPrintButtons {
    QPushButton *print;
    QPushButton *quit;
};
NumberPrintButtons layOutNumberPrintForm(QWidget &window, QLineEdit &number, const QString &label,
                                         const QString &page);

// The value of the key in a section of my.ini, at most size - 1 characters of it; empty when
// the key is missing: the print windows' ReadString.
QString readMyIni(const QString &section, const QString &key, int size);
// What the picture prints do as they load: the login's server and company database are taken
// again from my.ini as it stands, the server's address up to 16 characters and the database's
// name up to 19, for every later reader of them.
void retakeLoginServerFromMyIni();

// The product pictures a print's template reads from files, each picture number to the file
// name the template gives it, kept in a folder of the print window's own that only its user
// can read, so two prints on one machine never show or overwrite each other's pictures: blanked
// (two zero bytes) when the window opens and before each print, written with the product's
// pictures that exist, removed when the window closes, the folder with the object.
class PictureFiles {
public:
    explicit PictureFiles(QMap<qint16, QString> names) : m_names(std::move(names)) {}
    // Where picture `number` is left for the template.
    QString path(qint16 number) const;
    // Both throw when a file cannot be written.
    void blank() const;
    void write(const QString &product) const;
    // Throws when a file is gone or cannot be deleted.
    void remove() const;
    // Has the report show each file where its template names the picture.
    void showIn(qe::report::Report &report) const;

private:
    QTemporaryDir m_folder;
    QMap<qint16, QString> m_names;
};

// "BOM工单": previews the engineering sheet of one product. The sheet's specification items and
// revision lines go into the template's named fields, its two pictures into the two files the
// template shows, and its material lines are the report's rows.
class FrmQueryEProject : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryEProject(QWidget *parent = nullptr);

    QLineEdit &txtProdStat() const { return *m_product; }
    void cmdPrint_Click();
    // The value of the key in a section of my.ini, at most size - 1 characters of it; empty
    // when the key is missing.
    QString ReadString(const QString &section, const QString &key, int size) const;

    // Where the print leaves the sheet's picture 1 or 2 for the template; the files live
    // from the window's load to its close.
    QString pictureFile(int number) const { return m_pictures.path(qint16(number)); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load() override;

    QLineEdit *m_product;
    PictureFiles m_pictures{{{1, QStringLiteral("pic1.bmp")}, {2, QStringLiteral("pic2.bmp")}}};
};

} // namespace engapp
