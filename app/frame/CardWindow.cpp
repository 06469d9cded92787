/*
 * Drives a card that shows one record of a declared table at a time, with its attached files and
 * the window's own lines. A find reads the row and fills the fields through their bindings; Add
 * and Modify unlock the grids and buttons; Save turns the fields back into column values and
 * inserts or updates the row. Writes of Save and Delete run inside storeWhole, so they commit
 * together or not at all. The window mode steers most of this: setEditing and the save both read
 * it, so the mode must be set before either runs. Derived windows hook in through the virtual
 * steps called between these stages.
 */
#include "CardWindow.h"

#include "AttachmentList.h"
#include "Bindings.h"
#include "NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/OleDate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace frame {

using namespace Qt::StringLiterals;
using toolbar::Command;

namespace {

// Values travel as ? parameters, while callers put table and column names into the text from the
// card's declaration, since a placeholder cannot stand for a name.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// The text a stored value shows in a field that stores it so.
QString shownText(Stored stored, const QVariant &value)
{
    // Tested before the kinds, because a null number would otherwise read as 0 and show as a
    // stored zero.
    if (value.isNull())
        return {};
    switch (stored) {
    // Only the time part counts: columnValues stores times on the day 1899-12-30, so 1899-12-30
    // 08:05:00 shows as 08:05:00.
    case Stored::Time:
        return value.toDateTime().time().toString(u"HH:mm:ss"_s);
    // 1899-12-30 is day zero of OLE dates and stands for no date here, so it shows empty like an
    // invalid one.
    case Stored::DateIfValid: {
        const QDate date = value.toDate();
        return date.isValid() && date != QDate(1899, 12, 30) ? date.toString(u"yyyy-MM-dd"_s)
                                                             : QString();
    }
    case Stored::Number:
        return qe::numberText(value.toDouble());
    case Stored::Text:
        break;
    }
    return valueText({}, value);
}

} // namespace

// The first state of each row holds while viewing, the other two while adding and modifying.
// Form_Load walks the same rows to switch the commands off, so a command added here is also off
// until the first activation.
const QList<CommandRow> &cardCommands()
{
    using S = CommandState;
    static const QList<CommandRow> rows = {
        {Command::Add, S::Right, S::Off, S::Off},    {Command::Update, S::Right, S::Off, S::Off},
        {Command::Delete, S::Right, S::Off, S::Off}, {Command::Query, S::Right, S::Off, S::Off},
        {Command::Save, S::Off, S::On, S::On},       {Command::Null, S::Off, S::On, S::On},
        {Command::Print, S::Off, S::Off, S::Off},    {Command::Refresh, S::Off, S::Off, S::Off},
    };
    return rows;
}

int FindListIndex(const QComboBox &list, const QString &text)
{
    return qe::widgets::CodeNameCombo::findExact(list, text);
}

void placeBeside(QWidget &field, QWidget *extra)
{
    auto *grid = qobject_cast<QGridLayout *>(field.parentWidget()->layout());
    // The cell must be read before the field leaves the grid, because afterwards the grid no
    // longer knows its position. The field's parent has to be laid out by a grid that holds the
    // field.
    int row = 0, col = 0, rows = 1, cols = 1;
    grid->getItemPosition(grid->indexOf(&field), &row, &col, &rows, &cols);
    grid->removeWidget(&field);
    auto *cell = new QHBoxLayout;
    // The stretch of 1 gives spare width to the field; the extra widget keeps its own size.
    cell->addWidget(&field, 1);
    cell->addWidget(extra);
    grid->addLayout(cell, row, col, rows, cols);
}

// The base reads card.form before the card is moved into m_card, since bases are built before
// members. The find box and buttons take m_findPanel as parent, so it must stay declared ahead of
// them in the class.
CardWindow::CardWindow(CardDeclaration card, QWidget *parent)
    : FormWindow(card.form, nullptr, parent), m_card(std::move(card)),
      m_findPanel(new QFrame(this)), m_qcode(new QLineEdit(m_findPanel)),
      m_findOk(new QPushButton(u"确定"_s, m_findPanel)),
      m_findCancel(new QPushButton(u"取消"_s, m_findPanel))
{
    addBody(&form());
    // A field of several lines shows four of them; the tab strip takes the rest of the card.
    for (QPlainTextEdit *lines : form().findChildren<QPlainTextEdit *>())
        lines->setMaximumHeight(lines->fontMetrics().lineSpacing() * 4 + 12);
    // The list gets functions rather than texts, so it reads the number and key from the boxes at
    // the moment it asks, whichever record is shown then.
    m_attachments = new AttachmentList(
        {.docType = m_card.attachmentType,
         .number = [this] { return numberBox().text(); },
         .storedName = [this] { return field<QLineEdit>(m_card.keyField).text(); },
         .editsHeaders = m_card.attachmentHeadersEdited});
    QWidget &attachmentPage = page(u"附件"_s);
    (new QVBoxLayout(&attachmentPage))->addWidget(m_attachments);
    // page() returns an existing tab of the same name, so a declaration that lists "附件" to place
    // it does not create a second one.
    for (const QString &name : m_card.pages)
        page(name);
    if (auto *tabs = form().findChild<QTabWidget *>(u"SSTab1"_s)) {
        // Puts each declared page at its declared index. With tabs 附件, A, B and pages A, B, 附件,
        // the first pass gives A, 附件, B and the second A, B, 附件. Tabs the declaration does not
        // name end up behind the declared ones.
        for (int at = 0; at < m_card.pages.size(); ++at)
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == m_card.pages[at])
                    tabs->tabBar()->moveTab(i, at);
        // Moving tabs does not change which page is current, so the first one is selected
        // explicitly.
        tabs->setCurrentIndex(0);
    }

    // The find panel lies over the card, hidden until Query opens it.
    m_findPanel->setObjectName(u"Picture1"_s);
    m_findPanel->setFrameShape(QFrame::Box);
    // Without its own background the fields under the panel would show through it.
    m_findPanel->setAutoFillBackground(true);
    m_qcode->setObjectName(u"Qcode"_s);
    m_findOk->setObjectName(u"Command1"_s);
    m_findCancel->setObjectName(u"Command2"_s);
    auto *panel = new QVBoxLayout(m_findPanel);
    panel->addWidget(new QLabel(u"查找"_s, m_findPanel));
    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(m_card.findCaption, m_findPanel));
    keyRow->addWidget(m_qcode);
    panel->addLayout(keyRow);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_findOk);
    buttons->addWidget(m_findCancel);
    panel->addLayout(buttons);
    m_findPanel->hide();

    commands().on(Command::Query, [this] { QureyClick(); });
    handle(m_findOk, &QPushButton::clicked, [this](bool) { Command1Click(); });
    // Enter in the find box finds, as "确定" does.
    handle(m_qcode, &QLineEdit::returnPressed, [this] { Command1Click(); });
    handle(m_findCancel, &QPushButton::clicked, [this](bool) { closeFindPanel(); });
}

QWidget &CardWindow::page(const QString &name)
{
    auto *tabs = form().findChild<QTabWidget *>(u"SSTab1"_s);
    if (!tabs) {
        tabs = new QTabWidget(&form());
        tabs->setObjectName(u"SSTab1"_s);
        auto *grid = static_cast<QGridLayout *>(form().layout());
        // rowCount() is the first row past the existing ones, so the strip lands below the fields
        // and spans all their columns.
        grid->addWidget(tabs, grid->rowCount(), 0, 1, std::max(grid->columnCount(), 1));
    }
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == name)
            return *tabs->widget(i);
    auto *made = new QWidget(tabs);
    tabs->addTab(made, name);
    return *made;
}

// When no number field is declared this is the key box itself, so a new record's number appears
// there.
QLineEdit &CardWindow::numberBox() const
{
    return field<QLineEdit>(m_card.numberField.isEmpty() ? m_card.keyField : m_card.numberField);
}

void CardWindow::trappedCard(const std::function<void()> &handler)
{
    ErrorBox box = errorBox();
    box.valueTooLong = u"你输入的内容过长，请检查"_s;
    trapped(handler, box);
}

// setEditing(false) follows loadOwnSteps so that grids a window creates in its steps are found and
// locked too. The commands go off last, after everything that might have set them.
void CardWindow::Form_Load()
{
    fields().limitToTable(m_card.table);
    FormWindow::Form_Load();
    emptyCard();
    loadOwnSteps();
    setEditing(false);
    for (const CommandRow &row : cardCommands())
        commands().set(row.command, CommandState::Off);
}

void CardWindow::Form_Activate()
{
    // Every step runs whatever the one before did, and nothing is shown.
    try {
        // The window's own rights step, so what it adds to the rights follows them too.
        rightsStep();
    } catch (...) {
    }
    // The window can be activated again in the middle of an edit, and the rights step looks at
    // rights; these three are therefore switched off again unless the card is viewing.
    if (windowMode() != WindowMode::Viewing)
        for (Command c : {Command::Add, Command::Update, Command::Delete})
            commands().set(c, CommandState::Off);
}

// isEnabled() is also false when a parent of the key box is disabled, so under Disabled the panel
// may open then as well.
bool CardWindow::keyBoxPasses() const
{
    const auto &key = field<QLineEdit>(m_card.keyField);
    return m_card.keyBoxTest == KeyBoxTest::Disabled ? !key.isEnabled() : key.isReadOnly();
}

void CardWindow::QureyClick()
{
    if (windowMode() != WindowMode::Viewing || !keyBoxPasses())
        return;
    m_qcode->clear();
    m_qcode->setReadOnly(false);
    // No add, edit or delete can start from the toolbar while the panel is open; closeFindPanel
    // restores the commands.
    for (Command c : {Command::Add, Command::Update, Command::Delete})
        commands().set(c, CommandState::Off);
    // The panel is in no layout, so it is sized and placed on each opening. In a window of 800 by
    // 600 a panel of 200 by 150 goes to x = 300, y = 150.
    m_findPanel->resize(m_findPanel->sizeHint());
    m_findPanel->move((width() - m_findPanel->width()) / 2, (height() - m_findPanel->height()) / 3);
    m_findPanel->show();
    m_findPanel->raise();
    m_qcode->setFocus();
}

void CardWindow::Command1Click()
{
    // If the find itself throws, closeFindPanel is skipped and the panel stays open with the key
    // still typed.
    trappedCard([this] {
        if (findRecord(m_qcode->text().trimmed())) {
            // An attachment list that cannot be read says so and keeps the lines read; the
            // window's other lists are still read and the panel closes.
            trapped([this] { m_attachments->load(); });
            loadOwnLists();
        } else {
            qe::ui::msgBox(u"没有找到记录存在"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        }
        closeFindPanel();
    });
}

// Goes through the find box even when the panel is hidden, so both ways of finding share the
// trimming, the message and the loading of lists.
void CardWindow::findByKey(const QString &key)
{
    m_qcode->setText(key);
    Command1Click();
}

// Applies the viewing commands whatever the mode is, so a caller must already have left adding or
// modifying; NullClick sets the mode first for this reason.
void CardWindow::closeFindPanel()
{
    m_findPanel->hide();
    commands().apply(WindowMode::Viewing, true);
}

void CardWindow::setEditing(bool editing)
{
    using Mode = qe::widgets::Grid::OperationMode;
    // Relies on the mode already being set. With editedGrids A, B and modifiedGrids B, adding
    // opens both grids and modifying opens only B.
    const QStringList &edited =
        windowMode() == WindowMode::Modifying && !m_card.modifiedGrids.isEmpty()
            ? m_card.modifiedGrids
            : m_card.editedGrids;
    // Locking reaches every grid, listed or not, while unlocking reaches only the listed ones; the
    // rest stay as they were last locked.
    for (qe::widgets::Grid *grid : findChildren<qe::widgets::Grid *>())
        if (edited.isEmpty() || edited.contains(grid->objectName()) || !editing)
            grid->setOperationMode(editing ? Mode::Normal : Mode::ExtendedSelection);
    m_attachments->setEditing(editing);
    for (const QString &name : m_card.furtherButtons)
        if (auto *button = findChild<QPushButton *>(name))
            button->setEnabled(editing);
}

void CardWindow::emptyCard()
{
    shell::ClearForm(form());
    emptyGrids();
}

void CardWindow::emptyGrids()
{
    for (qe::widgets::Grid *grid : findChildren<qe::widgets::Grid *>())
        grid->setMaxRows(0);
    m_attachments->clear();
}

void CardWindow::clearListSelections()
{
    for (QComboBox *list : findChildren<QComboBox *>())
        shell::ClearChoice(*list);
}

void CardWindow::UpdateClick()
{
    // An empty key box means no record is shown, so there is nothing to modify.
    if (field<QLineEdit>(m_card.keyField).text().isEmpty())
        return;
    setMode(WindowMode::Modifying);
    setEditing(true);
}

void CardWindow::AddClick()
{
    // Emptying comes before setAddDefaults, or it would wipe the defaults just filled in.
    emptyCard();
    setMode(WindowMode::Adding);
    setAddDefaults();
    setEditing(true);
}

void CardWindow::NullClick()
{
    // The old mode is kept because it decides, after the switch to viewing, what the card returns
    // to.
    const WindowMode was = windowMode();
    setMode(WindowMode::Viewing);
    setEditing(false);
    emptyGrids();
    // A record being added was never stored, so the card is just emptied. A modified one is read
    // again by its key, which replaces the typed changes with the stored values.
    if (was == WindowMode::Adding)
        emptyCard();
    else
        findByKey(field<QLineEdit>(m_card.keyField).text());
}

void CardWindow::DeleteClick()
{
    trappedCard([this] {
        const QString shown = field<QLineEdit>(m_card.keyField).text();
        setMode(WindowMode::Viewing);
        if (shown.trimmed().isEmpty()) {
            commands().set(Command::Delete, CommandState::Off);
            return;
        }
        // No icon, under the program's own title.
        if (qe::ui::msgBox(u"您确实需要删除%1的记录吗？"_s.arg(shown), qe::ui::Buttons::OkCancel,
                           qe::ui::Icon::None, qe::ui::programTitle()) != qe::ui::Answer::Ok)
            return;
        // Filled inside the transaction and told after it. When storeWhole returns false with this
        // still empty, a database error was the cause and has its own message, so nothing more is
        // said.
        QString refusal;
        if (storeWhole([&] {
                refusal = deleteRefusal(shown.trimmed());
                if (!refusal.isEmpty())
                    return false;
                deleteRecord(shown.trimmed());
                return true;
            }))
            emptyCard();
        else if (!refusal.isEmpty())
            say(refusal);
    });
}

void CardWindow::SaveClick()
{
    trappedCard([this] {
        if (m_attachments->waitsForPlace()) {
            say(u"附件没有保存"_s);
            return;
        }
        // The window's own checks run only once the fields' checks have passed, so they can count
        // on checked fields.
        if (!fields().check(Check::OnSave) || !checkOwnFields())
            return;
        // The row, its attachments and its lines are written whole or not at all. A new
        // record's number shows only once it is stored: a save that failed leaves the box as
        // it was, so no line button files anything under a number no record holds.
        const QString shownNumber = numberBox().text();
        bool missing = false;
        bool stored = false;
        try {
            stored = storeWhole([&] {
                // A deadlock runs this work again from the top, so the result of an earlier run
                // must not carry over.
                missing = false;
                if (windowMode() == WindowMode::Adding) {
                    if (!insertRecord())
                        return false;
                } else if (windowMode() == WindowMode::Modifying) {
                    missing = !updateRecord();
                }
                // A record another workstation deleted meanwhile keeps nothing of this save:
                // its attachments and lines would be filed under a number no record has.
                if (!missing) {
                    m_attachments->save();
                    saveOwnLines();
                }
                // A missing record still counts as a finished run: nothing was written, and the
                // code below tells the clerk and leaves editing. Only a refusal by insertRecord
                // returns false, which keeps the card in adding.
                return true;
            });
        } catch (...) {
            // insertRecord puts the number into the box before the commit. If 42 was shown and the
            // save is then undone, the box goes back to its earlier text.
            numberBox().setText(shownNumber);
            throw;
        }
        if (!stored) {
            numberBox().setText(shownNumber);
            return;
        }
        // The list and the grids take over the stored state only here, after the commit, as an
        // undone save must leave them unchanged.
        if (!missing) {
            m_attachments->saved();
            ownLinesSaved();
        }
        if (missing)
            qe::ui::msgBox(u"更新的记录不存在，更新失败"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Critical);
        setMode(WindowMode::Viewing);
        setEditing(false);
    });
}

bool CardWindow::storeWhole(const std::function<bool()> &work)
{
    ErrorBox box = errorBox();
    box.valueTooLong = u"你输入的内容过长，请检查"_s;
    // True becomes 1 and false becomes 2, and only 1 counts as stored, so refused work and any
    // other result of the runner both read as false.
    return qe::db::atomically(trapIn(box), 0, [&]() -> qint16 { return work() ? 1 : 2; }) == 1;
}

QList<std::pair<QString, QVariant>> CardWindow::columnValues() const
{
    QList<std::pair<QString, QVariant>> values;
    const QVariantMap texts = fields().values();
    const QString number = m_card.numberField.isEmpty() ? m_card.keyField : m_card.numberField;
    for (const FieldBinding &f : fields().fields()) {
        // Leaves out fields bound to no column and the number, which insertRecord adds itself and
        // updateRecord uses in its where clause.
        if (f.property.isEmpty() || f.name == number)
            continue;
        const QString text = texts.value(f.property).toString();
        switch (m_card.stored.value(f.name, Stored::Text)) {
        case Stored::Number:
            values.append({f.property, numericValue(text)});
            break;
        case Stored::Time: {
            // Throwing here, before the insert or update is sent, ends the save; a text that is no
            // time is never replaced by a default.
            const std::optional<QTime> time = timeValue(text);
            if (!time)
                throw qe::ui::StepFailed(u"类型不匹配: %1"_s.arg(text));
            values.append({f.property, QDateTime(QDate(1899, 12, 30), *time)});
            break;
        }
        // A text that is no date appends nothing, so the column is absent from the statement: an
        // update keeps the old value and an insert takes the column's default.
        case Stored::DateIfValid:
            // As dates are typed or in the workstation's short date form.
            if (const std::optional<qe::OleDate> date = shownDateOf(text))
                values.append({f.property, date->toDate()});
            break;
        case Stored::Text:
            // A date field without a date writes the empty date; an empty field stored only
            // when it holds something is not written.
            if (f.kind == FieldKind::Date && text.isEmpty())
                values.append({f.property, qe::oleEpoch()});
            else if (!f.nullWhenEmpty || !text.isEmpty())
                values.append({f.property, text});
            break;
        }
    }
    return values;
}

void CardWindow::showRow(qe::db::Cursor &row, const QStringList &onlyColumns)
{
    for (const FieldBinding &f : fields().fields()) {
        if (f.property.isEmpty() || (!onlyColumns.isEmpty() && !onlyColumns.contains(f.property)))
            continue;
        // A column the cursor does not return gives an empty text, which clears the field unless
        // emptyKeeps leaves it alone.
        const int at = row.indexOf(f.property);
        const QString text =
            at < 0 ? QString()
                   : shownText(m_card.stored.value(f.name, Stored::Text), row.value(at));
        if (f.emptyKeeps && text.isEmpty())
            continue;
        // A list of words shows the word of the code stored.
        setFieldText(field(f.name), f.words ? f.words->wordOf(text) : text);
    }
}

QString CardWindow::findColumn() const
{
    return m_card.findColumn.isEmpty() ? m_card.keyColumn : m_card.findColumn;
}

bool CardWindow::findRecord(const QString &key)
{
    // Only the first matching row is shown. Without a match the fields are not touched, so the
    // earlier record stays on the card.
    qe::db::Cursor row =
        run(u"select * from %1 where %2 = ?"_s.arg(m_card.table, findColumn()), {key});
    if (!row.next())
        return false;
    showRow(row);
    return true;
}

bool CardWindow::insertRecord()
{
    // The largest number plus one; a number another workstation took meanwhile is passed for
    // the next, a few times at most.
    const QList<std::pair<QString, QVariant>> values = columnValues();
    QStringList columns{m_card.keyColumn};
    // The 0 only holds the first place for the number. Each attempt overwrites params[0], so the
    // statement and the other values are built once.
    QVariantList params{0};
    for (const auto &[column, value] : values) {
        columns.append(column);
        params.append(value);
    }
    // One ? per column, as in "insert into T (N, A, B) values (?, ?, ?)"; columns and params must
    // stay in the same order.
    const QString insert = u"insert into %1 (%2) values (%3)"_s.arg(
        m_card.table, columns.join(u", "_s), QStringList(columns.size(), u"?"_s).join(u", "_s));
    // A plain select repeated in the same transaction may return the old maximum and collide
    // again, which is why later attempts use the locking read.
    for (int attempt = 1;; ++attempt) {
        // After a collision the largest is read as stored now, past the save's snapshot.
        qe::db::Cursor largest =
            run(u"select max(%1) from %2%3"_s.arg(m_card.keyColumn, m_card.table,
                                                  attempt > 1 ? u" lock in share mode"_s
                                                              : QString()));
        // On an empty table max() still returns one row, holding null, which converts to 0, so the
        // first number is 1; a maximum of 41 gives 42.
        largest.next();
        const qlonglong number = largest.value(0).toLongLong() + 1;
        numberBox().setText(QString::number(number));
        params[0] = number;
        try {
            run(insert, params);
            return true;
        } catch (const qe::db::DbError &e) {
            // Only a duplicate key leads to another attempt. Any other error, or a duplicate on
            // the fifth try, goes to the caller and undoes the save.
            if (!e.isDuplicateKey() || attempt == 5)
                throw;
        }
    }
}

bool CardWindow::updateRecord()
{
    const QString number = numberBox().text().trimmed();
    // Read under the save's lock, so a record deleted after this read cannot leave the save
    // filing attachments and lines under a number no record has.
    if (!run(u"select 1 from %1 where %2 = ? for update"_s.arg(m_card.table, m_card.keyColumn),
             {number})
             .next())
        return false;
    // Builds the assignments and their values side by side; the number goes in last, matching the
    // ? of the where clause, as in "set A = ?, B = ? where N = ?".
    QStringList sets;
    QVariantList params;
    for (const auto &[column, value] : columnValues()) {
        sets.append(column + u" = ?"_s);
        params.append(value);
    }
    params.append(number);
    run(u"update %1 set %2 where %3 = ?"_s.arg(m_card.table, sets.join(u", "_s), m_card.keyColumn),
        params);
    return true;
}

void CardWindow::deleteRecord(const QString &key)
{
    run(u"delete from %1 where %2 = ?"_s.arg(m_card.table, findColumn()), {key});
    // Attachment rows are tied to the record by document type and number, and the number comes
    // from the box. The card must therefore still show the record here; DeleteClick empties it
    // only after the transaction.
    run(u"delete from t_atc1 where F_DocType = ? and F_AbsEntry = ?"_s,
        {m_card.attachmentType, qlonglong(numericValue(numberBox().text()))});
}

} // namespace frame
