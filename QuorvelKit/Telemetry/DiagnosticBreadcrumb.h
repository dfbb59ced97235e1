#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QString>

namespace quorvel {

class Settings;

// A diagnostic trace left in the settings: the key "quorvel.diag." followed by
// the name holds the ISO 8601 date, one space and the text. Only the latest
// breadcrumb of each name is kept.
class DiagnosticBreadcrumb {
public:
    DiagnosticBreadcrumb() = delete;

    static QString key(const QString& name);
    static void leave(Settings& settings, const QString& name, const QString& text, Date now = Date::now());
};

} // namespace quorvel
