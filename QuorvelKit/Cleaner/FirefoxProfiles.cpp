/*
 * Turns the text of a Firefox profile list into the folder of one profile. parse() splits the text
 * into sections, choose() picks a path from them, and resolve() checks that path against the
 * Firefox folder and the disk. The first two only work on text, so a Choice is unchecked until
 * resolve() has accepted it.
 */
#include "QuorvelKit/Cleaner/FirefoxProfiles.h"

#include "QuorvelKit/Platform/CleanerPaths.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace quorvel {

QList<FirefoxProfiles::Section> FirefoxProfiles::parse(QByteArrayView text)
{
    QList<Section> sections;
    Section current;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A section is stored once the next header or the end of the text is reached. Keys
            // before the first header gather under an empty name and are dropped.
            if (!current.name.isEmpty())
                sections.append(current);
            current = Section{line.mid(1, line.size() - 2), {}};
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Splits at the first equals sign, so "Path=a=b" keeps "a=b" as its value.
        current.values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    if (!current.name.isEmpty())
        sections.append(current);
    return sections;
}

std::optional<FirefoxProfiles::Choice> FirefoxProfiles::choose(const QList<Section>& sections)
{
    for (const Section& section : sections) {
        if (section.name.startsWith(QLatin1String("Install"))) {
            // Firefox writes the profile's Path here: absolute for a profile kept elsewhere.
            if (section.values.contains(QStringLiteral("Default"))) {
                const QString path = section.values.value(QStringLiteral("Default"));
                return Choice{path, !path.startsWith(QLatin1Char('/'))};
            }
            // Only the first Install section counts; without a Default key there, the Profile
            // sections decide.
            break;
        }
    }
    auto fromProfile = [](const Section& section) -> std::optional<Choice> {
        if (!section.values.contains(QStringLiteral("Path")))
            return std::nullopt;
        // A missing IsRelative reads as an empty string, which differs from "0", so the path is
        // taken as relative.
        return Choice{section.values.value(QStringLiteral("Path")),
                      section.values.value(QStringLiteral("IsRelative")) != QLatin1String("0")};
    };
    for (const Section& section : sections) {
        // The section marked as default ends the search even when it has no Path: the answer is
        // then absent, and no other profile is tried.
        if (section.name.startsWith(QLatin1String("Profile"))
            && section.values.value(QStringLiteral("Default")) == QLatin1String("1"))
            return fromProfile(section);
    }
    for (const Section& section : sections) {
        if (section.name.startsWith(QLatin1String("Profile")))
            return fromProfile(section);
    }
    return std::nullopt;
}

std::optional<QString> FirefoxProfiles::resolve(FsOps& fs, const QString& firefoxFolder, const Choice& choice)
{
    if (choice.path.isEmpty() || firefoxFolder.isEmpty())
        return std::nullopt;
    // The kernel reads a name up to its first NUL: "Path=\0x" would name the
    // Firefox folder itself.
    if (choice.path.contains(QChar(u'\0')))
        return std::nullopt;
    // Compares whole components, so a folder named "a..b" passes while "a/../b" is refused.
    for (const QString& part : choice.path.split(QLatin1Char('/'))) {
        if (part == QLatin1String(".."))
            return std::nullopt;
    }
    const bool absolute = choice.path.startsWith(QLatin1Char('/'));
    // An absolute path from a relative entry, or a relative one marked
    // absolute, is not a path Firefox itself would use.
    if (absolute == choice.isRelative)
        return std::nullopt;
    const QString full = cleaner::cleanAbsolutePath(absolute ? choice.path : firefoxFolder + QLatin1Char('/') + choice.path);
    if (full.isEmpty() || !cleaner::isInside(full, firefoxFolder))
        return std::nullopt;
    // Checks each level below the Firefox folder in turn: for "Profiles/x" first "Profiles", then
    // "Profiles/x". A level that is missing or not a directory ends with no result. Cutting by
    // length relies on `full` beginning with firefoxFolder exactly as it is spelled.
    QString prefix = firefoxFolder;
    for (const QString& part : cleaner::components(full.mid(firefoxFolder.size()))) {
        prefix += QLatin1Char('/') + part;
        struct stat status{};
        if (fs.statAt(AT_FDCWD, cleaner::nameBytes(prefix), status, false) != 0 || !S_ISDIR(status.st_mode))
            return std::nullopt;
    }
    return full;
}

} // namespace quorvel
