#include "Quorvel/Parts/ApplicationIcons.h"

#include <QFileInfo>

namespace quorvel {

ApplicationIcons::ApplicationIcons(IconNameLookup lookup, ThemeIcon theme)
    : m_lookup(std::move(lookup)), m_theme(std::move(theme))
{
    if (!m_theme)
        m_theme = [](const QString& name) { return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon(); };
}

QIcon ApplicationIcons::icon(const std::optional<QString>& applicationId, const std::optional<QString>& executable) const
{
    if (!applicationId && !executable)
        return {};
    const QString key = applicationId.value_or(QString()) + QLatin1Char('\n') + executable.value_or(QString());
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.cend())
        return *cached;
    const std::optional<QString> name = m_lookup ? m_lookup(applicationId, executable) : std::nullopt;
    const QIcon found = name && !name->isEmpty() ? resolve(*name) : QIcon();
    m_cache.insert(key, found);
    return found;
}

QIcon ApplicationIcons::resolve(const QString& iconName) const
{
    if (QFileInfo(iconName).isAbsolute()) {
        // An entry may name a file of its own; a folder or a missing file is no icon.
        return QFileInfo(iconName).isFile() ? QIcon(iconName) : QIcon();
    }
    // A name with a path in it is neither a theme name nor a pixmap's.
    if (iconName.contains(QLatin1Char('/')))
        return {};
    QIcon themed = m_theme(iconName);
    if (!themed.isNull())
        return themed;
    for (const char* suffix : {".png", ".svg", ".xpm"}) {
        const QString file = QStringLiteral("/usr/share/pixmaps/") + iconName + QLatin1String(suffix);
        if (QFileInfo(file).isFile())
            return QIcon(file);
    }
    return {};
}

} // namespace quorvel
