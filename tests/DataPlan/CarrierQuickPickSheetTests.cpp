/*
 * Drives the carrier sheet through its own widgets and checks what reaches its two callbacks, one
 * for a choice and one for cancelling. The first tests build a bare sheet through a recorder and
 * read its rows, text field and buttons. A later one opens the sheet through the presenter, where
 * the dismissal guard and the list of shown sheets matter too. The last one renders the sheet to
 * an image in several languages and both colour schemes.
 */
#include "Quorvel/DataPlan/CarrierQuickPickSheet.h"

#include "Quorvel/Dashboard/OverlaySheetPresenter.h"

#include "QuorvelKit/Foundation/PopoverDismissGuard.h"
#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace quorvel;

namespace {

// The callbacks capture this, so a recorder must not move and must outlive every sheet it makes.
// Sheets made by one recorder add to the same list and counter.
struct SheetRecorder {
    QStringList chosen;
    int cancels = 0;

    std::unique_ptr<CarrierQuickPickSheet> make(std::optional<QString> current, std::optional<QString> detected = {})
    {
        return std::make_unique<CarrierQuickPickSheet>(
            std::move(current), std::move(detected), [this](const QString& c) { chosen.append(c); },
            [this] { ++cancels; });
    }
};

} // namespace

// Row 0 is Automatic, listed carriers follow, and -1 means that no row is checked. Matching
// respects case: "Vodafone" checks row 2 and leaves the field empty, while "vodafone" checks
// nothing and goes into the field.
TEST(CarrierQuickPickSheet, TheCurrentChoiceCarriesTheCheckmarkAndAnUnlistedNameFillsTheField)
{
    struct Case {
        const char* name;
        std::optional<QString> current;
        int checked;
        QString field;
    };
    const Case cases[] = {
        {"automatic", std::nullopt, 0, QString()},
        {"automatic as empty text", QString(), 0, QString()},
        {"a listed carrier", QStringLiteral("Vodafone"), 2, QString()},
        {"the first listed carrier", QStringLiteral("Turkcell"), 1, QString()},
        {"a listed name in another case is the user's own", QStringLiteral("vodafone"), -1, QStringLiteral("vodafone")},
        {"a name of the user's own", QStringLiteral("Fonic"), -1, QStringLiteral("Fonic")},
    };
    for (const Case& c : cases) {
        SheetRecorder r;
        const auto sheet = r.make(c.current);
        ASSERT_EQ(sheet->rows().size(), 11) << c.name;
        EXPECT_EQ(sheet->checkedRow(), c.checked) << c.name;
        EXPECT_EQ(sheet->customNameField()->text(), c.field) << c.name;
    }
}

TEST(CarrierQuickPickSheet, RowsNameTheDetectedOperatorAndCallTheHandlerWithTheirNames)
{
    SheetRecorder r;
    const auto sheet = r.make(QStringLiteral("TIM"), QStringLiteral("Vodafone.de"));
    EXPECT_EQ(sheet->rows()[0]->text(), QStringLiteral("Automatic (Vodafone.de)"));
    // An empty detected operator counts as none, so the label gets no parentheses.
    EXPECT_EQ(r.make(std::nullopt, QString())->rows()[0]->text(), QStringLiteral("Automatic"));
    EXPECT_EQ(sheet->rows()[3]->text(), QStringLiteral("Türk Telekom"));

    sheet->rows()[3]->click();
    sheet->rows()[0]->click();
    sheet->cancelButton()->click();
    // Automatic reaches the handler as an empty name. QString compares null and empty as equal, so
    // this does not tell the two apart.
    EXPECT_EQ(r.chosen, (QStringList{QStringLiteral("Türk Telekom"), QString()}));
    EXPECT_EQ(r.cancels, 1);
}

TEST(CarrierQuickPickSheet, SetSubmitsTheTrimmedNameAndNeverABlankOne)
{
    SheetRecorder r;
    const auto sheet = r.make(std::nullopt);
    QLineEdit* field = sheet->customNameField();
    EXPECT_FALSE(sheet->setButton()->isEnabled());
    field->setText(QStringLiteral(" \t  "));
    EXPECT_FALSE(sheet->setButton()->isEnabled());
    // Return is a second way to submit, so it needs its own blank check: the disabled button
    // already ignores click().
    QTest::keyClick(field, Qt::Key_Return);
    sheet->setButton()->click();
    EXPECT_TRUE(r.chosen.isEmpty());

    field->setText(QStringLiteral("  Fonic Mobile\t"));
    EXPECT_TRUE(sheet->setButton()->isEnabled());
    sheet->setButton()->click();
    QTest::keyClick(field, Qt::Key_Return);
    // One entry comes from the button and one from Return; the second shows that submitting leaves
    // the text in the field.
    EXPECT_EQ(r.chosen, (QStringList{QStringLiteral("Fonic Mobile"), QStringLiteral("Fonic Mobile")}));
    // Only spaces and tabs are trimmed.
    EXPECT_EQ(CarrierQuickPickSheet::trimmedName(QStringLiteral("\n a b \t")), QStringLiteral("\n a b"));
}

TEST(CarrierQuickPickSheet, OpensOverThePopoverHoldingItsDismissalGuardUntilCancelled)
{
    PopoverDismissGuard guard;
    OverlaySheetPresenter sheets(guard);
    QWidget window;
    window.resize(360, 520);
    window.show();
    QStringList chosen;
    CarrierQuickPickSheet* sheet = CarrierQuickPickSheet::present(sheets, &window, QStringLiteral("Iliad"), std::nullopt,
                                                                  [&](const QString& c) { chosen.append(c); });
    EXPECT_TRUE(guard.isBlocked());
    ASSERT_EQ(sheets.shownSheets().size(), 1);
    // A choice does not close the sheet: its handler does.
    sheet->rows()[5]->click();
    // Row 5 is the carrier already in use, and picking it again still calls the handler.
    EXPECT_EQ(chosen, QStringList{QStringLiteral("Iliad")});
    EXPECT_EQ(sheets.shownSheets().size(), 1);
    sheet->cancelButton()->click();
    // The sheet may leave the list only after events have run, hence the wait. The sheet pointer
    // is not used after this point.
    ASSERT_TRUE(test::waitUntil([&] { return sheets.shownSheets().isEmpty(); }));
    EXPECT_FALSE(guard.isBlocked());
    EXPECT_EQ(chosen.size(), 1);
}

// Only the saving of the image is asserted; the layout is for a person to look at. Each language
// and scheme pair fills one row with three shots.
TEST(CarrierQuickPickSheet, ContactSheet)
{
    test::ContactSheet contact;
    for (const QString& code : test::sheetLanguages()) {
        const test::InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            SheetRecorder r;
            const QSize size(CarrierQuickPickSheet::sheetWidth, CarrierQuickPickSheet::sheetHeight);
            test::ViewShot automatic(r.make(std::nullopt, QStringLiteral("Vodafone.de")).release(), size, scheme);
            contact.add(QStringLiteral("automatic, detected"), automatic);
            test::ViewShot listed(r.make(QStringLiteral("T-Mobile")).release(), size, scheme);
            contact.add(QStringLiteral("a listed carrier"), listed);
            // A long name mixing Hebrew and Latin text shows how the field copes with both
            // directions and with overflow.
            auto own = r.make(QStringLiteral("\u05E4\u05DC\u05D0\u05E4\u05D5\u05DF Mobile with a long name that goes on"));
            test::ViewShot ownShot(own.release(), size, scheme);
            contact.add(QStringLiteral("the user's own"), ownShot);
            contact.newRow();
        }
        contact.newRow();
    }
    const QString path = contact.save(QStringLiteral("carrier-quick-pick-sheet.png"));
    EXPECT_FALSE(path.isEmpty());
}
