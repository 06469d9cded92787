#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the system module.
namespace sysapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace sysapp
