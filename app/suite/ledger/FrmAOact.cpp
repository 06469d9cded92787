#include "FrmAOact.h"

#include <algorithm>

#include "app/frame/Bindings.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/NodeTree.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include <cmath>

namespace ledgerapp {

using namespace Qt::StringLiterals;
using frame::FieldKind;
using frame::WindowMode;

namespace {

const QStringList Types = {u"资产类"_s,     u"负债类"_s, u"共同类"_s,
                           u"所有者权益"_s, u"成本类"_s, u"损益类"_s};
// The six level-one accounts, one per account type, named as their codes.
const QStringList LevelOne = {u"资产"_s,       u"负债"_s, u"共同"_s,
                              u"所有者权益"_s, u"成本"_s, u"损益"_s};

// The design's width of the fields beside the tree, and the gap between the two buttons, in
// pixels.
constexpr int FieldsWidth = 330;
constexpr int ButtonGap = 6;

frame::FormDeclaration chartOfAccounts()
{
    using frame::field;
    return {
        // A function catalogue without rows, or without the window's entry, leaves the
        // buttons' rights as they stood.
        .window = {.formName = u"FrmAOact"_s,
                   .caption = u"会计科目"_s,
                   .logCode = u"Aap031"_s,
                   .emptyCatalogueKeepsToolbar = true,
                   .unnamedCatalogueKeepsToolbar = true},
        .toolbarName = u"tlbOAcct"_s,
        .fields = {field(u"txtAcctCode"_s, {}, u"总账科目"_s).at(0, 0),
                   field(u"txtAcctName"_s, {}, u"科目名称"_s).at(1, 0),
                   field(u"txtCurrTotal"_s, {}, u"余额"_s).at(2, 0),
                   field(u"cboType"_s, {}, u"科目类型"_s).as(FieldKind::List).at(3, 0),
                   field(u"cboLevels"_s, {}, u"级别"_s).as(FieldKind::List).at(4, 0),
                   field(u"txtFatherNum"_s, {}, u"上级科目"_s).as(FieldKind::List).at(5, 0),
                   field(u"txtAcctFrg"_s, {}, u"外部代码"_s).at(6, 0),
                   field(u"txtRemark"_s, {}, u"备注"_s).at(7, 0)},
        .activationAppliesRights = true,
        .activationTellsErrors = true,
    };
}

// The chart's tree draws its accounts as text only: no branch lines and no expand buttons at
// any level, the children indented under their parents.
class TextOnlyTree : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override
    {
        if (element != PE_IndicatorBranch)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

qe::db::Cursor run(const QString &sql, const qe::db::Params &values = {})
{
    return qe::db::Connection::ofThread().exec({sql, values});
}

} // namespace

FrmAOact::FrmAOact(QWidget *parent)
    : FormWindow(chartOfAccounts(), nullptr, parent), m_tree(new qe::widgets::NodeTree(this)),
      m_header(new QRadioButton(u"头衔"_s, this)), m_detail(new QRadioButton(u"明细"_s, this)),
      m_same(new QPushButton(u"添加同级科目"_s, this)),
      m_below(new QPushButton(u"添加下级科目"_s, this))
{
    m_tree->setObjectName(u"AcctView"_s);
    m_tree->setHeaderHidden(true);
    // The chart shows its accounts as text only, every node expanded: no lines and no expand
    // buttons.
    auto *textOnly = new TextOnlyTree;
    textOnly->setParent(m_tree);
    m_tree->setStyle(textOnly);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    m_header->setObjectName(u"Option1"_s);
    m_detail->setObjectName(u"Option2"_s);
    m_same->setObjectName(u"Command1"_s);
    m_below->setObjectName(u"Command2"_s);
    list(u"cboType"_s).addItems(Types);
    for (int level = 1; level <= 10; ++level)
        list(u"cboLevels"_s).addItem(QString::number(level));
    auto *grid = static_cast<QGridLayout *>(form().layout());
    // Header or detail: the two options in a frame without caption.
    auto *postable = new QGroupBox(&form());
    postable->setObjectName(u"Postable"_s);
    auto *options = new QHBoxLayout(postable);
    options->addWidget(m_header);
    options->addWidget(m_detail);
    grid->addWidget(postable, 8, 1);
    // The fields, the tree and the two buttons stand where the design puts them, the fields
    // left of the tree; the resize stretches the tree to the window, the buttons below it.
    auto *body = new QWidget(this);
    form().setParent(body);
    form().setGeometry(0, 0, FieldsWidth, form().sizeHint().height());
    m_tree->setParent(body);
    m_tree->setGeometry(FieldsWidth, 0, 430, 400);
    int buttonLeft = FieldsWidth;
    for (QPushButton *button : {m_same, m_below}) {
        button->setParent(body);
        button->setGeometry(QRect(QPoint(buttonLeft, 400), button->sizeHint()));
        buttonLeft = button->geometry().right() + 1 + ButtonGap;
    }
    addBody(body);
    resize(780, 520);

    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *node) { showAccount(m_tree->key(node).mid(3)); });
    handle(&list(u"cboLevels"_s), &QComboBox::activated, [this](int) { levelChosen(); });
    handle(m_same, &QPushButton::clicked, [this](bool) { addSameLevel(); });
    handle(m_below, &QPushButton::clicked, [this](bool) { addBelow(); });
}

// In twips (15 to a pixel), the window's outer size against the controls' places: the tree
// is as wide as the window less its left and 100 (within the window), as high as the window
// less its top, the buttons' height and 600; the buttons' top is the window's height less
// theirs and 500. A size the window is too small for is passed over.
void FrmAOact::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    const QSize outline = outerSize();
    const QPoint origin = m_tree->parentWidget()->mapTo(this, QPoint());
    const int buttonHeight = m_same->height();
    // The tree never reaches past the window's own right edge (a child window's borders are
    // wider than the margin).
    if (const int width = std::min(outline.width() - 100 / shell::TwipsPerPixel, this->width()) -
                          origin.x() - m_tree->x();
        width >= 0)
        m_tree->resize(width, m_tree->height());
    if (const int height = outline.height() - buttonHeight - origin.y() - m_tree->y() -
                           600 / shell::TwipsPerPixel;
        height >= 0)
        m_tree->resize(m_tree->width(), height);
    const int buttonTop = outline.height() - buttonHeight - 500 / shell::TwipsPerPixel - origin.y();
    for (QPushButton *button : {m_same, m_below})
        button->move(button->x(), buttonTop);
}

QComboBox &FrmAOact::list(const QString &name) const
{
    return field<QComboBox>(name);
}

QString FrmAOact::text(const QString &name) const
{
    return frame::fieldText(field(name)).trimmed();
}

bool FrmAOact::showsRecord() const
{
    return m_tree->nodeCount() > LevelOne.size();
}

void FrmAOact::Form_Load()
{
    // The six level-one accounts are the chart's fixed roots, seeded whole or not at all; the
    // count is read under the seeding's lock, so two workstations opening an empty chart at
    // once seed it once, and a seeding the other held up past the lock wait runs again. A
    // seeding refused is told, and the opening goes on over the chart as it stands.
    qe::db::atomically(qe::db::Trap::plain(), 0, []() -> qint16 {
        qe::db::Cursor count = run(u"select count(F_AcctCode) from t_oact for update"_s);
        if (count.next() && count.value(0).toInt() < LevelOne.size()) {
            run(u"delete from t_oact"_s);
            for (int type = 0; type < LevelOne.size(); ++type)
                run(u"insert into t_oact (F_AcctCode, F_AcctName, F_AcctType, F_Levels, "
                    "F_Postable) values (?, ?, ?, 1, 'N')"_s,
                    {LevelOne[type], LevelOne[type], type + 1});
        }
        return 1;
    });
    loadTree();
    clearFields();
    backToIdle();
}

void FrmAOact::loadTree()
{
    m_tree->removeAll();
    // A failed read, or an account whose parent is not listed before it (missing, or of a type
    // that sorts later), stops the listing there with its message; the accounts before it stay,
    // not expanded, and the caller goes on.
    trapped([&] {
        qe::db::Cursor rows =
            run(u"select F_AcctCode, F_AcctName, F_Levels, F_FatherNum from t_oact "
                "order by F_AcctType, F_Levels, F_FatherNum, F_AcctCode"_s);
        while (rows.next()) {
            const QString code = rows.value(0).toString(), name = rows.value(1).toString();
            const bool root = rows.value(2).toInt() == 1;
            // A level-one code of a letter and fourteen noughts shows its name twice.
            const QString shown = root && code.mid(1) == QString(14, u'0') ? name : code;
            const QString parent = rows.value(3).toString();
            if (!m_tree->addNode(root ? QString() : u"Key"_s + parent, u"Key"_s + code,
                                 shown + u" - "_s + name))
                throw qe::ui::StepFailed(u"未找到节点: Key%1"_s.arg(parent));
        }
        m_tree->expandAll();
    });
}

void FrmAOact::clearFields()
{
    for (const QString &box :
         {u"txtAcctCode"_s, u"txtAcctName"_s, u"txtCurrTotal"_s, u"txtAcctFrg"_s, u"txtRemark"_s})
        field<QLineEdit>(box).clear();
    for (const QString &name : {u"cboType"_s, u"cboLevels"_s, u"txtFatherNum"_s})
        list(name).setCurrentIndex(-1);
    for (QRadioButton *option : {m_header, m_detail}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void FrmAOact::lockFields(bool locked)
{
    // The boxes and lists are locked, not greyed: a locked list shows its entry and does not
    // open.
    shell::SetFormLocked(form(), locked);
    m_header->setEnabled(!locked);
    m_detail->setEnabled(!locked);
    m_tree->setEnabled(locked);
}

void FrmAOact::openFields(bool modifying)
{
    lockFields(false);
    if (modifying)
        for (const QString &name : {u"txtAcctCode"_s, u"cboType"_s, u"cboLevels"_s})
            shell::SetFieldLocked(field(name), true);
}

void FrmAOact::setParents(const QStringList &codes, bool selectFirst)
{
    list(u"txtFatherNum"_s).clear();
    list(u"txtFatherNum"_s).addItems(codes);
    list(u"txtFatherNum"_s).setCurrentIndex(selectFirst ? 0 : -1);
}

void FrmAOact::showAccount(const QString &code)
{
    clearFields();
    qe::db::Cursor account =
        run(u"select F_AcctCode, F_AcctName, round(F_CurrTotal, 2), F_AcctType, F_Levels, "
            "F_FatherNum, F_AcctFrg, F_Postable, F_Remark from t_oact where F_AcctCode = ?"_s,
            {code});
    if (!account.next())
        return;
    (account.value(7).toString() == u"Y"_s ? m_detail : m_header)->setChecked(true);
    field<QLineEdit>(u"txtAcctCode"_s).setText(account.value(0).toString());
    field<QLineEdit>(u"txtAcctName"_s).setText(account.value(1).toString());
    field<QLineEdit>(u"txtCurrTotal"_s)
        .setText(account.value(2).isNull() ? QString()
                                           : qe::numberText(account.value(2).toDouble()));
    list(u"cboType"_s).setCurrentIndex(account.value(3).toInt() - 1);
    m_storedLevel = account.value(4).toInt();
    list(u"cboLevels"_s).setCurrentIndex(m_storedLevel - 1);
    setParents({account.value(5).toString()}, true);
    field<QLineEdit>(u"txtAcctFrg"_s).setText(account.value(6).toString());
    field<QLineEdit>(u"txtRemark"_s).setText(account.value(8).toString());
}

int FrmAOact::subAccounts(const QString &code, bool locking) const
{
    qe::db::Cursor count =
        run(u"select count(*) from t_oact where F_FatherNum = ?"_s +
                (locking ? u" lock in share mode"_s : QString()),
            {code});
    return count.next() ? count.value(0).toInt() : 0;
}

bool FrmAOact::postedTo(const QString &code, bool locking) const
{
    return run(u"select 1 from t_jdt1 where F_Account = ? limit 1"_s +
                   (locking ? u" lock in share mode"_s : QString()),
               {code})
        .next();
}

void FrmAOact::levelChosen()
{
    const QString code = text(u"txtAcctCode"_s);
    const int level = list(u"cboLevels"_s).currentIndex() + 1;
    // The parents listed go first, also when the level is refused.
    list(u"txtFatherNum"_s).clear();
    if (windowMode() == WindowMode::Modifying && level != m_storedLevel && subAccounts(code) > 0) {
        say(u"有下级物料，不能修改级别"_s);
        list(u"cboLevels"_s).setCurrentIndex(m_storedLevel - 1);
        return;
    }
    QStringList parents;
    qe::db::Cursor rows = run(u"select distinct F_AcctCode from t_oact where F_AcctType = ? and "
                              "F_Levels = ? and F_AcctCode <> ?"_s,
                              {list(u"cboType"_s).currentIndex() + 1, level - 1, code});
    while (rows.next())
        parents.append(rows.value(0).toString());
    setParents(parents, false);
}

void FrmAOact::AddClick()
{
    if (text(u"txtAcctCode"_s).isEmpty())
        return say(u"你没有选择添加的位置，请选择"_s);
    m_anchor = {text(u"txtAcctCode"_s), list(u"cboType"_s).currentIndex(),
                list(u"cboLevels"_s).currentIndex() + 1, text(u"txtFatherNum"_s)};
    m_entryLeftShown = false;
    setMode(WindowMode::Adding);
    clearFields();
    lockFields(true);
    m_tree->setEnabled(false);
    m_same->setEnabled(true);
    m_below->setEnabled(true);
}

void FrmAOact::addSameLevel()
{
    if (m_anchor.level == 1)
        return say(u"不能添加１级科目，请重新输入"_s);
    list(u"cboType"_s).setCurrentIndex(m_anchor.type);
    list(u"cboLevels"_s).setCurrentIndex(m_anchor.level - 1);
    setParents({m_anchor.parent}, true);
    m_below->setEnabled(false);
    lockFields(false);
    m_tree->setEnabled(false);
}

void FrmAOact::addBelow()
{
    list(u"cboType"_s).setCurrentIndex(m_anchor.type);
    // The levels end at 10: below a level-10 anchor the level list has no entry to choose, and
    // the add stays where it is, the fields locked.
    if (m_anchor.level >= list(u"cboLevels"_s).count())
        throw qe::ui::StepFailed(u"无效的属性值"_s);
    list(u"cboLevels"_s).setCurrentIndex(m_anchor.level);
    setParents({m_anchor.code}, true);
    m_same->setEnabled(false);
    lockFields(false);
    m_tree->setEnabled(false);
}

void FrmAOact::UpdateClick()
{
    if (text(u"txtAcctCode"_s).isEmpty())
        return say(u"请选择需要修改的记录"_s);
    if (text(u"cboLevels"_s) == u"1"_s)
        return say(u"1级科目不能修改，请重新选择"_s);
    m_entryLeftShown = false;
    setMode(WindowMode::Modifying);
    openFields(true);
}

void FrmAOact::SaveClick()
{
    if (!m_header->isChecked() && !m_detail->isChecked())
        return say(u"请确认是头衔还是明细"_s);
    const std::pair<QString, QString> required[] = {
        {u"txtAcctCode"_s, u"科目编号不能为空，请输入"_s},
        {u"txtAcctName"_s, u"名称不能为空，请输入"_s},
        {u"cboType"_s, u"类型不能为空，请输入"_s},
        {u"cboLevels"_s, u"级别不能为空，请输入"_s},
        {u"txtFatherNum"_s, u"上级科目不能为空，请输入"_s}};
    for (const auto &[name, message] : required)
        if (text(name).isEmpty()) {
            say(message);
            field(name).setFocus();
            return;
        }
    const qe::db::Params values = {text(u"txtAcctName"_s),
                                   list(u"cboType"_s).currentIndex() + 1,
                                   list(u"cboLevels"_s).currentIndex() + 1,
                                   text(u"txtFatherNum"_s),
                                   text(u"txtAcctFrg"_s),
                                   m_detail->isChecked() ? u"Y"_s : u"N"_s,
                                   text(u"txtRemark"_s),
                                   text(u"txtAcctCode"_s)};
    if (windowMode() == WindowMode::Adding) {
        // A code the chart holds already is refused by its key, with the server's text.
        run(u"insert into t_oact (F_AcctName, F_AcctType, F_Levels, F_FatherNum, F_AcctFrg, "
            "F_Postable, F_Remark, F_AcctCode) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
            values);
    } else if (windowMode() == WindowMode::Modifying) {
        // An account another workstation deleted meanwhile is not made again; the save ends
        // as any other, the tree read again without it.
        run(u"update t_oact set F_AcctName = ?, F_AcctType = ?, F_Levels = ?, "
            "F_FatherNum = ?, F_AcctFrg = ?, F_Postable = ?, F_Remark = ? "
            "where F_AcctCode = ?"_s,
            values);
    }
    loadTree();
    backToIdle();
}

void FrmAOact::backToIdle()
{
    m_entryLeftShown = false;
    setMode(WindowMode::Viewing);
    m_same->setEnabled(false);
    m_below->setEnabled(false);
    lockFields(true);
}

void FrmAOact::endEntryLeavingItShown()
{
    const bool modifying = windowMode() == WindowMode::Modifying;
    const bool open = m_detail->isEnabled();
    m_entryLeftShown = true;
    setMode(WindowMode::Viewing);
    if (open)
        openFields(modifying);
}

void FrmAOact::refreshCommands()
{
    FormWindow::refreshCommands();
    if (m_entryLeftShown)
        for (toolbar::Command command : {toolbar::Command::Save, toolbar::Command::Null})
            commands().set(command, frame::CommandState::On);
}

void FrmAOact::DeleteClick()
{
    const QString code = text(u"txtAcctCode"_s);
    if (!code.isEmpty() && postedTo(code))
        return say(u"已经引用,不能删除"_s);
    // Delete is usable beside an add or a modify once an activation has read the rights again;
    // it ends that entry for Save, whatever its checks say next, and leaves it shown.
    if (windowMode() != WindowMode::Viewing)
        endEntryLeavingItShown();
    if (text(u"cboLevels"_s) == u"1"_s)
        return say(u"一级科目不能删除"_s);
    if (code.isEmpty())
        return say(u"请选择需要删除的记录"_s);
    if (subAccounts(code) > 0)
        return say(u"有下级物料，不能删除"_s);
    // A delete the database fails ends the handler where the error came: the account stays
    // shown and the toolbar as it stood.
    if (qe::ui::confirmedUnderProgramTitle(
            u"您确实需要删除"_s + frame::fieldText(field(u"txtAcctCode"_s)) + u"的记录吗？"_s) &&
        deleteAccount(code) == DeleteFailed)
        return;
    loadTree();
    clearFields();
    refreshCommands();
}

// The question waits for the clerk while other workstations go on: under the account's lock
// the two checks run again on the rows as they stand now, and an account posted to or given a
// sub-account meanwhile is refused with the same message and kept.
qint16 FrmAOact::deleteAccount(const QString &code)
{
    return qe::db::atomically(trapIn(errorBox()), DeleteFailed, [&]() -> qint16 {
        run(u"select F_AcctCode from t_oact where F_AcctCode = ? for update"_s, {code});
        if (postedTo(code, true)) {
            say(u"已经引用,不能删除"_s);
            return 0;
        }
        if (subAccounts(code, true) > 0) {
            say(u"有下级物料，不能删除"_s);
            return 0;
        }
        run(u"delete from t_oact where F_AcctCode = ?"_s, {code});
        return 1;
    });
}

void FrmAOact::NullClick()
{
    clearFields();
    loadTree();
    backToIdle();
}

} // namespace ledgerapp
