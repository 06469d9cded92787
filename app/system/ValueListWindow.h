#pragma once

#include "app/frame/MasterGridWindow.h"

namespace sysapp {

// The one-column code-table window, built twice: the packing modes (frmSPackageMode,
// "包装方式") and the delivery modes (frmSSendMode, "送货方式"). A row is one text that is
// its own key: modifying changes the key itself, and each row is written as a change from
// the value it had when Update was clicked.
class ValueListWindow : public frame::MasterGridWindow {
    Q_OBJECT
public:
    static ValueListWindow *frmSPackageMode();
    static ValueListWindow *frmSSendMode();

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    // What differs between the two tables: the design's names and texts and the operations of
    // the table's business class.
    struct Design {
        frame::WindowDeclaration declaration;
        QString gridName;
        QString toolbarName;
        QString header;
        QString duplicateMessage;
        QString rightCode; // the rights row read whatever the catalogue says; empty: the catalogue's
        std::function<QStringList()> readAll;
        std::function<void(const QString &value)> add;
        std::function<void(const QString &value, const QString &former)> rename;
        std::function<void(const QString &value)> remove;
    };

protected:
    void Form_Load() override;

private:
    explicit ValueListWindow(Design design);

    // Reads the table; with rows, the grid shows them. Returns what was read.
    QStringList LoadList();
    void writeChanges(const QList<std::pair<QString, QString>> &changes);
    void finishSave();

    Design m_design;
    // The value each row had when Update was clicked, by row.
    QStringList m_oldValues;
};

} // namespace sysapp
