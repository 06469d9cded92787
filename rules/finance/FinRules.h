#pragma once

namespace finrules {

// Registers the business classes of FinRules under "FinRules.<class>", so they can be made by
// name; the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace finrules
