#pragma once

#include "SalesDocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/SalesRecords.h"

namespace salesapp {

// "销售—报价": a customer's sales quotation. The quotations by customer in a tree, one at a
// time: its header takes the customer's defaults, its lines are checked and priced cell by
// cell and totalled after every change; a save writes the header and its lines in one
// transaction and takes each line's stock cost. A quotation is then checked and approved, and
// its prices passed to the customer's special prices.
class frmBPrice : public SalesDocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmBPrice(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    QString documentNumber() const override;
    QString lineTable() const override;
    QString numberColumn() const override;

protected:
    ProfitColumns profitColumns() const override;
    void Form_Load() override;
    void treeClick() override;
    void transfer() override;

private:
    void FillQuotationTree();
    void showQuotation(double number, bool keepsStoredName = false);
    void showLatest(const QString &emptyText = QStringLiteral("无报价单记录存在"),
                    bool keepsSelection = false);
    bool showFirstListed();
    void ShowQuotationLines();

    void customerChanged();
    void LoadCustomerInfo();
    void ApplyCustomerDefaults();
    void leaveCustomer();

    void gridChange(int col, int row);
    void itemRule(int row);
    void ApplyCustomerPrice(int row);
    void OfferPriceSuggestions(int row);
    void AddLineAttachment(int row);
    void lineAttachmentDoubleClicked(int row);
    void moveAttachments(double from, double to);
    static bool writeWhole(const QString &path, const QByteArray &bytes);
    bool CheckDuplicateItem(int row);
    void RecalcQuotationTotals();
    void addLine() override;
    void removeLine() override;
    void pickItems(int row);

    bool CheckRequiredFields();
    bool CheckHeaderForSave();
    bool readQuotationLines(QList<core::clsBPricei> &lines);
    static QString nextOfDay(double highest, const qe::OleDate &today);
    qint16 writeQuotation(core::clsBPriceh &header, QList<core::clsBPricei> &lines, bool adding);
    // Deletes the quotation's header with the lines stored under it now, together. Without
    // its lines (the last row shown was deleted), a line stored meanwhile keeps the quotation:
    // LinesMeanwhile, nothing written. A quotation checked meanwhile is kept whole:
    // SignedMeanwhile. Failed when nothing was deleted.
    enum class QuotationDelete : qint16 {
        Failed = 0,
        Done = 1,
        LinesMeanwhile = 2,
        SignedMeanwhile = 3
    };
    QuotationDelete deleteQuotation(double number, bool withItsLines);
    void refuseSignedMeanwhile(const QString &refusal, double number);

    QString m_currency;
    double m_rate = 0;
    QString m_taxGroup;
    double m_taxRate = 0;
    QString m_priceList;
    // How Add proposed the number: 1 today's highest plus one, 0 the day's first.
    qint16 m_numberedToday = 0;
};

} // namespace salesapp
