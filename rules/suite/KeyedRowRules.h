#pragma once

#include "rules/frame/BusinessClass.h"

#include "platform/db/Conditions.h"

#include <QList>

namespace suiterules {

// The row operations of the suite's keyed serial, label and capture tables: a filtered list,
// an add, an update that says when its row is missing, and a delete. The add passes its code
// on; where the class names a message for a taken key (code 0), it is shown first. Filter is
// what the store's list takes in place of a clause: conditions, or a capture filter.
template <class Data, class R, class Filter = qe::db::Conditions>
class KeyedRowRules : public qe::rules::BusinessClass<Data> {
public:
    // Appends the rows the filter selects: 1 some, 0 none, 2 error.
    qint16 QueryForSql(QList<R> &colX, const Filter &StrSql)
    {
        return this->data().QueryForSql(colX, StrSql);
    }
    qint16 AddRecord(R &Entity)
    {
        return qe::rules::mappedCall([&] { return this->data().AddRecord(Entity); },
                                     {{0, 0, {m_keyTaken}}});
    }
    // 1 rewritten; 0 no such row ("子表更新失败" first); 2 error. PrevNo changes nothing.
    qint16 UpdateRecord(R &Entity, QString PrevNo)
    {
        return qe::rules::mappedCall([&] { return this->data().UpdateRecord(Entity, PrevNo); },
                                     {{0, 0, {QStringLiteral("子表更新失败")}}});
    }
    // 1 also when no row matched, 2 error. DocNo changes nothing.
    qint16 DeleteRecord(R &Entity, double DocNo) { return this->data().DeleteRecord(Entity, DocNo); }

protected:
    // keyTakenMessage: shown when the add answers 0 for a key already stored; none when empty.
    explicit KeyedRowRules(const char *storeIdentity, const char *keyTakenMessage = "")
        : qe::rules::BusinessClass<Data>(storeIdentity),
          m_keyTaken(QString::fromUtf8(keyTakenMessage))
    {
    }

private:
    QString m_keyTaken;
};

} // namespace suiterules
