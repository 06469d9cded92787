#pragma once

#include "platform/db/Statement.h"
#include "tests/support/PdfText.h"
#include "tests/support/TestDatabase.h"

// The rows and the sample template that the report tests print: thirty items in three places
// of ten, item n holding 1.5 × n and taken in on March n (capped at the 28th).
namespace qe::test {

inline const QString stockListTemplate =
    QStringLiteral(QE_TEST_REPORTS "/Warehouse/StockList/RptStockList.dnr");

inline void createStockRows()
{
    execute(QStringLiteral("CREATE TABLE report_stock (F_PlaceName VARCHAR(20), "
                           "F_ItemNo VARCHAR(20), F_ItemName VARCHAR(50), F_Qty DOUBLE, "
                           "F_InDate DATETIME)"));
    execute(QStringLiteral(
        "INSERT INTO report_stock WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
        "FROM seq WHERE n < 30) SELECT elt((n - 1) div 10 + 1, '一号仓', '二号仓', '三号仓'), "
        "concat('M', lpad(n, 3, '0')), concat('六角螺栓 M', n), n * 1.5, "
        "DATE('2024-03-01') + INTERVAL least(n, 28) - 1 DAY FROM seq"));
}

// The stock list's statement: the items holding at least the given quantity, by item, with
// the company's name as CA.
inline db::Statement stockRows(double atLeast = 0)
{
    return {QStringLiteral("SELECT ? AS CA, F_PlaceName, F_ItemNo, F_ItemName, F_Qty, F_InDate "
                           "FROM report_stock WHERE F_Qty >= ? ORDER BY F_ItemNo"),
            {QStringLiteral("泉尼克电子有限公司"), atLeast}};
}

} // namespace qe::test
