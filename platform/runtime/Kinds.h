#pragma once

#include "Record.h"

// The value kinds of record properties. Each kind names the member type a record holds,
// the conversions of a put or get by name, and how a database value fills it. A record
// library may add a kind of its own for a property whose interface and storage differ.
namespace qe::kinds {

// Converting a put-by-name argument to a plain value, as automation does.
DispatchError toText(const QVariant &v, QString *out);
DispatchError toDouble(const QVariant &v, double *out);
DispatchError toDate(const QVariant &v, OleDate *out);
DispatchError toInt16(const QVariant &v, qint16 *out);
DispatchError toInt32(const QVariant &v, qint32 *out);
// An object's default value (its user property); the value itself when it is no object.
bool resolveObject(const QVariant &v, QVariant *out);

// Reading a database value; a null or missing value becomes the initial value.
QString textFromDb(const QVariant &v);
double doubleFromDb(const QVariant &v);
OleDate dateFromDb(const QVariant &v);
qint64 integerFromDb(const QVariant &v);
QVariant dateToDb(OleDate d);

struct Text {
    using type = QString;
    static constexpr Kind kind = Kind::Text;
    static constexpr bool getBeforePut = false;
    static QVariant get(const type &m) { return m; }
    static DispatchError put(type &m, const QVariant &v) { return toText(v, &m); }
    static void load(type &m, const QVariant &v) { m = textFromDb(v); }
    static QVariant store(const type &m) { return m; }
};

struct Double {
    using type = double;
    static constexpr Kind kind = Kind::Double;
    static constexpr bool getBeforePut = false;
    static QVariant get(const type &m) { return m; }
    static DispatchError put(type &m, const QVariant &v) { return toDouble(v, &m); }
    static void load(type &m, const QVariant &v) { m = doubleFromDb(v); }
    static QVariant store(const type &m) { return m; }
};

struct Date {
    using type = OleDate;
    static constexpr Kind kind = Kind::Date;
    static constexpr bool getBeforePut = false;
    static QVariant get(const type &m) { return QVariant::fromValue(m); }
    static DispatchError put(type &m, const QVariant &v) { return toDate(v, &m); }
    static void load(type &m, const QVariant &v) { m = dateFromDb(v); }
    static QVariant store(const type &m) { return dateToDb(m); }
};

struct Int16 {
    using type = qint16;
    static constexpr Kind kind = Kind::Int16;
    static constexpr bool getBeforePut = false;
    // A 16-bit value, as the property holds it; the database is given an int.
    static QVariant get(const type &m) { return QVariant::fromValue(m); }
    static DispatchError put(type &m, const QVariant &v) { return toInt16(v, &m); }
    static void load(type &m, const QVariant &v) { m = qint16(integerFromDb(v)); }
    static QVariant store(const type &m) { return QVariant(int(m)); }
};

struct Int32 {
    using type = qint32;
    static constexpr Kind kind = Kind::Int32;
    static constexpr bool getBeforePut = false;
    static QVariant get(const type &m) { return QVariant(m); }
    static DispatchError put(type &m, const QVariant &v) { return toInt32(v, &m); }
    static void load(type &m, const QVariant &v) { m = qint32(integerFromDb(v)); }
    static QVariant store(const type &m) { return QVariant(m); }
};

struct Variant {
    using type = QVariant;
    static constexpr Kind kind = Kind::Variant;
    static constexpr bool getBeforePut = false;
    static QVariant get(const type &m) { return m; }
    static DispatchError put(type &m, const QVariant &v)
    {
        m = v;
        return DispatchError::None;
    }
    static void load(type &m, const QVariant &v) { m = v; }
    static QVariant store(const type &m) { return m; }
};

// A variant at the interface with text behind it: a put stores the value's text form
// (a null is refused), a get hands back a variant holding the text.
struct VariantText {
    using type = QString;
    static constexpr Kind kind = Kind::Variant;
    static constexpr bool getBeforePut = true;
    static QVariant get(const type &m) { return m; }
    static DispatchError put(type &m, const QVariant &v);
    static void load(type &m, const QVariant &v) { m = textFromDb(v); }
    static QVariant store(const type &m) { return m; }
};

} // namespace qe::kinds

namespace qe::detail {

template <class K, class R, typename K::type R::*M> QVariant getMember(const Record &r)
{
    return K::get(static_cast<const R &>(r).*M);
}
template <class K, class R, typename K::type R::*M>
DispatchError putMember(Record &r, const QVariant &v)
{
    return K::put(static_cast<R &>(r).*M, v);
}
template <class K, class R, typename K::type R::*M> void loadMember(Record &r, const QVariant &v)
{
    K::load(static_cast<R &>(r).*M, v);
}
template <class K, class R, typename K::type R::*M> QVariant storeMember(const Record &r)
{
    return K::store(static_cast<const R &>(r).*M);
}

template <class K, class R, typename K::type R::*M>
constexpr Property makeProperty(const char *name, const char *column)
{
    Property p;
    p.name = name;
    p.kind = K::kind;
    p.column = column;
    p.getBeforePut = K::getBeforePut;
    p.get = &getMember<K, R, M>;
    p.put = &putMember<K, R, M>;
    p.load = &loadMember<K, R, M>;
    p.store = &storeMember<K, R, M>;
    return p;
}

// Adds a record type to its library's list when the library loads.
struct RecordRegistrar {
    RecordRegistrar(const char *library, const RecordType &(*type)());
};

} // namespace qe::detail

// Declaring a record class. A class is its column list, a macro named
// QE_COLUMNS_<class> that applies its argument to (kind, property, column) in
// declaration order; QE_NOCOL marks a property stored under no column.
//
//   #define QE_COLUMNS_clsSDepartment(P)
//       P(Text, DepartmentID, "F_DepartmentID")
//       P(Text, DepartmentName, "F_DepartmentName")   (each line continued with a backslash)
//   QE_RECORD(clsSDepartment)
//
// and in the library's source: QE_DEFINE_RECORD(CoreRecords, clsSDepartment).
#define QE_NOCOL nullptr

#define QE_RECORD_MEMBER(Kind, Name, Column) ::qe::kinds::Kind::type Name{};

#define QE_RECORD(Class) QE_RECORD_WITH(Class, QE_COLUMNS_##Class)

// A class whose column list goes by another name (two libraries with a class of one name).
#define QE_RECORD_WITH(Class, Columns)                                                             \
    class Class final : public ::qe::Record {                                                      \
    public:                                                                                        \
        Columns(QE_RECORD_MEMBER) static const ::qe::RecordType &staticType();                     \
        const ::qe::RecordType &recordType() const override { return staticType(); }               \
    };

#define QE_RECORD_PROPERTY(Kind, Name, Column)                                                     \
    ::qe::detail::makeProperty<::qe::kinds::Kind, ThisRecord, &ThisRecord::Name>(#Name, Column),

#define QE_DEFINE_RECORD(Library, Class) QE_DEFINE_RECORD_WITH(Library, Class, QE_COLUMNS_##Class)

#define QE_DEFINE_RECORD_WITH(Library, Class, Columns)                                             \
    const ::qe::RecordType &Class::staticType()                                                    \
    {                                                                                              \
        using ThisRecord = Class;                                                                  \
        static ::qe::Property properties[] = {Columns(QE_RECORD_PROPERTY)};                        \
        static const ::qe::RecordType type(                                                        \
            #Library, #Class, properties,                                                          \
            []() -> std::unique_ptr<::qe::Record> { return std::make_unique<Class>(); });          \
        return type;                                                                               \
    }                                                                                              \
    static const ::qe::detail::RecordRegistrar registrar_##Class(#Library, &Class::staticType);
