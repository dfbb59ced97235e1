// The data plan's settings sheet: the carrier picker's reading and writing
// of the stored name, the plan size's stepper and text, the permission asked
// only when a notice is switched on, and Save and Cancel.
#include "Quorvel/DataPlan/DataPlanSettingsView.h"

#include "Quorvel/Dashboard/OverlaySheetPresenter.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/DataPlan/DataPlanNotifier.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "tests/DataPlan/DataPlanTestSupport.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/FakeUserNotifier.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Tests DataPlanSettingsView at two levels: static helpers get tables of inputs and expected
// results, and real sheets are driven through clicks, keys and emitted signals. SheetFixture
// builds a sheet whose callbacks store or count what comes back, while permission questions pass
// through a real DataPlanNotifier to a fake server. A sheet edits its own copy of the plan, read
// with preferences(), and the tests see that copy handed out only through onSave. Permission
// answers arrive later, so the tests turn the event loop before judging them.
const QString other = QString::fromLatin1(DataPlanSettingsView::otherSelection);

// A sheet over a plan, recording what it hands back, with permission answers
// from a fake notification server through the real notifier.
struct SheetFixture {
    TempSettings settings;
    std::shared_ptr<FakeUserNotifier> notices = std::make_shared<FakeUserNotifier>();
    // Members are built in declaration order and this initializer uses settings and notices, so
    // both must stay declared above it. The fixed UTC zone keeps results independent of the
    // machine's own.
    DataPlanNotifier notifier{*settings.settings, DataPlanNotifier::Dependencies{notices, [] { return QTimeZone::utc(); }}};
    QList<DataPlanPreferences> saved;
    int denials = 0;
    int cancels = 0;

    // The callbacks capture the fixture's address, so the fixture must outlive each sheet made
    // here and must not be moved meanwhile.
    std::unique_ptr<DataPlanSettingsView> make(DataPlanPreferences plan, std::optional<QString> detected = std::nullopt)
    {
        DataPlanSettingsView::Dependencies d;
        d.onSave = [this](const DataPlanPreferences& p) { saved.append(p); };
        d.onPermissionDenied = [this] { ++denials; };
        d.onCancel = [this] { ++cancels; };
        d.requestPermission = [this] { return notifier.requestAuthorizationIfNeeded(); };
        d.detectedCarrier = std::move(detected);
        return std::make_unique<DataPlanSettingsView>(std::move(plan), std::move(d));
    }
    // Lets the fake server's answers arrive.
    void settle()
    {
        // Several passes, because handling one event may queue the next. There is no waiting by
        // the clock, so this suits checks that nothing more happens; an expected answer is awaited
        // with waitUntil.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

// The cycle day is fixed at 1; a test that needs another day sets the field afterwards.
DataPlanPreferences planWith(std::optional<QString> carrier, double size = 20, bool warn80 = false, bool warn100 = false)
{
    return DataPlanPreferences(size, 1, warn80, warn100, std::move(carrier));
}

} // namespace

TEST(DataPlanSettingsView, TheCarrierPickerReadsAndWritesTheStoredName)
{
    struct Read {
        std::optional<QString> stored;
        QString selection;
    };
    // A missing name and an empty one are different values here: nullopt means automatic, while a
    // stored empty string means Other with nothing typed yet. Code that merged the two would throw
    // the user back to automatic on clearing the field.
    const Read reads[] = {
        {std::nullopt, QString()},                       // automatic
        {QString(), other},                              // an emptied name of the user's own
        {QStringLiteral("Vodafone"), QStringLiteral("Vodafone")},
        {QStringLiteral("vodafone"), other},             // listed names match exactly
        {QStringLiteral("Fonic"), other},
    };
    for (const Read& r : reads)
        EXPECT_EQ(DataPlanSettingsView::carrierSelection(r.stored), r.selection) << r.stored.value_or(QStringLiteral("<none>")).toStdString();

    struct Write {
        const char* name;
        std::optional<QString> stored;
        QString selection;
        std::optional<QString> after;
    };
    // The result depends on the old name as well as the choice. Choosing Other drops "Vodafone",
    // because a listed name would select its own row again, but keeps "Fonic", which is not
    // listed.
    const Write writes[] = {
        {"automatic removes a name", QStringLiteral("TIM"), QString(), std::nullopt},
        {"a listed carrier replaces one", QStringLiteral("Fonic"), QStringLiteral("Orange"), QStringLiteral("Orange")},
        {"Other from automatic opens an empty field", std::nullopt, other, QString()},
        {"Other from a listed carrier opens an empty field", QStringLiteral("Vodafone"), other, QString()},
        {"Other keeps a name of the user's own", QStringLiteral("Fonic"), other, QStringLiteral("Fonic")},
        {"Other keeps an emptied name", QString(), other, QString()},
    };
    for (const Write& w : writes)
        EXPECT_EQ(DataPlanSettingsView::carrierAfterSelecting(w.stored, w.selection), w.after) << w.name;

    EXPECT_EQ(DataPlanSettingsView::automaticCarrierTitle(QStringLiteral("Orange")), QStringLiteral("Automatic (Orange)"));
    // An empty detected name counts as no detection, so the title does not end in empty
    // parentheses.
    EXPECT_EQ(DataPlanSettingsView::automaticCarrierTitle(QString()), QStringLiteral("Automatic (Detect)"));
    EXPECT_EQ(DataPlanSettingsView::automaticCarrierTitle(std::nullopt), QStringLiteral("Automatic (Detect)"));
}

TEST(DataPlanSettingsView, ChoosingOtherShowsTheNameFieldAndItsTextIsTheName)
{
    SheetFixture f;
    const auto sheet = f.make(planWith(QStringLiteral("Vodafone")), QStringLiteral("Telekom.de"));
    QComboBox* picker = sheet->carrierPicker();
    // Stops the test on a mismatch, since the steps below address rows by index.
    ASSERT_EQ(picker->count(), 12);
    EXPECT_EQ(picker->itemText(0), QStringLiteral("Automatic (Telekom.de)"));
    EXPECT_EQ(picker->currentData().toString(), QStringLiteral("Vodafone"));
    EXPECT_TRUE(sheet->carrierNameRow()->isHidden());

    const int otherRow = picker->findData(other);
    picker->setCurrentIndex(otherRow);
    // QComboBox emits activated for a user's choice only, not for setCurrentIndex, so the signal
    // is sent by hand to stand for the click.
    emit picker->activated(otherRow);
    EXPECT_FALSE(sheet->carrierNameRow()->isHidden());
    // The name is optional, and comparing it with a QString succeeds only if a value is present.
    // This therefore proves an empty name, not a missing one.
    EXPECT_EQ(sheet->preferences().cellularCarrierName, QString());
    EXPECT_TRUE(sheet->carrierNameField()->text().isEmpty());

    sheet->carrierNameField()->setFocus();
    QTest::keyClicks(sheet->carrierNameField(), QStringLiteral("Fonic"));
    EXPECT_EQ(sheet->preferences().cellularCarrierName, QStringLiteral("Fonic"));
    // Emptied again, the name is empty and Other stays chosen.
    sheet->carrierNameField()->selectAll();
    QTest::keyClick(sheet->carrierNameField(), Qt::Key_Backspace);
    EXPECT_EQ(sheet->preferences().cellularCarrierName, QString());
    EXPECT_EQ(picker->currentData().toString(), other);
    EXPECT_FALSE(sheet->carrierNameRow()->isHidden());

    // The picker's current row is still Other, so this works only if the sheet goes by the row the
    // signal carries.
    emit picker->activated(0);
    EXPECT_EQ(sheet->preferences().cellularCarrierName, std::nullopt);
    EXPECT_TRUE(sheet->carrierNameRow()->isHidden());
}

TEST(DataPlanSettingsView, TheStepperKeepsThePlanWithinOneAndFiveHundred)
{
    struct Step {
        double from;
        int direction;
        double to;
    };
    // The step is added first and the result then held to 1…500, without rounding to whole
    // numbers. So 1.5 down gives 0.5, raised to 1, and 2000 down gives 1999, cut to 500; limiting
    // the input first would give 499. NaN lands on 1.
    const Step steps[] = {{20, 1, 21}, {20.5, -1, 19.5}, {1, -1, 1}, {1.5, -1, 1}, {500, 1, 500},
                          {499.5, 1, 500}, {2000, -1, 500}, {0.2, 1, 1.2}, {std::nan(""), 1, 1}};
    for (const Step& s : steps)
        EXPECT_EQ(DataPlanSettingsView::steppedPlanSize(s.from, s.direction), s.to) << s.from << " " << s.direction;

    SheetFixture f;
    for (double edge : {1.0, 500.0}) {
        const auto sheet = f.make(planWith(std::nullopt, edge));
        EXPECT_EQ(sheet->planSizeLabel()->text(), edge == 1 ? QStringLiteral("1 GiB") : QStringLiteral("500 GiB"));
        EXPECT_EQ(sheet->planSizeStepper()->minusButton()->isEnabled(), edge > 1);
        EXPECT_EQ(sheet->planSizeStepper()->plusButton()->isEnabled(), edge < 500);
        // click() does nothing on a disabled button. From 1, only plus counts and gives 2. From
        // 500, minus gives 499 and plus returns to 500, which also needs plus to be enabled again
        // after the first click.
        sheet->planSizeStepper()->minusButton()->click();
        sheet->planSizeStepper()->plusButton()->click();
        EXPECT_EQ(sheet->preferences().planSizeGB, edge == 1 ? 2 : 500);
    }
}

TEST(DataPlanSettingsView, ThePlanSizeReadsWithNoOrOneFractionDigitInTheLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        double size;
        const char* english;
        const char* german;
    };
    // The size is rounded to one digit and a zero digit is dropped: 20.04 becomes 20.0 and reads
    // "20", 20.96 becomes 21.0 and reads "21". 1.25 is an exact tie in binary, so "1.3" fixes
    // rounding up on halves. 1500 covers the thousands separator.
    const Case cases[] = {{20, "20 GiB", "20 GiB"},         {20.5, "20.5 GiB", "20,5 GiB"}, {20.04, "20 GiB", "20 GiB"},
                          {20.96, "21 GiB", "21 GiB"},      {1.25, "1.3 GiB", "1,3 GiB"},   {1500, "1,500 GiB", "1.500 GiB"}};
    for (const Case& c : cases) {
        EXPECT_EQ(DataPlanSettingsView::planSizeText(c.size, english), QString::fromLatin1(c.english)) << c.size;
        EXPECT_EQ(DataPlanSettingsView::planSizeText(c.size, german), QString::fromLatin1(c.german)) << c.size;
    }
}

TEST(DataPlanSettingsView, PermissionIsAskedOnlyWhenANoticeIsSwitchedOn)
{
    SheetFixture f;
    // Undecided and set to refuse, so the notifier has to put the question and gets no.
    f.notices->status = UserNotificationAuthorizationStatus::notDetermined;
    f.notices->grantsRequest = false;
    // Opened with a notice already on: nothing is asked.
    const auto sheet = f.make(planWith(std::nullopt, 20, true, false));
    f.settle();
    EXPECT_EQ(f.notices->statusQueries, 0);

    // Off, then on: one question, refused.
    sheet->warnAt80Switch()->click();
    f.settle();
    EXPECT_EQ(f.notices->statusQueries, 0);
    sheet->warnAt80Switch()->click();
    // The answer comes through a future, so the count rises only once the event loop has run.
    ASSERT_TRUE(waitUntil([&] { return f.denials == 1; }));
    EXPECT_EQ(f.notices->authorizationRequests.size(), 1);
    EXPECT_TRUE(sheet->preferences().warnAt80Percent) << "the switch stays on";

    // On again later: the earlier refusal is said again, with no new question.
    sheet->warnAt100Switch()->click();
    ASSERT_TRUE(waitUntil([&] { return f.denials == 2; }));
    EXPECT_EQ(f.notices->authorizationRequests.size(), 1);

    // Allowed: nothing is called back.
    SheetFixture allowed;
    const auto open = allowed.make(planWith(std::nullopt));
    open->warnAt100Switch()->click();
    // Waiting for the query first keeps the zero below from passing merely because nothing had
    // been asked yet.
    ASSERT_TRUE(waitUntil([&] { return allowed.notices->statusQueries == 1; }));
    allowed.settle();
    EXPECT_EQ(allowed.denials, 0);
}

TEST(DataPlanSettingsView, SaveHandsBackTheCopyOnceAndCancelNothing)
{
    SheetFixture f;
    PopoverDismissGuard guard;
    OverlaySheetPresenter sheets(guard);
    QWidget window;
    window.resize(520, 680);
    window.show();
    QList<DataPlanPreferences> saved;
    // onCancel and onPermissionDenied stay unset, so a presented sheet has to close on Cancel
    // without them.
    const auto open = [&](DataPlanPreferences plan) {
        DataPlanSettingsView::Dependencies d;
        d.onSave = [&saved](const DataPlanPreferences& p) { saved.append(p); };
        d.requestPermission = [&f] { return f.notifier.requestAuthorizationIfNeeded(); };
        return DataPlanSettingsView::present(sheets, &window, std::move(plan), std::move(d));
    };

    // Unchanged: saved once, as it was.
    DataPlanSettingsView* sheet = open(planWith(QStringLiteral("TIM"), 12.5, false, true));
    EXPECT_TRUE(guard.isBlocked());
    sheet->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sheets.shownSheets().isEmpty(); }));
    EXPECT_EQ(saved, QList<DataPlanPreferences>{planWith(QStringLiteral("TIM"), 12.5, false, true)});
    EXPECT_FALSE(guard.isBlocked());

    // Edited, then cancelled: nothing.
    sheet = open(planWith(std::nullopt));
    sheet->planSizeStepper()->plusButton()->click();
    // Rows count from 0 and days from 1, so row 14 is the 15th.
    emit sheet->startDayPicker()->activated(14);
    sheet->warnAt80Switch()->click();
    EXPECT_EQ(sheet->preferences(), DataPlanPreferences(21, 15, true, false, std::nullopt));
    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sheets.shownSheets().isEmpty(); }));
    // The one entry is from the first sheet.
    EXPECT_EQ(saved.size(), 1);

    // A day stored outside 1…28 shows as 28 and stays as stored unless chosen.
    DataPlanPreferences edited = planWith(std::nullopt);
    // Only the shown text is limited to 28. Writing the shown day back on Save would silently
    // change a plan the user had not touched.
    edited.billingCycleStartDay = 31;
    sheet = open(edited);
    EXPECT_EQ(sheet->startDayPicker()->currentText(), QStringLiteral("28"));
    EXPECT_EQ(sheet->startDayPicker()->count(), 28);
    sheet->saveButton()->click();
    ASSERT_TRUE(waitUntil([&] { return sheets.shownSheets().isEmpty(); }));
    EXPECT_EQ(saved.last().billingCycleStartDay, 31);
}

TEST(DataPlanSettingsView, ContactSheet)
{
    ContactSheet contact;
    for (const QString& code : sheetLanguages()) {
        // Created before the sheets and kept for the whole pass, so their texts are built while it
        // is in place.
        const InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
            // Declared before the shots and so destroyed after them, because the sheets' callbacks
            // point into it.
            SheetFixture f;
            const QSize size(DataPlanSettingsView::sheetWidth, DataPlanSettingsView::sheetHeight);
            ViewShot automatic(f.make(planWith(std::nullopt), QStringLiteral("Vodafone.de")).release(), size, scheme);
            contact.add(QStringLiteral("automatic carrier"), automatic);
            ViewShot own(f.make(planWith(QStringLiteral("Fonic Mobile"), 7.5, true, true)).release(), size, scheme);
            contact.add(QStringLiteral("a carrier of the user's own"), own);
            contact.newRow();
        }
        contact.newRow();
    }
    // The only check is that a file was written; how the sheets look is judged from the picture.
    EXPECT_FALSE(contact.save(QStringLiteral("data-plan-settings-sheet.png")).isEmpty());
}
