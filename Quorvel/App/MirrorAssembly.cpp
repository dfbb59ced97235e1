/*
 * Builds the camera mirror and wires its pieces to one another through callbacks. The constructor
 * goes in order of need: the engine, the store over it, the window over the store, then the hover
 * trigger, whose callback asks both store and window. From then on a block from the guard stops
 * the store, a saved snapshot raises a heads-up that can reveal the file, and a hover opens the
 * window. The destructor unhooks the guard and releases the pieces in reverse order.
 */
#include "Quorvel/App/MirrorAssembly.h"

#include "Quorvel/Mirror/CameraMirrorStore.h"
#include "Quorvel/Mirror/CameraMirrorWindowController.h"
#include "Quorvel/Mirror/NotchHoverTriggerController.h"

#include "QuorvelWidgets/Views/DesktopColorScheme.h"

#include "QuorvelKit/Capture/CameraMirrorEngine.h"
#include "QuorvelKit/Capture/HeadsUpPresenter.h"
#include "QuorvelKit/Capture/ScreenshotService.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/Linux/Media/V4L2CameraBackend.h"
#include "QuorvelKit/Privacy/CameraMicGuardEngine.h"

#include <QCursor>
#include <QFileInfo>

namespace quorvel {

MirrorAssembly::MirrorAssembly(Parts parts) : m_parts(std::move(parts))
{
    m_engine = std::make_unique<CameraMirrorEngine>(std::make_unique<V4L2CameraBackend>(),
                                                    std::make_unique<PulseMicLevelSource>());
    // The settings are dereferenced unchecked, so the parts must carry them; the guard, the
    // screenshot service and the heads-up presenter may be null, and each use of them here tests
    // for that.
    CameraMirrorStore::Dependencies store{*m_parts.settings, *m_engine, m_parts.guard, {}, {}};
    ScreenshotService* screenshots = m_parts.screenshots;
    store.snapshotFolder = [screenshots] { return screenshots ? screenshots->resolvedSaveDirectory() : QString(); };
    m_store = std::make_unique<CameraMirrorStore>(std::move(store));
    // Blocking begins: the mirror stops (its panel shows the locked card).
    if (m_parts.guard)
        m_parts.guard->onBlockCameraStateChange = [store = m_store.get()](bool blocked) {
            if (blocked)
                store->stop();
        };

    CameraMirrorView::Actions actions;
    HeadsUpPresenter* headsUp = m_parts.headsUp;
    auto reveal = m_parts.reveal;
    actions.snapSaved = [headsUp, reveal](const QString& path) {
        if (!headsUp)
            return;
        headsUp->show({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Polaroid Snap Saved")), QFileInfo(path).fileName(), QStringLiteral("camera.fill"),
                       QColor(255, 45, 85), 4.0, [reveal, path] {
                           if (reveal)
                               reveal(path);
                       }});
    };
    m_window = std::make_unique<CameraMirrorWindowController>(*m_store, DesktopColorScheme::shared(), std::move(actions));

    NotchHoverTriggerController::Dependencies trigger;
    trigger.mainScreen = [] { return NotchHoverTriggerController::qtMainScreen(); };
    trigger.pointer = [] { return QCursor::pos(); };
    trigger.onHover = [this] {
        // The hover never closes the mirror: it only opens a stopped one.
        if (!m_store->isRunning() && !m_window->isShown())
            m_window->show();
    };
    m_trigger = std::make_unique<NotchHoverTriggerController>(std::move(trigger));
    // The callback reports changes, so the setting's present value is applied by hand below. Both
    // need m_trigger to exist already, since updateTrigger uses it unchecked.
    m_store->onNotchHoverTriggerChanged = [this](bool enabled) { updateTrigger(enabled); };
    updateTrigger(m_store->isNotchHoverTriggerEnabled());
}

MirrorAssembly::~MirrorAssembly()
{
    // The guard is not owned here and its callback holds a bare store pointer, so it is cleared
    // before the store goes.
    if (m_parts.guard)
        m_parts.guard->onBlockCameraStateChange = nullptr;
    m_trigger.reset();
    m_window.reset();
    m_store.reset();
    m_engine.reset();
}

void MirrorAssembly::updateTrigger(bool enabled)
{
    m_trigger->uninstall();
    if (enabled)
        m_trigger->install();
}

} // namespace quorvel
