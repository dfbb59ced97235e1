#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QLineEdit;

namespace quorvel {

class SheetPresenter;

// The sheet in which the user names the cellular carrier: "Automatic" (the
// operator the modem reports, named in the row when one was detected), the
// common carriers, or a name of the user's own under "Other". A choice calls
// the handler with the carrier's name, the empty text for Automatic; the
// handler closes the sheet. Cancel closes it without a choice.
//
// Carrier names are outside text, shown as they are (never as rich text and
// never translated).
class CarrierQuickPickSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 320;
    static constexpr int sheetHeight = 500;

    using SelectHandler = std::function<void(const QString& carrier)>;

    // `currentCarrier`: the carrier chosen now (absent or empty: automatic);
    // `detectedCarrier`: the last one the modem reported.
    CarrierQuickPickSheet(std::optional<QString> currentCarrier, std::optional<QString> detectedCarrier,
                          SelectHandler onSelect, std::function<void()> onCancel, QWidget* parent = nullptr);

    // Opens a sheet over the window of `from` through `sheets`, which keeps
    // the popover open while it is up; Cancel dismisses it.
    static CarrierQuickPickSheet* present(SheetPresenter& sheets, QWidget* from, std::optional<QString> currentCarrier,
                                          std::optional<QString> detectedCarrier, SelectHandler onSelect);

    // "Automatic", or "Automatic (" the detected operator ")".
    static QString automaticTitle(const std::optional<QString>& detectedCarrier);
    // Spaces and tabs removed at both ends (line breaks stay).
    static QString trimmedName(const QString& text);

    // The rows, Automatic first, then the common carriers in their order.
    const QList<QAbstractButton*>& rows() const { return m_rows; }
    // The row that carries the checkmark; -1 when none does.
    int checkedRow() const;
    QLineEdit* customNameField() const { return m_customName; }
    QAbstractButton* setButton() const { return m_set; }
    QAbstractButton* cancelButton() const { return m_cancel; }

private:
    void submitCustomName();
    void updateSetButton();

    SelectHandler m_onSelect;
    std::function<void()> m_onCancel;
    QList<QAbstractButton*> m_rows;
    QLineEdit* m_customName = nullptr;
    QAbstractButton* m_set = nullptr;
    QAbstractButton* m_cancel = nullptr;
};

} // namespace quorvel
