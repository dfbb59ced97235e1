/*
 * Keeps a single top-level window and swaps editor views inside it. Opening a recording builds the
 * window if none exists, puts a new view in it and brings it to the front. Closing deletes the
 * window with its view, which clears both guarded pointers, and that is how the next opening knows
 * to start afresh. A language change rebuilds the view through the same path and hands the chosen
 * range to the new one once it has loaded.
 */
#include "Quorvel/Capture/ScreenRecordingEditorWindowController.h"

#include "Quorvel/Parts/LanguageFollower.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

Q_DECLARE_LOGGING_CATEGORY(lcRecordingEditor)

namespace quorvel {

namespace {

constexpr const char* editorTitle = QT_TRANSLATE_NOOP("Quorvel", "Quorvel — Screen & Audio Recording Editor");

} // namespace

ScreenRecordingEditorWindowController::ScreenRecordingEditorWindowController(
    ScreenRecordingEditorView::Dependencies dependencies, std::function<void()> afterWindowGone)
    : m_deps(std::move(dependencies)), m_afterWindowGone(std::move(afterWindowGone))
{
}

ScreenRecordingEditorWindowController::~ScreenRecordingEditorWindowController()
{
    // The window has no parent, so it is deleted here, and its view goes with it. After a close
    // the pointer is already null and this does nothing.
    delete m_window.data();
}

void ScreenRecordingEditorWindowController::show(const QString& file)
{
    if (!m_window) {
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose); // with its view and pictures; the next recording makes it again
        window->setObjectName(QStringLiteral("recordingEditorWindow"));
        window->setWindowTitle(kit::tr(editorTitle));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        window->resize(720, 520);
        if (m_afterWindowGone) {
            // After the event that closed it, so what its children let go of later is gone too.
            QObject::connect(window, &QObject::destroyed, QCoreApplication::instance(), [after = m_afterWindowGone] {
                // The callback is copied and bound to the application object, so it still runs if
                // this controller is destroyed first.
                QTimer::singleShot(0, QCoreApplication::instance(), after);
            });
        }
        // The offset is half of 720 × 520, which centres the window in the work area.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->move(screen->availableGeometry().center() - QPoint(360, 260));
        m_window = window;
        new LanguageFollower(*window, [this] { retranslate(); });
    }
    // A new recording replaces the one shown; the window keeps its place and size.
    makeView(file);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    qCDebug(lcRecordingEditor) << "recording editor shown:" << file;
}

void ScreenRecordingEditorWindowController::makeView(const QString& file)
{
    // The old view goes first, so the layout never holds two.
    delete m_view.data();
    m_file = file;
    QPointer<QWidget> window = m_window;
    m_view = new ScreenRecordingEditorView(m_deps, file, [window] {
        if (window)
            window->close();
    }, m_window);
    m_window->layout()->addWidget(m_view);
}

void ScreenRecordingEditorWindowController::retranslate()
{
    m_window->setWindowTitle(kit::tr(editorTitle));
    if (!m_view || m_view->isExporting())
        return;
    const bool loaded = m_view->isLoaded();
    const double start = m_view->trimStart();
    const double end = m_view->trimEnd();
    makeView(m_file);
    // The new view loads off the main thread, so the old range waits for its signal; a view that
    // had not loaded has no range worth keeping.
    if (loaded)
        QObject::connect(m_view, &ScreenRecordingEditorView::loaded, m_view, [view = m_view.data(), start, end] {
            view->setTrimEnd(end);
            view->setTrimStart(start);
        });
    qCDebug(lcRecordingEditor) << "recording editor retranslated";
}

} // namespace quorvel
