/*
 * Draws a small pop-up card and runs its life on screen. Showing a card first drops the current
 * one, then builds a window, places it by ScreenshotHUDPlacement, fades it in and starts a timer.
 * The timer and a click both end in the same animated dismissal, which lets go of the card at once
 * and leaves it to close and delete itself when the fade finishes. Measuring and painting share
 * the layout constants, so the size hint and the drawing have to change together.
 */
#include "QuorvelWidgets/Views/ScreenshotHUD.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ScreenshotHUDPlacement.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CaptureTool.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace quorvel {

Q_LOGGING_CATEGORY(lcHeadsUp, "quorvel.app.headsup")

namespace {

constexpr int paddingX = 16;
constexpr int paddingY = 12;
constexpr int spacing = 12;
constexpr int symbolSize = 22;
constexpr int arrowSize = 12;
constexpr double cornerRadius = 14;
// What stands beside the text on one line: the paddings, the symbol, the arrow
// and the gaps between them.
constexpr int chromeWidth = 2 * paddingX + symbolSize + arrowSize + 2 * spacing;
const char* const openSymbol = "arrow.up.forward.app";

QFont titleFont()
{
    return QuorvelFont::system(13, QFont::DemiBold);
}

QFont subtitleFont()
{
    return QuorvelFont::system(11, QFont::Normal);
}

} // namespace

ScreenshotHUDCard::ScreenshotHUDCard(const HeadsUpCard& card, std::function<void()> tapped, QWidget* parent)
    : QWidget(parent)
    , m_card(card)
    , m_tapped(std::move(tapped))
{
    // Title and subtitle are one line each: a preview of copied text keeps its
    // words but not its line breaks and tabs, which would spill over the title.
    m_card.title = m_card.title.simplified();
    m_card.subtitle = m_card.subtitle.simplified();
    setObjectName(QStringLiteral("screenshotHUD"));
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show in File Manager")));
}

// Rounds the wider of the two lines up to a whole pixel, so 100.2 becomes 101 and the fraction is
// not lost.
int ScreenshotHUDCard::textWidth() const
{
    const double title = QFontMetricsF(titleFont()).horizontalAdvance(m_card.title);
    const double subtitle = QFontMetricsF(subtitleFont()).horizontalAdvance(m_card.subtitle);
    return static_cast<int>(std::ceil(std::max(title, subtitle)));
}

QSize ScreenshotHUDCard::sizeHint() const
{
    // With 90 for the chrome, text 250 wide gives 340; text 100 wide gives 190, raised to 260;
    // text 400 wide gives 490, cut to 420, and painting then shortens it to the 330 left.
    const int width = std::clamp(chromeWidth + textWidth(), minimumWidth, maximumWidth);
    const int textHeight = QFontMetrics(titleFont()).height() + 2 + QFontMetrics(subtitleFont()).height();
    return QSize(width, 2 * paddingY + std::max(symbolSize, textHeight));
}

QString ScreenshotHUDCard::shownSubtitle() const
{
    // The max keeps the width from going negative on a card narrower than its chrome.
    return QFontMetrics(subtitleFont()).elidedText(m_card.subtitle, Qt::ElideMiddle, std::max(0, width() - chromeWidth));
}

void ScreenshotHUDCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward puts the centre line of the 1-wide border in the middle of the edge
    // pixels; on the bare rectangle its outer half would be cut off.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    // A translucent material needs a compositor's backdrop blur; a dark,
    // nearly opaque fill reads the same on any desktop.
    painter.fillPath(shape, QColor(32, 32, 36, 235));
    painter.setPen(QPen(QColor(255, 255, 255, m_hovering ? 56 : 26), 1));
    painter.drawPath(shape);

    const int midY = height() / 2;
    const double scale = devicePixelRatioF();
    int x = paddingX;
    painter.drawPixmap(x, midY - symbolSize / 2,
                       SymbolIcons::pixmap(m_card.systemImage, symbolSize, m_card.tint.isValid() ? m_card.tint : QColor(Qt::white), scale));
    x += symbolSize + spacing;

    const QFontMetrics titleMetrics(titleFont());
    const QFontMetrics subtitleMetrics(subtitleFont());
    const int textTop = midY - (titleMetrics.height() + 2 + subtitleMetrics.height()) / 2;
    // Text starts at 16 + 22 + 12 = 50 and so ends at width - 40, which leaves the gap of 12
    // before the arrow at width - 28.
    const int textWidthAvailable = width() - chromeWidth;
    painter.setFont(titleFont());
    painter.setPen(Qt::white);
    painter.drawText(QRect(x, textTop, textWidthAvailable, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_card.title, Qt::ElideRight, textWidthAvailable));
    painter.setFont(subtitleFont());
    painter.setPen(QColor(255, 255, 255, 150));
    painter.drawText(QRect(x, textTop + titleMetrics.height() + 2, textWidthAvailable, subtitleMetrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, shownSubtitle());

    // The opacity stays set on the painter, so anything drawn after the arrow would be dimmed too.
    painter.setOpacity(m_hovering ? 1.0 : 0.45);
    painter.drawPixmap(width() - paddingX - arrowSize, midY - arrowSize / 2,
                       SymbolIcons::pixmap(QString::fromLatin1(openSymbol), arrowSize, QColor(255, 255, 255, 170), scale));
}

void ScreenshotHUDCard::enterEvent(QEnterEvent*)
{
    m_hovering = true;
    update();
}

void ScreenshotHUDCard::leaveEvent(QEvent*)
{
    m_hovering = false;
    update();
}

void ScreenshotHUDCard::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the card does nothing, so a press can be called off by dragging away; the
    // callback may also be empty.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_tapped)
        m_tapped();
}

ScreenshotHUD::ScreenshotHUD(std::function<QPoint()> pointer, QObject* parent)
    : QObject(parent)
    , m_pointer(std::move(pointer))
{
}

ScreenshotHUD::~ScreenshotHUD()
{
    // The card has no parent widget to delete it. The pointer is null when no card is held, which
    // delete accepts; a card already fading out is no longer held and closes by itself.
    delete m_panel.data();
}

void ScreenshotHUD::show(const HeadsUpCard& card)
{
    // Not animated, so m_panel and the timer are free for the new card.
    dismiss(false);
    QPointer<ScreenshotHUD> self(this);
    // Copied because the click comes after this call has returned, when the caller's card may be
    // gone.
    auto onTap = card.onTap;
    auto* panel = new ScreenshotHUDCard(card, [self, onTap] {
        if (onTap)
            onTap();
        if (self)
            self->dismiss(true);
    });
    panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::X11BypassWindowManagerHint);
    panel->setAttribute(Qt::WA_ShowWithoutActivating);
    panel->setAttribute(Qt::WA_TranslucentBackground);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    const QSize size = panel->sizeHint();
    panel->resize(size);
    // Creates the native window now: windowHandle() is null until then, and the capture property
    // should be set before the card first appears. The flags and the translucent background
    // therefore come earlier.
    panel->winId();
    if (QWindow* window = panel->windowHandle())
        window->setProperty(excludedFromCaptureProperty, true);

    QList<ScreenshotHUDPlacement::Screen> screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (QScreen* screen : all)
        screens.append({screen->geometry(), screen->availableGeometry()});
    // Gives -1 if the primary screen is not in the list; origin() then falls back to the first
    // one.
    const int primary = static_cast<int>(all.indexOf(QGuiApplication::primaryScreen()));
    if (const auto origin = ScreenshotHUDPlacement::origin(screens, primary, m_pointer(), size))
        panel->move(*origin);

    // Set before show() so the card does not flash at full strength; the animation has no start
    // value and begins from this one.
    panel->setWindowOpacity(0);
    panel->show();
    auto* fade = new QPropertyAnimation(panel, "windowOpacity", panel);
    fade->setDuration(fadeInMs);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    m_panel = panel;
    qCDebug(lcHeadsUp).noquote() << QStringLiteral("heads-up card at %1,%2 %3x%4")
                                        .arg(panel->x())
                                        .arg(panel->y())
                                        .arg(size.width())
                                        .arg(size.height());

    auto* timer = new QTimer(panel); // goes with its card, so it can never dismiss a later one
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this] { dismiss(true); });
    // The clamp keeps the product within int: 2.5 s becomes 2500 ms, a negative duration 0, and
    // 5000 s is held at 3,600,000 ms. The fade-in counts as part of this time.
    timer->start(static_cast<int>(std::clamp(card.durationSeconds, 0.0, 3600.0) * 1000));
    m_dismissTimer = timer;
}

// May be called with no card showing; a second call finds m_panel empty and returns.
void ScreenshotHUD::dismiss(bool animated)
{
    if (m_dismissTimer)
        m_dismissTimer->stop();
    m_dismissTimer = nullptr;
    if (!m_panel)
        return;
    ScreenshotHUDCard* panel = m_panel;
    // Cleared before the card is gone, so visibleCard() is null during the fade and a new card can
    // appear while the old one still fades.
    m_panel = nullptr;
    if (!animated) {
        panel->close();
        return;
    }
    // Without a start value the fade begins at the opacity reached so far, so a card dismissed
    // during its fade-in does not jump to full strength.
    auto* fade = new QPropertyAnimation(panel, "windowOpacity", panel);
    fade->setDuration(fadeOutMs);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, panel, &QWidget::close);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace quorvel
