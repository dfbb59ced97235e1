/*
 * Looks up names in os-release text, with a fallback at each level. value() scans one text for a
 * key, osReleaseValue() applies it to the two files in order, and prettyName() falls back to
 * systemName(), which ends at "Linux", so neither returns an empty string.
 */
#include "QuorvelKit/Platform/Linux/Sysfs/OsRelease.h"

#include "QuorvelKit/Platform/Linux/Proc/KernelFiles.h"

namespace quorvel::osrelease {

QString value(QByteArrayView text, QByteArrayView key)
{
    QString found;
    kernelfs::forEachLine(text, [&](QByteArrayView line) {
        line = line.trimmed();
        // The first non-empty value wins. Requiring '=' right after the key keeps VERSION from
        // matching VERSION_ID.
        if (!found.isEmpty() || !line.startsWith(key) || line.size() <= key.size() || line[key.size()] != '=')
            return;
        QByteArrayView raw = line.sliced(key.size() + 1);
        QByteArray unquoted;
        if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front()) {
            raw = raw.sliced(1, raw.size() - 2);
            for (qsizetype i = 0; i < raw.size(); ++i) {
                // A backslash yields the character after it, so \" becomes a plain quote; one at
                // the very end stays as it is.
                if (raw[i] == '\\' && i + 1 < raw.size())
                    ++i;
                unquoted.append(raw[i]);
            }
        } else {
            unquoted = raw.toByteArray();
        }
        found = QString::fromUtf8(unquoted).trimmed();
    });
    return found;
}

namespace {

// The first non-empty value of `key` in the two os-release files, in order.
QString osReleaseValue(const QString& root, QByteArrayView key)
{
    // A file that lacks the key or leaves it empty also passes the search on to the next.
    for (const char* file : {"/etc/os-release", "/usr/lib/os-release"}) {
        const auto text = kernelfs::read(kernelfs::path(root, QLatin1String(file)));
        if (!text)
            continue;
        const QString found = value(*text, key);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

QString systemName(const QString& root)
{
    const QString name = osReleaseValue(root, "NAME");
    return name.isEmpty() ? QStringLiteral("Linux") : name;
}

QString prettyName(const QString& root)
{
    const QString pretty = osReleaseValue(root, "PRETTY_NAME");
    return pretty.isEmpty() ? systemName(root) : pretty;
}

} // namespace quorvel::osrelease
