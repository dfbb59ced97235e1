#pragma once

#include <QHashFunctions>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace quorvel {

// A display the recorder can capture, as listed in pickers.
struct DisplayOption {
    quint32 id = 0;
    QString name;
    int width = 0;  // points
    int height = 0; // points
    bool isMain = false;

    bool operator==(const DisplayOption&) const = default;
};

// An on-screen window the recorder can capture. `bundleID` is the owning
// application's desktop id, absent (not empty) when it has none.
struct WindowOption {
    quint32 id = 0;
    QString title;
    QString appName;
    std::optional<QString> bundleID;

    bool operator==(const WindowOption&) const = default;
};

// A microphone: `id` is the sound server's stable source name.
struct MicrophoneOption {
    QString id;
    QString name;
    bool isSystemDefault = false;

    bool operator==(const MicrophoneOption&) const = default;
};

inline size_t qHash(const DisplayOption& o, size_t seed = 0)
{
    return qHashMulti(seed, o.id, o.name, o.width, o.height, o.isMain);
}

inline size_t qHash(const WindowOption& o, size_t seed = 0)
{
    return qHashMulti(seed, o.id, o.title, o.appName, o.bundleID.has_value(), o.bundleID.value_or(QString()));
}

inline size_t qHash(const MicrophoneOption& o, size_t seed = 0)
{
    return qHashMulti(seed, o.id, o.name, o.isSystemDefault);
}

} // namespace quorvel
