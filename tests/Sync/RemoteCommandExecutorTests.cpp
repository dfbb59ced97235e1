// The executor over recording engines: what each action asks of this
// computer, the text it answers, and the readings every acknowledgement carries.
#include "SyncManagerTestSupport.h"

#include "../support/FakeCloudRecordStore.h"
#include "../support/FakeLogind.h"
#include "../support/PrivateBus.h"
#include "../support/TestSupport.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "QuorvelKit/Platform/Linux/DBus/LogindScreenLocker.h"
#include "QuorvelKit/Sync/LocalDisplayInfos.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPromise>

#include <cmath>
#include <limits>

using namespace quorvel;
using quorvel::test::ManualClock;
using quorvel::test::ManualScheduler;
using quorvel::test::SyncMachine;

namespace {

// command() addresses its envelopes to this ID and the preview test gives the same ID to its
// SyncMachine, so envelope and machine name one device.
const QString localID = QStringLiteral("AAAAAAAA-0000-4000-8000-0000000000E1");

// This computer's engines in memory, recording what was asked of them.
struct FakeEngines {
    // Starts at 0.4 and then follows the requests, so a test that changes no volume still expects
    // 0.4 in the acknowledgement.
    std::optional<double> volume = 0.4;
    std::optional<double> readBackVolume; // when set, what the output reports after a change
    // When false, the reading and the result of a volume change come back without a volume,
    // although the member above still changes.
    bool volumeReadable = true;
    std::optional<bool> outputMuted = false;
    QList<double> volumeRequests;
    bool keepAwake = false;
    bool micMuted = false;
    QStringList unmutable;
    std::optional<double> builtInResult = 0.6; // none: no panel
    QList<double> builtInRequests;
    QList<ExternalDisplayControlItem> externals;
    QList<std::pair<double, QString>> externalRequests;
    QStringList clipboardWrites;
    QList<ClipboardItem> vault;
    QList<RemoteCommandExecutor::PreviewCapture> captures;
    // Left empty, each capture yields the same 30000-byte image; a test sets it to answer by the
    // kind of capture or to refuse.
    std::function<ScreenPreviewCapture::Result(const RemoteCommandExecutor::PreviewCapture&)> capture;
    // Null until the executor first waits for the lock, and replaced by each new wait.
    std::shared_ptr<QPromise<bool>> lockPromise;
    int suspends = 0;

    // Each engine holds a pointer to this struct and reads its members when called. The struct
    // must therefore outlive the executor, and a test may still change the fakes after the
    // executor exists. sleepDisplay stays unset here; the display sleep test supplies its own.
    RemoteCommandExecutor::Engines engines()
    {
        RemoteCommandExecutor::Engines e;
        e.readOutputAudioState = [this] {
            return OutputAudioState{volumeReadable ? volume : std::nullopt, outputMuted};
        };
        e.setOutputVolume = [this](double v) {
            volumeRequests.append(v);
            // readBackVolume stands for an output that settles on another level than the one asked
            // for; without it the request is taken over as it is.
            volume = readBackVolume ? *readBackVolume : v;
            return OutputAudioState{volumeReadable ? volume : std::nullopt, outputMuted};
        };
        e.toggleOutputMute = [this] {
            // An unknown mute state compares unequal to true, so toggling it gives muted.
            outputMuted = !(outputMuted == true);
            return OutputAudioState{volume, outputMuted};
        };
        e.toggleKeepAwake = [this] { keepAwake = !keepAwake; };
        e.isKeepAwakeActive = [this] { return keepAwake; };
        e.isMicMuted = [this] { return micMuted; };
        e.setMicMuted = [this](bool m) { micMuted = m; };
        e.unmutableMicNames = [this] { return unmutable; };
        e.sleepSystem = [this] {
            ++suspends;
            return QtFuture::makeReadyFuture(true);
        };
        e.awaitScreenLocked = [this] {
            lockPromise = std::make_shared<QPromise<bool>>();
            // The future stays pending until a test adds a result and finishes the promise.
            // Keeping the promise in a member matters, because destroying an unfinished QPromise
            // cancels its future.
            lockPromise->start();
            return lockPromise->future();
        };
        e.setBuiltInBrightness = [this](double level) -> std::optional<double> {
            builtInRequests.append(level);
            // Answers the level the test chose, not the one requested, so a missing panel can be
            // played while the request is still recorded.
            return builtInResult;
        };
        e.refreshExternalDisplays = [this] { return externals; };
        e.setExternalBrightness = [this](double percent, const QString& id) { externalRequests.append({percent, id}); };
        e.writeClipboardText = [this](const QString& text) { clipboardWrites.append(text); };
        e.saveToVault = [this](const ClipboardItem& item) {
            vault.append(item);
            return QtFuture::makeReadyFuture(true);
        };
        e.capturePreview = [this](const RemoteCommandExecutor::PreviewCapture& p) {
            captures.append(p);
            // 30000 bytes are 29.3 KB at 1024 bytes each, which is the 29 KB in the text.
            return capture ? capture(p) : ScreenPreviewCapture::Result{QByteArray(30000, 'j'), QStringLiteral("Screen preview captured (29 KB)")};
        };
        return e;
    }
};

// Builds a command from one sender to this computer. The optional arguments stay empty unless
// given, which lets a test check the executor's defaults. The issue time is fixed at 700000000,
// just before the 700000005 that Bench's clock reads.
RemoteCommandEnvelope command(RemoteCommandAction action, std::optional<double> value = std::nullopt,
                              std::optional<QString> text = std::nullopt, std::optional<quint32> display = std::nullopt)
{
    RemoteCommandEnvelope envelope;
    envelope.commandID = QUuid::createUuid();
    envelope.targetDeviceID = localID;
    envelope.targetDeviceName = QStringLiteral("Desk");
    envelope.senderDeviceName = QStringLiteral("Phone");
    envelope.action = action;
    envelope.numericValue = value;
    envelope.textPayload = std::move(text);
    envelope.targetDisplayID = display;
    envelope.issuedAt = Date(700000000.0);
    return envelope;
}

// One executor over the fakes, with its delays run by the test.
struct Bench {
    // Members are destroyed in reverse order, so the executor goes first and the fakes, scheduler
    // and notification center it uses are still there. Keep it last.
    FakeEngines fakes;
    // Delays set by the executor pass when a test calls run() with the same number of
    // milliseconds, and run() returns how many it fired.
    ManualScheduler scheduler;
    NotificationCenter notifications;
    QStringList posted;
    std::unique_ptr<RemoteCommandExecutor> executor;

    Bench()
    {
        // Keeps just the names, in the order of posting, and drops the payload.
        QObject::connect(&notifications, &NotificationCenter::posted,
                         [this](const QString& name, const QVariantMap&) { posted.append(name); });
    }
    void make()
    {
        RemoteCommandExecutor::Context context;
        context.clock = [] { return Date(700000005.0); };
        context.schedule = scheduler.scheduler();
        context.notifications = &notifications;
        context.localDisplayInfos = [] {
            // One fixed display, so an acknowledgement that carries the display list has exactly
            // one entry.
            return QList<RemoteDisplayInfo>{{7, QStringLiteral("Built-in Display"), true, 0.5, true}};
        };
        executor = std::make_unique<RemoteCommandExecutor>(fakes.engines(), context);
    }
    QFuture<RemoteCommandAck> start(const RemoteCommandEnvelope& envelope, const char* channel = "icloud")
    {
        // The executor is made on first use and kept, so later commands of the same Bench meet the
        // state that earlier ones left.
        if (!executor)
            make();
        return executor->execute(envelope, QString::fromLatin1(channel));
    }
    RemoteCommandAck run(const RemoteCommandEnvelope& envelope, const char* channel = "icloud")
    {
        QFuture<RemoteCommandAck> future = start(envelope, channel);
        EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
        // result() would block on an unfinished future and needs a result to return. The empty
        // acknowledgement lets the test go on and fail in its comparisons instead of hanging.
        return future.isFinished() && future.resultCount() > 0 ? future.result() : RemoteCommandAck{};
    }
};

// Joins two halves at run time, so the header of a private key stands nowhere in this source in
// one piece.
QString leak(const char* a, const char* b)
{
    return QString::fromLatin1(a) + QString::fromLatin1(b);
}

} // namespace

// Each case sends one command to a fresh Bench and checks the level requested, the text and the
// reported volume. A step is 0.08 and starts from 0.5 when the output cannot be read, which gives
// 0.42 down and 0.58 up.
TEST(RemoteCommandExecutor, VolumeCommandsStepClampAndReportWholePercents)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The inputs come first, then what the fake output does, then the expectations. An empty
    // readBack means the output takes the requested level.
    struct Case {
        const char* name;
        RemoteCommandAction action;
        std::optional<double> value;
        std::optional<double> start;
        std::optional<double> readBack; // what the output reports afterwards
        bool readable;
        double expectedRequest;
        const char* expectedText;
    };
    // Steps are held within 0 to 1: 0.05 - 0.08 ends at 0 and 0.97 + 0.08 at 1. NaN and infinity
    // count as no usable number and ask for 0.5, while huge finite values go to the nearer end.
    // With an unreadable output, a step answers 0% but a set volume answers with the level it
    // asked for.
    const Case cases[] = {
        {"down from unread", RemoteCommandAction::volumeDown, {}, std::nullopt, {}, false, 0.42, "Volume: 0%"},
        {"up from unread", RemoteCommandAction::volumeUp, {}, std::nullopt, {}, false, 0.58, "Volume: 0%"},
        {"down from 0.05 stops at 0", RemoteCommandAction::volumeDown, {}, 0.05, {}, true, 0.0, "Volume: 0%"},
        {"up from 0.97 stops at 1", RemoteCommandAction::volumeUp, {}, 0.97, {}, true, 1.0, "Volume: 100%"},
        {"set without a value", RemoteCommandAction::setVolume, {}, 0.2, {}, true, 0.5, "Volume: 50%"},
        {"read back 0.125 rounds up", RemoteCommandAction::setVolume, 0.125, 0.2, 0.125, true, 0.125, "Volume: 13%"},
        {"NaN asks for half", RemoteCommandAction::setVolume, nan, 0.2, {}, false, 0.5, "Volume: 50%"},
        {"1e308 is full volume", RemoteCommandAction::setVolume, 1e308, 0.2, {}, false, 1.0, "Volume: 100%"},
        {"-1e308 is silence", RemoteCommandAction::setVolume, -1e308, 0.2, {}, false, 0.0, "Volume: 0%"},
        {"infinity asks for half", RemoteCommandAction::setVolume, std::numeric_limits<double>::infinity(), 0.2, {},
         false, 0.5, "Volume: 50%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        // An empty start leaves the fake without a volume, as for an output that was never read.
        bench.fakes.volume = c.start;
        // An output that cannot be read, before or after the change.
        bench.fakes.volumeReadable = c.readable;
        bench.fakes.readBackVolume = c.readBack;
        const RemoteCommandAck ack = bench.run(command(c.action, c.value));
        // Exactly one request: a step must not set the volume twice, and first() below needs an
        // entry.
        ASSERT_EQ(bench.fakes.volumeRequests.size(), 1);
        EXPECT_DOUBLE_EQ(bench.fakes.volumeRequests.first(), c.expectedRequest);
        // The text is a whole percent with halves rounded up, so 0.125, or 12.5%, reads 13%. It
        // names a percent even when the acknowledgement itself carries no volume.
        EXPECT_EQ(ack.resultMessage, QString::fromUtf8(c.expectedText));
        // The acknowledgement reports the state the change returned.
        EXPECT_EQ(ack.outputVolume, c.readable ? bench.fakes.volume : std::nullopt);
    }
}

// The panel is asked for a level from 0 to 1, an external display for a percent. A command without
// a display number, or with 0, means the panel, and a number that matches no display falls back to
// the panel too.
TEST(RemoteCommandExecutor, BrightnessGoesToTheNamedDisplayElseTheBuiltInPanel)
{
    const QString hdmi = QStringLiteral("HDMI-1");
    // A command carries a number, not a name, so the test derives it from the same name that the
    // fake display has. The request must then come back with the name.
    const quint32 hdmiNumber = LocalDisplayInfos::displayNumber(hdmi);
    struct Case {
        const char* name;
        std::optional<double> value;
        std::optional<quint32> display;
        std::optional<double> builtInResult;
        // Exactly one of these two is set in each case; the empty one means that this kind of
        // display must not be asked at all.
        std::optional<double> expectedBuiltIn;  // the level asked of the panel
        std::optional<double> expectedExternal; // the percent asked of HDMI-1
        const char* expectedText;
    };
    // A missing value or NaN becomes 0.75, 0.01 is raised to 0.05 and 1e308 is cut to full, which
    // is 1.0 for the panel and 100 for the external display. When the panel is missing, the text
    // depends on the command: with an unknown number it says that the display was not found,
    // without one that built-in brightness is unavailable.
    const Case cases[] = {
        {"no value", std::nullopt, std::nullopt, 0.75, 0.75, {}, "Display brightness: 75%"},
        {"too dim is raised", 0.01, std::nullopt, 0.05, 0.05, {}, "Display brightness: 5%"},
        {"NaN is the default", std::numeric_limits<double>::quiet_NaN(), std::nullopt, 0.75, 0.75, {}, "Display brightness: 75%"},
        {"huge is full", 1e308, std::nullopt, 1.0, 1.0, {}, "Display brightness: 100%"},
        {"display 0 is the panel", 0.4, 0u, 0.4, 0.4, {}, "Display brightness: 40%"},
        {"no panel", 0.4, std::nullopt, std::nullopt, 0.4, {}, "Built-in brightness unavailable"},
        {"external by its number", 0.5, hdmiNumber, 0.6, {}, 50.0, "External brightness: 50%"},
        {"external, huge", 1e308, hdmiNumber, 0.6, {}, 100.0, "External brightness: 100%"},
        {"unknown number tries the panel", 0.3, 12345u, 0.3, 0.3, {}, "Display brightness: 30%"},
        {"unknown number, no panel", 0.3, 12345u, std::nullopt, 0.3, {}, "Display not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        // The external display is attached in every case, so the panel cases also prove that it is
        // left alone.
        bench.fakes.externals = {{hdmi, QStringLiteral("Dell U2720Q"), QStringLiteral("3840×2160"), true, 80, 50, false}};
        // The texts for the panel follow this result, while expectedBuiltIn checks the request, so
        // the two can differ: with no panel, 0.4 is still asked for.
        bench.fakes.builtInResult = c.builtInResult;
        const RemoteCommandAck ack = bench.run(command(RemoteCommandAction::setDisplayBrightness, c.value, {}, c.display));
        EXPECT_EQ(ack.resultMessage, QString::fromUtf8(c.expectedText));
        if (c.expectedBuiltIn) {
            ASSERT_EQ(bench.fakes.builtInRequests.size(), 1);
            EXPECT_DOUBLE_EQ(bench.fakes.builtInRequests.first(), *c.expectedBuiltIn);
        } else {
            EXPECT_TRUE(bench.fakes.builtInRequests.isEmpty());
        }
        if (c.expectedExternal) {
            ASSERT_EQ(bench.fakes.externalRequests.size(), 1);
            EXPECT_DOUBLE_EQ(bench.fakes.externalRequests.first().first, *c.expectedExternal);
            EXPECT_EQ(bench.fakes.externalRequests.first().second, hdmi);
        } else {
            EXPECT_TRUE(bench.fakes.externalRequests.isEmpty());
        }
    }
}

// Accepted text goes both to the clipboard and to the vault, with the same trimmed content. Empty
// or secret text must reach neither of them.
TEST(RemoteCommandExecutor, ClipboardTextLosesOnlyItsOuterLineBreaksAndSecretsStayOut)
{
    struct Case {
        const char* name;
        std::optional<QString> payload;
        std::optional<QString> expectedClipboard;
        QString expectedText;
    };
    // The count in the answer is taken after trimming and counts characters as a reader sees them.
    // Two spaces, hello and two spaces make 9, and the tab inside tab\there counts, which makes 8.
    // The family emoji is three emoji held together by joiners and counts as one, so with a space
    // and two letters the answer is 4.
    const Case cases[] = {
        {"line breaks around", QStringLiteral("\n\nhello\n"), QStringLiteral("hello"),
         QStringLiteral("Copied to your computer's clipboard (5 chars)")},
        {"spaces stay", QStringLiteral("  hello  "), QStringLiteral("  hello  "),
         QStringLiteral("Copied to your computer's clipboard (9 chars)")},
        {"other line breaks", QString::fromUtf8("\r\n\u2028tab\there\u0085\v"), QStringLiteral("tab\there"),
         QStringLiteral("Copied to your computer's clipboard (8 chars)")},
        {"a family emoji counts once", QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467 ok"),
         QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467 ok"),
         QStringLiteral("Copied to your computer's clipboard (4 chars)")},
        {"only line breaks", QStringLiteral("\n\r\n"), std::nullopt, QStringLiteral("Clipboard payload was empty")},
        {"no payload", std::nullopt, std::nullopt, QStringLiteral("Clipboard payload was empty")},
        {"a private key", leak("-----BEGIN EC PRIV", "ATE KEY-----\nMHcCAQEE"), std::nullopt,
         QStringLiteral("Blocked by the Secret Filter (sensitive secret detected)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        const RemoteCommandAck ack = bench.run(command(RemoteCommandAction::setClipboard, {}, c.payload));
        EXPECT_EQ(ack.resultMessage, c.expectedText);
        // An empty expectation covers empty payloads and blocked secrets alike. The vault is
        // checked as well, since a secret kept there would have leaked despite an untouched
        // clipboard.
        if (!c.expectedClipboard) {
            EXPECT_TRUE(bench.fakes.clipboardWrites.isEmpty());
            EXPECT_TRUE(bench.fakes.vault.isEmpty());
            continue;
        }
        EXPECT_EQ(bench.fakes.clipboardWrites, QStringList{*c.expectedClipboard});
        ASSERT_EQ(bench.fakes.vault.size(), 1);
        const ClipboardItem& item = bench.fakes.vault.first();
        EXPECT_EQ(item.plainText, *c.expectedClipboard);
        // The sender's name from the envelope stands as the source of the item, beside a fixed
        // identifier for remote commands.
        EXPECT_EQ(item.sourceAppName, QStringLiteral("Phone"));
        EXPECT_EQ(item.sourceAppBundleID, QStringLiteral("com.quorvel.remote"));
        EXPECT_EQ(item.type, ClipboardItemType::text);
        EXPECT_FALSE(item.isPinned);
    }

    // The vault's preview holds the first 160 characters.
    Bench bench;
    // The text is longer than the preview, which shows that the cut touches the preview alone:
    // charCount still says 400.
    bench.run(command(RemoteCommandAction::setClipboard, {}, QString(400, QLatin1Char('x'))));
    ASSERT_EQ(bench.fakes.vault.size(), 1);
    EXPECT_EQ(bench.fakes.vault.first().previewText.size(), 160);
    EXPECT_EQ(bench.fakes.vault.first().charCount, 400);
}

// One Bench serves the whole test, so each toggle starts from the state the previous one left. The
// order of the commands therefore decides the expected texts.
TEST(RemoteCommandExecutor, MicrophoneKeepAwakeAndMuteAnswerWithTheNewState)
{
    Bench bench;
    // Two microphones that cannot be muted. Their names belong to the text for muting; the next
    // toggle, with the list still filled, answers simply that the microphone is live.
    bench.fakes.unmutable = {QStringLiteral("A"), QStringLiteral("B")};
    RemoteCommandAck ack = bench.run(command(RemoteCommandAction::toggleMicMute));
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Mic muted (unsupported: A, B)"));
    EXPECT_EQ(ack.isMicMuted, true);
    ack = bench.run(command(RemoteCommandAction::toggleMicMute));
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Microphone live"));
    EXPECT_EQ(ack.isMicMuted, false);
    bench.fakes.unmutable.clear();
    // Third toggle: two earlier ones brought the microphone back to live, so this one mutes again,
    // now with the plain text because the list is empty.
    EXPECT_EQ(bench.run(command(RemoteCommandAction::toggleMicMute)).resultMessage, QStringLiteral("Microphone muted"));

    ack = bench.run(command(RemoteCommandAction::toggleKeepAwake));
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Keep Awake enabled"));
    EXPECT_EQ(ack.isKeepAwakeActive, true);
    EXPECT_EQ(bench.run(command(RemoteCommandAction::toggleKeepAwake)).resultMessage, QStringLiteral("Keep Awake turned off"));

    // The fake output starts unmuted, so the first toggle mutes it.
    ack = bench.run(command(RemoteCommandAction::toggleOutputMute));
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Output muted"));
    EXPECT_EQ(ack.isOutputMuted, true);
    EXPECT_EQ(bench.run(command(RemoteCommandAction::toggleOutputMute)).resultMessage, QStringLiteral("Output unmuted"));

    // Every acknowledgement carries the readings and the channel it came by.
    ack = bench.run(command(RemoteCommandAction::mediaNext), "lan");
    // The fakes set no media engine, yet the command is acknowledged with the full readings. The
    // channel is the string passed to execute(), here lan instead of the default.
    EXPECT_EQ(ack.transportChannel, QStringLiteral("lan"));
    EXPECT_EQ(ack.executedAt, Date(700000005.0));
    ASSERT_TRUE(ack.displays);
    EXPECT_EQ(ack.displays->size(), 1);
    // No command in this test touched the volume, so it is still the initial 0.4.
    EXPECT_EQ(ack.outputVolume, 0.4);
}

// Both halves use start() instead of run(), because the answer stays open until the test either
// completes the lock promise or fires the deadline.
TEST(RemoteCommandExecutor, LockAnswersOnlyOnceTheSessionSaysItIsLocked)
{
    // A session that reports itself locked.
    Bench locking;
    QFuture<RemoteCommandAck> future = locking.start(command(RemoteCommandAction::lockScreen));
    // Checked straight after start() with no event processing between, so the notification has to
    // be posted within the call itself, and the wait for the lock has to have begun as well.
    EXPECT_EQ(locking.posted, QStringList{QStringLiteral("Quorvel.RemoteLockScreenRequested")});
    ASSERT_TRUE(locking.fakes.lockPromise);
    locking.fakes.lockPromise->addResult(true);
    locking.fakes.lockPromise->finish();
    ASSERT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
    EXPECT_EQ(future.result().resultMessage, QStringLiteral("Screen locked"));

    // logind never reports the lock: the wait ends at its deadline.
    Bench never;
    future = never.start(command(RemoteCommandAction::lockScreen));
    // Gives a premature answer the chance to arrive, so the check that follows means something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(future.isFinished());
    // Fires the deadline by hand, so the test need not wait the time out. The result 1 also proves
    // that exactly one such timer was set. The promise of this Bench is still unfinished, so the
    // answer can come from the deadline alone.
    EXPECT_EQ(never.scheduler.run(RemoteCommandExecutor::screenLockWaitMs), 1);
    ASSERT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
    EXPECT_EQ(future.result().resultMessage, QStringLiteral("Could not lock screen"));
}

// System sleep is acknowledged before it is carried out, while display sleep waits for its engine,
// up to a time limit.
TEST(RemoteCommandExecutor, SleepAndDisplaySleepKeepTheirDeadlines)
{
    Bench bench;
    const RemoteCommandAck ack = bench.run(command(RemoteCommandAction::sleepMac));
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Putting your computer to sleep…"));
    // Acknowledged first; the system is asked a moment later.
    EXPECT_EQ(bench.fakes.suspends, 0);
    // The suspend hangs on this timer: the count goes from 0 to 1 when it fires.
    EXPECT_EQ(bench.scheduler.run(RemoteCommandExecutor::systemSleepDelayMs), 1);
    EXPECT_EQ(bench.fakes.suspends, 1);

    // A display that never answers.
    Bench hanging;
    // Started but never finished, and kept alive by the lambda's copy, so the display's answer
    // stays pending instead of being cancelled.
    auto never = std::make_shared<QPromise<bool>>();
    never->start();
    // A copy of the fake engines with one added; it still points into hanging.fakes, which lives
    // to the end of the test.
    RemoteCommandExecutor::Engines engines = hanging.fakes.engines();
    engines.sleepDisplay = [never] { return never->future(); };
    // Only the scheduler is set here. The clock, the notification center and the display list keep
    // their defaults, since this part looks at nothing but the text.
    RemoteCommandExecutor::Context context;
    context.schedule = hanging.scheduler.scheduler();
    RemoteCommandExecutor executor(engines, context);
    QFuture<RemoteCommandAck> future = executor.execute(command(RemoteCommandAction::displaySleep), QStringLiteral("lan"));
    EXPECT_EQ(hanging.scheduler.run(RemoteCommandExecutor::displaySleepTimeoutMs), 1);
    ASSERT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
    EXPECT_EQ(future.result().resultMessage, QStringLiteral("Could not sleep display"));

    engines.sleepDisplay = [] { return QtFuture::makeReadyFuture(true); };
    // A second executor, made after the engine was exchanged, takes the display that answers at
    // once.
    RemoteCommandExecutor answering(engines, context);
    future = answering.execute(command(RemoteCommandAction::displaySleep), QStringLiteral("lan"));
    // No timer is fired this time, so the answer must come from the engine and not from the
    // deadline.
    ASSERT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
    EXPECT_EQ(future.result().resultMessage, QStringLiteral("Display turned off"));
}

// Runs through the sync manager, which adds the upload to the record store around the executor's
// capture. The four parts share one manager and one record store, so captures is cleared before
// each new part.
TEST(RemoteCommandExecutor, PreviewsTravelByChannel)
{
    QTemporaryDir folder;
    ManualClock clock;
    FakeCloudRecordStore records;
    SyncMachine machine(folder.path(), QStringLiteral("writer-a"), localID, QStringLiteral("Desk"), clock);
    // The store and the engines are put into the dependencies before manager() is first called.
    machine.deps.records = &records;
    FakeEngines fakes;
    machine.deps.commandEngines = fakes.engines();
    CrossDeviceSyncManager& manager = machine.manager();
    // The same guard as in Bench::run: an unfinished or empty future yields an empty
    // acknowledgement, not a block.
    const auto await = [](QFuture<RemoteCommandAck> future) {
        EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
        return future.isFinished() && future.resultCount() > 0 ? future.result() : RemoteCommandAck{};
    };

    // Over the LAN the image goes inline, at full size, and no record is made.
    RemoteCommandAck ack = await(manager.executeRemoteCommand(command(RemoteCommandAction::captureScreenPreview),
                                                              QStringLiteral("lan")));
    // Comparing the whole list checks both the kind of capture and that there was just one.
    EXPECT_EQ(fakes.captures, (QList<RemoteCommandExecutor::PreviewCapture>{RemoteCommandExecutor::lanPreview}));
    EXPECT_EQ(ack.screenPreviewJPEGData, QByteArray(30000, 'j'));
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Screen preview captured (29 KB)"));
    EXPECT_FALSE(ack.screenPreviewCloudAssetRecordName);
    EXPECT_TRUE(records.savedRecords().isEmpty());

    // Through the store a record carries it.
    fakes.captures.clear();
    ack = await(manager.executeRemoteCommand(command(RemoteCommandAction::captureScreenPreview), QStringLiteral("icloud")));
    // The capture is the cloud kind, and the answer gives a record name in place of the image. Its
    // text is not the capture's own but says that the preview is ready.
    EXPECT_EQ(fakes.captures, (QList<RemoteCommandExecutor::PreviewCapture>{RemoteCommandExecutor::cloudPreview}));
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Screen preview ready (29 KB HD)"));
    ASSERT_TRUE(ack.screenPreviewCloudAssetRecordName);
    EXPECT_TRUE(ack.screenPreviewCloudAssetRecordName->startsWith(QStringLiteral("screenpreview-")));
    EXPECT_FALSE(ack.screenPreviewJPEGData);

    // A store that takes 13 s misses the 12 s limit: a small image goes inline.
    fakes.captures.clear();
    records.setLatencyMs(13000);
    // The two sizes and letters tell the captures apart: a capture with a byte limit yields 500
    // times s, the others 30000 times j. The bytes in the answer then show which one was sent.
    fakes.capture = [](const RemoteCommandExecutor::PreviewCapture& p) {
        return p.maxBytes ? ScreenPreviewCapture::Result{QByteArray(500, 's'), QStringLiteral("Screen preview captured (1 KB)")}
                          : ScreenPreviewCapture::Result{QByteArray(30000, 'j'), QStringLiteral("big")};
    };
    QFuture<RemoteCommandAck> slow =
        manager.executeRemoteCommand(command(RemoteCommandAction::captureScreenPreview), QStringLiteral("icloud"));
    // The answer must still be open here, because neither the store nor the deadline has finished
    // yet.
    QCoreApplication::processEvents();
    EXPECT_FALSE(slow.isFinished());
    // (The earlier upload left its own deadline, long settled.)
    EXPECT_GE(machine.scheduler.run(CrossDeviceSyncManager::previewRequestTimeoutMs), 1);
    ack = await(slow);
    // The order matters: the large capture comes first, and the small one is made once the upload
    // has missed its limit.
    EXPECT_EQ(fakes.captures, (QList<RemoteCommandExecutor::PreviewCapture>{RemoteCommandExecutor::cloudPreview,
                                                                            RemoteCommandExecutor::cloudFallbackPreview}));
    EXPECT_EQ(ack.screenPreviewJPEGData, QByteArray(500, 's'));
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Screen preview captured (1 KB)"));
    EXPECT_FALSE(ack.screenPreviewCloudAssetRecordName);

    // Previews switched off: both captures refuse, and their message is the answer.
    fakes.captures.clear();
    // A refusal is a result without an image, just with a message.
    fakes.capture = [](const RemoteCommandExecutor::PreviewCapture&) {
        return ScreenPreviewCapture::Result{std::nullopt, QStringLiteral("Remote screen preview is turned off on this computer.")};
    };
    ack = await(manager.executeRemoteCommand(command(RemoteCommandAction::captureScreenPreview), QStringLiteral("icloud")));
    // The first refusal leaves nothing to upload, so the fallback capture is tried as well and
    // refuses in turn.
    EXPECT_EQ(fakes.captures.size(), 2);
    EXPECT_EQ(ack.resultMessage, QStringLiteral("Remote screen preview is turned off on this computer."));
    EXPECT_FALSE(ack.screenPreviewJPEGData);
    EXPECT_FALSE(ack.screenPreviewCloudAssetRecordName);
}

// Runs the real locker against a fake logind on a private bus. It covers a lock that never comes,
// one that does, and a computer without logind.
TEST(LogindScreenLocker, LocksTheSessionAndWaitsForItsLockedHint)
{
    // The outer limit of 60000 lies far above the longest wait asked for here, 5000, so the
    // locker's own deadline decides. The inner check tells a future that never ends apart from one
    // that ends with false.
    const auto await = [](QFuture<bool> future) {
        EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, 60000));
        return future.isFinished() && future.resultCount() > 0 && future.result();
    };

    test::PrivateBus privateBus;
    if (privateBus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    // The fake service and the locker's client get separate connections, so the calls really cross
    // the bus. The names are needed again at the end to close them.
    QDBusConnection logind = QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("locker-logind"));
    test::FakeLogin1 manager;
    test::FakeLoginSession session;
    // This program runs outside any session: logind's "auto" session is the user's.
    manager.callerInSession = false;
    // The session does not report itself locked in answer to the call; the test sets that state by
    // hand further down.
    session.lockerAnswers = false;
    logind.registerService(QStringLiteral("org.freedesktop.login1"));
    // ExportAdaptors publishes the interfaces of the adaptors attached to an object, not the
    // object's own slots. The manager and the session need their own paths, as the locker looks
    // the session up through the manager.
    logind.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager, QDBusConnection::ExportAdaptors);
    logind.registerObject(test::FakeLogin1::sessionPath, &session, QDBusConnection::ExportAdaptors);
    LinuxDBusClient bus(QDBusConnection::connectToBus(privateBus.address(), QStringLiteral("locker-client")));
    {
        // The block ends the locker's life before the bus connections are closed below.
        LogindScreenLocker locker(bus, 4242);

        // A session that never reports the lock: false at the deadline.
        EXPECT_FALSE(await(locker.waitUntilLocked(300)));

        // The call gives no result to wait on, so the test watches the fake session until the
        // request has arrived there.
        locker.lockSession();
        ASSERT_TRUE(test::waitUntil([&] { return session.lockCalls == 1; }));
        EXPECT_TRUE(manager.sessionLookups.contains(QStringLiteral("auto")));
        // Set before the wait begins, so waitUntilLocked() has to notice a session that is already
        // locked and not just a later change.
        session.locked = true;
        EXPECT_TRUE(await(locker.waitUntilLocked(5000)));
    }

    // Without logind nothing is locked and the wait ends false.
    LinuxDBusClient none(QDBusConnection(QStringLiteral("not-connected")));
    LogindScreenLocker nowhere(none, 4242);
    nowhere.lockSession();
    EXPECT_FALSE(await(nowhere.waitUntilLocked(5000)));
    // Qt keeps a named connection open until it is disconnected by name. The skip above returns
    // before either one is opened.
    QDBusConnection::disconnectFromBus(QStringLiteral("locker-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("locker-client"));
}
