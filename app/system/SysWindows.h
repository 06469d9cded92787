#pragma once

class QObject;

namespace shell {
class WindowRegistry;
}

// The windows of the system module.
namespace sysapp {

void registerWindows(shell::WindowRegistry &registry);
// Makes the scheduled backups of config.ini while the owner (the program) lives.
void startBackupSchedule(QObject *owner);

} // namespace sysapp
