#pragma once

#include "QuorvelKit/Platform/PermissionProbe.h"

#include <QString>

#include <functional>
#include <memory>

namespace quorvel {

class AudioBackend;
class XcbEwmhSupport;

// What this session lets the program use, looked at the way Linux decides it:
// - camera: a video capture node under <devRoot> (video0, video1, ...) that
//   this user may read and write (access(2): the "video" group, or the access
//   list logind puts on the devices of the seat's active session). The node
//   is never opened, so no camera light ever comes on and no other program's
//   capture is disturbed.
// - microphone: the sound server answers and lists an input that is not the
//   monitor of an output.
// - window control: an X11 session whose window manager follows EWMH and
//   takes _NET_ACTIVE_WINDOW and _NET_MOVERESIZE_WINDOW (what window snapping
//   and the global keys need). A Wayland session never lets one program move
//   another's windows.
// Nothing reads the user's files. Each source answers within its own
// deadline (the sound server's calls, the X server's replies).
class LinuxPermissionProbe final : public PermissionProbe {
public:
    struct Session {
        QString display;        // DISPLAY
        QString waylandDisplay; // WAYLAND_DISPLAY
        QString sessionType;    // XDG_SESSION_TYPE

        static Session ofThisProcess();
    };

    struct Dependencies {
        QString devRoot = QStringLiteral("/dev");
        Session session;
        // The sound server, once the program has made its backend (none: not
        // yet, which reads as not known). Its calls lock internally and may
        // come from the probe's thread.
        std::function<AudioBackend*()> audio;
    };

    explicit LinuxPermissionProbe(Dependencies dependencies);
    ~LinuxPermissionProbe() override;

    PermissionFacts probe() override;

    // The camera part alone, for the folder given.
    static PermissionFacts::Camera cameraAccess(const QString& devRoot);
    // A Wayland session: one its environment names (WAYLAND_DISPLAY, or
    // XDG_SESSION_TYPE "wayland"), even where the program runs on XWayland.
    static bool isWayland(const Session& session);

private:
    std::optional<PermissionFacts::Microphone> microphone();
    std::optional<PermissionFacts::WindowControl> windowControl();

    Dependencies m_deps;
    std::unique_ptr<XcbEwmhSupport> m_ewmh;
};

} // namespace quorvel
