<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AudioInput</name>
    <message>
        <source>No Audio Device</source>
        <translation>Ingen ljudenhet</translation>
    </message>
    <message>
        <source>No Audio Device detected!</source>
        <translation>Ingen ljudenhet hittades!</translation>
    </message>
    <message>
        <source>Choose Audio Input</source>
        <translation>Välj ljudingång</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Enhet:</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Optisk kantdetektering</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Spela/pausa [Space]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Spela in ljud [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F2]</source>
        <translation>Spela in video [F2]</translation>
    </message>
    <message>
        <source>Time Lapse</source>
        <translation>Tidsförlopp</translation>
    </message>
    <message>
        <source>Save Averaged Frames [F9]</source>
        <translation>Spara medelvärdesbildade bilder [F9]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Ta bild [F11]</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Spara som kopia [F8]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Spara bild [F10]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Kamerastyrning</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Kamerainställning</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Välj kamera</translation>
    </message>
    <message>
        <source>No Veridan Camera Detected!!</source>
        <translation>Ingen Veridan-kamera hittades!!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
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
        <translation>Arbetsavstånd</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>Standardvärdet är 230mm. Mer information finns i hjälpen!</translation>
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
        <translation>Byt lins</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Ingen lins</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>Lins +1</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>Lins +2</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Lins +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Lins +5</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Skärmstorlek</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Standardskärmstorleken är 24 tum. Mer information finns i hjälpen!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Tum</translation>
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
        <translation>AV</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Aktivera/inaktivera autofokus</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Öka fokus</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Minska fokus</translation>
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
        <translation>Minska zoom</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Öka zoom</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Minska bländare</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Öka bländare</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vitbalans</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kall</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Varm</translation>
    </message>
    <message>
        <source>Set WB</source>
        <translation>Ställ in VB</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Vänd H</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd vertikalt</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vänd V</translation>
    </message>
    <message>
        <source>Enable/Disable Infrared Mode</source>
        <translation>Aktivera/inaktivera infrarött läge</translation>
    </message>
    <message>
        <source>NIR Mode</source>
        <translation>NIR-läge</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lins</translation>
    </message>
    <message>
        <source>Reset Lens</source>
        <translation>Återställ lins</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Auto Bright.</source>
        <translation>Autoljus.</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Automatisk ljusstyrka</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Aktivera/inaktivera automatisk ljusstyrka</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Exp.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Minska exponering</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Öka exponering</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Minska slutartid</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Öka slutartid</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Minska förstärkning</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Öka förstärkning</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Minska kontrast</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Öka kontrast</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Klarhet</translation>
    </message>
    <message>
        <source>Decrease Clarity</source>
        <translation>Minska klarhet</translation>
    </message>
    <message>
        <source>Increase Clarity</source>
        <translation>Öka klarhet</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>Preset No.</source>
        <translation>Förinställning nr.</translation>
    </message>
    <message>
        <source>Decrease Preset No.</source>
        <translation>Föregående förinställning nr.</translation>
    </message>
    <message>
        <source>Increase Preset No.</source>
        <translation>Nästa förinställning nr.</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Förinställningens namn</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Sparat!</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Spara förinställning</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 1 för fokusstackning</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 2 för fokusstackning</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 3 för fokusstackning</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 4 för fokusstackning</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 5 för fokusstackning</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 6 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 6 för fokusstackning</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 7 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 7 för fokusstackning</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 8 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 8 för fokusstackning</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 9 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 9 för fokusstackning</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 10 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 10 för fokusstackning</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 11 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 11 för fokusstackning</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 12 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 12 för fokusstackning</translation>
    </message>
    <message>
        <source>P13</source>
        <translation>P13</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 13 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 13 för fokusstackning</translation>
    </message>
    <message>
        <source>P14</source>
        <translation>P14</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 14 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 14 för fokusstackning</translation>
    </message>
    <message>
        <source>P15</source>
        <translation>P15</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 15 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 15 för fokusstackning</translation>
    </message>
    <message>
        <source>P16</source>
        <translation>P16</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 16 for Focus Stacking</source>
        <translation>Aktivera/inaktivera förinställning 16 för fokusstackning</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Dölj kamerastyrning</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Koppla från kamera</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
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
        <translation>Lins +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Lins +5</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>Lins +10</translation>
    </message>
    <message>
        <source>+28 Lens</source>
        <translation>Lins +28</translation>
    </message>
    <message>
        <source>+56 Lens</source>
        <translation>Lins +56</translation>
    </message>
</context>
<context>
    <name>CameraSession</name>
    <message>
        <source>Locked: the camera controls are protected by a password</source>
        <translation>Låst: kamerareglagen är skyddade med ett lösenord</translation>
    </message>
</context>
<context>
    <name>ColorBasedSegmentationDialog</name>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Färgbaserad objekträkning</translation>
    </message>
    <message>
        <source>Channel H Range: 0 - 255</source>
        <translation>Kanal H, intervall: 0 - 255</translation>
    </message>
    <message>
        <source>Channel S Range: 0 - 255</source>
        <translation>Kanal S, intervall: 0 - 255</translation>
    </message>
    <message>
        <source>Channel V Range: 0 - 255</source>
        <translation>Kanal V, intervall: 0 - 255</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): 0</source>
        <translation>Blobbyta (välj högre värde för stora objekt): 0</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: 0</source>
        <translation>Minsta objektyta som räknas: 0</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Spara inställningar</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Läs in inställningar</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): %1</source>
        <translation>Blobbyta (välj högre värde för stora objekt): %1</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: %1</source>
        <translation>Minsta objektyta som räknas: %1</translation>
    </message>
    <message>
        <source>Channel H Range: %1</source>
        <translation>Kanal H, intervall: %1</translation>
    </message>
    <message>
        <source>Channel S Range: %1</source>
        <translation>Kanal S, intervall: %1</translation>
    </message>
    <message>
        <source>Channel V Range: %1</source>
        <translation>Kanal V, intervall: %1</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-filer (*.xml)</translation>
    </message>
    <message>
        <source>The settings could not be saved to "%1": %2</source>
        <translation>Inställningarna kunde inte sparas i "%1": %2</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened: %2</source>
        <translation>Filen "%1" kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Invalid Xml file. XML saved by the 'Save Settings' can only be loaded.</source>
        <translation>Ogiltig XML-fil. Endast XML som sparats med "Spara inställningar" kan läsas in.</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildjustering</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Videojustering</translation>
    </message>
    <message>
        <source>Click on User Presets to save Settings!</source>
        <translation>Klicka på en användarförinställning för att spara inställningarna!</translation>
    </message>
    <message>
        <source>Settings are saved in the User preset!</source>
        <translation>Inställningarna har sparats i användarförinställningen!</translation>
    </message>
    <message>
        <source>Settings can only be saved in User presets!</source>
        <translation>Inställningar kan endast sparas i användarförinställningar!</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Expo.</source>
        <translation>Expo.</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Lösenord för kamerastyrning</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Ange lösenord för kamerastyrning:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Upprepa lösenord:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Räkning</translation>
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
        <translation>Välj</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>Show Background</source>
        <translation>Visa bakgrund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>DEZCaseGUI</name>
    <message>
        <source>The database is open read-only: its folder cannot be written.</source>
        <translation>Databasen är öppnad skrivskyddad: dess mapp är inte skrivbar.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (skrivskyddad)</translation>
    </message>
</context>
<context>
    <name>DEZController</name>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Den aktuella undersökningen är signerad,
 därför sparas bilden inte i databasen.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Den aktuella undersökningen är signerad,
 därför kan den inte ändras</translation>
    </message>
    <message>
        <source>The picture could not be read; its comment was not changed.</source>
        <translation>Bilden kunde inte läsas; dess kommentar ändrades inte.</translation>
    </message>
    <message>
        <source>The comment could not be stored.</source>
        <translation>Kommentaren kunde inte sparas.</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Tessal
Save the image using the Tessal and then put it into report</source>
        <translation>Bilden kan inte läggas till i en rapport eftersom den inte sparades i Tessal
Spara bilden med Tessal och lägg sedan till den i rapporten</translation>
    </message>
    <message>
        <source>New Examination is Already Added</source>
        <translation>En ny undersökning har redan lagts till</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Den sista undersökningen kan inte tas bort</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Ta bort undersökning</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Vill du ta bort den aktuella undersökningen</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>permanent?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Undersökningen kunde inte tas bort.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exportera som</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exportera Excel som</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-fil (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Exportfel!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Retry after first closing the excel file!</source>
        <translation>Det gick inte att exportera Excel-bladet! Stäng Excel-filen och försök igen!</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>VERIDAN kapillärdata</translation>
    </message>
    <message>
        <source>Cannot update data with renamed files!</source>
        <translation>Data kan inte uppdateras för omdöpta filer!</translation>
    </message>
</context>
<context>
    <name>DEZDataViewer</name>
    <message>
        <source>Notes:</source>
        <translation>Anteckningar:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Namn (textat):</translation>
    </message>
    <message>
        <source>Current document includes the notes

</source>
        <translation>Det aktuella dokumentet innehåller anteckningarna

</translation>
    </message>
    <message>
        <source>Grid Size: 1 mm</source>
        <translation>Rutnätsstorlek: 1 mm</translation>
    </message>
</context>
<context>
    <name>DEZDatabase</name>
    <message>
        <source>Another program holds the database file and does not let it go. Close the other program, then try again.</source>
        <translation>Ett annat program håller databasfilen låst. Stäng det andra programmet och försök igen.</translation>
    </message>
    <message>
        <source>The database folder %1 cannot be found.
The list of databases starts again with %2 in %3.</source>
        <translation>Databasmappen %1 hittades inte.
Listan över databaser börjar om med %2 i %3.</translation>
    </message>
    <message>
        <source>Cannot Add Empty String as a Database Name!</source>
        <translation>Databasnamnet får inte vara tomt!</translation>
    </message>
    <message>
        <source>Database Name cannot start with a space!</source>
        <translation>Databasnamnet får inte börja med ett mellanslag!</translation>
    </message>
    <message>
        <source>Database Name cannot contain '/', '\', '..' or control characters!</source>
        <translation>Databasnamnet får inte innehålla '/', '\', '..' eller styrtecken!</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>Det gick inte att ansluta till databasen.
Klicka på Avbryt för att avsluta.</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Databasen kan inte öppnas</translation>
    </message>
    <message>
        <source>Database folder not found</source>
        <translation>Databasmappen hittades inte</translation>
    </message>
    <message>
        <source>No current database is chosen.</source>
        <translation>Ingen aktuell databas är vald.</translation>
    </message>
    <message>
        <source>No folder is set for this database.</source>
        <translation>Ingen mapp är angiven för den här databasen.</translation>
    </message>
    <message>
        <source>The database folder does not exist. If it is on an external drive or a server, connect it and try again.</source>
        <translation>Databasmappen finns inte. Om den ligger på en extern enhet eller en server ansluter du den och försöker igen.</translation>
    </message>
    <message>
        <source>Database folder is not writable</source>
        <translation>Databasmappen är skrivskyddad</translation>
    </message>
    <message>
        <source>The database file %1 is empty (0 bytes): it is damaged. It is left as it is; restore it from a copy in the folder "backup" beside it.</source>
        <translation>Databasfilen %1 är tom (0 byte): den är skadad. Den lämnas som den är; återställ den från en kopia i mappen "backup" bredvid den.</translation>
    </message>
    <message>
        <source>The database key in %1 does not open this file, or the file is not a database (%2).</source>
        <translation>Databasnyckeln i %1 öppnar inte den här filen, eller så är filen ingen databas (%2).</translation>
    </message>
    <message>
        <source>The database was written by a newer version of VERIDAN (schema %1). This version reads schema %2 and leaves the file as it is.</source>
        <translation>Databasen skrevs av en nyare version av VERIDAN (schema %1). Den här versionen läser schema %2 och lämnar filen som den är.</translation>
    </message>
    <message>
        <source>The database tables cannot be prepared: %1</source>
        <translation>Databastabellerna kan inte förberedas: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-nummer</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Database connection is lost with 'Error opening database'. The database connection will be established automatically once the connection issue is fixed.

 Possible solutions :
1. If the database is in an external drive, reconnect the drive to your computer and click OK.
2. If the database is on server, check your network connection to server and click OK once the connection issue is addressed.
3. If none of the above resolve the issue, contact Veridan for support.</source>
        <translation>Anslutningen till databasen har brutits med "Error opening database". Anslutningen återupprättas automatiskt när problemet har åtgärdats.

 Möjliga lösningar:
1. Om databasen ligger på en extern enhet ansluter du enheten till datorn igen och klickar på OK.
2. Om databasen ligger på en server kontrollerar du nätverksanslutningen till servern och klickar på OK när problemet har åtgärdats.
3. Om inget av ovanstående löser problemet kontaktar du Veridan för support.</translation>
    </message>
    <message>
        <source>VERIDAN Database Error</source>
        <translation>VERIDAN databasfel</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be changed there.
Open it read-only (nothing can be added or changed), or choose a writable folder: the database is copied there and used from there on.</source>
        <translation>Databasmappen %1 är skrivskyddad, så databasen %2 kan inte ändras där.
Öppna den skrivskyddad (inget kan läggas till eller ändras), eller välj en skrivbar mapp: databasen kopieras dit och används därifrån.</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be created there.
Choose a writable folder for it.</source>
        <translation>Databasmappen %1 är skrivskyddad, så databasen %2 kan inte skapas där.
Välj en skrivbar mapp för den.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable either; the database %2 is not opened.</source>
        <translation>Mappen %1 är inte heller skrivbar; databasen %2 öppnas inte.</translation>
    </message>
    <message>
        <source>Cannot copy database</source>
        <translation>Databasen kan inte kopieras</translation>
    </message>
    <message>
        <source>The database %1 could not be copied to %2: %3. It is not opened.</source>
        <translation>Databasen %1 kunde inte kopieras till %2: %3. Den öppnas inte.</translation>
    </message>
    <message>
        <source>The database %1 has schema %2; this version reads schema %3 and cannot change the file in a folder that is not writable.</source>
        <translation>Databasen %1 har schema %2; den här versionen läser schema %3 och kan inte ändra filen i en mapp som inte är skrivbar.</translation>
    </message>
</context>
<context>
    <name>DEZDocument</name>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Export Excel Sheet</source>
        <translation>Exportera Excel-blad</translation>
    </message>
    <message>
        <source>Capillaries data are transferred to this table automatically once the Image is saved [F10]! </source>
        <translation>Kapillärdata förs automatiskt över till den här tabellen när bilden sparas [F10]! </translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Undersökningstabell för kapillaroskopiskt mönster</translation>
    </message>
    <message>
        <source>Export Data into CSV/Excel File</source>
        <translation>Exportera data till CSV-/Excel-fil</translation>
    </message>
    <message>
        <source>Export Data into Existing Excel Sheet</source>
        <translation>Exportera data till befintligt Excel-blad</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>VERIDAN kapillärdata</translation>
    </message>
    <message>
        <source>Do you want to overwrite the Capillaroscopic Patterns Examination Table with the new data from current picture ?</source>
        <translation>Vill du skriva över undersökningstabellen för kapillaroskopiska mönster med nya data från den aktuella bilden?</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Exportfel!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Det gick inte att exportera Excel-bladet! Excel är troligen inte installerat!
 Vill du exportera som CSV?</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Välj befintligt Excel-blad</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-fil (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!</source>
        <translation>Det gick inte att exportera Excel-bladet! Excel är troligen inte installerat!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exportera Excel som</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>Det gick inte att exportera Excel-bladet! Det går inte att skriva medan Excel-bladet är öppet!</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Det gick inte att exportera CSV-bladet!</translation>
    </message>
</context>
<context>
    <name>DEZEditCase</name>
    <message>
        <source>Edit Patient</source>
        <translation>Redigera patient</translation>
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
        <translation>Zaruzave-position A</translation>
    </message>
    <message>
        <source>Zaruzave Position B</source>
        <translation>Zaruzave-position B</translation>
    </message>
    <message>
        <source>Zaruzave Position C</source>
        <translation>Zaruzave-position C</translation>
    </message>
    <message>
        <source>Zaruzave Position D</source>
        <translation>Zaruzave-position D</translation>
    </message>
</context>
<context>
    <name>DEZManipulator</name>
    <message>
        <source>Examination: </source>
        <translation>Undersökning: </translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Exportmapp för fall</translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>Det kan ta flera minuter att exportera en undersökning.
Antal filer som ska skrivas: </translation>
    </message>
    <message>
        <source> files</source>
        <translation> filer</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>Det finns inga filer att exportera</translation>
    </message>
    <message>
        <source>Export images with 1 mm grid</source>
        <translation>Exportera bilder med rutnät på 1 mm</translation>
    </message>
    <message>
        <source>Export Case</source>
        <translation>Exportera fall</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>Fallet har exporterats till aktuell plats: </translation>
    </message>
    <message>
        <source>Files not copied: %1</source>
        <translation>Filer som inte kopierades: %1</translation>
    </message>
    <message>
        <source>Exporting the case...</source>
        <translation>Fallet exporteras...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The export was cancelled; no file of it was kept.</source>
        <translation>Exporten avbröts; inga av dess filer behölls.</translation>
    </message>
</context>
<context>
    <name>DEZNewCase</name>
    <message>
        <source>Database Name:</source>
        <translation>Databasnamn:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Förnamn:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Efternamn:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID-nummer:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Födelsedatum:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a date. Please enter the day, month and year of the date of birth, or 00-00-0000 when it is not known.</source>
        <translation>%1-%2-%3 är inget datum. Ange dag, månad och år för födelsedatumet, eller 00-00-0000 om det är okänt.</translation>
    </message>
</context>
<context>
    <name>DEZNewPatient</name>
    <message>
        <source>Add Patient</source>
        <translation>Lägg till patient</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Ny patient</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Alla fält är obligatoriska</translation>
    </message>
</context>
<context>
    <name>DEZNotes</name>
    <message>
        <source>Sign</source>
        <translation>Signera</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Spara mall</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Ny mall</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Ta bort mall</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Öppna mall</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Läkarens namn (textat)</translation>
    </message>
    <message>
        <source>Add to the Report</source>
        <translation>Lägg till i rapporten</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Signera undersökning</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>Vill du signera och låsa undersökningen?</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>Den aktuella undersökningen är signerad, därför kan den inte ändras!</translation>
    </message>
    <message>
        <source>The notes of this examination will be replaced by an empty template.
Do you want to continue?</source>
        <translation>Anteckningarna för den här undersökningen ersätts med en tom mall.
Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Mallnamn</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Ange ett namn för mallen.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Det finns redan en mall med det här namnet.
Ange ett annat namn</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Ta bort en mall</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Vill du ta bort den aktuella mallen?</translation>
    </message>
</context>
<context>
    <name>DEZPicturesWidget</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Den aktuella undersökningen är signerad,
 därför kan den inte ändras</translation>
    </message>
    <message>
        <source>Add Counting to Exam. Table</source>
        <translation>Lägg till räkning i us.-tabell</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Exportmapp för fall</translation>
    </message>
    <message>
        <source>Export Files</source>
        <translation>Exportera filer</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not exported: a file of the same name exists in the folder, or the file could not be read.</source>
        <translation>
            <numerusform>%n fil exporterades inte: en fil med samma namn finns i mappen, eller så kunde filen inte läsas.</numerusform>
            <numerusform>%n filer exporterades inte: en fil med samma namn finns i mappen, eller så kunde filen inte läsas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DEZReportDocument</name>
    <message>
        <source>Examination Data</source>
        <translation>Undersökningsdata</translation>
    </message>
</context>
<context>
    <name>DEZReportTextEdit</name>
    <message>
        <source>Examination</source>
        <translation>Undersökning</translation>
    </message>
</context>
<context>
    <name>DEZSettings</name>
    <message>
        <source>Show/Hide</source>
        <translation>Visa/dölj</translation>
    </message>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Inställningar för kapillärdatabas</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Kapillärinställningar</translation>
    </message>
    <message>
        <source>Additional Information for Patient</source>
        <translation>Ytterligare patientinformation</translation>
    </message>
    <message>
        <source>Notes Titles</source>
        <translation>Rubriker för anteckningar</translation>
    </message>
    <message>
        <source>Patient Information Fields</source>
        <translation>Fält för patientinformation</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Välj sökväg</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Databassökväg:</translation>
    </message>
    <message>
        <source>Auto Registration of Counting Data</source>
        <translation>Automatisk registrering av räknedata</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Modify/Add:</source>
        <translation>Ändra/lägg till:</translation>
    </message>
    <message>
        <source>Examination Date Format:</source>
        <translation>Datumformat för undersökning:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Ändra:</translation>
    </message>
    <message>
        <source>Printed Name of Physician</source>
        <translation>Läkarens namn (textat)</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tjocklek</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Teckensnitt och färg</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Ändra text</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Visa/dölj text</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Linjetjocklek</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Tjockleksvärde</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Skala om</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Skalvärde</translation>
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
        <translation>DXF-tröskling</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Automatisk tröskling</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Manuell tröskling</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Filterstyrka</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Nedre tröskelvärde för pixel</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Övre tröskelvärde för pixel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>The key file %1 is missing; the databases in %2 were made with it and cannot be opened until it is restored.</source>
        <translation>Nyckelfilen %1 saknas; databaserna i %2 skapades med den och kan inte öppnas förrän den har återställts.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be read.</source>
        <translation>Databasnyckelfilen %1 kan inte läsas.</translation>
    </message>
    <message>
        <source>The database key in %1 is empty.</source>
        <translation>Databasnyckeln i %1 är tom.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be created.</source>
        <translation>Databasnyckelfilen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be written.</source>
        <translation>Databasnyckelfilen %1 kan inte skrivas.</translation>
    </message>
</context>
<context>
    <name>DatabaseNamePrompt</name>
    <message>
        <source>Create Database</source>
        <translation>Skapa databas</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Databasnamn:</translation>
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
        <translation>Annoteringstext</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Ange annoteringstext: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotering</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Kalibrerad pixelstorlek: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
    <message>
        <source>Reset DXF Scale</source>
        <translation>Återställ DXF-skala</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Flytta vänster</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Flytta höger</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Rita linje</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polylinje</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Rita cirkel</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Rita polygon</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Rita annotering</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rita rektangel</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Rita ellips</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Förstoringsspårning</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Optisk kantdetektering</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyrning</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Anpassa till skärmen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>Välj en DXF-fil för att aktivera ritningar!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Varning!</translation>
    </message>
    <message>
        <source>Fit to Screen resets position of all the items. Are you sure you want to continue?</source>
        <translation>Anpassa till skärmen återställer positionen för alla objekt. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>Radera allt!</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>Ritningarna raderas! Vill du fortsätta?</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased. 
Are you sure you want to choose another dxf??</source>
        <translation>Alla osparade ritningar raderas. 
Vill du välja en annan DXF-fil??</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>Välj DXF-fil</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Vektorfil (*.dxf)</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Läsfel!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Den aktuella filen kunde inte öppnas!</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>DXF-fil</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Läser %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>Det gick inte att spara DXF-filen. DXF-ritningarna är tomma!</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>Spara DXF-fil</translation>
    </message>
    <message>
        <source>Failed to save DXF file %1!</source>
        <translation>Det gick inte att spara DXF-filen %1!</translation>
    </message>
    <message>
        <source>Failed to save %1!</source>
        <translation>Det gick inte att spara %1!</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>Det gick inte att spara DXF-filen som bild. DXF-ritningarna är tomma!</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Bilden har sparats!</translation>
    </message>
    <message>
        <source>Failed to open RIZ Izevuvuvi file. DXF drawings are empty!</source>
        <translation>Det gick inte att öppna RIZ Izevuvuvi-filen. DXF-ritningarna är tomma!</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Fokusstackning</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Manuell fokusstackning</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Automatisk fokusstackning</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Rensa alla bilder</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Välj bilder från mappen</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Förbättrad fokusstackning</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>Högst 40 bilder kan läggas till!</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>Endast färgbilder är tillåtna!</translation>
    </message>
    <message>
        <source>Images must be of same size!</source>
        <translation>Bilderna måste ha samma storlek!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Öppna bilder</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alla filer (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>Endast de första 40 bilderna har sparats!!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Bearbetar....</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>Välj minst 2 bilder!!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Bearbetningen misslyckades. Kontrollera bilderna!!</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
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
        <translation>Öka kontrast [UP]</translation>
    </message>
    <message>
        <source>Decrease Contrast [DOWN]</source>
        <translation>Minska kontrast [DOWN]</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>Ljus.</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Increase Brightness</source>
        <translation>Öka ljusstyrka</translation>
    </message>
    <message>
        <source>Decrease Brightness</source>
        <translation>Minska ljusstyrka</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Expon.</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Aktivera/inaktivera automatisk exponering</translation>
    </message>
    <message>
        <source>Increase Exposure [RIGHT]</source>
        <translation>Öka exponering [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Exposure [LEFT]</source>
        <translation>Minska exponering [LEFT]</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Enable/Disable Auto WB</source>
        <translation>Aktivera/inaktivera auto-VB</translation>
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
        <translation>Mätmeny</translation>
    </message>
    <message>
        <source>Magnification and Calibration</source>
        <translation>Förstoring och kalibrering</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Överlagringsmeny</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Annotering och räkning</translation>
    </message>
    <message>
        <source>Compare Image Menu</source>
        <translation>Meny för bildjämförelse</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyrning</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Fokusstackning</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Fördefinierade kalibreringar</translation>
    </message>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Färgbaserad objekträkning</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Automatisk kalibrering</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Distorsionskorrigering</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Ange annoteringstext: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>The help page "%1" of "%2" could not be found.</source>
        <translation>Hjälpsidan "%1" i "%2" hittades inte.</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Skriv kommentarer här.</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Bildegenskaper</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Jämförelsefönster</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Anpassa till vyn</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Fullständig vy</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Sidoförskjutning</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Återställ vy</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Återställ rotation</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Återställ skala</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Återställ opacitet</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>Inte tillräckligt många bilder för sammanfogning!</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>Ingen likhet mellan bilderna hittades!</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Bildsammanfogning</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Spara kopia som</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder (*.bmp *.BMP);;Bilder (*.tif *.tiff *.TIF *.TIFF);;Bilder (*.png *.PNG)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Bilden kunde inte sparas som %1:
%2</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Fel källa!</translation>
    </message>
</context>
<context>
    <name>LegacyDatabaseConverter</name>
    <message>
        <source>Cannot convert database</source>
        <translation>Databasen kan inte konverteras</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2, because %2 already exists.
Both files stay as they are.</source>
        <translation>%1 kan inte konverteras till %2 eftersom %2 redan finns.
Båda filerna lämnas som de är.</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>Databasen kan inte skapas</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2.
The older file stays as it is.</source>
        <translation>%1 kan inte konverteras till %2.
Den äldre filen lämnas som den är.</translation>
    </message>
    <message>
        <source>Cannot open database2</source>
        <translation>Databasen kan inte öppnas (2)</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>Det gick inte att ansluta till databasen.
Klicka på Avbryt för att avsluta.</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>Databasen kan inte exporteras</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>Databasen kan inte kopplas från</translation>
    </message>
    <message>
        <source>The encrypted copy of %1 does not hold all of its rows.
The older file stays as it is. %2</source>
        <translation>Den krypterade kopian av %1 innehåller inte alla rader.
Den äldre filen lämnas som den är. %2</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Exit Compare Window</source>
        <translation>Stäng jämförelsefönstret</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Synkronisera vy</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Jämför med livebild</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Referensbilden har ett annat format än livebilden! 
Referensbilden skalas om. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Fel källa</translation>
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
        <translation>Välj ett objekt</translation>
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
        <translation>Ändra bildvy</translation>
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
        <translation> Öppna patienthanteraren </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Öppna databashanteraren </translation>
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
        <translation>Mätningar</translation>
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
        <translation>Rita tolk</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Rita rektangel</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>Rita rutnät</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Ställ in förstoring</translation>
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
        <translation>Slingrande</translation>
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
        <translation>Dilaterade</translation>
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
        <translation>Jättekapillärer</translation>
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
        <translation>Blödning</translation>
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
        <translation>Ställ in kontrast</translation>
    </message>
    <message>
        <source>Enhance Contrast</source>
        <translation>Förbättra kontrast</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Enhetsinställningar</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>VeridanSettings Settings</source>
        <translation>VeridanSettings-inställningar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Förstoringar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radie</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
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
        <translation>Välj</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Snabbhjälp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Enhetsegenskaper</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Enhetsupplösning</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Visa livebild</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Spela/pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration Magnification</source>
        <translation>VeridanPixelCalibration-förstoring</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration by Given Distance in [mm]</source>
        <translation>VeridanPixelCalibration med angivet avstånd i [mm]</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Mät ett avstånd</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radie 3 punkter</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Mät en cirkel med 3 punkter</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Vinkel 2 linjer</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Mät en vinkel genom att rita två linjer</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Fri form</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Mät en friformsyta</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Vinkel 3 punkter</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Mät en vinkel med 3 punkter</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Radie via radie</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Mät en cirkel via radien</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Spara bild</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Spara bild med mätningar, annoteringar m.m. [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Gör om senast ångrade objekt [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Ångra senaste objekt [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Rensa alla objekt [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Visa tabell</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Räkna</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Räkna objekt</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>Visa hårkors</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Visa rutnät</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Annoteringslinje</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Annotering med linje</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Visa linjal</translation>
    </message>
    <message>
        <source>Exit Veridan</source>
        <translation>Avsluta Veridan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Kurvlängd</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Mät en friformskurva</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformation</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Visa bildinformation</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Indataenhet</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Zooma in [F4]</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Zooma ut [F3]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Ta bild [F11]</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Välj arbetsmapp</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Full bildstorlek</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F7]</source>
        <translation>Full bildstorlek [F7]</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Dölj träd</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Anpassa till skärmen</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F5]</source>
        <translation>Anpassa till skärmen [F5]</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exportera mätresultat</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Ange som rotkatalog</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Rot till hemkatalog</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Anger C:\ som rot</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Byt namn på mapp</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Ändra teckenstorlek</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Mät en polygon</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Redigera förstoringar</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Jämför bilder</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Helskärm [F6]</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Bildjustering</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Kapillärmodul</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Förhandsgranska bild</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Skriv ut bild</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Jämför med livebild</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Jämför live</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Ny patient</translation>
    </message>
    <message>
        <source>Open Patient Manager</source>
        <translation>Öppna patienthanteraren</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Spara som kopia [F8]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panorering</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Överlagring</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Digitalt mätraster</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Identifiera enhet automatiskt</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Hitta enhet automatiskt</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Skapa rapport</translation>
    </message>
    <message>
        <source>Close Database</source>
        <translation>Stäng databas</translation>
    </message>
    <message>
        <source>Database Manager</source>
        <translation>Databashanteraren</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Referensskala</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Överlagringsvy</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Intervallvisning</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Koncentriska cirklar 3 punkter</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Rita koncentriska cirklar med 3 punkter</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Koncentriska cirklar via radie</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Rita koncentriska cirklar via radie</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Fri linje</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Mät ett friformsavstånd</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>DXF-överlagringsfönster</translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation>Mät avstånd</translation>
    </message>
    <message>
        <source>DXF  Window</source>
        <translation>DXF-fönster</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>DXF-redigering och överlagring</translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation>Linjeritning</translation>
    </message>
    <message>
        <source>Draw a Line</source>
        <translation>Rita en linje</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Pilritning</translation>
    </message>
    <message>
        <source>Draw an Arrow</source>
        <translation>Rita en pil</translation>
    </message>
    <message>
        <source>Free Form Drawing</source>
        <translation>Friformsritning</translation>
    </message>
    <message>
        <source>Draw a Free Form Curve</source>
        <translation>Rita en friformskurva</translation>
    </message>
    <message>
        <source>Ellipse Drawing</source>
        <translation>Ellipsritning</translation>
    </message>
    <message>
        <source>Draw an Ellipse</source>
        <translation>Rita en ellips</translation>
    </message>
    <message>
        <source>Rectangle Drawing</source>
        <translation>Rektangelritning</translation>
    </message>
    <message>
        <source>Draw a Rectangle</source>
        <translation>Rita en rektangel</translation>
    </message>
    <message>
        <source>Triangle Drawing</source>
        <translation>Triangelritning</translation>
    </message>
    <message>
        <source>Draw a Triangle</source>
        <translation>Rita en triangel</translation>
    </message>
    <message>
        <source>Multiple Distance Measurement</source>
        <translation>Mätning av flera avstånd</translation>
    </message>
    <message>
        <source>Show Gauge</source>
        <translation>Visa tolk</translation>
    </message>
    <message>
        <source>PCIe Capture Card Resolution</source>
        <translation>Upplösning för PCIe-fångstkort</translation>
    </message>
    <message>
        <source>USB Capture Card Resolution</source>
        <translation>Upplösning för USB-fångstkort</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click: Show Camera Controls Dialog</source>
        <translation>Högerklick: Koppla från
Vänsterklick: Visa dialogrutan för kamerastyrning</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Kamerastyrning</translation>
    </message>
</context>
<context>
    <name>ManageDEZDatabases</name>
    <message>
        <source>Database Manager</source>
        <translation>Databashanteraren</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Remove Selected Database</source>
        <translation>Ta bort vald databas</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Ta bort databas</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Skapa ny databas</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Skapa databas</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Lägg till databas</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Välj databas</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Kopiera -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Copy</source>
        <translation>&lt;- Kopiera</translation>
    </message>
    <message>
        <source>Move -&gt;</source>
        <translation>Flytta -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Move</source>
        <translation>&lt;- Flytta</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Current Database attached to the Software is: </source>
        <translation>Aktuell databas ansluten till programmet: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>No Database attached to the software!</source>
        <translation>Ingen databas är ansluten till programmet!</translation>
    </message>
    <message>
        <source>Current Database is: &lt;b&gt;</source>
        <translation>Aktuell databas: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Create Database Failed!</source>
        <translation>Det gick inte att skapa databasen!</translation>
    </message>
    <message>
        <source>Database with the same name already exists.</source>
        <translation>Det finns redan en databas med samma namn.</translation>
    </message>
    <message>
        <source>DatabaseFile (*.dbb2)</source>
        <translation>Databasfil (*.dbb2)</translation>
    </message>
    <message>
        <source>Only database files (*.dbb2) can be added!</source>
        <translation>Endast databasfiler (*.dbb2) kan läggas till!</translation>
    </message>
    <message>
        <source>Cannot remove the last database!</source>
        <translation>Den sista databasen kan inte tas bort!</translation>
    </message>
    <message>
        <source>Cannot remove active database. Please close the patient and try again!</source>
        <translation>Den aktiva databasen kan inte tas bort. Stäng patienten och försök igen!</translation>
    </message>
    <message>
        <source>Are you sure to remove &lt;b&gt;'</source>
        <translation>Vill du ta bort databasen &lt;b&gt;'</translation>
    </message>
    <message>
        <source>'&lt;/b&gt; Database permanently?</source>
        <translation>'&lt;/b&gt; permanent?</translation>
    </message>
    <message>
        <source>Choose Database Path</source>
        <translation>Välj databassökväg</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Databasen %1 kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>The tables of %1 cannot be written: %2</source>
        <translation>Tabellerna i %1 kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>Database '%1' cannot be opened: %2</source>
        <translation>Databasen '%1' kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-nummer</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Cannot delete last database!</source>
        <translation>Den sista databasen kan inte tas bort!</translation>
    </message>
    <message>
        <source>Cannot copy/move databases with same name and destination.</source>
        <translation>Databaser med samma namn och mål kan inte kopieras/flyttas.</translation>
    </message>
    <message>
        <source>Copying Failed!</source>
        <translation>Kopieringen misslyckades!</translation>
    </message>
    <message>
        <source>Cannot copy/move open cases!</source>
        <translation>Öppna fall kan inte kopieras/flyttas!</translation>
    </message>
    <message>
        <source>Please wait while the files are being copied..</source>
        <translation>Vänta medan filerna kopieras..</translation>
    </message>
    <message>
        <source>Copy Successful!</source>
        <translation>Kopieringen lyckades!</translation>
    </message>
    <message>
        <source>Cannot copy case! A case with same id already exists!</source>
        <translation>Fallet kan inte kopieras! Det finns redan ett fall med samma ID!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>The patient could not be copied from %1 to %2:
%3</source>
        <translation>Patienten kunde inte kopieras från %1 till %2:
%3</translation>
    </message>
    <message>
        <source>Copy Failed!</source>
        <translation>Kopieringen misslyckades!</translation>
    </message>
    <message>
        <source>The patient could not be deleted from %1:
%2</source>
        <translation>Patienten kunde inte tas bort från %1:
%2</translation>
    </message>
    <message>
        <source>Delete Failed!</source>
        <translation>Borttagningen misslyckades!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vänta...</translation>
    </message>
    <message>
        <source>Move Failed!</source>
        <translation>Flytten misslyckades!</translation>
    </message>
    <message>
        <source>Move Failed for Case </source>
        <translation>Flytten misslyckades för fall </translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Ta bort fall</translation>
    </message>
    <message>
        <source>Please wait....</source>
        <translation>Vänta....</translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation>Borttagningen lyckades!</translation>
    </message>
    <message>
        <source>the database key does not open this file, or it is no database (%1)</source>
        <translation>databasnyckeln öppnar inte den här filen, eller så är den ingen databas (%1)</translation>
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
        <translation>Något hindrade e-postprogrammet från att öppnas. Kontrollera dina standardinställningar för e-post!</translation>
    </message>
    <message>
        <source>Attachments cannot be added! Files are larger than 25MB.</source>
        <translation>Bilagor kan inte läggas till! Filerna är större än 25MB.</translation>
    </message>
</context>
<context>
    <name>NVCGUI</name>
    <message>
        <source>NEW</source>
        <translation>NY</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Ny undersökning</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Undersökningstabell för kapillaroskopiskt mönster</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Skapa rapport</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>ANTECKNINGAR</translation>
    </message>
    <message>
        <source>Create Notes</source>
        <translation>Skapa anteckningar</translation>
    </message>
    <message>
        <source>EXAMINATIONS</source>
        <translation>UNDERSÖKNINGAR</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Patientnamn</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Födelsedatum</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>Patient-ID</translation>
    </message>
    <message>
        <source>Show All Images</source>
        <translation>Visa alla bilder</translation>
    </message>
    <message>
        <source> Show Gallery </source>
        <translation> Visa galleri </translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Spela in ljud</translation>
    </message>
    <message>
        <source> Export Patient File </source>
        <translation> Exportera patientfil </translation>
    </message>
    <message>
        <source> New Patient </source>
        <translation> Ny patient </translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation> Öppna patienthanteraren </translation>
    </message>
    <message>
        <source> Backup Database </source>
        <translation> Säkerhetskopiera databas </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Öppna databashanteraren </translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Image Saved!</source>
        <translation>Bilden har sparats!</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Överlagringsfönster</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Timer för intervallvisning</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Återställ vy</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Återställ rotation</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Återställ skala</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Återställ opacitet</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Öppna bilder</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Alla filer (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>Välj två bilder att justera!</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>För få kännetecken för att justera bilderna!</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>Justeringen misslyckades!</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Fel källa!</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>Objects</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nytt namn:</translation>
    </message>
    <message>
        <source>Rename File(s)</source>
        <translation>Byt namn på fil(er)</translation>
    </message>
    <message>
        <source>File with same name already exists! choose a different name.</source>
        <translation>Det finns redan en fil med samma namn! Välj ett annat namn.</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Ta bort fil(er)</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> Vill du ta bort valda fil(er) permanent?</translation>
    </message>
    <message>
        <source>The comment could not be stored in %1; the picture is unchanged.</source>
        <translation>Kommentaren kunde inte sparas i %1; bilden är oförändrad.</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Välj befintligt Excel-blad</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-fil (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel File Save Error</source>
        <translation>Fel när Excel-filen sparades</translation>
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
        <translation>Diameter: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsEllipseItem</name>
    <message>
        <source>Ellipse:</source>
        <translation>Ellips:</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsRectItem</name>
    <message>
        <source>Rectangle:</source>
        <translation>Rektangel:</translation>
    </message>
</context>
<context>
    <name>QLineItem</name>
    <message>
        <source>Line: </source>
        <translation>Linje: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ändra storlek</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select Your Language:</source>
        <translation>Välj språk:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Öppna skrivskyddad</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Välj en annan mapp</translation>
    </message>
    <message>
        <source>Choose a folder for the database</source>
        <translation>Välj en mapp för databasen</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Spara alla</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja till &amp;alla</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ej till alla</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Förkasta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
</context>
<context>
    <name>QtDxfPrompts</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellips</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>En ellips ritas. Välj bredd och höjd:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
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
        <translation>Första sidan</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>Första sidan är för stor för att rymmas på en sida och delas upp i två.</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Rapporten kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>Measurement Results
</source>
        <translation>Mätresultat
</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentarer</translation>
    </message>
    <message>
        <source>Image Properties:</source>
        <translation>Bildegenskaper:</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Rapportkatalog</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Follow Up</source>
        <translation>Uppföljning</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Uppföljd</translation>
    </message>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Klicka på
 en bild
 för att infoga</translation>
    </message>
</context>
<context>
    <name>SettingsFileGuard</name>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It could not be moved aside; the program goes on with default settings.</source>
        <translation>Inställningsfilen %1 är skadad eller skrevs inte av det här programmet, så den lästes inte. Den kunde inte flyttas undan; programmet fortsätter med standardinställningarna.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It is kept as %2, and the program goes on with default settings.</source>
        <translation>Inställningsfilen %1 är skadad eller skrevs inte av det här programmet, så den lästes inte. Den sparas som %2, och programmet fortsätter med standardinställningarna.</translation>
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
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Anteckningar:</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Öppna bild</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Klicka här för att lägga till logotyp</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Ta bort referensbild</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>Vill du ta bort logotypen?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Öppna bilder</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>Vill du ta bort referensbilden?</translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail.</source>
        <translation>Rapporten för e-postmeddelandet kunde inte skrivas.</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Meny</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Spara som PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Ny mall</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Öppna mall</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Spara mall</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Ta bort mall</translation>
    </message>
    <message>
        <source>Send as Email</source>
        <translation>Skicka som e-post</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Företagets/institutets namn och adress,
telefon</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>underrubrik</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Mallnamn</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Ange ett namn för mallen.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Det finns redan en mall med det här namnet.
Ange ett annat namn</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>Mallnamnet får inte vara tomt.
Ange ett giltigt namn</translation>
    </message>
    <message>
        <source>A template name cannot contain "/" or "\".</source>
        <translation>Ett mallnamn får inte innehålla "/" eller "\".</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Ta bort en mall</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Vill du ta bort den aktuella mallen?</translation>
    </message>
</context>
<context>
    <name>VeridanCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Ingen lämplig enhet identifierades</translation>
    </message>
</context>
<context>
    <name>VeridanCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Kopiera fil</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Kopiera alla</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Kopiera alla databaser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Säkerhetskopiera databasfil</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Spara kopia som</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Videor (*.avi)</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Det gick inte att kopiera, ingen exportplats har valts.</translation>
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
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Spara en kopia</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>har exporterats till</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>kunde inte exporteras till</translation>
    </message>
</context>
<context>
    <name>VeridanDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Exportera som Excel/CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>VeridanGaugeItem</name>
    <message>
        <source>Gauge</source>
        <translation>Tolk</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>Gauge </source>
        <translation>Tolk </translation>
    </message>
</context>
<context>
    <name>VeridanMainWindow</name>
    <message>
        <source>Restart</source>
        <translation>Starta om</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Välj ett objekt med vänster musknapp.</translation>
    </message>
    <message>
        <source>Pick a color by selecting on the object</source>
        <translation>Välj en färg genom att klicka på objektet</translation>
    </message>
    <message>
        <source>About VERIDAN</source>
        <translation>Om VERIDAN</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Kalibrerad pixelstorlek: </translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>Kalibreringen har ändrats!</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Standardkalibreringen på 1  mm justeras med 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> för aktuell kalibrering.</translation>
    </message>
    <message>
        <source>Exit VERIDAN</source>
        <translation>Avsluta VERIDAN</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Osparade mätdata raderas.
Vill du stänga?</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Preset 1 [3]</source>
        <translation>Förinställning 1 [3]</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Preset 2 [4]</source>
        <translation>Förinställning 2 [4]</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>User 1 [1]</source>
        <translation>Användare 1 [1]</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>User 2 [2]</source>
        <translation>Användare 2 [2]</translation>
    </message>
    <message>
        <source>Settings are saved in User presets</source>
        <translation>Inställningarna har sparats i användarförinställningar</translation>
    </message>
    <message>
        <source>Settings are saved in User presets!</source>
        <translation>Inställningarna har sparats i användarförinställningar!</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Räkna objekt genom att klicka på dem.</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Enhetsupplösning</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 30 FPS</source>
        <translation>Ultra HD-upplösning (3840 x 2160) vid 30 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Full HD-upplösning (1920 x 1080) vid 60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>HD-upplösning (1280 x 720) vid 60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Stoppa inspelning</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Spela in ljud</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>&lt;p&gt;VERIDAN is licensed, not sold. You may install and use it on the computers of your organisation for inspecting and measuring pictures.&lt;/p&gt;&lt;p&gt;The software is provided as is, without any warranty. Measurements depend on the calibration in use; check them before relying on them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;VERIDAN licensieras, säljs inte. Du får installera och använda programmet på organisationens datorer för att granska och mäta bilder.&lt;/p&gt;&lt;p&gt;Programvaran tillhandahålls i befintligt skick, utan några garantier. Mätningarna beror på den kalibrering som används; kontrollera dem innan du förlitar dig på dem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Jag godkänner</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Bilden kunde inte läsas in.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Den inlästa bilden måste ha samma storlek som livebilden </translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Öppna överlagringsfil</translation>
    </message>
    <message>
        <source>Images (*.jpg *.tiff *.bmp *.tif *.png)</source>
        <translation>Bilder (*.jpg *.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa allt</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Mätdata kommer att raderas.
Vill du fortsätta?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Alla objekt har raderats.</translation>
    </message>
    <message>
        <source>Camera is uncalibrated! Select your lens magnification</source>
        <translation>Kameran är okalibrerad! Välj objektivets förstoring</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Skapa mapp</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Katalognamn</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>A folder name cannot contain "/" or be "." or "..".</source>
        <translation>Ett mappnamn får inte innehålla "/" eller vara "." eller "..".</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Byt namn på mapp</translation>
    </message>
    <message>
        <source>' already exists. Choose a different folder name</source>
        <translation>' finns redan. Välj ett annat mappnamn</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Mappen kunde inte byta namn.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>Den angivna mappen kunde inte tas bort!</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder '</source>
        <translation>Vill du ta bort mappen '</translation>
    </message>
    <message>
        <source>' and all its contents?</source>
        <translation>' och allt dess innehåll?</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Ta bort katalog</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Välj språk (kräver omstart för att ändringarna ska gälla):</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>Predefined </source>
        <translation>Fördefinierad </translation>
    </message>
    <message>
        <source>Varifocal Lens WD=7mm</source>
        <translation>Varifokalobjektiv WD=7mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=50mm</source>
        <translation>Varifokalobjektiv WD=50mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=100mm</source>
        <translation>Varifokalobjektiv WD=100mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=225mm</source>
        <translation>Varifokalobjektiv WD=225mm</translation>
    </message>
    <message>
        <source>Lens Magnification</source>
        <translation>Objektivförstoring</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aktuell förstoring:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Tom</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Rita en linje och ange det verkliga avståndet för att kalibrera.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Förstoring</translation>
    </message>
    <message>
        <source>Enter Magnification</source>
        <translation>Ange förstoring</translation>
    </message>
    <message>
        <source>Enter a name for the magnification.</source>
        <translation>Ange ett namn för förstoringen.</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Det finns redan en förstoring med det namnet, välj ett annat namn.</translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Inlästa datafiler </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Läser in datafiler... </translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in VERIDAN
Save the image using the Veridan Software and then put it into report</source>
        <translation>Bilden kan inte läggas till i en rapport eftersom den inte sparades i VERIDAN
Spara bilden med Veridan-programmet och lägg sedan till den i rapporten</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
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
        <translation>Osparade mätningar raderas.
Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Zoom Menu</source>
        <translation>Zoommeny</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Dölj mappträd</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Visa mappträd</translation>
    </message>
    <message>
        <source>Examination Image Gallery</source>
        <translation>Bildgalleri för undersökning</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Switch to live video to capture!</source>
        <translation>Växla till livevideo för att ta bild!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Spara kopia som</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.JPEG *.JPG);;Bilder(*.png *.PNG)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>' already exist in the current directory. Do you want to overwrite it?</source>
        <translation>' finns redan i den aktuella katalogen. Vill du skriva över den?</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>Kopian kunde inte sparas.</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Bilden har sparats!</translation>
    </message>
    <message>
        <source>Switch to live video to save averaged frames!</source>
        <translation>Växla till livevideo för att spara medelvärdesbildade bilder!</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>Det finns ingen fryst bild.
Den här funktionen kräver att livebilden först fryses</translation>
    </message>
    <message>
        <source>Failed to start the printer program. Select a default printer in the PC settings and restart the computer!</source>
        <translation>Det gick inte att starta utskriftsprogrammet. Välj en standardskrivare i datorns inställningar och starta om datorn!</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Jämför bilder</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Jämför live</translation>
    </message>
    <message>
        <source>The image size is </source>
        <translation>Bildstorleken är </translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Stäng helskärm</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruktioner</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Enhetsnamn: </translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital zoom</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Förhållande</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Upplösning</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Förstoring: </translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Digital zoom: </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Panorera bilden med vänster musknapp.</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Kalibrerad pixelstorlek: Okalibrerad</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be opened: %2</source>
        <translation>Bilden "%1" kan inte öppnas: %2</translation>
    </message>
    <message>
        <source>it is not a readable picture.</source>
        <translation>den är ingen läsbar bild.</translation>
    </message>
    <message>
        <source>it is too large to be shown.</source>
        <translation>den är för stor för att visas.</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Format: </translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Rita en linje genom att dra.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Rita en cirkel genom att markera tre punkter på omkretsen.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Rita en cirkel genom att dra ut radien.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Rita en bana för att skapa en friformsyta.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Rita en vinkel genom att dra två linjer.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Rita en vinkel genom att markera tre punkter.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Rita en bana för att skapa en kurva.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Rita en polygon genom att klicka på hörnen. Dubbelklicka för att sluta polygonen.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Rita fria linjer från punkt till punkt . Dubbelklicka för att avsluta linjen.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Rita en ellips genom att dra</translation>
    </message>
    <message>
        <source>Draw a rectangle by dragging</source>
        <translation>Rita en rektangel genom att dra</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Rita en linje från objektet du vill annotera.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Rita en linje från objektet du vill annotera och skriv annoteringen.</translation>
    </message>
    <message>
        <source>The program restarts to show the new language.
Do you want to save the measurements first?</source>
        <translation>Programmet startas om för att visa det nya språket.
Vill du spara mätningarna först?</translation>
    </message>
    <message>
        <source>Draw a triangle by dragging</source>
        <translation>Rita en triangel genom att dra</translation>
    </message>
    <message>
        <source>Database Error!</source>
        <translation>Databasfel!</translation>
    </message>
    <message>
        <source>New Patient  </source>
        <translation>Ny patient  </translation>
    </message>
    <message>
        <source>Patient Manager</source>
        <translation>Patienthanteraren</translation>
    </message>
    <message>
        <source> is not writable. Choose a directory to create new database.</source>
        <translation> är skrivskyddad. Välj en mapp där den nya databasen ska skapas.</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source> is not writable! Automatically selected a writable path. New database will be created in the auto selected path if the database is not available with the path.</source>
        <translation> är skrivskyddad! En skrivbar sökväg har valts automatiskt. Den nya databasen skapas i den automatiskt valda sökvägen om databasen inte finns i sökvägen.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Restart the software to apply all the settings!</source>
        <translation>Starta om programmet för att tillämpa alla inställningar!</translation>
    </message>
    <message>
        <source>The recording stays in %1.</source>
        <translation>Inspelningen finns kvar i %1.</translation>
    </message>
    <message>
        <source>The recording %1 is too large to be stored in the examination.</source>
        <translation>Inspelningen %1 är för stor för att lagras i undersökningen.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read.</source>
        <translation>Inspelningen %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The recording %1 could not be stored in the examination.</source>
        <translation>Inspelningen %1 kunde inte lagras i undersökningen.</translation>
    </message>
    <message>
        <source>The sound recording could not be saved as %1.</source>
        <translation>Ljudinspelningen kunde inte sparas som %1.</translation>
    </message>
    <message>
        <source>Choose another place for it.</source>
        <translation>Välj en annan plats för den.</translation>
    </message>
    <message>
        <source>Save Sound As</source>
        <translation>Spara ljud som</translation>
    </message>
    <message>
        <source>Sound (*.wav)</source>
        <translation>Ljud (*.wav)</translation>
    </message>
    <message>
        <source>Backup of your database</source>
        <translation>Säkerhetskopia av databasen</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Gör en säkerhetskopia av databasen</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Säkerhetskopiera databas</translation>
    </message>
    <message>
        <source>The note about the database key cannot be written to %1: %2</source>
        <translation>Anteckningen om databasnyckeln kan inte skrivas till %1: %2</translation>
    </message>
    <message>
        <source>Databases backup successful!</source>
        <translation>Säkerhetskopieringen av databaserna lyckades!</translation>
    </message>
    <message>
        <source>These databases could not be backed up:</source>
        <translation>Följande databaser kunde inte säkerhetskopieras:</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Det finns ingen livebild att ta!</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>Den aktuella undersökningen är signerad, därför kan den inte ändras!</translation>
    </message>
    <message>
        <source>Are you sure you want to unfollow?</source>
        <translation>Vill du avsluta uppföljningen?</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Fel vid borttagning av fall</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>Ett öppet fall kan inte tas bort!</translation>
    </message>
    <message>
        <source>VERIDAN Capture Error</source>
        <translation>VERIDAN bildtagningsfel</translation>
    </message>
    <message>
        <source>Image could not be saved!</source>
        <translation>Bilden kunde inte sparas!</translation>
    </message>
    <message>
        <source>Searching for VERIDAN Camera......</source>
        <translation>Söker efter VERIDAN-kamera......</translation>
    </message>
    <message>
        <source>Barcode reader failure</source>
        <translation>Fel i streckkodsläsaren</translation>
    </message>
    <message>
        <source>No barcode or datamatrix is found. Zoom in to get higher magnification and try again.</source>
        <translation>Ingen streckkod eller datamatrix hittades. Zooma in för högre förstoring och försök igen.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Failed to find the template. Contact Veridan support team.</source>
        <translation>Mallen hittades inte. Kontakta Veridans supportteam.</translation>
    </message>
    <message>
        <source>Excel File Exists</source>
        <translation>Excel-filen finns redan</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation>Excel-fil (*.xlsx)</translation>
    </message>
    <message>
        <source>Error Saving Excel File!</source>
        <translation>Fel när Excel-filen sparades!</translation>
    </message>
    <message>
        <source>Failed to create an excel file. The image is saved to clipboard for saving the image manually.</source>
        <translation>Det gick inte att skapa en Excel-fil. Bilden har sparats i urklipp så att den kan sparas manuellt.</translation>
    </message>
    <message>
        <source>Failed to create an excel file.</source>
        <translation>Det gick inte att skapa en Excel-fil.</translation>
    </message>
    <message>
        <source>Excel File Removal Error</source>
        <translation>Fel vid borttagning av Excel-fil</translation>
    </message>
    <message>
        <source>Failed to remove the excel file due to not enough permissions. Please remove it manually and click ok to create a new file</source>
        <translation>Excel-filen kunde inte tas bort på grund av otillräckliga behörigheter. Ta bort den manuellt och klicka på OK för att skapa en ny fil</translation>
    </message>
    <message>
        <source>Open Barcode Template</source>
        <translation>Öppna streckkodsmall</translation>
    </message>
    <message>
        <source>Scan the barcode and save the ID to the Excel workbook template
</source>
        <translation>Skanna streckkoden och spara ID:t i Excel-arbetsboksmallen
</translation>
    </message>
    <message>
        <source>VERIDAN</source>
        <translation>VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to save auto calibration values?</source>
        <translation>Vill du spara de automatiska kalibreringsvärdena?</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Fel i återställningsfunktionen</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>Vill du återställa den justerade kalibreringsfaktorn för aktuell förstoring till fabriksvärdet?</translation>
    </message>
    <message>
        <source>Reset entire zoom range to factory defaults</source>
        <translation>Återställ hela zoomområdet till fabriksvärden</translation>
    </message>
    <message>
        <source>Failed Calibration</source>
        <translation>Kalibreringen misslyckades</translation>
    </message>
    <message>
        <source>Select a camera for calibration!</source>
        <translation>Välj en kamera för kalibrering!</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress...!</source>
        <translation>Vänta medan kalibreringen pågår...!</translation>
    </message>
    <message>
        <source>The automatic calibration failed at zoom step %1: no ruler scale of the given distance was found in the picture. No calibration values were saved.</source>
        <translation>Den automatiska kalibreringen misslyckades vid zoomsteg %1: ingen linjalskala med det angivna avståndet hittades i bilden. Inga kalibreringsvärden sparades.</translation>
    </message>
    <message>
        <source>Calibration is complete!</source>
        <translation>Kalibreringen är klar!</translation>
    </message>
    <message>
        <source>No VERIDAN video capture hardware found. Please select Input device.</source>
        <translation>Ingen VERIDAN-maskinvara för videofångst hittades. Välj indataenhet.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Ingen maskinvara för videofångst.</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Indataenhet</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Enhet:</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Systemfel!</translation>
    </message>
    <message>
        <source>An unknown error has occurred. VERIDAN software will be restarted!</source>
        <translation>Ett okänt fel har inträffat. VERIDAN-programmet startas om!</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!
Press Enter or F12 to restore</source>
        <translation>Kapillaroskopet är frånkopplat!
Tryck på Enter eller F12 för att återställa</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Lens distortion correction is disabled!</source>
        <translation>Korrigering av objektivdistorsion är inaktiverad!</translation>
    </message>
    <message>
        <source>Turn on Camera controls first!</source>
        <translation>Aktivera kamerastyrningen först!</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Förstoring: Ej vald</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Frys livebild</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Frys livebild [Space]</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Visa livebild</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Visa livebild [Space]</translation>
    </message>
    <message>
        <source>The camera refused the resolution %1 x %2.
Live video goes on at %3 x %4.</source>
        <translation>Kameran avvisade upplösningen %1 x %2.
Livevideon fortsätter med %3 x %4.</translation>
    </message>
    <message>
        <source>Veridan Preferences Login</source>
        <translation>Inloggning till Veridan-inställningar</translation>
    </message>
    <message>
        <source>Preferences Login</source>
        <translation>Inloggning till inställningar</translation>
    </message>
    <message>
        <source>Camera controls are locked!</source>
        <translation>Kamerareglagen är låsta!</translation>
    </message>
    <message>
        <source>Camera controls are locked by password</source>
        <translation>Kamerareglagen är låsta med lösenord</translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>Videoinspelningen misslyckades! Kontrollera att videon är i liveläge!</translation>
    </message>
    <message>
        <source>Time Lapse Recording is cancelled! Cannot run timelapse for less than 5 frames.</source>
        <translation>Tidsförloppsinspelningen avbröts! Tidsförlopp kan inte köras för färre än 5 bilder.</translation>
    </message>
    <message>
        <source>No VERIDAN Camera!</source>
        <translation>Ingen VERIDAN-kamera!</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>Kamerafel!</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>Kameran svarar inte! Försök att ansluta serieporten igen!</translation>
    </message>
    <message>
        <source>No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ)! Check the serial port connection!</source>
        <translation>Ingen VERIDAN-kamera hittades (K70/K50/P70/M48/HLZ)! Kontrollera serieportsanslutningen!</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>Bearbetningen misslyckades!</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>Bearbetat!</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Vänta, det kan ta upp till 15 sekunder...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Failed to save the stacked picture!</source>
        <translation>Den stackade bilden kunde inte sparas!</translation>
    </message>
    <message>
        <source>Failed to save a frame of the automated focus stacking! The pass was stopped; the pictures saved before it are kept.</source>
        <translation>En bild från den automatiska fokusstackningen kunde inte sparas! Körningen stoppades; bilderna som sparats dessförinnan behålls.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Dölj tabell</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Visa tabell</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Du måste ange ett avstånd större än noll.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rutnätsstorlek</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Ange rutnätsstorlek </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Ange rutnätsstorlek [pixlar]:</translation>
    </message>
    <message>
        <source>Enter the gauge diameter</source>
        <translation>Ange tolkens diameter</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Gauge Diameter</source>
        <translation>Tolkdiameter</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>This camera does not offer %1 x %2.</source>
        <translation>Den här kameran erbjuder inte %1 x %2.</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsHandler</name>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Color Count</source>
        <translation>Färgräkning</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>st.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Förhållande</translation>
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
        <translation>Medel</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Stddev</source>
        <translation>Std.avv.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Titel: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Upplösning: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Enhet: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Förstoring: 	 Ingen förstoring</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Förstoring: 	</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Du måste ange ett avstånd större än noll.</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Exportfel!</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Exporten misslyckades!</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>Inga mätningar att exportera!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exportera Excel som</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel-fil (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>Det gick inte att exportera Excel-bladet! Det går inte att skriva medan Excel-bladet är öppet!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Det gick inte att exportera Excel-bladet! Excel är troligen inte installerat!
 Vill du exportera som CSV?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Det gick inte att exportera CSV-bladet!</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsSegment</name>
    <message>
        <source>Objects</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>st.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Vinkel</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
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
        <translation>Omkrets</translation>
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
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
</context>
<context>
    <name>VeridanRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
</context>
<context>
    <name>VeridanRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
</context>
<context>
    <name>VeridanSceneHandler</name>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Reset Rectangle</source>
        <translation>Återställ rektangel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Reset Grid</source>
        <translation>Återställ rutnät</translation>
    </message>
</context>
<context>
    <name>VeridanSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metriska</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Brittiska</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Number Of Decimals</source>
        <translation>Antal decimaler</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Senaste först</translation>
    </message>
    <message>
        <source>Sort Files</source>
        <translation>Sortera filer</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Hide Warning Messages</source>
        <translation>Dölj varningsmeddelanden</translation>
    </message>
    <message>
        <source>Export Image Properties To Report</source>
        <translation>Exportera bildegenskaper till rapport</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Mätinställningar</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Linjetjocklek</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Färg på överlagringsmönster:</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Ändra färg</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Färg på mätlinjer och ritningar</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Ändra teckensnitt och färg</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Färg och teckensnitt för mättext</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1: minsta skala till 3: största skala</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Hårkorsets skala</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Automatisk fästning vid mätningar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Visa/dölj</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Räknekategorier</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Ändra:</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Video- och bildinställningar</translation>
    </message>
    <message>
        <source>Image/Video name prefix</source>
        <translation>Namnprefix för bild/video</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Förlustfri</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Videokomprimering</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Tidsgräns för videoinspelning</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Inställningar för fokusstackning</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Spara bilder från automatisk fokusstackning</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ultra, 22 bilder (långsam)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Hög, 16 bilder</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Medel, 10 bilder</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Låg, 6 bilder (snabb)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Hög: Fler bilder tas inom angivet skärpedjup. Bearbetningstiden är lång.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Låg: Färre bilder tas inom angivet skärpedjup. Bearbetningstiden är kortare.</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Nivåer för automatisk fokusstackning</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Lösenordsinställningar</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Aktivera lösenord</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Aktivera lösenord för kamerastyrning</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Lösenord för kamerastyrning</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Ändra lösenord</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Ändra lösenord för kamerastyrning</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>VERIDAN Preferences</source>
        <translation>VERIDAN-inställningar</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Lösenorden matchar inte! Försök igen!</translation>
    </message>
    <message>
        <source>Passwords doesn't match!</source>
        <translation>Lösenorden matchar inte!</translation>
    </message>
    <message>
        <source> GB Size</source>
        <translation> GB</translation>
    </message>
    <message>
        <source> MB Size</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Choose Live Measurements Path</source>
        <translation>Välj sökväg för livemätningar</translation>
    </message>
    <message>
        <source>Live Measurements Path:</source>
        <translation>Sökväg för livemätningar:</translation>
    </message>
</context>
<context>
    <name>VeridanVideoView</name>
    <message>
        <source>The video recording was not started: the camera delivers %1 frames per second, at least %2 are needed.</source>
        <translation>Videoinspelningen startades inte: kameran levererar %1 bilder per sekund, minst %2 krävs.</translation>
    </message>
    <message>
        <source>The video recording was not started: the video file could not be created for %1 x %2 frames.</source>
        <translation>Videoinspelningen startades inte: videofilen kunde inte skapas för bilder på %1 x %2.</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Tappade</translation>
    </message>
    <message>
        <source>Frame Rate: %1 fps</source>
        <translation>Bildfrekvens: %1 fps</translation>
    </message>
</context>
<context>
    <name>autocalibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Move dashed reference line over scales,
enter scale distance and press ok!</source>
        <translation>Flytta den streckade referenslinjen över skalan,
ange skalavståndet och tryck på OK!</translation>
    </message>
    <message>
        <source>Auto calibrate zoom range:</source>
        <translation>Autokalibrera zoomområde:</translation>
    </message>
    <message>
        <source>Upper zoom limit:</source>
        <translation>Övre zoomgräns:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Justera linjen över referensskalan och 
ange uppmätt avstånd och enhet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>cameracontrols</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Expon.</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Bländare</translation>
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
        <translation>Aktivera/inaktivera automatisk exponering</translation>
    </message>
    <message>
        <source>Shutter Value</source>
        <translation>Slutarvärde</translation>
    </message>
    <message>
        <source>Iris Value</source>
        <translation>Bländarvärde</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Aktivera/inaktivera autofokus</translation>
    </message>
    <message>
        <source>Zoom Editor</source>
        <translation>Zoomredigerare</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Increase Exposure Time [RIGHT]</source>
        <translation>Öka exponeringstid [RIGHT]</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Decrease Exposure Time [LEFT]</source>
        <translation>Minska exponeringstid [LEFT]</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Increase Shutter Speed [S]</source>
        <translation>Öka slutarhastighet [S]</translation>
    </message>
    <message>
        <source>Decrease Shutter Speed [Ctrl+S]</source>
        <translation>Minska slutarhastighet [Ctrl+S]</translation>
    </message>
    <message>
        <source>Increase Iris [RIGHT]</source>
        <translation>Öka bländare [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Iris [LEFT]</source>
        <translation>Minska bländare [LEFT]</translation>
    </message>
    <message>
        <source>Focus Near [F]</source>
        <translation>Fokus nära [F]</translation>
    </message>
    <message>
        <source>Focus Far [Ctrl+F]</source>
        <translation>Fokus fjärran [Ctrl+F]</translation>
    </message>
    <message>
        <source>Zoom In [UP]</source>
        <translation>Zooma in [UP]</translation>
    </message>
    <message>
        <source>Zoom Out [DOWN]</source>
        <translation>Zooma ut [DOWN]</translation>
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
        <translation>Kameraegenskaper</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Automatisk exponering</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>Målvärde</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Förstärkning</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>Förstärkningsvärde</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>Tidsvärde</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Färgkontroll</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Auto-VB</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>VB med en knapptryckning</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R-förstärkning</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G-förstärkning</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B-förstärkning</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Kameraupplösning</translation>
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
        <translation>Upplösning</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>capillaroscopygallery</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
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
        <translation>Ta bort valda objekt</translation>
    </message>
    <message>
        <source>Exit Gallery</source>
        <translation>Stäng galleri</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Den aktuella undersökningen är signerad,
 därför kan den inte ändras</translation>
    </message>
</context>
<context>
    <name>dxf_form</name>
    <message>
        <source>Form</source>
        <translation>Formulär</translation>
    </message>
    <message>
        <source>Open DXF File</source>
        <translation>Öppna DXF-fil</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Spara alla som PNG</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Spara överlagring som DXF/PNG</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>Live/frys</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Välj </translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>Open Graticule</source>
        <translation>Öppna mätraster</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>Flytta DXF-objekt</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close DXF Editor</source>
        <translation>Stäng DXF-redigeraren</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Bildbehandling</translation>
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
        <translation>Justering</translation>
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
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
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
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd vertikalt</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Svartvitt</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Förbättrad kontrast</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
<context>
    <name>intervaldisplay_form</name>
    <message>
        <source>Time Lapse Video</source>
        <translation>Tidsförloppsvideo</translation>
    </message>
    <message>
        <source>Interval Timer:</source>
        <translation>Intervalltimer:</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Total tid:</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Save Individual Frames:</source>
        <translation>Spara enskilda bilder:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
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
        <translation>Hantering av förstoringar och kalibrering</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Förstoringar:</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Lägg till förstoring</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Ta bort förstoring</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Kalibrera förstoring</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrera</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Återställ kalibrering</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aktuell förstoring:</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>Standardkalibreringen på 1  mm justeras med +0.01 </translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Patient Manager</source>
        <translation>Patienthanteraren</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Databas</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Välj databas</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Skapa databas</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Lägg till databas</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Databasnamn:</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>Patientinformation</translation>
    </message>
    <message>
        <source> New Patient</source>
        <translation> Ny patient</translation>
    </message>
    <message>
        <source>Open Patient</source>
        <translation>Öppna patient</translation>
    </message>
    <message>
        <source>Edit Patient</source>
        <translation>Redigera patient</translation>
    </message>
    <message>
        <source>Delete Patient</source>
        <translation>Ta bort patient</translation>
    </message>
    <message>
        <source>Export Patient Info.</source>
        <translation>Exportera patientinfo.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Rektangeldialog</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>En rektangel ritas. Välj bredd och höjd:</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Bredd (mm/pixlar):</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Höjd (mm/pixlar):</translation>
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
        <translation>Rapport</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Underrubrik</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Företagets/institutets namn och adress,&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;telefon&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>Läkarens namn</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Underskrift</translation>
    </message>
</context>
<context>
    <name>veridanAboutForm</name>
    <message>
        <source>About Veridan Image Viewer</source>
        <translation>Om Veridan Image Viewer</translation>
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
        <translation>Licensavtal</translation>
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
        <translation>Bildbehandling</translation>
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
        <translation>Kamerajusteringar</translation>
    </message>
    <message>
        <source>background:#e7e7e7;</source>
        <translation>background:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exponering</translation>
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
        <translation>Manuell/automatisk ljusstyrka</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Minska exponering</translation>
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
        <translation>Öka exponering</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Frame Stacking</source>
        <translation>Bildstackning</translation>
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
        <translation>Minska gamma</translation>
    </message>
    <message>
        <source>Increase Gamma</source>
        <translation>Öka gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Decrease Sharpness</source>
        <translation>Minska skärpa</translation>
    </message>
    <message>
        <source>Increase Sharpness</source>
        <translation>Öka skärpa</translation>
    </message>
    <message>
        <source>Glare Reduction (GR)</source>
        <translation>Reflexreducering (GR)</translation>
    </message>
    <message>
        <source>Manual/Auto Glare Reduction</source>
        <translation>Manuell/automatisk reflexreducering</translation>
    </message>
    <message>
        <source>HDR Intensity</source>
        <translation>HDR-intensitet</translation>
    </message>
    <message>
        <source>Decrease Intensity</source>
        <translation>Minska intensitet</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</translation>
    </message>
    <message>
        <source>Increase Intensity</source>
        <translation>Öka intensitet</translation>
    </message>
    <message>
        <source>High Dynamic Range (HDR)</source>
        <translation>Högt dynamiskt omfång (HDR)</translation>
    </message>
    <message>
        <source>Manual/Auto HDR</source>
        <translation>Manuell/automatisk HDR</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vitbalans</translation>
    </message>
    <message>
        <source>Manual/Auto WB</source>
        <translation>Manuell/automatisk VB</translation>
    </message>
    <message>
        <source>Decrease WB</source>
        <translation>Minska VB</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>VB</translation>
    </message>
    <message>
        <source>Increase WB</source>
        <translation>Öka VB</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Videojustering</translation>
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
        <translation>Minska kontrast</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Öka kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vänd vertikalt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Användare 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Användare 2</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Förinställning 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Förinställning 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
</context>
</TS>