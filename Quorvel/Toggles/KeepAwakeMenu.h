#pragma once

#include <QStringList>

#include <functional>
#include <optional>

class QMenu;

namespace quorvel {

class KeepAwakeController;
class PopoverDismissGuard;

// The quick-toggles panel's keep-awake menu: switch keep-awake on and off,
// pick its mode, start a timed session or one that lasts while an
// application runs (running, installed or chosen from its desktop entry), and
// switch the automatic triggers (any Wi-Fi, this Wi-Fi, downloads, the weekly
// schedule). It keeps nothing of its own: the items read the controller when
// the menu opens and each calls one of its operations. Main thread only.
class KeepAwakeMenu {
public:
    struct Dependencies {
        // The name of the Wi-Fi network in use; none (or empty) leaves its item out.
        std::function<std::optional<QString>()> currentWiFiName;
        // Asks for an application's desktop entry, modally; none when
        // cancelled. Absent: a file dialog in the system's applications.
        std::function<std::optional<QString>()> pickDesktopFile;
        // Held while the file dialog is up; none: not held.
        PopoverDismissGuard* dismissGuard = nullptr;
    };

    KeepAwakeMenu() = delete;

    // Empties `menu` and fills it from the controller as it stands now.
    static void fill(QMenu& menu, KeepAwakeController& keepAwake, const Dependencies& dependencies);

    // Lets the user pick an application's desktop entry (its Exec= is never
    // run) and keeps the computer awake while it runs; nothing when cancelled
    // or when the entry names no application.
    static void chooseApplication(KeepAwakeController& keepAwake, const Dependencies& dependencies);
};

} // namespace quorvel
