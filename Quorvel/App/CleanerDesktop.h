#pragma once

#include <QString>

#include <functional>

namespace quorvel {

class ApplicationIcons;
class LinuxDBusClient;
class FileRevealer;

// What the cleaner's screens use of the desktop, made by the screens' root:
// the bus, the file manager and the applications' icons. Each may be absent
// (its button then does nothing, its icon falls back to a symbol).
struct CleanerDesktop {
    LinuxDBusClient* bus = nullptr;
    // The file manager, once the screens' root has one.
    std::function<FileRevealer*()> revealer;
    const ApplicationIcons* icons = nullptr;
    // The processes' folder, below the machine's configured root.
    QString procRoot;
};

} // namespace quorvel
