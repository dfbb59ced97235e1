#pragma once

#include "QuorvelKit/Foundation/EnumTraits.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvel {

struct SystemColors;

// The tile colours of the settings window's tabs and rows.
enum class PreferencesTint { gray, blue, red, purple, indigo, teal, green, orange, yellow, cyan, mint, pink };

// The colour of a tint in the colour scheme of `colors`.
QColor preferencesTintColor(PreferencesTint tint, const SystemColors& colors);

// The settings window's tabs, in the sidebar's order.
enum class PreferencesTab { general, remoteAndSync, alerts, privacy, mediaAndShortcuts, about };

template <>
struct EnumTraits<PreferencesTab> {
    static constexpr std::array<EnumCase<PreferencesTab>, 6> cases{{
        {PreferencesTab::general, "general", QT_TRANSLATE_NOOP("Quorvel", "General")},
        {PreferencesTab::remoteAndSync, "remoteAndSync", QT_TRANSLATE_NOOP("Quorvel", "Remote & Sync")},
        {PreferencesTab::alerts, "alerts", QT_TRANSLATE_NOOP("Quorvel", "Alerts")},
        {PreferencesTab::privacy, "privacy", QT_TRANSLATE_NOOP("Quorvel", "Privacy")},
        {PreferencesTab::mediaAndShortcuts, "mediaAndShortcuts", QT_TRANSLATE_NOOP("Quorvel", "Media & Keys")},
        {PreferencesTab::about, "about", QT_TRANSLATE_NOOP("Quorvel", "About")},
    }};
};

// A tab's symbol and tint, wherever the tab is drawn (sidebar, search hits).
const char* preferencesTabSymbol(PreferencesTab tab);
PreferencesTint preferencesTabTint(PreferencesTab tab);

// Every section of the settings window: its scroll target. The last three
// belong to entries of the companion phone program only; no section here
// carries them.
enum class PreferencesSectionID {
    notifications, crossEcosystem, faqFeedback, about, footer, launchAtLogin, menuBar, modules, cardVisualization,
    remoteHost, cloudAccount, iCloudSync, crossDevice, historySync, macPermissions, presentationPrivacy,
    shortcuts, screenshots, imageCompression, videoCompression, updates, appearanceAndDashboard, remoteAndCloud,
    setupAndPermissions,
};

template <>
struct EnumTraits<PreferencesSectionID> {
    using S = PreferencesSectionID;
    static constexpr std::array<EnumCase<S>, 24> cases{{
        {S::notifications, "notifications"},
        {S::crossEcosystem, "crossEcosystem"},
        {S::faqFeedback, "faqFeedback"},
        {S::about, "about"},
        {S::footer, "footer"},
        {S::launchAtLogin, "launchAtLogin"},
        {S::menuBar, "menuBar"},
        {S::modules, "modules"},
        {S::cardVisualization, "cardVisualization"},
        {S::remoteHost, "remoteHost"},
        {S::cloudAccount, "cloudAccount"},
        {S::iCloudSync, "iCloudSync"},
        {S::crossDevice, "crossDevice"},
        {S::historySync, "historySync"},
        {S::macPermissions, "macPermissions"},
        {S::presentationPrivacy, "presentationPrivacy"},
        {S::shortcuts, "shortcuts"},
        {S::screenshots, "screenshots"},
        {S::imageCompression, "imageCompression"},
        {S::videoCompression, "videoCompression"},
        {S::updates, "updates"},
        {S::appearanceAndDashboard, "appearanceAndDashboard"},
        {S::remoteAndCloud, "remoteAndCloud"},
        {S::setupAndPermissions, "setupAndPermissions"},
    }};
};

// The sections of each tab, top to bottom.
QList<PreferencesSectionID> preferencesSections(PreferencesTab tab);
// The English key of a section's header ("Software Updates"); empty for
// the sections drawn without one (the about block and the footer).
const char* preferencesSectionTitle(PreferencesSectionID section);

// One searchable setting.
struct PreferencesSearchEntry {
    enum class Platform { mac, iOS, both };

    const char* title;    // English key of the setting's row title
    const char* section;  // English key of the title of the section that holds it
    PreferencesSectionID sectionID;
    std::optional<PreferencesTab> macTab;  // none: the phone program's only
    Platform platform;
    const char* keywords;  // extra lower-case words, single spaces between

    // The section's raw value, a full stop, then the title.
    QString id() const;

    // Every setting of the settings window and of the phone program, in the
    // order search hits are listed. Fixed.
    static const QList<PreferencesSearchEntry>& catalogue();
};

// Finds settings by what a user types. Each word of the query must occur
// somewhere in an entry's title, section, keywords, or their translations,
// in any order and as any part of a word; case, accents and other marks
// are ignored (both sides folded by fold()). Only the settings of this
// window are searched: the phone program's entries never match.
//
// The folded texts are made once per language: rebuild() after a change of
// the interface language. Main thread only.
class PreferencesSearchIndex {
public:
    // `translate` looks an English key up in the interface language
    // (kit::tr when none is given).
    explicit PreferencesSearchIndex(std::function<QString(const char*)> translate = {});

    void rebuild();
    // Whether the window shows an entry's row now; a row left out on this
    // computer is not found. Asked at each search. None: every row shows.
    void setOffered(std::function<bool(const PreferencesSearchEntry&)> offered);
    // The matching entries in catalogue order; none when the query holds
    // nothing but white space.
    QList<PreferencesSearchEntry> results(const QString& query) const;

    // Compatibility decomposition, combining marks dropped, case folded:
    // "TÜRKÇE" and "türkçe" both give "turkce".
    static QString fold(const QString& text);

private:
    struct Folded {
        const PreferencesSearchEntry* entry;
        QString haystack;
    };
    std::function<QString(const char*)> m_translate;
    std::function<bool(const PreferencesSearchEntry&)> m_offered;
    QList<Folded> m_entries;
};

} // namespace quorvel
