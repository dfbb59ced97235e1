#pragma once

#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Telemetry/WidgetReloadService.h"

#include <QMutex>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace quorvel::test {

// A settings file of its own in a temporary folder.
struct TempSettings {
    QTemporaryDir dir;
    std::unique_ptr<Settings> settings = std::make_unique<Settings>(dir.path() + QStringLiteral("/settings.ini"));

    // The same file as the next launch of the program would open it.
    void reopen()
    {
        settings->synchronize();
        settings = std::make_unique<Settings>(dir.path() + QStringLiteral("/settings.ini"));
    }
};

// Records the kinds of widget it is asked to reload.
class RecordingWidgetReloads final : public WidgetReloadService {
public:
    void reloadAllTimelines() override { reloadTimelines(QStringLiteral("*")); }
    void reloadTimelines(const QString& kind) override
    {
        QMutexLocker lock(&m_mutex);
        m_kinds.append(kind);
    }
    QStringList kinds() const
    {
        QMutexLocker lock(&m_mutex);
        return m_kinds;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_kinds;
};

} // namespace quorvel::test
