/*
 * Turns a line edit into a password box and fixes the mask character through a style sheet.
 */
#include "StarMask.h"

#include <QLineEdit>

namespace qe::widgets {

void maskWithStars(QLineEdit &box)
{
    // The mask character is used only in a hidden echo mode, so the style sheet below would have
    // no visible effect without this.
    box.setEchoMode(QLineEdit::Password);
    // 42 is the character code of "*". Setting the sheet replaces one set earlier on this same
    // box.
    box.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

} // namespace qe::widgets
