#pragma once

class QWidget;

namespace suitestock {

// "盘点周期": the stock-counting cycles that items name by their code.
QWidget *frmAOcyc();

} // namespace suitestock
