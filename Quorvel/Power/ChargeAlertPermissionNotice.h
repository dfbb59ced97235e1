#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quorvel {

class ChargeLimitController;

// A warning under the charge alert switches, shown only while an alert (the
// charge target or the low battery) is on but notifications cannot be
// delivered, with a button that opens the desktop's notification settings
// when this desktop has them. It re-reads the permission each time it shows.
class ChargeAlertPermissionNotice final : public QWidget {
    Q_OBJECT
public:
    // `openSettings` opens the notification settings; none: no button.
    ChargeAlertPermissionNotice(ChargeLimitController& chargeLimit, std::function<bool()> openSettings,
                                QWidget* parent = nullptr);

    QAbstractButton* settingsButton() const { return m_button; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void follow();

    ChargeLimitController& m_chargeLimit;
    QWidget* m_banner = nullptr;
    QAbstractButton* m_button = nullptr;
};

} // namespace quorvel
