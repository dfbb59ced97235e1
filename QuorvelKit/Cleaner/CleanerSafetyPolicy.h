#pragma once

#include "QuorvelKit/Cleaner/CleanerProfile.h"
#include "QuorvelKit/Cleaner/FsOps.h"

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
// that exists, so a path that reaches one of them through a symbolic link, a
// bind mount or another spelling (~/.cache/x pointing at ~/Documents) is
// protected too. Build one per operation: the identities are those of that
// moment. An instance is immutable and may be shared between threads.
class CleanerSafetyPolicy {
public:
    CleanerSafetyPolicy(CleanerProfile profile, FsOps& fs);

    const CleanerProfile& profile() const { return m_profile; }

    // The fixed rules, then this machine's rules, then identity.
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
    // Documents included. Links in the path are followed for the identity test.
    bool isProtectedUserFile(const QString& path) const;
    // The application-data folder (clean and absolute) `path` is a direct
    // child of; empty when none.
    QString applicationDataFolderOf(const QString& path) const;

private:
    // The place rules over a clean absolute path, with the given roots (the
    // cleaners' own, or those of files the user picked).
    bool isProtectedOnLinux(const QString& path, const QStringList& deepRoots, const QStringList& exactRoots) const;
    // Every prefix of the path as the kernel resolves it (links followed)
    // against the recorded identities of deep and exact roots.
    bool isProtectedByIdentity(const QString& path, const QSet<FileIdentity>& deepIdentities,
                               const QSet<FileIdentity>& exactIdentities) const;
    // Folders protected with everything inside them, and those protected only
    // themselves, as paths (clean and absolute).
    QStringList deepRoots() const;
    QStringList exactRoots() const;
    QStringList userFileDeepRoots() const;
    QStringList userFileExactRoots() const;
    void recordIdentities(FsOps& fs);

    CleanerProfile m_profile;
    FsOps* m_fs;
    QString m_home;
    QString m_homeParent;
    QStringList m_deepRoots;
    QStringList m_exactRoots;
    QSet<FileIdentity> m_deepIdentities;
    QSet<FileIdentity> m_exactIdentities;
    QStringList m_userFileDeepRoots;
    QStringList m_userFileExactRoots;
    QSet<FileIdentity> m_userFileDeepIdentities;
    QSet<FileIdentity> m_userFileExactIdentities;
};

} // namespace quorvel
