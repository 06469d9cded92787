/*
 * Edits the solutions of the knowledge base in t_oslt as cards, one record per window, with the
 * boxes and their checks declared in solutions(). The base window calls loadOwnSteps to fill the
 * lists and setAddDefaults to prepare a new record. The status list joins three fixed entries with
 * those already stored in the table, and the defaults pick from it by position, so the fixed
 * entries must come first and in their order. Leaving the item number runs item(), which supplies
 * the name.
 */
#include "FrmAOslt.h"

#include "ServiceLookups.h"

#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

#include <QComboBox>
#include <QLineEdit>

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;

namespace {

// The statuses every solution can take; others typed by users join them in the list.
const QStringList FixedStatuses = {u"公布"_s, u"内部"_s, u"检查"_s};

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// The date comes from the server, not from the workstation's clock, and is given as text because
// dateupdate is a plain line box.
QString today()
{
    return shell::GetServerDate().toDate().toString(u"yyyy-MM-dd"_s);
}

// The item a typed item number names: its number and name, or none.
std::optional<QVariantMap> item(const QString &number)
{
    qe::db::Cursor row =
        run(u"select F_ItemNo, F_ItemName from T_EItem where F_ItemNo = ?"_s, {number});
    if (!row.next())
        return std::nullopt;
    // The map's keys are the column names the fields are bound to in solutions(), and fills()
    // names f_itemname from it; the spelling has to agree.
    return QVariantMap{{u"f_itemcode"_s, row.value(0)}, {u"f_itemname"_s, row.value(1)}};
}

frame::CardDeclaration solutions()
{
    return {
        .form = {.window = {.formName = u"FrmAOslt"_s,
                             .caption = u"知识库解决方案"_s,
                             .logCode = u"Aap042"_s,
                             .loadsGridLayouts = true,
                             .emptyCatalogueKeepsToolbar = true},
                 .toolbarName = u"tlbAoslt"_s,
                 // The fields in the table's column order, each bound to its column.
                 .fields =
                     {field(u"sltcode"_s, u"f_sltcode"_s, u"编号"_s).at(0, 1, 2),
                      field(u"statusnum"_s, u"f_statusnum"_s, u"状态"_s)
                          .as(FieldKind::EditableList)
                          .read(ReadAs::Trimmed)
                          .at(0, 0),
                      // An item number the item master lacks empties both item boxes and
                      // nothing more: the focus goes on where the clerk moved it.
                      field(u"itemcode"_s, u"f_itemcode"_s, u"物料代码"_s)
                          .check(Check::lookUp(item, {})
                                     .fills({u"f_itemname"_s})
                                     .asTyped()
                                     .leavesFocus())
                          .at(1, 1),
                      field(u"itemname"_s, u"f_itemname"_s).at(1, 2),
                      field(u"createdby"_s, u"f_createdby"_s, u"更新人"_s)
                          .as(FieldKind::List)
                          .read(ReadAs::Trimmed)
                          .at(1, 0),
                      field(u"owner"_s, u"f_owner"_s, u"所有人"_s)
                          .as(FieldKind::List)
                          .read(ReadAs::Trimmed)
                          .at(2, 0),
                      field(u"dateupdate"_s, u"f_dateupdate"_s, u"更新日期"_s).at(2, 1, 2),
                      field(u"subject"_s, u"f_subject"_s, u"解决方案"_s)
                          .read(ReadAs::Trimmed)
                          .check(Check::required(u"解决方案不能为空，请填写"_s))
                          .at(3, 0, 3),
                      field(u"symptom"_s, u"f_symptom"_s, u"问题描述"_s)
                          .as(FieldKind::Lines)
                          .at(4, 0, 3),
                      field(u"cause"_s, u"f_cause"_s, u"原因"_s).as(FieldKind::Lines).on(u"描述"_s),
                      field(u"descriptio"_s, u"f_descriptio"_s, u"注释"_s)
                          .as(FieldKind::Lines)
                          .on(u"描述"_s)
                          .at(1, 0)},
                 .commands = frame::cardCommands()},
        .findCaption = u"编号"_s,
        .keyField = u"sltcode"_s,
        .table = u"t_oslt"_s,
        .keyColumn = u"f_sltcode"_s,
        .attachmentType = u"oslt"_s,
        .pages = {u"描述"_s, u"附件"_s},
    };
}

} // namespace

FrmAOslt::FrmAOslt(QWidget *parent) : CardWindow(solutions(), parent)
{
    // The user cannot type into these two boxes, but setText still works on them, which is how the
    // date gets in.
    sltcode().setEnabled(false);
    dateupdate().setEnabled(false);
    for (QComboBox *list : {&statusnum(), &createdby(), &owner()})
        list->setMinimumWidth(120);
}

void FrmAOslt::loadOwnSteps()
{
    fillUserLists(*this);
    // Cleared first, so that running this step again does not list the statuses twice.
    statusnum().clear();
    statusnum().addItems(FixedStatuses);
    // The fixed three are left out because they are already listed; a fourth needs another
    // placeholder and parameter here. Null fails the comparison with '' and is dropped like an
    // empty status. With 公布, 草稿 and an empty one stored, the list becomes 公布, 内部, 检查, 草稿.
    qe::db::Cursor statuses = run(u"select distinct f_statusnum from t_oslt "
                                  "where f_statusnum <> '' and f_statusnum not in (?, ?, ?)"_s,
                                  {FixedStatuses[0], FixedStatuses[1], FixedStatuses[2]});
    while (statuses.next())
        statusnum().addItem(statuses.value(0).toString());
    // A combo box selects its first entry when an empty list is filled, so the choice is taken
    // back here.
    statusnum().setCurrentIndex(-1);
    dateupdate().setText(today());
}

// A user who is not in the lists gives index -1 and leaves them without a choice.
void FrmAOslt::setAddDefaults()
{
    dateupdate().setText(today());
    const QString user = shell::Session::current().userId;
    createdby().setCurrentIndex(createdby().findText(user));
    owner().setCurrentIndex(owner().findText(user));
    // Index 2 is 检查, the last of FixedStatuses; reordering that list changes the default.
    statusnum().setCurrentIndex(2);
}

} // namespace suiteapp
