#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the production module.
namespace prodapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace prodapp
