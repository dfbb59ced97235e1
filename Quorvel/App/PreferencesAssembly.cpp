#include "Quorvel/App/PreferencesAssembly.h"

#include "Quorvel/App/KitGraph.h"
#include "Quorvel/App/QuorvelVersion.h"
#include "Quorvel/App/ScreenFactory.h"
#include "Quorvel/Settings/PreferencesWindowController.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"

#include "QuorvelKit/Platform/Linux/Desktop/GioDefaultApplication.h"

namespace quorvel {

PreferencesAssembly::PreferencesAssembly(const KitGraph& kit, ScreenFactory& screens) : m_screens(screens)
{
    PreferencesServices services;
    services.settings = kit.settings;
    services.updater = &screens.updater();
    services.colorScheme = &DesktopColorScheme::shared();
    services.dismissGuard = &screens.dismissGuard();
    // The package carries one version; it has no separate build number.
    services.shortVersion = QStringLiteral(QUORVEL_VERSION);
    // "mailto" links go to the program the desktop set up for them (xdg-email asks the same table).
    services.hasMailProgram = [] {
        return gioDefaultApplicationId(QStringLiteral("x-scheme-handler/mailto")).has_value();
    };
    m_controller = std::make_unique<PreferencesWindowController>(std::move(services));
    screens.useSettingsWindow([controller = m_controller.get()] { controller->show(); });
}

PreferencesAssembly::~PreferencesAssembly()
{
    m_screens.useSettingsWindow({});
}

} // namespace quorvel
