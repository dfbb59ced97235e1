/*
 * Paints small meters, symbol buttons and badges, with colours looked up afresh at each paint.
 * Each widget stores a few plain values in its constructor and turns them into a picture in
 * paintEvent, where storageColor resolves the hue, so a change of scheme needs only a repaint. The
 * two bars are fixed in size and in value: showing a new reading means making a new bar.
 */
#include "Quorvel/Parts/SystemTabParts.h"

#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace quorvel {

SystemUsageBar::SystemUsageBar(double fraction, StorageHue tint, QWidget* parent)
    : QWidget(parent), m_fraction(std::clamp(fraction, 0.0, 1.0)), m_tint(tint)
{
    setFixedSize(110, 6);
}

void SystemUsageBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QRectF track(0, 0, width(), height());
    const double radius = height() / 2.0;
    p.setBrush(withOpacity(storageColor(StorageHue::veil, colors), 0.12));
    p.drawRoundedRect(track, radius, radius);
    if (m_fraction <= 0)
        return;
    p.setBrush(storageColor(m_tint, colors));
    // The fill is at least as wide as the bar is high, so a small share still shows as a round
    // dot: 0.02 of 110 is 2.2 and becomes 6, while 0.5 gives 55. Zero has returned above, or it
    // would show this dot too.
    p.drawRoundedRect(QRectF(0, 0, std::max(track.width() * m_fraction, double(height())), height()), radius, radius);
}

SystemCoreBar::SystemCoreBar(double fillHeight, StorageHue hue, QWidget* parent)
    : QWidget(parent), m_fillHeight(fillHeight), m_hue(hue)
{
    setFixedSize(14, 28);
}

void SystemCoreBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const SystemColors colors = ViewEnvironment::colors(this);
    p.setBrush(withOpacity(storageColor(StorageHue::veil, colors), 0.10));
    p.drawRoundedRect(QRectF(0, 0, 14, 28), 2, 2);
    p.setBrush(storageColor(m_hue, colors));
    // m_fillHeight is in points, not a share, and y grows downwards, so the fill starts at 28
    // minus its height: 7 covers y 21 to 28.
    p.drawRoundedRect(QRectF(0, 28 - m_fillHeight, 14, m_fillHeight), 2, 2);
}

SystemSymbolButton::SystemSymbolButton(QString symbol, double size, StorageHue hue, double opacity, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_size(size), m_hue(hue), m_opacity(opacity)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Has Qt send the HoverEnter and HoverLeave events that event() repaints on.
    setAttribute(Qt::WA_Hover);
}

QSize SystemSymbolButton::sizeHint() const
{
    const int side = int(m_size) + 6;
    return {side, side};
}

bool SystemSymbolButton::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    return QAbstractButton::event(event);
}

void SystemSymbolButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    double opacity = m_opacity;
    if (underMouse())
        opacity = std::min(1.0, opacity + 0.2);
    // Applied after the hover step: 0.7 rises to 0.9 under the pointer and falls to 0.54 while
    // pressed there.
    if (isDown())
        opacity *= 0.6;
    SymbolIcons::draw(p, QRectF(rect()), m_symbol, m_size, withOpacity(storageColor(m_hue, colors), opacity));
    if (hasFocus() && CardStyle::showsFocusRing(this)) {
        p.setPen(QPen(colors.accent, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

QWidget* systemBadge(const QString& text, const QFont& font, StorageHue hue, StorageHue fill, double fillOpacity,
                     const QString& toolTip)
{
    // The radius of -1 asks for a capsule. The plate has no parent, so it belongs to the caller
    // until it is given one.
    auto* plate = new StoragePlate(StoragePlateLook{fill, fillOpacity, std::nullopt, 0, -1});
    auto* row = new QHBoxLayout(plate);
    row->setContentsMargins(4, 1, 4, 1);
    row->setSpacing(0);
    row->addWidget(new StorageText(text, font, hue));
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!toolTip.isEmpty())
        plate->setToolTip(toolTip);
    return plate;
}

} // namespace quorvel
