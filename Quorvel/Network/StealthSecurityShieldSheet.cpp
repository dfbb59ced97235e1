/*
 * Shows the stealth shield engine's state and lets the user change it: a header that stays in
 * place, then scrolling cards for the automatic guard, the trusted networks and the event log. The
 * sheet keeps no copy of that state; refresh() reads the engine and draws the sheet anew, sparing
 * only the name field and its Add button. The controls in the cards pass their change to the
 * engine, and the engine's signals lead back to refresh(). A typed name goes through nameToAdd()
 * both to enable the Add button and to be added, so the two cannot disagree.
 */
#include "Quorvel/Network/StealthSecurityShieldSheet.h"

#include "QuorvelWidgets/Views/CardButton.h"

#include "QuorvelWidgets/Views/CardStyle.h"
#include "QuorvelWidgets/Views/SwitchToggle.h"
#include "Quorvel/Network/NetworkShieldPanel.h"
#include "Quorvel/Parts/PowerControls.h"
#include "Quorvel/Parts/StorageParts.h"
#include "Quorvel/Parts/SystemTabParts.h"
#include "QuorvelWidgets/Views/CardScrollArea.h"

#include "QuorvelKit/Foundation/EnumTraits.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelKit/Privacy/StealthSecurityShieldEngine.h"

#include "QuorvelWidgets/Views/Divider.h"
#include "QuorvelWidgets/Views/LayoutClearing.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvel {
namespace {

// The label is made without a parent; the layout it is put into gives it one. The same holds for
// the other small builders here.
StorageText* caption(const QString& text)
{
    QFont font = QuorvelFont::system(8.5, QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return new StorageText(text, font, StorageHue::secondary);
}

// The object name is optional; without one the label cannot be looked up by name.
StorageText* wrapped(const QString& text, double size, StorageHue hue, const char* name = nullptr)
{
    auto* label = new StorageText(text, QuorvelFont::system(size, QFont::Normal), hue);
    label->setWordWrap(true);
    // It wraps to the sheet's width; a long word of a translation never widens the sheet.
    label->setMinimumWidth(1);
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

// The layout is made on the plate, which owns it from then on, so callers just fill the column
// they get back.
QVBoxLayout* cardIn(QWidget* plate, int spacing)
{
    auto* column = new QVBoxLayout(plate);
    column->setContentsMargins(11, 11, 11, 11);
    column->setSpacing(spacing);
    return column;
}

// A borderless text button in the sheet's colours, light or dark.
QToolButton* textButton(const QString& text, double size, const char* name)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    // A name in the text is shown as it is: a "&" in it is no shortcut mark.
    button->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setFont(QuorvelFont::system(size, QFont::DemiBold));
    button->setCursor(Qt::PointingHandCursor);
    followCardScheme(button);
    return button;
}

// The longest text a button beside a caption may show; the rest is in its tooltip.
constexpr int trustLabelWidth = 130;

} // namespace

// The engine is held by reference and must outlive the sheet. The done callback may be empty.
StealthSecurityShieldSheet::StealthSecurityShieldSheet(StealthSecurityShieldEngine& engine, std::function<void()> done,
                                                       QWidget* parent)
    : QWidget(parent), m_engine(engine), m_done(std::move(done))
{
    setObjectName(QStringLiteral("shieldSheet"));
    setMinimumWidth(400);
    setMaximumHeight(520);
    resize(420, 520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The header stays put above the scrolling cards.
    auto* band = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.05, std::nullopt, 0, 0});
    // Kept as a member because refresh() empties and refills this row, while the band around it
    // stays.
    m_header = new QHBoxLayout(band);
    m_header->setContentsMargins(14, 12, 14, 12);
    m_header->setSpacing(8);
    column->addWidget(band);
    column->addWidget(new Divider(ink::secondary(), 0.3));
    auto* scroll = new CardScrollArea;
    // The body follows the width of the viewport, which is what makes the wrapping labels break
    // their lines; with the horizontal bar off, anything wider would be out of reach.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sheet's own canvas shows through.
    scroll->viewport()->setAutoFillBackground(false);
    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(12, 12, 12, 12);
    m_body->setSpacing(12);
    // The body already has its layout at this point; Qt wants it set before the scroll area takes
    // the widget.
    scroll->setWidget(body);
    // A slim bar that reads on the light and the dark canvas alike.
    scroll->setStyleSheet(QStringLiteral(
        "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }"
        "QScrollBar::handle:vertical { background: rgba(128, 128, 128, 0.5); border-radius: 2px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    column->addWidget(scroll, 1);

    // The name field lives across redraws: typing must not be lost when the engine changes.
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("ssidField"));
    m_field->setPlaceholderText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Enter Wi-Fi name…")));
    m_field->setFont(QuorvelFont::system(11, QFont::Normal));
    followCardScheme(m_field);
    m_add = new CardButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Add")));
    m_add->setObjectName(QStringLiteral("addSSID"));
    m_add->setFont(QuorvelFont::system(10.5, QFont::DemiBold));
    // The field starts empty, and textChanged comes only with a change, so the button's first
    // state has to be set by hand.
    m_add->setEnabled(false);
    followCardScheme(m_add);
    // The button follows each change of the text, including the clearing in add(), which disables
    // it again.
    connect(m_field, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_add->setEnabled(nameToAdd(text).has_value()); });
    connect(m_add, &QPushButton::clicked, this, &StealthSecurityShieldSheet::add);

    // The four signals share one slot, which redraws the sheet whole whatever changed, so no part
    // can lag behind another.
    connect(&engine, &StealthSecurityShieldEngine::stateChanged, this, &StealthSecurityShieldSheet::refresh);
    connect(&engine, &StealthSecurityShieldEngine::settingsChanged, this, &StealthSecurityShieldSheet::refresh);
    connect(&engine, &StealthSecurityShieldEngine::eventsChanged, this, &StealthSecurityShieldSheet::refresh);
    connect(&engine, &StealthSecurityShieldEngine::protectionsApplied, this, &StealthSecurityShieldSheet::refresh);
    // The first drawing; it also puts the field and the button, so far without a parent, into the
    // sheet.
    refresh();
}

std::optional<QString> StealthSecurityShieldSheet::nameToAdd(const QString& typed)
{
    // Blanks around the name are dropped: "  Home " gives "Home", and a text of blanks alone gives
    // nothing.
    const QString name = typed.trimmed();
    // The limit counts UTF-8 bytes, not characters: twenty "é" count as forty. A name exactly at
    // the limit is accepted.
    if (name.isEmpty() || name.toUtf8().size() > ssidByteLimit)
        return std::nullopt;
    return name;
}

// A QSet has no fixed order, so without the sort the rows could change places from one redraw to
// the next.
QStringList StealthSecurityShieldSheet::sortedNames(const QSet<QString>& names)
{
    QStringList sorted(names.begin(), names.end());
    // Names are compared by code point after composing accents, so "é" sorts the same whether
    // stored as one character or as "e" with a combining accent. The order knows no language or
    // case: "Zoo" comes before "apple". Converting to UCS-4 matters beyond the basic plane, where
    // a comparison of UTF-16 units would put U+1F600 before U+FF21.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.normalized(QString::NormalizationForm_C).toUcs4() < b.normalized(QString::NormalizationForm_C).toUcs4();
    });
    return sorted;
}

void StealthSecurityShieldSheet::add()
{
    // The same check as for the button, and the source of the trimmed name that is passed on.
    const std::optional<QString> name = nameToAdd(m_field->text());
    if (!name)
        return;
    // The name is a copy, so clearing the field afterwards does not affect it. If the engine
    // signals a change within this call, refresh() runs while the text is still in the field,
    // which it carries over.
    m_engine.addTrustedSSID(*name);
    m_field->clear();
}

void StealthSecurityShieldSheet::refresh()
{
    // The field and its button are kept; everything else is drawn anew.
    m_field->setParent(this);
    // Both are moved out to the sheet before the body is cleared; left in the old trust card, they
    // would be cleared away with it.
    m_add->setParent(this);
    clearLayout(m_body);
    // The header, the failure line and the guard card all read these figures, taken once for this
    // redraw.
    const ShieldFigures f = ShieldFigures::make(m_engine);
    using Kind = NetworkTrustState::Kind;
    const Kind kind = m_engine.currentNetworkTrust().kind;
    // The network's name counts only in these two states; in others neither the trust button nor
    // the "Connected" mark is shown.
    const bool onWifi = kind == Kind::trusted || kind == Kind::untrustedPublic;

    clearLayout(m_header);
    m_header->addWidget(new StorageSymbol(QStringLiteral("shield.fill"), 18,
                                          f.protectedNow ? StorageHue::cyan : StorageHue::secondary),
                        0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    titles->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Public Network Stealth Shield")),
                                      QuorvelFont::system(13, QFont::Bold), StorageHue::primary));
    // While the engine is busy its own status title takes the place of the two fixed texts. The
    // colour does not look at that: it is cyan whenever protection is on, busy or not.
    auto* state = new StorageText(f.busy ? f.statusTitle
                                         : (f.protectedNow ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Stealth Mode Active • Device Invisible"))
                                                           : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Standard Protection"))),
                                  QuorvelFont::system(10, QFont::Normal), f.protectedNow ? StorageHue::cyan : StorageHue::secondary);
    state->setObjectName(QStringLiteral("sheetState"));
    titles->addWidget(state);
    m_header->addLayout(titles, 1);
    auto* close = new SystemSymbolButton(QStringLiteral("xmark.circle.fill"), 16, StorageHue::secondary);
    close->setObjectName(QStringLiteral("closeSheet"));
    close->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Close")));
    // The sheet does not close itself; a press only tells the owner, if a callback was given.
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_done)
            m_done();
    });
    m_header->addWidget(close, 0, Qt::AlignVCenter);
    // A failure goes above the cards, at the top of the scrolling part, and takes no room when
    // there is none.
    if (f.failure)
        m_body->addWidget(wrapped(*f.failure, 10, StorageHue::red, "sheetFailure"));

    // Auto-Guard.
    const bool guard = f.autoGuard;
    auto* guardCard = new StoragePlate(guard ? StoragePlateLook{StorageHue::cyan, 0.08, StorageHue::cyan, 0.2, 10}
                                             : StoragePlateLook{StorageHue::veil, 0.04, StorageHue::veil, 0.08, 10});
    auto* guardColumn = cardIn(guardCard, 10);
    auto* guardRow = new QHBoxLayout;
    auto* guardTexts = new QVBoxLayout;
    guardTexts->setSpacing(2);
    auto* guardTitle = new QHBoxLayout;
    guardTitle->setSpacing(5);
    // The title wraps beside its badge rather than push the switch off the sheet in a wordier language.
    auto* guardName = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Automated Untrusted Guard")),
                                      QuorvelFont::system(11.5, QFont::DemiBold), StorageHue::primary);
    guardName->setWordWrap(true);
    guardName->setMinimumWidth(1);
    guardTitle->addWidget(guardName, 1);
    // The badge appears only while the guard is off; when it is on, the card's cyan tint shows it.
    if (!guard) {
        auto* badge = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.10, std::nullopt, 0, -1});
        badge->setObjectName(QStringLiteral("disabledBadge"));
        auto* badgeLine = new QHBoxLayout(badge);
        badgeLine->setContentsMargins(4, 1, 4, 1);
        badgeLine->addWidget(new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disabled")),
                                             QuorvelFont::system(8.5, QFont::Bold), StorageHue::secondary));
        badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        guardTitle->addWidget(badge, 0, Qt::AlignVCenter);
    }
    guardTitle->addStretch(1);
    guardTexts->addLayout(guardTitle);
    guardTexts->addWidget(wrapped(
        guard ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Engages the stealth firewall automatically on public or unknown Wi-Fi."))
              : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Auto-Guard and background network checks are completely turned off (0% CPU).")),
        10, StorageHue::secondary));
    guardRow->addLayout(guardTexts, 1);
    auto* toggle = new SwitchToggle;
    toggle->setObjectName(QStringLiteral("sheetAutoGuard"));
    // The state is set before the signal is connected. The other way round, each redraw with the
    // guard on would send the value back to the engine as if the user had switched it.
    toggle->setChecked(guard);
    connect(toggle, &QAbstractButton::toggled, this, [this](bool on) { m_engine.setAutoGuardEnabled(on); });
    guardRow->addWidget(toggle, 0, Qt::AlignTop);
    guardColumn->addLayout(guardRow);
    // The choice of check mode is offered only while the guard is on.
    if (guard) {
        guardColumn->addWidget(caption(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "INSPECTION CADENCE"))));
        auto* modes = new QHBoxLayout;
        modes->setSpacing(0);
        // Owned by the card, so it goes when the card is cleared. A button group is exclusive by
        // default, so checking one segment releases the others.
        auto* group = new QButtonGroup(guardCard);
        for (const auto& c : EnumTraits<ShieldCheckMode>::cases) {
            auto* segment = new QToolButton;
            segment->setObjectName(QStringLiteral("checkMode"));
            segment->setCheckable(true);
            segment->setFont(QuorvelFont::system(9.5, QFont::Medium));
            // The width of the label is ignored, so the stretch factors alone divide the row. With
            // three modes, for instance, the first would get two of four shares, half the width.
            segment->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            followCardScheme(segment);
            segment->setText(shortLabel(c.value));
            segment->setChecked(m_engine.checkMode() == c.value);
            group->addButton(segment);
            // clicked comes from a press and not from setChecked(), so marking the current mode
            // above sends nothing to the engine. The mode is copied into the handler, which runs
            // long after this loop.
            connect(segment, &QToolButton::clicked, this, [this, mode = c.value] { m_engine.setCheckMode(mode); });
            // The first label ("⚡ Network Change") is the long one.
            modes->addWidget(segment, c.value == EnumTraits<ShieldCheckMode>::cases[0].value ? 2 : 1);
        }
        guardColumn->addLayout(modes);
        guardColumn->addWidget(wrapped(descriptionText(m_engine.checkMode()), 9.5, StorageHue::secondary));
    }
    m_body->addWidget(guardCard);

    // Trusted networks.
    auto* trustCard = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 10});
    auto* trustColumn = cardIn(trustCard, 8);
    auto* trustHead = new QHBoxLayout;
    // The heading wraps beside the trust button rather than widen the sheet in a wordier language.
    StorageText* trustTitle = caption(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "TRUSTED NETWORKS (WHITELIST)")));
    trustTitle->setWordWrap(true);
    trustTitle->setMinimumWidth(1);
    trustHead->addWidget(trustTitle, 1);
    const std::optional<QString> ssid = m_engine.currentSSID();
    // Offered only on Wi-Fi, with a known name that is not yet trusted; adding it makes the button
    // disappear at the next redraw.
    if (onWifi && ssid && !m_engine.isTrusted(*ssid)) {
        const QString label = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Trust \"%@\""), {*ssid});
        // Made without text first, because the label has to be measured in the button's own font.
        auto* trustCurrent = textButton(QString(), 9.5, "trustCurrent");
        // The text is shortened first and its "&" doubled afterwards. Doubled earlier, the extra
        // marks would count towards the width, and the cut could split a pair. Cutting in the
        // middle keeps the beginning and the end readable.
        trustCurrent->setText(trustCurrent->fontMetrics()
                                  .elidedText(label, Qt::ElideMiddle, trustLabelWidth)
                                  .replace(QLatin1Char('&'), QStringLiteral("&&")));
        trustCurrent->setToolTip(label.toHtmlEscaped());
        // The name is copied at drawing time, so a press trusts the network the button names even
        // if the connection has changed since.
        connect(trustCurrent, &QToolButton::clicked, this, [this, name = *ssid] { m_engine.addTrustedSSID(name); });
        trustHead->addWidget(trustCurrent);
    }
    trustColumn->addLayout(trustHead);
    auto* input = new QHBoxLayout;
    input->setSpacing(6);
    // The kept field and button move into the new card here, with the typed text still in place.
    input->addWidget(m_field, 1);
    input->addWidget(m_add);
    trustColumn->addLayout(input);
    const QStringList names = sortedNames(m_engine.trustedSSIDs());
    // With no names this hint stands in for the rows, and the loop below adds nothing.
    if (names.isEmpty())
        trustColumn->addWidget(wrapped(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No trusted networks yet. Unknown Wi-Fi networks "
                                                                            "will trigger the Stealth Shield.")),
                                       10, StorageHue::secondary));
    for (const QString& name : names) {
        auto* row = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.04, std::nullopt, 0, 6});
        row->setObjectName(QStringLiteral("trustedRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 5, 8, 5);
        line->setSpacing(6);
        line->addWidget(new StorageSymbol(QStringLiteral("wifi"), 10, StorageHue::green));
        auto* label = new StorageText(name, QuorvelFont::system(11, QFont::Medium), StorageHue::primary);
        label->setObjectName(QStringLiteral("trustedName"));
        // A long name is cut at the row's end, not the sheet's.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        line->addWidget(label, 1);
        // An empty optional equals no name, so an unknown network marks no row.
        if (onWifi && ssid == name) {
            auto* connected = new StorageText(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Connected")),
                                              QuorvelFont::system(8, QFont::Bold), StorageHue::green);
            connected->setObjectName(QStringLiteral("connectedBadge"));
            line->addWidget(connected);
        }
        auto* remove = textButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Remove")), 9, "removeTrusted");
        // The handler keeps its own copy of the name, as the sorted list is gone by the time it
        // runs.
        connect(remove, &QToolButton::clicked, this, [this, name] { m_engine.removeTrustedSSID(name); });
        line->addWidget(remove);
        trustColumn->addWidget(row);
    }
    m_body->addWidget(trustCard);

    // The log.
    auto* logCard = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.06, std::nullopt, 0, 10});
    auto* logColumn = cardIn(logCard, 8);
    auto* logHead = new QHBoxLayout;
    logHead->addWidget(caption(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "SECURITY AUDIT LOG"))));
    logHead->addStretch(1);
    // With an empty log there is nothing to clear, so the button is left out and the text below
    // takes the place of the rows.
    if (!m_engine.recentEvents().isEmpty()) {
        auto* clear = textButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Clear Log")), 9, "clearLog");
        connect(clear, &QToolButton::clicked, this, [this] { m_engine.clearAllEvents(); });
        logHead->addWidget(clear);
    }
    logColumn->addLayout(logHead);
    if (m_engine.recentEvents().isEmpty())
        logColumn->addWidget(wrapped(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "No security incidents or network transitions recorded.")),
                                     10, StorageHue::secondary));
    // The rows keep the order in which the engine hands over its events; nothing is sorted here.
    for (const SecurityShieldEvent& event : m_engine.recentEvents()) {
        auto* row = new StoragePlate(StoragePlateLook{StorageHue::veil, 0.03, std::nullopt, 0, 6});
        row->setObjectName(QStringLiteral("eventRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(7, 5, 7, 5);
        line->setSpacing(6);
        // Cyan marks an event in which the shield was engaged, green the others. The symbol stays
        // level with the title when the detail runs over several lines.
        line->addWidget(new StorageSymbol(event.icon, 10, event.isShieldEngagement ? StorageHue::cyan : StorageHue::green),
                        0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* top = new QHBoxLayout;
        auto* title = new StorageText(event.title, QuorvelFont::system(10.5, QFont::DemiBold), StorageHue::primary);
        title->setObjectName(QStringLiteral("eventTitle"));
        // The title gives up its own width, so a long one is cut and the time beside it keeps its
        // room.
        title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        top->addWidget(title, 1);
        // The age is worked out at this redraw and stands until the next one.
        top->addWidget(new StorageText(event.relativeTimeAgo(), QuorvelFont::system(8.5, QFont::Normal), StorageHue::secondary));
        texts->addLayout(top);
        texts->addWidget(wrapped(event.detail, 9, StorageHue::secondary, "eventDetail"));
        line->addLayout(texts, 1);
        logColumn->addWidget(row);
    }
    m_body->addWidget(logCard);
    // Takes up the spare height, so that the cards stay at the top when they do not fill the
    // sheet.
    m_body->addStretch(1);
}

} // namespace quorvel
