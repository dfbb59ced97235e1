#pragma once

#include "QuorvelKit/Platform/DesktopApplication.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// One .desktop file the user picked, read as the application it declares:
// its id is the file name without ".desktop", its program is looked up along
// `searchPath`. Absent when the file cannot be read or is no application entry.
std::optional<DesktopApplication> readDesktopEntryFile(const QString& path, const QStringList& searchPath,
                                                       const QLocale& locale);

} // namespace quorvel
