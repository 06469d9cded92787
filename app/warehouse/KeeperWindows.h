#pragma once

#include "CodeListsWindow.h"

namespace stockapp {

// "仓库—仓管员、发料人管理": the warehouse keepers and the material issuers.
class frmWWareEmp : public CodeListsWindow {
    Q_OBJECT
public:
    explicit frmWWareEmp(QWidget *parent = nullptr);
};

// "仓库储位表": the storage places and the warehouse keepers; a place that holds stock is not
// deleted, and a place's code is not changed once stored.
class frmWPlaceSet : public CodeListsWindow {
    Q_OBJECT
public:
    explicit frmWPlaceSet(QWidget *parent = nullptr);
};

} // namespace stockapp
