#include "QuorvelKit/Privacy/ClipboardMonitor.h"

#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>

namespace quorvel {
namespace {

using test::FakeClipboardSource;
using test::FakeFrontmostApplicationControl;

FrontmostApplication monitorApp(const char* id, const char* name)
{
    FrontmostApplication app;
    app.window = 0x400001;
    app.pid = 4242;
    app.bundleIdentifier = QString::fromUtf8(id);
    app.localizedName = QString::fromUtf8(name);
    return app;
}

struct MonitorFixture {
    QTemporaryDir dir;
    FakeClipboardSource clipboard;
    FakeFrontmostApplicationControl frontmost;
    // Every capture and every repeat a second later than the one before.
    std::atomic<int> tick{0};
    std::function<Date()> clock = [this] { return Date::fromUnixSeconds(1000 + tick++); };
    ClipboardVaultEngine vault{QString(), clock};
    Settings settings{dir.filePath(QStringLiteral("settings.ini"))};
    NotificationCenter notifications;
    int posted = 0;
    std::unique_ptr<ClipboardMonitor> monitor;

    MonitorFixture()
    {
        frontmost.front = monitorApp("org.gnome.TextEditor", "Text Editor");
        frontmost.owner = frontmost.front;
        notifications.observe(QString::fromLatin1(ClipboardMonitor::updatedNotification), &notifications,
                              [this](const QVariantMap&) { ++posted; });
        monitor = make();
    }
    std::unique_ptr<ClipboardMonitor> make()
    {
        return std::make_unique<ClipboardMonitor>(ClipboardMonitor::Dependencies{
            clipboard, frontmost, vault, settings, notifications, clock});
    }
    QList<ClipboardItem> items() { return vault.fetchItems(std::nullopt, std::nullopt, false, 100).result(); }
    // One poll, then the saves it started.
    void pollAndSettle(int expectedPosts)
    {
        monitor->poll();
        ASSERT_TRUE(test::waitUntil([&] { return posted >= expectedPosts; })) << posted << " of " << expectedPosts;
    }
};

TEST(ClipboardMonitor, CapturesNewCopiesOnlyAndMergesRepeats)
{
    MonitorFixture f;
    f.clipboard.copyText(QStringLiteral("there before the start"));
    f.monitor->startMonitoring();
    ASSERT_TRUE(f.monitor->isMonitoring());
    f.monitor->poll();

    f.clipboard.copyText(QStringLiteral("hello world"));
    f.pollAndSettle(1);
    f.clipboard.copyText(QStringLiteral("hello world"));
    f.pollAndSettle(2); // posted again for the repeat
    const auto items = f.items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].plainText, QStringLiteral("hello world"));
    EXPECT_EQ(items[0].sourceAppName, QStringLiteral("Text Editor"));
    EXPECT_EQ(items[0].sourceAppBundleID, QStringLiteral("org.gnome.TextEditor"));
    EXPECT_FALSE(items[0].isPinned);

    // Stopped: a copy is never captured, not even after a restart.
    f.monitor->toggleMonitoring();
    EXPECT_FALSE(f.monitor->isMonitoring());
    f.clipboard.copyText(QStringLiteral("while stopped"));
    f.monitor->toggleMonitoring();
    f.monitor->poll();
    f.clipboard.copyText(QStringLiteral("after restart"));
    f.pollAndSettle(3);
    EXPECT_EQ(f.items().size(), 2);
}

// Between copies the monitor runs nothing: it listens to the clipboard's
// change handler while monitoring, and a copy is captured without a poll.
TEST(ClipboardMonitor, ListensForChangesInsteadOfPolling)
{
    MonitorFixture f;
    EXPECT_FALSE(f.clipboard.changeHandler) << "not monitoring: not listening";
    f.monitor->startMonitoring();
    ASSERT_TRUE(f.clipboard.changeHandler);

    f.clipboard.copyText(QStringLiteral("one"));
    f.clipboard.copyText(QStringLiteral("two")); // in the same turn of the event loop: one look
    ASSERT_TRUE(test::waitUntil([&] { return f.posted >= 1; }));
    ASSERT_EQ(f.items().size(), 1);
    EXPECT_EQ(f.items()[0].plainText, QStringLiteral("two"));

    f.monitor->stopMonitoring();
    EXPECT_FALSE(f.clipboard.changeHandler);
    f.monitor->startMonitoring();
    f.monitor.reset();
    EXPECT_FALSE(f.clipboard.changeHandler) << "a monitor that goes stops listening";
}

TEST(ClipboardMonitor, RefusesIgnoredProgramsSecretsAndBlankText)
{
    MonitorFixture f;
    f.monitor->toggleIgnoreApp(QStringLiteral("org.gnome.TextEditor"));
    f.monitor->startMonitoring();
    f.clipboard.copyText(QStringLiteral("from an ignored program"));
    f.monitor->poll();

    f.frontmost.owner = monitorApp("org.gnome.Terminal", "Terminal");
    f.clipboard.copyText(QStringLiteral("token ghp_0123456789abcdefghijABCDEFGHIJ012345"));
    f.monitor->poll();
    f.clipboard.copyText(QStringLiteral("hunter2"),
                         {QStringLiteral("text/plain"), QStringLiteral("x-kde-passwordManagerHint")});
    f.monitor->poll();
    f.clipboard.copyText(QStringLiteral("  \n\t \n"));
    f.monitor->poll();
    f.frontmost.owner = monitorApp("org.keepassxc.KeePassXC", "KeePassXC");
    f.clipboard.copyText(QStringLiteral("plain words"));
    f.monitor->poll();

    // An owner that cannot be told: the entry names nobody (the row says
    // "Unknown"), and the program in front is still checked against the
    // ignore list.
    f.frontmost.owner.reset();
    f.frontmost.front = monitorApp("org.gnome.TextEditor", "Text Editor");
    f.clipboard.copyText(QStringLiteral("copied by whom"));
    f.monitor->poll();
    f.frontmost.front.reset();
    f.clipboard.copyText(QStringLiteral("the next copy"));
    f.pollAndSettle(1);
    const auto items = f.items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].plainText, QStringLiteral("the next copy"));
    EXPECT_EQ(items[0].sourceAppName, std::nullopt);
    EXPECT_EQ(f.posted, 1);
}

// The focused window is not who copied: a copy made by a program in the
// background is credited to it, and this program's own copies (a screenshot
// it put on the clipboard) to Quorvel.
TEST(ClipboardMonitor, CreditsTheClipboardsOwnerNotTheFocusedWindow)
{
    MonitorFixture f;
    f.monitor->startMonitoring();
    f.frontmost.front = monitorApp("xterm", "XTerm");
    FrontmostApplication editor = monitorApp("org.gimp.GIMP", "GNU Image Manipulation Program");
    editor.pid = 5151;
    f.frontmost.owner = editor;
    f.clipboard.copyText(QStringLiteral("copied in the background"));
    f.pollAndSettle(1);
    FrontmostApplication self = monitorApp("feh", "Feh"); // as the desktop would name this process
    self.pid = static_cast<qint32>(QCoreApplication::applicationPid());
    f.frontmost.owner = self;
    f.clipboard.copyText(QStringLiteral("a screenshot of ours"));
    f.pollAndSettle(2);
    const auto items = f.items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].sourceAppName, QStringLiteral("GNU Image Manipulation Program"));
    EXPECT_EQ(items[1].sourceAppBundleID, QStringLiteral("org.gimp.GIMP"));
    EXPECT_EQ(items[0].sourceAppName, QStringLiteral("Quorvel"));
}

TEST(ClipboardMonitor, SkipsItsOwnWriteOnly)
{
    MonitorFixture f;
    f.monitor->startMonitoring();
    ClipboardItem item;
    item.type = ClipboardItemType::text;
    item.plainText = QStringLiteral("from the vault");
    item.rtfData = QByteArray("{\\rtf1 from the vault}");
    f.monitor->copyOnly(item);
    f.monitor->poll(); // the monitor's own change
    f.clipboard.copyText(QStringLiteral("the user's copy"));
    f.pollAndSettle(1);
    const auto items = f.items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].plainText, QStringLiteral("the user's copy"));

    // A user's copy inside the same interval as the monitor's own write is one
    // change for the poll, and skipped with it.
    f.monitor->copyOnly(item);
    f.clipboard.copyText(QStringLiteral("lost in the same interval"));
    f.monitor->poll();
    f.clipboard.copyText(QStringLiteral("captured again"));
    f.pollAndSettle(2);
    EXPECT_EQ(f.items().size(), 2);
}

TEST(ClipboardMonitor, CapturesFilesImagesAndText)
{
    MonitorFixture f;
    f.monitor->startMonitoring();
    ClipboardContent files;
    files.types = {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")};
    files.plainText = QStringLiteral("/home/me/a.txt");
    files.urls = {QUrl::fromLocalFile(QStringLiteral("/home/me/a.txt")),
                  QUrl::fromLocalFile(QStringLiteral("/home/me/Photos/")),
                  QUrl::fromLocalFile(QStringLiteral("/home/me/c d.pdf"))};
    f.clipboard.copy(files);
    f.pollAndSettle(1);

    ClipboardContent image;
    image.types = {QStringLiteral("image/png")};
    image.image = ClipboardImage{QSize(640, 480), [] { return std::optional<QByteArray>(QByteArray(1234, 'p')); }, {}};
    f.clipboard.copy(image);
    f.pollAndSettle(2);
    f.clipboard.copy(image); // images never merge
    f.pollAndSettle(3);

    ClipboardContent text;
    text.types = {QStringLiteral("text/plain"), QStringLiteral("text/rtf")};
    text.plainText = QStringLiteral("  #a1b2c3\n");
    text.rtfData = QByteArray("{\\rtf1 #a1b2c3}");
    f.clipboard.copy(text);
    f.pollAndSettle(4);

    const auto items = f.items();
    ASSERT_EQ(items.size(), 4);
    const ClipboardItem& color = items[0];
    EXPECT_EQ(color.type, ClipboardItemType::color);
    EXPECT_EQ(color.plainText, QStringLiteral("  #a1b2c3\n")); // as read
    EXPECT_EQ(color.colorHex, QStringLiteral("#a1b2c3"));
    EXPECT_EQ(color.rtfData, text.rtfData);
    EXPECT_EQ(color.charCount, 7);
    EXPECT_EQ(items[1].type, ClipboardItemType::image);
    EXPECT_EQ(items[1].previewText, QStringLiteral("Image (640 \u00d7 480 px)"));
    EXPECT_EQ(items[1].charCount, 1234);
    EXPECT_EQ(items[1].plainText, std::nullopt);
    const ClipboardItem& copiedFiles = items[3];
    EXPECT_EQ(copiedFiles.type, ClipboardItemType::file);
    EXPECT_EQ(copiedFiles.previewText, QStringLiteral("3 Files: a.txt, Photos, c d.pdf"));
    EXPECT_EQ(copiedFiles.plainText, QStringLiteral("/home/me/a.txt"));
    EXPECT_EQ(copiedFiles.charCount, 3);
    EXPECT_EQ(copiedFiles.fileURLs, files.urls);
}

TEST(ClipboardMonitor, BuildsItemsByTheTable)
{
    const ClipboardItem one = ClipboardMonitor::fileItem({QUrl::fromLocalFile(QStringLiteral("/tmp/report.pdf"))});
    EXPECT_EQ(one.previewText, QStringLiteral("File: report.pdf"));
    EXPECT_EQ(one.charCount, 1);

    const ClipboardItem unencoded = ClipboardMonitor::imageItem(QSize(3, 2), std::nullopt);
    EXPECT_EQ(unencoded.imageData, std::nullopt);
    EXPECT_EQ(unencoded.charCount, 0);

    // The preview holds the first 200 characters with line feeds as spaces;
    // a flag with its two code points counts as one character.
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
    const QString text = QStringLiteral("\n line one\nline two ") + flag + QString(300, QLatin1Char('x')) + u' ';
    const auto item = ClipboardMonitor::textItem(text, std::nullopt);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->type, ClipboardItemType::text);
    EXPECT_EQ(item->plainText, text);
    EXPECT_EQ(item->charCount, 18 + 1 + 300);
    EXPECT_EQ(item->previewText, QStringLiteral("line one line two ") + flag + QString(181, QLatin1Char('x')));
    EXPECT_FALSE(ClipboardMonitor::textItem(QStringLiteral(" \n "), std::nullopt));
}

TEST(ClipboardMonitor, ClassifiesText)
{
    struct Case {
        const char* text;
        ClipboardItemType type;
    };
    using T = ClipboardItemType;
    const Case cases[] = {
        {"", T::text},
        {"hello", T::credential},
        {"hello world", T::text},
        {"a", T::text},
        {"@", T::credential},
        {"\\", T::credential},
        {"abcdefghijabcdefghijabcdefghijabcdefghij", T::text}, // 40 characters
        {"abcdefghijabcdefghij@bcdefghijabcdefghij", T::credential},
        {"#fff", T::color},
        {"#a1b2c3ff", T::color},
        {"#ffff", T::credential},
        {"#a1zzzz", T::color}, // only the start is read as a number
        {"#zzz", T::credential},
        {"https://example.com/path?q=1", T::link},
        {"http://localhost:8080", T::link},
        {"https://exa mple.com", T::text},
        {"HTTPS://example.com", T::credential},
        {"let x = 1", T::code},
        {"SELECT * FROM t", T::code},
        {"{ a }", T::text},
        {"if (a) {\n  b();\n}", T::code},
        {"<br\n/>", T::code},
        {"  token123  ", T::credential},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardMonitor::classifyTextType(QString::fromUtf8(c.text)), c.type) << c.text;
}

TEST(ClipboardMonitor, CopiesAndPastesItemsBack)
{
    MonitorFixture f;
    ClipboardItem text;
    text.type = ClipboardItemType::code;
    text.plainText = QStringLiteral("let x = 1");
    text.rtfData = QByteArray("{\\rtf1 let}");
    f.monitor->copyOnly(text);
    f.monitor->copyOnly(text, true);
    f.monitor->setPasteAsPlainText(true);
    f.monitor->copyOnly(text);

    ClipboardItem files;
    files.type = ClipboardItemType::file;
    files.plainText = QStringLiteral("/tmp/a");
    f.monitor->copyOnly(files); // no URLs: the clipboard is left empty
    ClipboardItem image;
    image.type = ClipboardItemType::image;
    image.imageData = QByteArray("png bytes");
    f.monitor->copyOnly(image);

    ASSERT_EQ(f.clipboard.writes.size(), 5);
    EXPECT_EQ(f.clipboard.writes[0].rtfData, text.rtfData);
    EXPECT_EQ(f.clipboard.writes[1].rtfData, std::nullopt);
    EXPECT_EQ(f.clipboard.writes[1].plainText, text.plainText);
    EXPECT_EQ(f.clipboard.writes[2].rtfData, std::nullopt);
    EXPECT_EQ(f.clipboard.writes[3], ClipboardWrite{});
    EXPECT_EQ(f.clipboard.writes[4].pngImage, image.imageData);

    FrontmostApplication target = monitorApp("org.gnome.Terminal", "Terminal");
    target.window = 0x600002;
    QList<bool> finished;
    QObject::connect(f.monitor.get(), &ClipboardMonitor::pasteFinished, [&](bool typed) { finished.append(typed); });
    EXPECT_EQ(f.monitor->pasteItem(text, target), std::nullopt);
    EXPECT_EQ(f.frontmost.activations, QList<FrontmostApplication>{target});
    ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished, QList<bool>{true});
    EXPECT_EQ(f.frontmost.pasteKeystrokes, 1);
    EXPECT_EQ(f.clipboard.writes.last().rtfData, std::nullopt); // plain mode

    f.frontmost.unavailable = QStringLiteral("Pasting into another window needs an X11 session");
    EXPECT_EQ(f.monitor->pasteItem(text, target), f.frontmost.unavailable);
    EXPECT_EQ(f.clipboard.writes.size(), 7); // copied all the same
}

// A keystroke goes only into the window the user came from, and only once the
// desktop reports it active; otherwise the item is on the clipboard and nothing
// is typed into whatever window is in front.
TEST(ClipboardMonitor, TypesThePasteOnlyIntoTheTargetOnceItIsActive)
{
    ClipboardItem text;
    text.type = ClipboardItemType::text;
    text.plainText = QStringLiteral("hello");
    FrontmostApplication target = monitorApp("org.gnome.Terminal", "Terminal");
    target.window = 0x600002;

    {
        SCOPED_TRACE("no target");
        MonitorFixture f;
        EXPECT_EQ(f.monitor->pasteItem(text, std::nullopt), ClipboardMonitor::copiedOnlyNotice());
        EXPECT_TRUE(f.frontmost.activations.isEmpty());
        EXPECT_EQ(f.clipboard.writes.size(), 1);
        EXPECT_EQ(f.clipboard.writes[0].plainText, text.plainText);
        QCoreApplication::processEvents();
        EXPECT_EQ(f.frontmost.pasteKeystrokes, 0);
    }
    {
        SCOPED_TRACE("the window manager never brings the target to the front");
        MonitorFixture f;
        f.frontmost.activationRaises = false;
        QList<bool> finished;
        QObject::connect(f.monitor.get(), &ClipboardMonitor::pasteFinished,
                         [&](bool typed) { finished.append(typed); });
        EXPECT_EQ(f.monitor->pasteItem(text, target), std::nullopt);
        ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
        EXPECT_EQ(finished, QList<bool>{false});
        EXPECT_EQ(f.frontmost.pasteKeystrokes, 0);
        EXPECT_EQ(f.clipboard.writes.size(), 1); // copied all the same
    }
    {
        SCOPED_TRACE("the target comes to the front a little later");
        MonitorFixture f;
        f.frontmost.activationRaises = false;
        QList<bool> finished;
        QObject::connect(f.monitor.get(), &ClipboardMonitor::pasteFinished,
                         [&](bool typed) { finished.append(typed); });
        EXPECT_EQ(f.monitor->pasteItem(text, target), std::nullopt);
        f.frontmost.front = target; // the window manager got to it
        ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
        EXPECT_EQ(finished, QList<bool>{true});
        EXPECT_EQ(f.frontmost.pasteKeystrokes, 1);
    }
    {
        SCOPED_TRACE("a second paste replaces one still waiting");
        MonitorFixture f;
        f.frontmost.activationRaises = false;
        QList<bool> finished;
        QObject::connect(f.monitor.get(), &ClipboardMonitor::pasteFinished,
                         [&](bool typed) { finished.append(typed); });
        f.monitor->pasteItem(text, target);
        EXPECT_EQ(f.monitor->pasteItem(text, std::nullopt), ClipboardMonitor::copiedOnlyNotice());
        EXPECT_EQ(finished, QList<bool>{false});
        f.frontmost.front = target;
        QCoreApplication::processEvents();
        EXPECT_EQ(f.frontmost.pasteKeystrokes, 0);
    }
}

TEST(ClipboardMonitor, KeepsItsSettingsAndSaysWhenCaptureIsUnavailable)
{
    MonitorFixture f;
    f.monitor->setPasteAsPlainText(true);
    f.monitor->toggleIgnoreApp(QStringLiteral("a"));
    f.monitor->toggleIgnoreApp(QStringLiteral("b"));
    f.monitor->toggleIgnoreApp(QStringLiteral("a"));
    EXPECT_TRUE(f.monitor->isAppIgnored(QStringLiteral("b")));
    EXPECT_FALSE(f.monitor->isAppIgnored(QStringLiteral("")));
    EXPECT_FALSE(f.monitor->isAppIgnored(std::nullopt));

    f.clipboard.unavailable = QStringLiteral("Clipboard capture needs an X11 session");
    auto again = f.make();
    EXPECT_TRUE(again->pasteAsPlainText());
    EXPECT_EQ(again->ignoredBundleIDs(), QStringList{QStringLiteral("b")});
    again->startMonitoring();
    EXPECT_FALSE(again->isMonitoring());
    EXPECT_EQ(again->captureUnavailableReason(), f.clipboard.unavailable);
}

} // namespace
} // namespace quorvel
