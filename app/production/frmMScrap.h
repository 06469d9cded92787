#pragma once

#include "app/frame/DocumentWindow.h"
#include "records/core/ProdRecords.h"

namespace prodapp {

// "生管/制造-报废单": the production scrap note, which department scrapped which items on
// which day, optionally against an order batch. A note is its header and its lines; saving
// it moves no stock and changes no other document.
class frmMScrap : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmMScrap(QWidget *parent = nullptr);

    // True while a new note is being entered.
    bool isAdding() const { return m_adding; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void PrintClick() override;

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadMonthTree();
    void ApplyRights();
    void editingToolbar();
    void clearFields();
    void ShowHeader(const core::clsMScraph &header);
    void ShowLines(const QList<core::clsMScrapi> &lines);
    bool FillHeader(core::clsMScraph &header);
    bool FillLines(QList<core::clsMScrapi> &lines);
    qint16 writeNote(core::clsMScraph &header, QList<core::clsMScrapi> &lines);
    void showSelected();
    void departmentClick();
    void batchLeft();
    void itemChanged(int col, int row);

    bool m_adding = false;
};

} // namespace prodapp
