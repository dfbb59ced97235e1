// The real program under a tray host on a virtual display of its own, with a
// fixture home, driven as a user drives it: the tray icon, the overview's
// Storage entry, then on the disks screen the NVMe card (this machine's own
// drive, or "Not Available") and the disk map's link. The disk map comes up
// in front with the focus, the popover closed, and lists the
// home's folders with the sizes `find` gives (regular files, hidden ones
// left out), its Top 10 list shows them, and the link again brings the same
// window forward. What a click hit is read from the program's log; words are
// found on screenshots with tesseract only to know where to click.
//
// And in a fixture home with npm's and Cargo's caches: the disks screen's
// System Data link shows both caches with the four categories this computer
// lacks greyed; with both unticked Reclaim sends nothing, with npm's ticked it
// asks, naming it, and empties only that cache (the catalogue's victim folder
// untouched); the Cleaner tab's link raises the same window, and the disks
// screen's Cloud Sync link opens the sheet saying the drive is not here.
#include "tests/Cleaner/CleanerTestSupport.h"
#include "tests/support/ScreenText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TraySession.h"
#include "tests/support/XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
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
// The cleaners refuse to run as root: a test run by root starts the program as this user.
constexpr uid_t sessionUser = 65534;

// Tesseract takes the disk map's large pale tiles for pictures and skips the
// dark names printed on them; a black-and-white copy of the shot (pale tiles
// white, names black) reads as a person reads it. Same size, so the words'
// places are the window's.
QList<Word> readTileNames(const QString& shot)
{
    QImage grey = QImage(shot).convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return {};
    for (int y = 0; y < grey.height(); ++y) {
        uchar* row = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            row[x] = row[x] < 140 ? 0 : 255;
    }
    const QString blackAndWhite = shot + QStringLiteral(".bw.png");
    return grey.save(blackAndWhite) ? readWords(blackAndWhite) : QList<Word>{};
}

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
    // `home` empty: a temporary home of the session's own.
    explicit StorageSession(const QString& home = {}) : tray(home) {}

    test::TraySession tray;
    QList<Word> words;
    // One picture per test, so runs side by side never read each other's.
    QString shot = screenshotPath(QStringLiteral("storage-e2e-%1.png")
                                      .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())));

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
    bool openDiskMap() { return openLink(QStringLiteral("Visual"), QStringLiteral("storage window shown: diskMapWindow")); }

    // Scrolls the screen down and clicks the link holding `word` until the log holds `shown` once more.
    bool openLink(const QString& word, const QString& shown)
    {
        const qsizetype before = count(shown);
        return showing([&] {
            if (count(shown) > before)
                return true;
            const std::optional<Word> link = findWord(words, word);
            if (!link) {
                test::scrollAt(display(), tray.popover().frame.topLeft() + QPoint(tray.popover().frame.width() - 6, 400), 15);
                return false;
            }
            test::clickAt(display(), at(*link));
            return test::waitUntil([&] { return count(shown) > before; }, perClickMs);
        }, 2 * readDeadlineMs);
    }

    // Starts the desktop and the program: as `sessionUser` when run by root,
    // the home handed over to it first, the files of `keep` (a victim's hard
    // links) aside.
    bool startAsUser(const QString& root, const QSet<ino_t>& keep, std::string& why)
    {
        if (!tray.startDesktop(why))
            return false;
        QString program = QStringLiteral(QUORVEL_APP_PROGRAM);
        QStringList arguments;
        if (::geteuid() == 0) {
            ::chmod(QFile::encodeName(root).constData(), 0755);
            test::handOver(tray.home(), sessionUser, keep);
            arguments = {QStringLiteral("--reuid=%1").arg(sessionUser), QStringLiteral("--regid=%1").arg(sessionUser),
                         QStringLiteral("--clear-groups"), program};
            program = QStringLiteral("setpriv");
        }
        return tray.startProgram(why, program, arguments);
    }

    // A window of the program's named `name`, once it is viewable.
    std::optional<test::XWindow> window(const QString& name)
    {
        std::optional<test::XWindow> found;
        test::waitUntil([&] { return (found = test::viewableWindow(display(), name, [](QSize) { return true; })).has_value(); },
                        actionDeadlineMs);
        return found;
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
        return (window = test::viewableWindow(session.display(), QStringLiteral("Disk Map"), [](QSize) { return true; })).has_value();
    }, actionDeadlineMs));
    // It comes up in front with the focus; the popover closes rather than cover it.
    EXPECT_TRUE(test::waitUntil([&] { return session.tray.inFrontWithFocus(window->id, why); }, actionDeadlineMs)) << why;
    EXPECT_TRUE(test::waitUntil([&] { return !session.tray.popoverShown(); }, actionDeadlineMs)) << session.log().toStdString();
    // Centred on the screen it can cover the popover's link: moved aside, as a user drags it.
    session.tray.xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window->id, QStringLiteral("0"), QStringLiteral("60")});
    window = test::viewableWindow(session.display(), QStringLiteral("Disk Map"), [](QSize) { return true; });
    const QString mapShot = screenshotPath(QStringLiteral("disk-map.png"));
    QList<Word> mapWords;
    ASSERT_TRUE(test::waitUntil([&] {
        if (!capture(session.display(), window->id, mapShot))
            return false;
        mapWords = readTileNames(mapShot);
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
    const QStringList windows = session.tray.xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Disk Map$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(windows.size(), 1) << windows.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(session.count(QStringLiteral("disk map listed:")), 1) << "shown again, it is not scanned again";
}


// The lowest word that holds `text` (a row's name sits below the card's description naming the same tool).
std::optional<Word> lowest(const QList<Word>& words, const QString& text)
{
    std::optional<Word> found;
    for (const Word& w : test::findWords(words, text))
        if (!found || w.box.center().y() > found->box.center().y())
            found = w;
    return found;
}

TEST(SystemDataEndToEnd, OnlyTheTickedCacheIsReclaimedAfterTheQuestionAndNoCloudInspectorIsOffered)
{
    if (const auto missing = test::missingTool({QStringLiteral("Xvfb"), QStringLiteral("trayer"), QStringLiteral("openbox"),
                                                QStringLiteral("xdotool"), QStringLiteral("xwininfo"), QStringLiteral("import"),
                                                QStringLiteral("identify"), QStringLiteral("convert"), QStringLiteral("tesseract"),
                                                QStringLiteral("setpriv")}))
        GTEST_SKIP() << missing->toStdString() << " is not installed (scripts/install-deps.sh)";
    test::FakeHome fake;
    const QString npm = fake.path(QStringLiteral(".npm/_cacache"));
    const QString cargo = fake.path(QStringLiteral(".cargo/registry/cache"));
    fake.write(QStringLiteral(".npm/_cacache/content-v2/sha512/ab/blob"), QByteArray(300000, 'n'));
    fake.write(QStringLiteral(".npm/_cacache/index-v5/cd/entry"), QByteArray(2000, 'i'));
    fake.write(QStringLiteral(".cargo/registry/cache/index.crates.io-1949cf8c6b5b557f/serde-1.0.0.crate"), QByteArray(200000, 'c'));
    // The catalogue's hard cases among npm's, linked into the victim folder beside the home.
    test::buildCatalogue(npm + QStringLiteral("/catalogue"), fake.victim());
    StorageSession session(fake.home());
    const auto removeHome = qScopeGuard([&fake] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), fake.home()}); });
    std::string why;
    ASSERT_TRUE(session.startAsUser(fake.root(), test::inodesBelow(fake.victim()), why)) << why;
    const QByteArray victimBefore = fake.victimFingerprint();
    const QByteArray cargoBefore = test::FakeHome::fingerprint(cargo);
    ASSERT_TRUE(session.tray.openPopover()) << session.log().toStdString();
    ASSERT_TRUE(session.openDisks(why)) << why;

    // The disks screen's link: the window lists both caches and greys the four other categories.
    ASSERT_TRUE(session.openLink(QStringLiteral("X-Ray"), QStringLiteral("storage window shown: systemDataWindow")))
        << session.log().toStdString();
    ASSERT_TRUE(session.tray.waitForLog(QStringLiteral("system data scan finished: 5 categories"), 1, actionDeadlineMs))
        << session.log().toStdString();
    for (const char* line : {"system data category: apfs_snapshots 0 unavailable", "system data category: simulator_runtimes 0 unavailable",
                             "system data category: deleted_user_leftovers 0 unavailable",
                             "system data category: system_logs_diagnostics 0 unavailable", " ~/.npm/_cacache", " ~/.cargo/registry/cache"})
        // Each category's line may reach the log after the scan's last line: wait for it.
        EXPECT_TRUE(session.tray.waitForLog(QLatin1String(line), 1, actionDeadlineMs)) << line << ": " << session.log().toStdString();
    const QString title = QStringLiteral("System Data (Other Storage) X-Ray & Deep Reclaimer");
    std::optional<test::XWindow> xray = session.window(title);
    ASSERT_TRUE(xray.has_value()) << "no System Data window";
    EXPECT_TRUE(test::waitUntil([&] { return session.tray.inFrontWithFocus(xray->id, why); }, actionDeadlineMs)) << why;
    EXPECT_TRUE(test::waitUntil([&] { return !session.tray.popoverShown(); }, actionDeadlineMs)) << session.log().toStdString();
    // Left of the popover, and tall enough for both caches' rows.
    session.tray.xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), xray->id, QStringLiteral("0"), QStringLiteral("30")});
    session.tray.xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), xray->id, QStringLiteral("720"), QStringLiteral("730")});
    const QString listing = screenshotPath(QStringLiteral("system-data-xray.png"));
    QList<Word> words;
    ASSERT_TRUE(test::waitUntil([&] {
        xray = test::viewableWindow(session.display(), title, [](QSize) { return true; });
        if (!xray || !capture(session.display(), xray->id, listing))
            return false;
        words = readWords(listing);
        return lowest(words, QStringLiteral("npm")) && findWord(words, QStringLiteral("Registry"))
            && test::findWords(words, QStringLiteral("available")).size() >= 4;
    }, readDeadlineMs)) << "the window does not show both caches and the greyed categories";
    EXPECT_EQ(session.count(QStringLiteral("storage window made: systemDataWindow")), 1);
    const QPoint origin = xray->frame.topLeft();
    const QPoint npmRow = origin + lowest(words, QStringLiteral("npm"))->box.center();
    const QPoint cargoRow = origin + findWord(words, QStringLiteral("Registry"))->box.center();
    // Reclaim is the purple button in the footer (its white label reads badly).
    const QImage picture(listing);
    QRect purple;
    for (int y = std::max(0, picture.height() - 70); y < picture.height(); ++y)
        for (int x = picture.width() / 2; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.blue() > 170 && c.red() > 120 && c.green() < 130)
                purple |= QRect(x, y, 1, 1);
        }
    ASSERT_GT(purple.width(), 40) << "no Reclaim button in the footer";
    const std::optional<QPoint> reclaimAt = purple.center();
    const QPoint reclaim = origin + *reclaimAt;

    // One click per tick, each waited for in the log (a second click would take it back).
    const auto tick = [&](QPoint at, const QString& expected) {
        const QString selected = QStringLiteral("system data selected:");
        const qsizetype before = session.count(selected);
        // A click lost on a busy display is made again; one that was taken is not.
        if (!test::clickUntil(session.display(), [at] { return at; },
                              [&] { return session.tray.logCount(selected) > before; }, actionDeadlineMs / 4,
                              actionDeadlineMs))
            return false;
        const QString& log = session.log();
        return log.mid(log.lastIndexOf(selected)).section(QLatin1Char('\n'), 0, 0).contains(expected);
    };
    ASSERT_TRUE(tick(npmRow, QStringLiteral("in 1 categories: Rust Cargo Registry Cache"))) << session.log().toStdString();
    ASSERT_TRUE(tick(cargoRow, QStringLiteral("0 bytes in 0 categories:"))) << session.log().toStdString();
    // The category stays ticked with none of its items: Reclaim sends nothing. The
    // click's events come before the next tick's, so anything it started is logged first.
    const qsizetype questionsBefore = session.count(QStringLiteral("asking: Purge"));
    test::clickAt(session.display(), reclaim);
    ASSERT_TRUE(tick(npmRow, QStringLiteral("in 1 categories: npm Cache"))) << session.log().toStdString();
    EXPECT_EQ(session.count(QStringLiteral("asking: Purge")), questionsBefore) << session.log().toStdString();
    EXPECT_FALSE(session.log().contains(QLatin1String("system data reclaim sent:")));

    // The npm cache ticked: Reclaim asks, naming it alone.
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { return reclaim; },
                                 [&] { return session.count(QStringLiteral("asking: Purge")) > questionsBefore; }, perClickMs,
                                 actionDeadlineMs))
        << session.log().toStdString();
    const QString asked = session.log().mid(session.log().lastIndexOf(QLatin1String("asking: Purge"))).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(asked.contains(QLatin1String("npm Cache: "))) << asked.toStdString();
    EXPECT_TRUE(asked.contains(QLatin1String("deleted for good"))) << asked.toStdString();
    EXPECT_FALSE(asked.contains(QLatin1String("Cargo"))) << asked.toStdString();
    std::optional<test::XWindow> question;
    ASSERT_TRUE(test::waitUntil([&] {
        for (const test::XWindow& w : test::xWindows(session.display()))
            if (w.name == QLatin1String("Quorvel") && w.frame.width() > 120 && w.frame.height() > 60 && w.frame.size() != QSize(520, 680)
                && test::isViewable(session.display(), w.id))
                return (question = w).has_value();
        return false;
    }, actionDeadlineMs)) << "no question came up";
    const QString questionShot = screenshotPath(QStringLiteral("system-data-xray-question.png"));
    QDeadlineTimer answering(actionDeadlineMs);
    while (!answering.hasExpired() && session.count(QStringLiteral("answered:")) == 0) {
        question = test::currentPlace(session.display(), *question);
        if (capture(session.display(), question->id, questionShot))
            if (const std::optional<Word> button = lowest(readWords(questionShot), QStringLiteral("Delete")))
                test::clickAt(session.display(), question->frame.topLeft() + button->box.center());
        session.tray.waitForLog(QStringLiteral("answered:"), 1, perClickMs);
    }
    ASSERT_TRUE(session.log().contains(QLatin1String("answered: confirm"))) << session.log().toStdString();
    ASSERT_TRUE(session.tray.waitForLog(QStringLiteral("system data reclaimed:"), 1, actionDeadlineMs)) << session.log().toStdString();
    const QString reclaimed = session.log().mid(session.log().indexOf(QLatin1String("system data reclaimed:"))).section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(reclaimed.contains(QRegularExpression(QStringLiteral("reclaimed: [1-9]\\d* bytes")))) << reclaimed.toStdString();
    EXPECT_TRUE(session.log().contains(QLatin1String("system data reclaim sent: 1 categories: ~/.npm/_cacache\n")))
        << session.log().toStdString();
    // The cache's own files are gone (the catalogue's hard cases may stay: a victim's hard link is not the user's).
    EXPECT_FALSE(QFile::exists(npm + QStringLiteral("/content-v2/sha512/ab/blob")));
    EXPECT_FALSE(QFile::exists(npm + QStringLiteral("/index-v5/cd/entry")));
    EXPECT_EQ(test::FakeHome::fingerprint(cargo), cargoBefore) << "the Cargo cache changed";
    EXPECT_EQ(fake.victimFingerprint(), victimBefore) << "the victim folder changed";
    // The outcome names the bytes.
    const QString outcomeShot = screenshotPath(QStringLiteral("system-data-xray-reclaimed.png"));
    EXPECT_TRUE(test::waitUntil([&] {
        return capture(session.display(), xray->id, outcomeShot) && findWord(readWords(outcomeShot), QStringLiteral("Reclaimed"));
    }, readDeadlineMs)) << "the outcome does not show";

    // The disks screen offers no cloud-sync inspector: Linux has no iCloud queue to show.
    ASSERT_TRUE(session.showing([&] { return findWord(session.words, QStringLiteral("X-Ray")).has_value(); }))
        << "the disks screen's links do not show";
    EXPECT_FALSE(findWord(session.words, QStringLiteral("Resuscitator")).has_value()) << "the cloud-sync inspector is offered";

    // The Cleaner tab's link raises the same window.
    ASSERT_TRUE(session.tray.escapeUntil(session.tray.popover().id, QStringLiteral("back to the overview"), actionDeadlineMs))
        << session.log().toStdString();
    std::optional<Word> cleanerTab;
    ASSERT_TRUE(session.showing([&] {
        for (const Word& w : test::findWords(session.words, QStringLiteral("Cleaner")))
            if (w.box.center().y() < 120)
                cleanerTab = w;
        return cleanerTab.has_value();
    })) << "no Cleaner tab";
    ASSERT_TRUE(test::clickUntil(session.display(), [&] { session.tray.reopen(); return session.at(*cleanerTab); },
                                 [&] { return session.count(QStringLiteral("section shown:")) > 0; }, perClickMs, actionDeadlineMs))
        << session.log().toStdString();
    ASSERT_TRUE(session.openLink(QStringLiteral("X-Ray"), QStringLiteral("storage window shown: systemDataWindow")))
        << session.log().toStdString();
    EXPECT_EQ(session.count(QStringLiteral("storage window made: systemDataWindow")), 1);
    const QStringList windows = session.tray.xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^System Data")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(windows.size(), 1) << windows.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace quorvel
