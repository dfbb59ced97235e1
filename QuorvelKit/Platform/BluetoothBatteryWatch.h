#pragma once

#include <QObject>

namespace quorvel {

// Tells when a Bluetooth or accessory battery level may have changed: a
// device came or went, or a level moved. Says nothing about the levels
// themselves; the readers read them. Main thread.
class BluetoothBatteryWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

} // namespace quorvel
