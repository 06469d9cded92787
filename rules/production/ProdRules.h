#pragma once

namespace prodrules {

// Registers the business classes of ProdRules under "ProdRules.<class>", so they can be made by
// name; the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace prodrules
