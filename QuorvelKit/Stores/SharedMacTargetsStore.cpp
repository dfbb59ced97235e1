/*
 * Keeps the list of targets as one JSON file of the shared container; a missing file and an
 * undecodable one both read as an empty list.
 */
#include "QuorvelKit/Stores/SharedMacTargetsStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

namespace quorvel::SharedMacTargetsStore {

bool write(const AppGroupWriter& writer, const QList<SharedMacTarget>& targets)
{
    return writer.writeJson(QLatin1String(fileName), json::encode(targets));
}

QList<SharedMacTarget> read(const AppGroupContainer& container)
{
    const auto bytes = container.read(QLatin1String(fileName));
    if (!bytes)
        return {};
    try {
        return json::fromBytes<QList<SharedMacTarget>>(*bytes);
    } catch (const DecodeError&) {
        // Only a decode failure becomes an empty list; another kind of exception would reach the
        // caller.
        return {};
    }
}

QList<SharedMacTarget> read()
{
    return read(AppGroupContainer::shared());
}

} // namespace quorvel::SharedMacTargetsStore
