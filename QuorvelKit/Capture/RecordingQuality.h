#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QSize>
#include <QString>

#include <array>
#include <optional>

namespace quorvel {

// The recorder's quality presets. The raw value (also the id) is the full
// English title; the bare case name is no raw value.
enum class RecordingQuality { ultra, high, standard };

template <>
struct EnumTraits<RecordingQuality> {
    static constexpr std::array<EnumCase<RecordingQuality>, 3> cases{{
        {RecordingQuality::ultra, "Ultra (Native 4K / 60 FPS)",
         QT_TRANSLATE_NOOP("Quorvel", "Ultra (Native 4K / 60 FPS)")},
        {RecordingQuality::high, "High (1080p / 60 FPS)", QT_TRANSLATE_NOOP("Quorvel", "High (1080p / 60 FPS)")},
        {RecordingQuality::standard, "Standard (720p / 30 FPS)",
         QT_TRANSLATE_NOOP("Quorvel", "Standard (720p / 30 FPS)")},
    }};
};

// Frames per second: 60, 60, 30.
int fps(RecordingQuality quality);
// What the display's backing scale is multiplied by: 1.0, 0.75, 0.5.
double scaleFactor(RecordingQuality quality);
// "4K (60 FPS)", "1080p (60 FPS)", "720p (30 FPS)"; not localized.
QString shortName(RecordingQuality quality);
// What a recording's picture is, as the controls say it: "1440×900 (60
// FPS)", or "60 FPS" alone when the size cannot be told; not localized.
QString frameText(RecordingQuality quality, const std::optional<QSize>& size);
// The raw value looked up in the kit's language catalogue.
QString localizedTitle(RecordingQuality quality);
// Video bit rate in bits per second for an encoded frame of width x height
// pixels: the larger of width x height x (5, 3, 2) and (14 000 000,
// 7 000 000, 2 500 000), in 64-bit integers. Negative sizes count as 0.
qint64 calculateBitRate(RecordingQuality quality, qint64 width, qint64 height);

} // namespace quorvel
