#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteCostRecords.h"
#include "records/suite/SuiteInventoryRecords.h"

namespace suitestore {

// The header of a goods receipt, goods issue, stock transfer or stock revaluation: one shape
// over four tables. A header never touches its lines or the stock; the window saves the header
// first and its lines only after a 1.
template <class R> class InventoryHeaderStore : public qe::db::Store {
public:
    // 1 added; 0 the number is taken (nothing written); 2 error. The table name and status
    // the window passes change nothing.
    qint16 AddRecord(R &Entity, const QString &strTableName, qint16 Istatus);
    // 1 rewritten (the number stays); 0 no header of that number; 2 error.
    qint16 UpdateRecord(R &Entity);
    // 1 also when no header had the number; 2 error.
    qint16 DeleteRecord(R &Entity, const QString &strTableName);
    // The newest twelve months that have documents, as YYYYMM in DocNo, newest first:
    // 1 found, an empty value when none, 2 error.
    QVariant QueryLasted12month(QList<R> &objcollMonth);
    // The numbers of the month DocNo (YYYYMM): 1 found, 0 none, 2 error.
    qint16 QueryMonthItem(QList<R> &objcollMonthItem, double DocNo);
    qint16 GetItemByDocNo(R &Entity);
    // The header of the highest number.
    qint16 GetLastestItem(R &Entity);
    // The highest number of the headers dated DocDate (0 when none) into DocNo: 1, 2 error.
    qint16 GetMaxNo(R &Entity, qe::OleDate DocDate);

protected:
    explicit InventoryHeaderStore(QString table) : m_table(std::move(table)) {}

private:
    QString sql(const char *text) const { return QString::fromLatin1(text).arg(m_table); }
    QByteArray tableName() const { return m_table.toLatin1(); }
    qe::db::Statement byNumber(const char *text, const R &Entity) const;

    QString m_table;
};

class clsDataOign : public InventoryHeaderStore<suite::clsOign> {
public:
    clsDataOign() : InventoryHeaderStore(QStringLiteral("t_oign")) {}
};

class clsDataOige : public InventoryHeaderStore<suite::clsOige> {
public:
    clsDataOige() : InventoryHeaderStore(QStringLiteral("t_Oige")) {}
};

class clsDataOwtr : public InventoryHeaderStore<suite::clsOwtr> {
public:
    clsDataOwtr() : InventoryHeaderStore(QStringLiteral("t_Owtr")) {}
};

// Stock revaluation headers, numbered by the window from GetMaxNo.
class clsDataOmrv : public InventoryHeaderStore<suite::clsOmrv> {
public:
    clsDataOmrv() : InventoryHeaderStore(QStringLiteral("t_Omrv")) {}
};

} // namespace suitestore
