/*
 * Keeps the messages of t_message behind a tree of groups and titles. A click on an entry goes
 * through the rights check and then reads that message into the boxes, which adding, modifying and
 * deleting work on. The code box carries the identity of the shown message: nodeClick fills it,
 * and the update and the delete find their row by it. Saving, cancelling and deleting reload the
 * tree from the database, so it also picks up what other workstations changed.
 */
#include "FrmAMessage.h"

#include "ReportGroups.h"
#include "app/frame/Bindings.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/NodeTree.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace commonapp {

using frame::Check;

namespace {

// Makes a field of the top row. The name given here is the one the constructor looks the widget up
// by, so the two have to stay the same.
frame::FieldBinding box(const char *name, const char *label, int column)
{
    return frame::field(QString::fromLatin1(name), {}, QString::fromUtf8(label)).at(0, column);
}

// Name, type and text must be filled before a save. Code, date and author carry no check, as
// AddClick and SaveClick supply them.
frame::FormDeclaration messages()
{
    return {
        .window = {.formName = QStringLiteral("FrmAMessage"),
                   .caption = QStringLiteral("消息管理"),
                   .logCode = QStringLiteral("Aap047")},
        .toolbarName = QStringLiteral("tlbmessage"),
        .fields = {box("code", "编号", 0),
                   box("txtname", "名称", 2)
                       .read(frame::ReadAs::Trimmed)
                       .check(Check::required(QStringLiteral("名称不能为空，请输入"))),
                   box("cboType", "类别", 4)
                       .as(frame::FieldKind::EditableList)
                       .read(frame::ReadAs::Trimmed)
                       .check(Check::required(QStringLiteral("类型不能为空，请输入"))),
                   box("creatdate", "时间", 6), box("owner", "作者", 8),
                   frame::field(QStringLiteral("txtmessage"), {}, QStringLiteral("内容"))
                       .as(frame::FieldKind::Lines)
                       .read(frame::ReadAs::Trimmed)
                       .check(Check::required(QStringLiteral("内容不能为空，请输入")))
                       .at(1, 0, 9)},
        .activationAppliesRights = true,
    };
}

// A date typed in the date box, as dates are typed or in the workstation's short form, or
// none: a text that is no date leaves the stored one.
std::optional<QDate> typedDate(const QString &text)
{
    return frame::shownDayOf(text);
}

} // namespace

// The box pointers are borrowed from the form, which built the widgets from the declaration; a
// field renamed there has to be renamed in these lookups too.
FrmAMessage::FrmAMessage(QWidget *parent)
    : FormWindow(messages(), nullptr, parent), m_tree(new qe::widgets::NodeTree)
{
    code = &field<QLineEdit>(QStringLiteral("code"));
    txtname = &field<QLineEdit>(QStringLiteral("txtname"));
    cboType = &field<QComboBox>(QStringLiteral("cboType"));
    creatdate = &field<QLineEdit>(QStringLiteral("creatdate"));
    owner = &field<QLineEdit>(QStringLiteral("owner"));
    txtmessage = &field<QPlainTextEdit>(QStringLiteral("txtmessage"));
    m_tree->setObjectName(QStringLiteral("tremessage"));
    auto *caption = new QPushButton(QStringLiteral("消息管理器"));
    caption->setObjectName(QStringLiteral("Command1"));
    addTreeBody(caption, m_tree, &form(), 1, 3);
    resize(860, 480);
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *node) { nodeClick(node); });
}

void FrmAMessage::Form_Load()
{
    // Filling an empty combo box selects its first entry, so clearFields has to come after this
    // for the window to open with no type chosen.
    cboType->addItems(reportGroups(QStringLiteral("OA")));
    LoadMessageTree();
    clearFields();
    setMode(frame::WindowMode::Viewing);
}

bool FrmAMessage::showsRecord() const
{
    // A tree of six nodes or fewer keeps Modify and Delete off, whatever the rights.
    return m_tree->nodeCount() > 6;
}

// Supplies the entries of one group as pairs of key and title. The key is the code followed by
// "OA", so message 17 gets "17OA"; nodeClick cuts the same two characters off again, and the two
// places have to change together.
void FrmAMessage::LoadMessageTree()
{
    buildGroupTree(*m_tree, QStringLiteral("OA"), [](const QString &group) {
        QList<std::pair<QString, QString>> entries;
        for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(
                 {QStringLiteral("select f_code, f_name from t_message where f_type = ?"),
                  {group}});
             c.next();)
            entries.append({c.value(0).toString() + QStringLiteral("OA"), c.value(1).toString()});
        return entries;
    });
}

void FrmAMessage::clearFields()
{
    for (QLineEdit *box : {code, txtname, creatdate, owner})
        box->clear();
    cboType->setCurrentIndex(-1);
    // The type box is editable, so text typed into it is emptied along with the choice.
    cboType->clearEditText();
    txtmessage->clear();
}

// The rights check comes before the query, so a message the user may not open is never read into
// the boxes.
void FrmAMessage::nodeClick(QTreeWidgetItem *node)
{
    try {
        if (!mayOpenEntry(*m_tree, node, {}) || !node->isSelected())
            return;
        // "17OA" becomes "17", which is then bound as a number.
        const QString number = m_tree->key(node).chopped(2); // the key is the code and "OA"
        qe::db::Cursor c = qe::db::Connection::ofThread().exec(
            {QStringLiteral("select f_code, f_name, f_type, f_creatdate, f_owner, f_message "
                            "from t_message where f_code = ?"),
             {number.toLongLong()}});
        // A message deleted since the tree was loaded yields no row, and the boxes keep what they
        // showed.
        if (!c.next())
            return;
        code->setText(c.value(0).toString());
        txtname->setText(c.value(1).toString());
        cboType->setCurrentText(c.value(2).toString());
        const QDate date = c.value(3).toDate();
        // The epoch date stands for "no date": SaveClick stores it when a new message has no
        // readable date, and here it is shown as an empty box.
        creatdate->setText(date.isValid() && date > qe::oleEpoch()
                               ? QLocale().toString(date, QLocale::ShortFormat)
                               : QString());
        owner->setText(c.value(4).toString());
        txtmessage->setPlainText(c.value(5).toString());
    } catch (const qe::db::DbError &) {
        // A click that fails ends without a word.
    }
}

void FrmAMessage::TreeviewClick()
{
    trapped([this] { nodeClick(m_tree->currentItem()); },
            {.icon = qe::ui::Icon::Critical, .title = windowTitle()});
}

void FrmAMessage::AddClick()
{
    FormWindow::AddClick();
    // The user cannot type a code, because SaveClick assigns it when the message is stored.
    code->setReadOnly(true);
    txtname->clear();
    txtmessage->clear();
    cboType->setCurrentIndex(-1);
    cboType->clearEditText();
    // The date comes from the server, so a wrong workstation clock does not get into it.
    creatdate->setText(QLocale().toString(shell::GetServerDate().toDate(), QLocale::ShortFormat));
    owner->setText(shell::Session::current().loginName);
    txtname->setFocus();
}

void FrmAMessage::UpdateClick()
{
    // An empty name is taken as the sign that no message is shown, since a stored one had to pass
    // the name check.
    if (txtname->text().isEmpty()) {
        say(QStringLiteral("请选择需要修改的记录"));
        return;
    }
    FormWindow::UpdateClick();
    code->setReadOnly(true);
    // The title is fixed once stored. The update statement still writes f_name, with the unchanged
    // text of this box.
    txtname->setReadOnly(true);
}

void FrmAMessage::SaveClick()
{
    if (!fields().check(Check::OnSave))
        return;
    const std::optional<QDate> date = typedDate(creatdate->text());
    // The order follows the placeholders shared by both statements: name, type, message, owner.
    // The insert puts the code before them and the date after; the update puts the optional date
    // and then the code after them.
    const qe::db::Params values{txtname->text().trimmed(), cboType->currentText().trimmed(),
                                txtmessage->toPlainText().trimmed(), owner->text()};
    qe::db::Connection &db = qe::db::Connection::ofThread();
    if (windowMode() == frame::WindowMode::Adding) {
        // The next code is read locked and inserted in one transaction, so the code box shows
        // the message stored here, never one another workstation added just after it.
        qint64 added = 0;
        // Any result but 1 returns with the window still adding and the typed text in place, so
        // the user can save again.
        if (qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
                qe::db::Cursor next = db.exec({QStringLiteral(
                    "select coalesce(max(f_code), 0) + 1 from t_message for update")});
                // The first message of an empty table gets code 1; with 41 as the highest code the
                // new one gets 42.
                added = next.next() ? next.value(0).toLongLong() : 1;
                qe::db::Params row{added};
                row << values << (date ? QVariant(*date) : QVariant(qe::oleEpoch()));
                db.exec({QStringLiteral("insert into t_message (f_code, f_name, f_type, "
                                        "f_message, f_owner, f_creatdate) values "
                                        "(?, ?, ?, ?, ?, ?)"),
                         row});
                return 1;
            }) != 1)
            return;
        // Shown after the transaction has succeeded, so the box never holds a code that was not
        // stored.
        code->setText(QString::number(added));
    } else {
        qe::db::Params row = values;
        // With a readable date the statement ends in "f_owner = ?, f_creatdate = ? where f_code =
        // ?"; without one the middle part is left out. The date value is appended under the same
        // condition, which keeps values and placeholders in step.
        QString dateColumn;
        if (date) {
            dateColumn = QStringLiteral(", f_creatdate = ?");
            row << *date;
        }
        row << code->text().trimmed().toLongLong();
        // A message another workstation deleted meanwhile is not written again: the clerk is
        // told and keeps modifying.
        if (db.exec({QStringLiteral("update t_message set f_name = ?, f_type = ?, "
                                    "f_message = ?, f_owner = ?%1 where f_code = ?")
                         .arg(dateColumn),
                     row})
                .numRowsAffected() == 0)
            return say(changedMeanwhileText(ChangedMeanwhile::RecordGone));
    }
    // The reload brings in a new message or moves one whose type changed. The boxes are not
    // cleared, so the saved message stays in view.
    LoadMessageTree();
    setMode(frame::WindowMode::Viewing);
}

// Drops what was typed without asking; the reloaded tree and emptied boxes leave no message
// chosen.
void FrmAMessage::NullClick()
{
    LoadMessageTree();
    setMode(frame::WindowMode::Viewing);
    clearFields();
}

void FrmAMessage::DeleteClick()
{
    // Editing ends before anything is asked, so a refused delete leaves the window in viewing mode
    // as well.
    setMode(frame::WindowMode::Viewing);
    const QString name = txtname->text();
    if (name.isEmpty()) {
        say(QStringLiteral("请选择需要删除的记录"));
        return;
    }
    // No icon, under the program's own title.
    if (qe::ui::msgBox(QStringLiteral("您确实需要删除%1的记录吗？").arg(name),
                       qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                       qe::ui::programTitle()) == qe::ui::Answer::Ok)
        qe::db::Connection::ofThread().exec(
            {QStringLiteral("delete from t_message where f_code = ?"),
             {code->text().trimmed().toLongLong()}});
    // Runs after a refusal too. The tree is reloaded before the commands are refreshed because
    // showsRecord counts its nodes, and the boxes are emptied so that no deleted message remains
    // to be modified.
    LoadMessageTree();
    refreshCommands();
    clearFields();
}

} // namespace commonapp
