#pragma once

#include "app/frame/PrintParameterWindow.h"

namespace prodapp {

// "制造通知单": previews one manufacturing notice, its header and material lines, with its
// inspection items in the template's 52 item slots (three texts each).
class FrmQueryMMakePlan : public frame::PrintParameterWindow {
    Q_OBJECT
public:
    explicit FrmQueryMMakePlan(QWidget *parent = nullptr);

    // The template's named text fields of one slot (1 to 52): item, value, measured value.
    static QStringList slotFields(int slot);

protected:
    QMap<QString, QString> textFields() const override;
};

} // namespace prodapp
