<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name></name>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioInput</name>
    <message>
        <source>No Audio Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Audio Device detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Audio Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Video [F2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Lapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Averaged Frames [F9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Veridan Camera Detected!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2160p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Infrared Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished">Restablecer</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Bright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Clarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Clarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Preset No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Preset No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Guardar</translation>
    </message>
    <message>
        <source>P1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 6 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 7 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 8 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 9 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 10 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 11 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 12 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 13 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 14 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 15 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Preset 16 for Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>+3 Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+28 Lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+56 Lens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorBasedSegmentationDialog</name>
    <message>
        <source>Color Based Object Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel H Range: 0 - 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel S Range: 0 - 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel V Range: 0 - 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel H Range: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel S Range: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel V Range: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Xml file. XML saved by the &apos;Save Settings&apos; can only be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Image Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on User Presets to save Settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are saved in the User preset!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings can only be saved in User presets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
</context>
<context>
    <name>CustomDialog</name>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished">Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Guardar</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>Show Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>DEZController</name>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be read; its comment was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment could not be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Tessal
Save the image using the Tessal and then put it into report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Examination is Already Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Retry after first closing the excel file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot update data with renamed files!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZDataViewer</name>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current document includes the notes

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Size: 1 mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZDatabase</name>
    <message>
        <source>Another program holds the database file and does not let it go. Close the other program, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database folder %1 cannot be found.
The list of databases starts again with %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Add Empty String as a Database Name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Name cannot start with a space!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Name cannot contain &apos;/&apos;, &apos;\&apos;, &apos;..&apos; or control characters!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database folder not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No current database is chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder is set for this database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database folder does not exist. If it is on an external drive or a server, connect it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database folder is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 is not opened.
Make the folder writable, or move the database to a writable folder and choose that folder for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database file %1 is empty (0 bytes): it is damaged. It is left as it is; restore it from a copy in the folder &quot;backup&quot; beside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database key in %1 does not open this file, or the file is not a database (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database was written by a newer version of VERIDAN (schema %1). This version reads schema %2 and leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database tables cannot be prepared: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database connection is lost with &apos;Error opening database&apos;. The database connection will be established automatically once the connection issue is fixed.

 Possible solutions :
1. If the database is in an external drive, reconnect the drive to your computer and click OK.
2. If the database is on server, check your network connection to server and click OK once the connection issue is addressed.
3. If none of the above resolve the issue, contact Veridan for support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIDAN Database Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZDocument</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Excel Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capillaries data are transferred to this table automatically once the Image is saved [F10]! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data into CSV/Excel File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Data into Existing Excel Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to overwrite the Capillaroscopic Patterns Examination Table with the new data from current picture ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZEditCase</name>
    <message>
        <source>Edit Patient</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZFingerWidgets</name>
    <message>
        <source>Finger R5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger R4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger R3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger R2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger L3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger L4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finger L5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaruzave Position A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaruzave Position B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaruzave Position C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zaruzave Position D</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZMainWindow</name>
    <message>
        <source>Database Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Patient  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not writable. Choose a directory to create new database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not writable! Automatically selected a writable path. New database will be created in the auto selected path if the database is not available with the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart the software to apply all the settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording stays in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording %1 is too large to be stored in the examination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording %1 could not be stored in the examination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound recording could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another place for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sound As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound (*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup of your database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note about the database key cannot be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Databases backup successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These databases could not be backed up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to unfollow?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIDAN Capture Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image could not be saved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZManipulator</name>
    <message>
        <source>Examination: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export images with 1 mm grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not copied: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZNewCase</name>
    <message>
        <source>Database Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a date. Please enter the day, month and year of the date of birth, or 00-00-0000 when it is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZNewPatient</name>
    <message>
        <source>Add Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZNotes</name>
    <message>
        <source>Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes of this examination will be replaced by an empty template.
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZPicturesWidget</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Counting to Exam. Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not exported: a file of the same name exists in the folder, or the file could not be read.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DEZReportDocument</name>
    <message>
        <source>Examination Data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZReportTextEdit</name>
    <message>
        <source>Examination</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DEZSettings</name>
    <message>
        <source>Show/Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capillary Database Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Information for Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Information Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Registration of Counting Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify/Add:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examination Date Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed Name of Physician</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>The key file %1 is missing; the databases in %2 were made with it and cannot be opened until it is restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database key file %1 cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database key in %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseNamePrompt</name>
    <message>
        <source>Create Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DevicePropertiesDialog</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset DXF Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Screen resets position of all the items. Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased. 
Are you sure you want to choose another dxf??</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save DXF file %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open RIZ Izevuvuvi file. DXF drawings are empty!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images must be of same size!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:5px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSlider::groove:vertical{width:5px;border:none;} QSlider::sub-page:vertical{background:rgb(255,255,255);} QSlider::add-page:vertical{background:rgb(10,10,10);} QSlider::handle:vertical{background:#5097b5;width:30px;height:10px;border:2px solid #fafafa;border-radius:0px;margin:0 -12px;} QSlider::handle:vertical:disabled{background:lightgrey;border:none;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Contrast [UP]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Contrast [DOWN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Exposure [RIGHT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Exposure [LEFT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Auto WB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FullVersionMenu</name>
    <message>
        <source>Measurement Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification and Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Image Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Based Object Counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Calibración automática</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Corrección de distorsión</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; of &quot;%2&quot; could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegacyDatabaseConverter</name>
    <message>
        <source>Cannot convert database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2, because %2 already exists.
Both files stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2.
The older file stays as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open database2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encrypted copy of %1 does not hold all of its rows.
The older file stays as it is. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Exit Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowCameraControls</name>
    <message>
        <source>VERIDAN </source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Image View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background:#fafafa;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTreeView{background-color: rgb(231, 231, 231);padding: 0 0px;}
QMenu{selection-background-color:#5097b5;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color: rgb(231, 231, 231);</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton:!checked{background:#5097b5; border-radius:7px;border:1px solid #5097b5;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}
QToolButton:checked{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QToolButton:!hover{background:#5097b5; border-radius:7px;border:1px solid #5097b5;color:white;}
QToolButton:hover{background:#c0c0c0; border-radius:7px;border:1px solid #c0c0c0;color:black;}
QToolButton:pressed{background:#b3b3b3; border-radius:7px;border:1px solid #b3b3b3;color:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> background:#e7e7e7;
border: 2px solid #5097b5;
border-radius:10px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border:0px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid red;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color:white;background:black;border:0px;border-radius:0px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tortuous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid blue;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #00ff00;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #aa0000;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hemorrhage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #ff007f;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avascular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QRadioButton{background:#fafafa;border:5px solid #00ffff;border-radius:13px;padding-left:4px;}
QRadioButton::indicator{width:8px;height:8px;border-radius:4px;border:0px;background:#fafafa;}
QRadioButton::indicator:checked{background:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhance Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VeridanSettings Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">Archivo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
    <message>
        <source>background-color: rgb(171, 168, 168);
color: white;
font: 9pt &quot;Verdana&quot;;
padding-bottom: 10px;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VeridanPixelCalibration Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VeridanPixelCalibration by Given Distance in [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Veridan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ful Imagel Size [F7]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F5]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Patient Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF  Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw an Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free Form Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a Free Form Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw an Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Distance Measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCIe Capture Card Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Capture Card Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for VERIDAN Camera......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barcode reader failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No barcode or datamatrix is found. Zoom in to get higher magnification and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find the template. Contact Veridan support team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Saving Excel File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create an excel file. The image is saved to clipboard for saving the image manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create an excel file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File Removal Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove the excel file due to not enough permissions. Please remove it manually and click ok to create a new file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Barcode Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan the barcode and save the ID to the Excel workbook template
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERIDAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save auto calibration values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset entire zoom range to factory defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a camera for calibration!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress...!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic calibration failed at zoom step %1: no ruler scale of the given distance was found in the picture. No calibration values were saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration is complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No VERIDAN video capture hardware found. Please select Input device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unknown error has occurred. VERIDAN software will be restarted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!
Press Enter or F12 to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens distortion correction is disabled!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on Camera controls first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veridan Preferences Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Lapse Recording is cancelled! Cannot run timelapse for less than 5 frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click: Show Camera Controls Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No VERIDAN Camera!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ)! Check the serial port connection!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the stacked picture!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save a frame of the automated focus stacking! The pass was stopped; the pictures saved before it are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainwindowMeasurements</name>
    <message>
        <source>Camera is uncalibrated! Select your lens magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veridan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the gauge diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManageDEZDatabases</name>
    <message>
        <source>Database Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Selected Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%p%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Database attached to the Software is: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
    <message>
        <source>No Database attached to the software!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Database is: &lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Database Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database with the same name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DatabaseFile (*.dbb2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only database files (*.dbb2) can be added!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the last database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove active database. Please close the patient and try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to remove &lt;b&gt;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;&lt;/b&gt; Database permanently?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Database Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables of %1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database &apos;%1&apos; cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete last database!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy/move databases with same name and destination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy/move open cases!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while the files are being copied..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot copy case! A case with same id already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient could not be copied from %1 to %2:
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The patient could not be deleted from %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Failed for Case </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database key does not open this file, or it is no database (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapiMail</name>
    <message>
        <source>Something has prevented Email to open. Check your default mail settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments cannot be added! Files are larger than 25MB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVCGUI</name>
    <message>
        <source>NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXAMINATIONS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Show Gallery </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Export Patient File </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> New Patient </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Backup Database </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Image Saved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File with same name already exists! choose a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment could not be stored in %1; the picture is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File Save Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDXFCalibratedPolygon</name>
    <message>
        <source>FL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDXFCircleItem</name>
    <message>
        <source>Diameter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsEllipseItem</name>
    <message>
        <source>Ellipse:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsRectItem</name>
    <message>
        <source>Rectangle:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineItem</name>
    <message>
        <source>Line: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select Your Language:</source>
        <translation>Seleccione su idioma:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>QtDxfPrompts</name>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>First page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Results
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Properties:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Follow Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send as Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or &quot;\&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanAdjustableLine</name>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanAngleItem</name>
    <message>
        <source>α</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanCalibrationLineItem</name>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanCircleItem</name>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanColorCounting</name>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanCurveItem</name>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Cerrar</translation>
    </message>
</context>
<context>
    <name>VeridanFontColorDialog</name>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>VeridanFreeFormItem</name>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanFreeLineItem</name>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanGaugeItem</name>
    <message>
        <source>Gauge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauge </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanLineItem</name>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanMainWindow</name>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a color by selecting on the object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About VERIDAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit VERIDAN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 1 [3]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 2 [4]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 1 [1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 2 [2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are saved in User presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are saved in User presets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 30 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;VERIDAN is licensed, not sold. You may install and use it on the computers of your organisation for inspecting and measuring pictures.&lt;/p&gt;&lt;p&gt;The software is provided as is, without any warranty. Measurements depend on the calibration in use; check them before relying on them.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.tiff *.bmp *.tif *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera is uncalibrated! Select your lens magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder name cannot contain &quot;/&quot; or be &quot;.&quot; or &quot;..&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; already exists. Choose a different folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; and all its contents?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varifocal Lens WD=7mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varifocal Lens WD=50mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varifocal Lens WD=100mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varifocal Lens WD=225mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the magnification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in VERIDAN
Save the image using the Veridan Software and then put it into report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veridan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examination Image Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to live video to capture!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos; already exist in the current directory. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to live video to save averaged frames!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start the printer program. Select a default printer in the PC settings and restart the computer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image size is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a readable picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large to be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a rectangle by dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program restarts to show the new language.
Do you want to save the measurements first?</source>
        <translation>El programa se reiniciará para mostrar el nuevo idioma.
¿Desea guardar antes las mediciones?</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsHandler</name>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stddev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsSegment</name>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanMessageBox</name>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanMultipleLineItem</name>
    <message>
        <source>MD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanPolygonItem</name>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanSceneHandler</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanSettings</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Of Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Warning Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Image Properties To Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image/Video name prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>VERIDAN Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords doesn&apos;t match!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GB Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Live Measurements Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanSimpleLineItem</name>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeridanVideoView</name>
    <message>
        <source>The video recording was not started: the camera delivers %1 frames per second, at least %2 are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video recording was not started: the video file could not be created for %1 x %2 frames.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>autocalibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move dashed reference line over scales,
enter scale distance and press ok!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto calibrate zoom range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper zoom limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>cameracontrols</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iris Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Exposure Time [RIGHT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Exposure Time [LEFT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Shutter Speed [S]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Shutter Speed [Ctrl+S]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Iris [RIGHT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Iris [LEFT]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Near [F]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Far [Ctrl+F]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In [UP]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out [DOWN]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>capillaroscopecameraproperties</name>
    <message>
        <source>Camera Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;} QGroupBox::title {subcontrol-origin: margin; subcontrol-position: top left; background-color:#e7e7e7;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2592x1944</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2000x1500</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1920x1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1600x1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>640x480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
</context>
<context>
    <name>capillaroscopygallery</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
R5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
R4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
R3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
R2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
L3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
L4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
L5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dxf_form</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open DXF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Graticule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close DXF Editor</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QGroupBox {background-color:#e7e7e7;border:1px solid #fafafa;border-radius: 5px;margin-top:1ex;}
QGroupBox::title{ subcontrol-origin: margin;subcontrol-position: top left;padding:0 3px; background-color:#e7e7e7;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton:!hover{background:#5097b5; border-radius:3px;border:0px solid #5097b5;color:white;}
 QPushButton:hover{ background:#c0c0c0; border-radius:3px;border:0px solid #c0c0c0;color:black;}
  QPushButton:pressed{ background:#b3b3b3; border-radius:3px;border:0px solid #b3b3b3;color:black;}
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished">Restablecer</translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QCheckBox{spacing:2px;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
</context>
<context>
    <name>intervaldisplay_form</name>
    <message>
        <source>Time Lapse Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Timer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Individual Frames:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
</context>
<context>
    <name>magnificationDialog</name>
    <message>
        <source>Magnifications and Calibration Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished">Restablecer</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Patient Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> New Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Patient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Patient Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished">Cerrar</translation>
    </message>
</context>
<context>
    <name>rectangleDialog</name>
    <message>
        <source>Rectangle Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
</context>
<context>
    <name>report</name>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Calibri&apos;; font-size:9pt; font-weight:400; font-style:italic;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Company/institute name and address,&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;telephone&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veridanAboutForm</name>
    <message>
        <source>About Veridan Image Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BILD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QGroupBox{background-color:#e7e7e7;border:1px solid #fafafa;border-radius:5px;margin-top:1ex;} QGroupBox::title{subcontrol-origin:margin;subcontrol-position:top left;padding:0 3px;background-color:#e7e7e7;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background:#e7e7e7;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:5px;border:none;} QSlider::sub-page:horizontal{background:rgb(0,0,0);} QSlider::add-page:horizontal{background:rgb(255,255,255);} QSlider::handle:horizontal{background:#5097b5;width:10px;height:30px;border:2px solid #fafafa;border-radius:0px;margin:-12px 0;} QSlider::sub-page:horizontal:disabled{background:lightgrey;} QSlider::add-page:horizontal:disabled{background:lightgrey;} QSlider::handle:horizontal:disabled{background:lightgrey;border:none;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Stacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glare Reduction (GR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual/Auto Glare Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Dynamic Range (HDR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual/Auto HDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual/Auto WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase WB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished">Restablecer</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished">Guardar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished">Ayuda</translation>
    </message>
</context>
</TS>
