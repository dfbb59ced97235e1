#pragma once

namespace quorvel {

// Opens the desktop's notification settings, where the user lets this
// program's notifications through.
class NotificationSettingsOpener {
public:
    virtual ~NotificationSettingsOpener() = default;

    // Whether this desktop has notification settings that can be opened.
    virtual bool isAvailable() const = 0;
    // Opens them; false when that could not be started.
    virtual bool open() = 0;
};

} // namespace quorvel
