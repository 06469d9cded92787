/*
 * Builds the starting state of a run: a fresh company database filled with fixed rows, and the
 * folder whose my.ini lets other processes connect to it. The account file gives the connection,
 * first without a database to drop and create one, then with it to insert the rows. The numbers
 * and names come from Arrangement, so whatever else uses its functions arrives at the same keys.
 * Errors travel as exceptions up to prepare, which prints them and returns 1.
 */
#include "Soak.h"

#include "platform/db/ConnectionSettings.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/settings/MyIni.h"
#include "platform/settings/SettingsError.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

namespace soak {

namespace {

using A = Arrangement;

// The environment variable wins over the path compiled in under the same name; set but empty, it
// counts as unset.
QString schemaRoot()
{
    const QString fromEnv = qEnvironmentVariable("QE_SCHEMA_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(QE_SCHEMA_DIR) : fromEnv;
}

// The account file the server script writes: user=, password=, socket= lines.
qe::db::ConnectionSettings readCredentials(const QString &path, const QString &database)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw qe::db::DbError(qe::db::DbError::Settings, QStringLiteral("cannot read ") + path);
    QHash<QString, QString> values;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Only the first equals sign splits, so a password may contain more of them. Lines without
        // one, or with nothing before it, are skipped, and a repeated key keeps its last value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    // The socket path takes the server's place, and prepare later stores it as serverIP. A key
    // absent from the file gives an empty string.
    return {values.value(QStringLiteral("socket")), database, values.value(QStringLiteral("user")),
            values.value(QStringLiteral("password"))};
}

// Binds the values to the question marks in order. A failed statement throws, which ends arrange
// at that row.
void run(QSqlDatabase &db, const QString &sql, const QVariantList &params = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &p : params)
        q.addBindValue(p);
    if (!q.exec())
        throw qe::db::DbError::fromSql(q.lastError());
}

// Customers, their sales orders, order batches, terms, the stock of every item at every place,
// and one prepayment: what the workstations post against.
void arrange(QSqlDatabase &db)
{
    for (int c = 1; c <= A::customers; ++c) {
        const QString cust = A::customer(c);
        run(db, QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values (?, ?)"),
            {cust, QStringLiteral("客户") + cust});
        run(db,
            QStringLiteral("insert into T_BOrderh (F_OrderNo, F_CustNo, F_COrderNo, F_PayMonth, "
                           "F_PayDay, F_Currency) values (?, ?, ?, ?, 0, 'RMB')"),
            {A::salesOrder(c), cust, A::customerOrder(c), A::withTerms(c) ? 1 : 0});
        if (A::withTerms(c))
            run(db, QStringLiteral("insert into T_FCustSet (F_CustNo, F_PayDay) values (?, 10)"),
                {cust});
        for (int line = 1; line <= A::orderLines; ++line) {
            const bool batched = line <= A::batchLines;
            const double ordered = line == 1 ? A::smallOrder : A::largeOrder;
            run(db,
                QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ProdNo, "
                               "F_Currency, F_Price, F_DisPerRow, F_Tax, F_OrdQty, F_BKQty) "
                               "values (?, ?, ?, ?, 'RMB', ?, 5, 13, ?, ?)"),
                {A::salesOrder(c), QString::number(line), A::item(c, line),
                 batched ? A::batch(c, line) : 0, 10 + line, ordered,
                 line == 2 ? A::spareGranted : 0});
            if (batched)
                run(db,
                    QStringLiteral("insert into T_POrder (F_ProdNo, F_OrderNO, F_CustNo, "
                                   "F_COrderNO, F_ItemNo, F_OrdQty, F_BalQty) "
                                   "values (?, ?, ?, ?, ?, ?, ?)"),
                    {A::batch(c, line), A::salesOrder(c), cust, A::customerOrder(c),
                     A::item(c, line), ordered, ordered + (line == 2 ? A::spareGranted : 0)});
        }
    }
    // Counts from 0 because item() takes a remainder, giving SK00 to SK11; each order line thus
    // finds its item in stock at all places.
    for (int i = 0; i < A::items; ++i)
        for (const QString &place : A::places())
            run(db,
                QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                               "values (?, ?, ?)"),
                {QStringLiteral("SK%1").arg(i, 2, 10, QLatin1Char('0')), place, A::initialStock});
    run(db,
        QStringLiteral("insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_CurrencyID, "
                       "F_PreMoney, F_PayDate) values (?, ?, 'RMB', ?, curdate())"),
        {A::customer(1), A::customerOrder(1), A::prepayment});
}

} // namespace

int prepare(const Options &o)
{
    try {
        const qe::db::ConnectionSettings settings = readCredentials(o.credentials, o.database);
        qe::db::ConnectionSettings admin = settings;
        // The connection names no database, since the one wanted is dropped and created over it.
        admin.database.clear();
        QSqlDatabase server = qe::db::openDatabase(admin);
        qe::db::dropCompanyDatabase(server, o.database);
        qe::db::createCompanyDatabase(server, o.database, schemaRoot());
        qe::db::closeDatabase(server);

        QSqlDatabase db = qe::db::openDatabase(settings);
        arrange(db);
        qe::db::closeDatabase(db);

        QDir().mkpath(o.folder.config());
        QDir().mkpath(o.folder.journals());
        // Must precede the setters below, so that they write the run's my.ini and seal the
        // password with the key in its config folder.
        o.folder.use();
        using qe::settings::MyIni;
        MyIni::setValue(QStringLiteral("serverIP"), settings.server);
        MyIni::setValue(QStringLiteral("servername"), settings.database);
        MyIni::setValue(QStringLiteral("serverUID"), settings.user);
        MyIni::setPassword(settings.password);
    } catch (const qe::db::DbError &e) {
        std::fprintf(stderr, "qe-soak prepare: %s\n", qPrintable(e.text()));
        return 1;
    } catch (const qe::settings::SettingsError &e) {
        std::fprintf(stderr, "qe-soak prepare: %s\n", qPrintable(e.text()));
        return 1;
    }
    // With the present constants this reports 8 customers, 48 order lines and 36 stock rows.
    std::printf("prepared %s: %d customers, %d order lines, %d stock rows\n",
                qPrintable(o.database), A::customers, A::customers * A::orderLines,
                A::items * int(A::places().size()));
    return 0;
}

} // namespace soak
