#include "QuorvelKit/Telemetry/GPUProvider.h"

#include "QuorvelKit/Platform/Linux/KernelFiles.h"

#include <QRegularExpression>

namespace quorvel {

GPUProvider::GPUProvider(QString root)
    : m_root(std::move(root)), m_busyFiles(std::make_shared<std::optional<QStringList>>())
{
}

std::optional<GPUSample> GPUProvider::read() const
{
    if (!m_busyFiles->has_value()) {
        // Cards are "card0", "card1"... (the "card0-eDP-1" entries are their
        // connectors), taken in card order.
        static const QRegularExpression card(QStringLiteral("^card([0-9]+)$"));
        const QString drm = kernelfs::path(m_root, QStringLiteral("/sys/class/drm"));
        QList<std::pair<int, QString>> found;
        for (const QString& name : kernelfs::entries(drm)) {
            const auto match = card.match(name);
            const QString file = drm + QLatin1Char('/') + name + QStringLiteral("/device/gpu_busy_percent");
            if (match.hasMatch() && kernelfs::exists(file))
                found.append({match.captured(1).toInt(), file});
        }
        std::sort(found.begin(), found.end());
        QStringList files;
        for (const auto& f : found)
            files.append(f.second);
        *m_busyFiles = files;
    }
    for (const QString& file : **m_busyFiles) {
        if (const auto percent = kernelfs::readInt64(file))
            return GPUSample(double(std::clamp<qint64>(*percent, 0, 100)));
    }
    return std::nullopt;
}

} // namespace quorvel
