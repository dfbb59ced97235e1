#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Telemetry/NetworkInterfaceEntry.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace quorvel {

// Every address of every network interface, one section per interface with
// its state and role; a click on an address copies it. The list is read off
// the main thread when the sheet is made and again on refresh; it does not
// follow changes by itself. Main thread only.
class NetworkInterfacesSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int copiedMarkMs = 2000;

    struct Dependencies {
        std::function<QList<NetworkInterfaceEntry>()> read; // blocking; run off the main thread
        std::function<void(const QString&)> copyText;
        std::function<void()> done;  // closes the sheet
        std::function<Date()> clock; // default: the wall clock
    };

    struct Group {
        QString name;
        QList<NetworkInterfaceEntry> entries;
        bool operator==(const Group&) const = default;
    };

    explicit NetworkInterfacesSheet(Dependencies dependencies, QWidget* parent = nullptr);

    // Sections in order of first appearance, entries in list order.
    static QList<Group> groups(const QList<NetworkInterfaceEntry>& entries);

    const QList<NetworkInterfaceEntry>& entries() const { return m_entries; }
    bool hasRead() const { return m_reads > 0; }
    void refresh();
    void copyAddress(const NetworkInterfaceEntry& entry);
    std::optional<QString> copiedID() const;

signals:
    void entriesChanged();

private:
    void rebuild();

    Dependencies m_d;
    QList<NetworkInterfaceEntry> m_entries;
    std::optional<QString> m_copiedID;
    Date m_copiedAt;
    quint64 m_requests = 0;
    int m_reads = 0;
    QVBoxLayout* m_sections = nullptr;
};

} // namespace quorvel
