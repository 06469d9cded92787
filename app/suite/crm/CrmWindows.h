#pragma once

namespace shell {
class WindowRegistry;
}

// The CRM windows: activities, sales opportunities and service calls.
namespace crmapp {

void registerWindows(shell::WindowRegistry &registry);

} // namespace crmapp
