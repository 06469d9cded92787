#pragma once

#include "app/frame/QueryGridWindow.h"

namespace stockapp {

// "仓库报废单明细报表": the lines of warehouse scrap notes, each with its header, for a
// range of scrap dates, narrowed by note number, item and preparer.
class frmAQueryStock9 : public frame::QueryGridWindow {
    Q_OBJECT
public:
    explicit frmAQueryStock9(QWidget *parent = nullptr);
};

} // namespace stockapp
