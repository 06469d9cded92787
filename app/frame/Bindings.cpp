#include "Bindings.h"

#include "FunctionWindow.h"
#include "NumericText.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/runtime/Record.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>

namespace frame {

using qe::widgets::Grid;
using qe::widgets::GridCellType;

ColumnBinding column(const QString &property, const QString &header, double width)
{
    ColumnBinding c;
    c.property = property;
    c.design.header = header;
    c.design.width = width;
    return c;
}

ColumnBinding ColumnBinding::type(GridCellType type) const
{
    ColumnBinding c = *this;
    c.design.format.type = type;
    return c;
}

ColumnBinding ColumnBinding::length(int n) const
{
    ColumnBinding c = *this;
    c.design.format.maxLength = n;
    return c;
}

ColumnBinding ColumnBinding::lettersAndDigits() const
{
    ColumnBinding c = *this;
    c.design.format.lettersAndDigitsOnly = true;
    return c;
}

ColumnBinding ColumnBinding::asKey() const
{
    ColumnBinding c = *this;
    c.key = true;
    return c;
}

ColumnBinding ColumnBinding::locked() const
{
    ColumnBinding c = *this;
    c.design.locked = true;
    return c;
}

ColumnBinding ColumnBinding::read(ReadAs how) const
{
    ColumnBinding c = *this;
    c.readAs = how;
    return c;
}

ColumnBinding ColumnBinding::shownOnly() const
{
    ColumnBinding c = *this;
    c.readBack = false;
    return c;
}

ColumnBinding ColumnBinding::check(const Check &check) const
{
    ColumnBinding c = *this;
    c.checks.append(check);
    return c;
}

FieldBinding field(const QString &name, const QString &property, const QString &label)
{
    FieldBinding f;
    f.name = name;
    f.property = property;
    f.label = label;
    return f;
}

FieldBinding FieldBinding::as(FieldKind kind) const
{
    FieldBinding f = *this;
    f.kind = kind;
    return f;
}

FieldBinding FieldBinding::at(int row, int column, int span) const
{
    FieldBinding f = *this;
    f.row = row;
    f.column = column;
    f.span = span;
    return f;
}

FieldBinding FieldBinding::on(const QString &page) const
{
    FieldBinding f = *this;
    f.page = page;
    return f;
}

namespace {

// A field's widget of its kind.
QWidget *makeField(const FieldBinding &f, QWidget &parent)
{
    QWidget *w = nullptr;
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Password: {
        auto *line = new QLineEdit(&parent);
        if (f.kind == FieldKind::Password)
            line->setEchoMode(QLineEdit::Password);
        if (f.most > 0)
            line->setMaxLength(f.most);
        w = line;
        break;
    }
    case FieldKind::List:
    case FieldKind::EditableList: {
        auto *list = new QComboBox(&parent);
        list->setEditable(f.kind == FieldKind::EditableList);
        w = list;
        break;
    }
    case FieldKind::Lines:
        w = new QPlainTextEdit(&parent);
        break;
    case FieldKind::Tick:
        w = new QCheckBox(f.label, &parent);
        break;
    case FieldKind::Date:
        w = new qe::widgets::DateEdit(&parent);
        break;
    }
    return w;
}

} // namespace

void buildFields(QWidget &form, const QList<FieldBinding> &fields)
{
    auto *formGrid = new QGridLayout(&form);
    QTabWidget *tabs = nullptr;
    QHash<QString, QGridLayout *> pages;
    for (const FieldBinding &f : fields) {
        QGridLayout *grid = formGrid;
        if (!f.page.isEmpty()) {
            if (!tabs) {
                tabs = new QTabWidget(&form);
                tabs->setObjectName(QStringLiteral("SSTab1"));
            }
            if (!pages.contains(f.page)) {
                auto *page = new QWidget(tabs);
                tabs->addTab(page, f.page);
                pages.insert(f.page, new QGridLayout(page));
            }
            grid = pages.value(f.page);
        }
        QWidget &parent = *grid->parentWidget();
        QWidget *w = makeField(f, parent);
        w->setObjectName(f.name);
        if (!f.label.isEmpty() && f.kind != FieldKind::Tick)
            grid->addWidget(new QLabel(f.label, &parent), f.row, 2 * f.column);
        grid->addWidget(w, f.row, 2 * f.column + 1, 1, 2 * f.span - 1);
    }
    if (tabs)
        formGrid->addWidget(tabs, formGrid->rowCount(), 0, 1, std::max(formGrid->columnCount(), 1));
}

FieldBinding FieldBinding::read(ReadAs how) const
{
    FieldBinding f = *this;
    f.readAs = how;
    return f;
}

FieldBinding FieldBinding::check(const Check &check) const
{
    FieldBinding f = *this;
    f.checks.append(check);
    return f;
}

FieldBinding FieldBinding::length(int n) const
{
    FieldBinding f = *this;
    f.most = n;
    return f;
}

QString fieldText(const QWidget &field)
{
    if (auto *line = qobject_cast<const QLineEdit *>(&field))
        return line->text();
    if (auto *list = qobject_cast<const QComboBox *>(&field))
        return list->currentText();
    if (auto *text = qobject_cast<const QPlainTextEdit *>(&field))
        return text->toPlainText();
    if (auto *tick = qobject_cast<const QCheckBox *>(&field))
        return tick->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto *date = qobject_cast<const qe::widgets::DateEdit *>(&field))
        return date->isEmpty() ? QString() : date->value().toText();
    return {};
}

void setFieldText(QWidget &field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(&field)) {
        line->setText(text);
    } else if (auto *list = qobject_cast<QComboBox *>(&field)) {
        // A text the list lacks selects nothing, or stands typed in a list that takes text.
        list->setCurrentIndex(list->findText(text));
        if (list->isEditable())
            list->setEditText(text);
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(&field)) {
        edit->setPlainText(text);
    } else if (auto *tick = qobject_cast<QCheckBox *>(&field)) {
        tick->setChecked(text.trimmed() == u"1");
    } else if (auto *date = qobject_cast<qe::widgets::DateEdit *>(&field)) {
        qe::OleDate value;
        date->setValue(qe::OleDate::fromText(text, &value) ? value : qe::OleDate());
    }
}

QString valueText(const qe::widgets::GridCellFormat &format, const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<qe::OleDate>()) {
        const qe::OleDate date = value.value<qe::OleDate>();
        return date.isZero() ? QString() : date.toText();
    }
    if (format.type == GridCellType::CheckBox)
        return value.toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    return qe::widgets::cellText(format, value);
}

void putText(qe::Record &record, const QString &property, const QString &text)
{
    const qe::Property *p = record.recordType().property(property);
    if (!p)
        return;
    switch (p->kind) {
    case qe::Kind::Text:
    case qe::Kind::Variant:
        qe::putProperty(record, property, text);
        return;
    case qe::Kind::Double:
    case qe::Kind::Int16:
    case qe::Kind::Int32:
        qe::putProperty(record, property, numericValue(text));
        return;
    case qe::Kind::Date: {
        qe::OleDate date;
        qe::putProperty(record, property,
                        QVariant::fromValue(
                            qe::OleDate::fromText(text.trimmed(), &date) ? date : qe::OleDate()));
        return;
    }
    }
}

int columnWidth(const QString &table, const QString &column)
{
    // The schema does not change while the program runs: each table is read once.
    static QHash<QString, QHash<QString, int>> widths;
    const QString key = table.toLower();
    if (!widths.contains(key)) {
        QHash<QString, int> of;
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
            {QStringLiteral("select lower(column_name), character_maximum_length "
                            "from information_schema.columns "
                            "where table_schema = database() and table_name = ?"),
             {table}});
        while (rows.next())
            of.insert(rows.value(0).toString(), rows.value(1).toInt());
        widths.insert(key, of);
    }
    return widths.value(key).value(column.toLower());
}

namespace {

// Reads a text as its binding reads it in the window's mode.
QString readText(const QString &text, ReadAs how, WindowMode mode)
{
    const bool typed =
        how == ReadAs::Typed || (how == ReadAs::TypedWhenAdding && mode == WindowMode::Adding);
    return typed ? text : text.trimmed();
}

} // namespace

GridBinding::GridBinding(Grid &grid, QList<ColumnBinding> columns, std::function<WindowMode()> mode)
    : QObject(&grid), m_grid(grid), m_columns(std::move(columns)), m_mode(std::move(mode))
{
    m_grid.setMaxCols(int(m_columns.size()));
    for (int c = 1; c <= m_columns.size(); ++c)
        m_grid.setColumn(c, m_columns[c - 1].design);
    m_grid.setMaxRows(0);
    connect(&m_grid, &Grid::changed, this, [this](int col, int row) {
        FunctionWindow::trapped([&] {
            if (checkCell(row, col, Check::OnChange))
                Q_EMIT changeAccepted(row, col);
        });
    });
}

int GridBinding::columnOf(const QString &property) const
{
    for (int c = 1; c <= m_columns.size(); ++c)
        if (!property.isEmpty() &&
            m_columns[c - 1].property.compare(property, Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

void GridBinding::limitToTable(const QString &table, const qe::RecordType &type)
{
    for (int c = 1; c <= m_columns.size(); ++c) {
        const ColumnBinding &b = m_columns[c - 1];
        const qe::Property *p = b.property.isEmpty() ? nullptr : type.property(b.property);
        const int width = p && p->hasColumn() ? columnWidth(table, p->columnName()) : 0;
        if (width == 0 || b.design.format.type != GridCellType::Edit)
            continue;
        qe::widgets::GridCellFormat format = m_grid.column(c).format;
        format.maxLength = format.maxLength > 0 ? std::min(format.maxLength, width) : width;
        m_grid.setColumnFormat(c, format);
        m_tableWidths.insert(c, width);
    }
}

void GridBinding::showRow(int row, const qe::Record &record)
{
    for (int c = 1; c <= m_columns.size(); ++c) {
        const ColumnBinding &b = m_columns[c - 1];
        if (!b.property.isEmpty())
            m_grid.setText(row, c,
                           valueText(m_grid.column(c).format, qe::getProperty(record, b.property)));
    }
}

void GridBinding::readRow(int row, qe::Record &record) const
{
    for (int c = 1; c <= m_columns.size(); ++c) {
        const ColumnBinding &b = m_columns[c - 1];
        if (!b.property.isEmpty() && b.readBack)
            putText(record, b.property, readText(m_grid.text(row, c), b.readAs, m_mode()));
    }
}

bool GridBinding::checkCell(int row, int col, Check::When time)
{
    if (row < 1 || row > m_grid.maxRows() || col < 1 || col > m_columns.size())
        return true;
    const WindowMode mode = m_mode();
    const ColumnBinding &b = m_columns[col - 1];
    const QString text = readText(m_grid.text(row, col), b.readAs, mode);
    for (const Check &check : b.checks) {
        if (!check.runsOn(time) || !check.runsIn(mode))
            continue;
        if (check.kind() == Check::Kind::Unique) {
            if (mode != WindowMode::Viewing && isDuplicate(row, col, check))
                return failed(row, col, check, col, time);
        } else if (check.kind() == Check::Kind::LookUp) {
            if (!lookUp(row, col, check))
                return failed(row, col, check, col, time);
        } else if (check.kind() == Check::Kind::Rule) {
            if (!check.rule()(row, text))
                return failed(row, col, check, col, time);
        } else if (!check.passes(text, m_tableWidths.value(col))) {
            return failed(row, col, check, col, time);
        }
    }
    // A unique check over several columns runs when any of them changes.
    if (time == Check::OnChange && mode != WindowMode::Viewing) {
        for (int c = 1; c <= m_columns.size(); ++c) {
            for (const Check &check : m_columns[c - 1].checks) {
                if (c != col && check.kind() == Check::Kind::Unique &&
                    check.columns().contains(col) && isDuplicate(row, c, check))
                    return failed(row, col, check, c, time);
            }
        }
    }
    return true;
}

bool GridBinding::checkRow(int row, Check::When time)
{
    for (int c = 1; c <= m_columns.size(); ++c)
        if (!checkCell(row, c, time))
            return false;
    return true;
}

bool GridBinding::isDuplicate(int row, int col, const Check &check) const
{
    QList<int> compared = check.columns();
    compared.prepend(col);
    for (int other = 1; other <= m_grid.maxRows(); ++other) {
        if (other != row && std::all_of(compared.begin(), compared.end(), [&](int c) {
                return m_grid.text(other, c).trimmed() == m_grid.text(row, c).trimmed();
            }))
            return true;
    }
    return false;
}

bool GridBinding::lookUp(int row, int col, const Check &check)
{
    const QString key = m_grid.text(row, col).trimmed();
    if (key.isEmpty())
        return true;
    const std::optional<QVariantMap> found = check.find()(key);
    if (!found && !check.resetText(true))
        return false;
    QStringList written = check.filled();
    written.prepend(m_columns[col - 1].property);
    for (const QString &property : written) {
        const int c = columnOf(property);
        if (c > 0 && (!found || found->contains(property)))
            m_grid.setText(row, c,
                           found ? valueText(m_grid.column(c).format, found->value(property))
                                 : QString());
    }
    return found.has_value();
}

bool GridBinding::failed(int row, int col, const Check &check, int resetCol, Check::When time)
{
    sayCheck(check.message());
    if (const std::optional<QString> reset = check.resetText(true))
        m_grid.setText(row, resetCol, *reset);
    // A refusal of an entry, or of the Enter that ends the last line, keeps the cursor against
    // the move the grid makes next.
    if (time == Check::OnChange || time == Check::OnEnterAtEnd)
        keepCell(m_grid, row, col);
    else
        returnToCell(m_grid, row, col);
    return false;
}

void GridBinding::setEditing(bool editing)
{
    if (QWidget *editor = m_grid.indexWidget(m_grid.currentIndex()); editor && !editing)
        Q_EMIT m_grid.itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    m_grid.setOperationMode(editing ? Grid::OperationMode::Normal
                                    : Grid::OperationMode::ExtendedSelection);
}

int GridBinding::keyColumn() const
{
    for (int c = 1; c <= m_columns.size(); ++c)
        if (m_columns[c - 1].key)
            return c;
    return 1;
}

void GridBinding::lockKeys(bool locked)
{
    for (int c = 1; c <= m_columns.size(); ++c)
        if (m_columns[c - 1].key)
            m_grid.setColumnLocked(c, locked);
}

int GridBinding::firstColumn() const
{
    for (int c = 1; c <= m_grid.maxCols(); ++c)
        if (!m_grid.column(c).hidden && m_grid.column(c).width > 0)
            return c;
    return 1;
}

FieldBindings::FieldBindings(QWidget &form, QList<FieldBinding> fields,
                             std::function<WindowMode()> mode)
    : QObject(&form), m_form(form), m_fields(std::move(fields)), m_mode(std::move(mode))
{
    for (const FieldBinding &f : m_fields) {
        const bool checksOnChange =
            std::any_of(f.checks.begin(), f.checks.end(),
                        [](const Check &c) { return c.runsOn(Check::OnChange); });
        if (!checksOnChange)
            continue;
        // A field is left by Enter or by the focus moving on.
        const auto leave = [this, f] {
            FunctionWindow::trapped([&] { checkField(f, Check::OnChange); });
        };
        if (auto *line = qobject_cast<QLineEdit *>(&widget(f.name)))
            connect(line, &QLineEdit::editingFinished, this, leave);
        else if (auto *list = qobject_cast<QComboBox *>(&widget(f.name)); list && list->lineEdit())
            connect(list->lineEdit(), &QLineEdit::editingFinished, this, leave);
    }
}

QWidget &FieldBindings::widget(const QString &name) const
{
    return *m_form.findChild<QWidget *>(name);
}

void FieldBindings::limitToTable(const QString &table, const qe::RecordType *type)
{
    for (const FieldBinding &f : m_fields) {
        const qe::Property *p = type ? type->property(f.property) : nullptr;
        const QString column =
            type ? (p && p->hasColumn() ? p->columnName() : QString()) : f.property;
        const int width = column.isEmpty() ? 0 : columnWidth(table, column);
        const int longest =
            width > 0 && f.most > 0 ? std::min(width, f.most) : std::max(width, f.most);
        if (longest == 0)
            continue;
        m_tableWidths.insert(f.name, longest);
        if (auto *line = qobject_cast<QLineEdit *>(&widget(f.name)))
            line->setMaxLength(longest);
    }
}

void FieldBindings::show(const qe::Record &record)
{
    const qe::RecordType &type = record.recordType();
    show([&](const QString &property) {
        return type.property(property) ? qe::getProperty(record, property) : QVariant();
    });
}

void FieldBindings::show(const std::function<QVariant(const QString &)> &value)
{
    for (const FieldBinding &f : m_fields)
        if (!f.property.isEmpty())
            setFieldText(widget(f.name), valueText({}, value(f.property)));
}

QString FieldBindings::text(const FieldBinding &field) const
{
    return readText(fieldText(widget(field.name)), field.readAs, m_mode());
}

void FieldBindings::read(qe::Record &record) const
{
    for (const FieldBinding &f : m_fields)
        if (!f.property.isEmpty())
            putText(record, f.property, text(f));
}

QVariantMap FieldBindings::values() const
{
    QVariantMap values;
    for (const FieldBinding &f : m_fields)
        values.insert(f.property, text(f));
    return values;
}

bool FieldBindings::check(Check::When time)
{
    return std::all_of(m_fields.begin(), m_fields.end(),
                       [&](const FieldBinding &f) { return checkField(f, time); });
}

bool FieldBindings::checkField(const FieldBinding &f, Check::When time)
{
    const QString value = text(f);
    for (const Check &check : f.checks) {
        if (!check.runsOn(time) || !check.runsIn(m_mode()))
            continue;
        if (check.kind() == Check::Kind::LookUp ? lookUp(f, check, value.trimmed())
                                                : check.passes(value, m_tableWidths.value(f.name)))
            continue;
        sayCheck(check.message());
        QWidget &w = widget(f.name);
        if (const std::optional<QString> reset = check.resetText(false))
            setFieldText(w, *reset);
        if (!w.window()->isActiveWindow())
            w.window()->activateWindow();
        w.setFocus();
        if (auto *line = qobject_cast<QLineEdit *>(&w))
            line->selectAll();
        return false;
    }
    return true;
}

bool FieldBindings::lookUp(const FieldBinding &f, const Check &check, const QString &key)
{
    if (key.isEmpty())
        return true;
    const std::optional<QVariantMap> found = check.find()(key);
    if (!found && !check.resetText(true))
        return false;
    QStringList written = check.filled();
    written.prepend(f.property);
    for (const FieldBinding &other : m_fields)
        if (written.contains(other.property) && (!found || found->contains(other.property)))
            setFieldText(widget(other.name),
                         found ? valueText({}, found->value(other.property)) : QString());
    return found.has_value();
}

} // namespace frame
