#pragma once

#include <QHash>
#include <QIcon>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

// Applications' icons for the process lists: the icon the application's
// desktop entry names, looked up by the application's id, else by its
// program. Each answer is kept for the life of the object, a missing icon too.
// Main thread only.
class ApplicationIcons {
public:
    // The Icon value of the application's desktop entry (an icon theme's name
    // or an absolute file), or none when no entry is known.
    using IconNameLookup =
        std::function<std::optional<QString>(const std::optional<QString>& applicationId, const std::optional<QString>& executable)>;
    // Whether the icon theme has a name, and the icon it gives; tests replace it.
    using ThemeIcon = std::function<QIcon(const QString& name)>;

    explicit ApplicationIcons(IconNameLookup lookup, ThemeIcon theme = {});

    // The icon, or a null icon when none can be found (callers draw their
    // generic symbol then).
    QIcon icon(const std::optional<QString>& applicationId, const std::optional<QString>& executable = std::nullopt) const;

    // The icon that an entry's Icon value stands for: an absolute file that
    // exists, else the theme's icon of that name, else a file of that name in
    // the shared pixmaps folder; null otherwise.
    QIcon resolve(const QString& iconName) const;

private:
    IconNameLookup m_lookup;
    ThemeIcon m_theme;
    mutable QHash<QString, QIcon> m_cache;
};

} // namespace quorvel
