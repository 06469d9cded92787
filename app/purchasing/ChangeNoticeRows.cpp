#include "ChangeNoticeRows.h"

#include "app/frame/Bindings.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSCurrency.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace purchapp::changenotice {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

const QString FollowUp = u"跟进"_s;
const QString AddLine = u"增加"_s;
const QString Close = u"结案"_s;
const QString Cancel = u"取消"_s;

namespace {

const QStringList VerModes = {u"国税发票"_s, u"转厂"_s, u"其它"_s};

// The identifier of the currency of that name, looked up on the caller's record: a name that
// finds none leaves the identifier the record held.
void lookUpCurrency(core::clsSCurrency &currency, const QString &name)
{
    currency.CurrencyName = name.trimmed();
    sysrules::clsBusSCurrency().QueryIDByCurrencyName(currency);
}

} // namespace

bool ends(const QString &type)
{
    return type == Close || type == Cancel;
}

double valueOf(const QString &text)
{
    return frame::numericValue(text.trimmed());
}

QString plain(double value)
{
    return qe::numberText(value);
}

QString dateText(const qe::OleDate &date)
{
    return date.isZero() ? QString() : date.toText();
}

qe::OleDate dateOf(const QString &text)
{
    const std::optional<QDate> date = frame::shownDayOf(text);
    return date ? qe::OleDate::fromDate(*date) : qe::OleDate();
}

QString currencyName(const QString &id)
{
    core::clsSCurrency currency;
    currency.CurrencyID = id;
    return sysrules::clsBusSCurrency().QueryByID(currency) == 1 ? currency.CurrencyName : QString();
}

QString verModeText(qint16 code)
{
    return code >= 1 && code <= 3 ? VerModes[code - 1] : QString();
}

qint16 verModeCode(const QString &text)
{
    return qint16(VerModes.indexOf(text.trimmed()) + 1);
}

core::clsCChangei changeLine(const Grid &g, int row)
{
    const auto text = [&](int col) { return g.text(row, col).trimmed(); };
    core::clsCChangei line;
    line.No = QString::number(row);
    line.PurNo = valueOf(text(PurNo));
    line.ProdNo = valueOf(text(ProdNo));
    line.PartNo = text(PartNo);
    const QString type = text(Type);
    const QHash<QString, qint16> codes = {{Close, 1}, {AddLine, 2}, {Cancel, 3}, {FollowUp, 4}};
    if (!codes.contains(type))
        return line;
    line.F_Type = codes.value(type);
    const bool closing = ends(type);
    line.OldQty = valueOf(text(OldQty));
    line.NewQty = closing ? u"0"_s : plain(valueOf(text(NewQty)));
    line.OldDate = dateOf(text(OldDate));
    const qe::OleDate typedDate = dateOf(text(NewDate));
    line.NewDate = closing               ? qe::OleDate()
                   : !typedDate.isZero() ? typedDate
                   : type == FollowUp    ? line.OldDate
                                         : shell::GetServerTime();
    line.OldPrice = valueOf(text(OldPrice));
    line.NewPrice = closing ? 0 : valueOf(text(NewPrice));
    // The new currency of a line that names none is the old one, as the look-up leaves it.
    core::clsSCurrency currency;
    lookUpCurrency(currency, text(OldCurrency));
    line.OldCurrID = currency.CurrencyID;
    lookUpCurrency(currency, text(NewCurrency));
    line.NewCurrID = closing ? QString() : currency.CurrencyID;
    line.OldPriceType = text(OldTaxSort);
    line.NewPriceType = text(NewTaxSort);
    line.OldTax = valueOf(text(OldTax));
    line.NewTax = closing ? 0 : valueOf(text(NewTax));
    line.Remark = text(Remark);
    // An added line names its batch; a line number is no batch.
    if (type == AddLine && line.ProdNo < 20000000)
        line.ProdNo = 0;
    return line;
}

core::clsCChanges changeTerms(const Grid &t, int row)
{
    const auto text = [&](int col) { return t.text(row, col).trimmed(); };
    const auto whole = [&](int col) { return qint32(std::nearbyint(valueOf(text(col)))); };
    core::clsCChanges terms;
    terms.PurNo = valueOf(text(TermsPurNo));
    const QString type = text(TermsType);
    terms.F_Type = type == FollowUp ? 1 : type == Close ? 2 : type == Cancel ? 3 : 0;
    const bool closing = ends(type);
    terms.OldSendMode = t.text(row, OldSendMode);
    terms.NewSendMode = closing ? QString() : text(NewSendMode);
    terms.OldPayMode = t.text(row, OldPayMode);
    terms.NewPayMode = closing ? QString() : text(NewPayMode);
    terms.OldPayDay = whole(OldPayDay);
    terms.NewPayDay = closing ? 0 : whole(NewPayDay);
    terms.OldVerMode = verModeCode(text(OldVerMode));
    terms.NewVerMode = closing ? 0 : verModeCode(text(NewVerMode));
    return terms;
}

bool addedLinesComplete(const QList<core::clsCChangei> &stored)
{
    // The new values as the notice shows them: a nought quantity, price or rate shows empty, as
    // does a currency the currencies no longer name.
    return std::none_of(stored.cbegin(), stored.cend(), [](const core::clsCChangei &l) {
        return l.F_Type == 2 && (valueOf(l.NewQty) == 0 || l.NewDate.isZero() || l.NewPrice == 0 ||
                                 currencyName(l.NewCurrID).isEmpty() ||
                                 l.NewPriceType.trimmed().isEmpty() || l.NewTax == 0);
    });
}

core::clsCPuri orderLine(const core::clsCChangei &stored, double &difference)
{
    const qint16 type = stored.F_Type;
    const bool followUp = type == 4;
    core::clsCPuri line;
    line.PurNo = stored.PurNo;
    line.ProdNo = stored.ProdNo;
    line.ItemNo = stored.PartNo.trimmed();
    line.Flags = 1;
    line.Status = type == 1 ? 1 : followUp ? 2 : type == 3 ? 3 : 4;
    // A closed or cancelled line stores its new quantity as nought, as does a follow-up that
    // names none; such a follow-up leaves the plan as it is.
    const double newQty = valueOf(stored.NewQty);
    difference = followUp && newQty == 0 ? 0 : stored.OldQty - newQty;
    if (type == 1 || type == 3)
        return line;
    // A follow-up changes what it names: a new value left empty keeps the order line's own. A
    // new tax code brings the new rate beside it; without one, a new rate named alone is taken
    // and a nought rate keeps the line's own.
    line.PurQty = followUp && newQty == 0 ? stored.OldQty : newQty;
    const qe::OleDate date = followUp && stored.NewDate.isZero() ? stored.OldDate : stored.NewDate;
    line.DeliverDate = date.isZero() ? qe::OleDate() : qe::OleDate::fromDate(date.toDate());
    line.Price = followUp && stored.NewPrice == 0 ? stored.OldPrice : stored.NewPrice;
    core::clsSCurrency currency;
    currency.CurrencyID =
        followUp && currencyName(stored.NewCurrID).isEmpty() ? stored.OldCurrID : stored.NewCurrID;
    if (sysrules::clsBusSCurrency().QueryByID(currency) != 1)
        currency = core::clsSCurrency();
    line.CurrencyID = currency.CurrencyID;
    line.Rate = currency.CurrencyExchangeRate;
    const bool keepsTax = followUp && stored.NewPriceType.trimmed().isEmpty();
    line.TaxSort = (keepsTax ? stored.OldPriceType : stored.NewPriceType).trimmed();
    line.Tax = keepsTax && stored.NewTax == 0 ? stored.OldTax : stored.NewTax;
    return line;
}

core::clsCPurh orderTerms(const core::clsCChanges &stored)
{
    const auto either = [](const QString &changed, const QString &former) {
        return changed.trimmed().isEmpty() ? former.trimmed() : changed.trimmed();
    };
    const auto known = [](qint16 code) { return code >= 1 && code <= 3 ? code : qint16(0); };
    core::clsCPurh order;
    order.PurNo = stored.PurNo;
    order.DeliverMode = either(stored.NewSendMode, stored.OldSendMode);
    order.PayMode = either(stored.NewPayMode, stored.OldPayMode);
    order.PayDay = stored.NewPayDay > 0 ? stored.NewPayDay : std::max(stored.OldPayDay, 0);
    order.VerMode = known(stored.NewVerMode) ? known(stored.NewVerMode) : known(stored.OldVerMode);
    order.Status = stored.F_Type == 2 ? 1 : stored.F_Type == 3 ? 3 : 2;
    return order;
}

} // namespace purchapp::changenotice
