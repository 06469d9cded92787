#pragma once

#include "platform/db/QueryRunner.h"
#include "platform/widgets/GridRows.h"

#include <algorithm>

namespace frame {

// A batch of a query runner's rows as a grid takes them in bulk: all of them, or the first
// `most`.
class ResultRows final : public qe::widgets::GridRows {
public:
    explicit ResultRows(const qe::db::TextRows &rows, int most = -1)
        : m_rows(rows), m_count(most < 0 ? rows.rowCount() : std::min(most, rows.rowCount()))
    {
    }
    int rowCount() const override { return m_count; }
    int columnCount() const override { return m_rows.columns; }
    QStringView text(int row, int col) const override { return m_rows.text(row, col); }

private:
    const qe::db::TextRows &m_rows;
    int m_count;
};

} // namespace frame
