#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/QualityRecords.h"
#include "records/core/SysRecords.h"

namespace qualitystore {

// The customer complaints and the supplier problem notices: one table each, alike but for the
// partner column, whose rows travel in clsQCustAdvice (CustNo the partner). Documents are
// numbered by record day through the day rows of T_SItemNo that the caller names.
class AdviceStore : public qe::db::NumberedStore {
public:
    // The document with the highest number: 1 found, 0 none, 2 error.
    qint16 QueryMaxItem(core::clsQCustAdvice &maxitem);
    // Adds the document and books its number in the day row strTableName of currentdate
    // (Istatus 0: the window found none), in one transaction: 1 stored, 2 error.
    qint16 AddRecord(core::clsQCustAdvice &entity, const QString &strTableName, qint16 Istatus,
                     qe::OleDate currentdate);
    // Rewrites the document CompNo (its number too): 1 updated, 0 none, 2 error.
    qint16 UpdateRecord(core::clsQCustAdvice &entity, double CompNo);
    // Deletes the document; the day row falls to the day's highest remaining number, or goes
    // with the day's last document: 1 done (also for no such document), 2 error.
    qint16 DeleteRecord(core::clsQCustAdvice &entity, const QString &strTableName);
    // One record per partner, in code order (only CustNo set): empty, or the Integer 2 after
    // an error.
    QVariant QueryAllCustNo(QList<core::clsQCustAdvice> &CollALL);
    // The partner's documents, by number: 1 some, 0 none, 2 error.
    qint16 QueryAlldetaile(QList<core::clsQCustAdvice> &CollALL2, const QString &CustNo);
    // 1 found, 0 none, 2 error.
    qint16 GetItemByCompNo(core::clsQCustAdvice &entity, double CompNo);
    // The day row of the day into No: 1 found, 0 none, 2 error.
    qint16 QueryCondition(qe::OleDate CompDate, const QString &TableName, core::clsSItemNo &entity);
    // The server's date and time; 1900-01-01 00:00:00 after an error.
    qe::OleDate QueryDateTime();

protected:
    AdviceStore(QString table, QString partnerColumn);

private:
    qe::db::NumberedTable numbering(const QString &counterName) const;
    // The select of the documents' columns, the partner read as F_Custno.
    QString selectColumns() const;
    QString m_table;
    QString m_partner;
};

} // namespace qualitystore
