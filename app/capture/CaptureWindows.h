#pragma once

namespace shell {
class WindowRegistry;
}

// The shop-floor capture windows.
namespace captureapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace captureapp
