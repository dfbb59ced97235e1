/*
 * Checks what gives the views their look: the colour scheme and its way from the desktop portal or
 * the palette down to a widget, the contrast of the system colours, fonts, text fitting, symbol
 * artwork and the spring animation. Scheme tests run against a portal on a private bus that
 * answers on the test's own thread, so nothing arrives until the event loop runs. Those tests also
 * change the application palette, which all tests share and which therefore has to be put back.
 * The symbol tests read the program's sources and write a picture sheet next to the build output.
 */
#include "QuorvelWidgets/Views/ColorScheme.h"
#include "QuorvelWidgets/Views/DesktopColorScheme.h"
#include "QuorvelWidgets/Views/ElidedLinesLabel.h"
#include "QuorvelWidgets/Views/ElidedText.h"
#include "QuorvelWidgets/Views/FitText.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"
#include "QuorvelWidgets/Views/SpringAnimator.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Platform/Linux/Portal/PortalColorScheme.h"
#include "QuorvelKit/Platform/Linux/Portal/PortalSetting.h"
#include "QuorvelKit/Platform/Linux/DBus/LinuxDBusClient.h"
#include "tests/support/FakePortalSettings.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusVariant>
#include <QFontInfo>
#include <QSignalSpy>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QThread>

using namespace quorvel;

namespace {

// Counts environment-change notifications reaching one widget.
class EnvProbe : public QWidget {
public:
    using QWidget::QWidget;
    // Tests compare this count before and after a step, so it is never reset.
    int changes = 0;

protected:
    bool event(QEvent* e) override
    {
        // Counts the event and still passes it on, so the widget behaves like a plain QWidget.
        if (e->type() == ViewEnvironment::changeEventType())
            ++changes;
        return QWidget::event(e);
    }
};

// Starts from the current application palette and replaces the Window colour in all colour groups,
// so the result does not depend on whether a window is active.
QPalette paletteWithWindow(const QColor& window)
{
    QPalette p = QGuiApplication::palette();
    p.setColor(QPalette::Window, window);
    return p;
}

// Restores the application palette when the test ends.
struct PaletteGuard {
    // Taken when the guard is constructed, so the guard has to stand before the first setPalette
    // of a test.
    QPalette saved = QGuiApplication::palette();
    ~PaletteGuard() { QApplication::setPalette(saved); }
};

// Namespace and key under which the fake portal stores the setting.
const QPair<QString, QString> colorSchemeKey{QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme")};

// Returns at once if the first read is over. Otherwise it runs the event loop, which is also what
// lets a portal on this thread answer. No events are handled between the check and the spy, so the
// signal cannot slip through there. The assertion ends only this helper, not the test that called
// it.
void waitForFirstRead(DesktopColorScheme& scheme)
{
    if (!scheme.hasFinishedReading()) {
        QSignalSpy spy(&scheme, &DesktopColorScheme::firstReadFinished);
        ASSERT_TRUE(spy.wait(60000));
    }
}

} // namespace

TEST(ColorScheme, PortalValuesAndPaletteLightness)
{
    // Only an unsigned 1 or 2 is a preference; another number, a string or an empty variant yields
    // no value, which leaves the choice to the palette.
    struct Case { QVariant value; std::optional<ColorSchemePreference> expected; };
    const Case cases[] = {
        {QVariant(uint(1)), ColorSchemePreference::dark},
        {QVariant(uint(2)), ColorSchemePreference::light},
        {QVariant(uint(0)), std::nullopt},  // no preference
        {QVariant(uint(7)), std::nullopt},
        {QVariant(QStringLiteral("dark")), std::nullopt},
        {QVariant(), std::nullopt},
        // The older Read answer: a variant inside a variant.
        {QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(uint(1)))))), ColorSchemePreference::dark},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PortalColorScheme::fromPortalValue(c.value), c.expected) << c.value.typeName();

    // The lightness of the Window colour decides: 30 of 255 is dark, 239 is light.
    EXPECT_EQ(colorSchemeFromPalette(paletteWithWindow(QColor(30, 30, 30))), ColorScheme::dark);
    EXPECT_EQ(colorSchemeFromPalette(paletteWithWindow(QColor(239, 239, 239))), ColorScheme::light);
}

TEST(ViewEnvironment, DefaultsAndNearestAncestorWins)
{
    // The probe sits two levels below the root, so a value has to be found through a parent that
    // may have none of its own.
    QWidget root;
    auto* middle = new QWidget(&root);
    auto* leaf = new EnvProbe(middle);

    // Nothing set: the dark palette even when the desktop scheme is light, compact cards.
    EXPECT_EQ(ViewEnvironment::theme(leaf), QuorvelTheme::dark());
    EXPECT_EQ(ViewEnvironment::cardPresentation(leaf), CardPresentation::compact);

    ViewEnvironment::setTheme(&root, QuorvelTheme::light());
    ViewEnvironment::setCardPresentation(middle, CardPresentation::instrument);
    EXPECT_EQ(ViewEnvironment::theme(leaf), QuorvelTheme::light());
    EXPECT_EQ(ViewEnvironment::cardPresentation(leaf), CardPresentation::instrument);
    // The lookup goes upwards only: what is set on the middle widget does not reach its parent.
    EXPECT_EQ(ViewEnvironment::cardPresentation(&root), CardPresentation::compact);

    // Differs from the light theme in one token, enough to tell which ancestor answered.
    QuorvelTheme custom = QuorvelTheme::light();
    custom.surface = Qt::red;
    ViewEnvironment::setTheme(middle, custom);
    EXPECT_EQ(ViewEnvironment::theme(leaf).surface, QColor(Qt::red));
    EXPECT_EQ(ViewEnvironment::theme(&root), QuorvelTheme::light());
    // One notification for each value set above the leaf: the root's theme, the middle widget's
    // card presentation, the middle widget's theme.
    EXPECT_EQ(leaf->changes, 3);

    // Setting the same value again is not a change.
    ViewEnvironment::setTheme(middle, custom);
    EXPECT_EQ(leaf->changes, 3);
}

TEST(QuorvelThemedRoot, FollowsTheSchemeSwitchingAllTokensAtOnce)
{
    // Declared before the root that follows it, so it is destroyed after it.
    ColorSchemeSource source(ColorScheme::light);
    auto* content = new QWidget;
    auto* leaf = new EnvProbe(content);
    QuorvelThemedRoot root(source, content);
    EXPECT_EQ(root.content(), content);
    EXPECT_EQ(ViewEnvironment::theme(leaf), QuorvelTheme::light());
    EXPECT_EQ(ViewEnvironment::colorScheme(leaf), ColorScheme::light);

    // Building the root may already have notified the leaf, so only the growth from here on
    // counts.
    const int before = leaf->changes;
    source.setColorScheme(ColorScheme::dark);
    EXPECT_EQ(ViewEnvironment::theme(leaf), QuorvelTheme::dark());
    EXPECT_EQ(ViewEnvironment::colorScheme(leaf), ColorScheme::dark);
    // At least one notification is required; how many one switch sends is left open.
    EXPECT_GT(leaf->changes, before);

    source.setColorScheme(ColorScheme::light);
    EXPECT_EQ(ViewEnvironment::theme(leaf), QuorvelTheme::light());
}

TEST(DesktopColorScheme, ReadsThePortalElseThePaletteAndFollowsChanges)
{
    // Has to come before the palette is changed, since it remembers the one in force now.
    PaletteGuard guard;
    // A light palette, so that a dark result in the table can only come from the portal.
    QApplication::setPalette(paletteWithWindow(QColor(240, 240, 240)));

    struct Case { const char* name; std::optional<QVariant> answer; ColorScheme expected; bool preference; };
    const Case cases[] = {
        {"portal prefers dark", QVariant(uint(1)), ColorScheme::dark, true},
        {"portal prefers light", QVariant(uint(2)), ColorScheme::light, true},
        {"no preference: palette", QVariant(uint(0)), ColorScheme::light, false},
        {"portal missing: palette", std::nullopt, ColorScheme::light, false},
    };
    test::PortalOnPrivateBus desktop;
    if (!desktop.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    LinuxDBusClient dbus(desktop.client);
    for (const Case& c : cases) {
        // Without an answer the key stays absent, which is how the fake portal plays a missing
        // setting; the clearing keeps one case's answer from reaching the next.
        desktop.settings.values.clear();
        if (c.answer)
            desktop.settings.values.insert(colorSchemeKey, *c.answer);
        // The second argument names a connection this test never opens, so these cases exercise
        // the read alone. Further down the real client connection is passed, over which announced
        // changes arrive.
        DesktopColorScheme scheme(std::make_unique<PortalColorScheme>(dbus, QDBusConnection(QStringLiteral("none"))));
        waitForFirstRead(scheme);
        EXPECT_EQ(scheme.colorScheme(), c.expected) << c.name;
        EXPECT_EQ(scheme.portalHasPreference(), c.preference) << c.name;
    }

    // Without a portal preference a palette switch is followed; the portal's signal wins over it.
    desktop.settings.values.clear();
    auto portalScheme = std::make_unique<PortalColorScheme>(dbus, desktop.client);
    // Has to be looked up before the move below, which leaves portalScheme empty; the pointer is
    // used later to call the setting directly.
    auto* portalSetting = portalScheme->findChild<PortalSetting*>();
    ASSERT_NE(portalSetting, nullptr);
    DesktopColorScheme scheme(std::move(portalScheme));
    waitForFirstRead(scheme);
    // Created after the first read, so it counts only the changes made from here on.
    QSignalSpy changed(&scheme, &ColorSchemeSource::colorSchemeChanged);
    QApplication::setPalette(paletteWithWindow(QColor(20, 20, 24)));
    // Lets a palette notification that was queued arrive before the scheme is looked at.
    QCoreApplication::processEvents();
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::dark);

    // The portal's change signal; the subscription takes effect a moment after
    // the read was sent, so the change is announced until it is seen.
    ASSERT_TRUE(test::waitUntil([&] {
        desktop.settings.announce(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), uint(2));
        return scheme.colorScheme() == ColorScheme::light;
    }));
    // Called directly, so its effect would show at once: a value of 1 would mean dark if the
    // namespace were not checked.
    portalSetting->portalSettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"),
                                        QDBusVariant(uint(1)));
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::light); // another namespace is ignored
    // One change to dark from the palette and one to light from the portal. Announcing the same
    // value repeatedly adds none.
    EXPECT_EQ(changed.count(), 2);
}

TEST(DesktopColorScheme, ASlowPortalNeverHoldsUpTheMainThread)
{
    // The portal answers on this thread, so it can answer only once construction
    // has returned: had construction waited for the answer, it would have given
    // up at its deadline with nothing read.
    test::PortalOnPrivateBus desktop;
    if (!desktop.isUp())
        GTEST_SKIP() << "dbus-daemon is not available";
    // Stored before the scheme is built, so the preference is there to be read as soon as the
    // portal gets to answer.
    desktop.settings.values.insert(colorSchemeKey, uint(1));
    LinuxDBusClient dbus(desktop.client);
    DesktopColorScheme scheme(std::make_unique<PortalColorScheme>(dbus, QDBusConnection(QStringLiteral("none"))));
    // Must be checked before anything runs the event loop, or the answer could already be in.
    EXPECT_FALSE(scheme.hasFinishedReading());
    EXPECT_EQ(desktop.settings.reads, 0) << "the portal, on this thread, cannot have answered yet";
    // Runs the event loop, and with it the portal's answer.
    waitForFirstRead(scheme);
    EXPECT_EQ(scheme.colorScheme(), ColorScheme::dark);
}

TEST(SystemColors, StatusHuesAndFillsUnderWhiteTextReachTheContrastOfBodyText)
{
    // Every hue as text on the palest and the darkest tinted chip of its scheme, and as a
    // solid fill under white text; the hue itself stays where it was.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const SystemColors c = SystemColors::forScheme(scheme);
        // A dark scheme has light text, so its palest chip is the hard case; a light scheme has
        // dark text, so there it is the darkest. A text colour that reads on these reads on the
        // chips between them and the card.
        const QColor chip = scheme == ColorScheme::dark ? QColor(66, 48, 56) : QColor(187, 210, 235);
        const QColor card = scheme == ColorScheme::dark ? QColor(20, 22, 26) : QColor(232, 232, 233);
        // A blue's faint plate on a dark card, under an accent button's title.
        const QColor plate = scheme == ColorScheme::dark ? QColor(38, 73, 89) : chip;
        for (const QColor& hue : {c.red, c.orange, c.green, c.mint, c.teal, c.blue, c.purple, c.pink}) {
            // 4.5 to 1 is the usual minimum contrast for body text. The text colour may move in
            // lightness to reach it, but its hue may shift by no more than 0.01 of the colour
            // circle, 3.6 degrees.
            const QColor text = textHue(hue, scheme);
            EXPECT_GE(contrastRatio(text, chip), 4.5) << hue.name().toStdString();
            EXPECT_GE(contrastRatio(text, plate), 4.5) << hue.name().toStdString();
            EXPECT_GE(contrastRatio(text, card), 4.5) << hue.name().toStdString();
            EXPECT_NEAR(text.hslHueF(), hue.hslHueF(), 0.01) << hue.name().toStdString();
            // The fill takes no scheme: white text on it needs the same contrast in both.
            EXPECT_GE(contrastRatio(fillUnderWhite(hue), Qt::white), 4.5) << hue.name().toStdString();
        }
    }
    // A colour that already reads is left alone.
    EXPECT_EQ(readableOn(QColor(0, 0, 0), QColor(255, 255, 255)), QColor(0, 0, 0));
}

TEST(QuorvelFont, RolesHaveTheirLayoutSizesAndWeights)
{
    struct Case { const QFont& font; double size; QFont::Weight weight; };
    const Case cases[] = {
        {QuorvelFont::display(), 44, QFont::DemiBold},
        {QuorvelFont::metric(), 28, QFont::DemiBold},
        {QuorvelFont::unit(), 13, QFont::Medium},
        {QuorvelFont::label(), 11, QFont::DemiBold},
        {QuorvelFont::mono(), 13, QFont::Normal},
    };
    // QFontInfo describes the font that was really matched, which may differ a little from the one
    // requested, hence the tolerance of one pixel. The weight is read from the request itself.
    for (const Case& c : cases) {
        // Sizes are layout pixels: what the font really gets on screen, not typographic points.
        EXPECT_NEAR(QFontInfo(c.font).pixelSize(), c.size, 1.0);
        EXPECT_EQ(c.font.weight(), c.weight);
    }
    // Asked of the matched font, so it also catches a fallback to a proportional one.
    EXPECT_TRUE(QFontInfo(QuorvelFont::mono()).fixedPitch());
    const QFont label = QuorvelFont::labelStyle();
    EXPECT_EQ(label.letterSpacingType(), QFont::AbsoluteSpacing);
    // Absolute spacing is in pixels added between letters, not a percentage of their width.
    EXPECT_NEAR(label.letterSpacing(), 0.6, 0.01);
    EXPECT_EQ(label.capitalization(), QFont::MixedCase);  // the caller's letter case stands
}

TEST(FitText, ShrinksToTheMinimumScaleThenElides)
{
    const QFont font = QuorvelFont::metric();
    const QString text = QStringLiteral("1234.5 GB/s");
    // Widths below are fractions of the text's own width, so the test does not depend on the font
    // installed.
    const double natural = QFontMetricsF(font).horizontalAdvance(text);

    const FitText roomy = FitText::fit(text, font, natural + 10, 0.4);
    EXPECT_EQ(roomy.text, text);
    EXPECT_DOUBLE_EQ(roomy.scale, 1.0);

    // 0.6 of the width is above the minimum scale of 0.4, so shrinking alone is enough and the
    // text stays whole.
    const FitText shrunk = FitText::fit(text, font, natural * 0.6, 0.4);
    EXPECT_EQ(shrunk.text, text);
    // Measured with the font that came back, since the original one would give the unshrunk width.
    EXPECT_LE(QFontMetricsF(shrunk.font).horizontalAdvance(shrunk.text), natural * 0.6);
    EXPECT_GE(shrunk.scale, 0.4);

    // 0.2 of the width is less than the minimum scale can reach: the font stops at 0.4 and the
    // rest is made up by cutting the text, which then ends in an ellipsis.
    const FitText cut = FitText::fit(text, font, natural * 0.2, 0.4);
    EXPECT_DOUBLE_EQ(cut.scale, 0.4);
    EXPECT_NE(cut.text, text);
    EXPECT_TRUE(cut.text.endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetricsF(cut.font).horizontalAdvance(cut.text), natural * 0.2);
}

// A cut text gives its widget the whole text as tooltip, and takes it back
// once it fits; a tooltip of the widget's own is never touched.
TEST(ElidedText, CutTextsCarryTheWholeTextAsTooltip)
{
    const QFont font = QuorvelFont::system(11, QFont::Normal);
    const QString whole = QStringLiteral("Datenschutz auf dem Gerät");
    const double natural = QFontMetricsF(font).horizontalAdvance(whole);
    QWidget widget;

    // Besides returning the text to draw, the call sets the widget's tooltip. Half the natural
    // width forces a cut.
    const ElidedText cut = ElidedText::fitInto(&widget, whole, font, natural / 2);
    EXPECT_TRUE(cut.elided);
    EXPECT_TRUE(cut.shown.endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(cut.shown), natural / 2);
    EXPECT_EQ(widget.toolTip(), whole);
    // One pixel to spare, so that rounding cannot cause a cut.
    const ElidedText fits = ElidedText::fitInto(&widget, whole, font, natural + 1);
    EXPECT_FALSE(fits.elided);
    EXPECT_EQ(fits.shown, whole);
    EXPECT_EQ(widget.toolTip(), QString());

    QWidget own;
    own.setToolTip(QStringLiteral("Open the privacy settings"));
    // Called only for the effect on the tooltip: once cut, once fitting, as either step could
    // replace or clear the widget's own.
    ElidedText::fitInto(&own, whole, font, natural / 2);
    ElidedText::fitInto(&own, whole, font, natural + 1);
    EXPECT_EQ(own.toolTip(), QStringLiteral("Open the privacy settings"));
}

TEST(ElidedText, AtMostTheGivenLinesTheLastOneCut)
{
    const QFont font = QuorvelFont::system(11, QFont::Normal);
    const QString sentence = QStringLiteral("Nötig für Fenstereinrasten, globale Tastenkürzel und die Tastatursperre: "
                                            "eine X11-Sitzung mit einem üblichen Fenstermanager");
    // The sentence is 2.5 widths long, so two lines cannot hold it and the second has to be cut.
    const double width = QFontMetricsF(font).horizontalAdvance(sentence) / 2.5; // three lines' worth
    const ElidedText two = ElidedText::fitLines(sentence, font, width, 2);
    EXPECT_TRUE(two.elided);
    // The lines come back in one string joined by line breaks.
    const QStringList lines = two.shown.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), width + 1) << line.toStdString();
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026)));
    // The first line is an untouched start of the sentence; only the last one carries the
    // ellipsis.
    EXPECT_TRUE(sentence.startsWith(lines[0]));

    // Short texts and the text's own line breaks stand.
    EXPECT_EQ(ElidedText::fitLines(QStringLiteral("Kurz"), font, width, 2).shown, QStringLiteral("Kurz"));
    // A break in the text counts as one of the two lines allowed, and ending a line there is not a
    // cut.
    const ElidedText broken = ElidedText::fitLines(QStringLiteral("Eins\nZwei"), font, width, 2);
    EXPECT_EQ(broken.shown, QStringLiteral("Eins\nZwei"));
    EXPECT_FALSE(broken.elided);

    // The label keeps the whole text and shows what fits its width.
    ElidedLinesLabel label(sentence, 2);
    label.setFont(font);
    // Resizing a hidden widget holds its resize event back until it is shown, so show() has to
    // come before the text is checked.
    label.resize(int(width), 60);
    label.show();
    EXPECT_EQ(label.wholeText(), sentence);
    // One line break means two lines.
    EXPECT_EQ(label.text().count(QLatin1Char('\n')), 1);
    EXPECT_EQ(label.toolTip(), sentence);
    // Wide enough for the whole sentence on one line: the break, the ellipsis and the tooltip all
    // have to go again.
    label.resize(int(QFontMetricsF(font).horizontalAdvance(sentence)) + 20, 60);
    EXPECT_EQ(label.text(), sentence);
    EXPECT_EQ(label.toolTip(), QString());
}

TEST(SymbolIcons, EveryNameHasArtworkThatDrawsInTheTint)
{
    for (const SymbolIcons::Entry& e : SymbolIcons::entries()) {
        // Loaded on its own first, so broken artwork is told apart from a drawing that fails.
        QSvgRenderer svg(e.resource());
        EXPECT_TRUE(svg.isValid()) << e.symbol;
        // Size 16 at a pixel ratio of 2 gives 32 by 32 real pixels.
        const QPixmap pm = SymbolIcons::pixmap(QString::fromLatin1(e.symbol), 16, QColor(255, 0, 0), 2.0);
        ASSERT_FALSE(pm.isNull()) << e.symbol;
        EXPECT_EQ(pm.size(), QSize(32, 32));
        const QImage img = pm.toImage();
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // Only nearly opaque pixels are compared: at the soft edges dividing out a small
                // alpha rounds the colour. rgb() leaves the alpha out of the comparison.
                if (c.alpha() > 200) {
                    ++inked;
                    EXPECT_EQ(c.rgb(), QColor(255, 0, 0).rgb()) << e.symbol;
                }
            }
        // Guards against artwork that loads but draws next to nothing, for which the colour check
        // above would pass without a single comparison.
        EXPECT_GT(inked, 10) << e.symbol;
    }
    // The names the views themselves draw.
    EXPECT_TRUE(SymbolIcons::entry(u"chevron.right"));
    EXPECT_TRUE(SymbolIcons::entry(u"bolt.fill"));
    EXPECT_FALSE(SymbolIcons::entry(u"no.such.symbol"));
    // An unknown name gives a null pixmap; the scan of the sources below relies on this.
    EXPECT_TRUE(SymbolIcons::pixmap(u"no.such.symbol", 16, Qt::red).isNull());
}

// Every symbol name the program's sources name has artwork. The names are
// found in the sources themselves, so a new one without artwork fails here:
// dotted lower-case literals ("text.viewfinder"), and single words given to a
// symbol field or straight to SymbolIcons ("cpu", "applewatch"). Dotted
// literals that are not symbols (bus and application ids, settings keys,
// logging categories, file names) are told apart by their first or last part.
TEST(SymbolIcons, EverySymbolTheSourcesNameHasArtwork)
{
    const QString root = QStringLiteral(QUORVEL_TEST_DATA_DIR "/../..");
    // Needs at least one dot, so "bolt.fill" is found and "cpu" is not; single words are left to
    // the three patterns that follow. In each of them the first capture is the name.
    const QRegularExpression dotted(QStringLiteral(R"re("([a-z][a-z0-9]*(?:\.[a-z0-9]+)+)")re"));
    // The field name may go on after the matched part, and the literal has to follow the equals
    // sign directly.
    const QRegularExpression named(QStringLiteral(
        R"re((?:[sS]ymbol|iconName|[sS]ystemImage)\w*\s*=\s*QStringLiteral\("([a-z][a-z0-9.]*)"\))re"));
    // Skips the arguments before the first quote, so it takes the first literal of the call.
    const QRegularExpression drawn(QStringLiteral(R"re(SymbolIcons::(?:pixmap|draw)\([^"]*?"([a-z][a-z0-9.]*)")re"));
    // Menu entries name their symbol last: addItem(menu, name, title, "keyboard").
    const QRegularExpression menus(
        QStringLiteral(R"re((?:addItem|addUnavailable|menuIcon)\(.*"([a-z][a-z0-9.]*)"\s*\))re"));
    // A name is dropped for its first part, for one of the listed endings followed by a dot or the
    // end, or for being exactly "quorvel". So "org.freedesktop.appearance" goes by its start and
    // "settings.json" by its end. A symbol whose first part is listed here is not checked by this
    // scan.
    const QRegularExpression notSymbol(QStringLiteral(
        R"re(^(com|org|de|im|co|io|net|group|quorvel|public|capture|cleaner|sync|rpc|login|environment|a|lib\w*)\.|)re"
        R"re(\.(so|db|xml|list|tar|gz|d|sshfs|service|json|ini|desktop|conf|txt|svg|png)(\.|$)|^quorvel$)re"));
    QMap<QString, QString> names; // name -> where it was first seen
    for (const char* folder : {"Quorvel", "QuorvelWidgets", "QuorvelKit"}) {
        QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Leaves out both the header and the source of that name, so a name counts only where
            // other code uses it.
            if (QFileInfo(path).baseName() == QLatin1String("SymbolIcons"))
                continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            int number = 0;
            // Patterns see one line at a time, so a name has to stand on the same line as its
            // field or call.
            for (const QByteArray& raw : file.readAll().split('\n')) {
                ++number;
                const QString line = QString::fromUtf8(raw);
                if (line.trimmed().startsWith(QLatin1String("//")))
                    continue;
                // Several patterns can find the same name; the first place seen is kept, with
                // lines counted from 1.
                for (const QRegularExpression* pattern : {&dotted, &named, &drawn, &menus}) {
                    for (const QRegularExpressionMatch& m : pattern->globalMatch(line)) {
                        const QString name = m.captured(1);
                        if (!notSymbol.match(name).hasMatch() && !names.contains(name))
                            names.insert(name, QDir(root).relativeFilePath(path) + QLatin1Char(':') + QString::number(number));
                    }
                }
            }
        }
    }
    // Without this a wrong folder would find no names and therefore none missing, and the test
    // would pass on nothing.
    EXPECT_GT(names.size(), 100) << "the scan found the sources";
    // Samples of what the patterns have to find: a dotted name, a single word and a name with
    // digits between its dots.
    for (const char* known : {"text.viewfinder", "keyboard", "battery.100.bolt"})
        EXPECT_TRUE(names.contains(QLatin1String(known))) << known;
    QStringList missing;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QPixmap art = SymbolIcons::pixmap(it.key(), 16, Qt::black);
        // The order matters: a name without an entry gives a null pixmap, so the entry is
        // dereferenced only where there is one.
        if (art.isNull() || !QSvgRenderer(SymbolIcons::entry(it.key())->resource()).isValid())
            missing.append(it.key() + QStringLiteral(" (") + it.value() + QLatin1Char(')'));
    }
    // Compared as a whole list, so one run names every symbol that lacks artwork along with the
    // place it was found.
    EXPECT_EQ(missing, QStringList());

    // A sheet of every symbol, to look at.
    const QList<SymbolIcons::Entry> all = SymbolIcons::entries();
    constexpr int cell = 40;
    constexpr int columns = 16;
    // The number of rows is rounded up: 17 symbols in 16 columns give (17 + 15) / 16 = 2 rows, so
    // 80 pixels of height.
    QImage sheet(columns * cell, int((all.size() + columns - 1) / columns) * cell, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int i = 0; i < all.size(); ++i)
        p.drawPixmap((i % columns) * cell + 8, (i / columns) * cell + 8,
                     SymbolIcons::pixmap(QString::fromLatin1(all[i].symbol), 24, Qt::black));
    // Finishes the painting before the image is saved; the painter would otherwise stay active
    // until the end of the test.
    p.end();
    QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    // Creates the folder itself, with its parents, if it is not there yet.
    dir.mkpath(QStringLiteral("."));
    EXPECT_TRUE(sheet.save(dir.absoluteFilePath(QStringLiteral("symbols.png"))));
}

TEST(Readability, NoViewFontIsSmallerThanElevenPoints)
{
    // Sizes below 11 are raised to 11 instead of refused, while larger ones pass through
    // unchanged.
    for (const double asked : {7.0, 8.0, 9.0, 9.5, 10.0, 10.5})
        EXPECT_DOUBLE_EQ(QuorvelFont::sizeOf(QuorvelFont::system(asked, QFont::Normal)), 11.0) << asked;
    EXPECT_DOUBLE_EQ(QuorvelFont::sizeOf(QuorvelFont::system(13, QFont::Bold)), 13.0);
    // Shrinking to fit keeps its size: it is not a label style.
    EXPECT_NEAR(QuorvelFont::sizeOf(QuorvelFont::resized(QuorvelFont::system(13, QFont::Bold), 8)), 8.0, 0.01);
}

TEST(Spring, SettlesOnTargetWithABoundedOvershoot)
{
    // The second number is the damping fraction. At 0.75 the usual spring response peaks at 1 +
    // exp(-pi * 0.75 / sqrt(1 - 0.75 * 0.75)), about 1.028, which lies between the bounds checked
    // below.
    const Spring spring{0.3, 0.75};
    EXPECT_DOUBLE_EQ(spring.progress(0), 0.0);
    double peak = 0;
    for (double t = 0; t < 1.0; t += 0.005)
        peak = std::max(peak, spring.progress(t));
    EXPECT_GT(peak, 1.0);   // under-damped: it overshoots a little
    EXPECT_LT(peak, 1.05);
    EXPECT_NEAR(spring.progress(spring.settlingSeconds()), 1.0, 0.002);
    EXPECT_NEAR((Spring{0.3, 1.0}.progress(1.0)), 1.0, 1e-3);  // critically damped never passes 1
    for (double t = 0; t < 1.0; t += 0.01)
        EXPECT_LE((Spring{0.3, 1.0}.progress(t)), 1.0);

    SpringAnimator animator(spring, 0.0);
    // Listens before the target is set, so the first step cannot be missed.
    QSignalSpy spy(&animator, &SpringAnimator::valueChanged);
    animator.setTarget(1.0);
    EXPECT_TRUE(animator.isRunning());
    ASSERT_TRUE(spy.wait(60000));
    EXPECT_GT(animator.value(), 0.0);
    QElapsedTimer timer;
    timer.start();
    // Runs the event loop until the animation stops by itself, for three seconds at most, so a
    // spring that never settles fails the check below instead of hanging the test.
    while (animator.isRunning() && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(animator.isRunning());
    // The curve only comes within 0.002 of the target by its settling time, so the exact value
    // shows that the animator sets the target itself at the end.
    EXPECT_DOUBLE_EQ(animator.value(), 1.0);

    // Re-targeting mid-flight starts from where the value is, and finish() jumps to the end.
    animator.setTarget(0.0);
    // No events run after the new target is set, so it is finish() that brings the value to 0.
    animator.finish();
    EXPECT_DOUBLE_EQ(animator.value(), 0.0);
}
