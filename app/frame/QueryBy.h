#pragma once

#include <QtGlobal>

#include <type_traits>

namespace frame {

// What a business class's query by one key left: its result (1 found, as the class gives it)
// and the record, only its key filled when nothing was found.
template <class Record> struct Queried {
    qint16 result;
    Record record;
};

// The look-up the windows' modules make of one record by a key: a record with the key set to
// the value, read through the business class's query by that key (QueryByID, QueryByName and
// the like). The class is named, since a query may be declared on its base.
template <class Rules, class Base, class Record, class Key>
Queried<Record> queryBy(qint16 (Base::*query)(Record &), Key Record::*key,
                        const std::type_identity_t<Key> &value)
{
    Queried<Record> queried{0, Record()};
    queried.record.*key = value;
    queried.result = (Rules().*query)(queried.record);
    return queried;
}

} // namespace frame
