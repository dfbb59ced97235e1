#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// How a one-shot desktop action ended: done, failed (with the system's reason,
// or ours), or unavailable because this desktop has no such thing.
struct DesktopActionOutcome {
    enum class Kind { done, failed, unavailable };
    Kind kind = Kind::failed;
    QString reason; // empty when done

    bool operator==(const DesktopActionOutcome&) const = default;

    static DesktopActionOutcome done() { return {Kind::done, {}}; }
    static DesktopActionOutcome failed(QString why) { return {Kind::failed, std::move(why)}; }
    static DesktopActionOutcome unavailable(QString why) { return {Kind::unavailable, std::move(why)}; }
    bool isDone() const { return kind == Kind::done; }
};

// One desktop-wide on/off setting a quick toggle switches (the dark colour
// scheme, hidden files in file choosers, icons on the desktop). Reads and
// writes may block for their deadline (a tool, a settings store): callers
// run them off the main thread, one at a time.
class DesktopSwitch {
public:
    virtual ~DesktopSwitch() = default;

    // The value now; absent when this desktop has no such setting.
    virtual std::optional<bool> read() = 0;
    // Sets it; done only when the desktop took the value.
    virtual DesktopActionOutcome write(bool on) = 0;
};

} // namespace quorvel
