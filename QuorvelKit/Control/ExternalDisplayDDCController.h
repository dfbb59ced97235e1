#pragma once

#include "QuorvelKit/Control/WriteCoalescer.h"
#include "QuorvelKit/Platform/DisplayControl.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>

namespace quorvel {

class SerialExecutor;

// One external monitor as the brightness sheet lists it.
struct ExternalDisplayControlItem {
    QString id;         // the screen's connector, "HDMI-1"
    QString name;       // its own name, else "External Display <n>"
    QString resolution; // "2560×1440"
    bool supportsHardwareDDC = false; // a DDC/CI monitor with the same EDID answers for it
    double brightness = 75; // percent
    double volume = 50;     // percent
    bool isMuted = false;

    bool operator==(const ExternalDisplayControlItem&) const = default;
};

// Brightness, speaker volume and audio mute of external monitors over DDC/CI,
// with software dimming of the screen's transfer ramp when a monitor cannot be
// reached. Screens and DDC monitors are paired by their EDID (manufacturer,
// product, serial), never by position. All DDC traffic runs on one worker
// queue; the list and the values the user set are published at once on the
// main thread, and the monitor's own values replace them once read back
// (except those the user changed meanwhile).
//
// Writes are coalesced per monitor: at most one round of writes is under way
// for it and rounds go at least writeIntervalMs apart, each carrying only the
// latest value of each feature, so a slider dragged across its range costs a
// few writes, the last one the value it stopped at. commitWrites() sends what
// waits without waiting for the interval (the user let go). Volume and mute
// need a DDC/CI channel; without one they change nothing.
class ExternalDisplayDDCController : public QObject {
    Q_OBJECT
public:
    static constexpr quint8 vcpBrightness = 0x10;
    static constexpr quint8 vcpContrast = 0x12;
    static constexpr quint8 vcpSpeakerVolume = 0x62;
    static constexpr quint8 vcpAudioMute = 0x8D;
    // About ten rounds of writes a second per monitor at most.
    static constexpr qint64 writeIntervalMs = 100;

    struct GammaTransfer {
        float min = 0;
        float max = 1;
        float gamma = 1;
        bool operator==(const GammaTransfer&) const = default;
    };

    // `ddcQueue` runs every call on `ddc`.
    ExternalDisplayDDCController(ScreenList& screens, DdcBus& ddc, SerialExecutor& ddcQueue, GammaControl& gamma,
                                 QObject* parent = nullptr);
    ~ExternalDisplayDDCController() override;

    static ExternalDisplayDDCController& shared();

    const QList<ExternalDisplayControlItem>& externalDisplays() const { return m_items; }

    void refreshDisplays();
    void setBrightness(double percent, const QString& displayId);
    void setVolume(double percent, const QString& displayId);
    void toggleMute(const QString& displayId);
    // Sends the values that wait for the write interval now (a slider was let go).
    void commitWrites();
    // A refresh is reading the monitors (they answer slowly): the rows show
    // the values they had until it ends.
    bool isRefreshing() const { return m_refreshing; }

    // The six bytes of a DDC/CI Set VCP Feature message.
    static std::array<quint8, 6> buildDDCWritePacket(quint8 vcpCode, quint16 value);
    // (0, m, 1): m = 1 at 100 % or more, else max(percent, 10) / 100.
    static GammaTransfer gammaTransferValues(double brightnessPercent);
    // Each screen with an identity gets the first unused monitor with the same
    // identity, in screen order (identical monitors pair in order).
    static QHash<QString, QString> pair(const QList<ConnectedScreen>& screens, const QList<DdcMonitor>& monitors);

signals:
    void changed();
    // A round of DDC work ended (refresh read-back or a write); for tests and progress.
    void ddcSettled();

private:
    struct ReadBack {
        QString screenId;
        QString key;
        std::optional<quint16> brightness;
        std::optional<quint16> volume;
        std::optional<quint16> mute;
    };

    // A feature's value waiting to be written; with `dimPercent` (brightness),
    // a failed write dims the screen's ramp to it and a written one puts the ramp back.
    struct Write {
        quint16 value = 0;
        std::optional<double> dimPercent;
        bool operator==(const Write&) const = default;
    };

    ExternalDisplayControlItem* item(const QString& id);
    void applyReadBack(quint64 generation, const QList<ReadBack>& readings);
    void dim(const QString& displayId, double percent);
    void offerWrite(const QString& displayId, quint8 code, Write write);
    // Sends the rounds that are due and sets the timer for the next.
    void pumpWrites(bool skipInterval = false);
    // One monitor's round of writes on the DDC queue.
    void writeInBackground(const WriteCoalescer<Write>::Batch& batch);

    ScreenList& m_screens;
    DdcBus& m_ddc;
    SerialExecutor& m_queue;
    GammaControl& m_gamma;
    QList<ExternalDisplayControlItem> m_items;
    QHash<QString, QString> m_keys; // screen id -> DDC key, from the last refresh
    QSet<QString> m_dimmed;         // screens whose ramp this controller changed
    quint64 m_generation = 0;
    bool m_refreshing = false;
    WriteCoalescer<Write> m_writes{writeIntervalMs};
    QTimer m_writeTimer;
    QElapsedTimer m_clock;
};

} // namespace quorvel
