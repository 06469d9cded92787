#pragma once

#include "platform/db/QueryRunner.h"
#include "platform/widgets/GridRows.h"

namespace frame {

// A batch of a query runner's rows as a grid takes them in bulk.
class ResultRows final : public qe::widgets::GridRows {
public:
    explicit ResultRows(const qe::db::TextRows &rows) : m_rows(rows) {}
    int rowCount() const override { return m_rows.rowCount(); }
    int columnCount() const override { return m_rows.columns; }
    QStringView text(int row, int col) const override { return m_rows.text(row, col); }

private:
    const qe::db::TextRows &m_rows;
};

} // namespace frame
