/*
 * Draws a row of capsule chips, one for this computer and one per remote device, and keeps exactly
 * the chips whose id equals the selection highlighted. A click goes through choose(), which
 * updates the chips and then emits selectionChanged; setting the selection from outside updates
 * the chips silently. The chips are created once in the constructor, so a different device list
 * needs a new row.
 */
#include "Quorvel/Devices/DevicePickerRow.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>

namespace quorvel {

namespace {

// Shared by sizeHint() and paintEvent(), so the text is measured in the font it is drawn with.
QFont chipFont(bool selected)
{
    return QuorvelFont::system(12, selected ? QFont::Bold : QFont::Medium);
}

} // namespace

DevicePickerChip::DevicePickerChip(const QString& name, bool selected, QWidget* parent)
    : QAbstractButton(parent), m_selected(selected)
{
    // Names come from other devices: drawn as plain text by the painter.
    setText(name);
    setCursor(Qt::PointingHandCursor);
}

// The bold and medium weights differ in width, so a change asks the layout for a new size as well
// as a repaint.
void DevicePickerChip::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    updateGeometry();
    update();
}

QSize DevicePickerChip::sizeHint() const
{
    const QFontMetrics metrics(chipFont(m_selected));
    // Leaves 14 pixels on each side and 8 above and below: a name 60 wide and 15 high gives a chip
    // of 88 by 31.
    return {metrics.horizontalAdvance(text()) + 28, metrics.height() + 16};
}

void DevicePickerChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const SystemColors colors = ViewEnvironment::colors(this);
    p.setPen(Qt::NoPen);
    // The chosen chip's accent is deep enough for its white title.
    p.setBrush(m_selected ? fillUnderWhite(colors.accent) : withOpacity(colors.secondary, 0.15));
    const QRectF r(rect());
    // A radius of half the height turns the ends into semicircles.
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setPen(m_selected ? QColor(Qt::white) : colors.primary);
    p.setFont(chipFont(m_selected));
    // The 14 pixel insets match the 28 added in sizeHint(), so a name is shortened only when the
    // chip gets less width than it asked for.
    p.drawText(r.adjusted(14, 0, -14, 0), Qt::AlignCenter | Qt::TextSingleLine,
               QFontMetrics(p.font()).elidedText(text(), Qt::ElideRight, int(r.width()) - 28));
}

DevicePickerRow::DevicePickerRow(const QString& localDeviceName, const QList<RemoteDeviceInfo>& remoteDevices,
                                 std::optional<QString> selectedDeviceID, QWidget* parent)
    : QScrollArea(parent), m_selected(std::move(selectedDeviceID))
{
    setObjectName(QStringLiteral("devicePicker"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    auto* strip = new QWidget;
    strip->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(1, 0, 1, 0);
    row->setSpacing(8);
    const auto add = [&](const QString& name, std::optional<QString> id) {
        auto* chip = new DevicePickerChip(name, id == m_selected);
        // The handler copies id here, before the next line moves it into m_ids; swapping the two
        // would capture a moved-from value.
        connect(chip, &QAbstractButton::clicked, this, [this, id] { choose(id); });
        m_ids.append(std::move(id));
        m_chips.append(chip);
        row->addWidget(chip);
    };
    // An empty id stands for this computer, and it equals m_selected when nothing else was
    // selected.
    add(localDeviceName, std::nullopt);
    for (const RemoteDeviceInfo& device : remoteDevices)
        add(device.name, device.id);
    row->addStretch(1);
    setWidget(strip);
    // Measured after all chips are in the strip, since its height comes from theirs.
    setFixedHeight(strip->sizeHint().height());
}

// Emits nothing, so a caller can set the selection from a selectionChanged handler without a loop.
// An id that no chip has leaves every chip unselected.
void DevicePickerRow::setSelectedDeviceID(std::optional<QString> id)
{
    m_selected = std::move(id);
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setSelected(m_ids[i] == m_selected);
}

// Emits even when the clicked chip was already selected. The chips are updated first, so listeners
// find the new state.
void DevicePickerRow::choose(const std::optional<QString>& id)
{
    setSelectedDeviceID(id);
    emit selectionChanged(m_selected);
}

} // namespace quorvel
