#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QFuture>
#include <QString>

#include <array>
#include <optional>

namespace quorvel {

class AudioBackend;
class BuiltInBacklight;
class MediaPlayers;
class PowerCommands;

// The default output's level as read back; each part absent when unreadable.
struct OutputAudioState {
    std::optional<double> volume; // 0...1
    std::optional<bool> isMuted;

    bool operator==(const OutputAudioState&) const = default;
};

enum class MediaCommand { playPause, nextTrack, previousTrack };

template <>
struct EnumTraits<MediaCommand> {
    static constexpr std::array<EnumCase<MediaCommand>, 3> cases{{
        {MediaCommand::playPause, "playPause", QT_TRANSLATE_NOOP("Quorvel", "Play / Pause")},
        {MediaCommand::nextTrack, "nextTrack", QT_TRANSLATE_NOOP("Quorvel", "Next Track")},
        {MediaCommand::previousTrack, "previousTrack", QT_TRANSLATE_NOOP("Quorvel", "Previous Track")},
    }};
};

// What a media command achieved; the message goes back to the remote device as it stands.
struct MediaCommandResult {
    bool succeeded = false;
    QString message;

    bool operator==(const MediaCommandResult&) const = default;
};

// Commands a paired device runs on this computer: the default output's
// volume and mute (through the sound server), play/pause and track changes
// (the media players), display and system sleep, and the built-in panel's
// brightness. Nothing throws: each answers what it achieved. The volume and
// brightness calls block their caller for at most a short deadline each;
// media and sleep run on a worker and answer through a future.
class MediaAndPowerController {
public:
    struct Dependencies {
        AudioBackend* audio = nullptr;
        MediaPlayers* players = nullptr;
        PowerCommands* power = nullptr;
        BuiltInBacklight* backlight = nullptr;
    };

    // The step of the volume-up and volume-down commands.
    static constexpr double defaultVolumeStep = 0.08;

    explicit MediaAndPowerController(Dependencies dependencies);

    static MediaAndPowerController& shared();

    OutputAudioState readOutputAudioState();
    OutputAudioState setOutputVolume(double volume);
    OutputAudioState stepOutputVolume(double delta);
    OutputAudioState toggleOutputMute();

    // Succeeds only when a player answered.
    QFuture<MediaCommandResult> triggerMedia(MediaCommand command);
    QFuture<bool> sleepDisplayNow();
    QFuture<bool> sleepSystemNow();

    // The built-in panel's backlight device; absent when there is none.
    std::optional<QString> builtInDisplayID();
    std::optional<double> readBuiltInBrightness();
    // The brightness now in effect, or absent when nothing was set.
    std::optional<double> setBuiltInBrightness(double level);

    // 0.5 for a value that is not finite, else limited to 0...1.
    static double clampedVolume(double volume);
    static double steppedVolume(double from, double delta);
    // 0.75 for a value that is not finite, else at most 1 and at least 0.05.
    static double clampedBrightness(double level);

private:
    Dependencies m_deps;
};

} // namespace quorvel
