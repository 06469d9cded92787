#pragma once

#include "app/frame/FormWindow.h"
#include "platform/runtime/OleDate.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

class QPushButton;
class QTabWidget;

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets

namespace finapp {

// A figure as the statement windows show it: rounded to the decimals, no thousands
// separators, no nought before the point and no trailing noughts; zero shows `zero`.
QString figure(double value, int decimals, const QString &zero = QStringLiteral("0"));

// A statement header as the window shows and saves it.
struct StatementHeader {
    double number = 0;
    qe::OleDate date;
    qe::OleDate dueDate; // the receipt date of a receivable, the pay date of a payable
    qe::OleDate tableTime;
    QString partner;
    QString currencyId;
    double sumPrice = 0;
    double mustPay = 0;
    qint16 payOk = 0;
    QString remark;
};

// A charge or deduction line: sort 1 adds to the statement, 2 deducts.
struct ChargeLine {
    QString name;
    double value = 0;
    QString currencyId;
    qint16 sort = 0;
    QString remark;
};

// A statement listed in the tree: its partner and number.
struct ListedStatement {
    QString partner;
    QString number;
};

// The reads and writes of one kind of statement (receivables or payables) through its
// business classes.
class StatementRules {
public:
    virtual ~StatementRules() = default;
    // Every currency's identifier and name.
    virtual QList<std::pair<QString, QString>> currencies() = 0;
    // The partners with statements the user may see, highest number first.
    virtual QStringList partners() = 0;
    virtual QList<ListedStatement> statements() = 0;
    // The group a partner's node stands under (0 the first root); none ends the listing.
    virtual std::optional<int> group(const QString &partner) = 0;
    // The partner's short name; none when the partner is not on file.
    virtual std::optional<QString> partnerName(const QString &partner) = 0;
    virtual std::optional<StatementHeader> header(double number) = 0;
    // The goods (0) or return (1) lines of a statement as the grid shows them, each line's
    // currency identifier in the column the declaration names.
    virtual QList<QStringList> lines(int kind, double number) = 0;
    virtual QList<ChargeLine> charges(double number) = 0;
    // The rate of the currency of that name rounded to four decimals; 0 when there is none.
    virtual double rate(const QString &currencyName) = 0;
    // The identifier of the currency of that name; none when no currency has it.
    virtual std::optional<QString> currencyOf(const QString &currencyName) = 0;
    // Gives the statement the national currency.
    virtual void takeNationalCurrency(double number) = 0;
    // Stores the header's figures and remark and replaces the charge lines, whole or not at
    // all: 1 saved; anything else wrote nothing (a statement stored no longer among them, with
    // no message).
    virtual qint16 save(const StatementHeader &header, const QList<ChargeLine> &charges) = 0;
};

// A grid of statement lines: its name, its columns (header and width), the column holding
// the currency and the two columns the settlement reads (amount and offset, 0 for none).
struct StatementGridDeclaration {
    QString name;
    QString tab;
    QList<std::pair<QString, double>> columns;
    int currencyColumn = 0;
    int amountColumn = 0;
    int offsetColumn = 0;
};

struct StatementDeclaration {
    frame::WindowDeclaration window;
    QString treeName;
    QString toolbarName;
    QString numberLabel = QStringLiteral("lblAccNo"); // the label of the statement's number
    QStringList roots;              // the fixed root nodes, one per partner group
    QString partnerLabel;           // the partner's caption as designed
    QStringList groupLabels;        // the partner's caption by its group; empty: as designed
    bool namesPartnerNodes = false; // a partner's node reads "number(short name)"
    // A partner no longer on file leaves its number empty too, not only its name.
    bool unknownPartnerClearsNumber = false;
    QString dueDateLabel;
    QString mustPayLabel;
    StatementGridDeclaration goods;
    StatementGridDeclaration returns;
    QString chargeGrid;
    QString deleteButton;
    QString reportTitle; // the panel's caption bar, "应收帐款" and its X
    QStringList reports; // the windows of Command2 and Command3, with their captions
    QStringList reportCaptions;
    // The second column's header of the goods and return grids by the partner group; empty:
    // as designed.
    QStringList secondColumnByGroup;
    // A click on a partner's node reads the shown statement's lines again, as one on a root
    // does (the header stays); false: a partner's node keeps what is shown.
    bool partnerReloadsLines = false;
    // The remark takes typing from the opening until the first cancel or save (only a
    // modify's save stores what it holds); false: it is locked whenever the window views.
    bool remarkOpenUntilFirstLeave = false;
};

// The statement window of receivables and of payables: the statements in a tree by partner,
// the chosen one's header and its goods, return and charge lines; Modify settles it (the
// amount worked out from the lines at their currencies' rates), takes the amount paid and the
// charge lines, and Save stores the figures and the charge lines in one transaction.
class StatementWindow : public frame::FormWindow {
    Q_OBJECT
public:
    StatementWindow(StatementDeclaration declaration, std::unique_ptr<StatementRules> rules,
                    QWidget *parent = nullptr);

    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &grid(int kind) const
    {
        return *m_grids[kind];
    } // 0 goods, 1 returns, 2 charges
    QLabel &label(const QString &name) const;
    QLineEdit &txtSumPrice() const { return field<QLineEdit>(QStringLiteral("txtSumPrice")); }
    QPushButton &button(const QString &name) const;
    QWidget &reportPanel() const { return *m_panel; }
    QString currentNumber() const { return m_current; }

    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void TreeviewClick();
    void settle();
    void appendCharge();
    void removeCharge();

private:
    void Form_Load() override;
    void Form_Activate() override;
    bool showsRecord() const override;
    void rightsStep() override;
    void buildTree();
    void showFirstStatement();
    void showStatement();
    void showLines();
    void paidChanged();
    bool checkEntries();
    void chargeChanged(int col, int row);
    bool checkCharges();
    void backToViewing();
    void openReport(const QString &window);
    // The currencies as stored now: another workstation may have added or renamed one since
    // the window opened, and the settlement prices a line by the name it shows.
    void readCurrencies();
    QString currencyName(const QString &id) const;
    double sumOf(int kind) const;
    void setAmount(QLabel &label, double value);

    StatementDeclaration m_statement;
    std::unique_ptr<StatementRules> m_rules;
    qe::widgets::NodeTree *m_tree;
    QList<qe::widgets::Grid *> m_grids;
    QTabWidget *m_tabs;
    QWidget *m_panel;
    QHash<QString, QLabel *> m_labels;
    QHash<QString, QPushButton *> m_buttons;
    QList<std::pair<QString, QString>> m_currencies; // identifier and name, as last read
    QString m_current;
    core::clsSRight m_rights; // read by the last return to viewing
};

} // namespace finapp
