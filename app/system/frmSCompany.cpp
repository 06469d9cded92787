#include "frmSCompany.h"

#include "app/shell/SharedProcedures.h"
#include "platform/ui/ProgramTitle.h"
#include "rules/system/clsBusSCompany.h"

#include <QLineEdit>

namespace sysapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::CommandState;
using toolbar::Command;

namespace {

// A text box of the company's tab in its row, read back trimmed.
frame::FieldBinding box(const QString &name, const QString &label, const QString &property,
                        int length, int row)
{
    return frame::field(name, property, label)
        .length(length)
        .read(frame::ReadAs::Trimmed)
        .at(row, 0)
        .on(u"公司资料"_s);
}

frame::FormDeclaration company()
{
    const Check required = Check::required(u"不能为空，请输入完整信息"_s);
    using S = CommandState;
    return {
        .window = {u"frmSCompany"_s, u"系统—公司资料"_s, u"Sap002"_s},
        .toolbarName = u"tlbSCompany"_s,
        .fields =
            {box(u"txtCompanyName"_s, u"公司名称"_s, u"CompanyName"_s, 200, 0).check(required),
             box(u"txtCompanyShort"_s, u"公司简称"_s, u"CompanyShort"_s, 100, 1).check(required),
             box(u"txtCompanyEnglishName"_s, u"英文名"_s, u"CompanyEnglishName"_s, 200, 2),
             box(u"txtCompanyContact"_s, u"联系人"_s, u"CompanyContact"_s, 50, 3).check(required),
             box(u"txtCompanyAddress"_s, u"地址"_s, u"CompanyAddress"_s, 200, 4),
             box(u"txtCompanyPostal"_s, u"邮政编码"_s, u"CompanyPostal"_s, 6, 5),
             box(u"txtCompanyTelephone"_s, u"电话"_s, u"CompanyTelephone"_s, 50, 6),
             box(u"txtCompanyFax"_s, u"传真"_s, u"CompanyFax"_s, 50, 7),
             box(u"txtCompany_WWW"_s, u"网址"_s, u"Company_www"_s, 200, 8),
             box(u"txtCompanyEmail"_s, u"E-Mail"_s, u"CompanyEmail"_s, 100, 9)},
        // One row at most: Add while there is none, Modify and Delete while there is one.
        .commands = {{Command::Add, S::RightIfNone, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Print, S::Off, S::Off, S::Off}},
    };
}

} // namespace

frmSCompany::frmSCompany(QWidget *parent)
    : FormWindow(company(),
                 frame::recordSource<sysrules::clsBusSCompany, core::clsSCompany>(u"T_SCompany"_s,
                                                                                  u"CompanyName"_s),
                 parent)
{
    addBody(&form());
    resize(560, 400);
}

void frmSCompany::DeleteClick()
{
    if (qe::ui::msgBox(u"注意：您确实需要删除此记录吗?"_s, qe::ui::Buttons::OkCancel,
                       qe::ui::Icon::None, qe::ui::programTitle()) == qe::ui::Answer::Ok) {
        core::clsSCompany company;
        company.CompanyName = box(u"txtCompanyName"_s).text().trimmed();
        if (source().remove(company) != 1)
            return;
        shell::ClearForm(form());
        m_stored = false;
    }
    refreshCommands();
}

} // namespace sysapp
