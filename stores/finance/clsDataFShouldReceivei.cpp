#include "clsDataFShouldReceivei.h"

#include "platform/db/DocumentNumbers.h"

#include <algorithm>

namespace finstore {

using core::clsFShouldReceivei;
using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataFShouldReceivei::QueryAll(QList<clsFShouldReceivei> &objColl, double AccNo)
{
    return readList({QStringLiteral("select * from T_FShouldReceivei where F_AccNo = ? "
                                    "order by F_OutNo, F_ProdNo"),
                     {exactNumber(AccNo)}},
                    objColl);
}

qint16 clsDataFShouldReceivei::DeleteByOutNo(const qe::OleDate &datset)
{
    return statementUpdate({QStringLiteral("delete from T_FShouldReceivei where F_OutNo in "
                                           "(select F_OutNo from T_WOuth "
                                           "where F_OutDate < date(?))"),
                            {qe::kinds::dateToDb(datset)}},
                           2, Trap::stop());
}

qint16 clsDataFShouldReceivei::AccountPaySumPrice(clsFShouldReceivei &entity,
                                                  QList<clsFShouldReceivei> &objColl)
{
    Trap trap = Trap::error();
    trap.title = QStringLiteral("提示");
    return trapped(trap, 0, [&]() -> qint16 {
        const QVariant accNo = exactNumber(entity.Accno);
        Cursor header = exec({QStringLiteral("select F_CustNo from T_FShouldReceiveh "
                                             "where F_AccNo = ?"),
                              {accNo}});
        if (!header.next())
            return 0;
        if (Row(header).isNull(u"F_CustNo"))
            throw qe::db::DbError::invalidUseOfNull();
        // Each line with the prepayment of its customer order (0 when the order has none) and
        // the order it belongs to as the database compares order numbers, so that spellings
        // the server takes for one order ("A", "A ", "ａ") share one prepayment; an order's
        // lines come together, in key order, so the first takes from it first. A line without
        // an order number belongs to the empty one.
        Cursor q = exec(
            {QStringLiteral("select i.F_AccNo, i.F_OutNo, i.F_ProdNo, i.F_Price, i.F_Value, "
                            "i.F_COrderNo, i.F_CurrencyID, "
                            "coalesce((select p.F_PreMoney from T_FCustPreMoney p "
                            "where p.F_CustNo = ? and p.F_COrderNo = coalesce(i.F_COrderNo, '') "
                            "limit 1), 0) as preMoney, "
                            "dense_rank() over (order by coalesce(i.F_COrderNo, '')) as orderGroup "
                            "from T_FShouldReceivei i where i.F_AccNo = ? "
                            "order by orderGroup, i.F_OutNo, i.F_ProdNo"),
             {Row(header).text(u"F_CustNo"), accNo}});
        qint16 result = 0;
        double order = 0;
        double remaining = 0;
        while (q.next()) {
            const Row row(q);
            clsFShouldReceivei line;
            row.fill(line,
                     {"Accno", "OutNo", "ProdNo", "Price", "Value", "COrderNo", "CurrencyID"});
            if (result == 0 || row.number(u"orderGroup") != order) {
                order = row.number(u"orderGroup");
                remaining = row.number(u"preMoney");
            }
            line.PaySumPrice = std::min(remaining, line.Value);
            remaining -= line.PaySumPrice;
            objColl.append(line);
            result = 1;
        }
        return result;
    });
}

} // namespace finstore
