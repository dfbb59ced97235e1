#pragma once

#include "Quorvel/App/CleanerDesktop.h"
#include "Quorvel/DiskParts/UninstallerServices.h"

#include <memory>

namespace quorvel {

class AIPhotoPurgerEngine;
class AppUninstallerEngine;
class BrowserPrivacyCleanerEngine;
class ContactCleanerEngine;
class DuplicateFinderEngine;
class DuplicateFinderWindowController;
class MediaModuleLoader;
class PopoverDismissGuard;
class SecureShredderEngine;
class StartupItemsEngine;
class StartupServiceManager;
class TrashSentinelMonitor;

// The cleaner's tools that act on what the user picks, each over its Linux
// parts and made once, on first use: the startup items (user services on
// the session's systemd), the shredder, the browser privacy cleaner, the
// duplicate finder and its window, the uninstaller over the applications'
// catalogue and their package managers, the photo cleaner over the Pictures
// and Videos folders (its library and re-encoder from the media module), the
// contact cleaner over the desktop's address books (from the contacts
// module), both modules opened on first use, and the Trash's leftover
// sentinel.
class CleanerToolEngines {
public:
    CleanerToolEngines(PopoverDismissGuard& dismissGuard, CleanerDesktop desktop);
    ~CleanerToolEngines();
    CleanerToolEngines(const CleanerToolEngines&) = delete;
    CleanerToolEngines& operator=(const CleanerToolEngines&) = delete;

    StartupItemsEngine& startupItems();
    SecureShredderEngine& shredder();
    BrowserPrivacyCleanerEngine& browserPrivacy();
    DuplicateFinderEngine& duplicateFinder();
    // Shows the one duplicate finder window, made on first use.
    void showDuplicateFinder();
    AppUninstallerEngine& uninstaller();
    UninstallerServices uninstallerServices();
    AIPhotoPurgerEngine& photoPurger();
    ContactCleanerEngine& contactCleaner();
    // The leftover sentinel over the user's Trash, started when made.
    TrashSentinelMonitor& trashSentinel();

private:
    PopoverDismissGuard& m_dismissGuard;
    CleanerDesktop m_desktop;
    std::shared_ptr<StartupServiceManager> m_startupServices;
    std::unique_ptr<StartupItemsEngine> m_startupItems;
    std::unique_ptr<SecureShredderEngine> m_shredder;
    std::unique_ptr<BrowserPrivacyCleanerEngine> m_browserPrivacy;
    std::unique_ptr<DuplicateFinderEngine> m_duplicateFinder;
    // The one duplicate finder window, kept once made.
    std::unique_ptr<DuplicateFinderWindowController> m_duplicateWindow;
    std::unique_ptr<AppUninstallerEngine> m_uninstaller;
    std::unique_ptr<MediaModuleLoader> m_mediaModule;
    std::unique_ptr<AIPhotoPurgerEngine> m_photoPurger;
    std::unique_ptr<ContactCleanerEngine> m_contactCleaner;
    std::unique_ptr<TrashSentinelMonitor> m_trashSentinel;
};

} // namespace quorvel
