/*
 * Shows the band that offers a waiting update and hides it when there is none. The constructor
 * builds the row once; after that PopoverServices signals a change and refresh() turns the pending
 * version into text and visibility. The install button is wired straight to the service, which the
 * banner holds by reference and which must outlive it.
 */
#include "Quorvel/Popover/UpdateBanner.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "Quorvel/Popover/PopoverServices.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/ColorScheme.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SymbolIcons.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quorvel {

UpdateBanner::UpdateBanner(PopoverServices& services, QWidget* parent) : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("updateBanner"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 7, 14, 7);
    row->setSpacing(8);
    auto* icon = new QLabel(this);
    icon->setPixmap(SymbolIcons::pixmap(u"arrow.down.circle.fill", 12, ViewEnvironment::colors(this).teal, devicePixelRatioF()));
    row->addWidget(icon);
    m_text = new QLabel(this);
    // Left to itself, QLabel guesses the format and could read markup in a version string as rich
    // text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFont(QuorvelFont::system(11, QFont::DemiBold));
    row->addWidget(m_text);
    row->addStretch(1);
    auto* install = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Install Update…")), CardButton::Kind::accent, this);
    install->setObjectName(QStringLiteral("installUpdate"));
    install->setFont(QuorvelFont::system(10.5, QFont::Bold));
    connect(install, &QPushButton::clicked, &m_services, &PopoverServices::installUpdate);
    row->addWidget(install);
    connect(&m_services, &PopoverServices::pendingUpdateChanged, this, &UpdateBanner::refresh);
    // The signal tells of later changes only, so the state at construction is read here.
    refresh();
}

void UpdateBanner::refresh()
{
    const std::optional<QString> version = m_services.pendingUpdateVersion();
    // Without a version the old text stays in the label, out of sight because the whole banner is
    // hidden.
    if (version)
        m_text->setText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Quorvel v%@ is available"), {*version}));
    setVisible(version.has_value());
}

void UpdateBanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool dark = ViewEnvironment::colorScheme(this) == ColorScheme::dark;
    p.fillRect(rect(), withOpacity(ViewEnvironment::colors(this).teal, dark ? 0.18 : 0.12));
}

} // namespace quorvel
