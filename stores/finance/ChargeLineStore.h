#pragma once

#include "platform/db/Store.h"
#include "records/core/FinRecords.h"
#include "records/core/SysRecords.h"

namespace finstore {

// The charge and deduction lines of a statement (payables or receivables): numbered by F_No
// within the statement, F_Sort 1 adds F_Value to what is owed and 2 deducts it.
template <class R> class ChargeLineStore : public qe::db::Store {
public:
    // Appends the statement's lines in line-number order: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<R> &objColl, double AccNo);
    // 1 added; 0 the statement has a line of that number (nothing written); 2 error.
    qint16 AddRecord(R &entity);
    // Every line of the statement entity.Accno: 1 deleted, 0 it had none, 2 error.
    qint16 DeleteAllRecord(R &entity);
    // The identifier of the currency named entity.CurrencyName: 1 found; 0 no currency of
    // that name (entity unchanged); 2 error (entity emptied, as a new record).
    qint16 QuerySCurreryID(core::clsSCurrency &entity);
    // Replaces the statement's lines by lines, numbered 1, 2, ... in list order, whole or not
    // at all: 1 saved; else the code of the add that failed (0 number taken, 2 error) and the
    // statement keeps the lines it had.
    qint16 SaveAllRecord(double AccNo, const QList<R> &lines);

protected:
    // The line table and the statement header table its lines belong to.
    ChargeLineStore(QString lineTable, QString statementTable);

private:
    QString m_lines;
    QString m_statements;
};

extern template class ChargeLineStore<core::clsFShouldPayv>;
extern template class ChargeLineStore<core::clsFShouldReceivev>;

} // namespace finstore
