#pragma once

#include <QWidget>

class QLabel;

namespace quorvel {

class PopoverServices;

// The band under the header while a software update waits: an arrow, "Quorvel
// vX is available" and "Install Update…". Hidden whenever no update waits,
// which is always when the system's package manager updates the program.
class UpdateBanner final : public QWidget {
    Q_OBJECT
public:
    explicit UpdateBanner(PopoverServices& services, QWidget* parent = nullptr);

    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PopoverServices& m_services;
    QLabel* m_text = nullptr;
};

} // namespace quorvel
