// One received buffer of a NETLINK_SOCK_DIAG dump: netlink messages, each an
// inet_diag_msg of one socket, ended by NLMSG_DONE or an error. The first byte
// picks the protocol the dump was asked for; the rest is the buffer.
#include "FuzzSupport.h"

#include "QuorvelKit/Platform/Linux/Network/NetlinkSocketTable.h"

#include <linux/inet_diag.h>
#include <linux/netlink.h>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto protocol = (data[0] & 1) ? InetSocketRow::Protocol::udp : InetSocketRow::Protocol::tcp;
    // libFuzzer's own copy of the input ends where the bytes end, so a read
    // past the buffer is caught.
    const char* buffer = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;

    QList<InetSocketRow> rows{InetSocketRow{}};
    (void)NetlinkSocketTable::parseDump(buffer, length, protocol, rows);
    // What was there stays; each socket read is one of the dump's protocol
    // with an address of its family's size, and every socket takes a whole
    // message of its own.
    QUORVEL_FUZZ_CHECK(!rows.isEmpty() && rows.first() == InetSocketRow{});
    QUORVEL_FUZZ_CHECK(static_cast<size_t>(rows.size() - 1) <= length / NLMSG_LENGTH(sizeof(inet_diag_msg)));
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const InetSocketRow& row = rows.at(i);
        const qsizetype addressBytes = row.isIPv6 ? 16 : 4;
        QUORVEL_FUZZ_CHECK(row.protocol == protocol);
        QUORVEL_FUZZ_CHECK(row.localAddress.size() == addressBytes && row.remoteAddress.size() == addressBytes);
    }
    return 0;
}
