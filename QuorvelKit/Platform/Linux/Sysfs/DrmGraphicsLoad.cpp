/*
 * Reports the load of the first graphics card that gives a reading. The first call lists the
 * cards' busy files in card order and keeps that list, even an empty one, for the object's life;
 * every call then reads the files afresh.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/DrmGraphicsLoad.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>

namespace quorvel {

std::optional<qint64> DrmGraphicsLoad::busyPercent()
{
    QStringList files;
    {
        QMutexLocker lock(&m_lock);
        if (!m_busyFiles) {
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
            // Sorting by number puts card2 before card10, which sorting by name would reverse.
            std::sort(found.begin(), found.end());
            QStringList listed;
            for (const auto& f : found)
                listed.append(f.second);
            m_busyFiles = listed;
        }
        // The copy lets the file reads below run without holding the lock.
        files = *m_busyFiles;
    }
    for (const QString& file : std::as_const(files)) {
        // A card whose file does not read is passed over for the next one.
        if (const auto percent = kernelfs::readInt64(file))
            return percent;
    }
    return std::nullopt;
}

} // namespace quorvel
