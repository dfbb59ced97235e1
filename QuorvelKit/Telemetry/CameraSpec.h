#pragma once

#include <QString>

#include <optional>

namespace quorvel {

// One camera of the machine.
struct CameraSpec {
    QString id;
    QString name;
    QString position; // "Back", "Front" or "External"
    std::optional<double> maxPhotoMegapixels;
    std::optional<double> aperture;    // f-number; not known here
    std::optional<double> fieldOfView; // degrees; not known here

    bool operator==(const CameraSpec&) const = default;
};

} // namespace quorvel
