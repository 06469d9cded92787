/*
 * Maintains the one-row company profile. AddRecord stores the row under a fixed key, and
 * UpdateRecord relies on there being one row, as it names no key at all. DeleteRecord goes by
 * company name, so it needs the name as stored.
 */
#include "clsDataSCompany.h"

namespace sysstore {

using core::clsSCompany;
using qe::db::Row;
using qe::db::Trap;

namespace {

const QString table = QStringLiteral("T_SCompany");

} // namespace

QVariant clsDataSCompany::QueryAll(QList<clsSCompany> &objColl)
{
    // readList appends, so without this a second call would double the entries; after an error no
    // old entries remain either.
    objColl = {};
    readList<clsSCompany>(
        {QStringLiteral("select * from T_SCompany")}, objColl,
        [](const Row &row, clsSCompany &c) { row.fillStrict(c); }, 0, Trap::error());
    return {};
}

qint16 clsDataSCompany::AddRecord(clsSCompany &Entity)
{
    // The key is changed in a copy, leaving the caller's record as it was.
    clsSCompany row = Entity;
    row.CompanyID = QStringLiteral("1");
    // The look-up is by the caller's key, but the row always takes "1": a second company is
    // refused by the table, an error the clerk is told, not a key taken meanwhile.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        // With row "1" present, a record with CompanyID "1" gets 2 here, while one with "2" passes
        // the probe, fails at the insert and gets 0.
        if (exec({QStringLiteral("select 1 from T_SCompany where F_CompanyID = ?"),
                  {Entity.CompanyID}})
                .next())
            return 2;
        exec(insertOf(table, row));
        return 1;
    });
}

qint16 clsDataSCompany::DeleteRecord(clsSCompany &Entity)
{
    return cursorDelete(table, {QStringLiteral("F_CompanyName = ?"), {Entity.CompanyName}});
}

qint16 clsDataSCompany::UpdateRecord(clsSCompany &Entity)
{
    // The values are bound by position and must follow the order of the columns in the text.
    return cursorUpdate(
        {QStringLiteral("update T_SCompany set F_CompanyName = ?, "
                        "F_CompanyShort = ?, F_CompanyEnglishName = ?, "
                        "F_CompanyContact = ?, F_CompanyTelephone = ?, "
                        "F_CompanyFax = ?, F_CompanyAddress = ?, "
                        "F_CompanyPostal = ?, F_Companywww = ?, F_CompanyEmail = ?"),
         {Entity.CompanyName, Entity.CompanyShort, Entity.CompanyEnglishName, Entity.CompanyContact,
          Entity.CompanyTelephone, Entity.CompanyFax, Entity.CompanyAddress, Entity.CompanyPostal,
          Entity.Company_www, Entity.CompanyEmail}},
        3);
}

} // namespace sysstore
