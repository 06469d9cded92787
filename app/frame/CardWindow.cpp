#include "CardWindow.h"

#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace frame {

namespace {

const QString On = QStringLiteral("1");
const QString Off = QStringLiteral("0");

} // namespace

CardWindow::CardWindow(WindowDeclaration declaration, CardDeclaration card, QWidget *parent)
    : FunctionWindow(std::move(declaration), parent), m_card(std::move(card)),
      m_bar(new toolbar::BandBar3(this)), m_layout(new QVBoxLayout(this)),
      m_findPanel(new QFrame(this)), m_qcode(new QLineEdit(m_findPanel)),
      m_findOk(new QPushButton(QStringLiteral("确定"), m_findPanel)),
      m_findCancel(new QPushButton(QStringLiteral("取消"), m_findPanel))
{
    using toolbar::BandBar;
    m_bar->setObjectName(m_card.toolbarName);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_bar);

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

    handle(m_bar, &BandBar::QureyClick, [this] { QureyClick(); });
    handle(m_bar, &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(m_bar, &BandBar::AddClick, [this] { AddClick(); });
    handle(m_bar, &BandBar::NullClick, [this] { NullClick(); });
    handle(m_bar, &BandBar::ExitClick, [this] { close(); });
    connect(m_bar, &BandBar::DeleteClick, this, [this] { trappedCard([this] { DeleteClick(); }); });
    connect(m_bar, &BandBar::SaveClick, this, [this] { trappedCard([this] { SaveClick(); }); });
    connect(m_findOk, &QPushButton::clicked, this, [this] { Command1Click(); });
    handle(m_findCancel, &QPushButton::clicked, [this](bool) { Command2Click(); });
}

void CardWindow::setCard(QWidget *card, QLineEdit *keyBox)
{
    m_layout->addWidget(card, 1);
    m_keyBox = keyBox;
    m_findPanel->raise();
}

void CardWindow::trappedCard(const std::function<void()> &handler)
{
    trapped(handler, {.valueTooLong = QStringLiteral("你输入的内容过长，请检查")});
}

void CardWindow::Form_Load()
{
    shell::ClearForm(*this);
    shell::SetFormLocked(*this, true);
    m_mode = WindowMode::Viewing;
    loadOwnSteps();
    m_bar->setRightStr(QStringLiteral("00000"));
    setGridsEditable(false);
}

void CardWindow::Form_Activate()
{
    // Every step runs whatever the one before did, and nothing is shown.
    try {
        ApplyToolbarRightsWithQuery(*m_bar);
    } catch (...) {
    }
    if (m_mode != WindowMode::Viewing)
        for (toolbar::Command c :
             {toolbar::Command::Add, toolbar::Command::Update, toolbar::Command::Delete})
            m_bar->setRight(c, Off);
}

bool CardWindow::keyBoxPasses() const
{
    return m_card.keyBoxTest == KeyBoxTest::Disabled ? !m_keyBox->isEnabled()
                                                      : m_keyBox->isReadOnly();
}

void CardWindow::QureyClick()
{
    if (m_mode != WindowMode::Viewing || !keyBoxPasses())
        return;
    m_qcode->clear();
    m_qcode->setReadOnly(false);
    for (toolbar::Command c :
         {toolbar::Command::Add, toolbar::Command::Update, toolbar::Command::Delete})
        m_bar->setRight(c, Off);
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
        m_findPanel->hide();
        applyViewingRights();
    });
}

void CardWindow::Command2Click()
{
    m_findPanel->hide();
    applyViewingRights();
}

void CardWindow::applyViewingRights()
{
    ApplyToolbarRightsWithQuery(*m_bar);
}

void CardWindow::setEditToolbar()
{
    using toolbar::Command;
    for (auto [command, value] : {std::pair{Command::Add, Off}, {Command::Update, Off},
                                  {Command::Delete, Off}, {Command::Save, On}, {Command::Null, On},
                                  {Command::Query, Off}, {Command::Print, Off},
                                  {Command::Refresh, Off}})
        m_bar->setRight(command, value);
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
    if (m_keyBox->text().isEmpty())
        return;
    shell::SetFormLocked(*this, false);
    m_mode = WindowMode::Modifying;
    setEditToolbar();
    setGridsEditable(true);
}

void CardWindow::AddClick()
{
    setEditToolbar();
    shell::ClearForm(*this);
    clearListSelections();
    emptyGrids();
    shell::SetFormLocked(*this, false);
    m_mode = WindowMode::Adding;
    setAddDefaults();
    setGridsEditable(true);
}

void CardWindow::endEditing()
{
    applyViewingRights();
    m_bar->setRightSave(Off);
    m_bar->setRightNull(Off);
}

void CardWindow::NullClick()
{
    endEditing();
    setGridsEditable(false);
    emptyGrids();
    shell::SetFormLocked(*this, true);
    const WindowMode was = m_mode;
    m_mode = WindowMode::Viewing;
    if (was == WindowMode::Adding) {
        shell::ClearForm(*this);
        clearListSelections();
    } else {
        m_qcode->setText(m_keyBox->text());
        Command1Click();
    }
}

void CardWindow::DeleteClick()
{
    m_mode = WindowMode::Viewing;
    const QString key = m_keyBox->text().trimmed();
    if (key.isEmpty()) {
        m_bar->setRightDelete(Off);
        return;
    }
    if (qe::ui::msgBox(QStringLiteral("您确实需要删除%1的记录吗？").arg(m_keyBox->text()),
                       qe::ui::Buttons::OkCancel, qe::ui::Icon::None)
        != qe::ui::Answer::Ok)
        return;
    deleteRecord(key);
    shell::ClearForm(*this);
    clearListSelections();
    emptyGrids();
}

void CardWindow::SaveClick()
{
    if (!checkBeforeSave())
        return;
    if (m_mode == WindowMode::Adding) {
        insertRecord();
    } else if (m_mode == WindowMode::Modifying && !updateRecord()) {
        qe::ui::msgBox(QStringLiteral("更新的记录不存在，更新失败"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Critical);
    }
    m_mode = WindowMode::Viewing;
    shell::SetFormLocked(*this, true);
    setGridsEditable(false);
    endEditing();
}

} // namespace frame
