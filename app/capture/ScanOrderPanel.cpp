/*
 * Lets the user number five scan fields in small boxes and turns those numbers into a list of grid
 * columns indexed by position. Edits are checked as they are typed but change only the boxes;
 * confirm() is the one step that rewrites m_columns, which fieldCount(), firstColumn() and
 * firstEmptyColumn() read. Until it first runs m_columns is all 0, so the 1 and 2 the boxes start
 * with are not yet in force.
 */
#include "ScanOrderPanel.h"

#include "app/frame/FunctionWindow.h"
#include "app/frame/NumericText.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace captureapp {

using namespace Qt::StringLiterals;

namespace {

struct Field {
    const char *box;
    const char *label;
    const char *initial;
};
// In the order of FieldColumns.
constexpr std::array<Field, 5> Fields = {{{"txtIntrSerial", "序列号", "1"},
                                          {"txtSuppSerial", "制造商序列号", "2"},
                                          {"txtBatchnum", "批次编号", ""},
                                          {"txtBatchId", "批号", ""},
                                          {"txtitemcode", "物料号", ""}}};

void tell(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

} // namespace

ScanOrderPanel::ScanOrderPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(u"Picture1"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto *layout = new QGridLayout(this);
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        auto *label = new QLabel(QString::fromUtf8(Fields[i].label), this);
        // The initial text goes in before textChanged is connected, so building the panel runs no
        // check while later entries of m_boxes are still null.
        auto *box = new QLineEdit(QString::fromUtf8(Fields[i].initial), this);
        box->setObjectName(QString::fromUtf8(Fields[i].box));
        box->setMaximumWidth(60);
        layout->addWidget(label, int(i), 0);
        layout->addWidget(box, int(i), 1, 1, 2);
        m_boxes[i] = box;
        shell::connectTrapped(box, &QLineEdit::textChanged, this,
                              [this, box] { boxChanged(*box); });
    }
    auto *ok = new QPushButton(u"确定"_s, this);
    ok->setObjectName(u"cmdqd"_s);
    auto *cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"CmdQX"_s);
    layout->addWidget(ok, int(Fields.size()), 1);
    layout->addWidget(cancel, int(Fields.size()), 2);
    shell::connectTrapped(ok, &QPushButton::clicked, this, [this] { confirm(); });
    // Cancel leaves the edited texts in the boxes, so boxSet() may then disagree with the order in
    // m_columns.
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

// The index ties a box to its column: 6 is FieldColumns[1], so it yields m_boxes[1],
// txtSuppSerial.
QLineEdit &ScanOrderPanel::box(int col) const
{
    for (std::size_t i = 0; i < FieldColumns.size(); ++i)
        if (FieldColumns[i] == col)
            return *m_boxes[i];
    throw std::out_of_range("no scan field in that column");
}

bool ScanOrderPanel::boxSet(int col) const
{
    return !box(col).text().trimmed().isEmpty();
}

void ScanOrderPanel::boxChanged(QLineEdit &box)
{
    if (box.text().trimmed().isEmpty())
        return;
    const double position = frame::numericValue(box.text());
    if (position < 1 || position > Positions) {
        tell(u"只能输入数字 1-5 "_s);
        // Clearing fires textChanged again; that nested call meets an empty box and returns at
        // once.
        box.clear();
    } else if (duplicated()) {
        box.clear();
    }
}

// Compares trimmed texts, not numbers: 2 and 2.4 count as different, though confirm() rounds both
// to position 2. Blank boxes never clash.
bool ScanOrderPanel::duplicated() const
{
    for (QLineEdit *a : m_boxes) {
        const QString text = a->text().trimmed();
        if (text.isEmpty())
            continue;
        for (QLineEdit *b : m_boxes) {
            if (b != a && b->text().trimmed() == text) {
                tell(u"请输入的序号有重复"_s);
                return true;
            }
        }
    }
    return false;
}

bool ScanOrderPanel::confirm()
{
    if (duplicated())
        return false;
    hide();
    // Positions that no box names must read as 0, so the former order is wiped first.
    m_columns.fill(0);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const double value = frame::numericValue(m_boxes[i]->text());
        if (value == 0)
            continue;
        const auto position = long(std::nearbyint(value)); // halves to the even neighbour
        if (position < 1 || position > Positions)
            throw std::out_of_range("下标越界");
        // With 3 typed for 序列号 (i = 0), m_columns[2] becomes 4.
        m_columns[std::size_t(position - 1)] = FieldColumns[i];
    }
    return true;
}

int ScanOrderPanel::fieldCount() const
{
    return int(std::count_if(m_columns.begin(), m_columns.end(), [](int c) { return c != 0; }));
}

int ScanOrderPanel::firstColumn() const
{
    return m_columns[0] != 0 ? m_columns[0] : FieldColumns[0];
}

int ScanOrderPanel::firstEmptyColumn(const qe::widgets::Grid &grid, int row) const
{
    if (row < 1)
        return 0;
    // With m_columns {4, 6, 0, 0, 0} and cell 4 filled, a blank cell 6 gives 6.
    for (int col : m_columns)
        if (col != 0 && grid.text(row, col).trimmed().isEmpty())
            return col;
    return 0;
}

} // namespace captureapp
