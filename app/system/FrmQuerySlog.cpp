/*
 * Builds the search form for the usage log and turns its four inputs into one parameterised query
 * for a report preview. Loading sets both days to the server's date, fills the two name lists and
 * then clears their choice, so an untouched form filters by date alone. A press of the preview
 * button reads the inputs anew, completes the SQL text and binds the values in the order in which
 * their question marks stand in it. The finished statement goes into the report, and the report to
 * a viewer window.
 */
#include "FrmQuerySlog.h"

#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/report/FrmReports.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/clsControl.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace sysapp {

namespace {

// Every entry whose user and window are known, once under one name of its right code (a code
// guards several windows), with the company's names, newest first. %1 narrows the names to
// the window asked for, so an entry is reported under that name; the conditions follow the
// where.
const QString ReportSql = QStringLiteral(
    "select l.F_StartTime, l.F_EndTime, l.F_IPAddress, u.F_User, m.F_ModuleName, c.CA, c.CB "
    "from T_SLog l join T_SUser u on u.F_UserID = l.F_UserID "
    "join (select F_ModuleID, min(F_ModuleName) F_ModuleName from T_SModule%1 "
    "group by F_ModuleID) m on m.F_ModuleID = l.F_ModuleID "
    "cross join (select max(F_CompanyName) CA, max(F_CompanyEnglishName) CB from T_SCompany) c "
    "where l.F_StartTime between ? and ?");

// The box takes typed text as well as a listed name, which is why the print step reads the current
// text and not an index.
QComboBox *nameList(const char *name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    qe::widgets::allowTyping(*list);
    return list;
}

} // namespace

FrmQuerySlog::FrmQuerySlog(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("FrmQuerySlog"),
                      .caption = QStringLiteral("系统日记"),
                      .centred = true},
                     parent)
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *page = new QWidget(tabs);
    tabs->addTab(page, QStringLiteral("系统日记"));
    m_starDate = new qe::widgets::DateEdit(page);
    m_starDate->setObjectName(QStringLiteral("StarDate"));
    m_endDate = new qe::widgets::DateEdit(page);
    m_endDate->setObjectName(QStringLiteral("EndDate"));
    m_user = nameList("txtuser", page);
    m_module = nameList("txtmodule", page);
    auto *fields = new QGridLayout(page);
    fields->addWidget(new QLabel(QStringLiteral("起始时间"), page), 0, 0);
    fields->addWidget(m_starDate, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("至"), page), 0, 2);
    fields->addWidget(m_endDate, 0, 3);
    fields->addWidget(new QLabel(QStringLiteral("用户名称"), page), 1, 0);
    fields->addWidget(m_user, 1, 1, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("模块名称"), page), 2, 0);
    fields->addWidget(m_module, 2, 1, 1, 3);
    // The empty row below the three field rows takes the spare height, so the fields stay together
    // at the top of the page.
    fields->setRowStretch(3, 1);

    m_print = new QPushButton(QStringLiteral("预览报表"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    auto *quit = new QPushButton(QStringLiteral("关闭(&C)"), this);
    quit->setObjectName(QStringLiteral("cmdQuit"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    resize(460, 220);

    handle(m_print, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmQuerySlog::Form_Load()
{
    // Both ends start on the same day; the print step widens that to the whole day.
    const qe::OleDate today = shell::GetServerDate();
    m_starDate->setValue(today);
    m_endDate->setValue(today);
    using qe::widgets::clsControl;
    // The if() turns a null name into a single blank. The print step trims before it tests for a
    // filter, so choosing that blank entry counts as no filter; the user list below works the same
    // way.
    clsControl::OperatorComBox(
        *m_module, {QStringLiteral("Select DISTINCT if(F_ModuleName is null,' ',F_ModuleName) "
                                   "F_ModuleName From T_SModule order by F_ModuleName")});
    clsControl::OperatorComBox(
        *m_user, {QStringLiteral("Select DISTINCT if(F_User is null,' ',F_User) F_User "
                                 "From T_SUser order by F_User")});
    // A combo box that is being filled can select its first entry, which would then narrow the
    // report unasked; index -1 leaves both boxes empty.
    m_module->setCurrentIndex(-1);
    m_user->setCurrentIndex(-1);
}

void FrmQuerySlog::cmdPrint_Click()
{
    qe::report::reportSteps([this] {
        const QDate first = m_starDate->value().toDate();
        const QDate last = m_endDate->value().toDate();
        const bool byModule = !m_module->currentText().trimmed().isEmpty();
        // For a code that guards windows "A" and "B", a run without a module shows the entry under
        // "A", the smallest name. Asking for "B" leaves only that name in the subquery, so the
        // entry shows "B" and the inner join drops entries of other codes.
        qe::db::Statement statement{
            ReportSql.arg(byModule ? QStringLiteral(" where F_ModuleName = ?") : QString())};
        // The module name is bound before the dates because its question mark stands in the joined
        // subquery, ahead of those in the where clause. With both filters the order is module,
        // start, end, user.
        if (byModule)
            statement.params << m_module->currentText();
        // Both ends are included: the same day in both boxes covers 00:00:00 to 23:59:59 of it. A
        // first day later than the last matches no entry.
        statement.params << QDateTime(first, QTime(0, 0, 0)) << QDateTime(last, QTime(23, 59, 59));
        if (const QString user = m_user->currentText().trimmed(); !user.isEmpty()) {
            // The base text ends inside its where clause, so a further condition can simply be
            // appended; it has to come before the order by.
            statement.sql += QStringLiteral(" and u.F_User = ?");
            statement.params << m_user->currentText();
        }
        statement.sql += QStringLiteral(" order by l.F_StartTime desc");
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath
                    + QStringLiteral(R"(\System\SLog\RptSlog.dnr)"));
        report.setStatement(std::move(statement));
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace sysapp
