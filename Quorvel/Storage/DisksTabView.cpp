/*
 * Builds the disks screen as a column of cards and keeps it in step with its model and the alert
 * controller. The constructor lays out permanent slots, connects the change signals to the refresh
 * functions and then runs each of them once. A refresh computes its figures, stops if they equal
 * the ones last drawn, and otherwise builds new widgets and swaps them into its slot. Clicks go
 * the other way, to the model or the controller, and the screen changes when their signals come
 * back. Nothing here edits a card's labels in place, so state that must survive a refresh belongs
 * in the model.
 */
#include "Quorvel/Storage/DisksTabView.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetPresenter.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Storage/NVMeHealthView.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelKit/Care/DiskAlertController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/BentoCardLook.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ScrollIntoView.h"
#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {
namespace {

QFont disksFont(double size, QFont::Weight weight = QFont::Normal, double letterSpacing = 0)
{
    QFont font = QuorvelFont::system(size, weight);
    // Left alone at 0, so the font keeps whatever spacing it came with.
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// The row is made without a parent; it gets its owner when the caller adds it to another layout or
// sets it on a widget.
QHBoxLayout* disksRow(int spacing, const QMargins& margins = {})
{
    auto* row = new QHBoxLayout;
    row->setSpacing(spacing);
    row->setContentsMargins(margins);
    return row;
}

QVBoxLayout* disksColumn(QWidget* owner, int spacing, const QMargins& margins = {})
{
    // Passing the owner to the constructor installs the column as that widget's layout, so the
    // owner must not have one yet.
    auto* column = new QVBoxLayout(owner);
    column->setSpacing(spacing);
    column->setContentsMargins(margins);
    return column;
}

// Puts `card` in `slot` in place of what was there; the old one goes once
// the events under way (a click on one of its buttons) are done.
void disksReplace(QBoxLayout* slot, QWidget* card)
{
    clearLayout(slot);
    // A null card just empties the slot. The slot itself stays in the column and holds the place
    // for a later card.
    if (card)
        slot->addWidget(card);
}

StorageHue levelHue(DisksTabModel::FullnessLevel level)
{
    // Every enumerator returns, and there is no default, so a compiler can warn when a level is
    // added without a hue. The return after the switch covers a value outside the enumeration.
    switch (level) {
    case DisksTabModel::FullnessLevel::noSample: return StorageHue::secondary;
    case DisksTabModel::FullnessLevel::normal: return StorageHue::green;
    case DisksTabModel::FullnessLevel::high: return StorageHue::orange;
    case DisksTabModel::FullnessLevel::critical: return StorageHue::red;
    }
    return StorageHue::secondary;
}

QWidget* healthBadge(const HealthBadgeFigures& badge)
{
    const StorageHue hue = badge.failing ? StorageHue::red : StorageHue::green;
    auto* plate = new StoragePlate(StoragePlateLook{hue, 0.12, hue, 0.25, -1});
    plate->setObjectName(QStringLiteral("healthBadge"));
    auto* row = new QHBoxLayout(plate);
    row->setContentsMargins(7, 3, 7, 3);
    row->setSpacing(4);
    row->addWidget(new StorageDot(6, hue), 0, Qt::AlignVCenter);
    row->addWidget(new StorageText(badge.text, disksFont(9.5, QFont::Bold), hue));
    // A fixed policy holds the badge at its natural size, so the row's spare width goes to the
    // stretch beside it and not into the plate.
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return plate;
}

QWidget* rateHalf(const QString& symbol, StorageHue hue, const QString& rate, const QString& caption)
{
    auto* half = new QWidget;
    auto* row = new QHBoxLayout(half);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new StorageSymbol(symbol, 16, hue), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* value = new StorageText(rate, CardStyle::subheadline(QFont::Bold), StorageHue::primary);
    value->setObjectName(QStringLiteral("rate"));
    texts->addWidget(value);
    texts->addWidget(new StorageText(caption, disksFont(9.5), StorageHue::secondary));
    row->addLayout(texts);
    // The stretch takes the spare width, which keeps symbol and texts at the left of the half. The
    // caller gives both halves a factor of 1, so they share the row evenly.
    row->addStretch(1);
    return half;
}

// The volume card's body.
QWidget* volumeContent(const VolumeCardFigures& f, const QList<HistoryPoint>& history, const SystemColors& colors)
{
    auto* content = new QWidget;
    auto* column = disksColumn(content, 12);

    auto* identity = disksRow(10);
    auto* tile = new StoragePlate(StoragePlateLook{StorageHue::blue, 0.15, std::nullopt, 0, 8});
    tile->setFixedSize(34, 34);
    auto* tileLayout = new QHBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(new StorageSymbol(QStringLiteral("internaldrive.fill"), 17, StorageHue::blue), 0, Qt::AlignCenter);
    identity->addWidget(tile);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* name = new StorageText(f.name, CardStyle::subheadline(QFont::DemiBold), StorageHue::primary);
    name->setObjectName(QStringLiteral("volumeName"));
    names->addWidget(name);
    names->addWidget(new StorageText(f.type, CardStyle::caption2(), StorageHue::secondary));
    identity->addLayout(names);
    // Pushes what follows to the right edge; without a badge it simply fills the rest of the row.
    identity->addStretch(1);
    if (f.badge)
        identity->addWidget(healthBadge(*f.badge), 0, Qt::AlignVCenter);
    column->addLayout(identity);

    // Without a sample the whole block is left out, so the card shrinks to its names and rates and
    // does not show a bar at 0.
    if (f.showsUsage) {
        auto* usage = new QVBoxLayout;
        usage->setSpacing(6);
        auto* head = disksRow(0);
        head->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Storage Used")), CardStyle::caption(), StorageHue::secondary));
        head->addStretch(1);
        auto* percent = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@%"), {QString::number(f.usedPercent)}),
                                        disksFont(11, QFont::Bold), StorageHue::primary);
        percent->setObjectName(QStringLiteral("usedPercent"));
        head->addWidget(percent);
        usage->addLayout(head);
        auto* bar = new StorageUsageBar(f.fill);
        bar->setObjectName(QStringLiteral("usageBar"));
        usage->addWidget(bar);
        auto* foot = disksRow(0);
        foot->addWidget(new StorageText(f.usedText, disksFont(10), StorageHue::secondary));
        foot->addStretch(1);
        foot->addWidget(new StorageText(f.totalText, disksFont(10), StorageHue::secondary));
        usage->addLayout(foot);
        column->addLayout(usage);
    }

    auto* rates = disksRow(8);
    rates->addWidget(rateHalf(QStringLiteral("arrow.down.circle.fill"), StorageHue::blue, f.readText,
                              kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Read"))), 1);
    rates->addWidget(rateHalf(QStringLiteral("arrow.up.circle.fill"), StorageHue::green, f.writeText,
                              kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Write"))), 1);
    column->addLayout(rates);

    // The history starts empty and gains its first point from recordIOActivity(), so a new screen
    // has no activity block until then.
    if (!history.isEmpty()) {
        auto* activity = new QVBoxLayout;
        activity->setSpacing(3);
        activity->setContentsMargins(0, 2, 0, 0);
        activity->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "I/O ACTIVITY")),
                                            disksFont(8.5, QFont::Bold, 0.5), StorageHue::secondary));
        auto* spark = new Sparkline(history, 28, std::nullopt, colors.cyan, SparkStyle::bars, {}, colors.green);
        spark->setObjectName(QStringLiteral("ioSparkline"));
        spark->setFixedHeight(18);
        auto* fade = new QGraphicsOpacityEffect(spark);
        fade->setOpacity(0.9);
        // The widget takes ownership of the effect, which therefore goes with the sparkline at the
        // next refresh.
        spark->setGraphicsEffect(fade);
        activity->addWidget(spark);
        column->addLayout(activity);
    }
    return content;
}

} // namespace

DisksTabView::DisksTabView(DisksTabServices services, std::optional<DiskSample> sample, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("disksTab"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Made first because the rest of the constructor reads services through it. As a child of the
    // view it is destroyed with it, and answers that arrive after that are dropped.
    m_model = new DisksTabModel(std::move(services), std::move(sample), this);

    auto* column = disksColumn(this, 14);

    // The header and the links line up with the cards' plates, inside the
    // margins the cards keep for their shadows.
    const QMargins frame = BentoCardLook::frameMargins();
    const QMargins inset(frame.left(), 0, frame.right(), 0);

    // The header: the screen's name, and the free space with the fullness dot.
    auto* header = disksRow(6, inset);
    header->addWidget(new StorageSymbol(QStringLiteral("internaldrive"), 11, StorageHue::blue), 0, Qt::AlignVCenter);
    header->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "DISKS & NVME STORAGE")),
                                      disksFont(10, QFont::Bold, 0.8), StorageHue::secondary));
    header->addStretch(1);
    // Kept as a member because refreshHeader() empties and refills it, while the title to its left
    // is built once.
    m_chipSlot = disksRow(5);
    header->addLayout(m_chipSlot);
    column->addLayout(header);

    // The slots are empty layouts added in screen order. Since a refresh changes only what is
    // inside its slot, the cards keep their order however often and in whatever sequence they are
    // rebuilt.
    m_volumeSlot = new QVBoxLayout;
    column->addLayout(m_volumeSlot);
    // Stands directly in the column, with no slot: it gets the fetch function itself and none of
    // the refresh functions here touch it.
    column->addWidget(new NVMeHealthView(m_model->services().fetchNVMeHealth, this));
    m_usbSlot = new QVBoxLayout;
    column->addLayout(m_usbSlot);
    m_alertSlot = new QVBoxLayout;
    column->addLayout(m_alertSlot);
    auto* links = new QVBoxLayout;
    links->setContentsMargins(inset);
    links->setSpacing(14);
    column->addLayout(links);
    addToolLinks(links);
    m_externalSlot = new QVBoxLayout;
    column->addLayout(m_externalSlot);

    DisksTabModel* model = m_model;
    // A sample feeds three parts. When the read rate changed too, the model also emits
    // ioHistoryChanged, and the volume card is refreshed a second time, now with the new point in
    // its sparkline.
    connect(model, &DisksTabModel::sampleChanged, this, [this] {
        refreshHeader();
        refreshVolume();
        refreshExternal();
    });
    connect(model, &DisksTabModel::ioHistoryChanged, this, [this] { refreshVolume(); });
    connect(model, &DisksTabModel::driveHealthChanged, this, [this] { refreshVolume(); });
    connect(model, &DisksTabModel::usbChanged, this, [this] { refreshUSB(); });
    connect(model, &DisksTabModel::ejectChanged, this, [this] { refreshExternal(); });
    DiskAlertController* alerts = model->services().diskAlerts;
    // The controller is handed in from outside and may live longer than the screen. Naming this as
    // the context ends the connections when the view is destroyed.
    connect(alerts, &DiskAlertController::isEnabledChanged, this, [this] { refreshAlert(); });
    connect(alerts, &DiskAlertController::thresholdPercentChanged, this, [this] { refreshAlert(); });

    // The first pass must draw even when the figures happen to equal the cached ones that have
    // never been drawn, hence the forced calls. refreshHeader() has no such parameter and looks at
    // m_built instead.
    refreshHeader();
    refreshVolume(true);
    refreshUSB(true);
    refreshAlert(true);
    refreshExternal(true);
    // Set last: it tells event() that the model and slots exist, and lets refreshHeader() start
    // skipping equal figures.
    m_built = true;
}

DisksTabView::~DisksTabView() = default;

void DisksTabView::setSample(std::optional<DiskSample> sample)
{
    m_model->setSample(std::move(sample));
}

void DisksTabView::showEvent(QShowEvent* event)
{
    // Hiding and showing the screen again does not start another scan while one is running or once
    // a snapshot is there.
    QWidget::showEvent(event);
    // The inspector scans when first shown; afterwards only on request.
    if (!m_model->usbSnapshot() && !m_model->isScanningUSB())
        m_model->startUSBRescan();
}

// Watches for changes of the view environment and of the parent. Both are handled here and then
// still passed to QWidget, which needs them for its own work. The m_built test keeps out events
// delivered while the constructor is still running, when the model or the volume slot may not
// exist yet.
bool DisksTabView::event(QEvent* event)
{
    // The sparkline's colours are fixed when it is made: a new scheme makes it anew.
    if (m_built && (event->type() == ViewEnvironment::changeEventType() || event->type() == QEvent::ParentChange))
        refreshVolume(true);
    return QWidget::event(event);
}

void DisksTabView::refreshHeader()
{
    const std::optional<DisksHeaderFigures> figures = DisksHeaderFigures::make(m_model->sample());
    if (m_built && figures == m_header)
        return;
    m_header = figures;
    // Emptied before the test for figures, so the old dot and free space also disappear when the
    // sample goes away.
    disksReplace(m_chipSlot, nullptr);
    if (!figures)
        return;
    auto* dot = new StorageDot(6, levelHue(figures->level), this);
    dot->setObjectName(QStringLiteral("fullnessDot"));
    m_chipSlot->addWidget(dot, 0, Qt::AlignVCenter);
    auto* freeSpace = new StorageText(figures->freeText, disksFont(11, QFont::DemiBold), StorageHue::primary, this);
    freeSpace->setObjectName(QStringLiteral("freeSpace"));
    m_chipSlot->addWidget(freeSpace);
}

// Rebuilds the volume card's body and, if needed, its frame. The force flag is for changes the
// figures cannot show: the sparkline's colours are not part of them, so a new colour scheme would
// otherwise compare equal and be skipped.
void DisksTabView::refreshVolume(bool force)
{
    const VolumeCardFigures figures = VolumeCardFigures::make(m_model->sample(), m_model->driveHealth());
    // The history is compared separately because it is not part of the figures; a new point alone
    // must redraw the sparkline.
    if (!force && figures == m_volume && m_model->ioHistory() == m_volumeHistory)
        return;
    m_volume = figures;
    m_volumeHistory = m_model->ioHistory();
    // Built before it is known whether the frame stays; both paths below put it to use, one in the
    // existing body and one in a new card.
    QWidget* content = volumeContent(figures, m_volumeHistory, ViewEnvironment::colors(this));
    // The frame (with its shadow) is made anew only when its title changes;
    // new figures replace just its body, as often as every sample.
    const QString frameKey = figures.name + QLatin1Char('\n') + figures.type;
    // The key joins name and type with a line break, so "ab" with "c" differs from "a" with "bc".
    // A forced refresh with the same key also ends here, which is enough because the colours fixed
    // at creation sit in the body.
    if (m_volumeBody && frameKey == m_volumeFrameKey) {
        disksReplace(m_volumeBody, content);
        return;
    }
    m_volumeFrameKey = frameKey;
    auto* body = new QWidget;
    // Points into the new card from now on. The old card is cleared from the slot further down,
    // and its body layout must not be used after that.
    m_volumeBody = disksColumn(body, 0);
    m_volumeBody->addWidget(content);
    BentoCardOptions options;
    options.title = figures.name;
    options.icon = QStringLiteral("internaldrive.fill");
    options.subtitle = figures.type;
    options.glow = BentoGlowAccent::blue;
    auto* card = new QuorvelBentoCard(options, body);
    card->setObjectName(QStringLiteral("volumeCard"));
    disksReplace(m_volumeSlot, card);
}

void DisksTabView::refreshAlert(bool force)
{
    // The controller holds the settings and this card only mirrors them, so a change made
    // elsewhere shows here too once the controller signals it.
    DiskAlertController* alerts = m_model->services().diskAlerts;
    const AlertCardFigures figures = AlertCardFigures::make(alerts->isEnabled(), alerts->thresholdPercent());
    if (!force && figures == m_alert)
        return;
    m_alert = figures;

    auto* panel = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.05,
                                                    figures.enabled ? StorageHue::orange : StorageHue::veil,
                                                    figures.enabled ? 0.2 : 0.05, 10});
    auto* column = disksColumn(panel, 10, QMargins(10, 10, 10, 10));
    auto* head = disksRow(6);
    head->addWidget(new StorageSymbol(figures.enabled ? QStringLiteral("bell.badge.fill") : QStringLiteral("bell.slash"), 10,
                                      figures.enabled ? StorageHue::orange : StorageHue::secondary),
                    0, Qt::AlignVCenter);
    head->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "LOW DISK SPACE ALERTS")),
                                    disksFont(10, QFont::Bold, 0.6), StorageHue::secondary));
    head->addStretch(1);
    auto* toggle = new SwitchToggle;
    toggle->setObjectName(QStringLiteral("alertSwitch"));
    // Set before the connection is made, so showing the current state does not fire toggled and
    // write the setting back.
    toggle->setChecked(figures.enabled);
    toggle->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Low disk space alerts")));
    // If the controller answers with a change signal, refreshAlert() replaces this card while the
    // switch is still delivering its own signal. That relies on disksReplace() letting the old
    // widgets live until the event is done.
    connect(toggle, &QAbstractButton::toggled, alerts, [alerts](bool on) { alerts->setEnabled(on); });
    head->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addLayout(head);
    if (figures.enabled) {
        auto* explanation = new StorageText(figures.explanation, disksFont(10), StorageHue::secondary);
        explanation->setWordWrap(true);
        column->addWidget(explanation);
        auto* chips = disksRow(6);
        for (const AlertCardFigures::Chip& chip : figures.chips) {
            auto* button = new StoragePlateButton(
                StoragePlateLook{chip.selected ? StorageHue::blue : StorageHue::veil, chip.selected ? 1.0 : 0.08, std::nullopt, 0, 6});
            // The value becomes part of the name, so the chips can be told apart:
            // "thresholdChip-80", "thresholdChip-85" and so on.
            button->setObjectName(QStringLiteral("thresholdChip-%1").arg(chip.value));
            button->setAccessibleName(chip.label);
            auto* label = disksRow(0, QMargins(0, 5, 0, 5));
            label->addWidget(new StorageText(chip.label, disksFont(10.5, chip.selected ? QFont::Bold : QFont::Medium),
                                             chip.selected ? StorageHue::white : StorageHue::secondary),
                             0, Qt::AlignCenter);
            button->setLayout(label);
            // Copied for the handler, because chip refers into figures, a local that is gone by
            // the time anyone clicks.
            const int value = chip.value;
            connect(button, &QAbstractButton::clicked, alerts, [alerts, value] { alerts->setThresholdPercent(value); });
            // Equal factors give the chips the same width, whatever the length of their labels.
            chips->addWidget(button, 1);
        }
        column->addLayout(chips);
    }

    BentoCardOptions options;
    // The macro only marks the text for the translation tools and yields it unchanged, so the card
    // receives the source text as its title. The subtitle, by contrast, was already translated in
    // the figures.
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "Storage Space & Quota Guard"));
    options.icon = QStringLiteral("bell.badge");
    options.subtitle = figures.subtitle;
    options.glow = figures.glow;
    auto* card = new QuorvelBentoCard(options, panel);
    card->setObjectName(QStringLiteral("alertCard"));
    disksReplace(m_alertSlot, card);
}

void DisksTabView::refreshUSB(bool force)
{
    // The scanning flag goes into the figures, so the start of a scan makes them differ and
    // redraws the card with its button disabled.
    const USBCardFigures figures = USBCardFigures::make(m_model->usbSnapshot(), m_model->isScanningUSB());
    if (!force && figures == m_usb)
        return;
    m_usb = figures;

    auto* content = new QWidget;
    auto* column = disksColumn(content, 8);
    // This row is for the time before the first result. In a later rescan the snapshot is still
    // there, so the previous devices stay visible and just the button shows that work is going on.
    if (!figures.hasSnapshot) {
        auto* row = disksRow(6);
        row->addWidget(new StorageSpinner(12), 0, Qt::AlignVCenter);
        row->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning USB-C / Thunderbolt buses & power delivery…")),
                                       disksFont(10.5), StorageHue::secondary));
        row->addStretch(1);
        column->addLayout(row);
    } else {
        auto* power = new StoragePlate(StoragePlateLook{StorageHue::primary, 0.05, std::nullopt, 0, 8});
        power->setObjectName(QStringLiteral("powerRow"));
        auto* powerRow = new QHBoxLayout(power);
        powerRow->setContentsMargins(8, 6, 8, 6);
        powerRow->setSpacing(6);
        powerRow->addWidget(new StorageSymbol(figures.externalPower ? QStringLiteral("bolt.fill") : QStringLiteral("battery.100"), 10,
                                              figures.externalPower ? StorageHue::green : StorageHue::secondary),
                            0, Qt::AlignVCenter);
        powerRow->addWidget(new StorageText(figures.powerHeadline, disksFont(11, QFont::DemiBold), StorageHue::primary));
        powerRow->addStretch(1);
        if (figures.powerDetail)
            powerRow->addWidget(new StorageText(*figures.powerDetail, disksFont(10, QFont::Medium), StorageHue::secondary));
        column->addWidget(power);

        for (const USBCardFigures::Warning& warning : figures.warnings) {
            auto* plate = new StoragePlate(StoragePlateLook{StorageHue::orange, 0.12, std::nullopt, 0, 8});
            plate->setObjectName(QStringLiteral("slowCableWarning"));
            auto* row = new QHBoxLayout(plate);
            row->setContentsMargins(8, 8, 8, 8);
            row->setSpacing(7);
            row->addWidget(new StorageSymbol(QStringLiteral("exclamationmark.triangle.fill"), 11, StorageHue::orange), 0, Qt::AlignTop);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            texts->addWidget(new StorageText(warning.title, disksFont(10.5, QFont::Bold), StorageHue::orange));
            // The message is optional; without one the warning is its title alone.
            if (warning.message) {
                auto* message = new StorageText(*warning.message, disksFont(9.5), StorageHue::secondary);
                message->setWordWrap(true);
                texts->addWidget(message);
            }
            row->addLayout(texts, 1);
            column->addWidget(plate);
        }

        for (const USBCardFigures::Device& device : figures.devices) {
            const StorageHue tint = device.slow ? StorageHue::orange : StorageHue::cyan;
            auto* plate = new StoragePlate(StoragePlateLook{StorageHue::primary, 0.04, std::nullopt, 0, 7});
            plate->setObjectName(QStringLiteral("busDevice"));
            auto* row = new QHBoxLayout(plate);
            row->setContentsMargins(8, 5, 8, 5);
            row->setSpacing(8);
            auto* icon = new StorageSymbol(device.symbol, 11, tint);
            // The two device symbols may differ in width; a fixed 16 makes the names start at the
            // same place in every row.
            icon->setFixedWidth(16);
            row->addWidget(icon, 0, Qt::AlignVCenter);
            auto* texts = new QVBoxLayout;
            texts->setSpacing(1);
            texts->addWidget(new StorageText(device.name, disksFont(11, QFont::DemiBold), StorageHue::primary));
            texts->addWidget(new StorageText(device.details, disksFont(9.5), StorageHue::secondary));
            row->addLayout(texts, 1);
            auto* badge = new StoragePlate(StoragePlateLook{tint, 0.16, std::nullopt, 0, -1});
            auto* badgeRow = new QHBoxLayout(badge);
            badgeRow->setContentsMargins(6, 2, 6, 2);
            QFont mono = QuorvelFont::system(9.5, QFont::Bold, QuorvelFont::Design::monospaced);
            badgeRow->addWidget(new StorageText(device.badge, mono, tint));
            row->addWidget(badge, 0, Qt::AlignVCenter);
            column->addWidget(plate);
        }
        // The figures fill the summary just for an empty device list, so the label would be blank
        // otherwise.
        if (figures.devices.isEmpty()) {
            auto* summary = new StorageText(figures.summary, disksFont(10.5), StorageHue::secondary);
            summary->setObjectName(QStringLiteral("busSummary"));
            summary->setWordWrap(true);
            column->addWidget(summary);
        }
    }

    auto* rescan = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, -1});
    rescan->setObjectName(QStringLiteral("rescanButton"));
    rescan->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan USB-C / Thunderbolt ports and PD wattage")));
    // The button shows a symbol and no text, so its tooltip also serves as the name for assistive
    // tools.
    rescan->setAccessibleName(rescan->toolTip());
    rescan->setEnabled(figures.buttonEnabled);
    auto* rescanRow = disksRow(0, QMargins(3, 3, 3, 3));
    rescanRow->addWidget(new StorageSymbol(figures.buttonSymbol, 10, StorageHue::secondary));
    rescan->setLayout(rescanRow);
    // The button is rebuilt with the card, so it is connected anew each time; the old connection
    // goes with the old button.
    connect(rescan, &QAbstractButton::clicked, m_model, &DisksTabModel::startUSBRescan);

    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "USB-C / Thunderbolt & Power"));
    options.icon = QStringLiteral("cable.connector");
    options.subtitle = figures.subtitle;
    options.glow = figures.glow;
    options.trailingAction = rescan;
    auto* card = new QuorvelBentoCard(options, content);
    card->setObjectName(QStringLiteral("usbCard"));
    disksReplace(m_usbSlot, card);
}

// Rebuilds the card of external volumes, which exists only while there is at least one. It runs
// for samples and for eject changes alike, since a row mixes both: size and name from the sample,
// progress and outcome from the model's eject state.
void DisksTabView::refreshExternal(bool force)
{
    std::optional<ExternalCardFigures> figures = ExternalCardFigures::make(*m_model);
    if (!force && figures == m_external)
        return;
    m_external = figures;
    if (!figures) {
        // With no external volume left the card goes entirely and its empty slot waits for the
        // next one.
        disksReplace(m_externalSlot, nullptr);
        return;
    }

    auto* content = new QWidget;
    auto* column = disksColumn(content, 8);
    // The figures exist only if there is a sample, so it can be dereferenced here. They hold one
    // row per disk in the same order, which is why index i finds the matching disk below;
    // filtering or sorting the rows would break that pairing.
    const QList<ExternalDiskInfo> disks = m_model->sample()->externalDisks;
    for (qsizetype i = 0; i < figures->rows.size(); ++i) {
        const ExternalVolumeRowFigures& f = figures->rows[i];
        auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
        plate->setObjectName(QStringLiteral("externalVolume"));
        auto* row = new QHBoxLayout(plate);
        row->setContentsMargins(10, 10, 10, 10);
        row->setSpacing(10);
        auto* tile = new StoragePlate(StoragePlateLook{StorageHue::orange, 0.15, std::nullopt, 0, 6});
        tile->setFixedSize(30, 30);
        auto* tileRow = new QHBoxLayout(tile);
        tileRow->setContentsMargins(0, 0, 0, 0);
        tileRow->addWidget(new StorageSymbol(QStringLiteral("externaldrive.fill"), 12, StorageHue::orange), 0, Qt::AlignCenter);
        row->addWidget(tile, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new StorageText(f.name, CardStyle::caption(QFont::DemiBold), StorageHue::primary));
        texts->addWidget(new StorageText(f.detail, disksFont(9.5), StorageHue::secondary));
        // Everything but a failure is drawn in green. The text may wrap, because a reason can be
        // long.
        if (f.outcome) {
            auto* outcome = new StorageText(*f.outcome, disksFont(9.5, QFont::Medium),
                                            f.outcomeFailed ? StorageHue::orange : StorageHue::green);
            outcome->setObjectName(QStringLiteral("ejectOutcome"));
            outcome->setWordWrap(true);
            texts->addWidget(outcome);
        }
        row->addLayout(texts, 1);
        // The button is missing for volumes that cannot be ejected and for those already
        // unmounted. During an eject it stays in place, disabled and with a spinner, so the row
        // does not jump.
        if (f.showsEjectButton) {
            auto* eject = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.1, std::nullopt, 0, -1});
            eject->setObjectName(QStringLiteral("ejectButton"));
            eject->setEnabled(!f.ejecting);
            auto* label = disksRow(4, QMargins(8, 4, 8, 4));
            if (f.ejecting)
                label->addWidget(new StorageSpinner(10), 0, Qt::AlignVCenter);
            else
                label->addWidget(new StorageSymbol(QStringLiteral("eject.fill"), 9, StorageHue::primary), 0, Qt::AlignVCenter);
            const QString text = f.ejecting ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ejecting…"))
                                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Eject"));
            label->addWidget(new StorageText(text, disksFont(10, QFont::Medium), StorageHue::primary));
            eject->setLayout(label);
            // Adds the volume's name, since several rows would otherwise offer buttons all called
            // "Eject".
            eject->setAccessibleName(text + QLatin1Char(' ') + f.name);
            // The handler keeps its own copy, because the list is gone when the click comes.
            // ejectVolume() then emits ejectChanged at once, which replaces this card, button
            // included, during the click.
            const ExternalDiskInfo disk = disks.value(i);
            connect(eject, &QAbstractButton::clicked, m_model, [model = m_model, disk] { model->ejectVolume(disk); });
            row->addWidget(eject, 0, Qt::AlignVCenter);
        }
        column->addWidget(plate);
    }

    BentoCardOptions options;
    options.title = QStringLiteral(QT_TRANSLATE_NOOP("Quorvel", "External Storage Devices"));
    options.icon = QStringLiteral("externaldrive.fill");
    options.subtitle = figures->subtitle;
    options.glow = BentoGlowAccent::cyan;
    auto* card = new QuorvelBentoCard(options, content);
    card->setObjectName(QStringLiteral("externalCard"));
    disksReplace(m_externalSlot, card);
}

// Adds the buttons that open the other storage tools. The constructor calls it once, after the
// model is made, as the callbacks come from the model's services; the links are not rebuilt
// afterwards.
void DisksTabView::addToolLinks(QVBoxLayout* column)
{
    const DisksTabServices& services = m_model->services();
    // The windows the links open are required.
    Q_ASSERT(services.showSystemDataXRay && services.showDiskMap);
    // Marked here for the translation tools but kept as source text, which the link table passes
    // on.
    const char* const xray = QT_TRANSLATE_NOOP("Quorvel", "System Data (Other Storage) X-Ray…");
    const char* const diskMap = QT_TRANSLATE_NOOP("Quorvel", "Visual Disk Map…");
    // Each entry pairs an object name, a text, a symbol and an optional hue with the function to
    // run; the order here is the order on screen.
    const StorageToolLink links[] = {
        {"xrayLink", xray, "chart.bar.doc.horizontal", StorageHue::purple,
         services.showSystemDataXRay},
        {"diskMapLink", diskMap, "square.grid.3x3.fill", std::nullopt, services.showDiskMap},
    };
    // No link to the cloud-sync inspector: Linux has no iCloud queue for it to
    // show (the README lists it).
    for (const StorageToolLink& link : links)
        column->addWidget(storageToolLinkButton(link, QMargins(10, 10, 10, 10), this));
}

} // namespace quorvel
