#pragma once

#include <QString>

namespace shell {

// The wording of a refused run right: 1 for windows, 2 for reports; any other kind refuses
// without a message.
enum RightKind : qint16 { WindowKind = 1, ReportKind = 2 };

// Whether the logged-in user may run the function of a right code: the user's T_SRight row
// of that code exists and its run right is 1. One query per call; nothing is cached.
// Refused, it shows "对不起，您没有查看本表单的权限！" (kind 1) or
// "对不起，您没有查看本报表的权限！" (kind 2). An error shows its text and refuses.
bool CheckRunRight(const QString &rightCode, qint16 kind);
// The refusal of a run right in the wording of its kind (none for another kind).
void TellRunRightRefused(qint16 kind);
// The same test without any refusal message of its own; an error that reaches it shows its
// text unless errorsTold is false (a test whose every failure leaves things as they stand).
bool HasRunRight(const QString &rightCode, bool errorsTold = true);

// The run right of a window found through its name: the T_SModule row whose window is
// `formName`, then the logged-in user's run right for that row's right code. 1 granted,
// else 0; no message when refused, the error text (critical icon) on an error.
qint16 CheckFormRight(const QString &formName);

// What a window tells the grid-header editor: the right code whose run right opens the editor
// on its grids (the editor's own "Aap079" unless the window names another).
class HeaderEditRight {
public:
    virtual QString headerEditRight() const = 0;

protected:
    ~HeaderEditRight() = default;
};

} // namespace shell
