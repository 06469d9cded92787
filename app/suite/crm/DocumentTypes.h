#pragma once

#include <QStringList>

namespace crmapp {

// The kinds of business document an activity or opportunity may point to, in the order the
// lists offer them; the hyphen lines only part the groups.
QStringList documentTypes();

} // namespace crmapp
