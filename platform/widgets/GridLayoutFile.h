#pragma once

#include <QString>

namespace qe::widgets {

class GridModel;

// A grid's layout file, in our own JSON: the columns (header, width, hidden, lock, looks,
// format with type, limits and list), the cells with a description of their own and, unless
// the file holds the layout only, the rows.
class GridLayoutFile {
public:
    static bool save(const GridModel &model, const QString &path, bool dataOnly);
    // Reads the whole file before changing anything, so a file that cannot be read or
    // understood leaves the grid as it was and answers false.
    static bool load(GridModel &model, const QString &path);
};

} // namespace qe::widgets
