#pragma once

#include <QSet>
#include <QtGlobal>

namespace quorvel {

// Which processes own a window that does not answer the desktop's liveness
// check. Empty where the display server offers none (Wayland, no display).
class WindowResponsivenessSource {
public:
    virtual ~WindowResponsivenessSource() = default;
    virtual QSet<qint32> unresponsivePids() = 0;
};

} // namespace quorvel
