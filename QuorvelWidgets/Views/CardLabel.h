#pragma once

#include "QuorvelWidgets/Views/SystemColors.h"

#include <QLabel>

namespace quorvel {

// A plain-text label whose colour is one of the foreground levels of the
// colour scheme in force, or a status hue of it, followed when the view
// environment changes.
class CardLabel : public QLabel {
    Q_OBJECT
public:
    enum class Tone { primary, secondary, tertiary };

    CardLabel(const QString& text, const QFont& font, Tone tone = Tone::primary, QWidget* parent = nullptr);

    Tone tone() const { return m_tone; }
    // Text in the scheme's hue `hue` (&SystemColors::orange...) at text depth
    // (textHue) in place of the tone; nullptr goes back to the tone.
    void setHue(QColor SystemColors::*hue);

protected:
    bool event(QEvent* event) override;

private:
    void applyTone();

    Tone m_tone;
    QColor SystemColors::*m_hue = nullptr;
};

} // namespace quorvel
