#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel::X11DisplayProbe {

// Opens and closes one connection to the X display `display` ("" for the
// one DISPLAY names) before the program commits to it. Answers why it cannot
// be used, or nothing when it answered. A server that accepts the connection
// but never answers (stopped, hung) counts as not answering once `deadlineMs`
// has passed; the attempt is then left to end with the process.
std::optional<QString> problem(const QByteArray& display, int deadlineMs);

} // namespace quorvel::X11DisplayProbe
