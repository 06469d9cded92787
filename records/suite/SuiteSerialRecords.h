#pragma once

#include "platform/runtime/Kinds.h"

// Records of serial and batch numbers: the serial master, the serial/batch stock per item and
// warehouse, and the movements in and out of that stock.
namespace suite {

// The serial record: what the suite knows of one serial or batch number. The three serial
// tables carry it as it is, and every capture serial line repeats it behind its own key.
#define QE_SERIAL_BLOCK(P)                                                                         \
    P(Double, SysSerial, "F_SysSerial")                                                            \
    P(Int16, LineNum, "F_LineNum")                                                                 \
    P(Text, Batchnum, "F_Batchnum")                                                                \
    P(Text, IntrSerial, "F_IntrSerial")                                                            \
    P(Text, BatchId, "F_BatchId")                                                                  \
    P(Text, SuppSerial, "F_SuppSerial")                                                            \
    P(Text, ItemCode, "F_ItemCode")                                                                \
    P(Text, ItemName, "F_ItemName")                                                                \
    P(Text, ItemType, "F_ItemType")                                                                \
    P(Text, WhsCode, "F_WhsCode")                                                                  \
    P(Text, WhsName, "F_WhsName")                                                                  \
    P(Double, Quantity, "F_Quantity")                                                              \
    P(Text, CardCode, "F_CardCode")                                                                \
    P(Text, CardName, "F_CardName")                                                                \
    P(Text, Located, "F_Located")                                                                  \
    P(Text, Remark, "F_Remark")                                                                    \
    P(Date, GrntStart, "F_GrntStart")                                                              \
    P(Date, GrntExp, "F_GrntExp")                                                                  \
    P(Int16, Status, "F_Status")                                                                   \
    P(Int16, Direction, "F_Direction")                                                             \
    P(Date, CreateDate, "F_CreateDate")                                                            \
    P(Date, PrdDate, "F_PrdDate")                                                                  \
    P(Date, Indate, "F_Indate")                                                                    \
    P(Date, ExpDate, "F_ExpDate")                                                                  \
    P(Date, DocDate, "F_DocDate")                                                                  \
    P(Text, BaseType, "F_BaseType")                                                                \
    P(Text, BaseEntry, "F_BaseEntry")                                                              \
    P(Text, BaseNum, "F_BaseNum")                                                                  \
    P(Int16, BaseLinNum, "F_BaseLinNum")                                                           \
    P(Text, RowFree1, "F_RowFree1")                                                                \
    P(Text, RowFree2, "F_RowFree2")                                                                \
    P(Text, RowFree3, "F_RowFree3")                                                                \
    P(Text, RowFree4, "F_RowFree4")                                                                \
    P(Text, RowFree5, "F_RowFree5")                                                                \
    P(Text, RowFree6, "F_RowFree6")                                                                \
    P(Text, RowFree7, "F_RowFree7")                                                                \
    P(Text, RowFree8, "F_RowFree8")                                                                \
    P(Text, RowFree9, "F_RowFree9")                                                                \
    P(Text, RowFree10, "F_RowFree10")

#define QE_COLUMNS_clsbcprint(P) QE_SERIAL_BLOCK(P)
QE_RECORD(clsbcprint)

#define QE_COLUMNS_clsOibt(P) QE_SERIAL_BLOCK(P)
QE_RECORD(clsOibt)

#define QE_COLUMNS_clsIbt1(P) QE_SERIAL_BLOCK(P)
QE_RECORD(clsIbt1)

} // namespace suite
