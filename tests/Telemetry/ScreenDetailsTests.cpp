/*
 * Checks how raw EDID bytes become the screen facts shown to the user, in three stages. Bytes are
 * first parsed into size, primaries and an HDR flag, with damaged input giving less or nothing.
 * Those traits are then joined with a display reading into a spec and its text line, where missing
 * facts drop out of the text. The last test covers the step before both, finding the EDID of an
 * output in a folder tree shaped like the kernel's DRM entries, built in a temporary directory.
 */
#include "QuorvelKit/Platform/EdidDisplayTraits.h"
#include "QuorvelKit/Platform/Linux/X11/LinuxDisplayDescriptions.h"
#include "QuorvelKit/Telemetry/ScreenDetails.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace quorvel;
using quorvel::test::dataPath;
using quorvel::test::readFile;

namespace {

QByteArray edidFixture(const char* name)
{
    return readFile(dataPath(QStringLiteral("Telemetry/edid/") + QLatin1String(name)));
}

// Hands out the readings given at construction, in that order, so a test can tell source order
// from sorted order without a real display.
class FixedDisplays final : public DisplayDescriptionSource {
public:
    explicit FixedDisplays(QList<DisplayReading> readings) : m_readings(std::move(readings)) {}
    QList<DisplayReading> displays() override { return m_readings; }

private:
    QList<DisplayReading> m_readings;
};

} // namespace

TEST(EdidDisplayTraits, ReadsSizePrimariesAndHdrFromFixtureFiles)
{
    struct Case {
        const char* file;
        // Optional like the parsed fields, so a missing value fails the comparison instead of
        // passing as zero.
        std::optional<int> width, height;
        std::optional<double> diagonal;
        bool wide, hdr;
    };
    const Case cases[] = {
        {"laptop-panel.bin", 302, 189, 14.0, false, false},
        {"srgb-monitor.bin", 527, 296, 23.8, false, false}, // a CTA block, but no HDR metadata
        {"p3-hdr-monitor.bin", 597, 336, 27.0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::optional<EdidDisplayTraits> traits = EdidDisplayTraits::fromEdid(edidFixture(c.file));
        ASSERT_TRUE(traits);
        EXPECT_EQ(traits->widthMillimetres, c.width);
        EXPECT_EQ(traits->heightMillimetres, c.height);
        // Exact equality holds because the diagonal is rounded to one decimal: 302 × 189 mm is
        // 356.3 mm, or 14.03 inches, which becomes 14.0.
        EXPECT_EQ(traits->diagonalInches(), c.diagonal);
        EXPECT_EQ(traits->isWideGamut(), c.wide);
        EXPECT_EQ(traits->declaresHDR, c.hdr);
    }
    const std::optional<EdidDisplayTraits> p3 = EdidDisplayTraits::fromEdid(edidFixture("p3-hdr-monitor.bin"));
    ASSERT_TRUE(p3 && p3->primaries);
    EXPECT_NEAR(p3->primaries->redX, 0.680, 0.001);
    EXPECT_NEAR(p3->primaries->greenY, 0.690, 0.001);
    EXPECT_NEAR(p3->primaries->displayP3Coverage(), 1.0, 0.01);
    const auto srgb = EdidDisplayTraits::fromEdid(edidFixture("srgb-monitor.bin"));
    // In xy coordinates the sRGB triangle has an area of about 0.112 and the P3 triangle 0.152,
    // hence roughly 0.74.
    EXPECT_NEAR(srgb->primaries->displayP3Coverage(), 0.74, 0.02);
}

TEST(EdidDisplayTraits, DamagedEdidGivesNoEvidence)
{
    EXPECT_FALSE(EdidDisplayTraits::fromEdid(edidFixture("truncated.bin")));
    EXPECT_FALSE(EdidDisplayTraits::fromEdid(edidFixture("bad-checksum.bin")));
    EXPECT_FALSE(EdidDisplayTraits::fromEdid({}));

    // A sound base block with a damaged or missing extension keeps its size and
    // primaries but makes no HDR claim.
    QByteArray brokenExtension = edidFixture("p3-hdr-monitor.bin");
    // EDID blocks are 128 bytes, each with its own checksum, so flipping one bit at offset 10 of
    // the second block spoils the extension and leaves the base block valid.
    brokenExtension[128 + 10] = char(brokenExtension.at(128 + 10) ^ 0x01);
    // Keeps the whole base block and only 72 bytes of the extension.
    QByteArray cutExtension = edidFixture("p3-hdr-monitor.bin").left(200);
    for (const QByteArray& edid : {brokenExtension, cutExtension}) {
        const std::optional<EdidDisplayTraits> traits = EdidDisplayTraits::fromEdid(edid);
        ASSERT_TRUE(traits);
        EXPECT_FALSE(traits->declaresHDR);
        EXPECT_TRUE(traits->isWideGamut());
        EXPECT_EQ(traits->widthMillimetres, 597);
    }
}

TEST(ScreenSpec, SizeRefreshGamutAndPixelDensity)
{
    struct Case {
        const char* what;
        DisplayReading reading;
        // Passed to describe() for external screens too, which lets a case show that it is ignored
        // there.
        std::optional<double> builtInDiagonal;
        std::optional<double> diagonal;
        std::optional<int> hz;
        QString text;
    };
    const QByteArray laptop = edidFixture("laptop-panel.bin");
    const QByteArray hdr = edidFixture("p3-hdr-monitor.bin");
    const QByteArray srgb = edidFixture("srgb-monitor.bin");
    // The density is the pixel diagonal over the diagonal in inches: 1920 × 1200 gives 2264
    // pixels, and 2264 / 14.0 is about 162. The unrounded 14.03 would give 161. Rates round to
    // whole hertz, so 59.95 becomes 60.
    const Case cases[] = {
        {"laptop panel, size from its EDID",
         {7u, "Built-in Display", "eDP-1", 1920, 1200, true, 60.0, laptop}, std::nullopt, 14.0, 60,
         QStringLiteral("1920 × 1200 · ≈162 ppi · 14.0\" · 60 Hz · sRGB")},
        {"built-in diagonal from the model table wins, unrounded",
         {7u, "Built-in Display", "eDP-1", 3024, 1964, true, 120.0, laptop}, 14.2, 14.2, 120,
         QStringLiteral("3024 × 1964 · ≈254 ppi · 14.2\" · 120 Hz · sRGB")},
        {"the table does not apply to an external monitor",
         {65u, "DELL P2419H", "HDMI-1", 1920, 1080, false, 59.95, srgb}, 14.2, 23.8, 60,
         QStringLiteral("1920 × 1080 · ≈93 ppi · 23.8\" · 60 Hz · sRGB")},
        {"P3 HDR monitor",
         {66u, "LG HDR 4K", "DP-1", 3840, 2160, false, 60.0, hdr}, std::nullopt, 27.0, 60,
         QStringLiteral("3840 × 2160 · ≈163 ppi · 27.0\" · 60 Hz · Display P3 · HDR")},
        {"no EDID: no size, no density, no P3 or HDR claim; rate 0 is none",
         {67u, "HDMI-2", "HDMI-2", 1920, 1080, false, 0.0, {}}, std::nullopt, std::nullopt, std::nullopt,
         QStringLiteral("1920 × 1080 · sRGB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<ScreenSpec> spec = ScreenSpec::describe(c.reading, c.builtInDiagonal);
        ASSERT_TRUE(spec);
        // Dereferencing is fine here because each case sets a display number.
        EXPECT_EQ(spec->id, QString::number(*c.reading.displayNumber));
        EXPECT_EQ(spec->diagonalInches, c.diagonal);
        EXPECT_EQ(spec->refreshHz, c.hz);
        EXPECT_EQ(spec->displayText(), c.text);
        // Density needs a physical size, so the two are present or absent together.
        EXPECT_EQ(spec->pixelDensityText().has_value(), c.diagonal.has_value());
    }
}

TEST(ScreenSpec, ScreensWithoutNumberAreLeftOutInOrder)
{
    // Number 2 comes before 1 on purpose: sorting by number would swap the results checked below.
    FixedDisplays displays({{2u, "B", "DP-2", 800, 600, false, {}, {}},
                            {std::nullopt, "none", "XWAYLAND0", 800, 600, false, {}, {}},
                            {1u, "A", "DP-1", 800, 600, false, {}, {}}});
    const QList<ScreenSpec> specs = ScreenSpec::currentScreens(displays, std::nullopt);
    ASSERT_EQ(specs.size(), 2);
    EXPECT_EQ(specs.at(0).name, QStringLiteral("B"));
    EXPECT_EQ(specs.at(1).id, QStringLiteral("1"));
}

TEST(LinuxDisplayDescriptions, FindsTheConnectedConnectorsEdid)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The status gets a trailing newline, as sysfs files have, so the lookup must not compare it
    // unstripped. An ASSERT in here leaves only the lambda, not the test.
    const auto connector = [&](const QString& entry, const QByteArray& status, const QByteArray& edid) {
        ASSERT_TRUE(QDir(root.path()).mkpath(entry));
        quorvel::test::writeFile(root.filePath(entry + "/status"), status + "\n");
        quorvel::test::writeFile(root.filePath(entry + "/edid"), edid);
    };
    connector("card0-eDP-1", "connected", "panel");
    connector("card1-HDMI-A-1", "connected", "hdmi");
    connector("card1-DP-3", "disconnected", "stale");
    // A DRM entry that is no connector and has neither status nor edid; the lookup has to pass
    // over it.
    ASSERT_TRUE(QDir(root.path()).mkpath("renderD128"));

    // HDMI-1 must find HDMI-A-1, since X11 names can lack the connector's type letter. DP-3 is
    // disconnected, so its leftover bytes are not returned. DP-1 and eDP guard against loose
    // matching: both are parts of card0-eDP-1, yet neither is that connector's full name.
    const struct {
        QString output;
        QByteArray edid;
    } cases[] = {
        {"eDP-1", "panel"}, {"HDMI-A-1", "hdmi"}, {"HDMI-1", "hdmi"}, {"DP-3", ""}, {"DP-1", ""}, {"eDP", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinuxDisplayDescriptions::drmEdid(root.path(), c.output), c.edid) << c.output.toStdString();
    EXPECT_TRUE(LinuxDisplayDescriptions::isBuiltInConnector("LVDS-1"));
    EXPECT_FALSE(LinuxDisplayDescriptions::isBuiltInConnector("DP-1"));
}
