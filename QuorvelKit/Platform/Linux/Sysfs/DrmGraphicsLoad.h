#pragma once

#include "QuorvelKit/Platform/GraphicsLoadSource.h"

#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// The busy percent of the graphics cards under /sys/class/drm (amdgpu's
// gpu_busy_percent), below a root folder. Other drivers publish no
// unprivileged load figure. The cards are listed on the first read only.
class DrmGraphicsLoad final : public GraphicsLoadSource {
public:
    explicit DrmGraphicsLoad(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}

    std::optional<qint64> busyPercent() override;

private:
    QString m_root;
    QMutex m_lock;
    std::optional<QStringList> m_busyFiles;
};

} // namespace quorvel
