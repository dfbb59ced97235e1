// The camera mirror: its store's settings and pure pieces (zoom, turns, the
// snapshot card, the top-edge strip), the engine over a scripted camera and
// microphone (starts, stops, photos, late levels, the guard's block), the
// V4L2 camera list over a fake sysfs, and a contact sheet of the Quick Mirror
// panel and the guard's sheet in each state.
#include "Quorvel/Mirror/CameraMicGuardSheet.h"
#include "Quorvel/Mirror/CameraMirrorPreviewView.h"
#include "Quorvel/Mirror/CameraMirrorStore.h"
#include "Quorvel/Mirror/CameraMirrorView.h"
#include "Quorvel/Mirror/NotchHoverTriggerController.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"

#include "QuorvelKit/Capture/AudioLevelMeter.h"
#include "QuorvelKit/Capture/CameraMirrorEngine.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/DeviceActivitySource.h"
#include "QuorvelKit/Platform/Linux/Media/V4L2CameraBackend.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QSemaphore>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvel {
namespace {

// Waits (processing events) until `done`, with a generous deadline.
bool settleUntil(const std::function<bool()>& done, int deadlineMs = 30000)
{
    QDeadlineTimer deadline(deadlineMs);
    // The condition is tested before the deadline, so one that already holds succeeds whatever the
    // deadline is. Events are processed here because results from the camera's side reach the
    // store through this thread's event loop.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::yieldCurrentThread();
    }
    return true;
}

// A camera the test drives: what it lists, whether it opens, and the frames
// it sends; `gate` holds an open until released.
class ScriptedCamera final : public CameraBackend {
public:
    // One camera by default. The list and the access state are plain fields, so tests change them
    // only between starts.
    QList<CameraDeviceOption> cameras{{QStringLiteral("usb-1"), QStringLiteral("Desk Camera"), QStringLiteral("/dev/video0")}};
    CameraAccessState accessState = CameraAccessState::authorized;
    // Atomic because an open runs off the test's thread: a test can hold it at the gate and go on
    // to release it.
    std::atomic<bool> opens{true};
    std::atomic<int> openCount{0};
    std::atomic<int> closeCount{0};
    // Borrowed from the test. Null lets an open through at once; otherwise each open uses up one
    // permit.
    QSemaphore* gate = nullptr;
    // Guards the two callbacks and lastOpened, which open and close write while the test reads or
    // calls them.
    QMutex lock;
    FrameSink sink;
    std::function<void()> lostCall;
    QString lastOpened;

    QList<CameraDeviceOption> devices() const override { return cameras; }
    CameraAccessState access() const override { return accessState; }
    bool open(const CameraDeviceOption& device, FrameSink frames, std::function<void()> lost) override
    {
        // Waits before counting and before taking the lock, so a held open is not yet in openCount
        // and does not block close, send or unplug.
        if (gate)
            gate->acquire();
        ++openCount;
        QMutexLocker locker(&lock);
        lastOpened = device.id;
        // A refused open has been counted and has set lastOpened, but installs no callbacks.
        if (!opens)
            return false;
        sink = std::move(frames);
        lostCall = std::move(lost);
        return true;
    }
    void close() override
    {
        ++closeCount;
        QMutexLocker locker(&lock);
        // With both callbacks gone, a later send or unplug does nothing.
        sink = nullptr;
        lostCall = nullptr;
    }
    void send(const QImage& frame)
    {
        QMutexLocker locker(&lock);
        // Called with the lock held, and QMutex is not recursive, so a sink must not call open or
        // close directly from here.
        if (sink)
            sink(frame);
    }
    void unplug()
    {
        QMutexLocker locker(&lock);
        if (lostCall)
            lostCall();
    }
};

// A microphone that is silent until the test calls `samples` itself, which makes the moment of
// each level the test's choice.
class ScriptedMic final : public MicLevelSource {
public:
    bool available = true;
    // Null before a start and after a stop. A test that wants to deliver something late has to
    // copy it while the microphone runs.
    std::function<void(const std::optional<QByteArray>&)> samples;
    bool start(std::function<void(const std::optional<QByteArray>&)> s) override
    {
        if (!available)
            return false;
        samples = std::move(s);
        return true;
    }
    void stop() override { samples = nullptr; }
};

QByteArray constantSamples(float value, int count)
{
    // Uninitialized is fine because the loop writes each float. The size is in bytes: 1000 samples
    // make 4000 bytes.
    QByteArray bytes(count * int(sizeof(float)), Qt::Uninitialized);
    auto* data = reinterpret_cast<float*>(bytes.data());
    for (int i = 0; i < count; ++i)
        data[i] = value;
    return bytes;
}

// A quiet activity source: holders only change when the test says so.
class QuietActivity final : public DeviceActivitySource {
public:
    std::optional<QList<qint32>> micHolders = QList<qint32>{};
    void start() override {}
    void stop() override {}
    std::optional<QList<qint32>> holders(CaptureDeviceKind kind) override
    {
        // Only the microphone can be held; for the camera the answer is an empty list.
        return kind == CaptureDeviceKind::microphone ? micHolders : std::optional<QList<qint32>>(QList<qint32>{});
    }
    std::optional<QString> defaultInputName() override { return QStringLiteral("builtin"); }
    void holdMic(QList<qint32> pids)
    {
        // The list changes before the signal, so a listener that asks for the holders in its slot
        // gets the new ones.
        micHolders = std::move(pids);
        emit holdersChanged(CaptureDeviceKind::microphone);
    }
};

// Builds the mirror with its guard over scripted devices and settings in a temporary folder.
// Members are destroyed from the last to the first, so the store goes before the engine and guard
// it refers to, and those go before the settings and activity. Keep that order when adding a
// member.
struct MirrorRig {
    QTemporaryDir dir;
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    NotificationCenter notifications;
    QuietActivity activity;
    // Borrowed: the engine owns both devices, so these dangle once the engine is reset. `mic`
    // stays null in a rig without a microphone.
    ScriptedCamera* camera = nullptr;
    ScriptedMic* mic = nullptr;
    std::unique_ptr<CameraMicGuardEngine> guard;
    std::unique_ptr<CameraMirrorEngine> engine;
    std::unique_ptr<CameraMirrorStore> store;

    explicit MirrorRig(bool withMic = true)
    {
        // The guard's clock stands still, so times in its log do not depend on when the test runs.
        CameraMicGuardEngine::Dependencies deps{settings, activity, notifications, CameraMicGuardEngine::qtDelayedCalls(),
                                                [] { return Date(1000000); }, 500};
        guard = std::make_unique<CameraMicGuardEngine>(std::move(deps));
        auto backend = std::make_unique<ScriptedCamera>();
        camera = backend.get();
        std::unique_ptr<ScriptedMic> level;
        if (withMic) {
            level = std::make_unique<ScriptedMic>();
            mic = level.get();
        }
        // Without a microphone the engine is handed a null level source.
        engine = std::make_unique<CameraMirrorEngine>(std::move(backend), std::move(level));
    }
    CameraMirrorStore& make()
    {
        // The old store goes first, so two stores never listen to the same engine. The store is
        // made here and not in the constructor so that a test can put values into the settings
        // beforehand.
        store.reset();
        CameraMirrorStore::Dependencies deps{settings, *engine, guard.get(), [this] { return dir.filePath(QStringLiteral("shots")); },
                                             [] { return QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)); }};
        store = std::make_unique<CameraMirrorStore>(std::move(deps));
        return *store;
    }
    // Waits up to settleUntil's deadline. Needs make() to have been called, since `store` is null
    // until then.
    bool running() { return settleUntil([this] { return store->isRunning(); }); }
};

// ---- pure pieces ------------------------------------------------------------------------------

TEST(CameraMirrorLevels, MeterReadsEverySeventhSampleOfFourThousandBytesAndNaNGivesZero)
{
    // 1000 samples: only every 7th is loud, so a meter that reads those 143
    // alone sees a steady 0.1 (level 0.5).
    QByteArray bytes = constantSamples(0, 1000);
    auto* data = reinterpret_cast<float*>(bytes.data());
    for (int i = 0; i < 1000; i += 7)
        data[i] = 0.1f;
    // Only the loud samples may count: the mean over all 1000 would be 143 × 0.1 / 1000 = 0.0143,
    // far from the steady 0.1 behind the expected level.
    EXPECT_NEAR(audioLevel(bytes.constData(), bytes.size()), 0.5f, 1e-4);
    QByteArray broken = constantSamples(0.1f, 128);
    // One bad sample must bring the whole level to 0 and not spread NaN to the meter. Index 5 is
    // not a multiple of 7, so this result also needs the short buffer to be examined more closely
    // than the long one above.
    reinterpret_cast<float*>(broken.data())[5] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(audioLevel(broken.constData(), broken.size()), 0.0f);
}

TEST(CameraMirrorStoreSettings, StoredValuesMapExactlyAndFallBack)
{
    struct Case {
        // Null stands for settings with nothing stored, which gives the defaults.
        const char* key;
        QVariant stored;
        CameraMaskShape mask;
        CameraMirrorWindowMode mode;
        bool mirrored;
    };
    // An unknown word falls back to the default, and so does "HUD": stored names are matched with
    // their case, and only "hud" selects that mode.
    const Case cases[] = {
        {nullptr, {}, CameraMaskShape::squircle, CameraMirrorWindowMode::popover, true},
        {CameraMirrorStore::maskShapeKey, QStringLiteral("triangle"), CameraMaskShape::squircle, CameraMirrorWindowMode::popover, true},
        {CameraMirrorStore::maskShapeKey, QStringLiteral("circle"), CameraMaskShape::circle, CameraMirrorWindowMode::popover, true},
        {CameraMirrorStore::windowModeKey, QStringLiteral("HUD"), CameraMaskShape::squircle, CameraMirrorWindowMode::popover, true},
        {CameraMirrorStore::windowModeKey, QStringLiteral("hud"), CameraMaskShape::squircle, CameraMirrorWindowMode::hud, true},
        {CameraMirrorStore::isMirroredKey, false, CameraMaskShape::squircle, CameraMirrorWindowMode::popover, false},
    };
    for (const Case& c : cases) {
        // A rig of its own for each case, so that one case's stored value cannot reach the next.
        MirrorRig rig;
        if (c.key)
            rig.settings.setValue(QString::fromLatin1(c.key), c.stored);
        CameraMirrorStore& store = rig.make();
        EXPECT_EQ(store.maskShape(), c.mask) << (c.key ? c.key : "empty");
        EXPECT_EQ(store.windowMode(), c.mode) << (c.key ? c.key : "empty");
        EXPECT_EQ(store.isMirrored(), c.mirrored) << (c.key ? c.key : "empty");
        EXPECT_FALSE(store.isNotchHoverTriggerEnabled());
        EXPECT_EQ(store.zoomFactor(), 1.0);
        // The first camera is chosen without being written down.
        EXPECT_EQ(store.selectedDeviceID(), QStringLiteral("usb-1"));
        EXPECT_FALSE(rig.settings.hasStoredValue(QString::fromLatin1(CameraMirrorStore::deviceIDKey)));
    }
}

TEST(CameraMirrorStoreSettings, ZoomClampsAndFourTurnsComeBackToZero)
{
    // The range is 1 to 3, and a value inside it passes unchanged. NaN needs a rule of its own: it
    // compares false with both limits, so a plain clamp would hand it back.
    for (const auto& [asked, zoom] : {std::pair(0.5, 1.0), std::pair(5.0, 3.0), std::pair(2.25, 2.25),
                                      std::pair(std::nan(""), 1.0)})
        EXPECT_EQ(CameraMirrorStore::clampedZoom(asked), zoom) << asked;
    MirrorRig rig;
    CameraMirrorStore& store = rig.make();
    QList<double> turns;
    for (int i = 0; i < 4; ++i) {
        store.rotate();
        turns.append(store.rotationDegrees());
    }
    // The fourth turn makes 270 + 90 = 360, which has to be kept as 0.
    EXPECT_EQ(turns, (QList<double>{90, 180, 270, 0}));
}

TEST(CameraMirrorPreview, TurnsEaseAndMasksSpringToTheStoresValues)
{
    // The spring starts at rest, overshoots a little, and has settled by the end of its run.
    EXPECT_EQ(CameraMirrorPreviewView::maskSpring(0), 0);
    // Samples the curve every 5 ms over its whole run to find its highest point.
    double peak = 0;
    for (int ms = 0; ms <= CameraMirrorPreviewView::maskSpringMs; ms += 5)
        peak = std::max(peak, CameraMirrorPreviewView::maskSpring(ms / 1000.0));
    // Above 1 proves that there is an overshoot, and below 1.05 keeps it under five percent of the
    // way.
    EXPECT_GT(peak, 1.0);
    EXPECT_LT(peak, 1.05);
    EXPECT_NEAR(CameraMirrorPreviewView::maskSpring(CameraMirrorPreviewView::maskSpringMs / 1000.0), 1.0, 1e-3);

    MirrorRig rig;
    CameraMirrorStore& store = rig.make();
    // Set before the preview exists, so the later change to a circle has the rectangle as its
    // starting point.
    store.setMaskShape(CameraMaskShape::rectangle);
    CameraMirrorPreviewView preview(store);
    // A turn from 270 back to 0 eases through the angles between.
    for (int i = 0; i < 3; ++i)
        store.rotate();
    // The preview must have come to rest at 270 first, or angles left over from the earlier turns
    // would be collected below and pass for easing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.shownRotation() == 270; }, 60000));
    store.rotate();
    QList<double> seen;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The wait's condition doubles as the recorder: each time it is polled it notes the angle
        // then shown.
        seen.append(preview.shownRotation());
        return preview.shownRotation() == 0;
    }, 60000));
    // Both ends are excluded, so a jump, which shows only 270 and 0, fails. Easing onward to 360
    // would fail too, since those angles lie above 270.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](double a) { return a > 0 && a < 270; }))
        << "the turn jumped instead of easing";

    // Rectangle to circle: the size and corners morph, and end exactly on the circle.
    store.setMaskShape(CameraMaskShape::circle);
    QList<double> radii;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        radii.append(preview.shownMask().radius);
        // A radius of 108 is half of 216, so the rounded corners meet and the square has become a
        // circle.
        return preview.shownMask().size == QSizeF(216, 216) && preview.shownMask().radius == 108;
    }, 60000));
    EXPECT_TRUE(std::any_of(radii.begin(), radii.end(), [](double r) { return r > 14 && r < 108; }));
    QImage drawn(320, 220, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    // Painted with an empty frame: the mask's area is filled even when no picture has arrived,
    // which is enough to see its outline.
    CameraMirrorPreviewView::paintFrame(painter, QRectF(drawn.rect()), {}, preview.shownMask(), 1, 0, false, Qt::black);
    painter.end();
    // The point (60, 10) lies 141 pixels from the centre, outside the radius of 108 but inside the
    // 216-pixel square around it, so it tells the circle from an unrounded mask.
    EXPECT_EQ(drawn.pixelColor(160 - 100, 110 - 100), QColor(Qt::white)) << "a corner outside the circle stays clear";
    EXPECT_NE(drawn.pixelColor(160, 110), QColor(Qt::white));
}

TEST(CameraMirrorSnapshot, CardCropsTheZoomedCentreAndTurnsAsThePreview)
{
    // Zoom 2 keeps half of each side, 960 by 540, and centres it: (1920 - 960) / 2 = 480 and (1080
    // - 540) / 2 = 270.
    EXPECT_EQ(CameraMirrorStore::zoomSource(QSizeF(1920, 1080), 2), QRectF(480, 270, 960, 540));
    EXPECT_EQ(CameraMirrorStore::zoomSource(QSizeF(1920, 1080), 1), QRectF(0, 0, 1920, 1080));

    // A quarter turn clockwise: the red top-left corner goes to the top right.
    QImage photo(1920, 1080, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QPainter(&photo).fillRect(0, 0, 100, 100, Qt::red);
    const QImage turned = CameraMirrorStore::rotatedImage(photo, 90);
    ASSERT_EQ(turned.size(), QSize(1080, 1920));
    // A clockwise turn takes (x, y) to (1079 - y, x), so the red square covers x from 980 to 1079
    // and y from 0 to 99. The point (1069, 10) is well inside it.
    EXPECT_EQ(QColor(turned.pixel(1079 - 10, 10)), QColor(Qt::red));
    EXPECT_EQ(CameraMirrorStore::rotatedImage(photo, 0).size(), photo.size());

    // Aspect-filled like the preview: the window shows no white bars, and the
    // circle leaves the corners of the window white.
    const QImage card = CameraMirrorStore::composeSnapshot(photo, CameraMaskShape::circle, 1, QDateTime::currentDateTime());
    EXPECT_EQ(card.size(), QSize(696, 632));
    // The horizontal middle of the card, 696 / 2 = 348, shows the photo: it is blue, as red fills
    // only the photo's corner.
    EXPECT_EQ(QColor(card.pixel(348, 268)), QColor(Qt::blue));
    EXPECT_EQ(QColor(card.pixel(40, 40)), QColor(Qt::white));
    const QImage square = CameraMirrorStore::composeSnapshot(photo, CameraMaskShape::rectangle, 1, QDateTime::currentDateTime());
    // This point is close to the window's left side. Blue there means that the photo reaches the
    // edge under the rectangular mask.
    EXPECT_EQ(QColor(square.pixel(30, 500)), QColor(Qt::blue));
}

TEST(CameraMirrorSnapshot, NamesAreNeverReused)
{
    QTemporaryDir dir;
    // A fixed time makes both saves ask for the same name, whatever the speed of the test.
    const QDateTime when(QDate(2025, 3, 7), QTime(14, 5, 9));
    QImage card(10, 10, QImage::Format_RGB32);
    card.fill(Qt::white);
    const auto first = CameraMirrorStore::saveSnapshot(card, dir.path(), when);
    const auto second = CameraMirrorStore::saveSnapshot(card, dir.path(), when);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(QFileInfo(*first).fileName(), QStringLiteral("Quorvel Mirror Snap 2025-03-07 at 14.05.09.png"));
    // The number goes before the extension, so the second file is still a PNG by name and the
    // first is not overwritten.
    EXPECT_EQ(QFileInfo(*second).fileName(), QStringLiteral("Quorvel Mirror Snap 2025-03-07 at 14.05.09 2.png"));
    // An empty image yields no path, so a caller has to check the result before using it.
    EXPECT_FALSE(CameraMirrorStore::saveSnapshot(QImage(), dir.path(), when));
}

TEST(CameraMirrorTrigger, NotchBandOrTheStripAndOneHoverPerEntry)
{
    ScreenTopInsets notched{QRectF(0, 0, 1512, 982), 32, QRectF(0, 0, 660, 32), QRectF(852, 0, 660, 32)};
    // The notch is the gap between the two top areas: it starts at 660 and is 852 - 660 = 192
    // wide. The trigger band reaches 10 below the inset of 32, hence 42.
    EXPECT_EQ(notchRect(notched), QRectF(660, 0, 192, 42));
    ScreenTopInsets flat{QRectF(0, 0, 1512, 982)};
    EXPECT_FALSE(notchRect(flat));
    // Without a notch a strip 200 wide is centred at the top edge: (1512 - 200) / 2 = 656.
    EXPECT_EQ(NotchHoverTriggerController::triggerRect(flat), QRectF(656, 0, 200, 34));

    QPoint pointer(700, 10); // already in the strip at install
    int hovers = 0;
    NotchHoverTriggerController trigger({[&] { return std::optional<ScreenTopInsets>(flat); }, [&] { return pointer; },
                                         [&] { ++hovers; }});
    trigger.install();
    // Installing again must neither forget where the pointer stood nor count as an entry.
    trigger.install();
    trigger.poll();
    EXPECT_EQ(hovers, 0) << "standing there at install is no entry";
    // Only going from outside to inside counts. The strip is 34 high, so the points are out, in
    // (first hover), still in, out at y = 40, and in again at y = 33 (second hover).
    for (const QPoint at : {QPoint(700, 300), QPoint(700, 20), QPoint(710, 25), QPoint(700, 40), QPoint(700, 33)}) {
        pointer = at;
        trigger.poll();
    }
    EXPECT_EQ(hovers, 2);
    trigger.uninstall();
    // The same move from outside to inside that counted before must leave the number unchanged
    // once uninstalled.
    pointer = QPoint(0, 500);
    trigger.poll();
    pointer = QPoint(700, 5);
    trigger.poll();
    EXPECT_EQ(hovers, 2);
}

// ---- the engine over a scripted camera ----------------------------------------------------------

TEST(CameraMirrorEngineRuns, StartTwiceStopDuringStartAndPhotos)
{
    MirrorRig rig;
    CameraMirrorStore& store = rig.make();
    // A marker no result can equal, so an answer of nothing can be told from a callback that has
    // not run. The check follows without processing events, so a stopped store has to answer
    // before takeSnapshot returns.
    std::optional<QString> snap = QStringLiteral("unset");
    store.takeSnapshot([&](std::optional<QString> path) { snap = path; });
    EXPECT_EQ(snap, std::nullopt) << "a photo while stopped is nothing";

    store.start();
    store.start();
    ASSERT_TRUE(rig.running());
    // The second start overtakes the first: the camera opens once or twice, never more.
    EXPECT_GE(rig.camera->openCount, 1);
    EXPECT_LE(rig.camera->openCount, 2);
    EXPECT_EQ(store.accessState(), CameraAccessState::authorized);

    // A frame reaches the store; the snapshot is a card in the folder.
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    rig.camera->send(frame);
    // The frame has to arrive before the snapshot is asked for, and it does so only as events are
    // processed.
    ASSERT_TRUE(settleUntil([&] { return !store.frame().isNull(); }));
    snap = QStringLiteral("unset");
    store.takeSnapshot([&](std::optional<QString> path) { snap = path; });
    // The answer comes later this time, so the wait is for the marker to be replaced, whether by a
    // path or by nothing.
    ASSERT_TRUE(settleUntil([&] { return snap != QStringLiteral("unset"); }));
    ASSERT_TRUE(snap.has_value());
    EXPECT_TRUE(QFile::exists(*snap));
    // The file holds the composed card and not the 640 by 480 frame.
    EXPECT_EQ(QImage(*snap).size(), QSize(696, 632));

    // A stop while a start is still opening the camera wins.
    QSemaphore gate;
    rig.camera->gate = &gate;
    // The camera is running here and has to be stopped first, so that the start after it opens the
    // camera again and is held at the gate.
    store.stop();
    store.start();
    store.stop();
    // The gate has no permits until now, so the second stop was asked for before the open could
    // finish. More permits than the one start needs make sure that no open stays held.
    gate.release(4);
    // A photo's request queues behind the start and the stop: once it answers, both ran.
    bool drained = false;
    rig.engine->capturePhoto([&](const QImage& photo) {
        drained = true;
        EXPECT_TRUE(photo.isNull()) << "nothing streams after the stop";
    });
    ASSERT_TRUE(settleUntil([&] { return drained; }));
    // Gives a late report of the start its chance to arrive and wrongly mark the store as running
    // before that is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(store.isRunning());
    // `gate` is declared after the rig and is destroyed before it, so the camera must not keep the
    // pointer. It also lets the next start open without a permit.
    rig.camera->gate = nullptr;

    // An unplugged camera says so.
    store.start();
    ASSERT_TRUE(rig.running());
    rig.camera->unplug();
    // The loss is reported through the engine, so the store learns of it only while events are
    // processed.
    EXPECT_TRUE(settleUntil([&] { return store.isDisconnected(); }));
    EXPECT_FALSE(store.isRunning());
}

TEST(CameraMirrorEngineRuns, LevelsAfterAStopEndAtZeroAndNoSoundServerHidesTheMeter)
{
    MirrorRig rig;
    CameraMirrorStore& store = rig.make();
    store.start();
    ASSERT_TRUE(rig.running());
    // The store can be running before the microphone has been given its callback, and an empty
    // callback must not be called.
    ASSERT_TRUE(settleUntil([&] { return bool(rig.mic->samples); }));
    // Stopping clears the microphone's own callback. This copy is what lets the test deliver
    // samples after the stop.
    auto samples = rig.mic->samples;
    samples(constantSamples(0.1f, 128));
    // A steady 0.1 reads as a level of about 0.5, so 0.4 is passed with some margin.
    ASSERT_TRUE(settleUntil([&] { return store.micLevel() > 0.4f; }));
    store.stop();
    EXPECT_EQ(store.micLevel(), 0.0f);
    // Levels still on their way from before the stop land on a stopped store.
    samples(constantSamples(0.2f, 128));
    // Goes round the microphone and the engine's own checks: the store itself must ignore a level
    // while it is stopped.
    emit rig.engine->micLevelChanged(0.8f);
    // There is no event to wait for when nothing should happen, so a number of rounds gives queued
    // levels time to arrive.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(store.micLevel(), 0.0f);

    // The second rig has no level source at all. The camera must run all the same, and only the
    // meter's row is hidden.
    MirrorRig silent(false);
    CameraMirrorStore& quiet = silent.make();
    quiet.start();
    ASSERT_TRUE(silent.running());
    EXPECT_FALSE(quiet.hasMicrophone());
    CameraMirrorView view(quiet, {});
    EXPECT_TRUE(view.meterRow()->isHidden());
}

TEST(CameraMirrorEngineRuns, GuardBlockingAsksNothingAndStopsTheMirror)
{
    MirrorRig rig;
    CameraMirrorStore& store = rig.make();
    store.start();
    ASSERT_TRUE(rig.running());
    // The choice to block is made before arming, so that arming itself is what stops the mirror.
    rig.guard->setBlockOnArm(true);
    rig.guard->setArmed(true);
    // Checked without processing events: the mirror has to be off by the time arming returns.
    EXPECT_FALSE(store.isRunning());
    // Counted after the block took hold, so only opens made in spite of it can raise the number.
    const int opens = rig.camera->openCount;
    store.start();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(rig.camera->openCount, opens) << "a start while blocked touches no camera";
    CameraMirrorView view(store, {});
    EXPECT_EQ(view.body(), CameraMirrorView::Body::locked);
    view.unlockButton()->click();
    // The button does two things: it disarms the guard and starts the mirror again, as no start is
    // called here before the store is seen running.
    EXPECT_FALSE(rig.guard->isArmed());
    EXPECT_TRUE(rig.running());
    rig.guard->setArmed(false);
}

TEST(CameraMirrorEngineRuns, PanelAndEngineGoneMidStart)
{
    MirrorRig rig;
    QSemaphore gate;
    rig.camera->gate = &gate;
    CameraMirrorStore& store = rig.make();
    auto* view = new CameraMirrorView(store, {});
    store.start();
    // The panel goes while the open is still held at the gate, so nothing that finishes later may
    // reach for it.
    delete view;
    // Must come before the engine is reset: its destruction waits for the open, which without a
    // permit would never return.
    gate.release(1);
    rig.engine.reset(); // waits for the open, then closes; no completion lands on the store
    // Here the store outlives its engine, the reverse of the rig's usual order, so its destructor
    // must cope with an engine that is gone.
    rig.store.reset();
    // There is no value to check: the test passes by getting here without a crash or a hang.
    SUCCEED();
}

TEST(CameraMirrorPanel, BodiesFollowTheStore)
{
    MirrorRig rig;
    CameraMirrorStore& store = rig.make();
    CameraMirrorView view(store, {});
    // Before a first start the panel already shows the starting state, not an error.
    EXPECT_EQ(view.body(), CameraMirrorView::Body::starting);
    rig.camera->accessState = CameraAccessState::denied;
    store.start();
    // A refusal is known before the camera is touched, so the panel shows it as soon as start
    // returns.
    EXPECT_EQ(view.body(), CameraMirrorView::Body::denied);
    rig.camera->accessState = CameraAccessState::authorized;
    rig.camera->cameras.clear();
    // The button has to ask for both access and cameras afresh: access is granted by now, but the
    // list is empty, so the panel moves from one message to the other.
    view.checkAgainButton()->click();
    EXPECT_EQ(view.body(), CameraMirrorView::Body::noCamera);
    EXPECT_FALSE(view.snapButton()->isVisible());
    EXPECT_FALSE(view.snapButton()->isEnabled()) << "no snapshot while nothing runs";
    rig.camera->cameras = {{QStringLiteral("usb-1"), QStringLiteral("Desk Camera"), QStringLiteral("/dev/video0")},
                           {QStringLiteral("usb-2"), QStringLiteral("Room Camera"), QStringLiteral("/dev/video2")}};
    store.start();
    // The live body is shown as soon as the start is asked for; the camera itself is waited for on
    // the next line.
    EXPECT_EQ(view.body(), CameraMirrorView::Body::live);
    ASSERT_TRUE(rig.running());
    EXPECT_TRUE(view.snapButton()->isEnabled());
    ASSERT_EQ(view.cameraPicker()->count(), 2);
    view.cameraPicker()->setCurrentIndex(1);
    // Qt emits `activated` only for a choice made by the user, not for setCurrentIndex, so the
    // test emits it itself.
    emit view.cameraPicker()->activated(1);
    EXPECT_EQ(store.selectedDeviceID(), QStringLiteral("usb-2"));
    // A choice made by hand is written to the settings, unlike the first camera, which is chosen
    // without being stored.
    EXPECT_EQ(rig.settings.object(QString::fromLatin1(CameraMirrorStore::deviceIDKey)).toString(), QStringLiteral("usb-2"));
    // The switch opens the other camera on another thread, so lastOpened is read under its lock.
    EXPECT_TRUE(settleUntil([&] { QMutexLocker l(&rig.camera->lock); return rig.camera->lastOpened == QStringLiteral("usb-2"); }));
    view.zoomSlider()->setValue(200);
    // The slider counts in hundredths: 200 stands for a zoom of 2.0.
    EXPECT_EQ(store.zoomFactor(), 2.0);
    EXPECT_EQ(view.zoomLabel()->text(), QStringLiteral("2.0×"));
    view.maskButton(CameraMaskShape::circle)->click();
    EXPECT_EQ(rig.settings.object(QString::fromLatin1(CameraMirrorStore::maskShapeKey)).toString(), QStringLiteral("circle"));
    view.mirrorToggle()->click();
    // The mirror image is on by default, so a single click turns it off.
    EXPECT_FALSE(store.isMirrored());
    int closes = 0;
    CameraMirrorView closing(store, {[&] { ++closes; }, {}, {}});
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the widget, so the panel needs neither to be shown nor to have the focus.
    QCoreApplication::sendEvent(&closing, &escape);
    QKeyEvent ctrlW(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier);
    QCoreApplication::sendEvent(&closing, &ctrlW);
    // Escape and Ctrl+W each ask once for the panel to be closed.
    EXPECT_EQ(closes, 2);
}

TEST(CameraMirrorV4L2, ListsTheFirstNodeOfEachCameraAndDeniesWhenNoneOpens)
{
    QTemporaryDir root;
    const QString sys = root.filePath(QStringLiteral("sys/class/video4linux"));
    const QString dev = root.filePath(QStringLiteral("dev"));
    QDir().mkpath(dev);
    // Makes one camera node: its card name and index under the fake sysfs, and an empty file of
    // the same name in the fake device folder, which is what an access check can try to open.
    const auto node = [&](const char* name, const char* card, const char* index) {
        QDir().mkpath(sys + QLatin1Char('/') + QLatin1String(name));
        QFile nameFile(sys + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/name"));
        nameFile.open(QIODevice::WriteOnly);
        nameFile.write(card);
        QFile indexFile(sys + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/index"));
        indexFile.open(QIODevice::WriteOnly);
        indexFile.write(index);
        QFile devFile(dev + QLatin1Char('/') + QLatin1String(name));
        devFile.open(QIODevice::WriteOnly);
    };
    // Made while neither tree has a camera and used to the end of the test, so the list has to be
    // read anew on each call.
    V4L2CameraBackend empty(root.filePath(QStringLiteral("sys")), dev);
    EXPECT_TRUE(empty.devices().isEmpty());
    // Having no camera is not the same as being refused one: access counts as denied only when
    // there are nodes and none can be opened.
    EXPECT_EQ(empty.access(), CameraAccessState::authorized);
    // Made before video2, and sorted before it as text too. Desk Camera can come first below only
    // if nodes are ordered by their number.
    node("video10", "Room Camera\n", "0\n");
    node("video2", "Desk Camera\n", "0\n");
    node("video3", "Desk Camera\n", "1\n");
    const QList<CameraDeviceOption> cameras = empty.devices();
    // Three nodes but two cameras: video3 has index 1, a further node of the camera behind video2,
    // and is left out.
    ASSERT_EQ(cameras.size(), 2);
    // The line break that ends the name file is not part of the name.
    EXPECT_EQ(cameras[0].name, QStringLiteral("Desk Camera"));
    EXPECT_EQ(cameras[0].node, dev + QStringLiteral("/video2"));
    EXPECT_EQ(cameras[1].name, QStringLiteral("Room Camera"));
    // Root may open files whatever their mode, so the refusal cannot be produced when running as
    // root.
    if (::geteuid() != 0) {
        // Reading alone is left allowed, so a camera that cannot also be opened for writing has to
        // count as refused.
        QFile::setPermissions(dev + QStringLiteral("/video2"), QFileDevice::ReadOwner);
        QFile::setPermissions(dev + QStringLiteral("/video10"), QFileDevice::ReadOwner);
        EXPECT_EQ(empty.access(), CameraAccessState::denied);
    }
    // YUYV grey is grey.
    const QByteArray grey = QByteArray::fromHex("80808080").repeated(2 * 2);
    // Four bytes hold two pixels, so a row of 4 pixels takes 8 bytes and the 16 bytes make 2 rows.
    const QImage picture = V4L2CameraBackend::fromYuyv(reinterpret_cast<const uchar*>(grey.constData()), grey.size(), 4, 2, 8);
    ASSERT_EQ(picture.size(), QSize(4, 2));
    // Luma runs from 16 to 235 in video range, so 128 becomes (128 - 16) × 255 / 219, about 130.
    // The tolerance of 3 allows for rounding.
    EXPECT_NEAR(qRed(picture.pixel(1, 1)), 130, 3);
    // Three bytes cannot fill the 16 that the size calls for, so the result is an empty image and
    // nothing is read past the end.
    EXPECT_TRUE(V4L2CameraBackend::fromYuyv(reinterpret_cast<const uchar*>(grey.constData()), 3, 4, 2, 8).isNull());
}

// ---- the guard's sheet --------------------------------------------------------------------------

TEST(CameraMicGuardSheetView, FollowsTheEngineAndClearLogAsks)
{
    MirrorRig rig;
    CameraMicGuardEngine& guard = *rig.guard;
    int closes = 0;
    QList<int> asked;
    bool answer = false;
    CameraMicGuardSheet sheet(guard, [&] { ++closes; }, [&](QWidget*, int count) {
        asked.append(count);
        return answer;
    });
    EXPECT_EQ(sheet.status()->text(), QStringLiteral("Monitoring Off"));
    // The sheet has these controls only while they apply, and returns null otherwise. They come
    // and go with the guard's state, so fetch them again after a change and do not keep the
    // pointers.
    EXPECT_EQ(sheet.blockSwitch(), nullptr);
    EXPECT_EQ(sheet.clearButton(), nullptr);
    sheet.armSwitch()->click();
    ASSERT_TRUE(settleUntil([&] { return guard.isArmed(); }));
    EXPECT_EQ(sheet.status()->text(), QStringLiteral("Armed • Watching"));
    ASSERT_NE(sheet.blockSwitch(), nullptr);
    guard.setBlockOnArm(false);
    rig.activity.holdMic({700});
    ASSERT_TRUE(settleUntil([&] { return guard.isMicrophoneActive(); }));
    EXPECT_EQ(sheet.status()->text(), QStringLiteral("Device Active Now"));
    // The guard can know of the event before the sheet has drawn its row, and the clear button is
    // looked for only after that.
    ASSERT_TRUE(settleUntil([&] { return sheet.shownEvents() > 0; }));
    ASSERT_NE(sheet.clearButton(), nullptr);
    // Counted before the click, to compare with both the number put in the question and the log
    // left after a refusal.
    const int events = int(guard.recentEvents().size());
    sheet.clearButton()->click();
    EXPECT_EQ(asked, QList<int>{events});
    EXPECT_EQ(guard.recentEvents().size(), events) << "cancelled: nothing removed";
    answer = true;
    sheet.clearButton()->click();
    // Once the log is empty the sheet takes its clear button away as well, so both are waited for.
    EXPECT_TRUE(settleUntil([&] { return guard.recentEvents().isEmpty() && sheet.clearButton() == nullptr; }));
    EXPECT_TRUE(CameraMicGuardSheet::clearQuestion(3).contains(QStringLiteral("3")));
    sheet.closeButton()->click();
    EXPECT_EQ(closes, 1);
    guard.setArmed(false);
}

// ---- the contact sheet ----------------------------------------------------------------------------

QImage testFrame()
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    QPainter p(&frame);
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, QColor(90, 140, 200));
    sky.setColorAt(1, QColor(230, 200, 160));
    p.fillRect(frame.rect(), sky);
    p.setBrush(QColor(240, 190, 150));
    p.setPen(Qt::NoPen);
    // An upright oval with two dark spots above its middle: stretching, zooming or turning the
    // picture shows at a glance.
    p.drawEllipse(QPoint(640, 330), 150, 190);
    p.setBrush(QColor(60, 40, 30));
    p.drawEllipse(QPoint(580, 300), 20, 14);
    p.drawEllipse(QPoint(700, 300), 20, 14);
    p.fillRect(QRect(0, 0, 160, 120), QColor(220, 40, 60)); // marks the top-left corner
    return frame;
}

TEST(CameraMirrorPanel, ContactSheet)
{
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        // Lives for the whole round, so the views built in it take their texts from this language.
        const test::InterfaceLanguage language(code);
        const QSize size(CameraMirrorView::panelWidth, 560);
        // Takes one picture from a rig of its own. The state is set before the view is built, so
        // the view has to show it from the start and not by following changes.
        const auto shoot = [&](const QString& caption, const std::function<void(MirrorRig&, CameraMirrorStore&)>& set) {
            MirrorRig rig;
            CameraMirrorStore& store = rig.make();
            set(rig, store);
            auto* view = new CameraMirrorView(store, {});
            test::ViewShot shot(view, size, ColorScheme::dark);
            // Only a running camera has somewhere to deliver a frame. Waiting for it keeps the
            // live pictures from being taken empty.
            if (store.isRunning()) {
                rig.camera->send(testFrame());
                settleUntil([&] { return !store.frame().isNull(); });
            }
            QCoreApplication::processEvents();
            sheet.add(caption, shot);
            rig.guard->setArmed(false);
        };
        shoot(QStringLiteral("starting"), [](MirrorRig&, CameraMirrorStore&) {});
        shoot(QStringLiteral("denied"), [](MirrorRig& rig, CameraMirrorStore& store) {
            rig.camera->accessState = CameraAccessState::denied;
            store.start();
        });
        shoot(QStringLiteral("no camera"), [](MirrorRig& rig, CameraMirrorStore& store) {
            rig.camera->cameras.clear();
            store.start();
        });
        // The mirror is started before the guard is armed, so this shows a running mirror that was
        // cut off.
        shoot(QStringLiteral("locked"), [](MirrorRig& rig, CameraMirrorStore& store) {
            store.start();
            rig.guard->setBlockOnArm(true);
            rig.guard->setArmed(true);
        });
        shoot(QStringLiteral("disconnected"), [](MirrorRig& rig, CameraMirrorStore& store) {
            store.start();
            // Until the camera is open it has no callback to report a loss with, and unplugging it
            // would do nothing.
            rig.running();
            rig.camera->unplug();
            settleUntil([&] { return store.isDisconnected(); });
        });
        sheet.newRow();
        for (CameraMaskShape shape : {CameraMaskShape::rectangle, CameraMaskShape::squircle, CameraMaskShape::circle})
            shoot(QStringLiteral("live, %1").arg(CameraMirrorStore::rawValue(shape)), [shape](MirrorRig& rig, CameraMirrorStore& store) {
                store.setMaskShape(shape);
                store.start();
                rig.running();
            });
        shoot(QStringLiteral("zoom 2"), [](MirrorRig& rig, CameraMirrorStore& store) {
            store.setZoom(2);
            store.start();
            rig.running();
        });
        shoot(QStringLiteral("turned 90"), [](MirrorRig& rig, CameraMirrorStore& store) {
            // Uses the rectangle, so the corner mark of the test frame is not cut away by a
            // rounder mask and the turn can be seen.
            store.setMaskShape(CameraMaskShape::rectangle);
            store.rotate();
            store.start();
            rig.running();
        });
        sheet.newRow();
        // The states build on each other: 0 leaves the guard off, 1 arms it, 2 adds a held
        // microphone, and 3 lets the microphone go again so that only the log remains.
        for (int state = 0; state < 4; ++state) {
            MirrorRig rig;
            CameraMicGuardEngine& guard = *rig.guard;
            if (state >= 1) {
                // Blocking is off only for state 2, the picture of a device in use.
                guard.setBlockOnArm(state != 2);
                guard.setArmed(true);
            }
            if (state >= 2) {
                rig.activity.holdMic({700});
                // The guard must have noticed the microphone before state 3 releases it, or there
                // would be no use to put in the log.
                settleUntil([&] { return guard.isMicrophoneActive(); });
            }
            if (state == 3) {
                rig.activity.holdMic({});
                settleUntil([&] { return !guard.isMicrophoneActive(); });
            }
            auto* view = new CameraMicGuardSheet(guard, [] {});
            test::ViewShot shot(view, QSize(CameraMicGuardSheet::sheetWidth, 520), ColorScheme::dark);
            QCoreApplication::processEvents();
            static const char* const names[] = {"guard off", "guard armed", "guard active", "guard log"};
            sheet.add(QLatin1String(names[state]), shot);
            guard.setArmed(false);
        }
        sheet.newRow();
    }
    // An empty result means that the sheet was not written, which makes the test fail; how the
    // pictures look is left to whoever opens them.
    EXPECT_FALSE(sheet.save(QStringLiteral("camera-mirror-contact-sheet.png")).isEmpty());
}

} // namespace
} // namespace quorvel
