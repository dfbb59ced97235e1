/*
 * Filters, names, classifies and sorts the system's sleep holds for display. The list is built in
 * one pass over the holds in the order given, taking the first listable hold of each process, and
 * is sorted at the end. Names and reasons from other programs are made plain before they are
 * compared or shown, while the colon-separated kinds are passed on as they came. Nothing is
 * remembered between calls except the fixed table of daemon names.
 */
#include "QuorvelKit/Control/SleepBlockerList.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

namespace quorvel {

namespace {

// Counted in QChar units, not in bytes or visible characters.
constexpr qsizetype longestOutsideText = 200;

// Case-sensitive substring search: callers lower the text first, and the words must be given in
// lower case.
bool sleepBlockerContainsAny(const QString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text.contains(QLatin1String(word)))
            return true;
    return false;
}

} // namespace

bool SleepBlockerList::blocksSleep(const SleepInhibitor& inhibitor)
{
    if (inhibitor.mode != QLatin1String("block"))
        return false;
    // Whole kinds are compared: "shutdown:idle" passes because of idle, "shutdown" alone does not.
    const QStringList kinds = inhibitor.what.split(QLatin1Char(':'));
    return kinds.contains(QLatin1String("sleep")) || kinds.contains(QLatin1String("idle"));
}

bool SleepBlockerList::isNeverListed(const QString& processName)
{
    // Lower case; the kernel keeps at most 15 bytes of a process's own name,
    // so the cut forms are listed too.
    static const QSet<QString> daemons = {
        QStringLiteral("systemd"),
        QStringLiteral("systemd-logind"),
        QStringLiteral("init"),
        QStringLiteral("gdm"),
        QStringLiteral("gdm3"),
        QStringLiteral("gdm-session-wor"),
        QStringLiteral("gdm-session-worker"),
        QStringLiteral("sddm"),
        QStringLiteral("lightdm"),
        QStringLiteral("gnome-shell"),
        QStringLiteral("gnome-session-b"),
        QStringLiteral("gnome-session-binary"),
        QStringLiteral("gnome-settings-daemon"),
        QStringLiteral("gsd-power"),
        QStringLiteral("gsd-media-keys"),
        QStringLiteral("networkmanager"),
        QStringLiteral("modemmanager"),
        QStringLiteral("upowerd"),
        QStringLiteral("kded5"),
        QStringLiteral("kded6"),
        QStringLiteral("ksmserver"),
        QStringLiteral("powerdevil"),
        QStringLiteral("org_kde_powerde"),
        QStringLiteral("org_kde_powerdevil"),
        QStringLiteral("xfce4-power-man"),
        QStringLiteral("xfce4-power-manager"),
        QStringLiteral("mate-power-mana"),
        QStringLiteral("mate-power-manager"),
        QStringLiteral("csd-power"),
        QStringLiteral("cinnamon-settin"),
        QStringLiteral("cinnamon-settings-daemon"),
        QStringLiteral("lxqt-powermanag"),
        QStringLiteral("lxqt-powermanagement"),
        QStringLiteral("unattended-upgr"),
        QStringLiteral("unattended-upgrades"),
    };
    // Lowered to match the table, so "NetworkManager" is found as "networkmanager". New entries
    // must be in lower case or they never match.
    return daemons.contains(processName.toLower());
}

QString SleepBlockerList::plainText(const QString& text)
{
    QString out;
    out.reserve(std::min(text.size(), longestOutsideText));
    for (const QChar c : text) {
        // The limit applies before the trim, so text padded with spaces can come out shorter than
        // 200.
        if (out.size() >= longestOutsideText)
            break;
        // Replaced rather than dropped, so words parted only by a line break or a tab stay apart.
        out += c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
    }
    return out.trimmed();
}

// The order of the tests decides when several fit: the reason "Video call" gives Video Playback,
// because video is tested before call. Words match anywhere in the text, in the reason or in the
// program's name, but transfers are recognised by the reason alone.
SleepBlockerList::Classification SleepBlockerList::classify(const QString& what, const QString& why,
                                                            const QString& appName)
{
    const QString name = why.toLower();
    const QString process = appName.toLower();
    if (sleepBlockerContainsAny(name, {"audio", "music"}) || sleepBlockerContainsAny(process, {"spotify", "music"}))
        return {QStringLiteral("Audio Playback"), QStringLiteral("speaker.wave.2.fill")};
    if (sleepBlockerContainsAny(name, {"video", "movie"})
        || sleepBlockerContainsAny(process, {"vlc", "mpv", "totem", "celluloid"}))
        return {QStringLiteral("Video Playback"), QStringLiteral("play.rectangle.fill")};
    if (sleepBlockerContainsAny(name, {"call", "meeting"}) || sleepBlockerContainsAny(process, {"zoom", "teams", "meet"}))
        return {QStringLiteral("Active Call / Meeting"), QStringLiteral("video.fill")};
    if (sleepBlockerContainsAny(name, {"download", "transfer", "backup"}))
        return {QStringLiteral("Active Download / Backup"), QStringLiteral("arrow.down.circle.fill")};
    // A hold of idle alone keeps the screen from blanking and locking but lets
    // the system be suspended: it holds back the display's sleep.
    if (!what.split(QLatin1Char(':')).contains(QLatin1String("sleep")))
        return {QStringLiteral("Preventing Display Sleep"), QStringLiteral("display")};
    return {QStringLiteral("Preventing System Sleep"), QStringLiteral("moon.zzz.fill")};
}

QList<SleepBlockerItem> SleepBlockerList::build(const QList<SleepInhibitor>& inhibitors, quint32 ownPid,
                                                std::optional<KeepAwakeMode> ownSession,
                                                const ApplicationNameOf& applicationNameOf)
{
    QList<SleepBlockerItem> items;
    // Processes that already have an entry. A pid is added only when its entry is made, so a
    // skipped hold does not keep a later one of the same process off the list.
    QSet<quint32> listed;
    for (const SleepInhibitor& inhibitor : inhibitors) {
        if (listed.contains(inhibitor.pid) || !blocksSleep(inhibitor))
            continue;
        if (inhibitor.pid == ownPid) {
            if (!ownSession)
                continue;
            listed.insert(ownPid);
            // This program's row is described by its session, not by the hold's own text, and it
            // bypasses the daemon check and classify.
            items.append({static_cast<qint32>(ownPid), QStringLiteral("Quorvel"),
                          QStringLiteral("Keep Awake \u00b7 ") + shortTitle(*ownSession),
                          *ownSession == KeepAwakeMode::systemOnly ? QStringLiteral("System Only")
                                                                   : QStringLiteral("Display + System"),
                          QStringLiteral("cup.and.saucer.fill")});
            continue;
        }
        const QString executable = plainText(inhibitor.processName);
        QString processName = applicationNameOf ? plainText(applicationNameOf(inhibitor.pid)) : QString();
        if (processName.isEmpty())
            processName = executable;
        // Either name is enough to leave the hold out: a daemon that goes by a friendlier
        // application name is still caught by its executable.
        if (isNeverListed(processName) || isNeverListed(executable))
            continue;
        const QString who = plainText(inhibitor.who);
        const QString why = plainText(inhibitor.why);
        // The name falls back from the application to the executable, then to what the hold calls
        // itself, and last to the pid, as in "Process 4321", so a row is never nameless.
        QString displayName = processName;
        if (displayName.isEmpty())
            displayName = who;
        if (displayName.isEmpty())
            displayName = QStringLiteral("Process ") + QString::number(inhibitor.pid);
        // The display name takes part, so a hold without a reason can still be placed: "VLC media
        // player" gives Video Playback.
        const Classification classification = classify(inhibitor.what, why, displayName);
        listed.insert(inhibitor.pid);
        // The row shows the classified reason; the program's own wording serves only to choose it.
        items.append({static_cast<qint32>(inhibitor.pid), displayName, classification.reason, inhibitor.what,
                      classification.iconSystemName});
    }
    QCollator collator(kit::locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Compared by the rules of the kit's locale and without regard to case. Being stable, the sort
    // leaves entries with equal names in the order the system reported them.
    std::stable_sort(items.begin(), items.end(), [&collator](const SleepBlockerItem& a, const SleepBlockerItem& b) {
        return collator.compare(a.appName, b.appName) < 0;
    });
    return items;
}

} // namespace quorvel
