#pragma once

namespace frame {
class CardWindow;
}

// What the service cards look up alike in the masters while a card is added or modified;
// each card names the fields cstmrcode, cstmrname, cntctcode and tel.
namespace suiteapp {

// Leaving the customer code: the customer of exactly that code fills code, name, first
// contact and telephone; a code the customers lack empties the four. Nothing while viewing
// or for an empty code.
void lookUpCustomer(frame::CardWindow &card);
// The customer finder on the code box; when it has closed, chosen or not, the lookup.
void findCustomer(frame::CardWindow &card);
// Fills the user lists createdby and owner with every user's id, in the table's order.
void fillUserLists(frame::CardWindow &card);

} // namespace suiteapp
