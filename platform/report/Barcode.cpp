/*
 * Encodes a text with the zint library and draws the rectangles of its vector form with a
 * QPainter. A template's symbology name first goes through the table to a zint number, which
 * paintBarcode then takes, scaling the symbol to the area it is given.
 */
#include "Barcode.h"

#include "ReportError.h"

#include <QHash>
#include <QPainter>

#include <memory>

#include <zint.h>

namespace qe::report {

namespace {

const QHash<QString, int> symbologies{
    {QStringLiteral("code128"), BARCODE_CODE128},
    {QStringLiteral("code39"), BARCODE_CODE39},
    {QStringLiteral("qr"), BARCODE_QRCODE},
    {QStringLiteral("datamatrix"), BARCODE_DATAMATRIX},
};

bool isLinear(int symbology)
{
    return symbology == BARCODE_CODE128 || symbology == BARCODE_CODE39;
}

struct SymbolDeleter {
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

int symbologyNamed(const QString &name)
{
    // Names match by exact case, so "QR" yields 0 although "qr" is known.
    return symbologies.value(name, 0);
}

void paintBarcode(QPainter &painter, const QRectF &area, int symbology, const QString &text)
{
    if (text.isEmpty() || area.isEmpty())
        return;
    // The deleter frees the symbol on every way out, the throw below included.
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    symbol->symbology = symbology;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0; // the template prints the text where it wants it
    if (isLinear(symbology))
        symbol->whitespace_width = 10;
    else
        symbol->output_options |= BARCODE_QUIET_ZONES;
    const QByteArray data = text.toUtf8();
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()),
        0);
    // Results below ZINT_ERROR are warnings, and the symbol is still painted.
    if (result >= ZINT_ERROR || !symbol->vector)
        throw ReportError(
            QStringLiteral("条码 %1 不能编码：%2").arg(text, QString::fromLatin1(symbol->errtxt)));

    const zint_vector &vector = *symbol->vector;
    double sx = area.width() / vector.width;
    double sy = area.height() / vector.height;
    // One scale keeps the modules square: a 60 by 60 symbol in a 30 by 20 area gets min(0.5,
    // 0.33), so it is 20 by 20.
    if (!isLinear(symbology))
        sx = sy = std::min(sx, sy);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect *r = vector.rectangles; r; r = r->next)
        if (r->colour == -1 || r->colour == 7)
            painter.drawRect(
                QRectF(area.x() + r->x * sx, area.y() + r->y * sy, r->width * sx, r->height * sy));
    painter.restore();
}

} // namespace qe::report
