#pragma once

namespace engrules {

// Registers the business classes of EngRules under "EngRules.<class>", so they can be made by name;
// the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace engrules
