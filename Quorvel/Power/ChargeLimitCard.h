#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quorvel {

class ChargeAlertPermissionNotice;
class ChargeLimitController;
class SegmentedPicker;
class TintLabel;

// The battery history window's charge-limit card: switches the charge target
// alert on or off and picks its level (80, 85, 90 or 100 %), straight into
// the controller, with the notification warning under it. The alert only
// tells the user; it does not stop charging. Each time the card shows it
// re-reads whether notifications get through.
class ChargeLimitCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int targets[] = {80, 85, 90, 100};

    ChargeLimitCard(ChargeLimitController& chargeLimit, std::function<bool()> openNotificationSettings,
                    QWidget* parent = nullptr);

    QAbstractButton* toggle() const { return m_toggle; }
    SegmentedPicker* targetPicker() const { return m_picker; }
    TintLabel* explanation() const { return m_explanation; }
    ChargeAlertPermissionNotice* notice() const { return m_notice; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow();

    ChargeLimitController& m_chargeLimit;
    QAbstractButton* m_toggle = nullptr;
    SegmentedPicker* m_picker = nullptr;
    TintLabel* m_explanation = nullptr;
    ChargeAlertPermissionNotice* m_notice = nullptr;
};

} // namespace quorvel
