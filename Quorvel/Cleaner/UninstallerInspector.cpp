/*
 * Shows the app picked in the uninstaller: who it is, when it was installed and last used, whether
 * it runs, its associated files with their ticks, and the buttons to cancel, reset or remove it.
 * The widgets are rebuilt from UninstallerState on each changed signal, so ticks, totals, failures
 * and busy labels come from the same data. Clicks go back to the state as queued calls and come
 * round again through changed. The section builders rely on refresh having checked that an app is
 * selected.
 */
#include "Quorvel/Cleaner/UninstallerInspector.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/UninstallerState.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {

// The file list grows with its rows up to this height and scrolls beyond it, so a long list does
// not push the buttons out of the sheet.
constexpr int filesMaximumHeight = 200;
// What a file row's texts may take beside the ticks and the size, in the sheet's width.
constexpr int rowTextWidth = 250;

// A filled action button: symbol and text in white on `tint`.
QAbstractButton* actionButton(const QString& objectName, const QString& symbol, const QString& text, StorageHue tint,
                              bool enabled)
{
    // Only the look and the enabled state are set here; the caller connects the click and puts the
    // button in a layout, which gives it a parent.
    auto* b = new StoragePlateButton(StoragePlateLook{tint, 0.9, std::nullopt, 0, 8});
    b->setObjectName(objectName);
    b->setAccessibleName(text);
    auto* r = row(4, QMargins(11, 7, 11, 7));
    r->addWidget(new StorageSymbol(symbol, 10, StorageHue::white), 0, Qt::AlignVCenter);
    r->addWidget(new StorageText(text, CardStyle::caption(QFont::Bold), StorageHue::white));
    b->setLayout(r);
    // A disabled Qt button emits no clicked, so this flag alone keeps an action from being started
    // by its button.
    b->setEnabled(enabled);
    return b;
}

} // namespace

UninstallerInspector::UninstallerInspector(UninstallerState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("appInspector"));
    m_slot = column(this, 12, QMargins(16, 16, 16, 16));
    connect(&m_state, &UninstallerState::changed, this, [this] { refresh(); });
    // An app may already be selected when the inspector is created, and no changed signal would
    // follow for it.
    refresh();
}

void UninstallerInspector::refresh()
{
    // Cleared before the test for a selected app, so closing the inspector leaves no rows of the
    // previous app behind.
    clearLayout(m_slot);
    const UninstallerData& d = m_state.data();
    if (!d.selectedApp) {
        m_slot->addStretch(1);
        return;
    }
    const InstalledAppEntry& app = *d.selectedApp;
    // Taken once, so the installed and last used texts are worked out against the same moment.
    const Date now = m_state.now();
    m_slot->addWidget(makeHeader());
    auto* dates = row(12, QMargins(4, 0, 4, 0));
    dates->addWidget(new StorageSymbol(QStringLiteral("arrow.down.circle"), 9, StorageHue::secondary), 0, Qt::AlignVCenter);
    dates->addWidget(new StorageText(app.installedDateFormatted(now), paneFont(9.5, QFont::Medium), StorageHue::secondary));
    dates->addStretch(1);
    dates->addWidget(new StorageSymbol(QStringLiteral("clock"), 9, StorageHue::secondary), 0, Qt::AlignVCenter);
    dates->addWidget(new StorageText(app.lastUsedFormatted(now), paneFont(9.5, QFont::Medium), StorageHue::secondary));
    m_slot->addLayout(dates);
    if (app.isRunning)
        m_slot->addWidget(makeRunningNotice());
    // During the search the drawing stops after this line of text. The file list and the buttons
    // are left out, so nothing can be reset or removed on the basis of an incomplete list.
    if (d.isScanningAssociatedFiles) {
        auto* searching = new QWidget;
        searching->setObjectName(QStringLiteral("searchingFiles"));
        auto* r = new QHBoxLayout(searching);
        r->setContentsMargins(20, 20, 20, 20);
        r->setSpacing(8);
        r->addStretch(1);
        r->addWidget(new StorageSpinner(12), 0, Qt::AlignVCenter);
        r->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Searching the home folder for its files…")),
                                     CardStyle::caption(), StorageHue::secondary));
        r->addStretch(1);
        m_slot->addWidget(searching);
        m_slot->addStretch(1);
        return;
    }
    m_slot->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Associated Files")), CardStyle::caption(QFont::Bold),
                                      StorageHue::secondary));
    m_slot->addWidget(makeFiles());
    // Takes up the spare height, so the buttons sit at the bottom however few files there are.
    m_slot->addStretch(1);
    m_slot->addWidget(makeButtons());
}

QWidget* UninstallerInspector::makeHeader()
{
    // Dereferenced without a test: refresh calls this only after it has found an app selected. The
    // reference points into the state's data, so it is used while drawing and not kept in a
    // handler.
    const InstalledAppEntry& app = *m_state.data().selectedApp;
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 10});
    card->setObjectName(QStringLiteral("inspectorHeader"));
    auto* r = row(12, QMargins(12, 12, 12, 12));
    // The icon function may be unset or return an empty icon; both end in the symbol below.
    const QIcon icon = m_state.services().icon ? m_state.services().icon(app) : QIcon();
    if (!icon.isNull()) {
        auto* picture = new QLabel;
        picture->setPixmap(icon.pixmap(36, 36));
        picture->setFixedSize(36, 36);
        r->addWidget(picture, 0, Qt::AlignVCenter);
    } else {
        r->addWidget(new StorageSymbol(QStringLiteral("app.badge.fill"), 30, StorageHue::secondary), 0, Qt::AlignVCenter);
    }
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* title = new StorageText(app.name, CardStyle::body(QFont::DemiBold), StorageHue::primary);
    title->setObjectName(QStringLiteral("inspectorName"));
    names->addWidget(title);
    // With the identifier org.example.app and version 2.1, the line reads "org.example.app   ·
    // v2.1". An app without a version shows the identifier alone, with no trailing dot.
    QString identity = app.bundleIdentifier;
    if (!app.version.isEmpty())
        identity += QStringLiteral("   ") + kit::tr(QT_TRANSLATE_NOOP("Quorvel", "· v%@"), {app.version});
    auto* id = new StorageText(identity, CardStyle::caption2(), StorageHue::secondary);
    id->setObjectName(QStringLiteral("inspectorIdentity"));
    names->addWidget(id);
    r->addLayout(names, 1);
    auto* totals = new QVBoxLayout;
    totals->setSpacing(2);
    // Both totals are asked from the state on each rebuild rather than kept here, so they follow
    // the ticks drawn in the file list.
    auto* total = new StorageText(Format::bytes(m_state.selectedBytes()), CardStyle::body(QFont::DemiBold), StorageHue::mint);
    total->setObjectName(QStringLiteral("selectedTotal"));
    total->setAlignment(Qt::AlignRight);
    totals->addWidget(total);
    auto* count = new StorageText(kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "%n files selected"), m_state.selectedCount()),
                                  CardStyle::caption2(), StorageHue::secondary);
    count->setObjectName(QStringLiteral("selectedCount"));
    count->setAlignment(Qt::AlignRight);
    totals->addWidget(count);
    r->addLayout(totals);
    // Installing the layout last gives the widgets added above their parent, the card, in one go.
    card->setLayout(r);
    return card;
}

QWidget* UninstallerInspector::makeRunningNotice()
{
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::orange, 0.1, StorageHue::orange, 0.25, 8});
    plate->setObjectName(QStringLiteral("runningNotice"));
    auto* r = row(8, QMargins(8, 8, 8, 8));
    r->addWidget(new StorageSymbol(QStringLiteral("bolt.circle.fill"), 15, StorageHue::orange), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Active Running Process Detected")),
                                     paneFont(10, QFont::Bold), StorageHue::orange));
    auto* detail = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The application is running. It is asked to quit before anything is removed.")),
                                   paneFont(8.5), StorageHue::secondary);
    detail->setWordWrap(true);
    texts->addWidget(detail);
    r->addLayout(texts, 1);
    auto* quit = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.08, StorageHue::veil, 0.2, 6});
    quit->setObjectName(QStringLiteral("quitProcess"));
    auto* quitRow = row(0, QMargins(8, 4, 8, 4));
    quitRow->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quit Process")), paneFont(9.5, QFont::DemiBold),
                                       StorageHue::primary));
    quit->setLayout(quitRow);
    // Queued, so the state acts after the button has finished handling its click. The action may
    // emit changed, and refresh would then clear this very button away.
    connect(quit, &QAbstractButton::clicked, this, [this] { m_state.quitSelectedApp(); }, Qt::QueuedConnection);
    r->addWidget(quit, 0, Qt::AlignVCenter);
    plate->setLayout(r);
    return plate;
}

QWidget* UninstallerInspector::makeFiles()
{
    const UninstallerData& d = m_state.data();
    const QString home = m_state.homeFolder();
    auto* list = new QWidget;
    auto* rows = column(list, 6);
    // Each file is one wide button, so a click anywhere on the row toggles it. The circle is a
    // picture of isSelected and not a control; it changes when the row is rebuilt.
    for (const AssociatedFileEntry& entry : d.appAssociatedFiles) {
        auto* button = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 6});
        button->setObjectName(QStringLiteral("fileRow-") + entry.id);
        button->setAccessibleName(entry.name);
        auto* r = row(8, QMargins(6, 6, 6, 6));
        r->addWidget(new StorageSymbol(entry.isSelected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 12,
                                       entry.isSelected ? StorageHue::mint : StorageHue::secondary),
                     0, Qt::AlignVCenter);
        auto* kind = new StorageSymbol(icon(entry.type), 10, StorageHue::secondary);
        kind->setFixedWidth(14);
        r->addWidget(kind, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        // The text is measured with the same font it is drawn in. With another font the cut would
        // come at the wrong place and the row could outgrow its width.
        texts->addWidget(new StorageText(QFontMetrics(CardStyle::caption2(QFont::DemiBold)).elidedText(entry.name, Qt::ElideMiddle, rowTextWidth),
                                         CardStyle::caption2(QFont::DemiBold), StorageHue::primary));
        // A long path is shortened in its middle, so the size keeps its place.
        const QFont small = paneFont(8.5);
        const QString whereText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ · %@"), {displayName(entry.type), entry.displayPath(home)});
        auto* where = new StorageText(QFontMetrics(small).elidedText(whereText, Qt::ElideMiddle, rowTextWidth), small,
                                      StorageHue::secondary);
        where->setToolTip(whereText);
        texts->addWidget(where);
        // One lookup gives both the test and the reason. The rows are keyed by file id, so a
        // failure stays with its file whatever the order of the list.
        if (const auto failure = d.failedRows.constFind(entry.id); failure != d.failedRows.cend()) {
            auto* why = new StorageText(*failure, paneFont(8.5, QFont::DemiBold), StorageHue::red);
            why->setObjectName(QStringLiteral("rowFailure"));
            // The reason wraps within the row rather than widening the list.
            why->setWordWrap(true);
            // In a Qt layout an explicit minimum replaces the minimum size hint, which for wrapped
            // text still has room for long words. It is 1 and not 0 because zero counts as unset.
            why->setMinimumWidth(1);
            texts->addWidget(why);
        }
        r->addLayout(texts, 1);
        r->addWidget(new StorageText(Format::bytes(entry.sizeBytes), paneFont(10, QFont::DemiBold), StorageHue::primary), 0,
                     Qt::AlignVCenter);
        button->setLayout(r);
        // A copy for the handler, which runs after this loop is over, when the entry may already
        // have been replaced in the state's list.
        const QString id = entry.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] { m_state.toggleAssociatedFile(id); }, Qt::QueuedConnection);
        rows->addWidget(button);
    }
    auto* scroll = new CardScrollArea;
    scroll->setObjectName(QStringLiteral("fileList"));
    // The rows' layout has to be in place by now, as QScrollArea asks for. The scroll area takes
    // ownership of the list.
    scroll->setWidget(list);
    // The list takes the width of the viewport, and the sideways bar is off, so anything wider
    // would be cut off. This is why the names and paths are shortened above.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns background filling on for its widget, so this must come after
    // it; set earlier it would be undone, and the list would paint over the sheet.
    list->setAutoFillBackground(false);
    scroll->setMaximumHeight(filesMaximumHeight);
    // A list 90 high gets a minimum of 90 and is shown whole. One 540 high gets 200, equal to the
    // maximum, so its height is fixed and it scrolls.
    scroll->setMinimumHeight(std::min(filesMaximumHeight, list->sizeHint().height()));
    return scroll;
}

QWidget* UninstallerInspector::makeButtons()
{
    const UninstallerData& d = m_state.data();
    // Either action blocks both buttons, so a reset and an uninstall cannot be started on top of
    // each other from here. Cancel is not tied to this flag.
    const bool busy = d.isResettingApp || d.isUninstalling;
    auto* bar = new QWidget;
    auto* r = new QHBoxLayout(bar);
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(8);
    auto* cancel = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.08, StorageHue::veil, 0.2, 8});
    cancel->setObjectName(QStringLiteral("inspectorCancel"));
    auto* cancelRow = row(0, QMargins(11, 7, 11, 7));
    cancelRow->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), CardStyle::caption(), StorageHue::primary));
    cancel->setLayout(cancelRow);
    connect(cancel, &QAbstractButton::clicked, this, [this] { m_state.closeInspector(); }, Qt::QueuedConnection);
    r->addWidget(cancel);
    r->addStretch(1);
    // Needs at least one entry in tickedDataRows, while Move to Trash goes by selectedCount. With
    // one file ticked and no ticked data rows, the trash button is on and this one is off.
    auto* reset = actionButton(QStringLiteral("resetApp"),
                               d.isResettingApp ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("arrow.clockwise"),
                               d.isResettingApp ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Resetting…"))
                                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Reset App")),
                               StorageHue::orange, !busy && !m_state.tickedDataRows().isEmpty());
    connect(reset, &QAbstractButton::clicked, this, [this] { m_state.resetSelectedApp(); }, Qt::QueuedConnection);
    r->addWidget(reset);
    // The label and symbol follow isUninstalling alone. During a reset this button is disabled but
    // still reads Move to Trash, so only the action that is running announces itself.
    auto* trash = actionButton(QStringLiteral("moveToTrash"),
                               d.isUninstalling ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("trash.fill"),
                               d.isUninstalling ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Uninstalling…"))
                                                : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Move to Trash")),
                               StorageHue::red, !busy && m_state.selectedCount() > 0);
    connect(trash, &QAbstractButton::clicked, this, [this] { m_state.uninstallSelectedApp(); }, Qt::QueuedConnection);
    r->addWidget(trash);
    return bar;
}

} // namespace quorvel
