/*
 * Describes the five party tables as data, so that the single query in partyEntries serves them
 * all. A caller takes an entry from itemParties and passes it on with optional search texts.
 */
#include "ItemParties.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/TypedText.h"

#include <QStringList>

namespace engapp {

using namespace Qt::StringLiterals;

const QList<ItemParty> &itemParties()
{
    static const QList<ItemParty> parties = {
        {u"T_WPlace"_s, u"F_PlaceID"_s, u"F_PlaceName"_s, u"储位ID"_s, u"储位名称"_s},
        {u"T_WareEmp"_s, u"F_WEmpID"_s, u"F_WEmpName_1st"_s, u"仓管员ID"_s, u"仓管员名称"_s},
        {u"T_WSendOuter"_s, u"F_WSendOuterID"_s, u"F_WSendOuter_1st"_s, u"发料员ID"_s,
         u"发料员名称"_s},
        {u"T_QCheck"_s, u"F_QCheckerID"_s, u"F_QCheckerName_1st"_s, u"验收员ID"_s, u"验收员名称"_s},
        {u"T_CBuyer"_s, u"F_BuyerID"_s, u"F_Buyer_1st"_s, u"采购员ID"_s, u"采购员名称"_s},
    };
    return parties;
}

QList<std::pair<QString, QString>> partyEntries(const ItemParty &party, const QString &idPart,
                                                const QString &namePart)
{
    QStringList conditions;
    qe::db::Params values;
    // Each condition is appended together with its value, which keeps the placeholders and the
    // bound values in step. An empty text adds neither, and with both empty the whole table is
    // listed.
    for (const auto &[text, column] :
         {std::pair{idPart, party.idColumn}, {namePart, party.nameColumn}})
        if (!text.isEmpty()) {
            conditions.append(column + u" like ?"_s);
            values.append(qe::db::likeContains(text));
        }
    // Table and column names cannot be bound as parameters, so they are put into the text; they
    // must come from the fixed list above, never from typed input.
    QString sql = u"select %1, %2 from %3"_s.arg(party.idColumn, party.nameColumn, party.table);
    if (!conditions.isEmpty())
        sql += u" where "_s + conditions.join(u" and "_s);
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec({sql, values});
    QList<std::pair<QString, QString>> entries;
    while (rows.next())
        entries.append(std::pair{rows.value(0).toString(), rows.value(1).toString()});
    return entries;
}

} // namespace engapp
