#pragma once

#include "Quorvel/Mirror/CameraMirrorStore.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QComboBox;
class QLabel;
class QSlider;
class QStackedLayout;

namespace quorvel {

class CameraMirrorPreviewView;

// The Quick Mirror panel: the header (window mode, close), then what the
// store is at: "Starting camera…", the help on camera access, "No camera
// found", "Camera disconnected", the locked card while the guard blocks, or
// the live picture with its controls (level meter, camera, mask, zoom,
// rotate, mirror, snapshot). The notch hover switch and the snapshot's
// confirmation sit under them in every state. Main thread.
class CameraMirrorView : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 320;
    static constexpr int confirmationMs = 2000;

    enum class Body { starting, denied, noCamera, disconnected, locked, live };

    struct Actions {
        // Hides the panel (and stops the store).
        std::function<void()> close;
        // A snapshot was saved at `path` (the heads-up card).
        std::function<void(const QString& path)> snapSaved;
        // Runs `call` after `ms` unless `context` is gone; none: a timer.
        std::function<void(int ms, QObject* context, std::function<void()> call)> later;
    };

    CameraMirrorView(CameraMirrorStore& store, Actions actions, QWidget* parent = nullptr);

    Body body() const { return m_body; }
    static const char* bodyName(Body body);
    static QString windowModeTitle(CameraMirrorWindowMode mode);

    QAbstractButton* closeButton() const { return m_close; }
    QAbstractButton* modeButton() const { return m_mode; }
    QAbstractButton* checkAgainButton() const { return m_checkAgain; }
    QAbstractButton* unlockButton() const { return m_unlock; }
    QAbstractButton* rotateButton() const { return m_rotate; }
    QAbstractButton* mirrorToggle() const { return m_mirror; }
    QAbstractButton* snapButton() const { return m_snap; }
    QAbstractButton* maskButton(CameraMaskShape shape) const { return m_masks[int(shape)]; }
    QAbstractButton* notchSwitch() const { return m_notch; }
    QComboBox* cameraPicker() const { return m_cameras; }
    QSlider* zoomSlider() const { return m_zoom; }
    QLabel* zoomLabel() const { return m_zoomLabel; }
    QWidget* meterRow() const { return m_meterRow; }
    QLabel* confirmation() const { return m_confirmation; }

    // The snapshot button's action.
    void snap();

signals:
    void bodyChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* makeHeader();
    QWidget* makeMessage(const QString& symbol, const QString& title, const QString& text, QAbstractButton* button,
                         bool locked = false);
    QWidget* makeLive();
    void render();

    CameraMirrorStore& m_store;
    Actions m_actions;
    Body m_body = Body::starting;
    int m_confirmationGeneration = 0;
    QStackedLayout* m_pages = nullptr;
    QAbstractButton* m_close = nullptr;
    QAbstractButton* m_mode = nullptr;
    QAbstractButton* m_checkAgain = nullptr;
    QAbstractButton* m_checkAgainLost = nullptr;
    QAbstractButton* m_unlock = nullptr;
    QAbstractButton* m_rotate = nullptr;
    QAbstractButton* m_mirror = nullptr;
    QAbstractButton* m_snap = nullptr;
    QAbstractButton* m_masks[3] = {};
    QAbstractButton* m_notch = nullptr;
    QComboBox* m_cameras = nullptr;
    QSlider* m_zoom = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QWidget* m_meterRow = nullptr;
    QWidget* m_meter = nullptr;
    QWidget* m_liveSpinner = nullptr;
    QLabel* m_confirmation = nullptr;
    CameraMirrorPreviewView* m_preview = nullptr;
};

} // namespace quorvel
