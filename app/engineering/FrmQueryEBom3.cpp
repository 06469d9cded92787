/*
 * Shows the materials of a finished product in a grid, taken either from its bills of materials or
 * from its manufacturing notices. The query panel floats over the grid; cmdOk_Click checks its
 * fields, then calls explode, which recurses through the bills, or listNoticeLines, which runs a
 * single query. Both add rows through appendRow, so both must select their ten values in the
 * grid's column order. The panel closes after a listing and stays open after a rejected entry.
 * openRowFile later reads the file paths back out of the grid cells.
 */
#include "FrmQueryEBom3.h"

#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Kinds.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace engapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

namespace {

// Columns 1 to 10 take the ten queried values in order, 11 holds the button and 12 the level.
// Moving a column means changing both queries, the headers and these numbers together.
enum Col { Picture = 9, Attachment = 10, View = 11, Level = 12 };
const QString bomSource = u"BOM单"_s;
const QString noticeSource = u"生产单"_s;

// The item's latest attachment: the highest line of its group among the items' attachments.
const char *const latestAttachment = R"(LEFT JOIN (select A.F_AbsEntry, A.F_TrgtPath from t_atc1 A
    join (select F_AbsEntry, max(F_Line) AS F_Line from t_atc1 where F_DocType = 'eitem'
          group by F_AbsEntry) M on A.F_AbsEntry = M.F_AbsEntry and A.F_Line = M.F_Line
    where A.F_DocType = 'eitem') AT
  ON AT.F_AbsEntry = coalesce(cast(EI.F_Attach as decimal(20, 0)), 0))";

// The window is laid out in twips.
constexpr int px(int twips)
{
    // Integer division drops the remainder, so a position can fall up to one pixel short.
    return twips / shell::TwipsPerPixel;
}

} // namespace

FrmQueryEBom3::FrmQueryEBom3(QWidget *parent)
    : FunctionWindow({.formName = u"FrmQueryEBom3"_s,
                      .caption = u"BOM物料清单报表"_s,
                      .loadsGridLayouts = true,
                      .wheelToArrowKeys = true,
                      .designSize = {12700, 7000}},
                     parent),
      Picture1(new QFrame(this)), sourcy(new QComboBox), goodsno(new QLineEdit),
      childtype(new QComboBox), lblDepth(new QLabel(u"深度"_s)), txtSd(new QLineEdit),
      lblBatch(new QLabel(u"项目编号"_s)), prodno(new QLineEdit), spdsql(new Grid(this)),
      txtSql(new QLineEdit(this)), cmdexe(new QPushButton(u"查询"_s, this)),
      cmdquit(new QPushButton(u"取消"_s, this))
{
    Picture1->setObjectName(u"Picture1"_s);
    sourcy->setObjectName(u"sourcy"_s);
    goodsno->setObjectName(u"goodsno"_s);
    childtype->setObjectName(u"childtype"_s);
    txtSd->setObjectName(u"txtSd"_s);
    prodno->setObjectName(u"prodno"_s);
    spdsql->setObjectName(u"spdsql"_s);
    txtSql->setObjectName(u"txtSql"_s);
    sourcy->addItems({bomSource, noticeSource});
    // No source is chosen at first, which is the state the empty check in cmdOk_Click looks for.
    sourcy->setCurrentIndex(-1);
    auto *panel = new QGridLayout(Picture1);
    panel->addWidget(new QLabel(u"来源"_s), 0, 0);
    panel->addWidget(sourcy, 0, 1);
    panel->addWidget(new QLabel(u"成品料号"_s), 0, 2);
    panel->addWidget(goodsno, 0, 3);
    panel->addWidget(new QLabel(u"物料类型"_s), 1, 0);
    panel->addWidget(childtype, 1, 1);
    panel->addWidget(lblDepth, 1, 2);
    panel->addWidget(txtSd, 1, 3);
    // The batch label and field share grid cells with the depth label and field; sourceChosen
    // keeps just one pair visible.
    panel->addWidget(lblBatch, 1, 2);
    panel->addWidget(prodno, 1, 3);
    auto *cmdok = new QPushButton(u"执行"_s);
    auto *cmdexit = new QPushButton(u"取消"_s);
    cmdok->setObjectName(u"cmdok"_s);
    cmdexit->setObjectName(u"cmdexit"_s);
    panel->addWidget(cmdok, 2, 2);
    panel->addWidget(cmdexit, 2, 3);
    // The query panel lies over the middle of the window, in front of the grid.
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    // Until a source is chosen the depth pair is the one on show.
    lblBatch->hide();
    prodno->hide();

    const QStringList headers = {u"物料编码"_s, u"物料名称"_s, u"物料规格"_s, u"物料类型"_s,
                                 u"单位"_s,     u"单位用量"_s, u"损耗"_s,     u"备注"_s,
                                 u"图片"_s,     u"附件"_s,     u"查看"_s,     u"深度"_s};
    spdsql->setMaxCols(int(headers.size()));
    for (int c = 1; c <= headers.size(); ++c) {
        qe::widgets::GridColumn column;
        column.header = headers[c - 1];
        column.width = c == View ? 5 : 12;
        // The button column is the only one left unlocked.
        column.locked = c != View;
        if (c == View) {
            column.format.type = qe::widgets::GridCellType::Button;
            column.format.buttonText = u"查看"_s;
        } else {
            column.format.type = qe::widgets::GridCellType::Static;
        }
        spdsql->setColumn(c, column);
    }
    spdsql->setMaxRows(0);
    cmdexe->setObjectName(u"cmdexe"_s);
    cmdquit->setObjectName(u"cmdquit"_s);
    // The grid stands at the window's top left; the buttons below it, with the statement of
    // the last manufacturing-notice listing between them, follow the window's size.
    spdsql->move(0, 0);
    const int buttonHeight = cmdexe->sizeHint().height();
    // The 0 for the vertical position is provisional; resizeEvent moves these three controls to
    // the lower edge and keeps their horizontal places.
    cmdexe->setGeometry(px(120), 0, px(1095), buttonHeight);
    txtSql->setGeometry(px(1335), 0, px(8000), buttonHeight);
    cmdquit->setGeometry(px(9455), 0, px(1095), buttonHeight);

    handle(sourcy, &QComboBox::activated, [this](int) { sourceChosen(); });
    handle(cmdok, &QPushButton::clicked, [this](bool) { cmdOk_Click(); });
    handle(cmdexit, &QPushButton::clicked, [this](bool) { Picture1->hide(); });
    handle(cmdexe, &QPushButton::clicked, [this](bool) {
        Picture1->show();
        centrePanel();
    });
    handle(cmdquit, &QPushButton::clicked, [this](bool) { close(); });
    handle(spdsql, &Grid::buttonClicked, [this](int, int row) { openRowFile(row); });
    handle(spdsql, &Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*spdsql, col, row); });
}

void FrmQueryEBom3::centrePanel()
{
    // The panel takes its preferred size, not a share of the window: at a width of 800 and a
    // preferred width of 300 it starts at 250. Raising it keeps it in front of the grid, which is
    // its sibling.
    const QSize size = Picture1->sizeHint();
    Picture1->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2,
                          size.width(), size.height());
    Picture1->raise();
}

// "查询" and "取消" stand 400 twips above the window's lower edge; the grid takes the window's
// width less 100 twips and its height less the button's and 500 twips. A size the window is
// too small for is passed over.
void FrmQueryEBom3::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    centrePanel();
    const QSize outline = outerSize();
    if (const int top = outline.height() - cmdexe->height() - px(400); top >= 0)
        for (QWidget *control : {static_cast<QWidget *>(cmdexe), static_cast<QWidget *>(txtSql),
                                 static_cast<QWidget *>(cmdquit)})
            control->move(control->x(), top);
    const int width = outline.width() - px(100);
    const int height = outline.height() - cmdexe->height() - px(500);
    if (width >= 0 && height >= 0)
        spdsql->resize(width, height);
}

void FrmQueryEBom3::Form_Load()
{
    // Clearing first keeps a repeated load from listing the types twice.
    childtype->clear();
    qe::db::Cursor types =
        qe::db::Connection::ofThread().exec({u"select distinct F_ChildType from T_EItem"_s});
    while (types.next())
        childtype->addItem(types.value(0).toString());
    // Adding the first entry to an empty combo box selects it, so the selection is taken back;
    // otherwise the notice listing would filter by that type unasked.
    childtype->setCurrentIndex(-1);
}

void FrmQueryEBom3::sourceChosen()
{
    // Whatever is not the bill source counts as the notice source, so a third entry in the list
    // would need its own case here.
    const bool bom = sourcy->currentText() == bomSource;
    lblDepth->setVisible(bom);
    txtSd->setVisible(bom);
    lblBatch->setVisible(!bom);
    prodno->setVisible(!bom);
}

void FrmQueryEBom3::cmdOk_Click()
{
    const QString source = sourcy->currentText().trimmed();
    if (source.isEmpty())
        return say(u"来源不能为空，请选择"_s);
    if (goodsno->text().trimmed().isEmpty())
        return say(u"成品料号不能为空，请选择"_s);
    if (source == noticeSource && prodno->text().trimmed().isEmpty())
        return say(u"项目编号不能为空，请选择"_s);
    if (source == bomSource) {
        // The grid is emptied before the depth is checked, so a rejected depth leaves an empty
        // list behind the panel.
        spdsql->setMaxRows(0);
        const double depth = frame::numericValue(txtSd->text());
        // The upper limit also bounds the recursion: a bill that contains itself through its
        // components still ends at the chosen depth.
        if (depth <= 0 || depth >= 10)
            return say(u"深度值只能是大于0 小于10"_s);
        // Level 0 stands for the product itself, which gets no row; its direct components are
        // listed as level 1.
        explode(goodsno->text().trimmed(), 0);
    } else if (source == noticeSource) {
        listNoticeLines();
    }
    Picture1->hide();
}

void FrmQueryEBom3::appendRow(const QVariantList &values, const QString &level)
{
    // The grid grows by one row and the values go to columns 1 onwards. The button column is
    // skipped, since ten values end at column 10 and the level is written on its own; notice lines
    // pass an empty level.
    const int row = spdsql->maxRows() + 1;
    spdsql->setMaxRows(row);
    // A missing value is an empty cell; a figure reads as the program writes every figure.
    for (int c = 0; c < values.size(); ++c)
        spdsql->setText(row, c + 1, qe::kinds::textFromDb(values[c]));
    spdsql->setText(row, Level, level);
}

void FrmQueryEBom3::explode(const QString &assembly, int level)
{
    // The depth is read at every level; a fraction lists the next whole level too.
    if (frame::numericValue(txtSd->text()) <= level)
        return;
    // The whole level is read into memory before any row is shown, so the cursor is out of scope
    // when the recursion runs further queries on the same connection. A read that fails halfway
    // therefore adds none of its level's rows.
    QList<QVariantList> components;
    try {
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
            {u"select BM.F_PartNo, EI.F_ItemName, EI.F_ItemDesc, EI.F_ChildType, EI.F_Unit, "
             "BM.F_Dosage, BM.F_Waste, BM.F_Remark, EI.F_Picture, AT.F_TrgtPath from T_EBom BM "
             "join T_EItem EI on BM.F_PartNo = EI.F_ItemNo "_s +
                 QString::fromUtf8(latestAttachment) +
                 u" where BM.F_GoodsNo = ? order by BM.F_GoodsNo, BM.F_PartNo"_s,
             {assembly}});
        while (rows.next()) {
            QVariantList values;
            for (int c = 0; c < 10; ++c)
                values.append(rows.value(c));
            components.append(values);
        }
    } catch (const qe::db::DbError &) {
        // A level that cannot be read ends there; the level above goes on.
        return;
    }
    for (const QVariantList &values : std::as_const(components)) {
        // Each component is followed by its own before the next one comes. If A holds B and C, and
        // B holds D, a depth of 2 gives B at 1, D at 2, C at 1. Dosages are shown as stored for
        // the direct parent, not multiplied down.
        appendRow(values, QString::number(level + 1));
        explode(values[0].toString().trimmed(), level + 1);
    }
}

void FrmQueryEBom3::listNoticeLines()
{
    // The tenth value here is the notice line's F_RowFree1, which lands in the attachment column,
    // so openRowFile tries it as a file path.
    QString sql = u"select MI.F_ItemNo, EI.F_ItemName, EI.F_ItemDesc, EI.F_ChildType, EI.F_Unit, "
                  "MI.F_Dosage, MI.F_Waste, MI.F_Remark, EI.F_Picture, MI.F_RowFree1 from "
                  "T_MMakePlani MI join T_MMakePlanh MH on MI.F_WoNo = MH.F_WoNo join T_EItem EI "
                  "on MI.F_ItemNo = EI.F_ItemNo where MH.F_ItemNo = ?"_s;
    // The values are bound by position, so they must be appended in the order in which the
    // question marks enter the statement: product, then type if one is chosen, then batch.
    qe::db::Params values{goodsno->text().trimmed()};
    if (!childtype->currentText().trimmed().isEmpty()) {
        sql += u" and EI.F_ChildType = ?"_s;
        values.append(childtype->currentText().trimmed());
    }
    sql += u" and MH.F_ProdNo = ? order by MH.F_ItemNo, MI.F_ItemNo"_s;
    values.append(prodno->text().trimmed());
    // The text is shown before the query runs, so it is there even when the query fails; it holds
    // the question marks, not the bound values.
    txtSql->setText(sql);
    spdsql->setMaxRows(0);
    try {
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec({sql, values});
        while (rows.next()) {
            QVariantList line;
            for (int c = 0; c < 10; ++c)
                line.append(rows.value(c));
            appendRow(line, QString());
        }
    } catch (const qe::db::DbError &) {
        // Rows are shown as they are read, so those fetched before a failure stay in the grid,
        // without the closing empty row.
        return;
    }
    // A list of lines ends with one empty row, as it always has; no line leaves it empty.
    if (spdsql->maxRows() > 0)
        spdsql->setMaxRows(spdsql->maxRows() + 1);
}

void FrmQueryEBom3::openRowFile(int row)
{
    if (row < 1 || row > spdsql->maxRows())
        return;
    // The picture is tried before the attachment, and the first path that names an existing file
    // ends the search. If neither does, as on the closing empty row of a notice listing, nothing
    // happens.
    for (int col : {int(Picture), int(Attachment)}) {
        const QString path = spdsql->text(row, col).trimmed();
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                say(u"文件夹不存在或错误"_s);
            return;
        }
    }
}

} // namespace engapp
