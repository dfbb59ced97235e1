#pragma once

#include <functional>

#include "QuorvelWidgets/Widgets/WidgetIntent.h"

#include <QDialog>
#include <QList>

class QComboBox;

namespace quorvel {

class ColorSchemeSource;

// The edit form of one widget, made from its configuration intent: one
// titled choice per parameter, showing the widget's current values. An
// intent without parameters shows that the widget has no settings. Drawn by
// our views in the desktop's light or dark scheme, as the popover's cards are.
class WidgetEditDialog : public QDialog {
    Q_OBJECT
public:
    // `widgetName` is the English key of the widget's name (a static text);
    // `scheme` outlives the form.
    WidgetEditDialog(const char* widgetName, const WidgetIntentDefinition& intent, const WidgetIntentValues& current,
                     ColorSchemeSource& scheme, QWidget* parent = nullptr);

    // The values chosen, one per parameter.
    WidgetIntentValues values() const;
    // The choice of the named parameter; null when the intent has none so named.
    QComboBox* choice(const QString& parameter) const;

protected:
    // A new interface language: every text again.
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    const char* m_name;
    WidgetIntentDefinition m_intent;
    QList<QComboBox*> m_choices; // in parameter order
    // Each sets one of the form's texts in the current language.
    QList<std::function<void()>> m_texts;
};

} // namespace quorvel
