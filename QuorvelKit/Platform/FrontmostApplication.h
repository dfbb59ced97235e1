#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace quorvel {

// The application whose window has the keyboard focus.
struct FrontmostApplication {
    std::uint32_t window = 0; // the desktop's window id
    qint32 pid = 0;           // 0 when the window does not say
    // The desktop-file id, else the program's file name; absent when unknown.
    std::optional<QString> bundleIdentifier;
    // The name the desktop shows for it; absent when unknown.
    std::optional<QString> localizedName;

    bool operator==(const FrontmostApplication&) const = default;
};

// Which application is in front, bringing one back to the front, and typing
// the paste shortcut into it. Used on the main thread; every call is bounded
// by a deadline.
class FrontmostApplicationControl {
public:
    virtual ~FrontmostApplicationControl() = default;

    // Why this session allows none of it (a Wayland session without X11);
    // absent when it does.
    virtual std::optional<QString> unavailableReason() = 0;
    virtual std::optional<FrontmostApplication> frontmostApplication() = 0;
    // The last window in front that belonged to another process than `ownPid`
    // given to followActiveWindow (none where nothing follows the changes):
    // what the user came from when the front is empty at the moment it is
    // asked (a tray click can take the focus before it is read).
    virtual std::optional<FrontmostApplication> lastForeignApplication() { return std::nullopt; }
    // The application that owns the clipboard now (whose copy it holds), told
    // from the owner window's process; absent where the desktop cannot say.
    virtual std::optional<FrontmostApplication> clipboardOwner() { return std::nullopt; }
    // Asks the window manager to raise and focus the application's window.
    virtual bool activate(const FrontmostApplication& application) = 0;
    // Presses and releases Ctrl+V in the focused window.
    virtual bool postPasteKeystroke() = 0;
};

} // namespace quorvel
