/*
 * Builds a sheet of fixed size that repeats one preview card above the numbered steps for placing
 * its widget. The constructor fetches the texts once and lays everything out, so the steps and
 * header keep the wording they had when the sheet was made. Afterwards setFigures changes the card
 * alone. The Done button only runs the callback it was given, so closing the sheet is left to the
 * caller.
 */
#include "Quorvel/Showcase/WidgetAddGuideSheet.h"

#include "QuorvelWidgets/Views/CardLabel.h"
#include "QuorvelWidgets/Views/CardStyle.h"
#include "Quorvel/Parts/SheetDoneButton.h"
#include "Quorvel/Showcase/WidgetPreviewCard.h"
#include "QuorvelKit/Foundation/KitLocalization.h"
#include "QuorvelWidgets/Views/SymbolView.h"
#include "QuorvelWidgets/Views/ViewEnvironment.h"
#include "QuorvelWidgets/Views/ViewInk.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvel {

namespace {

// The step's number in a 22-point circle of the accent colour.
class StepBadge : public QWidget {
public:
    StepBadge(int number, QWidget* parent = nullptr) : QWidget(parent), m_number(number) { setFixedSize(22, 22); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor blue = ViewEnvironment::colors(this).blue;
        // One hue serves twice: at 18 percent opacity as the disc, and through textHue, which is
        // given the colour scheme, for the digit on top.
        QColor fill = blue;
        fill.setAlphaF(0.18f);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(QRectF(rect()));
        p.setPen(textHue(blue, ViewEnvironment::colorScheme(this)));
        p.setFont(CardStyle::caption(QFont::Bold));
        p.drawText(rect(), Qt::AlignCenter, QString::number(m_number));
    }

private:
    int m_number;
};

} // namespace

WidgetAddGuideSheet::WidgetAddGuideSheet(ShowcaseWidgetKind kind, const showcase::Figures& figures, std::function<void()> done,
                                         QWidget* parent)
    : QWidget(parent), m_kind(kind), m_steps(showcase::guideSteps(kind)), m_header(showcase::guideHeader(kind))
{
    setObjectName(QStringLiteral("widgetGuide"));
    setFixedWidth(sheetWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(14);

    // The labels and buttons are created without a parent. Qt makes the sheet their parent, and so
    // their owner, once their row is added to the sheet's own layout.
    auto* titleRow = new QHBoxLayout;
    auto* title = new CardLabel(showcase::title(kind), CardStyle::body(QFont::DemiBold));
    title->setObjectName(QStringLiteral("widgetGuideTitle"));
    titleRow->addWidget(title, 1);
    auto* doneButton = new SheetDoneButton(kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Done")));
    doneButton->setObjectName(QStringLiteral("widgetGuideDone"));
    // The callback is moved into the connection and lives as long as it does. An empty callback is
    // allowed, and the button then does nothing.
    connect(doneButton, &QAbstractButton::clicked, this, [done = std::move(done)] {
        if (done)
            done();
    });
    m_done = doneButton;
    titleRow->addWidget(doneButton);
    column->addLayout(titleRow);

    m_preview = new WidgetPreviewCard(kind);
    m_preview->setObjectName(QStringLiteral("widgetGuidePreview"));
    m_preview->setFigures(figures);
    // The margins leave 360 - 2 * 16 = 328 points, so a card of at most 320 fits and is centred.
    m_preview->setMaximumWidth(previewMaxWidth);
    // The card is a button whose constructor sets tab focus, a pointing hand and a tooltip. These
    // calls have to come after it to undo that, because here the card is only a picture.
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_preview->setCursor(Qt::ArrowCursor);
    m_preview->setToolTip({});
    column->addWidget(m_preview, 0, Qt::AlignHCenter);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(new SymbolView(showcase::symbolName(kind), 12, ink::secondary(), QSize(16, 16)));
    auto* headerText = new CardLabel(m_header, CardStyle::subheadline(QFont::DemiBold), CardLabel::Tone::secondary);
    headerText->setObjectName(QStringLiteral("widgetGuideHeader"));
    header->addWidget(headerText, 1);
    column->addLayout(header);

    // The index starts at 0 but badges and object names count from 1, so the first step is
    // "widgetGuideStep1".
    for (qsizetype i = 0; i < m_steps.size(); ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(new StepBadge(int(i) + 1), 0, Qt::AlignTop);
        auto* step = new CardLabel(m_steps.at(i), CardStyle::subheadline());
        step->setObjectName(QStringLiteral("widgetGuideStep%1").arg(i + 1));
        step->setWordWrap(true);
        row->addWidget(step, 1);
        column->addLayout(row);
    }
    // This comes last because sizeHint covers only what the layout already holds. The height is
    // not worked out again, so rows added later would have to fit into it.
    setFixedHeight(sizeHint().height());
}

QStringList WidgetAddGuideSheet::stepTexts() const
{
    return m_steps;
}

QString WidgetAddGuideSheet::headerText() const
{
    return m_header;
}

void WidgetAddGuideSheet::setFigures(const showcase::Figures& figures)
{
    m_preview->setFigures(figures);
}

} // namespace quorvel
