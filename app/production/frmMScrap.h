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
    bool isAdding() const { return m_mode == frame::WindowMode::Adding; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void Form_Load() override;
    void treeClick() override;

private:
    void LoadMonthTree();
    bool FillHeader(core::clsMScraph &header);
    qint16 writeNote(core::clsMScraph &header, QList<core::clsMScrapi> &lines);
    // Deletes the shown note with its lines and takes its leaf out of the tree.
    void deleteShown();
    void showSelected();
};

} // namespace prodapp
