#pragma once

#include "platform/db/PictureDatabase.h"
#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

#include <QByteArray>

namespace engstore {

// Engineering sheet headers T_EProjecth, and the pictures T_EPicture of sheets (numbers 1 and
// 2) and items (number 3), kept byte for byte in the picture database "<database>_pic".
class clsDataEProjecth : public qe::db::Store {
public:
    // Also connects to the picture database with the settings of my.ini. A failure to connect
    // is shown and leaves the object usable: the header operations work as far as the main
    // connection does, the picture operations answer 0.
    clsDataEProjecth();

    // 1 deleted, 0 error or no header for the item.
    qint16 DeleteRecord(core::clsEProjecth &entity);
    // 1 deleted, 2 no such picture, 0 error.
    qint16 DelPic(const QString &strItemNo, qint16 intNo);
    // 1 rgbArray holds the picture, 2 no such picture (rgbArray untouched), 0 error.
    qint16 GetPic(QByteArray &rgbArray, const QString &strItemNo, qint16 intNo);
    // Stores the whole file as the picture; 1 added, 2 the picture exists (the file is not
    // read, nothing written), 0 error.
    qint16 AddPic(const QString &strFileName, const QString &strItemNo, qint16 intNo);
    // Rewrites the remark of the item's header (the item number stays); 1 done, 0 error or no
    // header for the item.
    qint16 UpdateRecord(core::clsEProjecth &entity);
    // 1 added, 2 the item has a header (nothing written), 0 error.
    qint16 AddRecord(core::clsEProjecth &entity);
    // Sets Remark; 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsEProjecth &entity);
    // Appends every header; 1 rows, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsEProjecth> &colEProjecth);

private:
    // The open picture connection; throws DbError when it did not open.
    QSqlDatabase pictures() const { return m_pictures.database(); }

    qe::db::PictureDatabase m_pictures;
};

} // namespace engstore
