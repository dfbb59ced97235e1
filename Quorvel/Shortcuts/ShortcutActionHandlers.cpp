#include "Quorvel/Shortcuts/ShortcutActionHandlers.h"

#include "Quorvel/Shortcuts/GlobalShortcutsController.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "QuorvelKit/Platform/ScreenLocker.h"
#include "QuorvelKit/Sync/RemoteCommandExecutor.h"

#include <QLoggingCategory>
#include <QPointer>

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
}

bool ShortcutActionHandlers::handles(HotKeyAction action) const
{
    switch (action) {
    case HotKeyAction::takeScreenshot:
    case HotKeyAction::extractTextOCR:
    case HotKeyAction::screenshotStudio:
    case HotKeyAction::pin:
    case HotKeyAction::recordScreen:
        return true;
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
        // engine (the program's assembly sets those handlers).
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
    // The capture flows outlive the controller (the root makes them first).
    CaptureFlows* capture = &m_capture;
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
    for (const auto& entry : captures)
        shortcuts.setHandler(entry.action, entry.flow);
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
        if (handles(entry.action))
            shortcuts.setHandler(entry.action, run(entry.flow));
}

void ShortcutActionHandlers::show(const QString& title, const QString& subtitle, const QString& symbol,
                                  const QColor& tint, double seconds)
{
    qCDebug(lcGlobalHotKeys).noquote() << "heads-up:" << title << "|" << subtitle;
    if (HeadsUpPresenter* card = m_services.headsUp ? m_services.headsUp() : nullptr)
        card->show({title, subtitle, symbol, tint, seconds, {}});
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
