#pragma once

#include "QuorvelKit/Platform/BuiltInBacklight.h"
#include "QuorvelKit/Platform/DisplayControl.h"

#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QWaitCondition>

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
// "key code value" (code in hex) and can be made to fail per monitor. Reads
// and writes can be held (a monitor that answers slowly) until let go. Called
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
    // While held, every read and write waits (after recording itself).
    void hold()
    {
        QMutexLocker lock(&m_mutex);
        m_held = true;
    }
    void letGo()
    {
        QMutexLocker lock(&m_mutex);
        m_held = false;
        m_wake.wakeAll();
    }
    // Calls waiting while held.
    int waiting() const
    {
        QMutexLocker lock(&m_mutex);
        return m_waiting;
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
        waitWhileHeld();
        const auto values = m_values.value(key);
        if (!values.contains(vcpCode))
            return std::nullopt;
        return values.value(vcpCode);
    }
    bool write(const QString& key, quint8 vcpCode, quint16 value) override
    {
        QMutexLocker lock(&m_mutex);
        m_writes.append(QStringLiteral("%1 %2 %3").arg(key).arg(vcpCode, 2, 16, QLatin1Char('0')).arg(value));
        waitWhileHeld();
        if (m_failing.contains(key))
            return false;
        m_values[key][vcpCode] = value;
        return true;
    }

private:
    void waitWhileHeld()
    {
        ++m_waiting;
        while (m_held)
            m_wake.wait(&m_mutex);
        --m_waiting;
    }

    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_held = false;
    int m_waiting = 0;
    QList<DdcMonitor> m_monitors;
    QMap<QString, QMap<quint8, quint16>> m_values;
    QStringList m_failing;
    QStringList m_writes;
};

// A built-in panel's backlight (none while `level` is absent); every level
// set is recorded. Called from a worker thread.
class FakeBacklight final : public BuiltInBacklight {
public:
    explicit FakeBacklight(std::optional<double> level = std::nullopt) : m_level(level) {}

    QList<double> writes() const
    {
        QMutexLocker lock(&m_mutex);
        return m_writes;
    }
    std::optional<QString> device() override
    {
        QMutexLocker lock(&m_mutex);
        return m_level ? std::optional<QString>(QStringLiteral("intel_backlight")) : std::nullopt;
    }
    std::optional<double> brightness() override
    {
        QMutexLocker lock(&m_mutex);
        return m_level;
    }
    bool setBrightness(double level) override
    {
        QMutexLocker lock(&m_mutex);
        if (!m_level)
            return false;
        m_writes.append(level);
        m_level = level;
        return true;
    }

private:
    mutable QMutex m_mutex;
    std::optional<double> m_level;
    QList<double> m_writes;
};

} // namespace quorvel::test
