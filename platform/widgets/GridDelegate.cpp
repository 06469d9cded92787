#include "GridDelegate.h"

#include "GridModel.h"
#include "ListChoice.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace qe::widgets {

namespace {

// Text typed past the part of its cell that shows takes the grid sideways with the cursor, so
// the clerk sees what is typed: the grid moves to a cell only as far as the cell's start and
// text need, and no further until the typing needs it.
void followTyping(QLineEdit *line, QWidget *viewport)
{
    auto *view = qobject_cast<QAbstractScrollArea *>(viewport->parentWidget());
    if (!view)
        return;
    QObject::connect(line, &QLineEdit::cursorPositionChanged, line, [line, viewport, view] {
        const int cursor =
            line->mapTo(viewport, line->inputMethodQuery(Qt::ImCursorRectangle).toRect().topRight())
                .x();
        if (const int beyond = cursor - viewport->width() + 2; beyond > 0)
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + beyond);
    });
}

} // namespace

GridDelegate::GridDelegate(const GridModel &model, QObject *parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                    const QModelIndex &index) const
{
    const GridCellFormat format = m_model.formatAt(index.row() + 1, index.column() + 1);
    if (format.type == GridCellType::ComboBox) {
        auto *combo = new QComboBox(parent);
        qe::widgets::allowTyping(*combo, format.listEditable);
        combo->addItems(format.items);
        if (combo->lineEdit() && format.maxLength > 0)
            combo->lineEdit()->setMaxLength(format.maxLength);
        if (combo->lineEdit())
            followTyping(combo->lineEdit(), parent);
        return combo;
    }
    auto *line = new QLineEdit(parent);
    line->setFrame(false);
    line->setAlignment(format.type == GridCellType::Integer || format.type == GridCellType::Float
                           ? Qt::AlignRight | Qt::AlignVCenter
                           : format.alignment);
    if (format.type == GridCellType::Edit) {
        if (format.maxLength > 0)
            line->setMaxLength(format.maxLength);
        if (format.lettersAndDigitsOnly)
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), line));
    }
    followTyping(line, parent);
    return line;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const int at = combo->findText(text);
        if (at >= 0)
            combo->setCurrentIndex(at);
        else if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(-1);
        if (combo->lineEdit())
            combo->lineEdit()->selectAll(); // typing replaces the cell's text, as in a text cell
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setText(text);
        line->selectAll(); // typing replaces the cell's text
    }
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    // A text the clerk typed (not only took over from the cell) tells the model so.
    const auto role = [](const QLineEdit *line) {
        return line && line->isModified() ? GridModel::RetypedRole : int(Qt::EditRole);
    };
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentText(), role(combo->lineEdit()));
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), role(line));
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    // Enter belongs to the grid, which commits and closes the editor itself before it moves on;
    // the delegate's own commit, queued for later, would meet an editor already gone.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::paintBorders(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const Qt::Edges edges(m_model.looksAt(index.row() + 1, index.column() + 1).borders.value_or(0));
    if (!edges)
        return;
    const QRect r = option.rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->setPen(option.palette.color(QPalette::ButtonText));
    if (edges & Qt::LeftEdge)
        painter->drawLine(r.topLeft(), r.bottomLeft());
    if (edges & Qt::RightEdge)
        painter->drawLine(r.topRight(), r.bottomRight());
    if (edges & Qt::TopEdge)
        painter->drawLine(r.topLeft(), r.topRight());
    if (edges & Qt::BottomEdge)
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

void GridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    const GridCellFormat format = m_model.formatAt(index.row() + 1, index.column() + 1);
    if (format.type != GridCellType::Button) {
        QStyledItemDelegate::paint(painter, option, index);
        paintBorders(painter, option, index);
        return;
    }
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = format.buttonText;
    button.state = option.state | QStyle::State_Raised;
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, view);
}

} // namespace qe::widgets
