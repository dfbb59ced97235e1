#pragma once

#include "QuorvelKit/Platform/CleanerProfile.h"
#include "QuorvelKit/Platform/FsOps.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// The deny-list every cleaner consults before it offers, removes or moves an
// item. The static members are the fixed rules (sets of names and plain text
// tests on paths and bundle names), pure and callable from any thread.
//
// An instance adds this machine: the system folders of Linux, the other
// users' homes, the mount points, the user's named folders, secret stores and
// the browsers' and password managers' folders; and protection by identity.
// At construction it records the device and inode of every protected folder
// that exists. A path is followed the way the kernel resolves it, link by
// link at every level: when it, or any of its prefixes, resolves into a
// protected place or to the identity of a protected folder, it is protected
// too, whatever links, bind mounts or spellings lead there (~/.cache/x
// pointing at ~/Documents/Work, a chain of links, a link to a parent of a
// protected folder followed back down into it). A link met inside a folder
// being removed is not its target: the remover takes it away as a link and
// never goes through it. Build one per operation: the identities are those of
// that moment. An instance is immutable and may be shared between threads.
class CleanerSafetyPolicy {
public:
    CleanerSafetyPolicy(CleanerProfile profile, FsOps& fs);

    const CleanerProfile& profile() const { return m_profile; }

    // The fixed rules, then this machine's rules and identity, over the path
    // as written and as it resolves.
    bool isProtected(const QString& path) const;
    // Whether an item met during a walk (by its device and inode) is one of
    // the protected folders or files themselves.
    bool isProtectedIdentity(const FileIdentity& identity) const;

    // --- the fixed rules -------------------------------------------------
    static const QSet<QString>& protectedSystemPrefixes();
    static const QSet<QString>& protectedHomePaths();
    static const QSet<QString>& protectedVendorPrefixes();
    static const QSet<QString>& protectedFileExtensions();

    static QString normalizeForMatching(const QString& value);
    static QString bundleLastTwoComponents(const QString& bundleIdentifier);
    // The fixed path rules alone, with `home` as the user's home folder.
    static bool isProtectedPath(const QString& path, const QString& home);
    static bool isCandidateMatch(const QString& candidateName, const QString& targetBundleID,
                                 const QString& targetAppName, const std::optional<QString>& targetTeamID);
    static bool isBrowserOrSensitiveRemnant(const QString& name);
    static bool isExplicitBrowserPrivacyTarget(const QString& path);
    static bool isProtectedApp(const QString& bundleID, const QString& bundlePath);
    // A folder named after a vendor shared by several applications stays while
    // another application of that vendor is installed, and also when the
    // installed list is empty (nothing is known, so nothing may go).
    static bool isSafeToRemoveVendorDirectory(const QString& vendorDirName, const QString& targetBundleID,
                                              const QStringList& installedBundleIDs);

    // --- this machine's rules -------------------------------------------
    // Folders of the system, protected with everything inside them.
    static const QStringList& linuxSystemRoots();
    // Items directly in the home folder that hold secrets or settings.
    static const QStringList& linuxHomeItems();
    // Browser and password-manager words beyond the fixed vendor list.
    static const QStringList& linuxVendorWords();
    // Whether a file or folder name names a browser's or secret store's data,
    // by the fixed vendor list or the Linux words.
    static bool isBrowserOrSecretName(const QString& name);

    // --- application data -------------------------------------------------
    // Folders of the home folder (relative paths) whose direct children an
    // uninstaller may offer although the folder as a whole is protected:
    // ~/.config, ~/.local/share and ~/.local/state, the autostart entries, the
    // user's service units and the user's desktop entries.
    static const QStringList& applicationDataFolders();
    // Names in those folders that belong to the desktop and its services
    // (dconf, pulse, keyrings, ...), never to one application, lower-case.
    static const QSet<QString>& desktopComponentNames();
    // Whether `path`, a direct child of one of the application-data folders,
    // must stay: it is hidden, a desktop component, a browser's or secret
    // store's data, reached through a link, or protected by the fixed rules
    // (apart from the rule that guards those folders whole) or by identity.
    // Anything elsewhere is protected here.
    bool isProtectedApplicationData(const QString& path) const;
    // isProtectedApplicationData() for a direct child of an application-data
    // folder, isProtected() for anything else.
    bool isProtectedLeftover(const QString& path) const;

    // --- files the user picked ------------------------------------------
    // Whether a file or folder the user picked to destroy must stay. The rule
    // guards places, not the whole home: the system folders with everything in
    // them, "/", the homes folder, the other users' homes, the mount points,
    // and the user's secret stores (keys, keyrings, password stores, browser
    // and mail profiles, password managers' files), each with its contents;
    // and only themselves the home folder, its settings and cache folders and
    // the user's named folders. Anything else of the user's may go, a file in
    // Documents included. Links in the path are followed as for isProtected().
    bool isProtectedUserFile(const QString& path) const;
    // The application-data folder (clean and absolute) `path` is a direct
    // child of; empty when none.
    QString applicationDataFolderOf(const QString& path) const;

private:
    // Whom the rules serve: the cleaners' own work, or files the user picked.
    enum class Scope { cleaners, userFiles };
    // The protected roots of one scope, as paths (clean and absolute) and as
    // the identities those paths had when the policy was built.
    struct Roots {
        QStringList deep;  // protected with everything inside them
        QStringList exact; // protected only themselves
        QSet<FileIdentity> deepIdentities;
        QSet<FileIdentity> exactIdentities;
    };

    // The one builder of both scopes' root paths.
    Roots buildRoots(Scope scope) const;
    void recordIdentities(FsOps& fs);
    const Roots& rootsOf(Scope scope) const;

    // Every rule of the scope over one spelling (clean and absolute) of an item.
    bool isProtectedItself(const QString& path, Scope scope) const;
    // The place rules over a clean absolute path.
    bool isProtectedOnLinux(const QString& path, const Roots& roots) const;
    // The place rules that protect a folder with everything inside it.
    bool isInsideProtectedPlace(const QString& path, const Roots& roots) const;
    // Follows the absolute `path` the way the kernel does, link by link.
    // Protected when an item met on the way is a protected folder (by
    // identity), when what a prefix of the path resolves to lies in a
    // protected place, or when the whole path resolves to a protected item.
    bool leadsIntoProtection(const QString& path, Scope scope) const;
    // A resolved path with the home folder written as the profile names it
    // (the home may itself lie behind a link, /home -> /var/home).
    QString inHomeSpelling(const QString& resolved) const;

    CleanerProfile m_profile;
    FsOps* m_fs;
    QString m_home;
    QString m_homeParent;
    QString m_resolvedHome;
    Roots m_cleanerRoots;
    Roots m_userFileRoots;
};

} // namespace quorvel
