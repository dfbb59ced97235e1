#pragma once

#include "QuorvelKit/Foundation/Date.h"

#include <QDate>
#include <QFuture>
#include <QObject>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class Settings;
struct DataPlanPreferences;
class UserNotifier;

// Tells the user once per billing cycle that the cycle's cellular use reached
// 80 % and 100 % of the data plan. The caller hands in the switches, the
// cycle's start and the used fraction each time it has fresh figures.
//
// The cycle is remembered as the calendar date it starts on (in the calendar
// the notifier is given), together with which notices were posted in it, and
// kept in the settings under "dataPlanNotifierState": a relaunch, or a move to
// another time zone (which moves the start's instant but not its date), posts
// nothing again within the same cycle.
//
// Main thread only.
class DataPlanNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr const char* stateKey = "dataPlanNotifierState";
    static constexpr double warningFraction = 0.8;
    static constexpr double limitFraction = 1.0;

    struct Dependencies {
        std::shared_ptr<UserNotifier> notifier;
        // The user's current calendar (time zone).
        std::function<QTimeZone()> calendar;
    };

    DataPlanNotifier(Settings& settings, Dependencies dependencies, QObject* parent = nullptr);

    // Whether notices may be shown: true at once when allowed; when the
    // choice is still open, asks for alerts with sound and answers what is
    // granted (false on an error); false without asking otherwise.
    QFuture<bool> requestAuthorizationIfNeeded();

    // Posts at most one notice: the 100 % one when its switch is on, the
    // fraction is at least 1 and it was not posted in this cycle; else the
    // 80 % one likewise at 0.8. A new cycle start clears what was posted. A
    // fraction that is not a number passes neither threshold.
    void evaluate(Date cycleStart, bool warnAt80, bool warnAt100, double usedFraction);
    // The same under the user's switches in `preferences`.
    void evaluate(const DataPlanPreferences& preferences, Date cycleStart, double usedFraction);
    // Whether either notice is switched on in `preferences`.
    static bool isWatching(const DataPlanPreferences& preferences);

    // Posts one notice at once, with the default sound and a new identifier.
    void post(const QString& title, const QString& body);

    bool notified80() const { return m_notified80; }
    bool notified100() const { return m_notified100; }
    const std::optional<QDate>& lastCycleStart() const { return m_lastCycleStart; }

private:
    void load();
    void save();

    Settings& m_settings;
    Dependencies m_deps;
    bool m_notified80 = false;
    bool m_notified100 = false;
    std::optional<QDate> m_lastCycleStart;
};

} // namespace quorvel
