#pragma once

#include "app/frame/DocumentFinder.h"
#include "app/frame/PickerWindow.h"

#include <QPointer>

namespace frame {
class DocumentWindow;
}

namespace stockapp {

// "仓库-领料单-查询": finds material take notes by the manufacturing notices, order batch,
// customer and product of their batch, and brings the window that opened it to the chosen
// note.
class frmWTakeQuery : public frame::PickerWindow, public frame::DocumentFinder {
    Q_OBJECT
public:
    explicit frmWTakeQuery(QWidget *parent = nullptr);

    // The window whose note tree the chosen note is shown in (the warehouse's or the
    // production's take-note window), given before the finder loads.
    void setForm(frame::DocumentWindow *opener) override { m_opener = opener; }

    void cmdQuery_Click();
    void cmdOK_Click();

protected:
    frame::Pick chosenRow() const override;
    void pickActiveRow() override { cmdOK_Click(); }

private:
    QLineEdit *box(const char *name);

    QPointer<frame::DocumentWindow> m_opener;
};

} // namespace stockapp
