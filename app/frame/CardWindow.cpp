#include "CardWindow.h"

#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace frame {

using toolbar::Command;

namespace {

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

} // namespace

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

CardWindow::CardWindow(CardDeclaration card, QWidget *parent)
    : FormWindow(card.form, nullptr, parent), m_card(std::move(card)),
      m_findPanel(new QFrame(this)), m_qcode(new QLineEdit(m_findPanel)),
      m_findOk(new QPushButton(QStringLiteral("确定"), m_findPanel)),
      m_findCancel(new QPushButton(QStringLiteral("取消"), m_findPanel))
{
    addBody(&form());
    // The find panel lies over the card, hidden until Query opens it.
    m_findPanel->setObjectName(QStringLiteral("Picture1"));
    m_findPanel->setFrameShape(QFrame::Box);
    m_findPanel->setAutoFillBackground(true);
    m_qcode->setObjectName(QStringLiteral("Qcode"));
    m_findOk->setObjectName(QStringLiteral("Command1"));
    m_findCancel->setObjectName(QStringLiteral("Command2"));
    auto *panel = new QVBoxLayout(m_findPanel);
    panel->addWidget(new QLabel(QStringLiteral("查找"), m_findPanel));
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
    connect(m_findOk, &QPushButton::clicked, this, [this] { Command1Click(); });
    handle(m_findCancel, &QPushButton::clicked, [this](bool) { closeFindPanel(); });
}

void CardWindow::trappedCard(const std::function<void()> &handler)
{
    trapped(handler, {.valueTooLong = QStringLiteral("你输入的内容过长，请检查")});
}

void CardWindow::Form_Load()
{
    fields().limitToTable(m_card.table);
    FormWindow::Form_Load();
    loadOwnSteps();
    setGridsEditable(false);
    for (const CommandRow &row : cardCommands())
        commands().set(row.command, CommandState::Off);
}

void CardWindow::Form_Activate()
{
    // Every step runs whatever the one before did, and nothing is shown.
    try {
        ApplyToolbarRightsWithQuery(bar());
    } catch (...) {
    }
    if (windowMode() != WindowMode::Viewing)
        for (Command c : {Command::Add, Command::Update, Command::Delete})
            commands().set(c, CommandState::Off);
}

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
    for (Command c : {Command::Add, Command::Update, Command::Delete})
        commands().set(c, CommandState::Off);
    m_findPanel->move((width() - m_findPanel->sizeHint().width()) / 2,
                      (height() - m_findPanel->sizeHint().height()) / 3);
    m_findPanel->resize(m_findPanel->sizeHint());
    m_findPanel->show();
    m_findPanel->raise();
    m_qcode->setFocus();
}

void CardWindow::Command1Click()
{
    trappedCard([this] {
        if (!findRecord(m_qcode->text().trimmed()))
            qe::ui::msgBox(QStringLiteral("没有找到记录存在"), qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information);
        closeFindPanel();
    });
}

void CardWindow::closeFindPanel()
{
    m_findPanel->hide();
    commands().apply(WindowMode::Viewing, true);
}

void CardWindow::setGridsEditable(bool editable)
{
    using Mode = qe::widgets::Grid::OperationMode;
    for (qe::widgets::Grid *grid : findChildren<qe::widgets::Grid *>())
        grid->setOperationMode(editable ? Mode::Normal : Mode::ExtendedSelection);
}

void CardWindow::emptyGrids()
{
    for (qe::widgets::Grid *grid : findChildren<qe::widgets::Grid *>())
        grid->setMaxRows(0);
}

void CardWindow::clearListSelections()
{
    for (QComboBox *list : findChildren<QComboBox *>()) {
        list->setCurrentIndex(-1);
        if (list->isEditable())
            list->setEditText(QString());
    }
}

void CardWindow::UpdateClick()
{
    if (field<QLineEdit>(m_card.keyField).text().isEmpty())
        return;
    setMode(WindowMode::Modifying);
    setGridsEditable(true);
}

void CardWindow::AddClick()
{
    shell::ClearForm(form());
    clearListSelections();
    emptyGrids();
    setMode(WindowMode::Adding);
    setAddDefaults();
    setGridsEditable(true);
}

void CardWindow::NullClick()
{
    const WindowMode was = windowMode();
    setMode(WindowMode::Viewing);
    setGridsEditable(false);
    emptyGrids();
    if (was == WindowMode::Adding) {
        shell::ClearForm(form());
        clearListSelections();
    } else {
        m_qcode->setText(field<QLineEdit>(m_card.keyField).text());
        Command1Click();
    }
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
        if (qe::ui::msgBox(QStringLiteral("您确实需要删除%1的记录吗？").arg(shown),
                           qe::ui::Buttons::OkCancel, qe::ui::Icon::None) != qe::ui::Answer::Ok)
            return;
        deleteRecord(shown.trimmed());
        shell::ClearForm(form());
        clearListSelections();
        emptyGrids();
    });
}

void CardWindow::SaveClick()
{
    trappedCard([this] {
        if (!fields().check(Check::OnSave))
            return;
        if (windowMode() == WindowMode::Adding) {
            insertRecord();
        } else if (windowMode() == WindowMode::Modifying && !updateRecord()) {
            qe::ui::msgBox(QStringLiteral("更新的记录不存在，更新失败"), qe::ui::Buttons::Ok,
                           qe::ui::Icon::Critical);
        }
        setMode(WindowMode::Viewing);
        setGridsEditable(false);
    });
}

QVariantList CardWindow::columnValues() const
{
    QVariantList values;
    const QVariantMap texts = fields().values();
    for (const FieldBinding &f : fields().fields())
        if (f.name != m_card.keyField && !f.property.isEmpty())
            values.append(texts.value(f.property));
    return values;
}

// The fields' columns, the key's aside, each written into the pattern (%1 the column, where
// the pattern names it).
QString CardWindow::columnList(const QString &pattern) const
{
    QStringList columns;
    for (const FieldBinding &f : fields().fields())
        if (f.name != m_card.keyField && !f.property.isEmpty())
            columns.append(pattern.contains(u"%1") ? pattern.arg(f.property) : pattern);
    return columns.join(QStringLiteral(", "));
}

bool CardWindow::findRecord(const QString &key)
{
    qe::db::Cursor row =
        run(QStringLiteral("select %1, %2 from %3 where %1 = ?")
                .arg(m_card.keyColumn, columnList(QStringLiteral("%1")), m_card.table),
            {key});
    if (!row.next())
        return false;
    fields().show([&](const QString &column) {
        const int at = row.indexOf(column);
        return at >= 0 ? row.value(at) : QVariant();
    });
    return true;
}

void CardWindow::insertRecord()
{
    // The largest key plus one; a key another workstation took meanwhile is passed for the
    // next, a few times at most.
    const QString insert =
        QStringLiteral("insert into %1 (%2, %3) values (?, %4)")
            .arg(m_card.table, m_card.keyColumn, columnList(QStringLiteral("%1")),
                 columnList(QStringLiteral("?")));
    for (int attempt = 1;; ++attempt) {
        qe::db::Cursor largest =
            run(QStringLiteral("select max(%1) from %2").arg(m_card.keyColumn, m_card.table));
        largest.next();
        const qlonglong key = largest.value(0).toLongLong() + 1;
        QVariantList values = columnValues();
        values.prepend(key);
        try {
            run(insert, values);
            field<QLineEdit>(m_card.keyField).setText(QString::number(key));
            return;
        } catch (const qe::db::DbError &e) {
            if (!e.isDuplicateKey() || attempt == 5)
                throw;
        }
    }
}

bool CardWindow::updateRecord()
{
    const QString key = field<QLineEdit>(m_card.keyField).text().trimmed();
    if (!run(QStringLiteral("select 1 from %1 where %2 = ?").arg(m_card.table, m_card.keyColumn),
             {key})
             .next())
        return false;
    QVariantList values = columnValues();
    values.append(key);
    run(QStringLiteral("update %1 set %2 where %3 = ?")
            .arg(m_card.table, columnList(QStringLiteral("%1 = ?")), m_card.keyColumn),
        values);
    return true;
}

void CardWindow::deleteRecord(const QString &key)
{
    // The record and its attachment rows go together or not at all.
    qe::db::Transaction transaction;
    run(QStringLiteral("delete from %1 where %2 = ?").arg(m_card.table, m_card.keyColumn), {key});
    run(QStringLiteral("delete from t_atc1 where F_DocType = ? and F_AbsEntry = ?"),
        {m_card.attachmentType, key});
    transaction.commit();
}

} // namespace frame
