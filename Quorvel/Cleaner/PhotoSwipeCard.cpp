/*
 * Draws the deck's current photo as a card that follows the mouse, and turns a drag into a call
 * that may decide the photo. The offset lives in the shared state, not here: mouse moves and the
 * spring's ticks both write it there, and its change signal brings the repaint that reads it back.
 * Painting also asks for the thumbnail, and a later arrival repaints the card to pick it up. A
 * drag runs press, move, release, and the stored press position is what lets the last two act. The
 * state is held by reference, so it must outlive the card.
 */
#include "Quorvel/Cleaner/PhotoSwipeCard.h"

#include "Quorvel/Cleaner/AssetThumbnailView.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace quorvel {

namespace {
constexpr double cardRadius = 16;
constexpr double chipMargin = 10;
constexpr double stampMargin = 14;
} // namespace

PhotoSwipeCard::PhotoSwipeCard(PhotoPaneState& state, PhotoThumbnails& thumbnails, QWidget* parent)
    : QWidget(parent), m_state(state), m_thumbnails(&thumbnails)
{
    setObjectName(QStringLiteral("swipeCard"));
    setFixedHeight(cardHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::OpenHandCursor);
    m_spring.setDuration(springMs);
    // A spring that overshoots a little before it settles.
    m_spring.setEasingCurve(QEasingCurve::OutBack);
    // Each tick goes through the state just as a mouse move does, so painting needs no separate
    // path for the spring.
    connect(&m_spring, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_state.setDragOffset(value.toPointF()); });
    connect(&m_state, &PhotoPaneState::dragOffsetChanged, this, qOverload<>(&QWidget::update));
    // Arrivals for other photos are ignored; a matching one only triggers a repaint, and
    // paintEvent then fetches the image.
    connect(&thumbnails, &PhotoThumbnails::arrived, this, [this](const QString& id) {
        if (m_candidate && id == m_candidate->id)
            update();
    });
}

void PhotoSwipeCard::setCandidate(const std::optional<PhotoCleanupCandidate>& candidate)
{
    if (m_candidate == candidate)
        return;
    // The picture is left alone here, since paintEvent replaces it once the new photo is ready or
    // has failed.
    m_candidate = candidate;
    update();
}

QRectF PhotoSwipeCard::restingRect() const
{
    return QRectF(rect());
}

void PhotoSwipeCard::paintEvent(QPaintEvent*)
{
    bool failed = false;
    if (m_candidate && m_thumbnails) {
        const PhotoThumbnails::Availability availability = m_thumbnails->request(m_candidate->id, pictureSide);
        // The photo before stays until this one is decoded.
        if (availability == PhotoThumbnails::Availability::ready)
            m_picture = m_thumbnails->image(m_candidate->id, pictureSide);
        failed = availability == PhotoThumbnails::Availability::failed;
        // A failed photo must not leave the previous picture above the new photo's size and date.
        if (failed)
            m_picture = QImage();
    }
    const QPointF offset = m_state.dragOffset();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = restingRect();
    // Moves the origin to the shifted centre, turns, then moves it back, so the card rotates about
    // its own middle. An offset of (90, 50) shifts it 90 right and 10 down and tilts it 5 degrees.
    painter.translate(card.center() + QPointF(offset.x(), offset.y() * 0.2));
    painter.rotate(offset.x() / 18.0);
    painter.translate(-card.center());
    AssetThumbnailView::paintPicture(painter, card, m_picture, failed, QStringLiteral("photo"), cardRadius, this);
    if (m_candidate)
        paintChip(painter, card);
    // Painted under the same transform, so the stamp tilts and travels with the card; only the
    // horizontal offset picks it.
    switch (PhotoPaneState::stampFor(offset.x())) {
    case PhotoPaneState::Stamp::keep: paintStamp(painter, card, true); break;
    case PhotoPaneState::Stamp::trash: paintStamp(painter, card, false); break;
    case PhotoPaneState::Stamp::none: break;
    }
}

void PhotoSwipeCard::paintChip(QPainter& painter, const QRectF& card)
{
    const QString size = Format::bytes(m_candidate->fileSizeBytes);
    QString date;
    // Without a creation date the text stays empty, and the chip shrinks to the size line alone.
    if (m_candidate->creationDate) {
        const QDateTime when = m_candidate->creationDate->toDateTime().toLocalTime();
        date = kit::locale().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
               + kit::locale().toString(when.time(), QLocale::ShortFormat);
    }
    const QFont sizeFont = CardStyle::caption(QFont::Bold);
    const QFont dateFont = CardStyle::caption2();
    const QFontMetricsF sizeMetrics(sizeFont), dateMetrics(dateFont);
    constexpr double padding = 8, lineGap = 2;
    const double width = std::max(sizeMetrics.horizontalAdvance(size), date.isEmpty() ? 0.0 : dateMetrics.horizontalAdvance(date));
    const double height = sizeMetrics.height() + (date.isEmpty() ? 0.0 : lineGap + dateMetrics.height());
    // Anchored at the bottom left, so a second line makes the chip grow upwards.
    const QRectF chip(card.left() + chipMargin, card.bottom() - chipMargin - height - 2 * padding, width + 2 * padding,
                      height + 2 * padding);
    QPainterPath plate;
    plate.addRoundedRect(chip, 8, 8);
    painter.fillPath(plate, QColor(0, 0, 0, int(255 * 0.55)));
    painter.setPen(Qt::white);
    painter.setFont(sizeFont);
    // Drawing at a point places the baseline there, hence the ascent added to the top edge.
    painter.drawText(QPointF(chip.left() + padding, chip.top() + padding + sizeMetrics.ascent()), size);
    if (!date.isEmpty()) {
        painter.setFont(dateFont);
        painter.drawText(QPointF(chip.left() + padding, chip.top() + padding + sizeMetrics.height() + lineGap + dateMetrics.ascent()),
                         date);
    }
}

void PhotoSwipeCard::paintStamp(QPainter& painter, const QRectF& card, bool keep)
{
    const QString text = keep ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "KEEP")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "TRASH"));
    const QColor ink = storageColor(keep ? StorageHue::green : StorageHue::red, ViewEnvironment::colors(this));
    const QFont font = QuorvelFont::system(17, QFont::Black);
    const QFontMetricsF metrics(font);
    constexpr double padding = 6;
    // Measured from the translated word, so the plate fits whatever the language gives.
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * padding, metrics.height() + 2 * padding);
    // Each stamp sits in the corner away from the drag: KEEP at the left when dragging right,
    // TRASH at the right when dragging left.
    const QPointF corner = keep ? QPointF(card.left() + stampMargin, card.top() + stampMargin)
                                : QPointF(card.right() - stampMargin - size.width(), card.top() + stampMargin);
    const QRectF stamp(corner, size);
    painter.save();
    // A dark plate over whatever the photo shows, with the hue's light shade
    // as its word: the bare hue read 1.9-2.8:1 over a bright photo.
    painter.setPen(QPen(ink, 2));
    painter.setBrush(QColor(0, 0, 0, 200));
    painter.drawRoundedRect(stamp, 6, 6);
    painter.setFont(font);
    painter.setPen(textHue(ink, ColorScheme::dark));
    painter.drawText(stamp, Qt::AlignCenter, text);
    painter.restore();
}

void PhotoSwipeCard::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_candidate || m_state.data().isDeleting) {
        event->ignore();
        return;
    }
    // A spring still running would keep writing its own offsets over those of the new drag.
    m_spring.stop();
    m_pressedAt = event->position();
    m_dragging = false;
    setCursor(Qt::ClosedHandCursor);
}

void PhotoSwipeCard::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressedAt)
        return;
    // The widget itself stays put while only its painting shifts, so positions remain comparable
    // with the press.
    const QPointF translation = event->position() - *m_pressedAt;
    // A move of (9, 7) is about 11.4 points and still counts as a press, (9, 8) is about 12.04 and
    // starts the drag. Once started, coming back inside that distance does not end it.
    if (!m_dragging && std::hypot(translation.x(), translation.y()) < dragStartPoints)
        return;
    m_dragging = true;
    m_state.setDragOffset(translation);
}

void PhotoSwipeCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressedAt)
        return;
    const QPointF translation = event->position() - *m_pressedAt;
    const bool dragged = m_dragging;
    m_pressedAt.reset();
    m_dragging = false;
    setCursor(Qt::OpenHandCursor);
    // A plain click never moved the card, so there is nothing to decide or spring back.
    if (!dragged)
        return;
    m_state.releaseDrag(translation);
    // Back to the middle, decided or not.
    m_spring.stop();
    // Read after releaseDrag, so the spring starts from wherever the state left the card.
    m_spring.setStartValue(m_state.dragOffset());
    // The overshoot is about a tenth of the distance: released at 90, the card swings to about -9
    // before resting at 0, too little for the opposite stamp to appear.
    m_spring.setEndValue(QPointF(0, 0));
    m_spring.start();
}

} // namespace quorvel
