/*
 * Builds the browser privacy section from its state object and holds no choices of its own. Each
 * `changed` signal leads to refresh, which compares the state's data with what was last shown and,
 * if they differ, rebuilds the controls, the browser list and the feedback line from scratch.
 * Clicks go the other way: they call the state, whose next signal brings the new look back. Since
 * a rebuild replaces the very button that was clicked, all click connections are queued.
 */
#include "Quorvel/Cleaner/BrowserPrivacyPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {
constexpr int privacyListMaximumHeight = 260;

StorageText* smallLabel(const QString& text)
{
    // Made without a parent, as are the other parts here; the layout that takes a widget in gives
    // it its parent.
    return new StorageText(text, paneFont(9, QFont::Bold, 0.5), StorageHue::secondary);
}

// A capsule button: a symbol and a text, filled `hue` at `opacity`.
QAbstractButton* chip(const QString& objectName, const QString& symbol, const QString& text, StorageHue hue, double opacity, StorageHue ink)
{
    auto* b = new StoragePlateButton(StoragePlateLook{hue, opacity, std::nullopt, 0, -1});
    b->setObjectName(objectName);
    // The visible text belongs to a child widget and the button's own text stays empty, so the
    // name has to be set for screen readers.
    b->setAccessibleName(text);
    auto* r = row(4, QMargins(8, 5, 8, 5));
    if (!symbol.isEmpty())
        r->addWidget(new StorageSymbol(symbol, 10, ink), 0, Qt::AlignVCenter);
    r->addWidget(new StorageText(text, paneFont(10, QFont::DemiBold), ink));
    b->setLayout(r);
    return b;
}
} // namespace

BrowserPrivacyPane::BrowserPrivacyPane(BrowserPrivacyPaneState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("browserPrivacyPane"));
    m_slot = column(this, 10);
    connect(&m_state, &BrowserPrivacyPaneState::changed, this, [this] { refresh(); });
    // Forced, so the first build takes place whatever the comparison with m_shown would say.
    refresh(true);
}

// A signal that leaves the data equal to m_shown changes nothing, which spares the widgets on
// screen. Otherwise the whole column is rebuilt; widgets are not updated in place, so no pointer
// to one may be kept across a refresh.
void BrowserPrivacyPane::refresh(bool force)
{
    const BrowserPrivacyPaneData& data = m_state.data();
    if (!force && m_shown == data)
        return;
    m_shown = data;
    // Must come before the new parts are added, or they would be appended below the old ones.
    clearLayout(m_slot);
    m_slot->addWidget(makeControls());
    // Null means there is nothing to say about browsers yet, and the section is left out.
    if (QWidget* browsers = makeBrowsers())
        m_slot->addWidget(browsers);
    // Whether there is a line at all depends on the optional text; the failed flag only picks its
    // symbol and colour.
    if (data.privacyFeedback)
        m_slot->addWidget(noteLine(QStringLiteral("privacyFeedback"),
                                   data.privacyFeedbackFailed ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("checkmark.circle.fill"),
                                   data.privacyFeedbackFailed ? StorageHue::orange : StorageHue::green, *data.privacyFeedback, false));
    // Takes up the spare height, so the parts stay together at the top.
    m_slot->addStretch(1);
}

// Builds the upper card: the title row, the category chips, the time range segments and, when the
// state asks for it, the note on cookies. Selected looks are fixed here from the data, so a new
// choice becomes visible through the next rebuild.
QWidget* BrowserPrivacyPane::makeControls()
{
    const BrowserPrivacyPaneData& data = m_state.data();
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("privacyControls"));
    auto* c = column(card, 10, QMargins(12, 12, 12, 12));
    auto* header = row(10);
    auto* badgeCircle = new StoragePlate(StoragePlateLook{StorageHue::pink, 0.15, std::nullopt, 0, -1});
    badgeCircle->setFixedSize(44, 44);
    auto* badgeRow = row(0);
    badgeRow->addWidget(new StorageSymbol(QStringLiteral("hand.raised.slash.fill"), 18, StorageHue::pink), 0, Qt::AlignCenter);
    badgeCircle->setLayout(badgeRow);
    header->addWidget(badgeCircle);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Browser Privacy Cleaner")), CardStyle::subheadline(QFont::Bold),
                                     StorageHue::primary));
    auto* subtitle = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Erases history, cookies & cache — no Trash, no undo")),
                                     CardStyle::caption2(), StorageHue::secondary);
    subtitle->setWordWrap(true);
    texts->addWidget(subtitle);
    header->addLayout(texts, 1);
    header->addWidget(new SectionInfoButton(CleanerSection::browserPrivacy), 0, Qt::AlignVCenter);
    c->addLayout(header);

    c->addWidget(smallLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "CATEGORIES"))));
    auto* chips = row(6);
    for (PrivacyDataCategory category : allCases<PrivacyDataCategory>()) {
        const bool on = data.privacySelectedCategories.contains(category);
        // A chosen category differs in three ways: a check mark for the empty circle, pink for the
        // neutral hue, and a plate at 0.18 instead of 0.06.
        auto* b = chip(QStringLiteral("category-") + rawValue(category), on ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
                       displayName(category), on ? StorageHue::pink : StorageHue::veil, on ? 0.18 : 0.06,
                       on ? StorageHue::pink : StorageHue::secondary);
        // Queued, because toggling can set off a refresh that takes this chip away; a direct call
        // would do so while the chip is still handling its click. With the pane as context, Qt
        // drops the call if the pane goes first.
        connect(b, &QAbstractButton::clicked, this, [this, category] { m_state.toggleCategory(category); }, Qt::QueuedConnection);
        chips->addWidget(b);
    }
    chips->addStretch(1);
    c->addLayout(chips);

    c->addWidget(smallLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "TIME RANGE"))));
    auto* segments = row(4);
    for (PrivacyTimeRange range : allCases<PrivacyTimeRange>()) {
        // One range is in force at a time, so this is a comparison with a single value, where the
        // categories above are looked up in a set of choices.
        const bool on = range == data.privacyTimeRange;
        auto* segment = new StoragePlateButton(on ? StoragePlateLook{StorageHue::pink, 0.85, std::nullopt, 0, 6}
                                                  : StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 6});
        segment->setObjectName(QStringLiteral("range-") + rawValue(range));
        segment->setCheckable(true);
        segment->setChecked(on);
        segment->setAccessibleName(displayName(range));
        auto* r = row(0, QMargins(6, 5, 6, 5));
        auto* label = new StorageText(displayName(range), paneFont(9.5, on ? QFont::Bold : QFont::Normal), on ? StorageHue::white : StorageHue::primary);
        label->setAlignment(Qt::AlignCenter);
        r->addWidget(label, 1);
        segment->setLayout(r);
        connect(segment, &QAbstractButton::clicked, this, [this, range] { m_state.setTimeRange(range); }, Qt::QueuedConnection);
        // The same stretch for each segment spreads them over the full width of the card, unlike
        // the chips, which are pushed to the left by a stretch at their end.
        segments->addWidget(segment, 1);
    }
    c->addLayout(segments);
    // The state decides when the note applies; the pane only draws it.
    if (m_state.showsCookieCaveat()) {
        auto* caveat = row(6);
        caveat->setObjectName(QStringLiteral("cookieCaveat"));
        caveat->addWidget(new StorageSymbol(QStringLiteral("exclamationmark.triangle.fill"), 9, StorageHue::orange), 0, Qt::AlignTop);
        auto* text = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Safari cookies only support 'All Time' — its cookie store has no "
                                                                          "time-range granularity.")),
                                     paneFont(8.5), StorageHue::secondary);
        text->setObjectName(QStringLiteral("cookieCaveat"));
        text->setWordWrap(true);
        caveat->addWidget(text, 1);
        c->addLayout(caveat);
    }
    return card;
}

// Answers one of four results, and the order of the checks matters. A running scan comes first, so
// a repeated scan shows the spinner even when targets from the last one are still there. With no
// targets, the result depends on whether a scan has finished; otherwise each target gets a row.
QWidget* BrowserPrivacyPane::makeBrowsers()
{
    const BrowserPrivacyPaneData& data = m_state.data();
    if (data.isScanningPrivacy) {
        auto* plate = new QWidget;
        plate->setObjectName(QStringLiteral("detectingBrowsers"));
        auto* r = row(8, QMargins(20, 20, 20, 20));
        r->addStretch(1);
        r->addWidget(new StorageSpinner(12), 0, Qt::AlignVCenter);
        r->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Detecting installed browsers\u2026")), CardStyle::caption(),
                                     StorageHue::secondary));
        r->addStretch(1);
        plate->setLayout(r);
        return plate;
    }
    if (data.privacyTargets.isEmpty()) {
        // Before the first scan an empty list proves nothing, so the "no browser found" line is
        // held back.
        if (!data.hasScannedPrivacy)
            return nullptr;
        return noteLine(QStringLiteral("noBrowsers"), QStringLiteral("checkmark.circle.fill"), StorageHue::green,
                        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No supported browser found (Chrome, Brave, Firefox).")), true);
    }
    auto* list = new QWidget;
    auto* rows = column(list, 6);
    for (const BrowserPrivacyTarget& target : data.privacyTargets)
        rows->addWidget(makeRow(target));
    return cappedList(list, privacyListMaximumHeight, QStringLiteral("privacyBrowsers"));
}

// A row takes one of two forms. A running browser gets a badge, the hint to quit it and a Quit
// button; one that is not running gets the estimated size and an Erase button. Erasing is thus
// offered only for browsers the data lists as closed.
QWidget* BrowserPrivacyPane::makeRow(const BrowserPrivacyTarget& target)
{
    const BrowserPrivacyPaneData& data = m_state.data();
    auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 8});
    plate->setObjectName(QStringLiteral("privacyRow-") + target.id);
    auto* r = row(10, QMargins(8, 8, 8, 8));
    auto* symbol = new StorageSymbol(browserPrivacy::icon(target.browser), 16, StorageHue::pink);
    symbol->setFixedWidth(24);
    r->addWidget(symbol, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    auto* nameLine = row(4);
    nameLine->addWidget(new StorageText(BrowserPrivacyPaneState::nameOf(target.browser), CardStyle::caption(QFont::DemiBold),
                                        StorageHue::primary));
    if (target.isRunning) {
        QWidget* running = badge(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Running")), StorageHue::orange, 0.2);
        running->setObjectName(QStringLiteral("runningBadge"));
        nameLine->addWidget(running, 0, Qt::AlignVCenter);
    }
    nameLine->addStretch(1);
    texts->addLayout(nameLine);
    auto* detail = new StorageText(target.isRunning ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quit to erase"))
                                                    : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "~%@ of history/cookies/cache"),
                                                              {Format::bytes(target.estimatedBytes)}),
                                   paneFont(8.5), StorageHue::secondary);
    detail->setObjectName(QStringLiteral("detail"));
    texts->addWidget(detail);
    r->addLayout(texts, 1);
    if (target.isRunning) {
        // The empty symbol makes a chip with text alone.
        auto* quit = chip(QStringLiteral("quitBrowser"), QString(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quit")), StorageHue::veil, 0.1,
                          StorageHue::primary);
        // The browser is copied into the handler: `target` refers to an element of the state's
        // data, which may have changed by the time the queued call runs.
        connect(quit, &QAbstractButton::clicked, this, [this, browser = target.browser] { m_state.quit(browser); }, Qt::QueuedConnection);
        r->addWidget(quit, 0, Qt::AlignVCenter);
    } else {
        // Matched by id, so only the row being erased changes its symbol and text.
        const bool erasing = data.purgingBrowserID == target.id;
        // With no category selected there is nothing to erase, and the button turns from pink to
        // the secondary grey.
        const bool chosen = !data.privacySelectedCategories.isEmpty();
        auto* erase = chip(QStringLiteral("eraseBrowser"), erasing ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("trash.fill"),
                           erasing ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Erasing\u2026")) : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Erase")),
                           chosen ? StorageHue::pink : StorageHue::secondary, 1.0, StorageHue::white);
        // Asked of the state without naming a target, so the answer is for the pane as a whole and
        // not for this browser. It is read once per build.
        erase->setEnabled(m_state.canErase());
        // Asks first: after this click is done.
        connect(erase, &QAbstractButton::clicked, this, [this, target] { m_state.requestErase(target); }, Qt::QueuedConnection);
        r->addWidget(erase, 0, Qt::AlignVCenter);
    }
    plate->setLayout(r);
    return plate;
}

} // namespace quorvel
