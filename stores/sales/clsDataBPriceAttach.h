#pragma once

#include "platform/db/PictureDatabase.h"
#include "platform/db/Store.h"

#include <QByteArray>

namespace salesstore {

// The file attached to a quotation line (item and quotation number), kept byte for byte in
// t_bprice_attach of the picture database "<database>_pic", one file per line.
class clsDataBPriceAttach : public qe::db::Store {
public:
    // Also connects to the picture database with the settings of my.ini. A failure is shown
    // and leaves the object in place; each operation then fails in its own way.
    clsDataBPriceAttach();

    // "1" AttachArray holds the file; "" the line has no file (AttachArray untouched);
    // "2" error.
    QString ReadAttach(QByteArray &AttachArray, const QString &ItemNo, double QuotNo);
    // The stored file name; "" when the line has none or after an error.
    QString GetAttach(const QString &ItemNo, double QuotNo);
    // Stores the whole file under FileName in place of the line's file: 1 done, 0 error
    // (the line keeps what it had).
    qint16 AddAttach(const QString &FilePath, const QString &FileName, const QString &ItemNo,
                     double QuotNo);
    // 1 removed, 0 the line has no file, 2 error.
    qint16 DelAttach(const QString &ItemNo, double QuotNo);
    // Files the line's file named FileName under another quotation number (a new quotation
    // renumbered at its save): 1 moved, 0 the line has no such file, 2 error.
    qint16 MoveAttach(const QString &ItemNo, const QString &FileName, double FromQuotNo,
                      double ToQuotNo);

private:
    // The open picture connection; throws DbError when it did not open.
    QSqlDatabase pictures() const { return m_pictures.database(); }
    // Removes the line's file, its contents first, then its row; the caller holds the
    // transaction.
    void removeLine(const QSqlDatabase &db, const QString &itemNo, double quotNo);

    qe::db::PictureDatabase m_pictures;
};

} // namespace salesstore
