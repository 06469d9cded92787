/*
 * Supplies the texts, table names and switches that turn the shared case window into two concrete
 * registers, customer complaints and supplier problem notices. Each constructor passes its
 * declaration through AdviceWindowOf to AdviceWindow, which keeps its own copy, so the temporary
 * may end with the call. Behaviour differs only through the supplier switch, the rights code and
 * the business class chosen in the header.
 */
#include "AdviceWindows.h"

namespace qualityapp {

using namespace Qt::StringLiterals;

namespace {

// Members not named keep their defaults: supplier stays false, so partners are looked up among
// customers, and rightCode stays empty.
AdviceDeclaration complaints()
{
    return {.formName = u"frmQCustAdvice"_s,
            .caption = u"品保—客诉记录单"_s,
            .logCode = u"Qap005"_s,
            .headingButton = u"客诉记录单"_s + QString(25, u' ') + u"X"_s,
            .table = u"t_qcustadvice"_s,
            .rootText = u"所有客诉单列表"_s,
            .partnerSuffix = u"号客诉单列表"_s,
            .emptyRootText = u"无客诉单记录存在"_s,
            .numberLabel = u"客诉单号"_s,
            .partnerLabel = u"客户代号"_s,
            .partnerNameLabel = u"客户名称"_s,
            .partnerNameHint = u"客户全称"_s,
            .dateLabel = u"客诉日期"_s,
            .deleteQuestion = u"注意！你正在执行客诉单号为%1的删除操作，是否真的执行该命令？"_s,
            .deleteTitle = u"客诉单"_s,
            .renumbered = u"生成的客诉单号已存在，系统自动处理客诉单号为"_s,
            .partnerMissing = u"客户代号不能为空，请填写完整才可以保存"_s,
            .partnerUnknown = u"输入客户代号不正确"_s,
            .dateMissing = u"客诉日期不能为空"_s,
            .dateNotDate = u"客诉日期必须是日期型"_s,
            .dateTooLate = u"客诉日期必须小于记录日期"_s};
}

// Setting supplier changes the partner lookup and its finder, and also makes an unknown item clear
// its name, specification and unit. Designated initialisers must follow the member order of
// AdviceDeclaration, so a new text goes in at its declared place.
AdviceDeclaration supplierNotices()
{
    return {.formName = u"frmQProviderAdvice"_s,
            .caption = u"来料问题联络单"_s,
            .logCode = u"Qap007"_s,
            .headingButton = u"来料问题联络单"_s + QString(15, u' ') + u"X"_s,
            .table = u"t_qprovideradvice"_s,
            .rootText = u"所有问题联络单列表"_s,
            .partnerSuffix = u"号问题联络单列表"_s,
            .emptyRootText = u"无问题联络单记录存在"_s,
            .numberLabel = u"联络单号"_s,
            .partnerLabel = u"厂商代号"_s,
            .partnerNameLabel = u"厂商名称"_s,
            .partnerNameHint = u"厂商全称"_s,
            .dateLabel = u"联络日期"_s,
            .deleteQuestion = u"注意！你正在执行问题联络单号为%1的删除操作，是否真的执行该命令？"_s,
            .deleteTitle = u"问题联络单"_s,
            .renumbered = u"生成的问题联络单号已存在，系统自动处理问题联络单号为"_s,
            .partnerMissing = u"厂商代号不能为空，请填写完整才可以保存"_s,
            .partnerUnknown = u"输入厂商代号不正确"_s,
            .dateMissing = u"问题联络日期不能为空"_s,
            .dateNotDate = u"问题联络日期必须是日期型"_s,
            .dateTooLate = u"问题联络日期必须小于记录日期"_s,
            .supplier = true,
            .rightCode = u"Qap007"_s};
}

} // namespace

frmQCustAdvice::frmQCustAdvice(QWidget *parent) : AdviceWindowOf(complaints(), parent) {}

frmQProviderAdvice::frmQProviderAdvice(QWidget *parent) : AdviceWindowOf(supplierNotices(), parent)
{
}

} // namespace qualityapp
