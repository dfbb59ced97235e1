/*
 * Builds two scrolling text pages, filled once in their constructors. Both hand themselves to
 * scrolled(), which sets up the scroll area and returns an empty content widget, then lay out on
 * it the labels made by wrapped(). Nothing here updates a page afterwards, so a changed text or
 * language needs a new page.
 */
#include "Quorvel/Settings/PreferencesPages.h"

#include "Quorvel/Settings/PreferencesAbout.h"

#include "QuorvelWidgets/Views/QuorvelFont.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

namespace {

QLabel* wrapped(const QString& text, const QFont& font)
{
    auto* label = new QLabel(text);
    // Plain text keeps a "<" or "&" in the given text from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* scrolled(QScrollArea* area)
{
    // The content must follow the viewport's width for the word-wrapped labels to break there;
    // with the horizontal bar off, wider lines would be out of reach.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    return content;
}

} // namespace

FAQPage::FAQPage(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("faqPage"));
    auto* layout = new QVBoxLayout(scrolled(this));
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(14);
    for (const preferences::FAQEntry& entry : preferences::faqEntries()) {
        auto* item = new QVBoxLayout;
        item->setSpacing(6);
        item->setContentsMargins(0, 4, 0, 4);
        item->addWidget(wrapped(kit::tr(entry.question), QuorvelFont::system(13, QFont::DemiBold)));
        QLabel* answer = wrapped(kit::tr(entry.answer), QuorvelFont::system(12, QFont::Normal));
        answer->setForegroundRole(QPalette::PlaceholderText);
        item->addWidget(answer);
        layout->addLayout(item);
    }
    // Takes up the spare height, so a short list stays at the top.
    layout->addStretch(1);
}

PrivacyPolicyPage::PrivacyPolicyPage(const QString& text, QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("privacyPolicyPage"));
    auto* layout = new QVBoxLayout(scrolled(this));
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(wrapped(text, QuorvelFont::system(12, QFont::Normal)));
    layout->addStretch(1);
}

} // namespace quorvel
