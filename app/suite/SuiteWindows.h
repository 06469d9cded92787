#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the suite's service area.
namespace suiteapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace suiteapp
