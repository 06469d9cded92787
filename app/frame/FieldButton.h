#pragma once

#include <QStyle>

class QAction;
class QLineEdit;

namespace frame {

// Where a box's finder or date button stands: at the box's right end inside it, where Tab
// passes it by, or as a button of its own right beside the box in the box's form cell, a stop
// of the tab order of its own.
enum class ButtonPlace { InBox, Beside };

// A finder's or date button of the box, showing the icon, named name; the caller handles its
// action's trigger and enables the action as its entry rules say. A button beside the box
// carries the same name, follows the action's enabling and triggers it when clicked.
QAction *addFieldButton(QLineEdit &box, QStyle::StandardPixmap icon, const QString &name,
                        ButtonPlace place = ButtonPlace::InBox);

} // namespace frame
