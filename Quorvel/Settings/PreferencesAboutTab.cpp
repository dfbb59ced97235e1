/*
 * Builds the About tab once, in the constructor, as a column of sections whose row buttons are
 * connected to the tab's action methods. Everything outside the tab, such as the mail program, the
 * clipboard and the timed wait, is reached through the stored services. Two actions change their
 * own row in place: a feedback mail that cannot be sent reveals the address, and a copied
 * identifier brings up "Copied". The other two create a page and hand it to the push callback. The
 * "Copied" label has a single opacity effect and a single animation, and fadeCopied() is the one
 * place that starts them.
 */
#include "Quorvel/Settings/PreferencesAboutTab.h"

#include "Quorvel/Settings/PreferencesAbout.h"
#include "Quorvel/Settings/PreferencesPages.h"
#include "Quorvel/Settings/PreferencesRow.h"
#include "Quorvel/Settings/PreferencesSection.h"
#include "Quorvel/Settings/PreferencesUpdatesSection.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include "Quorvel/Parts/PowerControls.h"
#include <QToolButton>
#include <QVBoxLayout>

// This only declares the category; its one definition has to be in some source file of the
// program, and a second definition would clash when linking.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace quorvel {

namespace {

// The trailing control of a row that opens something: a flat symbol button.
QToolButton* rowButton(const char* symbol, const QString& name, QWidget* context)
{
    // Created without a parent; the row it is given to as control takes it. `context` lends its
    // palette and nothing else.
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setAutoRaise(true);
    // Tab reaches the button, while a mouse click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    // The colour is read from the palette once and drawn into the pixmap, unlike a label with a
    // foreground role, which looks its colour up when it paints.
    button->setIcon(QIcon(SymbolIcons::pixmap(QString::fromLatin1(symbol), 12,
                                              context->palette().color(QPalette::PlaceholderText), 2)));
    button->setIconSize(QSize(12, 12));
    return button;
}

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    // A QLabel otherwise guesses whether its text is rich text; plain format shows characters such
    // as "<" as they are.
    label->setTextFormat(Qt::PlainText);
    label->setFont(QuorvelFont::system(11, QFont::Normal));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

// The services are copied into the tab, so the caller's object need not outlive it. The
// initializer list has filled them before the body runs, which is why the body can already call
// version().
PreferencesAboutTab::PreferencesAboutTab(const PreferencesServices& services, QString debugID, Push push, QWidget* parent)
    : QWidget(parent), m_services(services), m_debugID(std::move(debugID)), m_push(std::move(push))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);

    m_updates = new PreferencesUpdatesSection(m_services.updater, version());
    layout->addWidget(m_updates);

    // Support & Feedback: the questions page and a mail to the support address.
    auto* support = new PreferencesSection(PreferencesSectionID::faqFeedback,
                                           kit::tr(preferencesSectionTitle(PreferencesSectionID::faqFeedback)));
    auto* faq = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "FAQ")),
                                   kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Frequently Asked Questions")),
                                   "questionmark.circle.fill", PreferencesTint::blue);
    QToolButton* openFAQButton = rowButton("chevron.right", QStringLiteral("openFAQ"), this);
    faq->setControl(openFAQButton);
    connect(openFAQButton, &QToolButton::clicked, this, &PreferencesAboutTab::openFAQ);
    support->addRow(faq);
    m_feedback = new PreferencesRow(
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Send Feedback")),
        kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Help improve the app with your ideas, suggestions, and bug reports.")),
        "paperplane.fill", PreferencesTint::purple);
    m_copyAddress = new CapsuleButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy Address")));
    m_copyAddress->setObjectName(QStringLiteral("copyAddress"));
    // A widget hidden explicitly stays hidden when its window is shown, so the button appears only
    // after sendFeedback() calls show() on it.
    m_copyAddress->hide();
    connect(m_copyAddress, &CapsuleButton::clicked, this,
            [this] { m_services.copyText(QString::fromLatin1(preferences::supportAddress)); });
    m_feedback->addTrailing(m_copyAddress);
    QToolButton* send = rowButton("arrow.up.right", QStringLiteral("sendFeedback"), this);
    m_feedback->setControl(send);
    connect(send, &QToolButton::clicked, this, &PreferencesAboutTab::sendFeedback);
    support->addRow(m_feedback);
    layout->addWidget(support);

    // The privacy promise, the debug identifier and the full statement.
    auto* about = new PreferencesSection(PreferencesSectionID::about, {});
    auto* promise = new QWidget;
    auto* promiseLayout = new QVBoxLayout(promise);
    promiseLayout->setContentsMargins(12, 10, 12, 10);
    promiseLayout->setSpacing(6);
    auto* promiseTitle = new QHBoxLayout;
    promiseTitle->setSpacing(8);
    auto* shield = new QLabel;
    shield->setPixmap(SymbolIcons::pixmap(u"checkmark.shield.fill", 18, ViewEnvironment::colors(this).green, 2));
    promiseTitle->addWidget(shield);
    auto* promiseHeading = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "On-Device Privacy")));
    promiseHeading->setTextFormat(Qt::PlainText);
    promiseHeading->setFont(QuorvelFont::system(13, QFont::DemiBold));
    promiseTitle->addWidget(promiseHeading);
    promiseTitle->addStretch(1);
    promiseLayout->addLayout(promiseTitle);
    QLabel* promiseText = caption(kit::tr(QT_TRANSLATE_NOOP(
        "Quorvel", "No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up "
                   "and text recognition (Tesseract) run on this computer.")));
    promiseText->setWordWrap(true);
    promiseLayout->addWidget(promiseText);
    about->addRow(promise);

    // The subtitle is the same string that copyDebugIdentifier() puts on the clipboard, so the
    // user sees what will be copied.
    m_debugRow = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy Debug ID")), m_debugID, "doc.on.doc.fill",
                                    PreferencesTint::gray);
    m_copied = new QLabel(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copied")));
    m_copied->setObjectName(QStringLiteral("copied"));
    m_copied->setFont(QuorvelFont::system(11, QFont::Medium));
    // palette() returns a constant reference, so the colour is changed in a copy that is then set
    // back. The shield above uses the plain green, while text takes it through textHue() with the
    // current colour scheme.
    QPalette green = m_copied->palette();
    green.setColor(QPalette::WindowText, textHue(ViewEnvironment::colors(this).green, ViewEnvironment::colorScheme(this)));
    m_copied->setPalette(green);
    m_copied->hide();
    // Window opacity works only for top-level windows, so a child label needs a graphics effect to
    // fade. The label owns the effect, and the tab owns the animation that drives its "opacity"
    // property.
    m_copiedOpacity = new QGraphicsOpacityEffect(m_copied);
    m_copied->setGraphicsEffect(m_copiedOpacity);
    m_copiedFade = new QPropertyAnimation(m_copiedOpacity, "opacity", this);
    m_copiedFade->setDuration(copiedFadeMs);
    m_copiedFade->setEasingCurve(QEasingCurve::InOutQuad);
    // Runs after a fade in as well as a fade out, hence the test: a fade in ends at 1.0 and leaves
    // the label shown. Stopping a fade halfway does not emit finished(), so an interrupted fade
    // out does not hide the label.
    connect(m_copiedFade, &QPropertyAnimation::finished, this, [this] {
        if (m_copiedOpacity->opacity() <= 0.0)
            m_copied->hide();
    });
    m_debugRow->addTrailing(m_copied);
    QToolButton* copy = rowButton("doc.on.doc", QStringLiteral("copyDebugID"), this);
    m_debugRow->setControl(copy);
    connect(copy, &QToolButton::clicked, this, &PreferencesAboutTab::copyDebugIdentifier);
    about->addRow(m_debugRow);

    auto* policy = new PreferencesRow(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Privacy Policy")), {}, "hand.raised.fill",
                                      PreferencesTint::blue);
    QToolButton* openPolicy = rowButton("chevron.right", QStringLiteral("openPrivacyPolicy"), this);
    policy->setControl(openPolicy);
    connect(openPolicy, &QToolButton::clicked, this, &PreferencesAboutTab::openPrivacyPolicy);
    about->addRow(policy);
    layout->addWidget(about);

    // The name and version, as a footer under the last card.
    auto* footer = new PreferencesSection(PreferencesSectionID::footer, {}, PreferencesSection::Look::bare);
    auto* block = new QWidget;
    auto* blockLayout = new QVBoxLayout(block);
    blockLayout->setContentsMargins(0, 4, 0, 4);
    blockLayout->setSpacing(2);
    // With version "2.4 (118)" the line reads "Quorvel 2.4 (118)".
    QLabel* name = caption(QString::fromLatin1(preferences::productName) + QLatin1Char(' ') + version());
    name->setObjectName(QStringLiteral("nameAndVersion"));
    QLabel* built = caption(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Built with Qt %@"), {QString::fromLatin1(qVersion())}));
    for (QLabel* line : {name, built}) {
        line->setAlignment(Qt::AlignHCenter);
        blockLayout->addWidget(line);
    }
    footer->addRow(block);
    layout->addWidget(footer);
}

QString PreferencesAboutTab::version() const
{
    return preferences::appVersionString(m_services.shortVersion, m_services.buildVersion);
}

// The && keeps openUrl() from being called when there is no mail program, and a false result from
// openUrl() leads to the same fallback. Repeating a failed attempt just sets the same subtitle and
// shows the same button again.
void PreferencesAboutTab::sendFeedback()
{
    // Without a mail program the row says so and offers the address to copy.
    const bool sent = m_services.hasMailProgram() && m_services.openUrl(preferences::feedbackMailURL(version()));
    qCDebug(lcSettings) << "feedback mail" << (sent ? "handed to the mail program" : "has no mail program");
    if (sent)
        return;
    // The address is passed as an argument and not written into the key, so translations need not
    // repeat it.
    m_feedback->setSubtitle(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No mail program is set up. Write to %@."),
                                    {QString::fromLatin1(preferences::supportAddress)}));
    m_copyAddress->show();
}

void PreferencesAboutTab::copyDebugIdentifier()
{
    m_services.copyText(m_debugID);
    // "Copied" only when the clipboard really holds the identifier now.
    if (m_services.clipboardText() != m_debugID) {
        // The animation is stopped before the label is hidden, or it would go on changing the
        // opacity of a hidden label. Waits left from earlier clicks then find the label hidden and
        // return early in fadeCopied().
        m_copiedFade->stop();
        m_copied->hide();
        return;
    }
    // Clicks at 0 and 1500 ms show the rule below: the first wait ends at 2000 ms and starts the
    // fade out, the label is hidden at about 2150 ms, and the second wait finds nothing to do at
    // 3500 ms.
    fadeCopied(true);
    // Each click has its own wait, and none is cancelled by a later click: the
    // earliest wait still running ends "Copied".
    m_services.after(this, copiedForMs, [self = QPointer<PreferencesAboutTab>(this)] {
        // The QPointer turns null when the tab is destroyed, so a wait that ends later touches
        // nothing.
        if (self)
            self->fadeCopied(false);
    });
}

// "Copied" comes in and goes out with a short fade; it is hidden once faded out.
void PreferencesAboutTab::fadeCopied(bool in)
{
    // Stopping leaves the opacity at the value it had reached, and the new fade starts from there.
    m_copiedFade->stop();
    // Only a hidden label starts from zero. One caught at 0.4 while fading out climbs from 0.4 to
    // 1.0 without a jump. isHidden() asks for the label's own state and does not depend on whether
    // the window is open.
    if (in && m_copied->isHidden()) {
        m_copiedOpacity->setOpacity(0);
        m_copied->show();
    }
    // A late wait ends here; without this test it would run a fade on a label nobody sees.
    if (!in && m_copied->isHidden())
        return;
    m_copiedFade->setStartValue(m_copiedOpacity->opacity());
    m_copiedFade->setEndValue(in ? 1.0 : 0.0);
    m_copiedFade->start();
}

// Each click creates a new page; the tab keeps no pointer to it.
void PreferencesAboutTab::openFAQ()
{
    m_push(new FAQPage, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "FAQ")));
}

// The statement is built at the click, so it is in the language in use at that moment.
void PreferencesAboutTab::openPrivacyPolicy()
{
    m_push(new PrivacyPolicyPage(preferences::privacyStatement()), kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Privacy Policy")));
}

} // namespace quorvel
