#pragma once

namespace qualityrules {

// Registers the business classes of QualityRules under "QualityRules.<class>", so they can be made by
// name; the program calls it once at start (a second call changes nothing).
void registerClasses();

} // namespace qualityrules
