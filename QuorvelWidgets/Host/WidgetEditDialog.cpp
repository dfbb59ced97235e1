#include "QuorvelWidgets/Host/WidgetEditDialog.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int narrowest = 340;
// What a title bar keeps beside its title: the window's icon and buttons.
constexpr int titleBarButtons = 160;

} // namespace

WidgetEditDialog::WidgetEditDialog(const QString& widgetName, const WidgetIntentDefinition& intent,
                                   const WidgetIntentValues& current, QWidget* parent)
    : QDialog(parent), m_intent(intent)
{
    setWindowTitle(widgetName);
    // Wide enough for the title bar to show the widget's name beside its
    // buttons, with the cards' margins around the form.
    setMinimumWidth(std::max(narrowest, QFontMetrics(font()).horizontalAdvance(widgetName) + titleBarButtons));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->setSpacing(12);
    auto* heading = new QLabel(kit::tr(intent.title), this);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    const WidgetIntentValues values = intent.resolved(current);
    if (intent.parameters.isEmpty()) {
        auto* none = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This widget has no settings.")), this);
        none->setTextFormat(Qt::PlainText);
        layout->addWidget(none);
    } else {
        auto* form = new QFormLayout;
        for (const WidgetIntentParameter& parameter : intent.parameters) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(parameter.name);
            for (const WidgetIntentParameter::Option& option : parameter.options)
                combo->addItem(kit::tr(option.title), option.raw);
            combo->setCurrentIndex(std::max(0, combo->findData(values.value(parameter.name))));
            form->addRow(kit::tr(parameter.title), combo);
            m_choices.append(combo);
        }
        layout->addLayout(form);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

WidgetIntentValues WidgetEditDialog::values() const
{
    WidgetIntentValues out;
    for (qsizetype i = 0; i < m_choices.size(); ++i)
        out.insert(m_intent.parameters[i].name, m_choices[i]->currentData().toString());
    return m_intent.resolved(out);
}

QComboBox* WidgetEditDialog::choice(const QString& parameter) const
{
    for (QComboBox* combo : m_choices)
        if (combo->objectName() == parameter)
            return combo;
    return nullptr;
}

} // namespace quorvel
