#pragma once

#include "Bindings.h"

#include "platform/runtime/OleDate.h"

#include <QHash>
#include <QObject>

namespace frame {

// A window's form fields bound to a record's properties: shows a record in them, reads them
// back, and runs their checks (when a field is left, and when the window saves).
class FieldBindings : public QObject {
    Q_OBJECT
public:
    FieldBindings(QWidget &form, QList<FieldBinding> fields, std::function<WindowMode()> mode);

    QWidget &widget(const QString &name) const;
    const QList<FieldBinding> &fields() const { return m_fields; }

    // The table's column widths, which a length check of no length of its own refuses a longer
    // text by (its declared length where that is less); without a record type the properties
    // are the table's column names. A box is never cut at its column: it takes its declared
    // length or any text, and the save refuses a value too long for its column.
    void limitToTable(const QString &table, const qe::RecordType *type = nullptr);

    // Shows a record, or values by property name (a row of a window's own statement).
    void show(const qe::Record &record);
    // Shows only the fields of these properties, in the fields' declared order: for a display
    // that runs in steps of its own.
    void show(const qe::Record &record, const QStringList &properties);
    void show(const std::function<QVariant(const QString &property)> &value,
              const QStringList *only = nullptr);
    void read(qe::Record &record) const;
    // The fields' texts by property, as the bindings read them.
    QVariantMap values() const;

    // The checks due at that time, field by field in declared order; the first failure says
    // its message, resets the field and puts the focus into it. False when one failed.
    bool check(Check::When time);

private:
    // Shows a record in every field, or only in the fields of the properties given.
    void showOf(const qe::Record &record, const QStringList *only);
    // The field's text as its binding reads it, and the value that gives (a word's code).
    QString shownText(const FieldBinding &field) const;
    QString text(const FieldBinding &field) const;
    // The text a property value shows in the field.
    static QString shownValue(const FieldBinding &field, const QVariant &value);
    // Reads a short-form date field's trimmed text back into its property.
    void readShortDate(qe::Record &record, const FieldBinding &field, const QString &typed) const;
    bool checkField(const FieldBinding &field, Check::When time);
    bool lookUp(const FieldBinding &field, const Check &check, const QString &key);

    QWidget &m_form;
    QList<FieldBinding> m_fields;
    std::function<WindowMode()> m_mode;
    QHash<QString, int> m_tableWidths;
    // Each short-form date field's text and the date it was shown with, by field name.
    QHash<QString, std::pair<QString, qe::OleDate>> m_shownDates;
};

} // namespace frame
