#pragma once

#include "Quorvel/DiskParts/CleanerTabServices.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace quorvel {

struct CleanerTweaksData {
    QMap<QString, bool> tweakEnabledStates;
    bool isLoadingTweaks = false;
    bool hasLoadedTweaks = false;
    std::optional<QString> applyingTweakID;
    ScreenshotFormat currentScreenshotFormat = ScreenshotFormat::png;
    bool isApplyingScreenshotFormat = false;

    bool operator==(const CleanerTweaksData&) const = default;
};

// The hidden settings section: each tweak's state as the desktop reads it,
// and the screenshot format.
//
// Kept by the cleaner tab, which picks the section; main thread. Every
// engine answer is taken back on this object, so one that comes after the
// tab is gone is dropped; per list the newest request's answer is shown,
// and a busy flag clears when the newest action of its kind ends, failure
// included.
class TweaksPaneState : public QObject {
    Q_OBJECT
public:
    TweaksPaneState(const CleanerTabServices& services, std::function<bool(const CleanerQuestion&)> ask,
                    QObject* parent = nullptr);

    const CleanerTweaksData& data() const { return m_data; }

    // Hidden settings.
    void loadTweakStates();
    void toggleTweak(const TweakDefinition& tweak, bool enabled);
    void applyScreenshotFormat(ScreenshotFormat format);

signals:
    void changed();

private:
    void set(const CleanerTweaksData& value);
    void loadNextTweak(QList<TweakDefinition> remaining, QMap<QString, bool> states);

    const CleanerTabServices& m_services;
    std::function<bool(const CleanerQuestion&)> m_ask;
    CleanerTweaksData m_data;
    // Request numbers: per list (the newest writes it) and per busy flag
    // (the newest of its kind clears it).
    quint64 m_serial = 0;
    quint64 m_tweakLoad = 0, m_tweakApply = 0, m_formatApply = 0;
};

} // namespace quorvel
