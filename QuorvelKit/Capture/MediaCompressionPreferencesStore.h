#pragma once

#include "QuorvelKit/Foundation/MediaCompression.h"

#include <QObject>

#include <functional>
#include <optional>

namespace quorvel {

class Settings;

// The user's re-encoding choices, read once from the settings key
// "quorvel.media.compression.preferences.v1" (a JSON record) when the store
// is made, and written back whole on every assignment. When the choices are
// first read or assigned, a format this computer cannot write becomes HEIC, an
// HEVC choice without an HEVC encoder becomes H.264, the quality is clamped to
// 0.4…1 and the savings to 0…50 %; assignments are kept as given. What this
// computer can encode is asked only then: asking opens the picture and movie
// libraries, which a session that never looks at the choices does without.
// Main thread only.
class MediaCompressionPreferencesStore : public QObject {
    Q_OBJECT

public:
    static constexpr const char* settingsKey = "quorvel.media.compression.preferences.v1";

    MediaCompressionPreferencesStore(Settings& settings, MediaCodecCapabilities capabilities, QObject* parent = nullptr);
    // `askCapabilities` is called once, the first time the choices are read or assigned.
    MediaCompressionPreferencesStore(Settings& settings, std::function<MediaCodecCapabilities()> askCapabilities,
                                     QObject* parent = nullptr);

    // The stored choices as the store would read them, without asking what
    // this computer can encode (nothing is opened for it): the recording
    // codec stays as chosen, for a recorder that asks its own encoder.
    static MediaCompressionPreferences storedChoices(const Settings& settings);

    const MediaCodecCapabilities& capabilities() const;
    // The eight current values, unresolved.
    MediaCompressionPreferences preferences() const { return values(); }

    bool compressScreenshotsAutomatically() const { return values().compressScreenshotsAutomatically; }
    ImageCompressionFormat imageFormat() const { return values().imageFormat; }
    double imageQuality() const { return values().imageQuality; }
    bool compressRecordingsAutomatically() const { return values().compressRecordingsAutomatically; }
    RecordingCodec recordingCodec() const { return values().recordingCodec; }
    VideoCompressionPreset videoPreset() const { return values().videoPreset; }
    bool keepOriginals() const { return values().keepOriginals; }
    qint64 minimumSavingsPercent() const { return values().minimumSavingsPercent; }

    void setCompressScreenshotsAutomatically(bool value);
    void setImageFormat(ImageCompressionFormat value);
    void setImageQuality(double value);
    void setCompressRecordingsAutomatically(bool value);
    void setRecordingCodec(RecordingCodec value);
    void setVideoPreset(VideoCompressionPreset value);
    void setKeepOriginals(bool value);
    void setMinimumSavingsPercent(qint64 value);

signals:
    // A value really changed (an assignment of the same value saves but does not signal).
    void preferencesChanged();

private:
    template <typename T>
    void assign(T MediaCompressionPreferences::*field, T value);
    void save();
    // The values, resolved against the capabilities the first time.
    const MediaCompressionPreferences& values() const;

    Settings& m_settings;
    std::function<MediaCodecCapabilities()> m_askCapabilities;
    mutable std::optional<MediaCodecCapabilities> m_capabilities;
    // As stored until the capabilities are known, then resolved.
    mutable MediaCompressionPreferences m_values;
};

} // namespace quorvel
