#pragma once

// Sessions in which Qt can reach none of the window systems it tries, for the
// end-to-end checks that each program then ends with its own message and
// status 2 instead of Qt's abort. Header-only.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorvel::test {

struct UnreachableDisplay {
    const char* name;
    QProcessEnvironment env;
};

// A socket file nobody listens on: what a compositor that crashed leaves behind.
inline bool makeStaleSocket(const QString& path)
{
    QFile::remove(path);
    const QByteArray encoded = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (encoded.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A display number no X server uses on this machine.
inline QString unusedXDisplay()
{
    int number = 4711;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

// The sessions, each `base` with its window-system variables replaced. A
// stale Wayland socket is made in `runtimeFolder` (base's XDG_RUNTIME_DIR).
inline QList<UnreachableDisplay> unreachableDisplays(const QProcessEnvironment& base, const QString& runtimeFolder)
{
    const QString deadWayland = QStringLiteral("wayland-dead");
    makeStaleSocket(runtimeFolder + QLatin1Char('/') + deadWayland);
    const auto session = [&](std::initializer_list<std::pair<const char*, QString>> variables) {
        QProcessEnvironment env = base;
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
            env.remove(QLatin1String(name));
        for (const auto& [name, value] : variables)
            env.insert(QLatin1String(name), value);
        return env;
    };
    return {
        {"X11 chosen without DISPLAY", session({{"QT_QPA_PLATFORM", QStringLiteral("xcb")}})},
        // On a Wayland session too: the programs run on X11 where DISPLAY is set.
        {"no X server on DISPLAY",
         session({{"DISPLAY", unusedXDisplay()}, {"XDG_SESSION_TYPE", QStringLiteral("wayland")}})},
        {"a dead Wayland socket without DISPLAY", session({{"WAYLAND_DISPLAY", deadWayland}})},
        {"a Wayland session on a dead socket without DISPLAY",
         session({{"WAYLAND_DISPLAY", deadWayland}, {"XDG_SESSION_TYPE", QStringLiteral("wayland")}})},
        {"Wayland chosen on a dead socket", session({{"QT_QPA_PLATFORM", QStringLiteral("wayland")},
                                                     {"WAYLAND_DISPLAY", deadWayland},
                                                     {"DISPLAY", unusedXDisplay()}})},
    };
}

} // namespace quorvel::test
