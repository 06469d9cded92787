/*
 * Fills the database with the rows that the three windows need before a clerk can work in them.
 * The general preparation runs first, and its exit code is passed on if it isn't 0. The
 * window-specific rows then go in through one statement helper on the thread's connection. Some of
 * these statements update rows instead of adding them, so they depend on that order. The user,
 * items and purchase orders written here are the ones the clerk in Work.cpp signs in as or types.
 */
#include "Desk.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"

namespace soak::desk {

namespace {

using A = Arrangement;

// Binds params to the question marks in order. It handles no error itself: a DbError passes
// through arrange() to prepare().
void run(const QString &sql, const QVariantList &params = {})
{
    qe::db::Connection::ofThread().exec({sql, params});
}

// What the three windows ask of the books before they save anything.
void arrange()
{
    // Run in the order listed. The T_BCustom update has no where clause, so every customer already
    // stored gets the same salesman, currency, payment mode, tax code and price list.
    for (const char *sql :
         {"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
          "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1)",
          "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S01', '王丽')",
          "insert into T_Octg (F_GroupCode, F_GroupName) values ('P30', '月结')",
          "insert into T_Ovtg (F_Code, F_Name, F_Rate, F_Category) values ('O13', '销项', 13, 'O')",
          "insert into T_SSendMode (F_SendMode) values ('汽运')",
          "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) "
          "values ('S1', '甲厂', '甲厂有限公司', 1)",
          "update T_BCustom set F_Status = 1, F_SalerID = 'S01', F_CurrencyID = 'RMB', "
          "F_PayMode = 'P30', F_VatgroupCode = 'O13', F_PriceList = 'PL1', F_SendMode = '汽运', "
          "F_GoodsAddr1 = '上海路1号'",
          "insert into T_SUser (F_UserID, F_User, F_UserName) values ('U1', 'soak', '浸泡')",
          // The orders the notes ship against were checked, approved and sent to review
          // today, so the order window lists them and refuses to change or delete them.
          "update T_BOrderh set F_OrderDate = curdate(), F_Tabler = 'U1', F_Checker = 'U1', "
          "F_Approve = 'U1', F_Flags = 1, F_CheckerTime = now(), F_ApproveTime = now()"})
        run(QString::fromUtf8(sql));
    for (const QString &place : A::places())
        run(QStringLiteral("insert into t_wplace (F_PlaceID, F_PlaceName) values (?, ?)"),
            {place, QStringLiteral("仓") + place});
    // Counts from 0 and pads to two digits, so i = 7 gives SK07. The clerk builds its item numbers
    // the same way, and both must change together.
    for (int i = 0; i < A::items; ++i) {
        const QString item = QStringLiteral("SK%1").arg(i, 2, 10, QLatin1Char('0'));
        run(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, "
                           "F_SellItem, F_PlaceID) values (?, ?, '', 'PCS', 1, 'W1')"),
            {item, QStringLiteral("件") + item});
        run(QStringLiteral("insert into T_Itm1 (F_ItemCode, F_ListCode, F_Price, F_Currencys) "
                           "values (?, 'PL1', 100, 'RMB')"),
            {item});
        // An update, so it prices only stock rows that already exist; an item without one gets
        // none here.
        run(QStringLiteral("update T_WStockQtyi set F_StockPrice = 3, F_CurrencyID = 'RMB' "
                           "where F_ItemNo = ?"),
            {item});
    }
    // Counts from 1, as the clerk's draw in stockIn() does. Each order has a single line, so the
    // clerk can type purchaseOrder(k) and purchasedItem(k) as a matching pair.
    for (int k = 1; k <= Desk::purchaseOrders; ++k) {
        run(QStringLiteral("insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
                           "values (?, 'S1', 2, 'U1')"),
            {Desk::purchaseOrder(k)});
        run(QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Price, "
                           "F_DisPerRow, F_CurrencyID, F_Status) values (?, '1', ?, ?, 8, 0, "
                           "'RMB', 2)"),
            {Desk::purchaseOrder(k), Desk::purchasedItem(k), Desk::purchased});
    }
    // The number of names here must equal the 9 in repeated(9) below, or the insert has unequal
    // columns and values.
    const QStringList rights{QStringLiteral("F_RunRight"),        QStringLiteral("F_AddRight"),
                             QStringLiteral("F_ModifyRight"),     QStringLiteral("F_DeleteRight"),
                             QStringLiteral("F_QueryRight"),      QStringLiteral("F_PrintRight"),
                             QStringLiteral("F_TabulationRight"), QStringLiteral("F_AuditRight"),
                             QStringLiteral("F_ApprovedRight")};
    // The third entry is the form name under which the clerk opens the window.
    for (const auto &[module, name, form] : {std::tuple{"Bap006", "销售订单", "frmBOrder"},
                                             std::tuple{"Wap003", "入库单", "frmWInStock"},
                                             std::tuple{"Wap004", "销售交货", "frmWOut"}}) {
        run(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                           "values (?, ?, ?)"),
            {QString::fromLatin1(module), QString::fromUtf8(name), QString::fromLatin1(form)});
        // Column names can't be bound as parameters, so they are joined into the text. The
        // repeated part starts with a comma and follows the question mark directly: values ('U1',
        // ?, 1, 1, ...).
        run(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, %1) values ('U1', ?%2)")
                .arg(rights.join(QStringLiteral(", ")), QStringLiteral(", 1").repeated(9)),
            {QString::fromLatin1(module)});
    }
}

} // namespace

int prepare(const Options &o)
{
    // The qualifier selects the outer namespace's function instead of this one.
    if (const int made = soak::prepare(o); made != 0)
        return made;
    try {
        // Comes before the first statement, as in work().
        o.folder.use();
        arrange();
    } catch (const qe::db::DbError &e) {
        std::fprintf(stderr, "qe-soak-windows prepare: %s\n", qPrintable(e.text()));
        return 1;
    }
    std::printf("prepared the windows' books: %d purchase orders, user U1\n", Desk::purchaseOrders);
    return 0;
}

} // namespace soak::desk
