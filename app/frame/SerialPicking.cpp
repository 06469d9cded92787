#include "SerialPicking.h"

#include "app/shell/WindowRegistry.h"

namespace frame {

const QString StockOutPicking::windowName = QStringLiteral("FrmABatchOutput");
const QString StockInPicking::windowName = QStringLiteral("FrmABatchInput");

namespace {

// The registered picker of that name as the interface asks for it; nullptr when the program
// has none or the user may not run it.
template <class Picking> Picking *pickerNamed(const QString &name)
{
    return dynamic_cast<Picking *>(shell::WindowRegistry::instance().window(name));
}

} // namespace

bool StockOutPicking::pick(QWidget &caller, const SerialPickDocument &document,
                           QList<suite::clsIbt1> &picks, const QList<SerialDemandLine> &lines,
                           std::function<void()> closed)
{
    StockOutPicking *picker = pickerNamed<StockOutPicking>(windowName);
    if (!picker)
        return false;
    picker->pickFor(caller, document, picks, lines, std::move(closed));
    return true;
}

bool StockInPicking::pick(QWidget &caller, const SerialPickDocument &document,
                          QList<suite::clsOibt> &picks, const QList<SerialDemandLine> &lines,
                          std::function<void()> closed)
{
    StockInPicking *picker = pickerNamed<StockInPicking>(windowName);
    if (!picker)
        return false;
    picker->pickFor(caller, document, picks, lines, std::move(closed));
    return true;
}

} // namespace frame
