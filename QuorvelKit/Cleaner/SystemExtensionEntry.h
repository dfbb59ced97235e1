#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>

namespace quorvel {

// The kinds of add-on other software installs into the desktop's and the
// audio programs' folders. The stored values stay those of the shared record
// format; on this system the thumbnailers are the preview generators, and
// VST, VST3, LV2 and CLAP plug-ins the audio plug-ins (preference panes and
// screen savers have no folders here).
enum class SystemExtensionType { quickLook, preferencePane, audioPlugin, screenSaver, other };

template <>
struct EnumTraits<SystemExtensionType> {
    static constexpr std::array<EnumCase<SystemExtensionType>, 5> cases{{
        {SystemExtensionType::quickLook, "QuickLook Generator", QT_TRANSLATE_NOOP("Quorvel", "Thumbnailer")},
        {SystemExtensionType::preferencePane, "Preference Pane", QT_TRANSLATE_NOOP("Quorvel", "Settings Panel")},
        {SystemExtensionType::audioPlugin, "Audio Plug-In", QT_TRANSLATE_NOOP("Quorvel", "Audio Plug-In")},
        {SystemExtensionType::screenSaver, "Screen Saver", QT_TRANSLATE_NOOP("Quorvel", "Screen Saver")},
        {SystemExtensionType::other, "Other Extension", QT_TRANSLATE_NOOP("Quorvel", "Other Extension")},
    }};
};

QString localizedTitle(SystemExtensionType type);
// A symbol name, mapped to an icon by the screens.
QString icon(SystemExtensionType type);

// One installed add-on: a bundle folder or a plain file. Only isSelected
// changes after a scan.
struct SystemExtensionEntry {
    QString id; // the path
    QString name;
    QUrl url;
    SystemExtensionType type = SystemExtensionType::other;
    quint64 sizeBytes = 0;
    bool isSystemProvided = false;
    bool isSelected = false;

    // `name` absent: the file name without its extension.
    static SystemExtensionEntry make(const QUrl& url, const std::optional<QString>& name, SystemExtensionType type,
                                     quint64 sizeBytes, bool isSystemProvided, bool isSelected);

    // The path with the home folder shown as "~".
    QString displayPath(const QString& home) const;

    bool operator==(const SystemExtensionEntry&) const = default;

    // Every member is required; the URL is a file URL.
    QJsonObject toJson() const;
    static SystemExtensionEntry fromJson(const QJsonValue& value, const QString& path = {});
};

} // namespace quorvel
