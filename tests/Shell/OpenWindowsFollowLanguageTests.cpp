// An open window changes its texts when the interface language changes,
// without being closed and opened again: a table over the program's own
// windows, each built over test services and left open while the catalogue
// changes. A window that is made again keeps what the user chose in it.
#include "tests/support/FakeClipboard.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include "Quorvel/Capture/ScreenRecordingEditorView.h"
#include "Quorvel/Capture/ScreenRecordingEditorWindowController.h"
#include "Quorvel/Capture/ScreenshotEditorWindowController.h"
#include "Quorvel/Parts/LanguageFollower.h"
#include "Quorvel/Storage/KeptWindow.h"
#include "tests/support/IdleEditorActions.h"

#include "QuorvelWidgets/Views/ColorSchemeSource.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/PopoverDismissGuard.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace quorvel;
using quorvel::test::waitUntil;

namespace {

// What the window shows, its title among it.
QSet<QString> textsOf(QWidget* window)
{
    // A set, so the later checks look for whole texts, not for parts of them, and a text shown
    // twice counts once.
    QSet<QString> shown = test::shownTexts(window);
    shown.insert(window->windowTitle());
    return shown;
}

// A window built the way the program builds its windows: every text looked
// up as it is made.
QWidget* labelledContent()
{
    // Made without a parent, so the caller takes it over; the layout makes the label a child of
    // it.
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // The macro only marks the text for translation. The lookup happens in kit::tr on each call,
    // in the language of that moment.
    column->addWidget(new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Largest Files on Disk"))));
    return content;
}

// Holds what the window of one row needs. The scheme, the guard and the clipboard stand before the
// controllers, so they are destroyed after the controllers that were given them.
struct Fixture {
    QTemporaryDir folder;
    ColorSchemeSource scheme{ColorScheme::light};
    PopoverDismissGuard guard;
    test::FakeClipboardSource clipboard;

    std::unique_ptr<KeptWindowController> kept;
    // Turns null by itself when the widget is destroyed, so it cannot go on pointing at a window
    // that is gone.
    QPointer<QWidget> remade;
    std::unique_ptr<ScreenshotEditorWindowController> studio;
    std::unique_ptr<ScreenRecordingEditorWindowController> recordings;
    RecordingLoad recording;

    // No controller owns the remade window, so it is deleted here; deleting null does nothing if
    // it is gone already.
    ~Fixture() { delete remade.data(); }

    // Writes a small real picture, because the studio is opened on a file and has to answer that
    // it opened it.
    QString picture()
    {
        QImage image(320, 200, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(QStringLiteral("shot.png"));
        image.save(path);
        return path;
    }
};

struct WindowCase {
    const char* name;
    // Opens the window; the answer reads the window open now (a window may
    // be replaced by one made in the new language).
    std::function<std::function<QWidget*()>(Fixture&)> open;
    // English texts it shows, each with a German translation of its own.
    std::vector<const char*> texts;
};

// Each row builds its window into the fixture and returns a function that reads it from there.
// That function holds the fixture by reference, so it must not be called once the fixture of its
// row is gone.
const WindowCase windowCases[] = {
    {"storage tool window (disk map, largest files, System Data)",
     [](Fixture& f) -> std::function<QWidget*()> {
         // The controller gets a factory instead of a finished window. Title and label are looked
         // up inside it, so a window made after the change comes out in the new language.
         f.kept = std::make_unique<KeptWindowController>([] {
             return new KeptWindow({QStringLiteral("largeFilesWindow"), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disk Map")),
                                    QSize(480, 360), QSize(480, 360)},
                                   labelledContent(), nullptr);
         });
         f.kept->show();
         return [&f] { return static_cast<QWidget*>(f.kept->window()); };
     },
     {"Disk Map", "Largest Files on Disk"}},
    {"window made again (speed test, duplicate finder, microphone mute)",
     [](Fixture& f) -> std::function<QWidget*()> {
         const auto make = [] {
             QWidget* window = labelledContent();
             window->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Network Speed Test")));
             return window;
         };
         f.remade = make();
         // The last argument hands over the new window. If it were not stored here, the row's
         // function would not find the window that took the old one's place.
         remakeOnLanguageChange(*f.remade, make, [&f](QWidget* fresh) { f.remade = fresh; });
         f.remade->show();
         return [&f] { return f.remade.data(); };
     },
     {"Network Speed Test", "Largest Files on Disk"}},
    {"Screenshot Studio",
     [](Fixture& f) -> std::function<QWidget*()> {
         // The questions to the user are answered by fixed functions, so no dialog waits for
         // somebody; the one on closing gets discard.
         f.studio = std::make_unique<ScreenshotEditorWindowController>(ScreenshotEditorWindowController::Dependencies{
             f.scheme, f.guard, f.clipboard, nullptr, {}, f.folder.filePath(QStringLiteral("pins")),
             [](QWidget*, const QString&) { return true; },
             [](QWidget*, const QString&) { return ScreenshotEditorWindowController::CloseAnswer::discard; },
             [](ScreenshotEditorState&) { return test::idleEditorActions(); }, {}});
         EXPECT_EQ(f.studio->show(f.picture()), ScreenshotEditorWindowController::OpenResult::opened);
         return [&f] { return f.studio->window(); };
     },
     {"Quorvel — Screenshot Studio", "Copy"}},
    {"recording editor",
     [](Fixture& f) -> std::function<QWidget*()> {
         MovieProbe probe;
         probe.videoTrackCount = 1;
         probe.durationSeconds = 8.0;
         probe.naturalSize = QSizeF(1280, 800);
         f.recording = {probe, true, {}};
         ScreenRecordingEditorView::Dependencies d;
         // Answers with the probe prepared above whatever path it is given, so the recording shown
         // below needs no file on disk.
         d.load = [&f](const QString&) { return f.recording; };
         d.clipboard = &f.clipboard;
         d.reveal = [](const QString&) {};
         d.trash = [](const QString&) {};
         d.confirmDelete = [](QWidget*, const QString&) { return false; };
         d.exportMP4 = [](auto&&...) { return false; };
         d.exportGIF = [](auto&&...) { return false; };
         d.chooseDestination = [](QWidget*, const QString&) { return std::optional<QString>(); };
         f.recordings = std::make_unique<ScreenRecordingEditorWindowController>(std::move(d));
         f.recordings->show(f.folder.filePath(QStringLiteral("Recording.mov")));
         // Loading may still run when show() returns, so the range is set after it. Both 2.5 and
         // 6.0 lie within the 8 seconds of the probe.
         EXPECT_TRUE(waitUntil([&f] { return f.recordings->view()->isLoaded(); }));
         // The range the user chose survives the change.
         f.recordings->view()->setTrimStart(2.5);
         f.recordings->view()->setTrimEnd(6.0);
         return [&f] { return f.recordings->window(); };
     },
     {"Quorvel — Screen & Audio Recording Editor", "Show in Folder", "Trim:"}},
};

} // namespace

TEST(OpenWindows, ChangeTheirTextsWithTheInterfaceLanguage)
{
    for (const WindowCase& row : windowCases) {
        SCOPED_TRACE(row.name);
        Fixture f;
        const std::function<QWidget*()> window = row.open(f);
        ASSERT_TRUE(window() && window()->isVisible());
        // Read before the change to show that the texts are there in English; their absence later
        // would prove nothing otherwise.
        const QSet<QString> english = textsOf(window());
        for (const char* text : row.texts)
            ASSERT_TRUE(english.contains(QString::fromUtf8(text))) << text;

        // Lives to the end of the row. The next row expects English texts first, so the language
        // has to be back by then.
        const test::InterfaceLanguage german(QStringLiteral("de"));
        for (const char* text : row.texts) {
            const QString translated = german.translation(text);
            ASSERT_FALSE(translated.isEmpty()) << text;
            // A translation equal to the English text would satisfy the wait below without any
            // change, so it stops the test.
            ASSERT_NE(translated, QString::fromUtf8(text)) << text;
            // The window is asked for anew on each try, because a remade one may take the old
            // one's place late, and null in between is allowed.
            EXPECT_TRUE(waitUntil([&] { return window() && textsOf(window()).contains(translated); }))
                << text << " → " << translated.toStdString();
            EXPECT_FALSE(textsOf(window()).contains(QString::fromUtf8(text))) << "still in English: " << text;
        }
        EXPECT_TRUE(window()->isVisible()) << "the window stays open";
        // Filled by the recording row alone. The view may be a new one that has to load again, so
        // its range is compared once loading is done.
        if (f.recordings) {
            ASSERT_TRUE(waitUntil([&f] { return f.recordings->view()->isLoaded(); }));
            EXPECT_DOUBLE_EQ(f.recordings->view()->trimStart(), 2.5);
            EXPECT_DOUBLE_EQ(f.recordings->view()->trimEnd(), 6.0);
        }
    }
}
