/*
 * Shows one short message at a time in a capsule near the top of its host, passing mouse events
 * through to what lies below. showMessage() stores the text, places the capsule, fades it in and
 * starts a timer; clearIfStill() later empties the text and starts the fade back to zero. Whether
 * m_message holds a value tells the shared animation's end handler which of the two fades has
 * finished.
 */
#include "Quorvel/Popover/PopoverToast.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

namespace quorvel {
namespace {

constexpr double toastPaddingX = 12;
constexpr double toastPaddingY = 6;

QFont toastFont()
{
    return QuorvelFont::system(11, QFont::DemiBold);
}

} // namespace

PopoverToast::PopoverToast(QWidget* overlaid, int displayMs)
    : QWidget(overlaid), m_displayMs(displayMs), m_fade(&m_opacity, "opacity")
{
    setObjectName(QStringLiteral("popoverToast"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGraphicsEffect(&m_opacity);
    m_opacity.setOpacity(0);
    m_fade.setDuration(fadeMs);
    m_fade.setEasingCurve(QEasingCurve::InOutQuad);
    // One animation serves both directions. With a message still set this was a fade-in and the
    // capsule stays; with none it was the fade-out and the widget can go.
    connect(&m_fade, &QPropertyAnimation::finished, this, [this] {
        if (!m_message)
            hide();
    });
    overlaid->installEventFilter(this);
    hide();
}

void PopoverToast::showMessage(const QString& message)
{
    m_message = message;
    place();
    show();
    raise();
    update();
    // Stopping a fade partway does not emit finished(), so a fade-out cut off here does not hide
    // the new message. The next fade starts from the opacity reached: stopped at 0.4, it rises
    // from 0.4 without a jump.
    m_fade.stop();
    m_fade.setStartValue(m_opacity.opacity());
    m_fade.setEndValue(1.0);
    m_fade.start();
    emit messageChanged();
    QTimer::singleShot(m_displayMs, this, [this, message] { clearIfStill(message); });
}

void PopoverToast::settleAnimation()
{
    if (m_fade.state() != QAbstractAnimation::Running)
        return;
    m_fade.setCurrentTime(m_fade.duration());
    m_fade.stop();
    m_opacity.setOpacity(m_fade.endValue().toDouble());
    if (!m_message)
        hide();
}

void PopoverToast::clearIfStill(const QString& message)
{
    if (m_message != message)
        return;
    m_message.reset();
    m_fade.stop();
    m_fade.setStartValue(m_opacity.opacity());
    m_fade.setEndValue(0.0);
    m_fade.start();
    emit messageChanged();
}

void PopoverToast::place()
{
    if (!m_message || !parentWidget())
        return;
    const QFontMetricsF metrics(toastFont());
    // Leaves room around the capsule. In a host 520 wide the text may take 520 - 40 - 24 = 456, so
    // the widest capsule is 456 + 24 + 2 = 482 and keeps 19 pixels free on either side.
    const double maxText = parentWidget()->width() - 40 - 2 * toastPaddingX;
    const QString text = metrics.elidedText(*m_message, Qt::ElideRight, maxText);
    // The extra 2 covers the outline inset in paintEvent(). Text 100 wide gives a widget of 126;
    // less 1 for the inset and 24 for padding, 101 remain, so painting does not elide it a second
    // time.
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * toastPaddingX + 2, metrics.height() + 2 * toastPaddingY + 2);
    const int x = (parentWidget()->width() - static_cast<int>(size.width())) / 2;
    setGeometry(x, topOffset, static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
}

bool PopoverToast::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void PopoverToast::paintEvent(QPaintEvent*)
{
    if (!m_message)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = capsule.height() / 2;
    p.setPen(QPen(QColor(255, 255, 255, 51), 1));
    p.setBrush(QColor(0, 0, 0, 217));
    p.drawRoundedRect(capsule, radius, radius);
    p.setFont(toastFont());
    p.setPen(Qt::white);
    const QFontMetricsF metrics(toastFont());
    p.drawText(capsule, Qt::AlignCenter,
               metrics.elidedText(*m_message, Qt::ElideRight, capsule.width() - 2 * toastPaddingX));
}

} // namespace quorvel
