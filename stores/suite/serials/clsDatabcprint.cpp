#include "clsDatabcprint.h"

#include "SerialColumns.h"

namespace suitestore {

using qe::db::DbError;
using qe::db::Trap;

namespace {

std::vector<const char *> bcprintRewritten()
{
    std::vector<const char *> columns = serialRewritten;
    columns.insert(columns.begin() + 2, {"WhsCode", "WhsName"});
    return columns;
}

void tell(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information, qe::ui::appTitle());
}

} // namespace

clsDatabcprint::clsDatabcprint()
    : KeyedTableStore(
          {QStringLiteral("t_bcprint"), {"SysSerial", "LineNum"}, bcprintRewritten(), 3})
{
}

qint16 clsDatabcprint::AddRecord(suite::clsbcprint &Entity)
{
    // The serial-creation window renumbers on 3, so only a taken key answers 3; any other
    // failure is an error the clerk is told of, number first.
    return addRow(Entity, Trap::telling([](const DbError &e) {
                      tell(e.isValueTooLong() ? qe::db::valueTooLongText()
                                              : QString::number(e.number()) + e.text());
                  }));
}

qint16 clsDatabcprint::UpdateRecord(suite::clsbcprint &Entity, const QString & /*PrevNo*/)
{
    return updateRow(Entity, Trap::telling([](const DbError &e) {
                         if (e.isValueTooLong())
                             tell(qe::db::valueTooLongText());
                         else if (e.isDuplicateKey())
                             tell(QStringLiteral("序列号有重复，已经放弃，请检查"));
                         else
                             tell(e.text());
                     }));
}

} // namespace suitestore
