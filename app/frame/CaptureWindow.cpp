#include "CaptureWindow.h"

#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "NumericText.h"
#include "platform/runtime/Record.h"
#include "platform/widgets/Grid.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSRight.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>

namespace frame {

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int MessageMillis = 2000;

template <class W> W *named(const QString &name, QWidget *parent)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}

QLabel *caption(const char *text, const QString &name, QWidget *parent)
{
    auto *label = named<QLabel>(name, parent);
    label->setText(QString::fromUtf8(text));
    return label;
}

struct SerialColumnSpec {
    const char *header;
    const char *property;
    bool locked;
    bool zeroWidth;
};

const SerialColumnSpec SerialColumnTable[] = {
    {"系统编号", "SysSerial", true, false},      {"行号", "LineNum", true, false},
    {"批次编号", "Batchnum", false, false},      {"序列号", "IntrSerial", false, false},
    {"批号", "BatchId", false, false},           {"制造商序列号", "SuppSerial", false, false},
    {"物料编码", "ItemCode", false, false},      {"物料名称", "ItemName", true, false},
    {"物料类型", "ItemType", true, false},       {"仓库代码", "WhsCode", false, false},
    {"仓库名称", "WhsName", true, false},        {"数量", "Quantity", false, false},
    {"伙伴代码", "CardCode", false, false},      {"伙伴名称", "CardName", true, false},
    {"地点", "Located", false, false},           {"备注", "Remark", false, false},
    {"制造商保修开始日期", "GrntStart", false, false},
    {"制造商保修结束日期", "GrntExp", false, false},
    {"状态", "Status", false, false},            {"方向", "Direction", false, true},
    {"创建日期", "CreateDate", false, false},    {"制造日期", "PrdDate", false, false},
    {"准入日期", "Indate", false, false},        {"过期日期", "ExpDate", false, false},
    {"过帐日期", "DocDate", false, false},       {"基本单据类型", "BaseType", true, false},
    {"基本单据代码", "BaseEntry", true, false},  {"基本单据编号", "BaseNum", false, true},
    {"基本单据行号", "BaseLinNum", false, true}, {"生产线别", "RowFree1", false, false},
    {"等级", "RowFree2", false, false},          {"类型", "RowFree3", false, false},
    {"规格", "RowFree4", false, false},          {"型号", "RowFree5", false, false},
    {"属性6", "RowFree6", false, false},         {"属性7", "RowFree7", false, false},
    {"属性8", "RowFree8", false, false},         {"属性9", "RowFree9", false, false},
    {"属性10", "RowFree10", false, false}};

} // namespace

QString CaptureWindow::serialProperty(int col)
{
    return QString::fromLatin1(SerialColumnTable[col - 1].property);
}

void CaptureWindow::setSerialColumns(qe::widgets::Grid &grid)
{
    grid.setMaxCols(SerialColumns);
    for (int col = 1; col <= SerialColumns; ++col) {
        const SerialColumnSpec &spec = SerialColumnTable[col - 1];
        qe::widgets::GridColumn column;
        column.header = QString::fromUtf8(spec.header);
        column.locked = spec.locked;
        column.hidden = spec.zeroWidth;
        if (col == StatusCol) {
            column.format.type = qe::widgets::GridCellType::ComboBox;
            column.format.items = {QStringLiteral("open"), QStringLiteral("close")};
        }
        grid.setColumn(col, column);
    }
    grid.setMaxRows(0);
}

void CaptureWindow::writeSerialRow(qe::widgets::Grid &grid, int row, const qe::Record &record)
{
    for (int col = 1; col <= SerialColumns; ++col) {
        const QVariant value = qe::getProperty(record, serialProperty(col));
        QString text;
        if (col == StatusCol)
            text = value.toInt() == 1 ? QStringLiteral("open") : QStringLiteral("close");
        else if (value.metaType() == QMetaType::fromType<qe::OleDate>())
            text = value.value<qe::OleDate>().toDate().toString(QStringLiteral("yyyy-MM-dd"));
        else if (value.userType() == QMetaType::Double)
            text = QString::number(value.toDouble(), 'g', 15);
        else
            text = value.toString();
        grid.setText(row, col, text);
    }
    grid.setText(row, 0, grid.text(row, LineNumCol));
    const bool failed = qe::getProperty(record, serialProperty(DirectionCol)).toInt() == 1;
    grid.setBackColor(row, SysSerialCol,
                      failed ? QColor(255, 0, 0) : grid.palette().color(QPalette::Base));
}

CaptureWindow::CaptureWindow(WindowDeclaration declaration, CaptureDeclaration capture,
                             QWidget *parent)
    : FunctionWindow(std::move(declaration), parent), m_capture(std::move(capture)),
      m_tree(named<QTreeWidget>(QStringLiteral("tvwBcView"), this)),
      m_cbogx(named<QComboBox>(QStringLiteral("cbogx"), this)),
      m_cbobm(named<QComboBox>(QStringLiteral("cbobm"), this)),
      m_cbosb(named<QComboBox>(QStringLiteral("cbosb"), this)),
      m_lblGxname(named<QLabel>(QStringLiteral("lblGxname"), this)),
      m_lblBmname(named<QLabel>(QStringLiteral("lblBmname"), this)),
      m_lblSbname(named<QLabel>(QStringLiteral("lblSbname"), this)),
      m_txtMo(named<QLineEdit>(QStringLiteral("txtMo"), this)),
      m_txtMOQuantity(named<QLineEdit>(QStringLiteral("txtMOQuantity"), this)),
      m_txtBarCode(named<QLineEdit>(QStringLiteral("txtBarCode"), this)),
      m_txtBCo(named<QLineEdit>(QStringLiteral("txtBCo"), this)),
      m_chk1(named<QCheckBox>(QStringLiteral("chk1"), this)),
      m_lbluserid(named<QLabel>(QStringLiteral("lbluserid"), this)),
      m_chkBC(named<QPushButton>(QStringLiteral("chkBC"), this)),
      m_cmdChange(named<QPushButton>(QStringLiteral("cmdChange"), this)),
      m_upper(named<qe::widgets::Grid>(QStringLiteral("gridBcprint"), this)),
      m_lower(named<qe::widgets::Grid>(m_capture.lowerGridName, this)),
      m_picErrstr(named<QFrame>(QStringLiteral("picErrstr"), this)),
      m_lblErrstr(named<QLabel>(QStringLiteral("lblErrstr"), m_picErrstr))
{
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_txtBCo->setEnabled(false);
    m_chk1->setText(QStringLiteral("主件允许重复"));
    m_lbluserid->hide();
    m_chkBC->setText(QStringLiteral("开始扫描"));
    m_chkBC->setFlat(true);
    m_cmdChange->setText(QStringLiteral("全局更新"));
    m_lblErrstr->setText(QStringLiteral("已经使用"));
    m_lblErrstr->setAlignment(Qt::AlignCenter);
    m_lblErrstr->setStyleSheet(QStringLiteral("color: red"));
    QFont big = m_lblErrstr->font();
    big.setPointSize(96);
    m_lblErrstr->setFont(big);
    m_picErrstr->hide();

    place(m_tree, QStringLiteral("tvwBcView"));
    place(caption("工序", QStringLiteral("Label1"), this), QStringLiteral("Label1"));
    place(m_cbogx, QStringLiteral("cbogx"));
    place(m_lblGxname, QStringLiteral("lblGxname"));
    place(caption("部门", QStringLiteral("Label11"), this), QStringLiteral("Label11"));
    place(m_cbobm, QStringLiteral("cbobm"));
    place(m_lblBmname, QStringLiteral("lblBmname"));
    place(caption("设备", QStringLiteral("Label12"), this), QStringLiteral("Label12"));
    place(m_cbosb, QStringLiteral("cbosb"));
    place(m_lblSbname, QStringLiteral("lblSbname"));
    place(caption("生产单号", QStringLiteral("Label2"), this), QStringLiteral("Label2"));
    place(m_txtMo, QStringLiteral("txtMo"));
    place(m_txtMOQuantity, QStringLiteral("txtMOQuantity"));
    place(caption("条码扫描", QStringLiteral("Label3"), this), QStringLiteral("Label3"));
    place(m_txtBarCode, QStringLiteral("txtBarCode"));
    place(caption("扫描单号", QStringLiteral("Label4"), this), QStringLiteral("Label4"));
    place(m_txtBCo, QStringLiteral("txtBCo"));
    place(m_chk1, QStringLiteral("chk1"));
    if (m_capture.componentOption) {
        m_chk2 = named<QCheckBox>(QStringLiteral("chk2"), this);
        m_chk2->setText(QStringLiteral("子件允许重复"));
        place(m_chk2, QStringLiteral("chk2"));
    }
    place(m_lbluserid, QStringLiteral("lbluserid"));
    place(m_chkBC, QStringLiteral("chkBC"));
    place(m_cmdChange, QStringLiteral("cmdChange"));
    place(m_upper, QStringLiteral("gridBcprint"));
    place(m_lower, m_capture.lowerGridName);
    place(m_picErrstr, QStringLiteral("picErrstr"));

    m_txtBarCode->installEventFilter(this);
    handle(m_chkBC, &QPushButton::clicked, [this](bool) { chkBC_Click(); });
    handle(m_tree, &QTreeWidget::itemClicked, [this](QTreeWidgetItem *node, int) {
        NodeClick(node);
    });
    for (int list = 0; list < 3; ++list) {
        QComboBox *box = list == 0 ? m_cbogx : list == 1 ? m_cbobm : m_cbosb;
        handle(box, &QComboBox::activated, [this, list](int) {
            if (showHeaderName(list))
                SaveCaptureHeader();
        });
    }
    handle(m_txtMo, &QLineEdit::editingFinished, [this] { txtMo_LostFocus(); });
    handle(m_txtMOQuantity, &QLineEdit::editingFinished, [this] { SaveCaptureHeader(); });
}

void CaptureWindow::place(QWidget *control, const QString &name)
{
    const QRect twips = m_capture.placements.value(name);
    control->setGeometry(twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel,
                         twips.width() / TwipsPerPixel, twips.height() / TwipsPerPixel);
}

void CaptureWindow::Form_Load()
{
    FillHeaderCombos();
    LoadMonthTree();
    SelectDocumentNode();
    const int nodes = [this] {
        int count = 0;
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
            ++count;
        return count;
    }();
    // Selecting here opens nothing: the root with no documents, else the newest document.
    QTreeWidgetItemIterator it(m_tree);
    for (int n = 1; *it && n < (nodes <= 1 ? 1 : 3); ++n)
        ++it;
    if (*it)
        m_tree->setCurrentItem(*it);
}

void CaptureWindow::FillHeaderCombos()
{
    QList<suite::clsMakeStep> steps;
    suiterules::clsBusMakeStep().QueryAll(steps);
    for (const suite::clsMakeStep &step : steps)
        m_cbogx->addItem(step.StepCode);
    QList<core::clsSDepartment> departments;
    sysrules::clsBusSDepartment().QueryALL(departments);
    for (const core::clsSDepartment &department : departments)
        m_cbobm->addItem(department.DepartmentID);
    QList<suite::clsEquipment> machines;
    suiterules::clsBusEquipment().QueryAll(machines);
    for (const suite::clsEquipment &machine : machines)
        m_cbosb->addItem(machine.AotoCode);
    for (QComboBox *list : {m_cbogx, m_cbobm, m_cbosb})
        list->setCurrentIndex(-1);
}

bool CaptureWindow::showHeaderName(int list)
{
    QString name;
    if (list == 0) {
        suite::clsMakeStep step;
        step.StepCode = m_cbogx->currentText();
        suiterules::clsBusMakeStep().QueryByID(step);
        name = step.StepName;
    } else if (list == 1) {
        core::clsSDepartment department;
        department.DepartmentID = m_cbobm->currentText();
        sysrules::clsBusSDepartment().QueryByID(department);
        name = department.DepartmentName;
    } else {
        suite::clsEquipment machine;
        machine.AotoCode = m_cbosb->currentText();
        suiterules::clsBusEquipment().QueryByID(machine);
        name = machine.AotoName;
    }
    (list == 0 ? m_lblGxname : list == 1 ? m_lblBmname : m_lblSbname)->setText(name);
    return !name.isEmpty();
}

void CaptureWindow::showHeaderCodes(const QString &step, const QString &department,
                                    const QString &equipment)
{
    const QString codes[] = {step, department, equipment};
    QComboBox *lists[] = {m_cbogx, m_cbobm, m_cbosb};
    for (int list = 0; list < 3; ++list) {
        lists[list]->setCurrentIndex(FindComboIndex(*lists[list], codes[list]));
        if (lists[list]->currentIndex() < 0)
            (list == 0 ? m_lblGxname : list == 1 ? m_lblBmname : m_lblSbname)->clear();
        else
            showHeaderName(list);
    }
}

void CaptureWindow::txtMo_LostFocus()
{
    core::clsMMakePlanh order;
    order.WoNo = numericValue(m_txtMo->text().trimmed());
    prodrules::clsBusMMakePlanh().QueryByID(order);
    if (order.ProdQty != 0)
        m_txtMOQuantity->setText(QString::number(order.ProdQty, 'g', 15));
    SaveCaptureHeader();
}

void CaptureWindow::SaveCaptureHeader()
{
    CaptureHeader header;
    header.Gx = m_cbogx->currentText();
    header.Bm = m_cbobm->currentText();
    header.Sb = m_cbosb->currentText();
    header.Mo = m_txtMo->text().trimmed();
    header.CreateDate = shell::GetServerTime();
    header.PiLiang = numericValue(m_txtMOQuantity->text());
    // An empty window creates no document.
    if (m_upper->maxRows() == 0 && m_txtBarCode->text().trimmed().isEmpty())
        return;
    if (!m_txtBCo->text().trimmed().isEmpty()) {
        header.UserId = m_lbluserid->text().trimmed();
        header.Bco = numericValue(m_txtBCo->text());
        updateHeader(header);
        return;
    }
    // The day's largest number plus one, or the day's first; a number another workstation
    // took meanwhile passes to the next.
    const double largest = shell::GetTodayMaxNo(m_capture.headerTable, QStringLiteral("f_bco"));
    header.Bco = largest != 0
                     ? largest + 1
                     : header.CreateDate.toDate().toString(QStringLiteral("yyyyMMdd001")).toDouble();
    header.UserId = shell::Session::current().userId;
    for (int attempt = 1; !addHeader(header) && attempt < 5; ++attempt)
        header.Bco += 1;
    m_txtBCo->setText(QString::number(header.Bco, 'f', 0));
    m_tree->setEnabled(true);
    LoadMonthTree();
    SelectDocumentNode();
}

int CaptureWindow::FindComboIndex(const QComboBox &list, const QString &text)
{
    for (int i = 0; i < list.count(); ++i)
        if (list.itemText(i).trimmed() == text)
            return i;
    return -1;
}

void CaptureWindow::LoadMonthTree()
{
    core::clsSRight right;
    right.UserID = shell::Session::current().userId;
    right.ModuleID = m_capture.treeRight;
    sysrules::clsBusSRight().QueryByID(right);
    if (right.UserID.trimmed().isEmpty() || !m_tree->isEnabled())
        return;
    const QString today = shell::GetServerDate().toDate().toString(QStringLiteral("yyyyMMdd"));
    m_tree->clear();
    auto *root = new QTreeWidgetItem(m_tree, {QStringLiteral("最近12个月扫描单据")});
    root->setExpanded(true);
    const bool everyone = right.ApprovedRight == 1;
    for (qint64 month : documentMonths()) {
        const QString prefix = everyone ? QString::number(month) : today;
        const QList<qint64> numbers =
            documentNumbers(prefix, everyone ? QString() : shell::Session::current().userId);
        if (numbers.isEmpty())
            return;
        auto *monthNode = new QTreeWidgetItem(
            root, {prefix.left(4) + u'-' + prefix.mid(4, 2) + QStringLiteral("月扫描单")});
        for (auto n = numbers.crbegin(); n != numbers.crend(); ++n)
            if (QString::number(*n).left(6) == prefix.left(6))
                new QTreeWidgetItem(monthNode, {QString::number(*n)});
        if (right.ApprovedRight == 0)
            return;
    }
}

void CaptureWindow::SelectDocumentNode()
{
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->text(0) == m_txtBCo->text()) {
            m_tree->setCurrentItem(*it);
            return;
        }
    }
}

void CaptureWindow::chkBC_Click()
{
    const bool stopping = m_scanning;
    // The scan box and the switch stay usable throughout, so the scan box keeps the focus.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control != m_txtBarCode && control != m_chkBC)
            control->setEnabled(stopping);
    m_txtBCo->setEnabled(false);
    m_scanning = !stopping;
    m_chkBC->setText(m_scanning ? QStringLiteral("结束扫描") : QStringLiteral("开始扫描"));
    scanSwitched();
}

void CaptureWindow::ShowScanMessage(const QString &text)
{
    QString lines;
    QString rest = text;
    while (rest.size() > 4) {
        lines += rest.left(4) + QStringLiteral("\r\n");
        rest = rest.mid(4);
    }
    lines += rest;
    m_lblErrstr->setText(lines);
    m_lblErrstr->adjustSize();
    m_lblErrstr->move(0, 0);
    m_picErrstr->resize(m_lblErrstr->size());
    m_picErrstr->move((width() - m_picErrstr->width()) / 2,
                      (height() - m_picErrstr->height()) / 2);
    m_picErrstr->show();
    m_picErrstr->raise();
    // Scans go on being handled meanwhile; a message shown by one of them takes the panel
    // over, and this call then ends as soon as it gets control back.
    const int call = ++m_messageCall;
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < MessageMillis && call == m_messageCall) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    if (call == m_messageCall)
        m_picErrstr->hide();
}

bool CaptureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_txtBarCode || event->type() != QEvent::KeyPress)
        return FunctionWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (!m_scanning)
        trapped([this] { chkBC_Click(); });
    const QString code = m_txtBarCode->text().trimmed();
    const bool endsScan = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
    if (!endsScan)
        return false;
    if (code.isEmpty())
        return true;
    // The box is emptied before the scan is handled, so that a code typed while the scan's
    // message is shown is never cut off by the end of the scan before it.
    m_txtBarCode->clear();
    trapped([&] { ProcessScanKey(code); });
    return true;
}

void CaptureWindow::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    const int h = height();
    const int w = width();
    if (h - 400 / TwipsPerPixel > 0)
        m_tree->resize(m_tree->width(), h - 400 / TwipsPerPixel);
    for (qe::widgets::Grid *grid : {m_upper, m_lower})
        if (w - grid->x() - 100 / TwipsPerPixel > 0)
            grid->resize(w - grid->x() - 100 / TwipsPerPixel, grid->height());
    const int lowerTop = int((h - m_upper->y()) * m_capture.lowerFactor);
    m_lower->move(m_lower->x(), lowerTop);
    if (h - lowerTop - 400 / TwipsPerPixel > 0)
        m_lower->resize(m_lower->width(), h - lowerTop - 400 / TwipsPerPixel);
    if (lowerTop - m_upper->y() > 0)
        m_upper->resize(m_upper->width(), lowerTop - m_upper->y());
    if (m_capture.recentresMessage)
        m_picErrstr->move((w - m_picErrstr->width()) / 2, (h - m_picErrstr->height()) / 2);
}

} // namespace frame
