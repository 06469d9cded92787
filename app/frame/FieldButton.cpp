/*
 * Gives a line edit an icon button, either as a trailing action of the box itself or as a separate
 * tool button that takes the returned action as its default.
 */
#include "FieldButton.h"

#include "CardWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

namespace frame {

QAction *addFieldButton(QLineEdit &box, QStyle::StandardPixmap icon, const QString &name,
                        ButtonPlace place)
{
    const QIcon shown = box.style()->standardIcon(icon);
    if (place == ButtonPlace::InBox) {
        QAction *button = box.addAction(shown, QLineEdit::TrailingPosition);
        button->setObjectName(name);
        return button;
    }
    // Parented to the box, so the returned action lasts as long as the box does.
    auto *action = new QAction(shown, QString(), &box);
    action->setObjectName(name);
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setDefaultAction(action);
    placeBeside(box, button);
    return action;
}

} // namespace frame
