/*
 * Changes four things on the desktop for a presentation and later reverses them from a saved
 * record. The constructor loads preferences and state from settings; engaging walks the steps in a
 * fixed order, saving m_state around the desktop calls and adding one entry per step to m_report.
 * Disengaging walks the same order but decides from m_state alone. The report lives only in
 * memory, so after a restart stepsInForce() falls back on the saved flags. Each save also emits
 * stateChanged, so listeners can observe a run that is only half finished.
 */
#include "QuorvelKit/Privacy/PresentationPrivacyEngine.h"

#include "QuorvelKit/Foundation/Json.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Foundation/SharedInstance.h"
#include "QuorvelKit/Platform/DesktopControl.h"
#include "QuorvelKit/Platform/Settings.h"
#include "QuorvelKit/Privacy/PrivacyLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>

namespace quorvel {
namespace {

QString presentationKey(const char* key)
{
    return QString::fromLatin1(key);
}

} // namespace

PresentationPrivacyEngine::PresentationPrivacyEngine(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    // Nothing on the desktop changes here: a state saved as active stays so,
    // and the next toggle restores.
    if (const auto stored = m_deps.settings.data(presentationKey(prefsKey))) {
        // A damaged entry must not keep the engine from being built, so the decoding error is
        // caught and logged. Preferences and state are read separately: if one does not decode,
        // the other still counts.
        try {
            m_preferences = json::fromBytes<PresentationPrivacyPreferences>(*stored);
        } catch (const DecodeError& error) {
            qCWarning(lcPrivacy).noquote() << "presentation mode's stored choices do not read, the standard ones stand:"
                                           << error.description();
            m_preferences = PresentationPrivacyPreferences::standard();
        }
    }
    if (const auto stored = m_deps.settings.data(presentationKey(stateKey))) {
        try {
            m_state = json::fromBytes<PresentationPrivacyState>(*stored);
        } catch (const DecodeError& error) {
            qCWarning(lcPrivacy).noquote() << "presentation mode's stored state does not read, it counts as off:"
                                           << error.description();
            // With the state counted as off, the next toggle engages instead of restoring.
            m_state = PresentationPrivacyState::inactive();
        }
    }
}

PresentationPrivacyEngine& PresentationPrivacyEngine::shared()
{
    return SharedInstance<PresentationPrivacyEngine>::get("PresentationPrivacyEngine::shared()");
}

const QStringList& PresentationPrivacyEngine::defaultCommunicationBundleIDs()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const QStringList ids = {
        // The same programs under the names other systems give them.
        QStringLiteral("com.tinyspeck.slackmacgap"), QStringLiteral("ru.keepcoder.Telegram"),
        QStringLiteral("org.telegram.desktop"), QStringLiteral("net.whatsapp.WhatsApp"),
        QStringLiteral("net.whatsapp.WhatsApp.desktop"), QStringLiteral("com.microsoft.teams2"),
        QStringLiteral("com.microsoft.teams"), QStringLiteral("com.apple.mail"), QStringLiteral("com.apple.MobileSMS"),
        QStringLiteral("com.hnc.Discord"), QStringLiteral("org.whispersystems.signal-desktop"),
        QStringLiteral("com.tencent.xinWeChat"), QStringLiteral("com.cisco.webexmeetingsapp"),
        QStringLiteral("com.readdle.smartemail"), QStringLiteral("org.mozilla.thunderbird"),
        QStringLiteral("im.riot.app"), QStringLiteral("com.skype.skype"),
        // Their desktop entries here (packages, Flatpak and snap).
        QStringLiteral("slack"), QStringLiteral("com.slack.Slack"), QStringLiteral("slack_slack"),
        QStringLiteral("telegramdesktop"), QStringLiteral("telegram-desktop_telegram-desktop"),
        QStringLiteral("discord"), QStringLiteral("com.discordapp.Discord"), QStringLiteral("signal-desktop"),
        QStringLiteral("org.signal.Signal"), QStringLiteral("teams-for-linux"),
        QStringLiteral("com.github.IsmaelMartinez.teams_for_linux"), QStringLiteral("thunderbird"),
        QStringLiteral("org.mozilla.Thunderbird"), QStringLiteral("org.gnome.Evolution"),
        QStringLiteral("org.gnome.Geary"), QStringLiteral("org.kde.kmail2"), QStringLiteral("element-desktop"),
        QStringLiteral("im.riot.Riot"), QStringLiteral("skypeforlinux"), QStringLiteral("com.skype.Client"),
        QStringLiteral("zoom"), QStringLiteral("us.zoom.Zoom"), QStringLiteral("org.gnome.Fractal"),
        QStringLiteral("org.gnome.Polari"), QStringLiteral("com.github.eneshecan.WhatsAppForLinux"),
    };
    return ids;
}

const QStringList& PresentationPrivacyEngine::defaultCommunicationProgramNames()
{
    static const QStringList names = {
        QStringLiteral("Slack"),       QStringLiteral("Telegram"),  QStringLiteral("WhatsApp"),
        QStringLiteral("Teams"),       QStringLiteral("Discord"),   QStringLiteral("Signal"),
        QStringLiteral("Element"),     QStringLiteral("Thunderbird"), QStringLiteral("Evolution"),
        QStringLiteral("Geary"),       QStringLiteral("KMail"),     QStringLiteral("Skype"),
        QStringLiteral("Zoom"),        QStringLiteral("Fractal"),   QStringLiteral("Polari"),
    };
    return names;
}

QString PresentationPrivacyEngine::outcomeText(PresentationStepOutcome outcome)
{
    switch (outcome) {
    case PresentationStepOutcome::done:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done"));
    case PresentationStepOutcome::skipped:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Off"));
    case PresentationStepOutcome::unavailable:
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Unavailable on this desktop"));
    }
    // Reached only by a value outside the enum; the switch returns for the three named outcomes.
    return {};
}

QList<PresentationStep> PresentationPrivacyEngine::stepsInForce() const
{
    QList<PresentationStep> steps;
    if (!m_state.isActive)
        return steps;
    // One report entry of whatever outcome is enough to make the report the source. If the
    // wallpaper is done and the other steps are skipped, the result is the wallpaper alone; if no
    // step is done, the result is empty and the flags below are not consulted.
    bool reported = false;
    for (const PresentationStepReport& report : m_report) {
        reported = true;
        if (report.outcome == PresentationStepOutcome::done)
            steps.append(report.step);
    }
    if (reported)
        return steps;
    // With no report, the saved flags answer. They can name fewer steps than the report did: icons
    // that were already hidden are reported as done, yet leave didHideDesktopIcons false, and the
    // same goes for notifications that were already off.
    if (m_state.didHideDesktopIcons)
        steps.append(PresentationStep::desktopIcons);
    if (m_state.isNeutralWallpaperApplied)
        steps.append(PresentationStep::wallpaper);
    if (m_state.isNotificationsPaused)
        steps.append(PresentationStep::notifications);
    if (!m_state.hiddenApps.isEmpty())
        steps.append(PresentationStep::applications);
    return steps;
}

QString PresentationPrivacyEngine::summaryText(const QList<PresentationStep>& steps)
{
    QStringList parts;
    for (const PresentationStep step : steps) {
        // The parts follow the order of the list passed in; nothing is sorted or merged here, so a
        // step listed twice would appear twice.
        switch (step) {
        case PresentationStep::desktopIcons:
            parts.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Desktop icons hidden")));
            break;
        case PresentationStep::wallpaper:
            parts.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Neutral dark wallpaper active")));
            break;
        case PresentationStep::notifications:
            parts.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Notifications paused")));
            break;
        case PresentationStep::applications:
            parts.append(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Communication apps hidden")));
            break;
        }
    }
    // Tested before joining, because joining no parts would give an empty text instead of the
    // explanation.
    if (parts.isEmpty())
        return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Nothing on this desktop could be changed for the presentation."));
    return parts.join(QStringLiteral(" • "));
}

void PresentationPrivacyEngine::setPreferences(const PresentationPrivacyPreferences& preferences)
{
    // Compared before the assignment, since afterwards the two would be equal. Only the signal
    // depends on the difference. A change made while the mode is on does not touch the desktop; it
    // counts from the next engage.
    const bool changed = preferences != m_preferences;
    m_preferences = preferences;
    m_deps.settings.setValue(presentationKey(prefsKey), json::toBytes(m_preferences));
    if (changed)
        emit preferencesChanged();
}

void PresentationPrivacyEngine::togglePresentationMode()
{
    if (m_state.isActive)
        disengagePresentationMode();
    else
        engagePresentationMode();
}

void PresentationPrivacyEngine::saveState()
{
    // The whole state is written, not just the field that changed, and the signal comes after the
    // write. Directly connected slots run before the calling step goes on, so they may see flags
    // that the step corrects a moment later.
    m_deps.settings.setValue(presentationKey(stateKey), json::toBytes(m_state));
    emit stateChanged();
}

void PresentationPrivacyEngine::report(PresentationStep step, PresentationStepOutcome outcome)
{
    // Does not look for an earlier entry: the callers report each step once and clear the list
    // when a run begins.
    m_report.append({step, outcome});
}

void PresentationPrivacyEngine::engagePresentationMode()
{
    // A second engage would read the neutral wallpaper as the current one and save it over the
    // user's originals.
    if (m_state.isActive)
        return;
    DesktopControl& desktop = m_deps.desktop;
    // Report and state both start empty, so nothing left from an earlier run can be listed or
    // restored by this one.
    m_report.clear();
    // Active from the first step on: whatever a crash interrupts, the next toggle restores.
    m_state = PresentationPrivacyState::inactive();
    m_state.isActive = true;
    m_state.activatedAt = m_deps.clock();
    saveState();

    // A preference that is off gives skipped, and a desktop that cannot tell gives unavailable.
    // Icons that are already hidden give done: both flags become false, no call is made and ok
    // stays true.
    if (!m_preferences.hideDesktopIcons) {
        report(PresentationStep::desktopIcons, PresentationStepOutcome::skipped);
    } else if (const auto visible = desktop.desktopIconsVisible(); !visible) {
        report(PresentationStep::desktopIcons, PresentationStepOutcome::unavailable);
    } else {
        // Icons come back later only when this step hid them.
        m_state.savedDesktopWasVisible = *visible;
        m_state.didHideDesktopIcons = *visible;
        // Saved before the icons are touched, so a crash just after they vanish still leaves a
        // record to restore from.
        saveState();
        bool ok = true;
        if (*visible && !desktop.setDesktopIconsVisible(false)) {
            ok = false;
            // The hiding failed, so the claim saved ahead of it is withdrawn and disengaging will
            // leave the icons alone.
            m_state.didHideDesktopIcons = false;
            saveState();
        }
        report(PresentationStep::desktopIcons, ok ? PresentationStepOutcome::done : PresentationStepOutcome::unavailable);
    }

    if (!m_preferences.applyNeutralWallpaper) {
        report(PresentationStep::wallpaper, PresentationStepOutcome::skipped);
    } else {
        const auto current = desktop.currentWallpapers();
        // The neutral picture is asked for only when the current wallpapers could be read, since
        // without them there would be nothing to put back.
        const QString neutral = current ? neutralWallpaperPath() : QString();
        if (!current || neutral.isEmpty()) {
            report(PresentationStep::wallpaper, PresentationStepOutcome::unavailable);
        } else {
            // The originals have to reach the settings before applyWallpaper() replaces them;
            // afterwards the desktop could no longer name them.
            m_state.savedWallpapers = *current;
            m_state.isNeutralWallpaperApplied = true;
            saveState();
            // A wallpaper that failed on some screen is still put back from what was saved.
            report(PresentationStep::wallpaper, desktop.applyWallpaper(neutral) ? PresentationStepOutcome::done
                                                                                 : PresentationStepOutcome::unavailable);
        }
    }

    if (!m_preferences.pauseNotifications) {
        report(PresentationStep::notifications, PresentationStepOutcome::skipped);
    } else {
        // Claimed ahead of the call in case of a crash in between, then corrected from the call's
        // result.
        m_state.isNotificationsPaused = true;
        saveState();
        const auto token = desktop.pauseNotifications();
        // Banners that were off already have nothing to resume.
        m_state.isNotificationsPaused = token && !token->isEmpty();
        // No token leaves the flag false and reports unavailable. An empty token also leaves it
        // false but reports done. A token such as "7" sets the flag and is saved for the resume.
        m_state.notificationsResumeToken = token.value_or(QString());
        saveState();
        report(PresentationStep::notifications,
               token ? PresentationStepOutcome::done : PresentationStepOutcome::unavailable);
    }

    if (!m_preferences.hideCommunicationApps) {
        report(PresentationStep::applications, PresentationStepOutcome::skipped);
    } else {
        // Works on a copy of the built-in list. The check keeps an id that is in both lists, or
        // twice in the user's own, from being passed twice; it compares exact text, so "slack" and
        // "Slack" count as two.
        QStringList ids = defaultCommunicationBundleIDs();
        for (const QString& id : m_preferences.customCommunicationBundleIDs) {
            if (!ids.contains(id))
                ids.append(id);
        }
        const auto visible = desktop.visibleApplications(ids);
        // No value means the desktop could not answer. An empty list is an answer, and the step
        // then ends as done, with 0 hidden out of 0 visible.
        if (!visible) {
            report(PresentationStep::applications, PresentationStepOutcome::unavailable);
        } else {
            // All visible applications are recorded before the first is hidden, so a crash inside
            // the hiding loop leaves a record that covers whatever was hidden by then.
            for (const DesktopAppWindow& app : *visible)
                m_state.hiddenApps.append({app.bundleIdentifier, app.localizedName, app.processIdentifier});
            saveState();
            QList<HiddenAppInfo> hidden;
            for (const DesktopAppWindow& app : *visible) {
                if (desktop.hideApplication(app))
                    hidden.append({app.bundleIdentifier, app.localizedName, app.processIdentifier});
            }
            // The report is all or nothing, the state is not. With three applications visible and
            // two hidden, the step reads unavailable, but those two stay in hiddenApps and are
            // brought back on disengage.
            const bool ok = hidden.size() == visible->size();
            m_state.hiddenApps = hidden;
            saveState();
            report(PresentationStep::applications, ok ? PresentationStepOutcome::done : PresentationStepOutcome::unavailable);
        }
    }
    // Once more with every step reported, for the views that show the report.
    emit stateChanged();
}

void PresentationPrivacyEngine::disengagePresentationMode()
{
    // The preferences are not consulted from here on: a step switched off during the presentation
    // still has its change undone.
    if (!m_state.isActive)
        return;
    DesktopControl& desktop = m_deps.desktop;
    m_report.clear();
    // Each step is marked undone as soon as it ran, so a crash here never repeats one.
    if (m_state.didHideDesktopIcons && m_state.savedDesktopWasVisible) {
        const bool ok = desktop.setDesktopIconsVisible(true);
        // Cleared whatever the call returned, as in the steps below. A failed restore shows in the
        // report but is not tried again by a later toggle.
        m_state.didHideDesktopIcons = false;
        saveState();
        report(PresentationStep::desktopIcons, ok ? PresentationStepOutcome::done : PresentationStepOutcome::unavailable);
    } else {
        report(PresentationStep::desktopIcons, PresentationStepOutcome::skipped);
    }

    if (m_state.isNeutralWallpaperApplied) {
        const bool ok = desktop.restoreWallpapers(m_state.savedWallpapers);
        m_state.isNeutralWallpaperApplied = false;
        m_state.savedWallpapers.clear();
        saveState();
        report(PresentationStep::wallpaper, ok ? PresentationStepOutcome::done : PresentationStepOutcome::unavailable);
    } else {
        report(PresentationStep::wallpaper, PresentationStepOutcome::skipped);
    }

    if (m_state.isNotificationsPaused) {
        // The token is part of the saved state, so notifications can be resumed by a later run of
        // the program than the one that paused them.
        const bool ok = desktop.resumeNotifications(m_state.notificationsResumeToken);
        m_state.isNotificationsPaused = false;
        m_state.notificationsResumeToken.clear();
        saveState();
        report(PresentationStep::notifications, ok ? PresentationStepOutcome::done : PresentationStepOutcome::unavailable);
    } else {
        report(PresentationStep::notifications, PresentationStepOutcome::skipped);
    }

    if (!m_state.hiddenApps.isEmpty()) {
        // Applications are brought back by id, not by process, so two entries with the same id
        // become one in this list.
        QStringList ids;
        for (const HiddenAppInfo& app : std::as_const(m_state.hiddenApps)) {
            if (!ids.contains(app.bundleIdentifier))
                ids.append(app.bundleIdentifier);
        }
        const bool ok = desktop.unhideApplications(ids);
        m_state.hiddenApps.clear();
        saveState();
        report(PresentationStep::applications, ok ? PresentationStepOutcome::done : PresentationStepOutcome::unavailable);
    } else {
        report(PresentationStep::applications, PresentationStepOutcome::skipped);
    }

    // The steps cleared their own fields; this resets the rest, such as activatedAt. Because
    // isActive stays true until here, a restore cut short is continued by the next toggle with the
    // steps still marked.
    m_state = PresentationPrivacyState::inactive();
    saveState();
}

QString PresentationPrivacyEngine::neutralWallpaperPath()
{
    if (m_deps.wallpaperFolder.isEmpty())
        return {};
    // The result is not tested here: if the folder cannot be made, opening the file below fails
    // and the path comes back empty.
    QDir().mkpath(m_deps.wallpaperFolder);
    const QString path = QDir(m_deps.wallpaperFolder).filePath(QString::fromLatin1(wallpaperFileName));
    // Existence alone decides. A change to the size or the colours therefore shows only once the
    // old file is gone or wallpaperFileName is changed.
    if (QFileInfo::exists(path))
        return path;
    // At 4 bytes a pixel, 3840 by 2160 takes 33,177,600 bytes. The image is null when that memory
    // cannot be had.
    QImage image(wallpaperWidth, wallpaperHeight, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    {
        // The inner block ends the painter before the image is saved, so no drawing is still open
        // on it.
        QPainter painter(&image);
        // From the top-left corner to the bottom-right one, not extended beyond them.
        QLinearGradient gradient(QPointF(0, 0), QPointF(wallpaperWidth, wallpaperHeight));
        gradient.setColorAt(0, QColor::fromRgbF(0.12f, 0.12f, 0.14f));
        gradient.setColorAt(1, QColor::fromRgbF(0.08f, 0.08f, 0.09f));
        painter.fillRect(image.rect(), gradient);
    }
    // QSaveFile puts the file in place only on commit(), so an interrupted save leaves no partial
    // picture for the existence test above to accept. The chain stops at the first failure, and
    // without a commit the written data is discarded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return {};
    return path;
}

} // namespace quorvel
