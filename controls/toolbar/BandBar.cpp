#include "BandBar.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <array>
#include <span>

namespace toolbar {

namespace {

constexpr int commandCount = int(Command::Approved) + 1;

struct Caption {
    const char *name;
    const char *text; // the letter after "&" is the access key
};

// Indexed by Command.
constexpr std::array<Caption, commandCount> captions{{
    {"CmdQuery", "查找&Q"},
    {"CmdNull", "取消&C"},
    {"CmdSave", "保存&S"},
    {"CmdRefresh", "刷新&R"},
    {"CmdPrint", "打印&P"},
    {"CmdExit", "离开&E"},
    {"CmdDelete", "删除&D"},
    {"CmdAdd", "增加&A"},
    {"CmdUpdate", "修改&M"},
    {"CmdTabulation", "制表&T"},
    {"CmdAudit", "审核&U"},
    {"CmdApproved", "核准&N"},
}};

// The buttons of each kind from left to right, in the order of their events.
constexpr std::array recordButtons{Command::Query,   Command::Null,  Command::Save,
                                   Command::Refresh, Command::Print, Command::Exit,
                                   Command::Delete,  Command::Add,   Command::Update};
constexpr std::array documentButtons{Command::Add,   Command::Update,   Command::Delete,
                                     Command::Save,  Command::Null,     Command::Tabulation,
                                     Command::Audit, Command::Approved, Command::Refresh,
                                     Command::Query, Command::Print,    Command::Exit};

// The five buttons a mask switches, by position.
using MaskTargets = std::array<Command, 5>;
constexpr MaskTargets recordMask{Command::Add, Command::Update, Command::Delete, Command::Query,
                                 Command::Print};
constexpr MaskTargets documentMask{Command::Add, Command::Update, Command::Delete,
                                   Command::Tabulation, Command::Audit};

int index(Command command)
{
    return int(command);
}

// Hosts pad masks with blanks; only spaces count as padding, as they always have.
QStringView withoutSpaces(const QString &text)
{
    QStringView view(text);
    while (view.startsWith(u' '))
        view = view.sliced(1);
    while (view.endsWith(u' '))
        view.chop(1);
    return view;
}

} // namespace

struct BandBar::State {
    std::array<QPushButton *, commandCount> buttons{};
    std::array<QString, commandCount> rights;
    QString mask;
    MaskTargets maskTargets{};
};

BandBar::BandBar(Kind kind, QWidget *parent) : QWidget(parent), m_state(std::make_unique<State>())
{
    const std::span<const Command> order =
        kind == Kind::Record ? std::span<const Command>(recordButtons) : documentButtons;
    m_state->maskTargets = kind == Kind::Record ? recordMask : documentMask;

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (Command command : order) {
        const Caption &caption = captions[index(command)];
        // A push button takes the focus on a click, so the window's field being edited is left
        // (and checked) before the button's event reaches the window.
        auto *button = new QPushButton(QString::fromUtf8(caption.text), this);
        button->setObjectName(QString::fromLatin1(caption.name));
        // A button keeps the style's width while the window has room, and a window narrowed
        // to the room beside the navigator may shrink it to its caption, so the whole bar (and
        // the window's right-hand side, its totals among them) stays in sight.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                                2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin,
                                                                 nullptr, button));
        layout->addWidget(button);
        m_state->buttons[index(command)] = button;
        connect(button, &QPushButton::clicked, this, [this, command] { clicked(command); });
    }
    layout->addStretch();
    applyRights();
}

BandBar::~BandBar() = default;

QString BandBar::right(Command command) const
{
    return m_state->rights[index(command)];
}

void BandBar::setRight(Command command, const QString &value)
{
    QPushButton *button = m_state->buttons[index(command)];
    if (!button || command == Command::Exit)
        return;
    m_state->rights[index(command)] = value;
    button->setEnabled(value == u"1");
}

QString BandBar::RightStr() const
{
    return m_state->mask;
}

void BandBar::setRightStr(const QString &mask)
{
    m_state->mask = mask;
    applyMask();
}

QAbstractButton *BandBar::button(Command command) const
{
    return m_state->buttons[index(command)];
}

void BandBar::setCommandShown(Command command, bool shown)
{
    if (QPushButton *button = m_state->buttons[index(command)])
        button->setVisible(shown);
}

void BandBar::raise(Command command)
{
    switch (command) {
    case Command::Query:
        Q_EMIT QureyClick();
        break;
    case Command::Null:
        Q_EMIT NullClick();
        break;
    case Command::Save:
        Q_EMIT SaveClick();
        break;
    case Command::Refresh:
        Q_EMIT RefreshClick();
        break;
    case Command::Print:
        Q_EMIT PrintClick();
        break;
    case Command::Exit:
        Q_EMIT ExitClick();
        break;
    case Command::Delete:
        Q_EMIT DeleteClick();
        break;
    case Command::Add:
        Q_EMIT AddClick();
        break;
    case Command::Update:
        Q_EMIT UpdateClick();
        break;
    case Command::Tabulation:
    case Command::Audit:
    case Command::Approved:
        break;
    }
}

void BandBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyRights();
}

void BandBar::clicked(Command command)
{
    // The host's handler may close its window and take this toolbar with it.
    const QPointer<BandBar> alive(this);
    raise(command);
    if (alive)
        applyRights();
}

void BandBar::applyRights()
{
    for (int i = 0; i < commandCount; ++i) {
        if (QPushButton *button = m_state->buttons[i])
            button->setEnabled(Command(i) == Command::Exit || m_state->rights[i] == u"1");
    }
    applyMask();
}

void BandBar::applyMask()
{
    const QStringView mask = withoutSpaces(m_state->mask);
    if (mask.size() != int(m_state->maskTargets.size()))
        return;
    for (int position = 0; position < mask.size(); ++position) {
        QPushButton *button = m_state->buttons[index(m_state->maskTargets[position])];
        if (mask[position] == u'1')
            button->setEnabled(true);
        else if (mask[position] == u'0')
            button->setEnabled(false);
    }
}

} // namespace toolbar
