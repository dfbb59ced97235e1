// The queue of commands in the shared folder ("shared_pending_mac_commands.json"),
// as the application drains it: other programs of the group, older or newer
// ones among them, write it.
#include "FuzzSupport.h"

#include "QuorvelKit/Stores/AppGroupContainer.h"
#include "QuorvelKit/Stores/AppGroupWriter.h"
#include "QuorvelKit/Stores/SharedPendingComputerCommandQueue.h"

#include <QFile>
#include <QTemporaryDir>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder(fuzz::scratchFolderTemplate());
    static const AppGroupContainer container(folder.path());
    static const AppGroupWriter writer(container);
    const QString path = container.fileURL(QLatin1String(SharedPendingComputerCommandQueue::fileName));
    {
        QFile file(path);
        QUORVEL_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QUORVEL_FUZZ_CHECK(file.write(fuzz::bytesOf(data, size)) == static_cast<qint64>(size));
    }

    // Each command drained decodes again from its own JSON.
    for (const PendingComputerCommand& command : SharedPendingComputerCommandQueue::dequeueAll(writer))
        QUORVEL_FUZZ_CHECK(PendingComputerCommand::fromJson(command.toJson()) == command);
    // A drained queue holds nothing more to hand out.
    QUORVEL_FUZZ_CHECK(SharedPendingComputerCommandQueue::dequeueAll(writer).isEmpty());

    // Whatever stayed behind, a command queued now is the one drained next.
    PendingComputerCommand command;
    command.id = QUuid::fromString(QStringLiteral("6F1C3A5E-0B7D-4C1E-9A2B-3D4E5F607182"));
    command.action = RemoteCommandAction::purgeRAM;
    command.targetDeviceID = QStringLiteral("MAC-A");
    command.targetDeviceName = QStringLiteral("Studio");
    command.queuedAt = Date(819'115'200.0);
    QUORVEL_FUZZ_CHECK(SharedPendingComputerCommandQueue::enqueue(writer, command));
    const QList<PendingComputerCommand> drained = SharedPendingComputerCommandQueue::dequeueAll(writer);
    QUORVEL_FUZZ_CHECK(drained.size() == 1 && drained.first() == command);
    return 0;
}
