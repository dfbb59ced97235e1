#pragma once

#include "Quorvel/Shortcuts/CaptureFlows.h"
#include "Quorvel/Shortcuts/HotKeyAction.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class QColor;

namespace quorvel {

class HeadsUpPresenter;
class ScreenLocker;

// What the shortcut actions do, one function per flow, and the same
// functions behind the tray menu's entries, so every way in runs one flow.
// The capture actions (screenshots, the Studio, text reading, pins, the
// recording of the whole display) run the capture flows handed in; the lock
// (once logind answered) and the guard report on the heads-up card. Main
// thread.
class ShortcutActionHandlers : public QObject {
    Q_OBJECT
public:
    // Every one is required: the constructor throws std::logic_error when
    // one is missing, so a wiring mistake fails at start-up.
    struct Services {
        std::function<HeadsUpPresenter*()> headsUp;
        std::function<bool()> isGuardArmed;
        std::function<void(bool armed)> setGuardArmed;
        std::function<void()> togglePresentation;
        ScreenLocker* locker = nullptr;
        std::function<void()> toggleClipboardVault;
    };

    ShortcutActionHandlers(CaptureFlows& capture, Services services, QObject* parent = nullptr);

    // A handler for each action this object runs (captures, guard, lock,
    // presentation mode, clipboard vault), for the shortcuts controller.
    QMap<HotKeyAction, std::function<void()>> handlers();

    void toggleCameraMicGuard();
    void lockScreen();
    void togglePresentation();
    void toggleClipboardVault();

private:
    void show(const QString& title, const QString& subtitle, const QString& symbol, const QColor& tint, double seconds);

    CaptureFlows& m_capture;
    Services m_services;
};

} // namespace quorvel
