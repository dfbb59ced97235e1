/*
 * Works out what the session allows for camera, microphone and window control. probe() runs the
 * three checks one after another and each stands alone, so an unknown result in one leaves the
 * others intact. For the microphone and the windows, nullopt means unknown, which is kept apart
 * from a definite no.
 */
#include "QuorvelKit/Platform/Linux/LinuxPermissionProbe.h"

#include "QuorvelKit/Platform/AudioBackend.h"
#include "QuorvelKit/Platform/Linux/X11/XcbEwmhSupport.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace quorvel {

LinuxPermissionProbe::Session LinuxPermissionProbe::Session::ofThisProcess()
{
    return Session{qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                   qEnvironmentVariable("XDG_SESSION_TYPE")};
}

LinuxPermissionProbe::LinuxPermissionProbe(Dependencies dependencies)
    : m_deps(std::move(dependencies)), m_ewmh(std::make_unique<XcbEwmhSupport>())
{
}

// Defaulted here because the header only forward-declares XcbEwmhSupport, and unique_ptr needs the
// full type to delete it.
LinuxPermissionProbe::~LinuxPermissionProbe() = default;

PermissionFacts LinuxPermissionProbe::probe()
{
    PermissionFacts facts;
    facts.camera = cameraAccess(m_deps.devRoot);
    facts.microphone = microphone();
    facts.windowControl = windowControl();
    return facts;
}

PermissionFacts::Camera LinuxPermissionProbe::cameraAccess(const QString& devRoot)
{
    // Device nodes are not regular files, so QDir leaves them out unless QDir::System is set.
    const QStringList nodes =
        QDir(devRoot).entryList({QStringLiteral("video*")}, QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    bool found = false;
    for (const QString& name : nodes) {
        // video0, video1, ...: not video-something-else.
        bool numbered = false;
        // What follows the five letters of "video" must parse as a number: video12 gives 12, while
        // video alone or video-dec fails.
        name.mid(5).toUInt(&numbered);
        if (!numbered)
            continue;
        // Set before the access check, so that a node the user may not open ends as noAccess
        // rather than noDevice.
        found = true;
        if (::access(QFile::encodeName(devRoot + QLatin1Char('/') + name).constData(), R_OK | W_OK) == 0)
            return PermissionFacts::Camera::accessible;
    }
    return found ? PermissionFacts::Camera::noAccess : PermissionFacts::Camera::noDevice;
}

bool LinuxPermissionProbe::isWayland(const Session& session)
{
    return !session.waylandDisplay.isEmpty() || session.sessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0;
}

std::optional<PermissionFacts::Microphone> LinuxPermissionProbe::microphone()
{
    AudioBackend* audio = m_deps.audio ? m_deps.audio() : nullptr;
    if (!audio)
        return std::nullopt;
    if (audio->unavailableReason())
        return PermissionFacts::Microphone::noSoundServer;
    const std::optional<QList<AudioDevice>> inputs = audio->devices(AudioDirection::input);
    if (!inputs)
        return std::nullopt;
    return inputs->isEmpty() ? PermissionFacts::Microphone::noInput : PermissionFacts::Microphone::input;
}

std::optional<PermissionFacts::WindowControl> LinuxPermissionProbe::windowControl()
{
    // Tested before DISPLAY, because with XWayland both are set and the session would pass for
    // plain X11.
    if (isWayland(m_deps.session))
        return PermissionFacts::WindowControl::wayland;
    if (m_deps.session.display.isEmpty())
        return PermissionFacts::WindowControl::noWindowSystem;
    const std::optional<bool> ewmh = m_ewmh->supportsAll({"_NET_ACTIVE_WINDOW", "_NET_MOVERESIZE_WINDOW"});
    if (!ewmh)
        return std::nullopt;
    return *ewmh ? PermissionFacts::WindowControl::x11WithEwmh : PermissionFacts::WindowControl::x11WithoutEwmh;
}

} // namespace quorvel
