#pragma once

namespace stockrules {

// Registers the business classes of StockRules under "StockRules.<class>", so they can be made by
// name; the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace stockrules
