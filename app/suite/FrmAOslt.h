/*
 * Declares the solution window and typed access to most of its boxes, each looked up by its field
 * name at every call rather than kept in a member.
 */
#pragma once

#include "app/frame/CardWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace suiteapp {

// "知识库解决方案": the service knowledge base, one solution at a time, found by its code.
class FrmAOslt : public frame::CardWindow {
    Q_OBJECT
public:
    explicit FrmAOslt(QWidget *parent = nullptr);

    // Each name must match one in solutions(), and the widget type must suit its kind: list fields
    // give a QComboBox, Lines fields a QPlainTextEdit, plain ones a QLineEdit. The cause and
    // descriptio fields have no accessor.
    QComboBox &statusnum() const { return field<QComboBox>(QStringLiteral("statusnum")); }
    QComboBox &createdby() const { return field<QComboBox>(QStringLiteral("createdby")); }
    QComboBox &owner() const { return field<QComboBox>(QStringLiteral("owner")); }
    QLineEdit &sltcode() const { return field<QLineEdit>(QStringLiteral("sltcode")); }
    QLineEdit &itemcode() const { return field<QLineEdit>(QStringLiteral("itemcode")); }
    QLineEdit &itemname() const { return field<QLineEdit>(QStringLiteral("itemname")); }
    QLineEdit &dateupdate() const { return field<QLineEdit>(QStringLiteral("dateupdate")); }
    QLineEdit &subject() const { return field<QLineEdit>(QStringLiteral("subject")); }
    QPlainTextEdit &symptom() const { return field<QPlainTextEdit>(QStringLiteral("symptom")); }

protected:
    void loadOwnSteps() override;
    void setAddDefaults() override;
};

} // namespace suiteapp
