/*
 * Binds the header store to t_Ojdt without a posted mark, so listings take all entries, and adds a
 * 24-month list.
 */
#include "clsDataOjdt.h"

namespace suitestore {

clsDataOjdt::clsDataOjdt() : JournalHeaderStore({"t_Ojdt", false}) {}

QVariant clsDataOjdt::QueryLasted24month(QList<suite::clsOjdt> &objcollMonth)
{
    return newestMonths(objcollMonth, 24);
}

} // namespace suitestore
