#pragma once

namespace suiterules {

// Registers the business classes of SuiteRules under "SuiteRules.<class>", so they can be made
// by name; the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace suiterules
