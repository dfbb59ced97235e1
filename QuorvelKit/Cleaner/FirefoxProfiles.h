#pragma once

#include "QuorvelKit/Platform/FsOps.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace quorvel {

// Firefox's list of profiles (profiles.ini) and the one the cleaner works on.
class FirefoxProfiles {
public:
    struct Section {
        QString name;
        QHash<QString, QString> values; // a later key replaces an earlier one

        bool operator==(const Section&) const = default;
    };

    // The profile a profiles.ini names.
    struct Choice {
        QString path;
        bool isRelative = true; // false only for a Profile section with IsRelative=0

        bool operator==(const Choice&) const = default;
    };

    FirefoxProfiles() = delete;

    // The sections with a name, in file order.
    static QList<Section> parse(QByteArrayView text);
    // First rule that yields one: the first Install section's Default; the
    // first Profile section with Default=1; the first Profile section. Its
    // Path (or Default) value, with its IsRelative.
    static std::optional<Choice> choose(const QList<Section>& sections);
    // The profile folder (clean and absolute) inside the Firefox folder
    // `firefoxFolder` (clean and absolute): absent when the path is empty,
    // holds a NUL character or a ".." component, lies outside that folder (or is that folder),
    // or when a folder below the Firefox folder on the way is a symbolic link
    // or no folder at all.
    static std::optional<QString> resolve(FsOps& fs, const QString& firefoxFolder, const Choice& choice);
};

} // namespace quorvel
