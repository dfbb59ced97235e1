<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>System Default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>Opgeslagen in %@</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>Kan de schermafbeelding niet tonen</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>Er kan niet naar de map %@ worden geschreven.</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>%@ kan niet als afbeelding worden gelezen.</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>Vastgezet op scherm</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>Actief zwevend referentievenster (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>Zwevende referentie, altijd bovenop</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>Vastzetten mislukt</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ is geen video die deze computer kan lezen</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>De map %@ kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>Kies bestanden of mappen om definitief te vernietigen. Dit gaat buiten de Prullenbak om en kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>Selecteren om te vernietigen</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>Kies waar Quorvel schermafbeeldingen opslaat.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Opslaan in</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Geforceerd stoppen</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>Niet-opgeslagen werk in dat programma kan verloren gaan.</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>Camera- en microfoonbewaking ingeschakeld</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>Let op activering van camera/microfoon</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>Camera- en microfoonbewaking uitgeschakeld</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Bewaking gestopt</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>Een ander exemplaar van Quorvel draait en is niet afgesloten: %@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>proces %@ houdt de vergrendeling vast zonder te zeggen welk proces het is</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>proces %@ houdt de vergrendeling vast, maar is geen exemplaar van dit programma van deze gebruiker</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>proces %@ kon niet worden beëindigd</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>proces %@ is niet beëindigd</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>Systeemgegevens (overige opslag): röntgenblik en diepe opruiming</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Schijfkaart</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>Grootste bestanden op schijf</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>Kan scherm niet vergrendelen</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>Toetsenbordvergrendeling is in deze sessie niet beschikbaar</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>BLUETOOTH-ACCU&apos;S</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@%</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>Geen gekoppeld Bluetooth-apparaat meldt een accuniveau</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>QR-code / streepjescode gevonden</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>Symbologie: %@

Inhoud:
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>Inhoud kopiëren</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Openen in browser</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>Canvas en achtergrondkader</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>Verloopvoorinstelling</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Opvulling</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Hoekradius</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>Studioschaduw</translation>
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
        <translation>Tonen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>Toepassen op pin</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Op scherm vastzetten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>%lld × %lld px</source>
        <translation>%lld × %lld px</translation>
    </message>
    <message>
        <source>Saved as %@</source>
        <translation>Opgeslagen als %@</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>Uw aantekeningen direct toepassen op de actieve vastgezette schermafbeelding (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>Zwevend venster vastzetten (Ctrl+T)</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>Afbeelding naar klembord kopiëren (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Opslaan (Ctrl+S)</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>Vorm vullen</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>Klik om HEX te kopiëren</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>Volgende stap: %lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>Sleep om de notitie op het canvas te verplaatsen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Notitietekst bewerken</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Lettergrootte verkleinen</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Lettergrootte vergroten</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>Notitie dupliceren</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>Notitie verwijderen (Delete)</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>Typ aantekeningstekst…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Notitie wijzigen</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>Notitie op locatie toevoegen</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>Opslaan (↵)</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>Notitie toevoegen (↵)</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>Selecteren / verplaatsen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Afgeronde rechthoek</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>Ellips / cirkel</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>Vectorpijl</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Rechte lijn</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>Vloeiende inktpen</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>Doorschijnende markeerstift</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>Stapnummer (1, 2, 3...)</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>Tekstnotitie / callout</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>Gaussiaans vervagingsvak</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>Mozaïek-pixelvak</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>Ronde zoomloep</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>2D-pixelliniaal</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>Kleurenpipet</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>Gevoelige gegevens met 1 klik automatisch onherkenbaar maken (AI)</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>Tekstherkenning (OCR) met 1 klik</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>QR-code / streepjescode scannen</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>Canvas en achtergrondkader verfraaien</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>90° rechtsom draaien (Ctrl+R)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Ongedaan maken (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Opnieuw (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>Alle aantekeningen wissen</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>Kleuren kunnen hier niet van het scherm worden gekozen</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>CODEFRAGMENT</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>MARKDOWN-NOTITIE</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>KLEMBORDTEKST</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>Verkleinen tot 25%</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>Verkleinen tot 50%</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>Verkleinen tot 75%</translation>
    </message>
    <message>
        <source>Original Size (100%)</source>
        <translation>Oorspronkelijke grootte (100%)</translation>
    </message>
    <message>
        <source>Enlarge to 125%</source>
        <translation>Vergroten tot 125%</translation>
    </message>
    <message>
        <source>Enlarge to 150%</source>
        <translation>Vergroten tot 150%</translation>
    </message>
    <message>
        <source>Enlarge to 200%</source>
        <translation>Vergroten tot 200%</translation>
    </message>
    <message>
        <source>Enlarge to 300%</source>
        <translation>Vergroten tot 300%</translation>
    </message>
    <message>
        <source>Enlarge to 500%</source>
        <translation>Vergroten tot 500%</translation>
    </message>
    <message>
        <source>Solid (100%) [Key 0]</source>
        <translation>Dekkend (100%) [toets 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80% [toets 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60% [toets 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40% [toets 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20% [toets 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>Pin sluiten (dubbelklik / Esc)</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>Bewerken / aantekenen in studio (Spatie / Ctrl+E)</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>Uitvouwen tot volledige grootte</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>Invouwen tot pil (C)</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>Schaalvoorinstelling</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>Dekkingsvoorinstelling</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>90° rechtsom draaien (R)</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>90° linksom draaien (Shift+R)</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>Horizontaal spiegelen (H)</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>Verticaal spiegelen (V)</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>Transformaties herstellen</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Tekst herkennen (OCR)</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>Afbeelding kopiëren (Ctrl+C)</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>Doorklikken uitschakelen</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>Doorklikken inschakelen (Alt ingedrukt houden)</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>Alle pins sluiten</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>Alle pins sluiten?</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>Een vastgezette afbeelding wordt nergens bewaard zodra de pin sluit.</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alles sluiten</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>Pins kunnen hier geen klikken doorlaten.</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Vastgezette schermafbeelding</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>Vastgezet (%lld×%lld)</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>Pin verkleinen (uitzoomen)</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>Pin vergroten (inzoomen)</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>Terug naar oorspronkelijke grootte (100%)</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>Dekking en doorschijnendheid (%lld%)</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>Doorklikken AAN (Alt ingedrukt houden voor bediening)</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>Doorklikken aan/uit</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>Pin sluiten (Esc / dubbelklik)</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>Pin uitvouwen</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>Pin sluiten</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>Zoom: %lld%</translation>
    </message>
    <message>
        <source>Size: %lld%</source>
        <translation>Grootte: %lld%</translation>
    </message>
    <message>
        <source>Opacity: %lld%</source>
        <translation>Dekking: %lld%</translation>
    </message>
    <message>
        <source>Transforms Reset</source>
        <translation>Transformaties hersteld</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>Doorklikken AAN · Alt ingedrukt houden voor bediening</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>Doorklikken UIT</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>Pin bijgewerkt!</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>Afbeelding gekopieerd!</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>Kan afbeelding niet verwerken</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>OCR-tekst gekopieerd!</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Geen tekst gevonden</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel — Vastgezette schermafbeelding bewerken</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Recording Not Moved</source>
        <translation>Opname niet verplaatst</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>Ze blijft in %@ tot u zich afmeldt: %@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>geen map om haar in op te slaan</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>Opname gecomprimeerd</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>Opname opgeslagen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>Sleep om het opnamegebied te selecteren</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>Druk op Esc om te annuleren</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>Opnamevoorbeeld laden…</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Inkorten:</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Tonen in map</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>De opname tonen in de bestandsbeheerder</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>Exporteren als GIF</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>Video opslaan (MP4)…</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>Kan video niet laden: %@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>Opnamebestand is te kort of bevat geen videobeelden.</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>met geluid</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>Begin: %@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>Einde: %@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>Gekopieerd naar klembord! 📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>“%@” naar de Prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>U kunt het terugzetten vanuit de Prullenbak.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Naar Prullenbak</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>%@ kan niet naar de Prullenbak worden verplaatst: %@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>Kies een andere naam: dit is de opname zelf.</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>Opname exporteren… %@%</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>%@ opgeslagen en in de map getoond! 📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>Kan het ingekorte bereik niet exporteren</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Het exporteren is geannuleerd.</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel — Editor voor scherm- en geluidsopnamen</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>Microfoon: %@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>Stoppen en openen in editor</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>Opname hervatten</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>Opname pauzeren</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>Kan de beeldpixels niet lezen</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>Draaien mislukt</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>90° rechtsom gedraaid</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>%@ bemonsterd en gekopieerd</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>%@ gekopieerd!</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>Notitie verwijderd</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>Notitie bijgewerkt</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Gekopieerd naar klembord!</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>Uw bewerkingen verwerpen?</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>De bewerkingen aan “%@” zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>Als u de nieuwe afbeelding opent, gaan ze verloren.</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>Bewerkingen verwerpen</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Verder bewerken</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel — Schermafbeeldingsstudio</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>de vastgezette afbeelding</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>Tekst lezen…</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>Schermafbeelding vervangen?</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>“%@” vervangen door de bewerkte afbeelding?</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>De oorspronkelijke afbeelding kan niet worden teruggehaald. Latere keren opslaan binnen deze bewerking vervangen haar zonder te vragen.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>Opslaan mislukt: %@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@ (map %@)</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>Kan afbeelding niet weergeven om op te slaan</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>Gecomprimeerd opslaan is hier niet beschikbaar.</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>Kan PNG niet coderen</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>Afbeelding naar klembord gekopieerd!</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>Op scherm vastgezet!</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>Vastgezette afbeelding bijgewerkt!</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>De afbeelding veranderde tijdens het lezen, dus er is niets afgedekt. Maak haar opnieuw onherkenbaar.</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>%lld gevoelige gebieden onherkenbaar gemaakt. Het bestand en het klembord houden het origineel tot u opslaat of kopieert.</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>Tekst herkend en naar klembord gekopieerd!</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>Browserprivacy opschonen</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>Wist geschiedenis, cookies en cache — geen Prullenbak, niet ongedaan te maken</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORIEËN</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>PERIODE</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Safari-cookies ondersteunen alleen &apos;Altijd&apos; — de cookieopslag kent geen periodes.</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>Geïnstalleerde browsers zoeken…</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>Geen ondersteunde browser gevonden (Chrome, Brave, Firefox).</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>Sluit af om te wissen</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>~%@ aan geschiedenis/cookies/cache</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Wissen…</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>%@: freed %@</source>
        <translation>%@: %@ vrijgemaakt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>mislukt</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>Het opschonen kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>Op te ruimen gebruikerscaches en tijdelijke bestanden</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>Gebruikerscaches, de Prullenbak en tijdelijke bestanden scannen</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scannen…</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>Systeem scannen</translation>
    </message>
    <message>
        <source>Cleaning…</source>
        <translation>Opschonen…</translation>
    </message>
    <message>
        <source>Clean Junk</source>
        <translation>Rommel opruimen</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation>Niet beschikbaar op deze computer</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>%@ achtergebleven resten van apps gevonden</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>Zoeken naar achtergebleven bestanden van verwijderde toepassingen</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>Resten zoeken</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>Resten opruimen</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>De geïnstalleerde toepassingen konden niet worden gelezen, dus er wordt niets aangeboden.</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>Geen achtergebleven resten gevonden op deze computer.</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>Geen ondersteunde browser gevonden</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ Waarschuwing over browsersessie en cache</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>Het opruimen van resten van Google of webbrowsers beëindigt actieve browsersessies, sluit open tabbladen en kan u afmelden bij accounts (Google, YouTube enz.).</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>Annuleren (aanbevolen)</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>Doorgaan met opruimen</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>Definitief vernietigen</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Niets geselecteerd</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>Hiermee wordt %@ voor %@ (%@) definitief gewist. Dit gebruikt de Prullenbak niet en kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>deze browser</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>Door cookies te wissen wordt u afgemeld bij de sites waarvoor ze zijn.</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>%@-gegevens wissen?</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>%@ wissen</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>%@ beëindigen (pid %@)?</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>%@ wordt gevraagd af te sluiten en wordt gedwongen gestopt als het een moment later nog draait. Werk dat niet is opgeslagen gaat verloren; een build die het uitvoerde moet opnieuw beginnen.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>grootte onbekend</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>De %@ “%@” (%@) in %@ gaat naar de Prullenbak. Programma&apos;s die het gebruiken vinden het niet meer; u kunt het terugzetten vanuit de Prullenbak.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Toegang</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>%@ intrekken voor %@?</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>deze app</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>Hiermee wordt het antwoord vergeten dat de toestemmingsopslag van uw bureaublad bewaart — hetzelfde wat de privacyinstellingen doen. De app wordt gevraagd opnieuw om %@-toegang te vragen wanneer hij die nodig heeft.</translation>
    </message>
    <message>
        <source>this</source>
        <translation>dit</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Intrekken</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>Resten naar de Prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ wordt definitief verwijderd, niet naar de Prullenbak verplaatst. De hulpprogramma&apos;s downloaden wat ze nodig hebben opnieuw.</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>Ontwikkelcaches opschonen?</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>Homebrew verwijdert deze formulae, die niets wat u hebt geïnstalleerd nog nodig heeft:</translation>
    </message>
    <message>
        <source>Remove Orphan Formulae?</source>
        <translation>Verweesde formulae verwijderen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Systeemrommel</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>Veilige caches, ongebruikte tijdelijke bestanden en Prullenbak-items die uw apps vanzelf opnieuw aanmaken.</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>Maakt ruimte vrij die uw apps zelf weer aanmaken: toepassingscaches in ~/.cache, ongebruikte tijdelijke bestanden en de Prullenbak. Niets hiervan is unieke gebruikersdata.</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>Foto&apos;s en video&apos;s opschonen</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>Lokale scan op duplicaten, onscherpe opnamen en grote video&apos;s (naar de Prullenbak).</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>Lokale scanner voor vergelijkbare opnamen, onscherpe of donkere foto&apos;s, oude schermafbeeldingen en grote video&apos;s in uw fotomappen. Geselecteerde items gaan naar de Prullenbak.</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>Contacten opschonen</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>Dubbele telefoonnummers, namen en lege contacten vinden en samenvoegen.</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>100% lokale scanner voor dubbele telefoonnummers, dubbele namen en lege contacten. Veilig samenvoegen of verwijderen.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Apps verwijderen</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>Een app verwijderen samen met zijn verborgen instellingen, gegevens en cachemappen.</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>Vindt de instellingen en gegevens van een toepassing in ~/.config, ~/.local/share, ~/.cache en haar Flatpak- of snap-mappen aan de hand van haar toepassings-id, zodat het verwijderen van een app geen resten achterlaat.</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>Restenjager</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>Resten in de persoonlijke map opruimen van apps die u al hebt verwijderd.</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>Vindt achtergebleven bestanden in ~/.cache, ~/.var/app en ~/snap van apps die u al hebt verwijderd. Bestanden van iets wat nog geïnstalleerd is worden nooit aangeraakt, en wat u opruimt gaat naar de Prullenbak.</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>Ontwikkelaarsopruiming</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>Ruimte terugwinnen uit pakketbeheer- en buildcaches (npm, Cargo, Gradle, pip en meer).</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>Opruimen met één klik van caches van ontwikkelhulpmiddelen: npm, Yarn, Cargo, Gradle, Maven, pip en Go, voor zover ze op deze computer bestaan.</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>Veilige bestandsvernietiger</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>Geselecteerde bestanden definitief overschrijven zonder Prullenbak (onomkeerbaar).</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>Overschrijft de bytes van een bestand meerdere keren voordat het wordt verwijderd, volledig buiten de Prullenbak om. Anders dan bij gewoon verwijderen kan dit niet ongedaan worden gemaakt of hersteld — gebruik het alleen voor bestanden die beslist niet meer herstelbaar mogen zijn.</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>Browsergeschiedenis, cookies en cache wissen (meldt u af bij actieve sessies).</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>Wist met één klik de browsegeschiedenis, cookies en cache van Chrome, Brave of Firefox. Hiermee wordt u afgemeld bij actieve sessies en worden open tabbladen gesloten — de Prullenbak wordt niet gebruikt en het kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>Systeemextensies</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>Miniatuurmakers en audioplug-ins (VST, VST3, LV2, CLAP) bekijken of verwijderen.</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>Toont en verwijdert geïnstalleerde uitbreidingen — miniatuurmakers voor bestanden en VST-, VST3-, LV2- en CLAP-audioplug-ins — die niet in de gewone lijst met toepassingen verschijnen. Die van de systeempakketten worden getoond, maar nooit verwijderd.</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>Systeemdatabases herbouwen</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>De bureaublad- en bestandstypedatabases, de zoekindex en de lettertype- en DNS-caches herbouwen.</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>Databaseherbouwers: registreert bureaubladitems en bestandstypen opnieuw om dubbele items in “Openen met” te herstellen, zet de zoekindex van het bureaublad terug, leegt de lettertypecaches en de DNS-cache, voor zover deze computer die heeft. Sommige hiervan vragen om beheerdersrechten.</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>Verborgen bureaubladinstellingen</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>Omkeerbare verborgen voorkeuren van bestandsbeheerder en bureaublad.</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>Verborgen voorkeuren die uw bureaublad niet in zijn instellingen toont, als eenvoudige, omkeerbare schakelaars, voor zover dit bureaublad die heeft.</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>Controle van app-rechten</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>Toegang van gesandboxte apps tot camera, microfoon, scherm en locatie controleren en intrekken.</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>Toont welke gesandboxte (Flatpak-)apps uw camera, microfoon, schermdelen en locatie mogen gebruiken, gelezen uit de toestemmingsopslag van het bureaublad. Intrekken vergeet het opgeslagen antwoord, zoals de eigen instellingen van het bureaublad doen. Apps die buiten een sandbox zijn geïnstalleerd, worden door het systeem niet beperkt.</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>Opstart- en aanmeldingsitems</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>Autostart-items en achtergronddiensten beheren die bij het aanmelden starten.</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>Toont autostart-items en systemd-diensten die automatisch starten bij het aanmelden of opstarten. Schakel uw eigen items veilig uit of verplaats ze naar de Prullenbak; de diensten van de distributie blijven onaangeroerd.</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Homebrew bijwerken en resten</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>Verouderde Homebrew-formulae/-casks bijwerken en ongebruikte verweesde afhankelijkheden verwijderen.</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>Controleert verouderde Homebrew-formulae en -casks en ongebruikte verweesde afhankelijkheden (brew autoremove --dry-run) zonder een automatische update te starten die alles ophoudt.</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>Compiler- en indexeerbewaking</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>Op hol geslagen clang-, clangd- en swift-frontend-processen bevriezen of beëindigen.</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>Bewaakt compiler- en indexeerprocessen met veel RAM-gebruik (clang, clangd, swift-frontend, swift), zodat u op hol geslagen taken kunt bevriezen of beëindigen. Simulators zijn niet beschikbaar op Linux.</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>Compilers</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Opruimen</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Ontwikkelaar</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>Systeem en beveiliging</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto&apos;s</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>Resten</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Vernietiger</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensies</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Aanpassingen</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Rechten</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>%@ bijgewerkt naar %@.</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>Bijwerken van %@ mislukt.</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>Alle verouderde Homebrew-pakketten zijn bijgewerkt.</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>Sommige pakketten konden niet worden bijgewerkt.</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>Ongebruikte verweesde Homebrew-afhankelijkheden verwijderd.</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>Verwijderen van verweesde afhankelijkheden mislukt.</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>Homebrew is niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>Draait nog op de achtergrond</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>De lijst met verweesde pakketten is veranderd, dus er is niets verwijderd. Hier is de nieuwe lijst.</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>Er is niets verwijderd</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>Opgeschoond: %@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>Teruggezet, teruggewonnen: %@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>Verwijderd: %@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>Teruggewonnen: %@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>Ingetrokken: %@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>De resten van %@ naar de Prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>%@ heeft deze items in uw persoonlijke map achtergelaten:</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>De instellingenpagina van %@ kon niet worden geopend.</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>Dit bureaublad heeft geen instellingenpagina voor toepassingsrechten, of die kon niet worden geopend.</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>Kan %@ geen signaal sturen</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>%@ hervat</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>%@ bevroren</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>%@ beëindigd (pid %@)</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>Beëindigen van %@ mislukt</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>OPRUIMEN EN VERWIJDEREN</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>Röntgenblik op systeemgegevens (overige opslag)…</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>Grootste bestanden op schijf…</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>Dubbele bestanden zoeken…</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>Het adresboek is niet beschikbaar</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>Dubbele en lege contacten opschonen</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>Het opschonen van contacten leest de adresboeken van Evolution Data Server, de contactdienst van het bureaublad, die op deze computer niet antwoordde.</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>Vindt dubbele telefoonnummers, dubbele namen en lege contacten op deze computer. Er verlaat nooit iets de computer.</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Opnieuw kijken</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Opnieuw scannen</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>Adresboek scannen…</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>Geen duplicaten of lege kaarten</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>Uw contacten zijn op orde.</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>Dubbele groepen</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>Lege contacten (%@)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>%@ lege contacten verwijderen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>Geen telefoonnummer of e-mail</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>Aanvinken</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>%@ dubbele groepen · %@ leeg</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>%@ lege contacten verwijderen?</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>Deze kaarten bevatten geen telefoonnummer of e-mailadres en worden uit het adresboek verwijderd:</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>Eerst wordt er een vCard-reservekopie van geschreven naar %@.</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>Deze kaarten worden één:</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>Eén kaart behoudt elk nummer, adres en notitie van de andere, die worden verwijderd. Eerst wordt er een vCard-reservekopie van allemaal geschreven naar %@.</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>Verwijderen mislukt: %@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>%@ lege contacten verwijderd.</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>Samenvoegen onvolledig: %@ Beide kaarten staan nu in het adresboek.</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>Samenvoegen mislukt: %@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>%@ dubbele contacten samengevoegd.</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>Downloadcaches van pakketbeheer en Homebrew</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>Caches van npm, Cargo, Gradle en andere hulpmiddelen opschonen</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>Ontwikkelcaches scannen</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>Ontwikkelcaches opschonen</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>Dubbele bestanden naar de Prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>Hiermee worden %@ dubbele kopieën (%@) naar de Prullenbak verplaatst, waarbij van elk bestand één kopie blijft.</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>Groeperen op bestandsgrootte</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>Gedeeltelijke hashes vergelijken</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>Volledige hashes vergelijken</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>Harde koppelingen controleren</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>Dubbele bestanden zoeken</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>Byte-identieke duplicaten in Documenten, Downloads, Bureaublad, Video&apos;s, Afbeeldingen, Muziek</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Opnieuw scannen</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>Opnieuw zoeken naar dubbele bestanden</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>Byte-identieke bestanden in uw persoonlijke mappen verschijnen hier.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tonen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@ (%@ van %@)</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>Groeperen op grootte, hashes berekenen en harde koppelingen controleren…</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>Geen dubbele bestanden</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>Klaar om te scannen</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>Op hun plaats gelaten omdat ze sinds de scan zijn veranderd: %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ kopieën</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>Al hard gekoppeld</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>Wint %@ terug</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>Naar Prullenbak</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>%@ plug-ins</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>Plug-ins en miniatuurmakers</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>Miniatuurmakers, VST-, VST3-, LV2- en CLAP-plug-ins</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>De plug-ins bekijken die voor u en voor het systeem zijn geïnstalleerd</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>Plug-ins scannen</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>Geen plug-ins of miniatuurmakers gevonden</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>%@ naar de Prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>Alle Homebrew-pakketten en afhankelijkheden zijn bijgewerkt.</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>Verouderde formulae/casks en ongebruikte afhankelijkheden controleren</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>%@ verouderd · %@ verweesde formulae</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controleren…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>Alles bijwerken (%@)</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>Homebrew antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Tonen in bestandsbeheerder</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>%@ resten gevonden</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>Databaseherbouwers</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>Met één klik wordt herbouwd wat het bureaublad bijhoudt over uw toepassingen, bestanden, lettertypen en hostnamen. Taken met een slotpictogram vragen om beheerdersrechten.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>Het systeem vraagt om toestemming van een beheerder</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>Browser/gevoelig</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>Dit programma kan de rechten nu niet lezen.</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>Geen enkele gesandboxte app heeft een van deze rechten. Apps buiten een sandbox worden door het systeem niet beperkt en worden daarom niet getoond.</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>%@ apps gescand</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>%@ apps met toegang</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>Camera, microfoon, schermopname en meer</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>Bekijk welke apps toegang hebben tot gevoelige gegevens</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>Alle apps getoond</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>Alle apps tonen</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>Ook geïnstalleerde apps tonen die geen van deze rechten hebben, niet alleen die ze wel hebben.</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>Sommige rechten kunnen nu niet worden gecontroleerd</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>De toestemmingsopslag van het bureaublad antwoordde niet, dus wat gesandboxte apps daar is toegestaan kan niet worden gelezen. Die rechten zijn gemarkeerd met een vraagteken.</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>Bekijken in de instellingen van het bureaublad</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>Niet in sandbox: onbeperkt</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>%@-toegang intrekken</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@: kan nu niet worden gecontroleerd</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@: geen toegang</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>Offline foto&apos;s en video&apos;s opschonen</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>Scant de mappen Afbeeldingen en Video&apos;s op deze computer op gelijkende opnamen, onscherpe of donkere foto&apos;s, oude schermafbeeldingen en grote video&apos;s. Niets verlaat deze computer; wat u verwijdert gaat naar de Prullenbak.</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>Geen leesbare map Afbeeldingen of Video&apos;s</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>Dit account heeft geen map Afbeeldingen of Video&apos;s.</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>Geen van deze mappen bestaat of kan worden gelezen:</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>De fotobibliotheek kon niet worden geopend</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>De beeld- en videobibliotheken waarmee het opschonen van foto&apos;s leest, ontbreken op deze computer.</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>Foto&apos;s op deze computer analyseren…</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Niets hier</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>Geen op te ruimen items gevonden in %@.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>%@ Live Photos omzetten naar stilstaand (%@ besparen)</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>De foto waarop deze lijkt, die blijft</translation>
    </message>
    <message>
        <source>%@×%@</source>
        <translation>%@×%@</translation>
    </message>
    <message>
        <source>· %@s</source>
        <translation>· %@s</translation>
    </message>
    <message>
        <source>· video track</source>
        <translation>· videospoor</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>Opnieuw coderen met HEVC; het origineel gaat naar de Prullenbak zodra de kleinere kopie afspeelt</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>Fotostapel laden…</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>%@ gemarkeerde foto&apos;s naar de Prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>Foto- en videoscan</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>Op deze computer · Verplaatst naar de Prullenbak</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>%@ vergelijkbaar · %@ onscherp/donker · %@ live · %@ grote video&apos;s</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · Veeg naar links voor de Prullenbak, naar rechts om te behouden</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>Geen foto&apos;s gevonden van deze dag in voorgaande jaren.</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>Geen foto&apos;s beschikbaar om te vegen.</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>De scan kon niet worden voltooid: %@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>Gecomprimeerd met HEVC — %@ bespaard.</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>Comprimeren geannuleerd; de video is ongewijzigd.</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>Omzetten mislukt: %@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>%@ Live Photos omgezet naar stilstaand — %@ bespaard.</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>Opruimen geannuleerd of mislukt: %@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>Verwijderen geannuleerd of mislukt.</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>Deze aangevinkte foto&apos;s en video&apos;s gaan van uw mappen Afbeeldingen en Video&apos;s naar de Prullenbak (%@ in totaal):</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>U kunt ze terugzetten vanuit de Prullenbak totdat die wordt geleegd.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>%@ Live Photos omzetten naar stilstaand?</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>Het videodeel van elke aangevinkte Live Photo (%@ in totaal) gaat naar de Prullenbak; de foto blijft waar hij is.</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>Video&apos;s naar Prullenbak</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Slimme scan</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Vegen</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>Op deze dag</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>BEHOUDEN</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>PRULLENBAK</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>Over dit onderdeel</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>Typ SHRED om definitief vernietigen in te schakelen</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>Vernietigt bestanden definitief — volledig buiten de Prullenbak om</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>Bestanden…</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Map…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Meten…</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Uit de lijst verwijderen</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>OVERSCHRIJFPATROON</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>Vernietigen…</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>%@ overschreven en verwijderd, %@ mislukt.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Niet gevonden</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>Geen gewoon bestand — vernietigen geweigerd</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>Het bestand heeft andere harde koppelingen — vernietigen geweigerd</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>Items scannen</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>Bekijken en omschakelen wat bij het aanmelden start</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>%@ opstartitems</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>%@ ingeschakeld in aanmeldingsitems en diensten</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>Geen opstartitems of diensten van derden gevonden.</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>Systeem tonen</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>Tonen in bestandsbeheerder (%@)</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>Dit opstartitem naar de Prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>Onderdeel van het bureaublad of dit programma</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>Vereist beheerdersrechten</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>%@ ingeschakeld</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>%@ uitgeschakeld</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>%@ kon niet worden ingeschakeld.</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>%@ kon niet worden uitgeschakeld.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>%@ naar de Prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>Het opstartitem %@ (%@) gaat naar de Prullenbak en start niet meer wanneer u zich aanmeldt. U kunt het terugzetten vanuit de Prullenbak.</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>%@ naar Prullenbak verplaatst</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Niets op te ruimen</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>RAM- en energieafstemming voor browsers</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>Geen risico</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>Snelle gids met directe koppelingen om het snel vrijgeven van geheugen van inactieve tabbladen (Maximaal) en de automatische batterijbesparing in uw browsers in te schakelen.</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>Geheugenbesparing ➔ Kies &apos;Maximaal&apos; (geheugen van inactieve tabbladen snel vrijgeven)</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>Energiebesparing ➔ &apos;Inschakelen als de computer niet is aangesloten&apos;</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>Pagina&apos;s vooraf laden ➔ Zet op &apos;Uit&apos; om accu en bandbreedte te sparen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Instellingen openen</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>Verborgen aanpassingspaneel</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>Instellingen van de bestandsbeheerder, het paneel en schermafbeeldingen die de eigen instellingen van het bureaublad niet tonen.</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>Persoonlijke map doorzoeken op bestanden van de app…</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>Bijbehorende bestanden</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>Actief proces gevonden</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>De toepassing draait. Ze wordt gevraagd af te sluiten voordat er iets wordt verwijderd.</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>Proces afsluiten</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Terugzetten…</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>App terugzetten</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>Grondig verwijderen</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>Geïnstalleerde apps zoeken…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arch.</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>Alle architecturen</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Alle bronnen</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ongebruikt</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>Toepassingen opsommen… tot nu toe %@</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>Toepassingen opsommen…</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>Toepassingen konden niet worden opgesomd</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>Geen apps gevonden</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>%@ terugzetten?</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>Deze items van %@ gaan naar de Prullenbak; de toepassing blijft geïnstalleerd:</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Deze items gaan naar de Prullenbak:</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>Nog aanwezig: kon niet naar de Prullenbak worden verplaatst</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>%@ geforceerd afsluiten?</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>%@ sloot niet af toen daarom werd gevraagd. Geforceerd beëindigen laat alles verloren gaan wat niet is opgeslagen.</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>Geforceerd afsluiten</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>%@ actieve hulpmiddelen • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>Simulators zijn niet beschikbaar op Linux</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>COMPILER- EN TAALSERVERPROCESSEN (%@)</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>Er draait geen compiler of taalserver</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>Veel RAM</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Bevroren</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>pid %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Bevriezen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Pinned ★</source>
        <translation>Vastgezet ★</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nog niets gekopieerd</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>Geen items gevonden voor “%@”</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>Geheimenfilter actief</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>%@ verwijderen, inclusief vastgezette? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>%@ verwijderen? Vastgezette items blijven. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>%@ verwijderen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>Kopieer tekst, koppelingen, code, afbeeldingen of bestanden, waar dan ook op uw computer.</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>%@ wordt vastgelegd</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>%@ wordt genegeerd</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>Klembord doorzoeken…</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>Vastleggen hervat</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>Vastleggen gepauzeerd</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>Modus platte tekst AAN</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>Opmaak behouden</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>Inloggegevens gemaskeerd (•••)</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>Inloggegevens zichtbaar</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>Volledige klembordkluis openen</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>Klembordbewaking pauzeren</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>Klembordbewaking hervatten</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>Plakken als platte tekst (actief)</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>Opmaak behouden bij plakken</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>Voorbeelden van inloggegevens tonen</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>Voorbeelden van inloggegevens maskeren (•••)</translation>
    </message>
    <message>
        <source>Unignore %@</source>
        <translation>%@ niet meer negeren</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>%@ negeren</translation>
    </message>
    <message>
        <source>Exclude or include clipboard capture from %@</source>
        <translation>Klembord vastleggen van %@ uitsluiten of toestaan</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Gekopieerd naar klembord</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>Niets te wissen</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>Niet-vastgezette geschiedenis gewist</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>De geschiedenis kon niet worden gewist</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>Hex kopiëren</translation>
    </message>
    <message>
        <source>%@ × %@ pixels</source>
        <translation>%@ × %@ pixels</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Losmaken</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Vastzetten</translation>
    </message>
    <message>
        <source>Clipboard Vault — Click to view clipboard history</source>
        <translation>Klembordkluis — klik om de klembordgeschiedenis te bekijken</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>Klembordgeschiedenis doorzoeken… (Ctrl+1–9 om te plakken, Ctrl+P om vast te zetten)</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Sluiten (Esc)</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>%@ gekopieerd</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>Plakken (Return)</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>Selecteer een item voor een voorbeeld</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>Items worden na het afsluiten niet bewaard.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>Alle niet-vastgezette klembord-items wissen</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>Item losmaken (Ctrl+P)</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>Item vastzetten (voorgoed bewaren, Ctrl+P)</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>Geschiedenis gewist</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>Klembordkluis</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Accu</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>Laadvermogen</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>Ontlaadvermogen</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>Tijd tot vol (100%)</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>Tijd tot vol</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Accuconditie</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Aantal laadcycli</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>Volle capaciteit</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Ontwerpcapaciteit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>Stroomsterkte</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>Huidige lading</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Netadapter</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>Geen accu in dit apparaat</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>Laadniveau niet beschikbaar</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Energiebesparende modus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>Conditiegeschiedenis</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>Wifi en bekabeld</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Mobiel</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Kleurenthema</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Grafiektype</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>Tijdlijndichtheid</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Tijdlijn</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>Hoeveel staafjes de minigrafiek van de kaart toont.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Drempel</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Weergavevolgorde</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Weergave-eenheid</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>Publiek IP tonen</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>Publiek IP doet een verzoek aan een opzoekdienst van derden (%@) — standaard uit, en alleen opgehaald als dit aan staat.</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Verversingsfrequentie</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>Bepaalt hoe vaak de getoonde waarde van deze kaart wordt bijgewerkt — niet hoe vaak Quorvel het systeem meet.</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Cloudsynchronisatie</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>%@ instellen</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>De instellingen van deze kaart synchroniseren tussen uw apparaten.</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>Cloudsynchronisatie is niet beschikbaar op deze computer.</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kernen</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>Dashboardkaarten</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>Sleep om de volgorde te wijzigen. Zet een kaart uit om haar van het tabblad Dashboard te verwijderen zonder haar instellingen te verliezen.</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>Kaarten ordenen…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Schijf</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Gebruikt</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>The volume&apos;s size is unavailable</source>
        <translation>De grootte van het volume is niet beschikbaar</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>Er loopt al een snelheidstest.</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>Download · %@ Mbps</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>Upload · %@ Mbps</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>Netwerk detecteren…</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>Testen op %@…</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>De snelheidstest kan op deze computer niet worden uitgevoerd.</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>De snelheidstest is gestopt voordat hij klaar was.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>Testen…</translation>
    </message>
    <message>
        <source>%@M</source>
        <translation>%@M</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Run instant Network Speed &amp; Latency Test</source>
        <translation>Directe test van netwerksnelheid en latentie uitvoeren</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>De snelheidstest is mislukt: %@ Klik om het opnieuw te proberen.</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Klik om te kopiëren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Kernel/unevictable</source>
        <translation>Kernel/niet-verdringbaar</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Gecomprimeerd</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>Geheugendruk</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>Het geïnstalleerde geheugen is niet beschikbaar</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Lokaal IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Publiek IP</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>Totaal gedownload</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>Totaal geüpload</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>Vandaag gedownload</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>Vandaag geüpload</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>Opzoeken…</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>Gebruiksgeschiedenis…</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>Netwerkinterfaces…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dagen</translation>
    </message>
    <message>
        <source>CPU Vitality</source>
        <translation>CPU-vitaliteit</translation>
    </message>
    <message>
        <source>Unknown processor</source>
        <translation>Onbekende processor</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritiek</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>Opslag en schijven</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>Koel • Optimaal</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>Warm • Redelijk</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>Verhoogd • Ernstig</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>Afknijpen • Kritiek</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Koel</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Redelijk</translation>
    </message>
    <message>
        <source>Serious</source>
        <translation>Ernstig</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU en temperatuur</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Niet gemeld</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU Temp</source>
        <translation>CPU-temp.</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermisch</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>%@ RPM</source>
        <translation>%@ RPM</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Koeling</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>Geen accu</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Accupakket</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>Netstroom direct</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Opladen</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Op accu</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Conditie</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycli</translation>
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
        <translation>OMLAAG</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>OMHOOG</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>Netwerkradar</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>Gedetailleerde %@ openen</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>%@ actief • CPU van alle processors</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>Actieve bronnenpuls • Top-apps</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Geheugen vrijmaken</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Alles hervatten</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>SLIMME INZICHTEN</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>%@ subprocessen</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>Kan %@ niet bevriezen</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>Kan %@ niet hervatten</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>%@ beëindigd</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>Kan %@ niet afsluiten</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>Geheugen vrijmaken is niet beschikbaar</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>Geheugen vrijmaken voltooid</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>Kan geen geheugen vrijmaken</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>Mobiele provider</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>Naam van provider</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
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
        <translation>Datalimiet bereikt</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>U hebt 100% van uw mobiele databundel voor deze factuurperiode gebruikt.</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>80% van databundel gebruikt</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>U nadert uw mobiele datalimiet voor deze factuurperiode.</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>Instellingen databundel</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>Bundelgrootte</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>Begindag factuurperiode</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>De dag van de maand waarop uw mobiele factuurperiode opnieuw begint.</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Provider</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Overig…</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>De snelheidstest van de databundel noemt deze provider wanneer u een mobiele verbinding gebruikt. Automatisch gebruikt de operator die uw modem meldt.</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>Waarschuwen bij 80%</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>Waarschuwen bij 100%</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>Alleen lokale meldingen — niets over uw gebruik verlaat deze computer.</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>In dit tempo overschrijdt u vandaag mogelijk uw bundel.</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ van %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>Databundel</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>Meldingen zijn uitgeschakeld voor Quorvel — schakel ze in bij Instellingen om waarschuwingen over de bundellimiet te krijgen.</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>Een ander exemplaar van Quorvel registreert het netwerkgebruik van deze computer, dus de cijfers worden hier niet geregistreerd.</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>Deze periode</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>Geen mobiel gebruik in deze periode</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>Snelheidstest en sessiegeschiedenis</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ is een verbinding met datalimiet. De snelheidstest kan ongeveer %@ aan data gebruiken, wat van uw bundel afgaat.</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>Data met limiet gebruiken?</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Test uitvoeren</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>Test geannuleerd</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>%@ werd tijdens de snelheidstest verbroken, dus de test is gestopt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testen…</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>Download- en uploadsnelheid testen via Cloudflare CDN</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>Download- en uploadsnelheid testen via %@</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>Live netwerksnelheid</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>Kies de mobiele provider</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>Snelheid testen</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>Recente snelheidstests (bewaard)</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>Klik voor details</translation>
    </message>
    <message>
        <source>↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)</source>
        <translation>↓ %@ Mbps  ↑ %@ Mbps (ping: %@ ms)</translation>
    </message>
    <message>
        <source>↓ %@ / ↑ %@ Mbps</source>
        <translation>↓ %@ / ↑ %@ Mbps</translation>
    </message>
    <message>
        <source>Connect an iPhone or iPad via USB to see its battery here.</source>
        <translation>Sluit een iPhone of iPad via USB aan om hier de accu ervan te zien.</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>Tik op “Vertrouw” op het aangesloten apparaat om door te gaan.</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>UW APPARATEN EN ACCESSOIRES</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>Aangesloten apparaten scannen en vernieuwen</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>Geen apparaten in categorie</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>Synchronisatie tussen apparaten</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>Deelt de accuniveaus van uw computers en apparaten via uw synchronisatiemap.</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>Actief (elke %@)</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>%@ gevolgd</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>%@ op afstand gesynchroniseerd</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>Het rapport vermeldt identiteit, accuconditie, schermen en camera&apos;s — handig bij het kopen of verkopen van een gebruikt apparaat. De export van de geschiedenis bevat accuconditie, laadsessies, dagelijks netwerkgebruik en recente live metingen.</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>Serienummer opnemen</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>Apparaatrapport</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>Alle geschiedenis exporteren (CSV)</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>Opslaan in…</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Gegenereerd</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identiteit</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Modelnummer</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regio</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>OS-build</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Pixeldichtheid</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Kleurbereik</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafisch</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>GPU-kernen</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Camera&apos;s</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>Netwerkidentiteit</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Wi-Fi BSSID</source>
        <translation>Wifi-BSSID</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth state is shown only if Quorvel already has Bluetooth access.</source>
        <translation>De Bluetooth-status wordt alleen getoond als Quorvel al toegang tot Bluetooth heeft.</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>Gesynchroniseerd van %@ · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>Nog niet gedeeld door %@</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Belasting</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Bekabeld</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Afgelopen 7 dagen</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Afgelopen 30 dagen</translation>
    </message>
    <message>
        <source>%@ free</source>
        <translation>%@ vrij</translation>
    </message>
    <message>
        <source>Overdrive Level: %@%</source>
        <translation>Overdrive-niveau: %@%</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ 1600 nits piek</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 1000 nits aanhoudend</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ Overdrive actief</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Fabrieksinstelling</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>Dit scherm heeft geen extra HDR-ruimte om te gebruiken.</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>Geen externe schermen</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>Sluit een externe monitor aan via USB-C, DisplayPort of HDMI om de hardwarehelderheid en het luidsprekervolume te regelen.</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>Ingebouwd scherm</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>Helderheid van ingebouwd scherm</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>Verhoogt dit scherm boven het standaardwit voor maximale zichtbaarheid buiten.</translation>
    </message>
    <message>
        <source>500 nits</source>
        <translation>500 nits</translation>
    </message>
    <message>
        <source>1600 nits</source>
        <translation>1600 nits</translation>
    </message>
    <message>
        <source>Asking the monitors…</source>
        <translation>Monitoren bevragen…</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>Externe schermen opnieuw scannen</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>Externe schermen (%@)</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>Geluid van externe monitor dempen aan/uit</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Luidsprekervolume</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>DDC/CI-hardware</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>Softwarematig dimmen</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>De monitor regelt zijn eigen achtergrondverlichting via DDC/CI.</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>Deze monitor antwoordt niet via DDC/CI: het beeld wordt gedimd via de gammacurve van het scherm, en volume en dempen zijn niet bereikbaar.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>De beeld- en videobibliotheken konden niet worden geladen: %@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>Het adresboek kon niet worden geopend: %@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>Het adresboek is niet beschikbaar.</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ hoort bij een andere versie van het programma.</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>Netwerkinterfaces</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Netmasker</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>Poort, proces of project filteren…</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>Alleen ontw.</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>Alleen lokale ontwikkelservers en databases tonen</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>Luisterende TCP-poorten opnieuw scannen</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>Projectmap tonen: %@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>%@ openen</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>localhost-URL kopiëren</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>PID %@ beëindigen en poort :%@ vrijgeven</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>Stealth actief • Netwerk verhuld</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>Onvertrouwd wifi gedetecteerd</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>Standaardbescherming</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>Inschakelen…</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>Stealth-schild actief</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>Stealth-schild inactief</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>Schild inschakelen</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>Stealth-firewall</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Niet op Linux</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>Bestandsdeling vergrendelen</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>Schermdeling vergrendelen</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>Automatische bewaking op openbaar wifi</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>Automatische bewaking: uit</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Vertrouwen</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>Witte lijst en instellingen</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>Netwerksnelheid en latentie</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>Test mislukt: %@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>Nog geen snelheidstests</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>LAATSTE RESULTAAT</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>RECENTE SNELHEIDSTESTS (LAATSTE 5)</translation>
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
        <translation>Verbindingen kunnen op deze computer niet worden gelezen</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>Geen programma gebruikt het netwerk</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>Geen open poorten</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>%@ actieve poorten</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>Geen poorten voldoen aan het huidige filter.</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>Luisterende poorten kunnen op deze computer niet worden gelezen</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>Er luistert niets</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>“%@” (pid %@) stoppen, dat luistert op poort %@?</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>%@ op :%@ gestopt</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ luistert niet meer op :%@</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>%@ kan niet worden gestopt: niet toegestaan</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>%@ wordt niet vanuit hier gestopt</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>NETWERK- EN SNELHEIDSRADAR</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>Live doorvoerradar</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>Interface en adressering</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>Live procesradar</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>Luisterende poorten en poortstopper</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Downloadsnelheid</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Uploadsnelheid</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Sinds opstarten</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>Publiek: %@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>Nog niet genoeg geschiedenis voor een grafiek</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>Geschiedenis netwerkgebruik</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>RECENTE SNELHEIDSTESTS</translation>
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
        <translation>RECENTE NETWERKSESSIES</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV exporteren…</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>De koppeling met die naam kon niet worden vervangen.</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>De CSV kon niet worden opgeslagen: %@</translation>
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
        <translation>VERBINDINGS- EN SERVERDETAILS</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Verbindingsnaam</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>Medium van interface</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>Testserver</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Tijdstempel</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>E-mailen…</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>Er kon geen e-mailprogramma worden geopend. Kopieer het resultaat in plaats daarvan.</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>Test met één klik</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>Nieuwe test uitvoeren</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>Snelheidstest starten</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>Bandbreedte en latentie testen…</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>Snelheidstestserver</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>Meet download- en uploadsnelheid, plus ping, naar de openbare testservers van Cloudflare.</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>Meet download- en uploadsnelheid, plus ping, naar %@.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>Kan. %@ (%@)</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>Kan. %@ (%@) · %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>Jitter: %@ms</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· Verlies: %@%</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Pakketverlies</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Uitstekend</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Slecht</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>%@ ms pinglatentie</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>Resultaat snelheidstest</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>Getest op %@ met Quorvel</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>Netwerksnelheidstest</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>Opnieuw testen</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>Test mislukt — controleer uw verbinding</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>Wifi-naam invoeren…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>Stealth-modus actief • Apparaat onzichtbaar</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>Automatische bewaking van onvertrouwde netwerken</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>Schakelt de stealth-firewall automatisch in op openbaar of onbekend wifi.</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>Automatische bewaking en netwerkcontroles op de achtergrond zijn volledig uitgeschakeld (0% CPU).</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>CONTROLE-INTERVAL</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>VERTROUWDE NETWERKEN (WITTE LIJST)</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>“%@” vertrouwen</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>Nog geen vertrouwde netwerken. Onbekende wifinetwerken activeren het stealth-schild.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>BEVEILIGINGSLOGBOEK</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Logboek wissen</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>Geen beveiligingsincidenten of netwerkwisselingen vastgelegd.</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Welkom bij Quorvel</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>Systeemgezondheid, accuzorg, opruimen en privacy</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>Echte hardwaremetingen</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>Live CPU, RAM, schijf en echte chemische accuconditie, zonder verbruik op de achtergrond.</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>Veilig opruimen via de Prullenbak</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>Bestanden gaan naar de Prullenbak, dus er gaat niets definitief verloren tenzij u die leegt.</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>0% telemetrie, 100% lokaal</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>Geen accounts, geen cloudanalyses; alle gegevens blijven op uw apparaten of in uw synchronisatiemap.</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>Indien overgeslagen: %@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>Rechten en transparantie</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>Elk recht is optioneel. Hier staat precies wat elk ervan mogelijk maakt en wat er gebeurt als u het overslaat.</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>Alle kernhulpmiddelen voor gezondheid, accu en opruimen</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>Schermafbeeldingsstudio, OCR en pin-HUD</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>Snelle spiegel, schermrecorder en klembordkluis</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>Overzichtsmetingen en slimme inzichten</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>Systeemopruiming en privacyschilden</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>Extra studiohulpmiddelen verborgen voor een overzichtelijk venster</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>Kies uw werkruimte</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>Houd Quorvel uiterst minimaal of schakel alle krachtige hulpmiddelen in. U kunt dit altijd wijzigen in Voorkeuren.</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>Bedien deze computer vanaf uw gekoppelde telefoon: de Quorvel-app daarop bereikt deze computer via uw lokale netwerk.</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>Kernmonitor</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>Alle hulpmiddelen</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Volledige schijftoegang</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>Linux kent dit niet: de opruimer ziet wat uw account mag lezen.</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>Locatie (alleen wifi-naam)</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>Linux toont de wifi-naam zonder dit recht. GPS wordt nooit gelezen.</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>Camera en microfoon</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>Voedt de snelle spiegel en het hardwarematig dempen van de microfoon. Linux laat u een camera gebruiken als uw account in de groep “video” zit of uw aanmeldsessie het apparaat heeft gekregen; de microfoon komt via de geluidsserver.</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>Snelle spiegel en microfoondemping blijven inactief totdat beide kunnen worden gebruikt.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>Maakt het tegelen van vensters door slepen en globale sneltoetsen mogelijk. Op Linux hoeft niets te worden toegestaan: het vereist een X11-sessie met een vensterbeheerder die de EWMH-standaard volgt.</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>Venster uitlijnen en globale sneltoetsen blijven uitgeschakeld.</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>Niet nodig op Linux</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Geen camera gevonden</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>Geen cameratoegang</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Geen geluidsserver</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Geen microfoon gevonden</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>Geen EWMH-vensterbeheerder</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>Niet beschikbaar op Wayland</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>Geen X11-scherm</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>Quorvel gaan gebruiken</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>om terug te gaan</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>Terug naar overzicht (Esc)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>%@C</source>
        <translation>%@C</translation>
    </message>
    <message>
        <source>Purge Inactive RAM</source>
        <translation>Inactief RAM vrijmaken</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>Toetsenbord-schoonmaakmodus</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Schermhelderheid</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>Losmaken als venster</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>Voorkeuren (%@)</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Microfoondemping opheffen</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Microfoon dempen</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>Presentatiemodus uitschakelen (alles herstellen)</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>Presentatiemodus met 1 klik inschakelen (voorbereiding schermdeling)</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>Inactief geheugen vrijmaken…</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>Gedempt, maar nog actief: %@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfoon gedempt</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>Microfoon actief</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>Presentatiemodus actief</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>Presentatiemodus uitgeschakeld (hersteld)</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>Geen scherm beschikbaar — toetsenbord niet vergrendeld</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>Systeem en prestaties</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>Opslag en NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>Energie en accuconditie</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>Aangesloten apparaten</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>Mobiele databundel</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>Bureaubladwidgets</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Opslag</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Schakelaars</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Opruimen</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Snelle schakelaars</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>Update installeren…</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>Quorvel v%@ is beschikbaar</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>TREND ACHTERUITGANG CONDITIE</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>TIJDLIJN ACCUCONDITIE</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>Cyclus %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Record verwijderen</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>Dit conditierecord verwijderen?</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>Het wordt voorgoed verwijderd van deze computer en van uw andere apparaten.</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Nog geen accuconditie vastgelegd</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>Klik op &apos;Huidige toestand vastleggen&apos; om uw eerste momentopname van accuconditie, capaciteit en aantal laadcycli op te slaan.</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>Geen records van accuconditie gevonden voor %@.</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>Huidige toestand vastleggen</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>Huidige conditie: %@ · cyclus %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>Nog geen accurecords</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cyclus</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>Basisrecord vastgelegd. Volgende records vormen de curve van de achteruitgang.</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>Nog niet genoeg gegevens voor een maandoverzicht</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>Gem. conditie</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>Doel bereikt (%@%)</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>Resterend: %@ (tot doel van %@%)</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>Resterend: %@ (volledig opgeladen)</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>Accugeschiedenis</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>Nu vastleggen</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>Laadsessies</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>Accuconditie en cycli</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>Ander apparaat</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>het record kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>Kan de accu niet vastleggen: %@.</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>Dit apparaat (%@)</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Alle apparaten</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>Geschiedenis van alle apparaten</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>Accu-info</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>Deze computer heeft geen accu.</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>Interne accu</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>Geen uitgebreide accudiagnose beschikbaar voor deze hardware.</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>Conditiepercentage</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Huidige capaciteit</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>Ingevoerd via Instellingen</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>Analyselogboek van telefoon</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>Aangesloten adapter</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>Meldingen komen niet door</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>Deze waarschuwingen staan aan, maar blijven stil: geen meldingsdienst op dit bureaublad antwoordt, of het bureaublad heeft de meldingen van Quorvel uitgeschakeld.</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Meldingsinstellingen openen</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>LAADLIMIET EN CONDITIEBESCHERMING</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>Melding laadlimiet</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80% (optimaal)</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>Laaddoel</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>Waarschuwt u automatisch wanneer het opladen %@% bereikt, om slijtage te voorkomen en de levensduur van de accu te maximaliseren.</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>LAADGESCHIEDENIS</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>LIVE LAADSESSIE</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>Opladen...</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>Aangesloten, laadt niet op</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>Verstreken: %@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>Bij het loskoppelen wordt deze sessie vastgelegd met begin- en eindpercentage en totale duur.</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>Duur: %@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>Netstroom</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Sessie verwijderen</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>Deze laadsessie verwijderen?</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>Nog geen laadsessies vastgelegd</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>Wanneer u uw lader aansluit en loskoppelt, wordt elke sessie hier automatisch vastgelegd met percentages en duur.</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>Nog geen laadsessies vastgelegd voor %@.</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>Computerinfo</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@, kernel %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processor</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>CPU-kernen</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Geheugen</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>Systeemuptime</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>Opstartdatum</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Geen accu</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Volledig opgeladen</translation>
    </message>
    <message>
        <source>Power: %@</source>
        <translation>Vermogen: %@</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Gesynchroniseerd</translation>
    </message>
    <message>
        <source>Last Recorded: %@</source>
        <translation>Laatst vastgelegd: %@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>Gesynchroniseerd apparaat</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capaciteit</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>Veiligheidsvoorzieningen</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>Automatisch stoppen als de lader wordt losgekoppeld</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>Automatisch stoppen als het scherm vergrendelt</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>Aanwezigheidsbewaking (inactief/afwezig voorkomen)</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>Schijf wakker houden (slaapstand van externe HDD/SSD voorkomen)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>Tot tijdstip</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>Slimme automatische triggers</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>Wifi-regel</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>Zolang een extern scherm is aangesloten</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>Wifi-SSID toevoegen (bijv. Kantoor-wifi)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>Huidig verbonden wifinetwerk toevoegen</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>App toevoegen…</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>Typ een toepassingsnaam (bijv. Signal)</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Volgen</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>Geen apps gevonden</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>Toepassing toevoegen om wakker te blijven</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Toepassingen</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Productiedatum</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>Laadcycli</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>Accutemperatuur</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>Laden met</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Stroomverbruik</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>Binnenkort onderhoud</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>ENERGIE EN ACCUCONDITIE</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>Apparaat-ID</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>Computerinfo…</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>Accu-info…</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>Acculading</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>Niet gemeld door dit apparaat</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>Geschiedenislogboek</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>Accuconditie en diagnose</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>handmatig ingevoerd</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>uit analyselogboek</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>Meting vastleggen</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Opgeslagen!</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>ENERGIEVERBRUIK VAN QUORVEL</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>Energieverbruik berekenen…</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>Proces-CPU:</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>RAM-gebruik:</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>Wakker-blijven-modus, beveiligingen en automatische triggers</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>SLAAPSTAND EN WAKKER BLIJVEN</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>Actieve slaapblokkades vernieuwen</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wakker blijven</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>Geen apps die de slaapstand tegenhouden. Deze computer gaat normaal in slaapstand bij inactiviteit.</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>Quorvel leest systeem-, accu-, schijf- en netwerkcijfers rechtstreeks uit Linux zelf (/proc, /sys en de diensten van het systeem) op deze computer. Er worden geen analyse- of gebruiksgegevens naar iemand verzonden.</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>Lokale privacy:</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• Het opschonen van foto&apos;s en het ontdubbelen van contacten gebeuren volledig op deze computer.</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• Tekst in schermafbeeldingen wordt op deze computer door Tesseract gelezen; er wordt niets geüpload.</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• Het geheimenfilter van het klembord houdt wachtwoorden, API-sleutels, tokens, privésleutels en betaalkaarten buiten de klembordgeschiedenis en buiten wat met uw andere apparaten wordt gedeeld.</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• Het opzoeken van het publieke IP (standaard uit), de snelheidstest en de updatecontrole (alleen met een ingestelde updatefeed) gebruiken het netwerk alleen wanneer u ze inschakelt of start.</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>Synchronisatie en bediening op afstand (uw eigen apparaten):</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• Kaartinstellingen, geschiedenis en apparaatcijfers worden gedeeld via uw synchronisatiemap. Elk bestand daarin is verzegeld (ChaCha20-Poly1305) met een sleutel die alleen uw gekoppelde apparaten hebben, dus wat de map tussen computers kopieert ziet alleen verzegelde bestanden.</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• Bediening op afstand via het LAN verbindt rechtstreeks via uw lokale netwerk (_quorvel._tcp), en elk commando en antwoord wordt versleuteld met sleutels die van uw koppelcode zijn afgeleid — niets verlaat uw thuis- of kantoornetwerk.</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>Schakelt het dempen van mijn microfoon echt de hardware uit?</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>Geen enkel programma kan het circuit van een microfoon fysiek onderbreken. Dempen werkt in plaats daarvan in de geluidsserver (PulseAudio of PipeWire) — elk invoerapparaat stopt met geluid produceren, net zoals wanneer u het dempt in de geluidsinstellingen van uw bureaublad.</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>Wordt mijn microfoon of toetsenbord ooit opgenomen?</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>Nee. Quorvel neemt nooit geluid op en registreert nooit toetsaanslagen. Microfoon dempen zet alleen de dempschakelaar van de geluidsserver om; de toetsenbord-schoonmaakmodus houdt alleen toetsaanslagen tegen voor andere programma&apos;s terwijl u uw toetsenbord schoonmaakt — er wordt niets opgeslagen of verzonden.</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>Kan de helderheidsregeling van Quorvel mijn scherm beschadigen?</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>Nee. Er is geen extra helderheidsboost op Linux: Quorvel stelt alleen de helderheid in die uw schermen zelf bieden, via de achtergrondverlichting of DDC/CI, binnen het bereik waarvoor elk paneel is gebouwd.</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>Hoe werkt bediening op afstand vanaf mijn andere apparaten?</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>Op hetzelfde netwerk worden commando&apos;s binnen milliseconden uitgevoerd via LAN Instant (_quorvel._tcp), verzegeld met sleutels van uw koppelcode. Tussen netwerken reizen ze via uw synchronisatiemap, zo verzegeld dat alleen uw gekoppelde apparaten ze kunnen openen.</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>Hebben mediatoetsen of de toetsenbord-schoonmaakmodus speciale rechten nodig?</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>Linux heeft daarvoor geen toestemmingsvenster. Mediacommando&apos;s gaan via MPRIS naar spelers. Op Wayland, waar het ene programma het toetsenbord niet van een ander kan overnemen, blijven de functies die dat nodig hebben uit.</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>Wat doet Debug-ID kopiëren?</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>Het kopieert een willekeurige identificatie die eenmalig voor deze installatie is gemaakt. Die is niet gekoppeld aan uw hardware of een account — ze helpt alleen uw melding te vinden als u contact opneemt met de ondersteuning over een fout.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback sturen</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>Help de app te verbeteren met uw ideeën, suggesties en foutmeldingen.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adres kopiëren</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>Lokale privacy</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>Geen analyses en geen analyseservers van derden. Hardwarecijfers, het opschonen van foto&apos;s en contacten en tekstherkenning (Tesseract) draaien op deze computer.</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>Debug-ID kopiëren</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>Gebouwd met Qt %@</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>Er is geen e-mailprogramma ingesteld. Schrijf naar %@.</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>Waarschuwingen bij weinig schijfruimte</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>Waarschuwingsdrempel</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>Bescherming met laadlimiet</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>Waarschuwingen bij lage accu</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>Waarschuwing bij thermisch afknijpen</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>Waarschuwing bij aanhoudend hoog CPU-gebruik</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>Waarschuwing bij hoog swapgebruik</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>Waarschuwing bij VPN-uitval en wijziging publiek IP</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>Direct melden als de VPN-tunnel wegvalt of uw publieke IPv4 verandert.</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>Prullenbakwachter voor apps</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>De Prullenbak in de gaten houden voor verwijderde toepassingen en waarschuwen als hun resten in uw persoonlijke map achterblijven.</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>Waarschuwen wanneer de schijfruimte %@% bereikt.</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>Melden wanneer het apparaat tijdens het opladen %@% bereikt.</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>Waarschuwen wanneer het accuniveau daalt tot %@% of lager.</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>Melden wanneer de processor %@ °C bereikt of, zonder processorsensor, een thermische zone haar drempel passeert.</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>Waarschuwen als een app %@ min lang ≥%@% CPU gebruikt.</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>Waarschuwen wanneer het swapgebruik (uit /proc/meminfo) %@ GB bereikt.</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>Swapdrempel: %@ GB</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>Waarschuwingen tussen apparaten</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>Als deze computer zijn laaddoel bereikt, worden uw andere apparaten gewaarschuwd, en omgekeerd.</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>De accu van dit apparaat melden</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>Laaddoel en volledig opgeladen</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>Lage en kritieke accu</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>Laatst ontvangen waarschuwing</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>Mijlpalen gaan via uw eigen synchronisatiemap. Geen servers, geen accounts, en alleen het accupercentage en de apparaatnaam worden gedeeld.</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>Directe bezorging is niet beschikbaar (%@). Waarschuwingen komen alsnog aan zodra dit apparaat Quorvel weer opent.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>Quorvel automatisch in het systeemvak starten wanneer u zich aanmeldt.</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Taal van de app</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Nu herstarten</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>Het autostart-item kon niet worden geschreven in %@.</translation>
    </message>
    <message>
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>De interfacetaal van Quorvel direct wijzigen.</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>%@ heeft nog geen vertaling: teksten zijn in het Engels, datums en getallen in %@.</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>Mini-activiteitsbalkjes in paneel (▁▂▄▆█)</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>Compacte live balkjes voor CPU-/geheugenactiviteit naast het pictogram.</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>Vermogen in watt in paneel</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>De processortemperatuur en het live accuvermogen in watt in de titel in het systeemvak tonen; temperaturen komen van hwmon.</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>Bluetooth-accu&apos;s</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>Extra&apos;s in systeemvak inklappen</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>Niet beschikbaar: dit bureaublad toont geen pictogrammen in het systeemvak.</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>Een pictogram in het systeemvak met de lading van verbonden Bluetooth-apparaten.</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>De extra pictogrammen in het systeemvak achter de punthaak verbergen.</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>Tabblad Snelle schakelaars</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>Tabblad Opruimen</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Schermrecorder</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>Schermafbeeldingsstudio en pin-HUD</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>Snelle spiegel</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>Privacyschilden (bewaking en presentatie)</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>Dubbel geluid delen</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>Vensters uitlijnen</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ toegepast op alle kaarten</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>%@ toegepast · %@ behield de eigen stijl (niet ondersteund)</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>Thema %@ toegepast op alle kaarten</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>Grafiektype toepassen op alle kaarten…</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>LED-boog, vloeibare bol, telemetrie-EQ, meter of ring overal instellen.</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>Kleurenthema toepassen op alle kaarten…</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>Eén palet toepassen op CPU, geheugen, schijf, netwerk en accu.</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemengd</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>Locatie schermafbeeldingen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>Standaardmap herstellen</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>Waar Snelle schakelaars schermafbeeldingen opslaat. Standaard is dat Screenshots in uw map Afbeeldingen. Elke opname wordt ook naar het klembord gekopieerd, en bij het opslaan verschijnt een banner met de naam van de map op het scherm.</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>Er kan niet naar %@ worden geschreven; schermafbeeldingen gaan naar %@.</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>Meldingen en slimme waarschuwingen</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>Accuwaarschuwingen tussen apparaten</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Ondersteuning en feedback</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>Paneelweergave</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>Zichtbare modules en tabbladen</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>Kaartweergave</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>Host voor bediening op afstand</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>Op afstand en synchronisatie</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>Gebruiksgegevens van andere apparaten</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>Geschiedenissynchronisatie</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>Systeemrechten</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Presentatiemodus</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Schermafbeeldingen</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>Beeldcompressie</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Opnamen</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Waarschuwingen</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>Media en toetsen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>Geen instellingen gevonden voor “%@”</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>Schermvoorbeeld op afstand toestaan</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>Laat uw gekoppelde telefoon een gecomprimeerde momentopname van het scherm van deze computer opvragen.</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>LAN Instant-dienst (_quorvel._tcp)</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>Commando&apos;s binnen een seconde bezorgd vanaf uw gekoppelde apparaten op het lokale netwerk.</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>Geheimenfilter van het klembord</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>Voorkomt dat wachtwoordbeheerders, API-sleutels en betaalkaarten worden gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>Gepauzeerd zolang het netwerkschild actief is</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>Poort %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Luistert niet</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Synchronisatiemap</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>Kaartinstellingen synchroniseren tussen uw apparaten.</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>Koppel deze computer om synchronisatie in te schakelen.</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>Bijwerkfrequentie</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>Hoe vaak deze computer zijn CPU-, geheugen-, schijf-, netwerk- en accucijfers via de synchronisatiemap publiceert, zodat uw andere Quorvel-apparaten ze op hun tabblad Dashboard tonen — en hoe vaak hij naar de hunne kijkt. Beide apparaten moeten aan dezelfde synchronisatiemap zijn gekoppeld; wijzigingen kunnen even duren voordat ze het andere apparaat bereiken, omdat de kopieën van de map onderweg zijn.</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>Geschiedenis synchroniseren naar de synchronisatiemap</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>Uw keuze om de geschiedenis van accuconditie en netwerkgebruik via de synchronisatiemap te spiegelen — los van Synchronisatiemap hierboven, dat alleen de weergave-instellingen van kaarten omvat. De geschiedenisopslag op deze computer spiegelt nog niet: de geschiedenis blijft hier, en de keuze wacht daarop.</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>Automatisch controleren op updates</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>Huidige versie: %@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Updates komen van uw pakketbeheerder.</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>Quorvel %@ is beschikbaar. Installeer het met uw pakketbeheerder.</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>Laatst gecontroleerd: %@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>Controleert %@ eenmaal per dag op de achtergrond.</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>De updatefeed wordt gelezen van %@ en alleen vertrouwd met een geldige Ed25519-handtekening; installeren blijft aan uw pakketbeheerder. Een controle toont %@ het netwerkadres van deze computer; verder wordt niets over u of deze computer verzonden.</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Instellingen doorzoeken</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>Rommelbestanden opruimen?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>%@ wordt definitief verwijderd uit de vermelde mappen.</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>De Prullenbak wordt geleegd: wat erin zit kan niet worden teruggezet.</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>Secundaire pictogrammen in systeemvak tonen/verbergen</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>Snelheidstest uitvoeren</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Accustatus</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Systeemstatus</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>Voert een netwerksnelheidstest uit om downloadsnelheid en pinglatentie te meten.</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>Accustatus opvragen</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>Controleert het huidige accuniveau, de conditie en de laadstatus.</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>Dataverbruik van vandaag opvragen</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>Vat samen hoeveel data de netwerkverbindingen van deze computer vandaag hebben gebruikt.</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>Rommelbestanden opruimen</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>Scant en verwijdert veilige tijdelijke cache- en rommelbestanden om schijfruimte vrij te maken.</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>Systeemstatus opvragen</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>Meldt CPU-belasting, geheugengebruik en beschikbare schijfruimte.</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>Snelheidstest voltooid: %@ Mbps download met %@ ms ping op %@.</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>Op netstroom</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Ontladen</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>%@% accu (%@)</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>, %@% conditie</translation>
    </message>
    <message>
        <source>%@ wired</source>
        <translation>%@ bekabeld</translation>
    </message>
    <message>
        <source>%@ Wi-Fi</source>
        <translation>%@ wifi</translation>
    </message>
    <message>
        <source>%@ wired and Wi-Fi</source>
        <translation>%@ bekabeld en wifi</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>%@ mobiel</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>Netwerkgebruik vandaag: %@ in totaal.</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>Netwerkgebruik vandaag: %@ in totaal (%@).</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>Geen rommelbestanden gevonden om op te ruimen. De schijf is al optimaal.</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>%@ aan rommel- en cachebestanden opgeruimd.</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>Er is niets opgeruimd: het opruimen is niet bevestigd.</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>Er is niets opgeruimd. %@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>Systeemstatus: CPU %@%, RAM %@%, vrije opslag: %@.</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>Schermafbeelding maken</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Gebied vastleggen</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Venster vastleggen</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Volledig scherm vastleggen</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>Gebied vastleggen en bewerken…</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>Scherm opnemen</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Scherm vergrendelen</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Snelle hulpmiddelen</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>Toetsenbord-schoonmaakmodus</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>Microfoon dempen…</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Microfoon dempen</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>Inactief geheugen (RAM) vrijmaken</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>Netwerksnelheidstest…</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>Schermhelderheid…</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>Snelle spiegel…</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>Klembordkluis…</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>Bluetooth-accu-HUD</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>Klembordpictogram in systeemvak</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>Verbergt andere Quorvel-pictogrammen in het systeemvak (zoals de Bluetooth-accu-HUD) en laat één punthaak over om ze terug te halen. Uw paneel bepaalt waar de punthaak staat.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controleren op updates…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Voorkeuren…</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel afsluiten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>Nog actief: %@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>Dempt elke invoer in PulseAudio/PipeWire; geen hardwarematige onderbreking</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>Update installeren (v%@)…</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>Toetsenbord-schoonmaakmodus niet beschikbaar</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>Toegang tot toetsenbord vereist</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>Quorvel kon het toetsenbord niet overnemen en heeft het daarom niet vergrendeld. Het heeft een X11-sessie nodig waarin geen ander programma het toetsenbord vasthoudt; sluit dat programma en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>Geen scherm beschikbaar</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>Quorvel kon de ontgrendellaag niet op het scherm zetten en heeft het toetsenbord daarom niet vergrendeld. Sluit een scherm opnieuw aan en probeer het nog eens.</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>Inactief geheugen vrijgegeven</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>Kan geen geheugen vrijmaken</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>Het systeem weigerde het geheugenverzoek. Probeer het zo opnieuw.</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>Schermhelderheid en DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>de handtekening van de updatefeed komt er niet mee overeen</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>de sleutel van de updatefeed in de instellingen is geen geldige sleutel</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>de updatefeed kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>Quorvel %@ is de nieuwste versie.</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>Kan niet controleren op updates: %@.</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>Automatische updatecontrole uitgesteld zolang een schermopname loopt.</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>het adres van de updatefeed is geen webadres</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>de updatefeed is te groot</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>de handtekening van de updatefeed kan niet worden opgehaald</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>In gebruik door een andere toepassing</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>Al gebruikt door “%@”</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>Niet beschikbaar op deze computer</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>Deze sneltoets kon niet worden ingesteld</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>Schermafbeeldingsstudio (vastzetten en onherkenbaar maken)</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>Directe zwevende pin (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>Camera- en microfoonbewaking in-/uitschakelen</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>Venster uitlijnen: linkerhelft</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>Venster uitlijnen: rechterhelft</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>Venster uitlijnen: bovenste helft</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>Venster uitlijnen: onderste helft</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>Venster uitlijnen: kwart linksboven</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>Venster uitlijnen: kwart rechtsboven</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>Venster uitlijnen: kwart linksonder</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>Venster uitlijnen: kwart rechtsonder</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>Venster uitlijnen: maximaliseren</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>Klembordkluis (slimme geschiedenis)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>Deze toets kan niet voor een sneltoets worden gebruikt</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>Microfoon gedempt</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>Systeembreed microfoon dempen</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>Dempt elke invoer in PulseAudio/PipeWire en zet het volume omlaag. Softwarematig dempen: geen hardwarematige onderbreking.</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Globale sneltoets</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>Accu en conditie</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>Netwerkactiviteit</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>Systeemoverzicht</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middel</translation>
    </message>
    <message>
        <source>Start Quorvel Widgets from the applications menu: its gallery opens when no widget is placed yet.</source>
        <translation>Start Quorvel Widgets vanuit het toepassingenmenu: de galerij opent wanneer er nog geen widget is geplaatst.</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>Het vergrendelscherm neemt hier geen widgets: kies “%@” en plaats het op het bureaublad.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>Kies “%@” in formaat %@ met %@, en plaats het op het bureaublad.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>Kies “%@” in formaat %@, en plaats het op het bureaublad.</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>Widget %@</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>Widgets voor vergrendelscherm</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>Netwerkdata</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>SCH</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>ACCU</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Afgelopen 7 dagen</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Afgelopen 30 dagen</translation>
    </message>
    <message>
        <source>How to place this widget</source>
        <translation>Hoe u deze widget plaatst</translation>
    </message>
    <message>
        <source>SMART OK</source>
        <translation>SMART OK</translation>
    </message>
    <message>
        <source>SMART FAILING</source>
        <translation>SMART FAALT</translation>
    </message>
    <message>
        <source>%@ used</source>
        <translation>%@ gebruikt</translation>
    </message>
    <message>
        <source>%@ total</source>
        <translation>%@ totaal</translation>
    </message>
    <message>
        <source>Alert at ≥%@%</source>
        <translation>Waarschuwen bij ≥%@%</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>Stuurt een waarschuwing wanneer de schijf voor %@% vol is.</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90% (std.)</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>%@ verbonden</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>Uitgeworpen — veilig te verwijderen</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>Niet uitgeworpen: %@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>Poorten en PD inspecteren…</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>Waarschuwing trage kabel: %@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>%@ Thunderbolt-poorten actief • Geen externe USB-hubs/SSD&apos;s</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>Volumes kunnen op deze computer niet worden uitgeworpen.</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>Gebruikte opslag</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>I/O-ACTIVITEIT</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>SCHIJVEN EN NVME-OPSLAG</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>WAARSCHUWINGEN BIJ WEINIG SCHIJFRUIMTE</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>Waarschuwingen bij weinig schijfruimte</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>USB-C-/Thunderbolt-bussen en stroomlevering scannen…</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>USB-C-/Thunderbolt-poorten en PD-vermogen opnieuw scannen</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Uitwerpen…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Uitwerpen</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>Grafische schijfkaart…</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fouten</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Niet beschikbaar</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>Naar Prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>Dit bestand (%@) wordt veilig naar de Prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>&apos;%@&apos; naar Prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>Kan %@ niet naar Prullenbak verplaatsen: %@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>Grote bestanden zoeken…</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>Alleen overbodige</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>Persoonlijke map opnieuw scannen op grote bestanden</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>Documenten, Downloads, Bureaublad, Video&apos;s, Afbeeldingen, Muziek scannen…</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>Bestanden groter dan 50 MB in uw persoonlijke mappen verschijnen hier.</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>Geen bestanden van 50 MB of meer</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>Geen overeenkomende grote bestanden gevonden</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>Waarschijnlijk overbodig</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>Wordt nog naar de Prullenbak verplaatst…</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>Geverifieerde conditie</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>Geen NVMe-schijf gevonden</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>~%@ jaar</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>Dagelijks geschreven: ~%@ GB / dag</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>Dagelijks geschreven: %@</translation>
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
        <translation>Slijtage</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>Resterende levensduur:</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>Totaal geschreven bytes (TBW)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>schatting</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>De gebruikelijke opgegeven duurzaamheid van een schijf van deze grootte, niet die van de schijf zelf.</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lezen…</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>%@ scannen…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>Systeemgegevens:</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>Kan deze map niet lezen</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>Ze bestaat niet meer, of u hebt geen toestemming om haar te openen.</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>Geen bestanden gevonden op dit niveau.</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>%@ opruimen en terugwinnen?</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>Geen overeenkomende items.</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>Geen ontwikkelcaches gevonden</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>Geen terug te winnen items gevonden in deze categorie.</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>%@ teruggewonnen</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>Röntgenblik op systeemgegevens (overige opslag)</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>Ruimte zichtbaar maken en terugwinnen die verborgen caches van ontwikkelhulpmiddelen en pakketbeheerders innemen</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>Omvang van systeemgegevens en overige opslag analyseren…</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>De caches van pakketbeheerders en buildhulpmiddelen in uw persoonlijke map meten.</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>Items zoeken in categorieën van systeemgegevens…</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>Systeemgegevens wissen</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>Er zijn geen onnodige build- of pakketcaches gevonden.</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>Wat u terugwint wordt definitief verwijderd, niet naar de Prullenbak verplaatst.</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>Selectie terugwinnen</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>Terugwinnen…</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>Totaal gevonden systeemgegevens</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>Klaar om terug te winnen</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Niet beschikbaar op dit systeem</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Inklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Uitklappen</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>Beschermd systeemproces</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>%@ hervatten</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>%@ bevriezen (pauzeren)</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>%@ afsluiten</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>%@ bevriezen (SIGSTOP)</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>%@ geforceerd afsluiten…</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>Apps met aanzienlijk energieverbruik</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeeminfo</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Uptime</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>Opgestart</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fysieke kernen</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Logische kernen</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>OS-versie</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Thermische toestand</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>Energiebesparing</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>UPTIME</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>Geen thermische zone is dicht bij het punt van afknijpen</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>Loopt warm, dicht bij het punt van afknijpen</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>Op het punt van afknijpen, waarschijnlijk enige vertraging</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>De kernel knijpt de processor af om hem te koelen</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>Uptime %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>Thermische druk: %@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>Geen temperatuurmeting in deze meting</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>Sensoren lezen…</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>Deze computer heeft geen thermische zones om hem aan af te meten</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>Kernen verbergen</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>Per kern</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>%@ subprocessen / tabbladen</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>%@% CPU</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>Processen lezen…</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>Geen apps met aanzienlijk energieverbruik</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>C%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>Apparaatdetails</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>Processors en kernen</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>Geheugen en top-apps</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>Temperatuur en koeling</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>Hardwaregebruik</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>%@ geforceerd afsluiten?</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@ (proces %@) wordt onmiddellijk beëindigd. Werk dat niet is opgeslagen gaat verloren.</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>Kan %@ niet geforceerd afsluiten</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Prullenbak legen</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>Wakker blijven zolang app draait</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>Geen actieve apps gevonden</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>Geïnstalleerde / handmatige apps</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>Toepassing kiezen…</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>Slimme triggers (wifi / download)</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>Zolang op een wifinetwerk</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>Wakker blijven op wifi “%@”</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>Zolang download ≥ %@ MB/s</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>Weekschema (%@)</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>Nu omschakelen (%@)</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>Modus: %@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>Sessie met tijdslimiet</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>Toepassing kiezen om wakker te blijven</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>Niet beschikbaar op dit bureaublad</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>Het bureaublad heeft de instelling niet overgenomen</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>Donkere modus AAN</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>Lichte modus AAN</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>Bureaubladpictogrammen zichtbaar</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>Bureaubladpictogrammen verborgen</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>Verborgen bestanden zichtbaar</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>Verborgen bestanden verborgen</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>Scherm vergrendeld</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>Kan %@ niet dempen</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>Kan de microfoon niet dempen</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>Kan de microfoondemping niet opheffen</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>Schermafbeelding maken…</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>Wakker blijven ingeschakeld</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>Wakker blijven uitgeschakeld</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>Wakker blijven kon niet starten</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>Tekst herkennen…</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>Schermafbeeldingsstudio openen…</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>Vastgezet vanaf klembord!</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>Geen afbeelding, tekst of kleur op het klembord</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>Alle pins gesloten</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>Toetsenbordvergrendeling geactiveerd</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>De Prullenbak kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>Prullenbak is leeg</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>De Prullenbak kon niet worden geleegd</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>Schijven uitwerpen is niet beschikbaar op deze computer</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>De schijven konden niet worden uitgeworpen</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>Dubbel geluid is niet beschikbaar op deze computer</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>Dubbel geluid delen actief</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>Dubbel geluid kon niet starten</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>Geluid hersteld</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>Presentatiemodus ingeschakeld</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>Bureaublad hersteld</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>Uit — normale slaapstand</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>Wakker · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>Opnemen, OCR, studio en klembord</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>Opname bezig (%@)</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>Opname (%@)</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>Pins sluiten (%@)</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>in gebruik</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>Geen verwisselbare schijven</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>Schijven uitgeworpen</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>Kan “%@” niet uitwerpen</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>Kan “%@” niet uitwerpen: %@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>(en nog %@)</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>De Prullenbak legen?</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>Prullenbak geleegd</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>Snelle schakelaars en acties</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Mic dempen</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>RAM vrijmaken</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>Deze computer wakker houden (modi, timers, wifi, schema en app-triggers)</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>Scherm of vergadering opnemen met geluid en keuze uit meerdere schermen</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>Schermafbeeldingsstudio</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>Vastzetten vanaf klembord</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>Scherm- en opnamestudio</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Donkere modus</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>De donkere stijl van het bureaublad, die programma&apos;s overnemen die hem volgen</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>Bureaubladpictogrammen</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Verborgen bestanden</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>Verborgen bestanden in de bestandskiezers van GTK-programma&apos;s en in Bestanden van GNOME</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>Toetsenbord schoonmaken</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>Alle schijven uitwerpen</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>Ontkoppelt elke verwisselbare schijf en schakelt haar uit</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>Bureaublad- en systeemacties</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>Bestanden, scherm en snelle hulpmiddelen</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>Privacyschilden</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>Presentatieprivacy instellen</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>Camera- en microfoonbewaking</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>Activeringslogboek bekijken</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>Voorbereiding schermdeling en camera-/microfoonbewaking</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>Nu wakker blijven</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>Spiegel actief</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>Dubbel geluid actief</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>Prullenbak legen…</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>Actief • Bureaublad verborgen, banners en chat-apps gedempt</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>Verbergt bureaubladpictogrammen en pauzeert banners voor schermdeling</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>Ingeschakeld • Bewaakt camera en microfoon, dempt de microfoon</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>Merkt camera- en microfoongebruik op, kan de microfoon dempen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>Schermopname is niet beschikbaar op deze computer</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>Geselecteerd gebied opnemen...</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>Vergadering opnemen (systeemgeluid + microfoon)</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>Hoofdscherm opnemen</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>Kwaliteit: %@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>Systeemgeluid (luidspreker / vergadering)</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>Microfoongeluid</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>Muisaanwijzer tonen</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>Dun (2px)</translation>
    </message>
    <message>
        <source>Medium (4px)</source>
        <translation>Middel (4px)</translation>
    </message>
    <message>
        <source>Thick (8px)</source>
        <translation>Dik (8px)</translation>
    </message>
    <message>
        <source>Heavy (14px)</source>
        <translation>Zwaar (14px)</translation>
    </message>
    <message>
        <source>Sunset Ember</source>
        <translation>Zonsondergang</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>Diepe oceaan</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>Middernachtaurora</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>Cyberneon</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>Titaniumleisteen</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>Schone studio</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Donker glas</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparant</translation>
    </message>
    <message>
        <source>%lld audio tracks went missing.</source>
        <translation>%lld audiosporen zijn verdwenen.</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>Schermopname mislukt: %@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>Tekstherkenning mislukt: %@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>Schermselectie is geannuleerd.</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>Er is geen leesbare tekst gevonden in het geselecteerde gebied.</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>Er zijn geen QR-codes of streepjescodes gevonden in deze afbeelding.</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>Kan de vastgelegde afbeelding niet verwerken.</translation>
    </message>
    <message>
        <source>Ultra (Native 4K / 60 FPS)</source>
        <translation>Ultra (native 4K / 60 FPS)</translation>
    </message>
    <message>
        <source>High (1080p / 60 FPS)</source>
        <translation>Hoog (1080p / 60 FPS)</translation>
    </message>
    <message>
        <source>Standard (720p / 30 FPS)</source>
        <translation>Standaard (720p / 30 FPS)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Toepassing</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>Systeemgeluid omvat alles wat uw computer afspeelt, ook de geluiden van deze app.</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>Geen bestandsbeheerder antwoordde. Het staat in %@</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>Kan de afbeelding niet verwerken.</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>Er zijn geen e-mailadressen, kaarten, wachtwoorden of tokens gevonden.</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>Opname inspecteren</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Comprimeren</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>Uitvoer controleren</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>Kritieke thermische druk</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>Ernstige thermische druk</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>Koppel uw lader los om de chemische conditie van de accu op lange termijn te sparen.</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>Hoge CPU-temperatuur (%@°C)</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>De CPU-temperatuur heeft uw waarschuwingsdrempel van %@°C overschreden.</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ gebruikt %@% CPU</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>Accu heeft %@% bereikt</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>Hoog swapgebruik (%@ GiB)</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>Het swapgebruik van %@ heeft de drempel van %@ GiB overschreden. Overweeg zware apps te bevriezen.</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ meldde kritiek thermisch afknijpen. Controleer zware achtergrondtaken.</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ meldde ernstig thermisch afknijpen. Controleer zware achtergrondtaken.</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>Het bestand kon niet worden gelezen. Kies een log-aggregated- of Analytics-item uit Analytics Data.</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>Dat logboek bevat geen accu-items. Probeer een ander (meestal nieuwer) Analytics-…- of log-aggregated-…-bestand.</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>Het bestand is te groot om te importeren. Kies één Analytics-…- of log-aggregated-…-bestand.</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ Laaddoel bereikt (%@%)</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@ heeft %@% bereikt. Koppel de lader los of stop het opladen om achteruitgang van de accu te voorkomen en de levensduur te beschermen.</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 Accu volledig opgeladen (100%)</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@ is nu voor 100% opgeladen en klaar voor gebruik.</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 Waarschuwing lage accu (%@%)</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>De accu van %@ is gedaald tot %@%. Sluit de lader aan om te voorkomen dat het apparaat uitschakelt.</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 Weinig schijfruimte (%@% gebruikt)</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ is voor %@% vol (%@ vrij). Ruim rommel- en cachebestanden op in Quorvel om schijfruimte terug te winnen.</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>VPN-tunnel verbroken</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>Actieve VPN-interface (%@) weggevallen.</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>VPN-tunnel verbonden</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>Versleutelde tunnel actief via %@.</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>Publiek IP gewijzigd</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>De verbinding %@ viel weg tijdens de snelheidstest.</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>De snelheidstestserver was niet bereikbaar of weigerde de test.</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>Er kwam geen download binnen van de snelheidstestserver.</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>De snelheidstestserver accepteerde geen upload.</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>Beperkt tot %@. Gebruik een USB 3.2-/Thunderbolt-datakabel of een poort direct op uw computer.</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>Onbekende snelheid</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>netadapter</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>Externe voeding aangesloten</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>Op accu (%@W verbruik)</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>Live %@W</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>Videocompressie mislukt: %@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>Kan de video niet vinden in uw map Video&apos;s.</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>De video is al compact — comprimeren heeft het bestand niet kleiner gemaakt.</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>Onscherp</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>Te donker</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Live video</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>Oorspronkelijke video offline niet beschikbaar.</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>Kan de HEVC-exporteur niet initialiseren.</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>De opnieuw gecodeerde video speelt niet af.</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ draait — sluit het eerst af.</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>Geschiedenis: %@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Cookies: %@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>Kan database niet openen</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Safari-cookies kunnen alleen voor Altijd worden gewist (dat formaat kent geen periodes)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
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
        <translation>Afgelopen uur</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>Afgelopen 24 uur</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>Opruimen is uitgeschakeld zolang Quorvel als root draait.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>“%@” is geen bestand in uw mappen.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>“%@” is veranderd sinds het werd gevonden en is op zijn plaats gelaten.</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME is niet op een volledig pad ingesteld, dus de opruimers kennen uw persoonlijke map niet.</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>De persoonlijke map “%@” (HOME) is geen map van u, dus de opruimers gebruiken haar niet.</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>Er kon geen reservekopie van de contacten worden gemaakt, dus er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>De gegevens zijn samengevoegd in %@, maar %@ andere kaarten konden niet worden verwijderd: %@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>Zelfde telefoonnummer</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>Zelfde naam</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>%@ ongemoeid gelaten: het is geen map van u die zonder koppelingen wordt bereikt.</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>%@ ongemoeid gelaten: het is beschermd.</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>Kan %@ niet verwijderen.</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Niet beschikbaar op Linux</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Paneel</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Cask</source>
        <translation>Cask</translation>
    </message>
    <message>
        <source>Not a full path</source>
        <translation>Geen volledig pad</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>Sinds het werd gevonden vervangen door een koppeling</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>De map ervan wordt via een koppeling bereikt</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Beschermd</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>Nog aanwezig na het verplaatsen</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>Toepassingsdatabases herbouwen</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>Zoekindex terugzetten</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>Lettertypecaches herbouwen</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>DNS-cache legen</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>Back-upmomentopnamen uitdunnen</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>Herbouwt uw databases van toepassingen en bestandstypen, waardoor dubbele items in “Openen met” en verkeerde bestandspictogrammen worden hersteld.</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>Wist de zoekindex van het bureaublad (Tracker of Baloo) zodat die opnieuw wordt opgebouwd. Zoeken kan een tijdlang onvolledig zijn.</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>Wist uw lettertypecaches en bouwt ze opnieuw op (fc-cache -r), waardoor ontbrekende of verminkte lettertypen worden hersteld.</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>Wist de opgeslagen opzoekingen van de resolver zodat wijzigingen in hostnamen direct effect hebben.</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>Lokale back-upmomentopnamen horen hier bij het systeem; ze blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>Niet toegestaan</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Vergelijkbaar</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>Onscherp en donker</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>Grote video&apos;s</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>Live Photos</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>Beschermd pad — vernietigen geweigerd</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>Kan de bestandsgrootte niet lezen</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>Kan het bestand niet openen om te schrijven</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>Het bestand veranderde tijdens het vernietigen</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>Draait als root — vernietigen geweigerd</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>Overschrijven mislukt: %@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>Kan na overschrijven niet ontkoppelen: %@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>Kan map niet verwijderen: %@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>sommige items erin konden niet worden verwijderd</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>Het systeem kon geen willekeurige bytes leveren.</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>Dit item staat op een %@-bestandssysteem, dat wijzigingen naar nieuwe blokken schrijft: oude kopieën van de gegevens kunnen het overschrijven overleven. Alleen volledige schijfversleuteling beschermt ze betrouwbaar.</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>Dit item staat op een SSD, waarvan de slijtagespreiding oude blokken kan bewaren die overschrijven niet bereikt. Alleen volledige schijfversleuteling beschermt ze betrouwbaar.</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>Op SSD&apos;s bieden meerdere doorgangen door slijtagespreiding weinig extra veiligheid — één willekeurige doorgang plus TRIM is op deze hardware het haalbare maximum.</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>Snel (1 willekeurige doorgang)</translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3-pass)</source>
        <translation>DoD 5220.22-M (3 doorgangen)</translation>
    </message>
    <message>
        <source>Gutmann (35-pass)</source>
        <translation>Gutmann (35 doorgangen)</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Gebruikersagent</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>Globale agent</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>Systeemdaemon</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Prullenbak</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>Verwijderde bestanden die in de Prullenbak wachten</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>Toepassingscaches</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>Tijdelijke app-caches en verouderde webgegevens</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Tijdelijke bestanden</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>Tijdelijke cachebestanden van het systeem</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>Systeem- en app-logboeken</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Ontwikkelaarsrommel</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>Lokale back-upmomentopnamen die het back-upprogramma en de updates van het systeem bewaren.</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>Runtime-images van apparaatsimulators, niet-beschikbare simulatorapparaten en caches.</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>Gearchiveerde bestanden die verwijderde gebruikersaccounts hebben achtergelaten.</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Homebrew-bottles en de caches van npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM en CocoaPods.</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>Oude crashrapporten, diagnoselogboeken en spin-dumps van het systeem.</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>Lokale back-upmomentopnamen</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>Runtimes van apparaatsimulators</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>Verwijderde gebruikersaccounts en resten</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Caches van Homebrew en pakketbeheerders</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>Diagnoserapporten en crashdumps</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>Miniatuurmaker</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>Instellingenpaneel</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>Audioplug-in</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Schermbeveiliging</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>Andere extensie</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>Niets te herbouwen: u hebt geen eigen toepassingsitems of bestandstypen.</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>Toepassingsdatabases herbouwd. Lijsten “Openen met” en bestandspictogrammen volgen nu uw geïnstalleerde toepassingen.</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>Wissen van de zoekindex aangevraagd. De indexeerder bouwt haar op de achtergrond opnieuw op — dit kan minuten tot uren duren.</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>Lettertypecaches gewist en herbouwd.</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>%@ is beëindigd door signaal %@.</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@ is mislukt met afsluitstatus %@.</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>%@ kon niet worden gestart.</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>DNS-resolvercache geleegd.</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>de resolver antwoordde niet</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>Kan de DNS-cache niet legen: %@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>%@ achtergebleven bestanden gevonden</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>Selecteer twee verschillende koptelefoons of audio-uitvoerapparaten.</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>Een of beide geselecteerde audioapparaten zijn niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>Kan de gecombineerde audio-uitvoer niet aanmaken (%@).</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>Kan dubbel geluid niet instellen als standaarduitvoer van het systeem.</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>Een van de gekoppelde koptelefoons is losgekoppeld. De audio-uitvoer is veilig hersteld.</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>Auto: %@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>Auto: schema (%@)</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>Auto: extern scherm</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>Auto: CPU %@%</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>Auto: CPU-belasting</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>Auto: DL %@ MB/s</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>Auto: downloaden</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15m</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30m</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1u</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2u</translation>
    </message>
    <message>
        <source>4h</source>
        <translation>4u</translation>
    </message>
    <message>
        <source>8h</source>
        <translation>8u</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 minuten</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minuten</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 uur</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 uur</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 uur</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 uur</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>Scherm + systeem</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>Alleen systeem</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>Scherm en systeem</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>Alleen systeem (scherm mag uit)</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>Elke regel</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>Alle regels</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>Elk wifinetwerk</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>Specifiek wifinetwerk (kantoor / thuis)</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>Er draait geen mediaspeler op uw computer.</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>Geen mediaspeler op uw computer antwoordde.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Afspelen / pauzeren</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Volgend nummer</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Vorig nummer</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>Linkerhelft</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>Rechterhelft</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>Bovenste helft</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>Onderste helft</translation>
    </message>
    <message>
        <source>Top-Left Quarter</source>
        <translation>Kwart linksboven</translation>
    </message>
    <message>
        <source>Top-Right Quarter</source>
        <translation>Kwart rechtsboven</translation>
    </message>
    <message>
        <source>Bottom-Left Quarter</source>
        <translation>Kwart linksonder</translation>
    </message>
    <message>
        <source>Bottom-Right Quarter</source>
        <translation>Kwart rechtsonder</translation>
    </message>
    <message>
        <source>Left Third</source>
        <translation>Linkerderde</translation>
    </message>
    <message>
        <source>Center Third</source>
        <translation>Middelste derde</translation>
    </message>
    <message>
        <source>Right Third</source>
        <translation>Rechterderde</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximaliseren</translation>
    </message>
    <message>
        <source>Window Snapping is switched off in Preferences.</source>
        <translation>Vensters uitlijnen is uitgeschakeld in Voorkeuren.</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>%@W-adapter</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>nog %@</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%@ tot %@% (vol over %@)</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>%@ tot vol</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Aangesloten</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>De bewerking is geannuleerd.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>Inloggeg.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceaan</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Vorst</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Bos</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Bloei</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Randapparaten</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>Waarschuwing camerabewaking</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>Waarschuwing microfoonbewaking</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>VPN-tunnel weggevallen</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>Kritieke swapdruk</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%@ yr. ago</source>
        <translation>%@ jr. geleden</translation>
    </message>
    <message>
        <source>in %@ yr.</source>
        <translation>over %@ jr.</translation>
    </message>
    <message>
        <source>%@ mo. ago</source>
        <translation>%@ mnd. geleden</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>over %@ mnd.</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>%@ wk. geleden</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>over %@ wk.</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>%@ u. geleden</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>over %@ u.</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>%@ min. geleden</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>over %@ min.</translation>
    </message>
    <message>
        <source>%@ sec. ago</source>
        <translation>%@ sec. geleden</translation>
    </message>
    <message>
        <source>in %@ sec.</source>
        <translation>over %@ sec.</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Balk</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>Accucel</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>Gestippelde ring</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>LED-boog</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>Vloeibare bol</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>Telemetrie-EQ</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>Live vlak</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>Beëindigen</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>iCloud reanimeren</translation>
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
        <translation>Hoogste kwaliteit</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Gebalanceerd</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>Kleinste bestand</translation>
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
        <source>The update feed is not valid XML.</source>
        <translation>De updatefeed is geen geldige XML.</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>De ondertekeningssleutel voor updates is niet geldig.</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
        <translation>De handtekening van de update is niet leesbaar.</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>De update wordt niet via een beveiligde verbinding aangeboden.</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>Er ontbreekt vereiste informatie in de updatefeed.</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match.</source>
        <translation>De handtekening van de update komt niet overeen.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>“%@” kon niet worden gestart: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>“%@” draait nog na de time-out.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>“%@” is niet binnen de time-out voltooid.</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1m</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5m</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>Computer vergrendelen</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>RAM vrijmaken</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Vol -</source>
        <translation>Vol. -</translation>
    </message>
    <message>
        <source>Vol +</source>
        <translation>Vol. +</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Volume instellen</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>Scherm uit</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>Computer in slaapstand</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>Klembord verzenden</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>Klembord synchroniseren</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>Schermvoorbeeld</translation>
    </message>
    <message>
        <source>5 Mbps</source>
        <translation>5 Mbps</translation>
    </message>
    <message>
        <source>10 Mbps</source>
        <translation>10 Mbps</translation>
    </message>
    <message>
        <source>50 Mbps</source>
        <translation>50 Mbps</translation>
    </message>
    <message>
        <source>100 Mbps</source>
        <translation>100 Mbps</translation>
    </message>
    <message>
        <source>500 Mbps</source>
        <translation>500 Mbps</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Gedetailleerd</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>“%@” kon niet naar de Prullenbak worden verplaatst: %@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>Het verplaatsen van “%@” naar de Prullenbak reageerde niet op tijd.</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Nieuwste</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Oudste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universeel</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Pakket</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>Toepassingsbundel</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>Sandbox-container</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>App-groepscontainer</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Toepassingsondersteuning</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>Cache en tijdelijk</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>Voorkeuren en plists</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>Crash- en systeemlogboeken</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>Startagent op achtergrond</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>Opgeslagen vensterstatus</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit en webopslag</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>HTTP- en cookieopslag</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>Ander hulpbestand</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>Grootste omvang</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>Recent gedownload</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>Langst geleden gedownload</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>Naam (A-Z)</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>App Store</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Directe download</translation>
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
        <translation>Niet toegestaan</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>Deze computer is nog niet aan een cloudaccount gekoppeld.</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>De sleutel van het cloudaccount is niet beschikbaar.</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>De sleutel van het cloudaccount kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>De synchronisatiemap %@ kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>Een record heeft een type en een naam nodig.</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>Het bestand van veld %@ is te groot.</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>Het bestand van veld %@ kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>Veld %@ bevat een waarde die niet kan worden opgeslagen.</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>Het record is te groot.</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>Er kan niet naar de synchronisatiemap worden geschreven: %@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>Er kan niet naar de runtimemap worden geschreven.</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>Het record %@ bestaat niet.</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>Het abonnement %@ bestaat niet.</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>Een abonnement heeft een identificatie en een recordtype nodig.</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>Dit systeem staat dit account niet toe pingverzoeken te verzenden.</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>Het pingdoel is geen numeriek IPv4-adres.</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>Er kon geen pingsocket worden geopend.</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>Het pingverzoek kon niet worden verzonden.</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>Er is een time-out opgetreden voor het pingverzoek.</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>Het pingantwoord was geen geldig echo-antwoord.</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>Installatiedatum onbekend</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>Onlangs geïnstalleerd</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>Geïnstalleerd %@</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>Laatste gebruik onbekend</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>Zojuist geopend</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>%@u geleden geopend</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>%@d geleden geopend</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>Geopend %@</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>Gereserveerd door het systeem</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>Voeg Ctrl of Super toe: alleen Shift of Alt zou deze toets aan uw typen onttrekken</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>de aanmeldbeheerder (logind) verleende geen blokkade</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>de schermbeveiliging verleende geen blokkade</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>De adresboekdienst antwoordde niet.</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>Het adresboek bestaat niet meer.</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>Het contact bestaat niet meer.</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>plasma-apply-colorscheme is mislukt</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>firewalld draait niet</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager draait niet</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>geen antwoord op tijd</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>niet toegestaan</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>geen actieve netwerkverbinding</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>de firewall behield zone “%@”</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>Dit bureaublad biedt geen schermafbeeldingsdienst.</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>Er wordt al een schermafbeelding gemaakt.</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>Het bureaublad weigerde de schermafbeelding te maken.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>De schermafbeelding van het bureaublad kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>De schermafbeelding kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>Dit bureaublad biedt geen manier om een kleur van het scherm te kiezen.</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>Er wordt al een kleur gekozen.</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>Het bureaublad heeft geen kleur gekozen.</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>Systeemschijf</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>UDisks2 antwoordde niet.</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>UDisks2 draait niet, dus volumes kunnen niet worden uitgeworpen.</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>Dit volume is niet meer aangekoppeld.</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>geen verwisselbare schijf</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>Ontkoppeld, maar de versleutelde partitie bleef ontgrendeld: %@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>Ontkoppeld; een ander volume van dezelfde schijf is nog aangekoppeld.</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>Ontkoppeld, maar de schijf is niet uitgeschakeld: %@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>Klembord vastleggen vereist een X11-sessie</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>Schermafbeeldingen vereisen een X11-sessie op deze computer.</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>Deze computer heeft geen scherm om vast te leggen.</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>Kleuren kunnen alleen in een X11-sessie van het scherm worden gekozen.</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>Deze computer heeft geen scherm om een kleur van te kiezen.</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>Plakken in een ander venster vereist een X11-sessie</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>Niet beschikbaar zonder X11-scherm</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>Vensters uitlijnen vereist een X11-sessie</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>Vensters uitlijnen vereist een vensterbeheerder die de freedesktop-standaard voor vensterbeheerders (EWMH) volgt</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>Deze sessie laat een programma niet weten wanneer Alt is ingedrukt, dus pins kunnen hier geen klikken doorlaten.</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>De X-server laat een programma niet weten wanneer Alt is ingedrukt (geen XInput 2), dus pins kunnen hier geen klikken doorlaten.</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>De X-server deelt aanwijzerinvoer niet met andere programma&apos;s (XInput 2.1 ontbreekt)</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>Gedeelde records worden door dit programma niet gebruikt.</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>De koppelcode is niet geldig. Controleer hem en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>Gekopieerd — druk op Ctrl+V</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@ geactiveerd</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@ gedeactiveerd</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Schermopname</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>Vertrouwd netwerk (%@)</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>Onvertrouwd openbaar wifi (%@)</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>Bekabelde verbinding (%@)</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ Netwerkwissel</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>⚡ On Network Change (0% CPU): Inspects security only when joining a new Wi-Fi network.</source>
        <translation>⚡ Bij netwerkwissel (0% CPU): controleert de beveiliging alleen bij het verbinden met een nieuw wifinetwerk.</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15s: controleert de beveiliging regelmatig elke 15 seconden op de achtergrond.</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30s: controleert de beveiliging regelmatig elke 30 seconden op de achtergrond.</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1m: controleert de beveiliging regelmatig elke minuut op de achtergrond.</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>Bij netwerkwissel (aanbevolen - 0% CPU)</translation>
    </message>
    <message>
        <source>Every 15 Seconds</source>
        <translation>Elke 15 seconden</translation>
    </message>
    <message>
        <source>Every 30 Seconds</source>
        <translation>Elke 30 seconden</translation>
    </message>
    <message>
        <source>Every 1 Minute</source>
        <translation>Elke minuut</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>Automatische bewaking uitgeschakeld door gebruiker</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>Automatische bewaking: verbonden met vertrouwd netwerk %@</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>Automatische bewaking: onvertrouwd openbaar wifi gedetecteerd (%@)</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>Handmatige activering</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>Handmatige deactivering</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>Gebruiker heeft het schild uitgeschakeld</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>Gebruiker heeft het schild ingeschakeld</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>Niet toegepast: een later verzoek heeft het vervangen.</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>Stealth-firewall AAN, deelpoorten vergrendeld.</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>De stealth-firewall kon niet worden ingeschakeld (%@); deelpoorten zijn niet vergrendeld.</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>Standaardinstellingen voor thuis/kantoor hersteld.</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>De firewallzone kon niet worden hersteld (%@).</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>Stealth-schild ingeschakeld</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>Stealth-schild uitgeschakeld</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>Netwerk toegevoegd aan vertrouwde lijst</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ is gemarkeerd als vertrouwd thuis-/kantoornetwerk.</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>Netwerk verwijderd uit vertrouwde lijst</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ wordt niet meer vertrouwd.</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>Het item uit de accugeschiedenis kon niet worden verwijderd (%1).</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>Het bestand “%@” kon niet worden geschreven.</translation>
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
        <translation>1 uur</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 uur</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 uur</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>Synchronisatiebeheer niet beschikbaar</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>Commando verlopen of al uitgevoerd</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>Zojuist bijgewerkt (%@)</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>%@m geleden bijgewerkt (%@)</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>%@u geleden bijgewerkt (%@)</translation>
    </message>
    <message>
        <source>Updated %@d ago (%@)</source>
        <translation>%@d geleden bijgewerkt (%@)</translation>
    </message>
    <message>
        <source>Volume: %@%</source>
        <translation>Volume: %@%</translation>
    </message>
    <message>
        <source>Keep Awake enabled</source>
        <translation>Wakker blijven ingeschakeld</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>Wakker blijven uitgeschakeld</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>RAM-geheugen vrijgemaakt</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>RAM vrijmaken mislukt</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>Uitvoer gedempt</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>Uitvoerdemping opgeheven</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>Scherm vergrendeld</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>Scherm uitgeschakeld</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>Kan scherm niet in slaapstand zetten</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>Uw computer gaat in slaapstand…</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>Microfoon actief</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microfoon gedempt</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>Microfoon gedempt (niet ondersteund: %@)</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>Schermhelderheid: %@%</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>Externe helderheid: %@%</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>Scherm niet gevonden</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>Helderheid van ingebouwd scherm niet beschikbaar</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>Klembordinhoud was leeg</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>Geblokkeerd door het geheimenfilter (gevoelig geheim gevonden)</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>Klembord van uw computer is leeg of gefilterd door het geheimenfilter</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>Schermvoorbeeld is niet beschikbaar op deze computer.</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>Schermvoorbeeld gereed (%@ KB HD)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wifi</translation>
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
        <translation>Wifi: %@</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>Verbonden wifi</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Schermen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voor</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achter</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Extern</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Geen toestemming</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Niet ondersteund</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>De lokale loopback-interface (localhost)</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>Ethernet-interface</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>Primaire netwerkinterface (meestal wifi)</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>Secundaire netwerkinterface (wifi of ethernet)</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>Mobiele data (PDP-context)</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple Wireless Direct Link (AirDrop / AirPlay)</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>WLAN met lage latentie</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / systeemtunnel</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Persoonlijke hotspot</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>Brug-interface</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>Interne coprocessorkoppeling</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>IPv6-in-IPv4-tunnel</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>Wifi-interface</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>Mobiele data (mobiel breedband)</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>USB-tethering</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>Virtueel ethernet (containerkoppeling)</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Netwerkinterface</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>deze computer meldt geen accu</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>de accu meldt zijn conditie niet</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>Deze widget heeft geen instellingen.</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Widget toevoegen</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>%@ toevoegen</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>Widget bewerken…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget verwijderen</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>Widget toevoegen…</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ GiB</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>Hoge verwerkingsbelasting</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>Systeem draait soepel</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>%@ GiB beschikbaar</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>%@ GiB vrij</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>Hoge belasting</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU-belasting</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>Netwerksnelheid</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>Omhoog: %@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetrie</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld%%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>ACCU</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>OPLADEN</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>Aangesloten op netstroom</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>Op accustroom</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld mAh</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>CONDITIE EN WAARDEN</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>Maximale conditie</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>HUIDIG</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld mAh</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>ONTWERP MAX.</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP.</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>Geen accusensor</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>Mobiele bundel</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>nog %lldd</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>~%lldd tempo</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld GiB</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GiB OVER</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>%lld%% gebruikt</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>Reset op dag %lld</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>TOTAAL TEGOED</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld GiB</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>REST VAN PERIODE</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>PROGNOSE</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>Geen databundel ingesteld</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>APPARATEN</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>Volg mobiel dataverbruik, dagen in de factuurperiode en prognoses van het tegoed.</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>Toont CPU, geheugen, schijf of het volledige systeemoverzicht met live indicatoren.</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>Live download-/uploadsnelheid met een recente trendlijn.</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>Accuniveau, laadstatus, conditie en aantal laadcycli.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Apparaataccu&apos;s</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>Bekijk de laadpercentages van deze computer, uw andere apparaten en accessoires.</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>ACTIVITEITSTIJDLIJN</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>Live systeem</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Piek</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>QUORVEL-SYSTEEMOVERZICHT</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Dit apparaat</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Meetwaarde</translation>
    </message>
    <message>
        <source>Select Metric</source>
        <translation>Meetwaarde kiezen</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>Staat er al een widget op het bureaublad, kies dan in plaats daarvan “Widget toevoegen…” in het menu ervan (klik er met rechts op).</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>Kies de synchronisatiemap.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>Een ander programma houdt het toetsenbord vast — niet vergrendeld</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>Presentatieprivacy…</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>Alle sneltoetsen herstellen naar standaard</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>Globale sneltoetsen werken in het hele systeem. Klik op Opnemen en druk op de gewenste toetscombinatie.</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>Elke sneltoets gebruikt al zijn standaard; elke wordt opnieuw toegewezen.</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>Alle sneltoetsen herstellen naar hun standaard?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles herstellen</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>Schermafbeeldingen automatisch comprimeren</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>Elke opname direct na het maken omzetten naar een kleiner formaat.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Sharper</source>
        <translation>Scherper</translation>
    </message>
    <message>
        <source>Quality %@% — 82% is where screen text stays crisp.</source>
        <translation>Kwaliteit %@% — bij 82% blijft schermtekst scherp.</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>Er is geen beeldencoder op deze computer geïnstalleerd.</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>Een PNG-schermafbeelding slinkt doorgaans tot een tiende van haar grootte zonder zichtbaar verschil. Het originele bestand blijft bewaard, er wordt nooit iets overschreven, en als comprimeren niet minstens %@% bespaart, blijft de opname precies zoals ze was.</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>Opnamecodec</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>Opnamen comprimeren na het stoppen</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>De voltooide opname opnieuw coderen voordat de editor opent.</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Compressieniveau</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>Originele bestanden behouden</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>De ongecomprimeerde opname naast de kleinere op schijf laten staan.</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>Rechtstreeks in HEVC opnemen is de betere keuze waar dat beschikbaar is — één coderingsronde in plaats van twee, zodat er niets verloren gaat door opnieuw comprimeren. Achteraf comprimeren is voor als een opname al gemaakt is. Hoe dan ook wordt het resultaat op afspeelbaarheid gecontroleerd voordat het iets vervangt, en een opname die daarvoor zakt wordt weggegooid, terwijl het origineel onaangeroerd blijft.</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>HEVC vereist de x265-encoder van FFmpeg, die hier niet is geïnstalleerd.</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>Installatie- en rechtenassistent starten…</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>Alle rechten doorlopen en waarom ze nodig zijn.</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>Toegankelijkheid (uitlijnen en sneltoetsen)</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>Schermopname (voorbeeld en vastleggen)</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>Aanvragen…</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>Status van rechten vernieuwen</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>Niet toegestaan</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>Nodig voor vensters uitlijnen, globale sneltoetsen en toetsenbordvergrendeling: een X11-sessie met een standaard vensterbeheerder.</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>Vereist voor schermvoorbeeld op afstand, OCR en schermopname.</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>Bureaubladpictogrammen en mappen verbergen</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>Tijdelijk rommel van het scherm halen tijdens schermdeling.</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>Neutrale studioachtergrond toepassen</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>Vervangt een eigen achtergrond door een strakke donkere leisteenachtergrond.</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>Binnenkomende meldingen pauzeren</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>Onderdrukt meldingen en pop-ups tijdens het presenteren.</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>Communicatie-apps automatisch verbergen</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>Verbergt Slack, Teams, Telegram, Signal en e-mailprogramma&apos;s tijdens het presenteren; er is er nu geen geïnstalleerd.</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>Verbergt %@ tijdens het presenteren.</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>Activeren met %@ of vanuit het menu Snelle schakelaars.</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>Het account van deze computer</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>Gebruikte synchronisatiemap</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>Koppelcode</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>Koppelcode tonen</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>De koppelcode staat op het klembord.</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>Andere computer koppelen…</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>Andere computers verwijderen…</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>Uw computers delen één accountsleutel en één synchronisatiemap (een map die een synchronisatieprogramma tussen ze kopieert, of een gedeelde netwerkmap). Alles wat Quorvel daar neerzet is verzegeld met de sleutel; bestanden die met een andere sleutel zijn verzegeld, worden genegeerd.</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ bestaat niet.</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ is geen map.</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>Quorvel kan niet schrijven in %@.</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>De synchronisatiemap blijft zoals hij was.</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>Quorvel gebruikt de nieuwe synchronisatiemap vanaf de volgende start.</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>Andere computer koppelen</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>De koppelcode die op de andere computer wordt getoond:</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>Deze computer zit al in dat account.</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>Aansluiten bij het account van de andere computer?</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>Bestanden die deze computer met zijn huidige sleutel heeft verzegeld, gaan niet meer open: zijn kaartinstellingen, cijfers en commando&apos;s in de synchronisatiemap worden niet meer gelezen. Computers die zich bij deze hebben aangesloten, moeten dat opnieuw doen.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Aansluiten</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>Deze computer heeft zich bij het account aangesloten. De andere computers verschijnen na de volgende synchronisatie.</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>De andere computers verwijderen?</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>Deze computer maakt een nieuwe accountsleutel. De andere computers stoppen met synchroniseren totdat elk zich opnieuw aansluit met de nieuwe koppelcode.</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>Nieuwe sleutel maken</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>Deze computer heeft een nieuwe accountsleutel. Koppel uw andere computers met de koppelcode ervan.</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>Ingesteld door QUORVEL_CLOUD_DIR voor deze sessie.</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>Niet beschikbaar op Wayland (vensters uitlijnen en globale sneltoetsen zijn uit).</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>Niet beschikbaar (geen portaal voor schermdeling).</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>Het bureaublad vraagt eenmalig welk scherm Quorvel mag opnemen.</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>Toetsenbordvergrendeling is in deze sessie niet beschikbaar: ze vereist een X11-sessie (Wayland geeft geen programma het hele toetsenbord).</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>Toetsaanslagen worden veilig geblokkeerd, zodat u het toetsenbord kunt afnemen.</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>Houd Escape 1,5 seconde ingedrukt, klik op de knop hieronder of wacht gewoon — de vergrendeling heft zichzelf na 60 seconden hoe dan ook op.</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>Media-, volume- en helderheidstoetsen worden ook geblokkeerd.</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>Klik om het toetsenbord te ontgrendelen</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>Toetsenbord vergrendeld om schoon te maken</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>Ontgrendelt vanzelf over %@ s</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>Kan schermafbeelding niet opslaan</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>Er kan niet naar %@ worden geschreven</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Schermafbeelding mislukt</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>Schermafbeelding opgeslagen in %@</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>Tekst herkennen…</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>Tekst lezen op deze computer</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>Tekst naar klembord gekopieerd (OCR)</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>(Plakken met Ctrl+V)</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Geen tekst gevonden</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>Geen leesbare tekst gevonden in het geselecteerde gebied</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>OCR mislukt</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>Scherm vergrendelen…</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>De sessie wordt gevraagd te vergrendelen</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>Uw sessie is vergrendeld</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>Geen schermvergrendeling heeft de vergrendeling overgenomen</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>Bureaubladpictogrammen en bestanden verbergen</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>Verbergt tijdelijk rommelige bestanden en mappen op alle bureaubladschermen.</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>Neutrale studioachtergrond instellen</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>Vervangt eigen achtergronden door een strak, donker neutraal verloop. Herstelt de originele bij het afsluiten.</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>Onderdrukt banners en waarschuwingspop-ups tijdens actieve schermdeling.</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>Verbergt de vensters van Slack, WhatsApp, Telegram, Teams, Discord, Signal en e-mailprogramma&apos;s.</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>AUTOMATISCHE VOORBEREIDINGEN</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>AFGEDEKTE GEVOELIGE APPS</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>Actief (schermdelingsmodus)</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>Voorbereiding schermdeling met 1 klik: bureaubladbestanden verbergen, neutrale achtergrond, meldingen pauzeren en chat-apps verbergen.</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>Presentatieprivacymodus is actief</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>Presentatiemodus gereed</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>Met 1 klik omschakelen vóór schermdeling in Zoom, Teams of Google Meet.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Herstellen…</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>Toestand herstellen</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>Nu inschakelen</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>Sneltoets: %@</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>Er is geen koppelcode via de standaardinvoer opgegeven.</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>Deze computer is lid geworden van het account. Bestanden die met de vorige sleutel zijn verzegeld, openen niet meer; een actieve Quorvel neemt de nieuwe sleutel meteen over.</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>Polaroidfoto bewaard</translation>
    </message>
    <message>
        <source>%1$@ · %2$@</source>
        <translation>%1$@ · %2$@</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n regel</numerusform>
            <numerusform>%n regels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n teken</numerusform>
            <numerusform>%n tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>De %n pin sluiten?</numerusform>
            <numerusform>Alle %n pins sluiten?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>Exporteren als geanimeerde GIF</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>Schermopname bewaren</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Geanimeerde GIF (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>MPEG-4-film (*.mp4);;QuickTime-film (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>De GIF kon niet worden geëxporteerd</translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>%n item definitief vernietigen?</numerusform>
            <numerusform>%n items definitief vernietigen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>Hiermee wordt elk bestand %n keer overschreven met %@ en daarna definitief verwijderd. Dit gaat volledig buiten de Prullenbak om en kan NIET ongedaan worden gemaakt.</numerusform>
            <numerusform>Hiermee wordt elk bestand %n keer overschreven met %@ en daarna definitief verwijderd. Dit gaat volledig buiten de Prullenbak om en kan NIET ongedaan worden gemaakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%@ in %n item wordt naar de Prullenbak verplaatst, waar u het kunt terugzetten.</numerusform>
            <numerusform>%@ in %n items wordt naar de Prullenbak verplaatst, waar u ze kunt terugzetten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>Vernietigd: %n item</numerusform>
            <numerusform>Vernietigd: %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>%n aanpassing ingeschakeld</numerusform>
            <numerusform>%n aanpassingen ingeschakeld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>Voltooid: %@/%n taak</numerusform>
            <numerusform>Voltooid: %@/%n taken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>%n contact op deze computer gescand</numerusform>
            <numerusform>%n contacten op deze computer gescand</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n item (%@)</numerusform>
            <numerusform>%@ · %n items (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>%n contact samenvoegen tot één?</numerusform>
            <numerusform>%n contacten samenvoegen tot één?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n groep · %@ terug te winnen</numerusform>
            <numerusform>%n groepen · %@ terug te winnen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>%n verweesd pakket verwijderen</numerusform>
            <numerusform>%n verweesde pakketten verwijderen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>%@ in %n item in uw persoonlijke map</numerusform>
            <numerusform>%@ in %n items in uw persoonlijke map</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>%n foto of video op deze computer analyseren…</numerusform>
            <numerusform>%n foto&apos;s en video&apos;s op deze computer analyseren…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>%n item naar de Prullenbak verplaatsen (%@)</numerusform>
            <numerusform>%n items naar de Prullenbak verplaatsen (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>Stapel klaar! %n foto bekeken.</numerusform>
            <numerusform>Stapel klaar! %n foto&apos;s bekeken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>%n item naar de Prullenbak verplaatst.</numerusform>
            <numerusform>%n items naar de Prullenbak verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>%n foto naar de Prullenbak verplaatst.</numerusform>
            <numerusform>%n foto&apos;s naar de Prullenbak verplaatst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>%n item naar de Prullenbak verplaatsen?</numerusform>
            <numerusform>%n items naar de Prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>%n foto naar de Prullenbak verplaatsen?</numerusform>
            <numerusform>%n foto&apos;s naar de Prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>De %n foto die u naar links hebt geveegd (%@) gaat van uw map Afbeeldingen naar de Prullenbak. De foto&apos;s die u hebt behouden blijven.</numerusform>
            <numerusform>De %n foto&apos;s die u naar links hebt geveegd (%@) gaan van uw map Afbeeldingen naar de Prullenbak. De foto&apos;s die u hebt behouden blijven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>%n item definitief vernietigen</numerusform>
            <numerusform>%n items definitief vernietigen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ van %n bestand</numerusform>
            <numerusform>%@ van %n bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>%n item overschreven en verwijderd.</numerusform>
            <numerusform>%n items overschreven en verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>%n bestand geselecteerd</numerusform>
            <numerusform>%n bestanden geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n fragment</numerusform>
            <numerusform>%n fragmenten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n teken</numerusform>
            <numerusform>%n tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>%n kern</numerusform>
            <numerusform>%n kernen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>%n inzicht</numerusform>
            <numerusform>%n inzichten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>%n toepassing hervat</numerusform>
            <numerusform>%n toepassingen hervat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>In dit tempo bereikt u uw limiet over ongeveer %n dag.</numerusform>
            <numerusform>In dit tempo bereikt u uw limiet over ongeveer %n dagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>Nog %n dag in deze periode</numerusform>
            <numerusform>Nog %n dagen in deze periode</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>Bewaking uit</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>Apparaat nu actief</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>Ingeschakeld • Bewaakt</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>De %n gebeurtenis uit het activeringslogboek verwijderen?</numerusform>
            <numerusform>Alle %n gebeurtenissen uit het activeringslogboek verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>Activeringslogboek wissen?</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>Antidiefstalbewaking</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>Bewaakt of een programma de camera of microfoon gebruikt en waarschuwt u zodra een van beide aangaat.</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>Bewaking van camera en microfoon staat volledig uit.</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>Ingangen dempen en spiegel vergrendelen (blokkeren bij inschakelen)</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>Dempt zolang ingeschakeld elke ingang in PulseAudio en vergrendelt de eigen camera van Quorvel. Een ander programma dat de camera aanzet, wordt opgemerkt en vastgelegd, maar nooit geweigerd: Linux biedt geen manier om dat te verhinderen.</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>ACTIVERINGSLOGBOEK</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>Nog geen camera- of microfoonactiviteit vastgelegd.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Camera starten…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Opnieuw controleren</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>Cameratoegang nodig</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>Quorvel mag het camera-apparaat niet openen. Voeg uw gebruiker toe aan de groep &quot;video&quot; (en meld u daarna af en weer aan), of gebruik een sessie die de camera aan de aangemelde gebruiker geeft.</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>Camera losgekoppeld</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>Sluit de camera opnieuw aan en controleer het dan opnieuw.</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>Ontgrendelen en uitschakelen</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>Camera en microfoon vergrendeld</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>Camera- en microfoonbewaking blokkeert.</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>Microfooningangen zijn gedempt in PulseAudio en de camera van Snelle spiegel is vergrendeld.</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>Activeren via bovenrand</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>Als u de aanwijzer naar het midden van de bovenrand van het scherm beweegt, klapt Snelle spiegel open.</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>Onder het systeemvakpictogram</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Zwevend venster</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>Versleepbare HUD</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>Spiegel sluiten (Esc / Ctrl+W)</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>90° draaien</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>Venstermodus: %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ bewaard</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n proces</numerusform>
            <numerusform>%n processen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n verbinding</numerusform>
            <numerusform>%n verbindingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>%n snelheidstestresultaat verwijderen?</numerusform>
            <numerusform>%n snelheidstestresultaten verwijderen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n watt</numerusform>
            <numerusform>%n watt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>%n sessie</numerusform>
            <numerusform>%n sessies</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>Automatisch stoppen onder %@% accu</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>Zolang CPU ≥ %@%</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>Gevolgde apps (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Verwijder %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n cyclus · %@</numerusform>
            <numerusform>%n cycli · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>Actieve slaapblokkades (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>De %n sneltoets die u hebt gewijzigd, gaat terug naar de standaard.</numerusform>
            <numerusform>De %n sneltoetsen die u hebt gewijzigd, gaan terug naar hun standaard.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>en nog %n map (zie Details tonen)</numerusform>
            <numerusform>en nog %n mappen (zie Details tonen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>Geen externe USB-C-/Thunderbolt-apparaten aangesloten (%n poort gereed)</numerusform>
            <numerusform>Geen externe USB-C-/Thunderbolt-apparaten aangesloten (%n poorten gereed)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n bestand · %@</numerusform>
            <numerusform>%n bestanden · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n item · %@ totaal</numerusform>
            <numerusform>%n items · %@ totaal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n categorie · %@ geselecteerd</numerusform>
            <numerusform>%n categorieën · %@ geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>De Prullenbak bevat %n item (%@). Het wordt definitief verwijderd en kan niet worden teruggezet.</numerusform>
            <numerusform>De Prullenbak bevat %n items (%@). Ze worden definitief verwijderd en kunnen niet worden teruggezet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>%n item kon niet uit de Prullenbak worden verwijderd</numerusform>
            <numerusform>%n items konden niet uit de Prullenbak worden verwijderd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%1$@ zit al %n minuut boven %2$@% CPU (van alle processors).</numerusform>
            <numerusform>%1$@ zit al %n minuten boven %2$@% CPU (van alle processors).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n overgebleven item</numerusform>
            <numerusform>%n overgebleven items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@ is niet binnen %n seconde voltooid.</numerusform>
            <numerusform>%@ is niet binnen %n seconden voltooid.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@ (%n item) blijft achter in uw persoonlijke map. Open Opruimen in Quorvel om het te verwijderen.</numerusform>
            <numerusform>%@ (%n items) blijven achter in uw persoonlijke map. Open Opruimen in Quorvel om ze te verwijderen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ byte</numerusform>
            <numerusform>%@ bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>over %n dag</numerusform>
            <numerusform>over %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>De update is %@ bytes groot, maar er was %n byte aangekondigd.</numerusform>
            <numerusform>De update is %@ bytes groot, maar er waren %n bytes aangekondigd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Gekopieerd naar het klembord van uw computer (%n teken)</numerusform>
            <numerusform>Gekopieerd naar het klembord van uw computer (%n tekens)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Klembord van uw computer gesynchroniseerd (%n teken)</numerusform>
            <numerusform>Klembord van uw computer gesynchroniseerd (%n tekens)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>%n apparaat verbonden</numerusform>
            <numerusform>%n apparaten verbonden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n kern actief</numerusform>
            <numerusform>%n kernen actief</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n cyclus</numerusform>
            <numerusform>%n cycli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>~%n dag</numerusform>
            <numerusform>~%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>Via USB verbonden</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>Live Bluetooth LE</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>Bluetooth verbonden</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>Systeem koel en optimaal</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>Het systeem is stabiel. Geen hoge temperatuur of geheugendruk gedetecteerd.</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>De CPU-temperatuur is normaal, achtergrondtaken lopen soepel.</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>Systeem stabiel</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>Het systeem is stabiel. Geen hoge CPU-belasting of geheugendruk gedetecteerd.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>CPU-temperatuur: niet gemeld door deze computer. Achtergrondtaken lopen soepel.</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>Bevroren toepassingen</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>Bespaart CPU-cycli en accu. Met één klik op elk moment hervatten.</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>Toepassing reageert niet</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>Bestandsindexering actief</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>Normaal na systeemupdates of grote bestandsoverdrachten; kan het systeem tijdelijk vertragen.</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>Bestandssynchronisatie bezig / vastgelopen</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>Een vastgelopen uploadwachtrij kan de accu leegtrekken en uw computer warm maken. Het opnieuw starten van de synchronisatieclient ruimt de achterstand veilig op.</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>Hoge temperatuur en CPU-belasting</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>Hoge CPU-belasting</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>Dit proces bevriezen of afsluiten koelt uw computer meteen af.</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>Dit proces bevriezen of afsluiten maakt de processor vrij voor ander werk.</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>Een aanhoudend zware belasting vertraagt ander werk en kost stroom.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>CPU-temperatuur: niet gemeld door deze computer. Een aanhoudend zware belasting vertraagt ander werk en kost stroom.</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>Hoge geheugendruk</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>Hoog accuverbruik</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>Bevries of beëindig deze toepassing om de accu langer mee te laten gaan.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>Alle verbonden apparaten</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>Synchronisatie en detectie</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>Druk op een toetscombinatie…</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>Opslagruimte en quotabewaking</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt en voeding</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>Externe opslagapparaten</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>NVMe-SSD S.M.A.R.T. en SLIJTAGE</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>KLEURSTAAL · VASTGEZET</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>Comprimeren… %@%</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Verwerken…</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>Wachten op het dialoogvenster voor scherm delen…</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>Verweesde restanten</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Alleen pictogram</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>Secundaire pictogrammen samenvouwen</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>Accuoverzicht van apparaten</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>Voorbeeld dempen of dempen opheffen</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>Systeemgeluid en microfoon zijn opgenomen met de oorspronkelijke dynamiek, zonder ducking of onderdrukking.</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>Studiogeluid (100% origineel)</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>de beelden kunnen op deze computer niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>Het lezen van de tekst duurde langer dan %n seconde en is gestopt.</numerusform>
            <numerusform>Het lezen van de tekst duurde langer dan %n seconden en is gestopt.</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>Gebruikerscaches</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Podman-containers</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Flatpak-appgegevens</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>Met deze koppelcode gaat niets in de synchronisatiemap open: hij hoort bij een ander account dan dat van de computers die erin schrijven. Deze computer houdt zijn sleutel.</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>Kan niet starten: in de runtimemap %@ kan geen bestand worden geschreven (%@).</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>Het vergrendelingsbestand %@ noemt geen proces en kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>Voor het einde gestopt: %@ aan rommel- en cachebestanden opgeruimd.</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>De accountsleutel op deze computer is beschadigd. Sluit je opnieuw aan bij je account vanaf een andere computer, of maak een nieuwe sleutel.</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ is een symbolische koppeling, die Quorvel in de synchronisatiemap niet volgt.</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ is van een andere gebruiker.</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ is verdwenen en kan niet opnieuw worden gemaakt.</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>%@ kan niet worden geopend.</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Waar het Quorvel-bestand %@ hoort, staat een symbolische koppeling of een map; wat dat bestand bevat, wordt niet gedeeld.</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>Quorvel kon %@ niet schrijven.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Werkt</translation>
    </message>
    <message>
        <source>Partly working</source>
        <translation>Gedeeltelijk</translation>
    </message>
    <message>
        <source>Sync is working.</source>
        <translation>Synchronisatie werkt.</translation>
    </message>
    <message>
        <source>Sync works in part. %@</source>
        <translation>Synchronisatie werkt gedeeltelijk. %@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>Synchronisatie staat uit. %@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>Er staat nog geen aanbod voor deze koppelcode in de synchronisatiemap: er wordt tot een minuut gewacht tot dat van de andere computer aankomt…</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>Voer deze code binnen 10 minuten in op de andere computer (quorvel --join-account -, of Andere computer koppelen… in Instellingen, Op afstand en synchronisatie). Hij werkt één keer; deze opdracht wacht tot een computer ermee lid is geworden.</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>Een computer is met de code lid geworden van het account. De code werkt niet meer.</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>De koppelcode is ongebruikt verlopen en werkt niet meer.</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>De koppelcode is ingetrokken en werkt niet meer.</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>Een eenmalige code die je binnen 10 minuten op je andere computer invoert om die lid te maken van dit account.</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>Voer hem binnen 10 minuten in op de andere computer. Hij werkt één keer.</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>Het aanbod van de andere computer wordt gezocht in de synchronisatiemap…</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>Deze koppelcode is verlopen: een code werkt 10 minuten. Toon een nieuwe op de andere computer.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>De synchronisatiemap %@ kan niet worden gebruikt: hij kan niet worden gemaakt of beschreven. Kies een andere map (Instellingen, Op afstand en synchronisatie) en toon opnieuw een code.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>De synchronisatiemap %@ kan niet worden gebruikt: hij kan niet worden gemaakt of beschreven. Kies een andere map (Instellingen, Op afstand en synchronisatie) en word opnieuw lid. Deze computer houdt zijn sleutel.</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>Met deze koppelcode gaat geen aanbod in de synchronisatiemap open. Een code werkt één keer en 10 minuten lang: toon een nieuwe op de andere computer en controleer of beide computers dezelfde synchronisatiemap gebruiken.</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>Deze koppelcode is al gebruikt: een code werkt één keer. Toon een nieuwe op de andere computer.</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>De koppelcode kon in de synchronisatiemap niet als gebruikt worden gemarkeerd, dus deze computer is geen lid geworden. Deze computer houdt zijn sleutel.</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>Installeer %@ om tekst in afbeeldingen te lezen.</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>Installeer %@ om codes in afbeeldingen te lezen.</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>Installeer %@ om afbeeldingen als HEIC, AVIF, WebP of JPEG te bewaren.</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>Installeer %@ om het scherm op te nemen.</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>Installeer %@ om opnamen te openen, in te korten en te bewaren.</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>Installeer %@ om opnamen in de editor af te spelen.</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>Installeer %@ om video&apos;s te comprimeren en om te zetten.</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>Installeer %@ om uw foto&apos;s en video&apos;s te doorzoeken.</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>Installeer %@ om via USB aangesloten telefoons en tablets te zien.</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>Installeer %@ om uw contacten op te schonen.</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>Het pakket %@ is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>Dit scherm kan niet worden opgenomen</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>Uw bewerkingen opslaan?</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>Als u de Studio sluit, gaan ze verloren.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>Het scherm %@ kan niet worden opgenomen: het venstersysteem noemt geen scherm om op te nemen.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>Het scherm %@ kan niet worden opgenomen: geen scherm dat het venstersysteem noemt heeft zijn naam of zijn plaats en grootte (het noemt %@).</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>Er draait geen geluidsserver op deze computer.</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>De microfoon kan niet worden opgenomen: %@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>Systeemgeluid kan niet worden opgenomen: %@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>De microfoon kan niet worden opgenomen: er is geen microfoon aangesloten.</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>De schermen kunnen niet worden opgesomd: %@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>Opname hersteld</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>Quorvel stopte tijdens een opname. Wat is opgenomen, is bewaard als %@.</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>Quorvel is afgesloten tijdens een opname. De opname is bewaard als %@.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Bureaubladpictogrammen verborgen</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>Neutrale donkere achtergrond actief</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>Meldingen gepauzeerd</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>Communicatie-apps verborgen</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>Op dit bureaublad kon niets worden aangepast voor de presentatie.</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>Linux beheert geheugen zelf goed — dit haalt vooral gecachte bestanden uit het geheugen en verandert het getal dat systeemmonitors tonen, niet de werkelijke prestaties.</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>Geheugen opschonen voltooid</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>Het beschikbare geheugen kon voor en na het opschonen niet worden gelezen, dus wat er is vrijgemaakt is niet bekend.</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>Geheugen opschonen voltooid; wat er is vrijgemaakt kon niet worden gemeten</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>Beschikbaar geheugen: %@ ervoor, %@ erna (%@ meer).</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>%@ vrijgemaakt: nu %@ geheugen beschikbaar</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>Er is geen geheugen vrijgemaakt</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>Beschikbaar geheugen: %@ ervoor, %@ erna. Het opschonen gaf het systeem geen extra ruimte.</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>Er is geen geheugen vrijgemaakt: %@ beschikbaar</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>Bestandsformaat voor schermafbeeldingen</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>Het formaat waarin Quorvel zijn schermafbeeldingen opslaat.</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>Sync herstarten</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu herstarten</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>%@ herstart</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ draait niet als gebruikersdienst</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>Kan %@ niet herstarten</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Verborgen bestanden tonen</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>Toont puntbestanden in elk bestandsbeheervenster en elke bestandskiezer.</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>Volledig pad in locatiebalk</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>Toont het volledige pad van de huidige map als tekst in de locatiebalk van het bestandsbeheer.</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>Vertraging bij automatisch verbergen weghalen</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>Laat het dock meteen verschijnen als de aanwijzer de schermrand raakt.</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>Dock-animatie versnellen</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>Verkort de toon- en verberganimatie van het dock van 0,2 s naar een vlotte 0,1 s.</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>Vensterranden uitschakelen</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>Laat het vensterkader en de schaduw weg uit vensteropnamen van GNOME Schermafdruk.</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>Deze werkomgeving heeft geen van de instellingen die deze aanpassingen wijzigen: ze horen bij GNOME en de werkomgevingen die erop gebouwd zijn.</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice (lage prioriteit)</translation>
    </message>
    <message>
        <source>I/O Wait</source>
        <translation>I/O-wachttijd</translation>
    </message>
    <message>
        <source>%@ GiB</source>
        <translation>%@ GiB</translation>
    </message>
    <message>
        <source>Public Network Stealth Shield</source>
        <translation>Stealthschild voor openbare netwerken</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>GEBRUIK PER NETWERK</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@: minstens %@, gestopt na %@ items</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>Stroombron niet gemeld</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>Gestopt na %@ items in een map: grotere bestanden kunnen ontbreken</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>Accuconditie en laadmeldingen bij 80%</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>Live cijfers van CPU, RAM, schijf en netwerk, zonder belasting op de achtergrond.</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>Gestopt na %@ items in een map: er kunnen meer duplicaten ontbreken</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>%@% van alle processors</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>%@ programma&apos;s zijn momenteel gepauzeerd.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>‘%@’ reageert niet.</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>Houdt %@ geheugen bezet.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>‘%@’ indexeert op de achtergrond bestanden (%@).</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>‘%@’ gebruikt %@ voor het synchroniseren van bestanden.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@ met %@ processen gebruikt %@ en verhit de processor tot %@ °C.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@ (%@) jaagt ventilatoren en warmte op en verhit de processor tot %@ °C.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@ met %@ processen gebruikt %@ en drijft de processortemperatuur naar een kritiek niveau.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@ (%@) jaagt ventilatoren en warmte op en drijft de processortemperatuur naar een kritiek niveau.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@ met %@ processen gebruikt %@ en drijft de processortemperatuur naar een hoog niveau.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@ (%@) jaagt ventilatoren en warmte op en drijft de processortemperatuur naar een hoog niveau.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@ met %@ processen gebruikt %@.</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ gebruikt %@.</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>De processor is over al zijn kernen voor %@% bezet.</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ verbruikt %@ RAM en veroorzaakt geheugendruk.</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@ met %@ tabbladen/processen gebruikt %@ RAM.</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@ met %@ subprocessen gebruikt %@ RAM.</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>Als het RAM vol raakt, wisselt %@ naar de schijf uit, wat de reactiesnelheid verlaagt.</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ trekt veel stroom uit de accu.</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>Abonnement instellen…</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>Deze computer heeft geen mobiel breedband</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>Er wordt geen abonnement gevolgd tot u er een instelt. Deelt u de verbinding van een telefoon of gebruikt u een andere verbinding met datalimiet, dan kunt u het abonnement met de hand instellen.</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>Batterijniveau via Bluetooth</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>Open vensters en het systeemvak zijn al gewisseld; bureaubladwidgets wisselen bij hun volgende start.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Details tonen</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Details verbergen</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>Het programma dat de film schrijft kon niet starten: %@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>Het programma dat de film schrijft stopte voordat het de film had gemaakt.</translation>
    </message>
</context>
</TS>
