/*
 * Describes the columns and fields of a window as values, builds the widgets from them, and
 * carries text between widgets, stored values and records. A binding starts at column() or field()
 * and is refined by chained calls; buildFields then makes and names the widgets. declareShowing
 * leaves the binding's display rules on each widget as properties, so it has to run before
 * setFieldText, which reads them back. fieldText is the way out again, and putText turns the text
 * into the kind the record's property takes. Texts that cannot be shown or stored end the step by
 * an exception or through refuseUnlessTaken.
 */
#include "Bindings.h"

#include "Changed.h"
#include "FunctionWindow.h"
#include "NumericText.h"
#include "ValueLabel.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/runtime/Record.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/GridColumn.h"
#include "platform/widgets/ListChoice.h"
#include "platform/widgets/StarMask.h"
#include "platform/widgets/TypingLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace frame {

using qe::widgets::GridCellType;

// Sets just these three; the rest keeps the defaults of ColumnBinding until a chained call changes
// it.
ColumnBinding column(const QString &property, const QString &header, double width)
{
    ColumnBinding c;
    c.property = property;
    c.design.header = header;
    c.design.width = width;
    return c;
}

// Like the other refinements, this is const and hands back a changed copy: the binding it is
// called on stays as it was, so a result that is not used is lost. Only the type changes here;
// range, decimals and alignment set before it stay.
ColumnBinding ColumnBinding::type(GridCellType type) const
{
    return changed(*this, [&](ColumnBinding &c) { c.design.format.type = type; });
}

ColumnBinding ColumnBinding::length(int n) const
{
    return changed(*this, [&](ColumnBinding &c) { c.design.format.maxLength = n; });
}

ColumnBinding ColumnBinding::lettersAndDigits() const
{
    return changed(*this, [&](ColumnBinding &c) { c.design.format.lettersAndDigitsOnly = true; });
}

ColumnBinding ColumnBinding::asKey() const
{
    return changed(*this, [&](ColumnBinding &c) { c.key = true; });
}

ColumnBinding ColumnBinding::locked() const
{
    return changed(*this, [&](ColumnBinding &c) { c.design.locked = true; });
}

ColumnBinding ColumnBinding::shaded(const QColor &colour) const
{
    return changed(*this, [&](ColumnBinding &c) { c.design.looks.backColor = colour; });
}

ColumnBinding ColumnBinding::read(ReadAs how) const
{
    return changed(*this, [&](ColumnBinding &c) { c.readAs = how; });
}

ColumnBinding ColumnBinding::shownOnly() const
{
    return changed(*this, [&](ColumnBinding &c) { c.readBack = false; });
}

ColumnBinding ColumnBinding::showsTrimmed() const
{
    return changed(*this, [&](ColumnBinding &c) { c.trimmedOnShow = true; });
}

// Checks add up instead of replacing each other, and keep the order in which they were declared.
ColumnBinding ColumnBinding::check(const Check &check) const
{
    return changed(*this, [&](ColumnBinding &c) { c.checks.append(check); });
}

// Makes the column a combo box as well, so no separate type() call is needed; a type() chained
// after it would override that.
ColumnBinding ColumnBinding::list(const QStringList &items, bool editable) const
{
    return changed(*this, [&](ColumnBinding &c) {
        c.design.format.type = GridCellType::ComboBox;
        c.design.format.items = items;
        c.design.format.listEditable = editable;
    });
}

ColumnBinding ColumnBinding::whole(double minimum, double maximum) const
{
    // decimal() sets the type to Float, so Integer has to be set after it. The range, the zero
    // decimals and the right alignment stay from decimal().
    return decimal(minimum, maximum, 0).type(GridCellType::Integer);
}

ColumnBinding ColumnBinding::dates(const QDate &first, const QDate &last) const
{
    return changed(*this, [&](ColumnBinding &c) {
        c.design.format.type = GridCellType::Date;
        c.design.format.firstDate = first;
        c.design.format.lastDate = last;
    });
}

ColumnBinding ColumnBinding::decimal(double minimum, double maximum, int decimals) const
{
    return changed(*this, [&](ColumnBinding &c) {
        c.design.format.type = GridCellType::Float;
        c.design.format.minimum = minimum;
        c.design.format.maximum = maximum;
        c.design.format.decimals = decimals;
        c.design.format.alignment = Qt::AlignRight | Qt::AlignVCenter;
    });
}

ColumnBinding ColumnBinding::figureAsTyped() const
{
    // A format as it is first constructed lends its own minimum and maximum, so the column gets no
    // range beyond the default one.
    const qe::widgets::GridCellFormat any;
    return decimal(any.minimum, any.maximum, qe::widgets::decimalsAsTyped);
}

ColumnBinding ColumnBinding::tick() const
{
    return type(GridCellType::CheckBox);
}

ColumnBinding ColumnBinding::whenOtherTick(OtherTick how) const
{
    return changed(*this, [&](ColumnBinding &c) { c.otherTicks = how; });
}

ColumnBinding ColumnBinding::emptyDateShown() const
{
    return changed(*this, [](ColumnBinding &c) { c.design.format.emptyDateShown = true; });
}

// The flag is kept on the binding and not in the cell format, so valueText, which sees only the
// format, does not act on it.
ColumnBinding ColumnBinding::shortDateShown() const
{
    return changed(*this, [](ColumnBinding &c) { c.shortDate = true; });
}

// Writes the same rule as dateAtReading(): of the two, the one chained last counts.
ColumnBinding ColumnBinding::noDateReadsEmpty() const
{
    return changed(*this, [](ColumnBinding &c) { c.noDate = NoDate::Empty; });
}

ColumnBinding ColumnBinding::dateAtReading() const
{
    return changed(*this, [](ColumnBinding &c) { c.noDate = NoDate::Always; });
}

ColumnBinding ColumnBinding::shownAs(const Words &words) const
{
    // The list offers the words in the order of the codes. A word for other codes (otherWord) is
    // not added to it, so it can be shown without being on offer.
    QStringList items;
    for (const auto &[code, word] : words.codes)
        items.append(word);
    return changed(list(items), [&](ColumnBinding &c) { c.words = words; });
}

QString Words::wordOf(const QString &code) const
{
    // Only the sought code is trimmed, not the codes of the table: " 1 " finds the code "1" unless
    // the words are exact, but a table code written with outer spaces is found only by an exact
    // search.
    const QString sought = exact ? code : code.trimmed();
    for (const auto &[c, word] : codes)
        if (c == sought)
            return word;
    // Without an otherWord an unknown code shows as an empty text. When a code is listed twice,
    // the loop has already returned the first one's word.
    return otherWord.value_or(QString());
}

QString Words::codeOf(const QString &word) const
{
    // The way back from wordOf, with the same one-sided trimming. It does not undo wordOf for
    // unknown codes: if "9" was shown as otherWord and that word is not in the table, the result
    // is otherCode and not "9".
    const QString sought = exact ? word : word.trimmed();
    for (const auto &[code, w] : codes)
        if (w == sought)
            return code;
    return otherCode;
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
    return changed(*this, [&](FieldBinding &f) { f.kind = kind; });
}

// Column and span count pairs of label and box, not columns of the grid layout. With column 1 and
// span 2 the label goes to grid column 2 and the box covers grid columns 3 to 5. For the first
// field of a group the same numbers place the group's frame.
FieldBinding FieldBinding::at(int row, int column, int span) const
{
    return changed(*this, [&](FieldBinding &f) {
        f.row = row;
        f.column = column;
        f.span = span;
    });
}

FieldBinding FieldBinding::on(const QString &page) const
{
    return changed(*this, [&](FieldBinding &f) { f.page = page; });
}

FieldBinding FieldBinding::inGroup(const QString &title) const
{
    return changed(*this, [&](FieldBinding &f) { f.group = title; });
}

// The caption goes to the right of the box, inside the same grid cell. Only fields outside a group
// get it: buildFields lays out a grouped field without looking at the caption.
FieldBinding FieldBinding::followedBy(const QString &caption) const
{
    return changed(*this, [&](FieldBinding &f) { f.caption = caption; });
}

FieldBinding FieldBinding::labelNamed(const QString &name) const
{
    return changed(*this, [&](FieldBinding &f) { f.labelName = name; });
}

FieldBinding FieldBinding::asNumber() const
{
    return changed(*this, [](FieldBinding &f) { f.number = true; });
}

FieldBinding FieldBinding::optional() const
{
    return changed(*this, [](FieldBinding &f) { f.nullWhenEmpty = true; });
}

FieldBinding FieldBinding::whenUnlisted(Unlisted how) const
{
    return changed(*this, [how](FieldBinding &f) { f.unlisted = how; });
}

FieldBinding FieldBinding::whenOtherTick(OtherTick how) const
{
    return changed(*this, [how](FieldBinding &f) { f.otherTicks = how; });
}

// The three entries... methods write one rule, so the last one chained decides how listEntry
// compares the stored text with the entries.
FieldBinding FieldBinding::entriesAfterUnderscore() const
{
    return changed(*this, [](FieldBinding &f) { f.entries = ListEntries::AfterUnderscore; });
}

FieldBinding FieldBinding::entriesExact() const
{
    return changed(*this, [](FieldBinding &f) { f.entries = ListEntries::Exact; });
}

FieldBinding FieldBinding::entriesSpacesTrimmed() const
{
    return changed(*this, [](FieldBinding &f) { f.entries = ListEntries::SpacesTrimmed; });
}

FieldBinding FieldBinding::decimalNumbers() const
{
    return changed(*this, [](FieldBinding &f) { f.numbers = NumberForm::Decimal; });
}

FieldBinding FieldBinding::emptyDateShown() const
{
    return changed(*this, [](FieldBinding &f) { f.showsEmptyDate = true; });
}

FieldBinding FieldBinding::timeOfDayShown() const
{
    return changed(*this, [](FieldBinding &f) { f.showsTimeOfDay = true; });
}

// Concerns the widget: declareShowing passes it to the date box. It is separate from
// noDateReadsEmpty(), which sets the kind of rule that dateOf follows when a text becomes a date
// value.
FieldBinding FieldBinding::noDateTakesToday() const
{
    return changed(*this, [](FieldBinding &f) { f.noDateToday = true; });
}

FieldBinding FieldBinding::noDateReadsEmpty() const
{
    return changed(*this, [](FieldBinding &f) { f.noDate = NoDate::Empty; });
}

FieldBinding FieldBinding::shortDateShown() const
{
    return changed(*this, [](FieldBinding &f) { f.showsShortDate = true; });
}

FieldBinding FieldBinding::alwaysADay() const
{
    return changed(*this, [](FieldBinding &f) { f.holdsADay = true; });
}

FieldBinding FieldBinding::emptyKeepsShown() const
{
    return changed(*this, [](FieldBinding &f) { f.emptyKeeps = true; });
}

FieldBinding FieldBinding::locked() const
{
    return changed(*this, [](FieldBinding &f) { f.keptLocked = true; });
}

// Sets the kind to List first, since makeField fills in the words only for the two list kinds; a
// later as() with another kind would leave them unused. The box then holds words: fieldText and
// setFieldText do not translate them to codes.
FieldBinding FieldBinding::shownAs(const Words &words) const
{
    return changed(as(FieldKind::List), [&](FieldBinding &f) { f.words = words; });
}

// Where a multi-line box keeps the most characters it takes.
constexpr char LinesLimit[] = "qe_linesLimit";

// Can be called again to change the limit. The handlers are connected once and read the number
// from the property at each change; a limit of 0 or less lets everything through.
void limitLength(QPlainTextEdit &lines, int most)
{
    // Has to be asked before the property is written, as writing it makes it valid; the handlers
    // would otherwise never be connected.
    const bool limited = lines.property(LinesLimit).isValid();
    lines.setProperty(LinesLimit, most);
    if (limited)
        return;
    // As a text box's maximum length: of what is typed or pasted, what goes past the limit is
    // not taken; the text already there stays. The change is cut once it has ended.
    auto inserted = std::make_shared<std::pair<int, int>>(0, 0); // position, end
    // Reports where the text went in, which textChanged does not tell. Both handlers share the
    // pair through the pointer, because they outlive this call.
    QObject::connect(lines.document(), &QTextDocument::contentsChange, &lines,
                     [inserted](int position, int, int added) {
                         *inserted = {position, position + added};
                     });
    QObject::connect(&lines, &QPlainTextEdit::textChanged, &lines, [&lines, inserted] {
        const int limit = lines.property(LinesLimit).toInt();
        // The document counts one closing paragraph mark that the user never typed, hence the
        // minus one.
        const int excess = lines.document()->characterCount() - 1 - limit;
        if (limit <= 0 || excess <= 0)
            return;
        const auto [position, end] = *inserted;
        QTextCursor cut(lines.document());
        // Cuts from the end of what was inserted, never before its start. With limit 5, typing
        // "xyz" after the "a" of "abcd" gives position 1, end 4 and excess 2, so characters 2 to 4
        // go and "axbcd" remains. If the old text alone is over the limit, the whole insertion
        // goes and the old text stays.
        cut.setPosition(std::max(position, end - excess));
        cut.setPosition(end, QTextCursor::KeepAnchor);
        // Removing text fires both handlers again. That inner round has nothing inserted, so its
        // position and end are equal, the selection is empty and the recursion ends there.
        cut.removeSelectedText();
    });
}

namespace {

// A field's label, named as its binding says.
QLabel *fieldLabel(const FieldBinding &f, QWidget &parent)
{
    auto *label = new QLabel(f.label, &parent);
    label->setObjectName(f.labelName);
    return label;
}

// A field's widget of its kind.
QWidget *makeField(const FieldBinding &f, QWidget &parent)
{
    // The caller sets the object name and the place. Each FieldKind needs a case here, since
    // buildFields uses the returned widget at once.
    QWidget *w = nullptr;
    switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Password: {
        auto *line = new QLineEdit(&parent);
        if (f.kind == FieldKind::Password)
            qe::widgets::maskWithStars(*line);
        qe::widgets::limitTyping(*line, f.most);
        w = line;
        break;
    }
    case FieldKind::List:
    case FieldKind::EditableList: {
        auto *list = new QComboBox(&parent);
        qe::widgets::allowTyping(*list, f.kind == FieldKind::EditableList);
        // Lists without words start empty here and have to be filled by someone else before a
        // stored text can find its entry.
        if (f.words)
            for (const auto &[code, word] : f.words->codes)
                list->addItem(word);
        w = list;
        break;
    }
    case FieldKind::CodeList:
        w = new qe::widgets::CodeNameCombo(&parent);
        break;
    case FieldKind::Lines: {
        auto *lines = new QPlainTextEdit(&parent);
        if (f.most > 0)
            limitLength(*lines, f.most);
        w = lines;
        break;
    }
    case FieldKind::Tick:
        // A check box shows its label itself, which is why buildFields makes no separate label for
        // this kind.
        w = new QCheckBox(f.label, &parent);
        break;
    case FieldKind::Date:
        w = new qe::widgets::DateEdit(&parent);
        break;
    case FieldKind::Label: {
        QLabel *label = valueLabel(f.name, &parent);
        // A value shows as the text it is, whatever marks it holds.
        label->setTextFormat(Qt::PlainText);
        w = label;
        break;
    }
    }
    return w;
}

} // namespace

// Expects a form that has no layout yet. Fields are placed in list order, which also decides the
// order of the tabs, as a page is made when its first field comes up. Fields without a page go
// straight onto the form.
void buildFields(QWidget &form, const QList<FieldBinding> &fields)
{
    auto *formGrid = new QGridLayout(&form);
    QTabWidget *tabs = nullptr;
    QHash<QString, QGridLayout *> pages;
    QHash<QString, QHBoxLayout *> groups; // by page and title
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
        if (!f.group.isEmpty()) {
            // The line break keeps page and title apart: page "A" with group "BC" and page "AB"
            // with group "C" would otherwise share one box. The same title on two pages gives two
            // boxes.
            const QString key = f.page + u'\n' + f.group;
            if (!groups.contains(key)) {
                auto *box = new QGroupBox(f.group, grid->parentWidget());
                groups.insert(key, new QHBoxLayout(box));
                // The first field of a group decides where its box stands and how wide it is. Row,
                // column and span of the later ones are not used; they line up from left to right
                // in list order.
                grid->addWidget(box, f.row, 2 * f.column, 1, 2 * f.span);
            }
            QHBoxLayout *row = groups.value(key);
            QWidget &parent = *row->parentWidget();
            QWidget *w = makeField(f, parent);
            w->setObjectName(f.name);
            if (!f.label.isEmpty() && f.kind != FieldKind::Tick)
                row->addWidget(fieldLabel(f, parent));
            row->addWidget(w);
            continue;
        }
        QWidget &parent = *grid->parentWidget();
        QWidget *w = makeField(f, parent);
        w->setObjectName(f.name);
        if (!f.label.isEmpty() && f.kind != FieldKind::Tick)
            grid->addWidget(fieldLabel(f, parent), f.row, 2 * f.column);
        if (f.caption.isEmpty()) {
            // One grid column of the span belongs to the label, so the box gets 2 * span - 1. A
            // field without a label leaves that column empty, and the boxes below each other stay
            // aligned.
            grid->addWidget(w, f.row, 2 * f.column + 1, 1, 2 * f.span - 1);
            continue;
        }
        // Box and caption share one cell so that the caption takes no grid column of its own; the
        // stretch of 1 gives the spare width to the box.
        auto *cell = new QHBoxLayout;
        cell->setContentsMargins(0, 0, 0, 0);
        cell->addWidget(w, 1);
        cell->addWidget(new QLabel(f.caption, &parent));
        grid->addLayout(cell, f.row, 2 * f.column + 1, 1, 2 * f.span - 1);
    }
    // Added last, when the number of rows is known: the tabs go below the fields that stand
    // directly on the form and span its full width. The minimum of 1 keeps the span valid whatever
    // the column count.
    if (tabs)
        formGrid->addWidget(tabs, formGrid->rowCount(), 0, 1, std::max(formGrid->columnCount(), 1));
}

FieldBinding FieldBinding::read(ReadAs how) const
{
    return changed(*this, [&](FieldBinding &f) { f.readAs = how; });
}

FieldBinding FieldBinding::check(const Check &check) const
{
    return changed(*this, [&](FieldBinding &f) { f.checks.append(check); });
}

FieldBinding FieldBinding::length(int n) const
{
    return changed(*this, [&](FieldBinding &f) { f.most = n; });
}

namespace {

// Where a list keeps what its binding declares of the way it shows a stored text.
constexpr char UnlistedRule[] = "qe_unlistedRule";
// Both rules are stored as int. A list that declareShowing never saw has no such property and
// reads as 0, the enumerator with that value.
constexpr char EntriesRule[] = "qe_listEntries";
// Where a check box keeps its rule for other values, and the other value it was shown with
// (none once the box was ticked or unticked since).
constexpr char TickRule[] = "qe_otherTicks";
constexpr char KeptTick[] = "qe_keptTick";

// The position of the entry that holds the text as the list's binding says; -1 when none.
int listEntry(const QComboBox &list, const QString &text)
{
    // A code list searches by its own rules and ignores the EntriesRule property; this is why
    // declareShowing sets the trimming on the widget itself.
    if (auto *codes = qobject_cast<const qe::widgets::CodeNameCombo *>(&list))
        return codes->findCode(text);
    const auto entries = ListEntries(list.property(EntriesRule).toInt());
    if (entries == ListEntries::Exact)
        return list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entries == ListEntries::SpacesTrimmed)
        return qe::widgets::CodeNameCombo::findExact(list, text, qe::Trimming::Spaces);
    if (entries != ListEntries::AfterUnderscore)
        return qe::widgets::CodeNameCombo::findExact(list, text);
    for (int i = 0; i < list.count(); ++i) {
        const QString entry = list.itemText(i);
        const qsizetype underscore = entry.indexOf(u'_');
        // Only the first underscore splits: "A_01" answers to "01", and "A_B_01" to "B_01". An
        // entry without one is compared whole. The entry is trimmed but the sought text is not, so
        // " 01" finds nothing; of several matches the first wins.
        if ((underscore < 0 ? entry : entry.mid(underscore + 1)).trimmed() == text)
            return i;
    }
    return -1;
}

// A list chosen from shows a stored text: its entry selected, or what its binding says of a
// text none holds, the text kept as the list's value until an entry is chosen.
void showInList(QComboBox &list, const QString &text)
{
    const int at = listEntry(list, text);
    // An empty text counts as shown even when no entry is empty: the index is then -1 and nothing
    // is selected. A text kept from the record shown before must go too, or fieldText would still
    // return it.
    if (at >= 0 || text.isEmpty()) {
        list.setCurrentIndex(at);
        qe::widgets::dropUnlisted(list);
        return;
    }
    // The Refused case never reaches the next one, since refuseUnlisted always throws; the list is
    // then left as it was.
    switch (Unlisted(list.property(UnlistedRule).toInt())) {
    case Unlisted::Refused:
        refuseUnlisted(text);
    case Unlisted::FirstEntry:
        // A list without entries has no first entry to select: the showing stops here.
        if (list.count() == 0)
            throw qe::ui::StepFailed(QStringLiteral("无效的属性值"));
        // The first entry is only what the user sees. The stored text is kept below, so reading
        // the field without choosing anything gives back the stored text and not entry 0.
        list.setCurrentIndex(0);
        break;
    case Unlisted::Kept:
        list.setCurrentIndex(-1);
        break;
    case Unlisted::Cleared:
        list.setCurrentIndex(-1);
        qe::widgets::dropUnlisted(list);
        return;
    }
    // Reached for FirstEntry and Kept. fieldText looks for this kept text before it looks at the
    // selected entry.
    qe::widgets::keepUnlisted(list, text);
}

} // namespace

// Call it once for each field, after its widget is made and before a value is shown: it connects a
// signal, and setFieldText relies on the properties set here.
void declareShowing(QWidget &field, const FieldBinding &binding)
{
    if (binding.keptLocked)
        shell::KeepLocked(field);
    if (auto *list = qobject_cast<QComboBox *>(&field)) {
        qe::widgets::fillUnchosen(*list);
        list->setProperty(UnlistedRule, int(binding.unlisted));
        list->setProperty(EntriesRule, int(binding.entries));
        if (auto *codes = qobject_cast<qe::widgets::CodeNameCombo *>(list);
            codes && binding.entries == ListEntries::SpacesTrimmed)
            codes->setTrimming(qe::Trimming::Spaces);
    } else if (auto *tick = qobject_cast<QCheckBox *>(&field)) {
        tick->setProperty(TickRule, int(binding.otherTicks));
        // clicked comes from the user's click and not from setChecked, so showing a record does
        // not wipe the kept value. After a click the box's own state counts.
        if (binding.otherTicks == OtherTick::Kept)
            QObject::connect(tick, &QCheckBox::clicked, tick,
                             [tick] { tick->setProperty(KeptTick, QVariant()); });
    } else if (auto *date = qobject_cast<qe::widgets::DateEdit *>(&field)) {
        date->setEmptyDateShown(binding.showsEmptyDate);
        date->setNoDateTakesToday(binding.noDateToday);
        // Only takes the permission to be empty away; without alwaysADay() the box keeps the
        // setting it was made with.
        if (binding.holdsADay)
            date->setEmptyAllowed(false);
    }
}

// The order of the tests matters, as a code list is also a QComboBox: the kept text comes first,
// then the code, then the plain entry text. A widget of none of these types reads as empty.
QString fieldText(const QWidget &field)
{
    if (auto *line = qobject_cast<const QLineEdit *>(&field))
        return line->text();
    if (auto *list = qobject_cast<const QComboBox *>(&field);
        list && !list->isEditable() && qe::widgets::unlistedText(*list))
        return *qe::widgets::unlistedText(*list);
    // Without a current code, for instance when a text was typed that stands for none, the text
    // itself is returned, trimmed the way the list trims.
    if (auto *codes = qobject_cast<const qe::widgets::CodeNameCombo *>(&field))
        return codes->currentCode().value_or(
            qe::trimmedBy(codes->currentText(), codes->trimming()));
    if (auto *list = qobject_cast<const QComboBox *>(&field))
        return list->currentText();
    if (auto *text = qobject_cast<const QPlainTextEdit *>(&field))
        return text->toPlainText();
    if (auto *tick = qobject_cast<const QCheckBox *>(&field)) {
        // A value other than 1 or 0 that the box could only show as unticked goes back as it was
        // stored, so that saving an untouched record does not turn it into "0".
        if (const QVariant kept = tick->property(KeptTick); kept.isValid())
            return kept.toString();
        return tick->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (auto *date = qobject_cast<const qe::widgets::DateEdit *>(&field))
        return date->isEmpty() ? QString() : date->value().toText();
    if (auto *label = qobject_cast<const QLabel *>(&field))
        return label->text();
    return {};
}

void refuseUnlisted(const QString &text)
{
    throw qe::ui::StepFailed(QStringLiteral("列表中没有此项：%1").arg(text));
}

// Reduces a stored value to "1" or "0" where it can: " 1 " gives "1" under each rule. A stored "2"
// gives "0" under Unticked, stops the step under Refused, and comes back unchanged under Kept.
QString tickText(const QString &stored, OtherTick how)
{
    const QString trimmed = stored.trimmed();
    if (trimmed == u"1" || trimmed == u"0" || how == OtherTick::Unticked)
        return trimmed == u"1" ? QStringLiteral("1") : QStringLiteral("0");
    // An empty value is no value a box cannot take: it shows unticked.
    if (how == OtherTick::Refused && !trimmed.isEmpty())
        throw qe::ui::StepFailed(QStringLiteral("无效的属性值：%1").arg(stored));
    return stored;
}

void setFieldText(QWidget &field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(&field)) {
        qe::widgets::showWhole(*line, text);
    } else if (auto *list = qobject_cast<QComboBox *>(&field)) {
        if (list->isEditable()) {
            // A text the list lacks stands typed, unless the list clears it.
            const int at = listEntry(*list, text);
            // The index is set before the text because selecting an entry overwrites the edit
            // line. With entries read after the underscore, the stored "01" selects "A_01", but
            // the line then shows "01".
            list->setCurrentIndex(at);
            const bool cleared =
                at < 0 && Unlisted(list->property(UnlistedRule).toInt()) == Unlisted::Cleared;
            list->setEditText(cleared ? QString() : text);
        } else {
            showInList(*list, text);
        }
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(&field)) {
        edit->setPlainText(text);
    } else if (auto *tick = qobject_cast<QCheckBox *>(&field)) {
        const QString shown = tickText(text, OtherTick(tick->property(TickRule).toInt()));
        tick->setChecked(shown == u"1");
        // An invalid QVariant removes the property, so a plain 1 or 0 also clears the value kept
        // from the record shown before. Under the Kept rule a "2" leaves the box unticked and is
        // stored here for fieldText.
        tick->setProperty(KeptTick, shown == u"1" || shown == u"0" ? QVariant() : shown);
    } else if (auto *date = qobject_cast<qe::widgets::DateEdit *>(&field)) {
        qe::OleDate value;
        // Reads only the forms that OleDate itself understands; other text empties the box and
        // raises no error.
        date->setValue(qe::OleDate::fromText(text, &value) ? value : qe::OleDate());
    } else if (auto *label = qobject_cast<QLabel *>(&field)) {
        label->setText(text);
    }
}

QString valueText(const qe::widgets::GridCellFormat &format, const QVariant &value)
{
    // The value's own type decides before the column's type, so a date shows as a date in whatever
    // column it stands. With the time of day shown, dateTimeText also handles the zero date, and
    // emptyDateShown is not asked.
    if (value.metaType() == QMetaType::fromType<qe::OleDate>()) {
        const qe::OleDate date = value.value<qe::OleDate>();
        if (format.timeOfDayShown)
            return dateTimeText(date);
        return date.isZero() && !format.emptyDateShown ? QString() : date.toText();
    }
    // Only a value that converts to 1 is ticked; null, 2 and unreadable text all give "0".
    if (format.type == GridCellType::CheckBox)
        return value.toInt() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    return qe::widgets::cellText(format, value);
}

QString shortDateText(const qe::OleDate &date)
{
    return date.isZero() ? QString() : QLocale().toString(date.toDate(), QLocale::ShortFormat);
}

QString shortDateTimeText(const qe::OleDate &time)
{
    return time.isZero() ? QString() : QLocale().toString(time.toDateTime(), QLocale::ShortFormat);
}

// Leaves the clock out at exactly midnight, since a date stored without a time looks the same as
// one stored at 0:00.
QString generalDateTimeText(const qe::OleDate &time)
{
    if (time.isZero())
        return {};
    const QDateTime moment = time.toDateTime();
    const QString day = shortDateText(time);
    if (moment.time() == QTime(0, 0))
        return day;
    const QLocale workstation;
    // In a Qt time format "t" stands for the time zone, which a stored time does not have:
    // "HH:mm:ss t" becomes "HH:mm:ss", and the trim takes the space left over.
    const QString clock = workstation.timeFormat(QLocale::LongFormat).remove(u't').trimmed();
    return day + u' ' + workstation.toString(moment.time(), clock);
}

namespace {

// The date and time of day a text in the workstation's short date and time form gives, its
// two-digit year read as shortDateValue reads one.
std::optional<qe::OleDate> shortDateTimeValue(const QString &text)
{
    const QLocale workstation;
    const QString form = workstation.dateTimeFormat(QLocale::ShortFormat);
    QDateTime time = workstation.toDateTime(text, form);
    if (!time.isValid())
        return std::nullopt;
    // Qt reads a two-digit year as 19xx, so "27" arrives as 1927 and becomes 2027, while "30"
    // stays 1930. A form with four-digit years is left alone, because there 1927 was really
    // written.
    if (!form.contains(u"yyyy") && time.date().year() < 1930)
        time = time.addYears(100);
    return qe::OleDate::fromDateTime(time);
}

// The day a text in the workstation's long date form gives, with or without its weekday
// ("2027年1月9日" on a Chinese workstation).
std::optional<QDate> longDateValue(const QString &text)
{
    const QLocale workstation;
    const QString form = workstation.dateFormat(QLocale::LongFormat);
    // Taking out the weekday can leave its separator behind: "dddd, MMMM d, yyyy" becomes ", MMMM
    // d, yyyy", which would not match a typed date. The loops strip commas and spaces from both
    // ends.
    QString withoutWeekday = form;
    withoutWeekday.remove(QStringLiteral("dddd"));
    while (!withoutWeekday.isEmpty() &&
           (withoutWeekday.front() == u',' || withoutWeekday.front().isSpace()))
        withoutWeekday.remove(0, 1);
    while (!withoutWeekday.isEmpty() &&
           (withoutWeekday.back() == u',' || withoutWeekday.back().isSpace()))
        withoutWeekday.chop(1);
    for (const QString &f : {withoutWeekday, form}) {
        const QDate day = workstation.toDate(text, f);
        if (day.isValid())
            return day;
    }
    return std::nullopt;
}

} // namespace

// The first form that fits wins: the program's own, then the day forms, and last the workstation's
// short date with time. A day form gives the date without a time; no value comes back when nothing
// fits.
std::optional<qe::OleDate> shownDateOf(const QString &text)
{
    qe::OleDate date;
    if (qe::OleDate::fromText(text, &date))
        return date;
    std::optional<QDate> day = dateValue(text);
    if (!day)
        day = shortDateValue(text.trimmed());
    if (!day)
        day = longDateValue(text.trimmed());
    if (!day)
        return shortDateTimeValue(text.trimmed());
    return qe::OleDate::fromDate(*day);
}

// Any time of day in the text is dropped.
std::optional<QDate> shownDayOf(const QString &text)
{
    const std::optional<qe::OleDate> date = shownDateOf(text.trimmed());
    return date ? std::optional(date->toDate()) : std::nullopt;
}

namespace {

// The date a text gives a date property: none for an empty text (unless the binding wants a
// date always); the program's own forms with their time of day, else the day as the
// workstation writes a short date; a text that is no date stops the step with the
// type-mismatch message, or gives none where the binding says so.
qe::OleDate dateOf(const QString &text, NoDate noDate)
{
    const QString trimmed = text.trimmed();
    qe::OleDate date;
    if (trimmed.isEmpty() && noDate == NoDate::Always)
        refuseUnlessTaken(qe::DispatchError::TypeMismatch);
    // An empty text leaves here with the untouched zero date, before any parsing.
    if (trimmed.isEmpty() || qe::OleDate::fromText(trimmed, &date))
        return date;
    // Done here although shownDateOf also tries dateValue, because that one returns only the day.
    // Here the time in the text is kept, and midnight is used when there is none to read.
    if (const std::optional<QDate> day = dateValue(trimmed))
        return qe::OleDate::fromDateTime(QDateTime(*day, timeValue(trimmed).value_or(QTime(0, 0))));
    if (const std::optional<qe::OleDate> shown = shownDateOf(trimmed))
        return *shown;
    if (noDate == NoDate::Empty)
        return {};
    refuseUnlessTaken(qe::DispatchError::TypeMismatch);
    return {};
}

} // namespace

// The property's kind decides the conversion, so noDate matters only for dates and numbers only
// for the numeric kinds. A property the record type does not have is passed over without an error,
// and the record stays unchanged.
void putText(qe::Record &record, const QString &property, const QString &text, NoDate noDate,
             NumberForm numbers)
{
    const qe::Property *p = record.recordType().property(property);
    if (!p)
        return;
    switch (p->kind) {
    case qe::Kind::Text:
    case qe::Kind::Variant:
        refuseUnlessTaken(qe::putProperty(record, property, text));
        return;
    case qe::Kind::Double:
    case qe::Kind::Int16:
    case qe::Kind::Int32:
        refuseUnlessTaken(qe::putProperty(record, property, numericValue(text, numbers)));
        return;
    case qe::Kind::Date:
        refuseUnlessTaken(
            qe::putProperty(record, property, QVariant::fromValue(dateOf(text, noDate))));
        return;
    }
}

// Gives the width in characters, and 0 when the table or column is unknown or the column has no
// character length. Letter case does not matter for the cached names, as both are looked up in
// lower case.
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
        // Stored even when no row came back, so an unknown table is also asked for only once and
        // keeps answering 0.
        widths.insert(key, of);
    }
    return widths.value(key).value(column.toLower());
}

// TypedWhenAdding keeps the text as typed only while a record is being added; in the other modes
// the text goes through spacesTrimmed, as it does for a field with neither typed rule.
QString readText(const QString &text, ReadAs how, WindowMode mode)
{
    const bool typed =
        how == ReadAs::Typed || (how == ReadAs::TypedWhenAdding && mode == WindowMode::Adding);
    return typed ? text : spacesTrimmed(text);
}

} // namespace frame
