#pragma once

#include <QObject>
#include <QVariant>

#include <optional>

namespace quorvel {

// One setting the desktop publishes (a namespace and a key), read once in the
// background and followed afterwards. Lives on the main thread; reading it
// never blocks.
class DesktopSettingSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The setting's plain value; absent while unknown, and when the desktop
    // has no such setting or cannot be asked.
    virtual std::optional<QVariant> value() const = 0;
    virtual bool hasFinishedReading() const = 0;

signals:
    // The value was read or changed.
    void changed();
    // The first read answered or gave up.
    void firstReadFinished();
};

} // namespace quorvel
