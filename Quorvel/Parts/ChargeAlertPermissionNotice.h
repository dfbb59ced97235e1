#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quorvel {

class ChargeLimitController;

// A warning under alert switches, shown only while an alert it speaks for
// (by default the charge target or the low battery) is on but notifications
// cannot be delivered, as the charge-limit controller last found, with a
// button that opens the desktop's notification settings when this desktop
// has them. It re-reads the permission each time it shows.
class ChargeAlertPermissionNotice final : public QWidget {
    Q_OBJECT
public:
    // `openSettings` opens the notification settings; none: no button.
    ChargeAlertPermissionNotice(ChargeLimitController& chargeLimit, std::function<bool()> openSettings,
                                QWidget* parent = nullptr);

    // Speaks for the alerts `anyOn` looks at; call follow() whenever one of them changes.
    void speakFor(std::function<bool()> anyOn);
    // Shows or hides the notice for the state now.
    void follow();

    QAbstractButton* settingsButton() const { return m_button; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    ChargeLimitController& m_chargeLimit;
    std::function<bool()> m_anyOn;
    QWidget* m_banner = nullptr;
    QAbstractButton* m_button = nullptr;
};

} // namespace quorvel
