#include "Quorvel/Cleaner/TweaksPane.h"

#include "Quorvel/Cleaner/CleanerParts.h"
#include "Quorvel/Cleaner/SectionInfoButton.h"
#include "Quorvel/Parts/CardStyle.h"

#include "QuorvelKit/Foundation/KitLocalization.h"

#include "QuorvelWidgets/Views/LayoutClearing.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvel {

using namespace cleanerParts;

TweaksPane::TweaksPane(CleanerTabState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("tweaksPane"));
    m_slot = column(this, 10);
    connect(&m_state.tweaks(), &TweaksPaneState::changed, this, [this] { refresh(); });
    refresh(true);
}

void TweaksPane::refresh(bool force)
{
    if (!force && m_shown == m_state.tweaks().data())
        return;
    m_shown = m_state.tweaks().data();
    clearLayout(m_slot);

    auto* card = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
    card->setObjectName(QStringLiteral("tweaksHeader"));
    auto* r = row(8, QMargins(12, 12, 12, 12));
    card->setLayout(r);
    auto* c = new QVBoxLayout;
    c->setSpacing(2);
    r->addLayout(c, 1);
    r->addWidget(new SectionInfoButton(CleanerSection::tweaks), 0, Qt::AlignTop);
    c->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Hidden Customization Panel")), CardStyle::subheadline(QFont::Bold),
                                 StorageHue::primary));
    auto* subtitle = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Settings of the file manager, the panel and screenshots "
                                                                          "that the desktop's own settings do not show.")),
                                     CardStyle::caption2(), StorageHue::secondary);
    subtitle->setWordWrap(true);
    c->addWidget(subtitle);
    m_slot->addWidget(card);

    if (m_shown->isLoadingTweaks) {
        auto* spinner = new StorageSpinner(18);
        spinner->setObjectName(QStringLiteral("tweaksLoading"));
        m_slot->addWidget(spinner, 0, Qt::AlignHCenter);
    } else if (const auto services = m_state.services(); services.tweaksUnavailable) {
        if (const std::optional<QString> reason = services.tweaksUnavailable()) {
            auto* plate = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 12});
            plate->setObjectName(QStringLiteral("tweaksUnavailable"));
            auto* u = column(plate, 8, QMargins(12, 16, 12, 16));
            u->addWidget(new StorageSymbol(QStringLiteral("info.circle"), 18, StorageHue::secondary), 0, Qt::AlignHCenter);
            auto* text = new StorageText(*reason, CardStyle::caption(QFont::DemiBold), StorageHue::secondary);
            text->setObjectName(QStringLiteral("tweaksUnavailableReason"));
            text->setWordWrap(true);
            text->setAlignment(Qt::AlignHCenter);
            u->addWidget(text);
            m_slot->addWidget(plate);
        }
    }
    m_slot->addStretch(1);
}

} // namespace quorvel
