/*
 * Writes and reads the frame's JSON object. Reading takes the box as text first and then decodes
 * it, handing the decoder the path of that member.
 */
#include "QuorvelKit/Sync/LANSealedFrame.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Sync/SyncWireFormat.h"

namespace quorvel {

QJsonObject LANSealedFrame::toJson() const
{
    return json::ObjectWriter().put("v", v).put("box", box).take();
}

LANSealedFrame LANSealedFrame::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    LANSealedFrame frame;
    frame.v = r.required<int>("v");
    frame.box = wire::dataFromText(r.required<QString>("box"), json::memberPath(r.path(), QStringLiteral("box")));
    return frame;
}

} // namespace quorvel
