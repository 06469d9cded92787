#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the warehouse module.
namespace stockapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace stockapp
