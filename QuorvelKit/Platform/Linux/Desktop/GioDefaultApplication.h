#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// The desktop-file id (without ".desktop") of the application GIO picks for a
// content type ("x-scheme-handler/http"), from the user's and the system's
// mimeapps.list files; absent when none is set.
std::optional<QString> gioDefaultApplicationId(const QString& contentType);

} // namespace quorvel
