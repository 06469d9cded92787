#pragma once

#include "app/frame/PickerWindow.h"

namespace stockapp {

// "仓库—抓取未使用的储位": the places no warehouse holds yet, each ticked; 确定 appends the
// ticked ones to the caller's relation list (a place the list holds already is skipped), after
// dropping an unfinished last row there. It writes nothing to the database: the caller's save
// stores the appended rows.
class frmDrogWplace : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmDrogWplace(QWidget *parent = nullptr);

    // Shows the picker modal to the caller; the ticked places go into the relation list,
    // their number into placeColumn and their name into the column after it.
    static void pickInto(QWidget &caller, qe::widgets::Grid &relations, int placeColumn);

    void cmdConfirm_Click();

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override { return {}; }

private:
    int m_placeColumn = 1;
};

} // namespace stockapp
