/*
 * Draws laid-out pages through one QPainter, turning millimetres into device dots. paintPages()
 * opens the painter and advances the device, while PagePainter walks the bands of a page and draws
 * their elements. Lines, boxes, images and barcodes are drawn directly; the other kinds become a
 * string in textOf() and share one text path.
 */
#include "ReportPainter.h"

#include "Barcode.h"
#include "ReportError.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>

namespace qe::report {

namespace {

using Kind = Element::Kind;

class PagePainter {
public:
    PagePainter(QPainter &painter, double dotsPerMm, const Template &report, const ReportRows &rows,
                const ReportPages &pages)
        : m_painter(painter), m_dotsPerMm(dotsPerMm), m_report(report), m_rows(rows), m_pages(pages)
    {
    }

    void paint(int page)
    {
        m_page = page;
        for (const PlacedBand &placed : m_pages.pages[page])
            for (const Element &e : placed.band->elements)
                paint(e, placed);
    }

private:
    QRectF onDevice(const QRectF &mm, double y) const
    {
        // The element's y counts from the top of its band, so the band's own y is added before
        // scaling. At 600 dots per inch (about 23.62 per mm), an element 2 mm down a band placed
        // at 30 mm starts near dot 756.
        return {mm.x() * m_dotsPerMm, (mm.y() + y) * m_dotsPerMm, mm.width() * m_dotsPerMm,
                mm.height() * m_dotsPerMm};
    }

    void usePen(double mm)
    {
        m_painter.setPen(QPen(Qt::black, mm * m_dotsPerMm));
        m_painter.setBrush(Qt::NoBrush);
    }

    QString textOf(const Element &e, const PlacedBand &placed) const
    {
        switch (e.kind) {
        case Kind::Field:
            // A band placed with no row, as in a report without rows, leaves its fields blank
            // instead of indexing with -1.
            return placed.row < 0 ? QString() : e.format.text(m_rows[placed.row][e.slot]);
        case Kind::Sum:
            return placed.sums < 0 ? QString() : e.format.number(m_pages.sums[placed.sums][e.slot]);
        case Kind::PageNumber:
            // Pages count from 0 inside, so "%1/%2" on the first of three pages becomes "1/3".
            return QString(e.text)
                .replace(QLatin1String("%1"), QString::number(m_page + 1))
                .replace(QLatin1String("%2"), QString::number(m_pages.pages.size()));
        default:
            return e.text;
        }
    }

    void paint(const Element &e, const PlacedBand &placed)
    {
        const QRectF rect = onDevice(e.rect, placed.y);
        switch (e.kind) {
        case Kind::Line:
            usePen(e.pen);
            m_painter.drawLine(rect.topLeft(), rect.bottomRight());
            return;
        case Kind::Box:
            usePen(e.pen);
            m_painter.drawRect(rect);
            return;
        case Kind::Image:
            // Drawn at the area's top left, scaled by one factor to fill its width or its
            // height, whichever it reaches first.
            if (!e.image.isNull())
                m_painter.drawImage(
                    QRectF(rect.topLeft(),
                           QSizeF(e.image.size()).scaled(rect.size(), Qt::KeepAspectRatio)),
                    e.image);
            return;
        case Kind::Barcode:
            if (placed.row >= 0)
                paintBarcode(m_painter, rect, e.symbology, m_rows[placed.row][e.slot].toString());
            return;
        default:
            break;
        }
        const QString text = textOf(e, placed);
        if (text.isEmpty())
            return;
        // The font is set only when it differs from the last one used; m_font starts at -1 so that
        // the first text sets its font.
        if (m_font != e.font) {
            m_font = e.font;
            m_painter.setFont(m_report.fonts[e.font]);
        }
        m_painter.drawText(rect, int(e.align | Qt::AlignVCenter), text);
    }

    QPainter &m_painter;
    const double m_dotsPerMm;
    const Template &m_report;
    const ReportRows &m_rows;
    const ReportPages &m_pages;
    int m_page = 0;
    int m_font = -1;
};

} // namespace

void paintPages(QPagedPaintDevice &device, const Template &report, const ReportRows &rows,
                const ReportPages &pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw ReportError(QStringLiteral("报表 %1 不能输出到打印机或文件")
                              .arg(QDir::toNativeSeparators(report.path)));
    PagePainter pagePainter(painter, device.logicalDpiY() / 25.4, report, rows, pages);
    for (int page = 0; page < pages.pages.size(); ++page) {
        // The painter begins on the device's first page, so a new one is asked for only from the
        // second on; otherwise the output would open with a blank page.
        if (page > 0)
            device.newPage();
        pagePainter.paint(page);
    }
    painter.end();
}

} // namespace qe::report
