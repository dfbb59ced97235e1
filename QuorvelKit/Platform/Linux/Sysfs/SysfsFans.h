#pragma once

#include "QuorvelKit/Platform/FanSource.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

namespace quorvel {

// The fans of /sys below a root folder: every fan<N>_input of the hardware
// monitors (/sys/class/hwmon) with its label, limits and target, and the
// thermal framework's cooling devices of a fan type, which have no speed. The
// list of fans is kept for a minute; only the speeds are read on every call.
class SysfsFans final : public FanSource {
public:
    explicit SysfsFans(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}

    FanReadings read() override;

    // How long the fan list is kept before the folders are listed again.
    static constexpr qint64 rescanMs = 60'000;

private:
    struct Fan {
        QString folder; // the monitor's folder
        QString prefix; // "fan1"
        FanReading fixed; // name and limits; the speeds are read each time
    };
    void rescan();

    QString m_root;
    QElapsedTimer m_scanned;
    QList<Fan> m_fans;
    int m_fansWithoutSpeed = 0;
};

} // namespace quorvel
