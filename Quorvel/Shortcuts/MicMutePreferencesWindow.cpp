/*
 * Builds the preferences window as one column of texts plus the shortcut field it is handed, and
 * places it on screen. The constructor fixes the size once from the wrapped texts; present() then
 * only moves, shows and raises the window, using keptInside() to hold it within the work area.
 */
#include "Quorvel/Shortcuts/MicMutePreferencesWindow.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

MicMutePreferencesWindow::MicMutePreferencesWindow(const std::function<QWidget*(QWidget* parent)>& shortcutField,
                                                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("micMutePreferences"));
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone Mute")));
    setFixedWidth(width);
    auto* column = new QVBoxLayout(this);
    // These margins leave 320 - 40 = 280 for the texts to wrap in.
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    auto* heading = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "System-Wide Microphone Mute")), this);
    heading->setFont(QuorvelFont::system(13, QFont::DemiBold));
    column->addWidget(heading);
    auto* explanation = new QLabel(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Mutes every input in PulseAudio/PipeWire and turns its volume down. "
                                             "A software mute: no hardware cut-off.")),
        this);
    explanation->setWordWrap(true);
    explanation->setFont(QuorvelFont::system(11, QFont::Normal));
    explanation->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(explanation);

    auto* group = new QVBoxLayout;
    group->setSpacing(6);
    auto* label = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Global Shortcut")), this);
    label->setFont(QuorvelFont::system(12, QFont::DemiBold));
    group->addWidget(label);
    if (shortcutField)
        group->addWidget(shortcutField(this));
    column->addLayout(group);
    // Takes up the spare height when the rows need less than 240, so they stay together at the
    // top; rows needing 275 make the window 275 high.
    column->addStretch(1);
    // As high as the wrapped texts need at this width, never less than the usual height.
    setFixedHeight(std::max(height, column->totalHeightForWidth(width)));
}

// Only the position changes, not the size. Left and top are checked last so that they win when the
// frame is too large: 320 wide in an area from 0 to 299, it is first moved to -20 and then back to
// 0.
QRect MicMutePreferencesWindow::keptInside(const QRect& frame, const QRect& available)
{
    QRect placed = frame;
    if (placed.right() > available.right())
        placed.moveRight(available.right());
    if (placed.bottom() > available.bottom())
        placed.moveBottom(available.bottom());
    if (placed.left() < available.left())
        placed.moveLeft(available.left());
    if (placed.top() < available.top())
        placed.moveTop(available.top());
    return placed;
}

void MicMutePreferencesWindow::present()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        // Centred only once; later calls keep the place the user chose, moved just as far as the
        // screen under the pointer requires.
        if (!m_placed)
            frame.moveCenter(available.center());
        m_placed = true;
        move(keptInside(frame, available).topLeft());
    }
    show();
    // show() does nothing for a window already visible, so it is also brought to the front and
    // activated.
    raise();
    activateWindow();
}

} // namespace quorvel
