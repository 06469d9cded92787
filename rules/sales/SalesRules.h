#pragma once

namespace salesrules {

// Registers the business classes of SalesRules under "SalesRules.<class>", so they can be made by name;
// the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace salesrules
