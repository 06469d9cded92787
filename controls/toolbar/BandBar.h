#pragma once

#include <QWidget>

#include <memory>

class QAbstractButton;

namespace toolbar {

// The buttons a toolbar may carry.
enum class Command {
    Query,
    Null,
    Save,
    Refresh,
    Print,
    Exit,
    Delete,
    Add,
    Update,
    Tabulation,
    Audit,
    Approved
};

// The row of command buttons every function window carries. The host never switches a button
// itself: it writes the button's right ("1" on, anything else off) or a five-character mask,
// and handles the button's event. After every click, once the host's handler has returned, and
// whenever the toolbar is shown, every button is derived again from the stored rights, so what
// a handler writes decides the buttons after the click. Exit has no right and is always on.
class BandBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString RightStr READ RightStr WRITE setRightStr)
    Q_PROPERTY(QString RightAdd READ RightAdd WRITE setRightAdd)
    Q_PROPERTY(QString RightUpdate READ RightUpdate WRITE setRightUpdate)
    Q_PROPERTY(QString RightDelete READ RightDelete WRITE setRightDelete)
    Q_PROPERTY(QString RightSave READ RightSave WRITE setRightSave)
    Q_PROPERTY(QString RightNull READ RightNull WRITE setRightNull)
    Q_PROPERTY(QString RightRefresh READ RightRefresh WRITE setRightRefresh)
    Q_PROPERTY(QString RightQuery READ RightQuery WRITE setRightQuery)
    Q_PROPERTY(QString RightPrint READ RightPrint WRITE setRightPrint)

public:
    ~BandBar() override;

    // The stored right of a button: the text last written, empty until then.
    QString right(Command command) const;
    // Stores the right and switches its button at once: "1" enables, any other text disables.
    // Exit and commands this kind does not carry are ignored.
    void setRight(Command command, const QString &value);

    // The mask over five buttons; applied at once and at every re-derivation, but only while
    // its length without leading and trailing spaces is five: "1" enables, "0" disables, any
    // other character leaves the button. A mask of another length is stored and switches
    // nothing, so writing one ends an earlier five-character mask.
    QString RightStr() const;
    void setRightStr(const QString &mask);

    QString RightAdd() const { return right(Command::Add); }
    void setRightAdd(const QString &value) { setRight(Command::Add, value); }
    QString RightUpdate() const { return right(Command::Update); }
    void setRightUpdate(const QString &value) { setRight(Command::Update, value); }
    QString RightDelete() const { return right(Command::Delete); }
    void setRightDelete(const QString &value) { setRight(Command::Delete, value); }
    QString RightSave() const { return right(Command::Save); }
    void setRightSave(const QString &value) { setRight(Command::Save, value); }
    QString RightNull() const { return right(Command::Null); }
    void setRightNull(const QString &value) { setRight(Command::Null, value); }
    QString RightRefresh() const { return right(Command::Refresh); }
    void setRightRefresh(const QString &value) { setRight(Command::Refresh, value); }
    QString RightQuery() const { return right(Command::Query); }
    void setRightQuery(const QString &value) { setRight(Command::Query, value); }
    QString RightPrint() const { return right(Command::Print); }
    void setRightPrint(const QString &value) { setRight(Command::Print, value); }

    // The button of a command (object name "Cmd" + command), or nullptr when this kind has none.
    QAbstractButton *button(Command command) const;
    // A window that uses only some of the buttons hides the others; rights work as before.
    void setCommandShown(Command command, bool shown);

Q_SIGNALS:
    void QureyClick();
    void NullClick();
    void SaveClick();
    void RefreshClick();
    void PrintClick();
    void ExitClick();
    void DeleteClick();
    void AddClick();
    void UpdateClick();

protected:
    // The two kinds: nine buttons for records, twelve for documents with sign-off.
    enum class Kind { Record, Document };
    BandBar(Kind kind, QWidget *parent);

    // Raises the event of a clicked button to the host.
    virtual void raise(Command command);
    void showEvent(QShowEvent *event) override;

private:
    void clicked(Command command);
    void applyRights();
    void applyMask();

    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace toolbar
