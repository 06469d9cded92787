#include "frmProtocol.h"

#include "MDIMain.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

frmProtocol::frmProtocol(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmProtocol"));
    setWindowTitle(QStringLiteral("许可协议"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("txtProtocol"));
    text->setReadOnly(true);
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/Help/protocol.txt"));
    if (file.open(QIODevice::ReadOnly))
        text->setPlainText(QString::fromUtf8(file.readAll()));
    layout->addWidget(text);
    auto *ok = new QPushButton(QStringLiteral("确定"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Inside the main window the child window that holds it goes too.
    connect(ok, &QPushButton::clicked, this, [this] { unloadWindow(*this); });
    resize(520, 420);
}

} // namespace shell
