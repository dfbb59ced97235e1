/*
 * Builds the prefixed settings key in one place and stores a dated line under it, replacing the
 * previous one.
 */
#include "QuorvelKit/Telemetry/DiagnosticBreadcrumb.h"

#include "QuorvelKit/Platform/Settings.h"

namespace quorvel {

QString DiagnosticBreadcrumb::key(const QString& name)
{
    return QStringLiteral("quorvel.diag.") + name;
}

void DiagnosticBreadcrumb::leave(Settings& settings, const QString& name, const QString& text, Date now)
{
    settings.setValue(key(name), now.toIso8601() + QLatin1Char(' ') + text);
}

} // namespace quorvel
