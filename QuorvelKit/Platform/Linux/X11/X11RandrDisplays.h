#pragma once

#include "QuorvelKit/Platform/DisplayControl.h"
#include "QuorvelKit/Platform/Linux/X11/XcbDisplayConnection.h"

#include <QHash>
#include <QList>
#include <QString>

namespace quorvel {

// The screens of the X server named by $DISPLAY through RandR (connected
// outputs with a CRTC, their EDID and size) and software dimming by each
// CRTC's gamma ramp. X11 keeps a ramp after the process ends, so every ramp
// this object changes is written first, as it was, to `restoreFile`; it is put
// back by restore()/restoreAll(), by the destructor, by a crash handler, and
// by the next instance made with the same file (which then removes it).
class X11RandrDisplays final : public ScreenList, public GammaControl {
public:
    static constexpr int replyTimeoutMs = 1000;

    explicit X11RandrDisplays(QString restoreFile);
    ~X11RandrDisplays() override;
    X11RandrDisplays(const X11RandrDisplays&) = delete;
    X11RandrDisplays& operator=(const X11RandrDisplays&) = delete;

    QList<ConnectedScreen> screens() override;

    std::optional<QString> unavailableReason() override;
    bool setLinearRamp(const QString& screenId, double maxFraction) override;
    void restore(const QString& screenId) override;
    void restoreAll() override;

    struct Ramp {
        quint32 crtc = 0;
        QList<quint16> red, green, blue;
    };

private:
    std::optional<quint32> crtcOf(const QString& screenId);
    bool apply(const Ramp& ramp);
    void saveRestoreFile() const;
    void restoreFromFile();
    void publishForCrashHandler();

    XcbDisplayConnection m_x{replyTimeoutMs};
    QString m_restoreFile;
    QHash<QString, Ramp> m_original; // screen id -> its ramp before the first change
};

} // namespace quorvel
