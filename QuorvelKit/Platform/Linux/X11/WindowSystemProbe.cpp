/*
 * Works out whether Qt can find a window system to run on, and gives the reasons when it cannot.
 * platformsTried() turns the session's values into an ordered list, and problem() walks it, asking
 * the matching probe for X11 and Wayland entries and stopping at the first platform that may work.
 * problemHere() supplies the real environment and probes, so problem() itself depends on nothing
 * but its arguments.
 */
#include "QuorvelKit/Platform/Linux/X11/WindowSystemProbe.h"

#include "QuorvelKit/Platform/Linux/X11/X11DisplayProbe.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorvel::WindowSystemProbe {

Session Session::ofThisProcess()
{
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
            qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")};
}

QStringList platformsTried(const Session& session)
{
    QStringList tried;
    if (!session.chosenPlatform.isEmpty()) {
        // "xcb", "xcb:option=value" or a list tried in order ("xcb;wayland").
        for (const QString& entry : session.chosenPlatform.split(QLatin1Char(';'))) {
            // An entry "xcb:a=1" gives "xcb", and spaces around a name are dropped.
            const QString name = entry.section(QLatin1Char(':'), 0, 0).trimmed();
            if (!name.isEmpty())
                tried.append(name);
        }
        return tried;
    }
    if (!session.waylandDisplay.isEmpty() || session.sessionType == QLatin1String("wayland"))
        tried.append(QStringLiteral("wayland"));
    tried.append(QStringLiteral("xcb"));
    return tried;
}

std::optional<QString> problem(const Session& session, const Probes& probes)
{
    QStringList reasons;
    for (const QString& platform : platformsTried(session)) {
        std::optional<QString> reason;
        if (platform == QLatin1String("xcb") && session.display.isEmpty())
            reason = QStringLiteral("DISPLAY is not set, so no X server can be used");
        else if (platform == QLatin1String("xcb"))
            reason = probes.x11();
        else if (platform.startsWith(QLatin1String("wayland")))
            reason = probes.wayland();
        else
            return std::nullopt; // a platform of Qt's own, not judged here
        if (!reason)
            return std::nullopt;
        // Two names can share a probe, such as "wayland" and "wayland-egl", and the same reason is
        // then told once.
        if (!reasons.contains(*reason))
            reasons.append(*reason);
    }
    // No reason was gathered because no platform was listed, as for a chosen platform of ";".
    if (reasons.isEmpty())
        return std::nullopt;
    return reasons.join(QStringLiteral("; "));
}

std::optional<QString> problemHere(int x11DeadlineMs)
{
    const Session session = Session::ofThisProcess();
    // The Wayland probe may refer to the local `session` because problem() calls the probes before
    // it returns and keeps neither.
    return problem(session, Probes{
                                [x11DeadlineMs] { return X11DisplayProbe::problem({}, x11DeadlineMs); },
                                [&session]() -> std::optional<QString> {
                                    // A compositor that started the program hands it a connection.
                                    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
                                        return std::nullopt;
                                    return waylandProblem(session.waylandDisplay,
                                                          qEnvironmentVariable("XDG_RUNTIME_DIR"));
                                },
                            });
}

std::optional<QString> waylandProblem(const QString& waylandDisplay, const QString& runtimeFolder)
{
    const QString name = waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
    QString path = name;
    if (!name.startsWith(QLatin1Char('/'))) {
        if (runtimeFolder.isEmpty())
            return QStringLiteral("XDG_RUNTIME_DIR is not set, so the Wayland socket %1 cannot be found").arg(name);
        path = runtimeFolder + QLatin1Char('/') + name;
    }
    const QByteArray encoded = path.toLocal8Bit();
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // An equal length is refused too, since the terminating zero needs a byte: with Linux's
    // 108-byte sun_path, a path of 107 bytes still fits.
    if (encoded.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return QStringLiteral("the Wayland socket path %1 is too long").arg(path);
    std::memcpy(address.sun_path, encoded.constData(), static_cast<size_t>(encoded.size()));

    // Non-blocking, so a compositor with a full queue makes connect() return at once instead of
    // holding up the program.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return QStringLiteral("no socket could be made to reach the Wayland compositor: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    // errno is read here, before close() can change it.
    const bool answered = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        || errno == EAGAIN || errno == EINPROGRESS; // a compositor with a full queue is still there
    ::close(fd);
    if (!answered)
        return QStringLiteral("no Wayland compositor answers on %1").arg(path);
    return std::nullopt;
}

} // namespace quorvel::WindowSystemProbe
