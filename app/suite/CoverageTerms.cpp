/*
 * Builds the coverage part of a card window: its field bindings, their storage kinds, the list
 * entries and the starting values. The control names tie the functions together, since fields()
 * creates the controls and the others look them up by the same names, with startBox() and endBox()
 * giving the names of the hour boxes. So prepare() and setNewRecordValues() need a window that
 * already has these fields. prepare() also has to come before setNewRecordValues(), which picks
 * list entries by index.
 */
#include "CoverageTerms.h"

#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace suiteapp::coverage {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;

// These prefixes go into the control names and the column names alike, so changing one breaks
// both.
const QStringList Days = {u"mon"_s, u"tue"_s, u"wed"_s, u"thu"_s, u"fri"_s, u"sat"_s, u"sun"_s};

namespace {

// Read with the same index as Days, so the two lists must keep the same order and length.
const QStringList DayCaptions = {u"周一"_s, u"周二"_s, u"周三"_s, u"周四"_s,
                                 u"周五"_s, u"周六"_s, u"周日"_s};
const QString HoursPage = u"区间"_s;

// A flag's check box over its column; a stored flag that is neither 0 nor 1 is no state of the
// box and stops the showing or the template fill there.
frame::FieldBinding flag(const QString &name, const QString &caption)
{
    return field(name, u"f_"_s + name, caption)
        .as(FieldKind::Tick)
        .whenOtherTick(frame::OtherTick::Refused);
}

} // namespace

QString startBox(const QString &day)
{
    return day + u"Start"_s;
}

// Friday's exception concerns the control name alone; fields() still binds the box to the column
// f_friEnd.
QString endBox(const QString &day)
{
    return day == u"fri" ? u"friEnd1"_s : day + u"End"_s;
}

QList<frame::FieldBinding> fields(const QString &termsPage, int firstRow)
{
    // An empty termsPage leaves the binding without a page, which puts the field above the tab
    // strip.
    auto onTerms = [&](frame::FieldBinding f) { return termsPage.isEmpty() ? f : f.on(termsPage); };
    // The fixed lists take only their own items: a stored text that is none of them stops the
    // showing there.
    auto fixedList = [&](frame::FieldBinding f) {
        return onTerms(f.as(FieldKind::List).whenUnlisted(frame::Unlisted::Refused));
    };
    // The terms take five rows, r to r + 4. A value stands in column 0 and its unit in column 1,
    // so with firstRow 3 the reminder and its unit share row 7.
    const int r = firstRow;
    QList<frame::FieldBinding> list = {
        fixedList(field(u"cntrctype"_s, u"f_cntrctype"_s, u"合同类型"_s).at(r, 0)),
        onTerms(field(u"responsev"_s, u"f_responsev"_s, u"响应时间"_s).at(r + 1, 0)),
        fixedList(field(u"responseu"_s, u"f_responseu"_s).at(r + 1, 1)),
        onTerms(field(u"responsval"_s, u"f_responsval"_s, u"解决时间"_s).at(r + 2, 0)),
        fixedList(field(u"responsunt"_s, u"f_responsunt"_s).at(r + 2, 1)),
        onTerms(flag(u"renewal"_s, u"延期"_s).at(r + 3, 0)),
        onTerms(field(u"remindval"_s, u"f_remindval"_s, u"提醒"_s).at(r + 4, 0)),
        fixedList(field(u"remindunit"_s, u"f_remindunit"_s).at(r + 4, 1)),
    };
    // The weekdays fill rows 0 to 6 of the hours page, one row a day with tick, start and end. The
    // inclusions below therefore start at row 7.
    for (int d = 0; d < Days.size(); ++d) {
        const QString &day = Days[d];
        list.append(flag(day + u"Enabled"_s, DayCaptions[d]).on(HoursPage).at(d, 0));
        list.append(
            field(startBox(day), u"f_"_s + day + u"Start"_s, u"开始时间"_s).on(HoursPage).at(d, 1));
        list.append(
            field(endBox(day), u"f_"_s + day + u"End"_s, u"结束时间"_s).on(HoursPage).at(d, 2));
    }
    // Parts, labour and travel in the group "包括", the holidays beside it.
    for (const auto &[name, caption] : {std::pair{u"inclparts"_s, u"部件"_s},
                                        std::pair{u"inclwork"_s, u"人力"_s},
                                        std::pair{u"incltravel"_s, u"差旅"_s}})
        list.append(flag(name, caption).on(HoursPage).inGroup(u"包括"_s).at(7, 0, 2));
    list.append(flag(u"inclhldays"_s, u"包含假期"_s).on(HoursPage).at(7, 2));
    return list;
}

QHash<QString, frame::Stored> stored()
{
    // The keys are control names, not columns: "responsev" without f_, and "friEnd1" for Friday's
    // end.
    QHash<QString, frame::Stored> kinds = {{u"responsev"_s, frame::Stored::Number},
                                           {u"responsval"_s, frame::Stored::Number},
                                           {u"remindval"_s, frame::Stored::Number}};
    for (const QString &day : Days) {
        kinds.insert(startBox(day), frame::Stored::Time);
        kinds.insert(endBox(day), frame::Stored::Time);
    }
    return kinds;
}

void prepare(frame::CardWindow &window)
{
    // The order of the entries matters, because setNewRecordValues() selects them by position.
    window.field<QComboBox>(u"cntrctype"_s).addItems({u"客户"_s, u"物料组"_s, u"序列号"_s});
    window.field<QComboBox>(u"responseu"_s).addItems({u"天"_s, u"小时"_s});
    window.field<QComboBox>(u"responsunt"_s).addItems({u"天"_s, u"小时"_s});
    window.field<QComboBox>(u"remindunit"_s).addItems({u"天"_s, u"周"_s, u"月"_s});
    for (const QString &unit : {u"responseu"_s, u"responsunt"_s, u"remindunit"_s})
        window.field<QComboBox>(unit).setMinimumWidth(90);
    // Emptying the card leaves the type and the units at the entries shown before.
    for (const QString &list : {u"cntrctype"_s, u"responseu"_s, u"responsunt"_s, u"remindunit"_s})
        shell::KeepChoiceThroughClear(window.field<QComboBox>(list));
    for (const QString &day : Days) {
        // Leaving a box always rewrites it. A text that reads as half past nine becomes
        // "09:30:00", while one that gives no time falls back to "08:00" in a start box and
        // "17:00" in an end box.
        for (auto [name, fallback] :
             {std::pair{startBox(day), u"08:00"_s}, std::pair{endBox(day), u"17:00"_s}}) {
            auto &box = window.field<QLineEdit>(name);
            // The default is captured by value because it belongs to the loop. The reference to
            // the box refers to the control itself and so outlasts the loop.
            frame::onLostFocus(box, [&box, fallback] {
                const std::optional<QTime> time = frame::timeValue(box.text());
                box.setText(time ? time->toString(u"HH:mm:ss"_s) : fallback);
            });
        }
    }
}

void setNewRecordValues(frame::CardWindow &window)
{
    // Selects "序列号" as the type, "小时" for the response time and "天" for the resolution time and
    // the reminder.
    window.field<QComboBox>(u"cntrctype"_s).setCurrentIndex(2);
    window.field<QComboBox>(u"responseu"_s).setCurrentIndex(1);
    window.field<QComboBox>(u"responsunt"_s).setCurrentIndex(0);
    window.field<QComboBox>(u"remindunit"_s).setCurrentIndex(0);
    // The weekday ticks are all set in the loop below, so this call matters for renewal and the
    // inclusions.
    clearFlags(window);
    for (const QString &day : Days) {
        window.field<QCheckBox>(day + u"Enabled"_s).setChecked(day != u"sat" && day != u"sun");
        window.field<QLineEdit>(startBox(day)).setText(u"08:00"_s);
        window.field<QLineEdit>(endBox(day)).setText(u"17:00"_s);
    }
}

void clearFlags(frame::CardWindow &window)
{
    // Monday to Friday are left out on purpose: a caller that wants them in a known state has to
    // set them itself, as setNewRecordValues() does.
    for (const QString &name : {u"renewal"_s, u"satEnabled"_s, u"sunEnabled"_s, u"inclparts"_s,
                                u"inclwork"_s, u"incltravel"_s, u"inclhldays"_s})
        window.field<QCheckBox>(name).setChecked(false);
}

} // namespace suiteapp::coverage
