/*
 * Builds a text key from five of a connection's fields.
 */
#include "QuorvelKit/Foundation/ProcessNetworkConnection.h"

namespace quorvel {

QString ProcessNetworkConnection::id() const
{
    // One arg() call fills all places at once, so the "%2" in an address like "fe80::1%2" stays
    // text.
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(QString::number(pid), QString::number(localPort), remoteAddress, QString::number(remotePort), protocolName);
}

} // namespace quorvel
