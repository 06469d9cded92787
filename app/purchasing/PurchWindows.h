#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the purchasing module.
namespace purchapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace purchapp
