/*
 * Sets up a summary of where sales order lines go, by attributes of the customer and by delivery
 * mode. The delivery mode comes from the order header, while group, country, province and city
 * come from the customer master as it stands when the report runs, so moving a customer moves its
 * earlier orders as well.
 */
#include "frmAQuerySales8.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The joins behind the order lines add attributes and names, and each has to match at most one
// row, or a line would be summed more than once. That is why a province is matched by country and
// province number together: if number 5 existed in two countries, a match by number alone would
// turn a line of quantity 10 into 20.
frmAQuerySales8::frmAQuerySales8(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQuerySales8"),
           .caption = QStringLiteral("销售流向分析"),
           .runRight = QStringLiteral("Aap084"),
           .dateColumn = QStringLiteral("h.F_OrderDate"),
           .ranges = salesReportRanges,
           // Orders of a customer missing from the customer master do not count; a missing
           // group, country or province leaves its name empty.
           .select =
               QStringLiteral("from t_borderh h join t_borderi i on i.F_OrderNo = h.F_OrderNo "
                              "join t_bcustom c on c.F_CustNo = h.F_CustNo "
                              "left join t_ocrg g on g.F_GroupCode = c.F_GroupCode "
                              "left join t_scountry n on n.F_CountryID = c.F_CountryID "
                              "left join t_sprovince p on p.F_CountryID = c.F_CountryID "
                              "and p.F_ProvinceID = c.F_ProvinceID"),
           .dataRightKind = QStringLiteral("C"),
           .dataRightColumn = QStringLiteral("h.F_CustNo"),
           .headsEveryRun = true,
           .groupings =
               {{QStringLiteral("chkGroup"), QStringLiteral("客户组别"),
                 QStringLiteral("c.F_GroupCode"),
                 QStringLiteral("c.F_GroupCode, max(g.F_GroupName) as F_GroupName"), 1560, 960,
                 1215},
                {QStringLiteral("chkSend"), QStringLiteral("送货方式"),
                 QStringLiteral("h.F_Delivery"), QStringLiteral("h.F_Delivery"), 1560, 2640, 1215},
                {QStringLiteral("chkCon"), QStringLiteral("国家"), QStringLiteral("c.F_CountryID"),
                 QStringLiteral("c.F_CountryID, max(n.F_CountryName) as F_CountryName"), 1920, 960,
                 855},
                // By the province number alone: one of the names it has in its countries.
                {QStringLiteral("chkPro"), QStringLiteral("省"), QStringLiteral("c.F_ProvinceID"),
                 QStringLiteral("max(p.F_ProvinceName) as F_ProvinceName"), 1920, 1920, 735},
                {QStringLiteral("chkCity"), QStringLiteral("城市"), QStringLiteral("c.F_CityName"),
                 QStringLiteral("c.F_CityName"), 1920, 2880, 855}},
           .sums = QStringLiteral("sum(i.F_OrdQty) as `数量`, sum(i.F_LcTotal) as `金额`"),
           .panel = {.size = {3975, 3015}}},
          parent)
{
}

} // namespace salesapp
