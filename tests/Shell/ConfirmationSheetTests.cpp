/*
 * Puts confirmation sheets on screen and checks how they answer, present their text and take their
 * colours. The first three tests build a Question, show it, wait until the window is exposed, and
 * only then act on it or read its state. The last test takes its sheets from the junk clean and
 * empty Trash code instead, and collects them into one image per run. Apart from requiring that
 * image to be saved, it compares nothing, so layout has to be judged by eye.
 */
#include "QuorvelWidgets/Views/CardButton.h"
#include "QuorvelWidgets/Views/ConfirmationSheet.h"
#include "Quorvel/Shell/JunkCleanConfirmation.h"
#include "Quorvel/Toggles/EmptyTrashConfirmation.h"

#include "QuorvelWidgets/Views/QuorvelTheme.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "tests/Views/ContactSheet.h"
#include "tests/support/LeftInEnglish.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quorvel {
namespace {

// A question with Cancel as the default and escape button, as every
// destructive question of the program asks it.
struct Question {
    explicit Question(QWidget* parent = nullptr) : sheet(parent)
    {
        // The tags are deliberate: a label that read them as rich text would show a bold 3 instead
        // of the literal characters.
        sheet.setQuestion(QStringLiteral("Delete <b>3</b> files?"));
        sheet.setDetail(QStringLiteral("They go for good."));
        cancel = sheet.addButton(QStringLiteral("Cancel"), ConfirmationSheet::Role::cancel);
        // The ampersand makes D the mnemonic, which the Alt+D case presses and the accessible name
        // must leave out.
        remove = sheet.addButton(QStringLiteral("&Delete"), ConfirmationSheet::Role::destructive);
        sheet.setDefaultButton(cancel);
    }
    ConfirmationSheet sheet;
    QPushButton* cancel = nullptr;
    QPushButton* remove = nullptr;
};

TEST(ConfirmationSheet, KeysAndTheWindowsCloseButtonAnswerWithTheRightButton)
{
    struct Case {
        const char* what;
        std::function<void(Question&)> act;
        bool confirmed;
    };
    const QList<Case> cases{
        {"Escape", [](Question& q) { QTest::keyClick(&q.sheet, Qt::Key_Escape); }, false},
        {"Return", [](Question& q) { QTest::keyClick(&q.sheet, Qt::Key_Return); }, false},
        {"the window closed", [](Question& q) { q.sheet.close(); }, false},
        {"Alt and the mnemonic", [](Question& q) { QTest::keyClick(&q.sheet, Qt::Key_D, Qt::AltModifier); }, true},
        {"a click on the destructive button", [](Question& q) { q.remove->click(); }, true},
    };
    for (const Case& c : cases) {
        // A fresh sheet for each case, so that no answer carries over from the one before.
        Question q;
        q.sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&q.sheet)) << c.what;
        q.sheet.activateWindow();
        // Mnemonics work only in an active window, so keys wait until focus has arrived. This also
        // checks that focus starts on Cancel. A failed ASSERT ends the whole test, leaving later
        // cases unrun.
        ASSERT_TRUE(test::waitUntil([&] { return QApplication::focusWidget() == q.cancel; })) << c.what;
        c.act(q);
        ASSERT_TRUE(test::waitUntil([&] { return !q.sheet.isVisible(); })) << c.what;
        EXPECT_EQ(q.sheet.clickedButton(), c.confirmed ? q.remove : q.cancel) << c.what;
        // Alt+D must give the remove button and Accepted; Escape must give the cancel button and
        // Rejected, just as a click on Cancel would.
        EXPECT_EQ(q.sheet.result(), c.confirmed ? QDialog::Accepted : QDialog::Rejected) << c.what;
    }
}

TEST(ConfirmationSheet, TextsArePlainAndButtonsAreNamedForAssistiveTechnology)
{
    Question q;
    q.sheet.setMoreText(QStringLiteral("/tmp/a\n/tmp/<i>b</i>"));
    q.sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&q.sheet));
    EXPECT_EQ(q.sheet.questionLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(q.sheet.detailLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(q.sheet.windowTitle(), QStringLiteral("Delete <b>3</b> files?"));
    EXPECT_EQ(q.remove->accessibleName(), QStringLiteral("Delete"));
    EXPECT_EQ(q.sheet.accessibleName(), QStringLiteral("Delete <b>3</b> files?"));

    // The longer text waits behind "Show Details", which answers nothing.
    auto* more = q.sheet.findChild<QPlainTextEdit*>(QStringLiteral("moreText"));
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->isVisible());
    q.sheet.findChild<QPushButton*>(QStringLiteral("showDetails"))->click();
    EXPECT_TRUE(more->isVisible());
    EXPECT_EQ(more->toPlainText(), QStringLiteral("/tmp/a\n/tmp/<i>b</i>"));
    EXPECT_TRUE(q.sheet.isVisible());
    // Null means that no answer has been given yet.
    EXPECT_EQ(q.sheet.clickedButton(), nullptr);
}

TEST(ConfirmationSheet, FollowsTheSchemeOfTheWindowItIsRaisedOver)
{
    for (ColorScheme scheme : {ColorScheme::dark, ColorScheme::light}) {
        QWidget window;
        ViewEnvironment::setColorScheme(&window, scheme);
        // Declared after the window so that it is destroyed first; otherwise the window would try
        // to delete a child that lives on the stack.
        Question q(&window);
        q.sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&q.sheet));
        const QuorvelTheme& theme = scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light();
        const QImage image = q.sheet.grab().toImage();
        // The height comes from the grabbed image, so the point holds at any display scale: in an
        // image 200 pixels high it is row 198 of 0 to 199.
        EXPECT_EQ(image.pixelColor(3, image.height() - 2).rgb(), theme.canvas.rgb()) << "the canvas reaches the bottom edge";
        EXPECT_EQ(ViewEnvironment::colors(q.remove), SystemColors::forScheme(scheme));
    }
}

TEST(ConfirmationSheet, ContactSheet)
{
    test::ContactSheet contact;
    for (const QString& code : test::sheetLanguages()) {
        const test::InterfaceLanguage language(code);
        for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            QWidget window;
            ViewEnvironment::setColorScheme(&window, scheme);
            JunkCategory caches;
            caches.title = QStringLiteral("User caches");
            caches.sizeBytes = 3 * 1024 * 1024;
            caches.folders = {QStringLiteral("/home/u/.cache")};
            const std::unique_ptr<ConfirmationSheet> junk = JunkCleanConfirmation::makeBox({caches});
            // Passing the flags back keeps the sheet a window of its own, since setParent() with
            // the parent alone would clear them. Reparenting also hides a widget, so show() has to
            // follow.
            junk->setParent(&window, junk->windowFlags());
            junk->show();
            contact.add(QStringLiteral("junk clean, %1, %2").arg(code, scheme == ColorScheme::dark ? "dark" : "light"), junk.get());
            const std::unique_ptr<ConfirmationSheet> trash = EmptyTrashConfirmation::makeBox(&window, 1234, 5 << 20);
            trash->show();
            contact.add(QStringLiteral("empty Trash"), trash.get());
        }
        // One row per language holds four pictures: both sheets in light, then both in dark.
        contact.newRow();
    }
    EXPECT_FALSE(contact.save(QStringLiteral("confirmation-sheet-contact-sheet.png")).isEmpty());
}

} // namespace
} // namespace quorvel
