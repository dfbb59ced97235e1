#include "Quorvel/Shortcuts/ShortcutActionHandlers.h"

#include "Quorvel/Shortcuts/GlobalShortcutsController.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Foundation/GraphemeText.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/ScreenLocker.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_DECLARE_LOGGING_CATEGORY(lcGlobalHotKeys)

namespace quorvel {
namespace {

const QColor green(52, 199, 89);
const QColor orange(255, 149, 0);
const QColor blue(0, 122, 255);
const QColor red(255, 59, 48);
const QColor secondary(142, 142, 147);

} // namespace

ShortcutActionHandlers::ShortcutActionHandlers(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    if (!m_services.later)
        m_services.later = [](int delayMs, QObject* context, std::function<void()> call) {
            QTimer::singleShot(delayMs, context, std::move(call));
        };
}

bool ShortcutActionHandlers::handles(HotKeyAction action) const
{
    switch (action) {
    case HotKeyAction::takeScreenshot:
        return bool(m_services.capture);
    case HotKeyAction::extractTextOCR:
        return bool(m_services.recognizeText);
    case HotKeyAction::screenshotStudio:
        return m_services.capture && m_services.openInStudio;
    case HotKeyAction::pin:
        return m_services.pinFromClipboard && m_services.pinFile && m_services.capture;
    case HotKeyAction::cameraMicGuard:
        return m_services.isGuardArmed && m_services.setGuardArmed;
    case HotKeyAction::lockScreen:
        return m_services.locker != nullptr;
    case HotKeyAction::presentationPrivacy:
        return bool(m_services.togglePresentation);
    case HotKeyAction::clipboardVault:
        return bool(m_services.toggleClipboardVault);
    default:
        // The mute goes through its feature, window snapping straight to its
        // engine (the program's assembly sets those handlers); the recorder
        // is not built yet: its seam is setHandler().
        return false;
    }
}

void ShortcutActionHandlers::install(GlobalShortcutsController& shortcuts)
{
    QPointer<ShortcutActionHandlers> self(this);
    const auto run = [self](void (ShortcutActionHandlers::*flow)()) {
        return [self, flow] {
            if (self)
                (self.data()->*flow)();
        };
    };
    const struct {
        HotKeyAction action;
        void (ShortcutActionHandlers::*flow)();
    } table[] = {
        {HotKeyAction::extractTextOCR, &ShortcutActionHandlers::extractText},
        {HotKeyAction::screenshotStudio, &ShortcutActionHandlers::openScreenshotStudio},
        {HotKeyAction::pin, &ShortcutActionHandlers::pinToScreen},
        {HotKeyAction::cameraMicGuard, &ShortcutActionHandlers::toggleCameraMicGuard},
        {HotKeyAction::lockScreen, &ShortcutActionHandlers::lockScreen},
        {HotKeyAction::presentationPrivacy, &ShortcutActionHandlers::togglePresentation},
        {HotKeyAction::clipboardVault, &ShortcutActionHandlers::toggleClipboardVault},
    };
    if (handles(HotKeyAction::takeScreenshot))
        shortcuts.setHandler(HotKeyAction::takeScreenshot, [self] {
            if (self)
                self->takeScreenshot(CaptureMode::interactiveSelection);
        });
    for (const auto& entry : table)
        if (handles(entry.action))
            shortcuts.setHandler(entry.action, run(entry.flow));
}

void ShortcutActionHandlers::show(const QString& title, const QString& subtitle, const QString& symbol,
                                  const QColor& tint, double seconds, std::function<void()> onTap)
{
    qCDebug(lcGlobalHotKeys).noquote() << "heads-up:" << title << "|" << subtitle;
    if (HeadsUpPresenter* card = m_services.headsUp ? m_services.headsUp() : nullptr)
        card->show({title, subtitle, symbol, tint, seconds, std::move(onTap)});
}

void ShortcutActionHandlers::launchCaptureTask(int delayMs, std::function<void()> flow)
{
    // The popover goes first; the flow waits for it to leave the screen.
    if (m_services.notifications)
        m_services.notifications->post(QLatin1String(GlobalShortcutsController::closePopoverNotification));
    m_services.later(delayMs, this, std::move(flow));
}

void ShortcutActionHandlers::showCaptureFailure(const ScreenshotService::Failure& failure)
{
    switch (failure.kind) {
    case ScreenshotService::Failure::Kind::cancelled:
        return;
    case ScreenshotService::Failure::Kind::destinationUnavailable:
        show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Couldn't save screenshot")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ isn't writable"), {failure.text}),
             QStringLiteral("exclamationmark.triangle.fill"), orange, 4);
        return;
    case ScreenshotService::Failure::Kind::launchFailed:
        break;
    }
    show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot failed")), failure.text, QStringLiteral("exclamationmark.triangle.fill"),
         orange, 4);
}

void ShortcutActionHandlers::takeScreenshot(CaptureMode mode)
{
    if (!m_services.capture)
        return;
    launchCaptureTask(captureDelayMs, [this, mode] {
        m_services.capture(mode, true, [this](ScreenshotService::Result result) {
            if (!result.file) {
                if (result.failure)
                    showCaptureFailure(*result.failure);
                return;
            }
            const QString file = *result.file;
            const QFileInfo info(file);
            const QString folder = m_services.folderName ? m_services.folderName(info.path()) : info.dir().dirName();
            QString subtitle = info.fileName();
            const std::optional<MediaCompressionResult> compressed =
                m_services.lastCompression ? m_services.lastCompression() : std::nullopt;
            if (compressed && compressed->outcome == MediaCompressionOutcome::compressed)
                subtitle += QStringLiteral(" · ") + compressed->savingsSummary();
            QPointer<ShortcutActionHandlers> self(this);
            show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot saved to %@"), {folder}), subtitle,
                 QStringLiteral("checkmark.circle.fill"), green, 4, [self, file] {
                     if (!self || !self->m_services.reveal)
                         return;
                     self->m_services.reveal(file, [self](const QString& failed) {
                         if (self)
                             self->show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could Not Show the Screenshot")), failed,
                                        QStringLiteral("exclamationmark.triangle.fill"), orange, 6);
                     });
                 });
        });
    });
}

QString ShortcutActionHandlers::textPreview(const QString& text)
{
    QString preview = text;
    preview.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    preview.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (graphemes::count(preview) > previewWhole)
        preview = graphemes::leading(preview, previewCut) + QStringLiteral("...");
    return preview;
}

void ShortcutActionHandlers::extractText()
{
    if (!m_services.recognizeText)
        return;
    launchCaptureTask(captureDelayMs, [this] {
        QPointer<ShortcutActionHandlers> self(this);
        const auto recognizing = [self] {
            // It may come from elsewhere: the card goes up on the main thread.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self)
                        self->show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Recognizing Text…")),
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reading text on this computer")),
                                   QStringLiteral("text.viewfinder"), blue, 15);
                },
                Qt::QueuedConnection);
        };
        m_services.recognizeText(recognizing, [self](OCREngine::TextCapture outcome) {
            if (!self)
                return;
            if (!outcome.failure) {
                self->show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Text Copied to Clipboard (OCR)")),
                           QStringLiteral("\"") + textPreview(outcome.text) + QStringLiteral("\" ")
                               + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "(Paste with Ctrl+V)")),
                           QStringLiteral("doc.on.clipboard.fill"), green, 4.5);
                return;
            }
            switch (outcome.failure->kind()) {
            case OCRFailure::Kind::cancelled:
                return;
            case OCRFailure::Kind::noTextFound:
                self->show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Text Found")),
                           kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No readable text detected in the selected area")),
                           QStringLiteral("text.magnifyingglass"), orange, 3.5);
                return;
            default:
                self->show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "OCR Failed")), outcome.failure->description(),
                           QStringLiteral("exclamationmark.triangle.fill"), orange, 3.5);
                return;
            }
        });
    });
}

void ShortcutActionHandlers::openScreenshotStudio()
{
    if (!m_services.capture || !m_services.openInStudio)
        return;
    launchCaptureTask(captureDelayMs, [this] {
        m_services.capture(CaptureMode::interactiveSelection, false, [this](ScreenshotService::Result result) {
            if (!result.file) {
                if (result.failure)
                    showCaptureFailure(*result.failure);
                return;
            }
            if (!m_services.openInStudio(*result.file))
                show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot failed")),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ could not be read as a picture."), {QFileInfo(*result.file).fileName()}),
                     QStringLiteral("exclamationmark.triangle.fill"), orange, 4);
        });
    });
}

void ShortcutActionHandlers::pinToScreen()
{
    if (!handles(HotKeyAction::pin))
        return;
    launchCaptureTask(pinDelayMs, [this] {
        if (m_services.pinFromClipboard()) {
            show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinned to Screen")),
                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active floating reference window (F3 / Super+Alt+T)")),
                 QStringLiteral("pin.fill"), orange, 2.2);
            return;
        }
        m_services.capture(CaptureMode::interactiveSelection, false, [this](ScreenshotService::Result result) {
            if (result.file) {
                // A file that does not read as a picture pins nothing, silently.
                if (m_services.pinFile(*result.file))
                    show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinned to Screen")),
                         kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Always-on-top floating reference")), QStringLiteral("pin.fill"),
                         orange, 2.2);
                return;
            }
            if (!result.failure || result.failure->kind == ScreenshotService::Failure::Kind::cancelled)
                return;
            const QString why = result.failure->kind == ScreenshotService::Failure::Kind::destinationUnavailable
                ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The folder %@ cannot be written to."), {result.failure->text})
                : result.failure->text;
            show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinning Failed")), why, QStringLiteral("exclamationmark.triangle.fill"),
                 orange, 3);
        });
    });
}

void ShortcutActionHandlers::toggleCameraMicGuard()
{
    if (!handles(HotKeyAction::cameraMicGuard))
        return;
    m_services.setGuardArmed(!m_services.isGuardArmed());
    if (m_services.isGuardArmed())
        show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard Armed")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Watching for camera/mic activation")),
             QStringLiteral("eye.trianglebadge.exclamationmark.fill"), red, 2.5);
    else
        show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard Disarmed")),
             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Monitoring stopped")), QStringLiteral("eye.slash"), secondary, 2.5);
}

void ShortcutActionHandlers::lockScreen()
{
    ScreenLocker* locker = m_services.locker;
    if (!locker)
        return;
    // The card says so at once and names the outcome once logind answered.
    constexpr int waitMs = RemoteCommandExecutor::screenLockWaitMs;
    show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Locking Screen…")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Asking the session to lock")),
         QStringLiteral("lock.display"), blue, waitMs / 1000.0 + 2);
    locker->lockSession();
    whenFinished(locker->waitUntilLocked(waitMs), this, [this](const QFuture<bool>& locked) {
        if (!locked.isCanceled() && locked.resultCount() > 0 && locked.result())
            show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screen Locked")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Your session is locked")),
                 QStringLiteral("lock.display"), green, 2.5);
        else
            show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Could not lock screen")),
                 kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No screen locker took the lock")),
                 QStringLiteral("exclamationmark.triangle.fill"), orange, 4);
    });
}

void ShortcutActionHandlers::togglePresentation()
{
    if (m_services.togglePresentation)
        m_services.togglePresentation();
}

void ShortcutActionHandlers::toggleClipboardVault()
{
    if (m_services.toggleClipboardVault)
        m_services.toggleClipboardVault();
}

} // namespace quorvel
