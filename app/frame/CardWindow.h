#pragma once

#include "FunctionWindow.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace toolbar {
class BandBar3;
}

namespace frame {

// When the find panel may open while viewing, by the state of the window's key box.
enum class KeyBoxTest {
    Disabled, // the key box is never enabled: the panel opens whenever the window is viewing
    Locked    // the panel opens while the key box is locked, which it is exactly while viewing
};

// What a card window declares beyond the function window's declaration.
struct CardDeclaration {
    QString toolbarName;
    QString findCaption; // the caption naming the key on the find panel
    KeyBoxTest keyBoxTest = KeyBoxTest::Disabled;
};

// The card window: one record at a time shown as a card of fields under a nine-button
// toolbar, found by its key through a small find panel, added, modified, deleted and saved
// with the window's own statements. The base runs the load, the activation, the modes and
// their toolbar states, the find panel, modify, and the skeletons of add, cancel, delete and
// save; a window supplies its fields and the steps named below.
class CardWindow : public FunctionWindow {
    Q_OBJECT
public:
    toolbar::BandBar3 &bar() const { return *m_bar; }
    WindowMode windowMode() const { return m_mode; }
    QLineEdit &findBox() const { return *m_qcode; }
    QFrame &findPanel() const { return *m_findPanel; }
    QPushButton &findButton() const { return *m_findOk; }
    QPushButton &findCancelButton() const { return *m_findCancel; }

    // The find panel's find: the record whose key is the find box's trimmed text, or
    // "没有找到记录存在"; the panel closes and the rights are applied either way.
    void Command1Click();

protected:
    CardWindow(WindowDeclaration declaration, CardDeclaration card, QWidget *parent = nullptr);

    // The window's own part of the card, below the toolbar; keyBox shows the record's key.
    void setCard(QWidget *card, QLineEdit *keyBox);
    // The load after the frame's (layouts and log start): the window emptied and locked,
    // viewing, the window's own load steps, then every button but Exit off until the first
    // activation.
    void Form_Load() override;

    // The window's steps, each called inside the frame's skeleton.
    virtual void loadOwnSteps() {}
    virtual void setAddDefaults() = 0;
    // Fills the fields from the record of the key; false when there is none.
    virtual bool findRecord(const QString &key) = 0;
    // The required-field checks: on the first failure the message, the focus into that field
    // and false.
    virtual bool checkBeforeSave() = 0;
    // Gives a new record its key, shows it in the key box and adds the row.
    virtual void insertRecord() = 0;
    // Rewrites the shown record's row; false when the row is missing.
    virtual bool updateRecord() = 0;
    virtual void deleteRecord(const QString &key) = 0;

    // Every drop-down list of the window without a selected entry.
    void clearListSelections();

    void Form_Activate() override;

private:
    void QureyClick();
    void Command2Click();
    void UpdateClick();
    void AddClick();
    void NullClick();
    void DeleteClick();
    void SaveClick();
    bool keyBoxPasses() const;
    void setEditToolbar();
    void applyViewingRights();
    // Viewing again after a save or a cancel: the rights, with Save and Cancel off.
    void endEditing();
    void setGridsEditable(bool editable);
    void emptyGrids();
    // Runs a find, save or delete in the trap with the card windows' too-long message.
    void trappedCard(const std::function<void()> &handler);

    CardDeclaration m_card;
    WindowMode m_mode = WindowMode::Viewing;
    toolbar::BandBar3 *m_bar;
    QVBoxLayout *m_layout;
    QLineEdit *m_keyBox = nullptr;
    QFrame *m_findPanel;
    QLineEdit *m_qcode;
    QPushButton *m_findOk;
    QPushButton *m_findCancel;
};

} // namespace frame
