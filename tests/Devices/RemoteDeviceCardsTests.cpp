// Another device's shared figures: which cards show what for the summaries
// that matter (nothing shared, figures out of range, rates without their
// pair, a disk without a size, a charging battery, figures that are not
// numbers), names kept as plain text, the detail sheet, the device picker and
// a contact sheet of the cards.
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"

#include "Quorvel/Parts/MetricCard.h"
#include "Quorvel/Devices/DevicePickerRow.h"
#include "Quorvel/Devices/RemoteDeviceCards.h"
#include "Quorvel/Devices/RemoteDeviceDetailSheet.h"
#include "Quorvel/Devices/RemoteComputerSection.h"

#include "QuorvelKit/Foundation/Format.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <limits>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// A fixed moment that every figure here is worked out against, so the age of the 300-second-old
// update never depends on when the test runs.
const Date now(790'000'000);

// Sets only the id, the name and the update time. All the other figures keep their defaults, which
// is the state the cards must report as not shared.
RemoteDeviceInfo bare(const QString& name = QStringLiteral("Office PC"))
{
    RemoteDeviceInfo d;
    d.id = QStringLiteral("A1B2");
    d.name = name;
    d.lastUpdated = now.addingSeconds(-300);
    return d;
}

// A device that shares something for each of the five cards. The tests start from it and break one
// thing at a time. The used disk figure and the charging flag are left unset, so the disk card has
// to work out what is used from total and free.
RemoteDeviceInfo full()
{
    RemoteDeviceInfo d = bare();
    d.cpuLoad = 23.4;
    d.ramUsageFraction = 0.61;
    d.memoryActiveBytes = 6ull << 30;
    d.memoryWiredBytes = 2ull << 30;
    d.networkDownloadBytesPerSecond = 1'250'000;
    d.networkUploadBytesPerSecond = 80'000;
    d.networkTodayBytes = 3'400'000'000;
    d.networkYesterdayBytes = 5'100'000'000;
    d.networkLast7DaysBytes = 31'000'000'000;
    d.networkLast30DaysBytes = 120'000'000'000;
    d.diskFreeBytes = 180ull << 30;
    d.diskTotalBytes = 512ull << 30;
    d.batteryPercentage = 64;
    return d;
}

// Looks a card up by kind rather than position, so the order of the cards is not tested. A missing
// card is recorded as a failure but does not stop the test; the caller goes on with an empty card.
RemoteCardFigures card(const RemoteDeviceFigures& f, MetricKind kind)
{
    for (const RemoteCardFigures& c : f.cards)
        if (c.kind == kind)
            return c;
    ADD_FAILURE() << "no card " << rawValue(kind).toStdString();
    return {};
}

TEST(RemoteDeviceCards, WhatEachCardShows)
{
    const QTimeZone utc = QTimeZone::utc();
    const QString notShared = QStringLiteral("Not shared by Office PC yet");

    // Nothing shared but the name and time: four placeholders, no battery card.
    RemoteDeviceFigures f = RemoteDeviceFigures::make(bare(), now, utc);
    // Only the start is compared; the part after the dot is left open, so wording the time
    // differently does not break this.
    EXPECT_TRUE(f.header.startsWith(QStringLiteral("Synced from Office PC · "))) << f.header.toStdString();
    ASSERT_EQ(f.cards.size(), 4);
    for (const RemoteCardFigures& c : f.cards) {
        EXPECT_EQ(c.placeholder, notShared);
        EXPECT_FALSE(c.headline.has_value());
    }

    f = RemoteDeviceFigures::make(full(), now, utc);
    // The fifth card is the battery's: full() has a battery percentage and bare() has none.
    ASSERT_EQ(f.cards.size(), 5);
    // The row counts follow what full() sets: active and wired memory make two, and today,
    // yesterday, 7 days and 30 days make four.
    EXPECT_EQ(card(f, MetricKind::memory).rows.size(), 2);
    EXPECT_EQ(card(f, MetricKind::network).rows.size(), 4);
    EXPECT_EQ(card(f, MetricKind::network).downloadRate, Format::rate(1'250'000));
    EXPECT_EQ(card(f, MetricKind::disk).headline, Format::bytes(180ull << 30) + QStringLiteral(" free"));
    // With no used figure published, used is total less free: 512 - 180 = 332 GiB.
    EXPECT_EQ(card(f, MetricKind::disk).bar->value, Format::bytes(332ull << 30) + QStringLiteral(" / ") + Format::bytes(512ull << 30));

    // One altered device: change edits a copy of full(), and check reads the cards made from the
    // result.
    struct Case {
        const char* label;
        std::function<void(RemoteDeviceInfo&)> change;
        std::function<void(const RemoteDeviceFigures&)> check;
    };
    // NaN fails every ordered comparison, so limiting a value to a range by comparing can let it
    // through. The cards must treat it as a figure that was not shared.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"processor beyond full", [](RemoteDeviceInfo& d) { d.cpuLoad = 150; },
         [](const RemoteDeviceFigures& g) {
             // A load of 150 is held at 100 in all three places it appears: the headline, the
             // bar's text and the bar's fraction.
             const RemoteCardFigures c = card(g, MetricKind::cpu);
             EXPECT_EQ(c.headline, QStringLiteral("100%"));
             EXPECT_EQ(c.bar->value, QStringLiteral("100%"));
             EXPECT_EQ(c.bar->fraction, 1.0);
         }},
        {"figures that are not numbers", [nan](RemoteDeviceInfo& d) { d.cpuLoad = nan; d.ramUsageFraction = nan; },
         [&](const RemoteDeviceFigures& g) {
             EXPECT_EQ(card(g, MetricKind::cpu).placeholder, notShared);
             EXPECT_EQ(card(g, MetricKind::memory).placeholder, notShared);
         }},
        {"a download rate alone", [](RemoteDeviceInfo& d) {
             // The four totals are cleared as well, since any of them could give the card a row
             // and hide what a lone rate does.
             d.networkUploadBytesPerSecond.reset();
             d.networkTodayBytes.reset(); d.networkYesterdayBytes.reset();
             d.networkLast7DaysBytes.reset(); d.networkLast30DaysBytes.reset(); },
         [](const RemoteDeviceFigures& g) {
             // With only the download rate the card counts as shared, so there is no placeholder,
             // yet the rate is not shown because its upload half is missing. The upload rate
             // alone, in the next case, gives the placeholder instead.
             const RemoteCardFigures c = card(g, MetricKind::network);
             EXPECT_FALSE(c.placeholder.has_value());
             EXPECT_FALSE(c.downloadRate.has_value());
             EXPECT_TRUE(c.rows.isEmpty());
         }},
        {"an upload rate alone", [](RemoteDeviceInfo& d) {
             // Mirrors the case above with the other rate removed; the two outcomes differ, so
             // neither case can stand in for both.
             d.networkDownloadBytesPerSecond.reset();
             d.networkTodayBytes.reset(); d.networkYesterdayBytes.reset();
             d.networkLast7DaysBytes.reset(); d.networkLast30DaysBytes.reset(); },
         [&](const RemoteDeviceFigures& g) { EXPECT_EQ(card(g, MetricKind::network).placeholder, notShared); }},
        {"a negative total", [](RemoteDeviceInfo& d) { d.networkTodayBytes = -5; },
         [](const RemoteDeviceFigures& g) {
             // Today's total is the first row, and -5 is shown as zero bytes rather than as a
             // negative amount.
             EXPECT_EQ(card(g, MetricKind::network).rows[0].value, Format::bytes(0));
         }},
        {"more free than the whole disk", [](RemoteDeviceInfo& d) { d.diskFreeBytes = 600ull << 30; },
         [](const RemoteDeviceFigures& g) {
             // Total less free would be 512 - 600 = -88 GiB; used is held at zero in both the bar
             // and its text.
             EXPECT_EQ(card(g, MetricKind::disk).bar->fraction, 0.0);
             EXPECT_TRUE(card(g, MetricKind::disk).bar->value.startsWith(Format::bytes(0)));
         }},
        // Its own card said 34 GiB used where this sheet said total less free:
        // the published used figure is the one shown, the reserve in neither.
        {"a disk whose used figure is published", [](RemoteDeviceInfo& d) {
             // Total less free is 252 - 205 = 47 GiB, but 34 GiB is published as used. The 13 GiB
             // between them is the reserve.
             d.diskTotalBytes = 252ull << 30; d.diskFreeBytes = 205ull << 30; d.diskUsedBytes = 34ull << 30; },
         [](const RemoteDeviceFigures& g) {
             EXPECT_EQ(card(g, MetricKind::disk).bar->value, Format::bytes(34ull << 30) + QStringLiteral(" / ") + Format::bytes(252ull << 30));
             // The bar is filled by used over used plus free, 34 / 239 or about 0.142, not by used
             // over the whole disk, 34 / 252 or about 0.135.
             EXPECT_DOUBLE_EQ(card(g, MetricKind::disk).bar->fraction, 34.0 / (34.0 + 205.0));
         }},
        {"a disk of no size", [](RemoteDeviceInfo& d) { d.diskTotalBytes = 0; },
         [&](const RemoteDeviceFigures& g) { EXPECT_EQ(card(g, MetricKind::disk).placeholder, notShared); }},
        {"a full battery charging", [](RemoteDeviceInfo& d) { d.batteryPercentage = 100; d.isCharging = true; },
         [](const RemoteDeviceFigures& g) {
             // A full battery on charge still says it is charging; reaching 100% does not change
             // the label or the colour.
             const RemoteCardFigures c = card(g, MetricKind::battery);
             EXPECT_EQ(c.bar->label, QStringLiteral("Charging"));
             EXPECT_TRUE(c.bar->green);
             EXPECT_EQ(c.bar->fraction, 1.0);
             EXPECT_EQ(c.headline, QStringLiteral("100%"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a fresh device, so what one case changes cannot reach the next.
        RemoteDeviceInfo d = full();
        c.change(d);
        c.check(RemoteDeviceFigures::make(d, now, utc));
    }
}

TEST(RemoteDeviceCards, TheSheetShowsTheDeviceAsPlainText)
{
    // The name holds both a tag and an ampersand. A QLabel left on its default format would take
    // it for rich text and draw a bold word instead of the characters typed.
    const QString name = QStringLiteral("<b>Lab</b> & co");
    bool done = false;
    RemoteDeviceInfo device = full();
    device.name = name;
    auto* sheet = new RemoteDeviceDetailSheet(device, now, QTimeZone::utc(), [&] { done = true; });
    ViewShot shot(sheet, RemoteDeviceDetailSheet::sheetSize, ColorScheme::dark);
    EXPECT_EQ(sheet->size(), RemoteDeviceDetailSheet::sheetSize);
    EXPECT_EQ(sheet->title(), name);
    // text() returns the raw string whatever the format, so comparing text would not show the
    // difference. The format itself is checked on each label that carries the name.
    for (const QLabel* label : sheet->findChildren<QLabel*>()) {
        if (label->text().contains(name)) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    EXPECT_EQ(sheet->cards()->cards().size(), 5);
    // click() runs the connected handlers before it returns, so the flag can be read on the next
    // line.
    sheet->doneButton()->click();
    EXPECT_TRUE(done);
}

TEST(RemoteDeviceCards, PickerAndSections)
{
    RemoteDeviceInfo other = full();
    other.id = QStringLiteral("C3");
    other.name = QStringLiteral("Studio");
    // No selected id means this computer, whose chip is there even when no other device is known.
    DevicePickerRow alone(QStringLiteral("This computer"), {}, std::nullopt);
    ASSERT_EQ(alone.chips().size(), 1);
    EXPECT_TRUE(alone.chips()[0]->isSelected());

    // An id that belongs to no listed device leaves every chip unselected; the row does not fall
    // back to this computer.
    DevicePickerRow picker(QStringLiteral("This computer"), {full(), other}, QStringLiteral("nobody"));
    ASSERT_EQ(picker.chips().size(), 3);
    for (const DevicePickerChip* chip : picker.chips())
        EXPECT_FALSE(chip->isSelected());
    // Starts as a value no chip can send, so a signal that never arrives is told apart from both a
    // device id and the empty choice.
    std::optional<QString> chosen = QStringLiteral("unset");
    QObject::connect(&picker, &DevicePickerRow::selectionChanged, [&](const std::optional<QString>& id) { chosen = id; });
    // Index 0 is this computer, so index 2 is the second device in the list, the one with id C3.
    picker.chips()[2]->click();
    EXPECT_EQ(chosen, QStringLiteral("C3"));
    EXPECT_TRUE(picker.chips()[2]->isSelected());
    picker.chips()[0]->click();
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_TRUE(picker.chips()[0]->isSelected());

    // The order counts as well as the content, since the lists are compared element by element.
    EXPECT_EQ(allCases<RemoteComputerSection>(), (QList<RemoteComputerSection>{RemoteComputerSection::controls, RemoteComputerSection::telemetry}));
    EXPECT_EQ(fromRaw<RemoteComputerSection>(u"telemetry"), RemoteComputerSection::telemetry);
    EXPECT_EQ(displayName(RemoteComputerSection::controls), QStringLiteral("Controls"));
    EXPECT_EQ(symbolName(RemoteComputerSection::telemetry), QStringLiteral("waveform.path.ecg"));
}

TEST(RemoteDeviceCards, ContactSheet)
{
    // Puts the out-of-range figures on one device, so the sheet shows how the limited values look
    // when drawn together.
    RemoteDeviceInfo outOfRange = full();
    outOfRange.cpuLoad = 150;
    outOfRange.ramUsageFraction = 1.4;
    outOfRange.diskFreeBytes = 900ull << 30;
    outOfRange.networkTodayBytes = -100;
    outOfRange.batteryPercentage = 130;
    outOfRange.isCharging = true;
    const struct {
        const char* name;
        RemoteDeviceInfo device;
    } states[] = {{"full", full()}, {"shared nothing yet", bare()}, {"out of range", outOfRange}};
    test::ContactSheet sheet;
    // Draws each of the three states in every listed language and both colour schemes, one row per
    // language and scheme.
    for (const QString& code : test::sheetLanguages()) {
        // Created before the views and kept for the whole pass, so every sheet in it is built and
        // drawn while this language is set.
        const test::InterfaceLanguage language(code);
        for (const ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            for (const auto& s : states) {
                auto* view = new RemoteDeviceDetailSheet(s.device, now, QTimeZone::utc(), {});
                ViewShot shot(view, RemoteDeviceDetailSheet::sheetSize, scheme);
                const QImage img = shot.grab();
                // The floor holds for the device that shared nothing too, so its placeholders must
                // really be drawn.
                EXPECT_GT(inkIn(img, img.rect(), shot.canvas()), 10000) << s.name;
                sheet.add(QLatin1String(s.name), shot);
            }
            sheet.newRow();
        }
        sheet.newRow();
    }
    EXPECT_TRUE(QFileInfo::exists(sheet.save(QStringLiteral("remote-device-cards.png"))));
}

} // namespace
