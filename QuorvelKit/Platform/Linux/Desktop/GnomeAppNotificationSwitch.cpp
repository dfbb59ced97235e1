/*
 * Asks GNOME whether one application may show notifications, by running its settings tool on a
 * path built from the desktop entry's name. The session and the tool are checked before anything
 * is run, and just two exact answers are accepted. Other outcomes, a thrown Error included, give
 * none, which isTurnedOff counts as not off.
 */
#include "QuorvelKit/Platform/Linux/Desktop/GnomeAppNotificationSwitch.h"

#include "QuorvelKit/Foundation/Error.h"
#include "QuorvelKit/Foundation/ProcessHelpers.h"

#include <QFileInfo>
#include <QStringList>

namespace quorvel {

GnomeAppNotificationSwitch::GnomeAppNotificationSwitch(Options options) : m_options(std::move(options)) {}

QString GnomeAppNotificationSwitch::settingsPath(const QString& desktopEntry)
{
    QString id = desktopEntry;
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    // Lower case comes before the loop, which would turn capitals into '-':
    // "org.Example.App.desktop" ends as "org-example-app".
    id = id.toLower();
    for (QChar& c : id) {
        const bool kept = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                          || c == QLatin1Char('-');
        if (!kept)
            c = QLatin1Char('-');
    }
    return QStringLiteral("/org/gnome/desktop/notifications/application/") + id + QLatin1Char('/');
}

std::optional<bool> GnomeAppNotificationSwitch::enabled() const
{
    bool gnome = false;
    // The variable is a colon-separated list, so "ubuntu:GNOME" counts through its second name.
    for (const QString& name : m_options.currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        gnome = gnome || name.trimmed().compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0;
    if (!gnome || !QFileInfo(m_options.gsettingsTool).isExecutable())
        return std::nullopt;
    // A relocatable schema has no path of its own, so the tool is given "schema:path".
    const QString schemaAndPath = QLatin1String(schema) + QLatin1Char(':') + settingsPath(m_options.desktopEntry);
    try {
        const CapturedProcessOutput out = runProcessSafelyCapturingOutput(
            m_options.gsettingsTool, {QStringLiteral("get"), schemaAndPath, QStringLiteral("enable")}, toolTimeoutSeconds);
        if (!out.succeeded())
            return std::nullopt;
        const QByteArray value = out.output.trimmed();
        if (value == "true")
            return true;
        if (value == "false")
            return false;
    } catch (const Error&) {
    }
    return std::nullopt;
}

} // namespace quorvel
