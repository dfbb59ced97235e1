#pragma once

#include "QuorvelKit/Stores/WidgetReloadService.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace quorvel::test {

// Records the kinds of widget it is asked to reload ("*" for all of them).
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
