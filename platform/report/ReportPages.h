#pragma once

#include "ReportTemplate.h"

#include <QList>
#include <QVariantList>

namespace qe::report {

// The values of a report's rows: per row, one value for each result column the template uses,
// in the order of the elements' slots.
using ReportRows = QList<QVariantList>;

// A band put on a page: at y millimetres below the top of the printable area, showing the
// values of a row (-1: none) and, in a footer or the summary, a set of sums (-1: none).
struct PlacedBand {
    const Band *band = nullptr;
    double y = 0;
    int row = -1;
    int sums = -1;
};

struct ReportPages {
    QList<QList<PlacedBand>> pages;
    // Per footer and summary placed, the sum of each used column (by slot) over its rows.
    QList<QList<double>> sums;
};

// Lays the rows out on pages: the page header and column header at the top of each page and
// the page footer at its bottom; between them, a group's header where the group's value
// changes, then the details, the group's footer after its last row and the summary at the end.
// A band that does not fit below the last one goes to the next page. The template's bands
// must be the ones the rows were read for (their slots set).
ReportPages layOut(const Template &report, const ReportRows &rows, int columns);

} // namespace qe::report
