/*
 * Stores the step lines of work orders in T_Mcircul. A line is identified by work order, line
 * number and step, and the shared condition text is used both as a bare condition for updates and
 * deletes and behind a select for reads and the test before an add. Whole work orders are listed
 * or deleted by their number alone.
 */
#include "ClsDataMcircul.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using suite::clsMCircul;

namespace {

const QString table = QStringLiteral("T_Mcircul");
// The placeholder order is work order, number, step. lineIs, lineOf and QueryNo each bind their
// values in this order, so a change here has to be made in all three.
const QString lineCondition = QStringLiteral("F_Wono = ? and F_No = ? and F_StepCode = ?");

Statement lineIs(double wono, const QString &no, const QString &step)
{
    return {lineCondition, {wono, no, step}};
}

Statement lineOf(const clsMCircul &line)
{
    return {QStringLiteral("select * from T_Mcircul where ") + lineCondition,
            {line.WoNo, line.No, line.StepCode}};
}

} // namespace

qint16 ClsDataMcircul::QueryByID(clsMCircul &Entity)
{
    return readRecord(lineOf(Entity), [&](const Row &row) { row.fill(Entity); });
}

QVariant ClsDataMcircul::QueryAll(QList<clsMCircul> &colMcircul, double Wono)
{
    readList<clsMCircul>(
        {QStringLiteral("select * from T_Mcircul where F_Wono = ?"), {Wono}}, colMcircul,
        [](const Row &row, clsMCircul &r) { row.fill(r); }, 0, Trap::error());
    return {};
}

qint16 ClsDataMcircul::AddRecord(clsMCircul &Entity)
{
    return guardedAdd(lineOf(Entity), insertOf(table, Entity));
}

qint16 ClsDataMcircul::UpdateRecord(clsMCircul &Entity, const QString &Oldno)
{
    // The window passes the number each line had when it was listed; a line whose number
    // changed is found by its work order and that number alone, its step not compared.
    const Statement listed =
        Entity.No == Oldno
            ? lineIs(Entity.WoNo, Entity.No, Entity.StepCode)
            : Statement{QStringLiteral("F_Wono = ? and F_No = ?"), {Entity.WoNo, Oldno}};
    return cursorUpdateTested(updateOf(table, Entity, listed), 2, 0);
}

qint16 ClsDataMcircul::DeleteRecord(clsMCircul &Entity)
{
    cursorDeleteTested(table, lineIs(Entity.WoNo, Entity.No, Entity.StepCode), 0, 0);
    return 0;
}

QVariant ClsDataMcircul::DeleteByWono(double Wono)
{
    // The explicit type keeps the result a qint16 inside the variant.
    return QVariant::fromValue<qint16>(
        cursorDeleteEvery(table, {QStringLiteral("F_Wono = ?"), {Wono}}, 0));
}

QVariant ClsDataMcircul::QueryNo(QList<clsMCircul> &colMcircul, double Wono, const QString &No,
                                 const QString &StepCode)
{
    clsMCircul found;
    const qint16 read = readRecord(
        {QStringLiteral("select F_Wono, F_No from T_Mcircul where ") + lineCondition,
         {Wono, No, StepCode}},
        [&](const Row &row) {
            row.fill(found, {"WoNo", "No"});
        },
        -1, Trap::error());
    // Here 0 means no such line and still appends the empty record; -1 is the error.
    if (read != -1)
        colMcircul.append(found);
    return {};
}

} // namespace suitestore
