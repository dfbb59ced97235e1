/*
 * Checks how the system's sleep inhibitors become the list of programs that keep the computer
 * awake. The first two tests feed hand-made inhibitors to SleepBlockerList, which filters, merges,
 * names, classifies and sorts them. The last test goes through KeepAwakeController, where each
 * refresh reads the fake system's list, adds the names of running applications and announces
 * changes by a signal.
 */
#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Control/SleepBlockerList.h"
#include "tests/Control/KeepAwakeFakes.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::KeepAwakeRig;

// Builds one entry the way the system would report it. The process name may be left out, which
// lets a test reach the later fallbacks for a program's name.
SleepInhibitor inhibitor(const char* what, const char* who, const char* why, const char* mode, quint32 pid,
                         const char* processName = "")
{
    return {QString::fromUtf8(what), QString::fromUtf8(who), QString::fromUtf8(why), QString::fromUtf8(mode),
            1000, pid, QString::fromUtf8(processName)};
}

TEST(SleepBlockers, ClassificationTakesTheFirstMatchingRow)
{
    // The text of the reason and the program's name are tried before the kind of hold. An idle
    // hold by "mpv" is thus video playback, although idle alone would mean "Preventing Display
    // Sleep". Only when neither text matches does the kind decide: idle counts as display sleep,
    // anything else as system sleep.
    const struct {
        const char* what;
        const char* why;
        const char* app;
        const char* reason;
        const char* icon;
    } rows[] = {
        {"sleep", "Playing audio", "Browser", "Audio Playback", "speaker.wave.2.fill"},
        {"idle", "", "Music", "Audio Playback", "speaker.wave.2.fill"},
        {"sleep:idle", "Watching a video", "Browser", "Video Playback", "play.rectangle.fill"},
        {"idle", "", "mpv", "Video Playback", "play.rectangle.fill"},
        {"sleep", "In a meeting", "Browser", "Active Call / Meeting", "video.fill"},
        {"sleep", "", "Zoom Workplace", "Active Call / Meeting", "video.fill"},
        {"sleep", "Backup in progress", "Deja Dup", "Active Download / Backup", "arrow.down.circle.fill"},
        {"idle", "Presenting", "Slides", "Preventing Display Sleep", "display"},
        {"sleep:shutdown", "Compiling", "make", "Preventing System Sleep", "moon.zzz.fill"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(SleepBlockerList::classify(QString::fromUtf8(row.what), QString::fromUtf8(row.why),
                                             QString::fromUtf8(row.app)),
                  (SleepBlockerList::Classification{QString::fromUtf8(row.reason), QString::fromUtf8(row.icon)}))
            << row.why << " " << row.app;
}

TEST(SleepBlockers, OnlyBlockingSleepHoldsOfOtherProgramsOncePerProcessSortedByName)
{
    // Five of the nine entries drop out while no session runs: the lid switch and the shutdown
    // hold don't concern sleep or idle, the modem's hold only delays, the desktop shell's is
    // passed over although it blocks sleep, and process 4000 is this program itself. Process 42
    // appears twice and must be merged.
    const QList<SleepInhibitor> listed = {
        inhibitor("handle-lid-switch", "GNOME", "External monitor attached", "block", 900, "gsd-power"),
        inhibitor("sleep", "ModemManager", "modem", "delay", 901, "ModemManager"),
        inhibitor("sleep", "GNOME Shell", "Locking", "block", 902, "gnome-shell"),
        inhibitor("sleep:idle", "Quorvel", "Quorvel Keep Awake (System Only)", "block", 4000, "quorvel"),
        inhibitor("idle", "zoom", "In a meeting", "block", 42, "zoom"),
        inhibitor("sleep", "zoom", "Playing audio", "block", 42, "zoom"),
        inhibitor("sleep", "backup-tool", "copy\nall\tfiles", "block", 77, ""),
        inhibitor("sleep", "", "", "block", 78, ""),
        inhibitor("shutdown", "apt", "Upgrading", "block", 79, "apt"),
    };
    // Only process 42 has a known application name. The others show the fallbacks: 77 takes the
    // name the inhibitor gave, and 78, which gave none, becomes "Process 78".
    const auto names = [](quint32 pid) { return pid == 42 ? QStringLiteral("Zoom Workplace") : QString(); };

    const QList<SleepBlockerItem> idle = SleepBlockerList::build(listed, 4000, std::nullopt, names);
    // Sorted without regard to case: "backup-tool" comes before "Process 78", while a plain
    // comparison would put the capital P first. Process 42 keeps the first of its two holds, the
    // idle one for the meeting. The word "backup" in a program's name does not make it a backup;
    // the reason text "copy all files" says nothing the classification knows.
    const QList<SleepBlockerItem> expected = {
        {77, "backup-tool", "Preventing System Sleep", "sleep", "moon.zzz.fill"},
        {78, "Process 78", "Preventing System Sleep", "sleep", "moon.zzz.fill"},
        {42, "Zoom Workplace", "Active Call / Meeting", "idle", "video.fill"},
    };
    EXPECT_EQ(idle, expected);

    // With a mode given, a session is running and the program's own hold joins the list. Its texts
    // come from the mode, not from the inhibitor's reason.
    const QList<SleepBlockerItem> running = SleepBlockerList::build(listed, 4000, KeepAwakeMode::systemOnly, names);
    ASSERT_EQ(running.size(), 4);
    // Sorted in by its name like the others: after "Process 78" and before "Zoom Workplace", hence
    // index 2.
    EXPECT_EQ(running[2], (SleepBlockerItem{4000, "Quorvel", QString::fromUtf8("Keep Awake · System Only"),
                                            "System Only", "cup.and.saucer.fill"}));

    EXPECT_EQ(SleepBlockerList::plainText(QStringLiteral("copy\nall\tfiles\u202e")), QStringLiteral("copy all files\u202e"));
    // Long texts are cut to 200 characters, so one program can't flood the list.
    EXPECT_EQ(SleepBlockerList::plainText(QString(500, QLatin1Char('x'))).size(), 200);
}

TEST(SleepBlockers, TheControllerListsWhatTheSystemReportsOrNothing)
{
    KeepAwakeRig rig;
    // The running application's name for process 55 is expected to win over the "vlc" in the
    // inhibitor.
    rig.applications.apps = {test::FakeRunningApplications::app(55, QStringLiteral("org.videolan.VLC"),
                                                                QStringLiteral("VLC media player"))};
    rig.assertions.listed = QList<SleepInhibitor>{inhibitor("idle", "vlc", "Playing some media.", "block", 55, "vlc"),
                                                  inhibitor("sleep:idle", "Quorvel", "x", "block", 4000, "quorvel")};
    // The controller is made after the fakes are filled, and the signal is connected before the
    // first refresh so that no change goes uncounted.
    KeepAwakeController& c = rig.make();
    int changes = 0;
    QObject::connect(&c, &KeepAwakeController::sleepBlockersChanged, [&] { ++changes; });
    c.refreshSleepBlockers();
    ASSERT_EQ(c.activeSleepBlockers().size(), 1) << "the own hold only while a session runs";
    EXPECT_EQ(c.activeSleepBlockers()[0].appName, "VLC media player");
    EXPECT_EQ(c.activeSleepBlockers()[0].reason, "Video Playback");
    c.enable(KeepAwakeDuration::indefinite);
    c.refreshSleepBlockers();
    EXPECT_EQ(c.activeSleepBlockers().size(), 2);
    // "Quorvel" sorts before "VLC media player", so the own entry moves to the front. Its text
    // shows that enable() without a mode holds both display and system.
    EXPECT_EQ(c.activeSleepBlockers()[0].reason, QString::fromUtf8("Keep Awake · Display + System"));

    // No answer from the system is different from an empty answer, but it too clears the list.
    // Keeping the old entries would show holds that may be long gone.
    rig.assertions.listed = std::nullopt;
    c.refreshSleepBlockers();
    EXPECT_TRUE(c.activeSleepBlockers().isEmpty());
    // One signal for each change of the list: from none to one entry, from one to two, and from
    // two to none.
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace quorvel
