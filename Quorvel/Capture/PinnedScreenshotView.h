#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>
#include <utility>

namespace quorvel {

class PinOpacityPopover;
class PinViewState;
class PinnedScreenshotWindowController;

// The controls a pin draws.
enum class PinControl {
    none,
    edit,
    zoomOut,
    zoomIn,
    actualSize,
    rotateClockwise,
    rotateCounterClockwise,
    flipHorizontal,
    flipVertical,
    opacity,
    extractText,
    copy,
    clickThrough,
    close,
    compactClose,
    resizeHandle,
    pillExpand,
    pillClose,
};

// Where a pin's parts lie in a view of a given size: the toolbar floating 5
// points inside the top edge (its buttons left to right, the close button at
// the right end; buttons that would run into it are left out on a narrow
// pin), the resize handle in the bottom-right corner, the small close button
// at the top-right, and the collapsed bar's parts.
struct PinViewLayout {
    QRectF toolbar;
    QRectF moveGlyph;
    QList<std::pair<PinControl, QRectF>> toolbarControls;
    QRectF resizeHandle;
    QRectF compactClose;
    QRectF pillSymbol;
    QRectF pillExpand;
    QRectF pillClose;

    static PinViewLayout make(QSizeF size, bool clickThroughOffered);
    std::optional<QRectF> rectOf(PinControl control) const;
};

// The content of a pin: the picture (turned, mirrored and faded as the state
// says, from a scaled copy kept per size), the toolbar and the resize handle
// while the pointer is over it, the small close button otherwise, the
// collapsed bar, the toast, the border, the context menu and the opacity
// popover. A press that is not on a control is left to the panel (moving,
// double click). Main thread only.
class PinnedScreenshotView : public QWidget {
    Q_OBJECT
public:
    PinnedScreenshotView(PinnedScreenshotWindowController& controller, PinViewState& state, QWidget* parent = nullptr);
    ~PinnedScreenshotView() override;

    // The control at `point`, among those that show now.
    PinControl controlAt(QPointF point) const;
    // What a control says in its tooltip now.
    QString helpText(PinControl control) const;
    // Runs a control's action (what a click on it does).
    void trigger(PinControl control);
    bool isControlShown(PinControl control) const;
    // The toolbar's opacity as drawn now (it fades with the hover).
    double toolbarOpacity() const { return m_toolbarOpacity; }
    PinOpacityPopover* opacityPopover() const { return m_popover; }
    // The scaled copy of the picture drawn now, and whether it is exact for the size.
    const QPixmap& scaledPicture() const { return m_scaled; }
    bool isScaledPictureExact() const { return m_scaledExact; }
    // The context menu's entries as they are built now (texts, in order; an empty text is a divider).
    QStringList contextMenuTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void stateChanged();
    void turnPicture();
    void hoverChanged(bool hovering);
    void paintPicture(QPainter& p, const QRectF& area);
    void paintToolbar(QPainter& p, const PinViewLayout& layout);
    void paintCollapsed(QPainter& p);
    void paintToast(QPainter& p);
    void refreshScaledPicture();
    QRectF fittedPicture() const;
    void toggleOpacityPopover();

    PinnedScreenshotWindowController& m_controller;
    PinViewState& m_state;
    PinOpacityPopover* m_popover = nullptr;

    // The toolbar's fade with the hover.
    QVariantAnimation m_toolbarFade;
    double m_toolbarOpacity = 0;
    bool m_clickThroughShown = false;

    // The picture's turn and mirroring as drawn, moving to the state's in steps.
    struct Turn {
        double angle = 0;
        double scaleX = 1;
        double scaleY = 1;
    };
    Turn m_turnFrom;
    Turn m_turnTo;
    Turn m_shown;
    QVariantAnimation m_turn;

    // The scaled copy of the picture: exact for its size, or the last one
    // stretched while the size is changing.
    QPixmap m_scaled;
    qint64 m_scaledKey = 0;
    QSize m_scaledSize;
    bool m_scaledExact = false;
    QTimer m_rescale;

    PinControl m_pressed = PinControl::none;
    // The resize handle's drag: where it began and the frame then.
    std::optional<QPointF> m_resizeStart;
    std::optional<QRect> m_resizeInitial;
};

} // namespace quorvel
