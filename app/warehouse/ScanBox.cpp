/*
 * Turns key presses in a line edit into scanned codes and shows messages in a large red strip. The
 * event filter sees a key before the box does, cleans the text already there, switches scanning on
 * and, on Enter or Tab, hands the code to the callback. Timed messages and progress numbers share
 * one panel, so both go through showInStrip().
 */
#include "ScanBox.h"

#include "app/shell/HandlerTrap.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// What a scanner leaves around a code: a trailing, then a leading backslash or apostrophe,
// and carriage-return line-feed pairs.
QString cleanedScan(const QString &text)
{
    const auto stray = [](QChar c) { return c == u'\\' || c == u'\''; };
    QString cleaned = text;
    if (const QString t = cleaned.trimmed(); !t.isEmpty() && stray(t.back()))
        cleaned = t.chopped(1);
    if (const QString t = cleaned.trimmed(); !t.isEmpty() && stray(t.front()))
        cleaned = t.mid(1);
    return cleaned.remove(u"\r\n"_s);
}

} // namespace

ScanBox::ScanBox(QWidget &window, std::function<void(const QString &code)> scanned,
                 StripCentre centre)
    : QObject(&window), m_window(window), m_scanned(std::move(scanned)), m_centre(centre),
      m_box(new QLineEdit(&window)), m_toggle(new frame::ScanSwitch(&window)),
      m_panel(new QFrame(&window)), m_strip(new QLabel(u"已经使用"_s, m_panel)),
      m_shown(new QTimer(this))
{
    m_box->setObjectName(u"txtBarCode"_s);
    m_strip->setObjectName(u"lblErrstr"_s);
    m_strip->setStyleSheet(u"color: rgb(255, 0, 0)"_s);
    QFont big = m_strip->font();
    big.setPointSize(96);
    m_strip->setFont(big);
    m_panel->setObjectName(u"picErrstr"_s);
    // The panel is the strip's own size, the strip at its top left.
    auto *inPanel = new QVBoxLayout(m_panel);
    inPanel->setContentsMargins(0, 0, 0, 0);
    inPanel->addWidget(m_strip);
    m_panel->hide();
    m_shown->setSingleShot(true);
    m_shown->setInterval(2000);
    connect(m_shown, &QTimer::timeout, m_panel, &QFrame::hide);
    shell::connectTrapped(m_toggle, &QPushButton::clicked, this,
                          [this](bool) { toggleScanning(); });
    m_box->installEventFilter(this);
}

void ScanBox::toggleScanning()
{
    m_scanning = !m_scanning;
    // Direct children are enough, since Qt disables what lies inside them as well.
    for (QWidget *control : m_window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control != m_box && control != m_toggle && control != m_panel)
            control->setEnabled(!m_scanning);
    m_toggle->showScanning(m_scanning);
    Q_EMIT switched(m_scanning);
}

void ScanBox::showMessage(const QString &text)
{
    QString shown;
    // A text of ten characters gives lines of 4, 4 and 2, with a break before each piece but the
    // first.
    for (qsizetype i = 0; i < text.size(); i += 4)
        shown += (i ? u"\n"_s : QString()) + text.mid(i, 4);
    showInStrip(shown);
    m_shown->start();
}

void ScanBox::showInStrip(const QString &text)
{
    m_strip->setText(text);
    // The panel must take the size of the new text before that size is used for centring.
    m_panel->adjustSize();
    const QSize window =
        m_centre == StripCentre::Outline ? m_window.frameGeometry().size() : m_window.size();
    m_panel->move((window.width() - m_panel->width()) / 2,
                  (window.height() - m_panel->height()) / 2);
    m_panel->raise();
    m_panel->show();
}

void ScanBox::runShowingProgress(int first, int last, const std::function<void(int row)> &each)
{
    // A message's timer still running would hide the panel in the middle of the run.
    m_shown->stop();
    for (int row = first; row <= last; ++row) {
        each(row);
        showInStrip(QString::number(row));
        // An ordinary update would wait for the event loop, which does not run between the rows.
        m_strip->repaint();
    }
    m_panel->hide();
}

bool ScanBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || event->type() != QEvent::KeyPress || m_box->isReadOnly())
        return QObject::eventFilter(watched, event);
    // Setting the text moves the cursor to the end, so it is done only when the cleaning changed
    // something.
    if (const QString cleaned = cleanedScan(m_box->text()); cleaned != m_box->text())
        m_box->setText(cleaned);
    const QString code = m_box->text().trimmed();
    // The first key typed into an empty box stops here; scanning switches on with the next one,
    // when the box holds a character.
    if (code.isEmpty())
        return false;
    if (!m_scanning)
        toggleScanning();
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
        return false;
    shell::runTrapped([&] { m_scanned(code); });
    m_box->clear();
    // The key is used up, so Tab does not move the focus away from the box.
    return true;
}

} // namespace stockapp
