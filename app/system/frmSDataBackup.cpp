#include "frmSDataBackup.h"

#include "BackupTasks.h"
#include "DatabaseTools.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ListChoice.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sysapp {

using qe::widgets::Grid;
using qe::widgets::GridCellType;
using qe::widgets::GridColumn;

namespace {

const QString mark = QStringLiteral("√");

// How a kind's list and buttons are named and laid out.
struct KindDesign {
    ScheduleKind kind;
    const char *tab, *grid, *label, *name; // name: Day, Week, Month
    const char *dayHeader;                 // the day column's header; none for a daily list
};

const KindDesign kindDesigns[] = {
    {ScheduleKind::Daily, "日备份", "vasDay", "lblDayPath", "Day", nullptr},
    {ScheduleKind::Weekly, "周备份", "vasWeek", "lblWeekPath", "Week", "星期"},
    {ScheduleKind::Monthly, "月备份", "vasMonth", "lblMonthPath", "Month", "日期"},
};

bool onOtherMachine(const QString &path)
{
    return path.startsWith(QStringLiteral("\\\\")) || path.startsWith(QStringLiteral("//"));
}

} // namespace

struct frmSDataBackup::KindControls {
    ScheduleKind kind;
    Grid *grid;
    QLabel *path;
    // Columns: the mark, the day (weekly and monthly), the time, the content.
    int dayCol, timeCol, contentCol;
};

frmSDataBackup::frmSDataBackup(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("frmSDataBackup"),
                      .caption = QStringLiteral("系统-数据备份"),
                      .logCode = QStringLiteral("Sap010"),
                      .centred = true},
                     parent),
      cboSelBak(new QComboBox), cmdBackup(new QPushButton(QStringLiteral("立即备份"))),
      bakBar(new QProgressBar)
{
    cboSelBak->setObjectName(QStringLiteral("cboSelBak"));
    qe::widgets::allowTyping(*cboSelBak);
    cmdBackup->setObjectName(QStringLiteral("cmdBackup"));
    bakBar->setObjectName(QStringLiteral("bakBar"));
    bakBar->setRange(1, 100);
    bakBar->setValue(1);

    auto *manual = new QGroupBox(QStringLiteral("手工备份"));
    auto *manualRows = new QGridLayout(manual);
    manualRows->addWidget(new QLabel(QStringLiteral("备份内容")), 0, 0);
    manualRows->addWidget(cboSelBak, 0, 1);
    manualRows->addWidget(cmdBackup, 0, 2);
    manualRows->addWidget(new QLabel(QStringLiteral("备份进度")), 1, 0);
    manualRows->addWidget(bakBar, 1, 1, 1, 2);
    manualRows->setColumnStretch(1, 1);

    auto *automatic = new QGroupBox(QStringLiteral("自动备份"));
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("SSTab1"));
    for (const KindDesign &d : kindDesigns) {
        const bool daily = !d.dayHeader;
        KindControls k{d.kind, new Grid, new QLabel, daily ? 0 : 2, daily ? 2 : 3, daily ? 3 : 4};
        k.grid->setObjectName(QString::fromLatin1(d.grid));
        k.path->setObjectName(QString::fromLatin1(d.label));
        k.path->setFrameShape(QFrame::StyledPanel);
        k.grid->setMaxCols(k.contentCol);
        GridColumn markColumn{.header = QStringLiteral("选中"), .width = 5, .locked = true};
        markColumn.format.type = GridCellType::Static;
        markColumn.format.alignment = Qt::AlignCenter;
        k.grid->setColumn(1, markColumn);
        if (!daily) {
            GridColumn dayColumn{.header = QString::fromUtf8(d.dayHeader), .width = 9};
            dayColumn.format.type = GridCellType::ComboBox;
            dayColumn.format.items =
                d.kind == ScheduleKind::Monthly ? monthDays() : weekdayTexts();
            k.grid->setColumn(k.dayCol, dayColumn);
        }
        GridColumn timeColumn{.header = QStringLiteral("备份时间"), .width = 10};
        timeColumn.format.maxLength = 8;
        k.grid->setColumn(k.timeCol, timeColumn);
        GridColumn contentColumn{.header = QStringLiteral("备份内容"), .width = 22};
        contentColumn.format.type = GridCellType::ComboBox;
        k.grid->setColumn(k.contentCol, contentColumn);
        k.grid->setOperationMode(Grid::OperationMode::ExtendedSelection);

        auto *page = new QWidget;
        auto *pageRows = new QGridLayout(page);
        pageRows->addWidget(new QLabel(QStringLiteral("备份路径：")), 0, 0);
        pageRows->addWidget(k.path, 0, 1, 1, 4);
        pageRows->addWidget(k.grid, 1, 0, 1, 5);
        const QString name = QString::fromLatin1(d.name);
        const struct {
            const char *caption, *command;
            std::function<void()> click;
            ErrorBox box = {};
        } buttons[] = {{"增加", "Add", [this, d] { addRow(d.kind); }},
                       {"删除", "Del", [this, d] { deleteMarkedRows(d.kind); }},
                       {"选择备份路径", "Path", [this, d] { choosePath(d.kind); }},
                       // A save's unforeseen error shows under the caption, critical icon.
                       {"保存", "Save", [this, d] { saveSchedule(d.kind); }, ErrorBox::critical()}};
        int col = 0;
        for (const auto &b : buttons) {
            auto *button = new QPushButton(QString::fromUtf8(b.caption));
            button->setObjectName(QStringLiteral("cmd") + name + QString::fromLatin1(b.command));
            pageRows->addWidget(button, 2, col++);
            handle(button, &QPushButton::clicked, [click = b.click](bool) { click(); }, b.box);
        }
        tabs->addTab(page, QString::fromUtf8(d.tab));
        handle(k.grid, &Grid::cellClicked, [grid = k.grid](int col, int row) {
            if (col == 1 && row >= 1)
                grid->setText(row, 1, grid->text(row, 1) == mark ? QString() : mark);
        });
        m_kinds.append(k);
    }
    auto *cmdExport = new QPushButton(QStringLiteral("导出备份列表"));
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    auto *cmdImport = new QPushButton(QStringLiteral("导入备份列表"));
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    auto *automaticRows = new QGridLayout(automatic);
    automaticRows->addWidget(tabs, 0, 0, 1, 3);
    automaticRows->addWidget(
        new QLabel(QStringLiteral("无论是否选中，保存时列表中的内容都将保存！")), 1, 0);
    automaticRows->addWidget(cmdExport, 1, 1);
    automaticRows->addWidget(cmdImport, 1, 2);
    automaticRows->addWidget(
        new QLabel(QStringLiteral(
            "要使用自动备份，请确认您具有windows系统管理员的权限并开启了任务计划服务！")),
        2, 0, 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(manual);
    layout->addWidget(automatic, 1);
    resize(640, 520);

    // The backup's unforeseen error shows under the caption with the information icon.
    handle(cmdBackup, &QPushButton::clicked, [this](bool) { cmdBackup_Click(); },
           ErrorBox{qe::ui::Icon::Information, {}});
    handle(cmdExport, &QPushButton::clicked, [this](bool) { cmdExport_Click(); },
           ErrorBox::critical());
    handle(cmdImport, &QPushButton::clicked, [this](bool) { cmdImport_Click(); },
           ErrorBox::critical());
}

frmSDataBackup::~frmSDataBackup() = default;

Grid &frmSDataBackup::scheduleGrid(ScheduleKind kind) const
{
    return *m_kinds[int(kind)].grid;
}

QLabel &frmSDataBackup::pathLabel(ScheduleKind kind) const
{
    return *m_kinds[int(kind)].path;
}

bool frmSDataBackup::isBackingUp() const
{
    return m_backup && m_backup->isRunning();
}

void frmSDataBackup::sayHere(const QString &text) const
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information, windowTitle());
}

// A backup once begun runs to its end, as 立即备份 waits for it: closing the window (also by
// 关闭所有 or 退出) waits for the dump and its message before the window goes.
void frmSDataBackup::closeEvent(QCloseEvent *event)
{
    if (isBackingUp())
        m_backup->waitForEnd();
    FunctionWindow::closeEvent(event);
}

// The company database's tables as the server lists them now: the backup content list takes
// them at load, each schedule row when it is made, and a schedule's save checks its rows
// against them, so a table made while the window is open can be scheduled.
static QStringList companyTables()
{
    QStringList tables;
    for (qe::db::Cursor c = qe::db::Connection::ofThread().exec({QStringLiteral("show tables;")});
         c.next();)
        tables.append(c.value(0).toString());
    return tables;
}

void frmSDataBackup::Form_Load()
{
    m_tables = companyTables();
    cboSelBak->addItem(WholeDatabase);
    cboSelBak->addItems(m_tables);
    LoadScheduleLists();
}

void frmSDataBackup::LoadScheduleLists()
{
    for (const KindControls &k : m_kinds) {
        const ScheduleList list = readSchedule(k.kind);
        k.path->setText(list.folder);
        k.grid->setMaxRows(int(list.rows.size()));
        for (int n = 1; n <= list.rows.size(); ++n) {
            FillRowContentList(k.kind, n);
            const ScheduleRow &row = list.rows[n - 1];
            if (k.dayCol)
                k.grid->setText(n, k.dayCol, row.day);
            k.grid->setText(n, k.timeCol, row.time);
            k.grid->setText(n, k.contentCol, row.content);
        }
    }
}

void frmSDataBackup::FillRowContentList(ScheduleKind kind, int row)
{
    const KindControls &k = m_kinds[int(kind)];
    k.grid->setCellList(row, k.contentCol, companyTables() << WholeDatabase);
}

ScheduleRow frmSDataBackup::rowOf(ScheduleKind kind, int row) const
{
    const KindControls &k = m_kinds[int(kind)];
    return {k.dayCol ? k.grid->text(row, k.dayCol) : QString(), k.grid->text(row, k.timeCol),
            k.grid->text(row, k.contentCol)};
}

void frmSDataBackup::cmdBackup_Click()
{
    if (isBackingUp())
        return;
    const QString content = cboSelBak->currentText();
    if (const QString error = backupContentError(content, m_tables); !error.isEmpty()) {
        sayHere(error);
        return;
    }
    const QString name = backupFileName(backupStamp(shell::GetServerTime().toDateTime()), content);
    const QString chosen = qe::ui::chooseFile(
        this,
        {.kind = qe::ui::FileDialog::Save, .fileName = name, .filter = QStringLiteral("*.bak")});
    // A cancelled dialog is the click's error: its description is shown and nothing written.
    if (chosen.isEmpty()) {
        sayHere(qe::ui::cancelledDialogText());
        return;
    }
    if (onOtherMachine(chosen)) {
        sayHere(QStringLiteral("不允许备份到其他机器上，请选择本机目录！"));
        return;
    }
    // The dump always takes the proposed name; the dialog only chooses its folder.
    const QString file = QFileInfo(chosen).dir().filePath(name);
    delete m_backup;
    m_backup = new BackupRun(this);
    connect(m_backup, &BackupRun::finished, this, [this](const QString &error) {
        bakBar->setValue(100);
        cmdBackup->setEnabled(true);
        if (error.isEmpty())
            sayHere(QStringLiteral("备份成功！"));
        else
            sayHere(QStringLiteral("备份失败：") + error);
        Q_EMIT backupEnded();
    });
    m_backup->start(content, file);
    cmdBackup->setEnabled(false);
    bakBar->setValue(30);
}

void frmSDataBackup::addRow(ScheduleKind kind)
{
    Grid &grid = *m_kinds[int(kind)].grid;
    grid.setOperationMode(Grid::OperationMode::Normal);
    grid.setMaxRows(grid.maxRows() + 1);
    FillRowContentList(kind, grid.maxRows());
    grid.setActiveCell(grid.maxRows(), 2);
}

void frmSDataBackup::deleteMarkedRows(ScheduleKind kind)
{
    Grid &grid = *m_kinds[int(kind)].grid;
    for (int row = grid.maxRows(); row >= 1; --row)
        if (grid.text(row, 1) == mark)
            grid.deleteRow(row);
}

void frmSDataBackup::choosePath(ScheduleKind kind)
{
    QLabel &label = *m_kinds[int(kind)].path;
    const QString folder = qe::ui::chooseFile(
        this, {.kind = qe::ui::FileDialog::Folder, .caption = QStringLiteral("选择目录:")});
    label.setText(folder);
    if (onOtherMachine(folder)) {
        qe::ui::msgBox(QStringLiteral("请选择本地路径！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, windowTitle());
        label.clear();
    }
}

void frmSDataBackup::saveSchedule(ScheduleKind kind)
{
    const KindControls &k = m_kinds[int(kind)];
    if (k.path->text().isEmpty()) {
        sayHere(QStringLiteral("请先选择备份路径！"));
        return;
    }
    ScheduleList list{k.path->text(), {}};
    const QStringList tables = companyTables();
    for (int row = 1; row <= k.grid->maxRows(); ++row) {
        list.rows.append(rowOf(kind, row));
        if (const QString error = scheduleRowError(kind, list.rows.last(), tables); !error.isEmpty()) {
            sayHere(error);
            return;
        }
    }
    saveBackupTasks(kind, list);
    for (qsizetype n = 0; n < list.rows.size(); ++n)
        sayHere(QStringLiteral("创建自动备份成功！"));
}

// The settings file copied whole: read first, written beside the target and put in its place
// only once written, so a failed copy (or a file copied onto itself) leaves the target as it
// was. A file that cannot be read to its end or written is told in the file system's own words.
static void replaceWith(const QString &from, const QString &to)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw qe::ui::StepFailed(source.errorString());
    const QByteArray content = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throw qe::ui::StepFailed(source.errorString());
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(content) != content.size() ||
        !target.commit())
        throw qe::ui::StepFailed(target.errorString());
}

void frmSDataBackup::cmdExport_Click()
{
    const QString file = qe::ui::chooseFile(
        this, {.kind = qe::ui::FileDialog::Save, .filter = QStringLiteral("所有文件(*.*)")});
    if (file.isEmpty())
        return;
    replaceWith(configIniPath(), file);
}

void frmSDataBackup::cmdImport_Click()
{
    const QString file = qe::ui::chooseFile(
        this, {.kind = qe::ui::FileDialog::Open, .filter = QStringLiteral("所有文件(*.*)")});
    if (file.isEmpty())
        return;
    replaceWith(file, configIniPath());
    for (const KindControls &k : m_kinds)
        k.grid->setOperationMode(Grid::OperationMode::ExtendedSelection);
    LoadScheduleLists();
}

} // namespace sysapp
