#pragma once

#include "QuorvelKit/Platform/DisplayControl.h"

#include <QMap>
#include <QMutex>
#include <QStringList>

namespace quorvel::test {

// Screens as the window system would list them.
class FakeScreenList final : public ScreenList {
public:
    QList<ConnectedScreen> list;
    QList<ConnectedScreen> screens() override { return list; }
};

// Records every ramp ("HDMI-1 0.55", "restore HDMI-1"); can refuse.
class FakeGammaControl final : public GammaControl {
public:
    bool refuse = false;
    QStringList log;
    QMap<QString, double> ramps; // screen -> max fraction now in effect

    std::optional<QString> unavailableReason() override
    {
        return refuse ? std::optional<QString>(QStringLiteral("no ramps")) : std::nullopt;
    }
    bool setLinearRamp(const QString& screenId, double maxFraction) override
    {
        log.append(QStringLiteral("%1 %2").arg(screenId).arg(maxFraction));
        if (refuse)
            return false;
        ramps.insert(screenId, maxFraction);
        return true;
    }
    void restore(const QString& screenId) override
    {
        log.append(QStringLiteral("restore ") + screenId);
        ramps.remove(screenId);
    }
    void restoreAll() override
    {
        log.append(QStringLiteral("restore all"));
        ramps.clear();
    }
};

// Monitors on a DDC bus with their feature values; writes are recorded as
// "key code value" (code in hex) and can be made to fail per monitor. Called
// from the controller's worker thread.
class FakeDdcBus final : public DdcBus {
public:
    void addMonitor(const QString& key, const EdidIdentity& identity, QMap<quint8, quint16> values = {})
    {
        QMutexLocker lock(&m_mutex);
        m_monitors.append({key, identity});
        m_values.insert(key, values);
    }
    void failWrites(const QString& key)
    {
        QMutexLocker lock(&m_mutex);
        m_failing.append(key);
    }
    QStringList writes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_writes;
    }

    std::optional<QString> unavailableReason() override { return std::nullopt; }
    QList<DdcMonitor> monitors() override
    {
        QMutexLocker lock(&m_mutex);
        return m_monitors;
    }
    std::optional<quint16> read(const QString& key, quint8 vcpCode) override
    {
        QMutexLocker lock(&m_mutex);
        const auto values = m_values.value(key);
        if (!values.contains(vcpCode))
            return std::nullopt;
        return values.value(vcpCode);
    }
    bool write(const QString& key, quint8 vcpCode, quint16 value) override
    {
        QMutexLocker lock(&m_mutex);
        m_writes.append(QStringLiteral("%1 %2 %3").arg(key).arg(vcpCode, 2, 16, QLatin1Char('0')).arg(value));
        if (m_failing.contains(key))
            return false;
        m_values[key][vcpCode] = value;
        return true;
    }

private:
    mutable QMutex m_mutex;
    QList<DdcMonitor> m_monitors;
    QMap<QString, QMap<quint8, quint16>> m_values;
    QStringList m_failing;
    QStringList m_writes;
};

} // namespace quorvel::test
