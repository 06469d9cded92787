/*
 * Supplies the customers' and the suppliers' settlement windows: each maker function hands
 * SettlementSetWindow a declaration of names, texts and switches, together with a rules object
 * that reaches the matching business class. The two rules classes copy between the window's
 * Setting and the stored record types, and turn a failed query into an empty optional. The window
 * takes ownership of its rules object. The group names that the suppliers' rules give out have to
 * match the groups in the suppliers' declaration.
 */
#include "SettlementSets.h"

#include "SettlementSetWindow.h"

#include "rules/finance/clsBusSettlementSet.h"

namespace finapp {

using namespace Qt::StringLiterals;

namespace {

// The setting records of both kinds differ only in their partner number's property.
template <class Record> Record settingRecord(QString Record::*key, const Setting &s)
{
    Record r;
    // key is a pointer to member, such as &clsFCustSet::CustNo, and picks the one field that
    // differs; the others must have the same names in both record types.
    r.*key = s.number;
    r.SettleAccDay = s.settleAccDay;
    r.PayDay = s.payDay;
    r.FContacter = s.contact;
    r.Tel = s.tel;
    r.Remark = s.remark;
    return r;
}

// The values go in by position, so their order has to follow Setting's members. The two days could
// be swapped here without the compiler noticing.
template <class Record> Setting settingOf(QString Record::*key, const Record &r)
{
    return {r.*key, r.SettleAccDay, r.PayDay, r.FContacter, r.Tel, r.Remark};
}

class CustomerSettings : public SettlementRules {
public:
    QList<ListedPartner> listed() override
    {
        QList<core::clsBCustom> rows;
        m_rules.QueryAll(rows);
        QList<ListedPartner> partners;
        for (const core::clsBCustom &c : rows)
            partners.append({c.CustNo, c.CustName, {}});
        return partners;
    }
    std::optional<Setting> setting(const QString &number) override
    {
        // The record serves both ways: its number goes in as the key and the query fills in the
        // rest. Any answer but 1 counts as not found.
        core::clsFCustSet r;
        r.CustNo = number;
        if (m_rules.QueryCustNoRecord(r) != 1)
            return std::nullopt;
        return settingOf(&core::clsFCustSet::CustNo, r);
    }
    std::optional<PartnerView> partner(const QString &number) override
    {
        // Reads the master data and not the setting, so a customer who has no setting yet can be
        // found when one is being added.
        core::clsBCustom c;
        c.CustNo = number;
        if (m_rules.QueryNameRecord(c) != 1)
            return std::nullopt;
        return PartnerView{
            c.CustName, {c.CustFullName, c.EnglishName, c.Address, c.Bank, c.BankID1, c.BankID2}};
    }
    qint16 add(const Setting &s) override
    {
        core::clsFCustSet r = settingRecord(&core::clsFCustSet::CustNo, s);
        return m_rules.AddRecord(r);
    }
    // r carries the new number and oldNumber the one it replaces; the two are equal when the
    // number was not changed.
    qint16 update(const Setting &s, const QString &oldNumber) override
    {
        core::clsFCustSet r = settingRecord(&core::clsFCustSet::CustNo, s);
        return m_rules.UpdateRecord(r, oldNumber);
    }
    qint16 remove(const QString &number) override
    {
        core::clsFCustSet r;
        r.CustNo = number;
        return m_rules.DeleteRecord(r);
    }

private:
    finrules::clsBusFCustSet m_rules;
};

class SupplierSettings : public SettlementRules {
public:
    QList<ListedPartner> listed() override
    {
        QList<core::clsCProvider> rows;
        m_rules.QueryAll(rows);
        QList<ListedPartner> partners;
        // Sort 1 and 2 give the two group names declared in makeSupplierSettlementWindow,
        // character for character. Any other, say 3, gives "-", which matches no group there, so
        // loadTree leaves that supplier out.
        for (const core::clsCProvider &p : rows)
            partners.append({p.ProviderNo, p.F_Name,
                             p.Sort == 1   ? u"采购厂商"_s
                             : p.Sort == 2 ? u"外发厂商"_s
                                           : u"-"_s});
        return partners;
    }
    std::optional<Setting> setting(const QString &number) override
    {
        core::clsFSuppSet r;
        r.ProviderNo = number;
        if (m_rules.QueryProviderNoRecord(r) != 1)
            return std::nullopt;
        return settingOf(&core::clsFSuppSet::ProviderNo, r);
    }
    std::optional<PartnerView> partner(const QString &number) override
    {
        core::clsCProvider p;
        p.ProviderNo = number;
        if (m_rules.QueryNameRecord(p) != 1)
            return std::nullopt;
        return PartnerView{p.F_Name,
                           {p.FullName, p.EnglishName, p.Address, p.Bank, p.BankID1, p.BankID2}};
    }
    qint16 add(const Setting &s) override
    {
        core::clsFSuppSet r = settingRecord(&core::clsFSuppSet::ProviderNo, s);
        return m_rules.AddRecord(r);
    }
    qint16 update(const Setting &s, const QString &oldNumber) override
    {
        core::clsFSuppSet r = settingRecord(&core::clsFSuppSet::ProviderNo, s);
        return m_rules.UpdateRecord(r, oldNumber);
    }
    qint16 remove(const QString &number) override
    {
        core::clsFSuppSet r;
        r.ProviderNo = number;
        return m_rules.DeleteRecord(r);
    }

private:
    finrules::clsBusFSuppSet m_rules;
};

} // namespace

// Designated initialisers have to keep the member order of SettlementSetDeclaration.
// emptiesTooLatePayDay stays at its default of true, so a payment day of 32 is refused and its box
// emptied.
QWidget *makeCustomerSettlementWindow()
{
    return new SettlementSetWindow(
        {.window = {u"frmFCustSet"_s, u"财务—客户结帐日付款日设定"_s, u"Fap002"_s},
         .toolbarName = u"tlbFCustSet"_s,
         .treeName = u"tvwFCustSet"_s,
         .rootText = u"  所有客户代号和简称"_s,
         .treeHeading = u"客户结帐日付款日             X"_s,
         .numberField = u"txtCustNo"_s,
         .keyProperty = u"CustNo"_s,
         .finderButton = u"cmdBCust"_s,
         .finderWindow = u"frmQueryBCust"_s,
         .numberLabel = u"客户代号"_s,
         .nameLabel = u"客户简称"_s,
         .detailLabels = {u"客户全称"_s, u"客户英文名"_s},
         .noNumber = u"客户代号不能为空，请重新填写"_s,
         .unknownNumber = u"没有您输入的客户代号，请重新输入！"_s,
         .blankDayIsEmpty = false,
         .emptiesAfterCancel = true,
         .refreshesOnActivate = true},
        std::make_unique<CustomerSettings>());
}

// With emptiesTooLatePayDay off, a payment day of 32 is refused but stays in the box to be
// corrected. keepsSavedUnchosen fits the listing above: a supplier left out of the tree has no
// node to choose after a save.
QWidget *makeSupplierSettlementWindow()
{
    return new SettlementSetWindow(
        {.window = {.formName = u"frmFSuppSet"_s,
                    .caption = u"财务—供应商结帐日付款日设定"_s,
                    .logCode = u"Fap003"_s,
                    .emptyCatalogueKeepsToolbar = true,
                    .unnamedCatalogueKeepsToolbar = true},
         .toolbarName = u"tlbFSuppSet"_s,
         .treeName = u"tvwFSuppSet"_s,
         .rootText = u"  所有供应商代号和简称"_s,
         .groups = {u"采购厂商"_s, u"外发厂商"_s},
         .numberField = u"txtProviderNo"_s,
         .keyProperty = u"ProviderNo"_s,
         .finderButton = u"cmdCProviderNo"_s,
         .finderWindow = u"frmGetCProviderNo"_s,
         .numberLabel = u"供应商代号"_s,
         .nameLabel = u"供应商简称"_s,
         .detailLabels = {u"供应商全称"_s, u"供应商英文名"_s},
         .noNumber = u"供应商代号不能为空，请重新填写"_s,
         .unknownNumber = u"没有您输入的供应商代号，请重新输入！"_s,
         .emptiesTooLatePayDay = false,
         .keepsSavedUnchosen = true,
         .lengths = {.number = 20, .day = 2, .contact = 60, .tel = 60, .remark = 100}},
        std::make_unique<SupplierSettings>());
}

} // namespace finapp
