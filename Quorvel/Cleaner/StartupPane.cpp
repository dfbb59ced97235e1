/*
 * Draws the startup section from a StartupPaneState and turns clicks into calls on it. The state's
 * changed() signal leads to refresh(), which compares the data with the copy it drew last and, on
 * a difference, clears the layout and builds the header, notes and rows anew. Widgets are
 * replaced, not updated, so a click that changes the data can tear down the button that sent it;
 * handlers that do so at once are therefore queued. Rows keep their own copies of the items, as
 * the list may be replaced before a click comes.
 */
#include "Quorvel/Cleaner/StartupPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/PowerControls.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {
// Height limit handed to cappedList() for the rows alone; the header and the failure note sit
// outside the capped part.
constexpr int startupListMaximumHeight = 220;
constexpr double fullRingItems = 25.0;
} // namespace

// Works from its arguments alone, so visible has to be the filtered list that belongs to data;
// refresh() takes both from the same state in one go.
StartupHeaderFigures StartupHeaderFigures::make(const StartupPaneData& data, const QList<StartupLaunchItem>& visible)
{
    StartupHeaderFigures f;
    f.scanBusy = data.isScanningStartup;
    // A running scan holds the ring at a fixed 0.75, whatever the list contains. Otherwise it
    // shows the share of 25: 5 visible items give 0.2, while 40 give 1.6, which is cut to 1.0.
    f.ring = data.isScanningStartup ? CleanerRingFigures{0.75, true}
                                    : CleanerRingFigures{std::min(1.0, double(visible.size()) / fullRingItems), false};
    f.scanText = data.isScanningStartup ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning\u2026"))
                                        : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Entries"));
    // Until a scan has ended there is nothing to count, and a zero would read as a result, so the
    // general title is used. The flag stays set afterwards: a rescan keeps the old list's counts
    // beside the busy ring.
    if (!data.hasScannedStartup) {
        f.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Startup & Login Items"));
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Inspect and toggle what starts at login"));
        return f;
    }
    // Counts among the visible items, so "Show system" moves both numbers. With 8 visible items, 5
    // of them enabled, the title says 8 and the subtitle 5.
    const auto enabled = std::count_if(visible.begin(), visible.end(), [](const StartupLaunchItem& item) { return item.isEnabled; });
    f.title = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Startup Items"), {QString::number(visible.size())});
    f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ enabled across login entries & services"), {QString::number(enabled)});
    return f;
}

// The state is held by reference and must outlive the pane. The first drawing is done here,
// because changed() reports later differences only.
StartupPane::StartupPane(StartupPaneState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("startupPane"));
    m_slot = column(this, 10);
    connect(&m_state, &StartupPaneState::changed, this, [this] { refresh(); });
    refresh(true);
}

// Redraws when the data differs from m_shown, or when forced. The comparison covers the busy flag
// too, so a rescan that finds the same list still redraws twice: once as the flag goes up and once
// as it comes down.
void StartupPane::refresh(bool force)
{
    // The status line shows the feedback; the pane redraws for the rest.
    StartupPaneData drawn = m_state.data();
    // Cleared in the copy, so that a state differing only in its feedback text compares equal and
    // leaves the widgets alone.
    drawn.startupFeedback.reset();
    if (!force && m_shown == drawn)
        return;
    // Keeps the copy without the feedback; with the feedback left in, the next comparison would
    // differ although nothing drawn here had changed.
    m_shown = drawn;
    clearLayout(m_slot);
    const QList<StartupLaunchItem> visible = m_state.visibleItems();
    m_slot->addWidget(makeHeader(StartupHeaderFigures::make(drawn, visible)));
    if (drawn.switchFailure)
        m_slot->addWidget(noteLine(QStringLiteral("switchFailure"), QStringLiteral("exclamationmark.triangle.fill"), StorageHue::orange,
                                   *drawn.switchFailure, false));
    // Three outcomes: rows if anything is visible, the note if a scan has ended and nothing is,
    // and neither before the first scan ends. Old rows stay up during a rescan, since the list is
    // replaced only when an answer arrives.
    if (!visible.isEmpty()) {
        auto* list = new QWidget;
        auto* rows = column(list, 6);
        for (const StartupLaunchItem& item : visible)
            rows->addWidget(makeRow(item));
        m_slot->addWidget(cappedList(list, startupListMaximumHeight, QStringLiteral("startupList")));
    } else if (drawn.hasScannedStartup) {
        m_slot->addWidget(noteLine(QStringLiteral("noStartupItems"), QStringLiteral("checkmark.circle.fill"), StorageHue::green,
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No third-party startup entries or services found.")), true));
    }
    // Takes up the spare height, so the card and the rows stay together at the top.
    m_slot->addStretch(1);
}

// Builds the card from the figures; the "Show system" position is the one value read straight from
// the state. The card is returned without a parent and gets one when refresh() adds it to m_slot.
QWidget* StartupPane::makeHeader(const StartupHeaderFigures& f)
{
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("startupHeader"));
    auto* c = column(card, 10, QMargins(12, 12, 12, 12));
    auto* summary = row(14);
    auto* ring = new CleanerRing(48, 5, QStringLiteral("bolt.badge.clock.fill"), StorageHue::orange);
    ring->setFigures(f.ring);
    summary->addWidget(ring);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new StorageText(f.title, paneFont(15, QFont::Bold), StorageHue::primary);
    title->setObjectName(QStringLiteral("headline"));
    texts->addWidget(title);
    auto* subtitle = new StorageText(f.subtitle, CardStyle::caption2(), StorageHue::secondary);
    subtitle->setObjectName(QStringLiteral("subline"));
    texts->addWidget(subtitle);
    summary->addLayout(texts, 1);
    summary->addWidget(new SectionInfoButton(CleanerSection::startup), 0, Qt::AlignVCenter);
    c->addLayout(summary);

    auto* controls = row(8);
    // Disabled while a scan runs, so a second one cannot be started from here. The state may still
    // start one itself, after a switch or a removal.
    auto* scan = button(QStringLiteral("scanStartup"), QStringLiteral("magnifyingglass"), f.scanText, false, StorageHue::orange,
                        !f.scanBusy, f.scanBusy);
    // Queued because scan() raises the busy flag and emits changed() at once, which rebuilds this
    // very button. Run from the event loop, the call comes after the click has been dealt with.
    connect(scan, &QAbstractButton::clicked, this, [this] { m_state.scan(); }, Qt::QueuedConnection);
    controls->addWidget(scan, 1);
    auto* showSystemRow = new ToggleRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show system")));
    SwitchToggle* showSystem = showSystemRow->toggle();
    showSystem->setObjectName(QStringLiteral("showSystem"));
    // Set before the connection is made, so that drawing the current value is not reported back as
    // a toggle by the user.
    showSystem->setChecked(m_state.data().showSystemStartupItems);
    // Queued like Scan: the new value changes the data and replaces this switch, which would
    // otherwise still be emitting its signal.
    connect(showSystem, &SwitchToggle::toggled, this, [this](bool on) { m_state.setShowSystem(on); }, Qt::QueuedConnection);
    controls->addWidget(showSystemRow);
    c->addLayout(controls);
    return card;
}

// Builds a row as a snapshot of the item. isSwitchable() decides its right end: a switch and a
// Trash button, or a badge that can't be clicked.
QWidget* StartupPane::makeRow(const StartupLaunchItem& item)
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 8});
    plate->setObjectName(QStringLiteral("startupRow-") + item.label);
    auto* r = row(8, QMargins(10, 6, 10, 6));

    QIcon icon;
    // The identifier may be missing and the icon service unset. Both leave the icon null, as does
    // a lookup that finds none, and all three cases end at the scope's symbol.
    if (item.bundleIdentifier && m_state.services().applicationIcon)
        icon = m_state.services().applicationIcon(*item.bundleIdentifier);
    if (!icon.isNull()) {
        auto* picture = new QLabel;
        picture->setObjectName(QStringLiteral("applicationIcon"));
        picture->setPixmap(icon.pixmap(16, 16, QIcon::Normal));
        picture->setFixedSize(16, 16);
        r->addWidget(picture, 0, Qt::AlignVCenter);
    } else {
        // As wide as the application picture above, so the names line up between rows with and
        // without an icon. The colour also tells whether the entry is enabled.
        auto* symbol = new StorageSymbol(item.scope == StartupItemScope::userAgent ? QStringLiteral("bolt.fill") : QStringLiteral("gearshape.2.fill"),
                                         11, item.isEnabled ? StorageHue::orange : StorageHue::secondary);
        symbol->setFixedWidth(16);
        r->addWidget(symbol, 0, Qt::AlignVCenter);
    }

    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* nameLine = row(4);
    auto* owner = new StorageText(item.ownerName, CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    owner->setObjectName(QStringLiteral("owner"));
    nameLine->addWidget(owner);
    QWidget* scope = badge(localizedTitle(item.scope), StorageHue::secondary, 0.06);
    scope->setObjectName(QStringLiteral("scopeBadge"));
    nameLine->addWidget(scope, 0, Qt::AlignVCenter);
    nameLine->addStretch(1);
    texts->addLayout(nameLine);
    QFont mono = paneFont(8.5);
    // The hint guides Qt to a fixed-width substitute where no family called "monospace" is found.
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(QStringLiteral("monospace"));
    texts->addWidget(new StorageText(item.label, mono, StorageHue::secondary));
    r->addLayout(texts, 1);

    auto* reveal = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 6});
    reveal->setObjectName(QStringLiteral("revealEntry"));
    reveal->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show in the file manager (%@)"), {item.displayPath(m_state.home())}));
    // The button holds a symbol and no text, so the tooltip also serves as its name for screen
    // readers.
    reveal->setAccessibleName(reveal->toolTip());
    auto* revealRow = row(0, QMargins(4, 4, 4, 4));
    revealRow->addWidget(new StorageSymbol(QStringLiteral("folder"), 10, StorageHue::secondary));
    reveal->setLayout(revealRow);
    // Called directly, since reveal() changes no data and so causes no redraw during the click.
    connect(reveal, &QAbstractButton::clicked, this, [this, item] { m_state.reveal(item); });
    r->addWidget(reveal, 0, Qt::AlignVCenter);

    if (StartupPaneState::isSwitchable(item)) {
        auto* toggle = new SwitchToggle;
        toggle->setObjectName(QStringLiteral("enabledSwitch"));
        toggle->setAccessibleName(item.ownerName);
        toggle->setChecked(item.isEnabled);
        // The switch shows the last scan's state; the rescan after the change moves it.
        connect(toggle, &QAbstractButton::clicked, this, [this, toggle, item](bool checked) {
            // The click has already flipped the toggle, so it is put back first. On an enabled
            // item, checked arrives as false: the switch returns to on, while false goes out as
            // the wish. Listening to clicked, not toggled, keeps this setChecked() from coming
            // back as another request.
            toggle->setChecked(item.isEnabled);
            m_state.setEnabled(item, checked);
        });
        r->addWidget(toggle, 0, Qt::AlignVCenter);
        auto* trash = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 6});
        trash->setObjectName(QStringLiteral("trashEntry"));
        trash->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move this startup entry to the Trash")));
        trash->setAccessibleName(trash->toolTip());
        auto* trashRow = row(0, QMargins(4, 4, 4, 4));
        trashRow->addWidget(new StorageSymbol(QStringLiteral("trash"), 10, StorageHue::red));
        trash->setLayout(trashRow);
        // Asks first: after this click is done.
        connect(trash, &QAbstractButton::clicked, this, [this, item] { m_state.requestTrash(item); }, Qt::QueuedConnection);
        r->addWidget(trash, 0, Qt::AlignVCenter);
    } else {
        auto* status = new StoragePlate(StoragePlateLook{StorageHue::primary, 0.05, std::nullopt, 0, -1});
        status->setObjectName(QStringLiteral("statusBadge"));
        // An item can be both protected and outside the user's scope; protection is tested first
        // and then gives the reason shown.
        status->setToolTip(item.isDesktopProtected ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Part of the desktop or this program"))
                                                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Requires administrator rights")));
        auto* statusRow = row(0, QMargins(5, 2, 5, 2));
        statusRow->addWidget(new StorageText(item.isEnabled ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active"))
                                                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disabled")),
                                             paneFont(8.5, QFont::DemiBold), StorageHue::secondary));
        status->setLayout(statusRow);
        r->addWidget(status, 0, Qt::AlignVCenter);
    }
    // The widgets gathered in r get the plate as their parent here, and with it their owner.
    plate->setLayout(r);
    return plate;
}

} // namespace quorvel
