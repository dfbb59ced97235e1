#pragma once

#include "QuorvelKit/Foundation/MediaCompression.h"

#include <QObject>

namespace quorvel {

class Settings;

// The user's re-encoding choices, read once from the settings key
// "quorvel.media.compression.preferences.v1" (a JSON record) when the store
// is made, and written back whole on every assignment. At creation a format
// this computer cannot write becomes HEIC, an HEVC choice without an HEVC
// encoder becomes H.264, the quality is clamped to 0.4…1 and the savings to
// 0…50 %; assignments are kept as given. Main thread only.
class MediaCompressionPreferencesStore : public QObject {
    Q_OBJECT

public:
    static constexpr const char* settingsKey = "quorvel.media.compression.preferences.v1";

    MediaCompressionPreferencesStore(Settings& settings, MediaCodecCapabilities capabilities, QObject* parent = nullptr);

    // The stored choices as the store would read them, without asking what
    // this computer can encode (nothing is opened for it): the recording
    // codec stays as chosen, for a recorder that asks its own encoder.
    static MediaCompressionPreferences storedChoices(const Settings& settings);

    const MediaCodecCapabilities& capabilities() const { return m_capabilities; }
    // The eight current values, unresolved.
    MediaCompressionPreferences preferences() const { return m_values; }

    bool compressScreenshotsAutomatically() const { return m_values.compressScreenshotsAutomatically; }
    ImageCompressionFormat imageFormat() const { return m_values.imageFormat; }
    double imageQuality() const { return m_values.imageQuality; }
    bool compressRecordingsAutomatically() const { return m_values.compressRecordingsAutomatically; }
    RecordingCodec recordingCodec() const { return m_values.recordingCodec; }
    VideoCompressionPreset videoPreset() const { return m_values.videoPreset; }
    bool keepOriginals() const { return m_values.keepOriginals; }
    qint64 minimumSavingsPercent() const { return m_values.minimumSavingsPercent; }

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

    Settings& m_settings;
    MediaCodecCapabilities m_capabilities;
    MediaCompressionPreferences m_values;
};

} // namespace quorvel
