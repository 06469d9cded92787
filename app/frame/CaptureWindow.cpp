#include "CaptureWindow.h"

#include "CardWindow.h"
#include "LostFocus.h"
#include "NumericText.h"
#include "SerialGrid.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Record.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSRight.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace frame {

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int MessageMillis = 2000;
constexpr HeaderList HeaderLists[] = {HeaderList::Step, HeaderList::Department,
                                      HeaderList::Equipment};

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

} // namespace

qint16 takeLineNumber(const LineNumbering &where, int proposed)
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    // A document another workstation deleted meanwhile takes no line: the error ends the
    // transaction of the line, which stores nothing, and tells the clerk once it has ended.
    if (!db.exec({QStringLiteral("select F_Bco from %1 where F_Bco = ? for update")
                      .arg(where.headerTable),
                  {where.document}})
             .next())
        throw qe::db::DbError(
            qe::db::DbError::DocumentGone,
            CaptureWindow::changedMeanwhileText(CaptureWindow::ChangedMeanwhile::Deleted));
    QString condition = QStringLiteral("F_Bco = ?");
    qe::db::Params params{proposed, where.document};
    for (const auto &[col, value] : where.under) {
        condition += QStringLiteral(" and %1 = ?").arg(col);
        params.append(value);
    }
    int highest = 0;
    bool taken = false;
    for (const QString &table : where.lineTables) {
        qe::db::Cursor stored = db.exec(
            {QStringLiteral("select coalesce(max(%1), 0), coalesce(sum(%1 = ?), 0) from %2 "
                            "where %3 for update")
                 .arg(where.column, table, condition),
             params});
        if (stored.next()) {
            highest = std::max(highest, stored.value(0).toInt());
            taken = taken || stored.value(1).toInt() > 0;
        }
    }
    return int16Value(taken ? highest + 1 : proposed);
}

QString CaptureWindow::serialProperty(int col)
{
    return frame::serialProperty(col);
}

QList<ColumnBinding> CaptureWindow::serialColumns(SerialDates dates, SerialLocks locks,
                                                 const QList<int> &hidden)
{
    QList<ColumnBinding> columns = frame::serialColumns(dates, locks);
    for (const int col : hidden)
        columns[col - 1].design.hidden = true;
    return columns;
}

int CaptureWindow::growByOne(qe::widgets::Grid &grid)
{
    grid.setMaxRows(grid.maxRows() + 1);
    return grid.maxRows();
}

void CaptureWindow::writeLineRow(qe::widgets::Grid &grid, int row, const qe::Record &record)
{
    (&grid == m_upper ? m_upperLines : m_lowerLines)->showRow(row, record);
    if (&grid == m_lower && !m_capture.lowerColumns.isEmpty())
        return;
    grid.setText(row, StatusCol,
                 serialStatusText(qe::getProperty(record, serialProperty(StatusCol)).toInt()));
    // An upper row is headed by its line's number in the document (a row shown again from the
    // serial master, which has none, keeps its heading); a lower row by the line's number
    // under its upper line.
    if (&grid != m_upper)
        grid.setText(row, 0, grid.text(row, LineNumCol));
    else if (const qe::Property *no = record.recordType().property("No");
             no && no->get(record).toInt() > 0)
        grid.setText(row, 0, no->get(record).toString());
    markFailed(grid, row, qe::getProperty(record, serialProperty(DirectionCol)).toInt() == 1);
}

void CaptureWindow::writeScannedRow(qe::widgets::Grid &grid, int row, const qe::Record &line,
                                    ScannedDates dates)
{
    const QString baseNum = grid.text(row, BaseNumCol);
    const QString baseLinNum = grid.text(row, BaseLinNumCol);
    writeLineRow(grid, row, line);
    if (dates == ScannedDates::EmptyLeftEmpty) {
        for (const int col : SerialDateColumns) {
            if (qe::getProperty(line, serialProperty(col)).value<qe::OleDate>().isZero())
                grid.setText(row, col, QString());
        }
    }
    if (qe::getProperty(line, serialProperty(BaseNumCol)).toString().isEmpty() &&
        qe::getProperty(line, serialProperty(BaseLinNumCol)).toInt() == 0) {
        grid.setText(row, BaseNumCol, baseNum);
        grid.setText(row, BaseLinNumCol, baseLinNum);
    }
}

bool CaptureWindow::fileNewLine(int row, qe::Record &line, const std::function<bool()> &store,
                                ScannedDates dates, const QStringList &numbered)
{
    qe::widgets::Grid &grid = upperGrid();
    const int rows = grid.maxRows();
    grid.setMaxRows(std::max(rows, row));
    writeScannedRow(grid, row, line, dates);
    qint16 no = 0;
    // Each run of the work takes the number afresh from the row, so a run again after a
    // deadlock numbers the line as a single run would.
    if (qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            no = numberNewLine(line, row, numbered);
            return store() ? 1 : 2;
        }) != 1) {
        grid.setMaxRows(rows);
        return false;
    }
    showFiledLine(row, no, line, dates);
    return true;
}

qint16 CaptureWindow::numberNewLine(qe::Record &line, int row, const QStringList &numbered) const
{
    const qint16 no = takeLineNumber(m_capture.lineTables, QStringLiteral("F_No"), row);
    for (const QString &property : numbered)
        qe::putProperty(line, property, no);
    return no;
}

void CaptureWindow::showFiledLine(int row, qint16 no, const qe::Record &line, ScannedDates dates)
{
    qe::widgets::Grid &grid = upperGrid();
    if (no != row) {
        // Lines filed meanwhile by another workstation come in with the new one, every line in
        // the row of its number.
        showStoredLines();
        row = no;
    }
    grid.setMaxRows(std::max(grid.maxRows(), row));
    // The row shows the line as it was stored, with the numbers its store took.
    writeScannedRow(grid, row, line, dates);
    m_currentRow = row;
    loadLowerLines(row);
    showRowAtTop(grid, row);
}

void CaptureWindow::showInRowOfItsNumber(const qe::Record &line)
{
    const int row = qe::getProperty(line, QStringLiteral("No")).toInt();
    if (row < 1)
        return;
    m_upper->setMaxRows(std::max(m_upper->maxRows(), row));
    writeLineRow(*m_upper, row, line);
}

qint16 CaptureWindow::takeLineNumber(const QStringList &tables, const QString &column, int proposed,
                                     const QList<std::pair<QString, QVariant>> &under) const
{
    return frame::takeLineNumber({m_capture.headerTable, documentNo(), tables, column, under},
                                 proposed);
}

void CaptureWindow::showRowAtTop(qe::widgets::Grid &grid, int row)
{
    grid.showRowAtTop(row, SysSerialCol);
}

void CaptureWindow::markFailed(qe::widgets::Grid &grid, int row, bool failed)
{
    grid.setBackColor(row, SysSerialCol,
                      failed ? QColor(255, 0, 0) : grid.palette().color(QPalette::Base));
}

void CaptureWindow::copySerial(const qe::Record &serial, qe::Record &line)
{
    for (int col = 1; col <= SerialColumns; ++col)
        if (col != BaseNumCol && col != BaseLinNumCol)
            qe::putProperty(line, serialProperty(col),
                            qe::getProperty(serial, serialProperty(col)));
}

QString CaptureWindow::serialText(double serial)
{
    return qe::numberText(serial);
}

double CaptureWindow::documentNo() const
{
    return numericValue(m_txtBCo->text());
}

qint16 CaptureWindow::lineNo(int upperRow) const
{
    return int16Value(numericValue(m_upper->text(upperRow, LineNumCol)));
}

void CaptureWindow::showCurrentRow()
{
    m_currentRow = std::max(m_upper->activeRow(), 1);
    loadLowerLines(m_currentRow);
}

void CaptureWindow::clearUpperGrid()
{
    m_upper->setMaxRows(0);
}

void CaptureWindow::clearLowerGrid()
{
    m_lower->setMaxRows(0);
    m_lowerRow = 0;
}

bool CaptureWindow::findSerialRow(const QString &serial, qe::widgets::Grid &grid, int col)
{
    const QString sought = serial.trimmed();
    for (int row = 1; row <= grid.maxRows(); ++row) {
        if (grid.text(row, col).trimmed() != sought)
            continue;
        showRowAtTop(grid, row);
        if (&grid == m_upper) {
            m_currentRow = row;
            loadLowerLines(row);
        }
        return true;
    }
    return false;
}

CaptureWindow::CaptureWindow(WindowDeclaration declaration, CaptureDeclaration capture,
                             QWidget *parent)
    : FunctionWindow(std::move(declaration), parent), m_capture(std::move(capture)),
      m_tree(named<qe::widgets::NodeTree>(QStringLiteral("tvwBcView"), this)),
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
      m_chkBC(new ScanSwitch(this)),
      m_cmdChange(named<QPushButton>(QStringLiteral("cmdChange"), this)),
      m_upper(named<qe::widgets::Grid>(QStringLiteral("gridBcprint"), this)),
      m_lower(named<qe::widgets::Grid>(m_capture.lowerGridName, this)),
      m_picErrstr(named<QFrame>(QStringLiteral("picErrstr"), this)),
      m_lblErrstr(named<QLabel>(QStringLiteral("lblErrstr"), m_picErrstr)),
      m_header(new FieldBindings(
          *this,
          {field(QStringLiteral("cbogx"), QStringLiteral("Gx")),
           field(QStringLiteral("cbobm"), QStringLiteral("Bm")),
           field(QStringLiteral("cbosb"), QStringLiteral("Sb")),
           field(QStringLiteral("txtMo"), QStringLiteral("Mo")).read(ReadAs::Trimmed),
           field(QStringLiteral("txtMOQuantity"), QStringLiteral("PiLiang")),
           field(QStringLiteral("txtBCo"), QStringLiteral("Bco"))},
          [] { return WindowMode::Modifying; })),
      // The serial lines' dates are date cells unless the window takes them as text; a lower
      // grid of serial lines takes its dates as text.
      m_upperLines(
          new GridBinding(*m_upper,
                          serialColumns(m_capture.upperDates, m_capture.serialLocks,
                                        m_capture.upperHiddenColumns),
                          [] { return WindowMode::Modifying; })),
      m_lowerLines(new GridBinding(
          *m_lower,
          m_capture.lowerColumns.isEmpty()
              ? serialColumns(SerialDates::Text, m_capture.serialLocks, {})
              : m_capture.lowerColumns,
          [] { return WindowMode::Modifying; }))
{
    m_txtBCo->setEnabled(false);
    m_chk1->setText(QStringLiteral("主件允许重复"));
    m_lbluserid->hide();
    m_cmdChange->setText(QStringLiteral("全局更新"));
    m_lblErrstr->setText(QStringLiteral("已经使用"));
    m_lblErrstr->setAlignment(Qt::AlignCenter);
    m_lblErrstr->setStyleSheet(QStringLiteral("color: red"));
    QFont big = m_lblErrstr->font();
    big.setPointSize(96);
    m_lblErrstr->setFont(big);
    m_picErrstr->hide();
    m_messageShown.setSingleShot(true);
    m_messageShown.setInterval(MessageMillis);
    connect(&m_messageShown, &QTimer::timeout, m_picErrstr, &QWidget::hide);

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
    m_chk1->setVisible(m_capture.placements.contains(QStringLiteral("chk1")));
    if (m_capture.pendingNote) {
        place(caption("待检单号", QStringLiteral("Label8"), this), QStringLiteral("Label8"));
        m_txtQo = named<QLineEdit>(QStringLiteral("txtQo"), this);
        place(m_txtQo, QStringLiteral("txtQo"));
        onLostFocus(*m_txtQo, [this] { txtQo_LostFocus(); });
    }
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
    // A node chosen in the tree, by a click or with the keys, opens its document.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *node) { NodeClick(node); });
    for (HeaderList list : HeaderLists)
        handle(headerList(list), &QComboBox::activated, [this, list](int) {
            if (showHeaderName(list))
                SaveCaptureHeader();
        });
    onLostFocus(*m_txtMo, [this] { txtMo_LostFocus(); });
    onLostFocus(*m_txtMOQuantity, [this] { SaveCaptureHeader(); });
}

QTreeWidget &CaptureWindow::tree() const
{
    return *m_tree;
}

void CaptureWindow::place(QWidget *control, const QString &name)
{
    const QRect twips = m_capture.placements.value(name);
    control->setGeometry(twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel,
                         twips.width() / TwipsPerPixel, twips.height() / TwipsPerPixel);
    // A caption or an option is never cut short by a design made for a narrower font.
    if (qobject_cast<QLabel *>(control) || qobject_cast<QCheckBox *>(control))
        control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
}

void CaptureWindow::Form_Load()
{
    FillHeaderCombos();
    LoadMonthTree();
    SelectDocumentNode();
    // Selecting here opens nothing: the root with no documents, else the newest document.
    if (QTreeWidgetItem *node = m_tree->node(m_tree->nodeCount() <= 1 ? 1 : 3))
        m_tree->setCurrentItem(node);
}

QComboBox *CaptureWindow::headerList(HeaderList list) const
{
    return list == HeaderList::Step ? m_cbogx : list == HeaderList::Department ? m_cbobm : m_cbosb;
}

QLabel *CaptureWindow::headerName(HeaderList list) const
{
    return list == HeaderList::Step         ? m_lblGxname
           : list == HeaderList::Department ? m_lblBmname
                                            : m_lblSbname;
}

void CaptureWindow::FillHeaderCombos()
{
    for (HeaderList list : HeaderLists) {
        headerList(list)->addItems(m_capture.lookups.codes(list));
        headerList(list)->setCurrentIndex(-1);
    }
}

bool CaptureWindow::showHeaderName(HeaderList list)
{
    const QString name = m_capture.lookups.name(list, headerList(list)->currentText());
    headerName(list)->setText(name);
    return !name.isEmpty();
}

void CaptureWindow::showHeaderCodes(const QString &step, const QString &department,
                                    const QString &equipment)
{
    const QString codes[] = {step, department, equipment};
    for (HeaderList list : HeaderLists) {
        QComboBox *box = headerList(list);
        box->setCurrentIndex(FindListIndex(*box, codes[int(list)]));
        if (box->currentIndex() < 0)
            headerName(list)->clear();
        else
            showHeaderName(list);
    }
}

void CaptureWindow::txtMo_LostFocus()
{
    const double quantity = m_capture.lookups.workOrderQuantity(m_txtMo->text().trimmed());
    if (quantity != 0)
        m_txtMOQuantity->setText(qe::numberText(quantity));
    SaveCaptureHeader();
}

void CaptureWindow::txtQo_LostFocus()
{
    const QString note = m_txtQo->text().trimmed();
    if (!note.isEmpty() && !m_capture.lookups.pendingNoteExists(numericValue(note))) {
        say(QStringLiteral("待检单号错误，请检查"));
        m_txtQo->clear();
    }
    SaveCaptureHeader();
}

bool CaptureWindow::SaveCaptureHeader(bool scanInHand)
{
    // An empty window creates no document.
    const bool empty =
        !scanInHand && m_upper->maxRows() == 0 && m_txtBarCode->text().trimmed().isEmpty();
    if (empty && m_capture.emptyHeaderCheck == EmptyHeaderCheck::BeforeFilling)
        return false;
    std::unique_ptr<qe::Record> header = blankHeader();
    m_header->read(*header);
    if (m_txtQo)
        qe::putProperty(*header, QStringLiteral("Qo"), numericValue(m_txtQo->text()));
    const qe::OleDate now = shell::GetServerTime();
    // A server time that could not be read (its error already told) is no date: nothing is
    // written, neither a header without its time nor a number made from no day.
    if (now.isZero()) {
        say(QStringLiteral("类型不匹配"));
        return false;
    }
    qe::putProperty(*header, QStringLiteral("CreateDate"), QVariant::fromValue(now));
    if (empty)
        return false;
    if (!m_txtBCo->text().trimmed().isEmpty()) {
        qe::putProperty(*header, QStringLiteral("UserId"), m_lbluserid->text().trimmed());
        updateHeader(*header);
        return true;
    }
    // The day's largest number plus one, or the day's first; a number another workstation
    // took meanwhile passes to the next, without a word, as far as the numbering goes on.
    const double largest = shell::GetTodayMaxNo(m_capture.headerTable, QStringLiteral("f_bco"));
    double number = largest != 0 ? largest + 1
                                 : now.toDate().toString(QStringLiteral("yyyyMMdd001")).toDouble();
    qe::putProperty(*header, QStringLiteral("UserId"), shell::Session::current().userId);
    const qint16 added = saveRenumbering(
        number, [&number] { return number + 1; }, [](double) {},
        [&] {
            qe::putProperty(*header, QStringLiteral("Bco"), number);
            return addHeader(*header);
        });
    if (added != 1)
        return false;
    m_txtBCo->setText(QString::number(number, 'f', 0));
    m_tree->setEnabled(true);
    LoadMonthTree();
    SelectDocumentNode();
    return true;
}

bool CaptureWindow::showDocument(const QTreeWidgetItem *node)
{
    bool isDocument = false;
    const qint64 number = node->text(0).toLongLong(&isDocument);
    clearLowerGrid();
    m_upper->setMaxRows(0);
    if (!isDocument) {
        clearHeader();
        // No document: no entry chosen in any of the three lists, whatever codes they hold.
        for (HeaderList list : HeaderLists) {
            headerList(list)->setCurrentIndex(-1);
            headerName(list)->clear();
        }
        return false;
    }
    std::unique_ptr<qe::Record> header = blankHeader();
    readHeader(double(number), *header);
    m_header->show(*header);
    if (m_txtQo) {
        const double note = qe::getProperty(*header, QStringLiteral("Qo")).toDouble();
        m_txtQo->setText(note == 0 ? QString() : qe::numberText(note));
    }
    m_lbluserid->setText(qe::getProperty(*header, QStringLiteral("UserId")).toString());
    showHeaderCodes(qe::getProperty(*header, QStringLiteral("Gx")).toString(),
                    qe::getProperty(*header, QStringLiteral("Bm")).toString(),
                    qe::getProperty(*header, QStringLiteral("Sb")).toString());
    return true;
}

void CaptureWindow::clearHeader()
{
    shell::ClearForm(*this);
}

void CaptureWindow::storeRowsShowingProgress(int first, int last,
                                             const std::function<void(int)> &store)
{
    m_messageShown.stop();
    centrePanel();
    // The rows are counted in 16 bits, the range taken once before the first row: a range
    // beyond them ends the update with its error before any row is stored, the panel left
    // shown.
    const qint16 from = int16Value(first);
    const qint16 to = int16Value(last);
    for (int row = from; row <= to; ++row) {
        // Each row's change traps its own error, as a change typed into it does: its message
        // is told and the update goes on with the next row.
        trapped([&] { store(row); });
        m_lblErrstr->setText(QString::number(row));
        // Painted at once: the rows are stored without letting other input in between.
        m_picErrstr->repaint();
    }
    m_picErrstr->hide();
}

void CaptureWindow::showInPanel(const QString &text)
{
    // Scanning locks every other control, the panel included; a locked message would draw
    // grey.
    m_picErrstr->setEnabled(true);
    m_lblErrstr->setEnabled(true);
    m_lblErrstr->setText(text);
    if (m_messageLabelSize.isValid())
        m_lblErrstr->resize(m_messageLabelSize);
    else
        m_lblErrstr->adjustSize();
    m_lblErrstr->move(0, 0);
    m_picErrstr->resize(m_lblErrstr->size());
    centrePanel();
}

void CaptureWindow::movePanelToCentre()
{
    const QSize outline = outerSize();
    m_picErrstr->move((outline.width() - m_picErrstr->width()) / 2,
                      (outline.height() - m_picErrstr->height()) / 2);
}

void CaptureWindow::centrePanel()
{
    movePanelToCentre();
    m_picErrstr->show();
    m_picErrstr->raise();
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
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, QStringLiteral("最近12个月扫描单据"));
    root->setExpanded(true);
    const bool everyone = right.ApprovedRight == 1;
    for (qint64 month : documentMonths()) {
        const QString prefix = everyone ? QString::number(month) : today;
        const QList<qint64> numbers =
            documentNumbers(prefix, everyone ? QString() : shell::Session::current().userId);
        if (numbers.isEmpty())
            return;
        QTreeWidgetItem *monthNode = m_tree->addNode(
            root, prefix.left(4) + u'-' + prefix.mid(4, 2) + QStringLiteral("月扫描单"));
        for (auto n = numbers.crbegin(); n != numbers.crend(); ++n)
            if (QString::number(*n).left(6) == prefix.left(6))
                m_tree->addNode(monthNode, QString::number(*n));
        // A flag of 0 shows today's month once; another goes on as the window declares.
        if (right.ApprovedRight == 0 ||
            (!everyone && m_capture.treeMonths == TreeMonths::OnlyForFlagOne))
            return;
    }
}

void CaptureWindow::SelectDocumentNode()
{
    if (QTreeWidgetItem *node = m_tree->findText(m_txtBCo->text()))
        m_tree->setCurrentItem(node);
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
    m_chkBC->showScanning(m_scanning);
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
    showInPanel(lines);
    // Scans go on being handled meanwhile; a message shown by one of them takes the panel
    // over for its own two seconds.
    m_messageShown.start();
}

bool CaptureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_txtBarCode || event->type() != QEvent::KeyPress)
        return FunctionWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (!m_scanning)
        trapped([this] { chkBC_Click(); });
    const QString code = m_txtBarCode->text().trimmed();
    // Enter or Tab ends a code whatever the shift state: Shift+Tab arrives as a back-tab.
    const bool endsScan = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                          key == Qt::Key_Backtab;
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
    // The design's rule on the window's outline, in twips: tree H - 400, grids W - left - 100,
    // the lower grid from (H - upper top) x factor down to H - 400. A step that would give a
    // size below nothing is passed over.
    const int h = outerSize().height();
    const int w = outerSize().width();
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
        movePanelToCentre();
}

} // namespace frame
