/*
 * Runs the document register: a card over t_docmanager beside a tree of document groups. The
 * declaration in documents() gives CardWindow its fields, table and key, and the overrides add the
 * group rights, the document log and the refresh of the tree. A document is opened either from the
 * tree, which also logs the reading, or by the search, which checks the group's right first.
 * Creating and modifying add their log entries just before the base class saves the card. The tree
 * is rebuilt after a save, a void or a delete, since each can change what it lists.
 */
#include "FrmADocmanager.h"

#include "ReportGroups.h"
#include "app/frame/AttachmentList.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSSpecRight.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace commonapp {

using frame::Check;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;

namespace {

// The order matters: setAddDefaults selects a new document's status by its position in this list.
const QStringList fixedStatuses = {QStringLiteral("公布"), QStringLiteral("内部"),
                                   QStringLiteral("保密")};
const QStringList fixedKinds = {QStringLiteral("电子文档"), QStringLiteral("电子表格"),
                                QStringLiteral("图片文件"), QStringLiteral("视频文件"),
                                QStringLiteral("音乐文件"), QStringLiteral("扫描文件")};
const QString documentType = QStringLiteral("docmanager");

// Runs on the calling thread's connection, so a statement issued during a save belongs to the same
// transaction as the save.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// Field and column names are ASCII, while labels are Chinese and need the UTF-8 conversion.
frame::FieldBinding box(const char *name, const char *column, const char *label, int row, int col)
{
    return field(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromUtf8(label))
        .at(row, col);
}

// The log field is locked for the user but still bound to its column, so the text that
// insertRecord and updateRecord put into it is stored with the card.
frame::CardDeclaration documents()
{
    return {
        .form =
            {.window = {.formName = QStringLiteral("FrmADocmanager"),
                        .caption = QStringLiteral("文件管理"),
                        .logCode = QStringLiteral("Aap048")},
             .toolbarName = QStringLiteral("tlbAdocmanager"),
             .fields =
                 {box("doccode", "f_doccode", "编号", 0, 0),
                  box("doctype", "f_doctype", "类型", 0, 2)
                      .as(FieldKind::List)
                      .read(ReadAs::Trimmed)
                      .check(Check::required(QStringLiteral("类型不能为空，请填写"))),
                  box("docname", "f_docname", "名称", 1, 0)
                      .read(ReadAs::Trimmed)
                      .length(50)
                      .check(Check::required(QStringLiteral("名称不能为空，请填写"))),
                  box("statusnum", "f_statusnum", "状态", 1, 2)
                      .as(FieldKind::EditableList)
                      .read(ReadAs::Trimmed),
                  box("docproperty", "F_docproperty", "属性", 2, 0).as(FieldKind::EditableList),
                  box("docnum", "f_docnum", "档案号", 2, 2),
                  box("createdby", "f_createdby", "更新人", 3, 0)
                      .as(FieldKind::List)
                      .read(ReadAs::Trimmed),
                  box("owner", "f_owner", "所有人", 3, 2).as(FieldKind::List).read(ReadAs::Trimmed),
                  box("dateupdate", "f_dateupdate", "更新日期", 4, 0),
                  box("dockey", "f_dockey", "关键字", 5, 0).as(FieldKind::Lines).at(5, 0, 3),
                  field(QStringLiteral("docabstract"), QStringLiteral("f_docabstract"),
                        QStringLiteral("摘要"))
                      .as(FieldKind::Lines)
                      .on(QStringLiteral("描述")),
                  field(QStringLiteral("descriptio"), QStringLiteral("f_descriptio"),
                        QStringLiteral("注释"))
                      .as(FieldKind::Lines)
                      .on(QStringLiteral("描述"))
                      .at(1, 0),
                  field(QStringLiteral("doclog"), QStringLiteral("f_doclog"), {})
                      .as(FieldKind::Lines)
                      .locked()
                      .on(QStringLiteral("日志"))},
             .commands = frame::cardCommands()},
        .findCaption = QStringLiteral("编号"),
        .keyField = QStringLiteral("doccode"),
        .table = QStringLiteral("t_docmanager"),
        .keyColumn = QStringLiteral("f_doccode"),
        .attachmentType = documentType,
        // The register edits no grid's headers.
        .attachmentHeadersEdited = false,
    };
}

} // namespace

FrmADocmanager::FrmADocmanager(QWidget *parent)
    : CardWindow(documents(), parent), m_tree(new qe::widgets::NodeTree)
{
    // The code and the update date are not typed by the user; shownCode relies on the first
    // holding nothing but the record's number.
    field<QLineEdit>(QStringLiteral("doccode")).setEnabled(false);
    field<QLineEdit>(QStringLiteral("dateupdate")).setEnabled(false);
    // A new document starts in the group of the document shown before.
    shell::KeepChoiceThroughClear(field<QComboBox>(QStringLiteral("doctype")));
    m_tree->setObjectName(QStringLiteral("tredocmanager"));
    auto *caption = new QPushButton(QStringLiteral("文件管理"));
    caption->setObjectName(QStringLiteral("Cmd1"));
    addTreeBody(caption, m_tree, &form(), 1, 3);
    resize(900, 560);
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *node) { nodeClick(node); });
}

// Gives 0 for an empty box, which DeleteClick takes as the sign of an empty card.
qlonglong FrmADocmanager::shownCode() const
{
    return field<QLineEdit>(QStringLiteral("doccode")).text().trimmed().toLongLong();
}

// Builds one log entry from the server's date, the user and the action. The action brings its own
// leading comma and closing semicolon, so entries can be joined without a separator: user u1
// creating a document gives the date followed by ",u1,创建;".
QString FrmADocmanager::logEntry(const char *what)
{
    return QLocale().toString(shell::GetServerDate().toDate(), QLocale::ShortFormat) +
           QLatin1Char(',') + shell::Session::current().userId + QString::fromUtf8(what);
}

// Fills the lists before any record is shown. The selections are cleared after the filling,
// because a combo box selects its first item by itself once items are added.
void FrmADocmanager::loadOwnSteps()
{
    auto &createdby = field<QComboBox>(QStringLiteral("createdby"));
    auto &owner = field<QComboBox>(QStringLiteral("owner"));
    for (qe::db::Cursor users = run(QStringLiteral("select F_UserID from t_suser"));
         users.next();) {
        createdby.addItem(users.value(0).toString());
        owner.addItem(users.value(0).toString());
    }
    const std::tuple<const char *, QStringList, const char *> lists[] = {
        {"statusnum", fixedStatuses, "f_statusnum"}, {"docproperty", fixedKinds, "F_docproperty"}};
    // The fixed entries come first and the stored ones follow, without those already in the fixed
    // list, so that values typed earlier are offered again and none appears twice. The column name
    // is put into the statement as text, which works only because it comes from the constants
    // above.
    for (const auto &[name, fixed, column] : lists) {
        auto &list = field<QComboBox>(QString::fromLatin1(name));
        list.addItems(fixed);
        for (qe::db::Cursor stored =
                 run(QStringLiteral("select distinct %1 from t_docmanager where %1 <> ''")
                         .arg(QLatin1StringView(column)));
             stored.next();)
            if (!fixed.contains(stored.value(0).toString()))
                list.addItem(stored.value(0).toString());
    }
    field<QComboBox>(QStringLiteral("doctype")).addItems(reportGroups(QStringLiteral("Doc")));
    clearListSelections();
    BuildGroupTree();
    field<QLineEdit>(QStringLiteral("dateupdate"))
        .setText(QLocale().toString(shell::GetServerDate().toDate(), QLocale::ShortFormat));
}

void FrmADocmanager::BuildGroupTree()
{
    // The callback is asked for the documents of one group at a time. An entry's key is its code
    // with "Doc" appended, so document 12 becomes "12Doc"; nodeClick cuts those three characters
    // off again, and the two must change together.
    buildGroupTree(*m_tree, QStringLiteral("Doc"), [](const QString &group) {
        QList<std::pair<QString, QString>> entries;
        for (qe::db::Cursor c = run(QStringLiteral("select f_doccode, f_docname from t_docmanager "
                                                   "where f_doctype = ?"),
                                    {group});
             c.next();)
            entries.append({c.value(0).toString() + QStringLiteral("Doc"), c.value(1).toString()});
        return entries;
    });
}

void FrmADocmanager::setAddDefaults()
{
    field<QLineEdit>(QStringLiteral("dateupdate"))
        .setText(QLocale().toString(shell::GetServerDate().toDate(), QLocale::ShortFormat));
    const QString user = shell::Session::current().userId;
    for (const char *name : {"createdby", "owner"}) {
        auto &list = field<QComboBox>(QString::fromLatin1(name));
        // A user missing from the list gives index -1, which leaves the field without a selection
        // instead of naming someone else.
        list.setCurrentIndex(list.findText(user));
    }
    // The third entry, 保密, so a new document starts as confidential until the user chooses
    // otherwise. It holds because loadOwnSteps adds the fixed statuses first.
    field<QComboBox>(QStringLiteral("statusnum")).setCurrentIndex(2);
}

void FrmADocmanager::nodeClick(QTreeWidgetItem *node)
{
    try {
        // Stops here for a node that may not be opened, before anything is logged.
        if (!mayOpenEntry(*m_tree, node, QStringLiteral("Doc")))
            return;
        const QString code = m_tree->key(node).chopped(3); // the key is the code and "Doc"
        // The entry is appended before the card is loaded, so the log shown already contains this
        // reading. The coalesce lets a document whose log is null start from empty text.
        run(QStringLiteral("update t_docmanager set f_doclog = concat(coalesce(f_doclog, ''), ?) "
                           "where f_doccode = ?"),
            {logEntry(",查阅;"), code.toLongLong()});
        // Calls the base search, not the override below: mayOpenEntry has already decided, and a
        // second check could show its message. The attachments are loaded only once the card holds
        // the document.
        if (CardWindow::findRecord(code))
            attachments().load();
    } catch (const qe::db::DbError &) {
        // A click that fails ends without a word.
    }
}

void FrmADocmanager::TreeviewClick()
{
    // Database errors end inside nodeClick, so the critical box appears only for other failures.
    trapped([this] { nodeClick(m_tree->currentItem()); },
            {.icon = qe::ui::Icon::Critical, .title = windowTitle()});
}

bool FrmADocmanager::findRecord(const QString &key)
{
    qe::db::Cursor stored =
        run(QStringLiteral("select f_doctype from t_docmanager where f_doccode = ?"), {key});
    // False means that no document has this code. A refused document returns true further down,
    // since it exists and its refusal has already been shown.
    if (!stored.next())
        return false;
    // The search opens a document only for a user holding its group's right; refused, the card
    // stays as it was, the type list's kept choice with it.
    if (!holdsGroup(stored.value(0).toString())) {
        qe::ui::msgBox(QStringLiteral("你没有该组别的权限，请联系系统管理员"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return true;
    }
    return CardWindow::findRecord(key);
}

bool FrmADocmanager::holdsGroup(const QString &group) const
{
    QList<core::clsSSpecRight> rights;
    QString user = shell::Session::current().userId;
    sysrules::clsBusSSpecRight().QueryByUserID(rights, user);
    // The group is the first group node of that name; a document named like it is no group.
    const QList<QTreeWidgetItem *> groups = m_tree->findItems(group, Qt::MatchExactly);
    const QString id = groups.isEmpty() ? QString() : m_tree->key(groups.front());
    // The right must belong to module Doc and carry the key of the group's node. A group that is
    // not in the tree has an empty id and is refused, even if a stored right had an empty RightID.
    return std::any_of(rights.cbegin(), rights.cend(), [&](const core::clsSSpecRight &r) {
        return !id.isEmpty() && r.ModuleID == QLatin1String("Doc") && r.RightID == id;
    });
}

bool FrmADocmanager::insertRecord()
{
    // Set before the base insert, which stores the field with the rest of the card. It replaces
    // any text left from the document shown before, so a new log starts with its creation.
    field<QPlainTextEdit>(QStringLiteral("doclog")).setPlainText(logEntry(",创建;"));
    return CardWindow::insertRecord();
}

bool FrmADocmanager::updateRecord()
{
    // The log is read locked inside the save: an entry another workstation appends while the
    // modification is saved waits for it and is kept, never written over.
    qe::db::Cursor stored = run(
        QStringLiteral("select f_doclog from t_docmanager where f_doccode = ? for update"),
        {shownCode()});
    // The new entry is added to the log as stored now, not to the text in the box, which may date
    // from when the card was loaded. The base update then writes the joined text back.
    if (stored.next())
        field<QPlainTextEdit>(QStringLiteral("doclog"))
            .setPlainText(stored.value(0).toString() + logEntry(",修改;"));
    return CardWindow::updateRecord();
}

void FrmADocmanager::Form_Activate()
{
    // The base activation runs first, so that the Query command switched off below for adding or
    // modifying stays off.
    CardWindow::Form_Activate();
    if (windowMode() != frame::WindowMode::Viewing)
        commands().set(toolbar::Command::Query, frame::CommandState::Off);
}

void FrmADocmanager::SaveClick()
{
    CardWindow::SaveClick();
    // Only a return to viewing mode counts as a finished save. While the card is still being
    // edited, the tree is left alone.
    if (windowMode() == frame::WindowMode::Viewing)
        BuildGroupTree();
}

void FrmADocmanager::NullClick()
{
    // The tree is rebuilt whatever the outcome, unlike after a save or delete.
    CardWindow::NullClick();
    BuildGroupTree();
}

void FrmADocmanager::DeleteClick()
{
    // An empty card has nothing to delete, and its tree stays as it is.
    const bool shown = shownCode() != 0;
    CardWindow::DeleteClick();
    // The delete is recognised by its effect: a code was shown before and none is now. If the
    // document is still on the card, it was not deleted and the tree needs no rebuilding.
    if (shown && shownCode() == 0)
        BuildGroupTree();
}

} // namespace commonapp
