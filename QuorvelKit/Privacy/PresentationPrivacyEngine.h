#pragma once

#include "QuorvelKit/Foundation/Date.h"
#include "QuorvelKit/Privacy/PresentationPrivacyRecords.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvel {

class DesktopControl;
class Settings;

// The steps of presentation mode, in the order they run.
enum class PresentationStep { desktopIcons, wallpaper, notifications, applications };
enum class PresentationStepOutcome { done, skipped, unavailable };

struct PresentationStepReport {
    PresentationStep step = PresentationStep::desktopIcons;
    PresentationStepOutcome outcome = PresentationStepOutcome::skipped;
    bool operator==(const PresentationStepReport&) const = default;
};

// Presentation mode prepares the desktop for screen sharing in one step and
// undoes exactly what it did afterwards: it hides the desktop icons, puts a
// neutral wallpaper on every screen, pauses notification banners and hides
// the windows of running communication applications, each as far as this
// desktop allows. What it changed is saved before and after every step, so
// the next toggle restores the desktop even when the program quit or crashed
// half-way. Main thread; every desktop call has a deadline.
class PresentationPrivacyEngine : public QObject {
    Q_OBJECT
public:
    static constexpr const char* prefsKey = "quorvel_presentation_privacy_prefs_v1";
    static constexpr const char* stateKey = "quorvel_presentation_privacy_state_v1";
    static constexpr const char* wallpaperFileName = "DeduvOdazeStudioWallpaper.png";
    static constexpr int wallpaperWidth = 3840;
    static constexpr int wallpaperHeight = 2160;

    struct Dependencies {
        Settings& settings;
        DesktopControl& desktop;
        // Where the neutral wallpaper is drawn once and kept.
        QString wallpaperFolder;
        std::function<Date()> clock;
    };

    explicit PresentationPrivacyEngine(Dependencies dependencies, QObject* parent = nullptr);

    // The instance the program's assembly installed.
    static PresentationPrivacyEngine& shared();
    // The communication applications hidden besides the user's own list.
    static const QStringList& defaultCommunicationBundleIDs();
    // The names of the programs that set covers on this system, for people to read.
    static const QStringList& defaultCommunicationProgramNames();
    // "Done", "Off" or "Unavailable on this desktop", localized.
    static QString outcomeText(PresentationStepOutcome outcome);

    const PresentationPrivacyState& state() const { return m_state; }
    const PresentationPrivacyPreferences& preferences() const { return m_preferences; }
    // Every assignment is saved, also of the value it has.
    void setPreferences(const PresentationPrivacyPreferences& preferences);
    bool isPresentationActive() const { return m_state.isActive; }

    void togglePresentationMode();
    void engagePresentationMode();
    void disengagePresentationMode();
    // What the last engage or disengage did, step by step.
    const QList<PresentationStepReport>& lastReport() const { return m_report; }
    // While the mode is on, the steps whose change holds: those the engage
    // did, or, when this program did not engage it (it was started with the
    // mode on), those the saved state says were changed. None when off.
    QList<PresentationStep> stepsInForce() const;
    // What the mode changed, step by step in running order ("Desktop icons
    // hidden • Notifications paused"), localized; says that nothing was
    // changed when `steps` is empty.
    static QString summaryText(const QList<PresentationStep>& steps);

    // The neutral wallpaper's file, drawn on first use; empty when it cannot be made.
    QString neutralWallpaperPath();

signals:
    void stateChanged();
    void preferencesChanged();

private:
    void saveState();
    void report(PresentationStep step, PresentationStepOutcome outcome);

    Dependencies m_deps;
    PresentationPrivacyPreferences m_preferences;
    PresentationPrivacyState m_state;
    QList<PresentationStepReport> m_report;
};

} // namespace quorvel
