/*
 * Runs a command handler and turns whatever it throws into at most one message box, with details
 * in the log. runTrapped fixes the box's title, calls the handler and sorts the exception by type;
 * database errors go on to tellInBox, and unexpected ones to tellProgramFault.
 */
#include "HandlerTrap.h"

#include "platform/db/DbError.h"
#include "platform/db/Trap.h"
#include "platform/ui/StepFailed.h"

#include <QLoggingCategory>

namespace shell {

namespace {

Q_LOGGING_CATEGORY(handlers, "qe.handlers")

void tellProgramFault(const ErrorBox &box, const char *what)
{
    // Logged before the ignored check, so a program fault leaves a trace even where no box is
    // shown.
    qCCritical(handlers).noquote() << "a command handler failed:" << QString::fromUtf8(what);
    if (!box.ignored)
        qe::ui::msgBox(programFaultText(), qe::ui::Buttons::Ok, box.icon, box.title);
}

} // namespace

QString programFaultText()
{
    return QStringLiteral("程序内部出错，这一步没有完成。请把出错时所做的操作告诉系统管理员。");
}

void tellInBox(const ErrorBox &box, const qe::db::DbError &error)
{
    if (box.ignored)
        return;
    if (error.isValueTooLong())
        qe::ui::msgBox(box.valueTooLong, qe::ui::Buttons::Ok, box.icon, box.title);
    else
        qe::db::report(qe::db::Trap{false, box.icon, box.title}, error);
}

void runTrapped(const std::function<void()> &handler, const ErrorBox &shownIn)
{
    // The caller's box is const, so an empty title is filled in on a copy.
    ErrorBox box = shownIn;
    if (box.title.isEmpty())
        box.title = qe::ui::appTitle();
    // The handler is one action of the clerk: a server out of reach is told once in it.
    const qe::ui::ActionScope action;
    try {
        handler();
    } catch (const qe::db::DbError &e) {
        // An error the clerk has already been told of ends here, without a second box or a log
        // line.
        if (e.reported() || qe::db::toldServerLost(e))
            return;
        qCInfo(handlers).noquote() << "database error" << e.number() << e.text();
        tellInBox(box, e);
    } catch (const qe::ui::StepFailed &e) {
        if (!box.ignored)
            qe::ui::msgBox(e.text(), qe::ui::Buttons::Ok, box.icon, box.title);
    } catch (const std::exception &e) {
        tellProgramFault(box, e.what());
    } catch (...) {
        tellProgramFault(box, "an exception of no known type");
    }
}

} // namespace shell
