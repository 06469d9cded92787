#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace qe::report {

// The symbologies a template's barcode names: "code128" (the default), "code39", "qr" and
// "datamatrix"; 0 for a name it does not know.
int symbologyNamed(const QString &name);

// Paints the symbol of a text into an area: a linear code's bars fill it, between quiet
// zones of ten bars' width, a two-dimensional one is the largest square it holds, at its
// left. An empty text paints nothing; a text the symbology cannot carry throws ReportError.
void paintBarcode(QPainter &painter, const QRectF &area, int symbology, const QString &text);

} // namespace qe::report
