#pragma once

#include "app/shell/WindowRegistry.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QTabWidget;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}

namespace navigator {

// The navigator "Main Menu" at the main window's top left corner: the company and the
// logged-in user, and three trees: the functions the user's rights allow (module tree), the
// user-defined SQL reports and the print templates by report group. A click on a function
// opens its window beside the navigator after the run-right test.
class FrmMainMenu : public QWidget, public shell::OpeningWindow {
    Q_OBJECT
public:
    explicit FrmMainMenu(QWidget *parent = nullptr);

    // The load, once: the module tree of the logged-in user's rights, the user and the company,
    // after what its opener gives it.
    bool openGiven(const std::function<void()> &given) override;
    // The window's designed size, its frame included; the child window that holds it in the
    // main window takes it when it first holds it.
    static QSize designedSize();

    qe::widgets::NodeTree &modulesView() const { return *m_modules; }
    qe::widgets::NodeTree &reportView() const { return *m_reports; }
    qe::widgets::NodeTree &printView() const { return *m_prints; }
    QString companyName() const;
    QString userName() const;

    void ModulesView_NodeClick(QTreeWidgetItem *node);
    void ReportView_NodeClick(QTreeWidgetItem *node);
    void PrintView_NodeClick(QTreeWidgetItem *node);
    void MainMenuTab_Click();

    // Whether the user's module tree holds the section of a code: no section block
    // (t_sspecright row of module 'SYSMod') exists for the user and code. False on an error.
    static bool IsSectionOpen(const QString &sectionCode, const QString &userId);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildModuleTree();
    void addChildren(const QString &parentKey);
    void ShowUserAndCompany();
    void BuildReportTree();
    void BuildPrintTree();
    void buildGroupTree(qe::widgets::NodeTree &tree, const QString &tab, const QString &entries);
    bool mayOpenEntry(const qe::widgets::NodeTree &tree, QTreeWidgetItem *node) const;
    void changeCompany();
    void arrange();
    void placeTrees();

    QLabel *m_company = nullptr;
    QLabel *m_user = nullptr;
    QTabWidget *m_tabs = nullptr;
    qe::widgets::NodeTree *m_modules = nullptr;
    qe::widgets::NodeTree *m_reports = nullptr;
    qe::widgets::NodeTree *m_prints = nullptr;
    bool m_opened = false;
    // Whether the child window holding the navigator has been given the designed size.
    bool m_sized = false;
    // The window the last click on a function opened, cleared by every click that opens
    // nothing: the second click of a double-click brings it back in front of the navigator
    // that click activated.
    QPointer<QWidget> m_lastOpened;
};

// Registers the navigator with the window registry.
void registerWindows(shell::WindowRegistry &registry);

} // namespace navigator
