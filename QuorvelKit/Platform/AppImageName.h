#pragma once

#include <QString>

#include <utility>

namespace quorvel {

// "Name-1.2.3-x86_64.AppImage" gives the name and the version ("Name",
// "1.2.3"); without a version in the file name the version is empty (and a
// processor suffix is dropped from the name). The suffix is taken in any case.
std::pair<QString, QString> appImageNameAndVersion(const QString& fileName);

} // namespace quorvel
