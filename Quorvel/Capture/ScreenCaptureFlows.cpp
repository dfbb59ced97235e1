/*
 * Runs the user's capture commands from start to result card, leaving the work itself to the
 * callbacks in Services. The screenshot, text, edit and pin flows go through launchCaptureTask,
 * which asks the popover to close and starts the flow after a delay. Each service answers through
 * a callback or a return value, and the flow turns that answer into one heads-up card by way of
 * show. A cancelled capture ends without a result card. Recording skips the delay and is passed
 * straight on.
 */
#include "Quorvel/Capture/ScreenCaptureFlows.h"

#include "Quorvel/Shortcuts/GlobalShortcutsController.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Foundation/GraphemeText.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <stdexcept>

Q_LOGGING_CATEGORY(lcCaptureFlows, "quorvel.app.capture.flows")

namespace quorvel {
namespace {

// Green marks a finished result and blue work still going on; orange serves both failures and
// pins.
const QColor green(52, 199, 89);
const QColor orange(255, 149, 0);
const QColor blue(0, 122, 255);

} // namespace

ScreenCaptureFlows::ScreenCaptureFlows(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    const Services& s = m_services;
    // Checked once here, so the flows below can call these services without testing each one. Only
    // later may be absent, as it gets a default next.
    if (!s.notifications || !s.headsUp || !s.capture || !s.lastCompression || !s.folderName || !s.reveal
        || !s.recognizeText || !s.openInStudio || !s.pinFromClipboard || !s.pinFile || !s.toggleRecording
        || !s.recordingUnderWay)
        throw std::invalid_argument("ScreenCaptureFlows needs every capture service");
    if (!m_services.later)
        m_services.later = [](int delayMs, QObject* context, std::function<void()> call) {
            // The timer is bound to the context object, so a flow whose owner is destroyed during
            // the delay never starts. That is what lets the delayed flows capture a bare this.
            QTimer::singleShot(delayMs, context, std::move(call));
        };
}

void ScreenCaptureFlows::show(const QString& title, const QString& subtitle, const QString& symbol, const QColor& tint,
                              double seconds, std::function<void()> onTap)
{
    qCDebug(lcCaptureFlows).noquote() << "heads-up:" << title << "|" << subtitle;
    // The presenter is asked for anew with each card and may be null; the message then appears
    // only in the debug log.
    if (HeadsUpPresenter* card = m_services.headsUp())
        card->show({title, subtitle, symbol, tint, seconds, std::move(onTap)});
}

void ScreenCaptureFlows::launchCaptureTask(int delayMs, std::function<void()> flow)
{
    // The popover goes first; the flow waits for it to leave the screen.
    m_services.notifications->post(QLatin1String(GlobalShortcutsController::closePopoverNotification));
    // The delay counts from the post above, so the order matters: started the other way round, the
    // popover could still be on screen when the capture begins.
    m_services.later(delayMs, this, std::move(flow));
}

void ScreenCaptureFlows::showCaptureFailure(const ScreenshotService::Failure& failure)
{
    // The meaning of failure.text depends on the kind: for an unavailable destination it is the
    // folder put into the message, for a failed launch it is the whole explanation. The user's own
    // cancelling needs no card.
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

void ScreenCaptureFlows::takeScreenshot(CaptureMode mode)
{
    launchCaptureTask(captureDelayMs, [this, mode] {
        m_services.capture(mode, true, [this](ScreenshotService::Result result) {
            // A result may carry neither a file nor a failure; that too ends the flow silently.
            if (!result.file) {
                if (result.failure)
                    showCaptureFailure(*result.failure);
                return;
            }
            const QString file = *result.file;
            const QFileInfo info(file);
            const QString folder = m_services.folderName(info.path());
            QString subtitle = info.fileName();
            const std::optional<MediaCompressionResult> compressed = m_services.lastCompression();
            // Savings are added only when the last compression really made the file smaller by its
            // own outcome; otherwise the subtitle is the file name alone.
            if (compressed && compressed->outcome == MediaCompressionOutcome::compressed)
                subtitle += QStringLiteral(" · ") + compressed->savingsSummary();
            // The card's click and the reveal's failure callback can both come after this object
            // is gone, so each checks the guarded pointer before using it.
            QPointer<ScreenCaptureFlows> self(this);
            show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot saved to %@"), {folder}), subtitle,
                 QStringLiteral("checkmark.circle.fill"), green, 4, [self, file] {
                     if (!self)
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

// Makes recognized text fit one line of a card; the clipboard's text is not touched by it.
QString ScreenCaptureFlows::textPreview(const QString& text)
{
    QString preview = text;
    // Must come before the replacement of single line feeds: "a\r\nb" becomes "a b" here, while
    // the next step alone would leave the carriage return in front of the space.
    preview.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    preview.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Counted and cut in graphemes, so an emoji or accented letter built from several code units
    // is never split. A text of exactly previewWhole graphemes stays whole; one more, and only the
    // first previewCut remain, followed by the dots.
    if (graphemes::count(preview) > previewWhole)
        preview = graphemes::leading(preview, previewCut) + QStringLiteral("...");
    return preview;
}

// Shows up to two cards: one while the text is being read, then one for the outcome. Success and
// failure are told apart by whether the outcome carries a failure.
void ScreenCaptureFlows::extractText()
{
    launchCaptureTask(captureDelayMs, [this] {
        QPointer<ScreenCaptureFlows> self(this);
        const auto recognizing = [self] {
            // It may come from elsewhere: the card goes up on the main thread.
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    // Checked again here because the object may be destroyed between the queuing
                    // and the call. The card is given 15 seconds, far longer than the result
                    // cards, as reading can take a while.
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
            // Finding no text is an ordinary outcome with its own wording; kinds not named here
            // fall to the default, which shows the failure's own description.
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

void ScreenCaptureFlows::captureAreaAndEdit()
{
    launchCaptureTask(captureDelayMs, [this] {
        m_services.capture(CaptureMode::interactiveSelection, false, [this](ScreenshotService::Result result) {
            if (!result.file) {
                if (result.failure)
                    showCaptureFailure(*result.failure);
                return;
            }
            // A capture that succeeded can still fail here: false means that the file did not open
            // as a picture, and the card then names the file.
            if (!m_services.openInStudio(*result.file))
                show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Screenshot failed")),
                     kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ could not be read as a picture."), {QFileInfo(*result.file).fileName()}),
                     QStringLiteral("exclamationmark.triangle.fill"), orange, 4);
        });
    });
}

// Tries the clipboard first and starts an area capture only when that pins nothing, so a user with
// a picture already copied is not asked to select one.
void ScreenCaptureFlows::pinToScreen()
{
    // Uses its own delay, as the clipboard path needs no selection on screen.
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
            // Nothing is shown for a cancelled selection, nor for a result with neither file nor
            // failure, so the code below can rely on a failure being there.
            if (!result.failure || result.failure->kind == ScreenshotService::Failure::Kind::cancelled)
                return;
            // For an unavailable destination the text holds just the folder, so it is wrapped in a
            // sentence; other failures already bring their own explanation.
            const QString why = result.failure->kind == ScreenshotService::Failure::Kind::destinationUnavailable
                ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The folder %@ cannot be written to."), {result.failure->text})
                : result.failure->text;
            show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pinning Failed")), why, QStringLiteral("exclamationmark.triangle.fill"),
                 orange, 3);
        });
    });
}

void ScreenCaptureFlows::toggleRecording()
{
    // No popover is closed and no card shown from here; whatever the user sees comes from the
    // service.
    m_services.toggleRecording();
}

std::optional<bool> ScreenCaptureFlows::recordingUnderWay() const
{
    // The service's answer is handed on unchanged, an empty one included, so callers must handle
    // three cases and not two.
    return m_services.recordingUnderWay();
}

} // namespace quorvel
