/*
 * Shows the state of the device chosen in the battery history, and the bar of chips that chooses
 * it. A click on a chip sets the model's filter, and both widgets rebuild themselves when the
 * model reports a change. The card has two sources: this computer's view is drawn from the last
 * snapshot and the charge limit, a synced device's view from the model's records. While building,
 * the card also keeps the texts it shows in members, which rebuild() resets so that nothing of the
 * previous view remains.
 */
#include "Quorvel/Power/DeviceStatusCard.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Power/BatteryHistoryFigures.h"
#include "Quorvel/Power/BatteryHistoryViewModel.h"
#include "Quorvel/Parts/HistoryParts.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

namespace figures = batteryHistoryFigures;

namespace {

// The level ring: a faint full circle and, over it, the level's arc from the
// top, green while plugged in. Without a level the ring stays empty.
class LevelRing final : public QWidget {
public:
    // The values are fixed for the ring's life; a new reading gets a new ring.
    LevelRing(std::optional<int> level, bool pluggedIn, QString text) : m_level(level), m_plugged(pluggedIn), m_text(std::move(text))
    {
        setFixedSize(54, 54);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Asked for at each paint rather than stored, so a repaint picks up the scheme in force.
        const SystemColors colors = ViewEnvironment::colors(this);
        // The pen is 5 wide and is centred on the outline, so an inset of half that, 2.5, keeps
        // the whole stroke inside the widget.
        const QRectF r = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        p.setPen(QPen(withOpacity(colors.primary, 0.08), 5));
        p.drawEllipse(r);
        if (m_level && *m_level > 0) {
            p.setPen(QPen(m_plugged ? colors.green : colors.blue, 5, Qt::SolidLine, Qt::RoundCap));
            // Qt counts arc angles in sixteenths of a degree, and a negative span runs clockwise.
            // A level of 75 gives -4320, three quarters of the full 5760; the clamp holds a level
            // above 100 at one turn.
            const int span = int(-360.0 * 16 * std::clamp(*m_level, 0, 100) / 100.0);
            // Angle 0 is at three o'clock, so 90 degrees starts the arc at the top.
            p.drawArc(r, 90 * 16, span);
        }
        p.setPen(colors.primary);
        // Without a level the text is words instead of a short figure, so it is set smaller and
        // may wrap within the 54 pixels.
        p.setFont(QuorvelFont::system(m_level ? 13 : 8.5, QFont::Bold));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }

private:
    std::optional<int> m_level;
    bool m_plugged;
    QString m_text;
};

} // namespace

// Model and charge limit are held by reference and must outlive the card. A change in either
// redraws it.
DeviceStatusCard::DeviceStatusCard(BatteryHistoryViewModel& model, ChargeLimitController& chargeLimit, QWidget* parent)
    : QWidget(parent), m_model(model), m_chargeLimit(chargeLimit)
{
    auto* outer = column(this, 0);
    auto* plate = new HistoryPlate(HistoryTint::plain, 0.06, 14);
    outer->addWidget(plate);
    // This is the plate's layout, not the card's own: rebuild() clears what is inside while the
    // plate itself stays.
    m_layout = column(plate, 10, 14);
    connect(&m_model, &BatteryHistoryViewModel::changed, this, &DeviceStatusCard::rebuild);
    connect(&m_chargeLimit, &ChargeLimitController::isEnabledChanged, this, &DeviceStatusCard::rebuild);
    connect(&m_chargeLimit, &ChargeLimitController::targetLimitChanged, this, &DeviceStatusCard::rebuild);
    rebuild();
}

void DeviceStatusCard::setSnapshot(const TelemetrySnapshot& snapshot)
{
    // Compared before the assignment replaces the old snapshot. Only the two parts the card draws
    // are looked at.
    const bool same = snapshot.battery == m_snapshot.battery && snapshot.batteryDiagnostics == m_snapshot.batteryDiagnostics;
    m_snapshot = snapshot;
    // The snapshot is stored even while a synced device is shown, where it changes nothing on
    // screen. When the filter comes back to this computer, the rebuild then starts from the latest
    // reading.
    if (!same && !m_model.isRemoteDeviceFilter())
        rebuild();
}

// Adds the tile to the screen and to m_tiles in one step, so the two cannot drift apart. The equal
// stretch shares the width among the tiles.
void DeviceStatusCard::addTile(QHBoxLayout* tiles, const QString& label, const QString& value)
{
    tiles->addWidget(statTile(label, value), 1);
    m_tiles.append({label, value});
}

void DeviceStatusCard::rebuild()
{
    // The builders set or append only what applies to their view, so leftovers have to go first: a
    // ring level from this computer would otherwise outlive a switch to a synced device. m_title
    // needs no reset, because both builders assign it.
    clearLayout(m_layout);
    m_lines.clear();
    m_tiles.clear();
    m_ringText.clear();
    m_ringLevel.reset();
    m_icon.clear();
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(8);
    if (m_model.isRemoteDeviceFilter())
        buildSynced(header, tiles);
    else
        buildLocal(header, tiles);
    // Added after the builder has filled the header, so the free space falls behind its content.
    header->addStretch();
    m_layout->addLayout(header);
    m_layout->addWidget(new Divider(ink::secondary(), 0.3));
    m_layout->addLayout(tiles);
}

void DeviceStatusCard::buildLocal(QHBoxLayout* header, QHBoxLayout* tiles)
{
    const std::optional<BatterySample>& battery = m_snapshot.battery;
    // A sample can exist for a battery that is not installed; it counts as none. `plugged`
    // includes this test, so wherever it holds the sample may be dereferenced.
    const bool present = battery && battery->isPresent;
    const bool plugged = present && battery->isCharging();
    // With the alert off, the time is counted to a full charge.
    const int target = m_chargeLimit.isEnabled() ? m_chargeLimit.targetLimit() : 100;
    if (present) {
        m_ringLevel = figures::levelPercent(*battery);
        m_ringText = QString::number(*m_ringLevel) + QStringLiteral("%");
    } else {
        // No level to draw: an empty ring that says why.
        m_ringText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No battery"));
    }
    header->addWidget(new LevelRing(m_ringLevel, plugged, m_ringText));

    auto* text = new QVBoxLayout;
    text->setSpacing(3);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    // The order matters: the last test dereferences m_ringLevel, which is set only when a battery
    // is present.
    m_title = !present   ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No Battery"))
              : plugged  ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charging"))
              : *m_ringLevel == 100 ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Fully Charged"))
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On Battery"));
    titleRow->addWidget(new TintLabel(m_title, QuorvelFont::system(13, QFont::Bold), HistoryTint::plain));
    if (plugged)
        titleRow->addWidget(new TintSymbol(QStringLiteral("bolt.fill"), 10, HistoryTint::green));
    titleRow->addStretch();
    text->addLayout(titleRow);
    if (present) {
        // Only a charge has a target to reach; on battery the estimate is asked for without one.
        const std::optional<QString> time = plugged ? battery->timeRemainingText(target) : battery->timeRemainingText();
        if (time) {
            text->addWidget(new TintLabel(*time, CardStyle::subheadline(QFont::Medium), plugged ? HistoryTint::green : HistoryTint::secondary));
            m_lines.append(*time);
        }
        if (const auto rate = battery->powerRateText()) {
            const QString line = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Power: %@"), {*rate});
            text->addWidget(new TintLabel(line, CardStyle::caption(QFont::DemiBold), plugged ? HistoryTint::green : HistoryTint::orange));
            m_lines.append(line);
        }
    }
    header->addLayout(text);

    // Diagnostics are independent of the sample, so these tiles can appear without a level. Each
    // missing reading leaves out its tile, and the row may stay empty.
    if (const std::optional<BatteryDiagnostics>& d = m_snapshot.batteryDiagnostics) {
        if (d->reportedCycleCount)
            addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cycles")), QString::number(*d->reportedCycleCount));
        // "%%" prints one percent sign: 91.46 gives "91.5%".
        if (const auto health = d->reportedHealthPercent())
            addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Health")), QString::asprintf("%.1f%%", *health));
        if (d->temperature)
            addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Temp")), QString::asprintf("%.1f°C", *d->temperature));
        if (d->voltage)
            addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Voltage")), QString::asprintf("%.2fV", *d->voltage));
    }
}

// Draws a synced device from the model alone. The filter item and the latest record can each be
// missing, so every use of them is tested or has a fallback.
void DeviceStatusCard::buildSynced(QHBoxLayout* header, QHBoxLayout* tiles)
{
    const std::optional<BatteryDeviceFilterItem> item = m_model.selectedFilterItem();
    const std::optional<BatteryHistoryPoint> latest = m_model.latestPoint();
    // The explicit optional gives both branches a common type; a QString and nullopt have none.
    m_icon = figures::syncedDeviceIcon(item ? std::optional<QString>(item->model) : std::nullopt);
    auto* badge = new HistoryPlate(HistoryTint::blue, 0.12, 12);
    badge->setFixedSize(50, 50);
    row(badge, 0)->addWidget(new TintSymbol(m_icon, 20, HistoryTint::blue), 0, Qt::AlignCenter);
    header->addWidget(badge);

    auto* text = new QVBoxLayout;
    text->setSpacing(3);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(6);
    // Without a filter item the filter's own text serves as the title.
    m_title = item ? item->name : m_model.selectedFilter();
    titleRow->addWidget(new TintLabel(m_title, QuorvelFont::system(13, QFont::Bold), HistoryTint::plain));
    titleRow->addWidget(capsuleBadge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Synced")), QuorvelFont::system(9.5, QFont::Bold),
                                     HistoryTint::blue, HistoryTint::blue, 0.15, 6, 2));
    titleRow->addStretch();
    text->addLayout(titleRow);
    const QString subtitle = latest ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Last Recorded: %@"), {figures::recordDateText(latest->date)})
                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Synced Device"));
    text->addWidget(new TintLabel(subtitle, CardStyle::caption(), HistoryTint::secondary));
    m_lines.append(subtitle);
    header->addLayout(text);

    // With no record there is no health or cycle count to show, so the device's model and its
    // number of records take their place. Returning here is also what allows `latest` to be
    // dereferenced below.
    if (!latest) {
        addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device")),
                item ? item->model : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Device")));
        addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Records")), QString::number(item ? item->count : 0));
        return;
    }
    addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Health")), Format::percent(latest->health, 1));
    addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cycles")), QString::number(latest->cycleCount));
    // A capacity below 1 counts as not recorded and gets no tile.
    if (latest->fullChargeCapacity >= 1)
        addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Capacity")), QString::number(latest->fullChargeCapacity) + QStringLiteral(" mAh"));
    if (latest->osVersion)
        addTile(tiles, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "OS")), *latest->osVersion);
}

// The bar keeps no selection of its own: the chosen chip is read from the model at each rebuild.
DeviceFilterBar::DeviceFilterBar(BatteryHistoryViewModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    m_layout = row(this, 8);
    m_layout->setContentsMargins(2, 0, 2, 0);
    connect(&m_model, &BatteryHistoryViewModel::changed, this, &DeviceFilterBar::rebuild);
    rebuild();
}

void DeviceFilterBar::rebuild()
{
    clearLayout(m_layout);
    // The old chips have just been cleared from the layout, so their pointers go as well.
    m_chips.clear();
    for (const BatteryDeviceFilterItem& item : m_model.deviceFilters()) {
        const bool selected = item.id == m_model.selectedFilter();
        auto* chip = new PlainButton;
        chip->setObjectName(item.id);
        // The visible name is drawn by a label on the face; the button's text gives Qt's
        // accessibility a name to report.
        chip->setText(item.name);
        auto* face = new HistoryPlate(selected ? HistoryTint::blue : HistoryTint::plain, selected ? 1.0 : 0.06, -1);
        // The face covers the button, so it lets the mouse through; clicks then reach the chip
        // itself.
        face->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* faceRow = row(face, 6);
        faceRow->setContentsMargins(10, 6, 10, 6);
        const HistoryTint fg = selected ? HistoryTint::onAccent : HistoryTint::plain;
        faceRow->addWidget(new TintSymbol(item.icon, 10, fg));
        faceRow->addWidget(new TintLabel(item.name, CardStyle::caption(QFont::DemiBold), fg));
        // On the selected chip's solid blue the count's capsule is a shade deeper, never lighter:
        // the white figure keeps the contrast the chip's fill gives it.
        auto* count = capsuleBadge(QString::number(item.count), QuorvelFont::system(10, QFont::Bold), fg,
                                   selected ? HistoryTint::shade : HistoryTint::plain, selected ? 0.22 : 0.08, 5, 1);
        faceRow->addWidget(count);
        row(chip, 0)->addWidget(face);
        // Copied into the handler because `item` refers to an element of the list being looped
        // over, which need not exist when the chip is clicked.
        const QString id = item.id;
        // Setting the filter is the handler's last act: the change it causes can rebuild the bar
        // and clear this very chip.
        connect(chip, &QAbstractButton::clicked, this, [this, id] { m_model.setSelectedFilter(id); });
        m_layout->addWidget(chip);
        m_chips.append(chip);
    }
    // The stretch goes in after the last chip, on each rebuild, and keeps the chips together at
    // the start of the row.
    m_layout->addStretch();
}

} // namespace quorvel
