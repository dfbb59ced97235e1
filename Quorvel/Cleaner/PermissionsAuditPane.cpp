/*
 * Draws the permissions audit: a header with a ring and buttons, notices, then one row per app
 * with a chip per permission. The permissions part of the tab's state signals a change, refresh
 * copies its data without the fields that are not drawn, and a difference from the last copy
 * rebuilds the column. The header, rows and chips read that copy, so it must be set before they
 * are made. Clicks go back to the permissions state once the click itself is over, while icons and
 * the link to the settings depend on what the tab's services offer.
 */
#include "Quorvel/Cleaner/PermissionsAuditPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {

// What an identifier of an app that is not installed may take in its row, beside the chips.
constexpr int identifierWidth = 140;

// The service's symbol, where our artwork has one.
QString chipSymbol(PermissionService service)
{
    // Accessibility gets a symbol of its own here; the other services use the one from icon().
    return service == PermissionService::accessibility ? QStringLiteral("person.crop.circle") : icon(service);
}

} // namespace

// Listens to the permissions part only, so changes in the tab's other sections do not reach this
// pane. The tab state is kept by reference and must outlive the pane.
PermissionsAuditPane::PermissionsAuditPane(CleanerTabState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("permissionsAuditPane"));
    m_slot = column(this, 10);
    connect(&m_state.permissions(), &PermissionsAuditPaneState::changed, this, [this] { refresh(); });
    refresh(true);
}

void PermissionsAuditPane::refresh(bool force)
{
    // The pending question and the revoke's busy flag change nothing drawn.
    CleanerPermissionsData drawn = m_state.permissions().data();
    // Cleared in the copy that is both compared and kept. When only a pending question or the
    // revoke flag changes, the copies are equal and the rows stay as they are.
    drawn.pendingRevokeAudit.reset();
    drawn.pendingRevokeService.reset();
    drawn.isRevokingPermission = false;
    if (!force && m_shown == drawn)
        return;
    // Stored before anything is built, because the builders dereference m_shown.
    m_shown = drawn;
    const CleanerPermissionsData& data = *m_shown;
    clearLayout(m_slot);
    m_slot->addWidget(makeHeader());
    // The notice needs a finished audit with access; before that the list of unchecked services
    // says nothing worth showing.
    if (data.hasFullDiskAccessForAudit && data.hasScannedPermissions && !data.unauditablePermissionServices.isEmpty())
        m_slot->addWidget(makeNotice());
    // Shown independently of the cases below, so a failure to open the settings can stand above
    // the rows as well as above the spinner.
    if (data.settingsFailure) {
        auto* failure = new StorageText(*data.settingsFailure, CardStyle::caption2(), StorageHue::red);
        failure->setObjectName(QStringLiteral("settingsFailure"));
        failure->setWordWrap(true);
        m_slot->addWidget(failure);
    }

    // The order of the cases matters. Missing access comes first, as no result can be expected
    // then; an unfinished first audit comes before the empty case, or its empty list would be
    // reported as "no app holds any".
    if (!data.hasFullDiskAccessForAudit) {
        auto* text = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This program cannot read the permissions now.")),
                                     CardStyle::caption2(), StorageHue::secondary);
        text->setObjectName(QStringLiteral("noAccessNotice"));
        m_slot->addWidget(text, 0, Qt::AlignHCenter);
    } else if (!data.hasScannedPermissions) {
        // Before the first check finishes.
        auto* spinner = new StorageSpinner(18);
        spinner->setObjectName(QStringLiteral("auditSpinner"));
        m_slot->addWidget(spinner, 0, Qt::AlignHCenter);
    } else if (data.permissionAudits.isEmpty()) {
        auto* empty = new StorageText(
            kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No sandboxed app holds any of these permissions. Apps outside a sandbox are "
                                                 "not restricted by the system, so they are not listed.")),
            CardStyle::caption2(), StorageHue::secondary);
        empty->setObjectName(QStringLiteral("auditEmpty"));
        empty->setWordWrap(true);
        empty->setAlignment(Qt::AlignHCenter);
        empty->setContentsMargins(20, 20, 20, 20);
        m_slot->addWidget(empty);
    } else {
        for (const AppPermissionAudit& audit : data.permissionAudits)
            m_slot->addWidget(makeRow(audit));
    }
    m_slot->addStretch(1);
}

QWidget* PermissionsAuditPane::makeHeader()
{
    const CleanerPermissionsData& data = *m_shown;
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("auditHeader"));
    auto* c = column(card, 10, QMargins(12, 12, 12, 12));
    auto* summary = row(14);
    // The ring stands at 0.75 with its second figure true while a scan runs, at 1.0 after a
    // finished one and at 0.0 before the first. A rescan therefore leaves the full ring until it
    // is done.
    auto* ring = new CleanerRing(48, 5, QStringLiteral("lock.shield.fill"), StorageHue::brown);
    ring->setFigures(data.isScanningPermissions ? CleanerRingFigures{0.75, true}
                                                : CleanerRingFigures{data.hasScannedPermissions ? 1.0 : 0.0, false});
    summary->addWidget(ring);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // Without both conditions the count below would stand for an audit that did not take place, so
    // the neutral title is used.
    const bool audited = data.hasScannedPermissions && data.hasFullDiskAccessForAudit;
    // Counts the listed audits in either mode; only the wording differs. Twelve entries read "12
    // apps scanned" with all apps shown and "12 apps with access" otherwise.
    const QString count = QString::number(data.permissionAudits.size());
    auto* headline = new StorageText(
        !audited ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "App Permissions Audit"))
        : data.showAllAppsInPermissionsAudit ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ apps scanned"), {count})
                                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ apps with access"), {count}),
        CardStyle::subheadline(QFont::Bold), StorageHue::primary);
    headline->setObjectName(QStringLiteral("auditHeadline"));
    texts->addWidget(headline);
    auto* subline = new StorageText(audited ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Camera, Microphone, Screen Recording & more"))
                                            : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "See which apps can access sensitive data")),
                                    CardStyle::caption2(), StorageHue::secondary);
    texts->addWidget(subline);
    summary->addLayout(texts, 1);
    summary->addWidget(new SectionInfoButton(CleanerSection::permissionsAudit), 0, Qt::AlignVCenter);
    c->addLayout(summary);

    // Without access a new audit could not read more, so neither button is made.
    if (data.hasFullDiskAccessForAudit) {
        const bool scanning = data.isScanningPermissions;
        auto* buttons = row(6);
        const bool all = data.showAllAppsInPermissionsAudit;
        // The label tells the present mode, not what a click will do. The button is disabled
        // during a scan, but the busy look is left to the rescan button.
        auto* showAll = button(QStringLiteral("showAllApps"), all ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("list.clipboard"),
                               all ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Showing All Apps"))
                                   : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show All Apps")),
                               false, StorageHue::brown, !scanning, false);
        showAll->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Also list installed apps that hold none of these permissions, not "
                                                                 "just ones that do.")));
        // Reads the flag when the handler runs instead of capturing the one drawn, so two clicks
        // in a row switch there and back. The flag is set before the audit is started, so that the
        // audit runs in the new mode.
        connect(showAll, &QAbstractButton::clicked, this, [this] {
            m_state.permissions().setShowAllAppsInPermissionsAudit(!m_state.permissions().data().showAllAppsInPermissionsAudit);
            m_state.permissions().refreshPermissionsAudit();
        }, Qt::QueuedConnection);
        buttons->addWidget(showAll, 1);
        auto* rescan = button(QStringLiteral("rescanPermissions"), QStringLiteral("arrow.clockwise"),
                              scanning ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning\u2026"))
                                       : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Rescan")),
                              false, StorageHue::brown, !scanning, scanning);
        // Queued like the other buttons here, because a change of the state rebuilds the header
        // this button belongs to.
        connect(rescan, &QAbstractButton::clicked, this, [this] { m_state.permissions().refreshPermissionsAudit(); }, Qt::QueuedConnection);
        buttons->addWidget(rescan, 1);
        c->addLayout(buttons);
    }
    return card;
}

// Explains the question mark chips. The link to the settings is added only where the services can
// open them; otherwise the notice is text alone.
QWidget* PermissionsAuditPane::makeNotice()
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::orange, 0.08, std::nullopt, 0, 12});
    plate->setObjectName(QStringLiteral("uncheckedNotice"));
    auto* r = row(10, QMargins(12, 12, 12, 12));
    auto* symbol = new StorageSymbol(QStringLiteral("eye.slash"), 14, StorageHue::orange);
    // A fixed width keeps the texts at the same distance from the edge, whatever the symbol's own
    // width.
    symbol->setFixedWidth(22);
    r->addWidget(symbol, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Some permissions cannot be checked now")),
                                     CardStyle::caption(QFont::DemiBold), StorageHue::primary));
    auto* text = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The desktop's permission store did not answer, so what sandboxed "
                                                                      "apps were granted there cannot be read. Those permissions are "
                                                                      "marked with a question mark.")),
                                 CardStyle::caption2(), StorageHue::secondary);
    text->setWordWrap(true);
    texts->addWidget(text);
    if (m_state.services().openPermissionSettings) {
        auto* open = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 4});
        open->setObjectName(QStringLiteral("openPermissionSettings"));
        auto* o = row(0);
        o->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Review in the desktop's settings")),
                                     CardStyle::caption2(QFont::DemiBold), StorageHue::blue));
        // Keeps the link text at the left of a button that is as wide as the texts above it.
        o->addStretch(1);
        open->setLayout(o);
        connect(open, &QAbstractButton::clicked, this, [this] { m_state.permissions().openPermissionSettings(); }, Qt::QueuedConnection);
        texts->addWidget(open);
    }
    r->addLayout(texts, 1);
    plate->setLayout(r);
    return plate;
}

// Builds a row from left to right: icon, name, chips. The texts give way when the row gets narrow,
// so the chips stay whole. An audit without an appURL is treated as an app that is not installed
// and gets a second line with its identifier.
QWidget* PermissionsAuditPane::makeRow(const AppPermissionAudit& audit)
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
    plate->setObjectName(QStringLiteral("auditRow"));
    // All rows share one object name, so the identifier is kept as a property to tell them apart.
    plate->setProperty("bundleIdentifier", audit.bundleIdentifier);
    auto* r = row(10, QMargins(10, 10, 10, 10));
    // An installed application's own icon where the desktop has one.
    const QIcon installedIcon = audit.appURL && m_state.services().applicationIcon
                                    ? m_state.services().applicationIcon(audit.bundleIdentifier)
                                    : QIcon();
    // A null icon means the app is not installed, the services offer no icons or none was found.
    // The first case gets a question mark, the other two the general app symbol.
    if (!installedIcon.isNull()) {
        auto* picture = new QLabel;
        picture->setObjectName(QStringLiteral("appIcon"));
        picture->setPixmap(installedIcon.pixmap(26, 26));
        // The same 26 by 26 pixels as the symbol in the other branch, so the names line up.
        picture->setFixedSize(26, 26);
        r->addWidget(picture, 0, Qt::AlignVCenter);
    } else {
        auto* appIcon = new StorageSymbol(audit.appURL ? QStringLiteral("app.fill") : QStringLiteral("questionmark.circle"), 18,
                                          audit.appURL ? StorageHue::brown : StorageHue::secondary);
        appIcon->setFixedSize(26, 26);
        r->addWidget(appIcon, 0, Qt::AlignVCenter);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* name = new StorageText(audit.guessedDisplayName(), CardStyle::caption(QFont::DemiBold), StorageHue::primary);
    name->setObjectName(QStringLiteral("auditName"));
    // The name comes with the app, so it is shown literally and not read as rich text.
    name->setTextFormat(Qt::PlainText);
    // Takes the text's own width out of the layout's reckoning. Otherwise a long name would widen
    // the row and push the chips out of view; this way it gets the room that is left.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    name->setMinimumWidth(1);
    texts->addWidget(name);
    if (!audit.appURL) {
        // A long identifier is shortened in its middle, so "Not installed" stays in sight.
        const QFont small = paneFont(8);
        // Measured in the font the line is drawn in, or the cut would not fit. An identifier 300
        // pixels wide is shortened to at most 140, one of 100 stays whole.
        const QString identifier = QFontMetrics(small).elidedText(audit.bundleIdentifier, Qt::ElideMiddle, identifierWidth);
        auto* missing = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ \u00b7 Not installed"), {identifier}), small,
                                        StorageHue::secondary);
        missing->setObjectName(QStringLiteral("notInstalled"));
        // Carries the whole identifier, since the line may show a shortened one.
        missing->setToolTip(audit.bundleIdentifier);
        missing->setTextFormat(Qt::PlainText);
        // As for the name above: the line yields to the chips instead of widening the row.
        missing->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        missing->setMinimumWidth(1);
        texts->addWidget(missing);
    }
    r->addLayout(texts, 1);
    r->addSpacing(8);

    auto* chips = row(4);
    // All three conditions are needed. An app outside a sandbox that holds a grant still gets
    // chips, so the grant can be revoked, and a sandboxed app without grants gets its "no access"
    // chips.
    if (m_shown->showAllAppsInPermissionsAudit && !audit.isSandboxed && audit.grantedServices.isEmpty()) {
        // Nothing restricts an app outside a sandbox: "no access" chips would say the opposite.
        QWidget* b = badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not sandboxed: unrestricted")), StorageHue::secondary, 0.12);
        b->setObjectName(QStringLiteral("unrestrictedBadge"));
        chips->addWidget(b, 0, Qt::AlignVCenter);
    } else {
        // With all apps shown each service has a chip, so the chips of the rows stand in the same
        // order and number. Otherwise only the services the app holds appear.
        for (PermissionService service : allCases<PermissionService>())
            if (m_shown->showAllAppsInPermissionsAudit || audit.holds(service))
                chips->addWidget(makeChip(audit, service), 0, Qt::AlignVCenter);
    }
    r->addLayout(chips);
    plate->setLayout(r);
    return plate;
}

// Gives one of three chips: a button for a granted permission, or a plain plate for one that could
// not be checked or is not held. The audit is copied into the click handler, because the reference
// points into m_shown, which a refresh may replace before the queued click runs.
QWidget* PermissionsAuditPane::makeChip(const AppPermissionAudit& audit, PermissionService service)
{
    const QString serviceName = label(service);
    // Tested before the unchecked services, so a permission known to be held can be revoked even
    // if its service is also listed as unchecked.
    if (audit.holds(service)) {
        auto* chip = new StoragePlateButton(StoragePlateLook{StorageHue::brown, 0.85, std::nullopt, 0, -1});
        chip->setObjectName(QStringLiteral("grantedChip-") + rawValue(service));
        // The size of the plain chips below, so chips of different kinds stay in line.
        chip->setFixedSize(22, 22);
        chip->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Revoke %@ access"), {serviceName}));
        // The chip shows a symbol and no text, so assistive tools need the name given here.
        chip->setAccessibleName(chip->toolTip());
        auto* c = row(0);
        c->addWidget(new StorageSymbol(chipSymbol(service), 10, StorageHue::white), 0, Qt::AlignCenter);
        chip->setLayout(c);
        // Asks first: after this click is done.
        connect(chip, &QAbstractButton::clicked, this, [this, audit, service] { m_state.permissions().requestRevoke(audit, service); },
                Qt::QueuedConnection);
        return chip;
    }
    // Keeps "could not be read" apart from "no access"; showing the second for the first would
    // claim something the audit did not find out.
    const bool unchecked = m_shown->unauditablePermissionServices.contains(service);
    auto* chip = new StoragePlate(unchecked ? StoragePlateLook{StorageHue::veil, 0.0, StorageHue::veil, 0.15, -1}
                                            : StoragePlateLook{StorageHue::veil, 0.06, StorageHue::veil, 0.08, -1});
    // The prefix tells the two plain kinds apart, and the service's raw value names the chip
    // within its row.
    chip->setObjectName((unchecked ? QStringLiteral("uncheckedChip-") : QStringLiteral("noAccessChip-")) + rawValue(service));
    chip->setFixedSize(22, 22);
    chip->setToolTip(unchecked ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@: Cannot be checked now"), {serviceName})
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@: no access"), {serviceName}));
    auto* c = row(0);
    // An unchecked chip shows the question mark in place of the service's symbol, so only its
    // tooltip says which permission it stands for.
    c->addWidget(new StorageSymbol(unchecked ? QStringLiteral("questionmark.circle") : chipSymbol(service), 9, StorageHue::secondary),
                 0, Qt::AlignCenter);
    chip->setLayout(c);
    return chip;
}

} // namespace quorvel
