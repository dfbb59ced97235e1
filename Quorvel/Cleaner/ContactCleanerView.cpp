/*
 * Shows the contacts cleaner as a stack of cards drawn afresh from ContactsPaneState. Clicks go to
 * that state as requests, and its changed signal leads to refresh, which clears the slot and
 * builds the cards again from the current data. The widgets therefore keep no results or ticks of
 * their own; the make functions read them from the state or take them as arguments. Showing the
 * view calls shown() on the state, while the constructor only draws what the state holds at the
 * start.
 */
#include "Quorvel/Cleaner/ContactCleanerView.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {

// Height limit in pixels given to cappedList for the list of groups and empty contacts. The
// summary card and status row lie outside that list, so it doesn't count them.
constexpr int resultsMaximumHeight = 360;

} // namespace

// Takes over the services and the callback that puts questions to the user, and moves both into a
// state object owned by this widget. The closing refresh is needed because no changed signal has
// arrived yet and the slot would otherwise stay empty.
ContactCleanerView::ContactCleanerView(ContactsPaneServices services, std::function<bool(const CleanerQuestion&)> ask, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("contactCleaner"));
    m_state = new ContactsPaneState(std::move(services), std::move(ask), this);
    auto* c = column(this, 12);
    // Only this inner layout is cleared on a refresh. The stretch added after it belongs to the
    // outer column, so it survives and keeps the cards at the top.
    m_slot = new QVBoxLayout;
    m_slot->setSpacing(12);
    c->addLayout(m_slot);
    c->addStretch(1);
    connect(m_state, &ContactsPaneState::changed, this, [this] { refresh(); });
    refresh();
}

// Runs on every show event, so shown() can be called many times for one view.
void ContactCleanerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_state->shown();
}

// Rebuilds all cards from the current data. Without authorization there is just the access card;
// with it, the summary and the results. The status row is added in both cases, so a message from a
// failed access request can be seen as well.
void ContactCleanerView::refresh()
{
    const ContactsPaneData& data = m_state->data();
    clearLayout(m_slot);
    if (!data.authorized()) {
        m_slot->addWidget(makeAccessCard());
    } else {
        m_slot->addWidget(makeSummaryCard());
        m_slot->addWidget(makeResults());
    }
    if (data.statusMessage)
        m_slot->addWidget(makeStatusRow());
}

// Covers every status that isn't authorized, in two variants: `unavailable` gets the warning
// symbol and an explanation, and any other status gets the introduction with an offer to scan.
QWidget* ContactCleanerView::makeAccessCard()
{
    const ContactsPaneData& data = m_state->data();
    auto* c = new QVBoxLayout;
    c->setSpacing(12);
    c->setContentsMargins(16, 16, 16, 16);
    const bool unavailable = data.authStatus == ContactAuthorizationStatus::unavailable;
    c->addWidget(new StorageSymbol(unavailable ? QStringLiteral("exclamationmark.triangle.fill")
                                               : QStringLiteral("person.2.crop.square.stack.fill"),
                                   30, unavailable ? StorageHue::orange : StorageHue::indigo),
                 0, Qt::AlignHCenter);
    auto* head = new StorageText(unavailable ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The address book is unavailable"))
                                             : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Duplicate & Empty Contacts Cleaner")),
                                 CardStyle::subheadline(QFont::Bold), StorageHue::primary);
    head->setObjectName(QStringLiteral("accessHeadline"));
    head->setAlignment(Qt::AlignCenter);
    c->addWidget(head);
    // Unavailable because the module that reads the address books is not
    // installed: which package to install; else that the service did not answer.
    const auto& notInstalled = m_state->services().notInstalled;
    // notInstalled is an optional callback, tested before the call and asked only in the
    // unavailable case. An empty answer from it counts the same as no callback, and the general
    // text below is used instead.
    QString text = unavailable && notInstalled ? notInstalled() : QString();
    if (text.isEmpty())
        text = unavailable ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "The contacts cleaner reads the address books of Evolution Data Server, the "
                                                           "desktop's contact service, which did not answer on this computer."))
                           : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Finds duplicate phone numbers, duplicate names, and empty contacts on this "
                                                           "computer. Nothing ever leaves it."));
    auto* body = new StorageText(text, CardStyle::caption(), StorageHue::secondary);
    body->setObjectName(QStringLiteral("accessText"));
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignCenter);
    c->addWidget(body);
    // Only the label differs between the variants. Both "Look Again" and "Scan" call
    // requestAccess, so the state decides what follows.
    QAbstractButton* b = button(QStringLiteral("contactsAccess"), QStringLiteral("magnifyingglass"),
                                unavailable ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Look Again")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan")),
                                true, StorageHue::indigo, true, false);
    // Queued, like the other clicks in this view, because the request may change the state and
    // make refresh clear the slot that holds this button. Run directly, that could happen while
    // the button is still handling its click.
    connect(b, &QAbstractButton::clicked, this, [this] { m_state->requestAccess(); }, Qt::QueuedConnection);
    c->addWidget(b);
    return cleanerParts::plate(QStringLiteral("contactsAccessCard"), StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 14}, c);
}

// Puts the title and subtitle worked out by the data next to the button for a new scan. It is also
// shown during a scan, when makeResults shows the spinner beneath it.
QWidget* ContactCleanerView::makeSummaryCard()
{
    const ContactsPaneData& data = m_state->data();
    auto* r = row(12, QMargins(12, 12, 12, 12));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    auto* title = new StorageText(data.summaryTitle(), CardStyle::subheadline(QFont::Bold), StorageHue::primary);
    title->setObjectName(QStringLiteral("summaryTitle"));
    texts->addWidget(title);
    auto* subtitle = new StorageText(data.summarySubtitle(), CardStyle::caption2(), StorageHue::secondary);
    subtitle->setObjectName(QStringLiteral("summarySubtitle"));
    texts->addWidget(subtitle);
    r->addLayout(texts, 1);
    // This local hides the member function refresh() for the rest of the function.
    auto* refresh = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.08, std::nullopt, 0, 7});
    refresh->setObjectName(QStringLiteral("contactsRefresh"));
    refresh->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scan Again")));
    refresh->setToolTip(refresh->accessibleName());
    // Blocked while a scan or a change to the contacts is under way, so this button can't start a
    // scan on top of either. It comes back with the rebuild that follows the next changed signal.
    refresh->setEnabled(!data.isScanning && !data.isMutating);
    auto* icon = row(0, QMargins(7, 6, 7, 6));
    icon->addWidget(new StorageSymbol(data.isScanning ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("arrow.clockwise"),
                                      12, StorageHue::primary));
    refresh->setLayout(icon);
    connect(refresh, &QAbstractButton::clicked, this, [this] { m_state->runScan(); }, Qt::QueuedConnection);
    r->addWidget(refresh, 0, Qt::AlignVCenter);
    return cleanerParts::plate(QStringLiteral("contactsSummary"), StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12}, r);
}

// Returns one of three widgets, tested in this order: the spinner during a scan, the card for an
// empty result, or the list. The scan test comes first so that an earlier or still empty result
// isn't presented as the outcome of the running scan.
QWidget* ContactCleanerView::makeResults()
{
    const ContactsPaneData& data = m_state->data();
    if (data.isScanning) {
        auto* r = row(8, QMargins(24, 24, 24, 24));
        r->addStretch(1);
        r->addWidget(new StorageSpinner(14), 0, Qt::AlignVCenter);
        r->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Scanning address book…")), CardStyle::caption(), StorageHue::secondary));
        r->addStretch(1);
        auto* box = new QWidget;
        box->setObjectName(QStringLiteral("contactsScanning"));
        box->setLayout(r);
        return box;
    }
    const ContactScanResult& result = data.scanResult;
    // Both lists must be empty. With no groups but three empty contacts the code goes on to the
    // list, which then has only its second part.
    if (result.duplicateGroups.isEmpty() && result.emptyContacts.isEmpty()) {
        auto* c = new QVBoxLayout;
        c->setSpacing(8);
        c->setContentsMargins(24, 24, 24, 24);
        c->addWidget(new StorageSymbol(QStringLiteral("checkmark.seal.fill"), 20, StorageHue::green), 0, Qt::AlignHCenter);
        auto* head = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No duplicates or empty cards")), CardStyle::subheadline(QFont::DemiBold),
                                     StorageHue::primary);
        head->setObjectName(QStringLiteral("panelTitle"));
        c->addWidget(head, 0, Qt::AlignHCenter);
        auto* text = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Your contacts are clean.")), CardStyle::caption(), StorageHue::secondary);
        c->addWidget(text, 0, Qt::AlignHCenter);
        return cleanerParts::plate(QStringLiteral("contactsClean"), StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 12}, c);
    }
    auto* list = new QWidget;
    auto* items = column(list, 10);
    if (!result.duplicateGroups.isEmpty()) {
        items->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Duplicate Groups")), CardStyle::caption(QFont::Bold),
                                         StorageHue::secondary));
        // The cards follow the order of the scan result; no sorting is done here.
        for (const ContactDuplicateGroup& group : result.duplicateGroups)
            items->addWidget(makeGroupCard(group));
    }
    if (!result.emptyContacts.isEmpty()) {
        auto* header = row(6, QMargins(0, 4, 0, 0));
        // The number replaces the %@ placeholder, so three entries read "Empty Contacts (3)" in
        // English. It counts what was found, not what is ticked.
        header->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Empty Contacts (%@)"), {QString::number(result.emptyContacts.size())}),
                                          CardStyle::caption(QFont::Bold), StorageHue::secondary));
        header->addStretch(1);
        // The label is chosen from the selection as it is now, but the click below calls
        // toggleAllEmpty in either case. Label and effect agree only as long as allEmptySelected
        // and toggleAllEmpty judge the selection alike.
        const QString all = data.allEmptySelected() ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Deselect All"))
                                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Select All"));
        auto* toggleAll = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, 5});
        toggleAll->setObjectName(QStringLiteral("selectAll"));
        toggleAll->setAccessibleName(all);
        auto* label = row(0, QMargins(4, 2, 4, 2));
        label->addWidget(new StorageText(all, paneFont(9.5, QFont::DemiBold), StorageHue::indigo));
        toggleAll->setLayout(label);
        connect(toggleAll, &QAbstractButton::clicked, this, [this] { m_state->toggleAllEmpty(); }, Qt::QueuedConnection);
        header->addWidget(toggleAll);
        items->addLayout(header);
        for (const ContactEntryItem& entry : result.emptyContacts)
            items->addWidget(makeEmptyRow(entry));
        // The button appears once at least one contact is ticked, and its number comes from the
        // selection: with five found and two ticked it says "Delete 2 Empty Contacts". It is
        // disabled while another change is running.
        if (!data.selectedEmptyIDs.isEmpty()) {
            QAbstractButton* remove = button(QStringLiteral("deleteEmpty"), QStringLiteral("trash"),
                                             kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Delete %@ Empty Contacts"),
                                               {QString::number(data.selectedEmptyIDs.size())}),
                                             true, StorageHue::red, !data.isMutating, false);
            // Passes no IDs along; the state uses its own selection at the time the queued call
            // runs.
            connect(remove, &QAbstractButton::clicked, this, [this] { m_state->requestDeleteSelectedEmpty(); }, Qt::QueuedConnection);
            items->addWidget(remove);
        }
    }
    return cappedList(list, resultsMaximumHeight, QStringLiteral("contactsList"));
}

// Shows one duplicate group with its match key, a detail text and a merge button. All merge
// buttons are disabled together while any change is running, because isMutating belongs to the
// whole pane and not to a group.
QWidget* ContactCleanerView::makeGroupCard(const ContactDuplicateGroup& group)
{
    auto* r = row(10, QMargins(10, 10, 10, 10));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* key = new StorageText(group.matchKey, CardStyle::subheadline(QFont::DemiBold), StorageHue::primary);
    key->setObjectName(QStringLiteral("matchKey"));
    texts->addWidget(key);
    auto* detail = new StorageText(ContactsPaneData::groupDetail(group), CardStyle::caption2(), StorageHue::secondary);
    detail->setObjectName(QStringLiteral("groupDetail"));
    // Wrapping lets the text use the second line allowed by the cap below. With a line spacing of
    // 14 pixels the cap is 14 * 2 + 2 = 30, so a group with a long detail text can't make its card
    // grow further.
    detail->setWordWrap(true);
    // At most two lines.
    detail->setMaximumHeight(detail->fontMetrics().lineSpacing() * 2 + 2);
    texts->addWidget(detail);
    r->addLayout(texts, 1);
    QAbstractButton* merge = button(QStringLiteral("merge"), QStringLiteral("person.2.crop.square.stack.fill"),
                                    kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Merge")), true, StorageHue::indigo, !m_state->data().isMutating, false);
    // The group is captured by value. The parameter refers to an element of the state's scan
    // result, which may have been replaced by the time the queued call runs.
    connect(merge, &QAbstractButton::clicked, this, [this, group] { m_state->requestMerge(group); }, Qt::QueuedConnection);
    r->addWidget(merge, 0, Qt::AlignVCenter);
    return cleanerParts::plate(QStringLiteral("group-") + group.id, StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 10}, r);
}

// Draws one empty contact with its tick. Whether it is ticked comes from selectedEmptyIDs, looked
// up by entry ID, so two contacts with the same name are kept apart as long as their IDs differ.
QWidget* ContactCleanerView::makeEmptyRow(const ContactEntryItem& entry)
{
    const bool ticked = m_state->data().selectedEmptyIDs.contains(entry.id);
    auto* r = row(8, QMargins(8, 8, 8, 8));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* name = new StorageText(entry.fullName, CardStyle::subheadline(QFont::Medium), StorageHue::primary);
    name->setObjectName(QStringLiteral("name"));
    texts->addWidget(name);
    texts->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No phone number or email")), CardStyle::caption2(), StorageHue::secondary));
    r->addLayout(texts, 1);
    auto* check = new StoragePlateButton(StoragePlateLook{StorageHue::veil, 0.0, std::nullopt, 0, -1});
    check->setObjectName(QStringLiteral("check"));
    // Being checkable, the button flips its own checked flag on a click, but the symbol inside is
    // chosen when the row is built. The drawn tick therefore follows the state's selection at the
    // next refresh.
    check->setCheckable(true);
    check->setChecked(ticked);
    check->setAccessibleName(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Tick")));
    auto* checkRow = row(0, QMargins(2, 2, 2, 2));
    checkRow->addWidget(new StorageSymbol(ticked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 17,
                                          ticked ? StorageHue::indigo : StorageHue::secondary));
    check->setLayout(checkRow);
    // Copies just the ID, since `entry` refers into the scan result and may be gone when the
    // queued call runs.
    connect(check, &QAbstractButton::clicked, this, [this, id = entry.id] { m_state->toggleEmpty(id); }, Qt::QueuedConnection);
    r->addWidget(check, 0, Qt::AlignVCenter);
    return cleanerParts::plate(QStringLiteral("empty-") + entry.id, StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 10}, r);
}

// Requires statusMessage to be set, as it is dereferenced below without a test; refresh checks it
// before calling.
QWidget* ContactCleanerView::makeStatusRow()
{
    const ContactsPaneData& data = m_state->data();
    auto* r = row(6, QMargins(6, 6, 6, 6));
    r->addWidget(new StorageSymbol(data.statusIsFailure ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("checkmark.circle.fill"),
                                   12, data.statusIsFailure ? StorageHue::orange : StorageHue::green),
                 0, Qt::AlignTop);
    // A failure colours both symbol and text orange. Otherwise only the symbol is green and the
    // text keeps the secondary hue.
    auto* text = new StorageText(*data.statusMessage, CardStyle::caption(), data.statusIsFailure ? StorageHue::orange : StorageHue::secondary);
    text->setObjectName(QStringLiteral("statusText"));
    text->setWordWrap(true);
    // The stretch gives the text the remaining width to wrap in, and the symbol stays aligned with
    // the top of a message that runs over several lines.
    r->addWidget(text, 1);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("contactsStatus"));
    box->setLayout(r);
    return box;
}

} // namespace quorvel
