/*
 * Loads the two client libraries at run time and judges from the environment and the file system
 * whether a sound server is worth connecting to. Each get() fills a table of function pointers
 * once and hands out the same table from then on, or null. The probe touches neither table, so a
 * caller can run it first and leave the libraries unopened when it answers false. It stops at the
 * first hint it finds: the environment variable, then the configuration files, then the sockets.
 */
#include "QuorvelKit/Platform/Linux/Media/PulseLibrary.h"

#include "QuorvelKit/Foundation/LibraryEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace quorvel {

namespace {

// Accepts what exists but is neither a folder nor a regular file. QFileInfo follows links, so a
// link whose target is gone counts as absent.
bool isSocket(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir() && !info.isFile();
}

bool isYes(const QString& value)
{
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("yes") || v == QLatin1String("true") || v == QLatin1String("on") || v == QLatin1String("1")
        || v == QLatin1String("y") || v == QLatin1String("t");
}

// Whether a client.conf names a server, or lets the library look for one on
// this host or the display's.
bool clientConfigNamesServer(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Drops lines without an equals sign (-1) and lines with nothing before it (0).
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // An empty value names no server, so reading goes on to later lines.
        if (key == QLatin1String("default-server") && !value.isEmpty())
            return true;
        if ((key == QLatin1String("auto-connect-localhost") || key == QLatin1String("auto-connect-display"))
            && isYes(value))
            return true;
    }
    return false;
}

} // namespace

const PulseLibrary* PulseLibrary::get()
{
    // The static is initialised once even when threads race here. A failed open is kept too: later
    // calls return null without another try.
    static const std::optional<PulseLibrary> library =
        openLibraryEntries<PulseLibrary>("libpulse.so.0", [](PulseLibrary& l, const auto& find) {
// The name serves twice: for context_connect this becomes find(l.context_connect,
// "pa_context_connect").
#define QUORVEL_PULSE_FIND(name) find(l.name, "pa_" #name);
            QUORVEL_PULSE_CALLS(QUORVEL_PULSE_FIND)
#undef QUORVEL_PULSE_FIND
        });
    return library ? &*library : nullptr;
}

const PulseSimpleLibrary* PulseSimpleLibrary::get()
{
    static const std::optional<PulseSimpleLibrary> library =
        openLibraryEntries<PulseSimpleLibrary>("libpulse-simple.so.0", [](PulseSimpleLibrary& l, const auto& find) {
#define QUORVEL_PULSE_FIND(name) find(l.name, "pa_" #name);
            QUORVEL_PULSE_SIMPLE_CALLS(QUORVEL_PULSE_FIND)
#undef QUORVEL_PULSE_FIND
        });
    return library ? &*library : nullptr;
}

bool pulseServerMayBeReachable(const QProcessEnvironment& environment, const QString& root)
{
    const QDir base(root);
    // Moves an absolute path under root: with root "/tmp/t", "/run/pulse/native" becomes
    // "/tmp/t/run/pulse/native". The leading slash must go, since QDir::filePath returns an
    // absolute path unchanged and root would be ignored.
    const auto below = [&](const QString& path) { return base.filePath(QDir::cleanPath(path).mid(1)); };
    if (!environment.value(QStringLiteral("PULSE_SERVER")).isEmpty())
        return true;

    const QString home = environment.value(QStringLiteral("HOME"));
    QString configHome = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (configHome.isEmpty() && !home.isEmpty())
        configHome = home + QStringLiteral("/.config");

    // The client configuration: the file $PULSE_CLIENTCONFIG names instead
    // of the others, else the system's files, then the user's.
    QStringList configs;
    const QString named = environment.value(QStringLiteral("PULSE_CLIENTCONFIG"));
    if (!named.isEmpty()) {
        configs.append(named);
    } else {
        configs.append(QStringLiteral("/etc/pulse/client.conf"));
        const QDir drop(below(QStringLiteral("/etc/pulse/client.conf.d")));
        for (const QString& name : drop.entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name))
            configs.append(QStringLiteral("/etc/pulse/client.conf.d/") + name);
        if (!configHome.isEmpty())
            configs.append(configHome + QStringLiteral("/pulse/client.conf"));
        if (!home.isEmpty())
            configs.append(home + QStringLiteral("/.pulse/client.conf"));
    }
    for (const QString& config : configs) {
        // The absolute check must come first, because below() cuts off the first character
        // whatever it is.
        if (QDir::isAbsolutePath(config) && clientConfigNamesServer(below(config)))
            return true;
    }

    // The user's server socket, then the system-wide server's.
    QStringList sockets;
    const QString runtimePath = environment.value(QStringLiteral("PULSE_RUNTIME_PATH"));
    const QString runtimeDir = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // Only one source of the user's socket is used: when PULSE_RUNTIME_PATH is set,
    // XDG_RUNTIME_DIR is not consulted even if no socket turns up there.
    if (!runtimePath.isEmpty()) {
        sockets.append(runtimePath + QStringLiteral("/native"));
    } else if (!runtimeDir.isEmpty()) {
        sockets.append(runtimeDir + QStringLiteral("/pulse/native"));
    } else if (!configHome.isEmpty()) {
        // Without a runtime folder the library keeps its socket behind a
        // link named for the machine under the configuration folder.
        const QDir pulse(below(configHome + QStringLiteral("/pulse")));
        // QDir::System also lists links whose target is missing; isSocket() rejects those below.
        for (const QString& name : pulse.entryList({QStringLiteral("*-runtime")}, QDir::AllEntries | QDir::System))
            sockets.append(configHome + QStringLiteral("/pulse/") + name + QStringLiteral("/native"));
    }
    sockets.append(QStringLiteral("/run/pulse/native"));
    sockets.append(QStringLiteral("/var/run/pulse/native"));
    for (const QString& socket : sockets) {
        if (QDir::isAbsolutePath(socket) && isSocket(below(socket)))
            return true;
    }
    return false;
}

} // namespace quorvel
