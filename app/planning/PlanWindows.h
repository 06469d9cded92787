#pragma once

namespace shell {
class WindowRegistry;
}

// The windows of planning: the order review, the order requirements and the material plan.
namespace planapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace planapp
