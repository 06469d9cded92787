/*
 * Finds one party identifier by parts of its identifier and name and gives it to the caller's text
 * box. pickInto opens the window and hands it the box and the kind; setTxtAndIDType then fits the
 * captions and runs the first query. The kind has to be set before a query can list anything.
 */
#include "frmEItemQueryID.h"

#include "ItemParties.h"

#include "app/frame/RowCounter.h"
#include "platform/db/Trap.h"
#include "platform/widgets/Grid.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace engapp {

using namespace Qt::StringLiterals;

frmEItemQueryID::frmEItemQueryID(QWidget *parent)
    : PickerWindow(u"frmEItemQueryID"_s, u"工程-物料-ID查询"_s, u"vasQuery"_s,
                   {frame::listColumn("ID", 14), frame::listColumn("名称", 28)},
                   parent),
      txtID(new QLineEdit(this)), txtName(new QLineEdit(this)), lblID(new QLabel(u"ID"_s, this)),
      lblName(new QLabel(u"名称"_s, this)), cmdQuery(new QPushButton(u"查询"_s, this)),
      cmdOK(new QPushButton(u"确定"_s, this)), cmdCancel(new QPushButton(u"取消"_s, this))
{
    txtID->setObjectName(u"txtID"_s);
    txtName->setObjectName(u"txtName"_s);
    cmdQuery->setObjectName(u"cmdQuery"_s);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    auto *layout = new QGridLayout(this);
    layout->addWidget(lblID, 0, 0);
    layout->addWidget(txtID, 0, 1);
    layout->addWidget(lblName, 0, 2);
    layout->addWidget(txtName, 0, 3);
    layout->addWidget(cmdQuery, 0, 4);
    layout->addWidget(&list(), 1, 0, 1, 5);
    layout->addWidget(cmdOK, 2, 3);
    layout->addWidget(cmdCancel, 2, 4);
    resize(520, 400);
    handle(cmdQuery, &QPushButton::clicked, [this] { cmdQuery_Click(); },
           {qe::ui::Icon::Critical, windowTitle()});
    handle(cmdOK, &QPushButton::clicked, [this](bool) {
        // OK with no active row counts as a cancel, so the caller's box is not overwritten with an
        // empty value.
        if (list().activeRow() > 0)
            choose(chosenRow());
        else
            cancel();
    });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
}

void frmEItemQueryID::setTxtAndIDType(QLineEdit &txtInput, qint16 intIDType)
{
    setTarget(frame::TextBoxTarget{&txtInput});
    m_kind = intIDType;
    // Kinds count from 1 and the party array from 0, so kind 3 reads entry 2. Outside 1 to 5 the
    // captions keep their defaults.
    if (m_kind >= 1 && m_kind <= 5) {
        lblID->setText(itemParties()[m_kind - 1].idCaption);
        lblName->setText(itemParties()[m_kind - 1].nameCaption);
    }
    // Row 0 is the heading row of the list.
    list().setText(0, 1, lblID->text());
    list().setText(0, 2, lblName->text());
    trapped([this] { cmdQuery_Click(); }, {qe::ui::Icon::Critical, windowTitle()});
}

void frmEItemQueryID::pickInto(QWidget &caller, QLineEdit &txtInput, qint16 intIDType)
{
    frame::openPicker<frmEItemQueryID>(caller, u"frmEItemQueryID"_s, [&](frmEItemQueryID &finder) {
        finder.setTxtAndIDType(txtInput, intIDType);
    });
}

void frmEItemQueryID::cmdQuery_Click()
{
    list().setMaxRows(0);
    // m_kind starts at 0, so a query before a kind is set ends here with an empty list instead of
    // indexing outside the parties.
    if (m_kind < 1 || m_kind > 5)
        return;
    // The kind's read traps its own database error (the error text under the program's title)
    // and leaves the list empty; the query's own box is for errors outside the read.
    QList<std::pair<QString, QString>> found;
    qe::db::trapped(qe::db::Trap::error(), 2, [&]() -> qint16 {
        found = partyEntries(itemParties()[m_kind - 1], txtID->text(), txtName->text());
        return found.isEmpty() ? 0 : 1;
    });
    frame::RowCounter::count(found.size());
    fillList(
        int(found.size()),
        [&](int row) {
            list().setText(row, 1, found[row - 1].first);
            list().setText(row, 2, found[row - 1].second);
        },
        1, false);
}

// Gives the identifier in column 1 as the pick; a row outside the list gives an empty pick.
frame::Pick frmEItemQueryID::chosenRow() const
{
    const int row = list().activeRow();
    if (row < 1 || row > list().maxRows())
        return {};
    return {{{list().text(row, 1)}}};
}

} // namespace engapp
