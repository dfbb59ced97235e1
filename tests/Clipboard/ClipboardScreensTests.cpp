/*
 * Runs the clipboard screens as real widgets over a vault, a fake clipboard and a fake window
 * manager, all bundled in a rig with a clock that stands still. Entries are saved first, a view or
 * controller is then built on the rig, and the tests wait for its lists to load before they look
 * at rows, selection or texts. Pasting is followed from the click through the monitor to the
 * fakes, which record writes, activated windows and keystrokes. The last test draws the screen
 * states in several languages onto one picture.
 */
#include "Quorvel/Clipboard/ClipboardMenuBarPopoverView.h"
#include "Quorvel/Clipboard/ClipboardPreview.h"
#include "Quorvel/Clipboard/ClipboardRow.h"
#include "Quorvel/Clipboard/ClipboardStatusItemController.h"
#include "Quorvel/Clipboard/ClipboardVaultView.h"
#include "Quorvel/Clipboard/ClipboardVaultWindowController.h"
#include "QuorvelWidgets/Views/ConfirmationSheet.h"
#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/ClipboardMonitor.h"
#include "QuorvelKit/Privacy/ClipboardVaultEngine.h"
#include "tests/Shell/HubFakes.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <QWindow>

namespace quorvel {
namespace {

// The window the user is taken to come from. Its process id differs from the 77 used as this
// program's own, so it counts as a foreign window.
const FrontmostApplication editor{0x400001, 4242, QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor")};

// Draws a gradient and encodes it as PNG in memory, so no picture file is needed. Red grows from
// left to right and blue falls from top to bottom: at 320 × 200, red runs from 40 to 239 and blue
// from 200 to 51.
QByteArray pngBytes(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x * 200 / size.width(), 90, 200 - y * 150 / size.height()));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The same picture with its header claiming `width` × `height` pixels (the
// header's checksum made to match), as a hostile or broken copy would.
QByteArray withClaimedSize(QByteArray png, quint32 width, quint32 height)
{
    // PNG stores numbers with the highest byte first, so 30000, which is 0x7530, is written as 00
    // 00 75 30.
    const auto put = [&png](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
    };
    // The signature takes 8 bytes and the chunk's length and type 8 more, so the width starts at
    // byte 16 and the height at byte 20.
    put(16, width);
    put(20, height);
    // CRC-32 of the chunk's type and data (IHDR: bytes 12 to 28).
    quint32 crc = 0xFFFFFFFF;
    // Covers 17 bytes, the 4 of the type and the 13 of the data. The length field before them is
    // not part of the checksum.
    for (int i = 12; i < 29; ++i) {
        crc ^= quint8(png[i]);
        // Takes the low bit out first, as the reflected polynomial needs. The subtraction turns
        // that bit into a mask of all ones or all zeros, so the polynomial is applied only when
        // the bit was set.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    // The checksum is stored inverted, right after the data. With the old value left in place, a
    // decoder could refuse the picture for its checksum, and the claimed size would go untested.
    put(29, ~crc);
    return png;
}

// A vault in a temporary folder (or in memory), a monitor over a fake
// clipboard and a fake window manager, and settings of their own.
struct Rig {
    // Comes first because the vault and the settings take their paths from it. Members are
    // destroyed in reverse order, so the folder is removed after both of them are gone.
    QTemporaryDir dir;
    test::FakeClipboardSource clipboard;
    test::FakeFrontmostApplicationControl frontmost;
    Date now = Date::fromUnixSeconds(1'700'000'000);
    // Reads the member on every call, so vault, monitor and views share one time and a test can
    // move it by changing now. It captures this, so a rig must stay where it was built.
    std::function<Date()> clock = [this] { return now; };
    ClipboardVaultEngine vault;
    Settings settings{dir.filePath(QStringLiteral("quorvel.conf"))};
    NotificationCenter notifications;
    // Built from the members above it, so it has to stay below them.
    ClipboardMonitor monitor{{clipboard, frontmost, vault, settings, notifications, clock}};

    // Without a file the vault is given a null path, which is how the memory-only screen is
    // produced.
    explicit Rig(bool onFile = true)
        : vault(onFile ? dir.filePath(QStringLiteral("clipboard_vault.sqlite")) : QString(), clock)
    {
    }

    // Saves one entry dated the given number of seconds before the rig's time and waits for the
    // vault to finish, so a view loaded afterwards can find it. The text serves as both content
    // and preview, and its length as the character count. The returned copy carries the identifier
    // that tests select by.
    ClipboardItem save(ClipboardItemType type, const QString& text, double ago = 0, bool pinned = false)
    {
        ClipboardItem item;
        item.id = QUuid::createUuid();
        item.type = type;
        item.plainText = text;
        item.previewText = text;
        item.charCount = text.size();
        item.sourceAppName = QStringLiteral("Text Editor");
        item.createdAt = now.addingSeconds(-ago);
        item.isPinned = pinned;
        EXPECT_TRUE(vault.saveItem(item).result());
        return item;
    }
    // Stores one entry of each of seven kinds with clearly separate ages, from 30 to 400000
    // seconds, so their order by time is never a tie. Only the code entry is pinned.
    void saveEveryKind()
    {
        save(ClipboardItemType::text, QStringLiteral("Meeting notes: bring the <b>agenda</b>"), 30);
        save(ClipboardItemType::credential, QStringLiteral("sk-live-4f9a8b7c6d5e4f3a"), 300);
        save(ClipboardItemType::code, QStringLiteral("for (auto& x : xs) total += x;"), 4000, true);
        save(ClipboardItemType::link, QStringLiteral("https://example.org/docs"), 90000);
        // Colour, picture and file entries are filled in by hand, because save sets neither a
        // colour value, nor image data, nor file addresses.
        ClipboardItem color;
        color.id = QUuid::createUuid();
        color.type = ClipboardItemType::color;
        color.plainText = color.previewText = QStringLiteral("#ff375f");
        color.colorHex = QStringLiteral("#ff375f");
        color.charCount = 7;
        color.createdAt = now.addingSeconds(-200000);
        vault.saveItem(color).waitForFinished();
        ClipboardItem image;
        image.id = QUuid::createUuid();
        image.type = ClipboardItemType::image;
        image.previewText = QStringLiteral("Image 320 × 200");
        image.imageData = pngBytes({320, 200});
        image.createdAt = now.addingSeconds(-300000);
        vault.saveItem(image).waitForFinished();
        ClipboardItem file;
        file.id = QUuid::createUuid();
        file.type = ClipboardItemType::file;
        file.plainText = QStringLiteral("/home/user/report.pdf");
        file.previewText = QStringLiteral("report.pdf + 1 more");
        // Two files, which agrees with the preview text of one name and 1 more.
        file.fileURLs = QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/home/user/report.pdf")),
                                    QUrl::fromLocalFile(QStringLiteral("/home/user/photo.jpg"))};
        file.createdAt = now.addingSeconds(-400000);
        vault.saveItem(file).waitForFinished();
    }

    // Hands out pointers into the rig and callbacks that capture it, so the rig must outlive the
    // view. The tests declare the rig first for that reason.
    ClipboardVaultView::Dependencies viewDependencies()
    {
        ClipboardVaultView::Dependencies d;
        d.vault = &vault;
        d.monitor = &monitor;
        d.settings = &settings;
        // No target window is passed here; pasting into a known window is tested through the
        // controllers instead.
        d.paste = [this](const ClipboardItem& item) { return monitor.pasteItem(item, std::nullopt); };
        // Goes straight to the fake clipboard and not through the monitor.
        d.copyText = [this](const QString& text) {
            ClipboardWrite write;
            write.plainText = text;
            clipboard.write(write);
        };
        d.clock = clock;
        return d;
    }
};

// Waits for loading to end as well as for the count, since a list from before the reload could
// already have the expected size.
bool listed(ClipboardVaultView& view, int count)
{
    return test::waitUntil([&] { return !view.query().isLoading() && view.items().size() == count; });
}

TEST(ClipboardVaultView, ListsFindsPinsAndDeletesEntries)
{
    Rig rig;
    // The identifier is kept because this entry is later selected, pinned and deleted by it. At 10
    // seconds it is older than the credential at 5, so it starts in second place.
    const ClipboardItem text = rig.save(ClipboardItemType::text, QStringLiteral("alpha text"), 10);
    rig.save(ClipboardItemType::credential, QStringLiteral("s3cret-token-value"), 5);
    ClipboardVaultView view(rig.viewDependencies());
    view.reload();
    ASSERT_TRUE(listed(view, 2));
    ASSERT_EQ(view.rows().size(), 2);
    // The secret has 18 characters, but the mask stops at 14 bullets.
    EXPECT_EQ(view.rows()[0]->titleText(), QString(14, QChar(0x2022))) << "credentials start masked";
    EXPECT_EQ(view.rows()[0]->shortcutText(), QStringLiteral("Ctrl+1"));
    EXPECT_EQ(view.selectedItem()->type, ClipboardItemType::credential) << "the first entry is selected";
    EXPECT_EQ(view.captureText(), QStringLiteral("Paused"));
    rig.monitor.startMonitoring();
    // Checked without waiting: the text has to follow the monitor as soon as it starts.
    EXPECT_EQ(view.captureText(), QStringLiteral("Secret Filter Active"));

    // Unmasking is remembered for the next view.
    view.setMasksCredentials(false);
    // The rows change without a reload, and the choice is then read back from the settings, where
    // a later view would find it.
    EXPECT_EQ(view.rows()[0]->titleText(), QStringLiteral("s3cret-token-value"));
    EXPECT_FALSE(ClipboardHistoryQuery::masksCredentials(rig.settings));

    // Ctrl+P pins the selected entry, which then leads the list.
    view.select(text.id);
    QTest::keyClick(&view, Qt::Key_P, Qt::ControlModifier);
    // Pinning goes through the vault, so the new order has to be waited for. The older entry can
    // reach first place only by being pinned.
    ASSERT_TRUE(test::waitUntil([&] { return !view.items().isEmpty() && view.items().first().isPinned; }));
    EXPECT_EQ(view.items().first().id, text.id);
    EXPECT_EQ(view.selectedItem()->id, text.id) << "the selection follows the entry";

    view.setSearchText(QStringLiteral("zzz <i>"));
    // Waits for the answer to this very search; an empty list alone could belong to an earlier
    // state. The angle brackets check that the text is shown as typed.
    ASSERT_TRUE(test::waitUntil([&] { return view.query().answeredSearch() == QStringLiteral("zzz <i>"); }));
    EXPECT_EQ(view.emptyStateText(), QStringLiteral("No entries match “zzz <i>”"));
    EXPECT_FALSE(view.selectedItem());
    view.setSearchText(QString());
    ASSERT_TRUE(listed(view, 2));

    view.select(text.id);
    view.deleteSelected();
    ASSERT_TRUE(listed(view, 1));
    // The deleted entry held the selection, so it has to pass to the one that remains.
    EXPECT_EQ(view.selectedItem()->type, ClipboardItemType::credential);
}

TEST(ClipboardVaultView, ClearAllAsksFirstAndKeepsPinnedEntries)
{
    Rig rig;
    rig.save(ClipboardItemType::text, QStringLiteral("one"));
    rig.save(ClipboardItemType::text, QStringLiteral("two"));
    rig.save(ClipboardItemType::text, QStringLiteral("kept"), 0, true);
    ClipboardVaultView view(rig.viewDependencies());
    view.reload();
    ASSERT_TRUE(listed(view, 3));

    view.clearAll();
    // The question is not there as soon as clearAll returns, so the test waits for it to appear.
    ASSERT_TRUE(test::waitUntil([&] { return view.clearQuestion() != nullptr; }));
    ConfirmationSheet* question = view.clearQuestion();
    EXPECT_EQ(question->detail(), QStringLiteral("Delete 2 entries? Pinned entries stay. This cannot be undone."));
    // Return and Escape both lead to Cancel, so neither key can delete the history by accident.
    EXPECT_EQ(question->defaultButton(), question->escapeButton());
    EXPECT_EQ(question->defaultButton()->objectName(), QStringLiteral("cancelClear"));
    question->defaultButton()->click();
    EXPECT_EQ(view.clearQuestion(), nullptr);
    // Loads again from the vault, because the old list on screen would not prove that nothing was
    // deleted.
    view.reload();
    ASSERT_TRUE(listed(view, 3)) << "Cancel leaves the entries";

    view.clearAll();
    ASSERT_TRUE(test::waitUntil([&] { return view.clearQuestion() != nullptr; }));
    view.clearQuestion()->findChild<QPushButton*>(QStringLiteral("confirmClear"))->click();
    ASSERT_TRUE(listed(view, 1));
    EXPECT_TRUE(view.items().first().isPinned);
    // Waited for separately, as the notice need not appear at the same moment as the shorter list.
    ASSERT_TRUE(test::waitUntil([&] { return view.toastText() == QStringLiteral("History cleared"); }));
}

TEST(ClipboardVaultWindowController, OneWindowThatPastesBackOrOnlyCopies)
{
    Rig rig;
    const ClipboardItem item = rig.save(ClipboardItemType::text, QStringLiteral("paste me"));
    // Each block below builds its own controller over the same rig, so the second starts without a
    // remembered window.
    const auto make = [&] {
        ClipboardVaultWindowController::Dependencies d;
        d.vault = &rig.vault;
        d.monitor = &rig.monitor;
        d.frontmost = &rig.frontmost;
        d.settings = &rig.settings;
        d.clock = rig.clock;
        // Matches the process id of the quorvel window set in front later, which is how the
        // controller can tell its own window from others.
        d.ownPid = 77;
        return std::make_unique<ClipboardVaultWindowController>(std::move(d));
    };
    {
        SCOPED_TRACE("a known window");
        auto controller = make();
        controller->hide(); // before any window exists: nothing
        EXPECT_EQ(controller->window(), nullptr);
        // Set before show, because the target is taken from whatever is in front when the vault
        // opens.
        rig.frontmost.front = editor;
        controller->show();
        QWidget* window = controller->window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(680, 460));
        EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
        // Shown again while this program is in front: the same window, the same target.
        rig.frontmost.front = FrontmostApplication{0x900001, 77, QStringLiteral("quorvel"), std::nullopt};
        controller->show();
        EXPECT_EQ(controller->window(), window);
        EXPECT_EQ(controller->previousApp(), editor);
        QList<bool> finished;
        // The monitor outlives this block, while the handler writes to a list that ends with it.
        // Tying the connection to this object removes the handler in time.
        QObject context;
        QObject::connect(&rig.monitor, &ClipboardMonitor::pasteFinished, &context,
                         [&](bool typed) { finished.append(typed); });
        // No value means there is no notice to show, since the target is known and the paste goes
        // ahead.
        EXPECT_EQ(controller->paste(item), std::nullopt);
        EXPECT_FALSE(controller->isVisible()) << "the window goes before the paste";
        // The paste finishes later through a signal, so activations and keystrokes are counted
        // only after it.
        ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
        EXPECT_EQ(rig.frontmost.activations, QList<FrontmostApplication>{editor});
        EXPECT_EQ(rig.frontmost.pasteKeystrokes, 1);
        controller->toggle();
        EXPECT_TRUE(controller->isVisible());
        controller->toggle();
        EXPECT_FALSE(controller->isVisible());
    }
    {
        SCOPED_TRACE("no window in front");
        // The fakes are shared with the block above, so its activation and keystroke are cleared
        // before new ones are counted.
        rig.frontmost.activations.clear();
        rig.frontmost.pasteKeystrokes = 0;
        rig.frontmost.front.reset();
        auto controller = make();
        controller->show();
        EXPECT_EQ(controller->previousApp(), std::nullopt);
        EXPECT_EQ(controller->paste(item), ClipboardMonitor::copiedOnlyNotice());
        EXPECT_TRUE(controller->isVisible()) << "the window stays to say so";
        EXPECT_TRUE(rig.frontmost.activations.isEmpty());
        // Lets queued work run first, so that a keystroke sent late would still be noticed.
        QCoreApplication::processEvents();
        EXPECT_EQ(rig.frontmost.pasteKeystrokes, 0);
        EXPECT_EQ(rig.clipboard.writes.last().plainText, QStringLiteral("paste me"));
        // The view shows the notice the same way for Return.
        controller->view()->reload();
        // Return acts on the selected entry, so the list has to be loaded before the key is sent.
        ASSERT_TRUE(listed(*controller->view(), 1));
        QTest::keyClick(controller->view(), Qt::Key_Return);
        EXPECT_EQ(controller->view()->toastText(), ClipboardMonitor::copiedOnlyNotice());
        EXPECT_EQ(rig.frontmost.pasteKeystrokes, 0);
    }
    // Centred across, (1920 - 680) / 2 = 620, and 60 pixels above the middle of the available
    // area: 30 + 525 - 230 - 60 = 265. The 30 is the top of that area and must be added, or the
    // window would sit too high.
    EXPECT_EQ(ClipboardVaultWindowController::position(QRect(0, 30, 1920, 1050), QSize(680, 460)),
              QPoint(620, 30 + 525 - 230 - 60));
}

// The open vault is made again in a new language, over the same history.
TEST(ClipboardVaultWindowController, ChangesLanguageWhileOpen)
{
    Rig rig;
    rig.save(ClipboardItemType::text, QStringLiteral("kept"));
    ClipboardVaultWindowController::Dependencies d;
    d.vault = &rig.vault;
    d.monitor = &rig.monitor;
    d.frontmost = &rig.frontmost;
    d.settings = &rig.settings;
    d.clock = rig.clock;
    ClipboardVaultWindowController controller(std::move(d));
    controller.show();
    // A guarded pointer turns null when the view is destroyed, so the test can ask about the old
    // view without touching freed memory.
    const QPointer<ClipboardVaultView> before = controller.view();
    {
        // The language is bound to this block, so later tests do not run in German.
        const test::InterfaceLanguage german(QStringLiteral("de"));
        const QString title = german.translation("Clipboard Vault");
        // Without a translation there would be no German title to recognise, and the wait below
        // would prove nothing.
        ASSERT_FALSE(title.isEmpty());
        ASSERT_TRUE(test::waitUntil([&] { return controller.window()->windowTitle() == title; }));
        EXPECT_TRUE(before.isNull()) << "the view made in English is gone";
        EXPECT_TRUE(controller.isVisible());
        // The view is fetched anew, because the one made before the change no longer exists. Its
        // single entry shows that the history was carried over.
        controller.view()->reload();
        EXPECT_TRUE(listed(*controller.view(), 1));
    }
}

// Pictures are decoded scaled and within a memory bound; a broken one or one
// whose header claims more pixels than the bound allows gives nothing, so the
// kind's symbol stays.
TEST(ClipboardPreview, DecodesScaledAndRefusesBrokenOrOversizedPictures)
{
    const QByteArray png = pngBytes({320, 200});
    const std::optional<ClipboardPreview::Decoded> preview = ClipboardPreview::decode(png, {160, 220});
    ASSERT_TRUE(preview);
    // Half size fits the width of 160 and keeps the proportions, so the height is 100 and not the
    // 220 allowed. The original size is reported beside it.
    EXPECT_EQ(preview->image.size(), QSize(160, 100));
    EXPECT_EQ(preview->pixelSize, QSize(320, 200));
    const std::optional<QImage> badge = ClipboardPreview::thumbnail(png, 48);
    ASSERT_TRUE(badge);
    // A badge is square even for a wide picture. Its side is limited by the shorter edge, so 20 ×
    // 10 gives 10 × 10 and not 48 × 48.
    EXPECT_EQ(badge->size(), QSize(48, 48));
    EXPECT_EQ(ClipboardPreview::thumbnail(pngBytes({20, 10}), 48)->size(), QSize(10, 10)) << "never enlarged";

    // Four ways to fail: a picture cut in half, bytes of no picture format, no bytes, and a header
    // claiming 900 million pixels, about 3.6 GB at four bytes each.
    const QByteArray broken[] = {png.left(png.size() / 2), QByteArray("not a picture"), QByteArray(),
                                 withClaimedSize(png, 30000, 30000)};
    for (const QByteArray& bytes : broken) {
        EXPECT_FALSE(ClipboardPreview::decode(bytes, {160, 220})) << bytes.size();
        EXPECT_FALSE(ClipboardPreview::thumbnail(bytes, 48)) << bytes.size();
    }
}

// The request to be on every workspace goes out while the window is
// withdrawn and again once it is exposed, each time it is shown from hidden.
TEST(ClipboardVaultWindowController, AsksForEveryWorkspaceBeforeMappingAndOnceExposed)
{
    Rig rig;
    // Holds one entry per request, telling whether the window was on screen at that moment.
    QList<bool> shownAtAsk;
    ClipboardVaultWindowController::Dependencies d;
    d.vault = &rig.vault;
    d.monitor = &rig.monitor;
    d.frontmost = &rig.frontmost;
    d.settings = &rig.settings;
    d.clock = rig.clock;
    d.keepOnAllWorkspaces = [&](QWidget* window) {
        // Visibility is tested first, because a window that has never been shown may have no
        // native handle to ask.
        shownAtAsk.append(window->isVisible() && window->windowHandle()->isExposed());
    };
    ClipboardVaultWindowController controller(std::move(d));
    controller.show();
    ASSERT_TRUE(test::waitUntil([&] { return shownAtAsk.size() == 2; })) << shownAtAsk.size();
    // False is the request made before mapping and true the one after exposure. The order matters
    // as much as the count.
    EXPECT_EQ(shownAtAsk, (QList<bool>{false, true}));
    controller.show(); // already shown: nothing to ask
    controller.hide();
    controller.show();
    // Four and not six: the second show changed nothing, and only the one after hide added a pair.
    ASSERT_TRUE(test::waitUntil([&] { return shownAtAsk.size() == 4; })) << shownAtAsk.size();
    EXPECT_EQ(shownAtAsk, (QList<bool>{false, true, false, true}));
}

// Adds the menu bar side to the rig: an overflow controller with its own fake icon, and a factory
// that keeps track of every clipboard icon it makes.
struct QuickViewRig : Rig {
    // Points at the fake icon that is handed to the overflow controller, which owns it from then
    // on.
    test::FakeStatusItem* chevron = nullptr;
    std::unique_ptr<MenuBarOverflowController> overflow;
    // Plain pointers to icons owned elsewhere. They may be used only while their owner keeps the
    // icon, and the length of the list tells how many were ever made.
    QList<test::FakeStatusItem*> made;
    std::unique_ptr<ClipboardStatusItemController> controller;
    ColorSchemeSource scheme{ColorScheme::dark};

    QuickViewRig()
    {
        auto item = std::make_unique<test::FakeStatusItem>();
        // The address is taken before the move, since the local pointer is empty afterwards.
        chevron = item.get();
        overflow = std::make_unique<MenuBarOverflowController>(settings, std::move(item));
    }
    // Kept apart from the constructor so that a test can store settings first; the controller
    // reads them when it is built.
    ClipboardStatusItemController& make()
    {
        ClipboardStatusItemController::Dependencies d;
        d.settings = &settings;
        d.overflow = overflow.get();
        d.makeStatusItem = [this] {
            auto item = std::make_unique<test::FakeStatusItem>();
            made.append(item.get());
            return std::unique_ptr<StatusItem>(std::move(item));
        };
        d.vault = &vault;
        d.monitor = &monitor;
        d.frontmost = &frontmost;
        d.clock = clock;
        d.ownPid = 77;
        d.colorScheme = &scheme;
        controller = std::make_unique<ClipboardStatusItemController>(std::move(d));
        return *controller;
    }
};

TEST(ClipboardStatusItemController, IsOnAtFirstStartAndRemembersTheChoice)
{
    QuickViewRig rig;
    ClipboardStatusItemController& controller = rig.make();
    EXPECT_TRUE(controller.isEnabled());
    // The default is written down at the first start, not merely assumed.
    EXPECT_TRUE(rig.settings.hasStoredValue(QString::fromLatin1(ClipboardStatusItemController::enabledKey)));
    EXPECT_TRUE(rig.settings.boolValue(QString::fromLatin1(ClipboardStatusItemController::enabledKey)));
    ASSERT_EQ(rig.made.size(), 1);
    EXPECT_TRUE(rig.made[0]->visible);
    EXPECT_EQ(rig.made[0]->toolTip(), QStringLiteral("Clipboard Vault — Click to view clipboard history"));

    controller.setEnabled(false);
    EXPECT_EQ(controller.statusItem(), nullptr);
    // A second rig has a temporary folder of its own, so nothing stored by the first one reaches
    // it.
    QuickViewRig again;
    again.settings.setValue(QString::fromLatin1(ClipboardStatusItemController::enabledKey), false);
    ClipboardStatusItemController& off = again.make();
    EXPECT_FALSE(off.isEnabled());
    // Switched off means that no icon is ever requested, not that one is made and hidden.
    EXPECT_TRUE(again.made.isEmpty());
    off.setEnabled(true);
    // Repeated on purpose: switching on what is already on must not ask for a second icon.
    off.setEnabled(true);
    EXPECT_EQ(again.made.size(), 1) << "one icon";
    EXPECT_TRUE(again.settings.boolValue(QString::fromLatin1(ClipboardStatusItemController::enabledKey)));
}

TEST(ClipboardStatusItemController, QuickViewPastesIntoTheWindowTheUserCameFrom)
{
    QuickViewRig rig;
    const ClipboardItem item = rig.save(ClipboardItemType::text, QStringLiteral("from the quick view"));
    ClipboardStatusItemController& controller = rig.make();
    // The front window is set before the click, because opening the quick view is what records it.
    rig.frontmost.front = editor;
    rig.made[0]->click();
    ASSERT_TRUE(controller.isPopoverShown());
    EXPECT_EQ(controller.popoverWindow()->size(), QSize(380, 470));
    EXPECT_EQ(controller.previousApp(), editor);
    ClipboardMenuBarPopoverView* view = controller.view();
    // The rows arrive after the quick view is already open, so they are waited for before one is
    // clicked.
    ASSERT_TRUE(test::waitUntil([&] { return view->rows().size() == 1; }));
    EXPECT_EQ(view->footerText(), QStringLiteral("1 clip"));
    EXPECT_EQ(view->ignoreText(), QStringLiteral("Ignore Text Editor"));

    // Alt-click only copies; the quick view stays.
    QTest::mouseClick(view->rows()[0], Qt::LeftButton, Qt::AltModifier, QPoint(40, 10));
    EXPECT_TRUE(controller.isPopoverShown());
    EXPECT_TRUE(rig.frontmost.activations.isEmpty());
    // Exactly one write so far: saving to the vault does not touch the clipboard, so this one
    // comes from the Alt-click.
    EXPECT_EQ(rig.clipboard.writes.size(), 1);
    EXPECT_EQ(view->footerText(), QStringLiteral("Copied to clipboard"));

    // A plain click closes the quick view and pastes into the editor.
    QList<bool> finished;
    QObject::connect(&rig.monitor, &ClipboardMonitor::pasteFinished, [&](bool typed) { finished.append(typed); });
    QTest::mouseClick(view->rows()[0], Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    EXPECT_FALSE(controller.isPopoverShown());
    ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
    // A single activation and a single keystroke in total, which also shows that the Alt-click
    // added none.
    EXPECT_EQ(rig.frontmost.activations, QList<FrontmostApplication>{editor});
    EXPECT_EQ(rig.frontmost.pasteKeystrokes, 1);
    EXPECT_EQ(rig.clipboard.writes.last().plainText, item.plainText);

    // A click whose focus change reached the window manager before the
    // program read the front (none, or this program's own window) pastes
    // into the window last in front that was another program's.
    for (const std::optional<FrontmostApplication>& front :
         {std::optional<FrontmostApplication>(), std::optional(FrontmostApplication{0x900001, 77, QStringLiteral("quorvel"), std::nullopt})}) {
        const FrontmostApplication terminal{0x700002, 55, QStringLiteral("terminal"), std::nullopt};
        rig.frontmost.front = front;
        // Differs from the editor remembered earlier, so a target left over from the first opening
        // would be noticed.
        rig.frontmost.lastForeign = terminal;
        rig.made[0]->click();
        ASSERT_TRUE(controller.isPopoverShown());
        EXPECT_EQ(controller.previousApp(), terminal);
        // Closed again so that the next round starts with a click that opens the quick view.
        controller.closePopover();
    }

    // The chips are wider than the quick view: the wheel over them scrolls them sideways.
    auto* chips = view->findChild<QScrollArea*>(QStringLiteral("quickChips"));
    ASSERT_TRUE(chips);
    // If the chips fitted, the scroll bar could not move and the wheel check below would fail for
    // the wrong reason.
    ASSERT_GT(chips->horizontalScrollBar()->maximum(), 0);
    // One notch of an ordinary wheel is 120 units. The turn is purely vertical, so any sideways
    // movement must come from the chips translating it.
    QWheelEvent turn(QPointF(20, 10), chips->viewport()->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(chips->viewport(), &turn);
    EXPECT_GT(chips->horizontalScrollBar()->value(), 0);

    // Switching the icon off closes an open quick view first.
    rig.made[0]->click();
    ASSERT_TRUE(controller.isPopoverShown());
    controller.setEnabled(false);
    EXPECT_FALSE(controller.isPopoverShown());
}

// Every screen state, drawn on one sheet to look at.
TEST(ClipboardScreens, ContactSheet)
{
    // One sheet collects the pictures of all languages; each language adds its own rows to it.
    test::ContactSheet sheet;
    for (const QString& code : test::sheetLanguages()) {
        const test::InterfaceLanguage language(code);
        // Builds a fresh view for each picture, loads it, lets the caller bring it into the wanted
        // state and only then adds it to the sheet. A failed ASSERT in here leaves only this
        // function, so the remaining pictures are still drawn.
        const auto vaultShot = [&](Rig& rig, const QString& caption, const std::function<void(ClipboardVaultView&)>& prepare) {
            auto* view = new ClipboardVaultView(rig.viewDependencies());
            test::ViewShot shot(view, ClipboardVaultView::viewSize, ColorScheme::dark);
            view->reload();
            ASSERT_TRUE(test::waitUntil([&] { return !view->query().isLoading(); }));
            if (prepare)
                prepare(*view);
            sheet.add(caption, shot);
        };
        {
            Rig rig;
            rig.saveEveryKind();
            const QList<ClipboardItemType> kinds = {ClipboardItemType::text,  ClipboardItemType::credential,
                                                    ClipboardItemType::code,  ClipboardItemType::link,
                                                    ClipboardItemType::color, ClipboardItemType::image,
                                                    ClipboardItemType::file};
            for (ClipboardItemType kind : kinds)
                vaultShot(rig, QStringLiteral("vault: ") + rawValue(kind), [&](ClipboardVaultView& view) {
                    // Looks the entry up by kind, since its place in the list depends on age and
                    // pinning. The rig holds exactly one entry of each kind.
                    for (const ClipboardItem& item : view.items())
                        if (item.type == kind)
                            view.select(item.id);
                    // The picture is decoded after the selection, and its size label is filled in
                    // then. Without the wait, the sheet could show the preview before its picture.
                    if (kind == ClipboardItemType::image)
                        ASSERT_TRUE(test::waitUntil([&] { return view.findChild<QLabel*>(QStringLiteral("previewImageSize"))
                                                                     && !view.findChild<QLabel*>(QStringLiteral("previewImageSize"))->text().isEmpty(); }));
                });
            sheet.newRow();
            vaultShot(rig, QStringLiteral("vault: no match"), [&](ClipboardVaultView& view) {
                view.setSearchText(QStringLiteral("nothing like this"));
                // Waits for the text itself, because the old list stays in place until the search
                // is answered.
                ASSERT_TRUE(test::waitUntil([&] { return !view.emptyStateText().isEmpty(); }));
            });
        }
        {
            Rig rig;
            vaultShot(rig, QStringLiteral("vault: empty"), {});
        }
        {
            Rig rig(false);
            rig.save(ClipboardItemType::text, QStringLiteral("kept only until quitting"));
            vaultShot(rig, QStringLiteral("vault: memory only"), {});
        }
        sheet.newRow();
        {
            QuickViewRig rig;
            rig.saveEveryKind();
            ClipboardItem broken;
            broken.id = QUuid::createUuid();
            broken.type = ClipboardItemType::image;
            broken.previewText = QStringLiteral("Image that does not decode");
            // Forty bytes hold the signature and the whole header, 33 bytes together, and end 7
            // bytes into the next chunk. The header can be read, but there are no pixels to
            // decode.
            broken.imageData = pngBytes({64, 64}).left(40);
            broken.createdAt = rig.now.addingSeconds(-500000);
            rig.vault.saveItem(broken).waitForFinished();
            rig.monitor.startMonitoring();
            ClipboardStatusItemController& controller = rig.make();
            rig.frontmost.front = editor;
            rig.made[0]->click();
            ClipboardMenuBarPopoverView* view = controller.view();
            // Seven kinds and the broken picture make eight rows. Badges are decoded separately
            // from the list, so both must be done before thumbnails are checked.
            ASSERT_TRUE(test::waitUntil([&] { return view->rows().size() == 8 && !view->decodesThumbnails(); }));
            // The picture in its badge; one that does not decode keeps the symbol.
            for (ClipboardRow* row : view->rows())
                EXPECT_EQ(row->showsThumbnail(), row->item().type == ClipboardItemType::image && row->item().id != broken.id)
                    << row->item().previewText.toStdString();
            // Gives pending layout and painting a chance to run before the window is drawn onto
            // the sheet.
            QCoreApplication::processEvents();
            sheet.add(QStringLiteral("quick view"), controller.popoverWindow());
            view->setSearchText(QStringLiteral("nothing like this"));
            ASSERT_TRUE(test::waitUntil([&] { return !view->emptyStateText().isEmpty(); }));
            QCoreApplication::processEvents();
            sheet.add(QStringLiteral("quick view: no match"), controller.popoverWindow());
        }
        sheet.newRow();
    }
    const QString path = sheet.save(QStringLiteral("clipboard-screens.png"));
    // The test checks only that the picture was written; whether the screens look right is left to
    // the person who opens it.
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

} // namespace
} // namespace quorvel
