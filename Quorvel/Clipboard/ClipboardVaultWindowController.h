#pragma once

#include "QuorvelKit/Foundation/ClipboardItem.h"
#include "QuorvelKit/Platform/FrontmostApplication.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quorvel {

class ClipboardMonitor;
class ColorSchemeSource;
class ClipboardVaultEngine;
class ClipboardVaultView;
class PopoverDismissGuard;
class Settings;

// The clipboard vault's window: one 680 × 460 tool window above the others,
// on every workspace, made the first time it is shown and kept, hidden when
// the program loses the focus. Before it shows, it remembers the window that
// was in front (unless that was one of this program's), and an entry chosen
// in it is pasted back there; with none known the entry is only copied.
// Main thread only; lives as long as the process.
class ClipboardVaultWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr int raiseAboveCentre = 60;

    struct Dependencies {
        ClipboardVaultEngine* vault = nullptr;
        ClipboardMonitor* monitor = nullptr;
        FrontmostApplicationControl* frontmost = nullptr;
        Settings* settings = nullptr;
        // Held while the window is shown, so the tray popover it came from
        // is not closed under it; may be null.
        PopoverDismissGuard* dismissGuard = nullptr;
        // Asks the desktop to show the window on every workspace; called
        // right before the window is shown and again once it is first
        // exposed after that. May be empty.
        std::function<void(QWidget*)> keepOnAllWorkspaces;
        std::function<void(const QUrl&)> openLink;
        std::function<void(const QString&)> copyText;
        std::function<Date()> clock;
        // The desktop's scheme the screen follows; none: the application
        // palette's lightness decides.
        ColorSchemeSource* colorScheme = nullptr;
        qint64 ownPid = 0; // this program's process: its windows are never a paste target
    };

    explicit ClipboardVaultWindowController(Dependencies dependencies, QObject* parent = nullptr);
    ~ClipboardVaultWindowController() override;

    void show();
    void toggle();
    void hide();
    // Pastes into the remembered window; a notice when it could only copy.
    std::optional<QString> paste(const ClipboardItem& item);

    bool isVisible() const;
    QWidget* window() const { return m_window.get(); }
    ClipboardVaultView* view() const { return m_view; }
    const std::optional<FrontmostApplication>& previousApp() const { return m_previousApp; }

    // Where the window goes: centred across, 60 points above the middle of
    // the screen's free area.
    static QPoint position(const QRect& available, QSize window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    // A new view in the window, in place of the one before.
    void placeView();

    Dependencies m_deps;
    std::unique_ptr<QWidget> m_window;
    ClipboardVaultView* m_view = nullptr;
    std::optional<FrontmostApplication> m_previousApp;
    bool m_holdsGuard = false;
    bool m_askOnExpose = false; // shown, and not exposed since
};

} // namespace quorvel
