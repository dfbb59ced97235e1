/*
 * Shows and removes the small badge window, making a new one for each appearance. m_window is the
 * only state: it points to the badge now shown and is null when there is none or the last one is
 * fading out. That makes repeated show() or hide() calls harmless, and a badge that is fading out
 * takes care of its own deletion.
 */
#include "Quorvel/Shortcuts/MicMuteBadgeWindow.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/CaptureTool.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWindow>

// Defined in MicMuteFeature.cpp; both macros stand outside the namespace so that they name the
// same function.
Q_DECLARE_LOGGING_CATEGORY(lcMicMute)

namespace quorvel {
namespace {

constexpr int symbolSize = 14;
constexpr int gap = 6;
constexpr double cornerRadius = 10;

QFont badgeFont()
{
    return QuorvelFont::system(12, QFont::DemiBold);
}

} // namespace

MicMuteBadgeView::MicMuteBadgeView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("micMuteBadge"));
    setFixedSize(width, height);
}

void MicMuteBadgeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(shape, QColor(255, 59, 48, 230));

    const QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mic Muted"));
    const QFontMetrics metrics(badgeFont());
    const int textWidth = metrics.horizontalAdvance(text);
    const int contentWidth = symbolSize + gap + textWidth;
    // The class's constants width and height hide the functions of QWidget, hence the qualified
    // calls. With a text 60 wide the content is 14 + 6 + 60 = 80, so the symbol starts at (132 -
    // 80) / 2 = 26 and the text at 46.
    int x = (QWidget::width() - contentWidth) / 2;
    const int midY = QWidget::height() / 2;
    painter.drawPixmap(x, midY - symbolSize / 2,
                       SymbolIcons::pixmap(QStringLiteral("mic.slash.fill"), symbolSize, Qt::white, devicePixelRatioF()));
    x += symbolSize + gap;
    painter.setFont(badgeFont());
    painter.setPen(Qt::white);
    painter.drawText(QRect(x, 0, QWidget::width() - x - 4, QWidget::height()), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, QWidget::width() - x - 4));
}

MicMuteBadgeWindow::MicMuteBadgeWindow(QObject* parent) : QObject(parent) {}

MicMuteBadgeWindow::~MicMuteBadgeWindow()
{
    // The badge has no parent to delete it. One still fading out is no longer in m_window and is
    // deleted by its own animation.
    delete m_window.data();
}

QPoint MicMuteBadgeWindow::origin(const QRect& available)
{
    // QRect::right() is the last column inside, one less than left plus width, hence the + 1. A
    // work area of 1920 x 1040 at 0,0 gives x = 1919 + 1 - 132 - 16 = 1772 and y = 8.
    return {available.right() + 1 - MicMuteBadgeView::width - rightInset, available.top() + topInset};
}

void MicMuteBadgeWindow::show()
{
    if (m_window)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen && !QGuiApplication::screens().isEmpty())
        screen = QGuiApplication::screens().first();
    if (!screen)
        return;
    auto* badge = new MicMuteBadgeView;
    badge->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                          | Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint);
    badge->setAttribute(Qt::WA_ShowWithoutActivating);
    badge->setAttribute(Qt::WA_TranslucentBackground);
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge->setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mic Muted")));
    // Forces the native window into being, since windowHandle() is null before that; the property
    // is then set before the badge first appears.
    badge->winId();
    if (QWindow* window = badge->windowHandle())
        window->setProperty(excludedFromCaptureProperty, true);
    badge->move(origin(screen->availableGeometry()));
    // Transparent before show(), so the badge does not flash at full strength. The fade has no
    // start value and therefore begins at this 0.
    badge->setWindowOpacity(0);
    badge->show();
    auto* fade = new QPropertyAnimation(badge, "windowOpacity", badge);
    fade->setDuration(fadeMs);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    m_window = badge;
    qCDebug(lcMicMute) << "mic badge shown";
}

void MicMuteBadgeWindow::hide()
{
    if (!m_window)
        return;
    // Let go first: a show() during the fade makes a new window.
    QWidget* old = m_window;
    m_window = nullptr;
    // Without a start value the fade begins at the opacity reached so far, even halfway through
    // the fade-in. The animation is a child of the window, so the window goes by deleteLater() and
    // not while its child is still emitting finished().
    auto* fade = new QPropertyAnimation(old, "windowOpacity", old);
    fade->setDuration(fadeMs);
    fade->setEndValue(0.0);
    // A lambda, not the member pointer of Qt's own function: a ThreadSanitizer
    // build of the program mistook that pointer for a virtual one and crashed.
    connect(fade, &QPropertyAnimation::finished, old, [old] { old->deleteLater(); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    qCDebug(lcMicMute) << "mic badge hidden";
}

} // namespace quorvel
