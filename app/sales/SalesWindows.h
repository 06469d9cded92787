#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the sales module.
namespace salesapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace salesapp
