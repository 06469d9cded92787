#pragma once

#include <QString>

namespace qe::ui {

// The program's own title ("QuennickERP"): the title of a box that has no title of its own
// (the program's default title, beside the system's message title appTitle), and the name the
// program's per-user settings are kept under.
QString programTitle();
// Asks an OK/Cancel question without an icon under the program's title, as most delete
// questions ask; true on OK.
bool confirmedUnderProgramTitle(const QString &question);

} // namespace qe::ui
