// Renders the dashboard for a laptop, a desktop without battery and a machine
// with unavailable figures, every card in every graph style, and the sheets,
// in both themes, onto contact sheets in the build folder.
#include "tests/Dashboard/DashboardFixture.h"
#include "tests/Dashboard/DashboardFixtures.h"

#include "Quorvel/Dashboard/CardConfigureView.h"
#include "Quorvel/Dashboard/DashboardCardBase.h"
#include "Quorvel/Dashboard/DashboardCardOrderView.h"
#include "Quorvel/Dashboard/DashboardCards.h"
#include "Quorvel/Dashboard/DashboardPanel.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"

#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QVBoxLayout>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Names the theme in the captions. Whatever is not dark reads as light, so a further scheme would
// need its own branch here.
const char* schemeName(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? "dark" : "light";
}

// A widget on a column with margins, as the popover lays its cards out.
QWidget* inColumn(QWidget* content, CardPresentation presentation = CardPresentation::compact)
{
    // The holder starts without a parent and goes to the caller. Adding the content to the column
    // makes it a child of the holder, so the two are deleted together.
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(content);
    // The stretch takes the height left over. Without it a lone card would be pulled to the full
    // height of the shot and hide its natural size.
    column->addStretch(1);
    ViewEnvironment::setCardPresentation(holder, presentation);
    return holder;
}

} // namespace

// Draws four columns for three machines, since the laptop appears in both the compact and the
// instrument presentation. The checks catch missing cards or a nearly blank picture; the look
// itself is judged by eye on the saved sheet.
TEST(CardsContactSheet, WholeDashboardForThreeMachines)
{
    struct Machine { const char* name; TelemetrySnapshot snapshot; CardPresentation presentation; };
    const Machine machines[] = {
        {"laptop", laptopSnapshot(), CardPresentation::compact},
        {"desktop without battery", desktopSnapshot(), CardPresentation::compact},
        {"unavailable figures", unavailableSnapshot(), CardPresentation::compact},
        {"laptop, instrument", laptopSnapshot(), CardPresentation::instrument},
    };
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        // Scoped to one pass of the loop and declared ahead of the views, so it is in place before
        // they build their texts and is destroyed after the fixtures and shots of that language.
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (const Machine& m : machines) {
                // A new fixture per picture keeps preferences and history from leaking between
                // machines. It is declared before the shot and so destroyed after it, which
                // matters because the cards work on its services.
                DashboardFixture f;
                fillHistory(f.history);
                auto* cards = new DashboardCards(*f.services, m.snapshot, true);
                ViewShot shot(inColumn(cards, m.presentation), {380, 1320}, scheme);
                const QImage img = shot.grab();
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 5000);
                // The desktop has no battery sample and still lists five cards, so the battery
                // card is expected to stay with a placeholder here.
                EXPECT_EQ(cards->shownCards().size(), 5);
                sheet.add(QStringLiteral("%1, %2").arg(QLatin1String(m.name), QLatin1String(schemeName(scheme))), shot);
            }
            sheet.newRow();
        }
        // The inner loop ends a row per theme; this further call comes after both themes of a
        // language.
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("dashboard-cards-contact-sheet.png"))));
}

TEST(CardsContactSheet, EveryCardInEveryGraphStyle)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        const TelemetrySnapshot laptop = laptopSnapshot();
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (MetricKind kind : allCases<MetricKind>()) {
                QList<std::optional<GraphStyle>> styles;
                for (GraphStyle s : availableGraphStyles(kind))
                    styles.append(s);
                // A kind without graph styles still gets one pass, with no style set. Otherwise
                // its card would be missing from the sheet.
                if (styles.isEmpty())
                    styles.append(std::nullopt);
                // Starts again at each kind, so the theme follows the position of the style: the
                // first style takes theme 0, the fifth theme 4 and the sixth theme 0 again. The 5
                // in the modulo must not exceed the number of themes.
                int themeIndex = 0;
                for (const std::optional<GraphStyle>& style : styles) {
                    DashboardFixture f;
                    fillHistory(f.history);
                    // Every colour theme is seen on the way.
                    const ColorTheme theme = allCases<ColorTheme>()[themeIndex++ % 5];
                    // Stored before the card is made, so that its first rendering already uses
                    // this style and theme.
                    f.setPreferences(kind, [&](CardPreferences& p) {
                        p.graphStyle = style;
                        p.colorTheme = theme;
                        p.timelineDensity = TimelineDensity::medium;
                    });
                    DashboardCardBase* card = DashboardCards::makeCard(kind, laptop, *f.services);
                    // Network and battery cards get 520 pixels of height instead of 330.
                    ViewShot shot(inColumn(card), {360, kind == MetricKind::network || kind == MetricKind::battery ? 520 : 330}, scheme);
                    const QImage img = shot.grab();
                    // The laptop snapshot holds a sample for every kind, so a placeholder here
                    // means that a card failed to take up its data.
                    EXPECT_FALSE(card->isShowingPlaceholder());
                    EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 2000);
                    // Adds the image that was just measured, so the sheet shows exactly the pixels
                    // the ink check passed.
                    sheet.add(QStringLiteral("%1 %2 %3 %4")
                                  .arg(rawValue(kind), style ? rawValue(*style) : QStringLiteral("-"), rawValue(theme),
                                       QLatin1String(schemeName(scheme))),
                              img);
                }
                sheet.newRow();
            }
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("dashboard-graph-styles-contact-sheet.png"))));
}

TEST(CardsContactSheet, SheetsOverThePopover)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (MetricKind kind : {MetricKind::cpu, MetricKind::network, MetricKind::battery}) {
                DashboardFixture f;
                auto* view = new CardConfigureView(kind, *f.store, QStringLiteral("api.ipify.org"), {});
                // The configuration sheet fixes its own size according to the kind, so the shot
                // takes the size from the view instead of naming one.
                ViewShot shot(view, view->size(), scheme);
                sheet.add(QStringLiteral("configure %1 %2").arg(rawValue(kind), QLatin1String(schemeName(scheme))), shot);
            }
            {
                DashboardFixture f;
                // Hidden before the list is built, so the picture includes a row that is switched
                // off.
                f.setPreferences(MetricKind::network, [](CardPreferences& p) { p.isVisible = false; });
                auto* order = new DashboardCardOrderView(*f.store, [] {});
                ViewShot shot(order, {DashboardCardOrderView::sheetWidth, DashboardCardOrderView::sheetHeight}, scheme);
                sheet.add(QStringLiteral("order list %1").arg(QLatin1String(schemeName(scheme))), shot);
            }
            {
                DashboardFixture f;
                fillHistory(f.history);
                auto* panel = new DashboardPanel(*f.services, laptopSnapshot());
                ViewShot shot(panel, {520, 680}, scheme);
                // Opened after the panel is in the shot, so the picture taken below has the sheet
                // lying over the cards. The cast is unchecked and card() returns null for a hidden
                // kind, so the disk card has to be visible, as it is in a new fixture.
                static_cast<DashboardCardBase*>(panel->cards()->card(MetricKind::disk))->openConfiguration();
                sheet.add(QStringLiteral("panel with a sheet %1").arg(QLatin1String(schemeName(scheme))), shot);
            }
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("dashboard-sheets-contact-sheet.png"))));
}
