#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the finance module.
namespace finapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace finapp
