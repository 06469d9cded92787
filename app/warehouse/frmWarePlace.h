#pragma once

#include "CodeListsWindow.h"

namespace qe::widgets {
class Grid;
class NodeTree;
}

class QPushButton;
class QTabWidget;
class QTreeWidgetItem;

namespace stockapp {

// "仓库—仓库关系表": the warehouses, the storage places, and the places assigned to each
// warehouse, chosen in a tree; a place belongs to one warehouse at most, a warehouse with
// places, a place assigned or a place holding stock is not deleted.
class frmWarePlace : public CodeListsWindow {
    Q_OBJECT
public:
    explicit frmWarePlace(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *m_tree; }
    // The tab SSTab1 that holds the relation list, captioned after the chosen warehouse.
    QTabWidget &relationTab() const { return *m_tab; }
    QPushButton &freePlacesButton() const { return *m_freePlaces; }

    // While a list is edited the tree stands still: Add and Modify disable it, Save and Cancel
    // enable it again. The relation list is added to, modified and deleted from only under a
    // warehouse node chosen in the tree.
    void AddClick() override;
    void UpdateClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // The warehouse whose places the relation list shows ("" for none).
    const QString &warehouse() const { return *m_warehouse; }

protected:
    void Form_Load() override;
    bool refusesAdd() override;
    void saved() override;
    void rowWritten(int list, const qe::Record &record, const qe::Record *former) override;
    void deleted(int list, const qe::Record &record, int result) override;

private:
    frmWarePlace(std::shared_ptr<QString> warehouse, std::shared_ptr<QString> name,
                 std::shared_ptr<qe::widgets::Grid *> relations, QWidget *parent);
    void LoadWarePlaceTree();
    // Whether the relation list is shown without a warehouse node chosen (the relation root
    // clicked after a warehouse leaves that warehouse's places on the tab).
    bool relationsWithoutWarehouse() const;
    void nodeClicked();
    // The warehouse of a node (shown as "ID_name") is the one the relation list shows.
    void chooseWarehouse(const QTreeWidgetItem &node);
    // One of the three lists, the relation list on its tab.
    void showView(int view);
    void takeFreePlaces();

    std::shared_ptr<QString> m_warehouse;
    std::shared_ptr<QString> m_warehouseName;
    qe::widgets::NodeTree *m_tree;
    QTabWidget *m_tab;
    QPushButton *m_freePlaces;
};

} // namespace stockapp
