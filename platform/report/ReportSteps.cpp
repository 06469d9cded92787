/*
 * Runs a print's steps and turns whatever they throw into a log line, a message box and a false
 * result, so no exception from the steps reaches the caller.
 */
#include "ReportSteps.h"

#include "ReportError.h"

#include "platform/db/DbError.h"
#include "platform/settings/SettingsError.h"
#include "platform/ui/MessageBox.h"

#include <QDebug>

#include <exception>

namespace qe::report {

namespace {

QString failureText()
{
    try {
        // Rethrows the exception being handled to sort it by type, so this may only be called from
        // inside a catch block; elsewhere the program would terminate.
        throw;
    } catch (const ReportError &e) {
        return e.text();
    } catch (const db::DbError &e) {
        return e.text();
    } catch (const settings::SettingsError &e) {
        return e.text();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("未知错误");
    }
}

} // namespace

bool reportSteps(const std::function<void()> &steps, ReportFailure told)
{
    QString failure;
    try {
        steps();
        return true;
    } catch (...) {
        failure = failureText();
        qWarning().noquote() << "report failed:" << failure;
    }
    ui::msgBox(told == ReportFailure::Described ? failure
                                                : QStringLiteral("数据量太大，请缩小查询范围"),
               ui::Buttons::Ok, ui::Icon::Information);
    return false;
}

} // namespace qe::report
