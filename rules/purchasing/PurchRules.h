#pragma once

namespace purchrules {

// Registers the business classes of PurchRules under "PurchRules.<class>", so they can be made by name;
// the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace purchrules
