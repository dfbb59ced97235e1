/*
 * Builds one device's card in the constructor from a copied item: a main line, then chips for the
 * parts' batteries and a details line when the item has them. Later calls only read what was
 * built, so a changed item needs a new card. Child widgets are kept as plain QWidget pointers that
 * the accessors cast back, so the types created in the constructor and those casts must change
 * together. Hues become colours only when painted or asked for, through the view environment. The
 * opensDetail flag, fixed at construction, governs focus, cursor, chevron and whether mouse events
 * reach the button base class.
 */
#include "Quorvel/Devices/EcosystemDeviceCard.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Devices/DevicesTabFigures.h"
#include "Quorvel/Parts/StorageParts.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/PaintHelpers.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {


// The chip is made without a parent; the layout it is added to gives it one, and with it an owner.
QWidget* partChip(const EcosystemSubBattery& part)
{
    StoragePlateLook look;
    look.fill = StorageHue::veil;
    look.fillOpacity = 0.06;
    look.radius = 6;
    auto* chip = new StoragePlate(look);
    auto* line = new QHBoxLayout(chip);
    line->setContentsMargins(6, 3, 6, 3);
    line->setSpacing(4);
    line->addWidget(new StorageSymbol(part.iconName, 10, StorageHue::secondary));
    line->addWidget(new StorageText(part.name + QLatin1Char(':'), CardStyle::caption2(), StorageHue::secondary));
    QFont figure = CardStyle::caption2(QFont::Bold);
    // QString::arg replaces only the %1 marker and leaves the last percent sign alone: 80 gives
    // "80%".
    line->addWidget(new StorageText(QStringLiteral("%1%").arg(part.percentage), figure, StorageHue::primary));
    return chip;
}

} // namespace

EcosystemDeviceCard::EcosystemDeviceCard(const EcosystemDeviceItem& item, bool opensDetail, QWidget* parent)
    : QAbstractButton(parent), m_item(item), m_opensDetail(opensDetail)
{
    // The mouse handlers stop clicks only. Without focus, a plain card is also skipped by Tab and
    // gets no Space key that could press it.
    setFocusPolicy(opensDetail ? Qt::StrongFocus : Qt::NoFocus);
    if (opensDetail)
        setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(11, 11, 11, 11);
    column->setSpacing(8);

    auto* main = new QHBoxLayout;
    main->setSpacing(10);
    auto* icon = new StorageSymbol(item.iconName, 20, DevicesTabFigures::iconHue(item));
    icon->setFixedWidth(28);
    m_icon = icon;
    main->addWidget(icon);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(6);
    auto* name = new StorageText(item.name, CardStyle::subheadline(QFont::DemiBold), StorageHue::primary);
    // With the Ignored policy the text's own width counts in neither the hint nor the minimum, so
    // a long name cannot widen the card. The stretch of 1 then gives the name whatever width the
    // badge leaves. The model and details texts do the same.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    nameLine->addWidget(name, 1);
    m_badge = deviceCapsule(DevicesTabFigures::connectionTitle(item.connectionType),
                            DevicesTabFigures::badgeHue(item.connectionType), 9);
    nameLine->addWidget(m_badge);
    names->addLayout(nameLine);
    if (DevicesTabFigures::showsModel(item)) {
        auto* model = new StorageText(item.model, CardStyle::caption2(), StorageHue::secondary);
        model->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_model = model;
        names->addWidget(model);
    }
    main->addLayout(names, 1);

    // The order of the tests matters: a batteryless item takes this branch whatever its percentage
    // holds. Of the rest, a percentage below zero gets the tertiary hue and no bolt, even with
    // isCharging set, while 0 is a real figure and goes to the last branch. Each branch sets
    // m_battery, which the accessors use without a null check.
    if (DevicesTabFigures::isBatteryless(item)) {
        m_battery = new StorageText(DevicesTabFigures::batteryText(item), CardStyle::caption(QFont::Medium),
                                    StorageHue::secondary);
        main->addWidget(m_battery);
    } else if (item.batteryPercentage < 0) {
        m_battery = new StorageText(DevicesTabFigures::batteryText(item), CardStyle::subheadline(QFont::Bold),
                                    StorageHue::tertiary);
        main->addWidget(m_battery);
    } else {
        auto* figure = new QHBoxLayout;
        figure->setSpacing(4);
        if (item.isCharging) {
            m_bolt = new StorageSymbol(QStringLiteral("bolt.fill"), 9, StorageHue::green);
            figure->addWidget(m_bolt);
        }
        QFont font = CardStyle::subheadline(QFont::Bold);
        m_battery = new StorageText(DevicesTabFigures::batteryText(item.batteryPercentage), font,
                                    DevicesTabFigures::batteryHue(item.batteryPercentage, item.isCharging));
        figure->addWidget(m_battery);
        main->addLayout(figure);
    }
    // Follows the same flag that showsChevron() returns; a different condition here would make
    // that answer wrong.
    if (opensDetail)
        main->addWidget(new StorageSymbol(QStringLiteral("chevron.right"), 9, StorageHue::tertiary));
    column->addLayout(main);

    // An absent list and an empty one count alike, and the presence test must come first because
    // the second test dereferences it.
    const bool parts = item.subBatteries && !item.subBatteries->isEmpty();
    if (parts) {
        column->addWidget(new Divider(ink::secondary(), 0.2));
        ++m_dividers;
        auto* chips = new QHBoxLayout;
        chips->setSpacing(8);
        for (const EcosystemSubBattery& part : *item.subBatteries) {
            chips->addWidget(partChip(part));
            ++m_partChips;
        }
        // Takes up the spare width so that the chips keep their size at the leading edge.
        chips->addStretch(1);
        column->addLayout(chips);
    }
    if (!item.details.isEmpty()) {
        // The parts and the details share one divider: both together give 1, details alone 1,
        // neither 0.
        if (!parts) {
            column->addWidget(new Divider(ink::secondary(), 0.2));
            ++m_dividers;
        }
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        if (DevicesTabFigures::showsClock(item)) {
            m_clock = new StorageSymbol(QStringLiteral("clock"), 9, StorageHue::secondary);
            line->addWidget(m_clock);
        }
        auto* details = new StorageText(item.details, CardStyle::caption2(), StorageHue::secondary);
        details->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(details, 1);
        column->addLayout(line);
    }
}

// Relies on StorageText being a QLabel. The cast is unchecked, so another widget type in m_battery
// would be undefined behaviour.
QString EcosystemDeviceCard::batteryText() const
{
    return static_cast<QLabel*>(m_battery)->text();
}

// Asks the widget for its hue instead of working it out again, so the answer fits whichever of the
// constructor's three battery branches ran.
QColor EcosystemDeviceCard::batteryColor() const
{
    return storageColor(static_cast<StorageText*>(m_battery)->hue(), ViewEnvironment::colors(this));
}

// The badge is held as a plain widget with no hue to ask for, so the colour is derived again from
// the item. It has to use the same mapping as the constructor.
QColor EcosystemDeviceCard::badgeColor() const
{
    return storageColor(DevicesTabFigures::badgeHue(m_item.connectionType), ViewEnvironment::colors(this));
}

QColor EcosystemDeviceCard::iconColor() const
{
    return storageColor(static_cast<StorageSymbol*>(m_icon)->hue(), ViewEnvironment::colors(this));
}

QSize EcosystemDeviceCard::sizeHint() const
{
    return layout()->sizeHint();
}

// Name, model and details add no width here, so the card may become narrower than its texts.
QSize EcosystemDeviceCard::minimumSizeHint() const
{
    return layout()->minimumSize();
}

// Paints only the plate; the child widgets draw themselves on top. While the button is down the
// fill's opacity halves, from 0.04 to 0.02, and the border stays as it is.
void EcosystemDeviceCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    const QRectF plate = QRectF(rect());
    const double pressedDim = isDown() ? 0.5 : 1.0;
    p.fillPath(paint::roundedRect(plate, 12), withOpacity(storageColor(StorageHue::veil, colors), 0.04 * pressedDim));
    p.strokePath(paint::innerBorder(plate, 12, 1.0), QPen(withOpacity(colors.primary, 0.04), 1.0));
}

// An ignored event goes on to the parent widget, so a plain card does not swallow clicks meant for
// what lies behind it. Press and release need the same test, or the button would see half a click.
void EcosystemDeviceCard::mousePressEvent(QMouseEvent* event)
{
    if (m_opensDetail)
        QAbstractButton::mousePressEvent(event);
    else
        event->ignore();
}

void EcosystemDeviceCard::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_opensDetail)
        QAbstractButton::mouseReleaseEvent(event);
    else
        event->ignore();
}

// Returns a widget without a parent, which the caller must put in a layout or otherwise own. One
// hue serves both the faint fill and the text.
QWidget* deviceCapsule(const QString& text, StorageHue hue, int pointSize)
{
    StoragePlateLook look;
    look.fill = hue;
    look.fillOpacity = 0.12;
    look.radius = -1;
    auto* plate = new StoragePlate(look);
    auto* line = new QHBoxLayout(plate);
    line->setContentsMargins(6, 2, 6, 2);
    line->addWidget(new StorageText(text, QuorvelFont::system(pointSize, QFont::Bold), hue));
    // Fixed both ways, so a row with room to spare does not stretch the capsule around its text.
    plate->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return plate;
}

} // namespace quorvel
