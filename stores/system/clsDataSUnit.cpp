/*
 * Reads and maintains the units in T_SUnit. Reads of full units go through readUnits and copyUnit,
 * so they treat a missing conversion value alike, while the two distinct-value reads fill their
 * records directly. Conversion values have their own path: a new unit starts at 1, UpdateRecord
 * leaves the value alone, and UpdateRate and UpdateRate1 change it.
 */
#include "clsDataSUnit.h"

namespace sysstore {

using core::clsSUnit;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// A full unit: every column, a unit without a conversion value counting 1.
void copyUnit(const Row &row, clsSUnit &unit)
{
    row.fill(unit);
    // Must follow the fill, which would otherwise overwrite the 1. Only null is replaced; a stored
    // 0 stays 0.
    if (row.isNull(u"F_UnitConversionValue"))
        unit.UnitConversionValue = 1;
}

} // namespace

qint16 clsDataSUnit::readUnits(const Statement &select, QList<clsSUnit> &list, qint16 noneCode)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        qe::db::Cursor q = exec(select);
        // The first row is fetched before the list is touched, so an empty result leaves the
        // caller's list as it was. noneCode lets each caller choose its code for that case.
        if (!q.next())
            return noneCode;
        // Cleared inside the trapped work, so a repeated run does not list units twice. An error
        // in a later row can leave the list partly filled, with result 2.
        list = {};
        do {
            clsSUnit unit;
            copyUnit(Row(q), unit);
            list.append(unit);
        } while (q.next());
        return 1;
    });
}

qint16 clsDataSUnit::QueryName(QList<clsSUnit> &colSUnit)
{
    return readList({QStringLiteral("select distinct F_UnitName from T_SUnit")}, colSUnit);
}

qint16 clsDataSUnit::QueryAll(QList<clsSUnit> &objColl)
{
    return readUnits({QStringLiteral("select * from T_SUnit  order by F_UnitGroup")}, objColl, 0);
}

qint16 clsDataSUnit::QuerygRoup1(QList<clsSUnit> &objColl, QString GroupText)
{
    return readUnits(
        {QStringLiteral("select * from T_SUnit where F_UnitGroup = ? order by F_UnitGroup"),
         {GroupText}},
        objColl, 0);
}

QVariant clsDataSUnit::QuerygRoup(QList<clsSUnit> &objGroup)
{
    // Emptied up front, unlike in readUnits, so no groups means an empty list. copyUnit is not
    // used because this select does not carry the conversion value column.
    objGroup = {};
    readList<clsSUnit>(
        {QStringLiteral("select distinct F_UnitGroup from T_SUnit order by F_UnitGroup")}, objGroup,
        [](const Row &row, clsSUnit &u) { row.fill(u); }, 0, Trap::error());
    return {};
}

qint16 clsDataSUnit::QueryStartName(QList<clsSUnit> &objStartName)
{
    // No standard unit gives 3 here, where the other unit lists give 0.
    return readUnits(
        {QStringLiteral("select * from T_SUnit where F_UnitStandard=1 order by F_UnitGroup")},
        objStartName, 3);
}

qint16 clsDataSUnit::AddRecord(clsSUnit &Entity)
{
    // Working on a copy leaves the conversion value in the caller's record unchanged.
    clsSUnit row = Entity;
    row.UnitConversionValue = 1;
    // The name is unique within its group as the window compares them: trimmed, letter case
    // counting.
    return guardedAdd({QStringLiteral("select 1 from T_SUnit where F_UnitID = ?"), {Entity.UnitID}},
                      {{QStringLiteral("select 1 from T_SUnit where F_UnitGroupKey = trim(?) "
                                       "and F_UnitNameKey = trim(?)"),
                        {Entity.UnitGroup, Entity.UnitName}},
                       QStringLiteral("此单位名称 在本组中已经存在，不能重复！")},
                      insertOf(QStringLiteral("T_SUnit"), row));
}

qint16 clsDataSUnit::UpdateRecord(clsSUnit &Entity, QString &PreId)
{
    // PreId finds the row and Entity.UnitID becomes its code: with PreId "A" and UnitID "B", unit
    // A is stored as B.
    return statementUpdate({QStringLiteral("update T_SUnit set F_UnitID = ?, F_UnitName = ?, "
                                           "F_UnitSymbols = ?, F_UnitGroup = ?, F_UnitStandard = ? "
                                           "where F_UnitID = ?"),
                            {Entity.UnitID, Entity.UnitName, Entity.UnitSymbols, Entity.UnitGroup,
                             int(Entity.UnitStandard), PreId}},
                           0);
}

qint16 clsDataSUnit::DeleteRecord(clsSUnit &Entity)
{
    return cursorDelete(QStringLiteral("T_SUnit"),
                        {QStringLiteral("F_UnitID = ?"), {Entity.UnitID}}, 0, Trap::plain());
}

QVariant clsDataSUnit::UpdateRate(QString &PrdID)
{
    // Zeroes the whole group, the standard unit included. The units then read as 0, not 1, until
    // UpdateRate1 stores a value for each.
    statementUpdate(
        {QStringLiteral("update T_SUnit set F_UnitConversionValue = 0 where F_UnitGroup = ?"),
         {PrdID}},
        0);
    return {};
}

void clsDataSUnit::UpdateRate1(clsSUnit &Entity)
{
    // Matches by the unit's current code, and the outcome is not passed on to the caller.
    statementUpdate(
        {QStringLiteral("update T_SUnit set F_UnitConversionValue = ? where F_UnitID = ?"),
         {Entity.UnitConversionValue, Entity.UnitID}},
        0);
}

} // namespace sysstore
