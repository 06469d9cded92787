#pragma once

#include "app/frame/FunctionWindow.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace engapp {

// "BOM物料清单报表": the materials below a finished product, its bills of materials unfolded
// level by level down to a chosen depth (each component followed at once by its own), or the
// material lines of the product's manufacturing notices of one order batch. Each row's button
// opens its item's picture or latest attachment.
class FrmQueryEBom3 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryEBom3(QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *spdsql; }
    QComboBox &source() const { return *sourcy; }
    QLineEdit &product() const { return *goodsno; }
    QLineEdit &depth() const { return *txtSd; }
    QLineEdit &batch() const { return *prodno; }
    QFrame &panel() const { return *Picture1; }
    QLineEdit &statement() const { return *txtSql; }

    void cmdOk_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load() override;
    void centrePanel();
    void sourceChosen();
    // Lists the components of an assembly at the level below it, each with its own below it.
    void explode(const QString &assembly, int level);
    void listNoticeLines();
    void appendRow(const QVariantList &values, const QString &level);
    void openRowFile(int row);

    QFrame *Picture1;
    QComboBox *sourcy;
    QLineEdit *goodsno;
    QComboBox *childtype;
    QLabel *lblDepth;
    QLineEdit *txtSd;
    QLabel *lblBatch;
    QLineEdit *prodno;
    qe::widgets::Grid *spdsql;
    QLineEdit *txtSql;
    QPushButton *cmdexe;
    QPushButton *cmdquit;
};

} // namespace engapp
