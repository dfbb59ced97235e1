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
</context>
</TS>
