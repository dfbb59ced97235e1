#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

namespace quorvel {

// The pointer's left button and its movement anywhere on the desktop, over
// every program's windows, also while another program holds the pointer
// (a window manager moving a window does). Nothing of the keyboard. Main
// thread only; the signals come on the main thread.
class GlobalPointerWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~GlobalPointerWatch() override = default;

    // Why the pointer cannot be watched in this session; none when it can.
    virtual std::optional<QString> unavailableReason() = 0;
    // Starts watching; false when it cannot. Starting twice watches once.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool isWatching() const = 0;
    // Where the pointer is now, in desktop pixels; none when it cannot be read.
    virtual std::optional<QPoint> position() = 0;

signals:
    void leftPressed();
    // The pointer moved while the left button is down.
    void leftDragged();
    void leftReleased();
};

} // namespace quorvel
