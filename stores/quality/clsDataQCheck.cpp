/*
 * Looks up and maintains the rows of T_QCheck, passing bound statements to the inherited helpers.
 * The two look-ups between code and name write their answer into the same record that brought the
 * key, and share one trap for their errors.
 */
#include "clsDataQCheck.h"

namespace qualitystore {

using core::clsQCheck;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using qe::db::trimBlanks;

namespace {

// The look-ups by code or name tell their errors under "错误提示".
Trap lookUpTrap()
{
    Trap t = Trap::plain();
    t.title = QStringLiteral("错误提示");
    return t;
}

} // namespace

qint16 clsDataQCheck::QueryByStrSql(QList<clsQCheck> &colQCheck, const QCheckFilter &filter)
{
    Statement s = selectionOf(filter);
    // The order is appended to the finished text, so selectionOf must end its statement where an
    // "order by" can still follow.
    s.sql += QStringLiteral(" order by F_QCheckerID");
    return readList<clsQCheck>(
        s, colQCheck, [](const Row &row, clsQCheck &e) { row.fill(e); }, 2, Trap::stop());
}

QVariant clsDataQCheck::QueryAll(QList<clsQCheck> &colChecker)
{
    readList<clsQCheck>(
        {QStringLiteral("select * from T_QCheck")}, colChecker,
        [](const Row &row, clsQCheck &e) { row.fill(e); }, 0, Trap::error());
    return {};
}

QVariant clsDataQCheck::AddRecord(clsQCheck &entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_QCheck where F_QCheckerID = ?"), {entity.QCheckerID}},
        insertOf(QStringLiteral("T_QCheck"), entity));
}

qint16 clsDataQCheck::UpdateRecord(clsQCheck &entity, const QString &TempId)
{
    return statementUpdate(
        {QStringLiteral("update T_QCheck set F_QCheckerName_1st = ?, F_QCheckerID = ? "
                        "where F_QCheckerID = ?"),
         {trimBlanks(entity.QCheckerName_1st), trimBlanks(entity.QCheckerID), trimBlanks(TempId)}},
        2);
}

qint16 clsDataQCheck::DeleteRecord(clsQCheck &entity)
{
    return cursorDeleteTested(QStringLiteral("T_QCheck"),
                              {QStringLiteral("F_QCheckerID = ?"), {entity.QCheckerID}}, 0, 0);
}

qint16 clsDataQCheck::getCheckNameByID(clsQCheck &entity)
{
    // The status of the read is dropped. A missing code shows only in the name staying as it was,
    // so a caller that must tell the cases apart clears the name first.
    readRecord(
        {QStringLiteral("select F_QCheckerName_1st from T_QCheck where F_QCheckerID = ?"),
         {entity.QCheckerID}},
        [&](const Row &row) { row.fill(entity, {"QCheckerName_1st"}); }, 0, lookUpTrap());
    return 0;
}

qint16 clsDataQCheck::getCheckIDByName(clsQCheck &entity)
{
    // Names may repeat, so order and limit make the pick repeatable: of codes "02" and "05" under
    // one name, "02" comes back.
    readRecord(
        {QStringLiteral("select F_QCheckerID from T_QCheck where F_QCheckerName_1st = ? "
                        "order by F_QCheckerID limit 1"),
         {entity.QCheckerName_1st}},
        [&](const Row &row) { row.fill(entity, {"QCheckerID"}); }, 0, lookUpTrap());
    return 0;
}

} // namespace qualitystore
