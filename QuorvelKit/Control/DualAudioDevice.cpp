/*
 * Turns the sound server's output devices into rows for display and writes volume and mute back to
 * them. Listing skips the combined output made by this program, fills gaps with defaults and picks
 * an icon from the name, bus and form factor. A row's uid is the server's device name, and that is
 * what the two write methods expect, not the id. Rows also convert to and from JSON.
 */
#include "QuorvelKit/Control/DualAudioDevice.h"

#include "QuorvelKit/Foundation/Json.h"

#include <algorithm>

namespace quorvel {

namespace {

// The match is case-sensitive, so callers pass lowered text and lower-case words.
bool nameContainsAny(const QString& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return text.contains(QLatin1String(w)); });
}

} // namespace

// The keys have to stay the same as those fromJson() asks for.
QJsonObject DualAudioDevice::toJson() const
{
    return json::ObjectWriter()
        .put("id", id)
        .put("name", name)
        .put("uid", uid)
        .put("isBluetooth", isBluetooth)
        .put("isAirPods", isAirPods)
        .put("iconName", iconName)
        .put("isDefault", isDefault)
        .put("volume", volume)
        .put("isMuted", isMuted)
        .put("hasHardwareVolume", hasHardwareVolume)
        .take();
}

// The values fill the struct by position, so their order must follow the order in which its fields
// are declared.
DualAudioDevice DualAudioDevice::fromJson(const QJsonValue& value, const QString& path)
{
    const json::ObjectReader r(value, path);
    return DualAudioDevice{r.required<QString>("id"),        r.required<QString>("name"),
                           r.required<QString>("uid"),       r.required<bool>("isBluetooth"),
                           r.required<bool>("isAirPods"),    r.required<QString>("iconName"),
                           r.required<bool>("isDefault"),    r.required<double>("volume"),
                           r.required<bool>("isMuted"),      r.required<bool>("hasHardwareVolume")};
}

// The state tells two empty results apart: unavailable when the server gave no answer, noDevices
// when it answered but no row was left.
DualAudioDeviceList DualAudioDevices::listOutputDevices(AudioBackend& audio)
{
    DualAudioDeviceList list;
    const auto outputs = audio.devices(AudioDirection::output);
    if (!outputs) {
        list.state = DualAudioDeviceList::State::unavailable;
        list.unavailableReason = audio.unavailableReason().value_or(QStringLiteral("The sound server does not answer."));
        return list;
    }
    const QString defaultName = audio.defaultDeviceName(AudioDirection::output).value_or(QString());
    for (const AudioDevice& device : *outputs) {
        if (device.isCombinedOutputOfOurs)
            continue;
        const QString id = QString::number(device.index);
        // A device with index 3 and no description is shown as "Audio Device 3".
        const QString name = device.description.isEmpty() ? QStringLiteral("Audio Device ") + id : device.description;
        // The combined output is also recognised by its label, in case the flag is not set. A
        // device without a name is dropped because its row would have no uid to write to.
        if (name.contains(QLatin1String("Quorvel Dual Audio")) || device.name.isEmpty())
            continue;
        DualAudioDevice row;
        row.id = id;
        row.name = name;
        row.uid = device.name;
        row.isBluetooth = device.bus == QLatin1String("bluetooth");
        row.isAirPods = looksLikeAirPods(name);
        row.iconName = iconName(name, row.isBluetooth, row.isAirPods, device.formFactor);
        // With no known default the name is empty, and no row is marked.
        row.isDefault = !defaultName.isEmpty() && device.name == defaultName;
        // An unknown volume shows as 0.8, and one above full, such as 1.2, as 1.0.
        row.volume = std::clamp(device.volume.value_or(0.8), 0.0, 1.0);
        row.isMuted = device.muted.value_or(false);
        row.hasHardwareVolume = device.volumeSettable;
        list.devices.append(row);
    }
    list.state = list.devices.isEmpty() ? DualAudioDeviceList::State::noDevices : DualAudioDeviceList::State::ready;
    return list;
}

bool DualAudioDevices::looksLikeAirPods(const QString& name)
{
    return nameContainsAny(name.toLower(), {"airpod", "beats fit", "powerbeats"});
}

// The first match wins, so the order matters: the specific AirPods models come before the general
// flag, and the flags and form factor before guesses from the name. "HDMI Speaker" gets the
// speaker icon because that word is tested before "hdmi". A name that matches nothing falls back
// to the plain speaker.
QString DualAudioDevices::iconName(const QString& name, bool isBluetooth, bool isAirPods, const QString& formFactor)
{
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("airpods max")))
        return QStringLiteral("airpodsmax");
    if (lower.contains(QLatin1String("airpods pro")))
        return QStringLiteral("airpodspro");
    // Also reached by the other earbuds that looksLikeAirPods() accepts, such as "Beats Fit Pro".
    if (isAirPods)
        return QStringLiteral("airpods");
    if (isBluetooth)
        return QStringLiteral("headphones");
    // The server knows wired headphones by their form factor, whatever their name.
    if (formFactor == QLatin1String("headphone") || formFactor == QLatin1String("headset")
        || formFactor == QLatin1String("hands-free"))
        return QStringLiteral("headphones");
    if (nameContainsAny(lower, {"headphone", "headset", "sony", "bose", "buds"}))
        return QStringLiteral("headphones");
    if (lower.contains(QLatin1String("speaker")))
        return QStringLiteral("speaker.wave.3.fill");
    if (nameContainsAny(lower, {"display", "hdmi", "tv"}))
        return QStringLiteral("display");
    return QStringLiteral("speaker.wave.2.fill");
}

// Takes the row's uid. Values outside the range are pulled in, so 1.4 is written as 1.0.
void DualAudioDevices::writeOutputVolume(AudioBackend& audio, const QString& uid, double volume)
{
    audio.setVolume(AudioDirection::output, uid, std::clamp(volume, 0.0, 1.0));
}

void DualAudioDevices::writeOutputMute(AudioBackend& audio, const QString& uid, bool muted)
{
    audio.setMuted(AudioDirection::output, uid, muted);
}

} // namespace quorvel
