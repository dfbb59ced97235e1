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
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A control that paints its own plate and title, as chips and tab bars do.
struct PaintedTitle {
    QString text;
    QBrush plate;
    QBrush ink;
    int pixels = 13;
    bool bold = false;
    double opacity = 1;
    bool shadowed = false;  // a dark copy of the title a pixel below it
    // The left half of the plate filled dark (a bar's fill) and the title
    // drawn white over it; `splitInk` draws it dark over the light rest.
    bool halfFilled = false;
    bool splitInk = false;
    // The lower part filled dark below a slanted surface running through the
    // title (a tank's liquid); `splitInk` draws the title white below the
    // surface and dark above it, each part clipped along the surface.
    bool liquidFilled = false;
    double letterSpacing = 0;
};

class PaintedControl final : public QWidget {
public:
    PaintedControl(PaintedTitle title, QWidget* parent) : QWidget(parent), m_title(std::move(title)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_title.plate);
        QFont font = p.font();
        font.setPixelSize(m_title.pixels);
        font.setBold(m_title.bold);
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_title.letterSpacing);
        p.setFont(font);
        if (m_title.shadowed) {
            p.setPen(QColor(0, 0, 0, 140));
            p.drawText(rect().translated(0, 1), Qt::AlignCenter, m_title.text);
        }
        if (m_title.liquidFilled) {
            QPainterPath liquid;
            liquid.addPolygon(QPolygonF({QPointF(0, height() / 2.0 - 4), QPointF(width(), height() / 2.0 + 4),
                                         QPointF(width(), height()), QPointF(0, height())}));
            liquid.closeSubpath();
            p.fillPath(liquid, QColor(0x1c, 0x3f, 0x9e));
            if (m_title.splitInk) {
                QPainterPath above;
                above.addRect(QRectF(rect()));
                p.setClipPath(above.subtracted(liquid));
                p.setPen(QColor(0x1d, 0x1d, 0x1f));
                p.drawText(rect(), Qt::AlignCenter, m_title.text);
                p.setClipPath(liquid);
            }
            p.setPen(Qt::white);
            p.drawText(rect(), Qt::AlignCenter, m_title.text);
            return;
        }
        if (m_title.halfFilled) {
            const QRect fill(0, 0, width() / 2, height());
            p.fillRect(fill, QColor(0x1c, 0x3f, 0x9e));
            p.save();
            if (m_title.splitInk)
                p.setClipRect(fill);
            p.setPen(Qt::white);
            p.drawText(rect(), Qt::AlignCenter, m_title.text);
            p.restore();
            if (m_title.splitInk) {
                p.setClipRect(QRect(width() / 2, 0, width() - width() / 2, height()));
                p.setPen(QColor(0x1d, 0x1d, 0x1f));
                p.drawText(rect(), Qt::AlignCenter, m_title.text);
            }
            return;
        }
        p.setPen(QPen(m_title.ink, 1));
        p.setOpacity(m_title.opacity);
        p.drawText(rect(), Qt::AlignCenter, m_title.text);
    }

private:
    PaintedTitle m_title;
};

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

// Text a control paints itself is measured where it lands, in the ink it is
// drawn in, against the plate around it: at every end of a shaded plate, at
// the painter's opacity, held to 3:1 only when large. A control that paints
// no text (an icon-only chip) is not measured, nor a title's shadow; a title
// drawn in two inks under two clips is read on each side of the cut.
TEST(ContactSheetChecks, MeasurePaintedTextOnItsOwnPlate)
{
    const QColor paper(0xf2, 0xf2, 0xf7);
    const QColor accent(0x00, 0x7a, 0xff); // 3.7:1 on paper
    QLinearGradient shaded(0, 0, 160, 0);
    shaded.setColorAt(0, QColor(0x1c, 0x3f, 0x9e));
    shaded.setColorAt(1, QColor(0x8c, 0xd8, 0xff));
    QLinearGradient deep(0, 0, 160, 0);
    deep.setColorAt(0, QColor(0x1c, 0x3f, 0x9e));
    deep.setColorAt(1, QColor(0x24, 0x50, 0xb4));
    const QString japanese = QStringLiteral("\u30ea\u30bd\u30fc\u30b9\u306e\u52d5\u304d\u4e0a\u4f4d\u306e\u30a2\u30d7\u30ea");
    const struct {
        const char* name;
        PaintedTitle title;
        bool low;
    } cases[] = {
        {"accent title on a light plate", {QStringLiteral("Rescan"), paper, accent}, true},
        {"dark title on a light plate", {QStringLiteral("Rescan"), paper, QColor(0x1d, 0x1d, 0x1f)}, false},
        {"white title on a plate shading to light", {QStringLiteral("Overview"), shaded, Qt::white}, true},
        {"white title on a deep shaded plate", {QStringLiteral("Overview"), deep, Qt::white}, false},
        {"white title over its own dark shadow", {QStringLiteral("Overview"), deep, Qt::white, 13, false, 1, true}, false},
        {"white title on a plate shading to light", {QStringLiteral("Overview"), QBrush(Qt::white), QBrush(shaded)}, true},
        {"dark title faded by the painter", {QStringLiteral("Rescan"), paper, QColor(0x1d, 0x1d, 0x1f), 13, false, 0.35}, true},
        {"white figure over a fill's end", {QStringLiteral("Overview"), paper, Qt::white, 13, false, 1, false, true}, true},
        {"figure white over the fill, dark beyond it", {QStringLiteral("Overview"), paper, Qt::white, 13, false, 1, false, true, true},
         false},
        {"white figure over a liquid's surface", {QStringLiteral("Overview"), paper, Qt::white, 13, false, 1, false, false, false, true},
         true},
        {"figure white under the surface, dark above it",
         {QStringLiteral("Overview"), paper, Qt::white, 13, false, 1, false, false, true, true}, false},
        // Kana and kanji are drawn in one run per script, the runs' glyphs
        // touching: the plate is read between them, not through their ink.
        {"dark Japanese line of several runs", {japanese, paper, QColor(0x1d, 0x1d, 0x1f), 11, true, 1, false, false, false, false, 0.7},
         false},
        {"faint Japanese line of several runs", {japanese, paper, QColor(0x9a, 0x9a, 0xa0), 11, true, 1, false, false, false, false, 0.7},
         true},
        {"large bold accent figure", {QStringLiteral("82"), paper, accent, 24, true}, false},
        {"small bold accent figure", {QStringLiteral("82"), paper, accent, 13, true}, true},
        {"faint symbol only", {QStringLiteral("\u2022"), paper, QColor(0xd0, 0xd0, 0xd0)}, false},
        {"no text", {QString(), paper, QColor(0xd0, 0xd0, 0xd0)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The control sits inside a black window: measured anywhere but under
        // its title, the plate would be black.
        QWidget window;
        window.resize(240, 100);
        window.setAutoFillBackground(true);
        QPalette black = window.palette();
        black.setColor(QPalette::Window, Qt::black);
        window.setPalette(black);
        auto* holder = new QWidget(&window);
        holder->setGeometry(30, 20, 200, 70);
        auto* control = new PaintedControl(c.title, holder);
        control->setObjectName(QStringLiteral("title"));
        control->setGeometry(20, 20, 160, 40);
        window.show();
        QCoreApplication::processEvents();
        const QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QString findings = contrastFindings(image, &window).join(QLatin1Char('\n'));
        EXPECT_EQ(findings.contains(QStringLiteral("painted by QWidget#title")), c.low) << findings.toStdString();
    }
}
