#pragma once

#include <QString>

#include <optional>

class QComboBox;

namespace qe::widgets {

// A stored text that a list chosen from (not typed into) does not hold stays the list's value
// until an entry is chosen, so showing a record and saving it again never writes over what
// the clerk did not change. While no entry is selected the list shows the text greyed as its
// placeholder. Choosing or selecting any entry, by the clerk or the program, drops it.
void keepUnlisted(QComboBox &list, const QString &text);
// The text kept, none when the list's value is its selected entry.
std::optional<QString> unlistedText(const QComboBox &list);
void dropUnlisted(QComboBox &list);

// Entries that go into the list while it shows none leave it showing none, as the program
// selects an entry only as a step of its own (Qt would select the first entry of a list that
// was empty). The frame makes every list of a window so before the window loads.
void fillUnchosen(QComboBox &list);

// Lets the clerk type into the list (or not, when typable is false). What is typed stays as
// typed: no entry completes it, so a criterion "成" is not read as "成品", and Enter after it
// adds no entry to the list.
void allowTyping(QComboBox &list, bool typable = true);

} // namespace qe::widgets
