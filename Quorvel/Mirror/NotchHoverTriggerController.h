#pragma once

#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QTimer>

#include <functional>
#include <optional>

namespace quorvel {

// What a screen tells of a camera housing cut into its top edge, in screen
// coordinates with the origin at the top left: the height the housing takes
// and the free areas of the top bar left and right of it. Linux reports none
// of this, so every screen here has no housing.
struct ScreenTopInsets {
    QRectF frame;
    double topInset = 0;
    std::optional<QRectF> leftArea;
    std::optional<QRectF> rightArea;
};

// The band of a camera housing: between the two top-bar areas, from the top
// edge down to 10 points below the inset; none without a housing.
std::optional<QRectF> notchRect(const ScreenTopInsets& screen);

// Drops the Quick Mirror down when the pointer moves into the middle of the
// main screen's top edge: the housing's band, else a strip 200 x 34 points
// centred on the edge. The strip is no window and takes no clicks (the top
// bar's clock under it stays usable): the pointer is looked at ten times a
// second while the trigger is installed. Each entry runs `onHover` once; an
// entry while the pointer already stood there at install is not one.
class NotchHoverTriggerController : public QObject {
    Q_OBJECT
public:
    static constexpr int pollMs = 100;
    static constexpr double stripWidth = 200;
    static constexpr double stripHeight = 34;

    struct Dependencies {
        // The main screen's top insets; none: no screen, nothing installs.
        std::function<std::optional<ScreenTopInsets>()> mainScreen;
        // Where the pointer is, in global coordinates.
        std::function<QPoint()> pointer;
        std::function<void()> onHover;
    };

    explicit NotchHoverTriggerController(Dependencies dependencies, QObject* parent = nullptr);

    // Places the strip on the current main screen; a second call while installed does nothing.
    void install();
    void uninstall();
    bool isInstalled() const { return m_rect.has_value(); }
    std::optional<QRectF> rect() const { return m_rect; }
    static QRectF triggerRect(const ScreenTopInsets& screen);

    // One look at the pointer (the timer's work; the tests call it).
    void poll();

    // The main screen as Qt knows it, with no housing.
    static std::optional<ScreenTopInsets> qtMainScreen();

private:
    Dependencies m_deps;
    QTimer m_timer;
    std::optional<QRectF> m_rect;
    bool m_inside = true;
};

} // namespace quorvel
