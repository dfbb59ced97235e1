#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// What one pin shows: its picture, the view's opacity, turn and mirroring,
// click-through, the collapsed bar, the toast and the pointer's hover. The
// pin's controller writes it; the view draws it and writes the hover and the
// opacity popover's flag. Every change emits changed(). Main thread only.
class PinViewState : public QObject {
    Q_OBJECT
public:
    static constexpr int toastMs = 2000;

    // `schedule` runs `work` once after `ms` on the main thread unless
    // `context` is gone first (default: a single-shot timer).
    using Schedule = std::function<void(int ms, QObject* context, std::function<void()> work)>;

    explicit PinViewState(QImage picture, Schedule schedule = {}, QObject* parent = nullptr);

    const QImage& currentImage() const { return m_image; }
    double opacity() const { return m_opacity; }
    double rotationAngle() const { return m_rotation; }
    bool isFlippedHorizontal() const { return m_flippedHorizontal; }
    bool isFlippedVertical() const { return m_flippedVertical; }
    bool isClickThrough() const { return m_clickThrough; }
    bool isCollapsed() const { return m_collapsed; }
    const std::optional<QRect>& uncollapsedFrame() const { return m_uncollapsedFrame; }
    const std::optional<QString>& toastMessage() const { return m_toast; }
    bool isHovering() const { return m_hovering; }
    bool showsOpacityPopover() const { return m_showsOpacityPopover; }
    double zoomScale() const { return m_zoomScale; }

    void setCurrentImage(const QImage& picture);
    void setOpacity(double opacity);
    void setRotationAngle(double angle);
    void setFlippedHorizontal(bool flipped);
    void setFlippedVertical(bool flipped);
    void setClickThrough(bool on);
    void setCollapsed(bool collapsed);
    void setUncollapsedFrame(const std::optional<QRect>& frame);
    void setHovering(bool hovering);
    void setShowsOpacityPopover(bool shows);
    void setZoomScale(double scale);

    // Shows `text` for two seconds; the clear removes it only while it still
    // shows the same text, so a newer toast is never cleared by an older one.
    void showToast(const QString& text);

signals:
    void changed();
    // The picture's turn or mirroring changed (the view turns it in steps).
    void transformChanged();

private:
    template <typename T>
    void assign(T& field, const T& value);

    QImage m_image;
    Schedule m_schedule;
    double m_opacity = 1.0;
    double m_rotation = 0;
    bool m_flippedHorizontal = false;
    bool m_flippedVertical = false;
    bool m_clickThrough = false;
    bool m_collapsed = false;
    std::optional<QRect> m_uncollapsedFrame;
    std::optional<QString> m_toast;
    bool m_hovering = false;
    bool m_showsOpacityPopover = false;
    double m_zoomScale = 1.0;
};

} // namespace quorvel
