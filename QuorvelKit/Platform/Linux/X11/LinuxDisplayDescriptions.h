#pragma once

#include "QuorvelKit/Platform/DisplayDescriptionSource.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QHash>
#include <QString>

namespace quorvel {

// The screens Qt lists, in its order: pixel size of the current mode (the
// geometry times the pixel ratio), refresh rate, the RandR output's id as the
// display number (none when the session has no X server), built-in by
// connector (eDP, LVDS, DSI), and the EDID from the DRM connector under
// `drmRoot` ("/sys/class/drm"), else from the output's EDID property.
class LinuxDisplayDescriptions final : public DisplayDescriptionSource {
public:
    static constexpr int replyTimeoutMs = 1000;

    explicit LinuxDisplayDescriptions(QString drmRoot = QStringLiteral("/sys/class/drm"));

    QList<DisplayReading> displays() override;

    // The EDID of the connected DRM connector behind the output `outputName`
    // under `drmRoot`: its name matches without the card prefix ("card0-DP-1"
    // for "DP-1"), also where the X driver drops the "-A" of "HDMI-A-1". Empty
    // when none matches or it has none.
    static QByteArray drmEdid(const QString& drmRoot, const QString& outputName);
    static bool isBuiltInConnector(const QString& outputName);

private:
    struct RandrOutput {
        quint32 id = 0;
        QByteArray edid;
    };
    QHash<QString, RandrOutput> randrOutputs();

    QString m_drmRoot;
    XcbDisplayConnection m_x{replyTimeoutMs};
};

} // namespace quorvel
