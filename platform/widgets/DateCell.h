#pragma once

#include "GridColumn.h"

#include <QDate>

namespace qe::widgets {

// The format of a date cell that takes the days from first to last, both included (a date
// typed outside them is refused as one that is no date), and keeps a date as yyyy-MM-dd.
GridCellFormat dateCell(const QDate &first, const QDate &last);

} // namespace qe::widgets
