#include "frmAbout.h"

#include "MDIMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

frmAbout::frmAbout(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于 QuennickERP"));
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(QStringLiteral("QuennickERP 标准版\n版本 %1\n\n"
                                           "销售、采购、工程、仓库、计划、生产、品质与财务管理")
                                .arg(QCoreApplication::applicationVersion()));
    text->setObjectName(QStringLiteral("lblDescription"));
    layout->addWidget(text);
    auto *ok = new QPushButton(QStringLiteral("确定"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    layout->addWidget(ok, 0, Qt::AlignRight);
    // Inside the main window the child window that holds it goes too.
    connect(ok, &QPushButton::clicked, this, [this] { unloadWindow(*this); });
}

} // namespace shell
