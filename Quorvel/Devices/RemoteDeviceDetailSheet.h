#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Sync/RemoteDeviceInfo.h"

#include <QTimeZone>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quorvel {

class RemoteDeviceCards;

// The sheet the devices screen opens for one synced device: "Done" at the
// top leading corner with the device's name beside it, then the device's
// shared figures in a scrolling list. It shows the summary it was given.
class RemoteDeviceDetailSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize sheetSize{380, 560};

    RemoteDeviceDetailSheet(const RemoteDeviceInfo& device, Date now, const QTimeZone& zone, std::function<void()> onDone,
                            QWidget* parent = nullptr);

    QString title() const { return m_title; }
    RemoteDeviceCards* cards() const { return m_cards; }
    QAbstractButton* doneButton() const { return m_done; }

private:
    std::function<void()> m_onDone;
    QString m_title;
    RemoteDeviceCards* m_cards = nullptr;
    QAbstractButton* m_done = nullptr;
};

} // namespace quorvel
