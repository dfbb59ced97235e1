/*
 * Shows a tray item while the setting is on and opens a popover with the battery list when the
 * item is clicked. Both the item's text and the popover's contents come from refreshTitle, which
 * starts a read and carries on when it finishes, so the item may be gone by then. The watch's
 * changes and clicks both lead there. A null m_item means that nothing is in the tray, and m_title
 * and m_lowest remember what the item shows so that equal readings change nothing.
 */
#include "Quorvel/Shell/BluetoothStatusItemController.h"

#include "Quorvel/Shell/MenuBarOverflowController.h"
#include "Quorvel/Shell/PopoverPlacement.h"
#include "Quorvel/Shell/StatusItem.h"
#include "Quorvel/Shell/TrayIconPainter.h"
#include "QuorvelKit/Foundation/WhenFinished.h"
#include "Quorvel/Bluetooth/BluetoothBatteryList.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/BluetoothBatteryWatch.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelWidgets/Views/ColorSchemeSource.h"
#include "QuorvelWidgets/Views/QuorvelTheme.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace quorvel {

// The window that holds the list: frameless, on top, in the theme of the
// desktop's scheme, closed when the user goes elsewhere. A new list is made
// each time it opens.
class BluetoothStatusItemController::Popover final : public QWidget {
public:
    // Has no parent widget, so the controller's unique_ptr is its owner. The callback is how it
    // asks the controller to close it.
    explicit Popover(std::function<void()> lostActivation)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          m_lostActivation(std::move(lostActivation))
    {
        setObjectName(QStringLiteral("BluetoothBatteryPopover"));
        setAttribute(Qt::WA_TranslucentBackground);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        // Ties the window's size to the list's size hint, so it follows the list and cannot be
        // resized by hand.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    BluetoothBatteryList* list() const { return m_list; }

    // Takes ownership of the list, since adding it to the layout makes it a child of this window.
    // The previous list is deleted here, so a pointer obtained earlier from list() must not be
    // kept across an opening.
    void setList(BluetoothBatteryList* list, ColorScheme scheme)
    {
        m_theme = scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light();
        update();
        delete m_list;
        m_list = list;
        layout()->addWidget(list);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // A one-pixel pen is centred on its path, so the half-pixel inset puts the outline on
        // whole pixels. In a window 200 wide it runs from 0.5 to 199.5 and stays inside the edge.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        p.fillPath(path, m_theme.surface);
        p.setPen(m_theme.hairline);
        p.drawPath(path);
    }

    bool event(QEvent* event) override
    {
        // A deactivation that arrives when the window is already hidden is not reported.
        if (event->type() == QEvent::WindowDeactivate && isVisible() && m_lostActivation)
            m_lostActivation();
        return QWidget::event(event);
    }

    // Escape closes it, as it closes every popover of the program.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            hide();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> m_lostActivation;
    BluetoothBatteryList* m_list = nullptr;
    QuorvelTheme m_theme = QuorvelTheme::dark();
};

BluetoothStatusItemController::BluetoothStatusItemController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // The settings, the overflow controller and the read function are required. The watch, the
    // item factory and the colour scheme may be missing, and each is tested before use.
    Q_ASSERT(m_deps.settings && m_deps.overflow && m_deps.read);
    if (!m_deps.clock)
        m_deps.clock = [] { return Date::now(); };
    m_enabled = m_deps.settings->boolValue(QLatin1String(enabledKey));
    // Made before any item is installed, because a click uses the popover without testing for
    // null.
    m_popover = std::make_unique<Popover>([this] { closePopover(); });
    if (m_deps.watch)
        connect(m_deps.watch, &BluetoothBatteryWatch::changed, this, [this] {
            if (m_item)
                refreshTitle();
        });
    if (m_enabled)
        installStatusItem();
}

BluetoothStatusItemController::~BluetoothStatusItemController()
{
    // Taking the item down calls the overflow controller, which must therefore still exist at this
    // point.
    removeStatusItem();
}

void BluetoothStatusItemController::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    m_deps.settings->setValue(QLatin1String(enabledKey), enabled);
    if (enabled)
        installStatusItem();
    else
        removeStatusItem();
    // Announced last, so listeners find the setting stored and the item already put up or taken
    // down.
    emit enabledChanged(enabled);
}

void BluetoothStatusItemController::trayHostAppeared()
{
    if (!m_enabled)
        return;
    // installStatusItem does nothing while an item exists, so the old one has to go first. This
    // also closes an open popover.
    removeStatusItem();
    installStatusItem();
}

void BluetoothStatusItemController::installStatusItem()
{
    // With no factory, or one that returns null, the setting stays on without an item, and the
    // next trayHostAppeared() tries again.
    if (m_item || !m_deps.makeStatusItem)
        return;
    m_item = m_deps.makeStatusItem();
    if (!m_item)
        return;
    // Starts with the bare symbol, which agrees with the empty m_lowest; the number follows when
    // the first read finishes.
    m_item->setIcon(TrayIconPainter::icon(std::nullopt, QString::fromLatin1(symbol)));
    retranslate();
    connect(m_item.get(), &StatusItem::leftClicked, this, &BluetoothStatusItemController::togglePopover);
    m_item->setVisible(true);
    refreshTitle();
    m_deps.overflow->registerCollapsible(m_item.get());
}

void BluetoothStatusItemController::removeStatusItem()
{
    if (!m_item)
        return;
    closePopover();
    // Unregistered while the pointer is still valid, before the reset destroys the item.
    m_deps.overflow->unregisterCollapsible(m_item.get());
    m_item->setVisible(false);
    m_item.reset();
    // Forgotten along with the item. If 40 were still remembered and the next item's first reading
    // were 40 too, applyTitle would see no change and leave that item with the bare symbol.
    m_title.clear();
    m_lowest.reset();
}

QString BluetoothStatusItemController::titleFor(const BluetoothBatteries& batteries)
{
    const std::optional<int> lowest = batteries.lowestPercentage();
    // The leading space is part of the title: 40 gives " 40%", which the tooltip joins after a
    // colon as "Bluetooth Batteries: 40%". No percentage gives an empty title and a tooltip of the
    // name alone.
    return lowest ? QStringLiteral(" %1%").arg(*lowest) : QString();
}

void BluetoothStatusItemController::refreshTitle(std::function<void(const BluetoothBatteries&)> then)
{
    whenFinished(m_deps.read(), this, [this, then = std::move(then)](QFuture<BluetoothBatteries> read) {
        // A cancelled read finishes without a result, and asking for one would be invalid; it
        // counts as no batteries.
        const BluetoothBatteries batteries = read.resultCount() > 0 ? read.result() : BluetoothBatteries{};
        applyTitle(batteries);
        // Runs even when no item is left, after the item has been updated from the same reading.
        if (then)
            then(batteries);
    });
}

void BluetoothStatusItemController::applyTitle(const BluetoothBatteries& batteries)
{
    if (!m_item)
        return;
    const QString title = titleFor(batteries);
    const std::optional<int> lowest = batteries.lowestPercentage();
    // The icon is redrawn only for a different number, including a change to or from none.
    if (lowest != m_lowest)
        m_item->setIcon(TrayIconPainter::icon(lowest ? std::optional(QString::number(*lowest)) : std::nullopt,
                                              QString::fromLatin1(symbol)));
    m_lowest = lowest;
    if (title == m_title)
        return;
    m_title = title;
    retranslate();
    emit titleChanged();
}

void BluetoothStatusItemController::retranslate()
{
    if (!m_item)
        return;
    const QString name = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Bluetooth Batteries"));
    m_item->setToolTip(m_title.isEmpty() ? name : name + QLatin1Char(':') + m_title);
}

void BluetoothStatusItemController::togglePopover(const QPoint& pointer)
{
    if (isPopoverShown()) {
        closePopover();
        return;
    }
    const QRect icon = m_item ? m_item->geometry() : QRect();
    // The popover opens only once the read has finished. The anchor is worked out at the click and
    // captured, so moving the pointer meanwhile does not shift the window.
    refreshTitle([this, anchor = PopoverPlacement::anchorFor(icon, pointer)](const BluetoothBatteries& batteries) {
        BluetoothBatteryList::Dependencies list;
        list.read = m_deps.read;
        list.watch = m_deps.watch;
        list.clock = m_deps.clock;
        list.scheme = m_deps.colorScheme ? m_deps.colorScheme->colorScheme()
                                         : colorSchemeFromPalette(QGuiApplication::palette());
        // Copied out first, because the call below moves the list's dependencies away in one
        // argument and needs the scheme in another.
        const ColorScheme scheme = list.scheme;
        m_popover->setList(new BluetoothBatteryList(batteries, std::move(list)), scheme);
        // The size has to be settled before placing, which works from it.
        m_popover->adjustSize();
        // No camera housing to hang from here: the window goes by the icon or the pointer.
        QScreen* screen = QGuiApplication::screenAt(anchor.center());
        // screenAt() gives null when the anchor's centre lies on no screen, as it can in a gap
        // between monitors.
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), m_popover->size());
        m_popover->setGeometry(PopoverPlacement::place(m_popover->size(), anchor, available));
        m_popover->show();
        m_popover->raise();
        m_popover->activateWindow();
    });
}

bool BluetoothStatusItemController::isPopoverShown() const
{
    return m_popover && m_popover->isVisible();
}

void BluetoothStatusItemController::closePopover()
{
    if (m_popover && m_popover->isVisible())
        m_popover->hide();
}

BluetoothBatteryList* BluetoothStatusItemController::list() const
{
    // A hidden popover keeps its last list until the next opening, so visibility decides whether
    // there is one to give.
    return isPopoverShown() ? m_popover->list() : nullptr;
}

QWidget* BluetoothStatusItemController::popoverWindow() const
{
    return m_popover.get();
}

} // namespace quorvel
