#pragma once

namespace sysrules {

// Registers the business classes of SysRules under "SysRules.<class>", so they can be made by name;
// the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace sysrules
