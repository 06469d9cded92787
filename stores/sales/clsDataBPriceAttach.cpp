/*
 * Stores, reads, moves and removes the file of a quotation line over the picture connection that
 * the constructor opens. Operations fetch that connection through pictures() inside trapped(), so
 * one that did not open ends in the operation's own error result. Writes run in a transaction.
 * lineKey supplies the condition that the selects, removals and moves share.
 */
#include "clsDataBPriceAttach.h"

namespace salesstore {

using qe::db::DbError;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// These messages have only the OK button and no icon; each operation has its own title.
Trap titled(const QString &title)
{
    return {false, qe::ui::Icon::None, title};
}

// The values bind by position: item first, then quotation number. MoveAttach uses only the text
// and lists the values itself, so a change of order here has to be made there too.
Statement lineKey(const QString &itemNo, double quotNo)
{
    return {QStringLiteral("F_ItemNo = ? and F_QuotNo = ?"), {itemNo, quotNo}};
}

// The column text goes into the statement unbound, so callers pass fixed names only.
Statement lineSelect(const QString &columns, const QString &itemNo, double quotNo)
{
    const Statement key = lineKey(itemNo, quotNo);
    return {QStringLiteral("select %1 from t_bprice_attach where %2").arg(columns, key.sql),
            key.params};
}

} // namespace

clsDataBPriceAttach::clsDataBPriceAttach() : Store(titled(qe::ui::appTitle()))
{
    // Without the main connection the picture database is not tried; pictures() then throws at the
    // first operation.
    if (!connection().Connected())
        return;
    try {
        m_pictures.open();
    } catch (const DbError &e) {
        report(titled(qe::ui::appTitle()), e);
    }
}

// Both statements simply match nothing when the line has no file, so AddAttach can call this
// without looking first.
void clsDataBPriceAttach::removeLine(const QSqlDatabase &db, const QString &itemNo, double quotNo)
{
    const Statement key = lineKey(itemNo, quotNo);
    exec(db, {QStringLiteral("update t_bprice_attach set F_Attach = null where ") + key.sql,
              key.params});
    exec(db, {QStringLiteral("delete from t_bprice_attach where ") + key.sql, key.params});
}

QString clsDataBPriceAttach::ReadAttach(QByteArray &AttachArray, const QString &ItemNo,
                                        double QuotNo)
{
    const qint16 read = trapped(titled(QStringLiteral("读取附件出错")), 2, [&]() -> qint16 {
        qe::db::Cursor q = exec(pictures(), lineSelect(QStringLiteral("F_Attach"), ItemNo, QuotNo));
        if (!q.next())
            return 0;
        // Taken before the second next(), which moves the cursor off this row.
        const QVariant contents = q.value(0);
        // Only a line with exactly one file, and a file with contents, hands it out.
        if (q.next() || contents.isNull())
            return 0;
        AttachArray = contents.toByteArray();
        return 1;
    });
    // Turns the numeric result into the text callers compare: 0 becomes "", 1 becomes "1" and 2
    // becomes "2".
    return read == 0 ? QString() : QString::number(read);
}

// The name is assigned last, so no row and an error both leave it empty; only the error shows a
// message.
QString clsDataBPriceAttach::GetAttach(const QString &ItemNo, double QuotNo)
{
    QString name;
    trapped(titled(QStringLiteral("取出附件出错")), 0, [&]() -> qint16 {
        qe::db::Cursor q =
            exec(pictures(), lineSelect(QStringLiteral("F_FileName"), ItemNo, QuotNo));
        if (!q.next())
            return 0;
        // A row without a name is raised as an error, which keeps it distinct from a line that has
        // no file.
        if (q.isNull(0))
            throw DbError::invalidUseOfNull();
        name = q.value(0).toString();
        return 1;
    });
    return name;
}

qint16 clsDataBPriceAttach::AddAttach(const QString &FilePath, const QString &FileName,
                                      const QString &ItemNo, double QuotNo)
{
    const auto tell = [](const DbError &e) {
        if (e.isValueTooLong())
            qe::db::report(Trap::error(), e);
        else
            qe::ui::msgBox(e.text() + QStringLiteral(" 附件要小于1M"), qe::ui::Buttons::Ok,
                           qe::ui::Icon::None, QStringLiteral("添加附件失败"));
    };
    return trapped(Trap::telling(tell), 0, [&]() -> qint16 {
        const QSqlDatabase db = pictures();
        // The file is read before the line's old file goes, and the exchange is one step, so
        // a failure leaves the line as it was.
        const QByteArray contents = qe::db::readWholeFile(FilePath);
        Transaction tx(db);
        removeLine(db, ItemNo, QuotNo);
        // The attachment number is fixed at 1 because removeLine has just emptied the line.
        exec(db, {QStringLiteral("insert into t_bprice_attach "
                                 "(F_QuotNo, F_AttachNo, F_ItemNo, F_FileName, F_Attach) "
                                 "values (?, 1, ?, ?, ?)"),
                  {QuotNo, ItemNo, FileName, contents}});
        tx.commit();
        return 1;
    });
}

qint16 clsDataBPriceAttach::DelAttach(const QString &ItemNo, double QuotNo)
{
    return trapped(titled(QStringLiteral("附件删除失败")), 2, [&]() -> qint16 {
        const QSqlDatabase db = pictures();
        // removeLine gives no count, so this look-up is what tells 0 from 1.
        if (!exec(db, lineSelect(QStringLiteral("1"), ItemNo, QuotNo)).next())
            return 0;
        Transaction tx(db);
        removeLine(db, ItemNo, QuotNo);
        tx.commit();
        return 1;
    });
}

qint16 clsDataBPriceAttach::MoveAttach(const QString &ItemNo, const QString &FileName,
                                       double FromQuotNo, double ToQuotNo)
{
    return trapped(titled(qe::ui::appTitle()), 2, [&]() -> qint16 {
        const QSqlDatabase db = pictures();
        const Statement key = lineKey(ItemNo, FromQuotNo);
        Transaction tx(db);
        // The line under the new number takes this file in place of one it had.
        removeLine(db, ItemNo, ToQuotNo);
        // The row is renumbered in place and the contents are not rewritten: from 7 to 12, only
        // F_QuotNo changes. The count of changed rows decides between 1 and 0.
        const int moved =
            exec(db, {QStringLiteral("update t_bprice_attach set F_QuotNo = ? where ") + key.sql +
                          QStringLiteral(" and F_FileName = ?"),
                      {ToQuotNo, ItemNo, FromQuotNo, FileName}})
                .numRowsAffected();
        tx.commit();
        return moved > 0 ? 1 : 0;
    });
}

} // namespace salesstore
