/*
 * Describes a listening socket in terms a user knows: a text id, a project name taken from the
 * working directory, and a service label worked out from port and process name. The label goes by
 * port first; the process name decides on ports that several tools share and on ports outside the
 * table. The header's convenience methods feed the object's own fields into these functions, and a
 * socket counts as a developer service when either a label or a project name comes out. The hash
 * at the end goes with the defaulted equality.
 */
#include "QuorvelKit/Foundation/ListeningPortInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>

namespace quorvel {
namespace {

bool containsAny(const QString& text, std::initializer_list<const char*> needles)
{
    for (const char* needle : needles)
        if (text.contains(QLatin1String(needle)))
            return true;
    return false;
}

} // namespace

QString ListeningPortInfo::id() const
{
    return QStringLiteral("%1-%2-%3-%4").arg(pid).arg(port).arg(localAddress).arg(protocolName);
}

QString ListeningPortInfo::homeFolderPath()
{
    return QDir::homePath();
}

std::optional<QString> ListeningPortInfo::projectName(const QString& homeFolder) const
{
    if (!workingDirectory || workingDirectory->isEmpty())
        return std::nullopt;
    const QString& dir = *workingDirectory;
    // "/home" is this platform's counterpart of "/Users": the folder of all homes.
    if (dir == QLatin1String("/") || dir == homeFolder || dir == QLatin1String("/Users")
        || dir == QLatin1String("/home") || dir == QLatin1String("/tmp"))
        return std::nullopt;
    // QFileInfo::fileName() is empty for a path ending in a slash, so "/srv/shop/" is cut to
    // "/srv/shop" to give "shop". The size test keeps at least one character.
    QString trimmed = dir;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QString last = QFileInfo(trimmed).fileName();
    // A path of slashes alone, such as "//", shrinks to "/" and has no last component.
    if (last.isEmpty())
        return std::nullopt;
    return last;
}

// The same process can get different labels: "node" gives "Next.js" on 3000, "Vite" on 5173,
// "Node/TS" on 8080 and, by the name rules, "Node/JS" on 4000.
std::optional<QString> ListeningPortInfo::classifyDevService(quint16 port, const QString& processName)
{
    const QString name = processName.toLower();
    switch (port) {
    case 3000:
    case 3001:
        if (containsAny(name, {"node", "next", "bun"}))
            return QStringLiteral("Next.js");
        // Any other process still gets a label here, such as "Web :3000", so the name rules below
        // are not reached from these ports.
        return QStringLiteral("Web :%1").arg(port);
    case 3306: return QStringLiteral("MySQL");
    case 4173:
    case 5173: return QStringLiteral("Vite");
    case 4200: return QStringLiteral("Angular");
    case 4321: return QStringLiteral("Astro");
    case 5000:
    case 8000:
    case 8080:
    case 8081:
    case 9000:
        if (containsAny(name, {"python", "uvicorn", "gunicorn"}))
            return QStringLiteral("Python");
        if (name.contains(QLatin1String("java")))
            return QStringLiteral("JVM / Spring");
        if (containsAny(name, {"node", "bun", "deno"}))
            return QStringLiteral("Node/TS");
        return QStringLiteral("Dev Server");
    case 5432: return QStringLiteral("PostgreSQL");
    case 6379: return QStringLiteral("Redis");
    case 27017: return QStringLiteral("MongoDB");
    default: break;
    }
    struct Rule {
        std::initializer_list<const char*> needles;
        const char* label;
    };
    // The first matching rule wins, so order matters for a name that fits two. Needles match
    // anywhere in the lower-cased name: "dockerd" contains "docker" and gives "Container".
    static const Rule rules[] = {
        {{"postgres"}, "PostgreSQL"},
        {{"redis"}, "Redis"},
        {{"mongod"}, "MongoDB"},
        {{"mysqld"}, "MySQL"},
        {{"node", "bun", "deno"}, "Node/JS"},
        {{"uvicorn", "gunicorn", "django"}, "Python"},
        {{"ruby", "puma"}, "Rails"},
        {{"docker", "orbstack", "vpnkit"}, "Container"},
    };
    for (const Rule& rule : rules)
        if (containsAny(name, rule.needles))
            return QString::fromLatin1(rule.label);
    return std::nullopt;
}

// Equal values must hash equally, so only fields that operator== compares may go in here.
size_t qHash(const ListeningPortInfo& info, size_t seed) noexcept
{
    // An optional contributes a presence flag, then its value.
    QtPrivate::QHashCombine combine;
    // The flag keeps an absent value apart from a present zero or empty one, as operator== does
    // for start time 0 and no start time.
    auto optional = [&](size_t s, const auto& value) {
        s = combine(s, value.has_value());
        return value ? combine(s, *value) : s;
    };
    seed = combine(seed, info.pid);
    seed = combine(seed, info.processName);
    seed = optional(seed, info.ownerAppName);
    seed = optional(seed, info.bundleIdentifier);
    seed = combine(seed, info.protocolName);
    seed = combine(seed, info.port);
    seed = combine(seed, info.localAddress);
    seed = combine(seed, rawValue(info.safetyLevel));
    seed = optional(seed, info.workingDirectory);
    seed = optional(seed, info.startTime);
    return seed;
}

} // namespace quorvel
