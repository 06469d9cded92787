#include "frmABCUpdate.h"

#include "app/frame/NumericText.h"
#include "app/frame/SerialGrid.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;

namespace {

frame::WindowDeclaration updateWindow(bool oneRow)
{
    frame::WindowDeclaration window{
        oneRow ? u"frmABCUpdate1"_s : u"frmABCUpdate"_s, u"序列号(批次)更新"_s, {}};
    window.centred = true;
    window.opensForEveryUser = true; // its caller opens it under its own rights
    return window;
}

QList<frame::FieldBinding> updateFields(bool oneRow)
{
    QList<frame::FieldBinding> fields = {
        field(u"cbostatus"_s, {}, u"状态"_s).as(FieldKind::List).at(19, 2)};
    if (!oneRow)
        fields << field(u"txtLineFrom"_s, {}, u"更新行从"_s).at(19, 0)
               << field(u"txtLineTo"_s, {}, u"到"_s).at(19, 1);
    return fields;
}

} // namespace

std::optional<QString> countedOn(const QString &text, qint64 step)
{
    const QString s = text.trimmed();
    int digits = 0;
    while (digits < s.size() && s[s.size() - 1 - digits].isDigit() &&
           s[s.size() - 1 - digits].unicode() < 128)
        ++digits;
    if (digits == 0)
        return std::nullopt;
    // The tail is added to digit by digit, so a maker's serial of any length counts on exactly
    // and keeps its leading zeros.
    QString counted = s.right(digits);
    qint64 carry = step;
    for (qsizetype i = counted.size() - 1; i >= 0 && carry > 0; --i) {
        const qint64 sum = counted[i].digitValue() + carry;
        counted[i] = QChar(u'0' + int(sum % 10));
        carry = sum / 10;
    }
    if (carry > 0)
        counted.prepend(QString::number(carry));
    return s.left(s.size() - digits) + counted;
}

frmABCUpdate::frmABCUpdate(QWidget *parent) : frmABCUpdate(false, parent) {}

frmABCUpdate *frmABCUpdate::frmABCUpdate1()
{
    return new frmABCUpdate(true, nullptr);
}

frmABCUpdate::frmABCUpdate(bool oneRow, QWidget *parent)
    : SerialPanelWindow(updateWindow(oneRow), PanelUse::Updates, u"更新"_s, updateFields(oneRow), parent),
      m_oneRow(oneRow)
{
    statusList().addItems({u"open"_s, u"close"_s});
    statusList().setCurrentIndex(-1);
    if (oneRow)
        return;
    handle(&box(u"txtLineFrom"_s), &QLineEdit::textChanged,
           [this](const QString &) { lineChanged(box(u"txtLineFrom"_s), u"只能输入数字 "_s); });
    handle(&box(u"txtLineTo"_s), &QLineEdit::textChanged, [this](const QString &) {
        lineChanged(box(u"txtLineTo"_s),
                    u"只能输入数字,而且需要大于等于 "_s + box(u"txtLineFrom"_s).text());
    });
}

QComboBox &frmABCUpdate::statusList() const
{
    return *findChild<QComboBox *>(u"cbostatus"_s);
}

void frmABCUpdate::gridHandedOver()
{
    if (m_oneRow)
        return;
    // The free attributes are labelled as the caller's grid heads them: each box's label
    // stands left of it in the panel.
    auto *panel = static_cast<QGridLayout *>(layout());
    for (int i = 1; i <= 10; ++i) {
        int row = 0, col = 0, rows = 0, cols = 0;
        panel->getItemPosition(panel->indexOf(&box(u"txtRowFree%1"_s.arg(i))), &row, &col, &rows,
                               &cols);
        if (QLayoutItem *item = panel->itemAtPosition(row, col - 1))
            if (auto *label = qobject_cast<QLabel *>(item->widget()))
                label->setText(m_grid->column(29 + i).header);
    }
}

void frmABCUpdate::lineChanged(QLineEdit &line, const QString &message)
{
    const QString typed = line.text().trimmed();
    if (typed.isEmpty())
        return;
    const double value = typed.toDouble();
    if (frame::isNumeric(typed)) {
        if (qe::numberText(value) != line.text())
            line.setText(qe::numberText(value));
        return;
    }
    say(message);
    line.clear();
}

int frmABCUpdate::lineBound(const QString &name) const
{
    // A bound past any row stays past every row, however many digits it has.
    const double typed = frame::numericValue(box(name).text());
    return int(std::clamp(typed, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

void frmABCUpdate::actionClicked()
{
    const int from = m_oneRow ? m_row : lineBound(u"txtLineFrom"_s);
    const int to = m_oneRow ? m_row : lineBound(u"txtLineTo"_s);
    const int rows = m_grid ? m_grid->maxRows() : 0;
    const QString fault = m_oneRow      ? codeFault()
                          : from < 1    ? u"你没有输入行编号从"_s
                          : to < 1      ? u"你没有输入行编号到"_s
                          : to < from   ? u"行编号从   必须小于等于   行编号到"_s
                          : from > rows ? u"行编号从   大于   最大行数"_s
                          : to > rows   ? u"行编号到   大于   最大行数"_s
                                        : codeFault();
    if (!fault.isEmpty()) {
        say(fault);
        return;
    }
    if (!text("txtIntrSerial").isEmpty() && !countedOn(text("txtIntrSerial"), 0)) {
        say(u"序列号后面不是数字"_s);
        return;
    }
    if (!text("txtSuppSerial").isEmpty() && !countedOn(text("txtSuppSerial"), 0)) {
        say(u"制造商序列号后面不是数字"_s);
        return;
    }
    // A range is counted in 16 bits: a row past 32,767 ends the update with its error before
    // any cell is written, the window staying open.
    if (!m_oneRow)
        for (const int bound : {from, to})
            frame::int16Value(bound);
    // What a box gives a column: its trimmed text, written only when not blank.
    const std::pair<int, QString> plain[] = {
        {3, text("txtBatchnum")},  {5, text("txtBatchId")},
        {7, text("txtitemcode")},  {8, nameLabel(u"lblitemname"_s).text().trimmed()},
        {10, text("txtWhscode")},  {11, nameLabel(u"lblWhsname"_s).text().trimmed()},
        {13, text("txtCardCode")}, {14, nameLabel(u"lblcardname"_s).text().trimmed()},
        {15, located()},           {16, remark()},
    };
    const int dateColumns[] = {17, 18, 21, 22, 23, 24, 25};
    auto &g = *m_grid;
    for (int row = from; row <= to; ++row) {
        for (const auto &[col, value] : plain)
            if (!value.isEmpty())
                g.setText(row, col, value);
        // Counted on from row 1 over a range; the one row named by its caller takes the
        // number as typed.
        if (!text("txtSuppSerial").isEmpty())
            g.setText(row, 6, *countedOn(text("txtSuppSerial"), m_oneRow ? 0 : row - 1));
        if (!text("txtitemcode").isEmpty()) {
            core::clsEItem item;
            item.ItemNo = text("txtitemcode");
            engrules::clsBusEItem().QueryByItemNo(item);
            if (!item.ItemName.trimmed().isEmpty())
                g.setText(row, 9, item.ChildType.trimmed());
        }
        for (int i = 0; i < panelDates().size(); ++i)
            if (const qe::OleDate d = date(panelDates()[i]); !d.isZero())
                g.setText(row, dateColumns[i], d.toText());
        const QString status = statusList().currentText().trimmed();
        if (status == u"open" || status == u"close")
            g.setText(row, 19, status);
        for (int i = 1; i <= 10; ++i)
            if (const QString free = text(qPrintable(u"txtRowFree%1"_s.arg(i))); !free.isEmpty())
                g.setText(row, 29 + i, free);
    }
    close();
}

void frmABCUpdate::cmdexitClick()
{
    if (!m_oneRow) {
        box(u"txtLineFrom"_s).setText(u"0"_s);
        box(u"txtLineTo"_s).setText(u"0"_s);
    }
    SerialPanelWindow::cmdexitClick();
}

void frmABCUpdate::updateRowsFor(QWidget &caller, std::function<void(int first, int last)> store)
{
    showModalFor(caller, [range = m_handedBack, store = std::move(store)] {
        if (range->first >= 1 && range->second >= 1)
            store(range->first, range->second);
    });
}

void frmABCUpdate::closeEvent(QCloseEvent *event)
{
    // The one row goes back however the window closes, "取消" and the close box too, for its
    // caller to store it as it stands; a range as the line boxes hold it.
    *m_handedBack = m_oneRow ? std::pair{m_row, m_row}
                             : std::pair{lineBound(u"txtLineFrom"_s), lineBound(u"txtLineTo"_s)};
    SerialPanelWindow::closeEvent(event);
}

} // namespace captureapp
