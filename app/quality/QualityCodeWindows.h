#pragma once

#include "app/frame/MasterGridWindow.h"

namespace qualityapp {

// "品保-不良代码": the defect codes, one row each, typed at the end of the list and saved as
// Enter leaves the name; a code that an inspection line names is not deleted.
class frmQBadCode : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmQBadCode(QWidget *parent = nullptr);
};

// "品保-验收员": the inspectors, kept as the defect codes are; an inspector whom an inspection
// line names is not deleted.
class frmQCheck : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmQCheck(QWidget *parent = nullptr);
};

// "品保-验收方式设定": the judgements an inspection line takes, one name a row. A name that an
// inspection line uses is neither modified nor deleted.
class frmQTestMode : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmQTestMode(QWidget *parent = nullptr);

    void UpdateClick() override;

private:
    // The active row's name is used by an inspection line (after its message).
    bool isUsed();
};

} // namespace qualityapp
