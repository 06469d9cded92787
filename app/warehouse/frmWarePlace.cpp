#include "frmWarePlace.h"

#include "frmDrogWplace.h"

#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/clsBusWareName.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;

namespace {

const QString WarehouseRoot = u"仓库管理"_s;
const QString PlaceRoot = u"储位管理"_s;
const QString RelationRoot = u"仓库储位关系表"_s;
const QString NothingToDelete = u"已无记录可删除"_s;
// The relation tab's caption before a warehouse is chosen, and after it (its name before it).
const QString FirstTabCaption = u"本仓库分配的储位信息"_s;
const QString TabCaptionAfterName = u"占有的储位"_s;
enum View : int { Relations, Warehouses, Places };
// A warehouse node carries its warehouse's ID beside the text "ID_name", so an ID holding the
// joining "_" reads back as it is stored, and the name as the rest of the text.
constexpr int WarehouseIdRole = Qt::UserRole;

void showWarehouse(QTreeWidgetItem &node, const QString &id, const QString &name)
{
    node.setText(0, id + u'_' + name);
    node.setData(0, WarehouseIdRole, id);
}

// The places assigned to the warehouse the window has chosen, written as its relations.
class WarePlaceSource : public frame::RecordSource {
public:
    WarePlaceSource(std::shared_ptr<QString> warehouse, std::shared_ptr<QString> name)
        : RecordSource(u"T_WPlace"_s, u"PlaceID"_s), m_warehouse(std::move(warehouse)),
          m_name(std::move(name))
    {
    }
    const qe::RecordType &recordType() const override { return core::clsWPlace::staticType(); }
    void read() override
    {
        m_rows.clear();
        if (!m_warehouse->isEmpty())
            stockrules::clsBusWarePlace().QueryAllPlaceName(m_rows, *m_name);
    }
    int count() const override { return int(m_rows.size()); }
    const qe::Record &at(int index) const override { return m_rows.at(index); }
    std::unique_ptr<qe::Record> blank() const override
    {
        return std::make_unique<core::clsWPlace>();
    }
    int add(qe::Record &record) override
    {
        core::clsWarePlace relation = relationOf(record);
        return stockrules::clsBusWarePlace().AddRecord(relation);
    }
    int update(qe::Record &record, const qe::Record &former) override
    {
        core::clsWarePlace relation = relationOf(record);
        return stockrules::clsBusWarePlace().UpdateRecord(
            relation, *m_warehouse, static_cast<const core::clsWPlace &>(former).PlaceID);
    }
    int remove(qe::Record &record) override
    {
        return stockrules::clsBusWarePlace().DeleteRecord(
            *m_warehouse, static_cast<core::clsWPlace &>(record).PlaceID);
    }

private:
    core::clsWarePlace relationOf(const qe::Record &record) const
    {
        core::clsWarePlace relation;
        relation.WareNameID = *m_warehouse;
        relation.PlaceID = static_cast<const core::clsWPlace &>(record).PlaceID;
        return relation;
    }

    std::shared_ptr<QString> m_warehouse;
    std::shared_ptr<QString> m_name;
    QList<core::clsWPlace> m_rows;
};

// The relation list's grid, known once the window has made it.
using GridSlot = std::shared_ptr<qe::widgets::Grid *>;

// A place typed into the relation list by its ID (by 1) or its name (by 2), looked up once as
// typed: a place not found, or held by a warehouse already (the chosen one too), is refused
// with its message, and only its own cell is emptied; otherwise the other column takes the
// place's other value as read (nothing after a database error, which the data tier has told).
frame::Rule freePlace(GridSlot relations, qint16 by, QString notFound)
{
    return [relations, by, notFound](int row, const QString &text) {
        std::optional<core::clsWPlace> place;
        const qint16 answer =
            stockrules::clsBusWarePlace().QueryWPlaceNameAndWPlaceID(place, text, by);
        if (answer == 3 || answer == 4) {
            frame::sayCheck(answer == 3 ? notFound : u"该储位已被其他仓库使用，请重新输入！"_s);
            return false;
        }
        const core::clsWPlace read = place.value_or(core::clsWPlace());
        (*relations)->setText(row, by == 1 ? 2 : 1, by == 1 ? read.PlaceName : read.PlaceID);
        return true;
    };
}

// Save's row checks judge each cell as typed: a cell of blanks passes and stores an empty value.
CodeListsDeclaration warePlaces(std::shared_ptr<QString> warehouse, std::shared_ptr<QString> name,
                                GridSlot relations)
{
    // The look-up says its own refusal.
    const auto free = [&relations](qint16 by, const QString &notFound) {
        return Check::rule(freePlace(relations, by, notFound), {}).asTyped();
    };
    return {
        .window = {.formName = u"frmWarePlace"_s,
                   .caption = u"仓库—仓库关系表"_s,
                   .logCode = u"Wap001"_s,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .toolbarName = u"tbarWarePlace"_s,
        .lists =
            {{.optionName = u"optRelations"_s,
              .gridName = u"grdWarePlace"_s,
              .columns =
                  {column(u"PlaceID"_s, u"储位ID"_s, 22.5)
                       .asKey()
                       .read(frame::ReadAs::Typed)
                       .check(Check::required(u"储位ID不能为空，请填写!"_s)
                                  .when(Check::OnChange | Check::OnSave))
                       // An ID repeats only another row's ID exactly as typed.
                       .check(Check::unique(u"储位ID重复，请重填"_s).asTyped())
                       .check(free(1, u"输入储位ID不存在，请重新输入"_s)),
                   column(u"PlaceName"_s, u"储位名称"_s, 28.75)
                       // A name of blanks alone is no empty name: it goes on to the repeat
                       // check and the look-up.
                       .check(Check::required(u"储位名称不能为空，请填写！"_s)
                                  .when(Check::OnChange)
                                  .asTyped())
                       .check(Check::required(u"储位名称不能为空，请填写!"_s).asTyped())
                       .check(Check::unique(u"储位名称重复，请重填"_s).asTyped())
                       .check(free(2, u"输入储位名称不存在，请重新输入"_s))},
              .source = [warehouse,
                         name] { return std::make_unique<WarePlaceSource>(warehouse, name); },
              .deleteQuestion =
                  u"注意！你正在执行储位ID为 %1 的删除操作！！！，执行该操作将使该储位从选中仓库中移出？"_s,
              .deleteTitle = u"储位维护"_s,
              .referencedTable = u"t_wstockqtyi"_s,
              .referencedColumn = u"F_PlaceID"_s,
              .referencedMessage = u"已经引用,不能删除"_s,
              .referenceTrimmed = true,
              .keyLockedOnModify = true,
              .storedKeysOpenWhileAdding = false, // Add locks the stored IDs too
              .refusalsThatMark = {Check::Kind::Required, Check::Kind::Unique},
              .emptyShowsARow = false,
              .addTakesEmptyLastRow = false,
              .nothingToDelete = NothingToDelete,
              .deleteReloads = true,
              .toldRefusalEndsSave = true,
              .enterWritesRow =
                  frame::EnterWritesRow{.keyMissing = u"储位ID不能为空，请填写！"_s,
                                        .nameMissing = u"储位名称不能为空，请填写！"_s,
                                        .writes = false,
                                        .cursorToMissing = true},
              .keyUnsaidAfterRepeatedName = true},
             {.optionName = u"optWarehouses"_s,
              .gridName = u"grdWareName"_s,
              .columns = {column(u"WareNameID"_s, u"仓库ID"_s, 22.5)
                              .asKey()
                              .read(frame::ReadAs::Trimmed)
                              .check(Check::required(u"库名ID不能为空，请填写!"_s)
                                         .when(Check::OnChange | Check::OnSave)
                                         .asTyped())
                              .check(Check::unique(u"库名ID重复，请重填"_s).asTyped()),
                          column(u"WareName"_s, u"仓库名称"_s, 28.75)
                              .read(frame::ReadAs::Trimmed)
                              .check(Check::required(u"仓库名称不能为空，请填写！"_s)
                                         .when(Check::OnChange)
                                         .asTyped())
                              .check(Check::required(u"仓库名称不能为空，请填写!"_s).asTyped())
                              .check(Check::unique(u"库名名称重复，请重填"_s).asTyped())},
              .source =
                  [] {
                      return frame::recordSource<stockrules::clsBusWareName, core::clsWareName>(
                          u"t_warename"_s, u"WareNameID"_s);
                  },
              .deleteQuestion =
                  u"注意！你正在执行储位员代号为 %1 删除操作！！！，是否真的执行该命令？"_s,
              .deleteTitle = u"储位维护"_s,
              .referencedTable = u"t_wareplace"_s,
              .referencedColumn = u"F_WareNameID"_s,
              .referencedMessage = u"已经引用,不能删除"_s,
              .referenceTrimmed = true,
              .keyLockedOnModify = true,
              .storedKeysOpenWhileAdding = false, // Add locks the stored IDs too
              .refusalsThatMark = {Check::Kind::Required, Check::Kind::Unique},
              .emptyShowsARow = false,
              .addTakesEmptyLastRow = false,
              .nothingToDelete = NothingToDelete,
              .deleteReloads = true,
              .toldRefusalEndsSave = true,
              .enterWritesRow =
                  frame::EnterWritesRow{.keyMissing = u"库名ID不能为空，请填写！"_s,
                                        .nameMissing = u"仓库名称不能为空，请填写！"_s,
                                        .writes = false,
                                        .cursorToMissing = true}},
             {.optionName = u"optPlaces"_s,
              .gridName = u"grdWPlace"_s,
              .columns = {column(u"PlaceID"_s, u"储位ID"_s, 22.5)
                              .asKey()
                              .read(frame::ReadAs::Trimmed)
                              .check(Check::required(u"储位ID不能为空，请填写!"_s)
                                         .when(Check::OnChange | Check::OnSave)
                                         .asTyped())
                              .check(Check::unique(u"储位ID重复，请核对"_s).asTyped()),
                          column(u"PlaceName"_s, u"储位名称"_s, 28.75)
                              .read(frame::ReadAs::Trimmed)
                              .showsTrimmed()
                              .check(Check::required(u"储位储位不能为空，请填写！"_s)
                                         .when(Check::OnChange)
                                         .asTyped())
                              .check(Check::required(u"储位不能为空，请填写!"_s).asTyped())
                              .check(Check::unique(u"储位名称重复，请重填"_s).asTyped())},
              .source =
                  [] {
                      return frame::recordSource<stockrules::clsBusWPlace, core::clsWPlace>(
                          u"T_WPlace"_s, u"PlaceID"_s);
                  },
              .deleteQuestion =
                  u"注意！你正在执行储位ID为 %1 的删除操作！！！，是否真的执行该命令？"_s,
              .deleteTitle = u"储位维护"_s,
              .referencedTable = u"t_wareplace"_s,
              .referencedColumn = u"F_PlaceID"_s,
              .referencedMessage = u"已经引用,不能删除"_s,
              .referenceTrimmed = true,
              .keyLockedOnModify = true,
              .storedKeysOpenWhileAdding = false, // Add locks the stored IDs too
              .emptyShowsARow = false,
              .nothingToDelete = NothingToDelete,
              // A place whose delete the database refused keeps its row.
              .deleteDone = 0,
              // The places' update answers alike whatever happened.
              .updateWritten = std::nullopt,
              // A finished place is stored as Enter leaves it.
              .enterWritesRow =
                  frame::EnterWritesRow{.keyMissing = u"储位ID不能为空，请填写！"_s,
                                        .nameMissing = u"仓库储位不能为空，请填写！"_s,
                                        .cursorToMissing = true}}},
        .optionButtons = false,
        .commands = frame::withRow(frame::masterDataCommands(),
                                   {toolbar::Command::Print, frame::CommandState::Right,
                                    frame::CommandState::Off, frame::CommandState::Off}),
        .renamesStockPlaces = true,
        // Enter stores a finished place unless the last edit begun was a Modify: before any
        // edit, while adding, and after an addition was saved or cancelled.
        .enterStoresUnlessLastEditModified = true,
    };
}

} // namespace

frmWarePlace::frmWarePlace(QWidget *parent)
    : frmWarePlace(std::make_shared<QString>(), std::make_shared<QString>(),
                   std::make_shared<qe::widgets::Grid *>(), parent)
{
}

frmWarePlace::frmWarePlace(std::shared_ptr<QString> warehouse, std::shared_ptr<QString> name,
                           std::shared_ptr<qe::widgets::Grid *> relations, QWidget *parent)
    : CodeListsWindow(warePlaces(warehouse, name, relations), parent),
      m_warehouse(std::move(warehouse)),
      m_warehouseName(std::move(name)), m_tree(new qe::widgets::NodeTree(this)),
      m_tab(new QTabWidget(this)), m_freePlaces(new QPushButton(u"抓取新储位到仓库"_s))
{
    *relations = &grid(Relations);
    m_tree->setObjectName(u"tvwWarePlace"_s);
    m_freePlaces->setObjectName(u"cmdDrogWplace"_s);
    m_tree->setMaximumWidth(240);
    m_tree->setFocusColours(true);
    body().insertWidget(0, m_tree);
    // The relation list and the picker's button stand on the one tab SSTab1, where the
    // relation grid stood among the lists.
    m_tab->setObjectName(u"SSTab1"_s);
    auto *lists = static_cast<QBoxLayout *>(grid(Relations).parentWidget()->layout());
    lists->insertWidget(lists->indexOf(&grid(Relations)), m_tab, 1);
    auto *page = new QWidget;
    auto *onPage = new QVBoxLayout(page);
    onPage->addWidget(&grid(Relations), 1);
    onPage->addWidget(m_freePlaces, 0, Qt::AlignLeft);
    m_tab->addTab(page, FirstTabCaption);
    // The caption strip above the lists; a click on it does nothing.
    auto *strip = new QPushButton(u"仓库关系表"_s + QString(28, u' ') + u'X', this);
    strip->setObjectName(u"cmdWarePlace"_s);
    static_cast<QBoxLayout *>(layout())->insertWidget(1, strip);
    // A click beside the nodes shows the chosen view again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick, [this](QTreeWidgetItem *) { nodeClicked(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { nodeClicked(); });
    handle(m_freePlaces, &QPushButton::clicked, [this](bool) { takeFreePlaces(); });
    commands().on(toolbar::Command::Print,
                  [this] { openPrintWindow(u"FrmQueryWarePlace"_s, u"Wrp001"_s); });
}

void frmWarePlace::Form_Load()
{
    LoadWarePlaceTree();
    if (QTreeWidgetItem *first = m_tree->node(4)) {
        m_tree->selectNode(first);
        chooseWarehouse(*first);
    }
    CodeListsWindow::Form_Load();
    m_freePlaces->setEnabled(false);
}

void frmWarePlace::chooseWarehouse(const QTreeWidgetItem &node)
{
    *m_warehouse = node.data(0, WarehouseIdRole).toString();
    *m_warehouseName = node.text(0).mid(m_warehouse->size() + 1);
    m_tab->setTabText(0, *m_warehouseName + TabCaptionAfterName);
}

void frmWarePlace::showView(int view)
{
    show(view);
    m_tab->setVisible(view == Relations);
}

void frmWarePlace::LoadWarePlaceTree()
{
    m_tree->removeAll();
    m_tree->addNode(nullptr, WarehouseRoot);
    m_tree->addNode(nullptr, PlaceRoot);
    QTreeWidgetItem *relations = m_tree->addNode(nullptr, RelationRoot);
    QList<core::clsWareName> warehouses;
    stockrules::clsBusWareName().QueryAll(warehouses);
    for (const core::clsWareName &w : std::as_const(warehouses))
        showWarehouse(*m_tree->addNode(relations, {}), w.WareNameID, w.WareName);
    relations->setExpanded(true);
}

void frmWarePlace::nodeClicked()
{
    if (mode() != frame::WindowMode::Viewing || !m_tree->currentItem())
        return;
    const QTreeWidgetItem &node = *m_tree->currentItem();
    const QString text = node.text(0);
    // Each view shows its list as it is stored now.
    for (const auto &[root, view] : {std::pair{WarehouseRoot, int(Warehouses)},
                                     std::pair{PlaceRoot, int(Places)}})
        if (text == root) {
            showView(view);
            return reload(view);
        }
    showView(Relations);
    if (text == RelationRoot)
        return;
    chooseWarehouse(node);
    reload(Relations);
}

bool frmWarePlace::relationsWithoutWarehouse() const
{
    const QTreeWidgetItem *node = m_tree->currentItem();
    return shown() == Relations && (!node || node->text(0) == RelationRoot || !node->parent());
}

bool frmWarePlace::refusesAdd()
{
    if (shown() != Relations)
        return false;
    if (relationsWithoutWarehouse()) {
        say(u"请选择要添加储位的仓库"_s);
        return true;
    }
    m_freePlaces->setEnabled(true);
    return false;
}

void frmWarePlace::AddClick()
{
    CodeListsWindow::AddClick();
    m_tree->setEnabled(mode() == frame::WindowMode::Viewing);
}

// Without a warehouse node chosen the relation list is neither modified nor deleted from (an
// empty one still says there is nothing to delete): nothing is written under a warehouse the
// tree does not show chosen.
void frmWarePlace::UpdateClick()
{
    if (relationsWithoutWarehouse())
        return;
    CodeListsWindow::UpdateClick();
    m_tree->setEnabled(mode() == frame::WindowMode::Viewing);
}

void frmWarePlace::DeleteClick()
{
    if (!relationsWithoutWarehouse() || grid(Relations).maxRows() == 0)
        CodeListsWindow::DeleteClick();
}

void frmWarePlace::NullClick()
{
    CodeListsWindow::NullClick();
    m_freePlaces->setEnabled(false);
    m_tree->setEnabled(true);
}

// A warehouse deleted leaves the tree with it, so no place is assigned to it afterwards.
void frmWarePlace::deleted(int list, const qe::Record &record, int result)
{
    if (list != Warehouses || result != 1)
        return;
    const auto &warehouse = static_cast<const core::clsWareName &>(record);
    if (QTreeWidgetItem *node =
            m_tree->findText(warehouse.WareNameID.trimmed() + u'_' + warehouse.WareName.trimmed()))
        m_tree->removeNode(node);
}

// A warehouse the save adds joins the tree's warehouses at their end, and one it renames shows
// its new name where it stands, once the save has written them all (a save stopped at a row
// writes none, and the tree stays as it was). The relation list reads the chosen warehouse's
// places by its name, so a rename of that warehouse is followed.
void frmWarePlace::rowWritten(int list, const qe::Record &record, const qe::Record *former)
{
    if (list != Warehouses)
        return;
    const auto &warehouse = static_cast<const core::clsWareName &>(record);
    QTreeWidgetItem *relations = m_tree->findText(RelationRoot);
    if (!former) {
        showWarehouse(*m_tree->addNode(relations, {}), warehouse.WareNameID, warehouse.WareName);
        return;
    }
    const QString formerId = static_cast<const core::clsWareName &>(*former).WareNameID;
    for (int i = 0; i < relations->childCount(); ++i)
        if (QTreeWidgetItem *node = relations->child(i);
            node->data(0, WarehouseIdRole).toString() == formerId) {
            showWarehouse(*node, warehouse.WareNameID, warehouse.WareName);
            break;
        }
    if (formerId == *m_warehouse)
        *m_warehouseName = warehouse.WareName;
}

void frmWarePlace::saved()
{
    m_freePlaces->setEnabled(false);
    m_tree->setEnabled(true);
}

// The free places the user ticks join the warehouse's new rows.
void frmWarePlace::takeFreePlaces()
{
    frmDrogWplace::pickInto(*this, grid(Relations), 1);
}

} // namespace stockapp
