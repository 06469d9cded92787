#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

namespace qe::widgets {

// The texts of one grid row, kept in a single string: its cell count, then where each cell's
// text ends (two characters, high half first, counted from the first text), then the texts one
// after the other. A result of many short cells so costs little more than its text, where a
// string for every cell would cost several times it.
class GridRow {
public:
    GridRow() = default;
    explicit GridRow(int cells) : m_data(header(cells), QChar(0)) { m_data[0] = QChar(cells); }

    int size() const { return m_data.isEmpty() ? 0 : m_data.at(0).unicode(); }
    QStringView at(int cell) const
    {
        const qsizetype begin = cell == 0 ? 0 : end(cell - 1);
        return QStringView(m_data).sliced(header(size()) + begin, end(cell) - begin);
    }

    void set(int cell, QStringView text)
    {
        Writer writer;
        writer.start(size());
        for (int c = 0; c < size(); ++c) {
            writer.text() += c == cell ? text : at(c);
            writer.endCell();
        }
        *this = writer.finish();
    }

    // Keeps the first cells, adding empty ones where the row grows.
    void resize(int cells)
    {
        Writer writer;
        writer.start(cells);
        for (int c = 0; c < std::min(cells, size()); ++c) {
            writer.text() += at(c);
            writer.endCell();
        }
        *this = writer.finish();
    }

    // Makes rows cell after cell; one writer serves all the rows of a result, so its buffers
    // grow once.
    class Writer {
    public:
        void start(int cells)
        {
            m_cells = cells;
            m_text.clear();
            m_ends.clear();
        }
        // The current cell's text is appended here.
        QString &text() { return m_text; }
        void endCell() { m_ends.append(m_text.size()); }
        // The row in a string of its exact size; cells not written are empty.
        GridRow finish() const
        {
            GridRow row;
            const qsizetype textAt = header(m_cells);
            row.m_data = QString(textAt + m_text.size(), Qt::Uninitialized);
            QChar *data = row.m_data.data();
            data[0] = QChar(m_cells);
            for (int c = 0; c < m_cells; ++c) {
                const qsizetype end = c < m_ends.size() ? m_ends.at(c) : m_text.size();
                data[1 + 2 * c] = QChar(char16_t(quint32(end) >> 16));
                data[2 + 2 * c] = QChar(char16_t(quint32(end) & 0xffff));
            }
            std::copy(m_text.cbegin(), m_text.cend(), data + textAt);
            return row;
        }

    private:
        int m_cells = 0;
        QString m_text;
        QList<qsizetype> m_ends;
    };

private:
    static qsizetype header(int cells) { return 1 + 2 * qsizetype(cells); }
    qsizetype end(int cell) const
    {
        return qsizetype(m_data.at(1 + 2 * cell).unicode()) << 16 |
               m_data.at(2 + 2 * cell).unicode();
    }

    QString m_data;
};

} // namespace qe::widgets

Q_DECLARE_TYPEINFO(qe::widgets::GridRow, Q_RELOCATABLE_TYPE);
