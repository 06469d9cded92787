#include "FrmQueryStock1.h"

namespace stockapp {

namespace {

// One row per stock-in line of each note, with its deliverer by the note's kind, its tabler's
// name, and its batch's ordered quantity or its purchase order's (summed over the order's lines
// of the item that meet a chosen stock-in line); identical rows print once. A note whose tabler
// is not a user is left out.
const char *const stockInRows = R"(WITH Chosen AS (SELECT WH.F_ItemiNo FROM T_WInStockh WH {where})
SELECT DISTINCT H.F_ItemiNo, H.F_Itemidate,
    CASE H.F_InIType WHEN 1 THEN concat('部门:', D.F_DepartmentName)
        WHEN 2 THEN concat('外发厂商:', P.F_Name) WHEN 3 THEN concat('采购厂商:', P.F_Name) END
        AS f_departmentname,
    CASE H.F_InIType WHEN 1 THEN '自制加工' WHEN 2 THEN '外发加工' WHEN 3 THEN '采购入库' END
        AS f_initype,
    IF(H.F_InIType = 3, '采购单号', '订单批号') AS f_ddph,
    IF(H.F_InIType = 3, '采购数量', '订单数量') AS f_ddsl,
    IF(H.F_InIType = 3, S.F_PurNo, I.F_ProdNo) AS F_ProdNo,
    IF(H.F_InIType = 3, S.F_PurQty, O.F_OrdQty) AS F_OrdQty,
    U.F_UserName AS F_username, I.F_Inqty, I.F_ItemNo, E.F_ItemName, E.F_ItemDesc, E.F_Unit,
    '' AS Abc, Ltd.CA, Ltd.CB
  FROM T_WInStocki I
  JOIN Chosen ON Chosen.F_ItemiNo = I.F_ItemiNo
  JOIN T_WInStockh H ON H.F_ItemiNo = I.F_ItemiNo
  JOIN T_EItem E ON E.F_ItemNo = I.F_ItemNo
  JOIN t_suser U ON U.F_UserID = H.F_Tabler
  LEFT JOIN t_sdepartment D ON H.F_InIType = 1 AND D.F_DepartmentID = H.F_DepartNo
  LEFT JOIN t_cprovider P ON H.F_InIType <> 1 AND P.F_ProviderNo = H.F_DepartNo
  LEFT JOIN T_POrder O ON O.F_ProdNo = I.F_ProdNo AND I.F_ProdNo <> 0
  LEFT JOIN (SELECT C.F_PurNo, C.F_ItemNo, sum(C.F_PurQty) AS F_PurQty
      FROM t_cpuri C JOIN T_WInStocki W ON W.F_PurNo = C.F_PurNo AND W.F_ItemNo = C.F_ItemNo
      JOIN Chosen WC ON WC.F_ItemiNo = W.F_ItemiNo
      GROUP BY C.F_PurNo, C.F_ItemNo) S ON S.F_PurNo = I.F_PurNo AND S.F_ItemNo = I.F_ItemNo
  LEFT JOIN (SELECT F_CompanyName CA, F_CompanyEnglishName CB FROM t_scompany LIMIT 1) Ltd ON TRUE)";

} // namespace

FrmQueryStock1::FrmQueryStock1(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryStock1"),
                            .caption = QStringLiteral("入库单（依入库单号）"),
                            .rangeLabel = QStringLiteral("入库单号"),
                            .templatePath =
                                QStringLiteral(R"(\Warehouse\WInStock\RptWinStock1.dnr)"),
                            .query = QString::fromUtf8(stockInRows),
                            .numberColumn = QStringLiteral("WH.F_ItemiNo"),
                            .order = QStringLiteral("F_ItemiNo, F_ItemNo"),
                            .shownDocumentWindow = QStringLiteral("frmWInStock")},
                           parent)
{
}

} // namespace stockapp
