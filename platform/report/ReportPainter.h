#pragma once

#include "ReportPages.h"

class QPagedPaintDevice;

namespace qe::report {

// Paints laid-out pages onto a paged device (a printer, a PDF writer, the preview), one device
// page per report page, in the device's own resolution. Throws ReportError when the device
// cannot be painted on (a file that cannot be written, a printer that refuses).
void paintPages(QPagedPaintDevice &device, const Template &report, const ReportRows &rows,
                const ReportPages &pages);

} // namespace qe::report
