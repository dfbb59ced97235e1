<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>Enregistrée dans %@</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>Impossible d’afficher la capture</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>Impossible d’écrire dans le dossier %@.</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>Impossible de lire %@ comme une image.</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>Épinglée à l’écran</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>Fenêtre de référence flottante active (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>Référence flottante toujours au premier plan</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>Échec de l’épinglage</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ n’est pas une vidéo lisible sur cet ordinateur</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>Impossible de créer le dossier %@.</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>Choisissez les fichiers ou dossiers à détruire définitivement. La corbeille n’est pas utilisée et l’opération est irréversible.</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>Sélectionner pour destruction</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>Choisir où Quorvel enregistre les captures d’écran.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Forcer l’arrêt</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>Le travail non enregistré dans ce programme peut être perdu.</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>Garde caméra et micro activée</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>Surveille l’activation de la caméra et du micro</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>Garde caméra et micro désactivée</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Surveillance arrêtée</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>Une autre copie de Quorvel est en cours d’exécution et ne s’est pas fermée : %@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>le processus %@ détient le verrou sans indiquer de quel processus il s’agit</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>le processus %@ détient le verrou mais n’est pas une copie de ce programme lancée par cet utilisateur</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>impossible d’arrêter le processus %@</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>le processus %@ ne s’est pas arrêté</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>Données système (autres) : radiographie et récupération en profondeur</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Carte du disque</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>Plus gros fichiers du disque</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>Impossible de verrouiller l’écran</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>Le verrouillage du clavier n’est pas disponible dans cette session</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>BATTERIES BLUETOOTH</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@ %</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>Aucun appareil Bluetooth jumelé n’indique de niveau de batterie</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>Code QR / code-barres détecté</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>Symbologie : %@

Contenu :
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>Copier le contenu</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>Canevas et cadre d’arrière-plan</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>Dégradé prédéfini</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Rayon des coins</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>Ombre portée du studio</translation>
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
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>Appliquer à l’épingle</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Épingler à l’écran</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%lld × %lld px</source>
        <translation>%lld × %lld px</translation>
    </message>
    <message>
        <source>Saved as %@</source>
        <translation>Enregistré sous %@</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>Appliquer vos annotations directement à la capture épinglée active (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>Épingler une fenêtre flottante (Ctrl+T)</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>Copier l’image dans le presse-papiers (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Enregistrer (Ctrl+S)</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>Remplir la forme</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>Cliquer pour copier le code HEX</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>Étape suivante : %lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>Faites glisser pour déplacer la note sur le canevas</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Modifier le texte de la note</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Réduire la taille du texte</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Agrandir la taille du texte</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>Dupliquer la note</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>Supprimer la note (Suppr)</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>Saisissez le texte de l’annotation…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>Ajouter une note à cet endroit</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>Enregistrer (↵)</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>Ajouter la note (↵)</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>Sélectionner / déplacer</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>Ellipse / cercle</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>Flèche vectorielle</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Ligne droite</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>Stylo à encre lisse</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>Surligneur translucide</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>Numéro d’étape (1, 2, 3…)</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>Note / bulle de texte</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>Zone de flou gaussien</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>Zone pixelisée en mosaïque</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>Loupe circulaire</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>Règle de distance en pixels</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>Pipette de couleur</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>Masquer automatiquement les données sensibles en un clic</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>Extraction de texte OCR en un clic</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>Lire un code QR / code-barres</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>Embellir le canevas et le cadre d’arrière-plan</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>Rotation de 90° horaire (Ctrl+R)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Rétablir (Maj+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>Effacer toutes les annotations</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>Impossible de prélever des couleurs à l’écran ici</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>EXTRAIT DE CODE</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>NOTE MARKDOWN</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>TEXTE DU PRESSE-PAPIERS</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>Réduire à 25 %</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>Réduire à 50 %</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>Réduire à 75 %</translation>
    </message>
    <message>
        <source>Original Size (100%)</source>
        <translation>Taille originale (100 %)</translation>
    </message>
    <message>
        <source>Enlarge to 125%</source>
        <translation>Agrandir à 125 %</translation>
    </message>
    <message>
        <source>Enlarge to 150%</source>
        <translation>Agrandir à 150 %</translation>
    </message>
    <message>
        <source>Enlarge to 200%</source>
        <translation>Agrandir à 200 %</translation>
    </message>
    <message>
        <source>Enlarge to 300%</source>
        <translation>Agrandir à 300 %</translation>
    </message>
    <message>
        <source>Enlarge to 500%</source>
        <translation>Agrandir à 500 %</translation>
    </message>
    <message>
        <source>Solid (100%) [Key 0]</source>
        <translation>Opaque (100 %) [touche 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80 % [touche 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60 % [touche 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40 % [touche 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20 % [touche 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>Fermer l’épingle (double-clic / Échap)</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>Modifier / annoter dans le studio (Espace / Ctrl+E)</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>Agrandir en taille réelle</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>Réduire en pastille (C)</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>Échelle prédéfinie</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>Opacité prédéfinie</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>Rotation de 90° horaire (R)</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>Rotation de 90° antihoraire (Maj+R)</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>Retourner horizontalement (H)</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>Retourner verticalement (V)</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>Réinitialiser les transformations</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Extraire le texte (OCR)</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>Copier l’image (Ctrl+C)</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>Désactiver le clic traversant</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>Activer le clic traversant (maintenir Alt)</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>Fermer toutes les épingles</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>Fermer toutes les épingles?</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>Une image épinglée n’est conservée nulle part une fois l’épingle fermée.</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Tout fermer</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Les garder</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>Les épingles ne peuvent pas laisser passer les clics ici.</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Capture épinglée</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>Épinglée (%lld×%lld)</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>Réduire l’épingle (zoom arrière)</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>Agrandir l’épingle (zoom avant)</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>Revenir à la taille originale (100 %)</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>Opacité et transparence (%lld %)</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>Clic traversant ACTIVÉ (maintenir Alt pour interagir)</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>Basculer le clic traversant</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>Fermer l’épingle (Échap / double-clic)</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>Agrandir l’épingle</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>Fermer l’épingle</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>Zoom : %lld %</translation>
    </message>
    <message>
        <source>Size: %lld%</source>
        <translation>Taille : %lld %</translation>
    </message>
    <message>
        <source>Opacity: %lld%</source>
        <translation>Opacité : %lld %</translation>
    </message>
    <message>
        <source>Transforms Reset</source>
        <translation>Transformations réinitialisées</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>Clic traversant ACTIVÉ · Maintenir Alt pour interagir</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>Clic traversant DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>Épingle mise à jour!</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>Image copiée!</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>Impossible de traiter l’image</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>Texte OCR copié!</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel — Modifier la capture épinglée</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld %</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Recording Not Moved</source>
        <translation>Enregistrement non déplacé</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>Il reste dans %@ jusqu’à votre déconnexion : %@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>aucun dossier où l’enregistrer</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>Enregistrement compressé</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>Enregistrement sauvegardé</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>Faites glisser pour choisir la zone à enregistrer</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>Appuyez sur Échap pour annuler</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>Chargement de l’aperçu…</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Découper :</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>Afficher l’enregistrement dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>Exporter en GIF</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>Enregistrer la vidéo (MP4)…</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>Impossible de charger la vidéo : %@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>Le fichier d’enregistrement est trop court ou ne contient aucune image.</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>avec le son</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>Début : %@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>Fin : %@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>Copié dans le presse-papiers! 📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Placer « %@ » dans la corbeille?</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>Vous pourrez le restaurer depuis la corbeille.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>Impossible de placer %@ dans la corbeille : %@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>Choisissez un autre nom : c’est l’enregistrement lui-même.</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>Export de l’enregistrement… %@ %</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>%@ enregistré et affiché dans son dossier! 📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>Impossible d’exporter l’extrait découpé</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L’export a été annulé.</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel — Éditeur d’enregistrements d’écran et audio</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>Micro : %@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>Arrêter et ouvrir dans l’éditeur</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>Reprendre l’enregistrement</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>Impossible de lire les pixels de l’image</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>Échec de la rotation</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>Rotation de 90° horaire effectuée</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>%@ prélevé et copié</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>%@ copié!</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>Note supprimée</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>Note mise à jour</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Copié dans le presse-papiers!</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>Abandonner vos modifications?</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>Les modifications de « %@ » ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>Ouvrir la nouvelle image les abandonne.</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>Abandonner les modifications</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuer à modifier</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel — Studio de captures</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>l’image épinglée</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>Lecture du texte…</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>Remplacer la capture?</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>Remplacer « %@ » par l’image modifiée?</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>L’image d’origine ne pourra pas être récupérée. Les enregistrements suivants de cette modification la remplaceront sans confirmation.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>Échec de l’enregistrement : %@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@ (dossier %@)</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>Impossible de produire l’image à enregistrer</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>L’enregistrement compressé n’est pas disponible ici.</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>Impossible d’encoder le PNG</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>Image copiée dans le presse-papiers!</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>Épinglée à l’écran!</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>Image épinglée mise à jour!</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>L’image a changé pendant sa lecture, rien n’a donc été masqué. Masquez-la à nouveau.</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>%lld zones sensibles masquées. Le fichier et le presse-papiers gardent l’original jusqu’à ce que vous enregistriez ou copiiez.</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>Texte extrait et copié dans le presse-papiers!</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>Nettoyage de confidentialité du navigateur</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>Efface l’historique, les cookies et le cache — sans corbeille, sans annulation</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATÉGORIES</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>PÉRIODE</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Les cookies de Safari ne prennent en charge que « Depuis toujours » — leur stockage ne connaît pas de période.</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>Détection des navigateurs installés…</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>Aucun navigateur pris en charge trouvé (Chrome, Brave, Firefox).</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>Quitter pour effacer</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>~%@ d’historique/cookies/cache</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Effacement…</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>%@: freed %@</source>
        <translation>%@ : %@ libérés</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>Le nettoyage n’a pas pu se terminer.</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>Caches utilisateur et fichiers temporaires nettoyables</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>Analyser les caches utilisateur, la corbeille et les fichiers temporaires</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Analyse…</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>Analyser le système</translation>
    </message>
    <message>
        <source>Cleaning…</source>
        <translation>Nettoyage…</translation>
    </message>
    <message>
        <source>Clean Junk</source>
        <translation>Nettoyer les déchets</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation>Non disponible sur cet ordinateur</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>%@ restes d’apps abandonnés trouvés</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>Rechercher les fichiers restants d’applications supprimées</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>Rechercher les orphelins</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>Nettoyer les restes</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>Impossible de lire les applications installées, rien n’est donc proposé.</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>Aucun reste orphelin trouvé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>Aucun navigateur pris en charge trouvé</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ Avertissement sessions et cache du navigateur</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>Nettoyer les restes de Google ou du navigateur met fin aux sessions actives, ferme les onglets ouverts et peut vous déconnecter de vos comptes (Google, YouTube, etc.).</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>Voulez-vous continuer?</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>Annuler (recommandé)</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>Poursuivre le nettoyage</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>Détruire définitivement</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>Cela efface définitivement %@ pour %@ (%@). La corbeille n’est pas utilisée et l’opération est irréversible.</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>ce navigateur</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>Effacer les cookies vous déconnecte des sites concernés.</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>Effacer les données de %@?</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>Effacer %@</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>Arrêter %@ (pid %@)?</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>%@ est invité à quitter, puis arrêté de force s’il tourne encore un instant plus tard. Le travail non enregistré est perdu; une compilation en cours doit reprendre de zéro.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>taille inconnue</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>%@ « %@ » (%@) dans %@ va dans la corbeille. Les programmes qui l’utilisent ne le trouveront plus; vous pouvez le restaurer depuis la corbeille.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>Révoquer %@ pour %@?</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>cette app</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>Cela oublie la réponse conservée par le magasin d’autorisations de votre bureau — comme le font ses réglages de confidentialité. L’app devra redemander l’accès à %@ la prochaine fois qu’elle en aura besoin.</translation>
    </message>
    <message>
        <source>this</source>
        <translation>ceci</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Révoquer</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>Placer les restes dans la corbeille?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ seront supprimés définitivement, pas placés dans la corbeille. Les outils retéléchargeront ce dont ils ont besoin.</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>Nettoyer les caches de développement?</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>Homebrew désinstalle ces formules, dont plus rien de ce que vous avez installé n’a besoin :</translation>
    </message>
    <message>
        <source>Remove Orphan Formulae?</source>
        <translation>Supprimer les formules orphelines?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Déchets système</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>Caches sûrs, fichiers temporaires inutilisés et contenu de la corbeille que vos apps recréent d’elles-mêmes.</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>Libère l’espace que vos apps regénèrent d’elles-mêmes : caches d’applications dans ~/.cache, fichiers temporaires inutilisés et corbeille. Rien ici n’est une donnée utilisateur unique.</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>Nettoyage photos et vidéos</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>Analyse sur l’appareil des doublons, photos floues et grosses vidéos (placés dans la corbeille).</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>Analyse sur l’appareil des photos similaires, floues ou sombres, des anciennes captures et des grosses vidéos de vos dossiers d’images. Les éléments choisis vont dans la corbeille.</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>Nettoyage des contacts</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>Trouver et fusionner les numéros et noms en double et les contacts vides.</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>Analyse 100 % sur l’appareil des numéros en double, des noms en double et des contacts vides. Fusionnez ou supprimez en toute sécurité.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Désinstallation d’apps</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>Supprimer une app avec ses dossiers cachés de réglages, de données et de cache.</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>Trouve les réglages et données d’une application dans ~/.config, ~/.local/share, ~/.cache et ses dossiers Flatpak ou snap, d’après son identifiant, pour qu’une suppression ne laisse aucun reste.</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>Chasseur d’orphelins</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>Nettoyer les restes d’apps déjà supprimées dans le dossier personnel.</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>Trouve dans ~/.cache, ~/.var/app et ~/snap les fichiers restants d’apps déjà supprimées. Les fichiers de ce qui est encore installé ne sont jamais touchés, et ce que vous nettoyez va dans la corbeille.</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>Nettoyage développeur</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>Récupérer les caches des gestionnaires de paquets et de compilation (npm, Cargo, Gradle, pip et plus).</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>Nettoyage en un clic des caches d’outils de développement : npm, Yarn, Cargo, Gradle, Maven, pip et Go, s’ils existent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>Destructeur de fichiers sécurisé</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>Écraser définitivement les fichiers choisis sans corbeille (irréversible).</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>Écrase plusieurs fois les octets d’un fichier avant de le supprimer, sans passer par la corbeille. Contrairement à une suppression normale, c’est irréversible et irrécupérable — à réserver aux fichiers qui ne doivent surtout pas pouvoir être récupérés.</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>Effacer l’historique, les cookies et le cache du navigateur (déconnecte les sessions actives).</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>Efface en un clic l’historique, les cookies et le cache de Chrome, Brave ou Firefox. Vous êtes déconnecté des sessions actives et les onglets ouverts sont fermés — sans corbeille et sans annulation possible.</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>Extensions système</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>Inspecter ou supprimer les générateurs de miniatures et plug-ins audio (VST, VST3, LV2, CLAP).</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>Liste et supprime les modules installés — générateurs de miniatures et plug-ins audio VST, VST3, LV2 et CLAP — absents de la liste habituelle des applications. Ceux fournis par les paquets du système sont listés, jamais supprimés.</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>Reconstruction des bases système</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>Reconstruire les bases du bureau et des types de fichiers, l’index de recherche, les caches de polices et DNS.</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>Reconstruction des bases : réenregistre les entrées du bureau et les types de fichiers pour corriger les doublons dans « Ouvrir avec », réinitialise l’index de recherche du bureau, purge les caches de polices et vide le cache DNS si cet ordinateur en a un. Certaines tâches demandent une autorisation d’administrateur.</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>Réglages cachés du bureau</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>Préférences cachées et réversibles du gestionnaire de fichiers et du bureau.</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>Les préférences cachées que votre bureau n’affiche pas dans ses réglages, sous forme d’interrupteurs simples et réversibles, s’il en a.</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>Audit des autorisations des apps</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>Auditer et révoquer l’accès des apps isolées à la caméra, au micro, à l’écran et à la localisation.</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>Montre quelles apps isolées (Flatpak) peuvent utiliser votre caméra, votre micro, le partage d’écran et la localisation, d’après le magasin d’autorisations du bureau. Révoquer oublie la réponse enregistrée, comme le font les réglages du bureau. Les apps installées hors bac à sable ne sont pas limitées par le système.</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>Démarrage et ouverture de session</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>Gérer les entrées de démarrage automatique et les services lancés à l’ouverture de session.</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>Liste les entrées de démarrage automatique et les services systemd lancés à l’ouverture de session ou au démarrage. Désactivez ou jetez vos propres entrées en toute sécurité, sans toucher aux services de la distribution.</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Mises à jour Homebrew et orphelins</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>Mettre à jour les formules/casks Homebrew obsolètes et supprimer les dépendances orphelines inutilisées.</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>Vérifie les formules et casks Homebrew obsolètes ainsi que les dépendances orphelines inutilisées (brew autoremove --dry-run) sans déclencher de mise à jour automatique bloquante.</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>Garde des compilateurs et indexeurs</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>Suspendre ou arrêter les processus clang, clangd et swift-frontend qui s’emballent.</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>Surveille les processus de compilation et d’indexation gourmands en RAM (clang, clangd, swift-frontend, swift) pour suspendre ou arrêter les tâches qui s’emballent. Les simulateurs ne sont pas disponibles sous Linux.</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>Compilateurs</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Développeur</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>Système et sécurité</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Désinstallation</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>Orphelins</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Destructeur</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Réglages cachés</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>%@ mis à jour vers %@.</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>Échec de la mise à jour de %@.</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>Tous les paquets Homebrew obsolètes ont été mis à jour.</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>Certains paquets n’ont pas pu être mis à jour.</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>Dépendances Homebrew orphelines inutilisées supprimées.</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>Échec de la suppression des dépendances orphelines.</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>Homebrew n’est pas installé</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>Toujours en cours en arrière-plan</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>La liste des orphelins a changé, rien n’a donc été supprimé. Voici la nouvelle liste.</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>Rien n’a été supprimé</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>Nettoyé : %@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>Récupéré par réinitialisation : %@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>Désinstallé : %@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>Récupéré : %@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>Révoqué : %@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>Placer les restes de %@ dans la corbeille?</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>%@ a laissé ces éléments dans votre dossier personnel :</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>Impossible d’ouvrir la page de réglages de %@.</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>Ce bureau n’a pas de page de réglages pour les autorisations des applications, ou elle n’a pas pu s’ouvrir.</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>Impossible d’envoyer un signal à %@</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>%@ repris</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>%@ suspendu</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>%@ (pid %@) arrêté</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>Impossible d’arrêter %@</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>NETTOYAGE ET DÉSINSTALLATION</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>Radiographie des données système (autres)…</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>Plus gros fichiers du disque…</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>Trouver les fichiers en double…</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>Le carnet d’adresses est indisponible</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>Nettoyage des contacts en double et vides</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>Le nettoyage des contacts lit les carnets d’adresses d’Evolution Data Server, le service de contacts du bureau, qui n’a pas répondu sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>Trouve les numéros en double, les noms en double et les contacts vides sur cet ordinateur. Rien n’en sort jamais.</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Chercher à nouveau</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analyser à nouveau</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>Analyse du carnet d’adresses…</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>Aucun doublon ni fiche vide</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>Vos contacts sont propres.</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>Groupes de doublons</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>Contacts vides (%@)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>Supprimer %@ contacts vides</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>Ni téléphone ni courriel</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>%@ groupes de doublons · %@ vides</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>Supprimer %@ contacts vides?</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>Ces fiches n’ont ni numéro de téléphone ni adresse courriel et sont supprimées du carnet d’adresses :</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>Une sauvegarde vCard en est d’abord écrite dans %@.</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>Ces fiches n’en feront plus qu’une :</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>Une fiche reprend tous les numéros, adresses et notes des autres, qui sont supprimées. Une sauvegarde vCard de toutes est d’abord écrite dans %@.</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>Échec de la suppression : %@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>%@ contacts vides supprimés.</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>Fusion incomplète : %@ Les deux fiches existent désormais dans le carnet d’adresses.</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>Échec de la fusion : %@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>%@ contacts en double fusionnés.</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>Caches de téléchargement des gestionnaires de paquets et de Homebrew</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>Nettoyer les caches de npm, Cargo, Gradle et d’autres outils</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>Analyser les caches de développement</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>Nettoyer les caches de développement</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>Placer les fichiers en double dans la corbeille?</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>Cela place %@ copies en double (%@) dans la corbeille, en gardant une copie de chaque fichier.</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>Regroupement par taille</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>Comparaison des empreintes partielles</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>Comparaison des empreintes complètes</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>Vérification des liens physiques</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>Recherche de fichiers en double</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>Doublons identiques octet par octet dans Documents, Téléchargements, Bureau, Vidéos, Images, Musique</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Réanalyser</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>Réanalyser les fichiers en double</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>Les fichiers identiques octet par octet de vos dossiers personnels apparaîtront ici.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@ (%@ sur %@)</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>Regroupement par taille, calcul des empreintes et vérification des liens physiques…</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>Aucun fichier en double</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>Prêt à analyser</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>Laissés en place car modifiés depuis l’analyse : %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ copies</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>Déjà liés physiquement</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>Récupère %@</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>À la corbeille</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>%@ plug-ins</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>Plug-ins et générateurs de miniatures</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>Générateurs de miniatures, plug-ins VST, VST3, LV2 et CLAP</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>Inspecter les plug-ins installés pour vous et pour le système</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>Analyser les plug-ins</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>Aucun plug-in ni générateur de miniatures trouvé</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>Placer %@ dans la corbeille</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>Tous les paquets et dépendances Homebrew sont à jour.</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>Vérifier les formules/casks obsolètes et les dépendances inutilisées</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>%@ obsolètes · %@ formules orphelines</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>Tout mettre à jour (%@)</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>Homebrew n’a pas répondu à temps</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>%@ restes trouvés</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>Reconstruction des bases</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>Un clic reconstruit ce que le bureau conserve sur vos applications, fichiers, polices et noms d’hôtes. Les tâches marquées d’un cadenas demandent une autorisation d’administrateur.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>Le système demande une autorisation d’administrateur</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>Navigateur/sensible</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>Ce programme ne peut pas lire les autorisations pour le moment.</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>Aucune app isolée ne détient ces autorisations. Les apps hors bac à sable ne sont pas limitées par le système et ne sont donc pas listées.</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>%@ apps analysées</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>%@ apps avec accès</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>Caméra, micro, enregistrement d’écran et plus</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>Voir quelles apps ont accès aux données sensibles</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>Toutes les apps affichées</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>Afficher toutes les apps</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>Lister aussi les apps installées qui n’ont aucune de ces autorisations, pas seulement celles qui en ont.</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>Certaines autorisations ne peuvent pas être vérifiées pour le moment</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>Le magasin d’autorisations du bureau n’a pas répondu : impossible de lire ce qui a été accordé aux apps isolées. Ces autorisations sont marquées d’un point d’interrogation.</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>Vérifier dans les réglages du bureau</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · Non installé</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>Non isolée : sans restriction</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>Révoquer l’accès à %@</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@ : vérification impossible pour le moment</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@ : aucun accès</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>Nettoyage hors ligne des photos et vidéos</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>Analyse les dossiers Images et Vidéos de cet ordinateur à la recherche de photos similaires, floues ou sombres, d’anciennes captures et de grosses vidéos. Rien ne quitte cet ordinateur; ce que vous retirez va dans la corbeille.</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>Aucun dossier Images ou Vidéos lisible</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>Ce compte n’a pas de dossier Images ni Vidéos.</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>Aucun de ces dossiers n’existe ou n’est lisible :</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>Impossible d’ouvrir la photothèque</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>Les bibliothèques d’images et de vidéos qu’utilise le nettoyage des photos manquent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>Analyse des photos sur cet ordinateur…</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Rien ici</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>Rien à nettoyer dans %@.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>Convertir %@ Live Photos en photos fixes (gain : %@)</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>La photo semblable, qui est conservée</translation>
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
        <translation>· piste vidéo</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>Réencoder en HEVC; l’original va dans la corbeille dès que la copie plus légère est lisible</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>Chargement de la pile de photos…</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>Placer %@ photos marquées dans la corbeille</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>Analyse des photos et vidéos</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>Sur cet ordinateur · Place dans la corbeille</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>%@ similaires · %@ floues/sombres · %@ Live · %@ grosses vidéos</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · Balayez à gauche pour jeter, à droite pour garder</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>Aucune photo de ce jour les années précédentes.</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>Aucune photo à balayer.</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>L’analyse n’a pas pu se terminer : %@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>Compressé en HEVC — %@ gagnés.</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>Compression annulée; la vidéo est inchangée.</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>Échec de la conversion : %@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>%@ Live Photos converties en photos fixes — %@ gagnés.</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>Nettoyage annulé ou échoué : %@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>Suppression annulée ou échouée.</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>Ces photos et vidéos cochées passent de vos dossiers Images et Vidéos à la corbeille (%@ au total) :</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>Vous pouvez les restaurer depuis la corbeille tant qu’elle n’est pas vidée.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>Convertir %@ Live Photos en photos fixes?</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>La partie vidéo de chaque Live Photo cochée (%@ au total) va dans la corbeille; la photo reste en place.</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>Placer les vidéos dans la corbeille</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Analyse intelligente</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Balayer</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>Ce jour-là</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>GARDER</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>JETER</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>À propos de cette section</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>Saisissez SHRED pour autoriser la destruction définitive</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>Détruit définitivement les fichiers — sans passer par la corbeille</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>Fichiers…</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Dossier…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Mesure…</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>MOTIF D’ÉCRASEMENT</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>Destruction…</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>%@ écrasés et supprimés, %@ en échec.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>Pas un fichier ordinaire — destruction refusée</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>Le fichier a d’autres liens physiques — destruction refusée</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>Analyser les entrées</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>Inspecter et activer ce qui démarre à l’ouverture de session</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>%@ éléments de démarrage</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>%@ activés parmi les entrées de session et les services</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>Aucune entrée de démarrage ni service tiers trouvé.</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>Afficher le système</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>Afficher dans le gestionnaire de fichiers (%@)</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>Placer cette entrée de démarrage dans la corbeille</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>Fait partie du bureau ou de ce programme</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>Nécessite les droits d’administrateur</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>%@ activé</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>%@ désactivé</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>Impossible d’activer %@.</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>Impossible de désactiver %@.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>Placer %@ dans la corbeille?</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>L’entrée de démarrage %@ (%@) va dans la corbeille et ne se lance plus à l’ouverture de session. Vous pouvez la restaurer depuis la corbeille.</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>%@ placé dans la corbeille</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Rien à nettoyer</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>Optimiseur RAM et énergie du navigateur</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>Sans risque</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>Guide rapide avec liens directs pour activer dans vos navigateurs la libération rapide des onglets inactifs (Maximum) et l’économiseur de batterie automatique.</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>Économiseur de mémoire ➔ choisir « Maximum » (libération rapide des onglets inactifs)</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>Économiseur d’énergie ➔ « Activer lorsque l’ordinateur est débranché »</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>Préchargement des pages ➔ « Désactivé » pour économiser batterie et bande passante</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>Personnalisation cachée</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>Réglages du gestionnaire de fichiers, du panneau et des captures que les réglages du bureau n’affichent pas.</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>Recherche de ses fichiers dans le dossier personnel…</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>Fichiers associés</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>Processus en cours détecté</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>L’application est en cours d’exécution. Elle sera invitée à quitter avant toute suppression.</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>Quitter le processus</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Réinitialisation…</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>Réinitialiser l’app</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>Désinstallation…</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>Désinstallation complète</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>Rechercher dans les apps installées…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arch.</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>Toutes les architectures</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Toutes les sources</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Inutilisée</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>Liste des applications… %@ pour l’instant</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>Liste des applications…</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>Impossible de lister les applications</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>Aucune app ne correspond</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>Réinitialiser %@?</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>Ces éléments de %@ vont dans la corbeille; l’application reste installée :</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Ces éléments vont dans la corbeille :</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>Toujours en place : impossible de le placer dans la corbeille</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>Forcer %@ à quitter?</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>%@ n’a pas quitté sur demande. Le forcer à s’arrêter fait perdre tout ce qui n’est pas enregistré.</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>Forcer à quitter</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>%@ outils actifs • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>Les simulateurs ne sont pas disponibles sous Linux</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>PROCESSUS DE COMPILATION ET SERVEURS DE LANGAGE (%@)</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>Aucun compilateur ni serveur de langage en cours</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>RAM élevée</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Suspendu</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>pid %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Pinned ★</source>
        <translation>Épinglés ★</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Rien de copié pour l’instant</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>Aucune entrée ne correspond à « %@ »</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>Filtre de secrets actif</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>Supprimer %@, épinglées comprises? Action irréversible.</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>Supprimer %@? Les entrées épinglées restent. Action irréversible.</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>Supprimer %@? Action irréversible.</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>Copiez du texte, des liens, du code, des images ou des fichiers n’importe où sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>Enregistre %@</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>Ignore %@</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>Rechercher dans le presse-papiers…</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>Capture reprise</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>Capture en pause</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>Mode texte brut ACTIVÉ</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>Mise en forme conservée</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>Identifiants masqués (•••)</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>Identifiants visibles</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>Ouvrir le coffre du presse-papiers</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>Suspendre la surveillance du presse-papiers</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>Reprendre la surveillance du presse-papiers</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>Coller en texte brut (actif)</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>Conserver la mise en forme au collage</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>Afficher l’aperçu des identifiants</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>Masquer l’aperçu des identifiants (•••)</translation>
    </message>
    <message>
        <source>Unignore %@</source>
        <translation>Ne plus ignorer %@</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>Ignorer %@</translation>
    </message>
    <message>
        <source>Exclude or include clipboard capture from %@</source>
        <translation>Exclure ou inclure la capture du presse-papiers depuis %@</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>Rien à effacer</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>Historique non épinglé effacé</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>Impossible d’effacer l’historique</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>Copier le code hex</translation>
    </message>
    <message>
        <source>%@ × %@ pixels</source>
        <translation>%@ × %@ pixels</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Désépingler</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Clipboard Vault — Click to view clipboard history</source>
        <translation>Coffre du presse-papiers — cliquez pour voir l’historique</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>Rechercher dans l’historique… (Ctrl+1–9 pour coller, Ctrl+P pour épingler)</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>%@ copié</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>Coller (Entrée)</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>Sélectionnez un élément pour l’aperçu</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>Les entrées ne sont pas conservées après fermeture.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>Effacer tous les éléments non épinglés</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>Désépingler l’élément (Ctrl+P)</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>Épingler l’élément (garder toujours, Ctrl+P)</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>Historique effacé</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>Coffre du presse-papiers</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>Puissance de charge</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>Puissance de décharge</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>Temps avant charge complète (100 %)</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>Temps avant charge complète</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Nombre de cycles</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>Capacité à pleine charge</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacité nominale</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>Charge actuelle</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Adaptateur secteur</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>Cet appareil n’a pas de batterie</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>Niveau de charge indisponible</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Mode économie d’énergie</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>Historique de l’état</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>Wi-Fi et filaire</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Cellulaire</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Thème de couleurs</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Type de graphique</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>Densité de la chronologie</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>Nombre de barres du mini-graphique de la carte.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Ordre d’affichage</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unité d’affichage</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>Afficher l’IP publique</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>L’IP publique interroge un service tiers (%@) — désactivé par défaut, et récupérée uniquement quand l’option est activée.</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Fréquence d’actualisation</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>Règle la fréquence d’actualisation de la valeur affichée par cette carte — pas la fréquence à laquelle Quorvel mesure le système.</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Synchro infonuagique</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>Configurer %@</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>Synchroniser les réglages de cette carte entre vos appareils.</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>La synchro infonuagique n’est pas disponible sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>Cartes du tableau de bord</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>Faites glisser pour réorganiser. Une carte désactivée disparaît de l’onglet Tableau de bord sans perdre ses réglages.</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>Organiser les cartes…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disque</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisé</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>The volume&apos;s size is unavailable</source>
        <translation>La taille du volume est indisponible</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>Un test de débit est déjà en cours.</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>Téléchargement · %@ Mb/s</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>Envoi · %@ Mb/s</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>Détection du réseau…</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>Test sur %@…</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>Le test de débit ne peut pas s’exécuter sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>Le test de débit a été arrêté avant la fin.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>Tester…</translation>
    </message>
    <message>
        <source>%@M</source>
        <translation>%@M</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Run instant Network Speed &amp; Latency Test</source>
        <translation>Lancer un test instantané de débit et de latence</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>Le test de débit a échoué : %@ Cliquez pour réessayer.</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Cliquer pour copier</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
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
        <translation>Noyau/non évictable</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compressée</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>Pression mémoire</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>La mémoire installée est indisponible</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP locale</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP publique</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>Total reçu</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>Total envoyé</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>Reçu aujourd’hui</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>Envoyé aujourd’hui</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>Historique d’utilisation…</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>Interfaces réseau…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>CPU Vitality</source>
        <translation>Vitalité du processeur</translation>
    </message>
    <message>
        <source>Unknown processor</source>
        <translation>Processeur inconnu</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>Stockage et disques</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>Frais • Optimal</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>Tiède • Correct</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>Élevé • Sérieux</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>Bridage • Critique</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Serious</source>
        <translation>Sérieux</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU et températures</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Non communiqué</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU Temp</source>
        <translation>Temp. processeur</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermique</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencieux</translation>
    </message>
    <message>
        <source>%@ RPM</source>
        <translation>%@ tr/min</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>Pas de batterie</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>Secteur direct</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Cycles</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>REÇU</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ENVOI</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>Radar réseau</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>Ouvrir le détail de %@</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>%@ actif • processeur, tous cœurs</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>Pouls des ressources • Apps principales</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Libérer la mémoire</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>ANALYSE INTELLIGENTE</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>%@ sous-processus</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>Impossible de suspendre %@</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>Impossible de reprendre %@</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>%@ arrêté</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>Impossible de quitter %@</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>La libération de mémoire n’est pas disponible</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>Purge de la mémoire terminée</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>Impossible de libérer la mémoire</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>Fournisseur cellulaire</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Automatic (%@)</source>
        <translation>Automatique (%@)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Data Plan Limit Reached</source>
        <translation>Limite du forfait atteinte</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>Vous avez utilisé 100 % de votre forfait de données pour cette période de facturation.</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>80 % du forfait utilisés</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>Vous approchez de la limite de données de cette période de facturation.</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>Réglages du forfait</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>Volume du forfait</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>Début de la période de facturation</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>Le jour du mois où votre période de facturation recommence.</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>Le test de débit du forfait indique ce fournisseur lorsque vous êtes en connexion cellulaire. Automatique utilise le fournisseur signalé par votre modem.</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>Avertir à 80 %</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>Avertir à 100 %</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>Notifications locales uniquement — rien sur votre utilisation ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>À ce rythme, vous pourriez dépasser votre forfait aujourd’hui.</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ sur %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>Forfait</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>Les notifications sont désactivées pour Quorvel — activez-les dans les réglages pour recevoir les alertes de forfait.</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>Une autre copie de Quorvel enregistre l’utilisation réseau de cet ordinateur; ses chiffres ne sont donc pas enregistrés ici.</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>Cette période</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>Aucune utilisation cellulaire dans cette période</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>Test de débit et historique des sessions</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ est une connexion limitée. Le test de débit peut consommer environ %@ de données, décomptés de votre forfait.</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>Utiliser des données limitées?</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>Test annulé</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>%@ s’est déconnecté pendant le test de débit, qui a donc été arrêté.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Test en cours…</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>Tester les débits via le CDN Cloudflare</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>Tester les débits via %@</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>Débit réseau en direct</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>Choisir le fournisseur cellulaire</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>Tester le débit</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>Tests de débit récents (conservés)</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>Cliquer pour les détails</translation>
    </message>
    <message>
        <source>↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)</source>
        <translation>↓ %@ Mb/s  ↑ %@ Mb/s (ping : %@ ms)</translation>
    </message>
    <message>
        <source>↓ %@ / ↑ %@ Mbps</source>
        <translation>↓ %@ / ↑ %@ Mb/s</translation>
    </message>
    <message>
        <source>Connect an iPhone or iPad via USB to see its battery here.</source>
        <translation>Branchez un iPhone ou un iPad en USB pour voir sa batterie ici.</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>Touchez « Faire confiance » sur l’appareil connecté pour continuer.</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>VOS APPAREILS ET ACCESSOIRES</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>Rechercher et actualiser les appareils connectés</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>Aucun appareil dans cette catégorie</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>Synchro entre appareils</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>Partage les niveaux de batterie de vos ordinateurs et appareils via votre dossier de synchro.</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>Active (toutes les %@)</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>%@ suivis</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>%@ synchronisés à distance</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>Le rapport indique l’identité, l’état de la batterie, les écrans et les caméras — pratique pour acheter ou vendre un appareil d’occasion. L’export de l’historique comprend l’état de la batterie, les sessions de charge, l’utilisation réseau quotidienne et les mesures récentes.</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>Inclure le numéro de série</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>Rapport de l’appareil</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>Exporter tout l’historique (CSV)</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>Enregistrer dans…</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Généré</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Numéro de modèle</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>Build du système</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Densité de pixels</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gamut de couleurs</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphismes</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>Cœurs GPU</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>Identité réseau</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Routeur</translation>
    </message>
    <message>
        <source>Wi-Fi BSSID</source>
        <translation>BSSID Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth state is shown only if Quorvel already has Bluetooth access.</source>
        <translation>L’état Bluetooth n’est affiché que si Quorvel a déjà accès au Bluetooth.</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>Synchronisé depuis %@ · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>Pas encore partagé par %@</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Filaire</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>%@ free</source>
        <translation>%@ libres</translation>
    </message>
    <message>
        <source>Overdrive Level: %@%</source>
        <translation>Niveau de surcharge : %@ %</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ Pic de 1600 nits</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 1000 nits en continu</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ Surcharge active</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Réglage d’usine</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>Cet écran n’a pas de marge HDR supplémentaire.</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>Aucun écran externe</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>Branchez un moniteur externe en USB-C, DisplayPort ou HDMI pour régler sa luminosité et le volume de ses haut-parleurs.</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>Écran intégré</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>Luminosité de l’écran intégré</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>Pousse cet écran au-delà de son blanc standard pour une visibilité maximale en extérieur.</translation>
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
        <translation>Interrogation des moniteurs…</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>Réanalyser les écrans externes</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>Écrans externes (%@)</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>Couper/rétablir le son du moniteur externe</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Volume des haut-parleurs</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>Matériel DDC/CI</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>Atténuation logicielle</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>Le moniteur règle lui-même son rétroéclairage via DDC/CI.</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>Ce moniteur ne répond pas en DDC/CI : son image est atténuée par la courbe gamma, et son volume et sa coupure du son sont inaccessibles.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>Impossible de charger les bibliothèques d’images et de vidéos : %@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>Impossible d’ouvrir le carnet d’adresses : %@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>Le carnet d’adresses n’est pas disponible.</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ appartient à une autre version du programme.</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>Interfaces réseau</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>Filtrer par port, processus ou projet…</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>Développement seulement</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>N’afficher que les serveurs de développement et bases de données locaux</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>Réanalyser les ports TCP en écoute</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>Afficher le dossier du projet : %@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Ouvrir %@</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>Copier l’URL localhost</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>Arrêter le PID %@ et libérer le port :%@</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>Furtivité active • Réseau masqué</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>Wi-Fi non fiable détecté</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>Protection standard</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>Activation…</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>Bouclier furtif actif</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>Bouclier furtif inactif</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>Activer le bouclier</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>Pare-feu furtif</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Pas sous Linux</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>Verrou du partage de fichiers</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>Verrou du partage d’écran</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>Protection auto sur Wi-Fi public</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>Protection auto : désactivée</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Faire confiance</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>Liste de confiance et réglages</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>Débit et latence du réseau</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>Échec du test : %@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>Aucun test de débit</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>DERNIER RÉSULTAT</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>TESTS DE DÉBIT RÉCENTS (5 DERNIERS)</translation>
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
        <translation>Impossible de lire les connexions sur cet ordinateur</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>Aucun programme n’utilise le réseau</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>Aucun port ouvert</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>%@ ports actifs</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>Aucun port ne correspond au filtre.</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>Impossible de lire les ports en écoute sur cet ordinateur</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>Rien n’est en écoute</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>Arrêter « %@ » (pid %@), qui écoute sur le port %@?</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>%@ arrêté sur :%@</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ n’écoute plus sur :%@</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>Impossible d’arrêter %@ : non autorisé</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>%@ ne s’arrête pas d’ici</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>RADAR RÉSEAU ET DÉBIT</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>Radar de débit en direct</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>Interface et adressage</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>Radar des processus en direct</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>Ports en écoute et arrêt de port</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Débit descendant</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Débit montant</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Depuis le démarrage</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>Publique : %@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>Pas encore assez d’historique pour tracer un graphique</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>Historique d’utilisation du réseau</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>TESTS DE DÉBIT RÉCENTS</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Téléchargement</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>RECENT NETWORK SESSIONS</source>
        <translation>SESSIONS RÉSEAU RÉCENTES</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>Impossible de remplacer le lien portant ce nom.</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>Impossible d’enregistrer le CSV : %@</translation>
    </message>
    <message>
        <source>Test Details</source>
        <translation>Détails du test</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ENVOI</translation>
    </message>
    <message>
        <source>CONNECTION &amp; SERVER DETAILS</source>
        <translation>CONNEXION ET SERVEUR</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nom de la connexion</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>Support de l’interface</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>Serveur de test</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>Courriel…</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>Impossible d’ouvrir un logiciel de messagerie. Copiez plutôt le résultat.</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>Test en un clic</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>Lancer un nouveau test</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>Lancer le test de débit</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>Test de la bande passante et de la latence…</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>Serveur de test de débit</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>Mesurer les débits descendant et montant, ainsi que le ping, vers les serveurs de test publics de Cloudflare.</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>Mesurer les débits descendant et montant, ainsi que le ping, vers %@.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Mont.</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Gigue</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>Canal %@ (%@)</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>Canal %@ (%@) · %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>Gigue : %@ ms</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· Perte : %@ %</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Perte de paquets</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>Latence ping de %@ ms</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>Résultat du test de débit</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>Testé le %@ avec Quorvel</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>Test de débit réseau</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>Tester à nouveau</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>Échec du test — vérifiez votre connexion</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>Nom du Wi-Fi…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>Mode furtif actif • Appareil invisible</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>Protection automatique sur réseau non fiable</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>Active automatiquement le pare-feu furtif sur les Wi-Fi publics ou inconnus.</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>La protection auto et les vérifications réseau en arrière-plan sont entièrement désactivées (0 % processeur).</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>FRÉQUENCE D’INSPECTION</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>RÉSEAUX DE CONFIANCE (LISTE)</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>Faire confiance à « %@ »</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>Aucun réseau de confiance. Les Wi-Fi inconnus déclencheront le bouclier furtif.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>JOURNAL DE SÉCURITÉ</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>Aucun incident de sécurité ni changement de réseau enregistré.</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Bienvenue dans Quorvel</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>Santé du système, soin de la batterie, nettoyage et confidentialité</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>Vraies mesures matérielles</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>Processeur, RAM, disque et véritable état chimique de la batterie en direct, sans consommation en arrière-plan.</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>Nettoyage sûr via la corbeille</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>Les fichiers vont dans la corbeille : rien n’est perdu définitivement tant que vous ne la videz pas.</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>0 % de télémétrie, 100 % sur l’appareil</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>Aucun compte, aucune analyse dans le nuage; toutes les données restent sur vos appareils ou dans votre dossier de synchro.</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>Si vous passez : %@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>Autorisations et transparence</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>Chaque autorisation est facultative. Voici exactement ce que chacune permet et ce qui se passe si vous la passez.</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>Tous les outils de santé, batterie et nettoyage</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>Studio de captures, OCR et épingles</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>Miroir rapide, enregistreur d’écran et coffre du presse-papiers</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>Mesures de la vue d’ensemble et conseils intelligents</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>Nettoyage du système et boucliers de confidentialité</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>Outils supplémentaires du studio masqués pour un panneau épuré</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>Choisissez votre espace de travail</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>Gardez Quorvel ultra-minimal ou activez tous les outils avancés. Vous pouvez changer cela à tout moment dans les réglages.</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>Contrôlez cet ordinateur depuis votre téléphone jumelé : l’app Quorvel qu’il contient rejoint cet ordinateur par votre réseau local.</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>Surveillance de base</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>Tous les outils</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Accès complet au disque</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>Linux n’en a pas : le nettoyage voit ce que votre compte peut lire.</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>Localisation (nom du Wi-Fi seulement)</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>Linux affiche le nom du Wi-Fi sans elle. Le GPS n’est jamais lu.</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>Caméra et micro</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>Permet le miroir rapide et la coupure du micro. Linux vous laisse utiliser une caméra si votre compte est dans le groupe « video » ou si votre session a reçu le périphérique; le micro passe par le serveur de son.</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>Le miroir rapide et la coupure du micro restent inactifs tant que les deux ne sont pas utilisables.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>Permet l’ancrage des fenêtres par glisser et les raccourcis globaux. Sous Linux, rien à accorder : il faut une session X11 dont le gestionnaire de fenêtres suit la norme EWMH.</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>L’ancrage des fenêtres et les raccourcis globaux restent désactivés.</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>Inutile sous Linux</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Accordée</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>Pas d’accès à la caméra</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Aucun serveur de son</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Aucun micro trouvé</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>Aucun gestionnaire de fenêtres EWMH</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>Indisponible sous Wayland</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>Aucun affichage X11</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>Commencer à utiliser Quorvel</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>pour revenir</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>Retour à la vue d’ensemble (Échap)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>%@C</source>
        <translation>%@C</translation>
    </message>
    <message>
        <source>Purge Inactive RAM</source>
        <translation>Purger la RAM inactive</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>Mode nettoyage du clavier</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Luminosité de l’écran</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>Ouvrir dans une fenêtre</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>Réglages (%@)</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Réactiver le micro</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>Désactiver le mode présentation (tout rétablir)</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>Activer le mode présentation en un clic (préparer le partage d’écran)</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>Purge de la mémoire inactive…</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>Coupé, mais encore actif : %@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>Micro actif</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>Mode présentation actif</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>Mode présentation désactivé (rétabli)</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>Aucun écran disponible — clavier non verrouillé</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>Système et performances</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>Stockage et NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>Énergie et état de la batterie</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>Appareils connectés</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>Forfait de données cellulaires</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>Widgets du bureau</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Raccourcis rapides</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>Installer la mise à jour…</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>Quorvel v%@ est disponible</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>ÉVOLUTION DE L’USURE</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>CHRONOLOGIE DE L’ÉTAT DE LA BATTERIE</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>Cycle %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Supprimer le relevé</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>Supprimer ce relevé d’état?</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>Il est supprimé définitivement de cet ordinateur et de vos autres appareils.</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Aucun état de batterie enregistré</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>Cliquez sur « Enregistrer l’état actuel » pour sauvegarder un premier relevé de l’état, de la capacité et du nombre de cycles.</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>Aucun relevé d’état de batterie pour %@.</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>Enregistrer l’état actuel</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>État actuel : %@ · Cycle %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>Aucun relevé de batterie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Cycle</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>Relevé de référence établi. Les relevés suivants traceront la courbe d’usure.</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>Pas encore assez de données pour un résumé mensuel</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>État moyen</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>Cible atteinte (%@ %)</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>Restant : %@ (jusqu’à la cible de %@ %)</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>Restant : %@ (charge complète)</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>Historique de la batterie</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>Enregistrer maintenant</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>Sessions de charge</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>État et cycles de la batterie</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>Autre appareil</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>impossible d’enregistrer le relevé</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>Impossible d’enregistrer la batterie : %@.</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>Cet appareil (%@)</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tous les appareils</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>Historique entre appareils</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>Infos batterie</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>Cet ordinateur n’a pas de batterie.</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>Batterie interne</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>Aucun diagnostic approfondi de la batterie pour ce matériel.</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>État en pourcentage</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacité actuelle</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>Saisi dans les réglages</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>Journal d’analyse du téléphone</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>Adaptateur connecté</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>Les notifications ne passent pas</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>Ces alertes sont activées mais restent muettes : aucun service de notification ne répond sur ce bureau, ou le bureau a désactivé les notifications de Quorvel.</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Ouvrir les réglages des notifications</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>LIMITE DE CHARGE ET PROTECTION</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>Alerte de limite de charge</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80 % (optimal)</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>Charge cible</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>Vous alerte automatiquement lorsque la charge atteint %@ % pour limiter l’usure et prolonger la durée de vie de la batterie.</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>HISTORIQUE DE CHARGE</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>SESSION DE CHARGE EN COURS</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>En charge…</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>Branché, pas en charge</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>Écoulé : %@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>Au débranchement, cette session sera enregistrée avec les pourcentages de début et de fin et la durée totale.</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>Durée : %@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Supprimer la session</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>Supprimer cette session de charge?</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>Aucune session de charge enregistrée</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>Quand vous branchez puis débranchez votre chargeur, chaque session est automatiquement enregistrée ici avec les pourcentages et la durée.</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>Aucune session de charge enregistrée pour %@.</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>Infos ordinateur</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@, noyau %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>Cœurs du processeur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>Date de démarrage</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Pas de batterie</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Power: %@</source>
        <translation>Puissance : %@</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisé</translation>
    </message>
    <message>
        <source>Last Recorded: %@</source>
        <translation>Dernier relevé : %@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>Appareil synchronisé</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Relevés</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>Garde-fous</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>Arrêt automatique au débranchement du chargeur</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>Arrêt automatique au verrouillage de l’écran</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>Garde de présence (empêcher l’inactivité/absence)</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>Disque éveillé (empêcher la veille des HDD/SSD externes)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>Jusqu’à l’heure</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>Déclencheurs intelligents</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>Règle Wi-Fi</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>Tant qu’un écran externe est connecté</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>Ajouter un SSID Wi-Fi (ex. Wi-Fi du bureau)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>Ajouter le réseau Wi-Fi actuel</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une app…</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>Saisissez un nom d’application (ex. Signal)</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Surveiller</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>Aucune app trouvée</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>Ajouter une application pour rester éveillé</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Date de fabrication</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>Cycles de charge</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>Température de la batterie</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>Charge avec</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>Entretien bientôt</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>ÉNERGIE ET ÉTAT DE LA BATTERIE</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>Identifiant de l’appareil</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>Infos ordinateur…</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>Infos batterie…</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>Charge de la batterie</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>Non communiqué par cet appareil</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>État et diagnostic de la batterie</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>saisi manuellement</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>depuis le journal d’analyse</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>Enregistrer une mesure</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré!</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>IMPACT ÉNERGÉTIQUE DE QUORVEL</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>Calcul de l’empreinte énergétique…</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>Processeur du processus :</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>Empreinte RAM :</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>Rester éveillé, garde-fous et déclencheurs</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>VEILLE ET RESTER ÉVEILLÉ</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>Actualiser les blocages de veille actifs</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Rester éveillé</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>Aucune app n’empêche la veille. Cet ordinateur se mettra en veille normalement en cas d’inactivité.</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>Quorvel lit les mesures du système, de la batterie, des disques et du réseau directement dans Linux (/proc, /sys et les services du système) sur cet ordinateur. Aucune donnée d’analyse ou d’utilisation n’est envoyée à qui que ce soit.</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>Confidentialité sur l’appareil :</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• Le nettoyage des photos et la fusion des contacts en double s’effectuent entièrement sur cet ordinateur.</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• Le texte des captures d’écran est lu par Tesseract sur cet ordinateur; rien n’est envoyé.</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• Le filtre de secrets du presse-papiers écarte les mots de passe, clés d’API, jetons, clés privées et cartes de paiement de l’historique du presse-papiers et de ce qui est partagé avec vos autres appareils.</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• La recherche d’IP publique (désactivée par défaut), le test de débit et la recherche de mises à jour (seulement avec un flux configuré) n’utilisent le réseau que si vous les activez ou les lancez.</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>Synchro et contrôle à distance (vos propres appareils) :</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• Les réglages des cartes, l’historique et les mesures des appareils sont partagés via votre dossier de synchro. Chaque fichier y est scellé (ChaCha20-Poly1305) avec une clé que seuls vos appareils jumelés possèdent : ce qui copie le dossier entre les machines ne voit que des fichiers scellés.</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• Le contrôle à distance en LAN se connecte directement par votre réseau local (_quorvel._tcp), et chaque commande et réponse est chiffrée avec des clés dérivées de votre code de jumelage — rien ne quitte votre réseau domestique ou professionnel.</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>Couper mon micro le désactive-t-il vraiment au niveau matériel?</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>Aucun programme ne peut couper physiquement le circuit d’un micro. La coupure agit dans le serveur de son (PulseAudio ou PipeWire) — chaque entrée cesse de produire du son, comme si vous la coupiez dans les réglages de son de votre bureau.</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>Mon micro ou mon clavier sont-ils enregistrés?</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>Non. Quorvel n’enregistre jamais le son ni les frappes. La coupure du micro ne fait que basculer l’interrupteur du serveur de son; le mode nettoyage du clavier retient seulement les frappes destinées aux autres programmes pendant que vous nettoyez le clavier — rien n’est stocké ni transmis.</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>Le réglage de luminosité de Quorvel peut-il abîmer mon écran?</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>Non. Il n’y a pas de surluminosité sous Linux : Quorvel règle seulement la luminosité que vos écrans proposent eux-mêmes, par le rétroéclairage ou DDC/CI, dans la plage prévue pour chaque dalle.</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>Comment fonctionne le contrôle depuis mes autres appareils?</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>Sur le même réseau, les commandes s’exécutent en quelques millisecondes via LAN Instant (_quorvel._tcp), scellées avec des clés issues de votre code de jumelage. Entre réseaux, elles passent par votre dossier de synchro, scellées pour que seuls vos appareils jumelés puissent les ouvrir.</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>Les touches multimédias ou le mode nettoyage du clavier exigent-ils des autorisations?</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>Linux n’a pas de fenêtre d’autorisation pour cela. Les commandes multimédias passent aux lecteurs via MPRIS. Sous Wayland, où un programme ne peut pas prendre le clavier à un autre, les fonctions qui en ont besoin restent désactivées.</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>À quoi sert « Copier l’ID de débogage »?</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>Il copie un identifiant aléatoire créé une fois pour cette installation. Il n’est lié ni à votre matériel ni à un compte — il sert seulement à retrouver votre rapport si vous contactez l’assistance au sujet d’un bug.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>Aidez à améliorer l’app avec vos idées, suggestions et rapports de bogues.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>Confidentialité sur l’appareil</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>Aucune analyse et aucun serveur d’analyse tiers. Les mesures matérielles, le nettoyage des photos et des contacts et la reconnaissance de texte (Tesseract) s’effectuent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>Copier l’ID de débogage</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>Conçu avec Qt %@</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>Aucun logiciel de messagerie n’est configuré. Écrivez à %@.</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>Alertes d’espace disque faible</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>Seuil d’alerte</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>Protection par limite de charge</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>Avertissements de batterie faible</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>Alerte de bridage thermique</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>Alerte de processus à forte charge prolongée</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>Alerte d’utilisation élevée du swap</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>Alerte de coupure VPN et de changement d’IP publique</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>Avertir immédiatement si le tunnel VPN tombe ou si votre IPv4 publique change.</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>Sentinelle de la corbeille</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>Surveiller la corbeille pour les applications supprimées et alerter lorsque leurs restes demeurent dans votre dossier personnel.</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>Alerter lorsque l’occupation du disque atteint %@ %.</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>Avertir lorsque l’appareil atteint %@ % en charge.</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>Alerter lorsque la batterie descend à %@ % ou moins.</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>Avertir lorsque le processeur atteint %@ °C ou, sans capteur processeur, lorsqu’une zone thermique dépasse son seuil de déclenchement.</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>Alerter si une app utilise ≥ %@ % du processeur pendant %@ min.</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>Alerter lorsque le swap utilisé (d’après /proc/meminfo) atteint %@ Go.</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>Seuil d’alerte du swap : %@ Go</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>Alertes entre appareils</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>Quand cet ordinateur atteint sa charge cible, vos autres appareils sont alertés, et inversement.</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>Annoncer la batterie de cet appareil</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>Charge cible et charge complète</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>Batterie faible et critique</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>Dernière alerte reçue</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>Les étapes transitent par votre propre dossier de synchro. Aucun serveur, aucun compte; seuls le pourcentage de batterie et le nom de l’appareil sont partagés.</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>La livraison instantanée est indisponible (%@). Les alertes arriveront quand même à la prochaine ouverture de Quorvel sur cet appareil.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>Démarrer Quorvel automatiquement dans la zone de notification à l’ouverture de session.</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Langue de l’app</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>Impossible d’écrire l’entrée de démarrage automatique dans %@.</translation>
    </message>
    <message>
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>Changer immédiatement la langue de l’interface de Quorvel.</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>%@ n’a pas encore de traduction : les textes sont en anglais, les dates et les nombres en %@.</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>Mini-barres dans le panneau (▁▂▄▆█)</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>Barres compactes d’activité processeur et mémoire en direct à côté de l’icône.</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>Puissance en watts dans le panneau</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>Afficher la température du processeur et la puissance de la batterie en direct dans le titre de l’icône; les températures viennent de hwmon.</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>Batteries Bluetooth</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>Replier les icônes supplémentaires</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>Non disponible : ce bureau n’affiche pas d’icônes de notification.</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>Une icône de notification indiquant la charge des appareils Bluetooth connectés.</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>Masquer les icônes supplémentaires derrière le chevron.</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>Onglet Raccourcis rapides</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>Onglet Nettoyage</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Enregistreur d’écran</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>Studio de captures et épingles</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>Miroir rapide</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>Boucliers de confidentialité (garde et présentation)</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>Partage audio double</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>Ancrage des fenêtres</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ appliqué à toutes les cartes</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>%@ appliqué · %@ a gardé son style (non pris en charge)</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>Thème %@ appliqué à toutes les cartes</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>Appliquer le type de graphique à toutes les cartes…</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>Choisir pour toutes les cartes : arc LED, orbe liquide, égaliseur, jauge ou anneau.</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>Appliquer le thème de couleurs à toutes les cartes…</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>Une seule palette pour processeur, mémoire, disque, réseau et batterie.</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Mixte</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>Emplacement des captures d’écran</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>Revenir au dossier par défaut</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>Où les raccourcis rapides enregistrent les captures d’écran. Par défaut : Screenshots dans votre dossier Images. Chaque capture est aussi copiée dans le presse-papiers, et une bannière indique le dossier une fois enregistrée.</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>Impossible d’écrire dans %@; les captures vont dans %@.</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>Notifications et alertes intelligentes</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>Alertes de batterie entre appareils</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Assistance et avis</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>Affichage dans le panneau</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>Modules visibles et onglets du panneau</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>Présentation des cartes</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>Hôte de contrôle à distance</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>Distance et synchro</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>Données d’utilisation des autres appareils</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>Synchro de l’historique</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>Autorisations système</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Mode présentation</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>Compression des images</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>Médias et touches</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>Aucun réglage ne correspond à « %@ »</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>Autoriser l’aperçu d’écran à distance</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>Permet à votre téléphone jumelé de demander un instantané compressé de l’écran de cet ordinateur.</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>Service LAN Instant (_quorvel._tcp)</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>Commandes de vos appareils jumelés livrées en moins d’une seconde sur le réseau local.</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>Filtre de secrets du presse-papiers</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>Empêche la synchro des gestionnaires de mots de passe, clés d’API et cartes.</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>En pause tant que le bouclier réseau est actif</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>Port %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>N’écoute pas</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Dossier de synchro</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>Synchroniser les réglages des cartes entre vos appareils.</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>Jumelez cet ordinateur pour activer la synchro.</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>Fréquence de mise à jour</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>Fréquence à laquelle cet ordinateur publie ses chiffres de processeur, mémoire, disque, réseau et batterie dans le dossier de synchro pour que vos autres appareils Quorvel les affichent dans leur onglet Tableau de bord — et à laquelle il vérifie les leurs. Les deux appareils doivent être jumelés au même dossier de synchro; les changements peuvent mettre un peu de temps à arriver, le temps que les copies du dossier circulent.</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>Synchroniser l’historique dans le dossier de synchro</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>Votre choix de refléter l’historique de l’état de la batterie et de l’utilisation réseau via le dossier de synchro — distinct du dossier de synchro ci-dessus, qui ne couvre que l’affichage des cartes. Les historiques de cet ordinateur ne sont pas encore reflétés : ils restent ici, et le choix les attend.</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>Version actuelle : %@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Les mises à jour viennent de votre gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>Quorvel %@ est disponible. Installez-le avec votre gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>Dernière vérification : %@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>Vérifie %@ une fois par jour en arrière-plan.</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>Le flux de mises à jour est lu depuis %@ et n’est accepté qu’avec une signature Ed25519 valide; l’installation reste l’affaire de votre gestionnaire de paquets. Une vérification montre à %@ l’adresse réseau de cet ordinateur; rien d’autre sur vous ou cet ordinateur n’est envoyé.</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Rechercher un réglage</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>Nettoyer les fichiers inutiles?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>%@ seront supprimés définitivement des dossiers listés.</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>La corbeille est vidée : son contenu ne pourra pas être restauré.</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>Afficher/masquer les icônes secondaires du panneau</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>Lancer un test de débit</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>État du système</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>Lance un test de débit réseau qui mesure le débit descendant et la latence ping.</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>Obtenir l’état de la batterie</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>Vérifie le niveau, l’état et la charge actuels de la batterie.</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>Obtenir la consommation de données du jour</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>Résume les données utilisées aujourd’hui par les connexions réseau de cet ordinateur.</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>Nettoyer les fichiers inutiles</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>Recherche et supprime les fichiers temporaires et inutiles sans risque pour libérer de l’espace disque.</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>Obtenir l’état du système</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>Indique la charge du processeur, l’utilisation de la mémoire et l’espace disque disponible.</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>Test de débit terminé : %@ Mb/s en téléchargement avec un ping de %@ ms sur %@.</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>En décharge</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>Batterie à %@ % (%@)</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>, état %@ %</translation>
    </message>
    <message>
        <source>%@ wired</source>
        <translation>%@ en filaire</translation>
    </message>
    <message>
        <source>%@ Wi-Fi</source>
        <translation>%@ en Wi-Fi</translation>
    </message>
    <message>
        <source>%@ wired and Wi-Fi</source>
        <translation>%@ en filaire et Wi-Fi</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>%@ en cellulaire</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>Utilisation réseau du jour : %@ au total.</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>Utilisation réseau du jour : %@ au total (%@).</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>Aucun fichier inutile à nettoyer. Le disque est déjà optimal.</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>%@ de fichiers inutiles et de cache nettoyés.</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>Rien n’a été nettoyé : le nettoyage n’a pas été confirmé.</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>Rien n’a été nettoyé. %@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>État du système : processeur %@ %, RAM %@ %, stockage libre : %@.</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>Prendre une capture d’écran</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Capturer une fenêtre</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Capturer tout l’écran</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>Capturer une zone et modifier…</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>Enregistrer l’écran</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Verrouiller l’écran</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Outils rapides</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>Mode nettoyage du clavier</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>Couper le micro…</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Coupure du micro</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>Libérer la mémoire inactive (RAM)</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>Test de débit réseau…</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>Luminosité de l’écran…</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>Miroir rapide…</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>Coffre du presse-papiers…</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>Batteries Bluetooth</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>Icône du presse-papiers</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>Masque les autres icônes de Quorvel (comme les batteries Bluetooth) et laisse un chevron pour les faire réapparaître. Votre panneau décide où se place le chevron.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quitter Quorvel</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>Encore actif : %@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>Coupe chaque entrée dans PulseAudio/PipeWire; pas de coupure matérielle</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>Installer la mise à jour (v%@)…</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>Mode nettoyage du clavier indisponible</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>Accès au clavier requis</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>Quorvel n’a pas pu prendre le clavier et ne l’a donc pas verrouillé. Il faut une session X11 où aucun autre programme ne détient le clavier; fermez ce programme puis réessayez.</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>Aucun écran disponible</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>Quorvel n’a pas pu afficher l’écran de déverrouillage et n’a donc pas verrouillé le clavier. Reconnectez un écran et réessayez.</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>Mémoire inactive libérée</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>Impossible de libérer la mémoire</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>Le système a refusé la demande de mémoire. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>Luminosité de l’écran et DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>la signature du flux de mises à jour ne lui correspond pas</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>la clé du flux de mises à jour dans les réglages n’est pas valide</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>impossible de lire le flux de mises à jour</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>Quorvel %@ est la version la plus récente.</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>Impossible de rechercher les mises à jour : %@.</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>Recherche automatique de mises à jour reportée pendant l’enregistrement d’écran.</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>l’adresse du flux de mises à jour n’est pas une adresse web</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>le flux de mises à jour est trop volumineux</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>impossible de récupérer la signature du flux de mises à jour</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>Utilisé par une autre application</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>Déjà utilisé par « %@ »</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>Indisponible sur cet ordinateur</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>Impossible de configurer ce raccourci</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>Studio de captures (épingler et masquer)</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>Épingle flottante instantanée (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>Activer/désactiver la garde caméra et micro</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>Ancrer la fenêtre : moitié gauche</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>Ancrer la fenêtre : moitié droite</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>Ancrer la fenêtre : moitié haute</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>Ancrer la fenêtre : moitié basse</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>Ancrer la fenêtre : quart haut gauche</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>Ancrer la fenêtre : quart haut droit</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>Ancrer la fenêtre : quart bas gauche</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>Ancrer la fenêtre : quart bas droit</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>Ancrer la fenêtre : agrandir</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>Coffre du presse-papiers (historique intelligent)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>Cette touche ne peut pas servir de raccourci</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>Coupure du micro pour tout le système</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>Coupe chaque entrée dans PulseAudio/PipeWire et baisse son volume. Une coupure logicielle : pas de coupure matérielle.</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Raccourci global</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>Batterie et état</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>Activité réseau</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>Aperçu du système</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Start Quorvel Widgets from the applications menu: its gallery opens when no widget is placed yet.</source>
        <translation>Lancez Quorvel Widgets depuis le menu des applications : sa galerie s’ouvre tant qu’aucun widget n’est placé.</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>L’écran de verrouillage n’accepte pas de widgets ici : choisissez « %@ » et placez-le sur le bureau.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>Choisissez « %@ » en taille %@ affichant %@, et placez-le sur le bureau.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>Choisissez « %@ » en taille %@, et placez-le sur le bureau.</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>Widget %@</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>Widgets de l’écran de verrouillage</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>Données réseau</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>DSQ</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>BAT</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>How to place this widget</source>
        <translation>Comment placer ce widget</translation>
    </message>
    <message>
        <source>SMART OK</source>
        <translation>SMART OK</translation>
    </message>
    <message>
        <source>SMART FAILING</source>
        <translation>SMART EN ÉCHEC</translation>
    </message>
    <message>
        <source>%@ used</source>
        <translation>%@ utilisés</translation>
    </message>
    <message>
        <source>%@ total</source>
        <translation>%@ au total</translation>
    </message>
    <message>
        <source>Alert at ≥%@%</source>
        <translation>Alerte à ≥ %@ %</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>Envoie une alerte lorsque le disque est rempli à %@ %.</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90 % (standard)</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>%@ connectés</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>Éjecté — retrait sans risque</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>Non éjecté : %@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>Inspection des ports et du PD…</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>Câble lent : %@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>%@ ports Thunderbolt actifs • Aucun hub USB/SSD externe</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>Impossible d’éjecter des volumes sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>Stockage utilisé</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>ACTIVITÉ E/S</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>DISQUES ET STOCKAGE NVME</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>ALERTES D’ESPACE DISQUE FAIBLE</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>Alertes d’espace disque faible</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>Analyse des bus USB-C / Thunderbolt et de l’alimentation…</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>Réanalyser les ports USB-C / Thunderbolt et la puissance PD</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Éjection…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>Carte visuelle du disque…</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>Placer dans la corbeille?</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>Ce fichier (%@) sera placé en toute sécurité dans la corbeille.</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>Placer « %@ » dans la corbeille</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>Impossible de placer %@ dans la corbeille : %@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>Rechercher des gros fichiers…</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>Seulement jetables</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>Réanalyser le dossier personnel pour les gros fichiers</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>Analyse de Documents, Téléchargements, Bureau, Vidéos, Images, Musique…</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>Les fichiers de plus de 50 Mo de vos dossiers personnels apparaîtront ici.</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>Aucun fichier de 50 Mo ou plus</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>Aucun gros fichier correspondant</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>Probablement jetable</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>Déplacement vers la corbeille en cours…</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>État vérifié</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>Aucun disque NVMe trouvé</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>~%@ ans</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>Écriture quotidienne : ~%@ Go / jour</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>Écriture quotidienne : %@</translation>
    </message>
    <message>
        <source>%@ / %@ TBW</source>
        <translation>%@ / %@ TBW</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Usure</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>Durée de vie restante :</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>Total d’octets écrits (TBW)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>L’endurance nominale habituelle d’un disque de cette taille, pas celle de ce disque.</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Analyse de %@…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>Données système :</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>Impossible de lire ce dossier</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>Il n’existe plus, ou vous n’avez pas le droit de l’ouvrir.</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>Aucun fichier à ce niveau.</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@ : %@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>Purger et récupérer %@?</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>Aucun élément correspondant.</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>Aucun cache de développement trouvé</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>Rien à récupérer dans cette catégorie.</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>%@ récupérés</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>Radiographie des données système (autres)</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>Révéler et récupérer l’espace pris par les caches cachés des outils de développement et des gestionnaires de paquets</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>Analyse des données système et autres…</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>Mesure des caches des gestionnaires de paquets et des outils de compilation dans votre dossier personnel.</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>Rechercher dans toutes les catégories de données système…</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>Données système propres</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>Aucun cache de compilation ou de paquets inutile détecté.</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>Ce que vous récupérez est supprimé définitivement, pas placé dans la corbeille.</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>Récupérer la sélection</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>Récupération…</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>Total des données système identifiées</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>Prêt à récupérer</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Non disponible sur ce système</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Déplier</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>Processus protégé du système</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>Reprendre %@</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>Suspendre %@</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>Quitter %@</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>Suspendre %@ (SIGSTOP)</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>Forcer %@ à quitter…</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>Apps consommant beaucoup d’énergie</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Durée de fonctionnement</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>Démarré</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Puce</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Cœurs physiques</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Cœurs logiques</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Version du système</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>État thermique</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>Économie d’énergie</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>FONCTIONNEMENT</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>Aucune zone thermique n’approche de son seuil de bridage</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>Tiède, proche du seuil de bridage</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>Au seuil de bridage, ralentissement probable</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>Le noyau bride le processeur pour le refroidir</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>Allumé depuis %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>Pression thermique : %@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>Aucune mesure thermique dans cet échantillon</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>Lecture des capteurs…</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>Cet ordinateur n’a pas de zone thermique pour en juger</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>Masquer les cœurs</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>Par cœur</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>%@ sous-processus / onglets</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>%@ % processeur</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>Lecture des processus…</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>Aucune app ne consomme beaucoup d’énergie</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>C%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>Détails de l’appareil</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>Processeurs et cœurs</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>Mémoire et apps principales</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>Températures et refroidissement</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>Utilisation du matériel</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>Forcer %@ à quitter?</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@ (processus %@) est arrêté immédiatement. Le travail non enregistré est perdu.</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>Impossible de forcer %@ à quitter</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>Rester éveillé pendant qu’une app tourne</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>Aucune app en cours détectée</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>Apps installées / manuelles</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>Choisir une application…</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>Déclencheurs intelligents (Wi-Fi / téléchargement)</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>Sur n’importe quel Wi-Fi</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>Rester éveillé sur le Wi-Fi « %@ »</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>Tant que le téléchargement ≥ %@ Mo/s</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>Planning hebdomadaire (%@)</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>Basculer maintenant (%@)</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>Mode : %@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>Session minutée</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>Choisir l’application pour rester éveillé</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>Indisponible sur ce bureau</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>Le bureau n’a pas pris en compte le réglage</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>Mode sombre ACTIVÉ</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>Mode clair ACTIVÉ</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>Icônes du bureau visibles</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>Icônes du bureau masquées</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>Fichiers cachés visibles</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>Fichiers cachés masqués</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>Écran verrouillé</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>Impossible de couper %@</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>Impossible de couper le micro</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>Impossible de réactiver le micro</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>Capture en cours…</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>Rester éveillé activé</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>Rester éveillé désactivé</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>Impossible de démarrer Rester éveillé</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>Extraction du texte…</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>Ouverture du studio de captures…</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>Épinglé depuis le presse-papiers!</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>Aucune image, aucun texte ni aucune couleur dans le presse-papiers</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>Toutes les épingles fermées</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>Verrouillage du clavier activé</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>Impossible de lire la corbeille</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>La corbeille est vide</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>Impossible de vider la corbeille</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>L’éjection des disques n’est pas disponible sur cet ordinateur</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>Impossible d’éjecter les disques</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>L’audio double n’est pas disponible sur cet ordinateur</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>Partage audio double actif</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>Impossible de démarrer l’audio double</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>Audio rétabli</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>Mode présentation activé</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>Bureau rétabli</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>Désactivé — veille normale</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>Éveillé · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>Enregistrement, OCR, studio et presse-papiers</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>Enregistrement en cours (%@)</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>Enregistrement (%@)</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>Fermer les épingles (%@)</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>en cours d’utilisation</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>Aucun disque amovible</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>Disques éjectés</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>Impossible d’éjecter « %@ »</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>Impossible d’éjecter « %@ » : %@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>(et %@ de plus)</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>Vider la corbeille?</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>Corbeille vidée</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>Raccourcis rapides et actions</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>Libérer la RAM</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>Garder cet ordinateur éveillé (modes, minuteries, Wi-Fi, planning et déclencheurs d’apps)</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>Enregistrer l’écran ou une réunion avec le son et le choix des écrans</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>Studio de captures</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>Épingler depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>Studio d’écran et de capture</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Mode sombre</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>Le style sombre du bureau, adopté par les programmes qui le suivent</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>Icônes du bureau</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Fichiers cachés</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>Fichiers cachés dans les sélecteurs de fichiers des programmes GTK et dans Fichiers de GNOME</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>Nettoyer le clavier</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>Éjecter tous les disques</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>Démonte et éteint chaque disque amovible</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>Raccourcis du bureau et du système</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>Fichiers, écran et utilitaires rapides</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>Boucliers de confidentialité</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>Configurer la confidentialité en présentation</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>Garde caméra et micro</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>Voir le journal d’activation</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>Préparation du partage d’écran et garde caméra/micro</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>Rester éveillé maintenant</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>Miroir actif</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>Audio double actif</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>Vidage de la corbeille…</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>Actif • Bureau masqué, bannières et messageries en sourdine</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>Masque les icônes du bureau et suspend les bannières pendant le partage d’écran</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>Activée • Surveille caméra et micro, coupe le micro</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>Repère l’usage de la caméra et du micro, peut couper le micro</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>L’enregistrement d’écran n’est pas disponible sur cet ordinateur</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>Enregistrer la zone sélectionnée…</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>Enregistrement de réunion (son système + micro)</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>Enregistrer l’écran principal</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>Qualité : %@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>Son système (haut-parleur / réunion)</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>Son du micro</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>Afficher le pointeur</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>Fin (2 px)</translation>
    </message>
    <message>
        <source>Medium (4px)</source>
        <translation>Moyen (4 px)</translation>
    </message>
    <message>
        <source>Thick (8px)</source>
        <translation>Épais (8 px)</translation>
    </message>
    <message>
        <source>Heavy (14px)</source>
        <translation>Très épais (14 px)</translation>
    </message>
    <message>
        <source>Sunset Ember</source>
        <translation>Braise du couchant</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>Océan profond</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>Aurore de minuit</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>Néon cyber</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>Ardoise titane</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>Studio épuré</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Verre sombre</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>%lld audio tracks went missing.</source>
        <translation>%lld pistes audio ont disparu.</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>Échec de la capture d’écran : %@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>Échec de la reconnaissance de texte : %@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>La sélection de l’écran a été annulée.</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>Aucun texte lisible dans la zone sélectionnée.</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>Aucun code QR ni code-barres détecté dans cette image.</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>Impossible de traiter l’image capturée.</translation>
    </message>
    <message>
        <source>Ultra (Native 4K / 60 FPS)</source>
        <translation>Ultra (4K native / 60 i/s)</translation>
    </message>
    <message>
        <source>High (1080p / 60 FPS)</source>
        <translation>Élevée (1080p / 60 i/s)</translation>
    </message>
    <message>
        <source>Standard (720p / 30 FPS)</source>
        <translation>Standard (720p / 30 i/s)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>Le son système comprend tout ce que joue votre ordinateur, y compris les sons de cette app.</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>Aucun gestionnaire de fichiers n’a répondu. Il se trouve dans %@</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>Impossible de traiter l’image.</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>Aucun courriel, carte, mot de passe ni jeton trouvé.</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>Inspection de l’enregistrement</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>Vérification du résultat</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>Pression thermique critique</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>Pression thermique sérieuse</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>Débranchez votre chargeur pour préserver à long terme l’état chimique de la batterie.</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>Température processeur élevée (%@ °C)</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>La température du processeur a dépassé votre seuil d’alerte de %@ °C.</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ utilise %@ % du processeur</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>Batterie à %@ %</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>Utilisation élevée du swap (%@ Gio)</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>Le swap de %@ a dépassé le seuil de %@ Gio. Pensez à suspendre les apps gourmandes.</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ signale un bridage thermique critique. Vérifiez les tâches lourdes en arrière-plan.</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ signale un bridage thermique sérieux. Vérifiez les tâches lourdes en arrière-plan.</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>Impossible de lire le fichier. Choisissez une entrée log-aggregated ou Analytics dans les données d’analyse.</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>Ce journal n’a pas d’entrées de batterie. Essayez un autre fichier Analytics-… ou log-aggregated-… (en général plus récent).</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>Le fichier est trop volumineux pour être importé. Choisissez un seul fichier Analytics-… ou log-aggregated-….</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ Charge cible atteinte (%@ %)</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@ a atteint %@ %. Débranchez ou arrêtez la charge pour limiter l’usure et protéger la durée de vie de la batterie.</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 Batterie chargée (100 %)</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@ est chargé à 100 % et prêt à l’emploi.</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 Batterie faible (%@ %)</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>La batterie de %@ est descendue à %@ %. Branchez le chargeur pour éviter que l’appareil s’éteigne.</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 Espace disque faible (%@ % utilisés)</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ est plein à %@ % (%@ libres). Nettoyez les fichiers inutiles et le cache avec Quorvel pour récupérer de l’espace.</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>Tunnel VPN déconnecté</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>L’interface VPN active (%@) est tombée.</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>Tunnel VPN connecté</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>Tunnel chiffré actif via %@.</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>IP publique modifiée</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>La connexion %@ a disparu pendant le test de débit.</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>Le serveur de test est injoignable ou a refusé le test.</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>Aucun téléchargement n’est arrivé du serveur de test.</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>Le serveur de test n’a accepté aucun envoi.</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>Limité à %@. Utilisez un câble de données USB 3.2/Thunderbolt ou un port directement sur l’ordinateur.</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>Vitesse inconnue</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>adaptateur secteur</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>Alimentation externe branchée</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>Sur batterie (consommation %@ W)</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>En direct %@ W</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>Échec de la compression vidéo : %@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>Vidéo introuvable dans votre dossier Vidéos.</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>La vidéo est déjà compacte — la compression n’a pas réduit sa taille.</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>Floue</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>Trop sombre</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Vidéo Live</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>Vidéo originale indisponible hors ligne.</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>Impossible d’initialiser l’export HEVC.</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>La vidéo réencodée ne se lit pas.</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ est en cours d’exécution — quittez-le d’abord.</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>Historique : %@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Cookies : %@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>Impossible d’ouvrir la base de données</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Les cookies de Safari ne s’effacent que « Depuis toujours » (ce format ne connaît pas de période)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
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
        <translation>Dernière heure</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>Dernières 24 heures</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>Le nettoyage est désactivé tant que Quorvel tourne en root.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>« %@ » n’est pas un fichier de vos dossiers.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>« %@ » a changé depuis sa détection et a été laissé en place.</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME n’est pas un chemin complet : les outils de nettoyage ne connaissent donc pas votre dossier personnel.</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>Le dossier personnel « %@ » (HOME) ne vous appartient pas : les outils de nettoyage ne l’utilisent donc pas.</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>Impossible de sauvegarder les contacts, rien n’a donc été modifié.</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>Les informations ont été fusionnées dans %@, mais %@ autres fiches n’ont pas pu être supprimées : %@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>Même numéro</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>Même nom</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>%@ laissé intact : ce n’est pas un de vos dossiers atteint sans lien.</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>%@ laissé intact : il est protégé.</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>Impossible de supprimer %@.</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Non disponible sous Linux</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Cask</source>
        <translation>Cask</translation>
    </message>
    <message>
        <source>Not a full path</source>
        <translation>Pas un chemin complet</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>Remplacé par un lien depuis sa détection</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>Son dossier est atteint par un lien</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protégé</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>Toujours en place après le déplacement</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>Reconstruire les bases d’applications</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>Réinitialiser l’index de recherche</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>Reconstruire les caches de polices</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>Vider le cache DNS</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>Alléger les instantanés de sauvegarde</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>Reconstruit vos bases d’applications et de types de fichiers, ce qui corrige les doublons dans « Ouvrir avec » et les icônes erronées.</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>Efface l’index de recherche du bureau (Tracker ou Baloo) pour qu’il soit reconstruit. La recherche peut être incomplète un moment.</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>Efface vos caches de polices et les reconstruit (fc-cache -r), ce qui corrige les polices manquantes ou illisibles.</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>Vide les résolutions en cache pour que les changements de noms d’hôtes prennent effet immédiatement.</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>Les instantanés de sauvegarde locaux appartiennent ici au système; ils ne sont pas touchés.</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Similaires</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>Floues et sombres</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>Grosses vidéos</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>Live Photos</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>Chemin protégé — destruction refusée</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>Impossible de lire la taille du fichier</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>Impossible d’ouvrir le fichier en écriture</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>Le fichier a changé pendant sa destruction</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>Exécution en root — destruction refusée</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>Échec de l’écrasement : %@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>Impossible de supprimer après écrasement : %@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>Impossible de supprimer le dossier : %@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>certains éléments n’ont pas pu être supprimés</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>Le système n’a pas pu fournir d’octets aléatoires.</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>Cet élément se trouve sur un système de fichiers %@, qui écrit les modifications dans de nouveaux blocs : d’anciennes copies de ses données peuvent survivre à l’écrasement. Seul le chiffrement complet du disque les protège de façon fiable.</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>Cet élément se trouve sur un SSD, dont la répartition de l’usure peut conserver d’anciens blocs hors d’atteinte de l’écrasement. Seul le chiffrement complet du disque les protège de façon fiable.</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>Sur les SSD, plusieurs passes n’apportent guère plus de sécurité à cause de la répartition de l’usure — une seule passe aléatoire plus TRIM est le maximum réaliste sur ce matériel.</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>Rapide (1 passe aléatoire)</translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3-pass)</source>
        <translation>DoD 5220.22-M (3 passes)</translation>
    </message>
    <message>
        <source>Gutmann (35-pass)</source>
        <translation>Gutmann (35 passes)</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Agent utilisateur</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>Agent global</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>Service système</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>Fichiers supprimés en attente dans la corbeille</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>Caches d’applications</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>Caches temporaires des apps et données web périmées</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Fichiers temporaires</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>Fichiers de cache temporaires du système</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>Journaux du système et des apps</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Déchets de développement</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>Instantanés de sauvegarde locaux conservés par l’outil de sauvegarde et les mises à jour du système.</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>Images d’exécution des simulateurs, simulateurs indisponibles et caches.</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>Fichiers archivés laissés par des comptes utilisateur supprimés.</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Bouteilles Homebrew et caches de npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM et CocoaPods.</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>Anciens rapports de plantage, journaux de diagnostic et rapports de blocage du système.</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>Instantanés de sauvegarde locaux</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>Environnements des simulateurs</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>Comptes utilisateur supprimés et restes</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Caches de Homebrew et des gestionnaires de paquets</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>Rapports de diagnostic et de plantage</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>Générateur de miniatures</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>Page de réglages</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>Plug-in audio</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Économiseur d’écran</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>Autre extension</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>Rien à reconstruire : vous n’avez pas d’entrées d’applications ni de types de fichiers personnels.</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>Bases d’applications reconstruites. Les listes « Ouvrir avec » et les icônes suivent désormais vos applications installées.</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>Effacement de l’index demandé. L’indexeur le reconstruit en arrière-plan — cela peut prendre de quelques minutes à quelques heures.</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>Caches de polices effacés et reconstruits.</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>%@ a été arrêté par le signal %@.</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@ a échoué avec le code de sortie %@.</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>Impossible de lancer %@.</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>Cache DNS vidé.</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>le résolveur n’a pas répondu</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>Impossible de vider le cache DNS : %@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>%@ fichiers restants détectés</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>Veuillez choisir deux casques ou sorties audio différents.</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>Un des appareils audio choisis, ou les deux, n’est plus disponible.</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>Impossible de créer la sortie audio combinée (%@).</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>Impossible de définir l’audio double comme sortie par défaut du système.</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>Un des casques jumelés s’est déconnecté. La sortie audio a été rétablie en toute sécurité.</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>Auto : %@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>Auto : planning (%@)</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>Auto : écran externe</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>Auto : processeur %@ %</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>Auto : charge processeur</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>Auto : téléch. %@ Mo/s</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>Auto : téléchargement</translation>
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
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 heures</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>Écran + système</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>Système seulement</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>Écran et système</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>Système seulement (veille de l’écran permise)</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>N’importe quelle règle</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>Toutes les règles</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>N’importe quel Wi-Fi</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>Wi-Fi précis (bureau / maison)</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>Aucun lecteur multimédia ne tourne sur votre ordinateur.</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>Aucun lecteur multimédia n’a répondu sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / pause</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Piste suivante</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Piste précédente</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>Moitié gauche</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>Moitié droite</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>Moitié haute</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>Moitié basse</translation>
    </message>
    <message>
        <source>Top-Left Quarter</source>
        <translation>Quart haut gauche</translation>
    </message>
    <message>
        <source>Top-Right Quarter</source>
        <translation>Quart haut droit</translation>
    </message>
    <message>
        <source>Bottom-Left Quarter</source>
        <translation>Quart bas gauche</translation>
    </message>
    <message>
        <source>Bottom-Right Quarter</source>
        <translation>Quart bas droit</translation>
    </message>
    <message>
        <source>Left Third</source>
        <translation>Tiers gauche</translation>
    </message>
    <message>
        <source>Center Third</source>
        <translation>Tiers central</translation>
    </message>
    <message>
        <source>Right Third</source>
        <translation>Tiers droit</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Window Snapping is switched off in Preferences.</source>
        <translation>L’ancrage des fenêtres est désactivé dans les réglages.</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>Adaptateur %@ W</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>%@ restantes</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%@ jusqu’à %@ % (pleine dans %@)</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>%@ avant charge complète</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Branché</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>L’opération a été annulée.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Océan</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Givre</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Floraison</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>Alerte de la garde caméra</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>Alerte de la garde micro</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>Tunnel VPN coupé</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>Pression critique sur le swap</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 octet</translation>
    </message>
    <message>
        <source>%@ yr. ago</source>
        <translation>il y a %@ an(s)</translation>
    </message>
    <message>
        <source>in %@ yr.</source>
        <translation>dans %@ an(s)</translation>
    </message>
    <message>
        <source>%@ mo. ago</source>
        <translation>il y a %@ mois</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>dans %@ mois</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>il y a %@ sem.</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>dans %@ sem.</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>il y a %@ h</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>dans %@ h</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>il y a %@ min</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>dans %@ min</translation>
    </message>
    <message>
        <source>%@ sec. ago</source>
        <translation>il y a %@ s</translation>
    </message>
    <message>
        <source>in %@ sec.</source>
        <translation>dans %@ s</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>Anneau pointillé</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Jauge</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>Arc LED</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>Orbe liquide</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>Zone en direct</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>Réanimer iCloud</translation>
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
        <translation>Qualité maximale</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>Fichier le plus léger</translation>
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
        <translation>Le flux de mises à jour n’est pas un XML valide.</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>La clé de signature des mises à jour n’est pas valide.</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
        <translation>La signature de la mise à jour est illisible.</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>La mise à jour n’est pas proposée par une connexion sécurisée.</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>Il manque des informations requises dans le flux de mises à jour.</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match.</source>
        <translation>La signature de la mise à jour ne correspond pas.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>Impossible de lancer « %@ » : %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>« %@ » tourne encore après le délai imparti.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>« %@ » ne s’est pas terminé dans le délai imparti.</translation>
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
        <translation>Auto</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>Purger la RAM</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Vol -</source>
        <translation>Vol. −</translation>
    </message>
    <message>
        <source>Vol +</source>
        <translation>Vol. +</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>Éteindre l’écran</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>Envoyer le presse-papiers</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>Synchroniser le presse-papiers</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>Aperçu de l’écran</translation>
    </message>
    <message>
        <source>5 Mbps</source>
        <translation>5 Mb/s</translation>
    </message>
    <message>
        <source>10 Mbps</source>
        <translation>10 Mb/s</translation>
    </message>
    <message>
        <source>50 Mbps</source>
        <translation>50 Mb/s</translation>
    </message>
    <message>
        <source>100 Mbps</source>
        <translation>100 Mb/s</translation>
    </message>
    <message>
        <source>500 Mbps</source>
        <translation>500 Mb/s</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>Impossible de placer « %@ » dans la corbeille : %@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>Le déplacement de « %@ » vers la corbeille n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Plus récents</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Plus anciens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universel</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>Paquet d’application</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>Conteneur du bac à sable</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>Conteneur de groupe d’apps</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Données d’application</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>Cache et temporaires</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>Fichiers de préférences</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>Journaux de plantage et système</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>Agent d’arrière-plan</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>État des fenêtres enregistré</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit et stockage web</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>Stockage HTTP et cookies</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>Autre fichier auxiliaire</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>Plus volumineux</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>Téléchargés récemment</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>Téléchargés il y a longtemps</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>Nom (A-Z)</translation>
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
        <translation>Téléchargement direct</translation>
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
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>Cet ordinateur n’a pas encore rejoint de compte infonuagique.</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>La clé du compte infonuagique n’est pas disponible.</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>Impossible d’enregistrer la clé du compte infonuagique.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>Le dossier de synchro %@ est inutilisable.</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>Un enregistrement doit avoir un type et un nom.</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>Le fichier du champ %@ est trop volumineux.</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>Le fichier du champ %@ est illisible.</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>Le champ %@ contient une valeur impossible à enregistrer.</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>L’enregistrement est trop volumineux.</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>Impossible d’écrire dans le dossier de synchro : %@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>Impossible d’écrire dans le dossier d’exécution.</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>L’enregistrement %@ n’existe pas.</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>L’abonnement %@ n’existe pas.</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>Un abonnement doit avoir un identifiant et un type d’enregistrement.</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>Ce système n’autorise pas ce compte à envoyer des pings.</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>La cible du ping n’est pas une adresse IPv4 numérique.</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>Impossible d’ouvrir une socket de ping.</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>Impossible d’envoyer la requête ping.</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>La requête ping a expiré.</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>La réponse au ping n’était pas une réponse d’écho valide.</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>Date d’installation inconnue</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>Installée récemment</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>Installée %@</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>Dernière utilisation inconnue</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>Ouverte à l’instant</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>Ouverte il y a %@ h</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>Ouverte il y a %@ j</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>Ouverte %@</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>Réservé par le système</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>Ajoutez Ctrl ou Super : avec Maj ou Alt seuls, cette touche manquerait à votre saisie</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>le gestionnaire de session (logind) n’a pas accordé de blocage</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>l’économiseur d’écran n’a pas accordé de blocage</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>Le service de carnet d’adresses n’a pas répondu.</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>Le carnet d’adresses n’existe plus.</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>Le contact n’existe plus.</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>plasma-apply-colorscheme a échoué</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>firewalld ne tourne pas</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager ne tourne pas</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>pas de réponse à temps</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>non autorisé</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>aucune connexion réseau active</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>le pare-feu a conservé la zone « %@ »</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>Ce bureau n’offre pas de service de capture d’écran.</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>Une capture d’écran est déjà en cours.</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>Le bureau a refusé la capture d’écran.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>Impossible de lire la capture d’écran du bureau.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Impossible d’enregistrer la capture d’écran.</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>Ce bureau ne permet pas de prélever une couleur à l’écran.</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>Un prélèvement de couleur est déjà en cours.</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>Le bureau n’a prélevé aucune couleur.</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>Disque système</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>UDisks2 n’a pas répondu.</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>UDisks2 ne tourne pas, les volumes ne peuvent donc pas être éjectés.</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>Ce volume n’est plus monté.</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>pas un disque amovible</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>Démonté, mais la partition chiffrée est restée déverrouillée : %@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>Démonté; un autre volume du même disque est encore monté.</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>Démonté, mais le disque n’a pas été éteint : %@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>La capture du presse-papiers nécessite une session X11</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>Les captures d’écran nécessitent une session X11 sur cet ordinateur.</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>Cet ordinateur n’a pas d’écran à capturer.</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>Les couleurs ne peuvent être prélevées à l’écran que dans une session X11.</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>Cet ordinateur n’a pas d’écran où prélever une couleur.</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>Coller dans une autre fenêtre nécessite une session X11</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>Indisponible sans affichage X11</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>L’ancrage des fenêtres nécessite une session X11</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>L’ancrage des fenêtres nécessite un gestionnaire de fenêtres conforme à la norme freedesktop (EWMH)</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>Cette session ne signale pas aux programmes quand Alt est maintenue; les épingles ne peuvent donc pas laisser passer les clics ici.</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>Le serveur X ne signale pas aux programmes quand Alt est maintenue (pas de XInput 2); les épingles ne peuvent donc pas laisser passer les clics ici.</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>Le serveur X ne partage pas les entrées du pointeur avec d’autres programmes (XInput 2.1 manquant)</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>Ce programme n’utilise pas d’enregistrements partagés.</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>Le code de jumelage n’est pas valide. Vérifiez-le et réessayez.</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>Copié — appuyez sur Ctrl+V</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micro</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@ activé</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@ désactivé</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement d’écran</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localisation</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>Réseau de confiance (%@)</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>Wi-Fi public non fiable (%@)</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>Connexion filaire (%@)</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ Changement de réseau</translation>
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
        <translation>⚡ Au changement de réseau (0 % processeur) : vérifie la sécurité uniquement en rejoignant un nouveau Wi-Fi.</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15 s : vérifie la sécurité toutes les 15 secondes en arrière-plan.</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30 s : vérifie la sécurité toutes les 30 secondes en arrière-plan.</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1 min : vérifie la sécurité chaque minute en arrière-plan.</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>Au changement de réseau (recommandé — 0 % processeur)</translation>
    </message>
    <message>
        <source>Every 15 Seconds</source>
        <translation>Toutes les 15 secondes</translation>
    </message>
    <message>
        <source>Every 30 Seconds</source>
        <translation>Toutes les 30 secondes</translation>
    </message>
    <message>
        <source>Every 1 Minute</source>
        <translation>Chaque minute</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>Protection auto désactivée par l’utilisateur</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>Protection auto : connecté au réseau de confiance %@</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>Protection auto : Wi-Fi public non fiable détecté (%@)</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>Activation manuelle</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>Désactivation manuelle</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>Bouclier désactivé par l’utilisateur</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>Bouclier activé par l’utilisateur</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>Non appliqué : une demande ultérieure l’a remplacé.</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>Pare-feu furtif ACTIVÉ, ports de partage verrouillés.</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>Impossible d’activer le pare-feu furtif (%@); les ports de partage ne sont pas verrouillés.</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>Réglages standard maison/bureau rétablis.</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>Impossible de rétablir la zone du pare-feu (%@).</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>Bouclier furtif activé</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>Bouclier furtif désactivé</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>Réseau ajouté à la liste de confiance</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ est marqué comme réseau de confiance (maison/bureau).</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>Réseau retiré de la liste de confiance</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ n’est plus considéré comme fiable.</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>Impossible de supprimer l’entrée de l’historique de batterie (%1).</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>Impossible d’écrire le fichier « %@ ».</translation>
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
        <translation>1 heure</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 heures</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>Gestionnaire de synchro indisponible</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>Commande expirée ou déjà exécutée</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>Mis à jour à l’instant (%@)</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>Mis à jour il y a %@ min (%@)</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>Mis à jour il y a %@ h (%@)</translation>
    </message>
    <message>
        <source>Updated %@d ago (%@)</source>
        <translation>Mis à jour il y a %@ j (%@)</translation>
    </message>
    <message>
        <source>Volume: %@%</source>
        <translation>Volume : %@ %</translation>
    </message>
    <message>
        <source>Keep Awake enabled</source>
        <translation>Rester éveillé activé</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>Rester éveillé désactivé</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>Mémoire RAM purgée</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>Échec de la purge de la RAM</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>Sortie coupée</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>Sortie rétablie</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>Écran verrouillé</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>Écran éteint</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>Impossible de mettre l’écran en veille</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>Mise en veille de votre ordinateur…</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>Micro actif</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>Micro coupé (non pris en charge : %@)</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>Luminosité de l’écran : %@ %</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>Luminosité externe : %@ %</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>Écran introuvable</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>Luminosité de l’écran intégré indisponible</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>Le contenu du presse-papiers était vide</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>Bloqué par le filtre de secrets (secret sensible détecté)</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>Le presse-papiers de votre ordinateur est vide ou filtré par le filtre de secrets</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>L’aperçu de l’écran est indisponible sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>Aperçu de l’écran prêt (%@ Ko HD)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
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
        <translation>Wi-Fi : %@</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>Wi-Fi connecté</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externe</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Pas d’autorisation</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>L’interface de bouclage locale (localhost)</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>Interface Ethernet</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>Interface réseau principale (généralement Wi-Fi)</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>Interface réseau secondaire (Wi-Fi ou Ethernet)</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>Données cellulaires (contexte PDP)</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple Wireless Direct Link (AirDrop / AirPlay)</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>WLAN à faible latence</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / tunnel système</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Point d’accès personnel</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>Interface pont</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>Liaison interne au coprocesseur</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>Tunnel IPv6 dans IPv4</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>Interface Wi-Fi</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>Données cellulaires (haut débit mobile)</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>Partage de connexion USB</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>Ethernet virtuel (liaison de conteneur)</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interface réseau</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>cet ordinateur n’indique aucune batterie</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>la batterie n’indique pas son état</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>Ce widget n’a pas de réglages.</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Ajouter un widget</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>Ajouter %@</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>Modifier le widget…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Supprimer le widget</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>Ajouter un widget…</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ Gio</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>Charge de calcul élevée</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>Le système tourne bien</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>%@ Gio disponibles</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>%@ Gio libres</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>Charge élevée</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Charge processeur</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>Débit réseau</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>Envoi : %@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld %%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATTERIE</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>EN CHARGE</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>Branché au secteur</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld mAh</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>ÉTAT ET MESURES DE LA BATTERIE</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>État maximal</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ACTUELLE</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld mAh</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>NOMINALE</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP.</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>Pas de capteur de batterie</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>Forfait cellulaire</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>%lld j restants</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>~%lld j au rythme actuel</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld Gio</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GIO RESTANTS</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>%lld %% utilisés</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>Renouvellement le %lld</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>QUOTA TOTAL</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld Gio</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>RESTE DE LA PÉRIODE</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>PROJECTION</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>Aucun forfait configuré</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>APPAREILS</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>Suivre l’utilisation des données cellulaires, les jours de facturation et les projections de quota.</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>Affiche processeur, mémoire, disque ou la matrice système complète avec indicateurs en direct.</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>Débits descendant/montant en direct avec courbe de tendance.</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>Niveau de batterie, état de charge, capacité et nombre de cycles.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Batteries des appareils</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>Voir le pourcentage de charge de cet ordinateur, de vos autres appareils et de vos accessoires.</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>CHRONOLOGIE D’ACTIVITÉ</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>Système en direct</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pic</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>MATRICE SYSTÈME QUORVEL</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Cet appareil</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Select Metric</source>
        <translation>Choisir la mesure</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>Si un widget est déjà sur le bureau, choisissez plutôt « Ajouter un widget… » dans son menu (clic droit dessus).</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>Choisir le dossier de synchro.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>Un autre programme détient le clavier — non verrouillé</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>Confidentialité en présentation…</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>Rétablir tous les raccourcis par défaut</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>Les raccourcis globaux fonctionnent dans tout le système. Cliquez sur Enregistrer et appuyez sur la combinaison de touches de votre choix.</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>Chaque raccourci utilise déjà sa valeur par défaut; tous sont de nouveau associés.</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>Rétablir tous les raccourcis par défaut?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout rétablir</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>Compresser automatiquement les captures</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>Convertir chaque capture dans un format plus léger dès qu’elle est prise.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Plus léger</translation>
    </message>
    <message>
        <source>Sharper</source>
        <translation>Plus net</translation>
    </message>
    <message>
        <source>Quality %@% — 82% is where screen text stays crisp.</source>
        <translation>Qualité %@ % — à 82 %, le texte à l’écran reste net.</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>Aucun encodeur d’images n’est installé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>Une capture PNG descend généralement au dixième de sa taille sans différence visible. Le fichier original est conservé, rien n’est jamais écrasé, et si la compression ne fait pas gagner au moins %@ %, la capture reste exactement telle quelle.</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>Codec d’enregistrement</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>Compresser les enregistrements après l’arrêt</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>Réencoder l’enregistrement terminé avant l’ouverture de l’éditeur.</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Niveau de compression</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>Conserver les fichiers originaux</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>Laisser la capture non compressée sur le disque, à côté de la version plus légère.</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>Enregistrer directement en HEVC est la meilleure option quand elle est disponible — une seule passe d’encodage au lieu de deux, donc rien n’est perdu par une nouvelle compression. La compression après coup sert quand un enregistrement a déjà été fait. Dans les deux cas, on vérifie que le résultat est lisible avant qu’il ne remplace quoi que ce soit, et un enregistrement qui échoue à cette vérification est supprimé, l’original restant intact.</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>HEVC nécessite l’encodeur x265 de FFmpeg, qui n’est pas installé ici.</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>Lancer l’assistant de configuration et d’autorisations…</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>Passer en revue chaque autorisation et ce à quoi elle sert.</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>Accessibilité (ancrage et raccourcis)</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>Enregistrement d’écran (aperçu et capture)</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>Demander…</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>Actualiser l’état des autorisations</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>Non accordée</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>Nécessaire à l’ancrage des fenêtres, aux raccourcis globaux et au verrouillage du clavier : une session X11 avec un gestionnaire de fenêtres standard.</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>Requis pour l’aperçu d’écran à distance, l’OCR et l’enregistrement d’écran.</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>Masquer les icônes et dossiers du bureau</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>Désencombrer temporairement l’écran pendant les partages d’écran.</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>Appliquer un fond d’écran studio neutre</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>Remplace le fond personnalisé par un fond sobre gris ardoise foncé.</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>Suspendre les notifications entrantes</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>Bloque les notifications et fenêtres contextuelles pendant la présentation.</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>Masquer automatiquement les apps de communication</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>Masque Slack, Teams, Telegram, Signal et les logiciels de messagerie pendant la présentation; aucun n’est installé pour le moment.</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>Masque %@ pendant la présentation.</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>À déclencher avec %@ ou depuis le menu Raccourcis rapides.</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>Compte de cet ordinateur</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>Dossier de synchro utilisé</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>Code de jumelage</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>Afficher le code de jumelage</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>Le code de jumelage est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>Rejoindre un autre ordinateur…</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>Retirer les autres ordinateurs…</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>Vos ordinateurs partagent une clé de compte et un dossier de synchro (un dossier qu’un logiciel de synchronisation copie entre eux, ou un dossier réseau partagé). Tout ce que Quorvel y dépose est scellé avec la clé; les fichiers scellés avec une autre clé sont ignorés.</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ n’existe pas.</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>Quorvel ne peut pas écrire dans %@.</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>Le dossier de synchro reste inchangé.</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>Quorvel utilisera le nouveau dossier de synchro à partir de son prochain démarrage.</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>Rejoindre un autre ordinateur</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>Le code de jumelage affiché sur l’autre ordinateur :</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>Cet ordinateur fait déjà partie de ce compte.</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>Rejoindre le compte de l’autre ordinateur?</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>Les fichiers que cet ordinateur a scellés avec sa clé actuelle ne s’ouvriront plus : ses réglages de cartes, ses mesures et ses commandes dans le dossier de synchro ne sont plus lus. Les ordinateurs qui ont rejoint celui-ci devront le rejoindre à nouveau.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>Cet ordinateur a rejoint le compte. Les autres ordinateurs apparaîtront après la prochaine synchronisation.</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>Retirer les autres ordinateurs?</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>Cet ordinateur crée une nouvelle clé de compte. Les autres ordinateurs cessent de se synchroniser avec lui jusqu’à ce que chacun le rejoigne à nouveau avec son nouveau code de jumelage.</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>Créer une nouvelle clé</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>Cet ordinateur a une nouvelle clé de compte. Associez-y vos autres ordinateurs avec son code de jumelage.</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>Défini par QUORVEL_CLOUD_DIR pour cette session.</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>Indisponible sous Wayland (l’ancrage des fenêtres et les raccourcis globaux sont désactivés).</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>Indisponible (aucun portail de partage d’écran).</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>Le bureau demande une seule fois quel écran Quorvel peut enregistrer.</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>Le verrouillage du clavier n’est pas disponible dans cette session : il nécessite une session X11 (Wayland ne confie le clavier entier à aucun programme).</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>Les frappes sont bloquées en toute sécurité pour que vous puissiez essuyer le clavier.</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>Maintenez Échap pendant 1,5 seconde, cliquez sur le bouton ci-dessous ou attendez simplement — le verrouillage se lève de lui-même après 60 secondes quoi qu’il arrive.</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>Les touches multimédias, de volume et de luminosité sont aussi bloquées.</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>Cliquez pour déverrouiller le clavier</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>Clavier verrouillé pour le nettoyage</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>Déverrouillage automatique dans %@ s</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>Impossible d’enregistrer la capture d’écran</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>Impossible d’écrire dans %@</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Échec de la capture d’écran</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>Capture d’écran enregistrée dans %@</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>Reconnaissance du texte…</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>Lecture du texte sur cet ordinateur</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>Texte copié dans le presse-papiers (OCR)</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>(Collez avec Ctrl+V)</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>Aucun texte lisible détecté dans la zone sélectionnée</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>Échec de l’OCR</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>Verrouillage de l’écran…</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>Demande de verrouillage à la session</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>Votre session est verrouillée</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>Aucun verrouillage d’écran n’a pris le relais</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>Masquer les icônes et fichiers du bureau</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>Masque temporairement les fichiers et dossiers en désordre sur le bureau de tous les écrans.</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>Définir un fond d’écran studio neutre</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>Remplace les fonds d’écran personnalisés par un dégradé sobre, sombre et neutre. Rétablit les originaux à la sortie.</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>Bloque les bannières et les alertes pendant un partage d’écran en cours.</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>Masque les fenêtres de Slack, WhatsApp, Telegram, Teams, Discord, Signal et des logiciels de messagerie.</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>PRÉPARATION AUTOMATIQUE</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>APPS SENSIBLES COUVERTES</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>Actif (mode partage d’écran)</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>Préparation du partage d’écran en un clic : masquer les fichiers du bureau, appliquer un fond d’écran neutre, suspendre les notifications et masquer les messageries.</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>Confidentialité en présentation active</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>Mode présentation prêt</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>À activer en 1 clic avant un partage d’écran dans Zoom, Teams ou Google Meet.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Rétablissement…</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>Rétablir l’état</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>Activer maintenant</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>Raccourci : %@</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>Aucun code d’appairage n’a été fourni sur l’entrée standard.</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>Cet ordinateur a rejoint le compte. Les fichiers scellés avec son ancienne clé ne s’ouvrent plus; un Quorvel en cours d’exécution adopte aussitôt la nouvelle clé.</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>Photo Polaroid enregistrée</translation>
    </message>
    <message>
        <source>%1$@ · %2$@</source>
        <translation>%1$@ · %2$@</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>Fermer l’épingle (%n)?</numerusform>
            <numerusform>Fermer les %n épingles?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>Exporter en GIF animé</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>Enregistrer l’enregistrement d’écran</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animé (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>Vidéo MPEG-4 (*.mp4);;Vidéo QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>Impossible d’exporter le GIF</translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>Détruire définitivement %n élément?</numerusform>
            <numerusform>Détruire définitivement %n éléments?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>Chaque fichier est écrasé %n fois avec %@ puis supprimé définitivement. La corbeille n’est pas utilisée et l’opération est IRRÉVERSIBLE.</numerusform>
            <numerusform>Chaque fichier est écrasé %n fois avec %@ puis supprimé définitivement. La corbeille n’est pas utilisée et l’opération est IRRÉVERSIBLE.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%@ dans %n élément sera placé dans la corbeille, d’où vous pourrez le restaurer.</numerusform>
            <numerusform>%@ dans %n éléments seront placés dans la corbeille, d’où vous pourrez les restaurer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>Détruit : %n élément</numerusform>
            <numerusform>Détruits : %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>%n réglage activé</numerusform>
            <numerusform>%n réglages activés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>Terminé : %@/%n tâche</numerusform>
            <numerusform>Terminé : %@/%n tâches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>%n contact analysé sur cet ordinateur</numerusform>
            <numerusform>%n contacts analysés sur cet ordinateur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n entrée (%@)</numerusform>
            <numerusform>%@ · %n entrées (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>Fusionner %n contact en un seul?</numerusform>
            <numerusform>Fusionner %n contacts en un seul?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n groupe · %@ récupérables</numerusform>
            <numerusform>%n groupes · %@ récupérables</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>Supprimer automatiquement %n orphelin</numerusform>
            <numerusform>Supprimer automatiquement %n orphelins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>%@ répartis sur %n élément de votre dossier personnel</numerusform>
            <numerusform>%@ répartis sur %n éléments de votre dossier personnel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>Analyse de %n photo ou vidéo sur cet ordinateur…</numerusform>
            <numerusform>Analyse de %n photos et vidéos sur cet ordinateur…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>Placer %n élément dans la corbeille (%@)</numerusform>
            <numerusform>Placer %n éléments dans la corbeille (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>Pile terminée! %n photo passée en revue.</numerusform>
            <numerusform>Pile terminée! %n photos passées en revue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>%n élément placé dans la corbeille.</numerusform>
            <numerusform>%n éléments placés dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>%n photo placée dans la corbeille.</numerusform>
            <numerusform>%n photos placées dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>Placer %n élément dans la corbeille?</numerusform>
            <numerusform>Placer %n éléments dans la corbeille?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>Placer %n photo dans la corbeille?</numerusform>
            <numerusform>Placer %n photos dans la corbeille?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>La photo balayée vers la gauche (%n, %@) passe de votre dossier Images à la corbeille. Les photos gardées restent.</numerusform>
            <numerusform>Les %n photos balayées vers la gauche (%@) passent de votre dossier Images à la corbeille. Les photos gardées restent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>Détruire définitivement %n élément</numerusform>
            <numerusform>Détruire définitivement %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ fichier sur %n</numerusform>
            <numerusform>%@ fichiers sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>%n élément écrasé et supprimé.</numerusform>
            <numerusform>%n éléments écrasés et supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>%n fichier sélectionné</numerusform>
            <numerusform>%n fichiers sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n caractère</numerusform>
            <numerusform>%n caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>%n cœur</numerusform>
            <numerusform>%n cœurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>%n conseil</numerusform>
            <numerusform>%n conseils</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>%n application reprise</numerusform>
            <numerusform>%n applications reprises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>À ce rythme, vous atteindrez votre limite dans %n jour environ.</numerusform>
            <numerusform>À ce rythme, vous atteindrez votre limite dans %n jours environ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>%n jour restant dans cette période</numerusform>
            <numerusform>%n jours restants dans cette période</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>Surveillance désactivée</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>Appareil actif en ce moment</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>Activée • Surveillance</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>Retirer le %n événement du journal d’activation?</numerusform>
            <numerusform>Retirer les %n événements du journal d’activation?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>Effacer le journal d’activation?</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>Protection antivol</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>Surveille l’utilisation de la caméra et du micro par tout programme et vous alerte dès que l’un d’eux s’allume.</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>La surveillance de la caméra et du micro est entièrement désactivée.</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>Couper les entrées et verrouiller le miroir (bloquer à l’activation)</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>Tant qu’elle est activée, coupe toutes les entrées dans PulseAudio et verrouille la caméra de Quorvel. Un autre programme qui allume la caméra est repéré et consigné, jamais refusé : Linux n’offre aucun moyen de l’empêcher.</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>JOURNAL D’ACTIVATION</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>Aucune activité de caméra ou de micro enregistrée pour l’instant.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>Accès à la caméra requis</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>Quorvel n’a pas le droit d’ouvrir le périphérique de la caméra. Ajoutez votre utilisateur au groupe &quot;video&quot; (puis déconnectez-vous et reconnectez-vous), ou utilisez une session qui accorde la caméra à l’utilisateur connecté.</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>Caméra déconnectée</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>Rebranchez la caméra, puis vérifiez à nouveau.</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>Déverrouiller et désactiver</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>Caméra et micro verrouillés</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>La garde caméra et micro bloque.</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>Les entrées micro sont coupées dans PulseAudio et la caméra du Miroir rapide est verrouillée.</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>Déclenchement par le bord supérieur</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>Amener le pointeur au milieu du bord supérieur de l’écran fait descendre le Miroir rapide.</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>Sous l’icône de la zone de notification</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Fenêtre flottante</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>Panneau déplaçable</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>Fermer le miroir (Échap / Ctrl+W)</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Pivoter de 90°</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>Mode de fenêtre : %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ enregistré</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n processus</numerusform>
            <numerusform>%n processus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n connexion</numerusform>
            <numerusform>%n connexions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>Supprimer %n résultat de test?</numerusform>
            <numerusform>Supprimer %n résultats de test?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n relevé</numerusform>
            <numerusform>%n relevés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n watt</numerusform>
            <numerusform>%n watts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>%n session</numerusform>
            <numerusform>%n sessions</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>Arrêt automatique sous %@ % de batterie</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>Tant que le processeur ≥ %@ %</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>Apps surveillées (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Retirer %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n cycle · %@</numerusform>
            <numerusform>%n cycles · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>Blocages de veille actifs (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>Le raccourci que vous avez modifié reprend sa valeur par défaut.</numerusform>
            <numerusform>Les %n raccourcis que vous avez modifiés reprennent leur valeur par défaut.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>et %n autre dossier (voir Afficher les détails)</numerusform>
            <numerusform>et %n autres dossiers (voir Afficher les détails)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>Aucun appareil USB-C / Thunderbolt externe connecté (%n port prêt)</numerusform>
            <numerusform>Aucun appareil USB-C / Thunderbolt externe connecté (%n ports prêts)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n fichier · %@</numerusform>
            <numerusform>%n fichiers · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n élément · %@ au total</numerusform>
            <numerusform>%n éléments · %@ au total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n catégorie · %@ sélectionnés</numerusform>
            <numerusform>%n catégories · %@ sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>La corbeille contient %n élément (%@). Il sera supprimé définitivement et ne pourra pas être restauré.</numerusform>
            <numerusform>La corbeille contient %n éléments (%@). Ils seront supprimés définitivement et ne pourront pas être restaurés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>Impossible de retirer %n élément de la corbeille</numerusform>
            <numerusform>Impossible de retirer %n éléments de la corbeille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%@ reste au-dessus de %@ % du processeur (tous cœurs) depuis %n minute.</numerusform>
            <numerusform>%@ reste au-dessus de %@ % du processeur (tous cœurs) depuis %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n élément résiduel</numerusform>
            <numerusform>%n éléments résiduels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@ ne s’est pas terminé en %n seconde.</numerusform>
            <numerusform>%@ ne s’est pas terminé en %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@ (%n élément) reste dans votre dossier personnel. Ouvrez le nettoyage de Quorvel pour le supprimer.</numerusform>
            <numerusform>%@ (%n éléments) restent dans votre dossier personnel. Ouvrez le nettoyage de Quorvel pour les supprimer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ octet</numerusform>
            <numerusform>%@ octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>La mise à jour fait %@ octets, mais %n octet était annoncé.</numerusform>
            <numerusform>La mise à jour fait %@ octets, mais %n octets étaient annoncés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>Verrouiller l’ordinateur</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>Mettre l’ordinateur en veille</translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Copié dans le presse-papiers de votre ordinateur (%n caractère)</numerusform>
            <numerusform>Copié dans le presse-papiers de votre ordinateur (%n caractères)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Presse-papiers de votre ordinateur synchronisé (%n caractère)</numerusform>
            <numerusform>Presse-papiers de votre ordinateur synchronisé (%n caractères)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>%n appareil connecté</numerusform>
            <numerusform>%n appareils connectés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n cœur actif</numerusform>
            <numerusform>%n cœurs actifs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n cycle</numerusform>
            <numerusform>%n cycles</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>~%n jour</numerusform>
            <numerusform>~%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>Relié en USB</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>Bluetooth LE en direct</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>Bluetooth connecté</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>Système frais et optimal</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>Le système est stable. Aucune pression thermique ou mémoire élevée détectée.</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>La température du processeur est normale, les tâches de fond tournent sans accroc.</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>Système stable</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>Le système est stable. Aucune charge processeur ou pression mémoire élevée détectée.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>Température du processeur : non communiquée par cet ordinateur. Les tâches de fond tournent sans accroc.</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>Applications gelées</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>Économise des cycles processeur et la batterie. Reprise à tout moment d’un seul clic.</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>Application qui ne répond pas</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>Indexation des fichiers en cours</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>Normal après des mises à jour système ou de gros transferts de fichiers; peut ralentir temporairement le système.</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>Synchro des fichiers occupée / bloquée</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>Une file d’envoi bloquée peut vider la batterie et faire chauffer votre ordinateur. Redémarrer le client de synchro résorbe l’arriéré sans risque.</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>Chaleur et charge processeur élevées</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>Charge processeur élevée</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>Geler ou quitter ce processus refroidira immédiatement votre ordinateur.</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>Geler ou quitter ce processus libérera le processeur pour d’autres tâches.</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>Une forte charge prolongée ralentit le reste et consomme de l’énergie.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>Température du processeur : non communiquée par cet ordinateur. Une forte charge prolongée ralentit le reste et consomme de l’énergie.</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>Pression mémoire élevée</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>Forte consommation de batterie</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>Gelez ou arrêtez cette application pour prolonger l’autonomie de la batterie.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>Tous les appareils connectés</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>Synchro et découverte</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>Appuyez sur une combinaison de touches…</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>Espace de stockage et quota</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt et alimentation</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>Périphériques de stockage externes</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>S.M.A.R.T. ET USURE DU SSD NVMe</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>ÉCHANTILLON DE COULEUR · ÉPINGLÉ</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>Compression… %@ %</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>En attente de la fenêtre de partage d’écran…</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>Restes orphelins</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Icône seule</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>Replier les icônes secondaires</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>Batteries des appareils</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>Couper ou rétablir le son de l’aperçu</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>Le son du système et le micro ont été enregistrés avec leur dynamique d’origine, sans atténuation ni suppression.</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>Son studio (100 % d’origine)</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>ses images ne peuvent pas être décodées sur cet ordinateur</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>La lecture du texte a pris plus de %n seconde et a été arrêtée.</numerusform>
            <numerusform>La lecture du texte a pris plus de %n secondes et a été arrêtée.</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>Caches utilisateur</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Conteneurs Podman</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Données des apps Flatpak</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>Rien dans le dossier de synchro ne s’ouvre avec ce code de jumelage : il appartient à un autre compte que celui des ordinateurs qui y écrivent. Cet ordinateur garde sa clé.</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>Démarrage impossible : aucun fichier ne peut être écrit dans le dossier d’exécution %@ (%@).</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>Le fichier de verrou %@ ne désigne aucun processus et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>Arrêté avant la fin : %@ de fichiers inutiles et de cache nettoyés.</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>La clé de compte conservée sur cet ordinateur est endommagée. Rejoignez de nouveau votre compte à partir d’un autre ordinateur ou créez une nouvelle clé.</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ est un lien symbolique, que Quorvel ne suit pas dans le dossier de synchronisation.</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ a disparu et ne peut pas être recréé.</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>%@ ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Un lien symbolique ou un dossier occupe la place du fichier %@ de Quorvel; ce que ce fichier contient n’est pas partagé.</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>Quorvel n’a pas pu écrire %@.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Fonctionne</translation>
    </message>
    <message>
        <source>Partly working</source>
        <translation>En partie</translation>
    </message>
    <message>
        <source>Sync is working.</source>
        <translation>La synchronisation fonctionne.</translation>
    </message>
    <message>
        <source>Sync works in part. %@</source>
        <translation>La synchronisation ne fonctionne qu’en partie. %@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>La synchronisation est désactivée. %@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>Aucune offre pour ce code de jumelage n’est encore dans le dossier de synchro : attente, jusqu’à une minute, de celle de l’autre ordinateur…</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>Saisissez ce code sur l’autre ordinateur dans les 10 minutes (quorvel --join-account -, ou Rejoindre un autre ordinateur… dans Réglages, Distance et synchro). Il ne sert qu’une fois; cette commande attend qu’un ordinateur ait rejoint le compte grâce à lui.</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>Un ordinateur a rejoint le compte grâce au code. Le code ne fonctionne plus.</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>Le code de jumelage a expiré sans avoir servi et ne fonctionne plus.</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>Le code de jumelage a été retiré et ne fonctionne plus.</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>Un code à usage unique à saisir sur votre autre ordinateur, dans les 10 minutes, pour qu’il rejoigne ce compte.</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>Saisissez-le sur l’autre ordinateur dans les 10 minutes. Il ne sert qu’une fois.</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>Recherche de l’offre de l’autre ordinateur dans le dossier de synchro…</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>Ce code de jumelage a expiré : un code fonctionne pendant 10 minutes. Affichez-en un nouveau sur l’autre ordinateur.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>Le dossier de synchro %@ est inutilisable : il ne peut être ni créé ni modifié. Choisissez un autre dossier (Réglages, Distance et synchro) et affichez de nouveau un code.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>Le dossier de synchro %@ est inutilisable : il ne peut être ni créé ni modifié. Choisissez un autre dossier (Réglages, Distance et synchro) et rejoignez de nouveau le compte. Cet ordinateur garde sa clé.</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>Aucune offre d’adhésion du dossier de synchro ne s’ouvre avec ce code de jumelage. Un code ne sert qu’une fois et pendant 10 minutes : affichez-en un nouveau sur l’autre ordinateur, et vérifiez que les deux ordinateurs utilisent le même dossier de synchro.</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>Ce code de jumelage a déjà servi : un code ne sert qu’une fois. Affichez-en un nouveau sur l’autre ordinateur.</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>Le code de jumelage n’a pas pu être marqué comme utilisé dans le dossier de synchro; cet ordinateur n’a donc pas rejoint le compte. Cet ordinateur garde sa clé.</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>Installez %@ pour lire le texte des images.</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>Installez %@ pour lire les codes des images.</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>Installez %@ pour enregistrer les images en HEIC, AVIF, WebP ou JPEG.</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>Installez %@ pour enregistrer l’écran.</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>Installez %@ pour ouvrir, raccourcir et sauvegarder les enregistrements.</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>Installez %@ pour lire les enregistrements dans l’éditeur.</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>Installez %@ pour compresser et convertir les vidéos.</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>Installez %@ pour parcourir vos photos et vidéos.</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>Installez %@ pour voir les téléphones et tablettes branchés en USB.</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>Installez %@ pour nettoyer vos contacts.</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>Le paquet %@ n’est pas installé.</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>Impossible d’enregistrer cet écran</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>Enregistrer vos modifications?</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>Fermer le Studio les abandonne.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>L’écran %@ ne peut pas être enregistré : le système de fenêtres n’indique aucun écran à enregistrer.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>L’écran %@ ne peut pas être enregistré : aucun écran indiqué par le système de fenêtres n’a son nom ni sa position et sa taille (il indique %@).</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>Aucun serveur de son ne fonctionne sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>Le micro ne peut pas être enregistré : %@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>Le son système ne peut pas être enregistré : %@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>Le micro ne peut pas être enregistré : aucun micro n’est branché.</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>Les écrans ne peuvent pas être listés : %@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>Enregistrement récupéré</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>Quorvel s’est arrêté pendant un enregistrement. Ce qui a été enregistré est sauvegardé sous %@.</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>Quorvel a quitté pendant un enregistrement. L’enregistrement est sauvegardé sous %@.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Icônes du bureau masquées</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>Fond d’écran sombre neutre actif</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>Notifications suspendues</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>Apps de communication masquées</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>Rien n’a pu être modifié sur ce bureau pour la présentation.</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>Linux gère bien la mémoire tout seul — cela retire surtout des fichiers en cache de la mémoire et change le chiffre affiché par les moniteurs système, pas les performances réelles.</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>Purge de la mémoire terminée</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>La mémoire disponible n’a pas pu être lue avant et après la purge : on ne sait donc pas ce qu’elle a libéré.</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>Purge de la mémoire terminée ; ce qu’elle a libéré n’a pas pu être mesuré</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>Mémoire disponible : %@ avant, %@ après (%@ de plus).</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>%@ libérés : %@ de mémoire disponible maintenant</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>Aucune mémoire n’a été libérée</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>Mémoire disponible : %@ avant, %@ après. La purge n’a pas donné plus de place au système.</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>Aucune mémoire n’a été libérée : %@ disponible</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>Format des captures d’écran</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>Le format dans lequel Quorvel enregistre ses captures d’écran.</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>Redémarrer la synchronisation</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Redémarrer maintenant</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>%@ redémarré</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ ne tourne pas comme service utilisateur</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>Impossible de redémarrer %@</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Afficher les fichiers cachés</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>Affiche les fichiers commençant par un point dans chaque fenêtre du gestionnaire de fichiers et chaque sélecteur de fichiers.</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>Chemin complet dans la barre d’adresse</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>Affiche le chemin complet du dossier actuel sous forme de texte dans la barre d’adresse du gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>Supprimer le délai de masquage automatique</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>Fait apparaître le dock immédiatement quand le pointeur atteint le bord de l’écran.</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>Accélérer l’animation du dock</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>Raccourcit l’animation d’affichage et de masquage du dock de 0,2 s à 0,1 s.</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>Désactiver les bordures de fenêtre</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>Retire le cadre de la fenêtre et son ombre des captures de fenêtre de Capture d’écran GNOME.</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>Ce bureau n’a aucun des réglages que ces ajustements modifient : ils appartiennent à GNOME et aux bureaux qui en dérivent.</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice (priorité basse)</translation>
    </message>
    <message>
        <source>I/O Wait</source>
        <translation>Attente E/S</translation>
    </message>
    <message>
        <source>%@ GiB</source>
        <translation>%@ Gio</translation>
    </message>
    <message>
        <source>Public Network Stealth Shield</source>
        <translation>Bouclier furtif pour réseaux publics</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>UTILISATION PAR RÉSEAU</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@ : au moins %@, arrêté après %@ éléments</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>Source d’alimentation non indiquée</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>Arrêté après %@ éléments dans un dossier : des fichiers plus gros peuvent manquer</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>État de la batterie et alertes de charge à 80 %</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>Processeur, mémoire, disque et réseau en direct, sans aucune consommation en arrière-plan.</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>Arrêté après %@ éléments dans un dossier : d’autres doublons peuvent manquer</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>%@ % de tous les processeurs</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>%@ applications sont actuellement suspendues.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>« %@ » ne répond pas.</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>Occupe %@ de mémoire.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>« %@ » indexe des fichiers en arrière-plan (%@).</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>« %@ » utilise %@ pour synchroniser des fichiers.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@ avec %@ processus utilise %@ et chauffe le processeur à %@ °C.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@ (%@) fait tourner les ventilateurs et chauffe le processeur à %@ °C.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@ avec %@ processus utilise %@ et porte la température du processeur à un niveau critique.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@ (%@) fait tourner les ventilateurs et porte la température du processeur à un niveau critique.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@ avec %@ processus utilise %@ et porte la température du processeur à un niveau élevé.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@ (%@) fait tourner les ventilateurs et porte la température du processeur à un niveau élevé.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@ avec %@ processus utilise %@.</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ utilise %@.</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>Le processeur est occupé à %@ % sur l’ensemble de ses cœurs.</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ consomme %@ de mémoire vive et crée une pression mémoire.</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@ avec %@ onglets/processus utilise %@ de mémoire vive.</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@ avec %@ sous-processus utilise %@ de mémoire vive.</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>Quand la mémoire vive est pleine, %@ utilise le disque (swap), ce qui ralentit les réactions.</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ consomme beaucoup d’énergie sur la batterie.</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>Configurer un forfait…</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>Cet ordinateur n’a pas d’accès cellulaire à large bande</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>Aucun forfait n’est suivi tant que vous n’en définissez pas. Si vous partagez la connexion d’un téléphone ou utilisez une autre liaison limitée, vous pouvez définir son forfait manuellement.</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>Niveau de batterie via Bluetooth</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>Les fenêtres ouvertes et la zone de notification ont déjà changé; les widgets du bureau changent à leur prochain démarrage.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Afficher les détails</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>Le programme d’écriture du film n’a pas pu démarrer : %@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>Le programme d’écriture du film s’est arrêté avant de créer le film.</translation>
    </message>
</context>
</TS>
