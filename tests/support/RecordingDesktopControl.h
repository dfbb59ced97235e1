/*
 * Answers each DesktopControl call from plain public fields, so a test sets the starting state,
 * runs the code under test and then compares the fields and `log`. Queries log nothing. Setting
 * `failing` makes a query or pauseNotifications return nullopt, while `crashing` makes a changing
 * call throw. The undo calls restoreWallpapers, resumeNotifications and unhideApplications look at
 * neither switch.
 */
#pragma once

// A desktop for presentation mode that records every change it is asked for,
// can fail one kind of step, or stop the program inside one.
#include "QuorvelKit/Platform/DesktopControl.h"

#include <QFileInfo>
#include <QStringList>

#include <stdexcept>

namespace quorvel::test {

enum class Fail { none, icons, wallpaper, notifications, applications };

// The program stops in the middle of a step.
struct Crash : std::runtime_error {
    Crash() : std::runtime_error("crash") {}
};

class RecordingDesktopControl final : public DesktopControl {
public:
    // Independent of `crashing`; with notifications set in both, pauseNotifications returns
    // nullopt before it can throw.
    Fail failing = Fail::none;
    Fail crashing = Fail::none;
    bool iconsVisible = true;
    QMap<QString, QString> wallpapers{{QStringLiteral("0"), QStringLiteral("/home/me/beach.jpg")},
                                      {QStringLiteral("1"), QStringLiteral("/home/me/forest.jpg")}};
    bool bannersOn = true;
    QList<DesktopAppWindow> running{{QStringLiteral("org.telegram.desktop"), QStringLiteral("Telegram"), 41},
                                    {QStringLiteral("thunderbird"), QStringLiteral("Thunderbird"), 42},
                                    {QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"), 43}};
    QStringList hidden = {QStringLiteral("thunderbird")}; // hidden by the user before
    QStringList log;

    std::optional<bool> desktopIconsVisible() override
    {
        if (failing == Fail::icons)
            return std::nullopt;
        return iconsVisible;
    }
    bool setDesktopIconsVisible(bool visible) override
    {
        // Checked first, so a crash leaves both the field and the log untouched.
        check(Fail::icons);
        log.append(visible ? QStringLiteral("icons shown") : QStringLiteral("icons hidden"));
        iconsVisible = visible;
        return true;
    }
    std::optional<QMap<QString, QString>> currentWallpapers() override
    {
        if (failing == Fail::wallpaper)
            return std::nullopt;
        return wallpapers;
    }
    bool applyWallpaper(const QString& file) override
    {
        check(Fail::wallpaper);
        // Only the file name is logged: /home/me/beach.jpg gives "wallpaper beach.jpg".
        log.append(QStringLiteral("wallpaper ") + QFileInfo(file).fileName());
        // The reference writes into the map itself: every key stays and takes the same path.
        for (QString& path : wallpapers)
            path = file;
        return true;
    }
    bool restoreWallpapers(const QMap<QString, QString>& saved) override
    {
        log.append(QStringLiteral("wallpapers restored"));
        // Goes by key and skips those no longer in `wallpapers`, since operator[] would insert
        // them again. If "1" was removed after the save, only "0" is written back.
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
            if (wallpapers.contains(it.key()))
                wallpapers[it.key()] = it.value();
        return true;
    }
    std::optional<QString> pauseNotifications() override
    {
        if (failing == Fail::notifications)
            return std::nullopt;
        check(Fail::notifications);
        // Banners already off are not a failure: the optional holds a value, and nothing is logged
        // or changed.
        if (!bannersOn)
            return QString();
        bannersOn = false;
        log.append(QStringLiteral("banners paused"));
        return QStringLiteral("banners");
    }
    bool resumeNotifications(const QString& token) override
    {
        // The token is logged but not compared with the one pauseNotifications gave, so a test
        // checks it through `log`.
        log.append(QStringLiteral("banners resumed ") + token);
        bannersOn = true;
        return true;
    }
    std::optional<QList<DesktopAppWindow>> visibleApplications(const QStringList& ids) override
    {
        if (failing == Fail::applications)
            return std::nullopt;
        QList<DesktopAppWindow> visible;
        // Keeps the order of `running`, not of `ids`. With the starting fields, asking for all
        // three ids gives Telegram and Text Editor, because thunderbird is in `hidden`.
        for (const DesktopAppWindow& app : running)
            if (ids.contains(app.bundleIdentifier) && !hidden.contains(app.bundleIdentifier))
                visible.append(app);
        return visible;
    }
    bool hideApplication(const DesktopAppWindow& app) override
    {
        check(Fail::applications);
        log.append(QStringLiteral("hidden ") + app.bundleIdentifier);
        // No check for duplicates; unhideApplications uses removeAll, so one call clears repeated
        // entries too.
        hidden.append(app.bundleIdentifier);
        return true;
    }
    bool unhideApplications(const QStringList& ids) override
    {
        log.append(QStringLiteral("shown ") + ids.join(QLatin1Char(',')));
        for (const QString& id : ids)
            hidden.removeAll(id);
        return true;
    }

private:
    // Throws only for the step set in `crashing`; the default `none` matches no caller.
    void check(Fail step)
    {
        if (crashing == step)
            throw Crash();
    }
};

} // namespace quorvel::test
