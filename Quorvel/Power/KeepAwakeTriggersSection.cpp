/*
 * Builds the controls that edit the keep-awake triggers and mirrors the controller's settings into
 * them. The constructor creates the widgets once and connects them to controller setters; the
 * settings themselves stay in the controller, and only the names last drawn as chips are
 * remembered here. The handlers never redraw a changed setting: it comes back through render() and
 * renderSSIDChips(), which the section's user has to call. The constructor calls neither, so the
 * threshold captions and the visibility of the dependent parts are not set until then.
 */
#include "Quorvel/Power/KeepAwakeTriggersSection.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "Quorvel/Power/KeepAwakeCardCommon.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Power/SleepBlockersCard.h"

#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Control/KeepAwakeController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quorvel {

using namespace keepawake;

namespace {

// The symbol-only remove button of a chip.
class ChipRemoveButton final : public QAbstractButton {
public:
    explicit ChipRemoveButton(const QString& name)
    {
        setFixedSize(11, 11);
        setCursor(Qt::PointingHandCursor);
        // The button paints a symbol and has no text, so the accessible name is what tells a
        // screen reader which network it removes.
        setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remove %@"), {name}));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // A 9 point symbol at (1, 1) leaves a one point margin in the 11 point square. Colour and
        // pixel ratio are read at each paint, so a repaint picks up a changed scheme or screen.
        p.drawPixmap(QPointF(1, 1), SymbolIcons::pixmap(u"xmark.circle.fill", 9, ViewEnvironment::colors(this).secondary,
                                                        devicePixelRatioF()));
    }
};

// A Wi-Fi name on a blue capsule with a button that removes it.
QWidget* ssidChip(const QString& name, QAbstractButton* remove)
{
    // The chip starts without a parent; the caller has to put it in a layout. Adding the label and
    // the remove button to the row makes the chip their parent, so deleting the chip deletes its
    // button too.
    auto* chip = new GroupPlate(ink::of(&SystemColors::blue), 0.16, -1);
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(6, 2, 6, 2);
    row->setSpacing(3);
    row->addWidget(new CardLabel(name, QuorvelFont::system(9, QFont::Medium)));
    row->addWidget(remove);
    return chip;
}

} // namespace

// The controller is held by reference and used by the handlers, so it must outlive this widget.
KeepAwakeTriggersSection::KeepAwakeTriggersSection(KeepAwakeController& keepAwake, QWidget* parent)
    : QWidget(parent), m_keepAwake(keepAwake)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* triggerHeading = new QHBoxLayout;
    triggerHeading->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Smart Auto-Triggers")),
                                            CardStyle::caption2(QFont::DemiBold), CardLabel::Tone::secondary));
    triggerHeading->addStretch(1);
    QStringList matches;
    // A segment's index is its position in allCases(). The handler below and render() translate
    // through the same list, so the segments must be added in that order, with none left out.
    for (KeepAwakeTriggerMatchMode mode : allCases<KeepAwakeTriggerMatchMode>())
        matches.append(displayName(mode));
    m_matchPicker = new SegmentedPicker(matches);
    m_matchPicker->setFixedWidth(145);
    triggerHeading->addWidget(m_matchPicker);
    column->addLayout(triggerHeading);
    connect(m_matchPicker, &SegmentedPicker::picked, this, [this](int index) {
        const QList<KeepAwakeTriggerMatchMode> cases = allCases<KeepAwakeTriggerMatchMode>();
        if (index >= 0 && index < cases.size())
            m_keepAwake.setTriggerMatchMode(cases[index]);
    });

    // The Wi-Fi rule.
    auto* wifiRow = new QHBoxLayout;
    wifiRow->addWidget(new CardLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Wi-Fi Rule")), CardStyle::caption2(QFont::Medium)));
    m_wifiRule = new QComboBox;
    m_wifiRule->setFont(CardStyle::caption2());
    followCardScheme(m_wifiRule);
    // As with the match picker, an entry's index stands for its position in allCases(), so no
    // other entries may be mixed in.
    for (KeepAwakeWiFiTriggerMode mode : allCases<KeepAwakeWiFiTriggerMode>())
        m_wifiRule->addItem(displayName(mode));
    wifiRow->addWidget(m_wifiRule, 1);
    column->addLayout(wifiRow);
    // QComboBox emits activated only for a user's choice, so setting the index in render() does
    // not write back to the controller.
    connect(m_wifiRule, &QComboBox::activated, this, [this](int index) {
        const QList<KeepAwakeWiFiTriggerMode> cases = allCases<KeepAwakeWiFiTriggerMode>();
        if (index >= 0 && index < cases.size())
            m_keepAwake.setWifiTriggerMode(cases[index]);
    });
    column->addWidget(makeSSIDEntry());

    // Created without a caption because the text contains the threshold; render() writes it.
    m_download = new ToggleRow(QString());
    m_downloadStepper = new MiniStepper;
    m_download->addAccessory(m_downloadStepper);
    column->addWidget(m_download);
    connect(m_download, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setNetworkTriggerEnabled(on); });
    connect(m_downloadStepper, &MiniStepper::stepped, this, [this](int direction) {
        // The step starts from the controller's current value, not from the caption, which is
        // rounded to one decimal. Clamping makes a step beyond an end stop there: adding to
        // downloadMax gives downloadMax again.
        const double next =
            std::clamp(m_keepAwake.networkTriggerThresholdMBps() + direction * downloadStep, downloadMin, downloadMax);
        m_keepAwake.setNetworkTriggerThresholdMBps(next);
    });
    m_externalDisplay = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "While external display is connected")));
    column->addWidget(m_externalDisplay);
    connect(m_externalDisplay, &ToggleRow::switched, this,
            [this](bool on) { m_keepAwake.setExternalDisplayTriggerEnabled(on); });
    m_cpu = new ToggleRow(QString());
    m_cpuStepper = new MiniStepper;
    m_cpu->addAccessory(m_cpuStepper);
    column->addWidget(m_cpu);
    connect(m_cpu, &ToggleRow::switched, this, [this](bool on) { m_keepAwake.setCpuTriggerEnabled(on); });
    connect(m_cpuStepper, &MiniStepper::stepped, this, [this](int direction) {
        // The same stepping as for the download rate, within the processor limits. The caption is
        // no basis for it, since it drops the fraction.
        const double next = std::clamp(m_keepAwake.cpuTriggerThresholdPercent() + direction * cpuStep, cpuMin, cpuMax);
        m_keepAwake.setCpuTriggerThresholdPercent(next);
    });
}

// Builds the name field, its two buttons and the strip of chips, and returns them as one widget
// that gets its parent when the constructor adds it to the column. It also sets m_ssidEntry and
// m_chipRow, which both render methods use unchecked, so it must run before them.
QWidget* KeepAwakeTriggersSection::makeSSIDEntry()
{
    m_ssidEntry = new QWidget;
    auto* entryColumn = new QVBoxLayout(m_ssidEntry);
    entryColumn->setContentsMargins(0, 0, 0, 0);
    entryColumn->setSpacing(5);
    auto* entry = new QHBoxLayout;
    entry->setSpacing(4);
    m_ssidField = new QLineEdit;
    m_ssidField->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add Wi-Fi SSID (e.g. Office Wi-Fi)")));
    m_ssidField->setFont(CardStyle::caption2());
    followCardScheme(m_ssidField);
    entry->addWidget(m_ssidField, 1);
    m_addSSID = borderedButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add")));
    m_currentSSID = borderedButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Current")));
    m_currentSSID->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add currently connected Wi-Fi network")));
    entry->addWidget(m_addSSID);
    entry->addWidget(m_currentSSID);
    entryColumn->addLayout(entry);
    auto* chipScroll = new QScrollArea;
    chipScroll->setFrameShape(QFrame::NoFrame);
    // With both bars off and a fixed height, a long row of chips runs on sideways inside the strip
    // instead of making the card taller.
    chipScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll->setWidgetResizable(true);
    chipScroll->setFixedHeight(20);
    chipScroll->viewport()->setAutoFillBackground(false);
    m_chipRow = new QWidget;
    m_chipRow->setAutoFillBackground(false);
    auto* chips = new QHBoxLayout(m_chipRow);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(4);
    chipScroll->setWidget(m_chipRow);
    // setWidget() turns the row's own fill on.
    m_chipRow->setAutoFillBackground(false);
    chipScroll->setAutoFillBackground(false);
    entryColumn->addWidget(chipScroll);
    // Add depends on the trimmed text, so input that trims to nothing cannot be submitted.
    const auto updateAdd = [this] {
        m_addSSID->setEnabled(!SleepBlockersCard::trimmedInput(m_ssidField->text()).isEmpty());
    };
    connect(m_ssidField, &QLineEdit::textChanged, this, updateAdd);
    // textChanged has not fired for the new, empty field, so the first state is set by hand.
    updateAdd();
    connect(m_addSSID, &QAbstractButton::clicked, this, [this] {
        // The controller gets the text as typed; trimming above decides only whether the button
        // works. The field must be cleared after this call, and clearing it runs updateAdd()
        // again.
        m_keepAwake.addWatchedWiFiSSID(m_ssidField->text());
        m_ssidField->clear();
    });
    connect(m_currentSSID, &QAbstractButton::clicked, this, [this] { m_keepAwake.addCurrentWiFiSSID(); });
    return m_ssidEntry;
}

void KeepAwakeTriggersSection::render()
{
    m_matchPicker->setSelectedIndex(int(allCases<KeepAwakeTriggerMatchMode>().indexOf(m_keepAwake.triggerMatchMode())));
    {
        // Keeps the combo box from announcing an index set by code; its signals resume at the end
        // of this block.
        const QSignalBlocker quiet(m_wifiRule);
        m_wifiRule->setCurrentIndex(int(allCases<KeepAwakeWiFiTriggerMode>().indexOf(m_keepAwake.wifiTriggerMode())));
    }
    // The names matter for this one mode. The chip strip lies inside the entry, so it disappears
    // with it whatever renderSSIDChips() decided.
    m_ssidEntry->setVisible(m_keepAwake.wifiTriggerMode() == KeepAwakeWiFiTriggerMode::specificSSIDs);

    const double mbps = m_keepAwake.networkTriggerThresholdMBps();
    m_download->setOn(m_keepAwake.networkTriggerEnabled());
    m_download->setText(thresholdText(QT_TRANSLATE_NOOP("Quorvel", "While Download ≥ %@ MB/s"), QString::asprintf("%.1f", mbps)));
    m_downloadStepper->setVisible(m_keepAwake.networkTriggerEnabled());
    // The buttons switch off at the same limits the step handler clamps to: at downloadMin there
    // is nothing left to subtract, at downloadMax nothing to add.
    m_downloadStepper->minusButton()->setEnabled(mbps > downloadMin);
    m_downloadStepper->plusButton()->setEnabled(mbps < downloadMax);
    m_externalDisplay->setOn(m_keepAwake.externalDisplayTriggerEnabled());
    const double cpu = m_keepAwake.cpuTriggerThresholdPercent();
    m_cpu->setOn(m_keepAwake.cpuTriggerEnabled());
    // The caption cuts the fraction off instead of rounding, so 72.9 shows as 72. The stepper's
    // limits below still compare the full value.
    m_cpu->setText(thresholdText(QT_TRANSLATE_NOOP("Quorvel", "While CPU ≥ %@%"),
                                 QString::number(static_cast<qint64>(std::trunc(cpu)))));
    m_cpuStepper->setVisible(m_keepAwake.cpuTriggerEnabled());
    m_cpuStepper->minusButton()->setEnabled(cpu > cpuMin);
    m_cpuStepper->plusButton()->setEnabled(cpu < cpuMax);
}

void KeepAwakeTriggersSection::renderSSIDChips()
{
    const QStringList names = m_keepAwake.watchedWiFiSSIDs();
    // An unchanged list keeps its widgets, so repeated calls do not replace a button the user may
    // be pressing.
    if (names != m_shownSSIDs) {
        auto* layout = static_cast<QHBoxLayout*>(m_chipRow->layout());
        clearLayout(layout);
        // The pointers belong to the chips being cleared; dropping them here keeps
        // ssidChipRemoveButton() from returning a button of the old row.
        m_chipRemoveButtons.clear();
        for (const QString& name : names) {
            auto* remove = new ChipRemoveButton(name);
            // The handler takes its own copy of the name, because the list it comes from ends with
            // this call.
            connect(remove, &QAbstractButton::clicked, this, [this, name] { m_keepAwake.removeWatchedWiFiSSID(name); });
            layout->addWidget(ssidChip(name, remove));
            m_chipRemoveButtons.append({name, remove});
        }
        layout->addStretch(1);
        m_shownSSIDs = names;
    }
    // The row's parent is the scroll area's viewport, and that one's parent is the scroll area
    // itself, so another widget in between would break this line. It stands outside the comparison
    // because an empty first list equals the empty m_shownSSIDs, and the strip must still be
    // hidden then.
    m_chipRow->parentWidget()->parentWidget()->setVisible(!names.isEmpty());
}

// Matches the whole name exactly, including case. It knows the chips of the last
// renderSSIDChips(), so a name added since then is not found yet.
QAbstractButton* KeepAwakeTriggersSection::ssidChipRemoveButton(const QString& name) const
{
    for (const auto& [chip, button] : m_chipRemoveButtons)
        if (chip == name)
            return button;
    return nullptr;
}

} // namespace quorvel
