/*
 * Shows a shortcut and records a new one from the keyboard. The button, or a key press on the
 * focused field, switches recording on through setRecording(), which tells the binding and takes
 * the focus. event() then catches each press ahead of Qt's own handling and hands it to
 * handlePress(), which ignores modifiers, refuses with a beep and goes on, or ends recording and
 * passes the combination to the binding's write(). refresh() draws the text, button and status
 * from m_recording and the binding's answers.
 */
#include "Quorvel/Shortcuts/HotKeyRecorderField.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Platform/PhysicalKeyTable.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcGlobalHotKeys)

namespace quorvel {
namespace {

// The lock keys count as modifiers here too, so pressing one while recording is passed over
// silently instead of being refused with a beep.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta:
    case Qt::Key_Super_L: case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R: case Qt::Key_CapsLock:
    case Qt::Key_NumLock: case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

HotKeyRecorderField::HotKeyRecorderField(Binding binding, QWidget* parent) : QWidget(parent), m_binding(std::move(binding))
{
    setObjectName(QStringLiteral("hotKeyRecorderField"));
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("comboText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setMinimumWidth(88);
    m_text->setFont(QuorvelFont::system(12, QFont::Normal, QuorvelFont::Design::monospaced));
    m_text->setContentsMargins(8, 4, 8, 4);
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setStyleSheet(QStringLiteral("QLabel#comboText { background: palette(alternate-base); border-radius: 6px; }"));
    row->addWidget(m_text);
    m_button = new CardButton(this);
    m_button->setObjectName(QStringLiteral("recordButton"));
    // The button never takes the focus, so a click on it leaves the keyboard with the field, which
    // is where the presses are read.
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QPushButton::clicked, this, [this] { setRecording(!m_recording); });
    row->addWidget(m_button);
    row->addStretch(1);
    column->addLayout(row);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("comboStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setFont(QuorvelFont::system(11, QFont::Normal));
    column->addWidget(m_status);
    // Filled in when missing, so handlePress() can call it unchecked; the binding's other
    // functions are tested before each call.
    if (!m_binding.beep)
        m_binding.beep = [] { QApplication::beep(); };
    refresh();
}

// While recording, the binding is called once more from here, so whatever recordingChanged
// captures must outlive the field.
HotKeyRecorderField::~HotKeyRecorderField()
{
    // The shortcuts come back whatever ends the field.
    if (m_recording && m_binding.recordingChanged)
        m_binding.recordingChanged(false);
}

void HotKeyRecorderField::setRecording(bool recording)
{
    // Repeated calls stop here, so each start is reported once and matched by one end. hideEvent()
    // relies on this when it calls without checking the state.
    if (recording == m_recording)
        return;
    m_recording = recording;
    if (m_binding.recordingChanged)
        m_binding.recordingChanged(recording);
    // Key events go to the focused widget, and the button that was clicked does not pass the focus
    // on.
    if (recording)
        setFocus(Qt::OtherFocusReason);
    qCDebug(lcGlobalHotKeys) << "recorder" << (recording ? "recording" : "stopped");
    refresh();
}

void HotKeyRecorderField::refresh()
{
    // This branch leaves the status text alone, so a problem shown before recording began stays
    // readable until a press is refused or recording ends.
    if (m_recording) {
        m_text->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Press a key combination…")));
        m_text->setForegroundRole(QPalette::PlaceholderText);
        m_button->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")));
    } else {
        m_text->setText(m_binding.read ? m_binding.read().displayString() : QString());
        m_text->setForegroundRole(QPalette::WindowText);
        m_button->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Record")));
        const std::optional<QString> problem = m_binding.problem ? m_binding.problem() : std::nullopt;
        m_status->setText(problem.value_or(QString()));
    }
    m_status->setVisible(!m_status->text().isEmpty());
    // Never narrower than the combination's whole text, which a narrow row would clip.
    m_text->setMinimumWidth(std::max(88, m_text->sizeHint().width()));
}

QString HotKeyRecorderField::shownText() const
{
    return m_text->text();
}

QString HotKeyRecorderField::shownStatus() const
{
    // Asks for visibility relative to the field, so the answer is right even while the field or
    // its window is not shown.
    return m_status->isVisibleTo(this) ? m_status->text() : QString();
}

// Maps Qt's modifiers to the stored bits: Alt becomes the option bit and Super, which Qt calls
// Meta, the command bit. Super+Alt therefore gives optionMask | commandMask. Other flags, such as
// the keypad one, are dropped.
quint32 HotKeyRecorderField::carbonModifierMask(Qt::KeyboardModifiers modifiers)
{
    quint32 mask = 0;
    if (modifiers & Qt::ControlModifier)
        mask |= KeyCombo::controlMask;
    if (modifiers & Qt::AltModifier)
        mask |= KeyCombo::optionMask;
    if (modifiers & Qt::ShiftModifier)
        mask |= KeyCombo::shiftMask;
    if (modifiers & Qt::MetaModifier)
        mask |= KeyCombo::commandMask;
    return mask;
}

std::optional<KeyCombo> HotKeyRecorderField::comboFromKeyPress(quint32 nativeScanCode, Qt::KeyboardModifiers modifiers)
{
    const std::optional<quint32> keyCode = physical_keys::keyCodeForXKeycode(nativeScanCode);
    if (!keyCode)
        return std::nullopt;
    return KeyCombo{*keyCode, carbonModifierMask(modifiers)};
}

bool HotKeyRecorderField::event(QEvent* event)
{
    // While recording every key is ours: no shortcut, Tab or Escape handling takes it first.
    if (m_recording && event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary press instead of
        // triggering a shortcut that matches it.
        event->accept();
        return true;
    }
    // Taken before QWidget::event(), which would use Tab and Backtab to move the focus away.
    if (m_recording && event->type() == QEvent::KeyPress) {
        handlePress(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void HotKeyRecorderField::keyPressEvent(QKeyEvent* event)
{
    if (!m_recording) {
        // With the field focused, Space or Return starts recording, as the button does.
        const int key = event->key();
        if (event->modifiers() == Qt::NoModifier
            && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
            setRecording(true);
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    }
    handlePress(event);
}

void HotKeyRecorderField::handlePress(QKeyEvent* event)
{
    event->accept();
    if (isModifierKey(event->key()))
        return;
    const std::optional<KeyCombo> combo = comboFromKeyPress(event->nativeScanCode(), event->modifiers());
    // An unknown key has no combination to test, so it gets its own message; a known one is judged
    // by refusalAsGlobal().
    const std::optional<QString> refusal = combo ? KeyCombo::refusalAsGlobal(combo->keyCode, combo->carbonModifiers)
                                                 : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "This key cannot be used for a shortcut"));
    // Returns with m_recording still set, so the user can try another combination at once.
    if (refusal) {
        qCDebug(lcGlobalHotKeys).noquote() << "recorder refused:" << (combo ? combo->displayString() : QStringLiteral("?"));
        m_status->setText(*refusal);
        m_status->setVisible(true);
        m_binding.beep();
        return;
    }
    // The shortcuts come back before the new one is bound.
    m_recording = false;
    // Ending here without setRecording() holds refresh() back until write() has run; otherwise the
    // old combination would be drawn first.
    if (m_binding.recordingChanged)
        m_binding.recordingChanged(false);
    const std::optional<QString> failure = m_binding.write ? m_binding.write(*combo) : std::nullopt;
    qCDebug(lcGlobalHotKeys).noquote() << "recorder took:" << combo->displayString();
    refresh();
    // Set after refresh(), which has just overwritten the status with the binding's current
    // problem. The reason the new combination was refused takes its place.
    if (failure) {
        m_status->setText(*failure);
        m_status->setVisible(true);
    }
}

// A hidden field receives no keys, so recording ends here; otherwise the shortcuts let go for it
// would stay off.
void HotKeyRecorderField::hideEvent(QHideEvent* event)
{
    setRecording(false);
    QWidget::hideEvent(event);
}

} // namespace quorvel
