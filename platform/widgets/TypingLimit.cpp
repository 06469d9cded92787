#include "TypingLimit.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace qe::widgets {

namespace {

// Where a box keeps the most characters the clerk may type into it.
constexpr char TypingLimitProperty[] = "qe_typingLimit";

} // namespace

void limitTyping(QLineEdit &box, int most)
{
    if (most <= 0)
        return;
    const bool limited = box.property(TypingLimitProperty).isValid();
    box.setProperty(TypingLimitProperty, most);
    box.setMaxLength(std::max(most, int(box.text().size())));
    if (limited)
        return;
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box](const QString &text) {
        const int limit = box.property(TypingLimitProperty).toInt();
        // A text the program set (or an emptied box) brings the limit back; what the clerk is
        // typing into a longer text keeps the length that text had, so neither the cursor nor the
        // clerk's undo is disturbed while typing.
        if (box.maxLength() == limit || text.size() > limit || (!text.isEmpty() && box.isModified()))
            return;
        const bool modified = box.isModified();
        box.setMaxLength(limit);
        box.setModified(modified);
    });
}

void showWhole(QLineEdit &box, const QString &text)
{
    // Raising the length first keeps Qt from cutting the text as it is set; a shorter text
    // lowers it again once shown.
    if (box.property(TypingLimitProperty).isValid() && text.size() > box.maxLength())
        box.setMaxLength(int(text.size()));
    box.setText(text);
}

} // namespace qe::widgets
