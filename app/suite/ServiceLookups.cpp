/*
 * Fills card fields from the customer and user tables, finding each widget by its field name. The
 * finder is aimed at the code box alone; the lookup run after it reads that box and fills the
 * rest.
 */
#include "ServiceLookups.h"

#include "app/frame/CardWindow.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

#include <QComboBox>
#include <QLineEdit>

namespace suiteapp {

using namespace Qt::StringLiterals;

void lookUpCustomer(frame::CardWindow &card)
{
    auto &code = card.field<QLineEdit>(u"cstmrcode"_s);
    if (code.text().isEmpty() || card.windowMode() == frame::WindowMode::Viewing)
        return;
    qe::db::Cursor row = qe::db::Connection::ofThread().exec(
        {u"select F_CustNo, F_CustName, F_Linkman_1st, F_tel from T_BCustom where F_CustNo = ?"_s,
         {code.text()}});
    const bool found = row.next();
    // The names stand in the order of the selected columns, so column++ pairs F_CustNo with
    // cstmrcode and F_tel with tel. The code box is rewritten too and takes the table's spelling.
    int column = 0;
    for (const QString &name : {u"cstmrcode"_s, u"cstmrname"_s, u"cntctcode"_s, u"tel"_s})
        card.field<QLineEdit>(name).setText(found ? row.value(column++).toString() : QString());
}

void findCustomer(frame::CardWindow &card)
{
    frame::openPicker<frame::PickerWindow>(
        card, u"frmQueryBCust"_s,
        [&](frame::PickerWindow &finder) {
            finder.setTarget(frame::TextBoxTarget{&card.field<QLineEdit>(u"cstmrcode"_s)});
        },
        [&card] { lookUpCustomer(card); });
}

void fillUserLists(frame::CardWindow &card)
{
    auto &createdby = card.field<QComboBox>(u"createdby"_s);
    auto &owner = card.field<QComboBox>(u"owner"_s);
    createdby.clear();
    owner.clear();
    qe::db::Cursor users =
        qe::db::Connection::ofThread().exec({u"select F_UserID from T_SUser"_s, {}});
    while (users.next()) {
        createdby.addItem(users.value(0).toString());
        owner.addItem(users.value(0).toString());
    }
    // QComboBox makes the first item added to an empty box current; -1 undoes that, so no user
    // appears chosen.
    createdby.setCurrentIndex(-1);
    owner.setCurrentIndex(-1);
}

} // namespace suiteapp
