/*
 * Reads and writes customer master rows, and narrows the lists to what a user's data rights allow.
 * The finder and the full list both take their select from visibleCustomers, which joins the
 * rights, applies the filter conditions, or does both. Look-ups by number, the add and the delete
 * go straight to the row. The add and the rewrite share one column list, so a column added there
 * is stored by both. Several methods return an empty value or a fixed 0, and their callers have to
 * judge by the list or record they passed in.
 */
#include "clsDataBCustom.h"

namespace salesstore {

using core::clsBCustom;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString customers = QStringLiteral("T_BCustom");

// The columns a customer's add and rewrite store: all but the two further contacts, which
// the customer window shows and never writes.
#define QE_BCUSTOM_STORED                                                                          \
    "CustNo", "CustName", "CustFullName", "EnglishName", "Corp", "Linkman_1st", "Tel", "Comb",     \
        "Fax", "Email", "Www", "Address", "Zip", "CountryID", "ProvinceID", "CityName",            \
        "GoodsAddr1", "GoodsAddr2", "GoodsAddr3", "Bank", "BankID1", "BankID2", "Stand",           \
        "SalerID", "Technology", "GroupCode", "CurrencyID", "PriceList", "PayMode", "PayMonth",    \
        "PayDay", "SendMode", "Packpage", "Priority", "ProjectCode", "VatGroupCode",               \
        "CreditLimit", "AccountBlance", "Orders", "Deliveries", "Opports", "YusAcct", "YinsAcct",  \
        "ZyywsrAcct", "XscbAcct", "KcspAcct", "OthAcct", "Status", "CreateDate", "EditDate",       \
        "Descr"

// The names carry the alias c, which both selects in visibleCustomers give to T_BCustom; changing
// the alias there means changing it here.
QString columnOf(BCustomFilter::Field field)
{
    switch (field) {
    case BCustomFilter::Field::CustNo:
        return QStringLiteral("c.F_CustNo");
    case BCustomFilter::Field::CustName:
        return QStringLiteral("c.F_CustName");
    case BCustomFilter::Field::CustFullName:
        return QStringLiteral("c.F_CustFullName");
    }
    // A new Field value needs its own case above, because reaching this point is undefined
    // behaviour.
    Q_UNREACHABLE();
}

// The customers a list shows: those the user's customer rights name, each once per rights
// row naming it and narrowed by the conditions where the caller asks it, or, for a user
// without such rights, those the conditions select.
Statement visibleCustomers(bool limited, bool narrowsRightsToo, const QString &UserId,
                           const qe::db::Conditions &narrowing)
{
    if (!limited)
        return narrowing.appliedTo(QStringLiteral("select * from T_BCustom c"));
    // The rights come as a join that follows the table name directly, so the select must not have
    // a where clause yet.
    const Statement rights =
        qe::db::joinDataRights(QStringLiteral("C"), QStringLiteral("c.F_CustNo"), UserId);
    const QString select = QStringLiteral("select c.* from T_BCustom c") + rights.sql;
    if (!narrowsRightsToo)
        return {select, rights.params};
    Statement narrowed = narrowing.appliedTo(select);
    // Values are bound by position, and the join's placeholders stand before those of the where
    // clause, so the rights' values must come first. With one rights value u and one text t, the
    // list has to be u, t.
    narrowed.params = rights.params + narrowed.params;
    return narrowed;
}

qe::db::Conditions conditionsOf(const BCustomFilter &filter)
{
    qe::db::Conditions c;
    for (const BCustomFilter::Contains &t : filter.texts)
        c.contains(columnOf(t.field), t.text);
    return c;
}

} // namespace

QVariant clsDataBCustom::QueryByStrSql(const BCustomFilter &strSql, QList<clsBCustom> &objCollSql,
                                       const QString &UserId)
{
    // The outer trap is needed because the rights look-up runs before readList is entered and can
    // fail on its own. Both use -1 for an error, since 0 already means that no customer was found.
    const qint16 result = trapped(Trap::plain(), -1, [&]() -> qint16 {
        return readList<clsBCustom>(
            visibleCustomers(limitedByDataRights(QStringLiteral("C"), UserId),
                             strSql.narrowsRightsToo, UserId, conditionsOf(strSql)),
            objCollSql,
            [](const Row &row, clsBCustom &e) {
                row.fill(e, {"CustNo", "Linkman_1st", "CustName", "CustFullName"});
            },
            -1);
    });
    // Translates the inner codes for the caller: -1 becomes 0, 1 stays 1, and 0 becomes an empty
    // QVariant. A caller must test for the empty value before converting, because an empty
    // QVariant also converts to 0.
    if (result < 0)
        return qint16(0);
    return result == 1 ? QVariant(qint16(1)) : QVariant();
}

qint16 clsDataBCustom::queryBCustom(clsBCustom &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_BCustom where F_CustNo = ?"), {Entity.CustNo}},
        [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataBCustom::queryBCustomWithinRights(clsBCustom &Entity, const QString &UserId)
{
    // The rights look-up and the building of the select happen outside readRecord, so this trap
    // gives their errors the same code 2.
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        Statement select = qe::db::selectWithinDataRights(
            limitedByDataRights(QStringLiteral("C"), UserId), QStringLiteral("C"),
            QStringLiteral("T_BCustom"), QStringLiteral("F_CustNo"), UserId);
        // The rights select names its rows t, and the number's placeholder comes last in the text,
        // so its value is appended behind those of the rights.
        select.sql += QStringLiteral(" where t.F_CustNo = ?");
        select.params.append(Entity.CustNo);
        return readRecord(select, [&](const Row &row) { row.fill(Entity); });
    });
}

QVariant clsDataBCustom::QueryAllCustNo(QList<clsBCustom> &CollALL)
{
    return readList<clsBCustom>(
        {QStringLiteral("select distinct F_CustNo from t_bcustom order by F_CustNo asc")}, CollALL,
        [](const Row &row, clsBCustom &e) { row.fill(e, {"CustNo"}); });
}

QVariant clsDataBCustom::QueryAllByGroupCode(QList<clsBCustom> &colBCustom,
                                             const QString &GroupCode)
{
    // The result code is dropped, so the caller learns the outcome from what was appended to the
    // list.
    readList<clsBCustom>(
        {QStringLiteral("select * from T_BCustom where F_GroupCode = ?"), {GroupCode}}, colBCustom,
        [](const Row &row, clsBCustom &e) { row.fill(e); }, 0, Trap::critical());
    return {};
}

QVariant clsDataBCustom::QueryAll(QList<clsBCustom> &colBCustom, const QString &UserId)
{
    // With no conditions and no narrowing, a user with customer rights gets the customers of those
    // rights and any other user gets the whole table. The outer trap covers the rights look-up,
    // which runs before readList.
    trapped(Trap::critical(), 0, [&]() -> qint16 {
        return readList<clsBCustom>(
            visibleCustomers(limitedByDataRights(QStringLiteral("C"), UserId), false, UserId,
                             {}),
            colBCustom, [](const Row &row, clsBCustom &e) { row.fill(e); }, 0, Trap::critical());
    });
    return {};
}

qint16 clsDataBCustom::AddRecord(clsBCustom &Entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_BCustom where F_CustNo = ?"), {Entity.CustNo}},
        insertOf(customers, Entity, {QE_BCUSTOM_STORED}));
}

bool clsDataBCustom::QueryBCustNo(clsBCustom &Entity)
{
    // A count gives a row even when nothing matches, so the number itself is tested and not just
    // the presence of a row. The trap's 0 makes an error read as false.
    return trapped(Trap::plain(), 0, [&]() -> qint16 {
               qe::db::Cursor q = exec({QStringLiteral("select count(*) as YesNo from T_BCustom "
                                                       "where F_CustNo = ?"),
                                        {Entity.CustNo}});
               return q.next() && Row(q).int32(u"YesNo") != 0 ? 1 : 0;
           }) == 1;
}

QVariant clsDataBCustom::QueryArea(QList<clsBCustom> &ColArea, const QString &CustNo)
{
    // These are inner joins, so a customer whose country, province or city has no match yields no
    // row at all. Provinces are matched within their country, and cities by name within both.
    // concat_ws leaves out nulls: id 7 with name North gives "7-North", and with a null name just
    // "7".
    const qint16 found = readList<clsBCustom>(
        {QStringLiteral("select c.F_CustNo, "
                        "concat_ws('-', n.F_CountryID, n.F_CountryName) as F_countryname, "
                        "concat_ws('-', p.F_ProvinceID, p.F_ProvinceName) as F_provincename, "
                        "t.F_cityname as F_cityname "
                        "from T_BCustom c "
                        "join t_scountry n on c.F_countryid = n.F_CountryID "
                        "join t_sprovince p on c.F_provinceid = p.F_ProvinceID "
                        "and c.F_countryid = p.F_CountryID "
                        "join t_scity t on c.F_provinceid = t.F_ProvinceID "
                        "and c.F_countryid = t.F_CountryID and c.F_cityname = t.F_cityname "
                        "where c.F_CustNo = ?"),
         {qe::db::trimBlanks(CustNo)}},
        ColArea,
        [](const Row &row, clsBCustom &e) {
            e.CustNo = row.text(u"F_CustNo");
            // CountryID and ProvinceID receive the joined display text here, not the bare ids, so
            // these records must not be stored back.
            e.CountryID = row.text(u"F_countryname");
            e.ProvinceID = row.text(u"F_provincename");
            e.CityName = row.text(u"F_cityname");
        },
        2, Trap::critical());
    // A customer that cannot be placed still gets its one record, of empty texts.
    if (found == 0)
        ColArea.append(clsBCustom());
    return {};
}

qint16 clsDataBCustom::DeleteRecord(clsBCustom &Entity)
{
    // The result is discarded, so a missing customer and an error both come back as 0.
    cursorDeleteTested(customers, {QStringLiteral("F_CustNo = ?"), {Entity.CustNo}}, 0, 0,
                       Trap::plain());
    return 0;
}

qint16 clsDataBCustom::UpdateRecord(clsBCustom &Entity, const QString &CustNo)
{
    // The row is found by the old number in CustNo, while the column list includes the record's
    // own number; this is how a customer is renumbered. Passing CustNo equal to Entity.CustNo
    // leaves the number as it is.
    const qint16 result = cursorUpdateTested(updateOf(customers, Entity, {QE_BCUSTOM_STORED},
                                                      {QStringLiteral("F_CustNo = ?"), {CustNo}}),
                                             0, 2);
    // A rewritten row (1) and a missing one (0) both become 0, so what remains to tell apart is
    // the error code 2.
    return result == 1 ? 0 : result;
}

} // namespace salesstore
