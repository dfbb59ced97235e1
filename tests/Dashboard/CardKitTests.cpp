// The shell and rows every metric card is drawn with, in both presentations.
#include "Quorvel/Parts/MetricBar.h"
#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Parts/MetricRow.h"
#include "Quorvel/Parts/MetricUnavailable.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"

#include "QuorvelWidgets/Views/InstrumentSurface.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>
#include <QVBoxLayout>

#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// One of each thing a card can hold: a bar with a fraction, an empty bar, a row with and without a
// symbol, and the notice for a missing value. The layout makes them all children of the returned
// widget, which has no parent yet, so the caller must give it one.
QWidget* kitContent()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new MetricBar(QStringLiteral("System"), QStringLiteral("12.5%"), 0.125, CardTint::named(CardTint::Role::red)));
    // The empty bar is where the presentations differ most: nothing is filled in compact, while
    // instrument keeps a short stub.
    column->addWidget(new MetricBar(QStringLiteral("Idle"), QStringLiteral("0%"), 0, CardTint::named(CardTint::Role::accent)));
    column->addWidget(new MetricRow(QStringLiteral("Low Power Mode"), QStringLiteral("On"), QStringLiteral("leaf.fill")));
    column->addWidget(new MetricRow(QStringLiteral("Cycle Count"), QStringLiteral("412")));
    column->addWidget(new MetricUnavailable(QStringLiteral("Measuring…")));
    return content;
}

} // namespace

// The headline and the gear each take up space only when present. An empty callback is what leaves
// the gear out, and the button pointer is then null, so callers must check it before use.
TEST(MetricCard, TitleLineHoldsOnlyWhatWasGiven)
{
    int configured = 0;
    MetricCard plain(MetricKind::cpu, std::nullopt, {}, nullptr);
    // The callback captures the counter by reference, so the click further down can be counted.
    MetricCard full(MetricKind::cpu, QStringLiteral("42%"), [&] { ++configured; }, nullptr);
    plain.resize(300, 80);
    full.resize(300, 80);

    EXPECT_EQ(plain.gearButton(), nullptr);
    EXPECT_TRUE(plain.titleGeometry(300).headline.isEmpty());
    EXPECT_TRUE(plain.titleGeometry(300).gear.isEmpty());
    // Without a gear the title may run to the padding: no space is kept for it.
    EXPECT_DOUBLE_EQ(plain.titleGeometry(300).title.right(), 300 - 12);

    // This stops the test here if there is no button, since the click below would otherwise go to
    // a null widget.
    ASSERT_NE(full.gearButton(), nullptr);
    EXPECT_FALSE(full.titleGeometry(300).headline.isEmpty());
    EXPECT_LT(full.titleGeometry(300).headline.right(), full.titleGeometry(300).gear.left());
    full.show();
    // QTest delivers the press and release before it returns, so the counter can be read straight
    // away.
    QTest::mouseClick(full.gearButton(), Qt::LeftButton);
    EXPECT_EQ(configured, 1);

    // The title line is worked out from the current headline, so taking it away later frees its
    // space just as never giving one does.
    full.setHeadline(std::nullopt);
    EXPECT_TRUE(full.titleGeometry(300).headline.isEmpty());
}

// Switching there and back must change only the shell. The row handed in stays the same object
// throughout, and the instrument surface exists only while that presentation is on.
TEST(MetricCard, FollowsThePresentationWithTheSameContent)
{
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* content = new MetricRow(QStringLiteral("Idle"), QStringLiteral("12.0%"));
    auto* card = new MetricCard(MetricKind::memory, QStringLiteral("8 GB"), [] {}, content);
    layout->addWidget(card);
    host.resize(320, 200);
    host.show();

    EXPECT_FALSE(card->isInstrument());
    EXPECT_EQ(card->findChild<InstrumentSurface*>(), nullptr);
    // Kept from the compact layout, so that the instrument layout can be compared with it after
    // the switch.
    const double compactTop = card->titleGeometry(320).contentTop;

    // The presentation is set on the host and not on the card, which has to pick it up from its
    // ancestor while already on screen.
    ViewEnvironment::setCardPresentation(&host, CardPresentation::instrument);
    EXPECT_TRUE(card->isInstrument());
    EXPECT_NE(card->findChild<InstrumentSurface*>(), nullptr);
    EXPECT_EQ(card->content(), content);
    EXPECT_EQ(card->gearButton()->sizeHint(), QSize(26, 26));
    // The headline moves below the title in the large metric font.
    EXPECT_GT(card->titleGeometry(320).contentTop, compactTop);
    EXPECT_GT(card->titleGeometry(320).headline.top(), card->titleGeometry(320).title.bottom());

    ViewEnvironment::setCardPresentation(&host, CardPresentation::compact);
    // No event loop runs here, so a widget released with deleteLater would still be a child.
    // Carrying out the pending deletions first lets the search below find only what is really
    // left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(card->isInstrument());
    EXPECT_EQ(card->findChild<InstrumentSurface*>(), nullptr);
    EXPECT_EQ(card->content(), content);
    // QWidget::setParent hides a widget, so content moved between shells could stay hidden unless
    // it is shown again. This check would notice.
    EXPECT_TRUE(content->isVisibleTo(&host));
}

// The fraction is limited to 0 to 1 when the bar is given its values, while the stub for an empty
// bar belongs to the drawing and only to the instrument presentation.
TEST(MetricBar, KeepsItsFractionWithinTheBarAndShowsAStubWhenEmpty)
{
    struct Case { double given; double kept; };
    // NaN needs a row of its own because ordering comparisons with it come out false, so a plain
    // range check would let it through and give the fill no usable width.
    const Case cases[] = {{-0.2, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {1.7, 1}, {0.4, 0.4}};
    for (const Case& c : cases) {
        MetricBar bar(QStringLiteral("Used"), QStringLiteral("x"), c.given, CardTint::named(CardTint::Role::green));
        EXPECT_DOUBLE_EQ(bar.fraction(), c.kept) << c.given;
    }

    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* bar = new MetricBar(QStringLiteral("Used"), QStringLiteral("0 B"), 0, CardTint::named(CardTint::Role::green));
    layout->addWidget(bar);
    host.resize(200, 60);
    host.show();
    EXPECT_DOUBLE_EQ(bar->fillRect().width(), 0);  // compact: an empty progress bar
    ViewEnvironment::setCardPresentation(&host, CardPresentation::instrument);
    EXPECT_DOUBLE_EQ(bar->trackRect().height(), 6);
    EXPECT_DOUBLE_EQ(bar->fillRect().width(), 4);  // instrument: the 4-point stub
    // At a fraction of 1 the fill is exactly as wide as the track. The stub is a least width and
    // is not added on top.
    bar->setValues(QStringLiteral("Used"), QStringLiteral("all"), 1, CardTint::named(CardTint::Role::green));
    EXPECT_DOUBLE_EQ(bar->fillRect().width(), bar->trackRect().width());
}

TEST(MetricRow, SymbolComesBeforeTheLabelOnlyWhenGiven)
{
    MetricRow plain(QStringLiteral("Idle"), QStringLiteral("3.0%"));
    MetricRow marked(QStringLiteral("Low Power Mode"), QStringLiteral("On"), QStringLiteral("leaf.fill"));
    EXPECT_FALSE(plain.systemImage());
    EXPECT_EQ(marked.systemImage(), QStringLiteral("leaf.fill"));
    EXPECT_GT(marked.sizeHint().width() - plain.sizeHint().width(), 0);

    // The frame is only as tall as a row, so the strip of 12 points checked at its left edge can
    // hold little besides the symbol.
    ViewShot shot(new MetricRow(QStringLiteral("Low Power Mode"), QStringLiteral("On"), QStringLiteral("leaf.fill")), {220, 16},
                  ColorScheme::dark);
    const QImage img = shot.grab();
    EXPECT_GT(inkIn(img, QRect(0, 0, 12, 16), shot.canvas()), 5);  // the symbol at the start
}

TEST(CardKitContactSheet, BothPresentationsInBothThemes)
{
    ContactSheet sheet;
    for (const QString& code : sheetLanguages()) {
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (CardPresentation presentation : {CardPresentation::compact, CardPresentation::instrument}) {
                // The content is built anew for each card, because a widget can have only one
                // parent at a time.
                auto* card = new MetricCard(MetricKind::cpu, QStringLiteral("37%"), [] {}, kitContent());
                auto* holder = new QWidget;
                auto* column = new QVBoxLayout(holder);
                column->setContentsMargins(10, 10, 10, 10);
                column->addWidget(card);
                // The stretch takes up the spare height, so the card keeps its natural height at
                // the top of the frame and the two presentations can be compared.
                column->addStretch();
                ViewEnvironment::setCardPresentation(holder, presentation);
                ViewShot shot(holder, {340, 260}, scheme);
                const QImage img = shot.grab();
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 500);
                sheet.add(QStringLiteral("%1 %2").arg(scheme == ColorScheme::dark ? "dark" : "light",
                                                      presentation == CardPresentation::compact ? "compact" : "instrument"),
                          shot);
            }
            // Each row holds one scheme with compact beside instrument. The further break after
            // both schemes sets the languages apart.
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("card-kit-contact-sheet.png"))));
}
