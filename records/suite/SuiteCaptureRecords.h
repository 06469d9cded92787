#pragma once

#include "SuiteSerialRecords.h"

// Records of the shop-floor capture documents: the scan document headers, the serial lines
// scanned into them, the defects found on those serials and the parts exchanged in a repair.
namespace suite {

// The capture header: every kind of scan document has one, keyed by its scan document number.
#define QE_CAPTURE_HEADER(P)                                                                       \
    P(Double, Bco, "F_Bco")                                                                        \
    P(Text, Gx, "F_Gx")                                                                            \
    P(Text, Bm, "F_Bm")                                                                            \
    P(Text, Sb, "F_Sb")                                                                            \
    P(Text, Mo, "F_Mo")                                                                            \
    P(Double, Qo, "F_Qo")                                                                          \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, HeadFree1, "F_HeadFree1")                                                              \
    P(Text, HeadFree2, "F_HeadFree2")                                                              \
    P(Text, HeadFree3, "F_HeadFree3")                                                              \
    P(Text, HeadFree4, "F_HeadFree4")                                                              \
    P(Text, HeadFree5, "F_HeadFree5")                                                              \
    P(Text, UserId, "F_UserId")                                                                    \
    P(Date, CreateDate, "F_CreateDate")                                                            \
    P(Double, PiLiang, "F_PiLiang")

// The capture serial line: the serial record as it was when scanned, behind the scan document
// number and the line number.
#define QE_CAPTURE_SERIAL_LINE(P)                                                                  \
    P(Double, Bco, "F_Bco")                                                                        \
    P(Int16, No, "F_No")                                                                           \
    QE_SERIAL_BLOCK(P)

// The capture defect line: one defect found on the serial of line No, numbered by Csxh.
#define QE_CAPTURE_DEFECT_LINE(P)                                                                  \
    P(Double, Bco, "F_Bco")                                                                        \
    P(Int16, No, "F_No")                                                                           \
    P(Int16, Csxh, "F_Csxh")                                                                       \
    P(Text, Bldm, "F_Bldm")                                                                        \
    P(Text, Blxx, "F_Blxx")                                                                        \
    P(Text, Blyy, "F_Blyy")                                                                        \
    P(Double, Sjsl, "F_Sjsl")                                                                      \
    P(Double, Blsl, "F_Blsl")                                                                      \
    P(Text, Pjlx, "F_Pjlx")                                                                        \
    P(Text, Pjpd, "F_Pjpd")                                                                        \
    P(Text, Ysy, "F_Ysy")                                                                          \
    P(Text, Lsdc, "F_Lsdc")                                                                        \
    P(Text, Cqdc, "F_Cqdc")                                                                        \
    P(Text, Xgqr, "F_Xgqr")                                                                        \
    P(Text, Clyj, "F_Clyj")                                                                        \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Text, RowFree1, "F_RowFree1")                                                                \
    P(Text, RowFree2, "F_RowFree2")                                                                \
    P(Text, RowFree3, "F_RowFree3")                                                                \
    P(Text, RowFree4, "F_RowFree4")                                                                \
    P(Text, RowFree5, "F_RowFree5")

#define QE_COLUMNS_clsbcys(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsbcys)

#define QE_COLUMNS_clsBcwl(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsBcwl)

#define QE_COLUMNS_clsBclw(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsBclw)

#define QE_COLUMNS_clsBcMo(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsBcMo)

#define QE_COLUMNS_clsBcQc(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsBcQc)

#define QE_COLUMNS_clsBcMr(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsBcMr)

#define QE_COLUMNS_clsBcQcU(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsBcQcU)

#define QE_COLUMNS_clsBcMoBK(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsBcMoBK)

#define QE_COLUMNS_clsBcOqc(P) QE_CAPTURE_HEADER(P)
QE_RECORD(clsBcOqc)

#define QE_COLUMNS_clsbcys1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsbcys1)

#define QE_COLUMNS_clsBcwl1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcwl1)

#define QE_COLUMNS_clsBclw1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBclw1)

#define QE_COLUMNS_clsBcMo1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcMo1)

#define QE_COLUMNS_clsBcMo2(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcMo2)

#define QE_COLUMNS_clsBcQc1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcQc1)

#define QE_COLUMNS_clsBcOitm(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcOitm)

#define QE_COLUMNS_clsBcitm1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcitm1)

#define QE_COLUMNS_clsBcMr1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcMr1)

#define QE_COLUMNS_clsBcQcU1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcQcU1)

#define QE_COLUMNS_clsBcOqc1(P) QE_CAPTURE_SERIAL_LINE(P)
QE_RECORD(clsBcOqc1)

#define QE_COLUMNS_clsbcys2(P) QE_CAPTURE_DEFECT_LINE(P)
QE_RECORD(clsbcys2)

#define QE_COLUMNS_clsBcwl2(P) QE_CAPTURE_DEFECT_LINE(P)
QE_RECORD(clsBcwl2)

#define QE_COLUMNS_clsBclw2(P) QE_CAPTURE_DEFECT_LINE(P)
QE_RECORD(clsBclw2)

#define QE_COLUMNS_clsBcQc2(P) QE_CAPTURE_DEFECT_LINE(P)
QE_RECORD(clsBcQc2)

#define QE_COLUMNS_clsBcMr2(P) QE_CAPTURE_DEFECT_LINE(P)
QE_RECORD(clsBcMr2)

#define QE_COLUMNS_clsBcQcU2(P) QE_CAPTURE_DEFECT_LINE(P)
QE_RECORD(clsBcQcU2)

#define QE_COLUMNS_clsBcOqc2(P) QE_CAPTURE_DEFECT_LINE(P)
QE_RECORD(clsBcOqc2)

// A repair replacement line: the part that was in the product and the part that replaced it.
#define QE_COLUMNS_clsBcMr3(P)                                                                     \
    P(Double, Bco, "F_Bco")                                                                        \
    P(Int16, No, "F_No")                                                                           \
    P(Int16, LineNum, "F_LineNum")                                                                 \
    P(Double, SysSerial, "F_SysSerial")                                                            \
    P(Text, Batchnum, "F_Batchnum")                                                                \
    P(Text, IntrSerial, "F_IntrSerial")                                                            \
    P(Text, BatchId, "F_BatchId")                                                                  \
    P(Text, SuppSerial, "F_SuppSerial")                                                            \
    P(Text, ItemCode, "F_ItemCode")                                                                \
    P(Double, Quantity, "F_Quantity")                                                              \
    P(Double, NSysSerial, "F_NSysSerial")                                                          \
    P(Text, NBatchnum, "F_NBatchnum")                                                              \
    P(Text, NIntrSerial, "F_NIntrSerial")                                                          \
    P(Text, NBatchId, "F_NBatchId")                                                                \
    P(Text, NSuppSerial, "F_NSuppSerial")                                                          \
    P(Text, NItemCode, "F_NItemCode")                                                              \
    P(Double, NQuantity, "F_NQuantity")                                                            \
    P(Text, Blyy, "F_Blyy")                                                                        \
    P(Text, Remark, "F_Remark")
QE_RECORD(clsBcMr3)

} // namespace suite
