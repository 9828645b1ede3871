<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AudioInput</name>
    <message>
        <source>No Audio Device</source>
        <translation>Kein Audiogerät</translation>
    </message>
    <message>
        <source>No Audio Device detected!</source>
        <translation>Kein Audiogerät erkannt!</translation>
    </message>
    <message>
        <source>Choose Audio Input</source>
        <translation>Audioeingang wählen</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Optische Kantenerkennung</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Wiedergabe/Pause [Space]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Audio aufnehmen [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F2]</source>
        <translation>Video aufnehmen [F2]</translation>
    </message>
    <message>
        <source>Time Lapse</source>
        <translation>Zeitraffer</translation>
    </message>
    <message>
        <source>Save Averaged Frames [F9]</source>
        <translation>Gemittelte Bilder speichern [F9]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Bild aufnehmen [F11]</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Als Kopie speichern [F8]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Bild speichern [F10]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Kamera-Setup</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Kamera wählen</translation>
    </message>
    <message>
        <source>No Veridan Camera Detected!!</source>
        <translation>Keine Veridan-Kamera erkannt!!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>1080p</source>
        <translation>1080p</translation>
    </message>
    <message>
        <source>2160p</source>
        <translation>2160p</translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation>Arbeitsabstand</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>Standardwert ist 230mm. Weitere Informationen finden Sie in der Hilfe!</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Makroobjektiv</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Objektiv wechseln</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Kein Objektiv</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>+1-Vorsatzlinse</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>+2-Vorsatzlinse</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>+3-Vorsatzlinse</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>+5-Vorsatzlinse</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Bildschirmgröße</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Standard-Bildschirmgröße ist 24 Zoll. Weitere Informationen finden Sie in der Hilfe!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Optik</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autofokus</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Autofokus ein/aus</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Fokus erhöhen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Fokus verringern</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Zoom verringern</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Zoom erhöhen</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Blende schließen</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Blende öffnen</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Set WB</source>
        <translation>WA setzen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Spiegeln H</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Spiegeln V</translation>
    </message>
    <message>
        <source>Enable/Disable Infrared Mode</source>
        <translation>Infrarotmodus ein/aus</translation>
    </message>
    <message>
        <source>NIR Mode</source>
        <translation>NIR-Modus</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Reset Lens</source>
        <translation>Objektiv zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Auto Bright.</source>
        <translation>Auto-Hell.</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Auto-Helligkeit</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Auto-Helligkeit ein/aus</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Belicht.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Belichtung verringern</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Belichtung erhöhen</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Verschluss</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Verschlusszeit verringern</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Verschlusszeit erhöhen</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Verstärkung verringern</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Verstärkung erhöhen</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>Decrease Clarity</source>
        <translation>Klarheit verringern</translation>
    </message>
    <message>
        <source>Increase Clarity</source>
        <translation>Klarheit erhöhen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Preset No.</source>
        <translation>Voreinst.-Nr.</translation>
    </message>
    <message>
        <source>Decrease Preset No.</source>
        <translation>Voreinst.-Nr. verringern</translation>
    </message>
    <message>
        <source>Increase Preset No.</source>
        <translation>Voreinst.-Nr. erhöhen</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Name der Voreinstellung</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Voreinstellung 1 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Voreinstellung 2 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Voreinstellung 3 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Voreinstellung 4 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Voreinstellung 5 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 6 for Focus Stacking</source>
        <translation>Voreinstellung 6 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 7 for Focus Stacking</source>
        <translation>Voreinstellung 7 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 8 for Focus Stacking</source>
        <translation>Voreinstellung 8 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 9 for Focus Stacking</source>
        <translation>Voreinstellung 9 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 10 for Focus Stacking</source>
        <translation>Voreinstellung 10 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 11 for Focus Stacking</source>
        <translation>Voreinstellung 11 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 12 for Focus Stacking</source>
        <translation>Voreinstellung 12 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P13</source>
        <translation>P13</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 13 for Focus Stacking</source>
        <translation>Voreinstellung 13 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P14</source>
        <translation>P14</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 14 for Focus Stacking</source>
        <translation>Voreinstellung 14 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P15</source>
        <translation>P15</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 15 for Focus Stacking</source>
        <translation>Voreinstellung 15 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>P16</source>
        <translation>P16</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 16 for Focus Stacking</source>
        <translation>Voreinstellung 16 für Focus Stacking ein/aus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Kamerasteuerung ausblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Kamera trennen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>S</source>
        <comment>shortcut key</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>A</source>
        <comment>shortcut key</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+3 Lens</source>
        <translation>+3-Vorsatzlinse</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>+5-Vorsatzlinse</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>+10-Vorsatzlinse</translation>
    </message>
    <message>
        <source>+28 Lens</source>
        <translation>+28-Vorsatzlinse</translation>
    </message>
    <message>
        <source>+56 Lens</source>
        <translation>+56-Vorsatzlinse</translation>
    </message>
</context>
<context>
    <name>CameraSession</name>
    <message>
        <source>Locked: the camera controls are protected by a password</source>
        <translation>Gesperrt: Die Kamerasteuerung ist durch ein Passwort geschützt</translation>
    </message>
</context>
<context>
    <name>ColorBasedSegmentationDialog</name>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Farbbasierte Objektzählung</translation>
    </message>
    <message>
        <source>Channel H Range: 0 - 255</source>
        <translation>Kanal H – Bereich: 0 - 255</translation>
    </message>
    <message>
        <source>Channel S Range: 0 - 255</source>
        <translation>Kanal S – Bereich: 0 - 255</translation>
    </message>
    <message>
        <source>Channel V Range: 0 - 255</source>
        <translation>Kanal V – Bereich: 0 - 255</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): 0</source>
        <translation>Blob-Fläche (höheren Wert für große Objekte wählen): 0</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: 0</source>
        <translation>Minimale zu berücksichtigende Objektfläche: 0</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): %1</source>
        <translation>Blob-Fläche (höheren Wert für große Objekte wählen): %1</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: %1</source>
        <translation>Minimale zu berücksichtigende Objektfläche: %1</translation>
    </message>
    <message>
        <source>Channel H Range: %1</source>
        <translation>Kanal H – Bereich: %1</translation>
    </message>
    <message>
        <source>Channel S Range: %1</source>
        <translation>Kanal S – Bereich: %1</translation>
    </message>
    <message>
        <source>Channel V Range: %1</source>
        <translation>Kanal V – Bereich: %1</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>The settings could not be saved to "%1": %2</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened: %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Invalid Xml file. XML saved by the 'Save Settings' can only be loaded.</source>
        <translation>Ungültige XML-Datei. Es können nur XML-Dateien geladen werden, die mit „Einstellungen speichern“ erstellt wurden.</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildanpassung</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Videoanpassung</translation>
    </message>
    <message>
        <source>Click on User Presets to save Settings!</source>
        <translation>Klicken Sie auf eine Benutzer-Voreinstellung, um die Einstellungen zu speichern!</translation>
    </message>
    <message>
        <source>Settings are saved in the User preset!</source>
        <translation>Die Einstellungen wurden in der Benutzer-Voreinstellung gespeichert!</translation>
    </message>
    <message>
        <source>Settings can only be saved in User presets!</source>
        <translation>Einstellungen können nur in Benutzer-Voreinstellungen gespeichert werden!</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Expo.</source>
        <translation>Belicht.</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Passwort für Kamerasteuerung</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Passwort für Kamerasteuerung festlegen:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>e</source>
        <translation>e</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CustomDialog</name>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>Show Background</source>
        <translation>Hintergrund anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DEZCaseGUI</name>
    <message>
        <source>The database is open read-only: its folder cannot be written.</source>
        <translation>Die Datenbank ist schreibgeschützt geöffnet: In ihren Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (schreibgeschützt)</translation>
    </message>
</context>
<context>
    <name>DEZController</name>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Die aktuelle Untersuchung ist signiert,
 daher wird das Bild nicht in der Datenbank gespeichert.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Die aktuelle Untersuchung ist signiert,
 daher kann sie nicht geändert werden</translation>
    </message>
    <message>
        <source>The picture could not be read; its comment was not changed.</source>
        <translation>Das Bild konnte nicht gelesen werden; sein Kommentar wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The comment could not be stored.</source>
        <translation>Der Kommentar konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Tessal
Save the image using the Tessal and then put it into report</source>
        <translation>Das Bild kann nicht in einen Bericht übernommen werden, da es nicht in Tessal gespeichert wurde.
Speichern Sie das Bild mit Tessal und fügen Sie es dann in den Bericht ein</translation>
    </message>
    <message>
        <source>New Examination is Already Added</source>
        <translation>Neue Untersuchung wurde bereits hinzugefügt</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Die letzte Untersuchung kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Untersuchung löschen</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Möchten Sie die aktuelle Untersuchung wirklich</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>endgültig löschen?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Die Untersuchung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exportieren als</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Excel exportieren als</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-Datei (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Exportfehler!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Retry after first closing the excel file!</source>
        <translation>Export der Excel-Tabelle fehlgeschlagen! Schließen Sie zuerst die Excel-Datei und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>VERIDAN Kapillardaten</translation>
    </message>
    <message>
        <source>Cannot update data with renamed files!</source>
        <translation>Daten mit umbenannten Dateien können nicht aktualisiert werden!</translation>
    </message>
</context>
<context>
    <name>DEZDataViewer</name>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Name in Druckschrift:</translation>
    </message>
    <message>
        <source>Current document includes the notes

</source>
        <translation>Das aktuelle Dokument enthält die Notizen

</translation>
    </message>
    <message>
        <source>Grid Size: 1 mm</source>
        <translation>Rastergröße: 1 mm</translation>
    </message>
</context>
<context>
    <name>DEZDatabase</name>
    <message>
        <source>Another program holds the database file and does not let it go. Close the other program, then try again.</source>
        <translation>Ein anderes Programm hält die Datenbankdatei belegt und gibt sie nicht frei. Schließen Sie das andere Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The database folder %1 cannot be found.
The list of databases starts again with %2 in %3.</source>
        <translation>Der Datenbankordner %1 wurde nicht gefunden.
Die Liste der Datenbanken beginnt wieder mit %2 in %3.</translation>
    </message>
    <message>
        <source>Cannot Add Empty String as a Database Name!</source>
        <translation>Eine leere Zeichenfolge kann nicht als Datenbankname verwendet werden!</translation>
    </message>
    <message>
        <source>Database Name cannot start with a space!</source>
        <translation>Der Datenbankname darf nicht mit einem Leerzeichen beginnen!</translation>
    </message>
    <message>
        <source>Database Name cannot contain '/', '\', '..' or control characters!</source>
        <translation>Der Datenbankname darf weder '/', '\', '..' noch Steuerzeichen enthalten!</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>Es konnte keine Datenbankverbindung hergestellt werden.
Klicken Sie auf „Abbrechen“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Database folder not found</source>
        <translation>Datenbankordner nicht gefunden</translation>
    </message>
    <message>
        <source>No current database is chosen.</source>
        <translation>Es ist keine aktuelle Datenbank ausgewählt.</translation>
    </message>
    <message>
        <source>No folder is set for this database.</source>
        <translation>Für diese Datenbank ist kein Ordner festgelegt.</translation>
    </message>
    <message>
        <source>The database folder does not exist. If it is on an external drive or a server, connect it and try again.</source>
        <translation>Der Datenbankordner existiert nicht. Befindet er sich auf einem externen Laufwerk oder einem Server, stellen Sie die Verbindung her und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Database folder is not writable</source>
        <translation>Datenbankordner ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>The database file %1 is empty (0 bytes): it is damaged. It is left as it is; restore it from a copy in the folder "backup" beside it.</source>
        <translation>Die Datenbankdatei %1 ist leer (0 Byte) und damit beschädigt. Sie bleibt unverändert; stellen Sie sie aus einer Kopie im daneben liegenden Ordner „backup“ wieder her.</translation>
    </message>
    <message>
        <source>The database key in %1 does not open this file, or the file is not a database (%2).</source>
        <translation>Der Datenbankschlüssel in %1 öffnet diese Datei nicht, oder die Datei ist keine Datenbank (%2).</translation>
    </message>
    <message>
        <source>The database was written by a newer version of VERIDAN (schema %1). This version reads schema %2 and leaves the file as it is.</source>
        <translation>Die Datenbank wurde von einer neueren Version von VERIDAN geschrieben (Schema %1). Diese Version liest Schema %2 und lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>The database tables cannot be prepared: %1</source>
        <translation>Die Datenbanktabellen können nicht vorbereitet werden: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-Nummer</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Database connection is lost with 'Error opening database'. The database connection will be established automatically once the connection issue is fixed.

 Possible solutions :
1. If the database is in an external drive, reconnect the drive to your computer and click OK.
2. If the database is on server, check your network connection to server and click OK once the connection issue is addressed.
3. If none of the above resolve the issue, contact Veridan for support.</source>
        <translation>Die Datenbankverbindung wurde mit „Error opening database“ unterbrochen. Die Verbindung wird automatisch wiederhergestellt, sobald das Verbindungsproblem behoben ist.

 Mögliche Lösungen:
1. Befindet sich die Datenbank auf einem externen Laufwerk, schließen Sie das Laufwerk wieder an den Computer an und klicken Sie auf OK.
2. Befindet sich die Datenbank auf einem Server, prüfen Sie die Netzwerkverbindung zum Server und klicken Sie auf OK, sobald das Verbindungsproblem behoben ist.
3. Falls keiner dieser Schritte das Problem löst, wenden Sie sich an den Veridan-Support.</translation>
    </message>
    <message>
        <source>VERIDAN Database Error</source>
        <translation>VERIDAN Datenbankfehler</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be changed there.
Open it read-only (nothing can be added or changed), or choose a writable folder: the database is copied there and used from there on.</source>
        <translation>Der Datenbankordner %1 ist nicht beschreibbar, daher kann die Datenbank %2 dort nicht geändert werden.
Öffnen Sie sie schreibgeschützt (nichts kann hinzugefügt oder geändert werden), oder wählen Sie einen beschreibbaren Ordner: Die Datenbank wird dorthin kopiert und von dort aus verwendet.</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be created there.
Choose a writable folder for it.</source>
        <translation>Der Datenbankordner %1 ist nicht beschreibbar, daher kann die Datenbank %2 dort nicht angelegt werden.
Wählen Sie dafür einen beschreibbaren Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable either; the database %2 is not opened.</source>
        <translation>Auch der Ordner %1 ist nicht beschreibbar; die Datenbank %2 wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>Cannot copy database</source>
        <translation>Datenbank kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>The database %1 could not be copied to %2: %3. It is not opened.</source>
        <translation>Die Datenbank %1 konnte nicht nach %2 kopiert werden: %3. Sie wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The database %1 has schema %2; this version reads schema %3 and cannot change the file in a folder that is not writable.</source>
        <translation>Die Datenbank %1 hat das Schema %2; diese Version liest Schema %3 und kann die Datei in einem nicht beschreibbaren Ordner nicht ändern.</translation>
    </message>
</context>
<context>
    <name>DEZDocument</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export Excel Sheet</source>
        <translation>Excel-Tabelle exportieren</translation>
    </message>
    <message>
        <source>Capillaries data are transferred to this table automatically once the Image is saved [F10]! </source>
        <translation>Die Kapillardaten werden automatisch in diese Tabelle übertragen, sobald das Bild gespeichert wird [F10]! </translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Tabelle der kapillarmikroskopischen Muster</translation>
    </message>
    <message>
        <source>Export Data into CSV/Excel File</source>
        <translation>Daten in CSV-/Excel-Datei exportieren</translation>
    </message>
    <message>
        <source>Export Data into Existing Excel Sheet</source>
        <translation>Daten in vorhandene Excel-Tabelle exportieren</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>VERIDAN Kapillardaten</translation>
    </message>
    <message>
        <source>Do you want to overwrite the Capillaroscopic Patterns Examination Table with the new data from current picture ?</source>
        <translation>Möchten Sie die Tabelle der kapillarmikroskopischen Muster mit den neuen Daten des aktuellen Bildes überschreiben?</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Exportfehler!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Export der Excel-Tabelle fehlgeschlagen! Vermutlich ist Excel nicht installiert!
 Möchten Sie als CSV exportieren?</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Vorhandene Excel-Tabelle auswählen</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-Datei (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!</source>
        <translation>Export der Excel-Tabelle fehlgeschlagen! Vermutlich ist Excel nicht installiert!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Excel exportieren als</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>Export der Excel-Tabelle fehlgeschlagen! Die Tabelle kann nicht beschrieben werden, solange sie geöffnet ist!</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Export der CSV-Tabelle fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>DEZEditCase</name>
    <message>
        <source>Edit Patient</source>
        <translation>Patient bearbeiten</translation>
    </message>
</context>
<context>
    <name>DEZFingerWidgets</name>
    <message>
        <source>Finger R5</source>
        <translation>Finger R5</translation>
    </message>
    <message>
        <source>Finger R4</source>
        <translation>Finger R4</translation>
    </message>
    <message>
        <source>Finger R3</source>
        <translation>Finger R3</translation>
    </message>
    <message>
        <source>Finger R2</source>
        <translation>Finger R2</translation>
    </message>
    <message>
        <source>Finger L2</source>
        <translation>Finger L2</translation>
    </message>
    <message>
        <source>Finger L3</source>
        <translation>Finger L3</translation>
    </message>
    <message>
        <source>Finger L4</source>
        <translation>Finger L4</translation>
    </message>
    <message>
        <source>Finger L5</source>
        <translation>Finger L5</translation>
    </message>
    <message>
        <source>Zaruzave Position A</source>
        <translation>Zaruzave-Position A</translation>
    </message>
    <message>
        <source>Zaruzave Position B</source>
        <translation>Zaruzave-Position B</translation>
    </message>
    <message>
        <source>Zaruzave Position C</source>
        <translation>Zaruzave-Position C</translation>
    </message>
    <message>
        <source>Zaruzave Position D</source>
        <translation>Zaruzave-Position D</translation>
    </message>
</context>
<context>
    <name>DEZManipulator</name>
    <message>
        <source>Examination: </source>
        <translation>Untersuchung: </translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Fallverzeichnis exportieren</translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>Der Export einer Untersuchung kann mehrere Minuten dauern.
Anzahl zu schreibender Dateien: </translation>
    </message>
    <message>
        <source> files</source>
        <translation> Dateien</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>Es gibt keine Dateien zum Exportieren</translation>
    </message>
    <message>
        <source>Export images with 1 mm grid</source>
        <translation>Bilder mit 1-mm-Raster exportieren</translation>
    </message>
    <message>
        <source>Export Case</source>
        <translation>Fall exportieren</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>Der Fall wurde an folgenden Speicherort exportiert: </translation>
    </message>
    <message>
        <source>Files not copied: %1</source>
        <translation>Nicht kopierte Dateien: %1</translation>
    </message>
    <message>
        <source>Exporting the case...</source>
        <translation>Untersuchung wird exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The export was cancelled; no file of it was kept.</source>
        <translation>Der Export wurde abgebrochen; keine seiner Dateien wurde behalten.</translation>
    </message>
</context>
<context>
    <name>DEZNewCase</name>
    <message>
        <source>Database Name:</source>
        <translation>Datenbankname:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID-Nummer:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a date. Please enter the day, month and year of the date of birth, or 00-00-0000 when it is not known.</source>
        <translation>%1-%2-%3 ist kein gültiges Datum. Bitte geben Sie Tag, Monat und Jahr des Geburtsdatums ein, oder 00-00-0000, wenn es nicht bekannt ist.</translation>
    </message>
</context>
<context>
    <name>DEZNewPatient</name>
    <message>
        <source>Add Patient</source>
        <translation>Patient hinzufügen</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Neuer Patient</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Alle Felder sind Pflichtfelder</translation>
    </message>
</context>
<context>
    <name>DEZNotes</name>
    <message>
        <source>Sign</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Name des Arztes in Druckschrift</translation>
    </message>
    <message>
        <source>Add to the Report</source>
        <translation>Zum Bericht hinzufügen</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Untersuchung signieren</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>Möchten Sie die Untersuchung wirklich signieren und sperren?</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>Die aktuelle Untersuchung ist signiert und kann daher nicht geändert werden!</translation>
    </message>
    <message>
        <source>The notes of this examination will be replaced by an empty template.
Do you want to continue?</source>
        <translation>Die Notizen dieser Untersuchung werden durch eine leere Vorlage ersetzt.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Geben Sie einen Namen für die Vorlage ein.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Eine Vorlage mit diesem Namen ist bereits vorhanden.
Bitte geben Sie einen anderen Namen ein</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Möchten Sie die aktuelle Vorlage wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>DEZPicturesWidget</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Die aktuelle Untersuchung ist signiert,
 daher kann sie nicht geändert werden</translation>
    </message>
    <message>
        <source>Add Counting to Exam. Table</source>
        <translation>Zählung in Unters.-Tabelle übernehmen</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Fallverzeichnis exportieren</translation>
    </message>
    <message>
        <source>Export Files</source>
        <translation>Dateien exportieren</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not exported: a file of the same name exists in the folder, or the file could not be read.</source>
        <translation>
            <numerusform>%n Datei wurde nicht exportiert: Im Ordner ist bereits eine Datei mit demselben Namen vorhanden, oder die Datei konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Dateien wurden nicht exportiert: Im Ordner ist bereits eine Datei mit demselben Namen vorhanden, oder die Datei konnte nicht gelesen werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DEZReportDocument</name>
    <message>
        <source>Examination Data</source>
        <translation>Untersuchungsdaten</translation>
    </message>
</context>
<context>
    <name>DEZReportTextEdit</name>
    <message>
        <source>Examination</source>
        <translation>Untersuchung</translation>
    </message>
</context>
<context>
    <name>DEZSettings</name>
    <message>
        <source>Show/Hide</source>
        <translation>Anzeigen/Ausblenden</translation>
    </message>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Einstellungen der Kapillardatenbank</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Kapillar-Einstellungen</translation>
    </message>
    <message>
        <source>Additional Information for Patient</source>
        <translation>Zusätzliche Patienteninformationen</translation>
    </message>
    <message>
        <source>Notes Titles</source>
        <translation>Titel der Notizen</translation>
    </message>
    <message>
        <source>Patient Information Fields</source>
        <translation>Felder der Patienteninformationen</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Pfad wählen</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Datenbankpfad:</translation>
    </message>
    <message>
        <source>Auto Registration of Counting Data</source>
        <translation>Automatische Übernahme der Zähldaten</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Modify/Add:</source>
        <translation>Ändern/Hinzufügen:</translation>
    </message>
    <message>
        <source>Examination Date Format:</source>
        <translation>Datumsformat der Untersuchung:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Ändern:</translation>
    </message>
    <message>
        <source>Printed Name of Physician</source>
        <translation>Name des Arztes in Druckschrift</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Schrift und Farbe</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Text ändern</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Text ein-/ausblenden</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Zeichnungslinienstärke</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Wert der Linienstärke</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Neu skalieren</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Skalierungswert</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>DXF-Schwellenwertbildung</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Automatischer Schwellenwert</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Manueller Schwellenwert</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Filterstärke</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Unterer Schwellenwert (Pixelwert)</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Oberer Schwellenwert (Pixelwert)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>The key file %1 is missing; the databases in %2 were made with it and cannot be opened until it is restored.</source>
        <translation>Die Schlüsseldatei %1 fehlt; die Datenbanken in %2 wurden damit erstellt und können erst geöffnet werden, wenn sie wiederhergestellt ist.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be read.</source>
        <translation>Die Datenbank-Schlüsseldatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The database key in %1 is empty.</source>
        <translation>Der Datenbankschlüssel in %1 ist leer.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be created.</source>
        <translation>Die Datenbank-Schlüsseldatei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be written.</source>
        <translation>Die Datenbank-Schlüsseldatei %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>DatabaseNamePrompt</name>
    <message>
        <source>Create Database</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Datenbankname:</translation>
    </message>
</context>
<context>
    <name>DevicePropertiesDialog</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation>Beschriftungstext</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Beschriftungstext eingeben: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Beschriftung</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Kalibrierte Pixelgröße: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Reset DXF Scale</source>
        <translation>DXF-Maßstab zurücksetzen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylinie</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Kreis zeichnen</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Polygon zeichnen</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Beschriftung zeichnen</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Vergrößerung nachführen</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Optische Kantenerkennung</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>Wählen Sie eine DXF-Datei, um Zeichnungen zu aktivieren!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>Fit to Screen resets position of all the items. Are you sure you want to continue?</source>
        <translation>„An Bildschirm anpassen“ setzt die Position aller Elemente zurück. Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>Alles löschen!</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>Die Zeichnungen werden gelöscht! Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased. 
Are you sure you want to choose another dxf??</source>
        <translation>Alle nicht gespeicherten Zeichnungen werden gelöscht. 
Möchten Sie wirklich eine andere DXF-Datei wählen??</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>DXF-Datei wählen</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Vektordatei (*.dxf)</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Lesefehler!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Die aktuelle Datei konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>DXF-Datei</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>Speichern der DXF-Datei fehlgeschlagen. Die DXF-Zeichnungen sind leer!</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>DXF-Datei speichern</translation>
    </message>
    <message>
        <source>Failed to save DXF file %1!</source>
        <translation>Speichern der DXF-Datei %1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed to save %1!</source>
        <translation>Speichern von %1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>Speichern der DXF-Datei als Bild fehlgeschlagen. Die DXF-Zeichnungen sind leer!</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Bild gespeichert!</translation>
    </message>
    <message>
        <source>Failed to open RIZ Izevuvuvi file. DXF drawings are empty!</source>
        <translation>Öffnen der RIZ-Izevuvuvi-Datei fehlgeschlagen. Die DXF-Zeichnungen sind leer!</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Focus Stacking</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Manuelles Focus Stacking</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Automatisches Focus Stacking</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Alle Bilder entfernen</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Bilder aus dem Ordner wählen</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Erweitertes Focus Stacking</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>Es können maximal 40 Bilder hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>Es sind nur Farbbilder zulässig!</translation>
    </message>
    <message>
        <source>Images must be of same size!</source>
        <translation>Die Bilder müssen dieselbe Größe haben!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alle Dateien (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>Es werden nur die ersten 40 Bilder gespeichert!!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Verarbeitung....</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>Wählen Sie mindestens 2 Bilder aus!!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Verarbeitung fehlgeschlagen. Prüfen Sie die Bilder!!</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:5px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:5px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>QSlider::groove:vertical{width:5px;border:none;} QSlider::sub-page:vertical{background:rgb(255,255,255);} QSlider::add-page:vertical{background:rgb(10,10,10);} QSlider::handle:vertical{background:#5097b5;width:30px;height:10px;border:2px solid #fafafa;border-radius:0px;margin:0 -12px;} QSlider::handle:vertical:disabled{background:lightgrey;border:none;}</source>
        <translation>QSlider::groove:vertical{width:5px;border:none;} QSlider::sub-page:vertical{background:rgb(255,255,255);} QSlider::add-page:vertical{background:rgb(10,10,10);} QSlider::handle:vertical{background:#5097b5;width:30px;height:10px;border:2px solid #fafafa;border-radius:0px;margin:0 -12px;} QSlider::handle:vertical:disabled{background:lightgrey;border:none;}</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Increase Contrast [UP]</source>
        <translation>Kontrast erhöhen [UP]</translation>
    </message>
    <message>
        <source>Decrease Contrast [DOWN]</source>
        <translation>Kontrast verringern [DOWN]</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>Hell.</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Increase Brightness</source>
        <translation>Helligkeit erhöhen</translation>
    </message>
    <message>
        <source>Decrease Brightness</source>
        <translation>Helligkeit verringern</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Belicht.</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Automatische Belichtung ein/aus</translation>
    </message>
    <message>
        <source>Increase Exposure [RIGHT]</source>
        <translation>Belichtung erhöhen [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Exposure [LEFT]</source>
        <translation>Belichtung verringern [LEFT]</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Enable/Disable Auto WB</source>
        <translation>Auto-WA ein/aus</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>shortcut key</comment>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>shortcut key</comment>
        <translation>Down</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>shortcut key</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>shortcut key</comment>
        <translation>Left</translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation>Menü Messen</translation>
    </message>
    <message>
        <source>Magnification and Calibration</source>
        <translation>Vergrößerung und Kalibrierung</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Menü Overlay</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Beschriftung und Zählung</translation>
    </message>
    <message>
        <source>Compare Image Menu</source>
        <translation>Menü Bildvergleich</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Focus Stacking</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Vordefinierte Kalibrierungen</translation>
    </message>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Farbbasierte Objektzählung</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Automatische Kalibrierung</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Verzeichnungskorrektur</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>GaugeDialog</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Messlehre</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Beschriftungstext eingeben: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help page "%1" of "%2" could not be found.</source>
        <translation>Die Hilfeseite „%1“ von „%2“ wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Geben Sie hier Kommentare ein.</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>An Ansicht anpassen</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Vollansicht</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Seitliche Verschiebung</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Maßstab zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Deckkraft zurücksetzen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>Nicht genügend Bilder zum Zusammenfügen!</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>Keine Übereinstimmung zwischen den Bildern gefunden!</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Bilder zusammenfügen</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder (*.bmp *.BMP);;Bilder (*.tif *.tiff *.TIF *.TIFF);;Bilder (*.png *.PNG)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Falsche Quelle!</translation>
    </message>
</context>
<context>
    <name>LegacyDatabaseConverter</name>
    <message>
        <source>Cannot convert database</source>
        <translation>Datenbank kann nicht konvertiert werden</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2, because %2 already exists.
Both files stay as they are.</source>
        <translation>%1 kann nicht in %2 konvertiert werden, da %2 bereits vorhanden ist.
Beide Dateien bleiben unverändert.</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>Datenbank kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2.
The older file stays as it is.</source>
        <translation>%1 kann nicht in %2 konvertiert werden.
Die ältere Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Cannot open database2</source>
        <translation>Datenbank2 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>Es konnte keine Datenbankverbindung hergestellt werden.
Klicken Sie auf „Abbrechen“, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>Datenbank kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>Datenbank kann nicht getrennt werden</translation>
    </message>
    <message>
        <source>The encrypted copy of %1 does not hold all of its rows.
The older file stays as it is. %2</source>
        <translation>Die verschlüsselte Kopie von %1 enthält nicht alle Zeilen.
Die ältere Datei bleibt unverändert. %2</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Exit Compare Window</source>
        <translation>Vergleichsfenster schließen</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Ansicht synchronisieren</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Live-Vergleichsfenster</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Das Referenzbild hat ein anderes Format als das Livebild! 
Das Referenzbild wird skaliert. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Falsche Quelle</translation>
    </message>
</context>
<context>
    <name>MainWindowCameraControls</name>
    <message>
        <source>VERIDAN </source>
        <translation>VERIDAN </translation>
    </message>
    <message>
        <source>QPushButton{width:70px;height:25px;border-radius:3px;border:0px;}
QPushButton:!hover{background:#5097b5;color:white;}
QPushButton:hover{background:#c0c0c0;color:black;}
QPushButton:pressed{background:#b3b3b3;color:black;}
QPushButton:disabled{background:#c0c0c0;color:black;}
QMainWindow::separator{width:0px;height:0px;margin:-10px;padding:0px;}
QDockWidget::title{text-align:left;background:#e7e7e7;padding-left:5px;}
QDoubleSpinBox{background:#fafafa;}
QLineEdit{background:#fafafa;}
QInputDialog{background:#e7e7e7;}</source>
        <translation>QPushButton{width:70px;height:25px;border-radius:3px;border:0px;}
QPushButton:!hover{background:#5097b5;color:white;}
QPushButton:hover{background:#c0c0c0;color:black;}
QPushButton:pressed{background:#b3b3b3;color:black;}
QPushButton:disabled{background:#c0c0c0;color:black;}
QMainWindow::separator{width:0px;height:0px;margin:-10px;padding:0px;}
QDockWidget::title{text-align:left;background:#e7e7e7;padding-left:5px;}
QDoubleSpinBox{background:#fafafa;}
QLineEdit{background:#fafafa;}
QInputDialog{background:#e7e7e7;}</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation>Element auswählen</translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation>Bildansicht wechseln</translation>
    </message>
    <message>
        <source>background:#fafafa;</source>
        <translation>background:#fafafa;</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation> Patientenverwaltung öffnen </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Datenbankverwaltung öffnen </translation>
    </message>
    <message>
        <source>QTreeView{background-color: rgb(231, 231, 231);padding: 0 0px;}
QMenu{selection-background-color:#5097b5;}</source>
        <translation>QTreeView{background-color: rgb(231, 231, 231);padding: 0 0px;}
QMenu{selection-background-color:#5097b5;}</translation>
    </message>
    <message>
        <source>background-color: rgb(231, 231, 231);</source>
        <translation>background-color: rgb(231, 231, 231);</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>QToolButton:!checked{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation>QToolButton:!checked{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</translation>
    </message>
    <message>
        <source>Draw Gauge</source>
        <translation>Messlehre zeichnen</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>Raster zeichnen</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Vergrößerung festlegen</translation>
    </message>
    <message>
        <source>UC</source>
        <translation>UC</translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;color:white;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;color:black;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;color:black;}</source>
        <translation>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;color:white;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;color:black;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source> background:#e7e7e7;
border: 2px solid #5097b5;
border-radius:10px;</source>
        <translation> background:#e7e7e7;
border: 2px solid #5097b5;
border-radius:10px;</translation>
    </message>
    <message>
        <source>border:0px;</source>
        <translation>border:0px;</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid red;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid red;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>color:white;background:black;border:0px;border-radius:0px;</source>
        <translation>color:white;background:black;border:0px;border-radius:0px;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Tortuous</source>
        <translation>Geschlängelt</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid blue;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid blue;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Enlarged</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #00ff00;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid #00ff00;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Giant</source>
        <translation>Riesenkapillare</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #aa0000;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid #aa0000;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Hemorrhage</source>
        <translation>Blutung</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #ff007f;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid #ff007f;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Avascular</source>
        <translation>Avaskulär</translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #00ffff;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation>QRadioButton{background:#fafafa;border:5px solid #00ffff;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</translation>
    </message>
    <message>
        <source>Set Contrast</source>
        <translation>Kontrast festlegen</translation>
    </message>
    <message>
        <source>Enhance Contrast</source>
        <translation>Kontrast verstärken</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Geräteeinstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>VeridanSettings Settings</source>
        <translation>Veridan-Einstellungen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Vergrößerungen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Abstände</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>background-color: rgb(171, 168, 168);
color: white;
font: 9pt "Verdana";
padding-bottom: 10px;</source>
        <translation>background-color: rgb(171, 168, 168);
color: white;
font: 9pt "Verdana";
padding-bottom: 10px;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Kurzhilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Geräteauflösung</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Livebild anzeigen</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Wiedergabe/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration Magnification</source>
        <translation>Pixelkalibrierung über Vergrößerung</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration by Given Distance in [mm]</source>
        <translation>Pixelkalibrierung über bekannten Abstand in [mm]</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Abstand messen</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radius 3 Punkte</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Kreis über 3 Punkte messen</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Winkel 2 Linien</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Winkel durch Zeichnen zweier Linien messen</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Freiform</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Freiformfläche messen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Winkel 3 Punkte</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Winkel über 3 Punkte messen</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Kreis über Radius</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Kreis über Radius messen</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Bild mit Messungen, Beschriftungen usw. speichern [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Zuletzt rückgängig gemachtes Element wiederherstellen [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Letztes Element rückgängig machen [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Alle Elemente löschen [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Tabelle anzeigen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Objekte zählen</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>Fadenkreuz anzeigen</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Beschriftungslinie</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Beschriftung mit Linie</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Lineal anzeigen</translation>
    </message>
    <message>
        <source>Exit Veridan</source>
        <translation>Veridan beenden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Kurvenlänge</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Freiformkurve messen</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Bildinformationen anzeigen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Vergrößern [F4]</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Verkleinern [F3]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Schnappschuss [F11]</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Arbeitsordner wählen</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Volle Bildgröße</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F7]</source>
        <translation>Volle Bildgröße [F7]</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Baum ausblenden</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F5]</source>
        <translation>An Bildschirm anpassen [F5]</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Messergebnisse exportieren</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Als Stammverzeichnis festlegen</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Stammverzeichnis auf Basisverzeichnis</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Legt C:\ als Stamm fest</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Schriftgröße ändern</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Polygon messen</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Vergrößerungen bearbeiten</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Bild vergleichen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Vollbild [F6]</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildanpassung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Kapillarmodul</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Bildvorschau</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Bild drucken</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Live-Vergleichsfenster</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Live-Vergleich</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Neuer Patient</translation>
    </message>
    <message>
        <source>Open Patient Manager</source>
        <translation>Patientenverwaltung öffnen</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Als Kopie speichern [F8]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Digitale Strichplatte</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Gerät automatisch erkennen</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Gerät automatisch suchen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Close Database</source>
        <translation>Datenbank schließen</translation>
    </message>
    <message>
        <source>Database Manager</source>
        <translation>Datenbankverwaltung</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Referenzmaßstab</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Overlay-Ansicht</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallanzeige</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Konzentrischer Kreis 3 Punkte</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Konzentrischen Kreis über 3 Punkte zeichnen</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Konzentrischer Kreis über Radius</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Konzentrischen Kreis über Radius zeichnen</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Freie Linie</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Freiform-Abstand messen</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>DXF-Overlay-Fenster</translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation>Abstand messen</translation>
    </message>
    <message>
        <source>DXF  Window</source>
        <translation>DXF-Fenster</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>DXF bearbeiten und überlagern</translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation>Linie zeichnen</translation>
    </message>
    <message>
        <source>Draw a Line</source>
        <translation>Eine Linie zeichnen</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Pfeil zeichnen</translation>
    </message>
    <message>
        <source>Draw an Arrow</source>
        <translation>Einen Pfeil zeichnen</translation>
    </message>
    <message>
        <source>Free Form Drawing</source>
        <translation>Freiform zeichnen</translation>
    </message>
    <message>
        <source>Draw a Free Form Curve</source>
        <translation>Eine Freiformkurve zeichnen</translation>
    </message>
    <message>
        <source>Ellipse Drawing</source>
        <translation>Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Draw an Ellipse</source>
        <translation>Eine Ellipse zeichnen</translation>
    </message>
    <message>
        <source>Rectangle Drawing</source>
        <translation>Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Draw a Rectangle</source>
        <translation>Ein Rechteck zeichnen</translation>
    </message>
    <message>
        <source>Triangle Drawing</source>
        <translation>Dreieck zeichnen</translation>
    </message>
    <message>
        <source>Draw a Triangle</source>
        <translation>Ein Dreieck zeichnen</translation>
    </message>
    <message>
        <source>Multiple Distance Measurement</source>
        <translation>Mehrfache Abstandsmessung</translation>
    </message>
    <message>
        <source>Show Gauge</source>
        <translation>Messlehre anzeigen</translation>
    </message>
    <message>
        <source>PCIe Capture Card Resolution</source>
        <translation>Auflösung der PCIe-Capture-Karte</translation>
    </message>
    <message>
        <source>USB Capture Card Resolution</source>
        <translation>Auflösung der USB-Capture-Karte</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click: Show Camera Controls Dialog</source>
        <translation>Rechtsklick: Trennen
Linksklick: Dialog Kamerasteuerung anzeigen</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerasteuerung</translation>
    </message>
</context>
<context>
    <name>ManageDEZDatabases</name>
    <message>
        <source>Database Manager</source>
        <translation>Datenbankverwaltung</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Remove Selected Database</source>
        <translation>Ausgewählte Datenbank entfernen</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Datenbank entfernen</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Neue Datenbank erstellen</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Datenbank hinzufügen</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Datenbank auswählen</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Kopieren -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Copy</source>
        <translation>&lt;- Kopieren</translation>
    </message>
    <message>
        <source>Move -&gt;</source>
        <translation>Verschieben -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Move</source>
        <translation>&lt;- Verschieben</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Current Database attached to the Software is: </source>
        <translation>Aktuell mit der Software verbundene Datenbank: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>No Database attached to the software!</source>
        <translation>Keine Datenbank mit der Software verbunden!</translation>
    </message>
    <message>
        <source>Current Database is: &lt;b&gt;</source>
        <translation>Aktuelle Datenbank: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Create Database Failed!</source>
        <translation>Erstellen der Datenbank fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Database with the same name already exists.</source>
        <translation>Eine Datenbank mit demselben Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>DatabaseFile (*.dbb2)</source>
        <translation>Datenbankdatei (*.dbb2)</translation>
    </message>
    <message>
        <source>Only database files (*.dbb2) can be added!</source>
        <translation>Es können nur Datenbankdateien (*.dbb2) hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Cannot remove the last database!</source>
        <translation>Die letzte Datenbank kann nicht entfernt werden!</translation>
    </message>
    <message>
        <source>Cannot remove active database. Please close the patient and try again!</source>
        <translation>Die aktive Datenbank kann nicht entfernt werden. Bitte schließen Sie den Patienten und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Are you sure to remove &lt;b&gt;'</source>
        <translation>Möchten Sie die Datenbank &lt;b&gt;'</translation>
    </message>
    <message>
        <source>'&lt;/b&gt; Database permanently?</source>
        <translation>'&lt;/b&gt; wirklich endgültig entfernen?</translation>
    </message>
    <message>
        <source>Choose Database Path</source>
        <translation>Datenbankpfad wählen</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The tables of %1 cannot be written: %2</source>
        <translation>Die Tabellen von %1 können nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Database '%1' cannot be opened: %2</source>
        <translation>Die Datenbank '%1' kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-Nummer</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Cannot delete last database!</source>
        <translation>Die letzte Datenbank kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Cannot copy/move databases with same name and destination.</source>
        <translation>Datenbanken mit demselben Namen und Ziel können nicht kopiert/verschoben werden.</translation>
    </message>
    <message>
        <source>Copying Failed!</source>
        <translation>Kopieren fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cannot copy/move open cases!</source>
        <translation>Geöffnete Fälle können nicht kopiert/verschoben werden!</translation>
    </message>
    <message>
        <source>Please wait while the files are being copied..</source>
        <translation>Bitte warten, die Dateien werden kopiert..</translation>
    </message>
    <message>
        <source>Copy Successful!</source>
        <translation>Kopieren erfolgreich!</translation>
    </message>
    <message>
        <source>Cannot copy case! A case with same id already exists!</source>
        <translation>Der Fall kann nicht kopiert werden! Ein Fall mit derselben ID ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>The patient could not be copied from %1 to %2:
%3</source>
        <translation>Der Patient konnte nicht von %1 nach %2 kopiert werden:
%3</translation>
    </message>
    <message>
        <source>Copy Failed!</source>
        <translation>Kopieren fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The patient could not be deleted from %1:
%2</source>
        <translation>Der Patient konnte nicht aus %1 gelöscht werden:
%2</translation>
    </message>
    <message>
        <source>Delete Failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Move Failed!</source>
        <translation>Verschieben fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Move Failed for Case </source>
        <translation>Verschieben fehlgeschlagen für Fall </translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Fall löschen</translation>
    </message>
    <message>
        <source>Please wait....</source>
        <translation>Bitte warten....</translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation>Löschen erfolgreich!</translation>
    </message>
    <message>
        <source>the database key does not open this file, or it is no database (%1)</source>
        <translation>Der Datenbankschlüssel öffnet diese Datei nicht, oder sie ist keine Datenbank (%1)</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>shortcut key</comment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>MapiMail</name>
    <message>
        <source>Something has prevented Email to open. Check your default mail settings!</source>
        <translation>Das Öffnen des E-Mail-Programms wurde verhindert. Prüfen Sie Ihre Standard-E-Mail-Einstellungen!</translation>
    </message>
    <message>
        <source>Attachments cannot be added! Files are larger than 25MB.</source>
        <translation>Anhänge können nicht hinzugefügt werden! Die Dateien sind größer als 25MB.</translation>
    </message>
</context>
<context>
    <name>NVCGUI</name>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Neue Untersuchung</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATEN</translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Tabelle der kapillarmikroskopischen Muster</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTIZEN</translation>
    </message>
    <message>
        <source>Create Notes</source>
        <translation>Notizen erstellen</translation>
    </message>
    <message>
        <source>EXAMINATIONS</source>
        <translation>UNTERSUCHUNGEN</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Patientenname</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>Patienten-ID</translation>
    </message>
    <message>
        <source>Show All Images</source>
        <translation>Alle Bilder anzeigen</translation>
    </message>
    <message>
        <source> Show Gallery </source>
        <translation> Galerie anzeigen </translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio aufnehmen</translation>
    </message>
    <message>
        <source> Export Patient File </source>
        <translation> Patientenakte exportieren </translation>
    </message>
    <message>
        <source> New Patient </source>
        <translation> Neuer Patient </translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation> Patientenverwaltung öffnen </translation>
    </message>
    <message>
        <source> Backup Database </source>
        <translation> Datenbank sichern </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Datenbankverwaltung öffnen </translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Image Saved!</source>
        <translation>Bild gespeichert!</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Overlay-Fenster</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Timer für Intervallanzeige</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Maßstab zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Deckkraft zurücksetzen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alle Dateien (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>Wählen Sie zwei Bilder zum Ausrichten!</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>Zu wenige Merkmale, um die Bilder auszurichten!</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>Ausrichtung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Falsche Quelle!</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Rename File(s)</source>
        <translation>Datei(en) umbenennen</translation>
    </message>
    <message>
        <source>File with same name already exists! choose a different name.</source>
        <translation>Eine Datei mit diesem Namen ist bereits vorhanden! Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Datei(en) löschen</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> Möchten Sie die ausgewählten Dateien wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>The comment could not be stored in %1; the picture is unchanged.</source>
        <translation>Der Kommentar konnte nicht in %1 gespeichert werden; das Bild bleibt unverändert.</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Vorhandene Excel-Tabelle auswählen</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-Datei (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel File Save Error</source>
        <translation>Fehler beim Speichern der Excel-Datei</translation>
    </message>
</context>
<context>
    <name>QDXFCalibratedPolygon</name>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
</context>
<context>
    <name>QDXFCircleItem</name>
    <message>
        <source>Diameter: </source>
        <translation>Durchmesser: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsEllipseItem</name>
    <message>
        <source>Ellipse:</source>
        <translation>Ellipse:</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsRectItem</name>
    <message>
        <source>Rectangle:</source>
        <translation>Rechteck:</translation>
    </message>
</context>
<context>
    <name>QLineItem</name>
    <message>
        <source>Line: </source>
        <translation>Linie: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select Your Language:</source>
        <translation>Wählen Sie Ihre Sprache:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Anderen Ordner wählen</translation>
    </message>
    <message>
        <source>Choose a folder for the database</source>
        <translation>Ordner für die Datenbank wählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja für &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein für alle</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QtDxfPrompts</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>Es wird eine Ellipse gezeichnet. Wählen Sie Breite und Höhe:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>Die erste Seite ist zu groß für eine Seite und wird auf zwei Seiten aufgeteilt.</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Der Bericht konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Measurement Results
</source>
        <translation>Messergebnisse
</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Image Properties:</source>
        <translation>Bildeigenschaften:</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Berichtsverzeichnis</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Follow Up</source>
        <translation>Verlaufskontrolle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Verlaufskontrolle erfolgt</translation>
    </message>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Klicken Sie
 auf ein Bild,
 um es einzufügen</translation>
    </message>
</context>
<context>
    <name>SettingsFileGuard</name>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It could not be moved aside; the program goes on with default settings.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt oder wurde nicht von diesem Programm geschrieben und wurde daher nicht gelesen. Sie konnte nicht beiseitegelegt werden; das Programm arbeitet mit den Standardeinstellungen weiter.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It is kept as %2, and the program goes on with default settings.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt oder wurde nicht von diesem Programm geschrieben und wurde daher nicht gelesen. Sie wird als %2 aufbewahrt, und das Programm arbeitet mit den Standardeinstellungen weiter.</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Klicken Sie hier, um ein Logo hinzuzufügen</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Referenzbild entfernen</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>Möchten Sie das Logo entfernen?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Bilder öffnen</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>Möchten Sie das Referenzbild entfernen?</translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail.</source>
        <translation>Der Bericht für die E-Mail konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menü</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Send as Email</source>
        <translation>Als E-Mail senden</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Name und Adresse der Firma/Einrichtung,
Telefon</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Geben Sie einen Namen für die Vorlage ein.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Eine Vorlage mit diesem Namen ist bereits vorhanden.
Bitte geben Sie einen anderen Namen ein</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>Der Vorlagenname darf nicht leer sein.
Bitte geben Sie einen gültigen Namen ein</translation>
    </message>
    <message>
        <source>A template name cannot contain "/" or "\".</source>
        <translation>Ein Vorlagenname darf weder „/“ noch „\“ enthalten.</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Möchten Sie die aktuelle Vorlage wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>VeridanCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Kein geeignetes Gerät erkannt</translation>
    </message>
</context>
<context>
    <name>VeridanCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Nach:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Alle Datenbanken kopieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Datenbankdatei sichern</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Videos (*.avi)</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Kopieren fehlgeschlagen, es wurde kein Exportziel ausgewählt.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Kopie speichern</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>wurde exportiert nach</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>konnte nicht exportiert werden nach</translation>
    </message>
</context>
<context>
    <name>VeridanDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Als Excel/CSV exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VeridanFontColorDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>VeridanGaugeItem</name>
    <message>
        <source>Gauge</source>
        <translation>Messlehre</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Gauge </source>
        <translation>Messlehre </translation>
    </message>
</context>
<context>
    <name>VeridanMainWindow</name>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Wählen Sie ein Element mit der linken Maustaste aus.</translation>
    </message>
    <message>
        <source>Pick a color by selecting on the object</source>
        <translation>Wählen Sie eine Farbe durch Klicken auf das Objekt</translation>
    </message>
    <message>
        <source>About VERIDAN</source>
        <translation>Über VERIDAN</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Kalibrierte Pixelgröße: </translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>Kalibrierung geändert!</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Die Standardkalibrierung von 1  mm wird angepasst um 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> für die aktuelle Kalibrierung.</translation>
    </message>
    <message>
        <source>Exit VERIDAN</source>
        <translation>VERIDAN beenden</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Nicht gespeicherte Messdaten werden gelöscht.
Möchten Sie wirklich schließen?</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Preset 1 [3]</source>
        <translation>Voreinstellung 1 [3]</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Preset 2 [4]</source>
        <translation>Voreinstellung 2 [4]</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>User 1 [1]</source>
        <translation>Benutzer 1 [1]</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>User 2 [2]</source>
        <translation>Benutzer 2 [2]</translation>
    </message>
    <message>
        <source>Settings are saved in User presets</source>
        <translation>Die Einstellungen wurden in den Benutzer-Voreinstellungen gespeichert</translation>
    </message>
    <message>
        <source>Settings are saved in User presets!</source>
        <translation>Die Einstellungen wurden in den Benutzer-Voreinstellungen gespeichert!</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Zählen Sie Objekte, indem Sie darauf klicken.</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Geräteauflösung</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 30 FPS</source>
        <translation>Ultra-HD-Auflösung (3840 x 2160) bei 30 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Full-HD-Auflösung (1920 x 1080) bei 60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>HD-Auflösung (1280 x 720) bei 60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Audio aufnehmen</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>&lt;p&gt;VERIDAN is licensed, not sold. You may install and use it on the computers of your organisation for inspecting and measuring pictures.&lt;/p&gt;&lt;p&gt;The software is provided as is, without any warranty. Measurements depend on the calibration in use; check them before relying on them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;VERIDAN wird lizenziert, nicht verkauft. Sie dürfen die Software auf den Computern Ihrer Organisation installieren und zur Prüfung und Vermessung von Bildern verwenden.&lt;/p&gt;&lt;p&gt;Die Software wird ohne Mängelgewähr und ohne jegliche Garantie bereitgestellt. Messergebnisse hängen von der verwendeten Kalibrierung ab; prüfen Sie sie, bevor Sie sich darauf verlassen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Ich stimme zu</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Das Bild konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Das geladene Bild muss dieselbe Größe wie das Livebild haben </translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Overlay-Datei öffnen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.tiff *.bmp *.tif *.png)</source>
        <translation>Bilder (*.jpg *.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Die Messdaten werden gelöscht.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Alle Elemente gelöscht.</translation>
    </message>
    <message>
        <source>Camera is uncalibrated! Select your lens magnification</source>
        <translation>Die Kamera ist nicht kalibriert! Wählen Sie die Objektivvergrößerung</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Verzeichnisname</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>A folder name cannot contain "/" or be "." or "..".</source>
        <translation>Ein Ordnername darf kein „/“ enthalten und nicht „.“ oder „..“ lauten.</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>' already exists. Choose a different folder name</source>
        <translation>' ist bereits vorhanden. Wählen Sie einen anderen Ordnernamen</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Der Ordner konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>Der angegebene Ordner konnte nicht entfernt werden!</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder '</source>
        <translation>Möchten Sie den Ordner '</translation>
    </message>
    <message>
        <source>' and all its contents?</source>
        <translation>' und seinen gesamten Inhalt wirklich entfernen?</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Verzeichnis entfernen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Sprache wählen (Änderungen werden nach einem Neustart wirksam):</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Predefined </source>
        <translation>Vordefiniert </translation>
    </message>
    <message>
        <source>Varifocal Lens WD=7mm</source>
        <translation>Varioobjektiv WD=7mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=50mm</source>
        <translation>Varioobjektiv WD=50mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=100mm</source>
        <translation>Varioobjektiv WD=100mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=225mm</source>
        <translation>Varioobjektiv WD=225mm</translation>
    </message>
    <message>
        <source>Lens Magnification</source>
        <translation>Objektivvergrößerung</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aktuelle Vergrößerung:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Zeichnen Sie eine Linie und geben Sie zur Kalibrierung den tatsächlichen Abstand ein.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Enter Magnification</source>
        <translation>Vergrößerung eingeben</translation>
    </message>
    <message>
        <source>Enter a name for the magnification.</source>
        <translation>Geben Sie einen Namen für die Vergrößerung ein.</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Eine Vergrößerung mit diesem Namen ist bereits vorhanden. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Geladene Datendateien </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Datendateien werden geladen... </translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in VERIDAN
Save the image using the Veridan Software and then put it into report</source>
        <translation>Das Bild kann nicht in einen Bericht übernommen werden, da es nicht in VERIDAN gespeichert wurde.
Speichern Sie das Bild mit der Veridan-Software und fügen Sie es dann in den Bericht ein</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Bilder (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>Veridan</source>
        <translation>Veridan</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Nicht gespeicherte Messungen werden gelöscht.
Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Zoom Menu</source>
        <translation>Zoom-Menü</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Ordnerbaum ausblenden</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Ordnerbaum anzeigen</translation>
    </message>
    <message>
        <source>Examination Image Gallery</source>
        <translation>Bildergalerie der Untersuchung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Switch to live video to capture!</source>
        <translation>Wechseln Sie zum Live-Video, um aufzunehmen!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Kopie speichern unter</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder(*.png *.PNG)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>' already exist in the current directory. Do you want to overwrite it?</source>
        <translation>' ist im aktuellen Verzeichnis bereits vorhanden. Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>Die Kopie konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Bild gespeichert!</translation>
    </message>
    <message>
        <source>Switch to live video to save averaged frames!</source>
        <translation>Wechseln Sie zum Live-Video, um gemittelte Bilder zu speichern!</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>Es ist kein eingefrorenes Bild vorhanden.
Für diese Funktion muss das Livebild zuerst eingefroren werden</translation>
    </message>
    <message>
        <source>Failed to start the printer program. Select a default printer in the PC settings and restart the computer!</source>
        <translation>Das Druckprogramm konnte nicht gestartet werden. Wählen Sie in den PC-Einstellungen einen Standarddrucker und starten Sie den Computer neu!</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Bild vergleichen</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Live-Vergleich</translation>
    </message>
    <message>
        <source>The image size is </source>
        <translation>Die Bildgröße beträgt </translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Vollbild schließen</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Gerätename: </translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digitalzoom</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergrößerung: </translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Digitalzoom: </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Verschieben Sie das Bild mit der linken Maustaste.</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Kalibrierte Pixelgröße: Nicht kalibriert</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be opened: %2</source>
        <translation>Das Bild „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it is not a readable picture.</source>
        <translation>es ist kein lesbares Bild.</translation>
    </message>
    <message>
        <source>it is too large to be shown.</source>
        <translation>es ist zu groß für die Anzeige.</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Format: </translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Zeichnen Sie eine Linie durch Ziehen.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Zeichnen Sie einen Kreis, indem Sie drei Punkte auf dem Umfang markieren.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Zeichnen Sie einen Kreis durch Ziehen des Radius.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Zeichnen Sie einen Pfad, um eine Freiformfläche zu erstellen.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Zeichnen Sie einen Winkel durch Ziehen zweier Linien.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Zeichnen Sie einen Winkel, indem Sie drei Punkte markieren.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Zeichnen Sie einen Pfad, um eine Kurve zu erstellen.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Zeichnen Sie ein Polygon durch Klicken auf seine Ecken. Doppelklicken Sie, um das Polygon zu schließen.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Zeichnen Sie freie Linien von Punkt zu Punkt. Doppelklicken Sie, um die Linie zu beenden.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Zeichnen Sie eine Ellipse durch Ziehen</translation>
    </message>
    <message>
        <source>Draw a rectangle by dragging</source>
        <translation>Zeichnen Sie ein Rechteck durch Ziehen</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Zeichnen Sie eine Linie vom zu beschriftenden Objekt aus.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Zeichnen Sie eine Linie vom zu beschriftenden Objekt aus und geben Sie die Beschriftung ein.</translation>
    </message>
    <message>
        <source>The program restarts to show the new language.
Do you want to save the measurements first?</source>
        <translation>Das Programm wird neu gestartet, um die neue Sprache anzuzeigen.
Möchten Sie die Messungen vorher speichern?</translation>
    </message>
    <message>
        <source>Draw a triangle by dragging</source>
        <translation>Dreieck durch Ziehen zeichnen</translation>
    </message>
    <message>
        <source>Database Error!</source>
        <translation>Datenbankfehler!</translation>
    </message>
    <message>
        <source>New Patient  </source>
        <translation>Neuer Patient  </translation>
    </message>
    <message>
        <source>Patient Manager</source>
        <translation>Patientenverwaltung</translation>
    </message>
    <message>
        <source> is not writable. Choose a directory to create new database.</source>
        <translation> ist nicht beschreibbar. Wählen Sie ein Verzeichnis, um eine neue Datenbank anzulegen.</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source> is not writable! Automatically selected a writable path. New database will be created in the auto selected path if the database is not available with the path.</source>
        <translation> ist nicht beschreibbar! Es wurde automatisch ein beschreibbarer Pfad gewählt. Ist die Datenbank unter diesem Pfad nicht vorhanden, wird dort eine neue Datenbank angelegt.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Restart the software to apply all the settings!</source>
        <translation>Starten Sie die Software neu, um alle Einstellungen zu übernehmen!</translation>
    </message>
    <message>
        <source>The recording stays in %1.</source>
        <translation>Die Aufnahme bleibt in %1.</translation>
    </message>
    <message>
        <source>The recording %1 is too large to be stored in the examination.</source>
        <translation>Die Aufnahme %1 ist zu groß, um in der Untersuchung gespeichert zu werden.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read.</source>
        <translation>Die Aufnahme %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The recording %1 could not be stored in the examination.</source>
        <translation>Die Aufnahme %1 konnte nicht in der Untersuchung gespeichert werden.</translation>
    </message>
    <message>
        <source>The sound recording could not be saved as %1.</source>
        <translation>Die Tonaufnahme konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose another place for it.</source>
        <translation>Wählen Sie einen anderen Speicherort dafür.</translation>
    </message>
    <message>
        <source>Save Sound As</source>
        <translation>Ton speichern unter</translation>
    </message>
    <message>
        <source>Sound (*.wav)</source>
        <translation>Ton (*.wav)</translation>
    </message>
    <message>
        <source>Backup of your database</source>
        <translation>Sicherung Ihrer Datenbank</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Bitte erstellen Sie eine Sicherung Ihrer Datenbank</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <source>The note about the database key cannot be written to %1: %2</source>
        <translation>Der Hinweis zum Datenbankschlüssel kann nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Databases backup successful!</source>
        <translation>Datenbanksicherung erfolgreich!</translation>
    </message>
    <message>
        <source>These databases could not be backed up:</source>
        <translation>Diese Datenbanken konnten nicht gesichert werden:</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Es ist kein Livebild zum Aufnehmen vorhanden!</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>Die aktuelle Untersuchung ist signiert und kann daher nicht geändert werden!</translation>
    </message>
    <message>
        <source>Are you sure you want to unfollow?</source>
        <translation>Möchten Sie die Verlaufskontrolle wirklich beenden?</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Fehler beim Löschen des Falls</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>Ein geöffneter Fall kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>VERIDAN Capture Error</source>
        <translation>VERIDAN Aufnahmefehler</translation>
    </message>
    <message>
        <source>Image could not be saved!</source>
        <translation>Das Bild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Searching for VERIDAN Camera......</source>
        <translation>VERIDAN-Kamera wird gesucht......</translation>
    </message>
    <message>
        <source>Barcode reader failure</source>
        <translation>Fehler des Barcodelesers</translation>
    </message>
    <message>
        <source>No barcode or datamatrix is found. Zoom in to get higher magnification and try again.</source>
        <translation>Kein Barcode oder Data-Matrix-Code gefunden. Vergrößern Sie die Ansicht für eine höhere Vergrößerung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Failed to find the template. Contact Veridan support team.</source>
        <translation>Die Vorlage wurde nicht gefunden. Wenden Sie sich an den Veridan-Support.</translation>
    </message>
    <message>
        <source>Excel File Exists</source>
        <translation>Excel-Datei vorhanden</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation>Excel-Datei (*.xlsx)</translation>
    </message>
    <message>
        <source>Error Saving Excel File!</source>
        <translation>Fehler beim Speichern der Excel-Datei!</translation>
    </message>
    <message>
        <source>Failed to create an excel file. The image is saved to clipboard for saving the image manually.</source>
        <translation>Die Excel-Datei konnte nicht erstellt werden. Das Bild wurde in die Zwischenablage kopiert, damit Sie es manuell speichern können.</translation>
    </message>
    <message>
        <source>Failed to create an excel file.</source>
        <translation>Die Excel-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Excel File Removal Error</source>
        <translation>Fehler beim Entfernen der Excel-Datei</translation>
    </message>
    <message>
        <source>Failed to remove the excel file due to not enough permissions. Please remove it manually and click ok to create a new file</source>
        <translation>Die Excel-Datei konnte wegen fehlender Berechtigungen nicht entfernt werden. Bitte entfernen Sie sie manuell und klicken Sie auf OK, um eine neue Datei zu erstellen</translation>
    </message>
    <message>
        <source>Open Barcode Template</source>
        <translation>Barcode-Vorlage öffnen</translation>
    </message>
    <message>
        <source>Scan the barcode and save the ID to the Excel workbook template
</source>
        <translation>Scannen Sie den Barcode und speichern Sie die ID in der Excel-Arbeitsmappenvorlage
</translation>
    </message>
    <message>
        <source>VERIDAN</source>
        <translation>VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to save auto calibration values?</source>
        <translation>Möchten Sie die Werte der automatischen Kalibrierung speichern?</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Fehler beim Zurücksetzen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>Möchten Sie den angepassten Kalibrierfaktor der aktuellen Vergrößerung wirklich auf den Werkseinstellungswert zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset entire zoom range to factory defaults</source>
        <translation>Gesamten Zoombereich auf Werkseinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Failed Calibration</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Select a camera for calibration!</source>
        <translation>Wählen Sie eine Kamera für die Kalibrierung!</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress...!</source>
        <translation>Bitte warten Sie, die Kalibrierung wird durchgeführt...!</translation>
    </message>
    <message>
        <source>The automatic calibration failed at zoom step %1: no ruler scale of the given distance was found in the picture. No calibration values were saved.</source>
        <translation>Die automatische Kalibrierung ist bei Zoomstufe %1 fehlgeschlagen: Im Bild wurde keine Maßstabsteilung mit dem angegebenen Abstand gefunden. Es wurden keine Kalibrierwerte gespeichert.</translation>
    </message>
    <message>
        <source>Calibration is complete!</source>
        <translation>Kalibrierung abgeschlossen!</translation>
    </message>
    <message>
        <source>No VERIDAN video capture hardware found. Please select Input device.</source>
        <translation>Keine VERIDAN-Videoaufnahmehardware gefunden. Bitte wählen Sie ein Eingabegerät.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Keine Videoaufnahmehardware.</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Systemfehler!</translation>
    </message>
    <message>
        <source>An unknown error has occurred. VERIDAN software will be restarted!</source>
        <translation>Ein unbekannter Fehler ist aufgetreten. Die VERIDAN-Software wird neu gestartet!</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!
Press Enter or F12 to restore</source>
        <translation>Das Kapillarmikroskop ist getrennt!
Drücken Sie Enter oder F12 zum Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Lens distortion correction is disabled!</source>
        <translation>Die Korrektur der Objektivverzeichnung ist deaktiviert!</translation>
    </message>
    <message>
        <source>Turn on Camera controls first!</source>
        <translation>Schalten Sie zuerst die Kamerasteuerung ein!</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Vergrößerung: Nicht ausgewählt</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Livebild einfrieren</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Livebild einfrieren [Space]</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Livebild anzeigen</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Livebild anzeigen [Space]</translation>
    </message>
    <message>
        <source>The camera refused the resolution %1 x %2.
Live video goes on at %3 x %4.</source>
        <translation>Die Kamera hat die Auflösung %1 x %2 abgelehnt.
Das Livebild läuft mit %3 x %4 weiter.</translation>
    </message>
    <message>
        <source>Veridan Preferences Login</source>
        <translation>Veridan-Anmeldung für Einstellungen</translation>
    </message>
    <message>
        <source>Preferences Login</source>
        <translation>Anmeldung für Einstellungen</translation>
    </message>
    <message>
        <source>Camera controls are locked!</source>
        <translation>Die Kamerasteuerung ist gesperrt!</translation>
    </message>
    <message>
        <source>Camera controls are locked by password</source>
        <translation>Die Kamerasteuerung ist durch ein Passwort gesperrt</translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>Videoaufnahme fehlgeschlagen! Prüfen Sie, ob sich das Video im Livemodus befindet!</translation>
    </message>
    <message>
        <source>Time Lapse Recording is cancelled! Cannot run timelapse for less than 5 frames.</source>
        <translation>Zeitrafferaufnahme abgebrochen! Zeitraffer ist mit weniger als 5 Bildern nicht möglich.</translation>
    </message>
    <message>
        <source>No VERIDAN Camera!</source>
        <translation>Keine VERIDAN-Kamera!</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>Kamerafehler!</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>Die Kamera reagiert nicht! Versuchen Sie, die serielle Schnittstelle neu zu verbinden!</translation>
    </message>
    <message>
        <source>No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ)! Check the serial port connection!</source>
        <translation>Keine VERIDAN-Kamera erkannt (K70/K50/P70/M48/HLZ)! Prüfen Sie die Verbindung der seriellen Schnittstelle!</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>Verarbeitung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>Verarbeitet!</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Bitte warten, dies kann bis zu 15 Sekunden dauern...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Failed to save the stacked picture!</source>
        <translation>Das gestapelte Bild konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Failed to save a frame of the automated focus stacking! The pass was stopped; the pictures saved before it are kept.</source>
        <translation>Ein Bild des automatischen Focus Stackings konnte nicht gespeichert werden! Der Durchlauf wurde abgebrochen; die zuvor gespeicherten Bilder bleiben erhalten.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Tabelle ausblenden</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Tabelle anzeigen</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Sie müssen einen Abstand größer als null eingeben.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rastergröße</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Rastergröße eingeben </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Rastergröße eingeben [Pixel]:</translation>
    </message>
    <message>
        <source>Enter the gauge diameter</source>
        <translation>Durchmesser der Messlehre eingeben</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Gauge Diameter</source>
        <translation>Durchmesser der Messlehre</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>This camera does not offer %1 x %2.</source>
        <translation>Diese Kamera bietet %1 x %2 nicht an.</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsHandler</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Color Count</source>
        <translation>Farbzählung</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Stddev</source>
        <translation>Std.-Abw.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titel: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Auflösung: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Gerät: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Vergrößerung: 	 Keine Vergrößerung</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Vergrößerung: 	</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Sie müssen einen Abstand größer als null eingeben.</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Exportfehler!</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Export fehlgeschlagen!</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>Keine Messungen zum Exportieren!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Excel exportieren als</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-Datei (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>Export der Excel-Tabelle fehlgeschlagen! Die Tabelle kann nicht beschrieben werden, solange sie geöffnet ist!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Export der Excel-Tabelle fehlgeschlagen! Vermutlich ist Excel nicht installiert!
 Möchten Sie als CSV exportieren?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Export der CSV-Tabelle fehlgeschlagen!</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsSegment</name>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>PL</source>
        <translation>PL</translation>
    </message>
</context>
<context>
    <name>VeridanMessageBox</name>
    <message>
        <source>Don't show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>VeridanRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
</context>
<context>
    <name>VeridanRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
</context>
<context>
    <name>VeridanSceneHandler</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Reset Rectangle</source>
        <translation>Rechteck zurücksetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reset Grid</source>
        <translation>Raster zurücksetzen</translation>
    </message>
</context>
<context>
    <name>VeridanSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Number Of Decimals</source>
        <translation>Anzahl Dezimalstellen</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Sort Files</source>
        <translation>Dateien sortieren</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hide Warning Messages</source>
        <translation>Warnmeldungen ausblenden</translation>
    </message>
    <message>
        <source>Export Image Properties To Report</source>
        <translation>Bildeigenschaften in Bericht exportieren</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Messeinstellungen</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Farbe der Overlay-Muster:</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Farbe der Messlinien und Zeichnungen</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Schrift und Farbe ändern</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Farbe und Schrift des Messtexts</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1: kleinster Maßstab bis 3: größter Maßstab</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Maßstab des Fadenkreuzes</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Automatisches Einrasten bei Messungen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Anzeigen/Ausblenden</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Zählkategorien</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Ändern:</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Video- und Bildeinstellungen</translation>
    </message>
    <message>
        <source>Image/Video name prefix</source>
        <translation>Namenspräfix für Bilder/Videos</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Verlustfrei</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Videokomprimierung</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Zeitlimit für Videoaufnahme</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Einstellungen für Focus Stacking</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Bilder des automatischen Focus Stackings speichern</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ultra, 22 Bilder (langsam)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Hoch, 16 Bilder</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Mittel, 10 Bilder</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Niedrig, 6 Bilder (schnell)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Hoch: Innerhalb der angegebenen Schärfentiefe werden mehr Bilder aufgenommen. Die Verarbeitung dauert länger.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Niedrig: Innerhalb der angegebenen Schärfentiefe werden weniger Bilder aufgenommen. Die Verarbeitung ist kürzer.</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Stufen des automatischen Focus Stackings</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Passworteinstellungen</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Passwort aktivieren</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Passwort für Kamerasteuerung aktivieren</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Passwort für Kamerasteuerung</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Passwort für Kamerasteuerung ändern</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>VERIDAN Preferences</source>
        <translation>VERIDAN-Einstellungen</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Die Passwörter stimmen nicht überein! Versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Passwords doesn't match!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source> GB Size</source>
        <translation> GB Größe</translation>
    </message>
    <message>
        <source> MB Size</source>
        <translation> MB Größe</translation>
    </message>
    <message>
        <source>Choose Live Measurements Path</source>
        <translation>Pfad für Live-Messungen wählen</translation>
    </message>
    <message>
        <source>Live Measurements Path:</source>
        <translation>Pfad für Live-Messungen:</translation>
    </message>
</context>
<context>
    <name>VeridanVideoView</name>
    <message>
        <source>The video recording was not started: the camera delivers %1 frames per second, at least %2 are needed.</source>
        <translation>Die Videoaufnahme wurde nicht gestartet: Die Kamera liefert %1 Bilder pro Sekunde, mindestens %2 sind erforderlich.</translation>
    </message>
    <message>
        <source>The video recording was not started: the video file could not be created for %1 x %2 frames.</source>
        <translation>Die Videoaufnahme wurde nicht gestartet: Die Videodatei konnte für %1 x %2 Bilder nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Verworfen</translation>
    </message>
    <message>
        <source>Frame Rate: %1 fps</source>
        <translation>Bildrate: %1 fps</translation>
    </message>
</context>
<context>
    <name>autocalibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Move dashed reference line over scales,
enter scale distance and press ok!</source>
        <translation>Schieben Sie die gestrichelte Referenzlinie über die Skala,
geben Sie den Skalenabstand ein und drücken Sie OK!</translation>
    </message>
    <message>
        <source>Auto calibrate zoom range:</source>
        <translation>Zoombereich automatisch kalibrieren:</translation>
    </message>
    <message>
        <source>Upper zoom limit:</source>
        <translation>Obere Zoomgrenze:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Richten Sie die Linie an der Referenzskala aus und 
geben Sie den gemessenen Abstand und die Einheit ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cameracontrols</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Belicht.</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Verschluss</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Automatische Belichtung ein/aus</translation>
    </message>
    <message>
        <source>Shutter Value</source>
        <translation>Verschlusswert</translation>
    </message>
    <message>
        <source>Iris Value</source>
        <translation>Blendenwert</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Autofokus ein/aus</translation>
    </message>
    <message>
        <source>Zoom Editor</source>
        <translation>Zoom-Editor</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Increase Exposure Time [RIGHT]</source>
        <translation>Belichtungszeit erhöhen [RIGHT]</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Decrease Exposure Time [LEFT]</source>
        <translation>Belichtungszeit verringern [LEFT]</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Increase Shutter Speed [S]</source>
        <translation>Verschlusszeit erhöhen [S]</translation>
    </message>
    <message>
        <source>Decrease Shutter Speed [Ctrl+S]</source>
        <translation>Verschlusszeit verringern [Ctrl+S]</translation>
    </message>
    <message>
        <source>Increase Iris [RIGHT]</source>
        <translation>Blende öffnen [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Iris [LEFT]</source>
        <translation>Blende schließen [LEFT]</translation>
    </message>
    <message>
        <source>Focus Near [F]</source>
        <translation>Fokus nah [F]</translation>
    </message>
    <message>
        <source>Focus Far [Ctrl+F]</source>
        <translation>Fokus fern [Ctrl+F]</translation>
    </message>
    <message>
        <source>Zoom In [UP]</source>
        <translation>Vergrößern [UP]</translation>
    </message>
    <message>
        <source>Zoom Out [DOWN]</source>
        <translation>Verkleinern [DOWN]</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>shortcut key</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>shortcut key</comment>
        <translation>Left</translation>
    </message>
    <message>
        <source>S</source>
        <comment>shortcut key</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <comment>shortcut key</comment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>F</source>
        <comment>shortcut key</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <comment>shortcut key</comment>
        <translation>Ctrl+F</translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Farbsteuerung</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Auto-WA</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>One-Push-WA</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R-Verstärkung</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G-Verstärkung</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B-Verstärkung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Kameraauflösung</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;} QGroupBox::title {subcontrol-origin: margin; subcontrol-position: top left; background-color:#e7e7e7;}</source>
        <translation>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;} QGroupBox::title {subcontrol-origin: margin; subcontrol-position: top left; background-color:#e7e7e7;}</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation>2592x1944</translation>
    </message>
    <message>
        <source>2000x1500</source>
        <translation>2000x1500</translation>
    </message>
    <message>
        <source>1920x1080</source>
        <translation>1920x1080</translation>
    </message>
    <message>
        <source>1600x1200</source>
        <translation>1600x1200</translation>
    </message>
    <message>
        <source>640x480</source>
        <translation>640x480</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>capillaroscopygallery</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>
R5</source>
        <translation>
R5</translation>
    </message>
    <message>
        <source>
R4</source>
        <translation>
R4</translation>
    </message>
    <message>
        <source>
R3</source>
        <translation>
R3</translation>
    </message>
    <message>
        <source>
R2</source>
        <translation>
R2</translation>
    </message>
    <message>
        <source>
L2</source>
        <translation>
L2</translation>
    </message>
    <message>
        <source>
L3</source>
        <translation>
L3</translation>
    </message>
    <message>
        <source>
L4</source>
        <translation>
L4</translation>
    </message>
    <message>
        <source>
L5</source>
        <translation>
L5</translation>
    </message>
    <message>
        <source>Delete Selected Items</source>
        <translation>Ausgewählte Elemente löschen</translation>
    </message>
    <message>
        <source>Exit Gallery</source>
        <translation>Galerie schließen</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Die aktuelle Untersuchung ist signiert,
 daher kann sie nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>dxf_form</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Open DXF File</source>
        <translation>DXF-Datei öffnen</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Alle als PNG speichern</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Overlay als DXF/PNG speichern</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>Live/Einfrieren</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Auswählen </translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Open Graticule</source>
        <translation>Strichplatte öffnen</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>DXF-Elemente verschieben</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close DXF Editor</source>
        <translation>DXF-Editor schließen</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;}
QGroupBox::title{ subcontrol-origin: margin;subcontrol-position: top left;padding:0 3px; background-color:#e7e7e7;}</source>
        <translation>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;}
QGroupBox::title{ subcontrol-origin: margin;subcontrol-position: top left;padding:0 3px; background-color:#e7e7e7;}</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}
 QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}
  QPushButton:pressed{ background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}
</source>
        <translation>QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}
 QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}
  QPushButton:pressed{ background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}
</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{border:0px;height:5px;background:white;}
QSlider::sub-page:horizontal{background:black;height:5px;}
QSlider::add-page:horizontal{background:white;height:5px;}
QSlider::handle:horizontal{background:#5097b5;border:2px solid #fafafa;width:6px;margin:-13px 0px;}
QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}
QSlider::handle:horizontal:disabled{background:#d3d3d3;border:2px solid #e7e7e7;}
QSlider::sub-page:horizontal:disabled{background:#a0a0a0;}
</source>
        <translation>QSlider::groove:horizontal{border:0px;height:5px;background:white;}
QSlider::sub-page:horizontal{background:black;height:5px;}
QSlider::add-page:horizontal{background:white;height:5px;}
QSlider::handle:horizontal{background:#5097b5;border:2px solid #fafafa;width:6px;margin:-13px 0px;}
QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}
QSlider::handle:horizontal:disabled{background:#d3d3d3;border:2px solid #e7e7e7;}
QSlider::sub-page:horizontal:disabled{background:#a0a0a0;}
</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>QCheckBox{spacing:2px;}</source>
        <translation>QCheckBox{spacing:2px;}</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Verstärkter Kontrast</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>intervaldisplay_form</name>
    <message>
        <source>Time Lapse Video</source>
        <translation>Zeitraffervideo</translation>
    </message>
    <message>
        <source>Interval Timer:</source>
        <translation>Intervall-Timer:</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Save Individual Frames:</source>
        <translation>Einzelbilder speichern:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>shortcut key</comment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>magnificationDialog</name>
    <message>
        <source>Magnifications and Calibration Manager</source>
        <translation>Verwaltung von Vergrößerungen und Kalibrierung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Vergrößerungen:</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Vergrößerung hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Vergrößerung entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Vergrößerung kalibrieren</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Kalibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aktuelle Vergrößerung:</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>Die Standardkalibrierung von 1  mm wird angepasst um +0.01 </translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Patient Manager</source>
        <translation>Patientenverwaltung</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Datenbank auswählen</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Datenbank erstellen</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Datenbank hinzufügen</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Datenbankname:</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>Patienteninformationen</translation>
    </message>
    <message>
        <source> New Patient</source>
        <translation> Neuer Patient</translation>
    </message>
    <message>
        <source>Open Patient</source>
        <translation>Patient öffnen</translation>
    </message>
    <message>
        <source>Edit Patient</source>
        <translation>Patient bearbeiten</translation>
    </message>
    <message>
        <source>Delete Patient</source>
        <translation>Patient löschen</translation>
    </message>
    <message>
        <source>Export Patient Info.</source>
        <translation>Patienteninfo exportieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>shortcut key</comment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation>Dialog Rechteck</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>Es wird ein Rechteck gezeichnet. Wählen Sie Breite und Höhe:</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Breite (mm/Pixel):</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Höhe (mm/Pixel):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>C</source>
        <comment>shortcut key</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>Return</source>
        <comment>shortcut key</comment>
        <translation>Return</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Calibri'; font-size:9pt; font-weight:400; font-style:italic;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Company/institute name and address,&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;telephone&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-family:'Calibri'; font-size:9pt; font-weight:400; font-style:italic;"&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Name und Adresse der Firma/Einrichtung,&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Telefon&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>Name des Arztes</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
</context>
<context>
    <name>veridanAboutForm</name>
    <message>
        <source>About Veridan Image Viewer</source>
        <translation>Über Veridan Image Viewer</translation>
    </message>
    <message>
        <source>BILD</source>
        <translation>BILD</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>link</source>
        <translation>link</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>QGroupBox{background-color:#e7e7e7;border:1px solid #fafafa;border-radius:5px;margin-top:1ex;} QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top left;padding:0 3px;background-color:#e7e7e7;}</source>
        <translation>QGroupBox{background-color:#e7e7e7;border:1px solid #fafafa;border-radius:5px;margin-top:1ex;} QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top left;padding:0 3px;background-color:#e7e7e7;}</translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>background:#e7e7e7;</source>
        <translation>background:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Helligkeit manuell/auto</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielwert</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Belichtung verringern</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:5px;border:none;} QSlider::sub-page:horizontal{background:rgb(0,0,0);} QSlider::add-page:horizontal{background:rgb(255,255,255);} QSlider::handle:horizontal{background:#5097b5;width:10px;height:30px;border:2px solid #fafafa;border-radius:0px;margin:-12px 0;} QSlider::sub-page:horizontal:disabled{background:lightgrey;} QSlider::add-page:horizontal:disabled{background:lightgrey;} QSlider::handle:horizontal:disabled{background:lightgrey;border:none;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:5px;border:none;} QSlider::sub-page:horizontal{background:rgb(0,0,0);} QSlider::add-page:horizontal{background:rgb(255,255,255);} QSlider::handle:horizontal{background:#5097b5;width:10px;height:30px;border:2px solid #fafafa;border-radius:0px;margin:-12px 0;} QSlider::sub-page:horizontal:disabled{background:lightgrey;} QSlider::add-page:horizontal:disabled{background:lightgrey;} QSlider::handle:horizontal:disabled{background:lightgrey;border:none;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Belichtung erhöhen</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Frame Stacking</source>
        <translation>Frame Stacking</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Decrease Gamma</source>
        <translation>Gamma verringern</translation>
    </message>
    <message>
        <source>Increase Gamma</source>
        <translation>Gamma erhöhen</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Decrease Sharpness</source>
        <translation>Schärfe verringern</translation>
    </message>
    <message>
        <source>Increase Sharpness</source>
        <translation>Schärfe erhöhen</translation>
    </message>
    <message>
        <source>Glare Reduction (GR)</source>
        <translation>Blendungsreduzierung (GR)</translation>
    </message>
    <message>
        <source>Manual/Auto Glare Reduction</source>
        <translation>Blendungsreduzierung manuell/auto</translation>
    </message>
    <message>
        <source>HDR Intensity</source>
        <translation>HDR-Intensität</translation>
    </message>
    <message>
        <source>Decrease Intensity</source>
        <translation>Intensität verringern</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</translation>
    </message>
    <message>
        <source>Increase Intensity</source>
        <translation>Intensität erhöhen</translation>
    </message>
    <message>
        <source>High Dynamic Range (HDR)</source>
        <translation>High Dynamic Range (HDR)</translation>
    </message>
    <message>
        <source>Manual/Auto HDR</source>
        <translation>HDR manuell/auto</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Manual/Auto WB</source>
        <translation>WA manuell/auto</translation>
    </message>
    <message>
        <source>Decrease WB</source>
        <translation>WA verringern</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WA</translation>
    </message>
    <message>
        <source>Increase WB</source>
        <translation>WA erhöhen</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Videoanpassung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Kontrast verringern</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Kontrast erhöhen</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Benutzer 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Benutzer 2</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Voreinstellung 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Voreinstellung 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
</TS>