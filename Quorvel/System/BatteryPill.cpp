/*
 * Shows one battery sample as a small pill. The constructor picks symbol, wording and hue together
 * from the charging state and lays them in a row, and paintEvent() draws the plate behind them.
 * The texts are not updated afterwards, so a new sample needs a new pill.
 */
#include "Quorvel/System/BatteryPill.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/StorageParts.h"
#include "Quorvel/System/SystemTabFigures.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>

namespace quorvel {

BatteryPill::BatteryPill(const BatterySample& battery, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("batteryPill"));
    const bool plugged = battery.isCharging();
    m_symbol = plugged ? QStringLiteral("bolt.fill") : QStringLiteral("battery.100");
    m_status = plugged ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charging")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On Battery"));
    m_charge = chargeTextFor(battery.level);
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(8, 3, 8, 3);
    line->setSpacing(4);
    line->addWidget(new StorageSymbol(m_symbol, 10, plugged ? StorageHue::green : StorageHue::blue), 0, Qt::AlignVCenter);
    line->addWidget(new StorageText(m_status, CardStyle::caption2(QFont::DemiBold), plugged ? StorageHue::green : StorageHue::secondary));
    line->addWidget(new StorageText(m_charge, CardStyle::caption2(QFont::Bold), StorageHue::primary));
    // Held at its size hint: the plate fills rect(), so a layout that stretched the pill would
    // stretch the plate with it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString BatteryPill::chargeTextFor(double level)
{
    // A level without a percentage gives a bare dash, with no percent sign.
    if (const auto percent = chargePercent(level))
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@%"), {QString::number(*percent)});
    return QStringLiteral("\u2014");
}

void BatteryPill::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintStoragePlate(p, QRectF(rect()), StoragePlateLook{StorageHue::primary, 0.06, std::nullopt, 0, -1},
                      ViewEnvironment::colors(this));
}

} // namespace quorvel
