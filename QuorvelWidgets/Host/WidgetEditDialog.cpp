#include "QuorvelWidgets/Host/WidgetEditDialog.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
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

WidgetEditDialog::WidgetEditDialog(const char* widgetName, const WidgetIntentDefinition& intent,
                                   const WidgetIntentValues& current, QWidget* parent)
    : QDialog(parent), m_name(widgetName), m_intent(intent)
{
    m_texts.append([this] {
        const QString name = kit::tr(m_name);
        setWindowTitle(name);
        // Wide enough for the title bar to show the widget's name beside its
        // buttons, with the cards' margins around the form.
        setMinimumWidth(std::max(narrowest, QFontMetrics(font()).horizontalAdvance(name) + titleBarButtons));
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 22, 22, 22);
    layout->setSpacing(12);
    auto* heading = new QLabel(this);
    m_texts.append([heading, title = intent.title] { heading->setText(kit::tr(title)); });
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);

    const WidgetIntentValues values = intent.resolved(current);
    if (intent.parameters.isEmpty()) {
        auto* none = new QLabel(this);
        m_texts.append([none] { none->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This widget has no settings."))); });
        none->setTextFormat(Qt::PlainText);
        layout->addWidget(none);
    } else {
        auto* form = new QFormLayout;
        for (const WidgetIntentParameter& parameter : intent.parameters) {
            auto* combo = new QComboBox(this);
            combo->setObjectName(parameter.name);
            for (const WidgetIntentParameter::Option& option : parameter.options)
                combo->addItem(QString(), option.raw);
            combo->setCurrentIndex(std::max(0, combo->findData(values.value(parameter.name))));
            auto* label = new QLabel(this);
            form->addRow(label, combo);
            m_texts.append([combo, label, parameter] {
                for (int i = 0; i < combo->count() && i < parameter.options.size(); ++i)
                    combo->setItemText(i, kit::tr(parameter.options[i].title));
                label->setText(kit::tr(parameter.title));
            });
            m_choices.append(combo);
        }
        layout->addLayout(form);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    retranslate();
}

void WidgetEditDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void WidgetEditDialog::retranslate()
{
    for (const std::function<void()>& text : m_texts)
        text();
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
