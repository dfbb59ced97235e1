/*
 * Holds the fixed catalogue of searchable settings, the lookups that give tabs and sections their
 * symbols, tints, order and header keys, and the text search over the catalogue. The search index
 * folds its entries once per rebuild into one plain string each, holding English and translated
 * words together. A query goes through the same folding, is split into words and is compared with
 * those strings, so both sides must keep using fold(). Hits come back as copies in catalogue
 * order. The index points into the catalogue, which is constant, so those pointers stay good
 * across rebuilds.
 */
#include "Quorvel/Settings/PreferencesSearch.h"

#include "QuorvelWidgets/Views/SystemColors.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QRegularExpression>

namespace quorvel {

namespace {

using S = PreferencesSectionID;
using T = PreferencesTab;
using P = PreferencesSearchEntry::Platform;

// Marks a string for translation in the "Quorvel" context but leaves it as the plain English
// literal, so the table holds keys that rebuild() translates later. Keywords are not wrapped: they
// are matched as written whatever the interface language, which is why some rows list words of
// several languages. Undefined again right after the table.
#define Q(text) QT_TRANSLATE_NOOP("Quorvel", text)

// The catalogue, in the order hits are listed. Beside the settings of the
// phone program it lists every row of this window, the tray's own extras and
// window snapping among them.
const QList<PreferencesSearchEntry> entries{
    {Q("Launch at Login"), Q("General"), S::launchAtLogin, T::general, P::mac, "startup boot open automatically"},
    {Q("App Language"), Q("General"), S::launchAtLogin, T::general, P::mac, "language locale translate dil türkçe english deutsch"},
    {Q("Panel Mini Spark Bars (▁▂▄▆█)"), Q("Panel Display"), S::menuBar, T::general, P::mac, "sparkline activity cpu memory menu bar tray"},
    {Q("Panel Power Watts"), Q("Panel Display"), S::menuBar, T::general, P::mac, "temperature thermal watt power menu bar tray"},
    {Q("Bluetooth Batteries"), Q("Panel Display"), S::menuBar, T::general, P::mac, "bluetooth headphones earbuds charge tray icon"},
    {Q("Collapse Tray Extras"), Q("Panel Display"), S::menuBar, T::general, P::mac, "collapse hide tray icons chevron overflow"},
    {Q("Quick Toggles Tab"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show module tab"},
    {Q("Cleaner Tab"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show module tab clean junk"},
    {Q("Screen Recorder"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show module record video"},
    {Q("Screenshot Studio & Pin HUD"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show module capture"},
    {Q("Quick Mirror"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show camera"},
    {Q("Clipboard Vault"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show paste history"},
    {Q("Privacy Shields (Guard & Presentation)"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show camera microphone"},
    {Q("Dual Audio Share"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show bluetooth headphones"},
    {Q("Window Snapping"), Q("Visible Modules & Popover Tabs"), S::modules, T::general, P::mac, "hide show module snap windows tile"},
    {Q("Apply Graph Type to All Cards…"), Q("Card Visualization"), S::cardVisualization, T::general, P::mac, "graph chart style ring gauge bar"},
    {Q("Apply Color Theme to All Cards…"), Q("Card Visualization"), S::cardVisualization, T::general, P::mac, "color colour theme palette"},
    {Q("App Language"), Q("Appearance & Dashboard"), S::appearanceAndDashboard, std::nullopt, P::iOS, "language locale translate dil türkçe english deutsch"},
    {Q("Dashboard Layout"), Q("Appearance & Dashboard"), S::appearanceAndDashboard, std::nullopt, P::iOS, "grid detailed compact"},
    {Q("Dashboard Cards"), Q("Appearance & Dashboard"), S::appearanceAndDashboard, std::nullopt, P::iOS, "reorder hide order visibility"},
    {Q("Apply Graph Type to All Cards"), Q("Appearance & Dashboard"), S::appearanceAndDashboard, std::nullopt, P::iOS, "graph chart style ring gauge bar"},
    {Q("Apply Color Theme to All Cards"), Q("Appearance & Dashboard"), S::appearanceAndDashboard, std::nullopt, P::iOS, "color colour theme palette"},
    {Q("Allow Remote Screen Preview"), Q("Remote Control Host"), S::remoteHost, T::remoteAndSync, P::mac, "screen preview phone remote snapshot"},
    {Q("LAN Instant Service (_quorvel._tcp)"), Q("Remote Control Host"), S::remoteHost, T::remoteAndSync, P::mac, "lan wifi port bonjour network"},
    {Q("Clipboard Secret Filter"), Q("Remote Control Host"), S::remoteHost, T::remoteAndSync, P::mac, "clipboard password api key"},
    {Q("Sync Folder in Use"), Q("This computer's account"), S::cloudAccount, T::remoteAndSync, P::mac, "sync folder account location directory"},
    {Q("Show Pairing Code"), Q("This computer's account"), S::cloudAccount, T::remoteAndSync, P::mac, "pair pairing code key account join"},
    {Q("Join Another Computer…"), Q("This computer's account"), S::cloudAccount, T::remoteAndSync, P::mac, "pair pairing code join account"},
    {Q("Remove Other Computers…"), Q("This computer's account"), S::cloudAccount, T::remoteAndSync, P::mac, "remove unpair new key account devices"},
    {Q("Sync Folder"), Q("Remote & Sync"), S::iCloudSync, T::remoteAndSync, P::mac, "icloud card settings"},
    {Q("Update Frequency"), Q("Other Devices' Usage Data"), S::crossDevice, T::remoteAndSync, P::mac, "phone tablet sync interval other devices"},
    {Q("Sync History to the Sync Folder"), Q("Remote & Sync"), S::historySync, T::remoteAndSync, P::mac, "battery network history icloud"},
    {Q("Synced Mac Computers"), Q("Remote Mac & iCloud Sync"), S::remoteAndCloud, std::nullopt, P::iOS, "remote mac lan"},
    {Q("iCloud Card Settings Sync"), Q("Remote Mac & iCloud Sync"), S::remoteAndCloud, std::nullopt, P::iOS, "icloud sync"},
    {Q("Sync Battery & Network History"), Q("Remote Mac & iCloud Sync"), S::remoteAndCloud, std::nullopt, P::iOS, "history icloud"},
    {Q("Low Disk Space Alerts"), Q("Notifications & Smart Alerts"), S::notifications, T::alerts, P::both, "disk storage full notification"},
    {Q("Battery Charge Limit Protection"), Q("Notifications & Smart Alerts"), S::notifications, T::alerts, P::both, "charge limit 80 battery notification"},
    {Q("Low Battery Warnings"), Q("Notifications & Smart Alerts"), S::notifications, T::alerts, P::both, "battery low notification"},
    {Q("Thermal Throttling Alert"), Q("Notifications & Smart Alerts"), S::notifications, T::alerts, P::mac, "temperature heat throttling"},
    {Q("Sustained High CPU Process Alert"), Q("Notifications & Smart Alerts"), S::notifications, T::alerts, P::mac, "cpu process app"},
    {Q("High Swap Usage Alert"), Q("Notifications & Smart Alerts"), S::notifications, T::alerts, P::mac, "swap memory"},
    {Q("VPN Drop & Public IP Change Alert"), Q("Notifications & Smart Alerts"), S::notifications, T::alerts, P::mac, "vpn ip network"},
    {Q("App Trash Sentinel"), Q("Notifications & Smart Alerts"), S::notifications, T::alerts, P::mac, "trash leftovers uninstall"},
    {Q("Cross-Ecosystem Alerts"), Q("Cross-Ecosystem Battery Alerts"), S::crossEcosystem, T::alerts, P::both, "iphone mac battery push"},
    {Q("Run Setup & Permission Wizard…"), Q("System Permissions"), S::macPermissions, T::privacy, P::mac, "onboarding permissions setup"},
    {Q("Accessibility (Media Keys & Shortcuts)"), Q("System Permissions"), S::macPermissions, T::privacy, P::mac, "permission accessibility media keys"},
    {Q("Screen Recording (Preview & Capture)"), Q("System Permissions"), S::macPermissions, T::privacy, P::mac, "permission screen capture ocr"},
    {Q("Hide Desktop Icons & Folders"), Q("Presentation Mode"), S::presentationPrivacy, T::privacy, P::mac, "presentation desktop"},
    {Q("Apply Neutral Studio Wallpaper"), Q("Presentation Mode"), S::presentationPrivacy, T::privacy, P::mac, "presentation wallpaper"},
    {Q("Pause Incoming Notifications"), Q("Presentation Mode"), S::presentationPrivacy, T::privacy, P::mac, "presentation do not disturb focus"},
    {Q("Auto-Hide Communication Apps"), Q("Presentation Mode"), S::presentationPrivacy, T::privacy, P::mac, "presentation slack teams"},
    {Q("Run Setup & Permission Wizard…"), Q("Setup & Permissions"), S::setupAndPermissions, std::nullopt, P::iOS, "onboarding permissions photos contacts"},
    {Q("Keyboard Shortcuts"), Q("Keyboard Shortcuts"), S::shortcuts, T::mediaAndShortcuts, P::mac, "hotkey shortcut keys record"},
    {Q("Screenshot Location"), Q("Screenshots"), S::screenshots, T::mediaAndShortcuts, P::mac, "screenshot folder save"},
    {Q("Compress Screenshots Automatically"), Q("Image Compression"), S::imageCompression, T::mediaAndShortcuts, P::mac, "heic webp avif compress image"},
    {Q("Compress Recordings After Stopping"), Q("Recordings"), S::videoCompression, T::mediaAndShortcuts, P::mac, "hevc video compress"},
    {Q("Keep Original Files"), Q("Recordings"), S::videoCompression, T::mediaAndShortcuts, P::mac, "original video"},
    {Q("Software Updates"), Q("Software Updates"), S::updates, T::about, P::mac, "update feed version check download appcast güncelleme"},
    {Q("Check for Updates Automatically"), Q("Software Updates"), S::updates, T::about, P::mac, "update feed auto update güncelleme"},
    {Q("Automatically Download Updates"), Q("Software Updates"), S::updates, T::about, P::mac, "update feed auto download güncelleme"},
    {Q("FAQ"), Q("Support & Feedback"), S::faqFeedback, T::about, P::both, "help questions"},
    {Q("Send Feedback"), Q("Support & Feedback"), S::faqFeedback, T::about, P::both, "email support bug"},
    {Q("Copy Debug ID"), Q("About"), S::about, T::about, P::both, "debug identifier"},
    {Q("Privacy Policy"), Q("About"), S::about, T::about, P::both, "privacy data"},
    {Q("Leave a Review"), Q("About"), S::footer, T::about, P::iOS, "app store rating"},
};

#undef Q

} // namespace

// Gray is one fixed colour in every scheme; the other tints are read from the scheme passed in.
// PreferencesRow asks again at each paint, so its tile follows a change of scheme without keeping
// a colour.
QColor preferencesTintColor(PreferencesTint tint, const SystemColors& colors)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // tint added without a colour here. The switches below are built the same way.
    switch (tint) {
    case PreferencesTint::gray:
        return QColor(142, 142, 147);
    case PreferencesTint::blue:
        return colors.blue;
    case PreferencesTint::red:
        return colors.red;
    case PreferencesTint::purple:
        return colors.purple;
    case PreferencesTint::indigo:
        return colors.indigo;
    case PreferencesTint::teal:
        return colors.teal;
    case PreferencesTint::green:
        return colors.green;
    case PreferencesTint::orange:
        return colors.orange;
    case PreferencesTint::yellow:
        return colors.yellow;
    case PreferencesTint::cyan:
        return colors.cyan;
    case PreferencesTint::mint:
        return colors.mint;
    case PreferencesTint::pink:
        return colors.pink;
    }
    // Reached only by a value outside the enum, such as a bad cast; blue keeps the function
    // returning a usable colour.
    return colors.blue;
}

// The names are string literals, so the pointer is good for the whole run. That matters to
// PreferencesRow, which keeps the bare pointer of its symbol and reads it as Latin-1 when it
// paints; a replacement must be just as long-lived.
const char* preferencesTabSymbol(PreferencesTab tab)
{
    switch (tab) {
    case T::general:
        return "slider.horizontal.3";
    case T::remoteAndSync:
        return "bolt.horizontal.icloud.fill";
    case T::alerts:
        return "bell.badge.fill";
    case T::privacy:
        return "hand.raised.fill";
    case T::mediaAndShortcuts:
        return "command";
    case T::about:
        return "info.circle.fill";
    }
    return "gearshape";
}

// Gives the tint rather than a colour, so that the caller resolves it through
// preferencesTintColor() with the scheme in use at that moment.
PreferencesTint preferencesTabTint(PreferencesTab tab)
{
    switch (tab) {
    case T::general:
        return PreferencesTint::gray;
    case T::remoteAndSync:
        return PreferencesTint::blue;
    case T::alerts:
        return PreferencesTint::red;
    case T::privacy:
        return PreferencesTint::purple;
    case T::mediaAndShortcuts:
        return PreferencesTint::indigo;
    case T::about:
        return PreferencesTint::teal;
    }
    return PreferencesTint::blue;
}

// Places each section in exactly one tab, apart from the three that belong to the phone program,
// which appear in none. A section moved to another tab here needs its catalogue entries changed
// too, since each entry names its tab itself in macTab and nothing here compares the two.
QList<PreferencesSectionID> preferencesSections(PreferencesTab tab)
{
    switch (tab) {
    case T::general:
        return {S::launchAtLogin, S::menuBar, S::modules, S::cardVisualization};
    case T::remoteAndSync:
        return {S::remoteHost, S::cloudAccount, S::iCloudSync, S::crossDevice, S::historySync};
    case T::alerts:
        return {S::notifications, S::crossEcosystem};
    case T::privacy:
        return {S::macPermissions, S::presentationPrivacy};
    case T::mediaAndShortcuts:
        return {S::shortcuts, S::screenshots, S::imageCompression, S::videoCompression};
    case T::about:
        // The about block and the footer are listed like the others although they have no header:
        // preferencesSectionTitle() gives an empty string for both.
        return {S::updates, S::faqFeedback, S::about, S::footer};
    }
    return {};
}

// Returns an untranslated key, so a caller that shows it has to translate it first. Catalogue
// entries carry their own section text, and the search matches on that; a header reworded here
// does not change what a query finds.
const char* preferencesSectionTitle(PreferencesSectionID section)
{
    switch (section) {
    case S::notifications:
        return QT_TRANSLATE_NOOP("Quorvel", "Notifications & Smart Alerts");
    case S::crossEcosystem:
        return QT_TRANSLATE_NOOP("Quorvel", "Cross-Ecosystem Battery Alerts");
    case S::faqFeedback:
        return QT_TRANSLATE_NOOP("Quorvel", "Support & Feedback");
    case S::launchAtLogin:
        return QT_TRANSLATE_NOOP("Quorvel", "General");
    case S::menuBar:
        return QT_TRANSLATE_NOOP("Quorvel", "Panel Display");
    case S::modules:
        return QT_TRANSLATE_NOOP("Quorvel", "Visible Modules & Popover Tabs");
    case S::cardVisualization:
        return QT_TRANSLATE_NOOP("Quorvel", "Card Visualization");
    case S::remoteHost:
        return QT_TRANSLATE_NOOP("Quorvel", "Remote Control Host");
    case S::cloudAccount:
        return QT_TRANSLATE_NOOP("Quorvel", "This computer's account");
    case S::iCloudSync:
        return QT_TRANSLATE_NOOP("Quorvel", "Remote & Sync");
    case S::crossDevice:
        return QT_TRANSLATE_NOOP("Quorvel", "Other Devices' Usage Data");
    case S::historySync:
        return QT_TRANSLATE_NOOP("Quorvel", "History Sync");
    case S::macPermissions:
        return QT_TRANSLATE_NOOP("Quorvel", "System Permissions");
    case S::presentationPrivacy:
        return QT_TRANSLATE_NOOP("Quorvel", "Presentation Mode");
    case S::shortcuts:
        return QT_TRANSLATE_NOOP("Quorvel", "Keyboard Shortcuts");
    case S::screenshots:
        return QT_TRANSLATE_NOOP("Quorvel", "Screenshots");
    case S::imageCompression:
        return QT_TRANSLATE_NOOP("Quorvel", "Image Compression");
    case S::videoCompression:
        return QT_TRANSLATE_NOOP("Quorvel", "Recordings");
    case S::updates:
        return QT_TRANSLATE_NOOP("Quorvel", "Software Updates");
    // These share the empty result on purpose: the first two are drawn without a header, the other
    // three have no section in this window. They are spelled out so that the switch still names
    // every enumerator.
    case S::about:
    case S::footer:
    case S::appearanceAndDashboard:
    case S::remoteAndCloud:
    case S::setupAndPermissions:
        break;
    }
    // An empty string rather than null, so the result can be turned into a QString or compared
    // without a check.
    return "";
}

// The title alone would not be unique: "App Language" is listed for two sections, giving
// "launchAtLogin.App Language" and "appearanceAndDashboard.App Language". Built from the English
// key, the id stays the same when the interface language changes, but not when the title is
// reworded.
QString PreferencesSearchEntry::id() const
{
    return rawValue(sectionID) + QLatin1Char('.') + QString::fromUtf8(title);
}

// Returns the shared list itself, not a copy; the index relies on this when it keeps the addresses
// of entries. The list is filled during static initialisation, so it should not be read from the
// initialiser of a global in another source file.
const QList<PreferencesSearchEntry>& PreferencesSearchEntry::catalogue()
{
    return entries;
}

// The function is kept and called again at every rebuild(), so whatever it captures must outlive
// the index. It is also called during construction, so the translations should be loaded by then.
PreferencesSearchIndex::PreferencesSearchIndex(std::function<QString(const char*)> translate)
    : m_translate(std::move(translate))
{
    // An empty std::function throws when called, so the fallback has to be in place before
    // rebuild() runs.
    if (!m_translate)
        m_translate = [](const char* key) { return kit::tr(key); };
    rebuild();
}

// Used for the entries and for the query alike; a change to only one side would make matches fail
// silently.
QString PreferencesSearchIndex::fold(const QString& text)
{
    // Decomposition splits a letter from its marks, "ü" into "u" and a combining diaeresis, so
    // that the loop can drop the mark by its category. The compatibility form also turns
    // look-alikes into plain characters: the ligature "ﬁ" becomes "fi" and a no-break space an
    // ordinary space.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Works on single UTF-16 units. A character outside the basic plane comes as two
        // surrogates, neither of which counts as a mark, so both halves are copied in order and
        // the pair stays whole.
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        out.append(c);
    }
    // Case is folded after the marks are gone: "İ" has become "I" by now and folds to a plain "i".
    // Case folding does not depend on the locale, so "I" gives "i" under Turkish settings as well.
    return out.toCaseFolded();
}

// Makes the folded strings anew with the translations of the moment. The filter given to
// setOffered() is left as it is.
void PreferencesSearchIndex::rebuild()
{
    // Entries are appended below, so without this a second call would list every hit twice.
    m_entries.clear();
    for (const PreferencesSearchEntry& entry : PreferencesSearchEntry::catalogue()) {
        // Tests the platform and not whether macTab is empty, because "Leave a Review" is a phone
        // entry that does name a tab. What passes is marked mac or both, and each of those entries
        // has a tab to open.
        if (entry.platform == PreferencesSearchEntry::Platform::iOS)
            continue;
        // English and translated texts go in side by side, so an English word still finds its
        // setting under another interface language.
        const QStringList parts{QString::fromUtf8(entry.title), QString::fromUtf8(entry.section),
                                QString::fromUtf8(entry.keywords), m_translate(entry.title),
                                m_translate(entry.section)};
        // The parts are joined by a space, and query words never contain one, so no word can match
        // across the end of one part and the start of the next.
        m_entries.append({&entry, fold(parts.join(QLatin1Char(' ')))});
    }
}

// Needs no rebuild(): the filter is not stored in the index but asked during results(), so a new
// one counts from the next search. An empty function removes the filter.
void PreferencesSearchIndex::setOffered(std::function<bool(const PreferencesSearchEntry&)> offered)
{
    m_offered = std::move(offered);
}

// Compares every word with every offered entry, with no ranking. For example "mem swap" finds
// "High Swap Usage Alert": "swap" is in its title and "mem" is part of the keyword "memory".
QList<PreferencesSearchEntry> PreferencesSearchIndex::results(const QString& query) const
{
    // Static, so the pattern is made once and not at each keystroke's search.
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    // Folding comes before splitting, so a no-break space has already become an ordinary one and
    // separates words too. Empty parts are skipped because an empty word is contained in every
    // text; spaces around "cpu" therefore change nothing.
    QStringList words = fold(query).split(whiteSpace, Qt::SkipEmptyParts);
    QList<PreferencesSearchEntry> found;
    // all_of is true for an empty range, so without this return a blank query would list every
    // offered setting. A query of nothing but combining marks ends here as well.
    if (words.isEmpty())
        return found;
    for (const Folded& folded : m_entries) {
        // Asked before the words are compared, so the filter runs for each indexed entry at every
        // search with a word in it and should be quick.
        if (m_offered && !m_offered(*folded.entry))
            continue;
        // Plain substring tests: each word may sit in a different part of the text, and repeating
        // a word in the query changes nothing.
        const bool all = std::all_of(words.cbegin(), words.cend(),
                                     [&](const QString& word) { return folded.haystack.contains(word); });
        if (all)
            found.append(*folded.entry);
    }
    return found;
}

} // namespace quorvel
