/*
 * Builds a modal question dialog and records which button answered it. Texts and buttons are
 * filled in by the caller; addButton() wires each click to answer(), which stores the button and
 * ends the dialog with a result taken from the button's kind. Escape and closing the window come
 * in through reject(), which clicks the escape button so that they take the same path.
 * applyScheme() sets the sheet's own environment and palette at construction, on show and on a
 * change of parent.
 */
#include "QuorvelWidgets/Views/ConfirmationSheet.h"

#include "QuorvelWidgets/Views/CardButton.h"
#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quorvel {
namespace {

// The cards' margin, so a question sits in the same frame as the screens.
constexpr int margin = 22;
constexpr int textMinWidth = 320;
constexpr int textMaxWidth = 460;
constexpr double symbolSize = 30;

QString symbolOf(ConfirmationSheet::Tone tone)
{
    switch (tone) {
    case ConfirmationSheet::Tone::question:
        return QStringLiteral("questionmark.circle.fill");
    case ConfirmationSheet::Tone::warning:
        return QStringLiteral("exclamationmark.triangle.fill");
    case ConfirmationSheet::Tone::information:
        return QStringLiteral("info.circle.fill");
    }
    return {};
}

ViewInk inkOf(ConfirmationSheet::Tone tone)
{
    return tone == ConfirmationSheet::Tone::warning ? ink::of(&SystemColors::orange) : ink::of(&SystemColors::accent);
}

// The kind chosen here also settles the dialog's result: answer() returns Rejected for plain
// buttons, so cancel and other reject, while accept and destructive give Accepted.
CardButton::Kind kindOf(ConfirmationSheet::Role role)
{
    switch (role) {
    case ConfirmationSheet::Role::accept:
        return CardButton::Kind::accent;
    case ConfirmationSheet::Role::destructive:
        return CardButton::Kind::destructive;
    case ConfirmationSheet::Role::cancel:
    case ConfirmationSheet::Role::other:
        return CardButton::Kind::plain;
    }
    return CardButton::Kind::plain;
}

// Drops every ampersand, so mnemonic markers stay out of window titles and accessible names:
// "&Cancel" becomes "Cancel".
QString shownText(const QString& text)
{
    return QString(text).remove(QLatin1Char('&'));
}

} // namespace

ConfirmationSheet::ConfirmationSheet(QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
    setSizeGripEnabled(false);

    // The widgets created below have no parent yet; they become children of the sheet when their
    // layouts join `column`.
    m_symbol = new SymbolView(symbolOf(m_tone), symbolSize, inkOf(m_tone), QSize(36, 36));
    m_symbol->setAccessibleName(QString());
    m_questionLabel = new CardLabel(QString(), CardStyle::body(QFont::DemiBold));
    m_questionLabel->setObjectName(QStringLiteral("question"));
    m_detailLabel = new CardLabel(QString(), CardStyle::callout(), CardLabel::Tone::secondary);
    m_detailLabel->setObjectName(QStringLiteral("detail"));
    for (QLabel* label : {m_questionLabel, m_detailLabel}) {
        label->setWordWrap(true);
        label->setMinimumWidth(textMinWidth);
        label->setMaximumWidth(textMaxWidth);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // An explicit hide() keeps the label hidden when the sheet itself is shown; setDetail()
    // reveals it once there is text.
    m_detailLabel->hide();

    m_moreButton = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show Details")));
    m_moreButton->setObjectName(QStringLiteral("showDetails"));
    // Push buttons in a dialog are auto-default, so without this Return could press the details
    // toggle when it has the focus.
    m_moreButton->setAutoDefault(false);
    m_moreButton->hide();
    connect(m_moreButton, &QPushButton::clicked, this, &ConfirmationSheet::toggleMore);
    m_more = new QPlainTextEdit;
    m_more->setObjectName(QStringLiteral("moreText"));
    m_more->setReadOnly(true);
    m_more->setFrameShape(QFrame::NoFrame);
    m_more->setFont(CardStyle::callout());
    m_more->setMinimumHeight(120);
    m_more->hide();

    auto* text = new QVBoxLayout;
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(6);
    text->addWidget(m_questionLabel);
    text->addWidget(m_detailLabel);
    text->addStretch();

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(14);
    top->addWidget(m_symbol, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    m_buttonRow->setSpacing(8);
    m_buttonRow->addWidget(m_moreButton);
    // The stretch holds the details button at the start of the row; addButton() appends after it,
    // so the answers gather at the end in the order they were added.
    m_buttonRow->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin - 4);
    column->setSpacing(16);
    // Ties the window to its size hint: it grows and shrinks as the details open and close, and
    // the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(top);
    column->addWidget(m_more);
    column->addLayout(m_buttonRow);

    applyScheme();
}

void ConfirmationSheet::setTone(Tone tone)
{
    m_tone = tone;
    m_symbol->setSymbol(symbolOf(tone));
    m_symbol->setInk(inkOf(tone));
}

void ConfirmationSheet::setQuestion(const QString& question)
{
    m_questionLabel->setText(question);
    setAccessibleName(shownText(question));
}

QString ConfirmationSheet::question() const
{
    return m_questionLabel->text();
}

void ConfirmationSheet::setDetail(const QString& detail)
{
    m_detailLabel->setText(detail);
    m_detailLabel->setVisible(!detail.isEmpty());
    setAccessibleDescription(detail);
}

QString ConfirmationSheet::detail() const
{
    return m_detailLabel->text();
}

void ConfirmationSheet::setMoreText(const QString& text)
{
    m_more->setPlainText(text);
    m_moreButton->setVisible(!text.isEmpty());
    if (text.isEmpty())
        m_more->hide();
}

QString ConfirmationSheet::moreText() const
{
    return m_more->toPlainText();
}

void ConfirmationSheet::toggleMore()
{
    const bool show = !m_more->isVisible();
    m_more->setVisible(show);
    m_moreButton->setText(show ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hide Details"))
                               : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show Details")));
    m_moreButton->setAccessibleName(m_moreButton->text());
}

CardButton* ConfirmationSheet::addButton(const QString& text, Role role)
{
    auto* button = new CardButton(text, kindOf(role), this);
    button->setAccessibleName(shownText(text));
    m_buttonRow->addWidget(button);
    m_buttons.append(button);
    connect(button, &QPushButton::clicked, this, [this, button] { answer(button); });
    // The first cancel button becomes the escape button and the first accept button the default,
    // unless one was already set. Later ones do not replace them, and a destructive button becomes
    // the default only through setDefaultButton().
    if (role == Role::cancel && !m_escape)
        m_escape = button;
    if (role == Role::accept && !m_default)
        setDefaultButton(button);
    return button;
}

// Takes the mark off the previous default before setting the new one; null just clears it. The
// focus moves along, because in a dialog a focused auto-default button takes Return for itself.
void ConfirmationSheet::setDefaultButton(QPushButton* button)
{
    if (m_default)
        m_default->setDefault(false);
    m_default = button;
    if (button) {
        button->setDefault(true);
        button->setFocus(Qt::OtherFocusReason);
    }
}

void ConfirmationSheet::setEscapeButton(QPushButton* button)
{
    m_escape = button;
}

// Stores the button before done(), so slots run by finished(), accepted() or rejected() can
// already read clickedButton().
void ConfirmationSheet::answer(QAbstractButton* button)
{
    m_clicked = button;
    const auto* card = qobject_cast<CardButton*>(button);
    done(card && card->kind() != CardButton::Kind::plain ? QDialog::Accepted : QDialog::Rejected);
}

void ConfirmationSheet::reject()
{
    // click() leads to answer() and from there to done(), so the sheet closes with the escape
    // button's own result. A disabled escape button ignores click(), and the sheet stays open.
    // With no escape button, or once a button has answered, the base class rejects as usual.
    if (!m_clicked && m_escape) {
        m_escape->click();
        return;
    }
    QDialog::reject();
}

void ConfirmationSheet::showEvent(QShowEvent* event)
{
    if (windowTitle().isEmpty())
        setWindowTitle(shownText(question()));
    // The window underneath may have changed its scheme since construction, so the colours are
    // taken again before the sheet appears.
    applyScheme();
    QDialog::showEvent(event);
    // Return answers with the default button until the user moves the focus.
    if (m_default)
        m_default->setFocus(Qt::OtherFocusReason);
}

bool ConfirmationSheet::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        applyScheme();
    return QDialog::event(event);
}

// Asks the parent for the scheme rather than the sheet, because a scheme gets stored on the sheet
// itself further down.
void ConfirmationSheet::applyScheme()
{
    // Follows the window it is raised over; a question with no window over it
    // takes the desktop's scheme (the palette's lightness).
    const ColorScheme scheme = parentWidget() ? ViewEnvironment::colorScheme(parentWidget())
                                              : ViewEnvironment::colorScheme(nullptr);
    const QuorvelTheme& theme = scheme == ColorScheme::dark ? QuorvelTheme::dark() : QuorvelTheme::light();
    if (ViewEnvironment::colorScheme(this) != scheme || !(ViewEnvironment::theme(this) == theme)) {
        ViewEnvironment::setColorScheme(this, scheme);
        ViewEnvironment::setTheme(this, theme);
    }
    const SystemColors colors = ViewEnvironment::colors(this);
    // Base and Text are for the details editor, which inherits this palette; the sheet's own
    // background is filled in paintEvent().
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.canvas);
    palette.setColor(QPalette::WindowText, colors.primary);
    palette.setColor(QPalette::Base, theme.wellFill);
    palette.setColor(QPalette::Text, colors.primary);
    setPalette(palette);
}

void ConfirmationSheet::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ViewEnvironment::theme(this).canvas);
}

} // namespace quorvel
