#pragma once

#include <QString>

class QTimeEdit;

namespace quorvel {

class CapsuleButton;
class CardLabel;

// Small pieces the sections of the keep-awake card share.
namespace keepawake {

// Stepper ranges, narrower than what the controller accepts.
constexpr int batteryStep = 5, batteryMin = 5, batteryMax = 50;
constexpr double downloadStep = 0.5, downloadMin = 0.2, downloadMax = 50;
constexpr double cpuStep = 5, cpuMin = 15, cpuMax = 90;

// A small button with a faint fill and a 5-point corner.
CapsuleButton* borderedButton(const QString& text);
// A clock-time field (hours and minutes) in the card's colours.
QTimeEdit* timePicker();
// The hidden label a failed start shows its reason in.
CardLabel* errorLabel();
// A translated sentence around a number: "Auto-stop below %@% battery" with "20".
QString thresholdText(const char* pattern, const QString& number);

} // namespace keepawake

} // namespace quorvel
