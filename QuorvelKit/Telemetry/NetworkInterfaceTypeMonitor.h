#pragma once

#include "QuorvelKit/Platform/NetworkChangeWatch.h"
#include "QuorvelKit/Platform/NetworkPath.h"
#include "QuorvelKit/Platform/NetworkPathSource.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

namespace quorvel {

class SerialExecutor;

// Watches the system's network path and keeps the names of the interfaces that
// are cellular (a modem, or a phone sharing its data over USB), so the network
// counters can count cellular traffic apart.
//
// Path reads run on the monitor's own queue "com.quorvel.network-interface-monitor":
// once at start, again whenever the system reports a link or address change
// (debounced), and on refresh(). Readers on other threads take the
// lock only to copy or test the set. Until the first read has finished the set
// is empty.
class NetworkInterfaceTypeMonitor : public QObject {
    Q_OBJECT
public:
    // The instance the program's assembly installed; the program stops when
    // there is none.
    static NetworkInterfaceTypeMonitor& shared();

    // Starts reading at once. With `watch` the monitor reads again after each
    // burst of link and address changes; tests leave it out and call refreshNow().
    explicit NetworkInterfaceTypeMonitor(std::shared_ptr<NetworkPathSource> source, NetworkChangeWatchStarter watch = {});
    ~NetworkInterfaceTypeMonitor() override;

    QSet<QString> cellularNames() const;
    bool isCellular(const QString& interfaceName) const;
    // The last path read; absent until the first read finished.
    std::optional<NetworkPath> currentPath() const;

    // Asks for a new read on the monitor's queue.
    void refresh();
    // Reads on the monitor's queue and waits for it to finish.
    void refreshNow();

signals:
    // Emitted from the monitor's queue whenever the path changed.
    void pathChanged(const quorvel::NetworkPath& path);

private:
    void readPath();
    void startWatch(const NetworkChangeWatchStarter& watch);
    void stopWatch();

    std::shared_ptr<NetworkPathSource> m_source;
    mutable QMutex m_lock; // guards m_cellularNames and m_path
    QSet<QString> m_cellularNames;
    std::optional<NetworkPath> m_path;
    QObject* m_watch = nullptr; // the change watch and its debounce timer, living on the queue
    // Declared last: destroyed first, so queued work never outlives the fields above.
    std::unique_ptr<SerialExecutor> m_queue;
};

} // namespace quorvel
