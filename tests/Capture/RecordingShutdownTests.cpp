// A recording is never lost: the program's end finishes the recording under
// way as a stop does (over the recorder in virtual time with a fake
// pipeline, its background work held back where a test needs it) and the
// host saves it under its usual name without touching a window; at the next
// start the recordings a killed run left are cut to what plays and moved out
// under a recovered name, and the user is told once. Also how much of a movie
// written in fragments plays, over hand-made box sequences.
#include "RecorderRig.h"

#include "tests/support/FakeUserNotifier.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Capture/RecordingRecovery.h"
#include "Quorvel/Capture/ScreenRecorderHostController.h"

#include "QuorvelKit/Capture/FragmentedMovieExtent.h"
#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Platform/Linux/Storage/PosixMediaFileOps.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <thread>

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using test::ManualRecorderClock;
using test::Rig;

// A box of `type` around `payload` zero bytes (a 64-bit length when `wide`).
QByteArray box(const char* type, qsizetype payload, bool wide = false)
{
    // The header is a 4-byte length and a 4-byte type, plus 8 more bytes when the length is a
    // 64-bit one.
    QByteArray out(wide ? 16 : 8, '\0');
    // Lengths are big-endian and count the header too, so a payload of 12 makes a box of 20 bytes.
    // A 32-bit length of 1 means that the real length follows the type in 64 bits.
    qToBigEndian<quint32>(wide ? 1 : quint32(8 + payload), out.data());
    out.replace(4, 4, QByteArray(type, 4));
    if (wide)
        qToBigEndian<quint64>(quint64(16 + payload), out.data() + 8);
    return out + QByteArray(payload, '\0');
}

FragmentedMovieExtent extentOf(const QByteArray& bytes)
{
    // The extent is read through a QIODevice, so a memory buffer can take the place of a file on
    // disk.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return FragmentedMovieExtent::of(buffer);
}

TEST(FragmentedMovieExtent, PlaysUpToTheLastFragmentWhoseDataIsWhole)
{
    // The sizes used below: the head is 20 + 308 = 328 bytes and a fragment is 48 + 1008 = 1056,
    // so a head with two whole fragments ends at 2440.
    const QByteArray head = box("ftyp", 12) + box("moov", 300);
    const QByteArray fragment = box("moof", 40) + box("mdat", 1000);
    const qsizetype headBytes = head.size();
    const qsizetype fragmentBytes = fragment.size();
    const struct {
        const char* name;
        QByteArray bytes;
        // In order: the byte where the playable part ends, the number of whole fragments, whether
        // an index (moov) was found, and whether media data stands outside any fragment. A
        // fragment counts only when its moof and the mdat after it are both complete, so a cut
        // anywhere in the last one moves the end back to the fragment before it.
        FragmentedMovieExtent expected;
    } rows[] = {
        {"nothing", {}, {0, 0, false, false}},
        {"the index alone: nothing recorded", head, {headBytes, 0, true, false}},
        {"two whole fragments", head + fragment + fragment, {headBytes + 2 * fragmentBytes, 2, true, false}},
        {"the last one's data cut short", head + fragment + fragment + box("moof", 40) + box("mdat", 1000).left(600),
         {headBytes + 2 * fragmentBytes, 2, true, false}},
        {"the last one's data never begun", head + fragment + box("moof", 40), {headBytes + fragmentBytes, 1, true, false}},
        {"a header cut in the middle", head + fragment + box("moof", 40).left(5), {headBytes + fragmentBytes, 1, true, false}},
        {"a box of 64-bit length", head + box("moof", 40) + box("mdat", 1000, true),
         {headBytes + 48 + 1016, 1, true, false}},
        {"a box the writer never closed (length 0)", head + fragment + QByteArray("\0\0\0\0mdat", 8) + QByteArray(50, 'x'),
         {headBytes + fragmentBytes, 1, true, false}},
        {"a length past the end", head + fragment + box("free", 10).replace(0, 4, QByteArray("\0\0\x10\0", 4)),
         {headBytes + fragmentBytes, 1, true, false}},
        {"a movie not written in fragments", box("ftyp", 12) + box("mdat", 5000) + box("moov", 300),
         {20 + 5008 + 308, 0, true, true}},
        {"one whose writer was killed: no index", box("ftyp", 12) + box("wide", 0) + box("mdat", 0) + QByteArray(4000, '\x7f'),
         {36, 0, false, true}},
    };
    // In the last row the end is 20 + 8 + 8 = 36: the mdat claims only its own header, and the
    // bytes after it read as a length far beyond the end of the data.
    for (const auto& r : rows) {
        EXPECT_EQ(extentOf(r.bytes), r.expected) << r.name;
    }
    EXPECT_FALSE(extentOf(head).holdsPictures()) << "an index with no fragment plays nothing";
    EXPECT_TRUE(extentOf(head + fragment).holdsPictures());
    // Rows 9 and 10 are picked by position, so a row added above them shifts these indexes. Both
    // have data outside fragments; the index is what makes the first one playable.
    EXPECT_TRUE(extentOf(rows[9].bytes).holdsPictures());
    EXPECT_FALSE(extentOf(rows[10].bytes).holdsPictures());
}

// Work held back, run when the test says, on a thread of its own or in place.
struct HeldBack {
    // Jobs wait here in the order they were handed over, and none runs until runAll() is called.
    std::vector<std::function<void()>> jobs;
    void hold(Rig& rig)
    {
        // The callback keeps a pointer to this object, so it must not be copied or moved once
        // hold() has been called.
        rig.background = [this](std::function<void()> work) { jobs.push_back(std::move(work)); };
    }
    void runAll()
    {
        // The list is emptied before the first job runs. A job that hands over more work then adds
        // to a fresh list, not to the one being walked, and that work waits for the next runAll().
        for (auto& job : std::exchange(jobs, {}))
            job();
    }
};

TEST(ScreenRecorderShutdown, TheRecordingUnderWayIsFinishedAsAStopFinishesIt)
{
    // A paused recording has to end just as a running one does: its movie is handed back and the
    // paused state stays as it was.
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "recording");
        Rig rig;
        rig.startAndRecord();
        rig.clock.advance(15);
        if (paused)
            rig.engine->pauseRecording();
        const RecordingState before = rig.engine->state();
        // The spy is attached after the optional pause, so the pause's own state change is not
        // counted.
        QSignalSpy published(rig.engine.get(), &ScreenRecorderEngine::stateChanged);
        // The returned list hands the movie over to the caller. That is why a second call gives an
        // empty list, and why destroying the engine afterwards must leave the file in place.
        EXPECT_EQ(rig.engine->finishForShutdown(10s), QStringList{rig.movie()});
        EXPECT_EQ(rig.log.events.last(), QStringLiteral("stop"));
        EXPECT_EQ(rig.pipelinesGone.load(), 1) << "the encoder is let go";
        EXPECT_TRUE(QFile::exists(rig.movie()));
        // Settle before reading the count, so that a signal still on its way would be caught.
        ManualRecorderClock::settle();
        EXPECT_EQ(published.count(), 0) << "no screen is redrawn while the program ends";
        EXPECT_EQ(rig.engine->state(), before);
        EXPECT_EQ(rig.engine->finishForShutdown(10s), QStringList()) << "once";
        rig.engine.reset();
        EXPECT_TRUE(QFile::exists(rig.movie())) << "the movie is the caller's";
        // The engine has given up the file, so the test has to remove it itself, here and in the
        // tests below.
        QFile::remove(rig.movie());
    }
}

TEST(ScreenRecorderShutdown, AStopStillFinishingIsWaitedForAndItsAnswerChangesNothingLater)
{
    Rig rig;
    rig.startAndRecord();
    HeldBack held;
    held.hold(rig);
    // The marker is neither a path nor nullopt, since nullopt would itself be an answer from the
    // stop. If it is still there at the end, the callback never ran.
    std::optional<QString> answered = QStringLiteral("<none>");
    rig.engine->stopRecording([&](std::optional<QString> url) { answered = url; });
    ASSERT_EQ(rig.engine->state(), RecordingState::processing());
    // Both asserts come before the thread is made. A failed ASSERT returns from the test at once,
    // and destroying a std::thread that has not been joined ends the whole program.
    ASSERT_EQ(held.jobs.size(), 1u);
    // The stop finishes on a thread of its own while the program's end waits for it.
    std::thread finishing([&] { held.runAll(); });
    // This call blocks the test's thread, so the held job must run on another one; run here in
    // sequence, it could not show that the wait works.
    const QStringList movies = rig.engine->finishForShutdown(10s);
    finishing.join();
    EXPECT_EQ(movies, QStringList{rig.movie()});
    // This gives a late answer its chance to arrive before the marker is checked.
    ManualRecorderClock::settle();
    EXPECT_EQ(answered, QStringLiteral("<none>")) << "the ending program took the movie; the stop's own answer is dropped";
    EXPECT_EQ(rig.engine->state(), RecordingState::processing());
    QFile::remove(rig.movie());
}

TEST(ScreenRecorderShutdown, AStopThatOutlastsTheDeadlineLeavesItsMovieForTheNextStart)
{
    Rig rig;
    rig.startAndRecord();
    HeldBack held;
    held.hold(rig);
    rig.engine->stopRecording();
    // Nothing runs the held job, so the 20 ms are bound to pass. An empty list here means "not
    // finished in time", not "nothing recorded", and the file has to survive it.
    EXPECT_EQ(rig.engine->finishForShutdown(20ms), QStringList());
    EXPECT_TRUE(QFile::exists(rig.movie())) << "nothing removes a movie still being finished";
    // The stop now completes after the deadline. It must not delete the movie either, or the next
    // start would find nothing to recover.
    held.runAll();
    ManualRecorderClock::settle();
    EXPECT_TRUE(QFile::exists(rig.movie()));
    QFile::remove(rig.movie());
}

TEST(ScreenRecorderShutdown, WhatAFailedRecordingWroteIsKeptWhatWasDiscardedGoes)
{
    {
        // A pipeline error: what it wrote is the user's.
        Rig rig;
        rig.startAndRecord();
        rig.log.callbacks.onError(Error(QStringLiteral("The X display stopped answering.")));
        ManualRecorderClock::settle();
        // The engine remembers the file of a failed recording as a partial movie, and the shutdown
        // then returns it like a finished one.
        ASSERT_EQ(rig.engine->partialMovieURL(), rig.movie());
        EXPECT_EQ(rig.engine->finishForShutdown(10s), QStringList{rig.movie()});
        QFile::remove(rig.movie());
    }
    {
        // The error's stop still running when the program ends.
        Rig rig;
        rig.startAndRecord();
        HeldBack held;
        held.hold(rig);
        rig.log.callbacks.onError(Error(QStringLiteral("The X display stopped answering.")));
        // The error has to be handled first, so that its stop is already in the held list. The
        // thread empties that list just once; a job arriving later would stay there and the
        // shutdown would wait in vain.
        ManualRecorderClock::settle();
        std::thread finishing([&] { held.runAll(); });
        const QStringList movies = rig.engine->finishForShutdown(10s);
        finishing.join();
        EXPECT_EQ(movies, QStringList{rig.movie()});
        QFile::remove(rig.movie());
    }
    {
        // A cancel still stopping: its movie goes, as the cancel would have removed it.
        Rig rig;
        rig.startAndRecord();
        HeldBack held;
        held.hold(rig);
        rig.engine->cancelRecording();
        std::thread finishing([&] { held.runAll(); });
        const QStringList movies = rig.engine->finishForShutdown(10s);
        finishing.join();
        // A cancelled recording is waited for like any other, but the user threw it away: no path
        // comes back and the file is gone by the time the call returns.
        EXPECT_EQ(movies, QStringList());
        EXPECT_FALSE(QFile::exists(rig.movie()));
    }
}

TEST(ScreenRecorderShutdown, NothingRecordedNothingKept)
{
    {
        Rig rig;
        EXPECT_EQ(rig.engine->finishForShutdown(10s), QStringList()) << "idle";
    }
    {
        // During the countdown: no pipeline is ever made.
        Rig rig;
        rig.engine->startRecording(RecordingTarget::fullDisplay());
        // The countdown takes 3 seconds, so 1.5 leaves it half way.
        rig.clock.advance(1.5);
        ASSERT_TRUE(rig.engine->state().is<RecordingState::Countdown>());
        EXPECT_EQ(rig.engine->finishForShutdown(10s), QStringList());
        // This runs the clock well past the point where recording would have begun. With no
        // request logged, the shutdown is shown to have ended the countdown and not merely
        // returned during it.
        rig.clock.advance(5);
        EXPECT_TRUE(rig.log.requests.isEmpty());
    }
    {
        // A start that failed after its pipeline made the file.
        Rig rig;
        rig.log.failStart = QStringLiteral("boom");
        rig.engine->startRecording(RecordingTarget::fullDisplay());
        rig.clock.advance(3);
        // An empty file is put where the movie would be, as if the pipeline had made it before
        // failing. Since the recording never started, the shutdown has to delete it and report
        // nothing.
        QFile planted(rig.movie());
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.close();
        EXPECT_EQ(rig.engine->finishForShutdown(10s), QStringList());
        EXPECT_FALSE(QFile::exists(rig.movie()));
    }
}

TEST(ScreenRecorderShutdown, TheEngineGoingAwayMidRecordingKeepsTheMovieForTheNextStart)
{
    Rig rig;
    rig.startAndRecord();
    const QString movie = rig.movie();
    // Destroying the engine without finishForShutdown() still stops the pipeline but hands the
    // movie to nobody. The file therefore has to stay where it is, for the recovery to find.
    rig.engine.reset();
    EXPECT_EQ(rig.log.events.last(), QStringLiteral("stop")) << "finished";
    EXPECT_TRUE(QFile::exists(movie)) << "never thrown away";
    QFile::remove(movie);
}

class CardsShown final : public HeadsUpPresenter {
public:
    // Cards are only ever added, since dismiss() does nothing. The list is the full history, in
    // order, not what would be on screen now.
    void show(const HeadsUpCard& card) override { cards.append(card); }
    void dismiss(bool) override {}
    QList<HeadsUpCard> cards;
};

TEST(ScreenRecorderShutdown, TheHostSavesTheRecordingUnderItsUsualNameWithoutAWindow)
{
    Rig rig;
    PosixMediaFileOps files;
    CardsShown cards;
    QTemporaryDir saveFolder;
    QStringList events;
    // The fields are filled by position, so the order has to match the struct. The ones these
    // checks depend on are set by name below.
    ScreenRecorderHostController::Dependencies d{*rig.engine, nullptr, {}, {}, {}, &cards, {}, {}, files, {}, {}, {}, {}, {}};
    // The Screenshots folder does not exist yet; the movie can only arrive there if saving creates
    // it.
    d.saveDirectory = [&] { return saveFolder.path() + QStringLiteral("/Screenshots"); };
    // A fixed clock makes the file name predictable: 13:45:12 becomes 13.45.12.
    d.now = [] { return QDateTime(QDate(2026, 12, 19), QTime(13, 45, 12)); };
    d.showControls = [&](std::optional<quint32>) { events.append(QStringLiteral("bar shown")); };
    d.hideControls = [&] { events.append(QStringLiteral("bar hidden")); };
    d.openRecording = [&](const QString& file) { events.append(QStringLiteral("open ") + file); };
    // The host is declared after the list, the cards and the folder its callbacks refer to, so it
    // is destroyed before them.
    ScreenRecorderHostController host(std::move(d));
    host.toggleRecording(RecordingTarget::fullDisplay());
    rig.clock.advance(3.5);
    ASSERT_TRUE(rig.engine->state().is<RecordingState::Recording>());
    // Note the path now, because saving moves the file away from it.
    const QString privateMovie = rig.movie();
    // Drop what starting the recording logged, so that the list checked below holds only what
    // finishing caused.
    events.clear();

    const QString saved = saveFolder.path() + QStringLiteral("/Screenshots/Quorvel Recording 2026-12-19 at 13.45.12.mov");
    EXPECT_EQ(host.finishForShutdown(), QStringList{saved});
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(QFile::exists(privateMovie)) << "nothing stays in the runtime folder";
    ManualRecorderClock::settle();
    EXPECT_EQ(events, QStringList()) << "no window is touched, nothing opened";
    EXPECT_TRUE(cards.cards.isEmpty());
    EXPECT_EQ(host.finishForShutdown(), QStringList());
}

// The recovery over a recordings folder and a save folder of the test's own.
struct RecoveryRig {
    // Must stay the first member: the paths and the settings below are built from it, and members
    // are initialised in the order they are declared.
    QTemporaryDir dir;
    QString recordings = dir.filePath(QStringLiteral("runtime/quorvel-recordings"));
    QString saveFolder = dir.filePath(QStringLiteral("Pictures/Screenshots"));
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    PosixMediaFileOps files;
    CardsShown cards;
    std::shared_ptr<FakeUserNotifier> notifier = std::make_shared<FakeUserNotifier>();
    QStringList revealed;

    // Only the recordings folder is made. The save folder is left out, so the recovery has to
    // create it when it needs it.
    RecoveryRig() { QDir().mkpath(recordings); }

    std::unique_ptr<RecordingRecovery> make()
    {
        RecordingRecovery::Dependencies d{files, settings, recordings, {}, {}, notifier, &cards, {}};
        d.saveDirectory = [this] { return saveFolder; };
        // The work really runs on another thread, so recoverLeftovers() can return before it is
        // done and has to be waited for.
        d.runInBackground = [](std::function<void()> work) { std::thread(std::move(work)).detach(); };
        d.reveal = [this](const QString& file) { revealed.append(file); };
        return std::make_unique<RecordingRecovery>(std::move(d));
    }
    void recover(RecordingRecovery& recovery)
    {
        bool done = false;
        recovery.recoverLeftovers([&] { done = true; });
        // ASSERT returns only from this helper, not from the test that called it, so the test goes
        // on after a timeout.
        ASSERT_TRUE(test::waitUntil([&] { return done; }));
    }
    QString leave(const QString& name, const QByteArray& bytes, const QDateTime& written)
    {
        const QString path = QDir(recordings).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // Flush before setting the time: data written out later would replace the modification
        // time with the present one.
        file.flush();
        // The recovered movie is named after this time, and the file has to be open for it to be
        // set.
        file.setFileTime(written, QFileDevice::FileModificationTime);
        file.close();
        return path;
    }
};

TEST(RecordingRecovery, LeftoversAreCutToWhatPlaysAndMovedOutUnderARecoveredNameAndToldOnce)
{
    RecoveryRig rig;
    const QByteArray head = box("ftyp", 12) + box("moov", 300);
    const QByteArray fragment = box("moof", 40) + box("mdat", 1000);
    const QDateTime ended(QDate(2026, 12, 19), QTime(9, 5, 7));
    // The last fragment has its moof, but only 300 of the 908 bytes of its mdat, so the cut falls
    // after the second fragment, at 328 + 2 x 1056 = 2440 bytes.
    const QString killed = rig.leave(QStringLiteral("Quorvel_Recording_1765000000-A.mov"),
                                     head + fragment + fragment + box("moof", 40) + box("mdat", 900).left(300), ended);
    const QString empty = rig.leave(QStringLiteral("Quorvel_Recording_1765000100-B.mov"), head, ended);
    // The name fits the recorder's pattern but the content does not. A matching name alone must
    // not be enough to have a file moved or deleted.
    const QString notAMovie = rig.leave(QStringLiteral("Quorvel_Recording_1765000200-C.mov"), QByteArray(500, 'x'), ended);
    const QString other = rig.leave(QStringLiteral("notes.txt"), "keep", ended);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim.mov"));
    // The link's target is a playable movie, so a recovery that followed the link would have
    // something to cut or move, and the check on the target's bytes would show it.
    test::writeFile(victim, head + fragment);
    ASSERT_TRUE(QFile::link(victim, QDir(rig.recordings).filePath(QStringLiteral("Quorvel_Recording_1765000300-D.mov"))));

    auto recovery = rig.make();
    rig.recover(*recovery);
    // The date and time are the file's modification time, 09:05:07, and not the number in its
    // name.
    const QString recovered = QDir(rig.saveFolder).filePath(QStringLiteral("Quorvel Recording 2026-12-19 at 09.05.07 (recovered).mov"));
    ASSERT_TRUE(QFile::exists(recovered)) << QDir(rig.saveFolder).entryList(QDir::Files).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(recovered).size(), head.size() + 2 * fragment.size()) << "cut to the fragments that are whole";
    EXPECT_FALSE(QFile::exists(killed));
    EXPECT_FALSE(QFile::exists(empty)) << "a recording with nothing to play goes";
    EXPECT_TRUE(QFile::exists(notAMovie)) << "what is no movie of the recorder's is left alone";
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_EQ(test::readFile(victim), head + fragment) << "a link is never followed";
    // One file in all: neither the link nor the unreadable file led to a second movie.
    EXPECT_EQ(QDir(rig.saveFolder).entryList(QDir::Files), QStringList{QFileInfo(recovered).fileName()});

    ASSERT_EQ(rig.notifier->delivered.size(), 1);
    EXPECT_EQ(rig.notifier->delivered[0].title, QStringLiteral("Recording Recovered"));
    EXPECT_EQ(rig.notifier->delivered[0].body,
              QStringLiteral("Quorvel ended while it was recording. What it recorded is saved as %1.")
                  .arg(QFileInfo(recovered).fileName()));
    ASSERT_EQ(rig.cards.cards.size(), 1);
    EXPECT_EQ(rig.cards.cards[0].title, QStringLiteral("Recording Recovered"));
    // The card's tap action reveals the file at its new place, not at the one it was moved from.
    rig.cards.cards[0].onTap();
    EXPECT_EQ(rig.revealed, QStringList{recovered});

    // The next start finds nothing new to tell.
    auto again = rig.make();
    // The file that is no movie and the link are still in the folder, so this also shows that
    // leftovers passed over once are not reported later.
    rig.recover(*again);
    EXPECT_EQ(rig.notifier->delivered.size(), 1);
    EXPECT_EQ(rig.cards.cards.size(), 1);
}

TEST(RecordingRecovery, WhatTheLastRunSavedAsItEndedIsToldAtTheNextStartOnce)
{
    RecoveryRig rig;
    QDir().mkpath(rig.saveFolder);
    const QString saved = QDir(rig.saveFolder).filePath(QStringLiteral("Quorvel Recording 2026-12-19 at 13.45.12.mov"));
    test::writeFile(saved, "movie");
    // This one is only a name; no file is ever written there. It stands for a recording moved or
    // deleted between the two runs.
    const QString gone = QDir(rig.saveFolder).filePath(QStringLiteral("Quorvel Recording 2026-12-18 at 10.00.00.mov"));
    // The recovery object is gone at the end of this statement, so the paths can reach the next
    // run only through the settings.
    rig.make()->tellAtNextStart({saved, gone});
    // The settings as the next run reads them.
    Settings nextRun(rig.settings.filePath());
    // A second Settings object on the same file shows that the list was really written out. Both
    // paths are stored; whether a file still exists is looked at only when the user is told.
    EXPECT_EQ(nextRun.stringList(QString::fromLatin1(RecordingRecovery::savedAtEndKey)), (QStringList{saved, gone}));

    auto recovery = rig.make();
    rig.recover(*recovery);
    ASSERT_EQ(rig.notifier->delivered.size(), 1) << "a file no longer there is not told of";
    EXPECT_EQ(rig.notifier->delivered[0].title, QStringLiteral("Recording Saved"));
    EXPECT_EQ(rig.notifier->delivered[0].body,
              QStringLiteral("Quorvel quit while it was recording. The recording is saved as %1.").arg(QFileInfo(saved).fileName()));
    ASSERT_EQ(rig.cards.cards.size(), 1);
    EXPECT_EQ(rig.cards.cards[0].subtitle, QStringLiteral("Saved to %1").arg(QFileInfo(saved).fileName()));
    // The stored list is removed once it has been told, which is what keeps the following start
    // quiet.
    EXPECT_FALSE(rig.settings.hasStoredValue(QString::fromLatin1(RecordingRecovery::savedAtEndKey)));

    auto again = rig.make();
    rig.recover(*again);
    EXPECT_EQ(rig.notifier->delivered.size(), 1) << "once";
}

} // namespace
} // namespace quorvel
