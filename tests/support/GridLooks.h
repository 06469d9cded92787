#pragma once

#include "platform/widgets/Grid.h"

#include <QBrush>
#include <QColor>
#include <QStringList>

namespace qe::test {

// The rows whose every cell has the light grey of a result list's odd rows, as "1,3,5": one
// text that shows at once which rows a window shaded and where a row was shaded in part.
inline QString greyRows(const widgets::Grid &grid)
{
    QStringList rows;
    for (int row = 1; row <= grid.maxRows(); ++row) {
        bool grey = grid.maxCols() > 0;
        for (int col = 1; col <= grid.maxCols() && grey; ++col)
            grey = grid.model()
                       ->index(row - 1, col - 1)
                       .data(Qt::BackgroundRole)
                       .value<QBrush>()
                       .color() == QColor(224, 224, 224);
        if (grey)
            rows << QString::number(row);
    }
    return rows.join(u',');
}

} // namespace qe::test
