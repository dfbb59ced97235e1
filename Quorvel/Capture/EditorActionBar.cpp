/*
 * Builds the Studio's bottom row once, then keeps it in step with the editor state. The
 * constructor lays out the widgets and ties each button to a function that is looked up in the
 * state's actions when the click comes. Both of the state's signals lead to refresh, which
 * compares the picture's size, the saving flag and the saved file with those it last showed and
 * returns early if they are the same. The bar does no picture work itself: clicks go out through
 * the actions, and what it shows is read from the state.
 */
#include "Quorvel/Capture/EditorActionBar.h"

#include "Quorvel/Capture/ScreenshotEditorState.h"
#include "Quorvel/Capture/StudioControls.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quorvel {
namespace {

// The longest "Saved as" label before the file's name is cut in the middle.
constexpr double savedLabelWidth = 320;

// The size readout on its faint rounded plate.
class SizeReadout final : public QLabel {
public:
    explicit SizeReadout(QWidget* parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("pictureSize"));
        setTextFormat(Qt::PlainText);
        setFont(QuorvelFont::system(11, QFont::DemiBold, QuorvelFont::Design::monospaced));
        setContentsMargins(6, 3, 6, 3);
        setForegroundRole(QPalette::PlaceholderText);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before QLabel opens its own, as a widget can have
            // only one active at a time. The plate has to come first, or it would cover the text.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(ViewEnvironment::colors(this).primary, 0.06));
            p.drawRoundedRect(QRectF(rect()), 4, 4);
        }
        QLabel::paintEvent(event);
    }
};

// Gives back a function and not a colour, so the ink is worked out for the widget at hand when it
// is asked for, not when the look is built.
ViewInk barInkAt(double opacity)
{
    return [opacity](const QWidget* w) { return withOpacity(ink::primary()(w), opacity); };
}

// The tint is a pointer to a SystemColors member and counts only for a prominent button, where
// null means the accent colour; a plain button ignores it.
StudioButtonLook actionLook(const char* symbol, const QString& text, bool prominent, QColor SystemColors::*tint = nullptr)
{
    StudioButtonLook look;
    look.symbol = QString::fromLatin1(symbol);
    look.symbolSize = 11.5;
    look.text = text;
    look.textSize = 11.5;
    look.textWeight = prominent ? QFont::Bold : QFont::Medium;
    if (prominent) {
        look.foreground = ink::fixed(Qt::white);
        look.fill = tint ? ink::of(tint) : ink::of(&SystemColors::accent);
    } else {
        look.foreground = ink::primary();
        look.fill = barInkAt(0.06);
        look.border = barInkAt(0.14);
    }
    return look;
}

} // namespace

EditorActionBar::EditorActionBar(ScreenshotEditorState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    // Comes before any child is made, because the click handlers below use actions() without
    // checking that there are any.
    m_state.requireActions();
    setObjectName(QStringLiteral("studioActionBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(10);
    m_size = new SizeReadout(this);
    row->addWidget(m_size);
    m_saved = new StudioButton(this);
    m_saved->setObjectName(QStringLiteral("savedAs"));
    m_saved->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Show in the File Manager")));
    // The test is needed because calling an empty std::function throws.
    connect(m_saved, &QAbstractButton::clicked, this, [this] {
        if (m_state.actions().revealSaved)
            m_state.actions().revealSaved();
    });
    row->addWidget(m_saved);
    row->addStretch(1);
    m_actions = new QHBoxLayout;
    m_actions->setSpacing(10);
    row->addLayout(m_actions);

    // Makes a button and appends it to the row, so the order of the calls below is the order from
    // left to right. The action is kept as a pointer to a member and read at each click, so a
    // function replaced later is the one that runs, and an empty one does nothing.
    const auto button = [this](const char* name, std::function<void()> EditorActions::*action) {
        auto* b = new StudioButton(this);
        b->setObjectName(QString::fromLatin1(name));
        m_actions->addWidget(b);
        connect(b, &QAbstractButton::clicked, this, [this, action] {
            if (const std::function<void()>& run = m_state.actions().*action)
                run();
        });
        return b;
    };
    m_apply = button("applyToPin", &EditorActions::applyToPin);
    m_apply->setLook(actionLook("checkmark.circle.fill", kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Apply to Pin")), true,
                                &SystemColors::orange));
    m_pin = button("pinToScreen", &EditorActions::pinToScreen);
    m_pin->setLook(actionLook("pin.fill", kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pin to Screen")), false));
    m_copy = button("copyImage", &EditorActions::copyImage);
    m_copy->setLook(actionLook("doc.on.doc", kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy")), false));
    m_save = button("save", &EditorActions::save);
    m_save->setLook(actionLook("square.and.arrow.down", kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save")), true));

    setMinimumHeight(44);
    connect(&m_state, &ScreenshotEditorState::pictureChanged, this, &EditorActionBar::refresh);
    connect(&m_state, &ScreenshotEditorState::changed, this, &EditorActionBar::refresh);
    // The signals report later changes only, so the first fill is done here. m_shown is still
    // empty and cannot equal the four entries refresh compares, so this call goes through.
    refresh();
}

void EditorActionBar::refresh()
{
    // The state changes at every step of a drag; the row only when something it shows does.
    const QList<int> shown{m_state.baseImage().width(), m_state.baseImage().height(), m_state.isSaving(),
                           int(qHash(m_state.savedURL().value_or(QString())))};
    if (shown == m_shown)
        return;
    m_shown = shown;

    QString size = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%lld × %lld px"));
    // Fills the first placeholder left at each pass, so the width has to come before the height.
    for (const int value : {m_state.baseImage().width(), m_state.baseImage().height()})
        size.replace(size.indexOf(QLatin1String("%lld")), 4, QString::number(value));
    m_size->setText(size);

    if (const std::optional<QString>& saved = m_state.savedURL()) {
        // The folders are left out: /home/pictures/shot.png reads "Saved as shot.png".
        const QString label = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Saved as %@"), {QFileInfo(*saved).fileName()});
        StudioButtonLook look;
        look.symbol = QStringLiteral("checkmark.circle.fill");
        look.symbolSize = 11;
        look.textSize = 11;
        look.textWeight = QFont::Normal;
        look.foreground = ink::of(&SystemColors::green);
        // Measured in the size and weight set on the look above; if one changes, the other has to
        // follow. Cutting in the middle keeps the start of the label and the file's extension in
        // sight.
        look.text = QFontMetricsF(QuorvelFont::system(11, QFont::Normal)).elidedText(label, Qt::ElideMiddle, savedLabelWidth);
        m_saved->setLook(look);
        m_saved->show();
    } else {
        m_saved->hide();
    }

    m_apply->setVisible(m_state.isPinnedPicture());
    m_apply->setToolTip(kit::tr(
        QT_TRANSLATE_NOOP("Quorvel", "Apply your annotations directly to the active pinned screenshot (Ctrl+Return)")));
    m_pin->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Pin floating window (Ctrl+T)")));
    m_copy->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Copy Image to Clipboard (Ctrl+C)")));
    m_save->setToolTip(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Save (Ctrl+S)")));
    m_save->setBusy(m_state.isSaving());
    // A disabled button sends no clicks, so this one cannot start a second save while the first
    // runs. The saving flag is among the compared values, so the end of a save brings the row back
    // here.
    m_save->setEnabled(!m_state.isSaving());
}

} // namespace quorvel
