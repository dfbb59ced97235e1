/*
 * Builds an orange warning banner and decides when it is on screen. The constructor lays out the
 * symbol, the two texts and the optional button, then subscribes to two signals of the
 * charge-limit controller. Those signals and speakFor() all end in follow(), which works out
 * visibility afresh from the controller and the optional predicate. Being shown asks the
 * controller to refresh its authorization state, and a change it signals comes back through the
 * same path.
 */
#include "Quorvel/Parts/ChargeAlertPermissionNotice.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/HistoryParts.h"

#include "QuorvelKit/Care/ChargeLimitController.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

ChargeAlertPermissionNotice::ChargeAlertPermissionNotice(ChargeLimitController& chargeLimit, std::function<bool()> openSettings,
                                                         QWidget* parent)
    : QWidget(parent), m_chargeLimit(chargeLimit)
{
    auto* outer = column(this, 0);
    auto* banner = new HistoryPlate(HistoryTint::orange, 0.12, 10);
    m_banner = banner;
    auto* layout = row(banner, 8, 10);
    layout->addWidget(new TintSymbol(QStringLiteral("exclamationmark.triangle.fill"), 11, HistoryTint::orange), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Notifications are not getting through")),
                                  CardStyle::caption(QFont::DemiBold), HistoryTint::plain));
    auto* explanation = new TintLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "These alerts are switched on, but they stay "
                                                                          "silent: no notification service on this desktop is "
                                                                          "answering, or the desktop has Quorvel's notifications "
                                                                          "turned off.")),
                                      CardStyle::caption2(), HistoryTint::secondary);
    explanation->setWordWrap(true);
    text->addWidget(explanation);
    if (openSettings) {
        auto* button = new PlainButton;
        button->setObjectName(QStringLiteral("openNotificationSettings"));
        // PlainButton paints nothing itself, so this text is not drawn; the label below repeats it
        // as the visible face.
        button->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Open Notification Settings")));
        auto* label = new TintLabel(button->text(), CardStyle::caption2(QFont::DemiBold), HistoryTint::blue);
        // The label covers the button's face, so it is taken out of mouse handling and presses
        // land on the button.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row(button, 0)->addWidget(label);
        // The callback is moved from here, so the test for an empty one has to come before this
        // line.
        connect(button, &QAbstractButton::clicked, this, [open = std::move(openSettings)] { open(); });
        text->addWidget(button, 0, Qt::AlignLeft);
        m_button = button;
    }
    layout->addLayout(text, 1);
    outer->addWidget(banner);
    // follow() reads one of two controller flags depending on whether a predicate is set, so both
    // signals are needed.
    connect(&m_chargeLimit, &ChargeLimitController::alertDeliveryBlockedChanged, this, &ChargeAlertPermissionNotice::follow);
    connect(&m_chargeLimit, &ChargeLimitController::notificationsBlockedChanged, this, &ChargeAlertPermissionNotice::follow);
    follow();
}

void ChargeAlertPermissionNotice::speakFor(std::function<bool()> anyOn)
{
    m_anyOn = std::move(anyOn);
    follow();
}

void ChargeAlertPermissionNotice::follow()
{
    // With a predicate, notifications must be blocked and the predicate must answer true; blocked
    // with no alert on stays hidden. The predicate is not called while notifications get through.
    // Without one, the controller's own combined answer decides.
    setVisible(m_anyOn ? m_chargeLimit.notificationsBlocked() && m_anyOn() : m_chargeLimit.isAlertDeliveryBlocked());
}

void ChargeAlertPermissionNotice::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_chargeLimit.refreshNotificationAuthorization();
}

} // namespace quorvel
