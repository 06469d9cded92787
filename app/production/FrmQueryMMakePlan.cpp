#include "FrmQueryMMakePlan.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

#include <QLineEdit>

#include <stdexcept>

namespace prodapp {

using namespace Qt::StringLiterals;

namespace {

constexpr int Slots = 52;

// One row per material line of the notice (one with empty material columns for a notice
// without), with the company's names. Every column of the notice, its lines and their items
// follows the named ones, so a template can show any of them; a field takes the first column
// of its name, so the empty-date spaces and the header's own item and remark stand.
const char *const noticeRows = R"(SELECT MH.F_WoNo, MH.F_WoDate, MH.F_ProdNo, MH.F_CustNo,
    MH.F_ItemNo, MH.F_DepartmentID, MH.F_OrdQty, MH.F_PrdCan, MH.F_ProdQty,
    if(MH.F_ProdDate = '1899-12-30', ' ', date_format(MH.F_ProdDate, '%Y-%m-%d')) F_ProdDate,
    MH.F_OutQty,
    if(MH.F_OutDate = '1899-12-30', ' ', date_format(MH.F_OutDate, '%Y-%m-%d')) F_OutDate,
    MH.F_Remark, MH.F_Decide, MI.F_ItemNo F_ItemNoi, MI.F_Dosage, MI.F_Waste, MI.F_NeedQty,
    MI.F_Remark f_rremark, EM.F_ItemName, EM.F_ItemDesc, EM.F_Unit, Ltd.CA, Ltd.CB,
    MH.*, MI.*, EM.*
  FROM T_MMakePlanh MH
  LEFT JOIN T_MMakePlani MI ON MH.F_WoNo = MI.F_WoNo
  LEFT JOIN T_EItem EM ON MI.F_ItemNo = EM.F_ItemNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

// The slot's field of a block letter: the second letter runs A to Z down each block of 26,
// with the template's own longer names where it has them.
QString slotName(QChar left, QChar right, int slot)
{
    static const QHash<QString, QString> longer = {
        {u"CA"_s, u"CAA"_s}, {u"CB"_s, u"CBB"_s}, {u"CW"_s, u"CWT"_s}, {u"EW"_s, u"EWT"_s},
        {u"EX"_s, u"EXT"_s}, {u"EY"_s, u"EYT"_s}, {u"EZ"_s, u"EZT"_s}, {u"DB"_s, u"DBB"_s},
        {u"DE"_s, u"DEH"_s}, {u"DO"_s, u"DOO"_s}, {u"FE"_s, u"FET"_s}, {u"FR"_s, u"FRT"_s},
        {u"FU"_s, u"FUT"_s}, {u"FV"_s, u"FVT"_s}, {u"FW"_s, u"FWT"_s}, {u"FX"_s, u"FXT"_s},
        {u"FY"_s, u"FYT"_s}, {u"FZ"_s, u"FZT"_s}, {u"GA"_s, u"GAA"_s}, {u"GB"_s, u"GBB"_s},
        {u"GW"_s, u"GWT"_s}, {u"HA"_s, u"HAA"_s}, {u"HB"_s, u"HBB"_s}, {u"HW"_s, u"HWT"_s}};
    const QString name = QString(slot <= 26 ? left : right) + QChar(u'A' + (slot - 1) % 26);
    return longer.value(name, name);
}

} // namespace

FrmQueryMMakePlan::FrmQueryMMakePlan(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryMMakePlan"_s,
                            .caption = u"制造通知单"_s,
                            .rangeLabel = u"制造单号"_s,
                            .templatePath = uR"(\Make\MMakePlan\RptMMakePlan.dnr)"_s,
                            .query = QString::fromUtf8(noticeRows),
                            .numberColumn = u"MH.F_WoNo"_s,
                            .checkedByOpener = true,
                            .shownDocumentWindow = u"frmMMakePlan"_s,
                            .printName = u"cmdprint"_s,
                            .quitName = u"cmdquit"_s,
                            .singleNumber = true,
                            .numberRequired = u"必需输入想要查看的单号 !"_s},
                           parent)
{
}

QStringList FrmQueryMMakePlan::slotFields(int slot)
{
    return {slotName(u'C', u'E', slot), slotName(u'D', u'F', slot), slotName(u'G', u'H', slot)};
}

QMap<QString, QString> FrmQueryMMakePlan::textFields() const
{
    QMap<QString, QString> texts;
    for (int slot = 1; slot <= Slots; ++slot)
        for (const QString &name : slotFields(slot))
            texts.insert(name, {});
    qe::db::Cursor items = qe::db::Connection::ofThread().exec(
        {u"select concat(ifnull(MS.F_No, ' '), '.', ifnull(MS.F_ProjItem, ' ')), "
         "ifnull(MS.F_ProjDesc, ' '), ifnull(MS.F_StdValue, ' ') from T_MMakePlanh MH "
         "join T_MMakePlans MS on MH.F_WoNo = MS.F_WoNo where MH.F_WoNo = ?"_s,
         {txtProdStat().text().trimmed()}});
    int slot = 0;
    while (items.next()) {
        if (++slot > Slots)
            throw std::out_of_range("more inspection items than the notice print holds");
        const QStringList names = slotFields(slot);
        for (int c = 0; c < 3; ++c)
            texts[names[c]] = items.value(c).toString();
    }
    return texts;
}

} // namespace prodapp
