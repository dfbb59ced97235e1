/*
 * Builds the painter for the device battery widget and draws its two layouts. The returned
 * callable checks the entry's type, then sends the small size to a hand-painted grid of ring cells
 * and the other sizes to a temporary MultiDeviceBatteryView rendered into the same painter. Both
 * layouts read the entry; the card also gets the device source, held as a raw pointer. Thresholds
 * live in smallCellLevelTone and the palette in slotToneColor, so either can change alone.
 */
#include "QuorvelWidgets/Widgets/MultiDeviceBatteryWidgetView.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/DeviceListSource.h"
#include "QuorvelWidgets/Views/MultiDeviceBatteryView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"
#include "QuorvelWidgets/Widgets/SystemWidgetProviders.h"
#include "QuorvelWidgets/Views/WidgetPainting.h"

#include <QLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

using namespace widgetpaint;

// The normal tone leaves the switch for the final return, so a value outside the listed tones is
// blue as well and every path returns a colour.
QColor slotToneColor(DeviceBatterySlot::LevelTone tone)
{
    switch (tone) {
    case DeviceBatterySlot::LevelTone::charging:
        return inks().hues.green;
    case DeviceBatterySlot::LevelTone::critical:
        return inks().hues.red;
    case DeviceBatterySlot::LevelTone::low:
        return inks().hues.orange;
    case DeviceBatterySlot::LevelTone::normal:
        break;
    }
    return inks().hues.blue;
}

void paintSmallCell(QPainter& p, const QRectF& cell, const SharedDeviceBattery& device)
{
    const QColor color = slotToneColor(smallCellLevelTone(device.percentage, device.isCharging));
    const double ringSize = 26;
    const QRectF ringRect(cell.left(), cell.center().y() - ringSize / 2, ringSize, ringSize);
    // The ring takes a fraction, so 45 % is passed as 0.45.
    ring(p, ringRect, 3, withOpacity(color, 0.18), color, static_cast<double>(device.percentage) / 100.0);
    symbol(p, ringRect, device.iconName, 9, inks().primary);

    const QFont value = font(11, QFont::Bold);
    const QFont name = font(7.5, QFont::Medium);
    const double height = lineHeight(value) + lineHeight(name);
    const double left = ringRect.right() + 5;
    // Both text lines are centred as one block on the ring's middle.
    const double top = cell.center().y() - height / 2;
    const double width = std::max(0.0, cell.right() - left);
    text(p, QRectF(left, top, width, lineHeight(value)), QString::number(device.percentage) + QLatin1Char('%'), value,
         inks().primary);
    text(p, QRectF(left, top + lineHeight(value), width, lineHeight(name)), device.name, name, inks().secondary);
}

void paintDevicesSmall(QPainter& p, const QRectF& bounds, const MultiDeviceBatteryEntry& entry)
{
    const QRectF content = bounds.adjusted(10, 10, -10, -10);
    const QFont title = font(9.5, QFont::Bold, QuorvelFont::Design::standard, 0.6);
    const QRectF header(content.left(), content.top(), content.width(), lineHeight(title));
    // The right inset of 14 keeps the title clear of the 10 wide symbol, with a gap of 4.
    text(p, header.adjusted(0, 0, -14, 0), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "DEVICES")), title, inks().secondary);
    symbol(p, QRectF(header.right() - 10, header.top(), 10, header.height()), QStringLiteral("battery.100"), 9,
           inks().tertiary);

    const QList<SharedDeviceBattery> devices = MultiDeviceBatteryWidgetProvider::smallDevices(entry).mid(0, 4);
    if (devices.isEmpty())
        return;
    const double cellHeight = 26;
    // Rounds up, so three devices take two rows and a grid height of 2 * 26 + 8 = 60. The early
    // return above keeps a count of zero from giving a negative height.
    const qsizetype rows = (devices.size() + 1) / 2;
    const double gridHeight = rows * cellHeight + (rows - 1) * 8;
    const double free = content.bottom() - (header.bottom() + 6);
    // Centres the grid in the space under the header; the clamp keeps a grid that is too tall from
    // moving up into the header.
    const double top = header.bottom() + 6 + std::max(0.0, (free - gridHeight) / 2);
    const double columnWidth = (content.width() - 8) / 2;
    for (qsizetype i = 0; i < devices.size(); ++i) {
        const QRectF cell(content.left() + (i % 2) * (columnWidth + 8), top + (i / 2) * (cellHeight + 8), columnWidth,
                          cellHeight);
        paintSmallCell(p, cell, devices[i]);
    }
}

void paintDevicesCard(QPainter& p, const QRectF& bounds, const MultiDeviceBatteryEntry& entry, DeviceListSource* source)
{
    std::optional<BatterySample> host = entry.snapshot.battery;
    MultiDeviceBatteryView view(source,
                                {.hostBattery = host, .sharedDevices = entry.devices, .action = {}});
    ViewEnvironment::setColorScheme(&view, ColorScheme::dark);
    const int width = static_cast<int>(bounds.width());
    const int natural = view.heightForWidth(width);
    // With bounds of 300 by 150 and a natural height of 200 the scale is 0.75. The view is then
    // laid out at 400 by 200, and painting it at 0.75 fills the 300 by 150 again.
    const double scale = natural > bounds.height() ? bounds.height() / natural : 1.0;
    view.resize(static_cast<int>(std::floor(bounds.width() / scale)), static_cast<int>(std::floor(bounds.height() / scale)));
    view.setAttribute(Qt::WA_DontShowOnScreen);
    // The view is never shown, so polishing and layout are triggered here, after the resize, to
    // give the children their geometry before rendering.
    view.ensurePolished();
    if (view.layout())
        view.layout()->activate();
    p.save();
    // Translating before scaling keeps the offset itself unscaled.
    p.translate(bounds.topLeft());
    p.scale(scale, scale);
    // DrawChildren alone leaves out the view's window background, so what is already painted
    // behind the card stays visible.
    view.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    p.restore();
}

} // namespace

DeviceBatterySlot::LevelTone smallCellLevelTone(qint64 percentage, bool charging)
{
    // Charging is tested first, so a device charging at 10 % is green and not red.
    if (charging)
        return DeviceBatterySlot::LevelTone::charging;
    if (percentage <= 20)
        return DeviceBatterySlot::LevelTone::critical;
    if (percentage <= 40)
        return DeviceBatterySlot::LevelTone::low;
    return DeviceBatterySlot::LevelTone::normal;
}

WidgetContentPainter multiDeviceBatteryWidgetPainter(DeviceListSource* source)
{
    // The pointer is copied, not owned: the source must stay alive for as long as the callable may
    // paint a card.
    return [source](QPainter& p, const QRectF& bounds, WidgetFamily family, const WidgetEntry& entry) {
        const auto* e = dynamic_cast<const MultiDeviceBatteryEntry*>(&entry);
        if (!e)
            return;
        if (family == WidgetFamily::systemSmall)
            paintDevicesSmall(p, bounds, *e);
        else
            paintDevicesCard(p, bounds, *e, source);
    };
}

} // namespace quorvel
