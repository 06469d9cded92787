#include "frmAQueryCaiGou7.h"

namespace purchapp {

namespace {

// The latest purchase of a group: its order date as eight digits, "_", its price as the
// database writes a number. The greatest text is the latest date, and on that date the price
// whose text sorts last.
const QString latest =
    QStringLiteral("max(concat(date_format(h.F_PurDate, '%Y%m%d'), '_', i.F_Price))");

} // namespace

frmAQueryCaiGou7::frmAQueryCaiGou7(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryCaiGou7"),
           .caption = QStringLiteral("采购价格分析"),
           .runRight = QStringLiteral("Aap081"),
           .dateColumn = QStringLiteral("h.F_PurDate"),
           .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_ProviderNo")},
                      {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                      {QStringLiteral("货币"), QStringLiteral("i.F_CurrencyID")}},
           // The latest purchase splits into its price and its date written with hyphens.
           .select =
               QStringLiteral("select i.F_ItemNo, max(i.F_ItemName), max(e.F_ItemDesc), "
                              "max(e.F_ChildType), max(e.F_Unit), h.F_ProviderNo, "
                              "max(h.F_ProviderName), i.F_CurrencyID, avg(i.F_Price), "
                              "max(i.F_Price), min(i.F_Price), substring(%1, locate('_', %1) + 1), "
                              "concat_ws('-', left(%1, 4), substring(%1, 5, 2), "
                              "substring(%1, 7, locate('_', %1) - 7)) "
                              "from t_cpurh h join t_cpuri i on i.F_PurNo = h.F_PurNo "
                              "join t_eitem e on e.F_ItemNo = i.F_ItemNo")
                   .arg(latest),
           .dataRightKind = QStringLiteral("S"),
           .dataRightColumn = QStringLiteral("h.F_ProviderNo"),
           .groupAndOrder = QStringLiteral("group by i.F_ItemNo, h.F_ProviderNo, i.F_CurrencyID "
                                           "order by i.F_ItemNo, h.F_ProviderNo, i.F_CurrencyID"),
           .headings = {QStringLiteral("物料编码"), QStringLiteral("物料名称"),
                        QStringLiteral("产品规格"), QStringLiteral("物料类型"),
                        QStringLiteral("单位"), QStringLiteral("供应商代码"),
                        QStringLiteral("供应商名称"), QStringLiteral("币别"),
                        QStringLiteral("平均价"), QStringLiteral("最高价"),
                        QStringLiteral("最低价"), QStringLiteral("最新价"),
                        QStringLiteral("最新日期")},
           // The latest date is split off the twelfth field: its column keeps its own type.
           .staticColumns = 12},
          parent)
{
}

} // namespace purchapp
