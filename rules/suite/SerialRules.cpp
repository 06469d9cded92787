#include "SerialRules.h"

#include "platform/db/Transaction.h"
#include "platform/runtime/Record.h"

#include <limits>

namespace suiterules {

using qe::db::DbError;
using suite::clsIbt1;
using suite::clsOibt;

namespace {

constexpr qint16 lastLineNumber = std::numeric_limits<qint16>::max();

DbError overflow()
{
    return DbError(0, qe::dispatchErrorText(qe::DispatchError::Overflow));
}

// The serial records share one column list, so a stock row and a movement copy into each
// other property by property.
template <class To, class From> To serialCopy(const From &from)
{
    To to;
    const auto source = from.recordType().properties();
    const auto target = to.recordType().properties();
    for (size_t i = 0; i < source.size(); ++i)
        target[i].put(to, source[i].get(from));
    return to;
}

// The stock row of a serial, item and warehouse, as the key to look it up.
template <class From> clsOibt stockKeyOf(const From &serial)
{
    clsOibt row;
    row.SysSerial = serial.SysSerial;
    row.ItemCode = serial.ItemCode;
    row.WhsCode = serial.WhsCode;
    return row;
}

// A stock row's balance moved by quantity, with the state that goes with it: 1 while some is
// left, 2 when none.
void moveBalance(clsOibt &row, double quantity)
{
    row.Quantity += quantity;
    row.Status = row.Quantity > 0 ? 1 : 2;
}

// The next movement line of the serial: after its highest over every item and warehouse.
// A serial whose lines have reached the highest 16-bit number takes no further one.
qint16 nextLineOf(suitestore::clsDataIbt1 &movements, const clsIbt1 &line)
{
    const qint16 highest = movements.GetMaxLineNum(line);
    if (highest == lastLineNumber)
        throw overflow();
    return qint16(highest + 1);
}

// Books count serials one after another in one transaction: all of them when every booking
// gives 1, none after a refused booking (its code is not 1) or an error, which is told under
// the program's title. The serials are counted in 16 bits, so a save of more is refused
// before anything is written.
qint16 bookAll(qsizetype count, const std::function<bool(qsizetype)> &book)
{
    return qe::db::atomically(qe::db::Trap::plain(), 2, [&]() -> qint16 {
        if (count > lastLineNumber)
            throw overflow();
        for (qsizetype i = 0; i < count; ++i) {
            if (!book(i))
                return 2;
        }
        return 1;
    });
}

} // namespace

clsBusBcpList::clsBusBcpList() : SerialTableRules("SuiteStore.clsDataBcplist") {}
clsBusBcpmodule::clsBusBcpmodule() : SerialTableRules("SuiteStore.clsDataBcpmodule") {}
clsBusBcprint::clsBusBcprint() : SerialTableRules("SuiteStore.clsDatabcprint") {}
clsBusOibt::clsBusOibt() : SerialTableRules("SuiteStore.clsDataOibt", "子表添加失败") {}
clsBusIbt1::clsBusIbt1() : SerialTableRules("SuiteStore.clsDataIbt1", "子表添加失败") {}

qint16 clsBusOibt::SaVaData(QList<clsOibt> &objCollOibt)
{
    return bookAll(objCollOibt.size(), [&](qsizetype i) {
        const clsOibt &incoming = objCollOibt.at(i);
        clsOibt row = stockKeyOf(incoming);
        switch (data().QueryByID(row)) {
        case 1:
            moveBalance(row, incoming.Quantity);
            if (UpdateRecord(row, QStringLiteral("0")) != 1)
                return false;
            break;
        case 0: {
            clsOibt first = incoming; // the caller's record becomes the stock row as it is
            if (AddRecord(first) != 1)
                return false;
            break;
        }
        default:
            return false;
        }
        clsIbt1 movement = serialCopy<clsIbt1>(incoming);
        movement.LineNum = nextLineOf(m_movements.get(), movement);
        return m_movements.get().AddRecord(movement) == 1;
    });
}

qint16 clsBusIbt1::SaVaData(QList<clsIbt1> &objCollIbt1)
{
    return bookAll(objCollIbt1.size(), [&](qsizetype i) {
        clsIbt1 &outgoing = objCollIbt1[i];
        outgoing.LineNum = nextLineOf(data(), outgoing);
        if (AddRecord(outgoing) != 1)
            return false;
        suitestore::clsDataOibt &stock = m_stock.get();
        clsOibt row = stockKeyOf(outgoing);
        switch (stock.QueryByID(row)) {
        case 1:
            moveBalance(row, -outgoing.Quantity);
            return stock.UpdateRecord(row, QStringLiteral("0")) == 1;
        case 0:
            row = serialCopy<clsOibt>(outgoing);
            row.LineNum = 0;
            row.Quantity = -outgoing.Quantity;
            return stock.AddRecord(row) == 1;
        default:
            return false;
        }
    });
}

} // namespace suiterules
