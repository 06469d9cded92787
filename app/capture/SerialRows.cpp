#include "SerialRows.h"

#include "app/frame/Bindings.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/SerialGrid.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Record.h"
#include "platform/ui/MessageBox.h"

#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/suite/SerialRules.h"
#include "rules/warehouse/KeeperPlaceRules.h"

#include <optional>
#include <tuple>

namespace captureapp {

using namespace Qt::StringLiterals;

namespace {

enum Column {
    ItemCodeCol = 7,
    ItemNameCol = 8,
    ItemTypeCol = 9,
    WhsCodeCol = 10,
    WhsNameCol = 11,
    CardCodeCol = 13,
    CardNameCol = 14,
    LocatedCol = 15,
    StatusCol = 19,
    DirectionCol = 20,
};

// The first add is no retry; the question comes when the tenth retry, or any later one,
// still finds its number taken.
constexpr int RetriesBeforeAsking = 10;

void tell(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

// The serial master's largest system number plus one. Inside a transaction it is read past
// the transaction's snapshot and locked, so that a retake finds the numbers other workstations
// stored meanwhile and none takes the same one before this one commits.
double nextSystemNumber()
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    qe::db::Cursor max =
        qe::db::Connection::threadInTransaction()
            ? db.exec({u"select F_SysSerial from t_bcprint order by F_SysSerial desc, "
                       "F_LineNum desc limit 1 for update"_s,
                       {}})
            : db.exec({u"select coalesce(max(F_SysSerial), 0) from t_bcprint"_s, {}});
    return max.next() ? max.value(0).toDouble() + 1 : 1;
}

} // namespace

bool lookUpSerialCode(qe::widgets::Grid &grid, int row, int col, CodeText text)
{
    const QString code =
        text == CodeText::Trimmed ? grid.text(row, col).trimmed() : grid.text(row, col);
    if (col == ItemCodeCol) {
        core::clsEItem item;
        item.ItemNo = code;
        engrules::clsBusEItem().QueryByItemNo(item);
        if (item.ItemName.trimmed().isEmpty()) {
            tell(u"物料编码错误，请重新输入"_s);
            return false;
        }
        grid.setText(row, ItemNameCol, item.ItemName);
        grid.setText(row, ItemTypeCol, item.ChildType);
    } else if (col == WhsCodeCol) {
        core::clsWPlace place;
        place.PlaceID = code;
        stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place);
        if (place.PlaceName.trimmed().isEmpty()) {
            tell(u"仓库编码错误，请重新输入"_s);
            return false;
        }
        grid.setText(row, WhsNameCol, place.PlaceName);
    } else if (col == CardCodeCol) {
        qe::db::Cursor partner = qe::db::Connection::ofThread().exec(
            {u"select 'C', F_CustName, F_GoodsAddr1 from T_BCustom where F_CustNo = ? "
             "union all select 'S', F_Name, F_GoodsAddr1 from T_CProvider "
             "where F_ProviderNo = ?"_s,
             {code, code}});
        if (!partner.next()) {
            tell(u"伙伴编码错误，请重新输入"_s);
            return false;
        }
        grid.setText(row, CardNameCol,
                     partner.value(0).toString() + u"_"_s + partner.value(1).toString());
        grid.setText(row, LocatedCol, partner.value(2).toString());
    }
    return true;
}

void readSerialRow(const qe::widgets::Grid &grid, int row, qe::Record &record, bool direction,
                   BlankDate blank)
{
    for (int col = 2; col <= frame::SerialColumns; ++col) {
        if (col == 28 || col == 29 || (col == DirectionCol && !direction))
            continue;
        const QString property = frame::serialProperty(col);
        const QString text = grid.text(row, col).trimmed();
        if (col == StatusCol) {
            qe::putProperty(record, property, text == u"open" ? 1 : 2);
            continue;
        }
        const qe::Property *p = record.recordType().property(property);
        if (p && p->kind == qe::Kind::Date && text.isEmpty()) {
            if (blank == BlankDate::Emptied)
                qe::putProperty(record, property, QVariant::fromValue(qe::OleDate()));
            continue;
        }
        if (p && p->kind == qe::Kind::Date) {
            // Read as a date box reads it: the grid's own form, the forms dates are typed in
            // and the workstation's short forms.
            const std::optional<qe::OleDate> date = frame::shownDateOf(text);
            if (!date)
                throw qe::ui::StepFailed(QStringLiteral("日期 %1 不正确").arg(text));
            qe::putProperty(record, property, QVariant::fromValue(*date));
            continue;
        }
        frame::putText(record, property, text);
    }
}

void copyShared(const qe::Record &from, qe::Record &to)
{
    for (const qe::Property &p : to.recordType().properties())
        if (from.recordType().property(QString::fromLatin1(p.name)))
            p.put(to, qe::getProperty(from, QString::fromLatin1(p.name)));
}

bool serialStored(const qe::db::Conditions &conditions)
{
    QList<suite::clsbcprint> found;
    return suiterules::clsBusBcprint().QueryForSql(found, conditions) == 1;
}

bool addNumberedSerial(suite::clsbcprint &serial, const std::function<bool()> &alongside,
                       bool ownNumberFirst)
{
    suiterules::clsBusBcprint serials;
    // The number the serial comes with: the first add tries it, however often the trap runs
    // that add again.
    const double own = ownNumberFirst ? serial.SysSerial : 0;
    for (int retries = 0;; ++retries) {
        qint16 added = 0;
        // One attempt, begun from the same inputs each time it runs: the serial's own number
        // at the first add (when asked and it has one), else the next free one, and what goes
        // along once the serial is stored under it. A number found taken wrote nothing, so the
        // attempt ends as done and a transaction it runs in goes on.
        const auto attempt = [&]() -> qint16 {
            serial.SysSerial = retries == 0 && own != 0 ? own : nextSystemNumber();
            added = serials.AddRecord(serial);
            if (added == 1 && alongside && !alongside())
                added = 2;
            return added == 3 ? 1 : added;
        };
        // With what goes along, each attempt is one transaction: what fails along takes the
        // serial back; the question waits for no transaction.
        if (alongside) {
            if (qe::db::atomically(qe::db::Trap::error(), 2, attempt) != 1)
                return false;
        } else {
            attempt();
        }
        if (added != 3)
            return added == 1;
        if (retries >= RetriesBeforeAsking &&
            qe::ui::msgBox(u"序号有重复，请检查，继续请按确定，放弃请按取消"_s,
                           qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
            return false;
    }
}

QString storedElsewhere(const suite::clsbcprint &serial)
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    if (!serial.IntrSerial.isEmpty() &&
        db.exec({u"select 1 from t_bcprint where F_IntrSerial = ? and F_SysSerial <> ? "
                 "limit 1 for update"_s,
                 {serial.IntrSerial, serial.SysSerial}})
            .next())
        return u"序列号有重复，已经自动放弃"_s;
    if (!serial.Batchnum.isEmpty() &&
        db.exec({u"select 1 from t_bcprint where F_Batchnum = ? and F_ItemCode = ? and "
                 "F_SysSerial <> ? limit 1 for update"_s,
                 {serial.Batchnum, serial.ItemCode, serial.SysSerial}})
            .next())
        return u"批次编码有重复，已经自动放弃"_s;
    return {};
}

bool storeNewSerial(suite::clsbcprint &serial, const std::function<bool()> &alongside,
                    bool ownNumberFirst)
{
    qe::db::Conditions sameSerial;
    sameSerial.add(u"F_IntrSerial = ?"_s, {serial.IntrSerial});
    qe::db::Conditions sameBatch;
    sameBatch.add(u"F_Batchnum = ?"_s, {serial.Batchnum});
    sameBatch.add(u"F_ItemCode = ?"_s, {serial.ItemCode});
    for (const auto &[taken, conditions, message] :
         {std::tuple{!serial.IntrSerial.isEmpty(), &sameSerial, u"序列号有重复，已经自动放弃"_s},
          std::tuple{!serial.Batchnum.isEmpty(), &sameBatch, u"批次编码有重复，已经自动放弃"_s}}) {
        if (taken && serialStored(*conditions)) {
            qe::ui::msgBox(message, qe::ui::Buttons::Ok, qe::ui::Icon::None);
            return false;
        }
    }
    return addNumberedSerial(serial, alongside, ownNumberFirst);
}

} // namespace captureapp
