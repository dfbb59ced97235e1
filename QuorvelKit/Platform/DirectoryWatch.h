#pragma once

#include <QString>

#include <functional>

namespace quorvel {

// Tells when the entries of one folder change: an entry arrives, leaves, is
// renamed or has its attributes changed. The folder may be removed and made
// again while watched; the watch follows it to the new folder. Main thread:
// `onChange` is called there, never inside start().
class DirectoryWatch {
public:
    virtual ~DirectoryWatch() = default;

    // Starts watching `folder`; false (and nothing watched) when it cannot be
    // watched, for instance because it does not exist. A running watch is
    // stopped first.
    virtual bool start(const QString& folder, std::function<void()> onChange) = 0;
    // Stops the watch; `onChange` is not called again. Harmless when idle.
    virtual void stop() = 0;
    virtual bool isWatching() const = 0;
};

} // namespace quorvel
