#pragma once

#include <QElapsedTimer>
#include <QPainterPath>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <array>

namespace quorvel {

class MotionPreference;
class SpringAnimator;

// The logo's pulse line: an open polyline through seven points of a 1024 ×
// 1024 design grid (origin top-left, y down), flat along y 600, up to two
// peaks at y 322 with a dip to 712 between them, and flat again, like an M.
class PulseMShape {
public:
    PulseMShape() = delete;

    static constexpr std::array<QPointF, 7> gridPoints{{
        {150, 600}, {290, 600}, {372, 322}, {512, 712}, {652, 322}, {734, 600}, {842, 600},
    }};

    // The points for `rect`: u = min(width, height) / 1024, each grid point at
    // (left + x·u, top + y·u).
    static QList<QPointF> points(const QRectF& rect);
    // The open path through them.
    static QPainterPath path(const QRectF& rect);
    // The path from its start over `fraction` (0...1) of its length.
    static QPainterPath trimmed(const QRectF& rect, double fraction);
};

// The application's logo as a live view: the pulse line ending in a glowing
// dot, optionally on a dark rounded tile, kept square and centred in the space
// it is given. When it comes on screen animated, the line traces itself
// (1.1 s, ease in and out), the dot springs in, and 0.4 s later a soft halo
// around the dot starts to swell and fade in a slow endless loop (1.4 s each
// way). It plays once per view; with reduced motion asked (at any moment), or
// `animated` false, the mark is complete and still. Nothing runs while it is
// hidden.
class QuorvelMark : public QWidget {
    Q_OBJECT
public:
    static constexpr int drawMs = 1100;
    static constexpr int settleMs = 400;
    static constexpr int breathMs = 1400;

    // `motion` must outlive the mark.
    QuorvelMark(bool showsTile, bool animated, const MotionPreference& motion, QWidget* parent = nullptr);
    ~QuorvelMark() override;

    bool showsTile() const { return m_showsTile; }
    bool animated() const { return m_animated; }
    // Animated and not asked to reduce motion.
    bool isAnimating() const;
    double drawn() const { return m_drawn; }
    bool isBreathing() const { return m_breathing; }
    // Whether any of its animations runs now.
    bool hasRunningAnimation() const;

    // What is drawn now, in this widget's coordinates.
    struct Geometry {
        QRectF square;   // the mark's square, centred
        double unit = 0; // layout points per grid unit
        double lineWidth = 0;
        QRectF halo;     // before its scale
        QRectF dot;      // before its scale
        double trim = 1; // how much of the line is drawn
        double haloScale = 1;
        double haloOpacity = 1;  // times the colour's own 0.22
        double dotScale = 1;
        double dotOpacity = 1;
    };
    Geometry geometry() const;

    QSize sizeHint() const override { return QSize(104, 104); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A window that goes behind another (it loses the focus) stops the
    // breathing; in front again, it goes on where it was.
    bool event(QEvent* event) override;

private:
    void startSequence();
    void settle();
    void startBreathing();
    void pauseAll();
    void resumeAll();
    void motionChanged();

    bool m_showsTile;
    bool m_animated;
    QPointer<const MotionPreference> m_motion;
    double m_drawn = 0;
    bool m_breathing = false;
    double m_breath = 0;  // 0...1 of the halo's loop
    QElapsedTimer m_breathPainted; // since the halo was last painted
    QVariantAnimation m_draw;
    QVariantAnimation m_breathe;
    SpringAnimator* m_dotSpring;
    QTimer* m_step;
};

} // namespace quorvel
