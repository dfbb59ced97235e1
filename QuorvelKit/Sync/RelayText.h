#pragma once

#include <QString>

namespace quorvel {

// Texts another machine wrote (its name, an alert's title and detail) as this
// machine shows them: plain text without control characters, line breaks
// folded to spaces where one line is expected, and cut to a length a
// notification can show ("…" marks the cut). Escaping for a server that reads
// markup is the notifier's part.
namespace relaytext {

constexpr qsizetype maxNameLength = 64;
constexpr qsizetype maxTitleLength = 120;
constexpr qsizetype maxDetailLength = 400;

// One line: line breaks and tabs become spaces.
QString singleLine(const QString& text, qsizetype maxLength);
// Keeps line breaks, drops the other control characters.
QString multiLine(const QString& text, qsizetype maxLength);

} // namespace relaytext
} // namespace quorvel
