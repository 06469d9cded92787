#include "DayOfMonth.h"

#include "platform/db/DbError.h"

namespace storecommon {

QDate dayOfMonth(int year, int month, int day)
{
    if (day < 1 || !QDate::isValid(year, month, 1))
        throw qe::db::DbError(qe::db::DbError::BadStatement,
                              QStringLiteral("付款日%1不是%2年%3月中的日期，无法计算付款日期，"
                                             "请检查付款日")
                                  .arg(day)
                                  .arg(year)
                                  .arg(month));
    while (!QDate::isValid(year, month, day))
        --day;
    return QDate(year, month, day);
}

} // namespace storecommon
