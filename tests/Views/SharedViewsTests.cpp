// The small pieces screens share: the divider, the rounded plate, the symbol
// view, emptying a layout, the "figure or Unavailable" text and the log of
// handled presses.
#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/GroupPlate.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/PressLog.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/UnavailableFigure.h"

#include "tests/support/LogCapture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvel {
namespace {

// What `widget` paints by itself, on a transparent image.
QImage paintedAlone(QWidget& widget, QSize size)
{
    widget.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(SharedViews, DividerIsOneLineOfItsInkAtItsOpacity)
{
    Divider preferred(ink::fixed(QColor(255, 0, 0)), 0.5);
    EXPECT_EQ(preferred.minimumHeight(), 1);
    EXPECT_EQ(preferred.maximumHeight(), 1);
    EXPECT_EQ(preferred.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    const QColor line = paintedAlone(preferred, {10, 1}).pixelColor(5, 0);
    EXPECT_EQ(line.red(), 255);
    EXPECT_NEAR(line.alpha(), 128, 1);

    Divider expanding(ink::fixed(Qt::black), 0.2, QSizePolicy::Expanding);
    EXPECT_EQ(expanding.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    EXPECT_EQ(expanding.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

TEST(SharedViews, SymbolViewFramesAndCentresItsSymbol)
{
    const struct {
        double size;
        QSize frame;
        QSize expected;
    } rows[] = {
        {11, {}, {11, 11}},
        {12.5, {}, {13, 13}},
        {11, {14, 0}, {14, 11}},
        {36, {40, 40}, {40, 40}},
    };
    for (const auto& row : rows) {
        SymbolView view(QStringLiteral("bolt.fill"), row.size, ink::fixed(Qt::blue), row.frame);
        EXPECT_EQ(view.size(), row.expected) << row.size;
    }

    // A 10-point symbol in a 30-point frame leaves a margin of 10 on every side.
    SymbolView view(QStringLiteral("checkmark.circle.fill"), 10, ink::fixed(Qt::blue), {30, 30});
    const QImage image = paintedAlone(view, view.size());
    QRect inked;
    bool allBlue = true;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor c = image.pixelColor(x, y); c.alpha() > 0) {
                inked |= QRect(x, y, 1, 1);
                allBlue = allBlue && c.blue() == 255 && c.red() == 0;
            }
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_TRUE(QRect(10, 10, 10, 10).contains(inked)) << inked.x() << "," << inked.y() << " " << inked.width();
    EXPECT_TRUE(allBlue);
}

TEST(SharedViews, GroupPlateFillsARoundedRectangleOrACapsule)
{
    const struct {
        const char* name;
        double radius;
        bool cornerEmpty;
    } rows[] = {
        {"square corners", 0, false},
        {"rounded", 8, true},
        {"capsule", -1, true},
    };
    for (const auto& row : rows) {
        GroupPlate plate(ink::fixed(QColor(0, 255, 0)), 0.5, row.radius);
        const QImage image = paintedAlone(plate, {60, 20});
        const QColor centre = image.pixelColor(30, 10);
        EXPECT_EQ(centre.green(), 255) << row.name;
        EXPECT_NEAR(centre.alpha(), 128, 1) << row.name;
        EXPECT_EQ(image.pixelColor(0, 0).alpha() == 0, row.cornerEmpty) << row.name;
    }

    // The grouped plate: a faint fill with an inner border a little stronger than it.
    GroupPlate grouped;
    const QImage image = paintedAlone(grouped, {60, 40});
    EXPECT_GT(image.pixelColor(30, 20).alpha(), 0);
    EXPECT_GT(image.pixelColor(30, 0).alpha(), image.pixelColor(30, 20).alpha());
}

TEST(SharedViews, ClearLayoutEmptiesNestedLayoutsAndDeletesTheWidgetsLater)
{
    QWidget owner;
    auto* column = new QVBoxLayout(&owner);
    QPointer<QLabel> top = new QLabel(QStringLiteral("top"));
    column->addWidget(top);
    auto* row = new QHBoxLayout;
    QPointer<QLabel> inner = new QLabel(QStringLiteral("inner"));
    row->addWidget(inner);
    column->addLayout(row);
    column->addStretch(1);
    owner.show();

    clearLayout(column);
    EXPECT_EQ(column->count(), 0);
    // Hidden at once, still there until the events under way are done.
    ASSERT_TRUE(top && inner);
    EXPECT_FALSE(top->isVisible());
    EXPECT_FALSE(inner->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
    EXPECT_TRUE(inner.isNull());
}

TEST(SharedViews, FigureOrUnavailable)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(figureOrUnavailable(nan, 1, " W"), unavailableText());
    EXPECT_EQ(figureOrUnavailable(-inf, 0, " mA"), unavailableText());
    EXPECT_EQ(figureOrUnavailable(31.456, 1, "°C"), QStringLiteral("31.5°C"));
    EXPECT_EQ(figureOrUnavailable(1234.5, 2, " V"), QStringLiteral("1234.50 V"));
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(figureOrUnavailable(3.14159, 1, " W", german), QStringLiteral("3,1 W"));
    EXPECT_EQ(figureOrUnavailable(nan, 1, " W", german), unavailableText());
    EXPECT_EQ(unavailableText(), QStringLiteral("Unavailable"));
}

Q_LOGGING_CATEGORY(lcPressLogTest, "quorvel.test.presses")

// A press or release on a shown window is said to be handled only after the
// control it reached has said what it did, and after the work the control
// queued; one beside the control is handled too. With the category's debug
// output off, nothing is said.
TEST(PressLog, SaysAPressWasHandledAfterTheControlItReached)
{
    for (const bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "debug on" : "debug off");
        const_cast<QLoggingCategory&>(lcPressLogTest()).setEnabled(QtDebugMsg, debug);
        test::LogCapture log(QStringLiteral("quorvel.test"));
        QWidget window;
        window.resize(200, 100);
        auto* button = new QPushButton(QStringLiteral("Go"), &window);
        button->setGeometry(10, 10, 80, 30);
        QObject::connect(button, &QPushButton::pressed, [] { qCDebug(lcPressLogTest) << "pressed the button"; });
        QObject::connect(button, &QPushButton::clicked, [] { qCDebug(lcPressLogTest) << "clicked the button"; });
        QObject::connect(button, &QPushButton::clicked, button, [] { qCDebug(lcPressLogTest) << "queued work of the click"; },
                         Qt::QueuedConnection);
        PressLog::watch(&window, lcPressLogTest(), QStringLiteral("window"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Each reaches the program as an event of its own, as from the window system.
        // Until the line that says it was handled (events posted while
        // events are handled wait for the next pass).
        const auto handled = [&](const QString& line) {
            QDeadlineTimer deadline(10000);
            while (!deadline.hasExpired()) {
                QCoreApplication::processEvents();
                for (const test::LogCapture::Message& message : log.messages())
                    if (message.text == line)
                        return;
            }
        };
        for (const QPoint at : {QPoint(30, 20), QPoint(150, 70)}) {
            const QString where = QStringLiteral("%1,%2").arg(at.x()).arg(at.y());
            QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at);
            if (debug)
                handled(QStringLiteral("window press handled at ") + where);
            QCoreApplication::processEvents();
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at);
            if (debug)
                handled(QStringLiteral("window release handled at ") + where);
            QCoreApplication::processEvents();
        }
        QStringList said;
        for (const test::LogCapture::Message& message : log.messages())
            said.append(message.text);
        if (debug)
            EXPECT_EQ(said, (QStringList{QStringLiteral("pressed the button"), QStringLiteral("window press handled at 30,20"),
                                         QStringLiteral("clicked the button"), QStringLiteral("queued work of the click"),
                                         QStringLiteral("window release handled at 30,20"),
                                         QStringLiteral("window press handled at 150,70"),
                                         QStringLiteral("window release handled at 150,70")}));
        else
            EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
    }
    const_cast<QLoggingCategory&>(lcPressLogTest()).setEnabled(QtDebugMsg, true);
}

} // namespace
} // namespace quorvel
