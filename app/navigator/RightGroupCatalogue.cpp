#include "RightGroupCatalogue.h"

#include "FunctionCatalogue.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

namespace navigator {

namespace {

// The order review enables a department's tab for a right whose name begins with the
// department's name, whatever its group; every other name here begins otherwise, so a
// granted price list or a section block never opens a review section.
const struct {
    const char *module;
    const char *right;
    const char *name;
} workingRights[] = {
    {"Pap001", "01", "业务审核"},
    {"Pap001", "02", "工程审核"},
    {"Pap001", "03", "仓库审核"},
    {"Pap001", "04", "采购审核"},
    {"Pap001", "05", "品保审核"},
    {"Pap001", "06", "生管审核"},
    {"Pap001", "07", "终审权限"},
    {"opln", "PriceList1", "价格组一（供应商价格）"},
    {"opln", "PriceList2", "价格组二（客户价格）"},
    {"OA", "OA01", "公司公告"},
    {"Doc", "Doc01", "公司文件"},
    {"Report", programFormsGroup, programFormsTitle},
};

} // namespace

QList<GroupRight> groupRights()
{
    QList<GroupRight> rights;
    for (const auto &r : workingRights)
        rights.append({QString::fromLatin1(r.module), QString::fromLatin1(r.right),
                       QString::fromUtf8(r.name)});
    for (const Section &s : sections())
        rights.append({QStringLiteral("SYSMod"), QString::fromLatin1(s.code),
                       QStringLiteral("屏蔽") + QString::fromUtf8(s.title), true});
    return rights;
}

void seedGroupRights(qe::db::Connection &db)
{
    for (const GroupRight &r : groupRights())
        db.exec({QStringLiteral("insert into T_SSpecModule (F_ModuleID, F_RightID, F_RightName) "
                                "values (?, ?, ?) on duplicate key update "
                                "F_RightName = values(F_RightName)"),
                 {r.module, r.right, r.name}});
}

void grantWorkingGroupRights(qe::db::Connection &db, const QString &userId)
{
    for (const GroupRight &r : groupRights())
        if (!r.block)
            db.exec({QStringLiteral("insert ignore into T_SSpecRight (F_UserID, F_ModuleID, "
                                    "F_RightID) values (?, ?, ?)"),
                     {userId, r.module, r.right}});
}

} // namespace navigator
