// The real program under a tray host on a virtual display of its own, with a
// fixture home, driven as a user drives it: the tray icon, the overview's
// Storage entry, then on the disks screen the NVMe card (this machine's own
// drive, or "Not Available") and the disk map's link. The disk map lists the
// home's folders with the sizes `find` gives (regular files, hidden ones
// left out), its Top 10 list shows them, and the link again brings the same
// window forward. What a click hit is read from the program's log; words are
// found on screenshots with tesseract only to know where to click.
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>

namespace quorvel {
namespace {

using test::actionDeadlineMs;
using test::capture;
using test::findWord;
using test::perClickMs;
using test::readWords;
using test::screenshotPath;
using test::Word;

// Reading a screenshot takes tesseract seconds, many more on a loaded machine.
constexpr int readDeadlineMs = 240000;

// A file of `size` bytes that takes no room (a hole).
bool sparse(const QString& path, qint64 size)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool sized = ::ftruncate(fd, size) == 0;
    ::close(fd);
    return sized;
}

// What find counts in a folder: the sizes of its regular files, hidden ones (and
// everything in hidden folders) left out.
quint64 findTotal(const QString& folder)
{
    QProcess find;
    find.start(QStringLiteral("find"), {folder, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-not"),
                                        QStringLiteral("-path"), QStringLiteral("*/.*"), QStringLiteral("-printf"),
                                        QStringLiteral("%s\\n")});
    find.waitForFinished(60000);
    quint64 sum = 0;
    for (const QByteArray& line : find.readAllStandardOutput().split('\n'))
        sum += line.toULongLong();
    return sum;
}

// The lines `prefix` "<bytes> <name>" of the log after its last `after`, as name to bytes.
QHash<QString, quint64> sizesIn(const QString& log, const QString& after, const QString& prefix)
{
    QHash<QString, quint64> sizes;
    const QString tail = log.mid(std::max<qsizetype>(0, log.lastIndexOf(after)));
    const QRegularExpression line(QRegularExpression::escape(prefix) + QStringLiteral(" (\\d+) (.+)$"),
                                  QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(tail); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes.insert(m.captured(2).trimmed(), m.captured(1).toULongLong());
    }
    return sizes;
}

class StorageSession {
public:
    test::TraySession tray;
    QList<Word> words;
    QString shot = screenshotPath(QStringLiteral("storage-e2e-popover.png"));

    QString display() const { return tray.display(); }
    const QString& log() { return tray.log(); }
    qsizetype count(const QString& line) { return tray.logCount(line); }

    // Reads the popover until `found` holds for its words.
    bool showing(const std::function<bool()>& found, int deadlineMs = readDeadlineMs)
    {
        return test::waitUntil([&] {
            if (!tray.reopen() || !capture(display(), tray.popover().id, shot))
                return false;
            words = readWords(shot);
            return found();
        }, deadlineMs);
    }
    QPoint at(const Word& word) { return tray.popover().frame.topLeft() + word.box.center(); }

    // From the overview, the disks screen: the word "Storage" (the overview's
    // entry to it) is clicked; another screen a click opened is left again.
    bool openDisks(std::string& why)
    {
        const QString anyDetail = QStringLiteral("detail opened:");
        const QString disk = QStringLiteral("detail opened: \"disk\"");
        const QString back = QStringLiteral("back to the overview");
        const bool opened = showing([&] {
            if (count(disk) > 0)
                return true;
            const QString& all = log();
            if (all.lastIndexOf(anyDetail) > all.lastIndexOf(back)) {
                tray.escapeUntil(tray.popover().id, back, perClickMs);
                return false;
            }
            const std::optional<Word> storage = findWord(words, QStringLiteral("Storage"));
            if (!storage)
                return false;
            const qsizetype before = count(anyDetail);
            test::clickAt(display(), at(*storage));
            test::waitUntil([&] { return count(anyDetail) > before; }, perClickMs);
            return count(disk) > 0;
        }, 2 * readDeadlineMs);
        if (!opened)
            why = "the disks screen did not open: " + log().toStdString();
        return opened;
    }

    // Scrolls the screen down and clicks the disk map's link until the window shows once more.
    bool openDiskMap()
    {
        const QString shown = QStringLiteral("storage window shown: diskMapWindow");
        const qsizetype before = count(shown);
        return showing([&] {
            if (count(shown) > before)
                return true;
            const std::optional<Word> link = findWord(words, QStringLiteral("Ozev"));
            if (!link) {
                test::scrollAt(display(), tray.popover().frame.topLeft() + QPoint(tray.popover().frame.width() - 6, 400), 15);
                return false;
            }
            test::clickAt(display(), at(*link));
            return test::waitUntil([&] { return count(shown) > before; }, perClickMs);
        }, 2 * readDeadlineMs);
    }
};

TEST(StorageScreenEndToEnd, TheDiskMapListsTheHomesFoldersAndTheNVMeCardShowsThisMachinesDrive)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("convert"), QStringLiteral("tesseract"),
                                                QStringLiteral("find")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    StorageSession session;
    const QString home = session.tray.home();
    // Folders of sizes the listing orders, with hidden files that count nowhere.
    const std::pair<const char*, qint64> files[] = {
        {"Videos/trip.mkv", 80'000'000},
        {"Music/album/track01.flac", 31'000'000},
        {"Music/album/track02.flac", 29'000'000},
        {"Projects/build/out.bin", 45'000'000},
        {"Projects/src/main.cpp", 40'000},
        {"Projects/.git/objects/pack.bin", 70'000'000},
        {"Documents/report.pdf", 24'000'000},
        {"Documents/notes/a.txt", 3'000},
        {"Documents/.secret/hidden.bin", 90'000'000},
        {"big-backup.tar.gz", 50'000'000},
        {".hidden-blob", 99'000'000},
    };
    for (const auto& [relative, size] : files)
        ASSERT_TRUE(sparse(home + QLatin1Char('/') + QLatin1String(relative), size)) << relative;

    std::string why;
    ASSERT_TRUE(session.tray.start(why)) << why;
    ASSERT_TRUE(session.tray.openPopover()) << session.log().toStdString();
    ASSERT_TRUE(session.openDisks(why)) << why;

    // The NVMe card reads this machine's drive: its model and figures, or
    // "Not Available" where no health log can be read.
    ASSERT_TRUE(session.tray.waitForLog(QStringLiteral("nvme health:"), 1, actionDeadlineMs)) << session.log().toStdString();
    const bool hasNVMe = !QDir(QStringLiteral("/sys/class/nvme")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    const QString nvmeLine = session.log().section(QStringLiteral("nvme health: "), 1, 1).section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(nvmeLine.contains(QLatin1String("no controller")), !hasNVMe) << nvmeLine.toStdString();
    const QString nvmeShot = screenshotPath(QStringLiteral("disks-nvme.png"));
    ASSERT_TRUE(session.showing([&] {
        return findWord(session.words, QStringLiteral("S.M.A.R.T")).has_value()
            && (hasNVMe || findWord(session.words, QStringLiteral("Available")).has_value());
    })) << "the card does not show: " << session.log().toStdString();
    QFile::remove(nvmeShot);
    QFile::copy(session.shot, nvmeShot);
    if (!hasNVMe) {
        EXPECT_TRUE(nvmeLine.startsWith(QLatin1String("Not Available"))) << nvmeLine.toStdString();
    }

    // The disk map: one window, the home listed.
    ASSERT_TRUE(session.openDiskMap()) << session.log().toStdString();
    EXPECT_EQ(session.count(QStringLiteral("storage window made: diskMapWindow")), 1);
    const QString listed = QStringLiteral("items in ") + QDir::cleanPath(home);
    ASSERT_TRUE(test::waitUntil([&] { return session.log().contains(listed); }, actionDeadlineMs)) << session.log().toStdString();
    std::optional<test::XWindow> window;
    ASSERT_TRUE(test::waitUntil([&] {
        return (window = test::viewableWindow(session.display(), QStringLiteral("Rarir Ozev"), [](QSize) { return true; })).has_value();
    }, actionDeadlineMs));
    // Centred on the screen it can cover the popover's link: moved aside, as a user drags it.
    session.tray.xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window->id, QStringLiteral("0"), QStringLiteral("60")});
    window = test::viewableWindow(session.display(), QStringLiteral("Rarir Ozev"), [](QSize) { return true; });
    const QString mapShot = screenshotPath(QStringLiteral("disk-map.png"));
    QList<Word> mapWords;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!capture(session.display(), window->id, mapShot))
            return false;
        mapWords = readWords(mapShot);
        return findWord(mapWords, QStringLiteral("Videos")).has_value() && findWord(mapWords, QStringLiteral("Top")).has_value();
    }, readDeadlineMs)) << "the treemap does not show the home's folders";

    // Its Top 10 list: the home's folders with find's totals.
    const QString topTen = QStringLiteral("disk map shows the top ten");
    const std::optional<Word> toggle = findWord(mapWords, QStringLiteral("Top"));
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { return window->frame.topLeft() + toggle->box.center(); },
                                 [&] { return session.count(topTen) > 0; }, perClickMs, actionDeadlineMs))
        << session.log().toStdString();
    const QHash<QString, quint64> shown = sizesIn(session.log(), topTen, QStringLiteral("disk map top ten:"));
    for (const char* folder : {"Videos", "Music", "Projects", "Documents"}) {
        ASSERT_TRUE(shown.contains(QLatin1String(folder))) << folder << " is not in the top ten: " << session.log().toStdString();
        EXPECT_EQ(shown.value(QLatin1String(folder)), findTotal(home + QLatin1Char('/') + QLatin1String(folder))) << folder;
    }
    EXPECT_EQ(shown.value(QStringLiteral("big-backup.tar.gz")), 50'000'000u);
    EXPECT_FALSE(shown.contains(QStringLiteral(".hidden-blob")));
    EXPECT_LE(shown.size(), 10);
    test::waitUntil([&] { return capture(session.display(), window->id, screenshotPath(QStringLiteral("disk-map-top-ten.png"))); },
                    actionDeadlineMs);

    // The link again brings the same window forward.
    ASSERT_TRUE(session.openDiskMap()) << session.log().toStdString();
    EXPECT_EQ(session.count(QStringLiteral("storage window made: diskMapWindow")), 1);
    EXPECT_EQ(session.count(QStringLiteral("storage window shown: diskMapWindow")), 2);
    const QStringList windows = session.tray.xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Rarir Ozev$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(windows.size(), 1) << windows.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(session.count(QStringLiteral("disk map listed:")), 1) << "shown again, it is not scanned again";
}

} // namespace
} // namespace quorvel
