#pragma once

#include <QObject>

#include <optional>

namespace quorvel {

// The desktop's stated wish for dark or light applications.
enum class ColorSchemePreference { dark, light };

// Where the desktop's colour-scheme preference comes from. Lives on the main
// thread; reading it never blocks (the first read happens in the background
// and `firstReadFinished` tells when it answered or gave up).
class ColorSchemePreferenceSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Absent while unknown, or when the desktop states no preference.
    virtual std::optional<ColorSchemePreference> preference() const = 0;
    virtual bool hasFinishedReading() const = 0;

signals:
    void changed();
    void firstReadFinished();
};

} // namespace quorvel
