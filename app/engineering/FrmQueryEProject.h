#pragma once

#include <QMap>

#include "app/frame/FunctionWindow.h"

class QLineEdit;
class QPushButton;

namespace engapp {

// The layout of the module's print forms that ask for one number: a page holding the number's
// label and box, then "预览报表" and "关闭(&C)" below it. The window connects the two buttons.
struct NumberPrintButtons {
    QPushButton *print;
    QPushButton *quit;
};
NumberPrintButtons layOutNumberPrintForm(QWidget &window, QLineEdit &number, const QString &label,
                                         const QString &page);

// The product pictures a print's template reads from files, each picture number to its file:
// blanked (two zero bytes) when the print window opens and before each print, written with
// the product's pictures that exist, removed when the window closes.
class PictureFiles {
public:
    explicit PictureFiles(QMap<qint16, QString> files) : m_files(std::move(files)) {}
    // Both throw when a file cannot be written.
    void blank() const;
    void write(const QString &product) const;
    void remove() const;

private:
    QMap<qint16, QString> m_files;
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

    // Where the print leaves the sheet's pictures for the template.
    static QString pictureFile(int number);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load() override;

    QLineEdit *m_product;
};

} // namespace engapp
