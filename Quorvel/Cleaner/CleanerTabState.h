#pragma once

#include "Quorvel/Cleaner/CleanerSection.h"
#include "Quorvel/DiskParts/CleanerTabServices.h"
#include "Quorvel/Cleaner/DevCleanPaneState.h"
#include "Quorvel/Cleaner/ExtensionsPaneState.h"
#include "Quorvel/Cleaner/HomebrewPaneState.h"
#include "Quorvel/Cleaner/MaintenancePaneState.h"
#include "Quorvel/Cleaner/OrphanHunterPaneState.h"
#include "Quorvel/Cleaner/PermissionsAuditPaneState.h"
#include "Quorvel/Cleaner/SystemJunkPaneState.h"
#include "Quorvel/Cleaner/TweaksPaneState.h"
#include "Quorvel/Cleaner/XcodeGuardPaneState.h"

#include "QuorvelKit/Cleaner/BrowserPrivacyTypes.h"
#include "QuorvelKit/Cleaner/SecureShredderEngine.h"
#include "QuorvelKit/Cleaner/ShredPattern.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quorvel {

class BrowserPrivacyPaneState;
class ShredderPaneState;
class StartupPaneState;

// The state of one cleaner tab: the shell's (which section shows) here, each
// section's in a state of its own, with its own change signal. Every value
// starts at its default when the tab is made; nothing is kept across tabs.
struct CleanerShellData {
    CleanerSection activeSection = CleanerSection::systemJunk;
    QMap<CleanerCategory, CleanerSection> lastSectionByCategory;

    bool operator==(const CleanerShellData&) const = default;
};

// What the sections whose screens come later hold, with their defaults; the
// shell's statistics line reads them.
struct CleanerOtherData {
    std::optional<quint64> uninstalledBytes;
    std::optional<quint64> resetBytesFeedback;
    // Why the last uninstall or reset failed (its error's text); none when it ended.
    std::optional<QString> uninstallerFailure;
    bool hideSystemApps = true;

    bool operator==(const CleanerOtherData&) const = default;
};

// The cleaner tab's shell state: which section shows (and the first scan
// of each section as it is first shown), the status line over the active
// section, and the questions asked before a change. Each section keeps a
// state of its own with its lists, busy flags and actions, made here over
// the tab's services. A main-thread QObject owned by its tab.
//
// Every engine answer is taken back with whenFinished on the section's
// state, so an answer that comes after the tab is gone is dropped. Per list,
// the answer of the newest request is the one shown: an older scan that
// ends after a newer request (a scan, or the rescan after a clean) writes
// nothing. A busy flag is cleared when the newest action of its kind ends,
// on every path, failure included. A refused clean (the cleaner's own
// error) leaves the list as it was and says why.
class UninstallerState;

class CleanerTabState : public QObject {
    Q_OBJECT
public:
    // Throws std::logic_error when a section's engine is missing from `services`.
    explicit CleanerTabState(CleanerTabServices services, QObject* parent = nullptr);
    ~CleanerTabState() override;

    const CleanerTabServices& services() const { return m_services; }
    const CleanerShellData& shell() const { return m_shell; }
    const CleanerOtherData& other() const { return m_other; }
    // Each section's state.
    SystemJunkPaneState& junk() const { return *m_junk; }
    OrphanHunterPaneState& orphans() const { return *m_orphans; }
    MaintenancePaneState& maintenance() const { return *m_maintenance; }
    ExtensionsPaneState& extensions() const { return *m_extensions; }
    TweaksPaneState& tweaks() const { return *m_tweaks; }
    PermissionsAuditPaneState& permissions() const { return *m_permissions; }
    XcodeGuardPaneState& toolGuard() const { return *m_guard; }
    DevCleanPaneState& developerCaches() const { return *m_dev; }
    HomebrewPaneState& homebrew() const { return *m_brew; }
    StartupPaneState& startup() const { return *m_startup; }
    ShredderPaneState& shredder() const { return *m_shredder; }
    BrowserPrivacyPaneState& browserPrivacy() const { return *m_browserPrivacy; }
    UninstallerState& uninstaller() { return *m_uninstaller; }

    // Asks a question before a change (logged, held over the popover);
    // true for the destructive button. The panes with a state of their own ask through it.
    bool ask(const CleanerQuestion& question);

    // The shell.
    void pickSection(CleanerSection section);
    void switchCategory(CleanerCategory category);
    // Starts the section's first scan, once (see the table in the .cpp).
    void loadSection(CleanerSection section);
    // The line the header and the status strip show for the active section; none: nothing.
    std::optional<QString> statisticsText() const;
    // The line says something was not done (orange, not green): a Homebrew
    // action that failed, or a clean or uninstall that removed nothing.
    bool statisticsIsWarning() const;
    // The last uninstall or reset freed nothing.
    bool uninstallerRemovedNothing() const;

signals:
    void shellChanged();
    // The uninstaller's freed bytes (in `other()`) changed.
    void uninstallerFeedbackChanged();
    // A section's state changed (what the status line shows may have).
    void sectionStatusChanged();

private:
    void setShell(const CleanerShellData& value);

    // First: the sections' states refer to them, and go before them.
    CleanerTabServices m_services;
    CleanerShellData m_shell;
    CleanerOtherData m_other;
    std::unique_ptr<SystemJunkPaneState> m_junk;
    std::unique_ptr<OrphanHunterPaneState> m_orphans;
    std::unique_ptr<MaintenancePaneState> m_maintenance;
    std::unique_ptr<ExtensionsPaneState> m_extensions;
    std::unique_ptr<TweaksPaneState> m_tweaks;
    std::unique_ptr<PermissionsAuditPaneState> m_permissions;
    std::unique_ptr<XcodeGuardPaneState> m_guard;
    std::unique_ptr<DevCleanPaneState> m_dev;
    std::unique_ptr<HomebrewPaneState> m_brew;
    UninstallerState* m_uninstaller = nullptr;
    StartupPaneState* m_startup = nullptr;
    ShredderPaneState* m_shredder = nullptr;
    BrowserPrivacyPaneState* m_browserPrivacy = nullptr;
};

} // namespace quorvel
