#pragma once

#include "QuorvelKit/Platform/BuiltInBacklight.h"

namespace quorvel {

class DBusClient;

// The built-in panel's backlight: read from <root>/class/backlight (the
// firmware's device first, then the platform's, then a raw one, each in name
// order), written through logind's Session.SetBrightness, which needs no root.
class SysfsBacklight final : public BuiltInBacklight {
public:
    static constexpr int callTimeoutMs = 2000;

    // `sysRoot`: "/sys", or a fixture tree.
    SysfsBacklight(QString sysRoot, DBusClient& bus);

    std::optional<QString> device() override;
    std::optional<double> brightness() override;
    bool setBrightness(double level) override;

private:
    std::optional<qint64> readNumber(const QString& device, const QString& file) const;

    QString m_root;
    DBusClient& m_bus;
};

} // namespace quorvel
