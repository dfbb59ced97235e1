<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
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
        <source>The update feed is not valid XML.</source>
        <translation>Der Update-Feed ist kein gültiges XML.</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>Der Signaturschlüssel für Updates ist ungültig.</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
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
        <source>The update&apos;s signature does not match.</source>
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
        <translation>Einstellungen suchen</translation>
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
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>Die Sprache der Oberfläche von Quorvel sofort wechseln.</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>Für %@ gibt es noch keine Übersetzung: Texte erscheinen auf Englisch, Datum und Zahlen auf %@.</translation>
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
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>Wo die Schnellschalter Bildschirmfotos sichern. Standard ist „Screenshots“ im Bilderordner. Jede Aufnahme wird auch in die Zwischenablage kopiert, und ein Hinweis nennt nach dem Sichern den Ordner.</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>Gesichert in %@</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>Bildschirmfoto kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>In den Ordner %@ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>%@ konnte nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>Am Bildschirm angeheftet</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>Aktives schwebendes Referenzfenster (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>Schwebende Referenz, immer im Vordergrund</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>Anheften fehlgeschlagen</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ ist kein Video, das dieser Computer lesen kann</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>Der Ordner %@ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>Dateien oder Ordner zum endgültigen Vernichten auswählen. Der Papierkorb wird dabei umgangen; das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>Zum Schreddern auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Sichern in</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Beenden erzwingen</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>Nicht gesicherte Arbeit in diesem Programm kann verloren gehen.</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>Kamera- und Mikrofonwache aktiv</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>Achtet auf das Einschalten von Kamera und Mikrofon</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>Kamera- und Mikrofonwache aus</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Überwachung beendet</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>Systemdaten (sonstiger Speicher): Röntgenblick &amp; Tiefenbereinigung</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Datenträgerkarte</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>Größte Dateien auf dem Datenträger</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>Bildschirm konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>Das Sperren der Tastatur ist in dieser Sitzung nicht verfügbar</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>BLUETOOTH-AKKUS</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@ %</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>Keine gekoppelten Bluetooth-Geräte melden einen Akkustand</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>QR-Code / Barcode erkannt</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>Codeart: %@

Inhalt:
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>Inhalt kopieren</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>Leinwand &amp; Hintergrundrahmen</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>Verlaufsvorlage</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Eckenradius</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>Studio-Schlagschatten</translation>
    </message>
    <message>
        <source>%lld px</source>
        <translation>%lld px</translation>
    </message>
    <message>
        <source>%lld px (%lld × %lld)</source>
        <translation>%lld px (%lld × %lld)</translation>
    </message>
    <message>
        <source>Show in the File Manager</source>
        <translation>In der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>Auf Angeheftetes anwenden</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Am Bildschirm anheften</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>%lld × %lld px</source>
        <translation>%lld × %lld px</translation>
    </message>
    <message>
        <source>Saved as %@</source>
        <translation>Gesichert als %@</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>Deine Anmerkungen direkt auf das aktive angeheftete Bildschirmfoto anwenden (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>Schwebendes Fenster anheften (Strg+T)</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>Bild in die Zwischenablage kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Sichern (Strg+S)</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>Form füllen</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>Zum Kopieren des HEX-Werts klicken</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>Nächster Schritt: %lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>Ziehen, um die Notiz auf der Leinwand zu verschieben</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Notiztext bearbeiten</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>Notiz duplizieren</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>Notiz löschen (Entf)</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>Anmerkungstext eingeben …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Notiz ändern</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>Notiz an dieser Stelle hinzufügen</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>Sichern (↵)</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>Notiz hinzufügen (↵)</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>Auswählen / Verschieben</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Abgerundetes Rechteck</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>Ellipse / Kreis</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>Vektorpfeil</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Gerade Linie</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>Weicher Tintenstift</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>Durchscheinender Textmarker</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>Schrittnummer (1, 2, 3 …)</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>Textnotiz / Sprechblase</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>Gaußscher Weichzeichner</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>Mosaik-Verpixelung</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>Runde Lupe</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>2D-Pixellineal</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>Sensible Daten mit einem Klick automatisch schwärzen</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>Text mit einem Klick erkennen (OCR)</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>QR-Code / Barcode scannen</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>Leinwand &amp; Hintergrundrahmen verschönern</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>90° im Uhrzeigersinn drehen (Strg+R)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Widerrufen (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Wiederholen (Umschalt+Strg+Z)</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>Alle Anmerkungen entfernen</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>Farben können hier nicht vom Bildschirm aufgenommen werden</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>CODE-AUSSCHNITT</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>MARKDOWN-NOTIZ</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>TEXT AUS DER ZWISCHENABLAGE</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>Auf 25 % verkleinern</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>Auf 50 % verkleinern</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>Auf 75 % verkleinern</translation>
    </message>
    <message>
        <source>Original Size (100%)</source>
        <translation>Originalgröße (100 %)</translation>
    </message>
    <message>
        <source>Enlarge to 125%</source>
        <translation>Auf 125 % vergrößern</translation>
    </message>
    <message>
        <source>Enlarge to 150%</source>
        <translation>Auf 150 % vergrößern</translation>
    </message>
    <message>
        <source>Enlarge to 200%</source>
        <translation>Auf 200 % vergrößern</translation>
    </message>
    <message>
        <source>Enlarge to 300%</source>
        <translation>Auf 300 % vergrößern</translation>
    </message>
    <message>
        <source>Enlarge to 500%</source>
        <translation>Auf 500 % vergrößern</translation>
    </message>
    <message>
        <source>Solid (100%) [Key 0]</source>
        <translation>Deckend (100 %) [Taste 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80 % [Taste 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60 % [Taste 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40 % [Taste 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20 % [Taste 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>Angeheftetes schließen (Doppelklick / Esc)</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>Im Studio bearbeiten / beschriften (Leertaste / Strg+E)</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>Auf volle Größe ausklappen</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>Zur Pille einklappen (C)</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>Größenvorgabe</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>Deckkraftvorgabe</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>90° im Uhrzeigersinn drehen (R)</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>90° gegen den Uhrzeigersinn drehen (Umschalt+R)</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>Horizontal spiegeln (H)</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>Vertikal spiegeln (V)</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>Transformationen zurücksetzen</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Text erkennen (OCR)</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>Bild kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>Durchklicken ausschalten</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>Durchklicken einschalten (Alt halten)</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>Alle Angehefteten schließen</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>Alle Angehefteten schließen?</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>Ein angeheftetes Bild wird nirgends aufbewahrt, sobald es geschlossen wird.</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>Angeheftete Bilder können hier keine Klicks durchlassen.</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Angeheftetes Bildschirmfoto</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>Angeheftet (%lld×%lld)</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>Verkleinern (herauszoomen)</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>Vergrößern (hineinzoomen)</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>Auf 100 % Originalgröße zurücksetzen</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>Deckkraft &amp; Transparenz (%lld %)</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>Durchklicken EIN (zum Bedienen Alt halten)</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>Durchklicken umschalten</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>Angeheftetes schließen (Esc / Doppelklick)</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>Zoom: %lld %</translation>
    </message>
    <message>
        <source>Size: %lld%</source>
        <translation>Größe: %lld %</translation>
    </message>
    <message>
        <source>Opacity: %lld%</source>
        <translation>Deckkraft: %lld %</translation>
    </message>
    <message>
        <source>Transforms Reset</source>
        <translation>Transformationen zurückgesetzt</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>Durchklicken EIN · Zum Bedienen Alt halten</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>Durchklicken AUS</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>Angeheftetes aktualisiert!</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>Bild kopiert!</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>Bild konnte nicht verarbeitet werden</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>Erkannter Text kopiert!</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel – Angeheftetes Bildschirmfoto bearbeiten</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Recording Not Moved</source>
        <translation>Aufnahme nicht verschoben</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>Sie bleibt bis zum Abmelden in %@: %@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>kein Ordner zum Sichern</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>Aufnahme komprimiert</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>Aufnahme gesichert</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>Ziehen, um den Aufnahmebereich zu wählen</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>Zum Abbrechen Esc drücken</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>Aufnahmevorschau wird geladen …</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Kürzen:</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>Die Aufnahme in der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>Als GIF exportieren</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>Video sichern (MP4) …</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>Video konnte nicht geladen werden: %@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>Die Aufnahmedatei ist zu kurz oder enthält keine Videobilder.</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>mit Ton</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>Anfang: %@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>Ende: %@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>In die Zwischenablage kopiert! 📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>„%@“ in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>Du kannst es aus dem Papierkorb zurücklegen.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb legen</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>%@ konnte nicht in den Papierkorb gelegt werden: %@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>Wähle einen anderen Namen: Das ist die Aufnahme selbst.</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>Aufnahme wird exportiert … %@ %</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>%@ gesichert und im Ordner gezeigt! 📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>Der gekürzte Bereich konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel – Editor für Bildschirm- &amp; Tonaufnahmen</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>Mikrofon: %@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>Beenden &amp; im Editor öffnen</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>Aufnahme fortsetzen</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>Aufnahme pausieren</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>Bildpunkte konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>Drehen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>90° im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>%@ aufgenommen &amp; kopiert</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>%@ kopiert!</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>Notiz gelöscht</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>Notiz aktualisiert</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>In die Zwischenablage kopiert!</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>Die Änderungen an „%@“ sind nicht gesichert.</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>Beim Öffnen des neuen Bildes gehen sie verloren.</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel – Bildschirmfoto-Studio</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>das angeheftete Bild</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>Text wird gelesen …</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>Bildschirmfoto ersetzen?</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>„%@“ durch das bearbeitete Bild ersetzen?</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>Das ursprüngliche Bild lässt sich nicht zurückholen. Spätere Sicherungen dieser Bearbeitung ersetzen es ohne Rückfrage.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>Sichern fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@ (Ordner %@)</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>Das Bild konnte zum Sichern nicht erzeugt werden</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gesichert …</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>Komprimiertes Sichern ist hier nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>PNG konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>Bild in die Zwischenablage kopiert!</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>Am Bildschirm angeheftet!</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>Angeheftetes Bild aktualisiert!</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>Das Bild hat sich beim Lesen geändert, daher wurde nichts abgedeckt. Schwärze es erneut.</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>%lld sensible Bereiche geschwärzt. Datei und Zwischenablage behalten das Original, bis du sicherst oder kopierst.</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>Text erkannt und in die Zwischenablage kopiert!</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>Browser-Datenschutzreiniger</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>Löscht Verlauf, Cookies &amp; Cache – ohne Papierkorb, ohne Rückgängig</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIEN</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>ZEITRAUM</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Safari-Cookies lassen sich nur für „Gesamter Zeitraum“ löschen – der Cookie-Speicher kennt keine Zeiträume.</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>Installierte Browser werden erkannt …</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>Kein unterstützter Browser gefunden (Chrome, Brave, Firefox).</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>Zum Löschen beenden</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>~%@ Verlauf/Cookies/Cache</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Wird gelöscht …</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%@: freed %@</source>
        <translation>%@: %@ freigegeben</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>Das Aufräumen konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>Löschbare Benutzer-Caches und temporäre Dateien</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>Benutzer-Caches, Papierkorb und temporäre Dateien durchsuchen</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Wird durchsucht …</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>System durchsuchen</translation>
    </message>
    <message>
        <source>Cleaning…</source>
        <translation>Wird aufgeräumt …</translation>
    </message>
    <message>
        <source>Clean Junk</source>
        <translation>Datenmüll entfernen</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation>Auf diesem Computer nicht verfügbar</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>%@ verwaiste App-Reste gefunden</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>Nach Restdateien entfernter Programme suchen</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>Verwaiste suchen</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>Reste entfernen</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>Die installierten Programme konnten nicht gelesen werden, daher wird nichts angeboten.</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>Auf diesem Computer wurden keine verwaisten Reste gefunden.</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>Kein unterstützter Browser gefunden</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ Warnung zu Browsersitzungen &amp; Cache</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>Das Entfernen von Google- oder Browserresten beendet aktive Browsersitzungen, schließt offene Tabs und meldet dich womöglich von Konten ab (Google, YouTube usw.).</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>Abbrechen (empfohlen)</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>Aufräumen fortsetzen</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>Endgültig schreddern</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>Damit werden %@ für %@ (%@) endgültig gelöscht. Der Papierkorb wird nicht benutzt; das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>diesen Browser</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>Das Löschen von Cookies meldet dich bei den zugehörigen Websites ab.</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>Daten von %@ löschen?</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>%@ löschen</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>%@ (PID %@) beenden?</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>%@ wird gebeten, sich zu beenden, und wird zwangsweise gestoppt, wenn es kurz darauf noch läuft. Nicht gesicherte Arbeit geht verloren; ein laufender Build muss neu beginnen.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>Größe unbekannt</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>%@ „%@“ (%@) in %@ wird in den Papierkorb gelegt. Programme, die es nutzen, finden es dann nicht mehr; du kannst es aus dem Papierkorb zurücklegen.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>%@ für %@ entziehen?</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>diese App</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>Damit wird die Antwort vergessen, die der Berechtigungsspeicher deines Desktops aufbewahrt – genau wie in seinen Datenschutzeinstellungen. Die App muss den Zugriff auf %@ beim nächsten Bedarf erneut anfragen.</translation>
    </message>
    <message>
        <source>this</source>
        <translation>dies</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Entziehen</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>Reste in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ wird endgültig gelöscht, nicht in den Papierkorb gelegt. Die Werkzeuge laden Benötigtes erneut herunter.</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>Entwickler-Caches aufräumen?</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>Homebrew deinstalliert diese Formeln, die nichts mehr braucht, was du installiert hast:</translation>
    </message>
    <message>
        <source>Remove Orphan Formulae?</source>
        <translation>Verwaiste Formeln entfernen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Systemmüll</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>Sichere Caches, ungenutzte temporäre Dateien &amp; Papierkorbinhalte, die deine Apps selbst neu anlegen.</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>Gibt Platz frei, den deine Apps selbst wieder füllen: Programm-Caches in ~/.cache, ungenutzte temporäre Dateien und den Papierkorb. Nichts davon sind einzigartige Benutzerdaten.</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>Foto- &amp; Videoreiniger</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>Suche auf dem Gerät nach Duplikaten, unscharfen Aufnahmen &amp; großen Videos (legt sie in den Papierkorb).</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>Sucht auf dem Gerät in deinen Bilderordnern nach ähnlichen Aufnahmen, unscharfen oder dunklen Fotos, alten Bildschirmfotos und großen Videos. Ausgewähltes wird in den Papierkorb gelegt.</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>Kontaktreiniger</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>Doppelte Telefonnummern, Namen und leere Kontakte finden und zusammenführen.</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>Sucht vollständig auf dem Gerät nach doppelten Telefonnummern, doppelten Namen und leeren Kontakten. Sicher zusammenführen oder löschen.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>App-Deinstallation</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>Eine App samt ihren versteckten Einstellungs-, Daten- &amp; Cache-Ordnern entfernen.</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>Findet die Einstellungen und Daten eines Programms in ~/.config, ~/.local/share, ~/.cache und seinen Flatpak- oder Snap-Ordnern anhand seiner Programmkennung, damit beim Entfernen keine Reste bleiben.</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>Verwaisten-Jäger</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>Reste bereits entfernter Apps aus dem Home-Ordner entfernen.</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>Findet Restdateien in ~/.cache, ~/.var/app und ~/snap, die zu bereits entfernten Apps gehören. Dateien von noch Installiertem werden nie angerührt, und was du aufräumst, landet im Papierkorb.</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>Entwickler-Aufräumen</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>Caches von Paketverwaltungen &amp; Builds freigeben (npm, Cargo, Gradle, pip und mehr).</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>Räumt mit einem Klick die Caches von Entwicklerwerkzeugen auf: npm, Yarn, Cargo, Gradle, Maven, pip und Go, sofern auf diesem Computer vorhanden.</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>Sicherer Aktenvernichter</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>Ausgewählte Dateien ohne Papierkorb endgültig überschreiben (unumkehrbar).</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>Überschreibt die Bytes einer Datei mehrfach, bevor sie gelöscht wird, und umgeht den Papierkorb vollständig. Anders als normales Löschen lässt sich das weder rückgängig machen noch wiederherstellen – nur für Dateien nutzen, die ausdrücklich nicht wiederherstellbar sein sollen.</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>Browserverlauf, Cookies &amp; Cache löschen (meldet aktive Sitzungen ab).</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>Löscht Verlauf, Cookies und Cache von Chrome, Brave oder Firefox mit einem Klick. Dabei wirst du von aktiven Sitzungen abgemeldet und offene Tabs werden geschlossen – ohne Papierkorb und ohne Rückgängig.</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>Systemerweiterungen</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>Vorschaugeneratoren und Audio-Plug-ins (VST, VST3, LV2, CLAP) prüfen oder entfernen.</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>Listet installierte Erweiterungen auf und entfernt sie – Vorschaugeneratoren für Dateien sowie VST-, VST3-, LV2- und CLAP-Audio-Plug-ins –, die in der normalen Programmliste nicht erscheinen. Was die Pakete des Systems mitbringen, wird gelistet, aber nie entfernt.</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>Systemdatenbanken neu aufbauen</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>Desktop- und Dateitypdatenbanken, Suchindex, Schrift- &amp; DNS-Caches neu aufbauen.</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>Datenbanken neu aufbauen: registriert Desktop-Einträge und Dateitypen neu, um doppelte Einträge unter „Öffnen mit“ zu beheben, setzt den Suchindex des Desktops zurück, leert Schrift-Caches und den DNS-Cache, sofern dieser Computer einen hat. Manches davon fragt nach einer Administratorberechtigung.</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>Versteckte Desktop-Einstellungen</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>Umkehrbare versteckte Einstellungen für Dateiverwaltung &amp; Desktop.</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>Versteckte Einstellungen, die dein Desktop in seinen Einstellungen nicht zeigt, als einfache, umkehrbare Schalter, sofern dieser Desktop welche hat.</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>App-Berechtigungen prüfen</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>Zugriff isolierter Apps auf Kamera, Mikrofon, Bildschirm &amp; Standort prüfen und entziehen.</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>Zeigt, welche isolierten (Flatpak-)Apps Kamera, Mikrofon, Bildschirmfreigabe und Standort nutzen dürfen, gelesen aus dem Berechtigungsspeicher des Desktops. Entziehen vergisst die gespeicherte Antwort, wie es auch die Einstellungen des Desktops tun. Apps außerhalb einer Sandbox schränkt das System nicht ein.</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>Autostart &amp; Anmeldeobjekte</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>Autostart-Einträge &amp; Hintergrunddienste verwalten, die beim Anmelden starten.</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>Listet Autostart-Einträge und systemd-Dienste, die beim Anmelden oder Hochfahren automatisch starten. Eigene Einträge sicher abschalten oder in den Papierkorb legen; die Dienste der Distribution bleiben unberührt.</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Homebrew-Updates &amp; Verwaiste</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>Veraltete Homebrew-Formeln/-Casks aktualisieren &amp; ungenutzte verwaiste Abhängigkeiten entfernen.</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>Prüft veraltete Homebrew-Formeln und -Casks sowie ungenutzte verwaiste Abhängigkeiten (brew autoremove --dry-run), ohne ein blockierendes Auto-Update auszulösen.</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>Compiler- &amp; Indexer-Wache</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>Außer Kontrolle geratene clang-, clangd- &amp; swift-frontend-Prozesse anhalten oder beenden.</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>Überwacht speicherhungrige Compiler- und Indexer-Prozesse (clang, clangd, swift-frontend, swift), damit du außer Kontrolle geratene Aufgaben anhalten oder beenden kannst. Simulatoren gibt es unter Linux nicht.</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Entwickler</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>System &amp; Sicherheit</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Deinstallation</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>Verwaiste</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Schredder</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Feinschliff</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>%@ auf %@ aktualisiert.</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>%@ konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>Alle veralteten Homebrew-Pakete aktualisiert.</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>Einige Pakete konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>Ungenutzte verwaiste Homebrew-Abhängigkeiten entfernt.</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>Verwaiste Abhängigkeiten konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>Homebrew ist nicht installiert</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>Läuft noch im Hintergrund</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>Die Liste der Verwaisten hat sich geändert, daher wurde nichts entfernt. Hier ist die neue Liste.</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>Nichts wurde entfernt</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>Aufgeräumt: %@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>Durch Zurücksetzen freigegeben: %@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>Deinstalliert: %@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>Freigegeben: %@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>Entzogen: %@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>Die Reste von %@ in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>%@ hat diese Objekte in deinem Home-Ordner hinterlassen:</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>Die Einstellungsseite von %@ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>Dieser Desktop hat keine Einstellungsseite für App-Berechtigungen, oder sie konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>%@ konnte kein Signal gesendet werden</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>%@ fortgesetzt</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>%@ angehalten</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>%@ (PID %@) beendet</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>%@ konnte nicht beendet werden</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>AUFRÄUMEN &amp; DEINSTALLATION</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>Röntgenblick auf Systemdaten (sonstiger Speicher) …</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>Größte Dateien auf dem Datenträger …</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>Doppelte Dateien finden …</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>Das Adressbuch ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>Reiniger für doppelte &amp; leere Kontakte</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>Der Kontaktreiniger liest die Adressbücher von Evolution Data Server, dem Kontaktdienst des Desktops, der auf diesem Computer nicht geantwortet hat.</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>Findet doppelte Telefonnummern, doppelte Namen und leere Kontakte auf diesem Computer. Nichts davon verlässt ihn.</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Erneut nachsehen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Erneut durchsuchen</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>Adressbuch wird durchsucht …</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>Keine Duplikate oder leeren Karten</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>Deine Kontakte sind aufgeräumt.</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>Duplikatgruppen</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>Leere Kontakte (%@)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>%@ leere Kontakte löschen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>Keine Telefonnummer oder E-Mail</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>Abhaken</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>%@ Duplikatgruppen · %@ leer</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>%@ leere Kontakte löschen?</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>Diese Karten enthalten keine Telefonnummer und keine E-Mail-Adresse und werden aus dem Adressbuch gelöscht:</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>Zuvor wird eine vCard-Sicherung davon in %@ geschrieben.</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>Diese Karten werden zu einer:</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>Eine Karte übernimmt alle Nummern, Adressen und Notizen der anderen, die entfernt werden. Zuvor wird eine vCard-Sicherung aller Karten in %@ geschrieben.</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>Löschen fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>%@ leere Kontakte gelöscht.</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>Zusammenführen unvollständig: %@ Beide Karten stehen jetzt im Adressbuch.</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>Zusammenführen fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>%@ doppelte Kontakte zusammengeführt.</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>Download-Caches von Paketverwaltungen &amp; Homebrew</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>Caches von npm, Cargo, Gradle und anderen Werkzeugen aufräumen</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>Entwickler-Caches durchsuchen</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>Entwickler-Caches aufräumen</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>Doppelte Dateien in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>Damit werden %@ doppelte Kopien (%@) in den Papierkorb gelegt; von jeder Datei bleibt eine Kopie.</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>Gruppieren nach Dateigröße</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>Teil-Prüfsummen werden verglichen</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>Vollständige Prüfsummen werden verglichen</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>Harte Links werden geprüft</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>Doppelte Dateien finden</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>Byte-gleiche Duplikate in Dokumente, Downloads, Schreibtisch, Videos, Bilder, Musik</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut durchsuchen</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>Erneut nach doppelten Dateien suchen</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>Byte-gleiche Dateien in deinen Home-Ordnern erscheinen hier.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@ (%@ von %@)</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>Gruppieren nach Größe, Prüfsummen bilden und harte Links prüfen …</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>Keine doppelten Dateien</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>Bereit zum Durchsuchen</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>Belassen, weil sie sich seit der Suche geändert haben: %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ Kopien</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>Bereits hart verlinkt</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>Gibt %@ frei</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>%@ Plug-ins</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>Plug-ins &amp; Vorschaugeneratoren</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>Vorschaugeneratoren, VST-, VST3-, LV2- und CLAP-Plug-ins</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>Die für dich und für das System installierten Plug-ins prüfen</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>Plug-ins durchsuchen</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>Keine Plug-ins oder Vorschaugeneratoren gefunden</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>%@ in den Papierkorb legen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>Alle Homebrew-Pakete und Abhängigkeiten sind aktuell.</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>Veraltete Formeln/Casks &amp; ungenutzte Abhängigkeiten prüfen</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>%@ veraltet · %@ verwaiste Formeln</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>Alle aktualisieren (%@)</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>Homebrew hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>In der Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>%@ Reste gefunden</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>Datenbanken neu aufbauen</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>Ein Klick baut neu auf, was der Desktop über deine Programme, Dateien, Schriften und Hostnamen speichert. Mit einem Schloss markierte Aufgaben fragen nach einer Administratorberechtigung.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>Das System fragt nach einer Administratorberechtigung</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>Browser/Sensibel</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>Dieses Programm kann die Berechtigungen gerade nicht lesen.</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>Keine isolierte App hat eine dieser Berechtigungen. Apps außerhalb einer Sandbox schränkt das System nicht ein, daher werden sie nicht gelistet.</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>%@ Apps durchsucht</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>%@ Apps mit Zugriff</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>Kamera, Mikrofon, Bildschirmaufnahme &amp; mehr</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>Sehen, welche Apps auf sensible Daten zugreifen können</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>Alle Apps werden gezeigt</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>Alle Apps zeigen</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>Auch installierte Apps ohne eine dieser Berechtigungen auflisten, nicht nur solche mit.</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>Einige Berechtigungen können gerade nicht geprüft werden</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>Der Berechtigungsspeicher des Desktops hat nicht geantwortet, daher lässt sich nicht lesen, was isolierten Apps dort erlaubt wurde. Diese Berechtigungen sind mit einem Fragezeichen markiert.</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>In den Einstellungen des Desktops prüfen</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · Nicht installiert</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>Nicht isoliert: uneingeschränkt</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>Zugriff auf %@ entziehen</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@: Kann gerade nicht geprüft werden</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@: kein Zugriff</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>Offline-Foto- &amp; Videoreiniger</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>Durchsucht die Ordner Bilder und Videos auf diesem Computer nach ähnlichen Aufnahmen, unscharfen oder dunklen Fotos, alten Bildschirmfotos und großen Videos. Nichts verlässt diesen Computer; was du entfernst, landet im Papierkorb.</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>Kein lesbarer Bilder- oder Videoordner</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>Dieses Konto hat keinen Bilder- oder Videoordner.</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>Keiner dieser Ordner existiert oder ist lesbar:</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>Die Fotomediathek konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>Die Bild- und Videobibliotheken, mit denen der Fotoreiniger liest, fehlen auf diesem Computer.</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>Fotos auf diesem Computer werden analysiert …</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Hier ist nichts</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>In %@ wurde nichts zum Aufräumen gefunden.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>%@ Live Photos in Standbilder umwandeln (%@ sparen)</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>Das ähnliche Foto, das bleibt</translation>
    </message>
    <message>
        <source>%@×%@</source>
        <translation>%@×%@</translation>
    </message>
    <message>
        <source>· %@s</source>
        <translation>· %@ s</translation>
    </message>
    <message>
        <source>· video track</source>
        <translation>· Videospur</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>Mit HEVC neu kodieren; das Original kommt in den Papierkorb, sobald die kleinere Kopie abspielbar ist</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>Fotostapel wird geladen …</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>%@ markierte Fotos in den Papierkorb legen</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>Foto- &amp; Videosuche</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>Auf diesem Computer · Legt in den Papierkorb</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>%@ ähnlich · %@ unscharf/dunkel · %@ Live · %@ große Videos</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · Nach links wischen zum Wegwerfen, nach rechts zum Behalten</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>Keine Fotos von diesem Tag in früheren Jahren gefunden.</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>Keine Fotos zum Wischen vorhanden.</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>Die Suche konnte nicht abgeschlossen werden: %@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>Mit HEVC komprimiert – %@ gespart.</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>Komprimierung abgebrochen; das Video ist unverändert.</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>Umwandlung fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>%@ Live Photos in Standbilder umgewandelt – %@ gespart.</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>Aufräumen abgebrochen oder fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>Löschen abgebrochen oder fehlgeschlagen.</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>Diese abgehakten Fotos und Videos werden aus deinen Ordnern Bilder und Videos in den Papierkorb gelegt (insgesamt %@):</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>Du kannst sie aus dem Papierkorb wiederherstellen, bis er geleert wird.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>%@ Live Photos in Standbilder umwandeln?</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>Der Videoteil jedes abgehakten Live Photos (insgesamt %@) kommt in den Papierkorb; das Foto bleibt, wo es ist.</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>Videos in den Papierkorb legen</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Smarte Suche</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Wischen</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>An diesem Tag</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>BEHALTEN</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>WEG</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>Über diesen Bereich</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>SHRED eingeben, um endgültiges Vernichten freizugeben</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>Vernichtet Dateien endgültig – umgeht den Papierkorb vollständig</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>Dateien …</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Ordner …</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Wird gemessen …</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>ÜBERSCHREIBMUSTER</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>Wird geschreddert …</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>%@ überschrieben und gelöscht, %@ fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>Keine normale Datei – Schreddern verweigert</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>Die Datei hat weitere harte Links – Schreddern verweigert</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>Einträge durchsuchen</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>Prüfen und umschalten, was beim Anmelden startet</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>%@ Autostart-Objekte</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>%@ eingeschaltet bei Anmeldeeinträgen &amp; Diensten</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>Keine Autostart-Einträge oder Dienste von Drittanbietern gefunden.</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>System zeigen</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>In der Dateiverwaltung zeigen (%@)</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>Diesen Autostart-Eintrag in den Papierkorb legen</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>Teil des Desktops oder dieses Programms</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>Erfordert Administratorrechte</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>%@ eingeschaltet</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>%@ ausgeschaltet</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>%@ konnte nicht eingeschaltet werden.</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>%@ konnte nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>%@ in den Papierkorb legen?</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>Der Autostart-Eintrag %@ (%@) kommt in den Papierkorb und startet beim Anmelden nicht mehr. Du kannst ihn aus dem Papierkorb zurücklegen.</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>%@ in den Papierkorb gelegt</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nichts aufzuräumen</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>Browser-Optimierung für RAM &amp; Energie</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>Ohne Risiko</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>Kurze Anleitung mit direkten Links, um in deinen Browsern das schnelle Verwerfen inaktiver Tabs (Maximum) und den automatischen Energiesparmodus einzuschalten.</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>Arbeitsspeicher-Sparmodus ➔ „Maximum“ wählen (inaktive Tabs schnell verwerfen)</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>Energiesparmodus ➔ „Einschalten, wenn der Computer nicht angeschlossen ist“</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>Seiten vorab laden ➔ auf „Aus“ stellen, um Akku &amp; Bandbreite zu sparen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>Versteckte Anpassungen</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>Einstellungen der Dateiverwaltung, der Leiste und für Bildschirmfotos, die die Einstellungen des Desktops nicht zeigen.</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>Home-Ordner wird nach zugehörigen Dateien durchsucht …</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>Zugehörige Dateien</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>Laufender Prozess erkannt</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>Das Programm läuft. Es wird gebeten, sich zu beenden, bevor etwas entfernt wird.</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>Prozess beenden</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Wird zurückgesetzt …</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>App zurücksetzen</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>Wird deinstalliert …</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>Gründliche Deinstallation</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>Installierte Apps suchen …</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arch.</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>Alle Architekturen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Alle Quellen</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ungenutzt</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>Programme werden aufgelistet … bisher %@</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>Programme werden aufgelistet …</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>Programme konnten nicht aufgelistet werden</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>Keine passenden Apps</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>%@ zurücksetzen?</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>Diese Objekte von %@ kommen in den Papierkorb; das Programm bleibt installiert:</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Diese Objekte kommen in den Papierkorb:</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>Noch vorhanden: konnte nicht in den Papierkorb gelegt werden</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>%@ sofort beenden?</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>%@ hat sich auf Anfrage nicht beendet. Beim erzwungenen Beenden geht alles nicht Gesicherte verloren.</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>Sofort beenden</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>%@ aktive Werkzeuge • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>Simulatoren gibt es unter Linux nicht</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>COMPILER- &amp; LANGUAGE-SERVER-PROZESSE (%@)</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>Kein Compiler oder Language Server läuft</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>Viel RAM</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>PID %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Pinned ★</source>
        <translation>Angeheftet ★</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Noch nichts kopiert</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>Keine Einträge passen zu „%@“</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>Geheimnisfilter aktiv</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>%@ löschen, angeheftete eingeschlossen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>%@ löschen? Angeheftete Einträge bleiben. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>%@ löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>Kopiere irgendwo auf deinem Computer Text, Links, Code, Bilder oder Dateien.</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>%@ wird aufgezeichnet</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>%@ wird ignoriert</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>Zwischenablage durchsuchen …</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>Aufzeichnung fortgesetzt</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>Aufzeichnung pausiert</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>Modus „Reiner Text“ EIN</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>Formatierung bleibt erhalten</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>Zugangsdaten verdeckt (•••)</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>Zugangsdaten sichtbar</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>Ganzen Zwischenablage-Tresor öffnen</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>Überwachung der Zwischenablage pausieren</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>Überwachung der Zwischenablage fortsetzen</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>Als reinen Text einfügen (aktiv)</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>Formatierung beim Einfügen beibehalten</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>Vorschau von Zugangsdaten zeigen</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>Vorschau von Zugangsdaten verdecken (•••)</translation>
    </message>
    <message>
        <source>Unignore %@</source>
        <translation>%@ nicht mehr ignorieren</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>%@ ignorieren</translation>
    </message>
    <message>
        <source>Exclude or include clipboard capture from %@</source>
        <translation>Aufzeichnung der Zwischenablage von %@ aus- oder einschließen</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>Nichts zu leeren</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>Nicht angehefteter Verlauf geleert</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>Der Verlauf konnte nicht geleert werden</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>Hex kopieren</translation>
    </message>
    <message>
        <source>%@ × %@ pixels</source>
        <translation>%@ × %@ Pixel</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Clipboard Vault — Click to view clipboard history</source>
        <translation>Zwischenablage-Tresor – klicken, um den Verlauf zu sehen</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>Verlauf der Zwischenablage durchsuchen … (Strg+1–9 zum Einfügen, Strg+P zum Anheften)</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>%@ kopiert</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>Einfügen (Eingabe)</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>Einen Eintrag für die Vorschau auswählen</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>Einträge werden nach dem Beenden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle leeren</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>Alle nicht angehefteten Einträge leeren</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>Eintrag lösen (Strg+P)</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>Eintrag anheften (dauerhaft behalten, Strg+P)</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>Verlauf geleert</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>Ladeleistung</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>Entladeleistung</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>Zeit bis voll (100 %)</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>Zeit bis voll</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Akkuzustand</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Ladezyklen</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>Kapazität bei voller Ladung</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Nennkapazität</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>Stromstärke</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>Aktuelle Ladung</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>Dieses Gerät hat keinen Akku</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>Ladestand nicht verfügbar</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>Zustandsverlauf</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>WLAN und kabelgebunden</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Mobilfunk</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Farbthema</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Diagrammart</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>Zeitleistendichte</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>Wie viele Balken das Mini-Diagramm der Karte zeigt.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Anzeigeeinheit</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>Öffentliche IP zeigen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>Für die öffentliche IP wird ein fremder Abfragedienst (%@) angefragt – standardmäßig aus und nur abgerufen, wenn dies eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Aktualisierungsrate</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>Legt fest, wie oft der angezeigte Wert dieser Karte aktualisiert wird – nicht, wie oft Quorvel das System abfragt.</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Cloud-Sync</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>%@ einrichten</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>Die Einstellungen dieser Karte zwischen deinen Geräten abgleichen.</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>Cloud-Sync ist auf diesem Computer nicht verfügbar.</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>Zum Umordnen ziehen. Eine ausgeschaltete Karte verschwindet vom Dashboard-Tab, ihre Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Festplatte</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>The volume&apos;s size is unavailable</source>
        <translation>Die Größe des Datenträgers ist nicht verfügbar</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>Ein Geschwindigkeitstest läuft bereits.</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>Download · %@ Mbit/s</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>Upload · %@ Mbit/s</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>Netzwerk wird erkannt …</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>Test über %@ …</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>Der Geschwindigkeitstest kann auf diesem Computer nicht laufen.</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>Der Geschwindigkeitstest wurde vor dem Ende abgebrochen.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>Testen …</translation>
    </message>
    <message>
        <source>%@M</source>
        <translation>%@M</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Run instant Network Speed &amp; Latency Test</source>
        <translation>Sofortigen Test von Netzwerktempo und Latenz starten</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>Der Geschwindigkeitstest ist fehlgeschlagen: %@ Zum erneuten Versuch klicken.</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Kernel/unevictable</source>
        <translation>Kernel/nicht auslagerbar</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>Speicherdruck</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>Der eingebaute Arbeitsspeicher ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Lokale IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Öffentliche IP</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>Insgesamt empfangen</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>Insgesamt gesendet</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>Heute empfangen</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>Heute gesendet</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>Wird abgefragt …</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>Nutzungsverlauf …</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>Netzwerkschnittstellen …</translation>
    </message>
    <message>
        <source>CPU Vitality</source>
        <translation>CPU-Vitalität</translation>
    </message>
    <message>
        <source>Unknown processor</source>
        <translation>Unbekannter Prozessor</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>Speicher &amp; Laufwerke</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>Kühl • Optimal</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>Warm • Ordentlich</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>Erhöht • Ernst</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>Drosselung • Kritisch</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Kühl</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Ordentlich</translation>
    </message>
    <message>
        <source>Serious</source>
        <translation>Ernst</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU &amp; Temperaturen</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Nicht gemeldet</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU Temp</source>
        <translation>CPU-Temp.</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Wärme</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Lautlos</translation>
    </message>
    <message>
        <source>%@ RPM</source>
        <translation>%@ U/min</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>Kein Akku</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Akkupack</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>Netzbetrieb direkt</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>EMPF.</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>SEND.</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>Netzwerkradar</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>%@ im Detail öffnen</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>%@ aktiv • CPU aller Prozessoren</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>Aktiver Ressourcenpuls • Top-Apps</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Speicher freigeben</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>SMARTE ANALYSE</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>%@ Unterprozesse</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>%@ konnte nicht angehalten werden</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>%@ konnte nicht fortgesetzt werden</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>%@ beendet</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>%@ konnte nicht beendet werden</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>Speicherfreigabe ist nicht verfügbar</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>Speicherbereinigung abgeschlossen</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>Speicher konnte nicht freigegeben werden</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>Mobilfunkanbieter</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>Name des Anbieters</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Automatic (%@)</source>
        <translation>Automatisch (%@)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Data Plan Limit Reached</source>
        <translation>Datenlimit erreicht</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>Du hast 100 % deines mobilen Datenvolumens in diesem Abrechnungszeitraum verbraucht.</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>80 % des Datenvolumens verbraucht</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>Du näherst dich dem Datenlimit dieses Abrechnungszeitraums.</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>Tarifeinstellungen</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>Datenvolumen</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>Beginn des Abrechnungszeitraums</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>Der Tag im Monat, an dem dein Abrechnungszeitraum neu beginnt.</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Andere …</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>Der Geschwindigkeitstest des Tarifs nennt diesen Anbieter, wenn du über Mobilfunk verbunden bist. „Automatisch“ nutzt den Betreiber, den dein Modem meldet.</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>Bei 80 % warnen</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>Bei 100 % warnen</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>Nur lokale Mitteilungen – nichts über deine Nutzung verlässt diesen Computer.</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>Bei diesem Tempo überschreitest du dein Volumen womöglich heute.</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ von %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>Datentarif</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>Mitteilungen für Quorvel sind ausgeschaltet – schalte sie in den Einstellungen ein, um Hinweise zum Datenlimit zu erhalten.</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>Eine andere Kopie von Quorvel zeichnet die Netzwerknutzung dieses Computers auf, daher werden die Werte hier nicht erfasst.</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>Dieser Zeitraum</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>Keine Mobilfunknutzung in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>Geschwindigkeitstest &amp; Sitzungsverlauf</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ ist eine getaktete Verbindung. Der Geschwindigkeitstest kann etwa %@ Daten verbrauchen, die auf dein Volumen angerechnet werden.</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>Getaktete Daten nutzen?</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>Test abgebrochen</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>%@ wurde während des Geschwindigkeitstests getrennt, daher wurde er beendet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Wird getestet …</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>Download- &amp; Upload-Tempo über das Cloudflare-CDN testen</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>Download- &amp; Upload-Tempo über %@ testen</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>Aktuelles Netzwerktempo</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>Mobilfunkanbieter auswählen</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>Tempo testen</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>Letzte Geschwindigkeitstests (dauerhaft)</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>Für Details klicken</translation>
    </message>
    <message>
        <source>↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)</source>
        <translation>↓ %@ Mbit/s  ↑ %@ Mbit/s (Ping: %@ ms)</translation>
    </message>
    <message>
        <source>↓ %@ / ↑ %@ Mbps</source>
        <translation>↓ %@ / ↑ %@ Mbit/s</translation>
    </message>
    <message>
        <source>Connect an iPhone or iPad via USB to see its battery here.</source>
        <translation>Ein iPhone oder iPad per USB anschließen, um hier seinen Akku zu sehen.</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>Zum Fortfahren auf dem verbundenen Gerät auf „Vertrauen“ tippen.</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>DEINE GERÄTE &amp; ZUBEHÖR</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>Verbundene Geräte suchen &amp; aktualisieren</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>Keine Geräte in dieser Kategorie</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>Geräteübergreifender Abgleich</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>Teilt die Akkustände deiner Computer und Geräte über deinen Sync-Ordner.</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>Aktiv (alle %@)</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>%@ erfasst</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>%@ entfernt abgeglichen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>Der Bericht listet Identität, Akkuzustand, Bildschirme und Kameras auf – praktisch beim Kauf oder Verkauf eines gebrauchten Geräts. Der Verlaufsexport enthält Akkuzustand, Ladevorgänge, tägliche Netzwerknutzung und aktuelle Live-Messwerte.</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>Seriennummer einschließen</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>Gerätebericht</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>Gesamten Verlauf exportieren (CSV)</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>Sichern in …</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identität</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modellnummer</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>Systembuild</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Pixeldichte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>GPU-Kerne</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>Netzwerkidentität</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Wi-Fi BSSID</source>
        <translation>WLAN-BSSID</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth state is shown only if Quorvel already has Bluetooth access.</source>
        <translation>Der Bluetooth-Status wird nur angezeigt, wenn Quorvel bereits Zugriff auf Bluetooth hat.</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>Abgeglichen von %@ · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>Von %@ noch nicht geteilt</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Kabelgebunden</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>%@ free</source>
        <translation>%@ frei</translation>
    </message>
    <message>
        <source>Overdrive Level: %@%</source>
        <translation>Overdrive-Stufe: %@ %</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ 1600 Nits Spitze</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 1000 Nits dauerhaft</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ Overdrive aktiv</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Werkseinstellung</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>Dieser Bildschirm hat keine zusätzlichen HDR-Reserven.</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>Keine externen Bildschirme</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>Schließe einen externen Monitor über USB-C, DisplayPort oder HDMI an, um seine Helligkeit und Lautsprecherlautstärke in der Hardware zu steuern.</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>Eingebauter Bildschirm</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>Helligkeit des eingebauten Bildschirms</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>Hebt diesen Bildschirm über sein Standardweiß für beste Sichtbarkeit im Freien.</translation>
    </message>
    <message>
        <source>500 nits</source>
        <translation>500 Nits</translation>
    </message>
    <message>
        <source>1600 nits</source>
        <translation>1600 Nits</translation>
    </message>
    <message>
        <source>Asking the monitors…</source>
        <translation>Monitore werden abgefragt …</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>Externe Bildschirme neu suchen</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>Externe Bildschirme (%@)</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>Stummschaltung des externen Monitors umschalten</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Lautsprecherlautstärke</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>DDC/CI-Hardware</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>Software-Dimmung</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>Der Monitor stellt seine Hintergrundbeleuchtung über DDC/CI selbst ein.</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>Dieser Monitor antwortet nicht über DDC/CI: Sein Bild wird über die Gammakurve gedimmt, Lautstärke und Stummschaltung sind nicht erreichbar.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>Die Bild- und Videobibliotheken konnten nicht geladen werden: %@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>Das Adressbuch konnte nicht geöffnet werden: %@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>Das Adressbuch ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ gehört zu einer anderen Version des Programms.</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>Netzwerkschnittstellen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>Port, Prozess oder Projekt filtern …</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>Nur Entwicklung</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>Nur lokale Entwicklungsserver und Datenbanken zeigen</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>Lauschende TCP-Ports neu suchen</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>Projektordner zeigen: %@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>%@ öffnen</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>localhost-URL kopieren</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>PID %@ beenden und Port :%@ freigeben</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>Tarnung aktiv • Netzwerk verborgen</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>Nicht vertrauenswürdiges WLAN erkannt</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>Standardschutz</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>Wird aktiviert …</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>Tarnschild aktiv</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>Tarnschild inaktiv</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>Schild aktivieren</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>Firewall-Tarnung</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Nicht unter Linux</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>Sperre für Dateifreigabe</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>Sperre für Bildschirmfreigabe</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>Automatischer Schutz in öffentlichen WLANs</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>Automatischer Schutz: aus</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Vertrauen</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>Vertrauensliste &amp; Einstellungen</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>Netzwerktempo &amp; Latenz</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>Test fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>Noch keine Geschwindigkeitstests</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>LETZTES ERGEBNIS</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>LETZTE GESCHWINDIGKEITSTESTS (LETZTE 5)</translation>
    </message>
    <message>
        <source>↓ %@  ↑ %@</source>
        <translation>↓ %@  ↑ %@</translation>
    </message>
    <message>
        <source>↓ %@</source>
        <translation>↓ %@</translation>
    </message>
    <message>
        <source>↑ %@</source>
        <translation>↑ %@</translation>
    </message>
    <message>
        <source>Connections cannot be read on this computer</source>
        <translation>Verbindungen können auf diesem Computer nicht gelesen werden</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>Kein Programm nutzt das Netzwerk</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>Keine offenen Ports</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>%@ aktive Ports</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>Keine Ports passen zum aktuellen Filter.</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>Lauschende Ports können auf diesem Computer nicht gelesen werden</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>Nichts lauscht</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>„%@“ (PID %@) beenden, das auf Port %@ lauscht?</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>%@ auf :%@ beendet</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ lauscht nicht mehr auf :%@</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>%@ kann nicht beendet werden: nicht erlaubt</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>%@ wird nicht von hier aus beendet</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>NETZWERK- &amp; TEMPORADAR</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>Live-Durchsatzradar</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>Schnittstelle &amp; Adressen</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>Live-Prozessradar</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>Lauschende Ports &amp; Port-Beender</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Empfangsrate</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Senderate</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Seit dem Start</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>Öffentlich: %@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>Noch nicht genug Verlauf für ein Diagramm</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>Netzwerknutzungsverlauf</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>LETZTE GESCHWINDIGKEITSTESTS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>RECENT NETWORK SESSIONS</source>
        <translation>LETZTE NETZWERKSITZUNGEN</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Als CSV exportieren …</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>Der Link unter diesem Namen konnte nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>Die CSV-Datei konnte nicht gesichert werden: %@</translation>
    </message>
    <message>
        <source>Test Details</source>
        <translation>Testdetails</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>CONNECTION &amp; SERVER DETAILS</source>
        <translation>VERBINDUNG &amp; SERVER</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Verbindungsname</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>Übertragungsmedium</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>Testserver</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>E-Mail …</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>Es konnte kein Mailprogramm geöffnet werden. Kopiere stattdessen das Ergebnis.</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>Test mit einem Klick</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>Neuen Test starten</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>Geschwindigkeitstest starten</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>Bandbreite &amp; Latenz werden getestet …</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>Server für den Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>Download- und Upload-Tempo sowie Ping zu den öffentlichen Testservern von Cloudflare messen.</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>Download- und Upload-Tempo sowie Ping zu %@ messen.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Empf.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Send.</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>Kanal %@ (%@)</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>Kanal %@ (%@) · %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>Jitter: %@ ms</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· Verlust: %@ %</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Paketverlust</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Ausgezeichnet</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>%@ ms Ping-Latenz</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>Ergebnis des Geschwindigkeitstests</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>Getestet am %@ mit Quorvel</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>Netzwerk-Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>Erneut testen</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>Test fehlgeschlagen – prüfe deine Verbindung</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>WLAN-Namen eingeben …</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>Tarnmodus aktiv • Gerät unsichtbar</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>Automatischer Schutz in fremden Netzen</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>Aktiviert die Tarn-Firewall automatisch in öffentlichen oder unbekannten WLANs.</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>Automatischer Schutz und Netzwerkprüfungen im Hintergrund sind vollständig aus (0 % CPU).</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>PRÜFINTERVALL</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>VERTRAUTE NETZWERKE (VERTRAUENSLISTE)</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>„%@“ vertrauen</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>Noch keine vertrauten Netzwerke. Unbekannte WLANs lösen den Tarnschild aus.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>SICHERHEITSPROTOKOLL</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>Keine Sicherheitsvorfälle oder Netzwerkwechsel aufgezeichnet.</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Willkommen bei Quorvel</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>Systemzustand, Akkupflege, Aufräumen &amp; Datenschutz</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>Echte Hardwaremesswerte</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>CPU, RAM, Festplatte und der tatsächliche chemische Akkuzustand live – ohne Last im Hintergrund.</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>Sicheres Aufräumen über den Papierkorb</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>Dateien kommen in den Papierkorb, sodass nichts endgültig verloren geht, solange du ihn nicht leerst.</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>0 % Telemetrie, 100 % auf dem Gerät</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>Keine Konten, keine Cloud-Analysen; alle Daten bleiben auf deinen Geräten oder in deinem Sync-Ordner.</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>Wenn übersprungen: %@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>Berechtigungen &amp; Transparenz</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>Jede Berechtigung ist freiwillig. Hier steht genau, was jede ermöglicht und was passiert, wenn du sie überspringst.</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>Alle Grundwerkzeuge für Zustand, Akku &amp; Aufräumen</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>Bildschirmfoto-Studio, Texterkennung &amp; Pin-HUD</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>Schnellspiegel, Bildschirmaufnahme &amp; Zwischenablage-Tresor</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>Messwerte der Übersicht &amp; smarte Hinweise</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>Systemaufräumen &amp; Datenschutzschilde</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>Zusätzliche Studio-Werkzeuge für ein aufgeräumtes Popover ausgeblendet</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>Arbeitsbereich wählen</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>Quorvel ganz schlank halten oder alle Profiwerkzeuge einschalten. Du kannst das jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>Steuere diesen Computer von deinem gekoppelten Telefon aus: Die Quorvel-App darauf erreicht diesen Computer über dein lokales Netzwerk.</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>Grundüberwachung</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>Alle Werkzeuge</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Vollzugriff auf die Festplatte</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>Linux kennt das nicht: Das Aufräumen sieht, was dein Konto lesen darf.</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>Standort (nur WLAN-Name)</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>Linux zeigt den WLAN-Namen auch ohne. GPS wird nie gelesen.</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>Kamera &amp; Mikrofon</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>Für den Schnellspiegel und die Mikrofon-Stummschaltung. Linux lässt dich eine Kamera nutzen, wenn dein Konto in der Gruppe „video“ ist oder deine Anmeldesitzung das Gerät erhalten hat; das Mikrofon kommt über den Soundserver.</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>Schnellspiegel und Mikrofon-Stummschaltung bleiben inaktiv, bis beide nutzbar sind.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Bedienungshilfen</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>Ermöglicht das Einrasten von Fenstern per Ziehen und globale Tastenkürzel. Unter Linux ist nichts zu erlauben: Nötig ist eine X11-Sitzung, deren Fenstermanager dem EWMH-Standard folgt.</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>Fenstereinrasten und globale Tastenkürzel bleiben ausgeschaltet.</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>Unter Linux nicht nötig</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Erteilt</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>Kein Zugriff auf die Kamera</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Kein Soundserver</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Kein Mikrofon gefunden</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>Kein EWMH-Fenstermanager</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>Unter Wayland nicht verfügbar</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>Keine X11-Anzeige</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>Quorvel verwenden</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>zum Zurückkehren</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>Zurück zur Übersicht (Esc)</translation>
    </message>
    <message>
        <source>%@C</source>
        <translation>%@C</translation>
    </message>
    <message>
        <source>Purge Inactive RAM</source>
        <translation>Inaktiven RAM bereinigen</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>Tastatur-Reinigungsmodus</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>In eigenem Fenster öffnen</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>Einstellungen (%@)</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Mikrofon einschalten</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>Präsentationsmodus beenden (alles wiederherstellen)</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>Präsentationsmodus mit einem Klick starten (Bildschirmfreigabe vorbereiten)</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>Inaktiver Speicher wird bereinigt …</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>Stummgeschaltet, aber noch aktiv: %@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>Mikrofon aktiv</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>Präsentationsmodus aktiv</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>Präsentationsmodus aus (wiederhergestellt)</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>Kein Bildschirm verfügbar – Tastatur nicht gesperrt</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>System &amp; Leistung</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>Speicher &amp; NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>Energie &amp; Akkuzustand</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>Verbundene Geräte</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>Mobilfunktarif</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>Desktop-Widgets</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Schnellschalter</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>Update installieren …</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>Quorvel v%@ ist verfügbar</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>VERLAUF DES ZUSTANDSVERLUSTS</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>ZEITLEISTE DES AKKUZUSTANDS</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>Zyklus %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>Diesen Zustandseintrag löschen?</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>Er wird endgültig von diesem Computer und deinen anderen Geräten entfernt.</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Noch kein Akkuzustand erfasst</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>Auf „Aktuellen Zustand erfassen“ klicken, um die erste Momentaufnahme von Akkuzustand, Kapazität und Zyklenzahl zu sichern.</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>Für %@ wurden keine Einträge zum Akkuzustand gefunden.</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>Aktuellen Zustand erfassen</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>Aktueller Zustand: %@ · Zyklus %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>Noch keine Akkueinträge</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>Ausgangswert erfasst. Weitere Einträge ergeben die Verlaufskurve.</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>Noch nicht genug Daten für eine Monatsübersicht</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>Ø Zustand</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>Ziel erreicht (%@ %)</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>Verbleibend: %@ (bis zum Ziel von %@ %)</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>Verbleibend: %@ (bis voll)</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>Akkuverlauf</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>Jetzt erfassen</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>Ladevorgänge</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>Akkuzustand &amp; Zyklen</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>Anderes Gerät</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>der Eintrag konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>Der Akku konnte nicht erfasst werden: %@.</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>Dieses Gerät (%@)</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle Geräte</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>Geräteübergreifender Verlauf</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>Akkuinfo</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>Dieser Computer hat keinen Akku.</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>Interner Akku</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>Für diese Hardware gibt es keine tiefere Akkudiagnose.</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>Zustand in Prozent</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Aktuelle Kapazität</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>In den Einstellungen eingegeben</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>Analyseprotokoll des Telefons</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>Angeschlossenes Netzteil</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>Mitteilungen kommen nicht an</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>Diese Hinweise sind eingeschaltet, bleiben aber stumm: Kein Mitteilungsdienst auf diesem Desktop antwortet, oder der Desktop hat die Mitteilungen von Quorvel ausgeschaltet.</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Mitteilungseinstellungen öffnen</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>LADEGRENZE &amp; AKKUSCHUTZ</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>Hinweis zur Ladegrenze</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80 % (optimal)</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>Ladeziel</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>Meldet automatisch, wenn die Ladung %@ % erreicht, um den Akku zu schonen und seine Lebensdauer zu verlängern.</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>LADEVERLAUF</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>LAUFENDER LADEVORGANG</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>Wird geladen …</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>Angeschlossen, lädt nicht</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>Vergangen: %@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>Beim Trennen wird dieser Ladevorgang mit Anfangs- und Endstand in Prozent und der Gesamtdauer erfasst.</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>Dauer: %@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>Netzstrom</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Ladevorgang löschen</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>Diesen Ladevorgang löschen?</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>Noch keine Ladevorgänge erfasst</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>Wenn du das Ladegerät anschließt und wieder trennst, wird jeder Ladevorgang hier automatisch mit Prozentwerten und Dauer erfasst.</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>Für %@ sind noch keine Ladevorgänge erfasst.</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>Computerinfo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@, Kernel %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Prozessor</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>CPU-Kerne</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>Laufzeit des Systems</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>Startzeitpunkt</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Kein Akku</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>Power: %@</source>
        <translation>Leistung: %@</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Abgeglichen</translation>
    </message>
    <message>
        <source>Last Recorded: %@</source>
        <translation>Zuletzt erfasst: %@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>Abgeglichenes Gerät</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>Schutzregeln</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>Automatisch beenden, wenn das Ladegerät getrennt wird</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>Automatisch beenden, wenn der Bildschirm sperrt</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>Anwesenheitswache (Leerlauf/Abwesenheit verhindern)</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>Laufwerk wach halten (Ruhezustand externer HDD/SSD verhindern)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>Bis Uhrzeit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>Smarte Auslöser</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>WLAN-Regel</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>Solange ein externer Bildschirm angeschlossen ist</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>WLAN-SSID hinzufügen (z. B. Büro-WLAN)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>Aktuell verbundenes WLAN hinzufügen</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>Programmnamen eingeben (z. B. Signal)</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Beobachten</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>Keine Apps gefunden</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>Programm zum Wachhalten hinzufügen</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>Ladezyklen</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>Akkutemperatur</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>Laden mit</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Leistungsaufnahme</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>Bald warten</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Eingeschaltet</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>ENERGIE &amp; AKKUZUSTAND</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>Gerätekennung</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>Computerinfo …</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>Akkuinfo …</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>Akkuladung</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>Von diesem Gerät nicht gemeldet</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>Verlaufsprotokoll</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>Akkuzustand &amp; Diagnose</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>manuell eingegeben</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>aus dem Analyseprotokoll</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>Messwert erfassen</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gesichert!</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>ENERGIEBEDARF VON QUORVEL</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>Energiebedarf wird berechnet …</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>Prozess-CPU:</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>RAM-Belegung:</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>Wachhalten, Schutzregeln &amp; Auslöser</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>RUHEZUSTAND &amp; WACHHALTEN</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>Aktive Ruhezustandssperren aktualisieren</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>Keine App verhindert den Ruhezustand. Dieser Computer schläft im Leerlauf normal ein.</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>Quorvel liest System-, Akku-, Festplatten- und Netzwerkwerte direkt aus Linux (/proc, /sys und den Diensten des Systems) auf diesem Computer. Es werden keine Analyse- oder Nutzungsdaten an irgendjemanden gesendet.</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>Datenschutz auf dem Gerät:</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• Fotobereinigung und das Zusammenführen doppelter Kontakte laufen vollständig auf diesem Computer.</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• Text in Bildschirmfotos wird von Tesseract auf diesem Computer gelesen; nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• Der Geheimnisfilter der Zwischenablage hält Passwörter, API-Schlüssel, Tokens, private Schlüssel und Zahlungskarten aus dem Zwischenablageverlauf heraus und aus allem, was mit deinen anderen Geräten geteilt wird.</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• Die Abfrage der öffentlichen IP (standardmäßig aus), der Geschwindigkeitstest und die Update-Prüfung (nur mit eingerichtetem Update-Feed) nutzen das Netzwerk nur, wenn du sie einschaltest oder startest.</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>Sync &amp; Fernsteuerung (deine eigenen Geräte):</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• Karteneinstellungen, Verlauf und Gerätewerte werden über deinen Sync-Ordner geteilt. Jede Datei darin ist mit einem Schlüssel versiegelt (ChaCha20-Poly1305), den nur deine gekoppelten Geräte besitzen; was auch immer den Ordner zwischen Rechnern kopiert, sieht nur versiegelte Dateien.</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• Die LAN-Fernsteuerung verbindet sich direkt über dein lokales Netzwerk (_quorvel._tcp), und jeder Befehl und jede Antwort wird mit Schlüsseln aus deinem Kopplungscode verschlüsselt – nichts verlässt dein Heim- oder Büronetz.</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>Schaltet das Stummschalten mein Mikrofon wirklich in der Hardware ab?</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>Kein Programm kann den Stromkreis eines Mikrofons physisch trennen. Die Stummschaltung wirkt stattdessen im Soundserver (PulseAudio oder PipeWire) – jedes Eingabegerät liefert dann keinen Ton mehr, genau wie beim Stummschalten in den Toneinstellungen deines Desktops.</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>Werden mein Mikrofon oder meine Tastatur jemals aufgezeichnet?</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>Nein. Quorvel nimmt nie Ton auf und protokolliert keine Tastenanschläge. Die Mikrofon-Stummschaltung legt nur den Stummschalter des Soundservers um; der Tastatur-Reinigungsmodus hält Tastendrücke nur von anderen Programmen fern, während du die Tastatur reinigst – nichts wird gespeichert oder übertragen.</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>Kann die Helligkeitssteuerung von Quorvel meinen Bildschirm beschädigen?</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>Nein. Unter Linux gibt es keine zusätzliche Helligkeitsverstärkung: Quorvel stellt nur die Helligkeit ein, die deine Bildschirme selbst anbieten, über die Hintergrundbeleuchtung oder DDC/CI und innerhalb des Bereichs, für den jedes Panel gebaut ist.</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>Wie funktioniert die Fernsteuerung von meinen anderen Geräten?</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>Im selben Netzwerk laufen Befehle in Millisekunden über LAN Instant (_quorvel._tcp), versiegelt mit Schlüsseln aus deinem Kopplungscode. Über Netzwerkgrenzen hinweg reisen sie durch deinen Sync-Ordner, so versiegelt, dass nur deine gekoppelten Geräte sie öffnen können.</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>Brauchen Medientasten oder der Tastatur-Reinigungsmodus besondere Berechtigungen?</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>Linux hat dafür keinen Berechtigungsdialog. Medienbefehle gehen über MPRIS an die Player. Unter Wayland, wo ein Programm einem anderen die Tastatur nicht abnehmen kann, bleiben die Funktionen aus, die das brauchen.</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>Was macht „Debug-ID kopieren“?</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>Es kopiert eine zufällige Kennung, die einmal für diese Installation erzeugt wurde. Sie ist weder an deine Hardware noch an ein Konto gebunden – sie hilft nur, deinen Bericht zu finden, wenn du dich wegen eines Fehlers an den Support wendest.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>Hilf mit deinen Ideen, Vorschlägen und Fehlerberichten, die App zu verbessern.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>Datenschutz auf dem Gerät</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>Keine Analysen und keine fremden Analyseserver. Hardwarewerte, Foto- und Kontaktbereinigung sowie Texterkennung (Tesseract) laufen auf diesem Computer.</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>Debug-ID kopieren</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>Erstellt mit Qt %@</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>Es ist kein Mailprogramm eingerichtet. Schreib an %@.</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>Hinweise bei wenig Speicherplatz</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>Hinweisschwelle</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>Schutz durch Ladegrenze</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>Warnungen bei niedrigem Akkustand</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>Hinweis bei thermischer Drosselung</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>Hinweis bei dauerhaft hoher CPU-Last eines Prozesses</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>Hinweis bei hoher Swap-Nutzung</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>Hinweis bei VPN-Abbruch &amp; Wechsel der öffentlichen IP</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>Sofort benachrichtigen, wenn der VPN-Tunnel abbricht oder sich die öffentliche IPv4 ändert.</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>Papierkorbwächter für Apps</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>Den Papierkorb auf entfernte Programme beobachten und melden, wenn ihre Reste in deinem Home-Ordner bleiben.</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>Melden, wenn der Speicherplatz %@ % erreicht.</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>Benachrichtigen, wenn das Gerät beim Laden %@ % erreicht.</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>Melden, wenn der Akkustand auf %@ % oder darunter fällt.</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>Benachrichtigen, wenn der Prozessor %@ °C erreicht oder, ohne Prozessorsensor, eine Thermalzone ihren Auslösepunkt überschreitet.</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>Melden, wenn eine App %@ min lang ≥ %@ % CPU nutzt.</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>Melden, wenn der belegte Swap (aus /proc/meminfo) %@ GB erreicht.</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>Swap-Hinweisschwelle: %@ GB</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>Geräteübergreifende Hinweise</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>Erreicht dieser Computer sein Ladeziel, werden deine anderen Geräte benachrichtigt, und umgekehrt.</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>Akku dieses Geräts melden</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>Ladeziel &amp; vollständig geladen</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>Niedriger &amp; kritischer Akkustand</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>Letzter empfangener Hinweis</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>Meilensteine reisen durch deinen eigenen Sync-Ordner. Keine Server, keine Konten; geteilt werden nur Akkustand in Prozent und Gerätename.</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>Sofortige Zustellung ist nicht verfügbar (%@). Hinweise kommen trotzdem an, sobald dieses Gerät Quorvel das nächste Mal öffnet.</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>Mitteilungen &amp; smarte Hinweise</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>Geräteübergreifende Akkuhinweise</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Support &amp; Feedback</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>Fernsteuerungs-Host</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>Nutzungsdaten anderer Geräte</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>Verlaufs-Sync</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>Systemberechtigungen</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Präsentationsmodus</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>Bildkomprimierung</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Softwareupdates</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>Keine Einstellungen passen zu „%@“</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>Entfernte Bildschirmvorschau erlauben</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>Erlaubt deinem gekoppelten Telefon, eine komprimierte Momentaufnahme des Bildschirms dieses Computers anzufordern.</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>LAN-Instant-Dienst (_quorvel._tcp)</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>Befehle deiner gekoppelten Geräte im lokalen Netzwerk in Sekundenbruchteilen.</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>Geheimnisfilter der Zwischenablage</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>Hält Passwortmanager, API-Schlüssel &amp; Karten vom Abgleich fern.</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>Pausiert, solange der Netzwerkschild aktiv ist</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>Port %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Lauscht nicht</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>Karteneinstellungen zwischen deinen Geräten abgleichen.</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>Diesen Computer koppeln, um den Abgleich einzuschalten.</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>Aktualisierungshäufigkeit</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>Wie oft dieser Computer seine CPU-, Speicher-, Festplatten-, Netzwerk- und Akkuwerte über den Sync-Ordner veröffentlicht, damit deine anderen Quorvel-Geräte sie auf ihrem Dashboard-Tab zeigen – und wie oft er nach deren Werten schaut. Beide Geräte müssen mit demselben Sync-Ordner gekoppelt sein; Änderungen brauchen etwas, bis sie beim anderen Gerät ankommen, da die Kopien des Ordners erst reisen müssen.</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>Verlauf in den Sync-Ordner abgleichen</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>Deine Wahl, ob Akkuzustand und Netzwerknutzungsverlauf über den Sync-Ordner gespiegelt werden – getrennt vom Sync-Ordner oben, der nur die Anzeigeeinstellungen der Karten betrifft. Die Verlaufsspeicher dieses Computers spiegeln noch nicht: Die Verläufe bleiben hier, und die Wahl wartet auf sie.</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>Aktuelle Version: %@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Updates kommen über deine Paketverwaltung.</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>Quorvel %@ ist verfügbar. Installiere es über deine Paketverwaltung.</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>Zuletzt geprüft: %@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>Prüft %@ einmal täglich im Hintergrund.</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>Der Update-Feed wird von %@ gelesen und nur mit gültiger Ed25519-Signatur anerkannt; die Installation bleibt Sache deiner Paketverwaltung. Eine Prüfung zeigt %@ die Netzwerkadresse dieses Computers; sonst wird nichts über dich oder diesen Computer gesendet.</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>Datenmüll entfernen?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>%@ werden endgültig aus den aufgeführten Ordnern gelöscht.</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>Der Papierkorb wird geleert: Sein Inhalt kann nicht zurückgelegt werden.</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>Weitere Leistensymbole ein-/ausblenden</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>Geschwindigkeitstest starten</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Akkustatus</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Systemstatus</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>Startet einen Netzwerk-Geschwindigkeitstest, der Download-Tempo und Ping-Latenz misst.</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>Akkustatus abfragen</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>Prüft aktuellen Akkustand, Zustand und Ladestatus.</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>Heutige Datennutzung abfragen</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>Fasst zusammen, wie viele Daten die Netzwerkverbindungen dieses Computers heute genutzt haben.</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>Datenmüll entfernen</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>Sucht und entfernt unbedenkliche temporäre Cache- und Mülldateien, um Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>Systemstatus abfragen</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>Meldet CPU-Last, Speicherauslastung und freien Speicherplatz.</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>Geschwindigkeitstest fertig: %@ Mbit/s Download bei %@ ms Ping über %@.</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>Am Netzstrom</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Wird entladen</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>%@ % Akku (%@)</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>, Zustand %@ %</translation>
    </message>
    <message>
        <source>%@ wired</source>
        <translation>%@ kabelgebunden</translation>
    </message>
    <message>
        <source>%@ Wi-Fi</source>
        <translation>%@ WLAN</translation>
    </message>
    <message>
        <source>%@ wired and Wi-Fi</source>
        <translation>%@ kabelgebunden und WLAN</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>%@ mobil</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>Heutige Netzwerknutzung: insgesamt %@.</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>Heutige Netzwerknutzung: insgesamt %@ (%@).</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>Kein Datenmüll gefunden. Der Datenträger ist bereits aufgeräumt.</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>%@ Müll- und Cache-Dateien entfernt.</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>Nichts wurde aufgeräumt: Das Aufräumen wurde nicht bestätigt.</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>Nichts wurde aufgeräumt. %@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>Systemstatus: CPU %@ %, RAM %@ %, freier Speicher: %@.</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>Bildschirmfoto aufnehmen</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Ganzen Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>Bereich aufnehmen und bearbeiten …</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Schnellwerkzeuge</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>Tastatur-Reinigungsmodus</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>Mikrofon stummschalten …</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>Inaktiven Speicher freigeben (RAM)</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>Netzwerk-Geschwindigkeitstest …</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>Bildschirmhelligkeit …</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>Schnellspiegel …</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>Zwischenablage-Tresor …</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>Bluetooth-Akku-HUD</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>Leistensymbol der Zwischenablage</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>Verbirgt die anderen Leistensymbole von Quorvel (etwa das Bluetooth-Akku-HUD) und lässt einen Pfeil, der sie zurückholt. Wo der Pfeil sitzt, entscheidet deine Leiste.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel beenden</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>Noch aktiv: %@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>Schaltet jeden Eingang in PulseAudio/PipeWire stumm; keine Abschaltung in der Hardware</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>Update installieren (v%@) …</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>Tastatur-Reinigungsmodus nicht verfügbar</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>Zugriff auf die Tastatur nötig</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>Quorvel konnte die Tastatur nicht übernehmen und hat sie daher nicht gesperrt. Dazu ist eine X11-Sitzung nötig, in der kein anderes Programm die Tastatur hält; schließe dieses Programm und versuche es erneut.</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>Kein Bildschirm verfügbar</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>Quorvel konnte die Entsperrfläche nicht anzeigen und hat die Tastatur daher nicht gesperrt. Schließe einen Bildschirm wieder an und versuche es erneut.</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>Inaktiver Speicher freigegeben</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>Speicher konnte nicht freigegeben werden</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>Das System hat die Speicheranfrage abgelehnt. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>Bildschirmhelligkeit &amp; DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareupdate</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>die Signatur des Update-Feeds passt nicht zu ihm</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>der Schlüssel des Update-Feeds in den Einstellungen ist ungültig</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>der Update-Feed kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>Quorvel %@ ist die neueste Version.</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>Es konnte nicht nach Updates gesucht werden: %@.</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>Automatische Update-Prüfung während der Bildschirmaufnahme aufgeschoben.</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>die Adresse des Update-Feeds ist keine Webadresse</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>der Update-Feed ist zu groß</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>die Signatur des Update-Feeds kann nicht abgerufen werden</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>Von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>Bereits von „%@“ belegt</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>Auf diesem Computer nicht verfügbar</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>Dieses Tastenkürzel konnte nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>Bildschirmfoto-Studio (Anheften &amp; Schwärzen)</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>Sofort schwebend anheften (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>Kamera- &amp; Mikrofonwache ein-/ausschalten</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>Fenster einrasten: linke Hälfte</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>Fenster einrasten: rechte Hälfte</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>Fenster einrasten: obere Hälfte</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>Fenster einrasten: untere Hälfte</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>Fenster einrasten: oberes linkes Viertel</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>Fenster einrasten: oberes rechtes Viertel</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>Fenster einrasten: unteres linkes Viertel</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>Fenster einrasten: unteres rechtes Viertel</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>Fenster einrasten: maximieren</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>Zwischenablage-Tresor (smarter Verlauf)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>Diese Taste kann nicht für ein Tastenkürzel verwendet werden</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>Systemweite Mikrofon-Stummschaltung</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>Schaltet jeden Eingang in PulseAudio/PipeWire stumm und dreht seine Lautstärke herunter. Eine Stummschaltung in Software: keine Abschaltung in der Hardware.</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Globales Tastenkürzel</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>Akku &amp; Zustand</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>Netzwerkaktivität</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>Systemüberblick</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Start Quorvel Widgets from the applications menu: its gallery opens when no widget is placed yet.</source>
        <translation>Starte Quorvel Widgets aus dem Programmmenü: Seine Galerie öffnet sich, solange noch kein Widget platziert ist.</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>Der Sperrbildschirm nimmt hier keine Widgets auf: Wähle „%@“ und platziere es auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>Wähle „%@“ in der Größe %@ mit %@ und platziere es auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>Wähle „%@“ in der Größe %@ und platziere es auf dem Schreibtisch.</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>Widget %@</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>Widgets für den Sperrbildschirm</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>Netzwerkdaten</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>FP</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>AKKU</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>How to place this widget</source>
        <translation>So platzierst du dieses Widget</translation>
    </message>
    <message>
        <source>SMART OK</source>
        <translation>SMART OK</translation>
    </message>
    <message>
        <source>SMART FAILING</source>
        <translation>SMART MELDET AUSFALL</translation>
    </message>
    <message>
        <source>%@ used</source>
        <translation>%@ belegt</translation>
    </message>
    <message>
        <source>%@ total</source>
        <translation>%@ gesamt</translation>
    </message>
    <message>
        <source>Alert at ≥%@%</source>
        <translation>Hinweis ab ≥ %@ %</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>Sendet einen Hinweis, wenn das Laufwerk zu %@ % gefüllt ist.</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90 % (Standard)</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>%@ verbunden</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>Ausgeworfen – kann sicher entfernt werden</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>Nicht ausgeworfen: %@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>Anschlüsse &amp; PD werden geprüft …</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>Warnung vor langsamem Kabel: %@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>%@ Thunderbolt-Anschlüsse aktiv • Keine externen USB-Hubs/SSDs</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>Auf diesem Computer können keine Datenträger ausgeworfen werden.</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>Belegter Speicher</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>E/A-AKTIVITÄT</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>LAUFWERKE &amp; NVME-SPEICHER</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>HINWEISE BEI WENIG SPEICHERPLATZ</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>Hinweise bei wenig Speicherplatz</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>USB-C-/Thunderbolt-Busse &amp; Stromversorgung werden durchsucht …</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>USB-C-/Thunderbolt-Anschlüsse und PD-Leistung neu prüfen</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Wird ausgeworfen …</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>Grafische Datenträgerkarte …</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>In den Papierkorb legen?</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>Diese Datei (%@) wird sicher in den Papierkorb gelegt.</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>„%@“ in den Papierkorb legen</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>%@ konnte nicht in den Papierkorb gelegt werden: %@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>Große Dateien suchen …</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>Nur verzichtbare</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>Home-Ordner erneut nach großen Dateien durchsuchen</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>Dokumente, Downloads, Schreibtisch, Videos, Bilder und Musik werden durchsucht …</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>Dateien über 50 MB in deinen Home-Ordnern erscheinen hier.</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>Keine Dateien ab 50 MB</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>Keine passenden großen Dateien gefunden</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>Wahrscheinlich verzichtbar</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>Wird noch in den Papierkorb gelegt …</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>Geprüfter Zustand</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>Kein NVMe-Laufwerk gefunden</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>~%@ Jahre</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>Tägliche Schreibmenge: ~%@ GB/Tag</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>Tägliche Schreibmenge: %@</translation>
    </message>
    <message>
        <source>%@ / %@ TBW</source>
        <translation>%@ / %@ TBW</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Abnutzung</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>Restlebensdauer:</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>Insgesamt geschriebene Daten (TBW)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>geschätzt</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>Die übliche Nennhaltbarkeit eines Laufwerks dieser Größe, nicht die Angabe dieses Laufwerks.</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen …</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>%@ wird durchsucht …</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ – %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>Systemdaten:</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>Dieser Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>Er ist nicht mehr da, oder du darfst ihn nicht öffnen.</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>Auf dieser Ebene wurden keine Dateien gefunden.</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>%@ bereinigen und freigeben?</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>Keine passenden Objekte.</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>Keine Entwickler-Caches gefunden</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>In dieser Kategorie wurde nichts Freigebbares gefunden.</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>%@ freigegeben</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>Röntgenblick auf Systemdaten (sonstiger Speicher)</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>Platz aufdecken und freigeben, den versteckte Caches von Entwicklerwerkzeugen und Paketverwaltungen belegen</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>Systemdaten &amp; sonstiger Speicher werden analysiert …</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>Die Caches der Paketverwaltungen und Build-Werkzeuge in deinem Home-Ordner werden gemessen.</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>Objekte in allen Systemdatenkategorien suchen …</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>Systemdaten sauber</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>Es wurden keine unnötigen Build- oder Paket-Caches gefunden.</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>Was du freigibst, wird endgültig gelöscht, nicht in den Papierkorb gelegt.</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>Auswahl freigeben</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>Wird freigegeben …</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>Insgesamt erkannte Systemdaten</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>Bereit zur Freigabe</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Auf diesem System nicht verfügbar</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>Geschützter Systemprozess</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>%@ fortsetzen</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>%@ anhalten (pausieren)</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>%@ beenden</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>%@ anhalten (SIGSTOP)</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>%@ sofort beenden …</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>Apps mit hohem Energiebedarf</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminfo</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>Gestartet</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Physische Kerne</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logische Kerne</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Systemversion</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Thermischer Zustand</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>Energiesparen</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>LAUFZEIT</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>Keine Thermalzone ist nahe an ihrem Drosselpunkt</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>Läuft warm, nahe am Drosselpunkt</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>Am Drosselpunkt, etwas Verlangsamung wahrscheinlich</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>Der Kernel drosselt den Prozessor, um ihn zu kühlen</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>Läuft seit %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>Thermische Last: %@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>Kein Temperaturwert in dieser Messung</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>Sensoren werden gelesen …</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>Dieser Computer hat keine Thermalzonen, an denen sich das messen ließe</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>Kerne ausblenden</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>Pro Kern</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>%@ Unterprozesse / Tabs</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>%@ % CPU</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>Prozesse werden gelesen …</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>Keine Apps mit hohem Energiebedarf</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>K%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>Gerätedetails</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>Prozessoren &amp; Kerne</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>Arbeitsspeicher &amp; Top-Apps</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>Temperaturen &amp; Kühlung</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>Hardwarenutzung</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>%@ sofort beenden?</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@ (Prozess %@) wird sofort beendet. Nicht gesicherte Arbeit geht verloren.</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>%@ konnte nicht sofort beendet werden</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>Wach halten, solange eine App läuft</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>Keine laufenden Apps gefunden</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>Installierte / manuelle Apps</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>Programm auswählen …</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>Smarte Auslöser (WLAN / Download)</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>In jedem WLAN</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>Im WLAN „%@“ wach halten</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>Solange Download ≥ %@ MB/s</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>Wochenplan (%@)</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>Jetzt umschalten (%@)</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>Modus: %@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>Zeitlich begrenzt</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>Programm zum Wachhalten auswählen</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>Auf diesem Desktop nicht verfügbar</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>Der Desktop hat die Einstellung nicht übernommen</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>Dunkelmodus EIN</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>Hellmodus EIN</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>Schreibtischsymbole sichtbar</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>Schreibtischsymbole verborgen</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>Versteckte Dateien sichtbar</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>Versteckte Dateien verborgen</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>Bildschirm gesperrt</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>%@ konnte nicht stummgeschaltet werden</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>Das Mikrofon konnte nicht stummgeschaltet werden</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>Das Mikrofon konnte nicht eingeschaltet werden</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>Bildschirmfoto wird aufgenommen …</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>Wachhalten eingeschaltet</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>Wachhalten ausgeschaltet</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>Wachhalten konnte nicht starten</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>Text wird erkannt …</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>Bildschirmfoto-Studio wird geöffnet …</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>Aus der Zwischenablage angeheftet!</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>Kein Bild, Text oder keine Farbe in der Zwischenablage</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>Alle angehefteten Fenster geschlossen</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>Tastatursperre aktiviert</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>Der Papierkorb konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>Der Papierkorb ist leer</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>Der Papierkorb konnte nicht geleert werden</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>Das Auswerfen von Laufwerken ist auf diesem Computer nicht verfügbar</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>Die Laufwerke konnten nicht ausgeworfen werden</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>Dual-Audio ist auf diesem Computer nicht verfügbar</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>Dual-Audio-Freigabe aktiv</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>Dual-Audio konnte nicht starten</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>Audio wiederhergestellt</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>Präsentationsmodus aktiviert</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>Desktop wiederhergestellt</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>Aus – normaler Ruhezustand</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>Wach · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>Aufnahme, Texterkennung, Studio &amp; Zwischenablage</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>Aufnahme läuft (%@)</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>Aufnahme (%@)</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>Angeheftete schließen (%@)</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>in Benutzung</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>Keine Wechsellaufwerke</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>Laufwerke ausgeworfen</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>„%@“ konnte nicht ausgeworfen werden</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>„%@“ konnte nicht ausgeworfen werden: %@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>(und %@ weitere)</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>Papierkorb leeren?</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>Papierkorb geleert</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>Schnellschalter &amp; Aktionen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Mikro stumm</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>RAM freigeben</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>Diesen Computer wach halten (Modi, Timer, WLAN, Zeitplan &amp; App-Auslöser)</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>Bildschirm oder Besprechung mit Ton und Auswahl mehrerer Bildschirme aufnehmen</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>Bildschirmfoto-Studio</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>Aus Zwischenablage anheften</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>Bildschirm- &amp; Aufnahmestudio</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Dunkelmodus</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>Der dunkle Stil des Desktops, den Programme übernehmen, die ihm folgen</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>Schreibtischsymbole</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Versteckte Dateien</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>Versteckte Dateien in den Dateiauswahlen von GTK-Programmen und in GNOME Dateien</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>Tastatur reinigen</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>Alle Laufwerke auswerfen</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>Hängt jedes Wechsellaufwerk aus und schaltet es ab</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>Desktop- &amp; Systemkürzel</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>Dateien, Bildschirm &amp; Schnellwerkzeuge</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>Datenschutzschilde</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>Präsentationsschutz einrichten</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>Kamera- &amp; Mikrofonwache</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>Aktivierungsprotokoll zeigen</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>Bildschirmfreigabe vorbereiten &amp; Kamera-/Mikrofonwache</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>Jetzt wach halten</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>Spiegel aktiv</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>Dual-Audio aktiv</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>Papierkorb wird geleert …</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>Aktiv • Schreibtisch verborgen, Banner &amp; Chat-Apps stumm</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>Verbirgt Schreibtischsymbole und pausiert Banner bei der Bildschirmfreigabe</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>Aktiv • Achtet auf Kamera &amp; Mikrofon, schaltet das Mikrofon stumm</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>Bemerkt die Nutzung von Kamera &amp; Mikrofon, kann das Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Scharf schalten</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>Bildschirmaufnahme ist auf diesem Computer nicht verfügbar</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>Ausgewählten Bereich aufnehmen …</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>Besprechung aufnehmen (Systemton + Mikrofon)</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>Hauptbildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>Qualität: %@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>Systemton (Lautsprecher / Besprechung)</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>Mikrofonton</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>Mauszeiger zeigen</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>Dünn (2 px)</translation>
    </message>
    <message>
        <source>Medium (4px)</source>
        <translation>Mittel (4 px)</translation>
    </message>
    <message>
        <source>Thick (8px)</source>
        <translation>Dick (8 px)</translation>
    </message>
    <message>
        <source>Heavy (14px)</source>
        <translation>Sehr dick (14 px)</translation>
    </message>
    <message>
        <source>Sunset Ember</source>
        <translation>Abendglut</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>Tiefsee</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>Mitternachtsaurora</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>Cyber-Neon</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>Titanschiefer</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>Sauberes Studio</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Dunkles Glas</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>%lld audio tracks went missing.</source>
        <translation>%lld Tonspuren fehlen.</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>Bildschirmaufnahme fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>Texterkennung fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>Die Bildschirmauswahl wurde abgebrochen.</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>Im ausgewählten Bereich wurde kein lesbarer Text gefunden.</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>In diesem Bild wurden keine QR-Codes oder Barcodes erkannt.</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>Das aufgenommene Bild konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>Ultra (Native 4K / 60 FPS)</source>
        <translation>Ultra (natives 4K / 60 FPS)</translation>
    </message>
    <message>
        <source>High (1080p / 60 FPS)</source>
        <translation>Hoch (1080p / 60 FPS)</translation>
    </message>
    <message>
        <source>Standard (720p / 30 FPS)</source>
        <translation>Standard (720p / 30 FPS)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>Der Systemton umfasst alles, was dein Computer abspielt, auch die Töne dieser App.</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>Keine Dateiverwaltung hat geantwortet. Es liegt in %@</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>Das Bild konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>Es wurden keine E-Mail-Adressen, Karten, Passwörter oder Tokens gefunden.</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>Aufnahme wird geprüft</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Wird komprimiert</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>Ergebnis wird geprüft</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>Kritische thermische Last</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>Ernste thermische Last</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>Trenne das Ladegerät, um den chemischen Zustand des Akkus langfristig zu erhalten.</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>Hohe CPU-Temperatur (%@ °C)</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>Die CPU-Temperatur hat deine Hinweisschwelle von %@ °C überschritten.</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ nutzt %@ % CPU</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>Akku hat %@ % erreicht</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>Hohe Swap-Nutzung (%@ GiB)</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>Der Swap von %@ hat die Schwelle von %@ GiB überschritten. Erwäge, speicherhungrige Apps anzuhalten.</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ meldet kritische thermische Drosselung. Prüfe aufwendige Hintergrundaufgaben.</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ meldet ernste thermische Drosselung. Prüfe aufwendige Hintergrundaufgaben.</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>Die Datei konnte nicht gelesen werden. Wähle einen log-aggregated- oder Analytics-Eintrag aus den Analysedaten.</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>Dieses Protokoll hat keine Akkueinträge. Versuche eine andere (meist neuere) Analytics-…- oder log-aggregated-…-Datei.</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>Die Datei ist zu groß zum Importieren. Wähle eine einzelne Analytics-…- oder log-aggregated-…-Datei.</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ Ladeziel erreicht (%@ %)</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@ hat %@ % erreicht. Trenne das Ladegerät oder beende das Laden, um den Akku zu schonen und seine Lebensdauer zu schützen.</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 Akku vollständig geladen (100 %)</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@ ist jetzt zu 100 % geladen und einsatzbereit.</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 Niedriger Akkustand (%@ %)</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>Der Akku von %@ ist auf %@ % gefallen. Schließe das Ladegerät an, damit sich das Gerät nicht ausschaltet.</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 Wenig Speicherplatz (%@ % belegt)</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ ist zu %@ % voll (%@ frei). Entferne Müll- und Cache-Dateien mit Quorvel, um Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>VPN-Tunnel getrennt</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>Die aktive VPN-Schnittstelle (%@) ist weggefallen.</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>VPN-Tunnel verbunden</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>Verschlüsselter Tunnel über %@ aktiv.</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>Öffentliche IP geändert</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>Die Verbindung %@ ist während des Geschwindigkeitstests weggefallen.</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>Der Testserver war nicht erreichbar oder hat den Test abgelehnt.</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>Vom Testserver kam kein Download an.</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>Der Testserver hat keinen Upload angenommen.</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>Begrenzt auf %@. Nutze ein USB-3.2-/Thunderbolt-Datenkabel oder einen Anschluss direkt am Computer.</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>Unbekanntes Tempo</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>Externe Stromversorgung angeschlossen</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>Akkubetrieb (%@ W Aufnahme)</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>Aktuell %@ W</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>Videokomprimierung fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>Das Video wurde in deinem Videoordner nicht gefunden.</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>Das Video ist bereits kompakt – die Komprimierung hat die Datei nicht verkleinert.</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>Unscharf</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>Zu dunkel</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Live-Video</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>Das Originalvideo ist offline nicht verfügbar.</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>Der HEVC-Export konnte nicht eingerichtet werden.</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>Das neu kodierte Video lässt sich nicht abspielen.</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ läuft – zuerst beenden.</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>Verlauf: %@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Cookies: %@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>Datenbank konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Safari-Cookies lassen sich nur für den gesamten Zeitraum löschen (das Format kennt keine Zeiträume)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Letzte Stunde</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>Letzte 24 Stunden</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>Aufräumen ist ausgeschaltet, solange Quorvel als root läuft.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>„%@“ ist keine Datei in deinen Ordnern.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>„%@“ hat sich seit dem Fund geändert und wurde belassen.</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME ist kein vollständiger Pfad, daher kennen die Aufräumwerkzeuge deinen Home-Ordner nicht.</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>Der Home-Ordner „%@“ (HOME) gehört nicht dir, daher nutzen ihn die Aufräumwerkzeuge nicht.</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>Die Kontakte konnten nicht gesichert werden, daher wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>Die Angaben wurden in %@ zusammengeführt, aber %@ andere Karten konnten nicht entfernt werden: %@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>Gleiche Telefonnummer</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>Gleicher Name</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>%@ belassen: Es ist kein eigener Ordner, der ohne Links erreicht wird.</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>%@ belassen: Es ist geschützt.</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>%@ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Unter Linux nicht verfügbar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Leiste</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Cask</source>
        <translation>Cask</translation>
    </message>
    <message>
        <source>Not a full path</source>
        <translation>Kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>Seit dem Fund durch einen Link ersetzt</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>Sein Ordner wird über einen Link erreicht</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Geschützt</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>Nach dem Verschieben noch vorhanden</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>Programmdatenbanken neu aufbauen</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>Suchindex zurücksetzen</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>Schrift-Caches neu aufbauen</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>DNS-Cache leeren</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>Sicherungs-Schnappschüsse ausdünnen</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>Baut deine Programm- und Dateitypdatenbanken neu auf und behebt doppelte Einträge unter „Öffnen mit“ sowie falsche Dateisymbole.</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>Löscht den Suchindex des Desktops (Tracker oder Baloo), damit er neu aufgebaut wird. Die Suche kann eine Weile unvollständig sein.</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>Löscht deine Schrift-Caches und baut sie neu auf (fc-cache -r); das behebt fehlende oder verstümmelte Schriften.</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>Leert die zwischengespeicherten Abfragen des Resolvers, damit geänderte Hostnamen sofort wirken.</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>Lokale Sicherungs-Schnappschüsse gehören hier dem System; sie bleiben unberührt.</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>Nicht berechtigt</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Ähnlich</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>Unscharf &amp; dunkel</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>Große Videos</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>Live Photos</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>Geschützter Pfad – Schreddern verweigert</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>Dateigröße konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>Datei konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>Die Datei hat sich während des Schredderns geändert</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>Läuft als root – Schreddern verweigert</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>Überschreiben fehlgeschlagen: %@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>Nach dem Überschreiben konnte nicht gelöscht werden: %@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>Ordner konnte nicht entfernt werden: %@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>einige Objekte darin konnten nicht entfernt werden</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>Das System konnte keine Zufallsbytes liefern.</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>Dieses Objekt liegt auf einem %@-Dateisystem, das Änderungen in neue Blöcke schreibt: Alte Kopien seiner Daten können das Überschreiben überstehen. Nur eine vollständige Festplattenverschlüsselung schützt sie zuverlässig.</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>Dieses Objekt liegt auf einer SSD, deren Verschleißausgleich alte Blöcke behalten kann, die das Überschreiben nicht erreicht. Nur eine vollständige Festplattenverschlüsselung schützt sie zuverlässig.</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>Auf SSDs bringen mehrere Durchgänge wegen des Verschleißausgleichs kaum zusätzliche Sicherheit – ein zufälliger Durchgang plus TRIM ist auf dieser Hardware realistisch das Höchstmaß.</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>Schnell (1 Durchgang, zufällig)</translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3-pass)</source>
        <translation>DoD 5220.22-M (3 Durchgänge)</translation>
    </message>
    <message>
        <source>Gutmann (35-pass)</source>
        <translation>Gutmann (35 Durchgänge)</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Benutzer-Agent</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>Globaler Agent</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>Systemdienst</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>Gelöschte Dateien im Papierkorb</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>Programm-Caches</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>Temporäre App-Caches und veraltete Webdaten</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Temporäre Dateien</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>Temporäre Cache-Dateien des Systems</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>System- &amp; App-Protokolle</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Entwicklermüll</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>Lokale Sicherungs-Schnappschüsse des Sicherungswerkzeugs und der Updates des Systems.</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>Laufzeitabbilder von Gerätesimulatoren, nicht verfügbare Simulatorgeräte und Caches.</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>Archivierte Dateien, die entfernte Benutzerkonten hinterlassen haben.</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Homebrew-Bottles und die Caches von npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM und CocoaPods.</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>Ältere Absturzberichte, Diagnoseprotokolle und Hänger-Protokolle des Systems.</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>Lokale Sicherungs-Schnappschüsse</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>Laufzeiten von Gerätesimulatoren</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>Gelöschte Benutzerkonten &amp; Reste</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Caches von Homebrew &amp; Paketverwaltungen</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>Diagnoseberichte &amp; Absturzabbilder</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>Vorschaugenerator</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>Einstellungsseite</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>Audio-Plug-in</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>Andere Erweiterung</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>Nichts neu aufzubauen: Du hast keine eigenen Programmeinträge oder Dateitypen.</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>Programmdatenbanken neu aufgebaut. Die Listen „Öffnen mit“ und die Dateisymbole folgen jetzt deinen installierten Programmen.</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>Löschen des Suchindex angefordert. Der Indexdienst baut ihn im Hintergrund neu auf – das kann Minuten bis Stunden dauern.</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>Schrift-Caches gelöscht und neu aufgebaut.</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>%@ wurde durch Signal %@ beendet.</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@ ist mit Exit-Status %@ fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>%@ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>DNS-Cache geleert.</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>der Resolver hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>Der DNS-Cache konnte nicht geleert werden: %@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>%@ Restdateien gefunden</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>Bitte wähle zwei verschiedene Kopfhörer oder Audioausgabegeräte.</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>Eines oder beide ausgewählten Audiogeräte sind nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>Die kombinierte Audioausgabe konnte nicht angelegt werden (%@).</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>Dual-Audio konnte nicht als Standardausgabe des Systems festgelegt werden.</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>Einer der gekoppelten Kopfhörer wurde getrennt. Die Audioausgabe wurde sicher wiederhergestellt.</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>Auto: %@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>Auto: Zeitplan (%@)</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>Auto: Externer Bildschirm</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>Auto: CPU %@ %</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>Auto: CPU-Last</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>Auto: DL %@ MB/s</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>Auto: Download läuft</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2 h</translation>
    </message>
    <message>
        <source>4h</source>
        <translation>4 h</translation>
    </message>
    <message>
        <source>8h</source>
        <translation>8 h</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 Stunden</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>Bildschirm + System</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>Nur System</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>Bildschirm &amp; System</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>Nur System (Bildschirm darf schlafen)</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>Irgendeine Regel</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>Alle Regeln</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>Jedes WLAN</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>Bestimmtes WLAN (Büro / Zuhause)</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>Auf deinem Computer läuft kein Mediaplayer.</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>Kein Mediaplayer auf deinem Computer hat geantwortet.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>Linke Hälfte</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>Rechte Hälfte</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>Obere Hälfte</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>Untere Hälfte</translation>
    </message>
    <message>
        <source>Top-Left Quarter</source>
        <translation>Oberes linkes Viertel</translation>
    </message>
    <message>
        <source>Top-Right Quarter</source>
        <translation>Oberes rechtes Viertel</translation>
    </message>
    <message>
        <source>Bottom-Left Quarter</source>
        <translation>Unteres linkes Viertel</translation>
    </message>
    <message>
        <source>Bottom-Right Quarter</source>
        <translation>Unteres rechtes Viertel</translation>
    </message>
    <message>
        <source>Left Third</source>
        <translation>Linkes Drittel</translation>
    </message>
    <message>
        <source>Center Third</source>
        <translation>Mittleres Drittel</translation>
    </message>
    <message>
        <source>Right Third</source>
        <translation>Rechtes Drittel</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Window Snapping is switched off in Preferences.</source>
        <translation>Fenstereinrasten ist in den Einstellungen ausgeschaltet.</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>%@-W-Netzteil</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>%@ verbleibend</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%@ bis %@ % (voll in %@)</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>%@ bis voll</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>Zugangsdaten</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Ozean</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Blüte</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Peripheriegeräte</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>Hinweis der Kamerawache</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>Hinweis der Mikrofonwache</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>VPN-Tunnel abgebrochen</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>Kritische Swap-Auslastung</translation>
    </message>
    <message>
        <source>%@ yr. ago</source>
        <translation>vor %@ J.</translation>
    </message>
    <message>
        <source>in %@ yr.</source>
        <translation>in %@ J.</translation>
    </message>
    <message>
        <source>%@ mo. ago</source>
        <translation>vor %@ Mon.</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>in %@ Mon.</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>vor %@ Wo.</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>in %@ Wo.</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>vor %@ Std.</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>in %@ Std.</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>vor %@ Min.</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>in %@ Min.</translation>
    </message>
    <message>
        <source>%@ sec. ago</source>
        <translation>vor %@ Sek.</translation>
    </message>
    <message>
        <source>in %@ sec.</source>
        <translation>in %@ Sek.</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>Akkuzelle</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>Gepunkteter Ring</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>LED-Bogen</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>Flüssigkugel</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>Telemetrie-EQ</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>Live-Fläche</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>iCloud wiederbeleben</translation>
    </message>
    <message>
        <source>HEIC</source>
        <translation>HEIC</translation>
    </message>
    <message>
        <source>WebP</source>
        <translation>WebP</translation>
    </message>
    <message>
        <source>AVIF</source>
        <translation>AVIF</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Maximum Quality</source>
        <translation>Höchste Qualität</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>Kleinste Datei</translation>
    </message>
    <message>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>HEVC (H.265)</source>
        <translation>HEVC (H.265)</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>„%@“ läuft nach Ablauf der Frist noch.</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>RAM bereinigen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Vol -</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Vol +</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Lautstärke einstellen</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>Bildschirm aus</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>Zwischenablage senden</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>Zwischenablage abgleichen</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>Bildschirmvorschau</translation>
    </message>
    <message>
        <source>5 Mbps</source>
        <translation>5 Mbit/s</translation>
    </message>
    <message>
        <source>10 Mbps</source>
        <translation>10 Mbit/s</translation>
    </message>
    <message>
        <source>50 Mbps</source>
        <translation>50 Mbit/s</translation>
    </message>
    <message>
        <source>100 Mbps</source>
        <translation>100 Mbit/s</translation>
    </message>
    <message>
        <source>500 Mbps</source>
        <translation>500 Mbit/s</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Älteste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>Programmpaket</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>Sandbox-Container</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>App-Gruppen-Container</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Programmdaten</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>Cache &amp; Temp</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>Einstellungsdateien</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>Absturz- &amp; Systemprotokolle</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>Hintergrunddienst</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>Gesicherter Fensterzustand</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit &amp; Webspeicher</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>HTTP- &amp; Cookie-Speicher</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>Andere Hilfsdatei</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>Größte zuerst</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>Zuletzt geladen</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>Zuerst geladen</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>Name (A–Z)</translation>
    </message>
    <message>
        <source>ARM</source>
        <translation>ARM</translation>
    </message>
    <message>
        <source>Universal 2</source>
        <translation>Universal 2</translation>
    </message>
    <message>
        <source>x86</source>
        <translation>x86</translation>
    </message>
    <message>
        <source>Electron</source>
        <translation>Electron</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>App Store</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Direkter Download</translation>
    </message>
    <message>
        <source>Homebrew</source>
        <translation>Homebrew</translation>
    </message>
    <message>
        <source>Setapp</source>
        <translation>Setapp</translation>
    </message>
    <message>
        <source>Flatpak</source>
        <translation>Flatpak</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>AppImage</source>
        <translation>AppImage</translation>
    </message>
    <message>
        <source>Not Authorized</source>
        <translation>Nicht berechtigt</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>Dieser Computer ist noch keinem Cloud-Konto beigetreten.</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>Der Schlüssel des Cloud-Kontos ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>Der Schlüssel des Cloud-Kontos konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>Der Sync-Ordner %@ kann nicht genutzt werden.</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>Ein Datensatz braucht einen Typ und einen Namen.</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>Die Datei im Feld %@ ist zu groß.</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>Die Datei im Feld %@ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>Das Feld %@ enthält einen Wert, der nicht gespeichert werden kann.</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>Der Datensatz ist zu groß.</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>In den Sync-Ordner kann nicht geschrieben werden: %@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>In den Laufzeitordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>Der Datensatz %@ existiert nicht.</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>Das Abonnement %@ existiert nicht.</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>Ein Abonnement braucht eine Kennung und einen Datensatztyp.</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>Dieses System erlaubt diesem Konto keine Ping-Anfragen.</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>Das Ping-Ziel ist keine numerische IPv4-Adresse.</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>Es konnte kein Ping-Socket geöffnet werden.</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>Die Ping-Anfrage konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>Die Ping-Anfrage hat die Zeit überschritten.</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>Die Ping-Antwort war keine gültige Echo-Antwort.</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>Installationsdatum unbekannt</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>Kürzlich installiert</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>Installiert %@</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>Letzte Nutzung unbekannt</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>Gerade eben geöffnet</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>Vor %@ h geöffnet</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>Vor %@ T. geöffnet</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>Geöffnet %@</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>Vom System reserviert</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>Strg oder Super hinzufügen: Mit Umschalt oder Alt allein fehlte diese Taste beim Tippen</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>der Anmeldedienst (logind) hat keine Sperre gewährt</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>der Bildschirmschoner hat keine Sperre gewährt</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>Der Adressbuchdienst hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>Das Adressbuch existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>Der Kontakt existiert nicht mehr.</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>plasma-apply-colorscheme ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>firewalld läuft nicht</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager läuft nicht</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>keine rechtzeitige Antwort</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>nicht berechtigt</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>keine aktive Netzwerkverbindung</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>die Firewall hat die Zone „%@“ behalten</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>Dieser Desktop bietet keinen Bildschirmfoto-Dienst.</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>Es wird bereits ein Bildschirmfoto aufgenommen.</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>Der Desktop hat das Bildschirmfoto verweigert.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>Das Bildschirmfoto des Desktops konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Das Bildschirmfoto konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>Dieser Desktop bietet keine Möglichkeit, eine Farbe vom Bildschirm aufzunehmen.</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>Es wird bereits eine Farbe aufgenommen.</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>Der Desktop hat keine Farbe aufgenommen.</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>Systemlaufwerk</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>UDisks2 hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>UDisks2 läuft nicht, daher können keine Datenträger ausgeworfen werden.</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>Dieser Datenträger ist nicht mehr eingehängt.</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>kein Wechsellaufwerk</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>Ausgehängt, aber die verschlüsselte Partition blieb entsperrt: %@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>Ausgehängt; ein anderer Datenträger desselben Laufwerks ist noch eingehängt.</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>Ausgehängt, aber das Laufwerk wurde nicht abgeschaltet: %@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>Die Aufzeichnung der Zwischenablage braucht eine X11-Sitzung</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>Bildschirmfotos brauchen auf diesem Computer eine X11-Sitzung.</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>Dieser Computer hat keinen Bildschirm zum Aufnehmen.</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>Farben lassen sich nur in einer X11-Sitzung vom Bildschirm aufnehmen.</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>Dieser Computer hat keinen Bildschirm, von dem eine Farbe aufgenommen werden könnte.</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>Das Einfügen in ein anderes Fenster braucht eine X11-Sitzung</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>Ohne X11-Anzeige nicht verfügbar</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>Fenstereinrasten braucht eine X11-Sitzung</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>Fenstereinrasten braucht einen Fenstermanager, der dem freedesktop-Standard für Fenstermanager (EWMH) folgt</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>Diese Sitzung teilt Programmen nicht mit, wann Alt gehalten wird, daher können angeheftete Bilder hier keine Klicks durchlassen.</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>Der X-Server teilt Programmen nicht mit, wann Alt gehalten wird (kein XInput 2), daher können angeheftete Bilder hier keine Klicks durchlassen.</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>Der X-Server teilt Zeigereingaben nicht mit anderen Programmen (XInput 2.1 fehlt)</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>Geteilte Datensätze werden von diesem Programm nicht genutzt.</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>Der Kopplungscode ist ungültig. Prüfe ihn und versuche es erneut.</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>Kopiert – Strg+V drücken</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@ eingeschaltet</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@ ausgeschaltet</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>Vertrautes Netzwerk (%@)</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>Nicht vertrauenswürdiges öffentliches WLAN (%@)</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>Kabelverbindung (%@)</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ Netzwerkwechsel</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>⚡ On Network Change (0% CPU): Inspects security only when joining a new Wi-Fi network.</source>
        <translation>⚡ Bei Netzwerkwechsel (0 % CPU): Prüft die Sicherheit nur beim Verbinden mit einem neuen WLAN.</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15 s: Prüft die Sicherheit im Hintergrund regelmäßig alle 15 Sekunden.</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30 s: Prüft die Sicherheit im Hintergrund regelmäßig alle 30 Sekunden.</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1 min: Prüft die Sicherheit im Hintergrund regelmäßig jede Minute.</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>Bei Netzwerkwechsel (empfohlen – 0 % CPU)</translation>
    </message>
    <message>
        <source>Every 15 Seconds</source>
        <translation>Alle 15 Sekunden</translation>
    </message>
    <message>
        <source>Every 30 Seconds</source>
        <translation>Alle 30 Sekunden</translation>
    </message>
    <message>
        <source>Every 1 Minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>Automatischer Schutz vom Benutzer ausgeschaltet</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>Automatischer Schutz: mit vertrautem Netzwerk %@ verbunden</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>Automatischer Schutz: nicht vertrauenswürdiges öffentliches WLAN erkannt (%@)</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>Manuell eingeschaltet</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>Manuell ausgeschaltet</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>Schild vom Benutzer ausgeschaltet</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>Schild vom Benutzer eingeschaltet</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>Nicht angewendet: Eine spätere Anfrage hat sie ersetzt.</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>Tarn-Firewall EIN, Freigabe-Ports gesperrt.</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>Die Tarn-Firewall konnte nicht eingeschaltet werden (%@); die Freigabe-Ports sind nicht gesperrt.</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>Standardeinstellungen für Zuhause/Büro wiederhergestellt.</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>Die Firewall-Zone konnte nicht wiederhergestellt werden (%@).</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>Tarnschild aktiviert</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>Tarnschild deaktiviert</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>Netzwerk zur Vertrauensliste hinzugefügt</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ ist als vertrautes Heim-/Büronetzwerk markiert.</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>Netzwerk von der Vertrauensliste entfernt</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ ist nicht mehr vertraut.</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>Der Eintrag im Akkuverlauf konnte nicht gelöscht werden (%1).</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>Die Datei „%@“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>Sync-Verwaltung nicht verfügbar</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>Befehl abgelaufen oder bereits ausgeführt</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>Gerade eben aktualisiert (%@)</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>Vor %@ min aktualisiert (%@)</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>Vor %@ h aktualisiert (%@)</translation>
    </message>
    <message>
        <source>Updated %@d ago (%@)</source>
        <translation>Vor %@ T. aktualisiert (%@)</translation>
    </message>
    <message>
        <source>Volume: %@%</source>
        <translation>Lautstärke: %@ %</translation>
    </message>
    <message>
        <source>Keep Awake enabled</source>
        <translation>Wachhalten eingeschaltet</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>Wachhalten ausgeschaltet</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>Arbeitsspeicher bereinigt</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>RAM-Bereinigung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>Ausgabe stumm</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>Ausgabe mit Ton</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>Bildschirm gesperrt</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>Bildschirm ausgeschaltet</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>Bildschirm konnte nicht ausgeschaltet werden</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>Dein Computer wird in den Ruhezustand versetzt …</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>Mikrofon aktiv</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>Mikrofon stumm (nicht unterstützt: %@)</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>Bildschirmhelligkeit: %@ %</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>Externe Helligkeit: %@ %</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>Bildschirm nicht gefunden</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>Helligkeit des eingebauten Bildschirms nicht verfügbar</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>Der Inhalt der Zwischenablage war leer</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>Vom Geheimnisfilter blockiert (sensibles Geheimnis erkannt)</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>Die Zwischenablage deines Computers ist leer oder vom Geheimnisfilter gefiltert</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>Die Bildschirmvorschau ist auf diesem Computer nicht verfügbar.</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>Bildschirmvorschau bereit (%@ KB HD)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Ethernet (LAN)</source>
        <translation>Ethernet (LAN)</translation>
    </message>
    <message>
        <source>Wi-Fi: %@</source>
        <translation>WLAN: %@</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>Verbundenes WLAN</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>Die lokale Loopback-Schnittstelle (localhost)</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>Ethernet-Schnittstelle</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>Primäre Netzwerkschnittstelle (meist WLAN)</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>Sekundäre Netzwerkschnittstelle (WLAN oder Ethernet)</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>Mobile Daten (PDP-Kontext)</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple Wireless Direct Link (AirDrop / AirPlay)</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>WLAN mit niedriger Latenz</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / Systemtunnel</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Persönlicher Hotspot</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>Bridge-Schnittstelle</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>Interne Verbindung zum Koprozessor</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>IPv6-in-IPv4-Tunnel</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>WLAN-Schnittstelle</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>Mobile Daten (mobiles Breitband)</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>USB-Tethering</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>Virtuelles Ethernet (Container-Verbindung)</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Netzwerkschnittstelle</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>dieser Computer meldet keinen Akku</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>der Akku meldet seinen Zustand nicht</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>Dieses Widget hat keine Einstellungen.</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Widget hinzufügen</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>%@ hinzufügen</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>Widget bearbeiten …</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget entfernen</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>Widget hinzufügen …</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ GiB</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>Hohe Rechenlast</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>System läuft rund</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>%@ GiB verfügbar</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>%@ GiB frei</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>Hohe Last</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU-Last</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>Netzwerkrate</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>Send.: %@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld %%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>AKKU</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>LÄDT</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>Am Strom</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld mAh</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>AKKUZUSTAND &amp; WERTE</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>Höchster Zustand</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>AKTUELL</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld mAh</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>NENNWERT</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP.</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>Kein Akkusensor</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>Mobilfunktarif</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>noch %lld T.</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>~%lld T. beim jetzigen Tempo</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld GiB</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GIB ÜBRIG</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>%lld %% verbraucht</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>Neubeginn am %lld.</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>GESAMTVOLUMEN</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld GiB</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>REST DES ZEITRAUMS</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>HOCHRECHNUNG</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>Kein Datentarif eingerichtet</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>GERÄTE</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>Mobile Datennutzung, Tage des Abrechnungszeitraums und Hochrechnungen des Volumens verfolgen.</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>Zeigt CPU, Speicher, Festplatte oder die ganze Systemmatrix mit Live-Anzeigen.</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>Aktuelle Download-/Upload-Rate mit Trendlinie.</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>Akkustand, Ladestatus, Zustand und Zyklenzahl.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Geräteakkus</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>Ladestände in Prozent für diesen Computer, deine anderen Geräte und Zubehör ansehen.</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>AKTIVITÄTSVERLAUF</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>Live-System</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>QUORVEL-SYSTEMMATRIX</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Select Metric</source>
        <translation>Messwert auswählen</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>Liegt schon ein Widget auf dem Schreibtisch, wähle stattdessen in seinem Menü (Rechtsklick darauf) „Widget hinzufügen …“.</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>Sync-Ordner auswählen.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>Ein anderes Programm hält die Tastatur – nicht gesperrt</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>Präsentationsschutz …</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>Alle Tastenkürzel auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>Globale Tastenkürzel wirken im ganzen System. Klicke auf „Aufnehmen“ und drücke die gewünschte Tastenkombination.</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>Jedes Tastenkürzel hat bereits seine Standardbelegung; alle werden neu zugewiesen.</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>Alle Tastenkürzel auf ihre Standardbelegung zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>Bildschirmfotos automatisch komprimieren</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>Jede Aufnahme gleich beim Erstellen in ein kleineres Format umwandeln.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Sharper</source>
        <translation>Schärfer</translation>
    </message>
    <message>
        <source>Quality %@% — 82% is where screen text stays crisp.</source>
        <translation>Qualität %@ % – ab 82 % bleibt Bildschirmtext scharf.</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>Auf diesem Computer ist kein Bild-Encoder installiert.</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>Ein PNG-Bildschirmfoto schrumpft meist auf ein Zehntel seiner Größe, ohne sichtbaren Unterschied. Die Originaldatei bleibt erhalten, nichts wird je überschrieben, und spart die Komprimierung nicht mindestens %@ % ein, bleibt die Aufnahme genau so, wie sie war.</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>Aufnahme-Codec</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>Aufnahmen nach dem Stoppen komprimieren</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>Die fertige Aufnahme neu kodieren, bevor der Editor öffnet.</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Komprimierungsstufe</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>Originaldateien behalten</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>Die unkomprimierte Aufnahme neben der kleineren auf dem Datenträger lassen.</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>Direkt in HEVC aufzunehmen ist die bessere Wahl, wo es verfügbar ist – ein Kodierdurchgang statt zwei, sodass nichts durch erneutes Komprimieren verloren geht. Nachträgliches Komprimieren ist für Aufnahmen gedacht, die schon gemacht wurden. In beiden Fällen wird das Ergebnis auf Abspielbarkeit geprüft, bevor es etwas ersetzt, und eine Aufnahme, die diese Prüfung nicht besteht, wird verworfen; das Original bleibt unangetastet.</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>HEVC braucht den x265-Encoder von FFmpeg, der hier nicht installiert ist.</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>Einrichtungs- &amp; Berechtigungsassistent starten …</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>Alle Berechtigungen durchgehen und erfahren, wozu jede gebraucht wird.</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>Bedienungshilfen (Einrasten &amp; Tastenkürzel)</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>Bildschirmaufnahme (Vorschau &amp; Aufnahme)</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>Anfordern …</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>Status der Berechtigungen aktualisieren</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>Nicht erteilt</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>Nötig für Fenstereinrasten, globale Tastenkürzel und die Tastatursperre: eine X11-Sitzung mit einem üblichen Fenstermanager.</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>Erforderlich für die entfernte Bildschirmvorschau, die Texterkennung (OCR) und die Bildschirmaufnahme.</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>Schreibtischsymbole &amp; Ordner verbergen</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>Während einer Bildschirmfreigabe vorübergehend für einen aufgeräumten Bildschirm sorgen.</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>Neutrales Studio-Hintergrundbild anwenden</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>Ersetzt einen eigenen Hintergrund durch einen schlichten, dunklen Schiefergrau-Hintergrund.</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>Eingehende Mitteilungen pausieren</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>Unterdrückt Mitteilungen und Pop-ups während der Präsentation.</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>Kommunikations-Apps automatisch verbergen</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>Verbirgt Slack, Teams, Telegram, Signal und Mailprogramme während der Präsentation; derzeit ist keines davon installiert.</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>Verbirgt %@ während der Präsentation.</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>Auslösen mit %@ oder über das Menü „Schnellschalter“.</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>Konto dieses Computers</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>Verwendeter Sync-Ordner</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>Kopplungscode</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>Kopplungscode anzeigen</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>Der Kopplungscode ist in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>Einem anderen Computer beitreten …</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>Andere Computer entfernen …</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>Deine Computer teilen sich einen Kontoschlüssel und einen Sync-Ordner (einen Ordner, den ein Sync-Programm zwischen ihnen kopiert, oder einen freigegebenen Netzwerkordner). Alles, was Quorvel dort ablegt, ist mit dem Schlüssel versiegelt; mit einem anderen Schlüssel versiegelte Dateien werden ignoriert.</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ existiert nicht.</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ ist kein Ordner.</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>Quorvel kann nicht in %@ schreiben.</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>Der Sync-Ordner bleibt, wie er war.</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>Quorvel verwendet den neuen Sync-Ordner ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>Einem anderen Computer beitreten</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>Der Kopplungscode, den der andere Computer anzeigt:</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>Dieser Computer gehört bereits zu diesem Konto.</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>Dem Konto des anderen Computers beitreten?</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>Dateien, die dieser Computer mit seinem aktuellen Schlüssel versiegelt hat, lassen sich nicht mehr öffnen: Seine Karteneinstellungen, Werte und Befehle im Sync-Ordner werden nicht mehr gelesen. Computer, die diesem beigetreten sind, müssen erneut beitreten.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>Dieser Computer ist dem Konto beigetreten. Die anderen Computer erscheinen nach dem nächsten Abgleich.</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>Die anderen Computer entfernen?</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>Dieser Computer erstellt einen neuen Kontoschlüssel. Die anderen Computer gleichen sich nicht mehr mit ihm ab, bis jeder mit seinem neuen Kopplungscode erneut beitritt.</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>Neuen Schlüssel erstellen</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>Dieser Computer hat einen neuen Kontoschlüssel. Lass deine anderen Computer mit seinem Kopplungscode beitreten.</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>Für diese Sitzung durch QUORVEL_CLOUD_DIR festgelegt.</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>Unter Wayland nicht verfügbar (Fenstereinrasten und globale Tastenkürzel sind aus).</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>Nicht verfügbar (kein Portal für die Bildschirmfreigabe).</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>Der Desktop fragt einmalig, welchen Bildschirm Quorvel aufnehmen darf.</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>Das Sperren der Tastatur ist in dieser Sitzung nicht verfügbar: Es braucht eine X11-Sitzung (Wayland überlässt keinem Programm die ganze Tastatur).</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>Tastenanschläge werden sicher blockiert, damit du die Tastatur abwischen kannst.</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>Halte Esc 1,5 Sekunden lang gedrückt, klicke auf die Schaltfläche unten oder warte einfach – die Sperre löst sich nach 60 Sekunden in jedem Fall von selbst.</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>Medien-, Lautstärke- und Helligkeitstasten sind ebenfalls blockiert.</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>Klicken, um die Tastatur zu entsperren</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>Tastatur zum Reinigen gesperrt</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>Entsperrt sich in %@ s von selbst</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>Bildschirmfoto konnte nicht gesichert werden</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>In %@ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Bildschirmfoto fehlgeschlagen</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>Bildschirmfoto in %@ gesichert</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>Text wird erkannt …</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>Text wird auf diesem Computer gelesen</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>Text in die Zwischenablage kopiert (OCR)</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>(Mit Strg+V einfügen)</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>Im ausgewählten Bereich wurde kein lesbarer Text erkannt</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>Texterkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>Bildschirm wird gesperrt …</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>Die Sitzung wird gebeten, sich zu sperren</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>Deine Sitzung ist gesperrt</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>Keine Bildschirmsperre hat übernommen</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>Schreibtischsymbole &amp; Dateien verbergen</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>Verbirgt vorübergehend unordentliche Dateien und Ordner auf dem Schreibtisch aller Bildschirme.</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>Neutrales Studio-Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>Ersetzt eigene Hintergrundbilder durch einen schlichten, dunklen, neutralen Farbverlauf. Stellt beim Beenden die Originale wieder her.</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>Unterdrückt Banner und Hinweisfenster während einer laufenden Bildschirmfreigabe.</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>Verbirgt die Fenster von Slack, WhatsApp, Telegram, Teams, Discord, Signal und Mailprogrammen.</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>AUTOMATISCHE VORBEREITUNG</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>ABGEDECKTE SENSIBLE APPS</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>Aktiv (Bildschirmfreigabe-Modus)</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>Bildschirmfreigabe mit einem Klick vorbereiten: Schreibtischdateien verbergen, neutrales Hintergrundbild setzen, Mitteilungen pausieren und Chat-Apps verbergen.</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>Der Präsentationsschutz ist aktiv</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>Präsentationsmodus bereit</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>Vor einer Bildschirmfreigabe in Zoom, Teams oder Google Meet mit einem Klick umschalten.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Wird wiederhergestellt …</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>Zustand wiederherstellen</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>Jetzt aktivieren</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>Tastenkürzel: %@</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>Über die Standardeingabe wurde kein Kopplungscode übergeben.</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>Dieser Computer ist dem Konto beigetreten. Mit seinem früheren Schlüssel versiegelte Dateien lassen sich nicht mehr öffnen; ein laufendes Quorvel übernimmt den neuen Schlüssel sofort.</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>Polaroid-Foto gesichert</translation>
    </message>
    <message>
        <source>%1$@ · %2$@</source>
        <translation>%1$@ · %2$@</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>Das %n Angeheftete schließen?</numerusform>
            <numerusform>Alle %n Angehefteten schließen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>Als animiertes GIF exportieren</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>Bildschirmaufnahme speichern</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>MPEG-4-Film (*.mp4);;QuickTime-Film (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>Das GIF konnte nicht exportiert werden</translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>%n Objekt endgültig vernichten?</numerusform>
            <numerusform>%n Objekte endgültig vernichten?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>Jede Datei wird einmal mit %@ überschrieben und dann endgültig gelöscht. Der Papierkorb wird vollständig umgangen; das lässt sich NICHT rückgängig machen.</numerusform>
            <numerusform>Jede Datei wird %n-mal mit %@ überschrieben und dann endgültig gelöscht. Der Papierkorb wird vollständig umgangen; das lässt sich NICHT rückgängig machen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%@ in %n Objekt wird in den Papierkorb gelegt, von wo du es zurücklegen kannst.</numerusform>
            <numerusform>%@ in %n Objekten werden in den Papierkorb gelegt, von wo du sie zurücklegen kannst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>Vernichtet: %n Objekt</numerusform>
            <numerusform>Vernichtet: %n Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>%n Einstellung aktiv</numerusform>
            <numerusform>%n Einstellungen aktiv</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>Erledigt: %@/%n Aufgabe</numerusform>
            <numerusform>Erledigt: %@/%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>%n Kontakt auf diesem Computer durchsucht</numerusform>
            <numerusform>%n Kontakte auf diesem Computer durchsucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n Eintrag (%@)</numerusform>
            <numerusform>%@ · %n Einträge (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>%n Kontakt zu einem zusammenführen?</numerusform>
            <numerusform>%n Kontakte zu einem zusammenführen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n Gruppe · %@ freigebbar</numerusform>
            <numerusform>%n Gruppen · %@ freigebbar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>%n Verwaistes automatisch entfernen</numerusform>
            <numerusform>%n Verwaiste automatisch entfernen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>%@ in %n Objekt in deinem Home-Ordner</numerusform>
            <numerusform>%@ in %n Objekten in deinem Home-Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>%n Foto oder Video auf diesem Computer wird analysiert …</numerusform>
            <numerusform>%n Fotos und Videos auf diesem Computer werden analysiert …</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>%n Objekt in den Papierkorb legen (%@)</numerusform>
            <numerusform>%n Objekte in den Papierkorb legen (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>Stapel fertig! %n Foto durchgesehen.</numerusform>
            <numerusform>Stapel fertig! %n Fotos durchgesehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>%n Objekt in den Papierkorb gelegt.</numerusform>
            <numerusform>%n Objekte in den Papierkorb gelegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>%n Foto in den Papierkorb gelegt.</numerusform>
            <numerusform>%n Fotos in den Papierkorb gelegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>%n Objekt in den Papierkorb legen?</numerusform>
            <numerusform>%n Objekte in den Papierkorb legen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>%n Foto in den Papierkorb legen?</numerusform>
            <numerusform>%n Fotos in den Papierkorb legen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>Das %n nach links gewischte Foto (%@) wird aus deinem Bilderordner in den Papierkorb gelegt. Die behaltenen Fotos bleiben.</numerusform>
            <numerusform>Die %n nach links gewischten Fotos (%@) werden aus deinem Bilderordner in den Papierkorb gelegt. Die behaltenen Fotos bleiben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>%n Objekt endgültig schreddern</numerusform>
            <numerusform>%n Objekte endgültig schreddern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ von %n Datei</numerusform>
            <numerusform>%@ von %n Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>%n Objekt überschrieben und gelöscht.</numerusform>
            <numerusform>%n Objekte überschrieben und gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>%n Datei ausgewählt</numerusform>
            <numerusform>%n Dateien ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n Ausschnitt</numerusform>
            <numerusform>%n Ausschnitte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n Zeichen</numerusform>
            <numerusform>%n Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>%n Kern</numerusform>
            <numerusform>%n Kerne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>%n Programm fortgesetzt</numerusform>
            <numerusform>%n Programme fortgesetzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>Bei diesem Tempo erreichst du dein Limit in etwa %n Tag.</numerusform>
            <numerusform>Bei diesem Tempo erreichst du dein Limit in etwa %n Tagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>Noch %n Tag in diesem Zeitraum</numerusform>
            <numerusform>Noch %n Tage in diesem Zeitraum</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>Überwachung aus</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>Gerät gerade aktiv</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>Aktiv • Überwacht</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>Das %n Ereignis aus dem Aktivierungsprotokoll entfernen?</numerusform>
            <numerusform>Alle %n Ereignisse aus dem Aktivierungsprotokoll entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>Aktivierungsprotokoll leeren?</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>Diebstahlschutz</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>Überwacht Kamera und Mikrofon auf Nutzung durch beliebige Programme und warnt dich, sobald eines davon eingeschaltet wird.</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>Die Überwachung von Kamera und Mikrofon ist vollständig ausgeschaltet.</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>Eingänge stummschalten und Spiegel sperren (beim Aktivieren blockieren)</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>Schaltet, solange aktiv, jeden Eingang in PulseAudio stumm und sperrt Quorvels eigene Kamera. Schaltet ein anderes Programm die Kamera ein, wird das bemerkt und protokolliert, aber nie verweigert: Linux bietet keine Möglichkeit, es zu verhindern.</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>AKTIVIERUNGSPROTOKOLL</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>Noch keine Kamera- oder Mikrofonaktivität aufgezeichnet.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Kamera wird gestartet …</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>Kamerazugriff erforderlich</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>Quorvel darf das Kameragerät nicht öffnen. Füge deinen Benutzer der Gruppe &quot;video&quot; hinzu (und melde dich danach ab und wieder an) oder verwende eine Sitzung, die die Kamera dem angemeldeten Benutzer zuteilt.</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>Kamera getrennt</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>Schließe die Kamera wieder an und prüfe dann erneut.</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>Entsperren und ausschalten</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>Kamera und Mikrofon gesperrt</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>Die Kamera- und Mikrofonwache blockiert.</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>Die Mikrofoneingänge sind in PulseAudio stummgeschaltet und die Kamera des Schnellspiegels ist gesperrt.</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>Auslösen am oberen Rand</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>Wenn du den Zeiger in die Mitte des oberen Bildschirmrands bewegst, klappt der Schnellspiegel herunter.</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>Unter dem Symbol im Benachrichtigungsfeld</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Schwebendes Fenster</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>Verschiebbare Einblendung</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>Spiegel schließen (Esc / Strg+W)</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Um 90° drehen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>Fenstermodus: %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ gesichert</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n Prozess</numerusform>
            <numerusform>%n Prozesse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n Verbindung</numerusform>
            <numerusform>%n Verbindungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>%n Testergebnis löschen?</numerusform>
            <numerusform>%n Testergebnisse löschen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n Watt</numerusform>
            <numerusform>%n Watt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>%n Ladevorgang</numerusform>
            <numerusform>%n Ladevorgänge</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>Automatisch beenden unter %@ % Akku</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>Solange CPU ≥ %@ %</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>Beobachtete Apps (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Entfernen: %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n Zyklus · %@</numerusform>
            <numerusform>%n Zyklen · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>Aktive Ruhezustandssperren (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>Das eine Tastenkürzel, das du geändert hast, kehrt zu seiner Standardbelegung zurück.</numerusform>
            <numerusform>Die %n Tastenkürzel, die du geändert hast, kehren zu ihrer Standardbelegung zurück.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>und %n weiterer Ordner (siehe „Details zeigen“)</numerusform>
            <numerusform>und %n weitere Ordner (siehe „Details zeigen“)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>Keine externen USB-C-/Thunderbolt-Geräte verbunden (%n Anschluss bereit)</numerusform>
            <numerusform>Keine externen USB-C-/Thunderbolt-Geräte verbunden (%n Anschlüsse bereit)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n Datei · %@</numerusform>
            <numerusform>%n Dateien · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n Objekt · %@ gesamt</numerusform>
            <numerusform>%n Objekte · %@ gesamt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n Kategorie · %@ ausgewählt</numerusform>
            <numerusform>%n Kategorien · %@ ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>Der Papierkorb enthält %n Objekt (%@). Es wird endgültig gelöscht und kann nicht zurückgelegt werden.</numerusform>
            <numerusform>Der Papierkorb enthält %n Objekte (%@). Sie werden endgültig gelöscht und können nicht zurückgelegt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>%n Objekt konnte nicht aus dem Papierkorb entfernt werden</numerusform>
            <numerusform>%n Objekte konnten nicht aus dem Papierkorb entfernt werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%1$@ liegt seit %n Minute über %2$@ % CPU (aller Prozessoren).</numerusform>
            <numerusform>%1$@ liegt seit %n Minuten über %2$@ % CPU (aller Prozessoren).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n übrig gebliebenes Objekt</numerusform>
            <numerusform>%n übrig gebliebene Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@ wurde nicht innerhalb von %n Sekunde fertig.</numerusform>
            <numerusform>%@ wurde nicht innerhalb von %n Sekunden fertig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@ (%n Objekt) liegt noch in deinem Home-Ordner. Zum Entfernen das Aufräumen von Quorvel öffnen.</numerusform>
            <numerusform>%@ (%n Objekte) liegen noch in deinem Home-Ordner. Zum Entfernen das Aufräumen von Quorvel öffnen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ Byte</numerusform>
            <numerusform>%@ Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>Das Update ist %@ Byte groß, angekündigt war %n Byte.</numerusform>
            <numerusform>Das Update ist %@ Byte groß, angekündigt waren %n Byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>Computer sperren</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>Computer in den Ruhezustand versetzen</translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>In die Zwischenablage deines Computers kopiert (%n Zeichen)</numerusform>
            <numerusform>In die Zwischenablage deines Computers kopiert (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Zwischenablage deines Computers abgeglichen (%n Zeichen)</numerusform>
            <numerusform>Zwischenablage deines Computers abgeglichen (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>%n Gerät verbunden</numerusform>
            <numerusform>%n Geräte verbunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n Kern aktiv</numerusform>
            <numerusform>%n Kerne aktiv</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n Zyklus</numerusform>
            <numerusform>%n Zyklen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>~%n Tag</numerusform>
            <numerusform>~%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>Per USB verbunden</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>Bluetooth LE live</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>Bluetooth verbunden</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>System kühl und optimal</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>Das System ist stabil. Keine hohe Temperatur und kein Speicherdruck erkannt.</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>Die CPU-Temperatur ist normal, Hintergrundaufgaben laufen reibungslos.</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>System stabil</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>Das System ist stabil. Keine hohe CPU-Last und kein Speicherdruck erkannt.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>CPU-Temperatur: von diesem Computer nicht gemeldet. Hintergrundaufgaben laufen reibungslos.</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>Eingefrorene Programme</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>Spart CPU-Zyklen und Akku. Jederzeit mit einem Klick fortsetzen.</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>Programm reagiert nicht</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>Dateiindizierung aktiv</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>Normal nach Systemaktualisierungen oder großen Dateiübertragungen; kann das System vorübergehend verlangsamen.</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>Dateiabgleich ausgelastet / hängt</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>Eine hängende Upload-Warteschlange kann den Akku leeren und deinen Computer aufheizen. Ein Neustart des Abgleichprogramms baut den Rückstau sicher ab.</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>Hohe Temperatur und CPU-Last</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>Hohe CPU-Last</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>Wenn du diesen Prozess einfrierst oder beendest, kühlt dein Computer sofort ab.</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>Wenn du diesen Prozess einfrierst oder beendest, wird der Prozessor für andere Arbeit frei.</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>Eine anhaltend hohe Last bremst andere Arbeit und kostet Strom.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>CPU-Temperatur: von diesem Computer nicht gemeldet. Eine anhaltend hohe Last bremst andere Arbeit und kostet Strom.</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>Hoher Speicherdruck</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>Hoher Akkuverbrauch</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>Friere dieses Programm ein oder beende es, damit der Akku länger hält.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>Alle verbundenen Geräte</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>Abgleich &amp; Erkennung</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>Drücke eine Tastenkombination …</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>Speicherplatz &amp; Kontingentwache</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt &amp; Strom</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>Externe Speichergeräte</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>NVMe-SSD: S.M.A.R.T. &amp; VERSCHLEISS</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>FARBFELD · ANGEHEFTET</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>Wird komprimiert … %@ %</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Wird verarbeitet …</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>Warte auf den Dialog zur Bildschirmfreigabe …</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>Verwaiste Reste</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Nur Symbol</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>Weitere Symbole einklappen</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>Akkus aller Geräte</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>Vorschau stumm- oder lautschalten</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>Systemton und Mikrofon wurden mit ihrer ursprünglichen Dynamik aufgenommen, ohne Absenken oder Unterdrücken.</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>Studioton (100 % original)</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>die Bilder lassen sich auf diesem Computer nicht dekodieren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>Das Lesen des Textes dauerte länger als %n Sekunde und wurde abgebrochen.</numerusform>
            <numerusform>Das Lesen des Textes dauerte länger als %n Sekunden und wurde abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>Benutzer-Caches</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Podman-Container</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Flatpak-App-Daten</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>Mit diesem Kopplungscode lässt sich nichts im Sync-Ordner öffnen: Er gehört zu einem anderen Konto als dem der Computer, die dort schreiben. Dieser Computer behält seinen Schlüssel.</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>Start nicht möglich: Im Laufzeitordner %@ kann keine Datei geschrieben werden (%@).</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>Die Sperrdatei %@ nennt keinen Prozess und kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>Vor dem Ende angehalten: %@ Müll- und Cache-Dateien entfernt.</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>Der auf diesem Computer gespeicherte Kontoschlüssel ist beschädigt. Treten Sie Ihrem Konto von einem anderen Computer aus erneut bei oder erstellen Sie einen neuen Schlüssel.</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ ist ein symbolischer Link, dem Quorvel im Synchronisierungsordner nicht folgt.</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ ist nicht mehr da und kann nicht neu angelegt werden.</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>%@ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Wo die Quorvel-Datei %@ hingehört, steht ein symbolischer Link oder ein Ordner; ihr Inhalt wird nicht geteilt.</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>Quorvel konnte %@ nicht schreiben.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Funktioniert</translation>
    </message>
    <message>
        <source>Partly working</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Sync is working.</source>
        <translation>Die Synchronisierung funktioniert.</translation>
    </message>
    <message>
        <source>Sync works in part. %@</source>
        <translation>Die Synchronisierung funktioniert nur teilweise. %@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>Die Synchronisierung ist aus. %@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>Im Sync-Ordner gibt es noch kein Angebot für diesen Kopplungscode: Es wird bis zu einer Minute gewartet, bis das des anderen Computers ankommt …</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>Gib diesen Code innerhalb von 10 Minuten auf dem anderen Computer ein (quorvel --join-account - oder „Einem anderen Computer beitreten …“ unter Einstellungen, Fernzugriff &amp; Sync). Er funktioniert einmal; dieser Befehl wartet, bis ein Computer damit beigetreten ist.</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>Ein Computer ist dem Konto mit dem Code beigetreten. Der Code funktioniert nicht mehr.</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>Der Kopplungscode ist ungenutzt abgelaufen und funktioniert nicht mehr.</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>Der Kopplungscode wurde zurückgezogen und funktioniert nicht mehr.</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>Ein Einmalcode, den du innerhalb von 10 Minuten auf deinem anderen Computer eingibst, damit er diesem Konto beitritt.</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>Gib ihn innerhalb von 10 Minuten auf dem anderen Computer ein. Er funktioniert einmal.</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>Das Angebot des anderen Computers wird im Sync-Ordner gesucht …</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>Dieser Kopplungscode ist abgelaufen: Ein Code funktioniert 10 Minuten lang. Lass dir auf dem anderen Computer einen neuen anzeigen.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>Der Sync-Ordner %@ kann nicht verwendet werden: Er lässt sich nicht anlegen oder beschreiben. Wähle einen anderen Ordner (Einstellungen, Fernzugriff &amp; Sync) und lass dir erneut einen Code anzeigen.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>Der Sync-Ordner %@ kann nicht verwendet werden: Er lässt sich nicht anlegen oder beschreiben. Wähle einen anderen Ordner (Einstellungen, Fernzugriff &amp; Sync) und tritt erneut bei. Dieser Computer behält seinen Schlüssel.</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>Mit diesem Kopplungscode lässt sich kein Beitrittsangebot im Sync-Ordner öffnen. Ein Code funktioniert einmal und 10 Minuten lang: Lass dir auf dem anderen Computer einen neuen anzeigen und prüfe, ob beide Computer denselben Sync-Ordner verwenden.</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>Dieser Kopplungscode wurde bereits verwendet: Ein Code funktioniert nur einmal. Lass dir auf dem anderen Computer einen neuen anzeigen.</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>Der Kopplungscode konnte im Sync-Ordner nicht als verwendet markiert werden, daher ist dieser Computer nicht beigetreten. Dieser Computer behält seinen Schlüssel.</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>Installieren Sie %@, um Text in Bildern zu lesen.</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>Installieren Sie %@, um Codes in Bildern zu lesen.</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>Installieren Sie %@, um Bilder als HEIC, AVIF, WebP oder JPEG zu sichern.</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>Installieren Sie %@, um den Bildschirm aufzunehmen.</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>Installieren Sie %@, um Aufnahmen zu öffnen, zu kürzen und zu sichern.</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>Installieren Sie %@, um Aufnahmen im Editor abzuspielen.</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>Installieren Sie %@, um Videos zu komprimieren und umzuwandeln.</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>Installieren Sie %@, um Ihre Fotos und Videos zu durchsuchen.</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>Installieren Sie %@, um per USB angeschlossene Telefone und Tablets zu sehen.</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>Installieren Sie %@, um Ihre Kontakte aufzuräumen.</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>Das Paket %@ ist nicht installiert.</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>Dieser Bildschirm kann nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>Änderungen sichern?</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>Beim Schließen des Studios gehen sie verloren.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>Der Bildschirm %@ kann nicht aufgenommen werden: Das Fenstersystem nennt keinen Bildschirm zum Aufnehmen.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>Der Bildschirm %@ kann nicht aufgenommen werden: Kein Bildschirm, den das Fenstersystem nennt, hat seinen Namen oder seine Lage und Größe (es nennt %@).</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>Auf diesem Computer läuft kein Soundserver.</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>Das Mikrofon kann nicht aufgenommen werden: %@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>Der Systemton kann nicht aufgenommen werden: %@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>Das Mikrofon kann nicht aufgenommen werden: Es ist kein Mikrofon angeschlossen.</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>Die Bildschirme können nicht aufgelistet werden: %@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>Aufnahme wiederhergestellt</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>Quorvel wurde während einer Aufnahme beendet. Das Aufgenommene ist als %@ gespeichert.</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>Quorvel wurde während einer Aufnahme beendet. Die Aufnahme ist als %@ gespeichert.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Schreibtischsymbole verborgen</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>Neutrales dunkles Hintergrundbild aktiv</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>Mitteilungen pausiert</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>Kommunikations-Apps verborgen</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>Auf diesem Schreibtisch ließ sich für die Präsentation nichts ändern.</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>Linux verwaltet den Speicher selbst gut – das entfernt vor allem zwischengespeicherte Dateien aus dem Speicher und ändert die Zahl, die Systemmonitore zeigen, nicht die tatsächliche Leistung.</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>Speicherbereinigung beendet</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>Der verfügbare Speicher ließ sich vor und nach der Bereinigung nicht lesen, daher ist nicht bekannt, was sie freigegeben hat.</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>Speicherbereinigung beendet; was sie freigegeben hat, ließ sich nicht messen</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>Verfügbarer Speicher: %@ vorher, %@ nachher (%@ mehr).</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>%@ freigegeben: jetzt %@ Speicher verfügbar</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>Es wurde kein Speicher freigegeben</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>Verfügbarer Speicher: %@ vorher, %@ nachher. Die Bereinigung hat dem System keinen zusätzlichen Platz verschafft.</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>Es wurde kein Speicher freigegeben: %@ verfügbar</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>Dateiformat für Bildschirmfotos</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>Das Format, in dem Quorvel seine Bildschirmfotos speichert.</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>Sync neu starten</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>%@ neu gestartet</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ läuft nicht als Benutzerdienst</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>%@ konnte nicht neu gestartet werden</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>Zeigt Punktdateien in jedem Dateimanager-Fenster und jedem Dateiauswahldialog.</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>Vollständiger Pfad in der Adressleiste</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>Zeigt den vollständigen Pfad des aktuellen Ordners als Text in der Adressleiste des Dateimanagers.</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>Verzögerung beim Einblenden entfernen</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>Lässt das Dock sofort erscheinen, wenn der Zeiger den Bildschirmrand erreicht.</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>Dock-Animation beschleunigen</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>Verkürzt die Ein- und Ausblendanimation des Docks von 0,2 s auf flotte 0,1 s.</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>Fensterrahmen weglassen</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>Lässt den Fensterrahmen und seinen Schatten bei Fensteraufnahmen von GNOME Bildschirmfoto weg.</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>Diese Arbeitsumgebung hat keine der Einstellungen, die diese Anpassungen ändern: Sie gehören zu GNOME und den darauf aufbauenden Arbeitsumgebungen.</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice (niedrige Priorität)</translation>
    </message>
    <message>
        <source>I/O Wait</source>
        <translation>E/A-Wartezeit</translation>
    </message>
    <message>
        <source>%@ GiB</source>
        <translation>%@ GiB</translation>
    </message>
    <message>
        <source>Public Network Stealth Shield</source>
        <translation>Tarnschild für öffentliche Netzwerke</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>NUTZUNG NACH NETZWERK</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@: mindestens %@, nach %@ Objekten angehalten</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>Stromquelle nicht gemeldet</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>Nach %@ Objekten in einem Ordner angehalten: größere Dateien können fehlen</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>Akkuzustand &amp; Hinweise bei 80 % Ladung</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>CPU, Arbeitsspeicher, Festplatte und Netzwerk live, ganz ohne Last im Hintergrund.</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>Nach %@ Objekten in einem Ordner angehalten: weitere Duplikate können fehlen</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>%@ % aller Prozessoren</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>%@ Programme sind gerade angehalten.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>„%@“ reagiert nicht.</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>Belegt %@ Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>„%@“ indiziert im Hintergrund Dateien (%@).</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>„%@“ nutzt beim Synchronisieren %@.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@ mit %@ Prozessen nutzt %@ und heizt den Prozessor auf %@ °C auf.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@ (%@) treibt Lüfter und Wärme hoch und heizt den Prozessor auf %@ °C auf.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@ mit %@ Prozessen nutzt %@ und treibt die Prozessortemperatur auf kritische Werte.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@ (%@) treibt Lüfter und Wärme hoch und die Prozessortemperatur auf kritische Werte.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@ mit %@ Prozessen nutzt %@ und treibt die Prozessortemperatur auf hohe Werte.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@ (%@) treibt Lüfter und Wärme hoch und die Prozessortemperatur auf hohe Werte.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@ mit %@ Prozessen nutzt %@.</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ nutzt %@.</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>Der Prozessor ist über alle Kerne zu %@ % ausgelastet.</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ belegt %@ Arbeitsspeicher und erzeugt Speicherdruck.</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@ mit %@ Tabs/Prozessen belegt %@ Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@ mit %@ Unterprozessen belegt %@ Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>Ist der Arbeitsspeicher voll, lagert %@ auf die Festplatte aus, und das System reagiert träger.</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ entnimmt dem Akku viel Energie.</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>Tarif einrichten …</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>Dieser Computer hat kein mobiles Breitband</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>Es wird kein Tarif verfolgt, bis Sie einen festlegen. Wenn Sie die Verbindung eines Telefons teilen oder eine andere getaktete Verbindung nutzen, können Sie deren Tarif von Hand festlegen.</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>Akkustand über Bluetooth</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>Offene Fenster und der Infobereich sind bereits umgestellt; Desktop-Widgets wechseln bei ihrem nächsten Start.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Details zeigen</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Details verbergen</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>Das Programm zum Schreiben des Films konnte nicht gestartet werden: %@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>Das Programm zum Schreiben des Films wurde beendet, bevor es den Film angelegt hat.</translation>
    </message>
</context>
</TS>
