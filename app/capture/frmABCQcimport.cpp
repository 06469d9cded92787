#include "frmABCQcimport.h"

#include "CaptureLookups.h"
#include "app/frame/Bindings.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "rules/quality/clsBusQBadCode.h"
#include "rules/suite/SerialRules.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTreeWidget>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::column;
using qe::widgets::GridCellType;

namespace {

const QString Caption = u"质检数据采集"_s;
const QString FormName = u"frmABCQcimport"_s;

QHash<QString, QRect> placements()
{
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

// The defect grid: one row per defect line of the current serial line.
QList<frame::ColumnBinding> defectColumns()
{
    frame::ColumnBinding type = column(u"Pjlx"_s, u"品检类型"_s, 9).type(GridCellType::ComboBox);
    type.design.format.items = {u"全检"_s, u"抽检"_s, u"破坏"_s, u"其他"_s};
    frame::ColumnBinding verdict = column(u"Pjpd"_s, u"品检判定"_s, 9).type(GridCellType::ComboBox);
    verdict.design.format.items = {u"OK"_s,   u"NG"_s,   u"返工"_s,
                                   u"返修"_s, u"特采"_s, u"让步接收"_s};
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

enum DefectColumn { CsxhCol = 1, BldmCol = 2, BlxxCol = 3 };

} // namespace

frmABCQcimport::frmABCQcimport(QWidget *parent)
    : CaptureWindowOf({FormName, Caption, {}, frame::Clock::Server, frame::Clock::Server, true},
                      {u"gridQcList"_s, 0.9, false, false, u"Aap066"_s, u"t_BcQc"_s, placements(),
                       captureLookups(), defectColumns()},
                      parent)
{
    // The scan-order button stands in the design and does nothing.
    auto *order = new QPushButton(u"扫描顺序"_s, this);
    order->setObjectName(u"Command1"_s);
    order->setGeometry(11040 / 15, 840 / 15, 1095 / 15, 375 / 15);
    order->hide();
    lowerGrid().setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    handle(&lowerGrid(), &qe::widgets::Grid::changed,
           [this](int col, int row) { defectChanged(col, row); });
    resize(13425 / 15, 6300 / 15);
}

void frmABCQcimport::ProcessScanKey(const QString &code)
{
    if (documentNumber().text().trimmed().isEmpty()) {
        SaveCaptureHeader(true);
        tree().setEnabled(false);
    }
    // A product serial first: a code that is both is taken as the serial.
    qe::db::Conditions bySerial;
    bySerial.add(u"F_IntrSerial = ?"_s, {code});
    QList<suite::clsBcOitm> products;
    suiterules::clsBusBcOitm().QueryForSql(products, bySerial);
    if (!products.isEmpty()) {
        AddSerialLine(products.front());
        return;
    }
    core::clsQBadCode defect;
    defect.BadNo = code;
    if (upperGrid().maxRows() > 0) {
        qualityrules::clsBusQBadCode().QueryByBadCode(defect);
        if (!defect.BadName.trimmed().isEmpty()) {
            AddDefectLine(defect);
            ShowScanMessage(u"NG"_s);
            return;
        }
    }
    ShowScanMessage(u"产品组件没有生产"_s);
}

void frmABCQcimport::AddSerialLine(const suite::clsBcOitm &product)
{
    if (findSerialRow(serialText(product.SysSerial), upperGrid()) &&
        !productRepeats().isChecked()) {
        ShowScanMessage(u"记录重复自动放弃"_s);
        return;
    }
    const int row = upperGrid().maxRows() + 1;
    suite::clsBcQc1 line;
    copySerial(product, line);
    for (const qe::Property &p : line.recordType().properties())
        if (p.kind == qe::Kind::Text)
            p.put(line, p.get(line).toString().trimmed());
    line.Bco = documentNo();
    line.No = qint16(row);
    // The line describes this capture, not the component list it came from.
    line.BaseType = Caption;
    line.BaseEntry = FormName;
    line.BaseNum = documentNumber().text();
    line.BaseLinNum = qint16(row);
    upperGrid().setMaxRows(row);
    writeLineRow(upperGrid(), row, line);
    suiterules::clsBusBcQc1().AddRecord(line);
    if (line.Direction == 1)
        ShowScanMessage(u"NG"_s);
    m_currentRow = row;
    loadLowerLines(row);
    upperGrid().setActiveCell(row, SysSerialCol);
}

void frmABCQcimport::loadLowerLines(int upperRow)
{
    CaptureWindowOf::loadLowerLines(upperRow);
    if (upperGrid().maxRows() > 0)
        lowerGrid().setMaxRows(lowerGrid().maxRows() + 1);
}

void frmABCQcimport::AddDefectLine(const core::clsQBadCode &defect)
{
    const int serialRow = m_currentRow;
    suite::clsBcQc2 line;
    line.Bco = documentNo();
    line.No = qint16(serialRow);
    // The next test number of the serial line; a gap a deleted line left is not filled.
    qe::db::Cursor last = qe::db::Connection::ofThread().exec(
        {u"select coalesce(max(F_Csxh), 0) from t_BcQc2 where F_Bco = ? and F_No = ?"_s,
         {line.Bco, line.No}});
    line.Csxh = qint16(last.next() ? last.value(0).toInt() + 1 : 1);
    line.Bldm = defect.BadNo;
    line.Blxx = defect.BadName;
    line.Sjsl = frame::numericValue(upperGrid().text(serialRow, 12));
    line.Blsl = 1;
    line.Pjlx = u"全检"_s;
    line.Pjpd = u"NG"_s;
    line.Ysy = shell::Session::current().userId;
    // The defect and the failed serial, together.
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        if (suiterules::clsBusBcQc2().AddRecord(line) != 1)
            return 2;
        storeDirection(serialRow, 1);
        return 1;
    });
    loadLowerLines(serialRow);
}

void frmABCQcimport::storeDirection(int row, qint16 direction)
{
    upperGrid().setText(row, DirectionCol, QString::number(direction));
    markFailed(upperGrid(), row, direction == 1);
    suite::clsBcQc1 line;
    line.Bco = documentNo();
    line.No = lineNo(row);
    suiterules::clsBusBcQc1 lines;
    if (lines.QueryByNo(line) == 1) {
        line.Direction = direction;
        lines.UpdateRecord(line, documentNumber().text());
    }
    const double serial = frame::numericValue(upperGrid().text(row, SysSerialCol));
    qe::db::Conditions ofSerial;
    ofSerial.add(u"F_SysSerial = ?"_s, {serial});
    QList<suite::clsBcOitm> products;
    suiterules::clsBusBcOitm heads;
    heads.QueryForSql(products, ofSerial);
    for (suite::clsBcOitm &product : products) {
        product.Direction = direction;
        heads.UpdateRecord(product, serialText(product.Bco));
    }
    suite::clsbcprint master;
    master.SysSerial = serial;
    suiterules::clsBusBcprint serials;
    if (serials.QueryByID(master) == 1) {
        master.Direction = direction;
        serials.UpdateRecord(master, serialText(serial));
    }
}

void frmABCQcimport::defectChanged(int col, int row)
{
    if (upperGrid().maxRows() == 0 || m_currentRow < 1)
        return;
    auto &g = lowerGrid();
    if (col == BldmCol) {
        core::clsQBadCode defect;
        defect.BadNo = g.text(row, BldmCol).trimmed();
        qualityrules::clsBusQBadCode().QueryByBadCode(defect);
        if (!defect.BadName.isEmpty()) {
            g.setText(row, BlxxCol, defect.BadName);
            if (g.text(row, CsxhCol).isEmpty()) {
                AddDefectLine(defect);
                return;
            }
        } else {
            say(u"不良代码错误，请重新输入"_s);
            const QString csxh = g.text(row, CsxhCol);
            loadLowerLines(m_currentRow);
            if (csxh.isEmpty()) {
                say(u"你没有输入正确，请确认不良代码已经维护"_s);
                return;
            }
        }
    }
    if (g.text(row, CsxhCol).isEmpty()) {
        say(u"你没有输入正确，请确认不良代码已经维护"_s);
        loadLowerLines(m_currentRow);
        return;
    }
    // A corrected defect is written at once, and fails its serial.
    suite::clsBcQc2 line;
    line.Bco = documentNo();
    line.No = qint16(m_currentRow);
    const QList<frame::ColumnBinding> columns = defectColumns();
    for (int c = 1; c <= columns.size(); ++c)
        frame::putText(line, columns[c - 1].property, g.text(row, c).trimmed());
    qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
        suiterules::clsBusBcQc2().UpdateRecord(line, documentNumber().text());
        storeDirection(m_currentRow, 1);
        return 1;
    });
}

} // namespace captureapp
