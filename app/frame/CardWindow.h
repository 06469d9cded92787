#pragma once

#include "FormWindow.h"

class QFrame;
class QLineEdit;
class QPushButton;

namespace frame {

// When the find panel may open while viewing, by the state of the window's key box.
enum class KeyBoxTest {
    Disabled, // the key box is never enabled: the panel opens whenever the window is viewing
    Locked    // the panel opens while the key box is locked, which it is exactly while viewing
};

// What a card window declares beyond the form: the find panel's key caption and key box test,
// the key box, and the table its fields are columns of (their properties name the columns),
// with its key column and the document type its attachments are filed under.
struct CardDeclaration {
    FormDeclaration form;
    QString findCaption;
    KeyBoxTest keyBoxTest = KeyBoxTest::Disabled;
    QString keyField;
    QString table;
    QString keyColumn;
    QString attachmentType;
};

// The card window: one record at a time as a card of fields under a nine-button toolbar,
// found by its key through a small find panel, added, modified, deleted and saved with
// statements of the window's own table. The base runs the load, the activation, the modes and
// their toolbar states, the find panel, and Add, Modify, Cancel, Delete and Save; by default it
// finds, writes and deletes the declared table's row (a new key the largest plus one, the
// next when another workstation took it; a delete takes the record's attachment rows with it).
// A window supplies its lists, its add defaults and what its statements do differently.
class CardWindow : public FormWindow {
    Q_OBJECT
public:
    QLineEdit &findBox() const { return *m_qcode; }
    QFrame &findPanel() const { return *m_findPanel; }
    QPushButton &findButton() const { return *m_findOk; }
    QPushButton &findCancelButton() const { return *m_findCancel; }

    // The find panel's find: the record whose key is the find box's trimmed text, or
    // "没有找到记录存在"; the panel closes and the rights are applied either way.
    void Command1Click();

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    CardWindow(CardDeclaration declaration, QWidget *parent = nullptr);

    // The load after the frame's: the window emptied and locked, viewing, the window's own
    // load steps, then every button but Exit off until the first activation.
    void Form_Load() override;
    void Form_Activate() override;

    // The window's steps, each called inside the frame's skeleton.
    virtual void loadOwnSteps() {}
    virtual void setAddDefaults() {}
    // Fills the fields from the record of the key; false when there is none.
    virtual bool findRecord(const QString &key);
    // Gives a new record its key, shows it in the key box and adds the row.
    virtual void insertRecord();
    // Rewrites the shown record's row; false when the row is missing.
    virtual bool updateRecord();
    virtual void deleteRecord(const QString &key);

    // Every drop-down list of the window without a selected entry.
    void clearListSelections();

private:
    void QureyClick();
    void closeFindPanel();
    bool keyBoxPasses() const;
    void setGridsEditable(bool editable);
    void emptyGrids();
    // The fields' values by column, the key's aside.
    QVariantList columnValues() const;
    QString columnList(const QString &pattern) const;
    // Runs a find, save or delete in the trap with the card windows' too-long message.
    void trappedCard(const std::function<void()> &handler);

    CardDeclaration m_card;
    QFrame *m_findPanel;
    QLineEdit *m_qcode;
    QPushButton *m_findOk;
    QPushButton *m_findCancel;
};

// The card windows' commands: Add, Modify, Delete and Query by the user's rights while
// viewing, only Save and Cancel while editing.
const QList<CommandRow> &cardCommands();

} // namespace frame
