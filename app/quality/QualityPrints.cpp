#include "QualityPrints.h"

namespace qualityapp {

using namespace Qt::StringLiterals;

namespace {

// The company's two names beside every row, for the report's heading.
const QString Company =
    u" LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE"_s;
// An inspection header with its lines; the conditions of a report go where it says {where}.
const QString NoteLines =
    u" FROM T_Qitemh Q JOIN T_Qitemi Q1 ON Q.F_Chkitemino = Q1.F_Chkitemino"_s;
const QString Dates[] = {u"StarDate"_s, u"EndDate"_s};

// The declaration the four inspection reports share: the inspection date range (preset to the
// workstation's month) and a key range on the report's key column; the inspection window has
// checked the user's right before it opens one.
frame::PrintDeclaration inspectionReport(const QString &name, const QString &caption,
                                         const QString &dateLabel, const QString &keyLabel,
                                         const QString &keyColumn, int number, QString query,
                                         const QString &order)
{
    return {.formName = name,
            .caption = caption,
            .rangeLabel = keyLabel,
            .templatePath = uR"(\Quality\QItemCheck\RptQitem%1.dnr)"_s.arg(number),
            .query = std::move(query),
            .numberColumn = keyColumn,
            .order = order,
            .checkedByOpener = true,
            .dateLabel = dateLabel,
            .dateColumn = u"Q.F_Chkitemidate"_s,
            .datePickers = {Dates[0], Dates[1]},
            .firstName = u"txtCustStat"_s,
            .lastName = u"txtCustEnd"_s,
            .printCaption = u"确定(&S)"_s};
}

frame::PrintDeclaration inspectionRecords()
{
    frame::PrintDeclaration d = inspectionReport(
        u"FrmQueryQitem1"_s, u"检验记录表"_s, u"开单日期"_s, u"客户编号"_s, u"q.f_departno"_s, 1,
        u"SELECT DISTINCT Q.F_Chkitemidate, Q1.F_WoNo, q.f_departno AS F_CustNo, Q1.F_ProdNo, "
        "Q1.F_ItemNo, concat(E.F_ItemName, '/', E.F_ItemDesc) F_ItemName, Q1.F_sendqty, "
        "if(Q1.F_OqcDecide = 0, 'NG', 'OK') F_OqcDecide, Q1.f_qcheckerid AS F_QCheckerName_1st, "
        "Q1.F_remark, Ltd.*"_s +
            NoteLines + u" JOIN T_EItem E ON Q1.F_ItemNo = E.F_ItemNo"_s + Company,
        u"Q.F_Chkitemidate"_s);
    d.criteria = {{.name = u"txtitemstar"_s,
                   .label = u"产品编号"_s,
                   .endName = u"txtitemend"_s,
                   .kind = frame::PrintCriterion::Kind::Range,
                   .condition = u"E.F_ItemNo"_s}};
    return d;
}

// The chosen lines with the total A of each key and the total B of all of them, both over the
// same conditions as the lines.
QString withTotals(const QString &columns, const QString &joins, const QString &key,
                   const QString &keyAlias, const QString &a, const QString &b)
{
    return u"SELECT "_s + columns + u", Ma.A, Mb.B, Ltd.*"_s + NoteLines + joins +
           u" JOIN (SELECT %1 %2, sum(%3) A"_s.arg(key, keyAlias, a) + NoteLines +
           u" {where} GROUP BY %1) Ma ON Ma.%2 = %1"_s.arg(key, keyAlias) +
           u" JOIN (SELECT sum(%1) B"_s.arg(b) + NoteLines + u" {where}) Mb"_s + Company +
           u" {where}"_s;
}

frame::PrintDeclaration byInspector()
{
    return inspectionReport(
        u"FrmQueryQitem2"_s, u"检验单（依检验员）"_s, u"验 收 时 间"_s, u"验收人员ID"_s,
        u"Q1.F_QCheckerID"_s, 2,
        withTotals(u"Q.F_Chkitemidate, Q1.F_WoNo, Q1.F_ProdNo, Q1.F_ItemNo, "
                   "concat(E.F_ItemName, '/', E.F_ItemDesc) F_ItemName, "
                   "Q1.f_qcheckerid AS F_QCheckerName_1st, O.F_CustNo, Q1.F_Sendqty, Q1.F_remark"_s,
                   u" JOIN T_EItem E ON Q1.F_ItemNo = E.F_ItemNo"
                   " JOIN T_POrder O ON Q1.F_ProdNo = O.F_ProdNo"_s,
                   u"Q1.F_QCheckerID"_s, u"f_qcheckerid"_s, u"Q1.F_SendQty"_s,
                   // B counts only the lines of an order batch.
                   u"if(Q1.F_ProdNo > 0, Q1.F_SendQty, 0)"_s),
        u"Q.F_Chkitemidate"_s);
}

const QString DefectJoins = u" JOIN T_QBadCode QC1 ON Q1.F_BadNo = QC1.F_BadNo"
                            " JOIN T_EItem E ON Q1.F_ItemNo = E.F_ItemNo"_s;

frame::PrintDeclaration byItem()
{
    return inspectionReport(
        u"FrmQueryQitem3"_s, u"验收单（依物料编号）"_s, u"验收时间"_s, u"物料编号"_s,
        u"Q1.F_ItemNo"_s, 3,
        withTotals(u"Q.F_Chkitemidate, Q1.F_ItemNo, Q1.F_Type, E.F_ChildType, "
                   "concat(E.F_ItemName, '/', E.F_ItemDesc) F_ItemName, QC1.F_BadName, "
                   "Q1.F_BadQty, Q1.f_remark"_s,
                   DefectJoins, u"Q1.F_ItemNo"_s, u"F_ItemNo"_s, u"Q1.F_BadQty"_s,
                   u"Q1.F_BadQty"_s),
        u"E.F_ItemNo"_s);
}

frame::PrintDeclaration byDefect()
{
    return inspectionReport(
        u"FrmQueryQitem4"_s, u"验收单（依不良代码）"_s, u"验收时间"_s, u"不良代码"_s,
        u"Q1.F_BadNo"_s, 4,
        withTotals(u"Q.F_Chkitemidate, Q1.F_ItemNo, concat(E.F_ItemName, '/', E.F_ItemDesc) "
                   "F_ItemName, Q1.F_BadQty, QC1.F_BadName, Q1.F_Type, E.F_ChildType, "
                   "Q1.F_remark, Q1.F_BadNo"_s,
                   DefectJoins, u"Q1.F_BadNo"_s, u"F_BadNo"_s, u"Q1.F_BadQty"_s, u"Q1.F_BadQty"_s),
        u"Q.F_Chkitemidate"_s);
}

} // namespace

FrmQueryQitem1::FrmQueryQitem1(QWidget *parent) : PrintParameterWindow(inspectionRecords(), parent)
{
}

FrmQueryQitem2::FrmQueryQitem2(QWidget *parent) : PrintParameterWindow(byInspector(), parent) {}

FrmQueryQitem3::FrmQueryQitem3(QWidget *parent) : PrintParameterWindow(byItem(), parent) {}

FrmQueryQitem4::FrmQueryQitem4(QWidget *parent) : PrintParameterWindow(byDefect(), parent) {}

// Every line with a defect code that the codes table knows, in the range of codes.
FrmQueryQItemBadRec::FrmQueryQItemBadRec(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryQItemBadRec"_s,
           .caption = u"物料不良记录"_s,
           .runRight = u"Qrp006"_s,
           .rangeLabel = u"不良代码"_s,
           .templatePath = uR"(\Quality\QItemBadRec\RptQItemBadRec.dnr)"_s,
           .query = u"SELECT Q1.F_ChkItemINo, Q1.F_ItemNo, Q1.F_BadNo, Q1.F_BadQty, "
                    "concat(Q1.F_BadNo, '    ', QC.F_BadName) F_BadeNoname, E.F_ItemName, "
                    "E.F_ItemDesc, E.F_Unit, Ltd.CA, Ltd.CB FROM t_qitemi Q1 "
                    "LEFT JOIN t_eitem E ON Q1.F_ItemNo = E.F_ItemNo "
                    "JOIN t_qbadcode QC ON Q1.F_BadNo = QC.F_BadNo"_s +
                    Company,
           .numberColumn = u"Q1.F_BadNo"_s},
          parent)
{
}

// Each complaint with its customer's address, country and province, its item and the
// company's names; a complaint whose customer or item is gone still prints.
FrmQueryQCustAdvice::FrmQueryQCustAdvice(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryQCustAdvice"_s,
           .caption = u"客诉记录单"_s,
           .rangeLabel = u"序号"_s,
           .templatePath = uR"(\Quality\QCustAdvice\RptQCustAdvice.dnr)"_s,
           .query = u"SELECT QE.F_CompNo, QE.F_CompTime, QE.F_CustNo, QE.F_ItemNo, QE.F_CompDesc, "
                    "QE.F_ReplyDate, QE.F_AskDesc, QE.F_Remark, BM.F_CountryID, BM.F_ProvinceID, "
                    "BM.F_CityName, BM.F_CustName, BM.F_CustFullName, BM.F_EnglishName, "
                    "BM.F_Linkman_1st, BM.F_Fax, BM.F_Tel, BM.F_Zip, BM.F_Address, "
                    "EM.F_ItemName, EM.F_ItemDesc, EM.F_Unit, SY.F_CountryName, "
                    "SE.F_ProvinceName, Ltd.* FROM t_qcustadvice QE "
                    "LEFT JOIN t_bcustom BM ON QE.F_CustNo = BM.F_CustNo "
                    "LEFT JOIN t_eitem EM ON QE.F_ItemNo = EM.F_ItemNo "
                    "LEFT JOIN t_scountry SY ON BM.F_CountryID = SY.F_CountryID "
                    "LEFT JOIN t_sprovince SE ON BM.F_CountryID = SE.F_CountryID "
                    "AND BM.F_ProvinceID = SE.F_ProvinceID"_s +
                    Company,
           .numberColumn = u"QE.F_CompNo"_s,
           .checkedByOpener = true},
          parent)
{
}

} // namespace qualityapp
