/*
 * Lays out a small card for typing a note's text and ties it to the editor state. Typing flows
 * from the field into the state's text buffer, and refresh() carries the buffer and the editing
 * mode back to the widgets. Committing and cancelling, by key or by button, are calls to the
 * state; the card does not close itself. Since each show event runs refresh(), the state should be
 * ready before the card is shown.
 */
#include "Quorvel/Capture/EditorTextCard.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/StudioControls.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

EditorTextCard::EditorTextCard(ScreenshotEditorState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("textEntryCard"));
    setFixedWidth(cardWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    // The ink function reads the active colour whenever it is called, so the icon can follow a
    // colour picked while the card is open.
    m_icon = new SymbolLabel(QStringLiteral("textformat"), 11,
                             [this](const QWidget*) { return m_state.activeColor().toQColor(); }, this);
    header->addWidget(m_icon);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("textEntryTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(QuorvelFont::system(11.5, QFont::Bold));
    header->addWidget(m_title);
    header->addStretch(1);
    column->addLayout(header);

    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("noteText"));
    m_field->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Type annotation text…")));
    m_field->setClearButtonEnabled(false);
    column->addWidget(m_field);
    // textEdited fires for the user's edits but not for setText(), so the text written by
    // refresh() is not sent back to the state.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) { m_state.setTextInputBuffer(text); });
    connect(m_field, &QLineEdit::returnPressed, this, [this] { m_state.commitTextEntry(); });

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_cancel = new QPushButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Cancel")), this);
    m_cancel->setObjectName(QStringLiteral("cancelNote"));
    m_cancel->setFlat(true);
    m_cancel->setFont(QuorvelFont::system(11, QFont::Normal));
    // Without focus on click, the keyboard stays in the field when a button is pressed; the
    // primary button does the same.
    m_cancel->setFocusPolicy(Qt::NoFocus);
    m_cancel->setCursor(Qt::PointingHandCursor);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_state.cancelTextEntry(); });
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    m_primary = new CardButton(QString(), CardButton::Kind::accent, this);
    m_primary->setObjectName(QStringLiteral("commitNote"));
    m_primary->setFont(QuorvelFont::system(11, QFont::Bold));
    m_primary->setDefault(true);
    m_primary->setFocusPolicy(Qt::NoFocus);
    m_primary->setCursor(Qt::PointingHandCursor);
    connect(m_primary, &QPushButton::clicked, this, [this] { m_state.commitTextEntry(); });
    buttons->addWidget(m_primary);
    column->addLayout(buttons);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 64));
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    setGraphicsEffect(shadow);
}

void EditorTextCard::refresh()
{
    // One flag, taken from whether the state names an annotation being edited, selects the title,
    // the primary button's label and the icon together.
    m_editing = m_state.editingAnnotationID().has_value();
    m_title->setText(m_editing ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Modify Note"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add Note at Location")));
    m_primary->setText(m_editing ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save (↵)"))
                                 : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add Note (↵)")));
    // setText() moves the cursor to the end and clears the field's undo history. Skipping it when
    // the texts agree lets refresh() run during typing without disturbing the caret.
    if (m_field->text() != m_state.textInputBuffer())
        m_field->setText(m_state.textInputBuffer());
    // Cancel in the secondary colour; the primary button prominent, in the accent.
    const SystemColors colors = ViewEnvironment::colors(this);
    // The palette is copied, changed in the roles that matter and set again, which leaves the
    // other roles alone. Doing it at every refresh picks up the colours then in force.
    QPalette cancel = m_cancel->palette();
    cancel.setColor(QPalette::ButtonText, colors.secondary);
    m_cancel->setPalette(cancel);
    QPalette primary = m_primary->palette();
    primary.setColor(QPalette::Button, colors.accent);
    primary.setColor(QPalette::ButtonText, Qt::white);
    m_primary->setPalette(primary);
    m_icon->setSymbol(m_editing ? QStringLiteral("pencil.line") : QStringLiteral("textformat"));
    // Asked for even when the symbol is the same, since the active colour behind its ink may have
    // changed.
    m_icon->update();
    // The width is fixed, so this settles the height.
    adjustSize();
}

// The card is refilled before the field takes the focus, so a card shown again starts with the
// state's current buffer and not the text left from its last use.
void EditorTextCard::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
    m_field->setFocus(Qt::OtherFocusReason);
}

void EditorTextCard::keyPressEvent(QKeyEvent* event)
{
    // QLineEdit does not use Escape, so the key travels from the field up to the card. Accepting
    // it here stops it from going on to the parent, which could react to it a second time.
    if (event->key() == Qt::Key_Escape) {
        m_state.cancelTextEntry();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditorTextCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-unit inset keeps the whole outline, one unit wide, inside the widget.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(withOpacity(ViewEnvironment::colors(this).primary, 0.18), 1));
    p.setBrush(withOpacity(ViewEnvironment::theme(this).surfaceRaised, 0.97));
    p.drawRoundedRect(card, 10, 10);
}

} // namespace quorvel
