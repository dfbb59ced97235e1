#pragma once

#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

namespace quorvel {

// What a recording captures. Equal when the same case with equal payloads.
struct RecordingTarget {
    struct Display {
        quint32 id = 0; // the display's id (its RandR output)
        QString name;
        bool operator==(const Display&) const = default;
    };
    struct Window {
        quint32 id = 0; // the X window
        QString title;
        QString appName;
        bool operator==(const Window&) const = default;
    };
    struct CustomArea {
        QRectF rect; // in points, on the given display
        std::optional<quint32> displayID;
        bool operator==(const CustomArea&) const = default;
    };
    // The first display the capture layer lists.
    struct FullDisplay {
        bool operator==(const FullDisplay&) const = default;
    };

    using Value = std::variant<Display, Window, CustomArea, FullDisplay>;
    Value value = FullDisplay{};

    static RecordingTarget display(quint32 id, QString name) { return {Display{id, std::move(name)}}; }
    static RecordingTarget window(quint32 id, QString title, QString appName)
    {
        return {Window{id, std::move(title), std::move(appName)}};
    }
    static RecordingTarget customArea(QRectF rect, std::optional<quint32> displayID = std::nullopt)
    {
        return {CustomArea{rect, displayID}};
    }
    static RecordingTarget fullDisplay() { return {FullDisplay{}}; }

    template <typename Case>
    const Case* as() const { return std::get_if<Case>(&value); }

    bool operator==(const RecordingTarget&) const = default;
};

} // namespace quorvel
