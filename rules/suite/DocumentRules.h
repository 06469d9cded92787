#pragma once

#include "rules/frame/BusinessClass.h"

#include "platform/runtime/Kinds.h"

#include <QList>

// The two shapes of the suite's documents: a header, numbered by day and listed by month, and
// its lines. Every operation passes its store's code on; a header that is taken on add or
// missing on update, and a line missing on update, say so first.
namespace suiterules {

template <class Data, class R> class HeaderRules : public qe::rules::BusinessClass<Data> {
public:
    // 1 added; 0 the number is taken ("主表新增失败！" first); 2 error. The table name and
    // status are the window's and change nothing.
    qint16 AddRecord(R &Entity, QString strTableName, qint16 Istatus)
    {
        return qe::rules::mappedCall(
            [&] { return this->data().AddRecord(Entity, strTableName, Istatus); },
            {{0, 0, {QStringLiteral("主表新增失败！")}}});
    }
    // 1 rewritten; 0 no such header ("主表更新失败！" first); 2 error.
    qint16 UpdateRecord(R &Entity)
    {
        return qe::rules::mappedCall([&] { return this->data().UpdateRecord(Entity); },
                                     {{0, 0, {QStringLiteral("主表更新失败！")}}});
    }
    qint16 DeleteRecord(R &Entity, QString strTableName)
    {
        return this->data().DeleteRecord(Entity, strTableName);
    }
    // The day's highest number into the record (0 when none).
    qint16 GetMaxNo(R &Entity, qe::OleDate &DocDate) { return this->data().GetMaxNo(Entity, DocDate); }

protected:
    using qe::rules::BusinessClass<Data>::BusinessClass;
};

// A header listed by the months of its numbers, all users alike.
template <class Data, class R> class MonthlyHeaderRules : public HeaderRules<Data, R> {
public:
    // 1 months appended, newest first; Empty when none; 2 error.
    QVariant QueryLasted12month(QList<R> &objcollMonth)
    {
        return this->data().QueryLasted12month(objcollMonth);
    }
    // DocNo: a year and month YYYYMM.
    qint16 QueryMonthItem(QList<R> &objcollMonthItem, double DocNo)
    {
        return this->data().QueryMonthItem(objcollMonthItem, DocNo);
    }
    qint16 GetLastestItem(R &Entity) { return this->data().GetLastestItem(Entity); }

protected:
    using HeaderRules<Data, R>::HeaderRules;
};

// A goods receipt, goods issue, transfer or revaluation header, keyed by its number.
template <class Data, class R> class InventoryHeaderRules : public MonthlyHeaderRules<Data, R> {
public:
    qint16 GetItemByDocNo(R &Entity) { return this->data().GetItemByDocNo(Entity); }

protected:
    using MonthlyHeaderRules<Data, R>::MonthlyHeaderRules;
};

// A journal entry, voucher, template or expense claim header, keyed by its TransId.
template <class Data, class R> class JournalHeaderRules : public MonthlyHeaderRules<Data, R> {
public:
    qint16 GetItemByTransId(R &Entity) { return this->data().GetItemByTransId(Entity); }
    // The highest TransId into the record (0 when the table is empty).
    qint16 GetMaxid(R &Entity) { return this->data().GetMaxId(Entity); }

protected:
    using MonthlyHeaderRules<Data, R>::MonthlyHeaderRules;
};

template <class Data, class R> class LineRules : public qe::rules::BusinessClass<Data> {
public:
    qint16 QueryByID(R &Entity) { return this->data().QueryByID(Entity); }
    // 1 added, also when the line was stored already; 2 error.
    qint16 AddRecord(R &Entity) { return this->data().AddRecord(Entity); }
    // 1 rewritten; 0 no such line ("子表更新失败" first); 2 error. PrevNo changes nothing.
    qint16 UpdateRecord(R &Entity, QString PrevNo)
    {
        return qe::rules::mappedCall([&] { return this->data().UpdateRecord(Entity, PrevNo); },
                                     {{0, 0, {QStringLiteral("子表更新失败")}}});
    }
    // Deletes the record's line of document DocNo: 1 also when none matched, 2 error.
    qint16 DeleteRecord(R &Entity, double DocNo) { return this->data().DeleteRecord(Entity, DocNo); }

protected:
    using qe::rules::BusinessClass<Data>::BusinessClass;
};

// Lines that the purchase-driven windows also rewrite and list whole.
template <class Data, class R> class ListedLineRules : public LineRules<Data, R> {
public:
    // 1 rewritten, 2 no such line, 0 error.
    qint16 UpdateForPur(R &Entity) { return this->data().UpdateForPur(Entity); }
    qint16 QueryForPur(QList<R> &colLines) { return this->data().QueryForPur(colLines); }

protected:
    using LineRules<Data, R>::LineRules;
};

} // namespace suiterules
