/*
 * Declares five print windows as data: each constructor hands PrintParameterWindow a caption, a
 * template and a query, with ranges and criteria where the print has them. Small helpers build the
 * SQL fragments that turn stored codes, ratings and empty dates into printed text inside the query
 * itself. Query, range columns and criteria are tied together by table aliases such as T, S and
 * C1, so an alias changed in one must be changed in the others. Only the region window runs code
 * after construction: a picked country refills the province list and a picked province the city
 * list, while TypedActivation keeps typed text from doing so.
 */
#include "CustomerNotePrints.h"

#include "platform/widgets/clsControl.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

namespace salesapp {

using namespace Qt::StringLiterals;
using Kind = frame::PrintCriterion::Kind;

namespace {

// The purpose of a sample as four tick boxes on two lines, the stored one ticked (any other
// purpose ticks "其它", and its first line has no blank at the end).
const char *const purposeBoxes = R"(case T.F_Useful
    when '客户承认用' then concat('■ 1.客户承认用', space(19), '□ 2.开发新品用 ', '\r\n', '□ 3.样品改良用', space(19), '□ 4.其它')
    when '开发新品用' then concat('□ 1.客户承认用', space(19), '■ 2.开发新品用 ', '\r\n', '□ 3.样品改良用', space(19), '□ 4.其它')
    when '样品改良用' then concat('□ 1.客户承认用', space(19), '□ 2.开发新品用 ', '\r\n', '■ 3.样品改良用', space(19), '□ 4.其它')
    else concat('□ 1.客户承认用', space(19), '□ 2.开发新品用', '\r\n', '□ 3.样品改良用', space(19), '■ 4.其它') end)";

// With or without a mould as two tick boxes; nothing for another value.
const char *const mouldBoxes = R"(case T.F_Modoption
    when 1 then concat(' ■ 有模具', space(17), '□ 无模具', space(5))
    when 0 then concat(' □ 有模具', space(17), '■ 无模具', space(5)) end)";

// Whether a list's activation comes from the text typed into it: Qt's editable list chooses the
// entry a typed text names when Enter ends it or the box is left, and that is no pick.
class TypedActivation : public QObject {
public:
    // The clerk's keys and the focus reach the list itself, which hands them on to its line
    // edit: the list is where Enter and the leaving are seen.
    explicit TypedActivation(QComboBox &list) : QObject(&list) { list.installEventFilter(this); }
    // Meaningful only inside a handler the activation calls directly. Read after the event loop
    // has turned, it is false again, even for a typed text.
    bool now() const { return m_typing; }

protected:
    // Raises the flag before the list processes the event, since a filter runs ahead of its
    // target; an activation caused by that event therefore already finds it set.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The event type is tested first because the cast is valid only for key events; for others
        // key stays null and the Enter test below is skipped.
        const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)
                                                            : nullptr;
        if (event->type() == QEvent::FocusOut ||
            (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))) {
            // The activation comes while the list hands this event to its line edit.
            m_typing = true;
            // Runs once control is back in the event loop, after the activation of this event has
            // been handled, so a later pick from the list is not taken for typing. Having this
            // object as context drops the call if the list, which owns the filter, is destroyed
            // first.
            QTimer::singleShot(0, this, [this] { m_typing = false; });
        }
        // The event must go on to the list: swallowing it would stop Enter and the focus change
        // from working there.
        return false;
    }

private:
    bool m_typing = false;
};

// The SQL for one date column of T, printed as a blank when it holds 1899-12-30, day zero of OLE
// dates. The one arg() call fills all three markers, and the last makes the result keep the
// column's own name: F_ReqDate yields "if(date(T.F_ReqDate) = ..., ' ', date(T.F_ReqDate))
// F_ReqDate".
QString sampleDate(const QString &column)
{
    return u"if(date(T.%1) = '1899-12-30', ' ', date(T.%1)) %1"_s.arg(column);
}

// The company's names beside every row; before the company is entered they are empty.
const QString Company =
    u" LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE"_s;

// The type and purpose criteria both sample prints share. Their conditions name T, so a query
// using them must give T_BSample that alias. In the lists a null and a stored blank become one
// entry, because distinct is applied after the replacement. The list is returned by value, so a
// caller can append criteria of its own.
QList<frame::PrintCriterion> sampleCriteria()
{
    return {
        {.name = u"cboType"_s,
         .label = u"样品类型"_s,
         .kind = Kind::EditableList,
         .condition = u"T.F_SampleType = ?"_s,
         .listStatement =
             u"select distinct if(F_SampleType is null, ' ', F_SampleType) from T_BSample"_s,
         .trimmedTest = false},
        {.name = u"cboYongtu"_s,
         .label = u"用途"_s,
         .kind = Kind::EditableList,
         .condition = u"T.F_Useful = ?"_s,
         .listStatement = u"select distinct if(F_Useful is null, ' ', F_Useful) from T_BSample"_s,
         .trimmedTest = false}};
}

// A rating of 1, 2 or 3 as three tick boxes of their points, the rated one ticked.
QString ratingBoxes(const QString &column, int first, int second, int third)
{
    // For position 2 of S.F_SendQc this gives "if(S.F_SendQc = 2, '■', '□')".
    const auto box = [&](int position) {
        return u"if(%1 = %2, '■', '□')"_s.arg(column).arg(position);
    };
    // The first arg() fills %1 to %4 in one pass; each later one fills the lowest marker left, so
    // the points must follow in the order %5, %6, %7. With points 50, 40 and 30, a stored 2 ticks
    // only the 40 line. A rating outside 1 to 3, or a null one, gives null instead of three empty
    // boxes.
    return u"if(%1 in (1, 2, 3), concat('  ', %2, ' 很满意 %5分 ', '\r\n\r\n', %3, ' 很满意 %6分', "
           "'\r\n\r\n', %4, ' 很满意 %7分 '), null)"_s.arg(column, box(1), box(2), box(3))
        .arg(first)
        .arg(second)
        .arg(third);
}

} // namespace

// The inner join to T_BCustom leaves out a sample whose customer number has no customer row. The
// tick-box fragments hold non-ASCII characters in plain char literals, hence fromUtf8. The number
// range is appended to the shared criteria, here only.
FrmQueryBSample1::FrmQueryBSample1(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryBSample1"_s,
           .caption = u"样品/模具制作通知单"_s,
           .runRight = u"Brp003"_s,
           .rangeLabel = u"客户编号"_s,
           .templatePath = uR"(\Business\BSample\RptBSample1.dnr)"_s,
           .query =
               u"SELECT T.F_NumNo, T.F_ItemName, T.F_ItemDesc, T.F_Timber, T.F_Deform, "
               "T.F_TimberNumber, T.F_Qty, concat(C.F_CustNo, '  ', C.F_CustName) FCustNo, "
               "T.F_SenDate, T.F_Remark, T.F_Appgist, T.F_Samask, T.F_Tabler, Ltd.CA, Ltd.CB, "_s +
               QString::fromUtf8(purposeBoxes) + u" F_Useful, "_s + QString::fromUtf8(mouldBoxes) +
               u" F_Modoption FROM T_BSample T JOIN T_BCustom C ON C.F_CustNo = T.F_CustNo"_s +
               Company,
           .numberColumn = u"T.F_CustNo"_s,
           .dateLabel = u"开单日期"_s,
           .dateColumn = u"date(T.F_CreaDate)"_s,
           .datePickers = {u"StarDate"_s, u"EndDate"_s},
           .firstName = u"txtCustStat"_s,
           .lastName = u"txtCustEnd"_s,
           .criteria = sampleCriteria() << frame::PrintCriterion{.name = u"txtNoStat"_s,
                                                                 .label = u"No"_s,
                                                                 .endName = u"txtNoEnd"_s,
                                                                 .kind = Kind::Range,
                                                                 .condition = u"T.F_NumNo"_s}},
          parent)
{
}

// Reads T_BSample without joining the customers, so a sample with an unknown customer number is
// still listed. The date range tests the stored F_CreaDate, not the blanked text of sampleDate.
// Timber number and deform share one column, 12 and 3 printing as "12/3"; if either is null the
// whole text is null.
FrmQueryBSample2::FrmQueryBSample2(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryBSample2"_s,
           .caption = u"样品记录表"_s,
           .runRight = u"Brp004"_s,
           .rangeLabel = u"客户编号"_s,
           .templatePath = uR"(\Business\BSample\RptBSample2.dnr)"_s,
           .query = u"SELECT T.F_CustNo, T.F_CitemNo, T.F_ItemName, T.F_ItemDesc, T.F_ModelNo, "
                    "T.F_Timber, concat(T.F_TimberNumber, '/', T.F_Deform) F_Deform, T.F_Qty, "
                    "T.F_AskEmp, "_s +
                    sampleDate(u"F_CreaDate"_s) + u", "_s + sampleDate(u"F_ReqDate"_s) + u", "_s +
                    sampleDate(u"F_SenDate"_s) + u", "_s + sampleDate(u"F_OkDate"_s) +
                    u", T.F_UseFul, T.F_OrderNo, T.F_Remark, Ltd.CA, Ltd.CB FROM T_BSample T"_s +
                    Company,
           .numberColumn = u"T.F_CustNo"_s,
           .previewMode = 2,
           .dateLabel = u"开单日期"_s,
           .dateColumn = u"date(T.F_CreaDate)"_s,
           .datePickers = {u"StarDate"_s, u"EndDate"_s},
           .firstName = u"txtCustStat"_s,
           .lastName = u"txtCustEnd"_s,
           .criteria = sampleCriteria()},
          parent)
{
}

// The three ratings become columns A, B and C, weighted so that top marks add up to 50 + 25 + 25 =
// 100, second marks to 80 and third marks to 60. The column C does not clash with the table alias
// C, which appears only as a qualifier.
FrmQueryBCstudy1::FrmQueryBCstudy1(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryBCstudy1"_s,
           .caption = u"客户满意度（依单号）"_s,
           .runRight = u"Brp014"_s,
           .rangeLabel = u"调查单号"_s,
           .templatePath = uR"(\Business\BCStudy\RptBCStudy1.dnr)"_s,
           .query = u"SELECT S.F_InvestNo, S.F_InvestDate, S.F_SendQcDesc, S.F_SendDateDesc, "
                    "S.F_ServiceDesc, S.F_Suggestion, C.F_CustName, concat('以下为', "
                    "C.F_CustName, '书写部分') Aa, Ltd.CA, Ltd.CB, "_s +
                    ratingBoxes(u"S.F_SendQc"_s, 50, 40, 30) + u" A, "_s +
                    ratingBoxes(u"S.F_SendDate"_s, 25, 20, 15) + u" B, "_s +
                    ratingBoxes(u"S.F_Service"_s, 25, 20, 15) +
                    u" C FROM T_BCStudy S JOIN T_BCustom C ON C.F_CustNo = S.F_CustNo"_s + Company,
           .numberColumn = u"S.F_InvestNo"_s,
           .order = u"S.F_InvestNo"_s,
           .tabCaption = u"客户满意度"_s},
          parent)
{
}

// Declares no range, date or criterion, so nothing here narrows the query, and no survey table is
// read.
FrmQueryBCstudy2::FrmQueryBCstudy2(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryBCstudy2"_s,
                            .caption = u"客户满意度（依其它）"_s,
                            .runRight = u"Brp015"_s,
                            .templatePath = uR"(\Business\BCStudy\RptBCStudy2.dnr)"_s,
                            // One form under each company row; one under an empty heading
                            // before the company is entered.
                            .query = u"select Ltd.CA, Ltd.CB from (select 1) form"_s + Company,
                            .tabCaption = u"客户满意度（空白）"_s},
                           parent)
{
}

// The left joins keep customers whose country or province has no matching row. Only the country
// criterion brings a list statement; the province and city lists are filled by the handlers below,
// though text can be typed into them at once.
FrmQueryBCustom2::FrmQueryBCustom2(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryBCustom2"_s,
           .caption = u"客户资料（依地区）"_s,
           .templatePath = uR"(\Business\BCustom\RptBCustom2.dnr)"_s,
           .query = u"SELECT C.F_CustNo, C.F_CustName, C.F_CustFullName, C.F_Address, "
                    "C1.F_CountryName, C2.F_ProvinceName, C.F_CityName, Ltd.* FROM T_BCustom C "
                    "LEFT JOIN T_SCountry C1 ON C1.F_CountryID = C.F_CountryID "
                    "LEFT JOIN T_SProvince C2 ON C.F_ProvinceID = C2.F_ProvinceID"_s +
                    Company,
           .order = u"C1.F_CountryName DESC, C2.F_ProvinceName DESC, C.F_CityName DESC"_s,
           .criteria = {{.name = u"txtCountry"_s,
                         .label = u"国家名"_s,
                         .kind = Kind::EditableList,
                         .condition = u"C1.F_CountryName = ?"_s,
                         .listStatement = u"select distinct if(F_CountryName is null, ' ', "
                                          "F_CountryName) n from T_SCountry order by n"_s},
                        {.name = u"txtProvince"_s,
                         .label = u"省名"_s,
                         .kind = Kind::EditableList,
                         .condition = u"C2.F_ProvinceName = ?"_s},
                        {.name = u"txtCity"_s,
                         .label = u"城市"_s,
                         .kind = Kind::EditableList,
                         .condition = u"C.F_CityName = ?"_s}}},
          parent)
{
    // These casts are unchecked: each name must match a criterion declared above, and its kind
    // must stay one that is shown as a combo box.
    auto *country = static_cast<QComboBox *>(criterion(u"txtCountry"_s));
    auto *province = static_cast<QComboBox *>(criterion(u"txtProvince"_s));
    auto *city = static_cast<QComboBox *>(criterion(u"txtCity"_s));
    // A picked country lists its provinces, a picked province its cities; a typed one lists
    // nothing.
    const auto *typedCountry = new TypedActivation(*country);
    // The city list needs no such filter, as no further list depends on it.
    const auto *typedProvince = new TypedActivation(*province);
    // A typed country returns early and leaves both dependent lists as they stand.
    handle(country, &QComboBox::activated, [country, province, city, typedCountry](int) {
        if (typedCountry->now())
            return;
        province->clear();
        // A city typed rather than picked goes too: clear() keeps an editable box's text.
        city->clear();
        city->clearEditText();
        qe::widgets::clsControl::OperatorComBox(
            *province, {u"select distinct if(F_ProvinceName is null, ' ', F_ProvinceName) n from "
                        "T_SProvince where F_CountryID in (select F_CountryID from T_SCountry "
                        "where F_CountryName = ?) order by n"_s,
                        {country->currentText()}});
        // Qt makes the first entry added to an empty list current, which would show a province
        // nobody chose. Setting the index from code does not emit activated, so the province
        // handler does not run; that is why the cities are cleared here as well.
        province->setCurrentIndex(-1);
    });
    handle(province, &QComboBox::activated, [province, city, typedProvince](int) {
        if (typedProvince->now())
            return;
        city->clear();
        // The list holds names only, so the province's key is looked up from the shown text; IN
        // also accepts a name that belongs to several keys.
        qe::widgets::clsControl::OperatorComBox(
            *city, {u"select distinct if(F_cityname is null, ' ', F_cityname) n from T_SCity "
                    "where F_ProvinceID in (select F_ProvinceID from T_SProvince where "
                    "F_ProvinceName = ?) order by n"_s,
                    {province->currentText()}});
        // Leaves the city unchosen and empties its edit text, so a city typed earlier goes too,
        // without a clearEditText() call.
        city->setCurrentIndex(-1);
    });
}

} // namespace salesapp
