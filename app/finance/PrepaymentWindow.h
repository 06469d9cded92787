#pragma once

#include "app/frame/FormWindow.h"

#include <QLabel>

class QPushButton;
class QTreeWidgetItem;

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets

namespace finapp {

struct PrepaymentDeclaration {
    frame::WindowDeclaration window;
    QString toolbarName;
    QList<frame::CommandRow> commands;
    QString treeName;
    QString rootText;
    QStringList groups;                  // fixed group nodes under the root
    std::pair<QString, QString> heading; // the button drawn as the tree's caption bar
    // The partner's labels: the caption's name (empty: none needed), its text, the value's name.
    struct PartnerLabel {
        QString captionName;
        QString caption;
        QString valueName;
    };
    QList<PartnerLabel> partnerLabels;
    QString tabsName;
    QString tabCaption;
    QString gridName;
    // A grid column: its heading, its width and how many characters a cell takes (0: any).
    struct Column {
        QString header;
        double width = 9.0;
        int maxLength = 60;
    };
    QList<Column> columns;
    QList<std::pair<QString, QString>> lineButtons; // name and caption
    QString report;                                 // the window Print opens
};

// The prepayment windows of customers and suppliers: the partners in a tree, the chosen
// one's names, and its prepayments in a grid of order, currency, amount and date with the line
// buttons under it. The windows write their own modes, checks and saves.
class PrepaymentWindow : public frame::FormWindow {
    Q_OBJECT
public:
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &grid() const { return *m_grid; }
    QLabel &label(const QString &name) const { return *m_labels.value(name); }
    QPushButton &button(const QString &name) const { return *m_buttons.value(name); }

    // What a click on the tree does, run for other windows; a failure in it shows under the
    // window's caption with the critical icon.
    void TreeviewClick();

protected:
    // What a click on a node shows.
    virtual void nodeChosen() = 0;
    PrepaymentWindow(PrepaymentDeclaration declaration, QWidget *parent = nullptr);

    // The tree anew: the root, its groups and each partner under its group (-1: the root).
    void fillTree(const QList<std::pair<int, QString>> &partners);
    // Whether the node is a partner's, not the root's or a group's.
    bool isPartner(const QTreeWidgetItem *node) const;
    // Every currency's identifier and name, in the order the currency table gives them.
    static QList<std::pair<QString, QString>> currencies();
    // Cells typed into, or rows only selected.
    void setGridEditing(bool editing);
    void setLineButtonsEnabled(bool enabled);
    // Appends a row when the last one has an order number (the header row counts as having
    // one); else says so.
    bool appendLineAfterFilled();
    void setPartnerLabels(const QStringList &values);

    // An amount as its cell shows it, with up to four decimals; empty for nought.
    static QString amountText(double value);

private:
    PrepaymentDeclaration m_prepayment;
    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    QHash<QString, QLabel *> m_labels;
    QHash<QString, QPushButton *> m_buttons;
};

} // namespace finapp
