/*
 * Paints the opaque cover of one screen while the keyboard is locked and turns a click on its
 * button into the controller's deactivate(). The overlay keeps no lock state of its own: the
 * seconds left and the Escape progress are read from the controller while painting, so a repaint
 * is enough to bring them up to date. CardLayout gives the vertical positions to the painting, the
 * ring and the button, which keeps them in line. The controller is held by reference and must
 * outlive the overlay.
 */
#include "Quorvel/Shortcuts/KeyboardLockOverlay.h"

#include "Quorvel/Shortcuts/KeyboardLockController.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace quorvel {
namespace {

const QColor purple(175, 82, 222);
const QColor cardFill(40, 40, 44);
constexpr double cardWidth = 520;
constexpr double padding = 40;
constexpr double spacing = 24;
constexpr double iconSize = 64;
constexpr double ringSize = 64;
constexpr double ringStroke = 6;
constexpr double buttonHeight = 36;
constexpr double textWidth = 420;

// The 1.5 and 60 seconds are written into the translated text, so a change of escapeHoldMs or
// watchdogMs in the controller has to be made here too.
QString explanation()
{
    // Paragraphs the card wraps to its width (a line break inside a
    // sentence would leave a word or a dash alone on a line).
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keystrokes are safely blocked so you can wipe down the keyboard."))
        + QStringLiteral("\n")
        + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hold Escape for 1.5 seconds, click the button below, or just wait — the lock "
                                               "releases itself after 60 seconds no matter what."))
        + QStringLiteral("\n")
        + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Media, volume and brightness keys are blocked too."));
}

// CardLayout measures with these font functions and paintEvent() draws with them; a font changed
// on one side alone could clip a row.
QFont titleFont()
{
    return QuorvelFont::system(22, QFont::Bold);
}
QFont bodyFont()
{
    return QuorvelFont::system(13, QFont::Normal);
}
QFont countdownFont()
{
    return QuorvelFont::system(13, QFont::DemiBold);
}

// The 1000 is only room to lay the text out in; the rectangle returned is as high as the wrapped
// lines need. Width and flags match the drawText() call for the explanation, so the lines break at
// the same places.
double textHeight(const QFont& font, const QString& text)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, textWidth, 1000), Qt::AlignHCenter | Qt::TextWordWrap, text).height();
}

// The card's rows from its top: the symbol, the title, the explanation, the
// countdown, the ring, the button.
struct CardLayout {
    double iconTop, titleTop, titleHeight, bodyTop, bodyHeight, countdownTop, countdownHeight, ringTop, buttonTop, height;

    // Each row starts from the end of the one before, so a longer translation or a larger font
    // pushes the rest down and makes the card higher. Positions count from the card's top: the
    // title starts at 40 + 64 + 24 = 128, the button 64 + 24 + 12 = 100 below the ring's top, and
    // the card ends 36 + 40 = 76 below the button's top.
    static CardLayout make()
    {
        CardLayout l{};
        l.iconTop = padding;
        l.titleTop = l.iconTop + iconSize + spacing;
        l.titleHeight = QFontMetricsF(titleFont()).height();
        l.bodyTop = l.titleTop + l.titleHeight + spacing;
        l.bodyHeight = textHeight(bodyFont(), explanation());
        l.countdownTop = l.bodyTop + l.bodyHeight + 12;
        l.countdownHeight = QFontMetricsF(countdownFont()).height();
        l.ringTop = l.countdownTop + l.countdownHeight + spacing + 6;
        l.buttonTop = l.ringTop + ringSize + spacing + 12;
        l.height = l.buttonTop + buttonHeight + padding;
        return l;
    }
};

// "Click to Unlock Keyboard": white on a purple capsule, with the open lock.
class UnlockButton final : public QAbstractButton {
public:
    explicit UnlockButton(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("unlockKeyboard"));
        setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Click to Unlock Keyboard")));
        setFont(QuorvelFont::system(14, QFont::DemiBold));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    // Left margin 16, symbol 16, gap 8, text, right margin 16: a text 150.3 wide gives 206.3,
    // rounded up to 207 so that its end is not cut. paintEvent() repeats these offsets, so change
    // both together.
    QSize sizeHint() const override
    {
        const double width = 16 + 16 + 8 + QFontMetricsF(font()).horizontalAdvance(text()) + 16;
        return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(buttonHeight));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(isDown() ? purple.darker(125) : purple);
        p.drawRoundedRect(plate, 8, 8);
        SymbolIcons::draw(p, QRectF(16, 0, 16, height()), u"lock.open.fill", 15, Qt::white);
        p.setPen(Qt::white);
        p.drawText(QRectF(16 + 16 + 8, 0, width(), height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
};

} // namespace

KeyboardLockOverlay::KeyboardLockOverlay(KeyboardLockController& controller, QScreen* screen, QWidget* parent)
    : QWidget(parent), m_controller(controller)
{
    setObjectName(QStringLiteral("keyboardLockOverlay"));
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard Locked for Cleaning")));
    // Over every window, the window manager bypassed; it never takes the
    // focus (the keyboard is grabbed elsewhere anyway).
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
                   | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt no longer clears the background before a paint, so paintEvent() has to fill the whole
    // window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
    m_unlock = new UnlockButton(this);
    connect(m_unlock, &QAbstractButton::clicked, &m_controller, [this] { m_controller.deactivate(); });
    // Repaints only the ring's square during a hold, not the full screen; the 4 extra pixels take
    // in the antialiased edge.
    connect(&m_controller, &KeyboardLockController::escapeHoldProgressChanged, this, [this] { update(ringRect().toAlignedRect().adjusted(-4, -4, 4, 4)); });
    // Four repaints a second keep the whole seconds shown about a quarter of a second behind the
    // controller at most.
    m_countdown.setInterval(250);
    connect(&m_countdown, &QTimer::timeout, this, [this] { update(); });
    m_countdown.start();
}

QString KeyboardLockOverlay::countdownText() const
{
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unlocks by itself in %@ s"), {QString::number(m_controller.secondsLeft())});
}

QRectF KeyboardLockOverlay::cardRect() const
{
    const CardLayout layout = CardLayout::make();
    return QRectF((width() - cardWidth) / 2.0, (height() - layout.height) / 2.0, cardWidth, layout.height);
}

QRectF KeyboardLockOverlay::ringRect() const
{
    const QRectF card = cardRect();
    return QRectF(card.center().x() - ringSize / 2, card.top() + CardLayout::make().ringTop, ringSize, ringSize);
}

// The button is a child widget with its own geometry, so it has to follow the centred card. Qt
// holds back the resize event of a hidden widget until it is shown, so the one caused by
// setGeometry() in the constructor arrives after m_unlock is set.
void KeyboardLockOverlay::resizeEvent(QResizeEvent*)
{
    const QRectF card = cardRect();
    const QSize hint = m_unlock->sizeHint();
    m_unlock->setGeometry(QRect(static_cast<int>(card.center().x() - hint.width() / 2.0),
                                static_cast<int>(card.top() + CardLayout::make().buttonTop), hint.width(), hint.height()));
}

void KeyboardLockOverlay::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Opaque: without a compositor a translucent window would show garbage.
    p.fillRect(rect(), QColor(10, 10, 12));
    const CardLayout layout = CardLayout::make();
    const QRectF card = cardRect();
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.setBrush(cardFill);
    p.drawRoundedRect(card, 24, 24);

    SymbolIcons::draw(p, QRectF(card.left(), card.top() + layout.iconTop, card.width(), iconSize), u"keyboard.badge.ellipsis",
                      iconSize, purple);
    p.setPen(Qt::white);
    p.setFont(titleFont());
    p.drawText(QRectF(card.left(), card.top() + layout.titleTop, card.width(), layout.titleHeight), Qt::AlignCenter,
               kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Keyboard Locked for Cleaning")));
    p.setPen(QColor(255, 255, 255, 204));
    p.setFont(bodyFont());
    p.drawText(QRectF(card.center().x() - textWidth / 2, card.top() + layout.bodyTop, textWidth, layout.bodyHeight),
               Qt::AlignHCenter | Qt::TextWordWrap, explanation());
    p.setPen(purple.lighter(130));
    p.setFont(countdownFont());
    p.drawText(QRectF(card.left(), card.top() + layout.countdownTop, card.width(), layout.countdownHeight), Qt::AlignCenter,
               countdownText());

    // The Escape hold: a faint full circle, and over it the part done so far
    // from the top, clockwise.
    const QRectF ring = ringRect().adjusted(ringStroke / 2, ringStroke / 2, -ringStroke / 2, -ringStroke / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 51), ringStroke));
    // The pen is centred on its path, so the path is inset by half the stroke: a circle 58 across
    // whose outer edge just reaches the 64 of ringRect().
    p.drawEllipse(ring);
    const double progress = m_controller.escapeHoldProgress();
    if (progress > 0) {
        QPen arc(purple, ringStroke);
        arc.setCapStyle(Qt::RoundCap);
        p.setPen(arc);
        // Qt counts arcs in sixteenths of a degree from three o'clock, counter-clockwise when
        // positive: 90 * 16 is the top, and the minus sign turns it clockwise. A progress of 0.25
        // gives -1440, a quarter turn.
        p.drawArc(ring, 90 * 16, -static_cast<int>(std::lround(progress * 360 * 16)));
    }
    p.setPen(Qt::white);
    p.setFont(QuorvelFont::system(11, QFont::Bold));
    p.drawText(ring, Qt::AlignCenter, QStringLiteral("esc"));
}

} // namespace quorvel
