#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QSettings>

#include <functional>
#include <optional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;
class QToolBar;

namespace shell {

// How a window is set up while it opens beside the navigator: what it is given before it
// loads (a window open already gets it as it stands), settings made before it is shown, after
// it is shown, and after it is placed.
struct OpeningSetUp {
    std::function<void(QWidget &)> given;
    std::function<void(QWidget &)> beforeShow;
    std::function<void(QWidget &)> afterShow;
    std::function<void(QWidget &)> afterLeft;
    // The window goes to the top of the working area at the navigator's right edge; false: it
    // keeps its place, only shown normal and in front.
    bool besideNavigator = true;
};

// The main window: the frame in which the working windows open as child windows, with its
// menus, toolbar and status bar, the screen lock, the shut-down, the grid-layout saving, the
// data repairs and upgrades, and the stock check after each login. One per program run.
class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    MDIMain();
    ~MDIMain() override;

    // The main window of the run; nullptr before it is made and after it is gone.
    static MDIMain *current();

    // Hides (false) or shows (true) the working screen: every other window of the program
    // (the child windows and those standing on their own: previews, pickers, print windows),
    // the toolbar, the status bar and the menus. The frame itself stays. Shown again after a
    // login, the status bar's date and time follow the server's clock of that login.
    void LockScreen(bool visible);
    // Unloads every window but the main window, the navigator, the login window and the
    // windows standing on their own (report previews, pickers) included; no child window, not
    // even an empty one, is left in the work area.
    void mnuCloseAll_Click();
    // The serial/batch stock rows take the current names of their places. 1 done, 2 after an
    // error (shown).
    qint16 RecovWhsName();

    // Takes a window in as a child window; a window already inside is left where it is.
    QMdiSubWindow *adopt(QWidget *window);
    // The standard opening of a function window by its class name: its one instance (made and
    // loaded on first use) in the normal state, shown, at the top and at the navigator's right
    // edge, in front; the set-up at its three points. A class the program does not hold yet is
    // said so in a message, and nullptr returned; so for a window the user may not run, after
    // its refusal.
    QWidget *openBesideNavigator(const QString &className, const OpeningSetUp &setUp = {});
    // Places a window at the top of the working area and at the navigator's right edge.
    void placeBesideNavigator(QWidget &window);
    // Places a window that another opens for it at the opener's place plus offset, shown in
    // front of the others and active.
    void placeOver(QWidget &window, const QWidget &opener, QPoint offset = {});
    // Places a window that another opens for it at the opener's left edge, its top where it
    // stands (raised as far as its foot needs to stay in the working area), shown in front of
    // the others and active.
    void placeAtLeftOf(QWidget &window, const QWidget &opener);
    // The navigator's current width; 0 when it is not loaded.
    int navigatorWidth() const;
    // The user's settings of the program (section "Settings": the main window's and the
    // navigator's place and size), kept from run to run.
    static QSettings positionSettings();
    // The child window that holds the focus; nullptr when there is none.
    QWidget *activeWindow() const;
    QList<QWidget *> childWindows() const;
    // Change company: what unloading and loading the main window again does: its place is
    // saved and every other window unloaded, then its place is read back as at its load and it
    // is shown again for the login.
    void unloadAndLoadAgain();

    // After a successful login: the stock check runs at the timer's first tick.
    void startStockCheck();
    QString statusText() const;

    // The commands of the menus that other parts of the program (and the toolbar) run.
    void mnuLockScreen_Click();
    void mnuFileExit_Click();
    void mnuMainMenu_Click();
    void mnuMessages_Click();
    void mnuPrintDesigner_Click();
    void mnuQueries_Click();
    void mnuEditGrid_Click();
    void mnuGrossProfit_Click();
    void mnuHelpContents_Click();
    void mnuSupport_Click();
    void mnuLesience_Click();
    void mnuHelpAbout_Click();
    void RecoveryAcct_Click();
    void mnuhelpsjk_Click();
    void RecoveryReport_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void takeServerClock();
    void showClock();
    void restorePosition();
    void savePosition();
    void placeFrame(const QRect &frame);
    void fitFrame();
    void runStockCheck();
    void runRepair(const std::function<qint16()> &repair);
    void openFromTools(const QString &rightCode, const QString &className);

    QMdiArea *m_area = nullptr;
    QToolBar *m_toolbar = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_date = nullptr;
    QLabel *m_time = nullptr;
    // How far the server's clock runs ahead of the workstation's, in milliseconds; none until
    // the server has been asked (the date and time panels stay empty meanwhile).
    std::optional<qint64> m_serverAhead;
    QTimer *m_stockTimer = nullptr;
    QList<QMenu *> m_menus;
    // The stored frame place, kept until the shown window's frame is known.
    QRect m_frameToFit;
    // The free-standing windows the lock hid, shown again by the unlock.
    QList<QPointer<QWidget>> m_hiddenByLock;
};

// Unloads a window: its own closing runs, and a window that hides itself when the user
// closes it (the navigator) goes all the same.
void unloadWindow(QWidget &window);
// Whether a window is being unloaded by the program rather than closed by the user.
bool isUnloading(const QWidget &window);

// The text shown when a function's window is not part of the program yet.
QString notAvailableText(const QString &className);

} // namespace shell
