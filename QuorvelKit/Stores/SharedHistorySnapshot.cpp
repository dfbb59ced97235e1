/*
 * Converts the metric history to a JSON object keyed by each metric's stored string, and back
 * again when the widgets need it.
 */
#include "QuorvelKit/Stores/SharedHistorySnapshot.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

namespace quorvel::SharedHistorySnapshot {

bool write(const AppGroupWriter& writer, const MetricHistory& history)
{
    QMap<QString, QList<HistoryPoint>> byName;
    for (auto it = history.cbegin(); it != history.cend(); ++it)
        byName.insert(rawValue(it.key()), it.value());
    return writer.writeJson(QLatin1String(fileName), json::encode(byName));
}

MetricHistory read(const AppGroupContainer& container)
{
    const auto byName = container.readJson<QMap<QString, QList<HistoryPoint>>>(QLatin1String(fileName));
    if (!byName)
        return {};
    MetricHistory out;
    for (auto it = byName->cbegin(); it != byName->cend(); ++it) {
        // A key that names no known metric is skipped on its own, so the file's other metrics are
        // still returned.
        if (const auto kind = fromRaw<MetricKind>(it.key()))
            out.insert(*kind, it.value());
    }
    return out;
}

MetricHistory read()
{
    return read(AppGroupContainer::shared());
}

} // namespace quorvel::SharedHistorySnapshot
