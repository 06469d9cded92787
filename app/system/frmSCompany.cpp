#include "frmSCompany.h"

#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar3.h"
#include "rules/system/clsBusSCompany.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sysapp {

using core::clsSCompany;
using frame::WindowMode;

namespace {

// The ten boxes in tab order, each with its label, the record property it shows and the
// length its column takes.
struct CompanyBox {
    const char *name;
    const char *label;
    QString clsSCompany::*property;
    int maxLength;
};

const CompanyBox companyBoxes[] = {
    {"txtCompanyName", "公司名称", &clsSCompany::CompanyName, 200},
    {"txtCompanyShort", "公司简称", &clsSCompany::CompanyShort, 100},
    {"txtCompanyEnglishName", "英文名", &clsSCompany::CompanyEnglishName, 200},
    {"txtCompanyContact", "联系人", &clsSCompany::CompanyContact, 50},
    {"txtCompanyAddress", "地址", &clsSCompany::CompanyAddress, 200},
    {"txtCompanyPostal", "邮政编码", &clsSCompany::CompanyPostal, 6},
    {"txtCompanyTelephone", "电话", &clsSCompany::CompanyTelephone, 50},
    {"txtCompanyFax", "传真", &clsSCompany::CompanyFax, 50},
    {"txtCompany_WWW", "网址", &clsSCompany::Company_www, 200},
    {"txtCompanyEmail", "E-Mail", &clsSCompany::CompanyEmail, 100},
};

const QString Off = QStringLiteral("0");

} // namespace

frmSCompany::frmSCompany(QWidget *parent)
    : FunctionWindow({QStringLiteral("frmSCompany"), QStringLiteral("系统—公司资料"),
                      QStringLiteral("Sap002")},
                     parent),
      tlbSCompany(new toolbar::BandBar3(this))
{
    tlbSCompany->setObjectName(QStringLiteral("tlbSCompany"));
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    QWidget *previous = nullptr;
    for (const CompanyBox &b : companyBoxes) {
        auto *line = new QLineEdit(page);
        line->setObjectName(QString::fromLatin1(b.name));
        line->setMaxLength(b.maxLength);
        form->addRow(new QLabel(QString::fromUtf8(b.label), page), line);
        if (previous)
            setTabOrder(previous, line);
        previous = line;
    }
    tabs->addTab(page, QStringLiteral("公司资料"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tlbSCompany);
    layout->addWidget(tabs, 1);
    resize(560, 400);

    using toolbar::BandBar;
    handle(tlbSCompany, &BandBar::AddClick, [this] { AddClick(); });
    handle(tlbSCompany, &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(tlbSCompany, &BandBar::SaveClick, [this] { SaveClick(); });
    handle(tlbSCompany, &BandBar::NullClick, [this] { NullClick(); });
    handle(tlbSCompany, &BandBar::DeleteClick, [this] { DeleteClick(); });
    handle(tlbSCompany, &BandBar::ExitClick, [this] { close(); });
}

QLineEdit &frmSCompany::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

void frmSCompany::Form_Load()
{
    shell::ClearForm(*this);
    shell::SetFormLocked(*this, true);
    LoadCompany();
    ApplyToolbarRights(*tlbSCompany);
    SingleRowRule();
}

void frmSCompany::LoadCompany()
{
    QList<clsSCompany> companies;
    sysrules::clsBusSCompany().QueryALL(companies);
    if (companies.isEmpty())
        return;
    for (const CompanyBox &b : companyBoxes)
        box(QString::fromLatin1(b.name)).setText(companies.first().*b.property);
}

void frmSCompany::SingleRowRule()
{
    if (box(QStringLiteral("txtCompanyName")).text().isEmpty()) {
        tlbSCompany->setRightUpdate(Off);
        tlbSCompany->setRightDelete(Off);
    } else {
        tlbSCompany->setRightAdd(Off);
    }
}

void frmSCompany::beginEditing(WindowMode mode)
{
    tlbSCompany->setRightStr(QStringLiteral("00000"));
    tlbSCompany->setRightSave(QStringLiteral("1"));
    tlbSCompany->setRightNull(QStringLiteral("1"));
    m_mode = mode;
    shell::SetFormLocked(*this, false);
}

void frmSCompany::AddClick()
{
    beginEditing(WindowMode::Adding);
}

void frmSCompany::UpdateClick()
{
    beginEditing(WindowMode::Modifying);
}

void frmSCompany::SaveClick()
{
    for (const char *required : {"txtCompanyName", "txtCompanyShort", "txtCompanyContact"}) {
        if (box(QString::fromLatin1(required)).text().trimmed().isEmpty()) {
            say(QStringLiteral("不能为空，请输入完整信息"));
            return;
        }
    }
    clsSCompany company;
    for (const CompanyBox &b : companyBoxes)
        company.*b.property = box(QString::fromLatin1(b.name)).text().trimmed();
    sysrules::clsBusSCompany rules;
    if (m_mode == WindowMode::Adding)
        rules.AddRecord(company);
    else if (m_mode == WindowMode::Modifying)
        rules.UpdateRecord(company);
    ApplyToolbarRights(*tlbSCompany);
    if (!box(QStringLiteral("txtCompanyName")).text().isEmpty())
        tlbSCompany->setRightAdd(Off);
    tlbSCompany->setRightSave(Off);
    tlbSCompany->setRightNull(Off);
    m_mode = WindowMode::Viewing;
    shell::SetFormLocked(*this, true);
}

void frmSCompany::NullClick()
{
    using toolbar::Command;
    // The edit mask ends; what the cancelled edit could not have changed stays off, the
    // rest keeps what the user's rights gave it.
    tlbSCompany->setRightStr(QStringLiteral("00000000"));
    const QList<Command> unusable =
        m_mode == WindowMode::Adding
            ? QList<Command>{Command::Update, Command::Delete, Command::Query, Command::Print}
            : QList<Command>{Command::Add, Command::Query, Command::Print};
    if (m_mode != WindowMode::Viewing)
        for (Command c : unusable)
            tlbSCompany->setRight(c, Off);
    tlbSCompany->setRightSave(Off);
    tlbSCompany->setRightNull(Off);
    LoadCompany();
    m_mode = WindowMode::Viewing;
    shell::SetFormLocked(*this, true);
}

void frmSCompany::DeleteClick()
{
    if (qe::ui::msgBox(QStringLiteral("注意：您确实需要删除此记录吗?"), qe::ui::Buttons::OkCancel)
        == qe::ui::Answer::Ok) {
        clsSCompany company;
        company.CompanyName = box(QStringLiteral("txtCompanyName")).text().trimmed();
        if (sysrules::clsBusSCompany().DeleteRecord(company) != 1)
            return;
        shell::ClearForm(*this);
        tlbSCompany->setRightSave(Off);
        tlbSCompany->setRightNull(Off);
    }
    ApplyToolbarRights(*tlbSCompany);
    SingleRowRule();
}

} // namespace sysapp
