#pragma once

#include "Quorvel/Cleaner/PhotoPaneState.h"
#include "Quorvel/Cleaner/PhotoThumbnails.h"

#include <QImage>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

namespace quorvel {

// The swipe deck's card: the photo shown (asked at 640 points), its size and
// date in a chip at the bottom left, and while it is dragged the stamp KEEP
// (right) or TRASH (left) beyond 30 points. Pressing, moving and releasing
// drive the state's drag offset: the card follows it, a fifth of the way
// vertically and turned by a degree for every 18 points across; a release
// beyond 90 points decides, and the card springs back to the middle, where
// the next photo takes its place. While a commit runs it does not move. One
// card for the pane's life: the photo before stays until the next one is decoded.
class PhotoSwipeCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardHeight = 240;
    static constexpr int pictureSide = 640;
    // A press becomes a drag once it moved this far.
    static constexpr double dragStartPoints = 12;
    static constexpr int springMs = 250;

    PhotoSwipeCard(PhotoPaneState& state, PhotoThumbnails& thumbnails, QWidget* parent = nullptr);

    // The photo shown; none draws no picture.
    void setCandidate(const std::optional<PhotoCleanupCandidate>& candidate);
    const std::optional<PhotoCleanupCandidate>& candidate() const { return m_candidate; }
    bool springing() const { return m_spring.state() == QAbstractAnimation::Running; }
    // The card's rectangle at rest, in the widget.
    QRectF restingRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintStamp(QPainter& painter, const QRectF& card, bool keep);
    void paintChip(QPainter& painter, const QRectF& card);

    PhotoPaneState& m_state;
    QPointer<PhotoThumbnails> m_thumbnails;
    std::optional<PhotoCleanupCandidate> m_candidate;
    QImage m_picture;
    std::optional<QPointF> m_pressedAt;
    bool m_dragging = false;
    QVariantAnimation m_spring;
};

} // namespace quorvel
