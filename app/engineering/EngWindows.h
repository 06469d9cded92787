#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the engineering module.
namespace engapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace engapp
