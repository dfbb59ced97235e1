#pragma once

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class CameraMicGuardEngine;
class CameraMirrorEngine;
class CameraMirrorStore;
class CameraMirrorWindowController;
class HeadsUpPresenter;
class ScreenshotService;
class Settings;
class NotchHoverTriggerController;

// The camera mirror's part, made on first use: the capture engine over the
// kernel's video interface and the sound server's default input, its store
// (settings, the guard that blocks it, the screenshot folder for snapshots),
// the Quick Mirror window, and the top-edge hover trigger while its setting
// is on.
class MirrorAssembly {
public:
    struct Parts {
        Settings* settings = nullptr;
        CameraMicGuardEngine* guard = nullptr;
        ScreenshotService* screenshots = nullptr;
        HeadsUpPresenter* headsUp = nullptr;
        // Shows the file in the file manager.
        std::function<void(const QString& path)> reveal;
    };

    explicit MirrorAssembly(Parts parts);
    ~MirrorAssembly();
    MirrorAssembly(const MirrorAssembly&) = delete;
    MirrorAssembly& operator=(const MirrorAssembly&) = delete;

    CameraMirrorStore& store() const { return *m_store; }
    CameraMirrorWindowController& window() const { return *m_window; }

private:
    void updateTrigger(bool enabled);

    Parts m_parts;
    std::unique_ptr<CameraMirrorEngine> m_engine;
    std::unique_ptr<CameraMirrorStore> m_store;
    std::unique_ptr<CameraMirrorWindowController> m_window;
    std::unique_ptr<NotchHoverTriggerController> m_trigger;
};

} // namespace quorvel
