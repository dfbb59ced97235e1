/*
 * Builds the preset button, time field and error label, and the number sentence, that the
 * keep-awake sections share, so that they look alike; the widgets come without a parent.
 */
#include "Quorvel/Power/KeepAwakeCardCommon.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/PowerControls.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QTimeEdit>

namespace quorvel::keepawake {

CapsuleButton* borderedButton(const QString& text)
{
    auto* b = new CapsuleButton(text);
    b->setCornerRadius(5);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setFillOpacity(0.1);
    b->setPadding(8, 2);
    return b;
}

QTimeEdit* timePicker()
{
    auto* picker = new QTimeEdit;
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    picker->setFont(CardStyle::caption2());
    picker->setButtonSymbols(QAbstractSpinBox::NoButtons);
    picker->setAlignment(Qt::AlignCenter);
    picker->setFixedWidth(54);
    followCardScheme(picker);
    return picker;
}

CardLabel* errorLabel()
{
    auto* label = new CardLabel(QString(), QuorvelFont::system(10, QFont::Normal), CardLabel::Tone::secondary);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("startError"));
    // An explicit hide keeps the label hidden when its parent is shown later.
    label->hide();
    return label;
}

// The pattern reaches kit::tr as a variable, so callers mark the literal with QT_TRANSLATE_NOOP
// for the translation tools to find it.
QString thresholdText(const char* pattern, const QString& number)
{
    return kit::tr(pattern, {number});
}

} // namespace quorvel::keepawake
