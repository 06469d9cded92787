#include "ValueLabel.h"

#include <QLineEdit>

namespace frame {

QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setFixedHeight(QLineEdit().sizeHint().height());
    return label;
}

} // namespace frame
