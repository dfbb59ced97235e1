#include "Quorvel/App/ShortcutsAssembly.h"

#include "Quorvel/App/ControlAssembly.h"
#include "Quorvel/Shortcuts/GlobalHotKeyManager.h"
#include "Quorvel/Shortcuts/GlobalShortcutsController.h"
#include "Quorvel/Shortcuts/HotKeyRecorderField.h"
#include "Quorvel/Shortcuts/KeyNameTranslator.h"
#include "Quorvel/Shortcuts/MicMuteFeature.h"

#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Control/MicMuteController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/NotificationCenter.h"
#include "QuorvelKit/Platform/Linux/Media/PulseAudioBackend.h"
#include "QuorvelKit/Platform/Linux/X11/X11UserActivitySource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbHotKeyBackend.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

namespace quorvel {

ShortcutsAssembly::ShortcutsAssembly(const KitGraph& kit, const ControlAssembly& control) : m_kit(kit), m_control(control)
{
}

ShortcutsAssembly::~ShortcutsAssembly()
{
    // The controller and the feature let their bindings go before the registry goes.
    m_shortcutsInstalled.reset();
    m_shortcuts.reset();
    m_micMute.reset();
    m_hotKeysInstalled.reset();
    m_hotKeys.reset();
    if (m_keyNames)
        QCoreApplication::removeTranslator(m_keyNames.get());
}

void ShortcutsAssembly::make(Actions actions)
{
    // The tray menu shows the combinations with the names the fields use.
    m_keyNames = std::make_unique<KeyNameTranslator>();
    QCoreApplication::installTranslator(m_keyNames.get());
    m_backend = std::make_unique<XcbHotKeyBackend>(
        X11UserActivitySource::isWaylandSession(QProcessEnvironment::systemEnvironment()));
    m_hotKeys = std::make_unique<GlobalHotKeyManager>(*m_backend);
    m_hotKeysInstalled.emplace(*m_hotKeys);

    MicMuteFeature::Dependencies mic;
    mic.controller = m_control.micMute();
    mic.settings = m_kit.settings;
    mic.hotKeys = m_hotKeys.get();
    mic.soundServerProblem = [audio = m_control.audio()] { return audio->unavailableReason(); };
    m_micMute = std::make_unique<MicMuteFeature>(std::move(mic));

    GlobalShortcutsController::Dependencies shortcuts;
    shortcuts.settings = m_kit.settings;
    shortcuts.hotKeys = m_hotKeys.get();
    shortcuts.micMute = m_micMute.get();
    shortcuts.notifications = &NotificationCenter::shared();
    shortcuts.headsUp = actions.headsUp;
    shortcuts.handlers.insert(HotKeyAction::takeScreenshot, actions.takeScreenshot);
    shortcuts.handlers.insert(HotKeyAction::extractTextOCR, actions.extractText);
    shortcuts.handlers.insert(HotKeyAction::screenshotStudio, actions.captureAreaAndEdit);
    shortcuts.handlers.insert(HotKeyAction::pin, actions.pinToScreen);
    if (actions.recordScreen)
        shortcuts.handlers.insert(HotKeyAction::recordScreen, actions.recordScreen);
    shortcuts.handlers.insert(HotKeyAction::presentationPrivacy,
                              [] { PresentationPrivacyEngine::shared().togglePresentationMode(); });
    shortcuts.handlers.insert(HotKeyAction::cameraMicGuard, [headsUp = actions.headsUp] {
        CameraMicGuardEngine& guard = CameraMicGuardEngine::shared();
        guard.setArmed(!guard.isArmed());
        HeadsUpPresenter* card = headsUp ? headsUp() : nullptr;
        if (!card)
            return;
        if (guard.isArmed())
            card->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard Armed")),
                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Watching for camera/mic activation")),
                        QStringLiteral("eye.trianglebadge.exclamationmark.fill"), QColor(255, 59, 48), 2.5, {}});
        else
            card->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera & Mic Guard Disarmed")),
                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Monitoring stopped")), QStringLiteral("eye.slash"),
                        QColor(142, 142, 147), 2.5, {}});
    });
    m_shortcuts = std::make_unique<GlobalShortcutsController>(std::move(shortcuts));
    m_shortcutsInstalled.emplace(*m_shortcuts);
    m_micMute->useShortcutField([controller = m_shortcuts.get()](QWidget* parent) -> QWidget* {
        return controller->makeRecorderField(HotKeyAction::micMute, parent);
    });
}

} // namespace quorvel
