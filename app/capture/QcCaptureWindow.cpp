/*
 * Holds the parts of the QC capture design that do not depend on a window's record types, so the
 * class templates can share them. The columns and placements go into the base constructor as data;
 * the other functions adjust a window whose controls already exist. Controls are found by object
 * name, which ties the keys here to the names the frame and the windows use.
 */
#include "IncomingCaptureWindow.h"

#include "platform/widgets/Grid.h"

#include <QLineEdit>
#include <QPushButton>

namespace captureapp::qc {

using namespace Qt::StringLiterals;
using frame::column;
using qe::widgets::GridCellType;

// The first three columns must stay in the order of qc::DefectColumn, because the template reads
// them by position. AddDefectLine stores "全检" and "NG", which are both among the items offered
// here.
QList<frame::ColumnBinding> defectColumns()
{
    frame::ColumnBinding type = column(u"Pjlx"_s, u"品检类型"_s, 9).type(GridCellType::ComboBox);
    type.design.format.items = {u"全检"_s, u"抽检"_s, u"破坏"_s, u"其他"_s};
    frame::ColumnBinding verdict = column(u"Pjpd"_s, u"品检判定"_s, 9).type(GridCellType::ComboBox);
    verdict.design.format.items = {u"OK"_s,   u"NG"_s,   u"返工"_s,
                                   u"返修"_s, u"特采"_s, u"让步接收"_s};
    // The test number is locked because AddDefectLine assigns it; an empty one marks a row that is
    // not stored yet.
    return {column(u"Csxh"_s, u"测试序号"_s, 8).locked(),
            column(u"Bldm"_s, u"不良代码"_s, 9),
            column(u"Blxx"_s, u"不良现象"_s, 12),
            column(u"Blyy"_s, u"不良原因"_s, 12),
            column(u"Sjsl"_s, u"送检数量"_s, 8),
            column(u"Blsl"_s, u"不良数量"_s, 8),
            type,
            verdict,
            column(u"Ysy"_s, u"验收员"_s, 8),
            column(u"Lsdc"_s, u"临时对策"_s, 12),
            column(u"Cqdc"_s, u"长期对策"_s, 12),
            column(u"Xgqr"_s, u"效果确认"_s, 12),
            column(u"Clyj"_s, u"处理意见"_s, 12),
            column(u"Remark"_s, u"备注"_s, 12)};
}

QHash<QString, QRect> placements()
{
    // Each rectangle is x, y, width and height in twips, 15 to a pixel: the tree's 2535 by 6255 is
    // 169 by 417 pixels. The upper grid ends at 1200 + 2535 = 3735 and the lower starts at 3720,
    // so they overlap by one pixel.
    return {
        {u"tvwBcView"_s, {0, 0, 2535, 6255}},         {u"Label1"_s, {2640, 0, 495, 255}},
        {u"cbogx"_s, {3120, 0, 1095, 315}},           {u"lblGxname"_s, {4320, 0, 2055, 255}},
        {u"Label11"_s, {2640, 360, 495, 255}},        {u"cbobm"_s, {3120, 360, 1095, 315}},
        {u"lblBmname"_s, {4320, 360, 2055, 255}},     {u"Label12"_s, {2640, 720, 495, 255}},
        {u"cbosb"_s, {3120, 720, 1095, 315}},         {u"lblSbname"_s, {4320, 720, 2055, 255}},
        {u"Label2"_s, {6480, 0, 735, 255}},           {u"txtMo"_s, {7320, 0, 1935, 285}},
        {u"txtMOQuantity"_s, {9360, 0, 1215, 285}},   {u"Label3"_s, {6480, 480, 735, 255}},
        {u"txtBarCode"_s, {7320, 480, 3255, 285}},    {u"Label4"_s, {10800, 0, 735, 255}},
        {u"txtBCo"_s, {11520, 0, 1815, 285}},         {u"chk1"_s, {10800, 360, 1455, 255}},
        {u"lbluserid"_s, {10800, 720, 735, 15}},      {u"chkBC"_s, {7440, 840, 1095, 255}},
        {u"cmdChange"_s, {12240, 840, 1095, 375}},    {u"gridBcprint"_s, {2640, 1200, 10695, 2535}},
        {u"gridQcList"_s, {2640, 3720, 10695, 2535}}, {u"picErrstr"_s, {3480, 960, 6975, 2175}}};
}

QHash<QString, QRect> incomingPlacements()
{
    QHash<QString, QRect> design = placements();
    design.remove(u"chk1"_s);
    design.insert(u"Label8"_s, {10680, 0, 735, 255});
    // The presence of this key is what makes QcCaptureWindow's constructor ask for the
    // pending-note box.
    design.insert(u"txtQo"_s, {11520, 0, 1815, 285});
    design.insert(u"Label4"_s, {10800, 480, 735, 255});
    design.insert(u"txtBCo"_s, {11520, 480, 1815, 285});
    design.insert(u"lbluserid"_s, {10680, 360, 735, 15});
    return design;
}

void designGrids(frame::CaptureWindow &window, const SerialGridDesign &design)
{
    qe::widgets::Grid &grid = window.upperGrid();
    // Every column is set, so one hidden earlier but missing from the list is shown again.
    for (int col = 1; col <= grid.maxCols(); ++col)
        grid.setColHidden(col, design.hidden.contains(col));
    for (const auto &[col, width] : design.widths)
        grid.setColWidth(col, width);
}

void designInspectionFrame(frame::CaptureWindow &window)
{
    // The classic desktop's scroll-bar colour.
    const QColor scrollBarGrey(200, 200, 200);
    QLineEdit &number = window.documentNumber();
    // Only the Base role of a copy is changed, so the box keeps its other colours.
    QPalette grey = number.palette();
    grey.setColor(QPalette::Base, scrollBarGrey);
    number.setPalette(grey);
    window.scanSwitch().useWindowColours();
    window.keepMessageLabelAt({6975, 2100});
}

void setTabOrder(QWidget &window, const QStringList &names)
{
    QWidget *previous = nullptr;
    for (const QString &name : names) {
        auto *next = window.findChild<QWidget *>(name);
        if (previous && next)
            QWidget::setTabOrder(previous, next);
        // A name without a control is skipped and the chain goes on from the last one found: with
        // a, b, c and no b, Tab goes from a to c.
        if (next)
            previous = next;
    }
}

void addScanOrderButton(QWidget &window)
{
    auto *order = new QPushButton(u"扫描顺序"_s, &window);
    order->setObjectName(u"Command1"_s);
    // In pixels this is 73 by 25 at (736, 56). The window is the parent and deletes the button.
    order->setGeometry(11040 / 15, 840 / 15, 1095 / 15, 375 / 15);
    order->hide();
}

} // namespace captureapp::qc
