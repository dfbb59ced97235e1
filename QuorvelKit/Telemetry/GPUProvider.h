#pragma once

#include "QuorvelKit/Foundation/GPUSample.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace quorvel {

// Graphics load where the kernel publishes it: the busy percent of the
// graphics cards under /sys/class/drm (amdgpu). Other drivers publish no
// unprivileged load figure, and then there is no sample. Copies share the list
// of cards found on the first read.
class GPUProvider {
public:
    explicit GPUProvider(QString root = QStringLiteral("/"));

    // The first card's figure, capped at 100; absent when no card reports one.
    std::optional<GPUSample> read() const;

private:
    QString m_root;
    std::shared_ptr<std::optional<QStringList>> m_busyFiles;
};

} // namespace quorvel
