#pragma once

namespace planrules {

// Registers the business classes of PlanRules under "PlanRules.<class>", so they can be made by
// name; the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace planrules
