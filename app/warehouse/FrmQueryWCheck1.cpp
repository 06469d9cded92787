/*
 * Prints stock-count lines, or a blank list of items, as a report chosen by two pairs of radio
 * buttons. The mode pair runs through setBlank, which empties and locks the fields that the blank
 * list does not use. On a print click cmdPrint_Click pairs the file from templatePath with the SQL
 * from reportStatement. Both read the same buttons at that moment, so a change to the modes or
 * groupings has to be made in both.
 */
#include "FrmQueryWCheck1.h"

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/Session.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/ListChoice.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// The inner joins drop a count line that has no header or no item record, while the left join
// keeps lines when there is no company row. F_ChkQty 12 against F_AccQty 10 gives F_cyQty 2 and
// 盘盈; 8 against 10 gives -2 and 盘亏. The text ends without a where, which reportStatement relies on
// when it appends conditions.
const QString NoteLines =
    u"select h.F_ChkNo, h.F_ChkDate, i.F_ItemNo, i.F_EmpID, i.F_PlaceID, i.F_AccQty, "
    "i.F_ChkQty, i.F_ChkQty - i.F_AccQty as F_cyQty, "
    "case when i.F_ChkQty - i.F_AccQty > 0 then '盘盈' "
    "when i.F_ChkQty - i.F_AccQty = 0 then '盘平' else '盘亏' end as f_zt, "
    "concat(e.F_ItemName, '/', e.F_ItemDesc) as F_itemnamedesc, e.F_Unit, "
    "c.F_CompanyName as CA, c.F_CompanyEnglishName as CB "
    "from t_wchecki i join t_wcheckh h on h.F_ChkNo = i.F_ChkNo "
    "join t_eitem e on e.F_ItemNo = i.F_ItemNo left join t_scompany c on true"_s;

// Reads the item table alone, so it has no note, quantity or status columns to filter or sort on.
const QString BlankList =
    u"select e.F_ItemNo, concat(e.F_ItemName, '/', e.F_ItemDesc) as F_itemnamedesc, e.F_Unit, "
    "c.F_CompanyName as CA, c.F_CompanyEnglishName as CB from T_eitem e left join t_scompany c on true"_s;

} // namespace

FrmQueryWCheck1::FrmQueryWCheck1(QWidget *parent)
    : FunctionWindow({.formName = u"FrmQueryWCheck1"_s, .caption = u"物料盘点"_s, .centred = true},
                     parent),
      lysj(new QRadioButton(u"列印数据"_s)), kbgs(new QRadioButton(u"空白格式"_s)),
      optMOrder1(new QRadioButton(u"依盘点单号分组"_s)),
      optMOrder2(new QRadioButton(u"依仓管员分组"_s)), txtchkStat(new QLineEdit),
      txtCustStat(new QLineEdit), txtCustEnd(new QLineEdit), Cobcheck(new QComboBox)
{
    const std::pair<QWidget *, const char *> names[] = {
        {lysj, "lysj"},           {kbgs, "kbgs"},
        {optMOrder1, "optMOrder1"}, {optMOrder2, "optMOrder2"},
        {txtchkStat, "txtchkStat"}, {txtCustStat, "txtCustStat"},
        {txtCustEnd, "txtCustEnd"}, {Cobcheck, "Cobcheck"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    qe::widgets::allowTyping(*Cobcheck);
    // The note number and the status, off in the blank mode, stand grey there.
    for (QWidget *w : std::initializer_list<QWidget *>{txtchkStat, Cobcheck}) {
        QPalette greyWhenOff = w->palette();
        greyWhenOff.setColor(QPalette::Disabled, QPalette::Base, QColor(192, 192, 192));
        w->setPalette(greyWhenOff);
    }
    // Radio buttons under one parent exclude each other, so without two groups choosing a grouping
    // would uncheck the mode.
    auto *modes = new QButtonGroup(this);
    modes->addButton(lysj);
    modes->addButton(kbgs);
    auto *groups = new QButtonGroup(this);
    groups->addButton(optMOrder1);
    groups->addButton(optMOrder2);
    // Checked before the toggled handlers are connected below, so the opening choice does not run
    // setBlank.
    lysj->setChecked(true);
    optMOrder1->setChecked(true);

    auto *fields = new QGridLayout;
    fields->addWidget(lysj, 0, 0);
    fields->addWidget(kbgs, 0, 1);
    fields->addWidget(optMOrder1, 1, 0);
    fields->addWidget(optMOrder2, 1, 1);
    fields->addWidget(new QLabel(u"盘点单号"_s), 2, 0);
    fields->addWidget(txtchkStat, 2, 1, 1, 3);
    fields->addWidget(new QLabel(u"物料编号"_s), 3, 0);
    fields->addWidget(txtCustStat, 3, 1);
    fields->addWidget(new QLabel(u"至"_s), 3, 2);
    fields->addWidget(txtCustEnd, 3, 3);
    fields->addWidget(new QLabel(u"状态"_s), 4, 0);
    fields->addWidget(Cobcheck, 4, 1);
    auto *print = new QPushButton(u"预览报表"_s);
    print->setObjectName(u"cmdPrint"_s);
    auto *quit = new QPushButton(u"关闭(&C)"_s);
    quit->setObjectName(u"cmdQuit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    // A click on the mode already chosen changes nothing: the fields keep what was typed.
    handle(kbgs, &QRadioButton::toggled, [this](bool on) {
        if (on)
            setBlank(true);
    });
    handle(lysj, &QRadioButton::toggled, [this](bool on) {
        if (on)
            setBlank(false);
    });
    handle(print, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmQueryWCheck1::Form_Load()
{
    Cobcheck->addItems({u"盘盈"_s, u"盘平"_s, u"盘亏"_s});
    // Filling an empty combo box selects its first entry; without this reset the window would open
    // restricted to 盘盈.
    Cobcheck->setCurrentIndex(-1);
}

// Switches the mode and clears the item range either way. The note number and status are emptied
// only on entering the blank mode, where they are locked.
void FrmQueryWCheck1::setBlank(bool blank)
{
    {
        // Keeps the two setChecked calls from re-entering this method through the toggled
        // handlers. The block ends before the fields are cleared, so their own signals still go
        // out.
        const QSignalBlocker quietBlank(kbgs);
        const QSignalBlocker quietData(lysj);
        kbgs->setChecked(blank);
        lysj->setChecked(!blank);
    }
    txtCustStat->clear();
    txtCustEnd->clear();
    if (blank) {
        txtchkStat->clear();
        Cobcheck->setCurrentIndex(-1);
        Cobcheck->setEditText({});
    }
    // The item range is left out here because both queries filter on F_ItemNo.
    for (QWidget *w : std::initializer_list<QWidget *>{txtchkStat, Cobcheck, optMOrder1, optMOrder2})
        w->setEnabled(!blank);
}

qe::db::Statement FrmQueryWCheck1::reportStatement() const
{
    // Carried through the conditions so that the status test further down knows whether to open
    // with where or and.
    bool whereWritten = false;
    const std::optional<QVariant> first = frame::rangeText(*txtCustStat);
    const std::optional<QVariant> last = frame::rangeText(*txtCustEnd);
    if (kbgs->isChecked()) {
        qe::db::Statement statement{BlankList, {}};
        frame::addRangeCondition(statement, u"e.F_ItemNo"_s, first, last, whereWritten);
        statement.sql += u" order by e.F_ItemNo"_s;
        return statement;
    }
    qe::db::Statement statement{NoteLines, {}};
    // Only a first value is passed for the note number, unlike the item range with its two ends.
    frame::addRangeCondition(statement, u"h.F_ChkNo"_s, frame::rangeText(*txtchkStat), {},
                             whereWritten);
    frame::addRangeCondition(statement, u"i.F_ItemNo"_s, first, last, whereWritten);
    const QString state = Cobcheck->currentText().trimmed();
    // Typed text only picks one of three operators and never enters the SQL itself. An empty or
    // unknown status leaves compared empty, so lines of every status are listed.
    const QString compared = state == u"盘盈"_s   ? u">"_s
                             : state == u"盘平"_s ? u"="_s
                             : state == u"盘亏"_s ? u"<"_s
                                                  : QString();
    // With 盘平 and no other condition this appends " where i.F_ChkQty - i.F_AccQty = 0"; after
    // another condition it begins with " and ".
    if (!compared.isEmpty()) {
        statement.sql += (whereWritten ? u" and "_s : u" where "_s) +
                         u"i.F_ChkQty - i.F_AccQty %1 0"_s.arg(compared);
    }
    // Each group's lines together, as the chosen template groups them.
    statement.sql += optMOrder1->isChecked() ? u" order by h.F_ChkNo, i.F_No"_s
                                             : u" order by i.F_EmpID, h.F_ChkNo"_s;
    return statement;
}

QString FrmQueryWCheck1::templatePath() const
{
    // The blank mode is tested first because the grouping buttons stay checked while disabled.
    if (kbgs->isChecked())
        return uR"(\Warehouse\WCheck\RptWCheck4.dnr)"_s;
    return optMOrder1->isChecked() ? uR"(\Warehouse\WCheck\RptWCheck1.dnr)"_s
                                   : uR"(\Warehouse\WCheck\RptWCheck3.dnr)"_s;
}

void FrmQueryWCheck1::cmdPrint_Click()
{
    qe::report::reportSteps([this] {
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + templatePath());
        report.setStatement(reportStatement());
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace stockapp
