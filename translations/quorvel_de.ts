<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>Zero KB</source>
        <translation>Null KB</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%@ bytes</source>
        <translation>%@ Byte</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>„%@“ wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>„%@“ konnte nicht gestartet werden: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>„%@“ konnte nicht in den Papierkorb gelegt werden: %@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>„%@“ in den Papierkorb zu legen, hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The update's size is %@ bytes, but %@ bytes were announced.</source>
        <translation>Das Update ist %@ Byte groß, angekündigt waren %@ Byte.</translation>
    </message>
    <message>
        <source>The update feed is not valid XML.</source>
        <translation>Der Update-Feed ist kein gültiges XML.</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>Der Signaturschlüssel für Updates ist ungültig.</translation>
    </message>
    <message>
        <source>The update's signature is not readable.</source>
        <translation>Die Signatur des Updates ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>Das Update wird nicht über eine sichere Verbindung angeboten.</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>Dem Update-Feed fehlen erforderliche Angaben.</translation>
    </message>
    <message>
        <source>The update's signature does not match.</source>
        <translation>Die Signatur des Updates stimmt nicht.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Batteriebetrieb</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Angeschlossen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>Eine andere Kopie von Quorvel läuft und hat sich nicht beendet: %@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>Prozess %@ hält die Sperre, ohne anzugeben, welcher Prozess er ist</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>Prozess %@ hält die Sperre, ist aber keine Kopie dieses Programms dieses Benutzers</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>Prozess %@ konnte nicht beendet werden</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>Prozess %@ wurde nicht beendet</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Zum Kopieren klicken</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>Karten anordnen …</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>Dashboard-Karten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Einstellungen durchsuchen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>Fernzugriff &amp; Sync</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>Medien &amp; Tasten</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Not available yet</source>
        <translation>Noch nicht verfügbar</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>Quorvel beim Anmelden automatisch in der Leiste starten.</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>Der Autostart-Eintrag konnte in %@ nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>App-Sprache</translation>
    </message>
    <message>
        <source>Switch Quorvel's interface language immediately.</source>
        <translation>Die Sprache der Oberfläche von Quorvel sofort wechseln.</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>Für %@ gibt es noch keine Übersetzung: Texte erscheinen auf Englisch, Datum und Zahlen auf %@.</translation>
    </message>
    <message>
        <source>Restart Quorvel to update tray items and notifications.</source>
        <translation>Quorvel neu starten, um Leistensymbole und Mitteilungen zu aktualisieren.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>Anzeige in der Leiste</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>Mini-Balken in der Leiste (▁▂▄▆█)</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>Kompakte Live-Balken für CPU und Speicher neben dem Symbol.</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>Leistung in Watt in der Leiste</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>Prozessortemperatur und aktuelle Akku-Leistung im Leistentitel zeigen; die Temperaturen stammen aus hwmon.</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>Bluetooth-Akkus</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>Ein Leistensymbol mit dem Ladestand verbundener Bluetooth-Geräte.</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>Zusätzliche Leistensymbole einklappen</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>Die zusätzlichen Leistensymbole hinter dem Pfeil verbergen.</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>Nicht verfügbar: Dieser Desktop zeigt keine Leistensymbole.</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>Sichtbare Module &amp; Popover-Tabs</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>Tab „Schnellschalter“</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>Tab „Aufräumen“</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>Bildschirmfoto-Studio &amp; Pin-HUD</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>Schnellspiegel</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>Zwischenablage-Tresor</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>Datenschutzschilde (Wache &amp; Präsentation)</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>Dual-Audio teilen</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>Fenster einrasten</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>Kartendarstellung</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>Diagrammart auf alle Karten anwenden …</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>LED-Bogen, Flüssigkugel, Telemetrie-EQ, Anzeige oder Ring für alle setzen.</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>Farbthema auf alle Karten anwenden …</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>Eine Palette für CPU, Speicher, Festplatte, Netzwerk &amp; Akku.</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ auf alle Karten angewendet</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>%@ angewendet · %@ behielt den Stil (nicht unterstützt)</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>Thema %@ auf alle Karten angewendet</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>Speicherort für Bildschirmfotos</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>Wählen, wo Quorvel Bildschirmfotos sichert.</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>Auf Standardordner zurücksetzen</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>%@ ist nicht beschreibbar; Bildschirmfotos landen in %@.</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it's saved.</source>
        <translation>Wo die Schnellschalter Bildschirmfotos sichern. Standard ist „Screenshots“ im Bilderordner. Jede Aufnahme wird auch in die Zwischenablage kopiert, und ein Hinweis nennt nach dem Sichern den Ordner.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
</context>
</TS>
