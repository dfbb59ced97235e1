#include "QuorvelKit/Foundation/ProcessNetworkConnection.h"

namespace quorvel {

QString ProcessNetworkConnection::id() const
{
    return QStringLiteral("%1-%2-%3-%4-%5").arg(pid).arg(localPort).arg(remoteAddress).arg(remotePort).arg(protocolName);
}

} // namespace quorvel
