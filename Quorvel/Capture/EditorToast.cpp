/*
 * Shows a short message on a capsule that slides in and out at the parent's top edge. present()
 * picks the text, sizes the widget and starts m_slide, while m_leaving tells the end of an
 * outgoing slide from that of an incoming one. There is no timer here: the toast stays until
 * present() is called without a text.
 */
#include "Quorvel/Capture/EditorToast.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QFontMetricsF>
#include <QPainter>

namespace quorvel {
namespace {

constexpr int slideMs = 220;

} // namespace

EditorToast::EditorToast(QWidget* parent) : QWidget(parent), m_slide(this, "pos")
{
    setObjectName(QStringLiteral("studioToast"));
    // Clicks pass through to whatever lies under the toast.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_slide.setDuration(slideMs);
    m_slide.setEasingCurve(QEasingCurve::OutCubic);
    // The signal comes at the end of both slides, but only the outgoing one may hide the widget.
    connect(&m_slide, &QPropertyAnimation::finished, this, [this] {
        if (m_leaving)
            hide();
    });
    hide();
}

QFont EditorToast::font() const
{
    return QuorvelFont::system(11.5, QFont::DemiBold);
}

QSize EditorToast::sizeHint() const
{
    const QSizeF text = QFontMetricsF(font()).size(Qt::TextSingleLine, m_text);
    // The padding is 14 on each side and 7 above and below; present() subtracts the same 28.
    return QSize(int(std::ceil(text.width())) + 28, int(std::ceil(text.height())) + 14);
}

QPoint EditorToast::restingPlace() const
{
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    return QPoint((parentWidth - width()) / 2, topOffset);
}

void EditorToast::reposition()
{
    // During a slide the animation sets the position, and its next step would overwrite a move
    // made here.
    if (isVisible() && !m_leaving && m_slide.state() != QAbstractAnimation::Running)
        move(restingPlace());
}

void EditorToast::present(const std::optional<QString>& text)
{
    // Stopped first, so that a slide out begins from wherever the toast is now.
    m_slide.stop();
    if (!text) {
        if (!isVisible())
            return;
        m_leaving = true;
        m_slide.setStartValue(pos());
        m_slide.setEndValue(QPoint(pos().x(), -height()));
        m_slide.start();
        return;
    }
    // Read before m_leaving is cleared: a toast on its way out enters again from the top, while
    // one already staying just changes its text in place.
    const bool arriving = !isVisible() || m_leaving;
    m_leaving = false;
    // A long text (a failure naming a folder) is cut in the middle to fit the editor.
    const int room = parentWidget() ? parentWidget()->width() - 40 - 28 : 0;
    // In an editor 800 wide the text gets 800 - 40 - 28 = 732. With no parent, or one too narrow
    // to leave room, it is kept whole.
    m_text = room > 0 ? QFontMetricsF(font()).elidedText(*text, Qt::ElideMiddle, room) : *text;
    // The size must be set before restingPlace(), which centres by the current width.
    resize(sizeHint());
    const QPoint rest = restingPlace();
    show();
    raise();
    if (arriving) {
        m_slide.setStartValue(QPoint(rest.x(), -height()));
        m_slide.setEndValue(rest);
        m_slide.start();
    } else {
        move(rest);
    }
    update();
}

void EditorToast::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = capsule.height() / 2;
    p.setPen(QPen(QColor(255, 255, 255, 64), 1));
    p.setBrush(QColor(0, 0, 0, 217));
    p.drawRoundedRect(capsule, radius, radius);
    p.setPen(Qt::white);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, m_text);
}

} // namespace quorvel
