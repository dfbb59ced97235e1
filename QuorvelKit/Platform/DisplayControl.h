#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// Who made a monitor and which one it is, as its EDID says: enough to find
// the same monitor through two routes (the window system and the DDC bus).
struct EdidIdentity {
    QString manufacturer; // three-letter PNP id, "DEL"
    quint16 productCode = 0;
    quint32 serialNumber = 0;
    QString model;        // the monitor-name descriptor; empty when absent
    QString serial;       // the serial-string descriptor; empty when absent

    bool operator==(const EdidIdentity&) const = default;

    // Absent unless `edid` starts with a valid 128-byte EDID base block.
    static std::optional<EdidIdentity> fromEdid(const QByteArray& edid);
};

// A screen the window system shows on.
struct ConnectedScreen {
    QString id;   // the connector, "HDMI-1", "eDP-1"
    QString name; // the monitor's own name, else empty
    int pixelWidth = 0;
    int pixelHeight = 0;
    bool isBuiltIn = false; // an eDP, LVDS or DSI panel
    std::optional<EdidIdentity> identity;

    bool operator==(const ConnectedScreen&) const = default;
};

// The screens in the window system's order. Main thread.
class ScreenList {
public:
    virtual ~ScreenList() = default;
    virtual QList<ConnectedScreen> screens() = 0;
};

// Software dimming: a linear transfer ramp from 0 to `maxFraction` on a
// screen's output. Whatever is changed is put back by restore() and
// restoreAll(), when the program ends (also by a crash), and at the next
// start after a run that could not. Main thread.
class GammaControl {
public:
    virtual ~GammaControl() = default;
    // Why no ramp can be set (no X server, a Wayland session); absent when it can.
    virtual std::optional<QString> unavailableReason() = 0;
    virtual bool setLinearRamp(const QString& screenId, double maxFraction) = 0;
    virtual void restore(const QString& screenId) = 0;
    virtual void restoreAll() = 0;
};

// A monitor that answers on the DDC/CI bus.
struct DdcMonitor {
    QString key; // the bus's handle for it, stable until the next monitors() call
    EdidIdentity identity;

    bool operator==(const DdcMonitor&) const = default;
};

// VCP feature reads and writes over DDC/CI. Every call blocks (a monitor may
// take a second to answer): call from one worker thread only.
class DdcBus {
public:
    virtual ~DdcBus() = default;
    // Why no monitor can be reached (no i2c devices, no permission); absent when the bus can be used.
    virtual std::optional<QString> unavailableReason() = 0;
    virtual QList<DdcMonitor> monitors() = 0;
    // The feature's current value; absent when the monitor does not answer.
    virtual std::optional<quint16> read(const QString& key, quint8 vcpCode) = 0;
    virtual bool write(const QString& key, quint8 vcpCode, quint16 value) = 0;
};

} // namespace quorvel
