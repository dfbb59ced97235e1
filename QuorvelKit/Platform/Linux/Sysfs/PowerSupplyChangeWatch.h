#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class QFileSystemWatcher;
class QSocketNotifier;

namespace quorvel {

// Tells when a power supply of the machine changes (a battery's charge or
// status, a charger plugged in or out), so what follows the battery need not
// wait for its next periodic reading. The kernel announces every change of a
// power supply as a uevent of the "power_supply" subsystem, read from the
// kernel's uevent broadcast (a netlink socket, no privilege needed); below a
// root other than "/" (a fixture tree) the supplies' folders are watched for
// files written or replaced instead, as sysfs itself raises no file events.
// Changes coming in a burst are told once, 250 ms after the first.
//
// Lives on the main thread. Without either facility it tells nothing.
class PowerSupplyChangeWatch final : public QObject {
    Q_OBJECT
public:
    static constexpr int coalesceMs = 250;

    PowerSupplyChangeWatch(const QString& root, std::function<void()> onChange, QObject* parent = nullptr);
    ~PowerSupplyChangeWatch() override;

    bool isWatching() const { return m_socket >= 0 || m_folders != nullptr; }

private:
    void readUevents();
    void watchFolders();

    QString m_root;
    std::function<void()> m_onChange;
    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    QFileSystemWatcher* m_folders = nullptr;
    QTimer m_coalesce;
};

} // namespace quorvel
