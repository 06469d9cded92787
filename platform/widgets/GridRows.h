#pragma once

#include <QStringView>

namespace qe::widgets {

// Rows a grid takes in bulk, from wherever they come (a query's result read on another
// thread, a list the program made): how many, and the text of each cell, both counted from 0.
// The grid keeps the texts as they are.
class GridRows {
public:
    virtual ~GridRows() = default;
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QStringView text(int row, int col) const = 0;
};

} // namespace qe::widgets
