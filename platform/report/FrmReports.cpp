#include "FrmReports.h"

#include "ReportSteps.h"

#include "platform/ui/FileDialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace qe::report {

FrmReports::FrmReports(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preview"));
    resize(900, 700);

    auto *bar = new QToolBar(this);
    bar->addAction(QStringLiteral("打印(&P)"), this, &FrmReports::printReport);
    bar->addAction(QStringLiteral("导出PDF(&E)"), this, &FrmReports::askAndExportPdf);
    m_view = new QPrintPreviewWidget(&m_printer, this);
    bar->addAction(QStringLiteral("放大"), m_view, &QPrintPreviewWidget::zoomIn);
    bar->addAction(QStringLiteral("缩小"), m_view, &QPrintPreviewWidget::zoomOut);
    bar->addAction(QStringLiteral("关闭(&C)"), this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view);

    // The preview asks for the pages when it is built and when it prints; a failure ends in
    // the one message, and the preview is then not shown.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        m_painted = reportSteps([&] { m_report.print(*printer); });
    });
}

// The preview draws on the window's printer, so it goes before the printer does.
FrmReports::~FrmReports()
{
    delete m_view;
}

void FrmReports::Preview(Report report, qint16 mode)
{
    m_report = std::move(report);
    const bool ran = reportSteps([this] {
        m_report.run();
        m_printer.setPageLayout(m_report.pageLayout());
    });
    if (ran) {
        m_view->setZoomMode(mode == 2 ? QPrintPreviewWidget::FitInView
                                      : QPrintPreviewWidget::FitToWidth);
        m_view->updatePreview();
    }
    if (ran && m_painted) {
        centreOnScreen();
        show();
        raise();
        activateWindow();
        return;
    }
    deleteLater();
}

// A preview has no owner; it opens in the middle of the screen the user works on, whole on it,
// rather than where the window manager puts the next new window (often half off the screen).
void FrmReports::centreOnScreen()
{
    const QWidget *active = QApplication::activeWindow();
    const QScreen *screen = active ? active->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    resize(size().boundedTo(area.size() * 9 / 10));
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void FrmReports::exportPdf(const QString &path)
{
    reportSteps([&] { m_report.exportPdf(path); });
}

void FrmReports::printReport()
{
    QPrintDialog dialog(&m_printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_view->print();
}

void FrmReports::askAndExportPdf()
{
    const QString path =
        ui::chooseFile(this, {.kind = ui::FileDialog::Save,
                              .caption = QStringLiteral("导出PDF"),
                              .filter = QStringLiteral("PDF文件 (*.pdf)")});
    if (!path.isEmpty())
        exportPdf(path);
}

} // namespace qe::report
