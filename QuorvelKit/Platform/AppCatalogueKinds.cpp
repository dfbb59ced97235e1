/*
 * Turns the catalogue's enum values into symbol names and short labels for list rows, with
 * overloads chosen by the argument's type. The switches have no default, so a compiler that warns
 * about unhandled enumerators can point at a new one; the empty string after each switch is what a
 * value outside the enum gets. Words go through kit::tr at each call, while product and processor
 * names are fixed literals.
 */
#include "QuorvelKit/Platform/AppCatalogueKinds.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

namespace quorvel {

// The names are plain strings that the compiler cannot check, so a misspelt one still builds. Each
// type has a symbol of its own.
QString icon(AssociatedFileType type)
{
    switch (type) {
    case AssociatedFileType::appBinary: return QStringLiteral("app.badge.fill");
    case AssociatedFileType::container: return QStringLiteral("shippingbox.fill");
    case AssociatedFileType::groupContainer: return QStringLiteral("square.stack.3d.up.fill");
    case AssociatedFileType::applicationSupport: return QStringLiteral("folder.badge.gearshape");
    case AssociatedFileType::caches: return QStringLiteral("bolt.fill");
    case AssociatedFileType::preferences: return QStringLiteral("slider.horizontal.3");
    case AssociatedFileType::logs: return QStringLiteral("doc.text.fill");
    case AssociatedFileType::launchAgent: return QStringLiteral("gearshape.arrow.triangle.2.circlepath");
    case AssociatedFileType::savedState: return QStringLiteral("macwindow");
    case AssociatedFileType::webKit: return QStringLiteral("globe");
    case AssociatedFileType::httpStorage: return QStringLiteral("network");
    case AssociatedFileType::other: return QStringLiteral("doc.fill");
    }
    return {};
}

// Shorter than the titles in EnumTraits: sizeDesc is "Size" here and "Largest Size" there.
// QT_TRANSLATE_NOOP marks the literal for translation extraction and yields it unchanged; kit::tr
// then receives it.
QString shortTitle(AppSortOption option)
{
    switch (option) {
    case AppSortOption::sizeDesc: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Size"));
    case AppSortOption::newestInstall: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Newest"));
    case AppSortOption::oldestInstall: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Oldest"));
    case AppSortOption::nameAsc: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Name"));
    }
    return {};
}

// Display text, separate from the stored values: intel is stored as "Intel (Rosetta)" but shown as
// "x86_64", and unknown reads "App", not "Standard". Translated labels vary with the language, so
// they do not serve as keys.
QString badge(AppArchitecture architecture)
{
    switch (architecture) {
    case AppArchitecture::appleSilicon: return QStringLiteral("ARM64");
    case AppArchitecture::universal: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Universal"));
    case AppArchitecture::intel: return QStringLiteral("x86_64");
    case AppArchitecture::electron: return QStringLiteral("Electron");
    case AppArchitecture::unknown: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "App"));
    }
    return {};
}

// Differs from the EnumTraits title only for direct, which is cut from "Direct Download" to
// "Direct". The stored value of system is "macOS System", though the label reads "System".
QString badge(AppSource source)
{
    switch (source) {
    case AppSource::appStore: return QStringLiteral("App Store");
    case AppSource::direct: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Direct"));
    case AppSource::homebrew: return QStringLiteral("Homebrew");
    case AppSource::setapp: return QStringLiteral("Setapp");
    case AppSource::system: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System"));
    case AppSource::package: return kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Package"));
    case AppSource::flatpak: return QStringLiteral("Flatpak");
    case AppSource::snap: return QStringLiteral("Snap");
    case AppSource::appImage: return QStringLiteral("AppImage");
    }
    return {};
}

// Some of these are the outline forms of symbols used for file types: package has "shippingbox",
// where a container has "shippingbox.fill".
QString icon(AppSource source)
{
    switch (source) {
    case AppSource::appStore: return QStringLiteral("bag");
    case AppSource::direct: return QStringLiteral("arrow.down.circle");
    case AppSource::homebrew: return QStringLiteral("mug");
    case AppSource::setapp: return QStringLiteral("diamond");
    case AppSource::system: return QStringLiteral("gearshape.2");
    case AppSource::package: return QStringLiteral("shippingbox");
    case AppSource::flatpak: return QStringLiteral("square.stack.3d.up");
    case AppSource::snap: return QStringLiteral("cube");
    case AppSource::appImage: return QStringLiteral("doc.badge.gearshape");
    }
    return {};
}

} // namespace quorvel
