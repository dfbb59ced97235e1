/*
 * Turns the disks screen's state into plain values ready to lay out: finished texts, symbol names,
 * glow accents and flags. Each static make() works from its arguments and returns a fresh value
 * that compares by content, so a caller can keep the last result and skip redrawing when the next
 * one is equal. Missing data comes out either as an empty optional, when the whole part is to be
 * left out, or as placeholder texts in a card that stays. The external volumes take the whole
 * model, since eject states are kept there beside the sample.
 */
#include "Quorvel/Storage/DisksTabFigures.h"

#include "QuorvelKit/Foundation/Format.h"
#include "QuorvelKit/Foundation/KitLocalization.h"

#include <algorithm>

namespace quorvel {
namespace {

QString figuresDash()
{
    return QStringLiteral("—");
}

QString figuresNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

std::optional<HealthBadgeFigures> HealthBadgeFigures::make(DriveHealthVerdict verdict)
{
    // The switch has no default; unknown breaks out to the empty result, so the card carries no
    // badge instead of one that claims a state nobody has read.
    switch (verdict) {
    case DriveHealthVerdict::good:
        return HealthBadgeFigures{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "SMART OK")), false};
    case DriveHealthVerdict::failing:
        return HealthBadgeFigures{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "SMART FAILING")), true};
    case DriveHealthVerdict::unknown:
        break;
    }
    return std::nullopt;
}

VolumeCardFigures VolumeCardFigures::make(const std::optional<DiskSample>& sample, DriveHealthVerdict health)
{
    VolumeCardFigures f;
    // Health is read apart from the sample, so the badge is set before the early return and can
    // show on a card whose name is still a dash.
    f.badge = HealthBadgeFigures::make(health);
    f.readText = Format::rate(sample ? sample->readBytesPerSecond : 0.0);
    f.writeText = Format::rate(sample ? sample->writeBytesPerSecond : 0.0);
    if (!sample) {
        f.name = figuresDash();
        f.type = figuresDash();
        return f;
    }
    // The provider's fallback name is an English key; a label is shown as it is.
    f.name = sample->volumeName.isEmpty() ? figuresDash() : kit::tr(sample->volumeName.toUtf8().constData());
    // replace() edits in place, hence the copy of the const sample's text: "Internal - ext4"
    // becomes "Internal • ext4".
    f.type = sample->filesystemType.isEmpty() ? figuresDash()
                                              : QString(sample->filesystemType).replace(QStringLiteral(" - "), QStringLiteral(" • "));
    f.showsUsage = true;
    f.usedPercent = DisksTabModel::usedPercent(*sample);
    // The bar takes a share of its width, so a fraction outside 0...1 is cut to the nearer end.
    // The percentage above comes from a different calculation and need not equal fill times 100.
    f.fill = std::clamp(DisksTabModel::fullness(*sample), 0.0, 1.0);
    f.usedText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ used"), {Format::bytes(sample->used())});
    f.totalText = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ total"), {Format::bytes(sample->total)});
    return f;
}

AlertCardFigures AlertCardFigures::make(bool enabled, int thresholdPercent)
{
    AlertCardFigures f;
    f.enabled = enabled;
    // Returning here leaves the explanation and the chips empty, which is what a disabled card is
    // expected to carry.
    if (!enabled) {
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Disabled"));
        f.glow = BentoGlowAccent::none;
        return f;
    }
    f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Alert at ≥%@%"), {figuresNumber(thresholdPercent)});
    f.glow = BentoGlowAccent::amber;
    f.explanation = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Sends an alert when drive fullness reaches %@%."),
                            {figuresNumber(thresholdPercent)});
    // A threshold that is not among the choices selects no chip: 85 marks the second one, 87 marks
    // none, though the subtitle still says 87.
    for (int value : thresholdChoices) {
        const QString label = value == 90 ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "90% (Std)"))
                                          : kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@%"), {figuresNumber(value)});
        f.chips.append(Chip{value, label, value == thresholdPercent});
    }
    return f;
}

std::optional<ExternalCardFigures> ExternalCardFigures::make(const DisksTabModel& model)
{
    const std::optional<DiskSample>& sample = model.sample();
    if (!sample || sample->externalDisks.isEmpty())
        return std::nullopt;
    ExternalCardFigures f;
    f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Connected"), {figuresNumber(sample->externalDisks.size())});
    for (const ExternalDiskInfo& disk : sample->externalDisks) {
        ExternalVolumeRowFigures row;
        row.mountPath = disk.mountPath;
        row.name = disk.name;
        row.detail = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ / %@ • %@"),
                             {Format::bytes(disk.used()), Format::bytes(disk.total), disk.filesystemType});
        // A path with no eject on record gives a default state, so such a row is not ejecting and
        // has no outcome.
        const DisksTabModel::EjectState state = model.ejectState(disk.mountPath);
        row.ejecting = state.ejecting;
        if (state.outcome) {
            switch (state.outcome->kind) {
            case EjectOutcome::Kind::safeToRemove:
                row.outcome = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Ejected — safe to remove"));
                break;
            // This outcome brings its own wording in the reason, shown as it is and not flagged as
            // a failure.
            case EjectOutcome::Kind::unmounted:
                row.outcome = state.outcome->reason;
                break;
            case EjectOutcome::Kind::failed:
                row.outcome = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Not ejected: %@"), {state.outcome->reason});
                row.outcomeFailed = true;
                break;
            }
        }
        // Once unmounted there is nothing left to eject; after a failure the
        // button comes back.
        row.showsEjectButton = disk.isEjectable && !(state.outcome && state.outcome->isUnmounted());
        f.rows.append(std::move(row));
    }
    return f;
}

USBCardFigures USBCardFigures::make(const std::optional<USBThunderboltSnapshot>& snapshot, bool scanning)
{
    USBCardFigures f;
    // Without a snapshot the first scan is running (or about to).
    const bool busy = scanning || !snapshot;
    // The symbol and the enabled flag both follow busy, so the button cannot be pressed while it
    // shows the scanning symbol.
    f.buttonSymbol = busy ? QStringLiteral("arrow.triangle.2.circlepath") : QStringLiteral("arrow.clockwise");
    f.buttonEnabled = !busy;
    if (!snapshot) {
        f.subtitle = kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Inspecting ports & PD…"));
        return f;
    }
    f.hasSnapshot = true;
    f.powerHeadline = snapshot->power.headlineText();
    f.subtitle = kit::tr(f.powerHeadline.toUtf8().constData());
    f.powerDetail = snapshot->power.detailText();
    f.externalPower = snapshot->power.isExternalConnected;
    // One slow storage device is enough to turn the card's glow from cyan to amber; each also gets
    // its own warning.
    const QList<ConnectedBusDevice> slow = snapshot->slowStorageWarnings();
    f.glow = slow.isEmpty() ? BentoGlowAccent::cyan : BentoGlowAccent::amber;
    for (const ConnectedBusDevice& d : slow)
        f.warnings.append(Warning{d.id, kit::tr(QT_TRANSLATE_NOOP("Quorvel", "Slow Cable Warning: %@"), {d.name}), d.warningMessage});
    for (const ConnectedBusDevice& d : snapshot->devices) {
        // The optional parts are appended only when known, so joining leaves no stray separators:
        // a device with 500 mA and no manufacturer reads as its bus kind, " • ", "500 mA".
        QStringList details{d.busKind};
        if (d.manufacturer)
            details.append(*d.manufacturer);
        if (d.busPowerMilliAmps)
            details.append(QString::number(*d.busPowerMilliAmps) + QStringLiteral(" mA"));
        f.devices.append(Device{d.id, d.isStorageDevice ? QStringLiteral("externaldrive.fill") : QStringLiteral("cable.connector.horizontal"),
                                d.isSlowCableWarning, d.name, details.join(QStringLiteral(" • ")), d.speedTier.shortBadge()});
    }
    // The summary stands in for the device list. With 2 of 4 ports connected it names the 2 active
    // ones; with none connected it names all 4 as ready, in the plural form trn() picks for that
    // number.
    if (f.devices.isEmpty()) {
        const auto connected = std::count_if(snapshot->ports.cbegin(), snapshot->ports.cend(),
                                             [](const ThunderboltPortSummary& p) { return p.isConnected; });
        f.summary = connected > 0
            ? kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ Thunderbolt ports active • No external USB hubs/SSDs"), {figuresNumber(connected)})
            : kit::trn(QT_TRANSLATE_N_NOOP("Quorvel", "No external USB-C / Thunderbolt devices connected (%n ports ready)"),
                       snapshot->ports.size());
    }
    return f;
}

std::optional<DisksHeaderFigures> DisksHeaderFigures::make(const std::optional<DiskSample>& sample)
{
    if (!sample)
        return std::nullopt;
    return DisksHeaderFigures{kit::tr(QT_TRANSLATE_NOOP("Quorvel", "%@ free"), {Format::bytes(sample->free)}),
                              DisksTabModel::fullnessLevel(sample)};
}

} // namespace quorvel
