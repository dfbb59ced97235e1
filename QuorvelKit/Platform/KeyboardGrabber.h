#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace quorvel {

// One key event of the whole keyboard while it is grabbed. `keyCode` is the
// key's position in the numbering KeyCombo uses (Escape is 53); keys outside
// the physical key table report `unknownKey`. `repeat` marks a press that the
// keyboard's auto-repeat made while the key stayed down.
struct GrabbedKeyEvent {
    static constexpr quint32 unknownKey = 0xffff;

    quint32 keyCode = unknownKey;
    bool down = true;
    bool repeat = false;

    bool operator==(const GrabbedKeyEvent&) const = default;
};

// Takes the whole keyboard from every program (keyboard cleaning mode): while
// it holds it, every key press and release of the session comes to the
// handler and to no one else; the pointer is left alone. Main thread, except
// releaseFromAnyThread().
class KeyboardGrabber {
public:
    enum class Grab {
        grabbed,
        // Another program holds the keyboard (or the server refused): nothing is taken.
        refused,
        // This session gives no program the whole keyboard (Wayland, no X display).
        unavailable,
    };
    using Handler = std::function<void(const GrabbedKeyEvent&)>;

    virtual ~KeyboardGrabber() = default;

    // Why the keyboard can never be taken here, else none.
    virtual std::optional<QString> unavailableReason() = 0;
    // Takes the keyboard; from now on every key event reaches `handler` on
    // the main thread until release(). Grabbing while held changes nothing.
    virtual Grab grab(Handler handler) = 0;
    // Gives the keyboard back; nothing when it is not held. Main thread.
    virtual void release() = 0;
    // Gives the keyboard back from any thread (the lock's watchdog), even
    // while the main thread does not answer: keys flow to the other programs
    // again at once. The handler hears nothing more; release() on the main
    // thread later finishes the job.
    virtual void releaseFromAnyThread() = 0;
};

} // namespace quorvel
