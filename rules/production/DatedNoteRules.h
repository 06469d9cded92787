#pragma once

#include "rules/frame/BusinessClass.h"

namespace prodrules {

using namespace qe::rules;

// The requisitions and the repair notes: headers numbered from the day row of their date, the
// window naming that row. A header or line write that answers 0 is told in words.
template <class Data, class Header> class DatedNoteRules : public BusinessClass<Data> {
public:
    qint16 AddRecord(Header &Entity, const QString &strTableName, qint16 Istatus)
    {
        return mappedCall([&] { return this->data().AddRecord(Entity, strTableName, Istatus); },
                          {{0, 0, {QStringLiteral("主表新增失败！")}}});
    }
    qint16 UpdateRecord(Header &Entity)
    {
        return mappedCall([&] { return this->data().UpdateRecord(Entity); },
                          {{0, 0, {QStringLiteral("主表更新失败！")}}});
    }
    qint16 DeleteRecord(Header &Entity, const QString &strTableName)
    {
        return mappedCall([&] { return this->data().DeleteRecord(Entity, strTableName); },
                          {{0, 0, {QStringLiteral("主表删除失败！")}}});
    }
    qint16 GetLastestItem(Header &Entity) { return this->data().GetLastestItem(Entity); }
    QVariant QueryLasted12month(QList<Header> &objcollMonth)
    {
        return this->data().QueryLasted12month(objcollMonth);
    }
    qint16 QueryMonthItem(QList<Header> &objcollMonthItem, double month)
    {
        return this->data().QueryMonthItem(objcollMonthItem, month);
    }

protected:
    using BusinessClass<Data>::BusinessClass;
};

// What the line classes of those notes say when a line write answers 0.
inline const Case lineNotAdded{0, 0, {QStringLiteral("子表添加失败")}};
inline const Case lineNotDeleted{0, 0, {QStringLiteral("子表删除失败")}};
inline const Case lineNotUpdated{0, 0, {QStringLiteral("子表更新失败")}};

} // namespace prodrules
