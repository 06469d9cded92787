#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace qe::widgets {

class GridModel;

// The editor each cell type gets (a line limited to the cell's length, a drop-down list with
// the cell's items) and the look of button cells. Whether a typed text is kept is the
// model's decision, so every way of committing is checked alike.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridDelegate(const GridModel &model, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    // The cell's declared edges, drawn over what the style painted.
    void paintBorders(QPainter *painter, const QStyleOptionViewItem &option,
                      const QModelIndex &index) const;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // Commits the editor of the grid's current cell and closes it, unless committing let it go.
    void commitAndClose(QWidget *editor, EndEditHint hint);
    const GridModel &m_model;
    // The editor whose text the model is hearing of: a message box that its change raises
    // takes the focus from it, and that loss closes nothing, for the commit under way closes
    // the editor once it is done.
    mutable QPointer<QWidget> m_committing;
};

} // namespace qe::widgets
