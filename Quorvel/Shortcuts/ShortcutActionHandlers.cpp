/*
 * Binds shortcut actions to the work they start and reports some outcomes on a heads-up card. The
 * constructor checks the injected services once, so the flows use them without testing again.
 * handlers() gives out a map of closures: capture actions go straight to the capture flows, the
 * others come back to this object's public methods. The guard and lock flows report through
 * show(), while the presentation and vault flows only forward to their service. Locking is the one
 * flow that reports twice, the second time when a future completes.
 */
#include "Quorvel/Shortcuts/ShortcutActionHandlers.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/ScreenLocker.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include <QLoggingCategory>
#include <QPointer>

#include <stdexcept>

Q_DECLARE_LOGGING_CATEGORY(lcGlobalHotKeys)

namespace quorvel {
namespace {

const QColor green(52, 199, 89);
const QColor orange(255, 149, 0);
const QColor blue(0, 122, 255);
const QColor red(255, 59, 48);
const QColor secondary(142, 142, 147);

} // namespace

ShortcutActionHandlers::ShortcutActionHandlers(CaptureFlows& capture, Services services, QObject* parent)
    : QObject(parent), m_capture(capture), m_services(std::move(services))
{
    // Reads m_services because the parameter has already been moved from when the body runs. An
    // empty std::function let through here would throw std::bad_function_call only once its
    // shortcut was used.
    if (!m_services.headsUp || !m_services.isGuardArmed || !m_services.setGuardArmed || !m_services.togglePresentation
        || !m_services.locker || !m_services.toggleClipboardVault)
        throw std::logic_error("ShortcutActionHandlers: a required service was not given");
}

QMap<HotKeyAction, std::function<void()>> ShortcutActionHandlers::handlers()
{
    QMap<HotKeyAction, std::function<void()>> handlers;
    QPointer<ShortcutActionHandlers> self(this);
    // Turns a member function into a plain closure. The QPointer becomes null when this object is
    // destroyed, so a handler that is still held after that does nothing.
    const auto run = [self](void (ShortcutActionHandlers::*flow)()) {
        return [self, flow] {
            if (self)
                (self.data()->*flow)();
        };
    };
    // The capture flows outlive the controller (the root makes them first).
    CaptureFlows* capture = &m_capture;
    // These closures hold only the raw capture pointer and never look at self, so their validity
    // depends on the lifetime of the capture flows alone.
    const struct {
        HotKeyAction action;
        std::function<void()> flow;
    } captures[] = {
        {HotKeyAction::takeScreenshot, [capture] { capture->takeScreenshot(CaptureMode::interactiveSelection); }},
        {HotKeyAction::extractTextOCR, [capture] { capture->extractText(); }},
        {HotKeyAction::screenshotStudio, [capture] { capture->captureAreaAndEdit(); }},
        {HotKeyAction::pin, [capture] { capture->pinToScreen(); }},
        {HotKeyAction::recordScreen, [capture] { capture->toggleRecording(); }},
    };
    // insert replaces the value of a key that is already present. The two tables share no action,
    // so nothing is overwritten; keep it so when adding entries.
    for (const auto& entry : captures)
        handlers.insert(entry.action, entry.flow);
    const struct {
        HotKeyAction action;
        void (ShortcutActionHandlers::*flow)();
    } table[] = {
        {HotKeyAction::cameraMicGuard, &ShortcutActionHandlers::toggleCameraMicGuard},
        {HotKeyAction::lockScreen, &ShortcutActionHandlers::lockScreen},
        {HotKeyAction::presentationPrivacy, &ShortcutActionHandlers::togglePresentation},
        {HotKeyAction::clipboardVault, &ShortcutActionHandlers::toggleClipboardVault},
    };
    for (const auto& entry : table)
        handlers.insert(entry.action, run(entry.flow));
    return handlers;
}

void ShortcutActionHandlers::show(const QString& title, const QString& subtitle, const QString& symbol,
                                  const QColor& tint, double seconds)
{
    qCDebug(lcGlobalHotKeys).noquote() << "heads-up:" << title << "|" << subtitle;
    // The presenter is asked for at each call and not kept. When there is none, the message
    // appears only in the debug log.
    if (HeadsUpPresenter* card = m_services.headsUp())
        card->show({title, subtitle, symbol, tint, seconds, {}});
}

void ShortcutActionHandlers::toggleCameraMicGuard()
{
    // The state is read back after the setter instead of being assumed, so the card reports what
    // the guard says even if the change did not take effect.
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
    // The card says so at once and names the outcome once logind answered.
    constexpr int waitMs = RemoteCommandExecutor::screenLockWaitMs;
    // The card is given the whole wait plus two seconds, so it does not run out before the outcome
    // replaces it: a wait of 3000 ms would give 5 seconds. Dividing by 1000.0 keeps fractions of a
    // second.
    show(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Locking Screen…")), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Asking the session to lock")),
         QStringLiteral("lock.display"), blue, waitMs / 1000.0 + 2);
    locker->lockSession();
    whenFinished(locker->waitUntilLocked(waitMs), this, [this](const QFuture<bool>& locked) {
        // The order of the tests matters: result() may only be read when a result exists. A
        // cancelled future and one without a result are both reported as a failed lock.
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
    m_services.togglePresentation();
}

void ShortcutActionHandlers::toggleClipboardVault()
{
    m_services.toggleClipboardVault();
}

} // namespace quorvel
