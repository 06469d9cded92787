#pragma once

#include "controls/toolbar/BandBar.h"

namespace toolbar {

// The twelve-button toolbar of documents with sign-off: the record buttons plus Tabulation,
// Audit and Approved, in the order Add, Modify, Delete, Save, Cancel, Tabulation, Audit,
// Approved, Refresh, Query, Print, Exit. A five-character mask switches Add, Modify, Delete,
// Tabulation and Audit.
class BandBar2 : public BandBar {
    Q_OBJECT
    Q_PROPERTY(QString RightTabulation READ RightTabulation WRITE setRightTabulation)
    Q_PROPERTY(QString RightAudit READ RightAudit WRITE setRightAudit)
    Q_PROPERTY(QString RightApproved READ RightApproved WRITE setRightApproved)

public:
    explicit BandBar2(QWidget *parent = nullptr);

    QString RightTabulation() const { return right(Command::Tabulation); }
    void setRightTabulation(const QString &value) { setRight(Command::Tabulation, value); }
    QString RightAudit() const { return right(Command::Audit); }
    void setRightAudit(const QString &value) { setRight(Command::Audit, value); }
    QString RightApproved() const { return right(Command::Approved); }
    void setRightApproved(const QString &value) { setRight(Command::Approved, value); }

Q_SIGNALS:
    void TabulationClick();
    void AuditClick();
    void ApprovedClick();

protected:
    void raise(Command command) override;
};

} // namespace toolbar
