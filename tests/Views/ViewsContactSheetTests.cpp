// Renders every card, surface and strip view in both themes at two sizes onto
// one contact sheet (views-contact-sheet.png in the build folder) and checks
// that each really drew.
#include "tests/Views/ContactSheet.h"

#include "QuorvelWidgets/Views/InstrumentSurface.h"
#include "QuorvelWidgets/Views/QuorvelBentoCard.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/Sparkline.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QList<HistoryPoint> wave(int n, double phase)
{
    QList<HistoryPoint> out;
    for (int i = 0; i < n; ++i)
        out.append({Date(double(i)), 50 + 40 * std::sin(i * 0.35 + phase)});
    return out;
}

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(QuorvelFont::unit());
    label->setTextFormat(Qt::PlainText);
    return label;
}

QColor canvas(ColorScheme scheme)
{
    return (scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light()).canvas;
}

} // namespace

TEST(ViewsContactSheet, EveryViewDrawsInBothThemesAtTwoSizes)
{
    ContactSheet sheet;
    const QList<QSize> sizes{{220, 130}, {320, 170}};
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        const QString themeName = scheme == ColorScheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
        const QColor bg = canvas(scheme);
        for (const QSize& size : sizes) {
            const QString suffix = QStringLiteral(" %1 %2x%3").arg(themeName).arg(size.width()).arg(size.height());

            for (auto [elevation, name] : {std::pair{InstrumentElevation::flat, "flat"}, std::pair{InstrumentElevation::card, "card"},
                                           std::pair{InstrumentElevation::floating, "floating"}}) {
                auto* surface = instrumentSurface(caption(QStringLiteral("  instrument")), elevation);
                ViewShot shot(surface, size, scheme);
                const QImage img = shot.grab();
                const QRectF plate = surface->plateRect().translated(surface->pos());
                EXPECT_TRUE(drewAt(img, QPoint(int(plate.center().x()), int(plate.bottom()) - 4), bg)) << name << suffix.toStdString();
                sheet.add(QStringLiteral("surface %1%2").arg(QLatin1String(name), suffix), shot);
            }
            sheet.newRow();

            struct CardCase {
                const char* name;
                BentoCardOptions options;
                bool hover;
            };
            const CardCase cards[] = {
                {"bento bare", {}, false},
                {"bento header", {.title = QStringLiteral("Storage"), .icon = QStringLiteral("internaldrive"), .subtitle = QStringLiteral("2 disks"),
                                  .glow = BentoGlowAccent::cyan}, false},
                {"bento lit", {.title = QStringLiteral("Battery"), .icon = QStringLiteral("battery.100"), .glow = BentoGlowAccent::emerald,
                               .action = [] {}}, true},
            };
            for (const CardCase& c : cards) {
                auto* card = new QuorvelBentoCard(c.options, caption(QStringLiteral("42 %")));
                ViewShot shot(card, size, scheme);
                if (c.hover) {
                    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                    QCoreApplication::sendEvent(card, &enter);
                    card->settleAnimations();
                }
                const QImage img = shot.grab();
                const QRectF plate = card->plateRect().translated(card->pos());
                EXPECT_TRUE(drewAt(img, QPoint(int(plate.center().x()), int(plate.bottom()) - 4), bg)) << c.name << suffix.toStdString();
                if (c.options.icon) {
                    const QRect header = card->header()->geometry().translated(card->pos());
                    EXPECT_GT(inkIn(img, QRect(header.left(), header.top(), 12, header.height()), canvas(scheme)), 10) << c.name;
                }
                sheet.add(QString::fromLatin1(c.name) + suffix, shot);
            }
            sheet.newRow();

            for (auto [style, name] : {std::pair{SparkStyle::bars, "bars"}, std::pair{SparkStyle::area, "area"},
                                       std::pair{SparkStyle::mirrored, "mirrored"}}) {
                auto* strip = new Sparkline(wave(40, 0), 30, std::nullopt, QColor(48, 209, 88), style, wave(40, 1.5), QColor(10, 132, 255));
                ViewShot shot(strip, QSize(size.width(), Sparkline::height), scheme);
                const QImage img = shot.grab();
                EXPECT_GT(inkIn(img, img.rect(), bg), 100) << name << suffix.toStdString();
                sheet.add(QStringLiteral("sparkline %1%2").arg(QLatin1String(name), suffix), shot);
            }
            sheet.newRow();
        }
    }
    const QString path = sheet.save(QStringLiteral("views-contact-sheet.png"));
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// The sheet's checks see what a person would: a label cut without an
// ellipsis, two laid-out widgets on one spot, grey text on a grey plate.
TEST(ContactSheetChecks, FindACutLabelAnOverlapAndTextThatDoesNotStandOut)
{
    QWidget window;
    window.resize(200, 120);
    auto* cut = new QLabel(QStringLiteral("A sentence far too long for the room it was given"), &window);
    cut->setGeometry(4, 4, 60, 20);
    auto* one = new QLabel(QStringLiteral("one"), &window);
    auto* two = new QLabel(QStringLiteral("two"), &window);
    one->setGeometry(4, 40, 60, 20);
    two->setGeometry(30, 44, 60, 20);
    auto* faint = new QLabel(QStringLiteral("faint"), &window);
    faint->setGeometry(4, 80, 80, 24);
    faint->setAutoFillBackground(true);
    QPalette grey = faint->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    faint->setPalette(grey);
    for (QWidget* w : window.findChildren<QWidget*>())
        w->setAttribute(Qt::WA_LaidOut);
    window.show();
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);

    const QString faults = lookFaults(image, &window).join(QLatin1Char('\n'));
    EXPECT_TRUE(faults.contains(QStringLiteral("cut off without an ellipsis"))) << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("overlapping"))) << faults.toStdString();
    const QString contrast = contrastFindings(image, &window).join(QLatin1Char('\n'));
    EXPECT_TRUE(contrast.contains(QStringLiteral("\"faint\""))) << contrast.toStdString();
    EXPECT_FALSE(contrast.contains(QStringLiteral("\"one\""))) << contrast.toStdString();
}

// A faint figure is text and fails the sheet; a faint dot beside words that
// name the state is a drawing, and text under a sheet's scrim is not read
// while covered: neither is measured.
TEST(ContactSheetChecks, FaintTextFailsTheSheetButNotASymbolOrCoveredText)
{
    QWidget window;
    window.resize(200, 120);
    const auto faintLabel = [&](const QString& text, int y) {
        auto* label = new QLabel(text, &window);
        label->setGeometry(4, y, 80, 24);
        label->setAutoFillBackground(true);
        QPalette grey = label->palette();
        grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        grey.setColor(QPalette::WindowText, QColor(0x90, 0x90, 0x90));
        label->setPalette(grey);
        return label;
    };
    faintLabel(QStringLiteral("\u25CF"), 4);
    QLabel* figure = faintLabel(QStringLiteral("4"), 40);
    faintLabel(QStringLiteral("covered"), 80);
    auto* scrim = new QWidget(&window);
    scrim->setGeometry(0, 76, 200, 44);
    window.show();
    QCoreApplication::processEvents();
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(contrastFindings(image, &window).join(QLatin1Char('\n')).count(QStringLiteral("low contrast")), 1);

    EXPECT_NONFATAL_FAILURE(ContactSheet().add(QStringLiteral("faint figure"), &window), "low contrast: \"4\"");
    figure->hide();
    ContactSheet().add(QStringLiteral("a dot and covered text"), &window);
}
