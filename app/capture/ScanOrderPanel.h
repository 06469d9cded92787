#pragma once

#include <QFrame>

#include <array>

class QLineEdit;

namespace qe::widgets {
class Grid;
}

namespace captureapp {

// The scan order of the pairing window ("Picture1"): five boxes give the serial-grid fields
// that make up a pairing line (序列号, 制造商序列号, 批次编号, 批号, 物料号) their position in
// the scan, 1 to 5, or none. A box takes only a position no other box holds; "确定" takes the
// order from the boxes and hides the panel, "取消" hides it and keeps the order in force.
class ScanOrderPanel : public QFrame {
    Q_OBJECT
public:
    // The grid columns of the five fields, in the order the boxes are read.
    static constexpr std::array<int, 5> FieldColumns = {4, 6, 3, 5, 7};
    static constexpr int Positions = 5;

    explicit ScanOrderPanel(QWidget *parent);

    // The box of the field shown in grid column col (3 to 7).
    QLineEdit &box(int col) const;
    // "确定": false, after its message, while two boxes hold the same text; else the order
    // taken from the boxes (a box's number rounded, halves to the even one, is its position;
    // a later box wins a position) and the panel hidden.
    bool confirm();

    // The grid column scanned at position 1 to 5; 0 where no field is scanned there.
    int column(int position) const { return m_columns[std::size_t(position - 1)]; }
    // How many positions are in use.
    int fieldCount() const;
    // The column a new line's first scan goes to: position 1's, else 序列号.
    int firstColumn() const;
    // The first column in scan order whose cell of the row is blank; 0 when every used
    // position is filled (or none is used, or the row is 0).
    int firstEmptyColumn(const qe::widgets::Grid &grid, int row) const;
    // Whether the field of that column has a position typed in its box (read at the moment,
    // not from the confirmed order).
    bool boxSet(int col) const;

private:
    // A box's check at every change of its text.
    void boxChanged(QLineEdit &box);
    // Whether two boxes hold the same text (after saying so).
    bool duplicated() const;

    std::array<QLineEdit *, 5> m_boxes{};
    std::array<int, 5> m_columns{};
};

} // namespace captureapp
