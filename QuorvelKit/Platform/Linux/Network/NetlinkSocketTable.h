#pragma once

#include "QuorvelKit/Platform/SocketTable.h"

#include <QString>

#include <cstddef>

namespace quorvel {

// The socket table from the kernel's socket diagnostics (NETLINK_SOCK_DIAG
// dumps: TCP of both families in one, UDP one per family), and the sockets
// each process holds from the descriptor links under /proc/<pid>/fd
// ("socket:[inode]"), listed and read on up to maxHolderThreads threads side
// by side.
class NetlinkSocketTable final : public SocketTableSource {
public:
    static constexpr int maxHolderThreads = 4;
    // A thread more for every this many processes (fewer are listed on one).
    static constexpr qsizetype processesPerHolderThread = 64;
    // The links are read in runs of at most this many, so one process that
    // holds most of the machine's descriptors is shared out between threads.
    static constexpr qsizetype linksPerHolderRun = 128;

    // `procRoot` is the process file system (tests give a folder of their own).
    explicit NetlinkSocketTable(QString procRoot = QStringLiteral("/proc"));

    std::optional<QList<InetSocketRow>> inetSockets() override;
    QList<QPair<qint32, QList<quint64>>> socketHolders() override;
    std::optional<QString> processName(qint32 pid) override;
    std::optional<QString> executablePath(qint32 pid) override;
    std::optional<QString> workingDirectory(qint32 pid) override;
    std::optional<quint64> startTime(qint32 pid) override;

    enum class ParseResult { more, done, failed };
    // Appends the sockets of one received buffer of a dump for `protocol`
    // (answers to a dump by family, or to the older TCP request):
    // more when the dump goes on, done at its end, failed on an error message
    // or a malformed one.
    static ParseResult parseDump(const char* data, std::size_t length, InetSocketRow::Protocol protocol,
                                 QList<InetSocketRow>& rows);
    // The kernel's TCP state number by its name.
    static InetSocketRow::TcpState stateFromKernel(int state);

private:
    QString m_procRoot;
};

} // namespace quorvel
