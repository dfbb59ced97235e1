#pragma once

#include "QuorvelKit/Platform/BuiltInBacklight.h"

#include <QDBusConnection>

namespace quorvel {

class LinuxDBusClient;

// The built-in panel's backlight: read from <root>/class/backlight (the
// firmware's device first, then the platform's, then a raw one, each in name
// order), written through logind's Session.SetBrightness, which needs no root.
class SysfsBacklight final : public BuiltInBacklight {
public:
    static constexpr int callTimeoutMs = 2000;

    // `sysRoot`: "/sys", or a fixture tree.
    SysfsBacklight(QString sysRoot, LinuxDBusClient& bus);

    std::optional<QString> device() override;
    std::optional<double> brightness() override;
    bool setBrightness(double level) override;

private:
    std::optional<qint64> readNumber(const QString& device, const QString& file) const;

    QString m_root;
    QDBusConnection m_system;
};

} // namespace quorvel
