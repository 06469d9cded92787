#include "frmProtocol.h"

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
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 420);
}

} // namespace shell
