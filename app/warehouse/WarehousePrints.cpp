/*
 * Declares two warehouse prints purely as data: each constructor passes its texts, template and
 * query to PrintParameterWindow and adds no behaviour. Both queries stop after their joins without
 * a where clause, leaving the conditions to the base, which learns the column to filter from
 * numberColumn or dateColumn. The company names are left joined on TRUE, so they repeat on every
 * row and their absence drops none.
 */
#include "WarehousePrints.h"

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// One row per assignment whose warehouse and place both exist.
const char *const warePlaceRows = R"(SELECT WP.F_WareNameID, WN.F_WareName, WP.F_PlaceID,
    P.F_PlaceName, Ltd.CA, Ltd.CB
  FROM t_wareplace WP
  JOIN t_warename WN ON WN.F_WareNameID = WP.F_WareNameID
  JOIN T_WPlace P ON P.F_PlaceID = WP.F_PlaceID
  LEFT JOIN (SELECT F_CompanyName CA, F_CompanyEnglishName CB FROM t_scompany) Ltd ON TRUE)";

// One row per line of each note (a note without lines gives one row), with the note's source
// kind, partner and source document and the quantity ordered on that source.
const char *const pendingRows = R"(SELECT DISTINCT H.F_WaitTestNo, H.F_WaitTestDate, I.F_ProdNo,
    I.F_WaitQty, E.F_ItemNo AS f_itemno, concat(E.F_ItemName, '/', E.F_ItemDesc) AS f_itemnamedesc,
    Ltd.CA, Ltd.CB,
    CASE H.F_QType WHEN 1 THEN '自制加工' WHEN 2 THEN '外发加工' WHEN 3 THEN '采购入库' END
        AS f_qtype,
    I.F_TestMode AS f_oqcdecide,
    CASE H.F_QType WHEN 1 THEN '部门编号' WHEN 2 THEN '外发厂商' WHEN 3 THEN '采购厂商' END
        AS F_departype,
    CASE H.F_QType WHEN 1 THEN D.F_DepartmentName WHEN 2 THEN S.F_Name WHEN 3 THEN S.F_Name END
        AS F_DepartName,
    CASE H.F_QType WHEN 1 THEN '制造单号' WHEN 2 THEN '外发单号' WHEN 3 THEN '采购单号' END
        AS F_wonotype,
    CASE H.F_QType WHEN 1 THEN I.F_WoNo WHEN 2 THEN I.F_OrderOutNo WHEN 3 THEN I.F_PurNo END
        AS F_wonoNo,
    CASE H.F_QType WHEN 1 THEN (SELECT M.F_ProdQty FROM T_MMakePlanh M WHERE M.F_WoNo = I.F_WoNo)
        WHEN 2 THEN (SELECT sum(O.F_OrdoutQty) FROM T_BOutMakei O
                     WHERE O.F_OrderOutNo = I.F_OrderOutNo AND O.F_ProdNo = I.F_ProdNo)
        WHEN 3 THEN (SELECT sum(C.F_PurQty) FROM T_CPuri C
                     WHERE C.F_PurNo = I.F_PurNo AND C.F_ItemNo = I.F_ItemNo) END AS f_count
  FROM T_WItemh H
  LEFT JOIN T_WItemi I ON I.F_WaitTestNo = H.F_WaitTestNo
  LEFT JOIN T_EItem E ON E.F_ItemNo = I.F_ItemNo
  LEFT JOIN T_SDepartment D ON D.F_DepartmentID = H.F_DepartNo
  LEFT JOIN T_CProvider S ON S.F_ProviderNo = H.F_DepartNo
  LEFT JOIN (SELECT F_CompanyName CA, F_CompanyEnglishName CB FROM t_scompany) Ltd ON TRUE)";

} // namespace

// The column needs its WP prefix because t_warename has an F_WareNameID as well, and a bare name
// would be ambiguous. A warehouse with three assigned places prints three rows, while one without
// places prints none, as the joins are inner. Designated initialisers must keep the order in which
// the members are declared.
FrmQueryWarePlace::FrmQueryWarePlace(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryWarePlace"_s,
                            .caption = u"库名储位对应关系"_s,
                            .rangeLabel = u"库名ID"_s,
                            .templatePath = uR"(\Warehouse\WarePlace\RptWarePlace.dnr)"_s,
                            .query = QString::fromUtf8(warePlaceRows),
                            .numberColumn = u"WP.F_WareNameID"_s},
                           parent)
{
}

// F_QType decides what each row shows. For 3 the partner is the supplier found by F_DepartNo, the
// document is F_PurNo, and f_count sums that order's lines for the item, so lines of 40 and 60
// give 100. For 1 the name comes from the departments instead, and the quantity from a subquery
// that must find at most one plan per F_WoNo. Another kind leaves these columns null. fromUtf8 is
// needed for the Chinese labels in the query.
FrmQueryWItem::FrmQueryWItem(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryWItem"_s,
                            .caption = u"待检明细表"_s,
                            .templatePath = uR"(\Warehouse\WItem\RptWitem.dnr)"_s,
                            .query = QString::fromUtf8(pendingRows),
                            // The period alone chooses the notes.
                            .dateLabel = u"送检日期"_s,
                            .dateColumn = u"H.F_WaitTestDate"_s,
                            .datePickers = {u"StarDate"_s, u"enddate"_s},
                            .printName = u"cmdprint"_s,
                            .quitName = u"cmdquit"_s},
                           parent)
{
}

} // namespace stockapp
