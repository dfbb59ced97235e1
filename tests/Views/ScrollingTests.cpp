// Controls inside screens that scroll: the wheel over an unfocused combo box,
// slider, spin box or time picker scrolls the screen, and a focused one takes
// it; a widget shown at the bottom of a long screen is scrolled into view.
#include "QuorvelWidgets/Views/ScrollIntoView.h"
#include "QuorvelWidgets/Views/WheelFocusGuard.h"

#include "tests/support/TestSupport.h"
#include "tests/support/WheelInput.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quorvel {
namespace {

// A tall screen in a short scroll area, scrolled part of the way down.
struct ScrollingScreen {
    QScrollArea area;
    QWidget* content = new QWidget;
    QVBoxLayout* column = new QVBoxLayout(content);

    explicit ScrollingScreen(QWidget* control)
    {
        for (int i = 0; i < 8; ++i)
            column->addWidget(new QLabel(QStringLiteral("Row %1").arg(i)));
        column->addWidget(control);
        for (int i = 0; i < 30; ++i)
            column->addWidget(new QLabel(QStringLiteral("Row %1").arg(i + 8)));
        area.setWidgetResizable(true);
        area.setWidget(content);
        area.resize(300, 160);
        area.show();
        area.verticalScrollBar()->setValue(60);
    }
};

TEST(WheelFocusGuard, UnfocusedControlsLeaveTheWheelToTheScreen)
{
    const struct {
        const char* name;
        std::function<QWidget*()> make;
        std::function<QString(QWidget*)> value;
    } rows[] = {
        {"combo box",
         [] {
             auto* box = new QComboBox;
             box->addItems({QStringLiteral("Off"), QStringLiteral("On Wi-Fi"), QStringLiteral("Off Wi-Fi")});
             box->setCurrentIndex(1);
             return box;
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
        {"slider",
         [] {
             auto* slider = new QSlider(Qt::Horizontal);
             slider->setRange(0, 100);
             slider->setValue(50);
             return slider;
         },
         [](QWidget* w) { return QString::number(static_cast<QSlider*>(w)->value()); }},
        {"spin box",
         [] {
             auto* spin = new QSpinBox;
             spin->setRange(0, 100);
             spin->setValue(50);
             return spin;
         },
         [](QWidget* w) { return QString::number(static_cast<QSpinBox*>(w)->value()); }},
        {"time picker",
         [] {
             auto* time = new QTimeEdit(QTime(9, 0));
             time->setDisplayFormat(QStringLiteral("HH:mm"));
             return time;
         },
         [](QWidget* w) { return static_cast<QTimeEdit*>(w)->time().toString(); }},
    };
    const WheelFocusGuard guard; // as the program has it
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* control = row.make();
        ScrollingScreen screen(control);
        QScrollBar* bar = screen.area.verticalScrollBar();
        const QString before = row.value(control);

        test::turnWheelOver(control, 1);
        EXPECT_EQ(row.value(control), before);
        EXPECT_LT(bar->value(), 60) << "the screen scrolls";
        EXPECT_FALSE(control->hasFocus());

        // Focused (by a click or Tab), the control takes the wheel.
        QApplication::setActiveWindow(&screen.area);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::waitUntil([&] { return control->hasFocus(); }));
        const int scrolled = bar->value();
        test::turnWheelOver(control, 1);
        EXPECT_NE(row.value(control), before);
        EXPECT_EQ(bar->value(), scrolled);

        // Outside a screen that scrolls the control keeps the wheel.
        std::unique_ptr<QWidget> alone(row.make());
        alone->show();
        const QString aloneBefore = row.value(alone.get());
        test::turnWheelOver(alone.get(), 1);
        EXPECT_NE(row.value(alone.get()), aloneBefore);
    }
}

TEST(ScrollIntoView, ANoteShownBelowTheViewIsScrolledIntoIt)
{
    auto* note = new QLabel(QStringLiteral("This tool is not available yet."));
    note->setWordWrap(true);
    note->hide();
    ScrollingScreen screen(new QLabel(QStringLiteral("A link")));
    screen.column->addWidget(note);
    ASSERT_TRUE(test::waitUntil([&] { return screen.area.verticalScrollBar()->maximum() > 0; }));
    screen.area.verticalScrollBar()->setValue(0);

    note->show();
    scrollIntoView(note);
    const QRect shown(note->mapTo(screen.area.viewport(), QPoint()), note->size());
    EXPECT_TRUE(screen.area.viewport()->rect().contains(shown)) << "at " << shown.y() << " in a view of "
                                                                << screen.area.viewport()->height();
    EXPECT_GT(note->height(), 0);

    // Outside a scroll area nothing happens.
    QLabel alone(QStringLiteral("alone"));
    scrollIntoView(&alone);
}

} // namespace
} // namespace quorvel
