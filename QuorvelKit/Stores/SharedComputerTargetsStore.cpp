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
    return container.readJson<QList<SharedMacTarget>>(QLatin1String(fileName)).value_or(QList<SharedMacTarget>());
}

QList<SharedMacTarget> read()
{
    return read(AppGroupContainer::shared());
}

} // namespace quorvel::SharedMacTargetsStore
