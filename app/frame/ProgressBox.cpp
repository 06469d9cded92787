#include "ProgressBox.h"

#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace frame {

ProgressBox::ProgressBox(QWidget &window) : QFrame(&window), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("picErrstr"));
    m_label->setObjectName(QStringLiteral("lblErrstr"));
    setFrameStyle(QFrame::Box | QFrame::Raised);
    setAutoFillBackground(true);
    m_label->setAlignment(Qt::AlignCenter);
    QFont font = m_label->font();
    font.setPointSize(font.pointSize() * 2);
    m_label->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->addWidget(m_label);
    hide();
}

void ProgressBox::showCentred()
{
    m_label->setText(QStringLiteral("已经使用"));
    adjustSize();
    const QWidget &window = *parentWidget();
    move((window.width() - width()) / 2, (window.height() - height()) / 2);
    raise();
    show();
    repaint();
}

void ProgressBox::run(int first, int last, const std::function<bool(int step)> &each)
{
    showCentred();
    const auto hideAtEnd = qScopeGuard([this] { hide(); });
    for (int step = first; step <= last; ++step) {
        if (!each(step))
            continue;
        m_label->setText(QString::number(step));
        repaint();
        Q_EMIT stepShown(step);
    }
}

} // namespace frame
