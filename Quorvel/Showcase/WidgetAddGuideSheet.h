#pragma once

#include "Quorvel/Showcase/ShowcaseFigures.h"

#include <QWidget>

#include <functional>

class QAbstractButton;

namespace quorvel {

class WidgetPreviewCard;

// The sheet a preview opens: the same live card again, then numbered steps
// for placing that widget with the widget program, and "Done".
class WidgetAddGuideSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 360;
    static constexpr int previewMaxWidth = 320;

    WidgetAddGuideSheet(ShowcaseWidgetKind kind, const showcase::Figures& figures, std::function<void()> done,
                        QWidget* parent = nullptr);

    ShowcaseWidgetKind kind() const { return m_kind; }
    WidgetPreviewCard* preview() const { return m_preview; }
    QStringList stepTexts() const;
    QString headerText() const;
    QAbstractButton* doneButton() const { return m_done; }
    // The page's newest figures, for the card.
    void setFigures(const showcase::Figures& figures);

private:
    ShowcaseWidgetKind m_kind;
    WidgetPreviewCard* m_preview = nullptr;
    QAbstractButton* m_done = nullptr;
    QStringList m_steps;
    QString m_header;
};

} // namespace quorvel
