#pragma once

#include <QLabel>

namespace quorvel {

// A plain-text label whose colour is one of the foreground levels of the
// colour scheme in force, followed when the view environment changes.
class CardLabel : public QLabel {
    Q_OBJECT
public:
    enum class Tone { primary, secondary, tertiary };

    CardLabel(const QString& text, const QFont& font, Tone tone = Tone::primary, QWidget* parent = nullptr);

    Tone tone() const { return m_tone; }

protected:
    bool event(QEvent* event) override;

private:
    void applyTone();

    Tone m_tone;
};

} // namespace quorvel
