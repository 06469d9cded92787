#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of the suite's setup tables, territories and message alerts.
namespace setupapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace setupapp
