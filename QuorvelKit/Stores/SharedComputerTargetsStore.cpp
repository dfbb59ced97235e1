/*
 * Writes the target list through the group's writer and reads it back through its container, both
 * under one file name.
 */
#include "QuorvelKit/Stores/SharedComputerTargetsStore.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"

namespace quorvel::SharedComputerTargetsStore {

bool write(const AppGroupWriter& writer, const QList<SharedComputerTarget>& targets)
{
    // The given list becomes the file's whole content, so changing one entry means passing the
    // others too.
    return writer.writeJson(QLatin1String(fileName), json::encode(targets));
}

QList<SharedComputerTarget> read(const AppGroupContainer& container)
{
    return container.readJson<QList<SharedComputerTarget>>(QLatin1String(fileName)).value_or(QList<SharedComputerTarget>());
}

QList<SharedComputerTarget> read()
{
    return read(AppGroupContainer::shared());
}

} // namespace quorvel::SharedComputerTargetsStore
