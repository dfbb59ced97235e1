#pragma once

#include "QuorvelKit/Control/DualAudioDevice.h"

#include <QObject>
#include <QString>

#include <optional>

namespace quorvel {

class Settings;

// The sharing state in one value, for callers that want a summary; the
// engine publishes the same facts through its own properties.
struct DualAudioShareStatus {
    bool isStreaming = false;
    std::optional<DualAudioDevice> primaryDevice;
    std::optional<DualAudioDevice> secondaryDevice;
    bool isDriftCompensationActive = true;
    std::optional<QString> masterClockDeviceName;
    std::optional<QString> errorMessage;

    bool operator==(const DualAudioShareStatus&) const = default;
};

// Plays this computer's sound through two outputs at once: a combined output
// of the two chosen devices (the first is the clock the second follows) made
// the default, the level and mute of each real device, and on stop the
// previous default back and the combined output gone. It picks a sensible
// pair by itself, follows device changes and stops by itself when one of the
// pair goes. A combined output left by a run that ended without stopping is
// removed at start and a real default output put back. Main thread.
class DualAudioShareEngine : public QObject {
    Q_OBJECT
public:
    // Every combined output of ours is named with this prefix.
    static const QString combinedOutputPrefix; // "quorvel_dual_"
    // The default output found when sharing began, kept while sharing so a
    // later run can put it back after a crash.
    static const QString previousOutputKey; // "quorvel.dualAudio.previousDefaultOutput"

    DualAudioShareEngine(AudioBackend& audio, Settings& settings, QObject* parent = nullptr);
    ~DualAudioShareEngine() override;

    static DualAudioShareEngine& shared();

    const QList<DualAudioDevice>& availableDevices() const { return m_list.devices; }
    DualAudioDeviceList::State deviceListState() const { return m_list.state; }
    const QString& deviceListUnavailableReason() const { return m_list.unavailableReason; }
    bool isStreaming() const { return m_isStreaming; }
    const std::optional<QString>& primaryDeviceUID() const { return m_primaryUID; }
    const std::optional<QString>& secondaryDeviceUID() const { return m_secondaryUID; }
    void setPrimaryDeviceUID(std::optional<QString> uid);
    void setSecondaryDeviceUID(std::optional<QString> uid);
    double primaryVolume() const { return m_primaryVolume; }
    double secondaryVolume() const { return m_secondaryVolume; }
    bool isPrimaryMuted() const { return m_primaryMuted; }
    bool isSecondaryMuted() const { return m_secondaryMuted; }
    bool isDriftCompensationActive() const { return m_driftCompensationActive; }
    const std::optional<QString>& lastErrorMessage() const { return m_lastErrorMessage; }
    // The server's name of the active combined output.
    const std::optional<QString>& activeCombinedOutput() const { return m_activeOutput; }

    void refreshDevices();
    // Absent arguments mean the selected devices. True when the combined
    // output is the default.
    bool startDualAudio(std::optional<QString> primaryUID = std::nullopt,
                        std::optional<QString> secondaryUID = std::nullopt);
    void stopDualAudio();
    void toggleDualAudio();

    void setPrimaryVolume(double volume);
    void setSecondaryVolume(double volume);
    void setMasterVolume(double volume);
    void setPrimaryMuted(bool muted);
    void setSecondaryMuted(bool muted);

signals:
    void changed();

private:
    void removeLeftovers();
    void selectDefaultPair();
    // Each device of the pair's level and mute as the server has them.
    void syncSelectedLevels();
    // Stores a level of one of the pair, written to the device while sharing.
    void applyVolume(const std::optional<QString>& uid, double& stored, double volume);
    void applyMute(const std::optional<QString>& uid, bool& stored, bool muted);
    void handleDevicesChanged(AudioDirection direction);
    const DualAudioDevice* row(const std::optional<QString>& uid) const;
    bool fail(const QString& message);

    AudioBackend& m_audio;
    Settings& m_settings;
    DualAudioDeviceList m_list;
    bool m_isStreaming = false;
    std::optional<QString> m_primaryUID;
    std::optional<QString> m_secondaryUID;
    double m_primaryVolume = 0.8;
    double m_secondaryVolume = 0.8;
    bool m_primaryMuted = false;
    bool m_secondaryMuted = false;
    bool m_driftCompensationActive = true;
    std::optional<QString> m_lastErrorMessage;
    std::optional<quint32> m_activeModule;
    std::optional<QString> m_activeOutput;
    std::optional<QString> m_previousDefaultOutput;
};

} // namespace quorvel
