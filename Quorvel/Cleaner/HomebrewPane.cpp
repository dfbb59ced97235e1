/*
 * Draws the Homebrew section as one card, rebuilt whole whenever its figures change. The state's
 * changed signal leads to refresh(), which has HomebrewPaneFigures::make() turn the data into
 * texts and flags, compares them with those last drawn, and builds the card from top to bottom if
 * they differ. What to show and what to enable is decided in the figures; the code here picks
 * symbols, colours and layout. Buttons call the state directly and change nothing in the pane
 * themselves.
 */
#include "Quorvel/Cleaner/HomebrewPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/HomebrewPaneState.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

namespace {

constexpr int homebrewListMaximumHeight = 130;

// A small plate button with a symbol (optional) and a text.
QAbstractButton* smallButton(const QString& objectName, const QString& symbol, const QString& text, StorageHue hue,
                             double fillOpacity, bool enabled)
{
    auto* b = new StoragePlateButton(StoragePlateLook{hue, fillOpacity, std::nullopt, 0, 6});
    b->setObjectName(objectName);
    // The caption is a child widget, not the button's own text, so the name has to be given to
    // assistive tools separately.
    b->setAccessibleName(text);
    // Being held outranks the fill when the ink is picked: Upgrade All, filled at 1.0, is white
    // when enabled but faint when held. Autoremove, filled at 0.15, uses its own green, which
    // white would not stand out from.
    b->setEnabled(enabled);
    // A held button (pinned, or while another action runs) is drawn faint.
    const StorageHue ink = !enabled ? StorageHue::tertiary : fillOpacity >= 1 ? StorageHue::white : hue;
    auto* r = row(3, QMargins(7, 4, 7, 4));
    // This stretch and the one at the end keep symbol and text centred when the button is given
    // more width than it needs.
    r->addStretch(1);
    if (!symbol.isEmpty())
        r->addWidget(new StorageSymbol(symbol, 9, ink), 0, Qt::AlignVCenter);
    r->addWidget(new StorageText(text, paneFont(9.5, QFont::DemiBold), ink));
    r->addStretch(1);
    b->setLayout(r);
    return b;
}

} // namespace

HomebrewPane::HomebrewPane(HomebrewPaneState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("homebrewPane"));
    m_slot = column(this, 10);
    connect(&m_state, &HomebrewPaneState::changed, this, [this] { refresh(); });
    // m_figures starts as a default value, not as an empty optional, so force makes the first draw
    // independent of how that value compares.
    refresh(true);
}

void HomebrewPane::refresh(bool force)
{
    // Comparing figures rather than raw data means a change in the data with no visible effect
    // leaves the card, and the list's scroll position, alone.
    const HomebrewPaneFigures f = HomebrewPaneFigures::make(m_state.data());
    if (!force && f == m_figures)
        return;
    m_figures = f;
    clearLayout(m_slot);

    // Has no parent until it is added to m_slot at the end, so a return in between would leak it
    // and leave the pane empty.
    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 10});
    card->setObjectName(QStringLiteral("homebrewCard"));
    auto* c = column(card, 8, QMargins(10, 10, 10, 10));

    auto* header = row(8);
    header->addWidget(new StorageSymbol(QStringLiteral("mug.fill"), 13, StorageHue::orange), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Homebrew Updater & Orphans")),
                                     CardStyle::caption(QFont::Bold), StorageHue::primary));
    auto* subtitle = new StorageText(f.subtitle, paneFont(9), StorageHue::secondary);
    subtitle->setObjectName(QStringLiteral("brewSubtitle"));
    texts->addWidget(subtitle);
    header->addLayout(texts, 1);
    auto* check = smallButton(QStringLiteral("checkBrew"),
                              f.checkBusy ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("arrow.clockwise"),
                              f.checkText, StorageHue::primary, 0.08, f.checkEnabled);
    connect(check, &QAbstractButton::clicked, this, [this] { m_state.scanHomebrew(); });
    header->addWidget(check, 0, Qt::AlignVCenter);
    c->addLayout(header);

    // The row is made only if it will hold a button; an empty one would still add the card's
    // spacing.
    if (f.showsUpgradeAll || f.showsAutoremove) {
        auto* actions = row(6);
        if (f.showsUpgradeAll) {
            auto* all = smallButton(QStringLiteral("upgradeAll"), QStringLiteral("arrow.up.circle.fill"), f.upgradeAllText,
                                    StorageHue::orange, 1.0, f.actionsEnabled);
            connect(all, &QAbstractButton::clicked, this, [this] { m_state.upgradeAllBrewPackages(); });
            // Both buttons have stretch 1, so they share the row evenly, and one alone fills it.
            actions->addWidget(all, 1);
        }
        if (f.showsAutoremove) {
            auto* autoremove = smallButton(QStringLiteral("autoremove"), QStringLiteral("leaf.fill"), f.autoremoveText,
                                           StorageHue::green, 0.15, f.actionsEnabled);
            // Asks first: after this click is done.
            connect(autoremove, &QAbstractButton::clicked, this, [this] { m_state.requestAutoremoveBrewOrphans(); },
                    Qt::QueuedConnection);
            actions->addWidget(autoremove, 1);
        }
        c->addLayout(actions);
    }

    if (!f.rows.isEmpty()) {
        auto* list = new QWidget;
        auto* rows = column(list, 4);
        // make() fills rows only from a snapshot's packages, so a non-empty list of rows means
        // brewSnapshot holds a value here.
        const QList<HomebrewOutdatedPackage> packages = m_state.data().brewSnapshot->outdatedPackages;
        // Row i and package i belong together because make() appends one row per package in the
        // same order. Sorting or filtering there without doing the same here would make Update act
        // on a different package than its row names.
        for (qsizetype i = 0; i < f.rows.size(); ++i) {
            const BrewRowFigures& figures = f.rows[i];
            auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 7});
            // The package's id is part of the object name, so a single row can be found by it.
            plate->setObjectName(QStringLiteral("brewRow-") + figures.id);
            auto* r = row(6, QMargins(8, 4, 8, 4));
            r->addWidget(badge(figures.kindText, figures.cask ? StorageHue::cyan : StorageHue::orange, 0.14), 0, Qt::AlignVCenter);
            auto* names = new QVBoxLayout;
            names->setSpacing(1);
            names->addWidget(new StorageText(figures.name, CardStyle::caption2(QFont::DemiBold), StorageHue::primary));
            QFont mono = paneFont(9);
            mono.setStyleHint(QFont::Monospace);
            // Names the generic family as well as the style hint, since the hint only guides the
            // choice when the requested family is not found.
            mono.setFamily(QStringLiteral("monospace"));
            names->addWidget(new StorageText(figures.detail, mono, StorageHue::secondary));
            r->addLayout(names, 1);
            // The spinner takes the button's place only in the row being upgraded; the other rows
            // keep their Update button, held by updateEnabled meanwhile.
            if (figures.upgrading) {
                auto* spinner = new StorageSpinner(12);
                spinner->setObjectName(QStringLiteral("upgrading"));
                r->addWidget(spinner, 0, Qt::AlignVCenter);
            } else {
                auto* update = smallButton(QStringLiteral("update"), QString(), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Update")),
                                           StorageHue::primary, 0.08, figures.updateEnabled);
                // The handler keeps its own copy, because both packages and this loop's variables
                // are gone when the click comes.
                const HomebrewOutdatedPackage package = packages.value(i);
                connect(update, &QAbstractButton::clicked, this, [this, package] { m_state.upgradeBrewPackage(package); });
                r->addWidget(update, 0, Qt::AlignVCenter);
            }
            plate->setLayout(r);
            rows->addWidget(plate);
        }
        auto* scroll = new CardScrollArea;
        scroll->setObjectName(QStringLiteral("brewList"));
        scroll->setWidget(list);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        list->setAutoFillBackground(false);
        scroll->setMaximumHeight(homebrewListMaximumHeight);
        // A short list takes just the height of its rows, say 60 for a hint of 60; a hint of 400
        // is cut to 130 and the list scrolls.
        scroll->setMinimumHeight(std::min(homebrewListMaximumHeight, list->sizeHint().height()));
        c->addWidget(scroll);
    } else if (f.allClear) {
        // Reached only without rows. With neither rows nor allClear, as before the first check,
        // the card shows nothing in this place.
        auto* clear = row(5);
        clear->addWidget(new StorageSymbol(QStringLiteral("checkmark.circle.fill"), 10, StorageHue::green), 0, Qt::AlignVCenter);
        auto* text = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "All Homebrew packages and dependencies are up to date.")),
                                     paneFont(10), StorageHue::secondary);
        text->setObjectName(QStringLiteral("allClear"));
        clear->addWidget(text, 1);
        c->addLayout(clear);
    }

    // Adds one symbol and text line at the card's current end, so the order of the calls below is
    // the order on screen.
    const auto line = [c](const QString& objectName, const QString& symbol, const QString& text, StorageHue hue) {
        auto* r = row(5);
        r->addWidget(new StorageSymbol(symbol, 10, hue), 0, Qt::AlignVCenter);
        auto* label = new StorageText(text, paneFont(9.5, QFont::Medium), hue);
        label->setObjectName(objectName);
        label->setWordWrap(true);
        r->addWidget(label, 1);
        c->addLayout(r);
    };
    // Independent of the feedback: a report that timed out and the result of an action can both be
    // shown, the warning first.
    if (f.warning)
        line(QStringLiteral("brewWarning"), QStringLiteral("exclamationmark.triangle.fill"), *f.warning, StorageHue::orange);
    if (f.feedback) {
        // The tone picks only symbol and colour; the object name stays the same for all three.
        // There is no default, so a tone added to the enum draws no line until it has a case here.
        switch (f.feedbackTone) {
        case BrewFeedbackTone::success:
            line(QStringLiteral("brewFeedback"), QStringLiteral("checkmark.circle.fill"), *f.feedback, StorageHue::green);
            break;
        case BrewFeedbackTone::warning:
            line(QStringLiteral("brewFeedback"), QStringLiteral("exclamationmark.triangle.fill"), *f.feedback, StorageHue::orange);
            break;
        case BrewFeedbackTone::pending:
            line(QStringLiteral("brewFeedback"), QStringLiteral("hourglass"), *f.feedback, StorageHue::secondary);
            break;
        }
    }
    m_slot->addWidget(card);
    // Keeps the card at its natural height at the top of the pane.
    m_slot->addStretch(1);
}

} // namespace quorvel
