// Unit files and autostart entries are written by any package or by the user.
// A switched entry must read back with the Hidden value it was given.
#include "FuzzSupport.h"

#include "QuorvelKit/Cleaner/StartupItemsEngine.h"
#include "QuorvelKit/Platform/DesktopEntry.h"
#include "QuorvelKit/Platform/SystemdUnitFile.h"

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = fuzz::bytesOf(data, size);
    const SystemdUnitFile unit = SystemdUnitFile::parse(content);
    for (const QString& line : unit.values(QStringLiteral("Service"), QStringLiteral("ExecStart")))
        (void)SystemdUnitFile::execProgram(line);
    (void)unit.words(QStringLiteral("Install"), QStringLiteral("WantedBy"));
    (void)desktopEntryExecProgram(desktopEntryGroup(content).value(QStringLiteral("Exec")));
    for (const bool hidden : {true, false}) {
        const QString written = desktopEntryGroup(StartupItemsEngine::withHidden(content, hidden)).value(QStringLiteral("Hidden"));
        if (written != (hidden ? QLatin1String("true") : QLatin1String("false"))) {
            std::fprintf(stderr, "a switched entry reads Hidden=%s\n", qPrintable(written));
            std::abort();
        }
    }
    return 0;
}
