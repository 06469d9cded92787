#pragma once

#include <QStringList>
#include <QtGlobal>

namespace qe::test {

// Records the warnings (and worse) that Qt and the program log while it lives, so a test can
// hold a window to printing none. Debug and information lines pass through. One recorder at a
// time.
class QtWarnings {
public:
    QtWarnings() : m_previous(qInstallMessageHandler(&QtWarnings::record)) { current() = this; }
    ~QtWarnings()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QtWarnings(const QtWarnings &) = delete;
    QtWarnings &operator=(const QtWarnings &) = delete;

    const QStringList &lines() const { return m_lines; }

private:
    static QtWarnings *&current()
    {
        static QtWarnings *recorder = nullptr;
        return recorder;
    }
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        QtWarnings *self = current();
        // The offscreen platform of the tests cannot pass a top-level window's size limits to
        // a window manager, nor raise a window, and says so; a real display has one.
        const bool offscreenLimit =
            text == QLatin1String("This plugin does not support propagateSizeHints()") ||
            text == QLatin1String("This plugin does not support raise()");
        if (self && type != QtDebugMsg && type != QtInfoMsg && !offscreenLimit)
            self->m_lines << text;
        if (self && self->m_previous)
            self->m_previous(type, context, text);
    }

    QtMessageHandler m_previous;
    QStringList m_lines;
};

} // namespace qe::test
