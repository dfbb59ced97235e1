#pragma once

#include "Quorvel/Capture/PinViewState.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QPropertyAnimation;
class QWidget;

namespace quorvel {

class PinnedScreenshotPanel;

// What every pin reaches outside itself, given by the pin manager.
struct PinEnvironment {
    // Puts a picture on the clipboard.
    std::function<void(const QImage&)> copyImage;
    // Reads the text of a picture (the future fails when there is none) and puts text on the clipboard.
    std::function<QFuture<QString>(const QImage&)> recognizeText;
    std::function<void(const QString&)> copyText;
    // Opens the picture in the Screenshot Studio under `title`; `onUpdate` takes the edited picture back.
    std::function<void(const QImage&, const QString& title, std::function<void(const QImage&)> onUpdate)> openInEditor;
    // Closes every pin, asking over `from` first when more than one is open.
    std::function<void(QWidget* from)> closeAllPins;
    // Why pins cannot let clicks through here; none when they can.
    std::function<std::optional<QString>()> clickThroughUnavailable;
    // Whether Alt is held now (a click-through pin takes clicks meanwhile).
    std::function<bool()> altHeld;
    // A pin turned click-through on or off.
    std::function<void()> clickThroughChanged;
    // Puts a pin's window on every workspace (asked before it shows and once it is exposed).
    std::function<void(QWidget*)> keepOnAllWorkspaces;
    PinViewState::Schedule schedule;
    // How long frame changes and the picture's turns take; 0: at once.
    int animationMs = 200;
};

// One pin: its picture, its state, and its floating panel. Every operation
// on the pin goes through here: the panel's keys, clicks and scrolling, and
// the view's buttons and menus. Made and kept by the pin manager; it ends
// when its panel closes (onClose runs then). Main thread only.
class PinnedScreenshotWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* editTitle = QT_TRANSLATE_NOOP("Quorvel", "Quorvel — Edit Pinned Screenshot");

    // Sizes the panel for the picture and places it by `cascadeIndex` in
    // `visibleArea` (none: 1440 × 900 at the origin). Not shown yet.
    PinnedScreenshotWindowController(QImage picture, int cascadeIndex, const std::optional<QRect>& visibleArea,
                                     PinEnvironment& environment, QObject* parent = nullptr);
    ~PinnedScreenshotWindowController() override;

    std::function<void()> onClose;

    const QImage& currentImage() const { return m_image; }
    PinViewState& state() const { return *m_state; }
    PinnedScreenshotPanel* panel() const { return m_panel.get(); }
    const PinEnvironment& environment() const { return m_environment; }
    // The panel's frame as last set (an animation's end when one runs).
    QRect frame() const;

    // Shows the panel above the other windows without taking the focus.
    void show();
    // Closes the panel; onClose follows.
    void close();

    void setScale(double scale, bool animated);
    // Scales relative to the width the panel shows now.
    void scaleBy(double factor);
    // Records the scale a resize with the handle gave.
    void syncScaleToWindow();
    void setOpacity(double opacity);
    void rotate(bool clockwise);
    void flipHorizontal();
    void flipVertical();
    void resetTransforms();
    void toggleCollapse();
    void setClickThrough(bool on);
    bool canClickThrough() const;
    // Whether the panel lets clicks pass now (click-through on and Alt not held).
    bool passesClicks() const { return m_passesClicks; }
    // Alt was pressed or released somewhere (the pin manager tells every pin).
    void altHeldChanged(bool held);
    void openInEditor();
    void replaceImage(const QImage& picture);
    // Puts the stored picture on the clipboard (not turned, mirrored or faded).
    void copyImage();
    void extractText();
    void closeAllPins();
    // Sets the frame at once (the resize handle's drag).
    void setFrameNow(const QRect& frame);

    // The panel is closing.
    void windowWillClose();

signals:
    // The panel's frame or the pin's collapse changed.
    void frameChanged();

private:
    // Stores `scale` (already kept in range) and resizes the panel to it about its centre.
    void showScale(double scale, bool animated);
    void setFrame(const QRect& frame, bool animated);
    void settleFrame();
    void applyInputPassing();

    PinEnvironment& m_environment;
    QImage m_image;
    std::unique_ptr<PinViewState> m_state;
    std::unique_ptr<PinnedScreenshotPanel> m_panel;
    QPointer<QPropertyAnimation> m_frameAnimation;
    QRect m_frame;
    bool m_passesClicks = false;
    bool m_closed = false;
};

} // namespace quorvel
