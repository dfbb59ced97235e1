/*
 * Keeps the compression choices in memory, loads them from one JSON setting and saves them after
 * an assignment. The constructors only read the stored text; the first values() call, which
 * capabilities() and the setters go through, asks for the codecs and resolves the choices against
 * them. The setters funnel into assign(), which saves and then signals a change. storedChoices()
 * reads the setting without needing a store object.
 */
#include "QuorvelKit/Capture/MediaCompressionPreferencesStore.h"

#include "QuorvelKit/Capture/CaptureLog.h"
#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Platform/Settings.h"

#include <QJsonDocument>

#include <cmath>

namespace quorvel {

namespace {

std::optional<MediaCompressionPreferences> storedPreferences(const Settings& settings)
{
    const QVariant stored = settings.object(QString::fromLatin1(MediaCompressionPreferencesStore::settingsKey));
    if (!stored.isValid())
        return std::nullopt;
    // save() writes a string; raw bytes are accepted as well.
    const QByteArray bytes = stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : stored.toString().toUtf8();
    try {
        return json::fromBytes<MediaCompressionPreferences>(bytes);
    } catch (const DecodeError& error) {
        // Unreadable data is dropped whole; the log says so.
        qCWarning(lcCapture).noquote() << "the stored compression choices do not read, the defaults stand:"
                                       << error.description();
        return std::nullopt;
    }
}

} // namespace

MediaCompressionPreferences MediaCompressionPreferencesStore::storedChoices(const Settings& settings)
{
    // The codecs are not asked here, so the image format and recording codec stay as stored; only
    // the two numbers are resolved.
    MediaCompressionPreferences values = storedPreferences(settings).value_or(MediaCompressionPreferences{});
    values.imageQuality = values.resolvedImageQuality();
    values.minimumSavingsPercent = values.resolvedMinimumSavingsPercent();
    return values;
}

// Wraps ready-made capabilities in a function, so both constructors share the same deferred path.
MediaCompressionPreferencesStore::MediaCompressionPreferencesStore(Settings& settings,
                                                                   MediaCodecCapabilities capabilities, QObject* parent)
    : MediaCompressionPreferencesStore(
          settings, [capabilities = std::move(capabilities)] { return capabilities; }, parent)
{
}

MediaCompressionPreferencesStore::MediaCompressionPreferencesStore(
    Settings& settings, std::function<MediaCodecCapabilities()> askCapabilities, QObject* parent)
    : QObject(parent), m_settings(settings), m_askCapabilities(std::move(askCapabilities))
{
    m_values = storedPreferences(m_settings).value_or(MediaCompressionPreferences{});
}

const MediaCodecCapabilities& MediaCompressionPreferencesStore::capabilities() const
{
    // Called for its effect: it fills m_capabilities, which is empty until then and must not be
    // dereferenced earlier.
    values();
    return *m_capabilities;
}

const MediaCompressionPreferences& MediaCompressionPreferencesStore::values() const
{
    // Runs on the first call only. Later calls return the same object, so a reference held by a
    // caller sees what the setters change.
    if (!m_capabilities) {
        m_capabilities = m_askCapabilities();
        m_values.imageFormat = m_values.resolvedImageFormat(*m_capabilities);
        m_values.imageQuality = m_values.resolvedImageQuality();
        m_values.recordingCodec = m_values.resolvedRecordingCodec(*m_capabilities);
        m_values.minimumSavingsPercent = m_values.resolvedMinimumSavingsPercent();
        // Nothing is written back here, even when a value was replaced.
    }
    return m_values;
}

template <typename T>
void MediaCompressionPreferencesStore::assign(T MediaCompressionPreferences::*field, T value)
{
    // Resolving has to come first: if it ran after the assignment, it could replace the new value.
    // The value itself is kept as given and is resolved only at a later load.
    values();
    // An equal value is saved again but not signalled; NaN on either side counts as a change.
    bool differs = !(m_values.*field == value);
    if constexpr (std::is_floating_point_v<T>)
        differs = differs || std::isnan(value) || std::isnan(m_values.*field);
    m_values.*field = value;
    save();
    if (differs)
        emit preferencesChanged();
}

void MediaCompressionPreferencesStore::save()
{
    // A skipped save leaves the earlier text in the settings while memory holds the new value, and
    // assign() still signals the change.
    const QJsonObject object = m_values.toJson();
    // QJsonDocument writes a number that is not finite as null, which would not read back: skip such a save.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it->isDouble() && !std::isfinite(it->toDouble()))
            return;
    m_settings.setValue(QString::fromLatin1(settingsKey),
                        QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void MediaCompressionPreferencesStore::setCompressScreenshotsAutomatically(bool value)
{
    assign(&MediaCompressionPreferences::compressScreenshotsAutomatically, value);
}

void MediaCompressionPreferencesStore::setImageFormat(ImageCompressionFormat value)
{
    assign(&MediaCompressionPreferences::imageFormat, value);
}

void MediaCompressionPreferencesStore::setImageQuality(double value)
{
    assign(&MediaCompressionPreferences::imageQuality, value);
}

void MediaCompressionPreferencesStore::setCompressRecordingsAutomatically(bool value)
{
    assign(&MediaCompressionPreferences::compressRecordingsAutomatically, value);
}

void MediaCompressionPreferencesStore::setRecordingCodec(RecordingCodec value)
{
    assign(&MediaCompressionPreferences::recordingCodec, value);
}

void MediaCompressionPreferencesStore::setVideoPreset(VideoCompressionPreset value)
{
    assign(&MediaCompressionPreferences::videoPreset, value);
}

void MediaCompressionPreferencesStore::setKeepOriginals(bool value)
{
    assign(&MediaCompressionPreferences::keepOriginals, value);
}

void MediaCompressionPreferencesStore::setMinimumSavingsPercent(qint64 value)
{
    // assign() deduces T from both arguments, so `value` must have exactly the type of the field.
    assign(&MediaCompressionPreferences::minimumSavingsPercent, value);
}

} // namespace quorvel
