/*
 * Keeps the cards that tie one serial number to a customer and an item, in a window whose boxes,
 * pages and table come from the declaration in cards(). The base window calls the overridden steps
 * for lists, defaults, record lists and inserts, while leaving a box runs a lookup that fills its
 * neighbours. The serial in internalsn links the parts: cards are found by it, insertRecord tests
 * it for duplicates, and loadOwnLists uses it to select the calls. The serial and item lookups
 * change nothing while the window is in viewing mode.
 */
#include "FrmAOins.h"

#include "ServiceLookups.h"
#include "app/frame/LostFocus.h"
#include "app/shell/Session.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;
using frame::Stored;

namespace {

// Runs on the calling thread's own connection. Values belong in params, bound to the question
// marks in order, so that typed text never becomes part of the statement.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// The field names given here are the keys every field<...>() call in this file uses, and the page
// names are what page() is asked for, so a rename must be made in both places. The user searches
// by serial (keyField, findColumn), while the table's key column is the number F_insid, which the
// insid box carries.
frame::CardDeclaration cards()
{
    const QString general = u"常规"_s;
    return {
        .form = {.window = {.formName = u"FrmAOins"_s,
                             .caption = u"服务跟踪卡"_s,
                             .logCode = u"Aap044"_s,
                             .loadsGridLayouts = true,
                             .emptyCatalogueKeepsToolbar = true},
                 .toolbarName = u"tlbAoins"_s,
                 .fields =
                     {field(u"insid"_s, u"F_insid"_s).at(0, 2),
                      field(u"cstmrcode"_s, u"F_cstmrcode"_s, u"客户代码"_s)
                          .read(ReadAs::Trimmed)
                          .check(Check::required(u"客户不能为空，请填写"_s))
                          .at(0, 0),
                      field(u"internalsn"_s, u"F_internalsn"_s, u"序列号"_s)
                          .read(ReadAs::Trimmed)
                          .check(Check::required(u"序列号不能为空，请填写"_s))
                          .at(0, 1),
                      // Stored as typed, but blanks alone are no item number.
                      field(u"itemcode"_s, u"F_itemcode"_s, u"物料编码"_s)
                          .check(Check::satisfies(
                              [](const QString &text) { return !text.trimmed().isEmpty(); },
                              u"物料编码不能为空，请填写"_s))
                          .at(2, 1),
                      field(u"cstmrname"_s, u"F_cstmrname"_s, u"客户名称"_s)
                          .read(ReadAs::Trimmed)
                          .at(1, 0),
                      field(u"manufsn"_s, u"F_manufsn"_s, u"制造商序列号"_s).at(1, 1),
                      field(u"cntctcode"_s, u"F_cntctcode"_s, u"联系人"_s)
                          .read(ReadAs::Trimmed)
                          .at(2, 0),
                      field(u"tel"_s, u"F_tel"_s, u"电话号码"_s).read(ReadAs::Trimmed).at(3, 0),
                      field(u"itemname"_s, u"F_itemname"_s, u"物料描述"_s).at(3, 1),
                      field(u"status"_s, u"F_status"_s, u"状态"_s).as(FieldKind::List).at(4, 0),
                      field(u"repicins"_s, u"F_repicins"_s, u"前序列号"_s).at(4, 1),
                      field(u"technician"_s, u"F_technician"_s, u"技术员"_s).at(5, 0),
                      field(u"repbyins"_s, u"F_repbyins"_s, u"后序列号"_s)
                          .read(ReadAs::Trimmed)
                          .at(5, 1),
                      field(u"deliveryno"_s, u"F_deliveryno"_s, u"送货单号"_s).on(general).at(0, 0),
                      field(u"createdby"_s, u"F_createdby"_s, u"创建人"_s)
                          .as(FieldKind::List)
                          .on(general)
                          .at(0, 1),
                      field(u"invoicenum"_s, u"F_invoicenum"_s, u"发票编号"_s).on(general).at(1, 0),
                      field(u"owner"_s, u"F_owner"_s, u"所有人"_s)
                          .as(FieldKind::List)
                          .on(general)
                          .at(1, 1),
                      field(u"instlction"_s, u"F_instlction"_s, u"安装地址"_s).on(general).at(2, 0),
                      field(u"remark"_s, u"F_remark"_s, u"备注"_s)
                          .as(FieldKind::Lines)
                          .read(ReadAs::Trimmed)
                          .on(general)
                          .at(3, 0)},
                 .commands = frame::cardCommands()},
        .findCaption = u"序列号"_s,
        .keyBoxTest = frame::KeyBoxTest::Locked,
        .keyField = u"internalsn"_s,
        .table = u"t_oins"_s,
        .keyColumn = u"F_insid"_s,
        .numberField = u"insid"_s,
        .findColumn = u"F_internalsn"_s,
        .attachmentType = u"oins"_s,
        .pages = {general, u"服务调用"_s, u"附件"_s},
        .stored = {{u"deliveryno"_s, Stored::Number}, {u"invoicenum"_s, Stored::Number}},
        .furtherButtons = {u"cmdQueryBCust"_s},
    };
}

} // namespace

FrmAOins::FrmAOins(QWidget *parent) : CardWindow(cards(), parent)
{
    // The number box stays on the form because insertRecord writes the new key into it; it is only
    // hidden from the user.
    field<QLineEdit>(u"insid"_s).hide();
    field<QComboBox>(u"status"_s).addItems({u"活动"_s, u"退货"_s, u"终止"_s, u"外借"_s, u"维修"_s});
    auto *finder = new QPushButton(u"..."_s);
    finder->setFixedWidth(32);
    // The same name stands under furtherButtons in cards(), so the two have to change together.
    finder->setObjectName(u"cmdQueryBCust"_s);
    frame::placeBeside(field(u"cstmrcode"_s), finder);

    QWidget &callsPage = page(u"服务调用"_s);
    m_calls = new qe::widgets::Grid(&callsPage);
    m_calls->setObjectName(u"grdoscl"_s);
    const QStringList headers = {u"调用编号"_s, u"服务日期"_s, u"主题"_s, u"物料号"_s,
                                 u"序列号"_s,   u"客户名称"_s, u"状态"_s};
    m_calls->setMaxCols(int(headers.size()));
    // Grid columns count from 1 and the list from 0, hence col - 1. The subject, column 3, gets
    // width 20 and the others 11.
    for (int col = 1; col <= headers.size(); ++col)
        m_calls->setColumn(col, {headers[col - 1], col == 3 ? 20.0 : 11.0});
    (new QVBoxLayout(&callsPage))->addWidget(m_calls);

    handle(finder, &QPushButton::clicked, [this](bool) { findCustomer(*this); });
    frame::onLostFocus(field(u"cstmrcode"_s), [this] { lookUpCustomer(*this); });
    // Either serial box can start the search; each passes its own name and the t_bcprint column
    // that holds its kind of serial.
    frame::onLostFocus(field(u"internalsn"_s),
                       [this] { lookUpSerial(u"internalsn"_s, u"F_IntrSerial"_s); });
    frame::onLostFocus(field(u"manufsn"_s),
                       [this] { lookUpSerial(u"manufsn"_s, u"F_SuppSerial"_s); });
    frame::onLostFocus(field(u"itemcode"_s), [this] { lookUpItem(); });
    // Row 0 is the header, whose double click edits the heading. Any other row opens the call
    // whose number stands in column 1, so f_callid must stay first in the select of loadOwnLists.
    handle(m_calls, &qe::widgets::Grid::cellDoubleClicked, [this](int col, int row) {
        if (row == 0)
            return shell::frmAEditGrid::editHeader(*m_calls, col, row);
        frame::openFoundBeside(u"FrmAOscl"_s, *this, m_calls->text(row, 1));
    });
}

void FrmAOins::loadOwnSteps()
{
    fillUserLists(*this);
}

// The user's entry is looked up by text, so both lists must be filled beforehand. A user who is
// not listed gives index -1, which leaves the list without a choice. Status index 0 is the first
// entry added in the constructor, 活动.
void FrmAOins::setAddDefaults()
{
    const QString user = shell::Session::current().userId;
    for (const QString &list : {u"createdby"_s, u"owner"_s})
        field<QComboBox>(list).setCurrentIndex(field<QComboBox>(list).findText(user));
    field<QComboBox>(u"status"_s).setCurrentIndex(0);
}

void FrmAOins::loadOwnLists()
{
    // The calls of the card's serial; a failure says so and the find goes on.
    trapped([this] {
        // Emptied before the query, so that a query that fails cannot leave the previous card's
        // calls on show.
        m_calls->setMaxRows(0);
        qe::db::Cursor calls = run(u"select f_callid, F_createdate, f_subject, f_itemcode, "
                                   "f_internalsn, f_cstmrname, f_status from t_oscl "
                                   "where f_internalsn = ?"_s,
                                   {field<QLineEdit>(u"internalsn"_s).text()});
        while (calls.next()) {
            const int row = m_calls->maxRows() + 1;
            m_calls->setMaxRows(row);
            // Seven columns are selected and seven headers declared in the same order; a column
            // added to one needs the other and this bound changed too.
            for (int col = 1; col <= 7; ++col)
                m_calls->setValue(row, col, calls.value(col - 1));
        }
    });
}

// Numbers the new card, refuses a serial that another card already has, and leaves the writing to
// the base class. Returning false means nothing was inserted.
bool FrmAOins::insertRecord()
{
    // max() over an empty table still gives one row, holding null, which reads as 0, so the first
    // card gets 1. With 57 as the largest number the new card gets 58.
    qe::db::Cursor largest = run(u"select max(F_insid) from t_oins"_s);
    largest.next();
    field<QLineEdit>(u"insid"_s).setText(QString::number(largest.value(0).toLongLong() + 1));
    // The serial is compared trimmed, as its box is read for storing, so blanks around it do not
    // hide a duplicate. On refusal the number stays in the hidden box and is worked out again at
    // the next attempt.
    if (run(u"select 1 from t_oins where F_internalsn = ?"_s,
            {field<QLineEdit>(u"internalsn"_s).text().trimmed()})
            .next()) {
        say(u"序列号已经存在，请确认"_s);
        return false;
    }
    return CardWindow::insertRecord();
}

// box names the field that was left and column the t_bcprint column to search. column is put into
// the SQL text itself, so it must be a column name fixed in the program, while the serial is bound
// as a parameter. A serial the table does not know leaves all boxes as they are.
void FrmAOins::lookUpSerial(const QString &box, const QString &column)
{
    auto &typed = field<QLineEdit>(box);
    if (typed.text().isEmpty() || windowMode() == frame::WindowMode::Viewing)
        return;
    const QString customer = field<QLineEdit>(u"cstmrcode"_s).text();
    // The owner check further down compares with this customer, so a serial typed before the
    // customer is cleared and has to be entered again.
    if (customer.isEmpty()) {
        say(u"请先输入客户编码"_s);
        typed.clear();
        return;
    }
    qe::db::Cursor serial = run(u"select F_SuppSerial, F_IntrSerial, F_ItemCode, F_ItemName, "
                                "F_CardCode, greatest(F_GrntExp, F_ExpDate), now() "
                                "from t_bcprint where %1 = ?"_s.arg(column),
                                {typed.text()});
    if (!serial.next())
        return;
    // A different owner only brings a warning; the boxes are filled all the same. A serial without
    // an owner brings none.
    const QString owner = serial.value(4).toString();
    if (!owner.isEmpty() && owner != customer)
        say(u"客户代码不一致，请注意"_s);
    int at = 0;
    // The names follow the order of the first four selected columns, read as 0 to 3. The box that
    // was left is rewritten too, with the serial as stored.
    for (const QString &name : {u"manufsn"_s, u"internalsn"_s, u"itemcode"_s, u"itemname"_s})
        field<QLineEdit>(name).setText(serial.value(at++).toString());
    // The later of the guarantee and the expiry dates, by the server's clock; a serial with
    // neither date has none to pass.
    const QDateTime expiry = serial.value(5).toDateTime();
    // A null date becomes an invalid one, which sorts before every valid date and so fails the
    // first test. Dates up to 1899-12-30 count as no date as well.
    if (expiry.date() > QDate(1899, 12, 30) && serial.value(6).toDateTime() > expiry)
        say(u"产品已经过期，请检查"_s);
}

// Replaces the typed number by the one stored in T_EItem and fills the name. Unlike lookUpSerial,
// an unknown number empties both boxes, so no name stays beside a number it does not belong to.
void FrmAOins::lookUpItem()
{
    auto &code = field<QLineEdit>(u"itemcode"_s);
    if (code.text().isEmpty() || windowMode() == frame::WindowMode::Viewing)
        return;
    qe::db::Cursor item =
        run(u"select F_ItemNo, F_ItemName from T_EItem where F_ItemNo = ?"_s, {code.text()});
    const bool found = item.next();
    code.setText(found ? item.value(0).toString() : QString());
    field<QLineEdit>(u"itemname"_s).setText(found ? item.value(1).toString() : QString());
}

} // namespace suiteapp
