#include "frmABcOitm.h"

#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Conditions.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/CaptureRules.h"
#include "rules/suite/SerialRules.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace captureapp {

namespace {

QHash<QString, QRect> placements()
{
    return {{QStringLiteral("tvwBcView"), {0, 0, 2295, 6255}},
            {QStringLiteral("Label1"), {2400, 0, 495, 255}},
            {QStringLiteral("cbogx"), {2880, 0, 1095, 315}},
            {QStringLiteral("lblGxname"), {4080, 0, 2055, 255}},
            {QStringLiteral("Label11"), {2400, 360, 495, 255}},
            {QStringLiteral("cbobm"), {2880, 360, 1095, 315}},
            {QStringLiteral("lblBmname"), {4080, 360, 2055, 255}},
            {QStringLiteral("Label12"), {2400, 720, 495, 255}},
            {QStringLiteral("cbosb"), {2880, 720, 1095, 315}},
            {QStringLiteral("lblSbname"), {4080, 720, 2055, 255}},
            {QStringLiteral("Label2"), {6240, 0, 735, 255}},
            {QStringLiteral("txtMo"), {7080, 0, 1935, 285}},
            {QStringLiteral("txtMOQuantity"), {9120, 0, 1215, 285}},
            {QStringLiteral("Label3"), {6240, 480, 735, 255}},
            {QStringLiteral("txtBarCode"), {7080, 480, 3255, 285}},
            {QStringLiteral("Label4"), {10440, 30, 735, 255}},
            {QStringLiteral("txtBCo"), {11280, 0, 1815, 285}},
            {QStringLiteral("chk1"), {10440, 480, 1455, 255}},
            {QStringLiteral("chk2"), {10440, 720, 1455, 255}},
            {QStringLiteral("lbluserid"), {10560, 360, 735, 15}},
            {QStringLiteral("chkBC"), {7200, 840, 1095, 255}},
            {QStringLiteral("cmdChange"), {12000, 720, 1095, 375}},
            {QStringLiteral("gridBcprint"), {2400, 1080, 10695, 2895}},
            {QStringLiteral("gridMoList"), {2400, 4080, 10695, 2175}},
            {QStringLiteral("picErrstr"), {2760, 960, 6975, 2175}}};
}

const QString BaseType = QStringLiteral("产品组件清单");
const QString BaseEntry = QStringLiteral("frmABcOitm");


} // namespace

frmABcOitm::frmABcOitm(QWidget *parent)
    : CaptureWindow({QStringLiteral("frmABcOitm"), QStringLiteral("产品组件清单"), {},
                     frame::Clock::Server, frame::Clock::Server, true},
                    {QStringLiteral("gridMoList"), 0.8, true, true, QStringLiteral("Aap070"),
                     QStringLiteral("t_BcMoBK"), placements()},
                    parent)
{
    setSerialColumns(upperGrid());
    setSerialColumns(lowerGrid());
    resize(13125 / 15, 6285 / 15);
}

double frmABcOitm::openDocument() const
{
    return frame::numericValue(documentNumber().text());
}

namespace {

suite::clsBcMoBK headerRecord(const frame::CaptureHeader &header)
{
    suite::clsBcMoBK record;
    record.Bco = header.Bco;
    record.Gx = header.Gx;
    record.Bm = header.Bm;
    record.Sb = header.Sb;
    record.Mo = header.Mo;
    record.UserId = header.UserId;
    record.PiLiang = header.PiLiang;
    record.CreateDate = header.CreateDate;
    return record;
}

} // namespace

bool frmABcOitm::addHeader(const frame::CaptureHeader &header)
{
    suite::clsBcMoBK record = headerRecord(header);
    if (m_headers.AddRecord(record) == 1)
        return true;
    suite::clsBcMoBK stored;
    stored.Bco = header.Bco;
    // Only a number taken meanwhile is passed for the next; an error ends here.
    return m_headers.QueryByID(stored) != 1;
}

void frmABcOitm::updateHeader(const frame::CaptureHeader &header)
{
    suite::clsBcMoBK record = headerRecord(header);
    m_headers.UpdateRecord(record, documentNumber().text());
}

QList<qint64> frmABcOitm::documentMonths()
{
    QList<suite::clsBcMoBK> months;
    m_headers.QueryMonthDate(months);
    QList<qint64> result;
    for (const suite::clsBcMoBK &month : months)
        result.append(qint64(month.Bco));
    return result;
}

QList<qint64> frmABcOitm::documentNumbers(const QString &prefix, const QString &userId)
{
    QList<suite::clsBcMoBK> documents;
    QString month = prefix;
    QString user = userId;
    if (user.isEmpty())
        m_headers.QueryAllRecordPre(documents, month);
    else
        m_headers.QueryUserRecordPre(documents, month, user);
    QList<qint64> result;
    for (const suite::clsBcMoBK &document : documents)
        result.append(qint64(document.Bco));
    return result;
}

qint16 frmABcOitm::countReferenceComponents()
{
    suite::clsBcitm1 key;
    key.Bco = openDocument();
    key.No = 1;
    QList<suite::clsBcitm1> components;
    suiterules::clsBusBcitm1().QueryByNo(components, key);
    return qint16(components.size());
}

void frmABcOitm::scanSwitched()
{
    m_referenceComponentCount = countReferenceComponents();
}

void frmABcOitm::NodeClick(QTreeWidgetItem *node)
{
    bool isDocument = false;
    const qint64 number = node->text(0).toLongLong(&isDocument);
    if (!isDocument) {
        shell::ClearForm(*this);
        showHeaderCodes({}, {}, {});
        lowerGrid().setMaxRows(0);
        upperGrid().setMaxRows(0);
        return;
    }
    suite::clsBcMoBK header;
    header.Bco = double(number);
    documentNumber().setText(QString::number(number));
    m_headers.QueryByID(header);
    workOrder().setText(header.Mo);
    creator().setText(header.UserId);
    workOrderQuantity().setText(QString::number(header.PiLiang, 'g', 15));
    showHeaderCodes(header.Gx, header.Bm, header.Sb);

    suite::clsBcOitm key;
    key.Bco = header.Bco;
    QList<suite::clsBcOitm> products;
    suiterules::clsBusBcOitm().QueryByBco(products, key);
    m_referenceComponentCount = countReferenceComponents();
    lowerGrid().setMaxRows(0);
    upperGrid().setMaxRows(0);
    for (const suite::clsBcOitm &product : products) {
        const int row = upperGrid().maxRows() + 1;
        upperGrid().setMaxRows(row);
        writeSerialRow(upperGrid(), row, product);
    }
    m_currentProductRow = std::max(upperGrid().activeRow(), 1);
    LoadComponentGrid(m_currentProductRow);
}

void frmABcOitm::LoadComponentGrid(int productRow)
{
    lowerGrid().setMaxRows(0);
    suite::clsBcitm1 key;
    key.Bco = openDocument();
    key.No = qint16(std::lround(frame::numericValue(upperGrid().text(productRow, LineNumCol))));
    QList<suite::clsBcitm1> components;
    suiterules::clsBusBcitm1().QueryByNo(components, key);
    for (const suite::clsBcitm1 &component : components) {
        const int row = lowerGrid().maxRows() + 1;
        lowerGrid().setMaxRows(row);
        writeSerialRow(lowerGrid(), row, component);
    }
}

bool frmABcOitm::FindSerialRow(const QString &serial, qe::widgets::Grid &grid)
{
    const QString sought = serial.trimmed();
    for (int row = 1; row <= grid.maxRows(); ++row) {
        if (grid.text(row, SysSerialCol).trimmed() != sought)
            continue;
        grid.setActiveCell(row, SysSerialCol);
        if (&grid == &upperGrid()) {
            m_currentProductRow = row;
            LoadComponentGrid(row);
        }
        return true;
    }
    return false;
}

void frmABcOitm::ProcessScanKey(const QString &code)
{
    if (documentNumber().text().trimmed().isEmpty()) {
        qe::ui::msgBox(QStringLiteral("请选择现有单据"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return;
    }
    ProcessScan(code);
}

void frmABcOitm::ProcessScan(const QString &code)
{
    qe::db::Conditions bySerial;
    bySerial.add(QStringLiteral("F_IntrSerial = ?"), {code});
    QList<suite::clsbcprint> serials;
    suiterules::clsBusBcprint().QueryForSql(serials, bySerial);
    if (serials.isEmpty()) {
        ShowScanMessage(QStringLiteral("不能识别自动放弃"));
        return;
    }
    const int reference = m_currentProductRow != 0 ? m_currentProductRow : upperGrid().maxRows();
    if (upperGrid().maxRows() == 0
        || upperGrid().text(reference, ItemCodeCol).trimmed() == serials.front().ItemCode)
        AddProductLine(serials);
    else
        AddComponentLine(serials, m_currentProductRow);
}

template <class Line> void frmABcOitm::copySerial(Line &line, const suite::clsbcprint &serial)
{
    for (int col = 1; col <= SerialColumns; ++col)
        if (col != BaseNumCol && col != BaseLinNumCol)
            qe::putProperty(line, serialProperty(col), qe::getProperty(serial, serialProperty(col)));
    line.BaseType = BaseType;
    line.BaseEntry = BaseEntry;
}

void frmABcOitm::AddProductLine(const QList<suite::clsbcprint> &serials)
{
    const suite::clsbcprint &serial = serials.front();
    const bool repeated =
        FindSerialRow(QString::number(serial.SysSerial, 'g', 15), upperGrid());
    if (repeated && !productRepeats().isChecked()) {
        ShowScanMessage(QStringLiteral("记录重复自动放弃"));
        return;
    }
    const int row = upperGrid().maxRows() + 1;
    suite::clsBcOitm line;
    copySerial(line, serial);
    line.Bco = openDocument();
    line.No = qint16(row);
    line.LineNum = qint16(row);
    line.Direction = row == 1 ? 0 : 1;
    upperGrid().setMaxRows(row);
    writeSerialRow(upperGrid(), row, line);
    m_currentProductRow = row;
    suiterules::clsBusBcOitm().AddRecord(line);
    LoadComponentGrid(m_currentProductRow);
    upperGrid().setActiveCell(row, SysSerialCol);
}

void frmABcOitm::AddComponentLine(const QList<suite::clsbcprint> &serials, int productLine)
{
    suite::clsbcprint serial = serials.front();
    const bool repeated =
        FindSerialRow(QString::number(serial.SysSerial, 'g', 15), lowerGrid());
    if (repeated && !componentRepeats()->isChecked()) {
        ShowScanMessage(QStringLiteral("记录重复自动放弃"));
        return;
    }
    qe::widgets::Grid &grid = lowerGrid();
    const int row = grid.maxRows() > 0 && grid.text(grid.maxRows(), SysSerialCol).isEmpty()
                        ? grid.maxRows()
                        : grid.maxRows() + 1;
    suite::clsBcitm1 line;
    copySerial(line, serial);
    line.Bco = openDocument();
    line.No = qint16(productLine);
    line.LineNum = qint16(row);
    line.Direction = 0;
    if (serial.Status == 2)
        ShowScanMessage(QStringLiteral("重复引用"));
    // The serial is consumed: taken into this product.
    line.Status = 2;
    serial.Status = 2;
    grid.setMaxRows(std::max(grid.maxRows(), row));
    writeSerialRow(grid, row, line);
    suiterules::clsBusBcitm1().AddRecord(line);
    suiterules::clsBusBcprint().UpdateRecord(serial, QString::number(serial.SysSerial, 'g', 15));
    if (m_currentProductRow == 1)
        m_referenceComponentCount = qint16(grid.maxRows());
    else
        flagProduct(m_currentProductRow != 0 ? m_currentProductRow : upperGrid().maxRows(), row);
    LoadComponentGrid(m_currentProductRow);
}

void frmABcOitm::flagProduct(int productRow, int componentCount)
{
    const qint16 direction = componentCount == m_referenceComponentCount ? 0 : 1;
    upperGrid().setText(productRow, DirectionCol, QString::number(direction));
    upperGrid().setBackColor(productRow, SysSerialCol,
                             direction == 1 ? QColor(255, 0, 0)
                                            : upperGrid().palette().color(QPalette::Base));
    suite::clsBcOitm product;
    product.Bco = openDocument();
    product.No = qint16(std::lround(frame::numericValue(upperGrid().text(productRow, LineNumCol))));
    suiterules::clsBusBcOitm bcOitm;
    if (bcOitm.QueryByNo(product) == 1) {
        product.Direction = direction;
        bcOitm.UpdateRecord(product, documentNumber().text());
    }
    suite::clsbcprint master;
    master.SysSerial = frame::numericValue(upperGrid().text(productRow, SysSerialCol));
    master.LineNum = 0;
    suiterules::clsBusBcprint bcprint;
    if (bcprint.QueryByID(master) == 1) {
        master.Direction = direction;
        bcprint.UpdateRecord(master, QString::number(master.SysSerial, 'g', 15));
    }
    m_currentProductRow = productRow;
}

} // namespace captureapp
