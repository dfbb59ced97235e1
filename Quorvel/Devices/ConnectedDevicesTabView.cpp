/*
 * Lays out the devices tab: a header with a scan button, an optional battery grid, a card of
 * devices filtered by category, and a card about sync. Everything shown about devices and sync is
 * read from the source in rebuildDevices(), which runs at construction, on the source's changed
 * signal, on a timer while the tab is visible and when a category is picked. It recreates the
 * device cards and ends by updating the sync pill and its reason. Scanning asks the source to load
 * again and turns the symbol until a scheduled reset. A null source is allowed and gives an empty
 * list.
 */
#include "Quorvel/Devices/ConnectedDevicesTabView.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Devices/DevicesTabFigures.h"
#include "Quorvel/Devices/DevicesTabSource.h"
#include "Quorvel/Devices/EcosystemDeviceCard.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace quorvel {

namespace {


// The scan symbol, turned by `angle` degrees about its centre.
class ScanSymbol final : public QWidget {
public:
    ScanSymbol() { setFixedSize(11, 11); }
    void setAngle(double angle)
    {
        m_angle = angle;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The origin moves to the centre before rotating, and the pixmap is then drawn from minus
        // half its size. For the 11 pixel symbol that is from -5.5 to 5.5, so it turns on the spot
        // instead of swinging round a corner.
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(m_angle);
        p.drawPixmap(QPointF(-width() / 2.0, -height() / 2.0),
                     SymbolIcons::pixmap(u"arrow.triangle.2.circlepath", width(), ViewEnvironment::colors(this).blue,
                                         devicePixelRatioF()));
    }

private:
    double m_angle = 0;
};

// A category chip: the title on a capsule, blue when selected.
class CategoryChip final : public QAbstractButton {
public:
    explicit CategoryChip(const QString& title)
    {
        setText(title);
        setCheckable(true);
        setCursor(Qt::PointingHandCursor);
        setFont(QuorvelFont::system(10, QFont::Bold));
    }
    QSize sizeHint() const override
    {
        // Leaves 9 pixels on each side of the text and 5 above and below, rounded up so the title
        // is not cut. A title 40.2 wide gives 58.2, hence a chip 59 wide.
        const QFontMetricsF m(font());
        return QSize(int(std::ceil(m.horizontalAdvance(text()) + 18)), int(std::ceil(m.height() + 10)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const SystemColors colors = ViewEnvironment::colors(this);
        const QRectF r = QRectF(rect());
        // Half the height as radius makes the ends full half circles: a chip 22 high gets a radius
        // of 11.
        const double radius = r.height() / 2;
        const bool on = isChecked();
        p.fillPath(paint::roundedRect(r, radius),
                   on ? fillUnderWhite(colors.blue) : withOpacity(storageColor(StorageHue::veil, colors), 0.04));
        p.strokePath(paint::innerBorder(r, radius, 1.0),
                     QPen(withOpacity(storageColor(StorageHue::veil, colors), on ? 0.25 : 0.05), 1.0));
        p.setPen(on ? QColor(255, 255, 255) : withOpacity(colors.primary, 0.8));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, text());
    }
};


} // namespace

ConnectedDevicesTabView::ConnectedDevicesTabView(Dependencies deps, QWidget* parent)
    : QWidget(parent), m_deps(std::move(deps))
{
    // openRemote() calls this function without testing it, so the caller must supply one.
    Q_ASSERT(m_deps.openRemoteDevice);
    // The view is the timer's context object, so a task still waiting when the view is destroyed
    // is dropped. A scheduler passed in must give the same guarantee, because the scan's reset
    // task captures this view.
    if (!m_deps.schedule)
        m_deps.schedule = [this](int delayMs, std::function<void()> task) {
            QTimer::singleShot(delayMs, this, std::move(task));
        };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    // Header: the title and the scan button.
    auto* header = new QHBoxLayout;
    // In line with the cards' plates, inside the room they keep for their shadow.
    const QMargins frame = BentoCardLook::frameMargins();
    header->setContentsMargins(frame.left(), 0, frame.right(), 0);
    QFont headerFont = CardStyle::caption(QFont::Bold);
    headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    header->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "YOUR DEVICES & ACCESSORIES")), headerFont,
                                      StorageHue::secondary));
    header->addStretch(1);
    StoragePlateLook bare;
    bare.fillOpacity = 0;
    auto* scan = new StoragePlateButton(bare);
    scan->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan & Refresh Connected Devices")));
    scan->setCursor(Qt::PointingHandCursor);
    auto* scanLine = new QHBoxLayout(scan);
    scanLine->setContentsMargins(0, 0, 0, 0);
    scanLine->setSpacing(4);
    auto* symbol = new ScanSymbol;
    m_scanSymbol = symbol;
    scanLine->addWidget(symbol);
    m_scanText = new StorageText(QString(), CardStyle::caption(), StorageHue::blue);
    scanLine->addWidget(m_scanText);
    m_scanButton = scan;
    header->addWidget(scan);
    column->addLayout(header);
    connect(scan, &QAbstractButton::clicked, this, &ConnectedDevicesTabView::scanAndRefresh);
    m_spin = new QVariantAnimation(this);
    // One turn takes 1000 ms at an even pace, so the symbol stands at 90 degrees after 250 ms. As
    // 0 and 360 look alike, the endless loop shows no jump.
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this,
            [symbol](const QVariant& angle) { symbol->setAngle(angle.toDouble()); });
    // The text was created empty; this gives it the idle wording and leaves the symbol upright.
    updateScanButton();


    // Both the factory and the widget it returns may be null, and in either case the column simply
    // has no grid.
    if (m_deps.makeBatteryGrid) {
        if (QWidget* grid = m_deps.makeBatteryGrid())
            column->addWidget(grid);
    }

    // The devices card: category chips, then the devices or the empty state.
    auto* devices = new QWidget;
    auto* devicesColumn = new QVBoxLayout(devices);
    devicesColumn->setContentsMargins(0, 0, 0, 0);
    devicesColumn->setSpacing(10);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    // The chips are stored in the order of allCases(), and selectCategory() pairs them with the
    // categories by index. Adding a chip out of that order would mark the wrong one.
    for (EcosystemDeviceCategory category : allCases<EcosystemDeviceCategory>()) {
        auto* chip = new CategoryChip(localizedTitle(category));
        chip->setChecked(category == m_category);
        connect(chip, &QAbstractButton::clicked, this, [this, category] { selectCategory(category); });
        chips->addWidget(chip);
        m_chips.append(chip);
    }
    chips->addStretch(1);
    devicesColumn->addLayout(chips);
    // This inner layout holds only the device cards. Keeping it apart from the chips, the empty
    // state and the phones note lets rebuildDevices() append cards without disturbing the order
    // around them.
    m_deviceList = new QVBoxLayout;
    m_deviceList->setSpacing(8);
    devicesColumn->addLayout(m_deviceList);

    auto* empty = new QWidget;
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setContentsMargins(0, 16, 0, 16);
    emptyColumn->setSpacing(6);
    emptyColumn->addWidget(new StorageSymbol(QStringLiteral("antenna.radiowaves.left.and.right"), 18,
                                             StorageHue::secondary),
                           0, Qt::AlignHCenter);
    emptyColumn->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Devices in Category")),
                                           CardStyle::caption(QFont::DemiBold), StorageHue::secondary),
                           0, Qt::AlignHCenter);
    m_empty = empty;
    devicesColumn->addWidget(m_empty);
    if (!m_deps.phonesNotInstalled.isEmpty()) {
        auto* phones = new StorageText(m_deps.phonesNotInstalled, CardStyle::caption(), StorageHue::secondary);
        phones->setObjectName(QStringLiteral("phonesNotInstalled"));
        phones->setWordWrap(true);
        devicesColumn->addWidget(phones);
    }

    BentoCardOptions devicesOptions;
    devicesOptions.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "All Connected Devices"));
    devicesOptions.icon = QStringLiteral("ipad.and.iphone");
    devicesOptions.subtitle = QString();
    devicesOptions.glow = BentoGlowAccent::cyan;
    m_devicesCard = new QuorvelBentoCard(devicesOptions, devices);
    column->addWidget(m_devicesCard);

    // The sync card.
    auto* sync = new QWidget;
    auto* syncLine = new QHBoxLayout(sync);
    syncLine->setContentsMargins(0, 0, 0, 0);
    auto* syncTexts = new QVBoxLayout;
    syncTexts->setSpacing(2);
    syncTexts->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cross-Device Sync")),
                                         CardStyle::caption(QFont::DemiBold), StorageHue::primary));
    auto* explain = new StorageText(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Shares the battery levels of your computers and devices through your "
                                             "sync folder.")),
        QuorvelFont::system(9.5, QFont::Normal), StorageHue::secondary);
    explain->setWordWrap(true);
    syncTexts->addWidget(explain);
    // Why sync does not work fully: the account key, a folder, a file of ours.
    m_syncReason = new StorageText(QString(), QuorvelFont::system(9.5, QFont::DemiBold), StorageHue::red);
    m_syncReason->setObjectName(QStringLiteral("syncReason"));
    m_syncReason->setWordWrap(true);
    m_syncReason->hide();
    syncTexts->addWidget(m_syncReason);
    syncLine->addLayout(syncTexts, 1);
    // The line is kept because the pill is not made here: updateSyncState() appends it to the
    // right of the texts, and does so again whenever the pill is replaced.
    m_syncLine = syncLine;

    BentoCardOptions syncOptions;
    syncOptions.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Sync & Discovery"));
    syncOptions.icon = QStringLiteral("icloud.fill");
    syncOptions.subtitle = QString();
    syncOptions.glow = BentoGlowAccent::blue;
    m_syncCard = new QuorvelBentoCard(syncOptions, sync);
    column->addWidget(m_syncCard);
    column->addStretch(1);

    if (m_deps.source)
        connect(m_deps.source, &DevicesTabSource::changed, this, &ConnectedDevicesTabView::rebuildDevices);
    // The timer is only prepared here. showEvent() starts it and hideEvent() stops it, so a tab
    // that was never shown does not rebuild by the clock.
    m_times = new QTimer(this);
    m_times->setInterval(timesIntervalMs);
    connect(m_times, &QTimer::timeout, this, &ConnectedDevicesTabView::refreshTimes);
    // Must stay after the building code above, since it uses the device list, the empty state,
    // both cards, the sync line and the reason label.
    rebuildDevices();
}

void ConnectedDevicesTabView::refreshTimes()
{
    rebuildDevices();
}

bool ConnectedDevicesTabView::refreshesTimes() const
{
    return m_times->isActive();
}

void ConnectedDevicesTabView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Unlike the reload in showEvent(), the timer follows spontaneous events too: it stops when
    // the window is minimised and starts again when it returns.
    m_times->stop();
}

ConnectedDevicesTabView::~ConnectedDevicesTabView() = default;

QString ConnectedDevicesTabView::intervalText() const
{
    // Without a source the text falls back to one hour.
    const CrossDeviceSyncInterval interval =
        m_deps.source ? m_deps.source->syncInterval() : CrossDeviceSyncInterval::oneHour;
    return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active (Every %@)"), {displayName(interval)});
}

void ConnectedDevicesTabView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_times->start();
    // The source is asked to load only when the application shows the tab, not when the window
    // system brings the window back. The cards follow through the source's changed signal or the
    // next rebuild.
    if (!event->spontaneous() && m_deps.source)
        m_deps.source->loadFromKVS();
}

void ConnectedDevicesTabView::selectCategory(EcosystemDeviceCategory category)
{
    // The category is stored first because rebuildDevices() filters by it.
    m_category = category;
    const QList<EcosystemDeviceCategory> cases = allCases<EcosystemDeviceCategory>();
    // A click has already toggled the checkable chip by itself. Setting every chip here checks the
    // selected one again if it was pressed a second time, and clears the others, so exactly one
    // stays on.
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        m_chips.at(i)->setChecked(cases.at(i) == category);
    rebuildDevices();
}

void ConnectedDevicesTabView::scanAndRefresh()
{
    m_scanning = true;
    updateScanButton();
    if (m_deps.source)
        m_deps.source->loadFromKVS();
    // Every press schedules its own reset; the first to run clears the flag.
    m_deps.schedule(scanResetMs, [this] {
        // With presses at 0 and 1000 ms, the reset at 1500 ends the scanning state for both, and
        // the one at 2500 finds it already ended and changes nothing. The state follows this
        // delay, not the moment the source finishes loading.
        m_scanning = false;
        updateScanButton();
    });
}

void ConnectedDevicesTabView::updateScanButton()
{
    m_scanText->setText(m_scanning ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning…"))
                                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan")));
    if (m_scanning) {
        // A press during a scan leaves the running turn alone, so the symbol keeps moving
        // smoothly.
        if (m_spin->state() != QAbstractAnimation::Running)
            m_spin->start();
    } else {
        // Stopping leaves the symbol at whatever angle it had reached, so it is set upright
        // afterwards.
        m_spin->stop();
        // The cast holds because the constructor stores nothing but a ScanSymbol in this member.
        // The header cannot name the type, as it is local to this source file.
        static_cast<ScanSymbol*>(m_scanSymbol)->setAngle(0);
    }
}

void ConnectedDevicesTabView::rebuildDevices()
{
    // Deleting a card also takes it out of the layout. The pointers in m_cards dangle until the
    // clear that follows, so nothing may read the list in between.
    for (EcosystemDeviceCard* card : std::as_const(m_cards))
        delete card;
    m_cards.clear();
    const QList<EcosystemDeviceItem> all = m_deps.source ? m_deps.source->allEcosystemDevices() : QList<EcosystemDeviceItem>{};
    const QList<EcosystemDeviceItem> shown = DevicesTabFigures::filtered(all, m_category);
    const QList<RemoteDeviceInfo> remote = m_deps.source ? m_deps.source->remoteDevices() : QList<RemoteDeviceInfo>{};
    for (const EcosystemDeviceItem& item : shown) {
        // A device counts as synced when a remote summary carries the same id. Only such a card
        // gets a click handler, because only it has details to open.
        const bool synced = std::any_of(remote.cbegin(), remote.cend(), [&](const RemoteDeviceInfo& r) { return r.id == item.id; });
        auto* card = new EcosystemDeviceCard(item, synced);
        // The handler keeps the id rather than the summary, and openRemote() looks the summary up
        // at the time of the click.
        if (synced)
            connect(card, &QAbstractButton::clicked, this, [this, id = item.id] { openRemote(id); });
        m_deviceList->addWidget(card);
        m_cards.append(card);
    }
    m_empty->setVisible(shown.isEmpty());
    m_devicesCard->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Tracked"), {QString::number(shown.size())}));
    // This counts all remote summaries whatever the category, while the other subtitle counts the
    // cards shown. With five summaries and a filter that leaves two devices, the cards read "2
    // Tracked" and "5 Remote Synced".
    m_syncCard->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Remote Synced"), {QString::number(remote.size())}));
    updateSyncState();
}

QLabel* ConnectedDevicesTabView::syncReason() const
{
    return m_syncReason;
}

QString ConnectedDevicesTabView::syncPillText() const
{
    // A default SyncState stands in when there is no source; updateSyncState() does the same, so
    // the pill's text and its hue come from the same state.
    const SyncState state = m_deps.source ? m_deps.source->syncState() : SyncState{};
    return state.level == SyncState::Level::working ? intervalText() : state.title();
}

void ConnectedDevicesTabView::updateSyncState()
{
    const SyncState state = m_deps.source ? m_deps.source->syncState() : SyncState{};
    const StorageHue hue = state.level == SyncState::Level::working   ? StorageHue::green
                           : state.level == SyncState::Level::partial ? StorageHue::orange
                                                                      : StorageHue::red;
    const QString text = syncPillText();
    // The capsule is made with its hue: a new one when the hue changes.
    if (!m_pill || m_pillLevel != state.level) {
        // The label in m_interval belongs to the pill and dies with it, so it has to be looked up
        // again in the new pill before its text is set below. On the first call the pill is null
        // and the delete does nothing.
        delete m_pill;
        m_pill = deviceCapsule(text, hue, 10);
        m_pillLevel = state.level;
        m_interval = m_pill->findChild<QLabel*>();
        m_syncLine->addWidget(m_pill, 0, Qt::AlignVCenter);
        m_pill->show(); // a child added to a card already on screen shows only when told
    }
    // Runs even when the pill was kept, because the text can change within one level, for instance
    // when the user picks another sync interval.
    m_interval->setText(text);
    m_syncReason->setText(state.reason);
    m_syncReason->setHue(hue);
    m_syncReason->setVisible(state.level != SyncState::Level::working);
}

void ConnectedDevicesTabView::openRemote(const QString& id)
{
    // The summary as it is now, not as it was when the card was made.
    const QList<RemoteDeviceInfo> remote = m_deps.source ? m_deps.source->remoteDevices() : QList<RemoteDeviceInfo>{};
    const auto found = std::find_if(remote.cbegin(), remote.cend(), [&](const RemoteDeviceInfo& r) { return r.id == id; });
    // The summary may have gone since the card was made; the click then opens nothing.
    if (found == remote.cend())
        return;
    // The summary passed on lives in the local list, so it stays valid for the whole call even if
    // the source changes meanwhile.
    m_deps.openRemoteDevice(*found);
}

} // namespace quorvel
