#pragma once

#include <QByteArray>
#include <QJsonValue>

#include <optional>

namespace quorvel {

// True when no number anywhere in `value` is NaN or infinite. Qt writes such
// numbers as null without complaint, so every writer of a shared or stored
// file checks first and skips the write instead of storing a changed value.
bool isFiniteJson(const QJsonValue& value);

// Compact JSON text of an object or array, or absent when it holds a
// non-finite number (see isFiniteJson).
std::optional<QByteArray> encodeFiniteJson(const QJsonValue& value);

} // namespace quorvel
