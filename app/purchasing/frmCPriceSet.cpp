#include "frmCPriceSet.h"

#include "app/frame/CommandTable.h"
#include "platform/db/Transaction.h"
#include "rules/purchasing/PurchaseOrders.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::CommandState;
using frame::WindowMode;
using toolbar::Command;

namespace {

// Modify while viewing by the user's rights; Save and Cancel while changing.
QList<frame::CommandRow> priceSetCommands()
{
    return {{Command::Update, CommandState::Right, CommandState::Off, CommandState::Off},
            {Command::Save, CommandState::Off, CommandState::On, CommandState::On},
            {Command::Null, CommandState::Off, CommandState::On, CommandState::On}};
}

} // namespace

frmCPriceSet::frmCPriceSet(QWidget *parent)
    : FunctionWindow({.formName = u"frmCPriceSet"_s,
                      .caption = u"采购-请购/采购单启用单价设定"_s,
                      .logCode = u"Cap006"_s,
                      .centred = true,
                      .otherRightFlags = frame::OtherRightFlags::NoRight},
                     parent),
      m_mode(WindowMode::Viewing)
{
    auto *bar = frame::makeToolbar(frame::ToolbarKind::BandBar3, this);
    bar->setObjectName(u"tlbCPriceSet"_s);
    m_commands = new frame::CommandTable(*bar, priceSetCommands(), [this, bar] {
        const core::clsSRight rights = readRightsRow(u"Cap006"_s);
        bar->setRight(Command::Update, rights.ModifyRight == 1 ? u"1"_s : u"0"_s);
    });
    auto *frame = new QGroupBox;
    frame->setObjectName(u"Frame1"_s);
    auto *options = new QVBoxLayout(frame);
    int number = 1;
    for (const QString &caption : {u"最新单价"_s, u"平均单价"_s, u"最低单价"_s}) {
        auto *option = new QRadioButton(caption);
        option->setObjectName(u"optPrice%1"_s.arg(number++));
        option->setEnabled(false);
        options->addWidget(option);
        m_options.append(option);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(frame);
    layout->addStretch(1);
    resize(360, 220);
    m_commands->on(Command::Update, [this] { UpdateClick(); });
    m_commands->on(Command::Save, [this] { SaveClick(); });
    m_commands->on(Command::Null, [this] { NullClick(); });
    m_commands->on(Command::Exit, [this] { close(); });
}

void frmCPriceSet::Form_Load()
{
    LoadPriceSet();
    setChanging(false);
}

void frmCPriceSet::LoadPriceSet()
{
    for (QRadioButton *option : std::as_const(m_options)) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    const qint16 stored = purchrules::clsBusCPriceSet().QueryByID();
    if (stored >= 1 && stored <= 3)
        m_options[stored - 1]->setChecked(true);
}

void frmCPriceSet::setChanging(bool changing)
{
    m_mode = changing ? WindowMode::Modifying : WindowMode::Viewing;
    for (QRadioButton *option : std::as_const(m_options))
        option->setEnabled(changing);
    m_commands->apply(m_mode, true);
}

void frmCPriceSet::UpdateClick()
{
    setChanging(true);
}

void frmCPriceSet::SaveClick()
{
    core::clsCPriceSet setting;
    for (int i = 0; i < m_options.size() && setting.PriceSet == 0; ++i)
        if (m_options[i]->isChecked())
            setting.PriceSet = qint16(i + 1);
    // The table keeps one row: rewritten when it holds it (also when it holds 0), added
    // while it is empty (a rewrite of no row would say there is no current record). The
    // look and the write are one step. A server that locks no gaps lets another workstation
    // add its row meanwhile: a row of the same value is this save's setting stored; a row of
    // another value refuses this add, so the table never holds two, and the clerk is told
    // and shown the setting stored.
    constexpr qint16 addedMeanwhile = 2;
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        purchrules::clsBusCPriceSet prices;
        if (prices.HoldsRow())
            return prices.UpdateRecord(setting);
        const qint16 added = prices.AddRecord(setting);
        if (added != 1 && added != 2)
            return added;
        return prices.HoldsRowOtherThan(setting) ? addedMeanwhile : qint16(1);
    });
    if (saved == addedMeanwhile) {
        say(u"单价设定已被其他用户修改，本次保存没有完成！"_s);
        LoadPriceSet();
    }
    setChanging(false);
}

void frmCPriceSet::NullClick()
{
    LoadPriceSet();
    setChanging(false);
}

} // namespace purchapp
