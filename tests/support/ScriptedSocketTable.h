/*
 * Turns a short list of sockets into the row and holder tables a SocketTableSource hands out, tied
 * together by made-up inode numbers. A test replaces both in one call to set(), and the readers
 * take the same mutex, so the script can change while another thread samples it. NamingResolver
 * and ScriptedControl do not use that table, and their containers have no lock. Handles opened by
 * ScriptedControl write the signals they send back into its `sent` list, so it must outlive them.
 */
#pragma once

#include "QuorvelKit/Platform/ProcessControl.h"
#include "QuorvelKit/Platform/SocketTable.h"

#include <QHash>
#include <QList>
#include <QMutex>

#include <atomic>

#include <arpa/inet.h>

namespace quorvel::test {

// A socket table, a name server and process control the test scripts, for
// the network radar and the screens over it.

inline QByteArray v4(const char* text)
{
    in_addr address{};
    ::inet_pton(AF_INET, text, &address);
    return QByteArray(reinterpret_cast<const char*>(&address), 4);
}

// A socket table the test rewrites between samples; read on the engine's thread.
class TableScript : public SocketTableSource {
public:
    struct Socket {
        qint32 pid;
        quint16 localPort;
        const char* remote; // nullptr: a listening socket
        // Ignored for a listening socket, whose row gets remote port 0.
        quint16 remotePort;
    };

    // Replaces every row and holder, but names and start times set earlier stay. Two sockets of
    // pid 7 followed by one of pid 8 give inodes 1, 2 and 3, with holders 7: [1, 2] and 8: [3].
    void set(const QList<Socket>& sockets, bool readable = true)
    {
        QMutexLocker lock(&m_mutex);
        m_rows.clear();
        m_holders.clear();
        // Starts again at 1 on each call, so an inode identifies a row only within one script.
        quint64 inode = 1;
        for (const Socket& s : sockets) {
            InetSocketRow row;
            row.protocol = InetSocketRow::Protocol::tcp;
            row.localAddress = v4("127.0.0.1");
            row.localPort = s.localPort;
            row.remoteAddress = v4(s.remote ? s.remote : "0.0.0.0");
            row.remotePort = s.remote ? s.remotePort : 0;
            row.state = s.remote ? InetSocketRow::TcpState::established : InetSocketRow::TcpState::listen;
            row.inode = inode;
            m_rows.append(row);
            // One entry per pid, in order of first appearance; later sockets of that pid add their
            // inode to it.
            auto holder = std::find_if(m_holders.begin(), m_holders.end(), [&](const auto& h) { return h.first == s.pid; });
            if (holder == m_holders.end())
                m_holders.append({s.pid, {inode}});
            else
                holder->second.append(inode);
            ++inode;
        }
        m_readable = readable;
    }
    void setStartTime(qint32 pid, quint64 ticks)
    {
        QMutexLocker lock(&m_mutex);
        m_startTimes.insert(pid, ticks);
    }

    std::optional<QList<InetSocketRow>> inetSockets() override
    {
        QMutexLocker lock(&m_mutex);
        // An unreadable table is nullopt, not an empty list; socketHolders still answers as usual.
        return m_readable ? std::optional(m_rows) : std::nullopt;
    }
    QList<QPair<qint32, QList<quint64>>> socketHolders() override
    {
        QMutexLocker lock(&m_mutex);
        return m_holders;
    }
    void setName(qint32 pid, const QString& name)
    {
        QMutexLocker lock(&m_mutex);
        m_names.insert(pid, name);
    }
    std::optional<QString> processName(qint32 pid) override
    {
        QMutexLocker lock(&m_mutex);
        // A pid without a name of its own gets one from its number: 42 becomes "proc42".
        return m_names.value(pid, QStringLiteral("proc%1").arg(pid));
    }
    std::optional<QString> executablePath(qint32) override { return std::nullopt; }
    std::optional<QString> workingDirectory(qint32) override { return std::nullopt; }
    std::optional<quint64> startTime(qint32 pid) override
    {
        QMutexLocker lock(&m_mutex);
        // The default is the same on each call, 420 for pid 42; setStartTime can make the pid look
        // like another process. The cast comes first so the product is not computed in 32 bits.
        return m_startTimes.value(pid, quint64(pid) * 10);
    }

private:
    QMutex m_mutex;
    QList<InetSocketRow> m_rows;
    QList<QPair<qint32, QList<quint64>>> m_holders;
    QHash<qint32, quint64> m_startTimes;
    QHash<qint32, QString> m_names;
    bool m_readable = true;
};

// Names every address "host-<address>" except 10.0.0.9, which has none, and
// those given a name of their own in `names` (set before the engine runs).
class NamingResolver : public HostnameResolver {
public:
    // Counts failed lookups too; atomic so that a test can read it while another thread resolves.
    std::atomic_int lookups = 0;
    QHash<QString, QString> names;
    std::optional<QString> reverseLookup(const QString& address, int, const std::atomic_bool&) override
    {
        ++lookups;
        // Tested before `names`, so an entry there for this address has no effect.
        if (address == QLatin1String("10.0.0.9"))
            return std::nullopt;
        return names.value(address, QStringLiteral("host-") + address);
    }
};

// Live processes by pid with their start times; records each signal sent.
class ScriptedControl : public ProcessControl {
public:
    struct Live {
        quint64 startTime;
        // When false the process still opens, but sendSignal returns false and records nothing.
        bool permitted = true;
    };
    QHash<qint32, Live> processes;
    QList<QPair<qint32, int>> sent;

    std::unique_ptr<ControlledProcess> open(qint32 pid, std::optional<quint64> expected) override
    {
        const auto found = processes.constFind(pid);
        // A start time that differs means the pid now belongs to another process. With 420 stored,
        // 420 or no expectation opens it, and 421 gives nullptr.
        if (found == processes.constEnd() || (expected && *expected != found->startTime))
            return nullptr;
        // The handle takes a copy of the entry, so later changes to `processes` do not reach it.
        return std::make_unique<Process>(this, pid, *found);
    }

private:
    class Process : public ControlledProcess {
    public:
        Process(ScriptedControl* owner, qint32 pid, Live live) : m_owner(owner), m_pid(pid), m_live(live) {}
        qint32 pid() const override { return m_pid; }
        qint32 parentPid() const override { return 1; }
        quint64 startTime() const override { return m_live.startTime; }
        QByteArray name() const override { return "proc"; }
        std::optional<quint32> uid() const override { return 1000u; }
        bool sendSignal(int signal) const override
        {
            if (!m_live.permitted)
                return false;
            // Only recorded: no real signal goes out, and the entry in `processes` stays live
            // whatever the signal.
            m_owner->sent.append({m_pid, signal});
            return true;
        }

    private:
        ScriptedControl* m_owner;
        qint32 m_pid;
        Live m_live;
    };
};

} // namespace quorvel::test
