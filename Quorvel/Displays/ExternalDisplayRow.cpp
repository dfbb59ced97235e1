/*
 * Shows one monitor as a card and passes what the user does to the controller. The constructor
 * builds the widgets, ties them to the controller under the row's fixed id and ends with render(),
 * which fills them from an item. The handlers here only call the controller; the badge, the mute
 * symbol and the enabled states change in render() alone. The controller is held by reference, so
 * it must outlive the row. The full name stays in m_name because the label holds a cut copy.
 */
#include "Quorvel/Displays/ExternalDisplayRow.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Displays/BrightnessParts.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

namespace quorvel {

ExternalDisplayRow::ExternalDisplayRow(ExternalDisplayDDCController& controller, const ExternalDisplayControlItem& item,
                                       QWidget* parent)
    : QWidget(parent), m_controller(controller), m_id(item.id)
{
    setObjectName(QStringLiteral("externalDisplayRow"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);

    // The name over its resolution, the badge beside both: a sheet is too
    // narrow for a monitor's whole name, its resolution and the badge in one line.
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    m_nameLabel = new CardLabel(QString(), CardStyle::caption(QFont::DemiBold));
    // Ignored keeps the name's own length out of the layout: the label takes the width the badge
    // leaves and elideName() cuts the text to it. Otherwise a long name would ask for a wider row.
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_nameLabel->setMinimumWidth(40);
    names->addWidget(m_nameLabel);
    m_resolution = new CardLabel(QString(), QuorvelFont::system(9, QFont::Normal), CardLabel::Tone::secondary);
    m_resolution->setObjectName(QStringLiteral("resolution"));
    names->addWidget(m_resolution);
    header->addLayout(names, 1);
    m_badge = new BrightnessBadge;
    m_badge->setObjectName(QStringLiteral("dimmingBadge"));
    header->addWidget(m_badge, 0, Qt::AlignVCenter);
    column->addLayout(header);

    m_brightness = new PercentSliderRow(new SymbolView(QStringLiteral("sun.max.fill"), 10, ink::secondary()));
    m_brightness->setObjectName(QStringLiteral("brightnessRow"));
    m_brightness->slider()->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Brightness")));
    column->addWidget(m_brightness);
    // The row is the connection's context object, so the lambda, which reads m_id through it, is
    // dropped when the row is destroyed.
    connect(m_brightness, &PercentSliderRow::valueMoved, this,
            [this](double percent) { m_controller.setBrightness(percent, m_id); });
    connect(m_brightness, &PercentSliderRow::letGo, &m_controller, &ExternalDisplayDDCController::commitWrites);

    m_mute = new CapsuleButton(QString(), QStringLiteral("speaker.wave.2.fill"));
    m_mute->setObjectName(QStringLiteral("muteButton"));
    m_mute->setFillOpacity(0);
    m_mute->setPadding(0, 1);
    m_mute->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Toggle external monitor audio mute")));
    // The mute button stands where the brightness row has its sun symbol, so the speaker icon is
    // also the switch.
    m_volume = new PercentSliderRow(m_mute);
    m_volume->setObjectName(QStringLiteral("volumeRow"));
    m_volume->slider()->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Speaker Volume")));
    column->addWidget(m_volume);
    // Only the id is sent, not a wanted state; the icon turns when render() next brings an item
    // with the new isMuted.
    connect(m_mute, &QAbstractButton::clicked, this, [this] { m_controller.toggleMute(m_id); });
    connect(m_volume, &PercentSliderRow::valueMoved, this,
            [this](double percent) { m_controller.setVolume(percent, m_id); });
    connect(m_volume, &PercentSliderRow::letGo, &m_controller, &ExternalDisplayDDCController::commitWrites);
    // Last, because render() writes to every widget made above.
    render(item);
}

void ExternalDisplayRow::render(const ExternalDisplayControlItem& item)
{
    m_name = item.name;
    m_nameLabel->setToolTip(item.name);
    // Works from m_name, so it must follow the assignment above. The label may not have its final
    // width yet; resizeEvent() cuts the name again.
    elideName();
    m_resolution->setText(item.resolution);
    const bool ddc = item.supportsHardwareDDC;
    m_badge->setBadge(ddc ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "DDC/CI Hardware"))
                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Software dimming")),
                      ddc ? &SystemColors::green : &SystemColors::blue);
    m_badge->setToolTip(ddc ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The monitor sets its own backlight over DDC/CI."))
                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This monitor does not answer over DDC/CI: its picture "
                                                                   "is dimmed by the screen's gamma ramp, and its volume "
                                                                   "and mute cannot be reached.")));
    m_brightness->setShown(item.brightness);
    // Muting hides the volume without losing it: an item with volume 60 shows 0 and the word
    // "Mute" while muted, and 60 again once isMuted is false.
    m_volume->setShown(item.isMuted ? 0 : item.volume,
                       item.isMuted ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mute")) : QString());
    // Volume and mute speak to the monitor itself: without DDC/CI there is nobody to tell.
    m_volume->setSliderEnabled(ddc);
    m_mute->setEnabled(ddc);
    m_mute->setSymbol(item.isMuted ? QStringLiteral("speaker.slash.fill") : QStringLiteral("speaker.wave.2.fill"));
    m_mute->setTint(item.isMuted ? std::optional<QColor>(ViewEnvironment::colors(this).red)
                                 : std::optional<QColor>(ViewEnvironment::colors(this).secondary));
    // Names what a click will do, so it is the opposite of the state: a muted monitor's button
    // reads "Unmute".
    m_mute->setAccessibleName(item.isMuted ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unmute")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mute")));
}

// The name as cut for the label, possibly ending in an ellipsis; m_name has the whole of it.
QString ExternalDisplayRow::shownName() const
{
    return m_nameLabel->text();
}

// Cuts from m_name and not from the label's text, so a row that grows gets its letters back. The
// floor of 40 matches the label's minimum width: a width of 10 still cuts for 40, a width of 150
// for 150.
void ExternalDisplayRow::elideName()
{
    m_nameLabel->setText(m_nameLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, std::max(40, m_nameLabel->width())));
}

void ExternalDisplayRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    elideName();
}

// Tints what lies behind the row with the primary colour at 0.05 opacity; the child widgets are
// painted over it.
void ExternalDisplayRow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(ViewEnvironment::colors(this).primary, 0.05));
    p.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace quorvel
