#pragma once

#include "QuorvelKit/Platform/AudioBackend.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

class NotificationCenter;

// Silences every input device of this computer at once (each device's own
// mute, and its volume at zero) and brings each back to the level and mute
// it had before. While muted, an input that appears is silenced too. The
// published state follows the devices: muted only when every input is
// silenced, so a microphone unmuted elsewhere shows as live. Main thread.
class MicMuteController : public QObject {
    Q_OBJECT
public:
    // Posted on every effective setMuted() and whenever the devices' own
    // state turns the published state over.
    static const QString stateChangedNotification; // "Quorvel.MicMuteStateChanged"
    // A volume at or below this counts as silent.
    static constexpr double silentVolume = 0.0001;

    MicMuteController(AudioBackend& audio, NotificationCenter& notifications, QObject* parent = nullptr);

    // The instance the program's assembly installed.
    static MicMuteController& shared();

    bool isMuted() const { return m_isMuted; }
    // Inputs the last mute pass could not silence ("Unknown device" for one
    // without a name); an unmute leaves the list as it was.
    const QStringList& unmutableDeviceNames() const { return m_unmutableDeviceNames; }

    // Acts when `force` is set or `muted` differs from isMuted(); otherwise
    // does nothing at all.
    void setMuted(bool muted, bool force);

signals:
    void changed();

private:
    struct SavedLevel {
        std::optional<double> volume;
        std::optional<bool> muted;
    };

    // Silences every input; answers the inputs as they stand after it.
    std::optional<QList<AudioDevice>> mutePass();
    void restoreLevels();
    void onDevicesChanged(AudioDirection direction);
    void onLevelsChanged(AudioDirection direction);
    // Recomputes isMuted() from the inputs as just listed; true when it changed.
    bool updatePublishedState(const std::optional<QList<AudioDevice>>& inputs);
    void announce();

    AudioBackend& m_audio;
    NotificationCenter& m_notifications;
    bool m_requestedMuted = false;
    bool m_isMuted = false;
    QStringList m_unmutableDeviceNames;
    // Each input's level before this program silenced it, by device name.
    QHash<QString, SavedLevel> m_saved;
};

} // namespace quorvel
