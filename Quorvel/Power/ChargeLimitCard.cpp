/*
 * Edits the charge target alert that the controller holds, through a switch and a segmented
 * picker. User input goes straight into the controller, and the controller's change signals run
 * follow(), which sets the widgets from its values; the controller therefore stays the one source
 * of the state. Two guards keep this circle from feeding itself: follow() silences the switch
 * while setting it, and the switch's handler writes only a value that differs.
 */
#include "Quorvel/Power/ChargeLimitCard.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SegmentedPicker.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Parts/ChargeAlertPermissionNotice.h"
#include "Quorvel/Parts/HistoryParts.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace quorvel {

ChargeLimitCard::ChargeLimitCard(ChargeLimitController& chargeLimit, std::function<bool()> openNotificationSettings,
                                 QWidget* parent)
    : QWidget(parent), m_chargeLimit(chargeLimit)
{
    auto* outer = column(this, 0);
    auto* plate = new HistoryPlate(HistoryTint::plain, 0.06, 14);
    outer->addWidget(plate);
    auto* layout = column(plate, 10, 14);

    auto* header = new QHBoxLayout;
    header->addWidget(new TintSymbol(QStringLiteral("bolt.shield.fill"), 12, HistoryTint::green));
    header->addWidget(sectionTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CHARGE LIMIT & HEALTH PROTECTION"))));
    header->addStretch();
    auto* toggle = new SwitchToggle;
    toggle->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charge limit alert")));
    m_toggle = toggle;
    header->addWidget(toggle);
    layout->addLayout(header);

    m_explanation = new TintLabel(QString(), CardStyle::caption2(), HistoryTint::secondary);
    m_explanation->setWordWrap(true);
    layout->addWidget(m_explanation);
    // The segments stand in the order of `targets`, since the picked handler and follow() both
    // translate between the two by index. A new level has to be added at the same place in both.
    m_picker = new SegmentedPicker({kit::tr(QT_TRANSLATE_NOOP("Quorvel", "80% (Optimal)")), QStringLiteral("85%"),
                                    QStringLiteral("90%"), QStringLiteral("100%")});
    m_picker->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Charge Target")));
    layout->addWidget(m_picker);
    m_notice = new ChargeAlertPermissionNotice(chargeLimit, std::move(openNotificationSettings));
    layout->addWidget(m_notice);

    // Writes only a real change, so a switch that already agrees with the controller causes no
    // second round.
    connect(toggle, &QAbstractButton::toggled, this, [this](bool on) {
        if (on != m_chargeLimit.isEnabled())
            m_chargeLimit.setEnabled(on);
    });
    // The index is checked before it reads the array; index 2 sets a target of 90.
    connect(m_picker, &SegmentedPicker::picked, this, [this](int index) {
        if (index >= 0 && index < int(std::size(targets)))
            m_chargeLimit.setTargetLimit(targets[index]);
    });
    connect(&m_chargeLimit, &ChargeLimitController::isEnabledChanged, this, &ChargeLimitCard::follow);
    connect(&m_chargeLimit, &ChargeLimitController::targetLimitChanged, this, &ChargeLimitCard::follow);
    // The connections report later changes only, so the first state is fetched here; until then
    // the explanation is empty.
    follow();
}

void ChargeLimitCard::follow()
{
    const bool on = m_chargeLimit.isEnabled();
    const int target = m_chargeLimit.targetLimit();
    {
        // setChecked() emits toggled when the state changes, which would run the handler above.
        // The inner braces end the blocker right after the call, so the user's next click is
        // heard.
        const QSignalBlocker quiet(m_toggle);
        m_toggle->setChecked(on);
    }
    // Only "%@" is the placeholder; the percent sign after it stays, so a target of 80 reads
    // "reaches 80%".
    m_explanation->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Automatically alerts you when charging reaches %@% to prevent "
                                                                "battery wear and maximize battery lifespan."),
                                   {QString::number(target)}));
    // A target set elsewhere that is none of the choices selects no segment.
    const auto* found = std::find(std::begin(targets), std::end(targets), target);
    // The distance from the array's start is the segment's index: 85 gives 1, and 95, which is not
    // found, gives -1.
    m_picker->setSelectedIndex(found == std::end(targets) ? -1 : int(found - std::begin(targets)));
    // Text and segment are set above even while the alert is off, so they are already right when
    // these two are shown again.
    m_explanation->setVisible(on);
    m_picker->setVisible(on);
}

void ChargeLimitCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_chargeLimit.refreshNotificationAuthorization();
}

} // namespace quorvel
