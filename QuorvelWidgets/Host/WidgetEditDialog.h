#pragma once

#include "QuorvelWidgets/Widgets/WidgetIntent.h"

#include <QDialog>
#include <QList>

class QComboBox;

namespace quorvel {

// The edit form of one widget, made from its configuration intent: one
// titled choice per parameter, showing the widget's current values. An
// intent without parameters shows that the widget has no settings.
class WidgetEditDialog : public QDialog {
    Q_OBJECT
public:
    WidgetEditDialog(const QString& widgetName, const WidgetIntentDefinition& intent,
                     const WidgetIntentValues& current, QWidget* parent = nullptr);

    // The values chosen, one per parameter.
    WidgetIntentValues values() const;
    // The choice of the named parameter; null when the intent has none so named.
    QComboBox* choice(const QString& parameter) const;

private:
    WidgetIntentDefinition m_intent;
    QList<QComboBox*> m_choices; // in parameter order
};

} // namespace quorvel
