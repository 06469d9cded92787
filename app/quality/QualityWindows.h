#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the quality module: incoming inspection, defect codes, inspectors and test
// modes, defect records, customer complaints and supplier problem notices, and their prints.
namespace qualityapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace qualityapp
