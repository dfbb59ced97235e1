#pragma once

#include "QuorvelKit/Platform/AudioBackend.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace quorvel {

// One output device offered for sharing audio to two outputs at once.
struct DualAudioDevice {
    QString id;   // the sound server's device number in decimal
    QString name; // the name a user reads; "Audio Device <id>" when the device gives none
    QString uid;  // the server's stable device name: devices are chosen and remembered by it
    bool isBluetooth = false;
    bool isAirPods = false;
    QString iconName;
    bool isDefault = false;
    double volume = 0.8; // 0...1
    bool isMuted = false;
    bool hasHardwareVolume = false;

    bool operator==(const DualAudioDevice&) const = default;

    // Keys are the field names; values as stored (decoding does not clamp).
    QJsonObject toJson() const;
    static DualAudioDevice fromJson(const QJsonValue& value, const QString& path = {});
};

// The output devices as the dual-audio engine offers them. An empty list is
// its own state, told apart from a sound server that cannot be reached; no
// made-up rows ever stand in for missing devices.
struct DualAudioDeviceList {
    enum class State { ready, noDevices, unavailable };

    State state = State::unavailable;
    QList<DualAudioDevice> devices;
    QString unavailableReason; // set in the unavailable state

    bool operator==(const DualAudioDeviceList&) const = default;
};

class DualAudioDevices {
public:
    DualAudioDevices() = delete;

    // Every output device in the server's order, without the combined
    // outputs this program makes (also ones an earlier run left behind).
    static DualAudioDeviceList listOutputDevices(AudioBackend& audio);

    // The lower-cased name names Apple's wireless earphones or their kin.
    static bool looksLikeAirPods(const QString& name);
    // The row's symbol: first match of the name tests, Bluetooth, headphone
    // form factor, speaker, display, else a plain speaker.
    static QString iconName(const QString& name, bool isBluetooth, bool isAirPods, const QString& formFactor = {});

    // Level writes of one output device, by its uid.
    static void writeOutputVolume(AudioBackend& audio, const QString& uid, double volume);
    static void writeOutputMute(AudioBackend& audio, const QString& uid, bool muted);
};

} // namespace quorvel
