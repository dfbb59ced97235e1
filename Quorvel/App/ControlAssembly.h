#pragma once

#include "Quorvel/App/KitGraph.h"

#include "QuorvelKit/Telemetry/TelemetrySubscription.h"

#include <memory>
#include <optional>

namespace quorvel {

class BuiltInBrightnessControl;
class DualAudioShareEngine;
class ExternalDisplayDDCController;
class FeatureVisibilityStore;
class KeepAwakeController;
class LibddcutilBus;
class LinuxPowerCommands;
class LinuxRunningApplicationMonitor;
class LogindPowerAssertions;
class LogindSessionEventSource;
class MediaAndPowerController;
class MicMuteController;
class MprisMediaPlayers;
class PulseAudioBackend;
class QtScreenGrabber;
class ScreenPreviewCapture;
class SerialExecutor;
class SysfsBacklight;
class WindowSnapDragMonitor;
class WindowSnapEngine;
class X11RandrDisplays;
class X11UserActivitySource;
class XInputPointerWatch;
class XcbWindowPlacement;

// The application's control part: keep-awake with what it asks of the system,
// and the control engines (microphone mute, dual audio, media and power
// commands, screen preview, external displays) with their backends. Both are
// made in the launch sequence, at the points the root gives; until then each
// pointer is empty. Owned by the root, which takes it down after every part
// that uses it.
class ControlAssembly {
public:
    explicit ControlAssembly(const KitGraph& kit);
    ~ControlAssembly();
    ControlAssembly(const ControlAssembly&) = delete;
    ControlAssembly& operator=(const ControlAssembly&) = delete;

    // Keep-awake: holds through logind, the session's sleep and lock, the
    // running applications, the user's presence through the X server, and a
    // queue for drive-alive writes. Its start (listening to the session and
    // the applications, a first look at its triggers) may already begin an
    // automatic session. From then on keep-awake is fed the telemetry
    // engine's snapshots while its running session watches the battery or a
    // processor or download trigger is on (and by nothing otherwise),
    // whether or not a window or the tray's title samples.
    void makeKeepAwake();
    // Whether keep-awake needs snapshots now (the tray keeps sampling for it).
    bool keepAwakeNeedsTelemetry() const;
    // The control engines, each installed as its shared instance. Their start
    // puts back what an earlier run left (a combined output, dimmed screens).
    void makeEngines();
    // What must not outlive the program: sharing to two outputs ends and
    // dimmed screens come back. Does nothing before makeEngines().
    void restoreOutputsAndScreens();
    // Window snapping: the engine (installed as its shared instance, for the
    // shortcuts) and the drag monitor, which watches the pointer while the
    // module switch is on and follows the switch from then on.
    void makeWindowSnap(FeatureVisibilityStore& visibility);

    KeepAwakeController* keepAwake() const { return m_keepAwake.get(); }
    // The running applications keep-awake watches; empty before launch.
    LinuxRunningApplicationMonitor* runningApplications() const { return m_runningApplications.get(); }

    // The control engines (empty before makeEngines()).
    PulseAudioBackend* audio() const { return m_audio.get(); }
    MicMuteController* micMute() const { return m_micMute.get(); }
    MediaAndPowerController* media() const { return m_media.get(); }
    ScreenPreviewCapture* preview() const { return m_preview.get(); }
    ExternalDisplayDDCController* displays() const { return m_displays.get(); }
    BuiltInBrightnessControl* builtInBrightness() const { return m_builtInBrightness.get(); }
    // Window snapping (empty before makeWindowSnap()).
    WindowSnapEngine* windowSnap() const { return m_windowSnap.get(); }
    WindowSnapDragMonitor* snapMonitor() const { return m_snapMonitor.get(); }

private:
    const KitGraph& m_kit;

    // Keep-awake, declared first: the engines go before it.
    std::unique_ptr<LogindPowerAssertions> m_powerAssertions;
    std::unique_ptr<LogindSessionEventSource> m_sessionEvents;
    std::unique_ptr<LinuxRunningApplicationMonitor> m_runningApplications;
    std::unique_ptr<X11UserActivitySource> m_userActivity;
    std::unique_ptr<SerialExecutor> m_driveAliveQueue;
    std::unique_ptr<KeepAwakeController> m_keepAwake;
    // Held while keep-awake needs snapshots; before the controller it feeds goes.
    TelemetrySubscription m_keepAwakeFeed;

    std::unique_ptr<PulseAudioBackend> m_audio;
    std::unique_ptr<MicMuteController> m_micMute;
    std::unique_ptr<DualAudioShareEngine> m_dualAudio;
    std::unique_ptr<MprisMediaPlayers> m_players;
    std::unique_ptr<LinuxPowerCommands> m_power;
    std::unique_ptr<SysfsBacklight> m_backlight;
    std::unique_ptr<MediaAndPowerController> m_media;
    std::unique_ptr<QtScreenGrabber> m_grabber;
    std::unique_ptr<ScreenPreviewCapture> m_preview;
    std::unique_ptr<X11RandrDisplays> m_screens;
    std::unique_ptr<LibddcutilBus> m_ddc;
    std::unique_ptr<SerialExecutor> m_ddcQueue;
    std::unique_ptr<ExternalDisplayDDCController> m_displays;
    // The built-in panel's backlight, written through logind off the main thread.
    std::unique_ptr<SerialExecutor> m_backlightQueue;
    std::unique_ptr<BuiltInBrightnessControl> m_builtInBrightness;
    // Window snapping over the X server: the monitor goes before what it watches and moves.
    std::unique_ptr<XcbWindowPlacement> m_windowPlacement;
    std::unique_ptr<XInputPointerWatch> m_pointerWatch;
    std::unique_ptr<WindowSnapEngine> m_windowSnap;
    std::unique_ptr<WindowSnapDragMonitor> m_snapMonitor;
    // Last, so they are taken back before what they point at goes.
    std::optional<Installed<MicMuteController>> m_micMuteInstalled;
    std::optional<Installed<DualAudioShareEngine>> m_dualAudioInstalled;
    std::optional<Installed<MediaAndPowerController>> m_mediaInstalled;
    std::optional<Installed<ScreenPreviewCapture>> m_previewInstalled;
    std::optional<Installed<ExternalDisplayDDCController>> m_displaysInstalled;
    std::optional<Installed<WindowSnapEngine>> m_windowSnapInstalled;
};

} // namespace quorvel
