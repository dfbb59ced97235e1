/*
 * Turns an intent definition into a form of choice boxes, and the state of the boxes back into
 * intent values. The constructor builds the labels, boxes and buttons without text and appends
 * closures to m_texts that fill them in; retranslate() runs these once at the end of construction
 * and again on a LanguageChange event. m_choices runs parallel to the intent's parameters, and
 * values() relies on that. Accepting the dialog applies nothing by itself: the caller reads
 * values() and acts on them.
 */
#include "QuorvelWidgets/Host/WidgetEditDialog.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/CardButton.h"
#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/QuorvelThemedRoot.h"
#include "QuorvelWidgets/Views/WindowCanvas.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {

namespace {

constexpr int narrowest = 340;
// What a title bar keeps beside its title: the window's icon and buttons.
constexpr int titleBarButtons = 160;
// The cards' margin around the form.
constexpr int margin = 22;

} // namespace

WidgetEditDialog::WidgetEditDialog(const char* widgetName, const WidgetIntentDefinition& intent,
                                   const WidgetIntentValues& current, ColorSchemeSource& scheme, QWidget* parent)
    : QDialog(parent), m_name(widgetName), m_intent(intent)
{
    // Worked out afresh on each run, since the name's width depends on the language: a name 250
    // pixels wide gives 250 + 160 = 410, one of 100 gives 260 and so falls back to 340.
    m_texts.append([this] {
        const QString name = kit::tr(m_name);
        setWindowTitle(name);
        // Wide enough for the title bar to show the widget's name beside its
        // buttons, with the cards' margins around the form.
        setMinimumWidth(std::max(narrowest, QFontMetrics(font()).horizontalAdvance(name) + titleBarButtons));
    });
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(12);
    auto* heading = new CardLabel(QString(), CardStyle::body(QFont::DemiBold), CardLabel::Tone::primary, content);
    m_texts.append([heading, title = intent.title] { heading->setText(kit::tr(title)); });
    layout->addWidget(heading);

    const WidgetIntentValues values = intent.resolved(current);
    if (intent.parameters.isEmpty()) {
        auto* none = new CardLabel(QString(), CardStyle::callout(), CardLabel::Tone::secondary, content);
        m_texts.append([none] { none->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This widget has no settings."))); });
        none->setWordWrap(true);
        layout->addWidget(none);
    } else {
        auto* form = new QFormLayout;
        for (const WidgetIntentParameter& parameter : intent.parameters) {
            auto* combo = new QComboBox(content);
            combo->setObjectName(parameter.name);
            // The raw value goes in as item data and the title stays empty until the closure below
            // sets it, so a change of language leaves data and selection alone.
            for (const WidgetIntentParameter::Option& option : parameter.options)
                combo->addItem(QString(), option.raw);
            // findData gives -1 for a value that is not among the options; the maximum turns that
            // into 0, which selects the first option.
            combo->setCurrentIndex(std::max(0, combo->findData(values.value(parameter.name))));
            auto* label = new CardLabel(QString(), CardStyle::callout(), CardLabel::Tone::primary, content);
            form->addRow(label, combo);
            // Captures a copy of the parameter: the loop's reference points into the caller's
            // intent, which need not live as long as the dialog.
            m_texts.append([combo, label, parameter] {
                for (int i = 0; i < combo->count() && i < parameter.options.size(); ++i)
                    combo->setItemText(i, kit::tr(parameter.options[i].title));
                label->setText(kit::tr(parameter.title));
            });
            m_choices.append(combo);
        }
        layout->addLayout(form);
    }
    layout->addStretch(1);
    // Cancel, then the accent button that applies the choices (Return presses it).
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto* cancel = new CardButton(content);
    cancel->setObjectName(QStringLiteral("cancel"));
    // With auto-default on, a focused Cancel would become the default button and Return would
    // press it instead of Done.
    cancel->setAutoDefault(false);
    auto* done = new CardButton(QString(), CardButton::Kind::accent, content);
    done->setObjectName(QStringLiteral("done"));
    done->setDefault(true);
    m_texts.append([cancel, done] {
        cancel->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")));
        done->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(cancel);
    buttons->addWidget(done);
    layout->addLayout(buttons);

    // The desktop's light or dark scheme, on the cards' canvas; the choice
    // boxes take its colours from the canvas's palette.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new QuorvelThemedRoot(scheme, new WindowCanvas(content)));
    // Comes last because the closures must all be registered by then; until this call the form is
    // blank.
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

// Reads the raw value behind each selected title, so the result does not depend on the language.
// Without parameters the loop does nothing and an empty map is resolved.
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
