#include "FrmQueryAllOjdt.h"

#include <QLineEdit>

namespace commonapp {

namespace {

// Each entry with its lines, each line with its account: an entry without lines, or a line
// whose account is gone, does not print.
const char *const journalEntryLines = R"(select h.*, l.*, a.*
  from t_ojdt h
  join t_jdt1 l on l.F_TransId = h.F_TransId
  join t_oact a on a.F_AcctCode = l.F_Account)";

} // namespace

FrmQueryAllOjdt::FrmQueryAllOjdt(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryAllOjdt"),
                            .caption = QStringLiteral("日记账分录打印"),
                            .rangeLabel = QStringLiteral("编号从"),
                            .toLabel = QStringLiteral("编号到"),
                            .templatePath = QStringLiteral(R"(\Finance\Fojdt\RptFOjdt.dnr)"),
                            .query = QString::fromUtf8(journalEntryLines),
                            .numberColumn = QStringLiteral("h.F_Number"),
                            .order = QStringLiteral("h.F_Number, cast(l.F_No as unsigned)"),
                            .firstName = QStringLiteral("txtDocStat"),
                            .lastName = QStringLiteral("txtDocEnd"),
                            .printName = QStringLiteral("cmdprint"),
                            .quitName = QStringLiteral("cmdquit")},
                           parent)
{
}

} // namespace commonapp
