#pragma once

#include "QuorvelKit/Foundation/AggregatedProcessInfo.h"

#include <QWidget>

namespace quorvel {

class ApplicationIcons;

// A process shown as its application's icon (found by the application's id,
// else by its program), or as a symbol chosen by its name when no icon is
// found: `size` points wide, as tall as the icon or the symbol.
class ProcessAppIconView : public QWidget {
    Q_OBJECT
public:
    ProcessAppIconView(AggregatedProcessInfo process, double size, const ApplicationIcons* icons, QWidget* parent = nullptr);

    bool hasApplicationIcon() const { return !m_icon.isNull(); }
    // The symbol drawn without an icon: the process's own choice when the
    // artwork exists, else the generic application.
    QString fallbackSymbol() const;
    // The symbol's size without an icon: `size` less 4, never below 9.
    static double symbolSize(double size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AggregatedProcessInfo m_process;
    double m_size;
    QIcon m_icon;
};

} // namespace quorvel
