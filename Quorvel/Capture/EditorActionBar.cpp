#include "Quorvel/Capture/EditorActionBar.h"

#include "Quorvel/Capture/ScreenshotEditorState.h"

#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/QuorvelFont.h"
#include "QuorvelWidgets/Views/SystemColors.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace quorvel {
namespace {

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
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(ViewEnvironment::colors(this).primary, 0.06));
            p.drawRoundedRect(QRectF(rect()), 4, 4);
        }
        QLabel::paintEvent(event);
    }
};

} // namespace

EditorActionBar::EditorActionBar(ScreenshotEditorState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    setObjectName(QStringLiteral("studioActionBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 14, 8);
    row->setSpacing(10);
    m_size = new SizeReadout(this);
    row->addWidget(m_size);
    row->addStretch(1);
    m_actions = new QHBoxLayout;
    m_actions->setSpacing(10);
    row->addLayout(m_actions);
    setMinimumHeight(44);
    connect(&m_state, &ScreenshotEditorState::pictureChanged, this, &EditorActionBar::refresh);
    refresh();
}

void EditorActionBar::refresh()
{
    QString text = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%lld × %lld px"));
    for (const int value : {m_state.baseImage().width(), m_state.baseImage().height()})
        text.replace(text.indexOf(QLatin1String("%lld")), 4, QString::number(value));
    m_size->setText(text);
}

} // namespace quorvel
