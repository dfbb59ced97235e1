/*
 * Draws a sheet inside its host widget: a translucent black scrim the size of the host, and on it
 * a centred panel with a title bar above the caller's content. present() fits the scrim to the
 * host, shows it, takes the focus and then activates the dismissal hold. Closing ends in
 * hideEvent(), whether dismiss() asked for it or the window vanished; there the hold is released
 * and dismissed() is emitted. An event filter on the host refits scrim and panel when the host is
 * resized under a visible sheet.
 */
#include "Quorvel/Popover/PopoverSheet.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The panel's plate, in the theme's raised surface colour.
class SheetPanel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QuorvelTheme theme = ViewEnvironment::theme(this);
        QColor fill = theme.surfaceRaised;
        // A theme colour with some transparency would let the scrim show through the panel, so the
        // fill is made opaque.
        fill.setAlpha(255);
        p.setPen(QPen(theme.hairline, 1));
        p.setBrush(fill);
        // Half a pixel in on every side puts the 1-pixel outline on whole pixels instead of
        // spreading it over two.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

} // namespace

PopoverSheet::PopoverSheet(QWidget* overlaid, PopoverDismissGuard& guard, const QString& title, QWidget* content)
    : QWidget(overlaid), m_hold(guard)
{
    setObjectName(QStringLiteral("popoverSheet"));
    setFocusPolicy(Qt::StrongFocus);
    m_panel = new SheetPanel(this);
    m_panel->setObjectName(QStringLiteral("popoverSheetPanel"));
    auto* column = new QVBoxLayout(m_panel);
    column->setContentsMargins(14, 10, 14, 14);
    column->setSpacing(10);

    // Done at the leading edge, the title centred over the whole panel.
    auto* bar = new QWidget(m_panel);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    auto* done = new QPushButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")), bar);
    done->setObjectName(QStringLiteral("sheetDone"));
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &PopoverSheet::dismiss);
    auto* heading = new QLabel(title, bar);
    heading->setTextFormat(Qt::PlainText);
    heading->setFont(QuorvelFont::system(13, QFont::DemiBold));
    heading->setAlignment(Qt::AlignCenter);
    auto* balance = new QWidget(bar);
    // As wide as Done on the opposite side, this empty widget makes the stretched title centre on
    // the whole bar.
    balance->setFixedWidth(done->sizeHint().width());
    barLayout->addWidget(done);
    barLayout->addWidget(heading, 1);
    barLayout->addWidget(balance);
    column->addWidget(bar);
    column->addWidget(content, 1);

    overlaid->installEventFilter(this);
    hide();
}

PopoverSheet::~PopoverSheet() = default;

void PopoverSheet::present()
{
    // The event filter skips resizes while the sheet is hidden, so the host's size is read afresh
    // here.
    setGeometry(parentWidget()->rect());
    layoutPanel();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    m_hold.setActive(true);
}

void PopoverSheet::dismiss()
{
    if (!isVisible())
        return;
    hide();
}

void PopoverSheet::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!m_hold.isRetained())
        return;
    // The hold goes first: if the hide() below brings another hide event, that one finds nothing
    // retained and returns, so dismissed() is not emitted twice.
    m_hold.setActive(false);
    // The window went away under the sheet: the sheet closes with it.
    if (!isHidden())
        hide();
    emit dismissed();
}

bool PopoverSheet::event(QEvent* event)
{
    // Esc belongs to the sheet while it is up, before any screen's shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver Esc as an ordinary key press, which
            // keyPressEvent() turns into dismiss().
            key->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void PopoverSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopoverSheet::mousePressEvent(QMouseEvent* event)
{
    // The scrim takes clicks so nothing under the sheet is reached.
    event->accept();
}

void PopoverSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, 110));
}

bool PopoverSheet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        setGeometry(parentWidget()->rect());
        layoutPanel();
    }
    return QWidget::eventFilter(watched, event);
}

void PopoverSheet::layoutPanel()
{
    // The minimum is applied before the bound, so the host's size wins. In a 520 x 680 host a hint
    // of 300 x 200 grows to 320 x 280; in a host 300 wide the panel shrinks to 276, below the
    // minimum, to keep 12 pixels free on both sides.
    QSize size = m_panel->sizeHint().expandedTo(minimumPanelSize);
    size = size.boundedTo(rect().size() - QSize(24, 24));
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(rect().center());
    m_panel->setGeometry(frame);
}

} // namespace quorvel
