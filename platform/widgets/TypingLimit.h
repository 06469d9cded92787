#pragma once

class QLineEdit;
class QString;

namespace qe::widgets {

// Lets the clerk type at most `most` characters into a box: what is typed or pasted past the
// limit is not taken. A text the program shows in the box stays whole however long it is (the
// clerk's typing then cannot make it longer than it is), and the limit comes back with the
// next shorter text shown or when the box is emptied; no text is ever cut unseen.
void limitTyping(QLineEdit &box, int most);
// Shows a text in a box whole, whatever the box's typing limit.
void showWhole(QLineEdit &box, const QString &text);

} // namespace qe::widgets
