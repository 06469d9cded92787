/*
 * Spreads a report's rows over pages in one pass, recording which band stands where without
 * drawing anything. run() closes and opens groups as their values change and hands bands to
 * place(), which turns the page when one does not fit. Running totals per group level grow with
 * each row and are copied out for the footers and the summary. The result points at the template's
 * bands, so the template must outlive it.
 */
#include "ReportPages.h"

namespace qe::report {

namespace {

class Paginator {
public:
    Paginator(const Template &report, const ReportRows &rows, int columns)
        : m_report(report), m_rows(rows),
          m_height(report.page.paintRect(QPageLayout::Millimeter).height())
    {
        // A column summed by several elements is listed once, or add() would count its values more
        // than once.
        forEachBand(report, [this](const Band &band) {
            for (const Element &e : band.elements)
                if (e.kind == Element::Kind::Sum && !m_summed.contains(e.slot))
                    m_summed << e.slot;
        });
        // One list per group plus a last one for the whole report, each indexed by slot, so slots
        // must be below columns.
        m_running.fill(QList<double>(columns, 0.0), report.groups.size() + 1);
    }

    ReportPages run();

private:
    void startPage(int row);
    void finishPage();
    void place(const Band &band, int row, int sums = -1);
    bool bodyEmpty() const { return m_y == m_bodyTop; }
    // Keeps the sums of a level (a group, or the report past the last group) as a set of
    // sums for its footer.
    int keepSums(qsizetype level);
    void add(int row);

    const Template &m_report;
    const ReportRows &m_rows;
    const double m_height;
    QList<int> m_summed;
    QList<QList<double>> m_running; // per group level, then the report
    ReportPages m_out;
    double m_y = 0;
    double m_bodyTop = 0;
    double m_bodyEnd = 0;
    int m_pageLastRow = -1;
};

void Paginator::startPage(int row)
{
    m_out.pages.append(QList<PlacedBand>());
    m_y = 0;
    m_pageLastRow = row;
    for (const Band *band : {&m_report.pageHeader, &m_report.columnHeader})
        if (band->present) {
            m_out.pages.last().append({band, m_y, row});
            m_y += band->height;
        }
    m_bodyTop = m_y;
    // With a height of 277, headers of 28 and a footer of 10, details of 6 fit 39 times (28 + 234
    // = 262); the 40th would reach 268, past 267.
    m_bodyEnd = m_height - (m_report.pageFooter.present ? m_report.pageFooter.height : 0);
}

void Paginator::finishPage()
{
    if (m_report.pageFooter.present)
        m_out.pages.last().append({&m_report.pageFooter, m_bodyEnd, m_pageLastRow});
}

void Paginator::place(const Band &band, int row, int sums)
{
    if (!band.present)
        return;
    // A band taller than a page's body still gets a page of its own rather than none.
    if (m_y + band.height > m_bodyEnd && !bodyEmpty()) {
        // The old page is finished first because startPage() overwrites m_pageLastRow, from which
        // the page footer takes its values.
        finishPage();
        startPage(row);
    }
    m_out.pages.last().append({&band, m_y, row, sums});
    m_y += band.height;
    if (row >= 0)
        m_pageLastRow = row;
}

int Paginator::keepSums(qsizetype level)
{
    m_out.sums.append(m_running[level]);
    return int(m_out.sums.size() - 1);
}

void Paginator::add(int row)
{
    for (const int slot : std::as_const(m_summed)) {
        const double value = m_rows[row][slot].toDouble();
        for (QList<double> &level : m_running)
            level[slot] += value;
    }
}

ReportPages Paginator::run()
{
    const QList<Group> &groups = m_report.groups;
    startPage(m_rows.isEmpty() ? -1 : 0);
    for (int row = 0; row < m_rows.size(); ++row) {
        // The outermost group whose value this row changes; every group inside it changes too.
        qsizetype changed = 0;
        if (row > 0) {
            changed = groups.size();
            for (qsizetype g = 0; g < groups.size(); ++g)
                if (m_rows[row][groups[g].slot] != m_rows[row - 1][groups[g].slot]) {
                    changed = g;
                    break;
                }
            // Footers close from the innermost group outwards, showing the row before the change,
            // while the totals are still those of the ended group.
            for (qsizetype g = groups.size() - 1; g >= changed; --g)
                place(groups[g].footer, row - 1, keepSums(g));
        }
        for (qsizetype g = changed; g < groups.size(); ++g) {
            // Only the groups that start anew are zeroed; the report's list never is. Values 10
            // and 20 in one group and 5 in the next give footers of 30 and 5 and a summary of 35.
            m_running[g].fill(0.0);
            if (groups[g].newPage && !bodyEmpty()) {
                finishPage();
                startPage(row);
            }
            place(groups[g].header, row);
        }
        add(row);
        place(m_report.detail, row);
    }
    const int last = int(m_rows.size()) - 1;
    if (last >= 0)
        for (qsizetype g = groups.size() - 1; g >= 0; --g)
            place(groups[g].footer, last, keepSums(g));
    // Without rows, last is -1 and the summary still appears, with sums of zero.
    place(m_report.summary, last, keepSums(groups.size()));
    finishPage();
    return std::move(m_out);
}

} // namespace

ReportPages layOut(const Template &report, const ReportRows &rows, int columns)
{
    return Paginator(report, rows, columns).run();
}

} // namespace qe::report
