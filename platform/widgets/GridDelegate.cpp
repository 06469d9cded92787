#include "GridDelegate.h"

#include "Grid.h"
#include "GridModel.h"
#include "ListChoice.h"
#include "TypingLimit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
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

// What a number cell's editor takes: digits, a minus first where the cell holds negative
// numbers, and one decimal point where it holds decimals. A letter typed never shows.
QValidator *numberValidator(const GridCellFormat &format, QObject *parent)
{
    const QString sign = format.minimum < 0 ? QStringLiteral("-?") : QString();
    const bool decimals = format.type == GridCellType::Float &&
                          (format.decimals > 0 || format.decimals == decimalsAsTyped);
    return new QRegularExpressionValidator(
        QRegularExpression(sign + (decimals ? QStringLiteral("\\d*(\\.\\d*)?")
                                            : QStringLiteral("\\d*"))),
        parent);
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
        if (combo->lineEdit())
            limitTyping(*combo->lineEdit(), format.maxLength);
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
        limitTyping(*line, format.maxLength);
        if (format.lettersAndDigitsOnly)
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), line));
    } else if (format.type == GridCellType::Integer || format.type == GridCellType::Float) {
        line->setValidator(numberValidator(format, line));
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
        else if (combo->lineEdit())
            showWhole(*combo->lineEdit(), text);
        else if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(-1);
        if (combo->lineEdit())
            combo->lineEdit()->selectAll(); // typing replaces the cell's text, as in a text cell
        return;
    }
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        showWhole(*line, text);
        line->selectAll(); // typing replaces the cell's text
    }
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                const QModelIndex &index) const
{
    const QScopedValueRollback committing(m_committing, QPointer<QWidget>(editor));
    // A text the clerk typed (not only took over from the cell) tells the model so.
    const auto role = [](const QLineEdit *line) {
        return line && line->isModified() ? GridModel::RetypedRole : int(Qt::EditRole);
    };
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentText(), role(combo->lineEdit()));
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), role(line));
}

void GridDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    // An editor that goes while a message box is over its window hands the window's focus to
    // the grid, so the focus comes back to the grid when the box has closed, not to the next
    // widget of the window's focus chain (in the main window, another window, which would
    // then come to the front).
    QWidget *window = editor->window();
    QWidget *focus = window->focusWidget();
    if (!window->isActiveWindow() && (!focus || focus == editor || editor->isAncestorOf(focus)))
        if (auto *grid = qobject_cast<QWidget *>(parent()))
            grid->setFocus(Qt::OtherFocusReason);
    QStyledItemDelegate::destroyEditor(editor, index);
}

void GridDelegate::commitAndClose(QWidget *editor, EndEditHint hint)
{
    auto *grid = qobject_cast<QAbstractItemView *>(parent());
    const QPersistentModelIndex at = grid ? grid->currentIndex() : QModelIndex();
    const QPointer<QWidget> kept = editor;
    Q_EMIT commitData(editor);
    // A change handler that removed the cell's row, or wrote the rows anew, let the editor go
    // with it: the grid no longer holds it, and it is not closed a second time.
    if (kept && (!grid || (at.isValid() && grid->indexWidget(at) == kept)))
        Q_EMIT closeEditor(editor, hint);
}

bool GridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (!editor)
        return QStyledItemDelegate::eventFilter(object, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter belongs to the grid, which commits and closes the editor itself before it
        // moves on; the delegate's own commit, queued for later, would meet an editor gone.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return false;
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            auto *grid = qobject_cast<QAbstractItemView *>(parent());
            if (!grid || grid->tabKeyNavigation()) {
                commitAndClose(editor, key == Qt::Key_Tab ? EditNextItem : EditPreviousItem);
                return true;
            }
            // A grid that is one Tab stop of its window: the typed text is kept, and Tab goes
            // on to the window's next control, unless the entry was refused and its cell took
            // the cursor back.
            const auto modifiers = static_cast<QKeyEvent *>(event)->modifiers();
            commitAndClose(editor, NoHint);
            if (grid->hasFocus() && !grid->indexWidget(grid->currentIndex())) {
                QKeyEvent tab(QEvent::KeyPress, key, modifiers);
                QCoreApplication::sendEvent(grid, &tab);
            }
            return true;
        }
        // Every other key is the grid's key first, as one pressed on the grid itself.
        if (auto *grid = qobject_cast<Grid *>(parent());
            grid && grid->editorKeyPressed(editor, static_cast<QKeyEvent *>(event)))
            return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // The focus a message box takes while the editor's text is being committed closes
        // nothing: the commit under way closes the editor once it is done.
        if (editor == m_committing)
            return false;
        // Nor does a move of the focus within the editor (a list's drop-down).
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w == editor)
                return false;
        if (!editor->isActiveWindow() || QApplication::focusWidget() != editor)
            commitAndClose(editor, NoHint);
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
