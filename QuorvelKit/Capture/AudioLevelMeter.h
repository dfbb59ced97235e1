#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// The loudness 0...1 of a buffer of 32-bit float samples, for level meters:
// the root mean square of at most about 255 evenly spaced values (every value
// of a buffer under 513 bytes, else every (bytes / 512)-th), times 5, capped
// at 1. No data or fewer than 4 bytes gives 0, and so does a buffer whose
// values are not finite (a NaN or an infinity never reaches a meter).
float audioLevel(const char* data, qsizetype byteCount);
float audioLevel(const std::optional<QByteArray>& data);

} // namespace quorvel
