#include "clsDataIbt1.h"

#include "SerialColumns.h"

#include "platform/db/Transaction.h"

namespace suitestore {

using qe::db::Cursor;
using qe::db::Statement;
using qe::db::Trap;
using suite::clsIbt1;

namespace {

// The statement of each grid, as its head, then the conditions, then its tail.
struct GridStatement {
    const char *head;
    const char *tail;
};

const GridStatement gridStatements[] = {
    {"select F_BaseLinNum, F_BaseNum, F_ItemCode, F_ItemName, F_WhsCode, F_WhsName, "
     "sum(F_Quantity) as F_Quantity, count(*) as F_LineNum from t_Ibt1",
     " group by F_BaseLinNum, F_BaseNum, F_ItemCode, F_ItemName, F_WhsCode, F_WhsName"
     " order by F_BaseLinNum, F_BaseNum, F_ItemCode, F_WhsCode"},
    {"select * from t_Ibt1", " order by F_SysSerial, F_LineNum limit 1"},
    {"select * from t_Ibt1", " order by F_SysSerial, F_LineNum, F_ItemCode, F_WhsCode"},
    {"select F_BaseType, F_BaseNum, F_BaseLinNum, F_CardCode, F_CardName, F_ItemCode, "
     "F_ItemName, F_WhsCode, F_WhsName, sum(F_Quantity) as F_Quantity from t_Ibt1",
     " group by F_BaseType, F_BaseNum, F_BaseLinNum, F_CardCode, F_CardName, F_ItemCode,"
     " F_ItemName, F_WhsCode, F_WhsName order by F_BaseType, F_BaseNum, F_BaseLinNum limit 1000"},
};

// Sets each property whose column the row carries with a value its kind can hold; a count
// beyond a 16-bit line number, say, leaves LineNum empty while the rest of the row is read.
void fillWhatFits(const Cursor &row, clsIbt1 &line)
{
    for (const qe::Property &p : line.recordType().properties()) {
        const int i = row.indexOf(p.columnName());
        if (i < 0 || row.isNull(i))
            continue;
        const QVariant value = row.value(i);
        if (p.kind == qe::Kind::Int16)
            p.put(line, value); // a number out of range leaves the property as it was
        else
            p.load(line, value);
    }
}

} // namespace

clsDataIbt1::clsDataIbt1()
    : KeyedTableStore({QStringLiteral("t_Ibt1"),
                       {"SysSerial", "LineNum", "ItemCode", "WhsCode"},
                       serialRewritten,
                       0})
{
}

qint16 clsDataIbt1::AddRecord(clsIbt1 &Entity)
{
    qint16 lineNum = Entity.LineNum;
    const qint16 result = qe::db::atomically(Trap::error(), 2, [&]() -> qint16 {
        clsIbt1 line = Entity; // each attempt starts from the caller's line
        Cursor serial = exec(
            {QStringLiteral("select coalesce(max(F_LineNum), 0), "
                            "coalesce(sum(F_LineNum = ?), 0), "
                            "coalesce(sum(F_LineNum = ? and F_ItemCode = ? and F_WhsCode = ?), 0) "
                            "from t_Ibt1 where F_SysSerial = ? for update"),
             {int(line.LineNum), int(line.LineNum), line.ItemCode, line.WhsCode, line.SysSerial}});
        serial.next();
        if (serial.value(2).toInt() > 0)
            return 0;
        if (serial.value(1).toInt() > 0)
            line.LineNum = qint16(serial.value(0).toInt() + 1);
        exec(insertOf(table().name, line));
        lineNum = line.LineNum;
        return 1;
    });
    if (result == 1)
        Entity.LineNum = lineNum;
    return result;
}

qint16 clsDataIbt1::GetMaxLineNum(const clsIbt1 &Entity)
{
    return trapped(Trap::silent(), 0, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select max(F_LineNum) as StreamNo from t_Ibt1 "
                                        "where F_SysSerial = ? for update"),
                         {Entity.SysSerial}});
        return q.next() ? qint16(q.value(0).toInt()) : 0;
    });
}

qint16 clsDataIbt1::QueryForGridIbt1(QList<clsIbt1> &CollIbt1, SerialGrid grid,
                                     const qe::db::Conditions &where)
{
    const GridStatement &chosen = gridStatements[int(grid)];
    Statement select = where.appliedTo(QLatin1StringView(chosen.head));
    select.sql += QLatin1StringView(chosen.tail);
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        Cursor q = execList(select);
        qint16 found = 0;
        while (q.next()) {
            fillWhatFits(q, CollIbt1.emplaceBack());
            found = 1;
        }
        return found;
    });
}

} // namespace suitestore
