/*
 * Answers whether the logged-in user may run a function or open a window, with fresh database
 * queries at each call. The tests share one lookup that takes the user from the shared session, so
 * the login must have filled it first. They differ in what they show: only CheckRunRight words a
 * refusal, while a database error counts as no right in each of them.
 */
#include "RunRight.h"

#include "Session.h"

#include "platform/db/Trap.h"
#include "platform/db/DbError.h"
#include "platform/ui/MessageBox.h"
#include "rules/system/clsBusSModule.h"
#include "rules/system/clsBusSRight.h"

namespace shell {

namespace {

// 1 when the user's row of the code exists with run right 1.
bool runRightGranted(const QString &rightCode)
{
    core::clsSRight right;
    right.UserID = Session::current().userId;
    right.ModuleID = rightCode;
    sysrules::clsBusSRight rights;
    // RunRight is looked at only after the query has returned 1; a missing row and a row with
    // another run right both come out false.
    return rights.QueryByID(right) == 1 && right.RunRight == 1;
}

} // namespace

bool CheckRunRight(const QString &rightCode, qint16 kind)
{
    bool granted = false;
    try {
        granted = runRightGranted(rightCode);
    } catch (const qe::db::DbError &e) {
        if (!qe::db::toldServerLost(e))
            qe::ui::msgBox(e.text(), qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        return false;
    }
    if (granted)
        return true;
    TellRunRightRefused(kind);
    return false;
}

void TellRunRightRefused(qint16 kind)
{
    if (kind == WindowKind)
        qe::ui::msgBox(QStringLiteral("对不起，您没有查看本表单的权限！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
    else if (kind == ReportKind)
        qe::ui::msgBox(QStringLiteral("对不起，您没有查看本报表的权限！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
}

bool HasRunRight(const QString &rightCode, bool errorsTold)
{
    try {
        return runRightGranted(rightCode);
    } catch (const qe::db::DbError &e) {
        // toldServerLost is asked before errorsTold, so it still gets the error when the caller
        // wants no text shown.
        if (!qe::db::toldServerLost(e) && errorsTold)
            qe::ui::msgBox(e.text(), qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        return false;
    }
}

qint16 CheckFormRight(const QString &formName)
{
    try {
        core::clsSModule module;
        module.Forms = formName;
        sysrules::clsBusSModule modules;
        // Unless the query returns 1 there is no right code to test, and the window counts as
        // refused.
        if (modules.QueryByFrmName(module) != 1)
            return 0;
        return runRightGranted(module.ModuleID) ? 1 : 0;
    } catch (const qe::db::DbError &e) {
        if (!qe::db::toldServerLost(e))
            qe::ui::msgBox(e.text(), qe::ui::Buttons::Ok, qe::ui::Icon::Critical);
        return 0;
    }
}

} // namespace shell
