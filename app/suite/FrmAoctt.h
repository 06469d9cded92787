#pragma once

#include "app/frame/CardWindow.h"

namespace suiteapp {

// "合同模板": the contract templates, named sets of coverage terms with a duration in months
// that a service contract copies; found by name, filed under a hidden id.
class FrmAoctt : public frame::CardWindow {
    Q_OBJECT
public:
    explicit FrmAoctt(QWidget *parent = nullptr);

protected:
    void setAddDefaults() override;
    void emptyCard() override;
};

} // namespace suiteapp
