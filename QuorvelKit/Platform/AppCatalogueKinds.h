#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QString>

namespace quorvel {

// The kinds of files that belong to an application, as the leftover list
// groups them. The stored values never change; the titles are their English keys.
enum class AssociatedFileType {
    appBinary,
    container,
    groupContainer,
    applicationSupport,
    caches,
    preferences,
    logs,
    launchAgent,
    savedState,
    webKit,
    httpStorage,
    other,
};

template <>
struct EnumTraits<AssociatedFileType> {
    static constexpr std::array<EnumCase<AssociatedFileType>, 12> cases{{
        {AssociatedFileType::appBinary, "Application Bundle", QT_TRANSLATE_NOOP("Quorvel", "Application Bundle")},
        {AssociatedFileType::container, "Sandbox Container", QT_TRANSLATE_NOOP("Quorvel", "Sandbox Container")},
        {AssociatedFileType::groupContainer, "App Group Container", QT_TRANSLATE_NOOP("Quorvel", "App Group Container")},
        {AssociatedFileType::applicationSupport, "Application Support", QT_TRANSLATE_NOOP("Quorvel", "Application Support")},
        {AssociatedFileType::caches, "Cache & Temp", QT_TRANSLATE_NOOP("Quorvel", "Cache & Temp")},
        {AssociatedFileType::preferences, "Preferences & Plists", QT_TRANSLATE_NOOP("Quorvel", "Preferences & Plists")},
        {AssociatedFileType::logs, "Crash & System Logs", QT_TRANSLATE_NOOP("Quorvel", "Crash & System Logs")},
        {AssociatedFileType::launchAgent, "Background Launch Agent", QT_TRANSLATE_NOOP("Quorvel", "Background Launch Agent")},
        {AssociatedFileType::savedState, "Saved Window State", QT_TRANSLATE_NOOP("Quorvel", "Saved Window State")},
        {AssociatedFileType::webKit, "WebKit & Web Storage", QT_TRANSLATE_NOOP("Quorvel", "WebKit & Web Storage")},
        {AssociatedFileType::httpStorage, "HTTP & Cookie Storage", QT_TRANSLATE_NOOP("Quorvel", "HTTP & Cookie Storage")},
        {AssociatedFileType::other, "Other Auxiliary File", QT_TRANSLATE_NOOP("Quorvel", "Other Auxiliary File")},
    }};
};

// The orders the uninstaller's list offers.
enum class AppSortOption { sizeDesc, newestInstall, oldestInstall, nameAsc };

template <>
struct EnumTraits<AppSortOption> {
    static constexpr std::array<EnumCase<AppSortOption>, 4> cases{{
        {AppSortOption::sizeDesc, "Largest Size", QT_TRANSLATE_NOOP("Quorvel", "Largest Size")},
        {AppSortOption::newestInstall, "Recently Downloaded", QT_TRANSLATE_NOOP("Quorvel", "Recently Downloaded")},
        {AppSortOption::oldestInstall, "Oldest Downloaded", QT_TRANSLATE_NOOP("Quorvel", "Oldest Downloaded")},
        {AppSortOption::nameAsc, "Name (A-Z)", QT_TRANSLATE_NOOP("Quorvel", "Name (A-Z)")},
    }};
};

// The processor an application's program is built for, from its ELF header.
// `appleSilicon` stands for ARM (64-bit or 32-bit) and `intel` for x86 (64-bit
// or 32-bit); their stored values stay as first written, their titles name the
// processors as this system does. `universal` never comes from an ELF file.
enum class AppArchitecture { appleSilicon, universal, intel, electron, unknown };

template <>
struct EnumTraits<AppArchitecture> {
    static constexpr std::array<EnumCase<AppArchitecture>, 5> cases{{
        {AppArchitecture::appleSilicon, "Apple Silicon", QT_TRANSLATE_NOOP("Quorvel", "ARM")},
        {AppArchitecture::universal, "Universal 2", QT_TRANSLATE_NOOP("Quorvel", "Universal 2")},
        {AppArchitecture::intel, "Intel (Rosetta)", QT_TRANSLATE_NOOP("Quorvel", "x86")},
        {AppArchitecture::electron, "Electron", QT_TRANSLATE_NOOP("Quorvel", "Electron")},
        {AppArchitecture::unknown, "Standard", QT_TRANSLATE_NOOP("Quorvel", "Standard")},
    }};
};

// Where an application came from. The first five stored values stay as first
// written; a package of the distribution, a Flatpak, a snap and an AppImage
// are this system's own sources.
enum class AppSource { appStore, direct, homebrew, setapp, system, package, flatpak, snap, appImage };

template <>
struct EnumTraits<AppSource> {
    static constexpr std::array<EnumCase<AppSource>, 9> cases{{
        {AppSource::appStore, "App Store", QT_TRANSLATE_NOOP("Quorvel", "App Store")},
        {AppSource::direct, "Direct Download", QT_TRANSLATE_NOOP("Quorvel", "Direct Download")},
        {AppSource::homebrew, "Homebrew", QT_TRANSLATE_NOOP("Quorvel", "Homebrew")},
        {AppSource::setapp, "Setapp", QT_TRANSLATE_NOOP("Quorvel", "Setapp")},
        {AppSource::system, "macOS System", QT_TRANSLATE_NOOP("Quorvel", "System")},
        {AppSource::package, "Package", QT_TRANSLATE_NOOP("Quorvel", "Package")},
        {AppSource::flatpak, "Flatpak", QT_TRANSLATE_NOOP("Quorvel", "Flatpak")},
        {AppSource::snap, "Snap", QT_TRANSLATE_NOOP("Quorvel", "Snap")},
        {AppSource::appImage, "AppImage", QT_TRANSLATE_NOOP("Quorvel", "AppImage")},
    }};
};

// Symbol names and short labels for list rows.
QString icon(AssociatedFileType type);
QString shortTitle(AppSortOption option);
QString badge(AppArchitecture architecture);
QString badge(AppSource source);
QString icon(AppSource source);

} // namespace quorvel
