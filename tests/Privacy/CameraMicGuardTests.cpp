#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"

#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/ActivationCard.h"
#include "QuorvelKit/Platform/Settings.h"
#include "tests/support/FakeAudioBackend.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::FakeAudioBackend;
using test::audioDevice;

constexpr qint32 ownPid = 500;
constexpr qint32 browserPid = 700;
constexpr qint32 recorderPid = 800;
constexpr auto camera = CaptureDeviceKind::camera;
constexpr auto microphone = CaptureDeviceKind::microphone;

// Holders set by the test, announced as a real source would.
class ScriptedActivity final : public DeviceActivitySource {
public:
    int starts = 0;
    int stops = 0;
    std::optional<QList<qint32>> cameraHolders = QList<qint32>{};
    std::optional<QList<qint32>> micHolders = QList<qint32>{};
    std::optional<QString> input = QStringLiteral("builtin");

    void start() override { ++starts; }
    void stop() override { ++stops; }
    std::optional<QList<qint32>> holders(CaptureDeviceKind kind) override
    {
        return kind == camera ? cameraHolders : micHolders;
    }
    std::optional<QString> defaultInputName() override { return input; }

    void hold(CaptureDeviceKind kind, QList<qint32> pids)
    {
        (kind == camera ? cameraHolders : micHolders) = std::move(pids);
        emit holdersChanged(kind);
    }
    void switchInput(std::optional<QString> name, QList<qint32> pids)
    {
        input = std::move(name);
        micHolders = std::move(pids);
        emit defaultInputChanged();
    }
};

struct RecordingCard final : ActivationCard {
    struct Shown {
        QString title;
        QString subtitle;
        QString image;
    };
    QList<Shown> shown;
    int dismissed = 0;
    std::function<void()> tap;

    void show(const QString& title, const QString& subtitle, const QString& image, const QColor&, double,
              std::function<void()> onTap) override
    {
        shown.append({title, subtitle, image});
        tap = std::move(onTap);
    }
    void dismiss() override { ++dismissed; }
};

// Delayed calls that run only when the test says the time has passed.
struct ManualDelays {
    QList<std::weak_ptr<std::function<void()>>> pending;

    CameraMicGuardEngine::DelayedCall make()
    {
        return [this](std::chrono::milliseconds, std::function<void()> call) -> std::shared_ptr<void> {
            auto handle = std::make_shared<std::function<void()>>(std::move(call));
            pending.append(handle);
            return handle;
        };
    }
    int live() const
    {
        return int(std::count_if(pending.cbegin(), pending.cend(), [](const auto& p) { return !p.expired(); }));
    }
    void elapse()
    {
        const auto due = std::exchange(pending, {});
        for (const auto& weak : due)
            if (auto call = weak.lock())
                (*call)();
    }
};

struct Alert {
    EcosystemSecurityAlertKind kind;
    QString title;
    QString detail;
};

struct GuardRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    NotificationCenter notifications;
    ScriptedActivity activity;
    FakeAudioBackend audio;
    std::unique_ptr<MicMuteController> mic;
    RecordingCard card;
    ManualDelays delays;
    QList<Alert> alerts;
    QList<bool> cameraBlocks;
    int openRequests = 0;
    double now = 10000;
    std::unique_ptr<CameraMicGuardEngine> engine;

    GuardRig()
    {
        audio.setDevices(AudioDirection::input,
                         {audioDevice(1, QStringLiteral("builtin"), QStringLiteral("Built-in"), 0.4, true),
                          audioDevice(2, QStringLiteral("usb"), QStringLiteral("USB Microphone"), 0.8)});
        mic = std::make_unique<MicMuteController>(audio, notifications);
        notifications.observe(CameraMicGuardEngine::openGuardNotification, &notifications,
                              [this](const QVariantMap&) { ++openRequests; });
    }

    CameraMicGuardEngine& make()
    {
        engine.reset();
        CameraMicGuardEngine::Dependencies deps{settings, activity, notifications, delays.make(),
                                                [this] { return Date(now); }, ownPid};
        deps.namer = [](qint32 pid) {
            if (pid == browserPid)
                return ProcessNaming{QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox")};
            return ProcessNaming{};
        };
        deps.micMute = mic.get();
        deps.card = &card;
        deps.publishSecurityAlert = [this](EcosystemSecurityAlertKind kind, const QString& title,
                                           const QString& detail, Date) { alerts.append({kind, title, detail}); };
        engine = std::make_unique<CameraMicGuardEngine>(std::move(deps));
        engine->onBlockCameraStateChange = [this](bool blocked) { cameraBlocks.append(blocked); };
        return *engine;
    }

    // Arms without blocking, so the events alone are under test.
    CameraMicGuardEngine& armedWithoutBlocking()
    {
        make().setBlockOnArm(false);
        engine->setArmed(true);
        return *engine;
    }

    QJsonArray storedEvents()
    {
        const auto stored = settings.data(QString::fromLatin1(CameraMicGuardEngine::eventsKey));
        return stored ? json::parse(*stored).toArray() : QJsonArray{};
    }
};

TEST(CameraMicGuard, ACameraCountsOnlyWhenHeldHalfASecondByAnotherProgram)
{
    GuardRig rig;
    auto& guard = rig.armedWithoutBlocking();

    // A probe that lets go before the half second is never an event.
    rig.activity.hold(camera, {browserPid});
    EXPECT_EQ(rig.delays.live(), 1);
    rig.activity.hold(camera, {});
    EXPECT_EQ(rig.delays.live(), 0);
    rig.delays.elapse();
    EXPECT_FALSE(guard.isCameraActive());
    EXPECT_TRUE(guard.recentEvents().isEmpty());

    // Held through the half second: one activation, named, with card and alert.
    rig.activity.hold(camera, {browserPid});
    rig.activity.hold(camera, {browserPid}); // a repeat starts no second wait
    EXPECT_EQ(rig.delays.live(), 1);
    rig.delays.elapse();
    ASSERT_TRUE(guard.isCameraActive());
    ASSERT_EQ(guard.recentEvents().size(), 1);
    const GuardEvent activation = guard.recentEvents().first();
    EXPECT_TRUE(activation.isActive);
    EXPECT_EQ(activation.processName, QStringLiteral("Firefox"));
    EXPECT_EQ(activation.title(), QStringLiteral("Camera Activated"));
    EXPECT_EQ(activation.detail(), QStringLiteral("Triggered by Firefox"));
    ASSERT_EQ(rig.card.shown.size(), 1);
    EXPECT_EQ(rig.card.shown[0].image, QStringLiteral("camera.fill"));
    ASSERT_EQ(rig.alerts.size(), 1);
    EXPECT_EQ(rig.alerts[0].kind, EcosystemSecurityAlertKind::cameraAccess);
    EXPECT_EQ(rig.alerts[0].detail, QStringLiteral("Triggered by Firefox"));
    rig.card.tap();
    EXPECT_EQ(rig.openRequests, 1);

    // Repeats change nothing; the end is logged without card or alert.
    rig.activity.hold(camera, {browserPid});
    rig.activity.hold(camera, {});
    rig.activity.hold(camera, {});
    EXPECT_FALSE(guard.isCameraActive());
    ASSERT_EQ(guard.recentEvents().size(), 2);
    EXPECT_EQ(guard.recentEvents().first().title(), QStringLiteral("Camera Deactivated"));
    EXPECT_EQ(guard.recentEvents().first().detail(), QStringLiteral("No longer in use"));
    EXPECT_EQ(rig.card.shown.size(), 1);
    EXPECT_EQ(rig.alerts.size(), 1);
}

TEST(CameraMicGuard, OwnUseIsOnlyWhatThisProcessHolds)
{
    GuardRig rig;
    auto& guard = rig.armedWithoutBlocking();

    // This process alone: nothing logged, the flag stays down, its end logs nothing.
    rig.activity.hold(microphone, {ownPid});
    rig.activity.hold(camera, {ownPid});
    EXPECT_EQ(rig.delays.live(), 0);
    rig.activity.hold(microphone, {});
    rig.activity.hold(camera, {});
    EXPECT_FALSE(guard.isMicrophoneActive());
    EXPECT_TRUE(guard.recentEvents().isEmpty());

    // Having been busy a moment before makes another program's use no less foreign.
    rig.activity.hold(microphone, {ownPid});
    rig.activity.hold(microphone, {ownPid, recorderPid});
    ASSERT_TRUE(guard.isMicrophoneActive());
    ASSERT_EQ(guard.recentEvents().size(), 1);
    const GuardEvent event = guard.recentEvents().first();
    EXPECT_EQ(event.device, GuardedDevice::microphone);
    EXPECT_EQ(event.processName, std::nullopt);
    EXPECT_EQ(event.detail(), QStringLiteral("Could not identify which app is using it"));
    EXPECT_FALSE(rig.storedEvents().first().toObject().contains(QStringLiteral("processName")));
    EXPECT_EQ(rig.alerts.size(), 1);
    EXPECT_EQ(rig.alerts[0].kind, EcosystemSecurityAlertKind::microphoneAccess);

    // The other program leaves while this one still records: use ended.
    rig.activity.hold(microphone, {ownPid});
    EXPECT_FALSE(guard.isMicrophoneActive());
    EXPECT_EQ(guard.recentEvents().first().isActive, false);
}

TEST(CameraMicGuard, ArmingWhileInUseSetsTheFlagWithoutAnEvent)
{
    GuardRig rig;
    rig.activity.cameraHolders = QList<qint32>{browserPid};
    auto& guard = rig.armedWithoutBlocking();
    EXPECT_TRUE(guard.isCameraActive());
    EXPECT_TRUE(guard.recentEvents().isEmpty());
    EXPECT_TRUE(rig.card.shown.isEmpty());

    rig.activity.hold(camera, {});
    ASSERT_EQ(guard.recentEvents().size(), 1);
    EXPECT_FALSE(guard.recentEvents().first().isActive);
    EXPECT_TRUE(rig.card.shown.isEmpty());
    EXPECT_TRUE(rig.alerts.isEmpty());

    // Disarming stops the watch, lowers the flags and takes the card away.
    rig.activity.hold(microphone, {recorderPid});
    EXPECT_TRUE(guard.isMicrophoneActive());
    guard.setArmed(false);
    EXPECT_FALSE(guard.isMicrophoneActive());
    EXPECT_EQ(rig.activity.stops, 1);
    EXPECT_GE(rig.card.dismissed, 1);
    EXPECT_EQ(guard.attributionStream(), nullptr);
    EXPECT_FALSE(rig.settings.boolValue(QString::fromLatin1(CameraMicGuardEngine::armedKey)));
}

TEST(CameraMicGuard, SwitchingTheInputMovesTheWatchSilently)
{
    GuardRig rig;
    rig.activity.input.reset(); // no microphone at arming
    auto& guard = rig.armedWithoutBlocking();
    rig.activity.hold(microphone, {recorderPid});
    EXPECT_FALSE(guard.isMicrophoneActive()); // unwatched until the default input changes

    rig.activity.switchInput(QStringLiteral("usb"), {recorderPid});
    EXPECT_TRUE(guard.isMicrophoneActive());
    EXPECT_TRUE(guard.recentEvents().isEmpty());
    rig.activity.hold(microphone, {});
    EXPECT_EQ(guard.recentEvents().size(), 1);

    // With blocking, the new input is muted as it becomes the default.
    guard.setBlockOnArm(true);
    rig.audio.log.clear();
    rig.activity.switchInput(QStringLiteral("builtin"), {});
    EXPECT_TRUE(rig.audio.log.contains(QStringLiteral("mute input usb 1")));
}

TEST(CameraMicGuard, BlockingKeepsEachInputsOwnMuteAndLiftingRestoresIt)
{
    GuardRig rig;
    auto& guard = rig.make();
    EXPECT_FALSE(guard.isArmed()); // never stored: disarmed
    EXPECT_TRUE(guard.blockOnArm()); // never stored: blocks

    guard.setArmed(true);
    EXPECT_TRUE(guard.isBlockingActive());
    EXPECT_TRUE(rig.audio.device(AudioDirection::input, QStringLiteral("usb")).muted.value_or(false));
    EXPECT_EQ(rig.cameraBlocks, QList<bool>{true});

    // Every new hold mutes again, this program's own as well, and tells it to stop its camera.
    rig.audio.changeLevel(AudioDirection::input, QStringLiteral("usb"), 0.8, false);
    rig.activity.hold(microphone, {ownPid});
    EXPECT_TRUE(rig.audio.device(AudioDirection::input, QStringLiteral("usb")).muted.value_or(false));
    rig.activity.hold(camera, {ownPid});
    EXPECT_EQ(rig.cameraBlocks, (QList<bool>{true, true}));

    guard.setArmed(false);
    // The microphone muted before blocking stays muted; the other is audible at its level again.
    EXPECT_TRUE(rig.audio.device(AudioDirection::input, QStringLiteral("builtin")).muted.value_or(false));
    const AudioDevice usb = rig.audio.device(AudioDirection::input, QStringLiteral("usb"));
    EXPECT_FALSE(usb.muted.value_or(true));
    EXPECT_EQ(usb.volume, 0.8);
    EXPECT_EQ(rig.cameraBlocks.last(), false);
}

TEST(CameraMicGuard, AMicrophoneMutedBeforeBlockingStaysMuted)
{
    GuardRig rig;
    rig.mic->setMuted(true, false); // the user muted every input first
    auto& guard = rig.make();
    guard.setArmed(true);
    guard.setArmed(false);
    for (const AudioDevice& input : rig.audio.devicesOf(AudioDirection::input))
        EXPECT_TRUE(input.muted.value_or(false)) << input.name.toStdString();
    EXPECT_TRUE(rig.mic->isMuted());

    // Lifting a block that saved nothing unmutes.
    guard.applyBlocking(false);
    EXPECT_FALSE(rig.mic->isMuted());
}

TEST(CameraMicGuard, TheLogKeepsTwentyFiveAndSurvivesRestarts)
{
    GuardRig rig;
    rig.settings.setValue(QString::fromLatin1(CameraMicGuardEngine::armedKey), true);
    rig.settings.setValue(QString::fromLatin1(CameraMicGuardEngine::blockOnArmKey), false);
    auto& guard = rig.make();
    EXPECT_TRUE(guard.isArmed()); // re-armed from the stored state
    EXPECT_EQ(rig.activity.starts, 1);
    for (int i = 0; i < 14; ++i) {
        rig.activity.hold(microphone, {recorderPid});
        rig.activity.hold(microphone, {});
    }
    EXPECT_EQ(guard.recentEvents().size(), 25);
    EXPECT_EQ(rig.storedEvents().size(), 25);
    EXPECT_FALSE(guard.recentEvents().first().isActive); // newest first

    const QList<GuardEvent> logged = guard.recentEvents();
    auto& again = rig.make();
    EXPECT_EQ(again.recentEvents(), logged);
    again.clearAllEvents();
    EXPECT_TRUE(again.recentEvents().isEmpty());
    EXPECT_FALSE(rig.settings.hasStoredValue(QString::fromLatin1(CameraMicGuardEngine::eventsKey)));

    // A stored log that does not read starts empty and is left as it was.
    const QByteArray odd = R"([{"id":"8D2C3E6A-1B1F-4C0D-9A55-2B9A1F6B7C10","timestamp":1,"device":"speaker","isActive":true}])";
    rig.settings.setValue(QString::fromLatin1(CameraMicGuardEngine::eventsKey), odd);
    EXPECT_TRUE(rig.make().recentEvents().isEmpty());
    EXPECT_EQ(rig.settings.data(QString::fromLatin1(CameraMicGuardEngine::eventsKey)), odd);
}

} // namespace
} // namespace quorvel
