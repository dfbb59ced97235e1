#pragma once

namespace quorvel {

// The desktop's record of programs started at login, for our own program.
// Implementations answer quickly and never throw.
class LoginItemService {
public:
    enum class Status { enabled, notRegistered };

    virtual ~LoginItemService() = default;
    virtual Status status() const = 0;
    // False when the desktop refused the change.
    virtual bool registerItem() = 0;
    virtual bool unregisterItem() = 0;
};

} // namespace quorvel
