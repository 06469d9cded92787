#pragma once

#include "rules/frame/BusinessClass.h"

#include <QList>

namespace suiterules {

// The operations every keyed master table of the suite offers alike: the whole list, an add
// that names a taken key in the class's own words, a delete whose result says nothing, and
// the look-up of one row by its key. Each class adds its update and its own look-ups.
template <class Data, class R> class CodeTableRules : public qe::rules::BusinessClass<Data> {
public:
    QVariant QueryAll(QList<R> &colX) { return qe::rules::empty(this->data().QueryAll(colX)); }
    // 1 added; 2 the key is taken (the class's message first); 0 refused by the database.
    QVariant AddRecord(R &Entity)
    {
        return qe::rules::variant(qe::rules::mappedCall(
            [&] { return this->data().AddRecord(Entity); }, {{2, 2, {m_duplicate}}}));
    }
    // The row of CodeId, the key it had before the edit; 0 whatever happened.
    qint16 UpdateRecord(R &Entity, QString &CodeId)
    {
        return qe::rules::zero(this->data().UpdateRecord(Entity, CodeId));
    }
    qint16 DeleteRecord(R &Entity) { return qe::rules::zero(this->data().DeleteRecord(Entity)); }
    qint16 QueryByID(R &Entity) { return this->data().QueryByID(Entity); }

protected:
    CodeTableRules(const char *storeIdentity, const char *duplicateMessage)
        : qe::rules::BusinessClass<Data>(storeIdentity),
          m_duplicate(QString::fromUtf8(duplicateMessage))
    {
    }

private:
    QString m_duplicate;
};

} // namespace suiterules
