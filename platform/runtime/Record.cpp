/*
 * Describes a record class at run time and reaches its values by property name. A RecordType
 * numbers the properties handed to it, derives the class's identifiers from its names and lays out
 * its operation table. getProperty and putProperty ask the record for its type, look the name up
 * there and call through the accessors found, so the conversions stay with the property's kind.
 */
#include "Record.h"

namespace qe {

namespace {

// Class and interface identifiers are derived from the class's identity, so they stay
// fixed across builds without a table to keep.
const QUuid &idNamespace()
{
    // Changing this value changes every class and interface identifier derived from it.
    static const QUuid ns(QStringLiteral("{6b0f3c1e-5a7d-4e8b-9c2a-51e0d4f7a913}"));
    return ns;
}

} // namespace

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return QStringLiteral("text");
    case Kind::Double:
        return QStringLiteral("double");
    case Kind::Date:
        return QStringLiteral("date");
    case Kind::Int16:
        return QStringLiteral("int16");
    case Kind::Int32:
        return QStringLiteral("int32");
    case Kind::Variant:
        return QStringLiteral("variant");
    }
    return {};
}

QString dispatchErrorText(DispatchError error)
{
    switch (error) {
    case DispatchError::None:
        return {};
    case DispatchError::UnknownName:
        return QStringLiteral("对象不支持该属性或方法");
    case DispatchError::TypeMismatch:
        return QStringLiteral("类型不匹配");
    case DispatchError::Overflow:
        return QStringLiteral("溢出");
    case DispatchError::InvalidUseOfNull:
        return QStringLiteral("无效使用 Null");
    }
    return {};
}

QVariant nullVariant()
{
    return QVariant::fromValue(nullptr);
}

bool isNullVariant(const QVariant &v)
{
    // Compares the held type, so an empty variant or a null QString does not count as null.
    return v.metaType() == QMetaType::fromType<std::nullptr_t>();
}

RecordType::RecordType(const char *library, const char *className, std::span<Property> properties,
                       Factory factory)
    : m_library(QString::fromLatin1(library)), m_className(QString::fromLatin1(className)),
      m_properties(properties.data(), properties.size()), m_factory(factory)
{
    // m_properties views this same array, so the numbers written here show through it. The array
    // must outlive the type; QE_DEFINE_RECORD_WITH keeps both as statics.
    for (std::size_t i = 0; i < properties.size(); ++i)
        properties[i].index = int(i);
    // The names are hashed as spelled, so renaming a class or changing its case gives new
    // identifiers. The underscore keeps the interface's apart: CoreRecords.clsSDepartment against
    // CoreRecords._clsSDepartment.
    m_classId = QUuid::createUuidV5(idNamespace(), identity());
    m_interfaceId =
        QUuid::createUuidV5(idNamespace(), m_library + QStringLiteral("._") + m_className);
}

const Property *RecordType::property(QAnyStringView name) const
{
    for (const Property &p : m_properties)
        if (QAnyStringView::compare(name, QLatin1StringView(p.name), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const Property *RecordType::propertyForColumn(QAnyStringView column) const
{
    for (const Property &p : m_properties)
        if (p.column &&
            QAnyStringView::compare(column, QLatin1StringView(p.column), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

QList<Operation> RecordType::operations() const
{
    QList<Operation> ops;
    for (const char *base : {"QueryInterface", "AddRef", "Release", "GetTypeInfoCount",
                             "GetTypeInfo", "GetIDsOfNames", "Invoke"})
        ops.append({QString::fromLatin1(base), Operation::Base, 0});
    // With two properties, A then B, the seven base entries are followed by put B, get B, put A,
    // get A. Identifiers still follow declaration order: A has 0x68030000, B 0x68030001.
    for (auto it = m_properties.rbegin(); it != m_properties.rend(); ++it) {
        const QString name = QString::fromLatin1(it->name);
        const Operation put{name, Operation::Put, it->dispatchId()};
        const Operation get{name, Operation::Get, it->dispatchId()};
        if (it->getBeforePut)
            ops << get << put;
        else
            ops << put << get;
    }
    return ops;
}

QVariant getProperty(const Record &record, QAnyStringView name, DispatchError *error)
{
    // An unknown name yields an empty variant, which a Variant property may also hold; only the
    // error tells them apart.
    const Property *p = record.recordType().property(name);
    if (error)
        *error = p ? DispatchError::None : DispatchError::UnknownName;
    return p ? p->get(record) : QVariant();
}

DispatchError putProperty(Record &record, QAnyStringView name, const QVariant &value)
{
    const Property *p = record.recordType().property(name);
    return p ? p->put(record, value) : DispatchError::UnknownName;
}

} // namespace qe
