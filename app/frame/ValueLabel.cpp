#include "ValueLabel.h"

#include <QLineEdit>

namespace frame {

QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Framed on all four sides as a text box is, so it reads as one beside them.
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMargin(2);
    label->setFixedHeight(QLineEdit().sizeHint().height());
    // Never squeezed below a date or a ten-digit figure, however narrow its window.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) +
                           2 * label->frameWidth() + 8);
    return label;
}

} // namespace frame
