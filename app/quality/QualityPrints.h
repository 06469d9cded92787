#pragma once

#include "app/frame/PrintParameterWindow.h"

// The print windows of the quality module: the four inspection reports the inspection note
// opens, the defect-record report and the complaint report.
namespace qualityapp {

#define QE_QUALITY_PRINT(Name)                                                                     \
    class Name : public frame::PrintParameterWindow {                                              \
    public:                                                                                        \
        explicit Name(QWidget *parent = nullptr);                                                  \
    };

// "检验记录表": the inspection lines of a period by department or supplier and item.
QE_QUALITY_PRINT(FrmQueryQitem1)
// "检验单（依检验员）": the lines of order batches by inspector, with each inspector's total.
QE_QUALITY_PRINT(FrmQueryQitem2)
// "验收单（依物料编号）": the defects by item, with each item's total.
QE_QUALITY_PRINT(FrmQueryQitem3)
// "验收单（依不良代码）": the defects by defect code, with each code's total.
QE_QUALITY_PRINT(FrmQueryQitem4)
// "物料不良记录": every inspection line with a known defect code, in a range of codes.
QE_QUALITY_PRINT(FrmQueryQItemBadRec)
// "客诉记录单": the customer complaints in a range of numbers, with the customer's address.
QE_QUALITY_PRINT(FrmQueryQCustAdvice)

#undef QE_QUALITY_PRINT

} // namespace qualityapp
