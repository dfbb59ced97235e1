#include "Quorvel/Shortcuts/MicMutePreferencesWindow.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

MicMutePreferencesWindow::MicMutePreferencesWindow(const std::function<QWidget*(QWidget* parent)>& shortcutField,
                                                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("micMutePreferences"));
    setWindowTitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Microphone Mute")));
    setFixedSize(width, height);
    auto* column = new QVBoxLayout(this);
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
    column->addStretch(1);
}

} // namespace quorvel
