#include "FrmAReportDesc.h"

#include "controls/toolbar/BandBar2.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDesigner.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportSteps.h"
#include "platform/ui/FileDialogs.h"

#include <QVBoxLayout>

namespace commonapp {

using toolbar::BandBar;

namespace {

const QString templateFilter = QStringLiteral("dnr文件 (*.dnr)");

// A template that cannot be read or written says why, under the program's title.
template <class Step> void templateStep(Step step)
{
    try {
        step();
    } catch (const qe::report::ReportError &e) {
        qe::ui::msgBox(e.text(), qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    }
}

} // namespace

FrmAReportDesc::FrmAReportDesc(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("FrmAReportDesc"),
                      .caption = QStringLiteral("报表设计器"),
                      // Its own right, also where the catalogue does not name the window.
                      .runRight = QStringLiteral("Aap029"),
                      .designSize = {13500, 8250}},
                     parent),
      m_bar(new toolbar::BandBar2), m_designer(new qe::report::ReportDesigner)
{
    m_bar->setObjectName(QStringLiteral("tbarRptDesc"));
    m_designer->setObjectName(QStringLiteral("DNRDesigner1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_designer, 1);
    handle(m_bar, &BandBar::AddClick, [this] { AddClick(); });
    handle(m_bar, &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(m_bar, &BandBar::SaveClick, [this] { SaveClick(); });
    handle(m_bar, &BandBar::PrintClick, [this] { PrintClick(); });
    handle(m_bar, &BandBar::ExitClick, [this] { close(); });
}

void FrmAReportDesc::Form_Load()
{
    // New follows the add right, open the modify right, save either, preview the print right;
    // nothing else but Exit is ever usable.
    m_bar->setRightStr(QStringLiteral("00000000"));
    const core::clsSRight rights = readRightsRow();
    if (moduleId().isEmpty())
        return; // the catalogue names no such window: Exit alone
    const auto on = [](bool right) { return right ? QStringLiteral("1") : QStringLiteral("0"); };
    m_bar->setRightAdd(on(rights.AddRight == 1));
    m_bar->setRightUpdate(on(rights.ModifyRight == 1));
    m_bar->setRightSave(on(rights.AddRight == 1 || rights.ModifyRight == 1));
    m_bar->setRightPrint(on(rights.PrintRight == 1));
}

void FrmAReportDesc::AddClick()
{
    m_designer->newTemplate();
}

void FrmAReportDesc::UpdateClick()
{
    const QString file =
        qe::ui::chooseFile(this, {.kind = qe::ui::FileDialog::Open, .filter = templateFilter});
    if (!file.isEmpty())
        templateStep([&] { m_designer->openTemplate(file); });
}

void FrmAReportDesc::SaveClick()
{
    const QString file =
        qe::ui::chooseFile(this, {.kind = qe::ui::FileDialog::Save, .filter = templateFilter});
    if (!file.isEmpty())
        templateStep([&] { m_designer->saveTemplate(file); });
}

void FrmAReportDesc::PrintClick()
{
    // A design the engine refuses says why; the preview window tells its own failures.
    qe::report::reportSteps(
        [this] {
            qe::report::Report report;
            m_designer->handTo(report);
            (new qe::report::FrmReports)->Preview(std::move(report), 1);
        },
        qe::report::ReportFailure::Described);
}

} // namespace commonapp
