<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AudioInput</name>
    <message>
        <source>No Audio Device</source>
        <translation>Sin dispositivo de audio</translation>
    </message>
    <message>
        <source>No Audio Device detected!</source>
        <translation>¡No se ha detectado ningún dispositivo de audio!</translation>
    </message>
    <message>
        <source>Choose Audio Input</source>
        <translation>Elegir entrada de audio</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Detección óptica de bordes</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Reproducir/Pausa [Space]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Grabar audio [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F2]</source>
        <translation>Grabar vídeo [F2]</translation>
    </message>
    <message>
        <source>Time Lapse</source>
        <translation>Time-lapse</translation>
    </message>
    <message>
        <source>Save Averaged Frames [F9]</source>
        <translation>Guardar fotogramas promediados [F9]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Capturar imagen [F11]</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Guardar como copia [F8]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Guardar imagen [F10]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Control de cámara</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Configuración de cámara</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Seleccionar cámara</translation>
    </message>
    <message>
        <source>No Veridan Camera Detected!!</source>
        <translation>¡¡No se ha detectado ninguna cámara Veridan!!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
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
        <translation>Distancia de trabajo</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>El valor predeterminado es 230mm. ¡Consulte la ayuda para más información!</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Objetivo macro</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Cambiar objetivo</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Sin objetivo</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>Lente +1</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>Lente +2</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Lente +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Lente +5</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Tamaño de pantalla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;El tamaño de pantalla predeterminado es de 24 pulgadas. ¡Consulte la ayuda para más información!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Óptica</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Autoenfoque</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>APAGADO</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Activar/desactivar autoenfoque</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ENCENDIDO</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Aumentar enfoque</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Disminuir enfoque</translation>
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
        <translation>Reducir zoom</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Cerrar diafragma</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Abrir diafragma</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Frío</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Cálido</translation>
    </message>
    <message>
        <source>Set WB</source>
        <translation>Ajustar BB</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Voltear H</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Voltear V</translation>
    </message>
    <message>
        <source>Enable/Disable Infrared Mode</source>
        <translation>Activar/desactivar modo infrarrojo</translation>
    </message>
    <message>
        <source>NIR Mode</source>
        <translation>Modo NIR</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Reset Lens</source>
        <translation>Restablecer objetivo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Auto Bright.</source>
        <translation>Brillo auto</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Brillo automático</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Activar/desactivar brillo automático</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Expos.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Disminuir exposición</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Aumentar exposición</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Disminuir obturador</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Aumentar obturador</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Disminuir ganancia</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Aumentar ganancia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Disminuir contraste</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Aumentar contraste</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Claridad</translation>
    </message>
    <message>
        <source>Decrease Clarity</source>
        <translation>Disminuir claridad</translation>
    </message>
    <message>
        <source>Increase Clarity</source>
        <translation>Aumentar claridad</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Preset No.</source>
        <translation>N.º de preajuste</translation>
    </message>
    <message>
        <source>Decrease Preset No.</source>
        <translation>Disminuir n.º de preajuste</translation>
    </message>
    <message>
        <source>Increase Preset No.</source>
        <translation>Aumentar n.º de preajuste</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 1 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 2 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 3 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 4 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 5 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 6 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 6 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 7 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 7 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 8 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 8 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 9 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 9 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 10 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 10 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 11 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 11 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 12 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 12 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P13</source>
        <translation>P13</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 13 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 13 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P14</source>
        <translation>P14</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 14 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 14 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P15</source>
        <translation>P15</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 15 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 15 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>P16</source>
        <translation>P16</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 16 for Focus Stacking</source>
        <translation>Activar/desactivar el preajuste 16 para el apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Ocultar controles de cámara</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Desconectar cámara</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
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
        <translation>Lente +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Lente +5</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>Lente +10</translation>
    </message>
    <message>
        <source>+28 Lens</source>
        <translation>Lente +28</translation>
    </message>
    <message>
        <source>+56 Lens</source>
        <translation>Lente +56</translation>
    </message>
</context>
<context>
    <name>CameraSession</name>
    <message>
        <source>Locked: the camera controls are protected by a password</source>
        <translation>Bloqueado: los controles de la cámara están protegidos por una contraseña</translation>
    </message>
</context>
<context>
    <name>ColorBasedSegmentationDialog</name>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Recuento de objetos por color</translation>
    </message>
    <message>
        <source>Channel H Range: 0 - 255</source>
        <translation>Rango del canal H: 0 - 255</translation>
    </message>
    <message>
        <source>Channel S Range: 0 - 255</source>
        <translation>Rango del canal S: 0 - 255</translation>
    </message>
    <message>
        <source>Channel V Range: 0 - 255</source>
        <translation>Rango del canal V: 0 - 255</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): 0</source>
        <translation>Área de blob (elija un valor mayor para objetos grandes): 0</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: 0</source>
        <translation>Área mínima de objeto a considerar: 0</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): %1</source>
        <translation>Área de blob (elija un valor mayor para objetos grandes): %1</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: %1</source>
        <translation>Área mínima de objeto a considerar: %1</translation>
    </message>
    <message>
        <source>Channel H Range: %1</source>
        <translation>Rango del canal H: %1</translation>
    </message>
    <message>
        <source>Channel S Range: %1</source>
        <translation>Rango del canal S: %1</translation>
    </message>
    <message>
        <source>Channel V Range: %1</source>
        <translation>Rango del canal V: %1</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Archivos XML (*.xml)</translation>
    </message>
    <message>
        <source>The settings could not be saved to "%1": %2</source>
        <translation>No se pudo guardar la configuración en «%1»: %2</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened: %2</source>
        <translation>No se puede abrir el archivo «%1»: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid Xml file. XML saved by the 'Save Settings' can only be loaded.</source>
        <translation>Archivo XML no válido. Solo se pueden cargar archivos XML guardados con «Guardar configuración».</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Image Adjustment</source>
        <translation>Ajuste de imagen</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Ajuste de vídeo</translation>
    </message>
    <message>
        <source>Click on User Presets to save Settings!</source>
        <translation>¡Haga clic en un preajuste de usuario para guardar la configuración!</translation>
    </message>
    <message>
        <source>Settings are saved in the User preset!</source>
        <translation>¡La configuración se ha guardado en el preajuste de usuario!</translation>
    </message>
    <message>
        <source>Settings can only be saved in User presets!</source>
        <translation>¡La configuración solo se puede guardar en preajustes de usuario!</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Nivel objetivo</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Expo.</source>
        <translation>Expos.</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Contraseña de los controles de cámara</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Establecer contraseña de los controles de cámara:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Repetir contraseña:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Recuento</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CustomDialog</name>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>Show Background</source>
        <translation>Mostrar fondo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DEZCaseGUI</name>
    <message>
        <source>The database is open read-only: its folder cannot be written.</source>
        <translation>La base de datos está abierta en modo de solo lectura: su carpeta no admite escritura.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (solo lectura)</translation>
    </message>
</context>
<context>
    <name>DEZController</name>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>La exploración actual está firmada;
 por tanto, la imagen no se guardará en la base de datos.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>La exploración actual está firmada;
 por tanto, no se puede modificar</translation>
    </message>
    <message>
        <source>The picture could not be read; its comment was not changed.</source>
        <translation>No se pudo leer la imagen; su comentario no se ha modificado.</translation>
    </message>
    <message>
        <source>The comment could not be stored.</source>
        <translation>No se pudo guardar el comentario.</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Tessal
Save the image using the Tessal and then put it into report</source>
        <translation>La imagen no se puede añadir a un informe porque no se guardó en Tessal
Guarde la imagen con Tessal y después insértela en el informe</translation>
    </message>
    <message>
        <source>New Examination is Already Added</source>
        <translation>La nueva exploración ya se ha añadido</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>No se puede eliminar la última exploración</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Eliminar exploración</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>¿Está seguro de que desea eliminar la exploración actual</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>de forma permanente?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>No se pudo eliminar la exploración.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Exportar como</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exportar Excel como</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Archivo de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>¡Error de exportación!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Retry after first closing the excel file!</source>
        <translation>¡Error al exportar la hoja de Excel! ¡Cierre primero el archivo de Excel y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>Datos capilares VERIDAN</translation>
    </message>
    <message>
        <source>Cannot update data with renamed files!</source>
        <translation>¡No se pueden actualizar los datos con archivos renombrados!</translation>
    </message>
</context>
<context>
    <name>DEZDataViewer</name>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>Nombre en letra de imprenta:</translation>
    </message>
    <message>
        <source>Current document includes the notes

</source>
        <translation>El documento actual incluye las notas

</translation>
    </message>
    <message>
        <source>Grid Size: 1 mm</source>
        <translation>Tamaño de cuadrícula: 1 mm</translation>
    </message>
</context>
<context>
    <name>DEZDatabase</name>
    <message>
        <source>Another program holds the database file and does not let it go. Close the other program, then try again.</source>
        <translation>Otro programa mantiene bloqueado el archivo de la base de datos. Cierre el otro programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The database folder %1 cannot be found.
The list of databases starts again with %2 in %3.</source>
        <translation>No se encuentra la carpeta de base de datos %1.
La lista de bases de datos comienza de nuevo con %2 en %3.</translation>
    </message>
    <message>
        <source>Cannot Add Empty String as a Database Name!</source>
        <translation>¡El nombre de la base de datos no puede estar vacío!</translation>
    </message>
    <message>
        <source>Database Name cannot start with a space!</source>
        <translation>¡El nombre de la base de datos no puede empezar por un espacio!</translation>
    </message>
    <message>
        <source>Database Name cannot contain '/', '\', '..' or control characters!</source>
        <translation>¡El nombre de la base de datos no puede contener '/', '\', '..' ni caracteres de control!</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>No se puede establecer una conexión con la base de datos.
Haga clic en Cancelar para salir.</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>No se puede abrir la base de datos</translation>
    </message>
    <message>
        <source>Database folder not found</source>
        <translation>No se encuentra la carpeta de la base de datos</translation>
    </message>
    <message>
        <source>No current database is chosen.</source>
        <translation>No se ha elegido ninguna base de datos actual.</translation>
    </message>
    <message>
        <source>No folder is set for this database.</source>
        <translation>No hay ninguna carpeta definida para esta base de datos.</translation>
    </message>
    <message>
        <source>The database folder does not exist. If it is on an external drive or a server, connect it and try again.</source>
        <translation>La carpeta de la base de datos no existe. Si está en una unidad externa o en un servidor, conéctela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Database folder is not writable</source>
        <translation>La carpeta de la base de datos no admite escritura</translation>
    </message>
    <message>
        <source>The database file %1 is empty (0 bytes): it is damaged. It is left as it is; restore it from a copy in the folder "backup" beside it.</source>
        <translation>El archivo de base de datos %1 está vacío (0 bytes): está dañado. Se deja tal como está; restáurelo a partir de una copia de la carpeta «backup» situada junto a él.</translation>
    </message>
    <message>
        <source>The database key in %1 does not open this file, or the file is not a database (%2).</source>
        <translation>La clave de base de datos de %1 no abre este archivo, o el archivo no es una base de datos (%2).</translation>
    </message>
    <message>
        <source>The database was written by a newer version of VERIDAN (schema %1). This version reads schema %2 and leaves the file as it is.</source>
        <translation>La base de datos fue escrita por una versión más reciente de VERIDAN (esquema %1). Esta versión lee el esquema %2 y deja el archivo tal como está.</translation>
    </message>
    <message>
        <source>The database tables cannot be prepared: %1</source>
        <translation>No se pueden preparar las tablas de la base de datos: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Número de ID</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Database connection is lost with 'Error opening database'. The database connection will be established automatically once the connection issue is fixed.

 Possible solutions :
1. If the database is in an external drive, reconnect the drive to your computer and click OK.
2. If the database is on server, check your network connection to server and click OK once the connection issue is addressed.
3. If none of the above resolve the issue, contact Veridan for support.</source>
        <translation>Se ha perdido la conexión con la base de datos («Error opening database»). La conexión se restablecerá automáticamente en cuanto se resuelva el problema de conexión.

 Posibles soluciones:
1. Si la base de datos está en una unidad externa, vuelva a conectar la unidad al ordenador y haga clic en Aceptar.
2. Si la base de datos está en un servidor, compruebe la conexión de red con el servidor y haga clic en Aceptar cuando se haya resuelto el problema.
3. Si nada de lo anterior resuelve el problema, póngase en contacto con el soporte de Veridan.</translation>
    </message>
    <message>
        <source>VERIDAN Database Error</source>
        <translation>Error de base de datos de VERIDAN</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be changed there.
Open it read-only (nothing can be added or changed), or choose a writable folder: the database is copied there and used from there on.</source>
        <translation>La carpeta de bases de datos %1 no admite escritura, por lo que la base de datos %2 no se puede modificar allí.
Ábrala en modo de solo lectura (no se podrá añadir ni cambiar nada) o elija una carpeta con permiso de escritura: la base de datos se copiará allí y se usará desde allí.</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be created there.
Choose a writable folder for it.</source>
        <translation>La carpeta de bases de datos %1 no admite escritura, por lo que la base de datos %2 no se puede crear allí.
Elija una carpeta con permiso de escritura para ella.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable either; the database %2 is not opened.</source>
        <translation>La carpeta %1 tampoco admite escritura; la base de datos %2 no se abre.</translation>
    </message>
    <message>
        <source>Cannot copy database</source>
        <translation>No se puede copiar la base de datos</translation>
    </message>
    <message>
        <source>The database %1 could not be copied to %2: %3. It is not opened.</source>
        <translation>No se pudo copiar la base de datos %1 en %2: %3. No se abre.</translation>
    </message>
    <message>
        <source>The database %1 has schema %2; this version reads schema %3 and cannot change the file in a folder that is not writable.</source>
        <translation>La base de datos %1 tiene el esquema %2; esta versión lee el esquema %3 y no puede modificar el archivo en una carpeta sin permiso de escritura.</translation>
    </message>
</context>
<context>
    <name>DEZDocument</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export Excel Sheet</source>
        <translation>Exportar hoja de Excel</translation>
    </message>
    <message>
        <source>Capillaries data are transferred to this table automatically once the Image is saved [F10]! </source>
        <translation>¡Los datos capilares se transfieren automáticamente a esta tabla en cuanto se guarda la imagen [F10]! </translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Tabla de exploración de patrones capilaroscópicos</translation>
    </message>
    <message>
        <source>Export Data into CSV/Excel File</source>
        <translation>Exportar datos a archivo CSV/Excel</translation>
    </message>
    <message>
        <source>Export Data into Existing Excel Sheet</source>
        <translation>Exportar datos a una hoja de Excel existente</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>Datos capilares VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to overwrite the Capillaroscopic Patterns Examination Table with the new data from current picture ?</source>
        <translation>¿Desea sobrescribir la tabla de exploración de patrones capilaroscópicos con los nuevos datos de la imagen actual?</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>¡Error de exportación!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>¡Error al exportar la hoja de Excel! ¡Probablemente Excel no está instalado!
 ¿Desea exportar como CSV?</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Seleccionar hoja de Excel existente</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Archivo de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!</source>
        <translation>¡Error al exportar la hoja de Excel! ¡Probablemente Excel no está instalado!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exportar Excel como</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>¡Error al exportar la hoja de Excel! ¡No se puede escribir mientras la hoja de Excel está abierta!</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>¡Error al exportar la hoja CSV!</translation>
    </message>
</context>
<context>
    <name>DEZEditCase</name>
    <message>
        <source>Edit Patient</source>
        <translation>Editar paciente</translation>
    </message>
</context>
<context>
    <name>DEZFingerWidgets</name>
    <message>
        <source>Finger R5</source>
        <translation>Dedo R5</translation>
    </message>
    <message>
        <source>Finger R4</source>
        <translation>Dedo R4</translation>
    </message>
    <message>
        <source>Finger R3</source>
        <translation>Dedo R3</translation>
    </message>
    <message>
        <source>Finger R2</source>
        <translation>Dedo R2</translation>
    </message>
    <message>
        <source>Finger L2</source>
        <translation>Dedo L2</translation>
    </message>
    <message>
        <source>Finger L3</source>
        <translation>Dedo L3</translation>
    </message>
    <message>
        <source>Finger L4</source>
        <translation>Dedo L4</translation>
    </message>
    <message>
        <source>Finger L5</source>
        <translation>Dedo L5</translation>
    </message>
    <message>
        <source>Zaruzave Position A</source>
        <translation>Posición Zaruzave A</translation>
    </message>
    <message>
        <source>Zaruzave Position B</source>
        <translation>Posición Zaruzave B</translation>
    </message>
    <message>
        <source>Zaruzave Position C</source>
        <translation>Posición Zaruzave C</translation>
    </message>
    <message>
        <source>Zaruzave Position D</source>
        <translation>Posición Zaruzave D</translation>
    </message>
</context>
<context>
    <name>DEZManipulator</name>
    <message>
        <source>Examination: </source>
        <translation>Exploración: </translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Exportar directorio del caso</translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>La exportación de una exploración puede tardar varios minutos.
Número de archivos que se escribirán: </translation>
    </message>
    <message>
        <source> files</source>
        <translation> archivos</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>No hay archivos para exportar</translation>
    </message>
    <message>
        <source>Export images with 1 mm grid</source>
        <translation>Exportar imágenes con cuadrícula de 1 mm</translation>
    </message>
    <message>
        <source>Export Case</source>
        <translation>Exportar caso</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>El caso se ha exportado a la ubicación actual: </translation>
    </message>
    <message>
        <source>Files not copied: %1</source>
        <translation>Archivos no copiados: %1</translation>
    </message>
    <message>
        <source>Exporting the case...</source>
        <translation>Exportando el caso...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The export was cancelled; no file of it was kept.</source>
        <translation>La exportación se canceló; no se conservó ningún archivo de ella.</translation>
    </message>
</context>
<context>
    <name>DEZNewCase</name>
    <message>
        <source>Database Name:</source>
        <translation>Nombre de la base de datos:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Número de ID:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a date. Please enter the day, month and year of the date of birth, or 00-00-0000 when it is not known.</source>
        <translation>%1-%2-%3 no es una fecha válida. Introduzca el día, el mes y el año de la fecha de nacimiento, o 00-00-0000 si no se conoce.</translation>
    </message>
</context>
<context>
    <name>DEZNewPatient</name>
    <message>
        <source>Add Patient</source>
        <translation>Añadir paciente</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Nuevo paciente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Todos los campos son obligatorios</translation>
    </message>
</context>
<context>
    <name>DEZNotes</name>
    <message>
        <source>Sign</source>
        <translation>Firmar</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>Nombre del médico en letra de imprenta</translation>
    </message>
    <message>
        <source>Add to the Report</source>
        <translation>Añadir al informe</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Firmar exploración</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>¿Está seguro de que desea firmar y bloquear la exploración?</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>La exploración actual está firmada; por tanto, ¡no se puede modificar!</translation>
    </message>
    <message>
        <source>The notes of this examination will be replaced by an empty template.
Do you want to continue?</source>
        <translation>Las notas de esta exploración se sustituirán por una plantilla vacía.
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nombre de plantilla</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Introduzca un nombre para la plantilla.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Ya existe una plantilla con este nombre.
Introduzca otro nombre</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Eliminación de una plantilla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>¿Está seguro de que desea eliminar la plantilla actual?</translation>
    </message>
</context>
<context>
    <name>DEZPicturesWidget</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>La exploración actual está firmada;
 por tanto, no se puede modificar</translation>
    </message>
    <message>
        <source>Add Counting to Exam. Table</source>
        <translation>Añadir recuento a tabla de expl.</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Exportar directorio del caso</translation>
    </message>
    <message>
        <source>Export Files</source>
        <translation>Exportar archivos</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not exported: a file of the same name exists in the folder, or the file could not be read.</source>
        <translation>
            <numerusform>No se ha exportado %n archivo: ya existe un archivo con el mismo nombre en la carpeta o no se pudo leer el archivo.</numerusform>
            <numerusform>No se han exportado %n archivos: ya existe un archivo con el mismo nombre en la carpeta o no se pudo leer el archivo.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DEZReportDocument</name>
    <message>
        <source>Examination Data</source>
        <translation>Datos de la exploración</translation>
    </message>
</context>
<context>
    <name>DEZReportTextEdit</name>
    <message>
        <source>Examination</source>
        <translation>Exploración</translation>
    </message>
</context>
<context>
    <name>DEZSettings</name>
    <message>
        <source>Show/Hide</source>
        <translation>Mostrar/Ocultar</translation>
    </message>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Preferencias de la base de datos capilar</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Preferencias capilares</translation>
    </message>
    <message>
        <source>Additional Information for Patient</source>
        <translation>Información adicional del paciente</translation>
    </message>
    <message>
        <source>Notes Titles</source>
        <translation>Títulos de las notas</translation>
    </message>
    <message>
        <source>Patient Information Fields</source>
        <translation>Campos de información del paciente</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Elegir ruta</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Ruta de la base de datos:</translation>
    </message>
    <message>
        <source>Auto Registration of Counting Data</source>
        <translation>Registro automático de los datos de recuento</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Modify/Add:</source>
        <translation>Modificar/Añadir:</translation>
    </message>
    <message>
        <source>Examination Date Format:</source>
        <translation>Formato de fecha de la exploración:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Modificar:</translation>
    </message>
    <message>
        <source>Printed Name of Physician</source>
        <translation>Nombre del médico en letra de imprenta</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Fuente y color</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Cambiar texto</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Mostrar/ocultar texto</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Grosor del dibujo</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Valor de grosor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Reescalar</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Valor de escala</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>Umbralización DXF</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Umbralización automática</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Umbralización manual</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Intensidad del filtro</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Valor de píxel del umbral inferior</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Valor de píxel del umbral superior</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>The key file %1 is missing; the databases in %2 were made with it and cannot be opened until it is restored.</source>
        <translation>Falta el archivo de clave %1; las bases de datos de %2 se crearon con él y no se pueden abrir hasta que se restaure.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be read.</source>
        <translation>No se puede leer el archivo de clave de base de datos %1.</translation>
    </message>
    <message>
        <source>The database key in %1 is empty.</source>
        <translation>La clave de base de datos de %1 está vacía.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be created.</source>
        <translation>No se puede crear el archivo de clave de base de datos %1.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo de clave de base de datos %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseNamePrompt</name>
    <message>
        <source>Create Database</source>
        <translation>Crear base de datos</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Nombre de la base de datos:</translation>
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
        <translation>Texto de anotación</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Introduzca el texto de anotación: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Tamaño de píxel calibrado: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Reset DXF Scale</source>
        <translation>Restablecer escala DXF</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Dibujar línea</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Dibujar círculo</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Dibujar polígono</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Dibujar anotación</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dibujar rectángulo</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Dibujar elipse</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Seguimiento del aumento</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Detección óptica de bordes</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles de cámara</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>¡Seleccione un archivo DXF para activar los dibujos!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Advertencia!</translation>
    </message>
    <message>
        <source>Fit to Screen resets position of all the items. Are you sure you want to continue?</source>
        <translation>«Ajustar a la pantalla» restablece la posición de todos los elementos. ¿Está seguro de que desea continuar?</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>¡Borrar todo!</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>¡Se borrarán los dibujos! ¿Está seguro de que desea continuar?</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased. 
Are you sure you want to choose another dxf??</source>
        <translation>Se borrarán todos los dibujos no guardados. 
¿Está seguro de que desea elegir otro DXF??</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>Elegir archivo DXF</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Archivo vectorial (*.dxf)</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>¡Error de lectura!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>¡No se pudo abrir el archivo actual!</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>Archivo DXF</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>Error al guardar el archivo DXF. ¡Los dibujos DXF están vacíos!</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>Guardar archivo DXF</translation>
    </message>
    <message>
        <source>Failed to save DXF file %1!</source>
        <translation>¡Error al guardar el archivo DXF %1!</translation>
    </message>
    <message>
        <source>Failed to save %1!</source>
        <translation>¡Error al guardar %1!</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>Error al guardar el archivo DXF como imagen. ¡Los dibujos DXF están vacíos!</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>¡Imagen guardada!</translation>
    </message>
    <message>
        <source>Failed to open RIZ Izevuvuvi file. DXF drawings are empty!</source>
        <translation>Error al abrir el archivo RIZ Izevuvuvi. ¡Los dibujos DXF están vacíos!</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Apilamiento de enfoque manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Apilamiento de enfoque automático</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Quitar todas las imágenes</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Elegir imágenes de la carpeta</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Apilamiento de enfoque mejorado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>¡Se puede añadir un máximo de 40 imágenes!</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>¡Solo se permiten imágenes en color!</translation>
    </message>
    <message>
        <source>Images must be of same size!</source>
        <translation>¡Las imágenes deben tener el mismo tamaño!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Todos los archivos (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>¡¡Solo se guardan las 40 primeras imágenes!!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Procesando....</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>¡¡Seleccione un mínimo de 2 imágenes!!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Error de procesamiento. ¡¡Compruebe las imágenes!!</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Increase Contrast [UP]</source>
        <translation>Aumentar contraste [UP]</translation>
    </message>
    <message>
        <source>Decrease Contrast [DOWN]</source>
        <translation>Disminuir contraste [DOWN]</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Increase Brightness</source>
        <translation>Aumentar brillo</translation>
    </message>
    <message>
        <source>Decrease Brightness</source>
        <translation>Disminuir brillo</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Expos.</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Activar/desactivar exposición automática</translation>
    </message>
    <message>
        <source>Increase Exposure [RIGHT]</source>
        <translation>Aumentar exposición [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Exposure [LEFT]</source>
        <translation>Disminuir exposición [LEFT]</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Enable/Disable Auto WB</source>
        <translation>Activar/desactivar BB automático</translation>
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
        <translation>Menú de medición</translation>
    </message>
    <message>
        <source>Magnification and Calibration</source>
        <translation>Aumento y calibración</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Menú de superposición</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Anotación y recuento</translation>
    </message>
    <message>
        <source>Compare Image Menu</source>
        <translation>Menú de comparación de imágenes</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles de cámara</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Calibraciones predefinidas</translation>
    </message>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Recuento de objetos por color</translation>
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
        <translation>GaugeDialog</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Galga</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Introduzca el texto de anotación: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help page "%1" of "%2" could not be found.</source>
        <translation>No se encuentra la página de ayuda «%1» de «%2».</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Escriba aquí sus comentarios.</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Propiedades de la imagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Ventana de comparación</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>Ajustar a la vista</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Vista completa</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Desplazamiento lateral</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Restablecer rotación</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Restablecer escala</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Restablecer opacidad</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>¡No hay suficientes imágenes para unirlas!</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>¡No se encontró similitud entre las imágenes!</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Unión de imágenes</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Guardar copia como</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Imágenes (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Imágenes (*.jpg *.jpeg *.JPEG *.JPG);;Imágenes (*.bmp *.BMP);;Imágenes (*.tif *.tiff *.TIF *.TIFF);;Imágenes (*.png *.PNG)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>No se pudo guardar la imagen como %1:
%2</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>¡Origen incorrecto!</translation>
    </message>
</context>
<context>
    <name>LegacyDatabaseConverter</name>
    <message>
        <source>Cannot convert database</source>
        <translation>No se puede convertir la base de datos</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2, because %2 already exists.
Both files stay as they are.</source>
        <translation>%1 no se puede convertir en %2 porque %2 ya existe.
Ambos archivos se mantienen sin cambios.</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>No se puede crear la base de datos</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2.
The older file stays as it is.</source>
        <translation>%1 no se puede convertir en %2.
El archivo antiguo se mantiene sin cambios.</translation>
    </message>
    <message>
        <source>Cannot open database2</source>
        <translation>No se puede abrir la base de datos 2</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>No se puede establecer una conexión con la base de datos.
Haga clic en Cancelar para salir.</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>No se puede exportar la base de datos</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>No se puede desvincular la base de datos</translation>
    </message>
    <message>
        <source>The encrypted copy of %1 does not hold all of its rows.
The older file stays as it is. %2</source>
        <translation>La copia cifrada de %1 no contiene todas sus filas.
El archivo antiguo se mantiene sin cambios. %2</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Exit Compare Window</source>
        <translation>Salir de la ventana de comparación</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Sincronizar vista</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Ventana de comparación en vivo</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>¡La imagen de referencia tiene un formato distinto al de la imagen en vivo! 
La imagen de referencia se escalará. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Origen incorrecto</translation>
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
        <translation>Seleccionar un elemento</translation>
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
        <translation>Cambiar vista de imagen</translation>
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
        <translation> Abrir gestor de pacientes </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Abrir gestor de bases de datos </translation>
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
        <translation>Mediciones</translation>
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
        <translation>Dibujar galga</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Dibujar rectángulo</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>Dibujar cuadrícula</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Establecer aumento</translation>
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
        <translation>Tortuoso</translation>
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
        <translation>Dilatado</translation>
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
        <translation>Gigante</translation>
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
        <translation>Hemorragia</translation>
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
        <translation>Avascular</translation>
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
        <translation>Ajustar contraste</translation>
    </message>
    <message>
        <source>Enhance Contrast</source>
        <translation>Realzar contraste</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Configuración del dispositivo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>VeridanSettings Settings</source>
        <translation>Configuración de Veridan</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Aumentos</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Distancias</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Ayuda rápida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Propiedades del dispositivo</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Resolución del dispositivo</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Mostrar imagen en vivo</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Reproducir/Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration Magnification</source>
        <translation>Calibración de píxeles por aumento</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration by Given Distance in [mm]</source>
        <translation>Calibración de píxeles por distancia conocida en [mm]</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Medir una distancia</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Radio por 3 puntos</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Medir un círculo por 3 puntos</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Ángulo de 2 líneas</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Medir un ángulo dibujando dos líneas</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Forma libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Medir un área de forma libre</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Ángulo por 3 puntos</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Medir un ángulo por 3 puntos</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Círculo por radio</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Medir un círculo por su radio</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Guardar imagen con mediciones, anotaciones, etc. [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Rehacer el último elemento deshecho [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Deshacer el último elemento [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Borrar todos los elementos [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Mostrar tabla</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contar</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Contar objetos</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>Mostrar cruz reticular</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Línea de anotación</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Anotación con línea</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Mostrar regla</translation>
    </message>
    <message>
        <source>Exit Veridan</source>
        <translation>Salir de Veridan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Longitud de curva</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Medir una curva de forma libre</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Información de la imagen</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Mostrar información de la imagen</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Acercar [F4]</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Alejar [F3]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Capturar imagen [F11]</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Seleccionar carpeta de trabajo</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Tamaño completo de imagen</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F7]</source>
        <translation>Tamaño completo de imagen [F7]</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Ocultar árbol</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F5]</source>
        <translation>Ajustar a la pantalla [F5]</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Exportar resultados de medición</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Establecer como directorio raíz</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Raíz en directorio personal</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Establece C:\ como raíz</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Cambiar tamaño de fuente</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Medir un polígono</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Editar aumentos</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparar imagen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Pantalla completa [F6]</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Ajuste de imagen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Módulo de capilaroscopia</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Vista previa de imagen</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Imprimir imagen</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Ventana de comparación en vivo</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Comparar en vivo</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Nuevo paciente</translation>
    </message>
    <message>
        <source>Open Patient Manager</source>
        <translation>Abrir gestor de pacientes</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Guardar como copia [F8]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superposición</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Retícula digital</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Detectar dispositivo automáticamente</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Buscar dispositivo automáticamente</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>Close Database</source>
        <translation>Cerrar base de datos</translation>
    </message>
    <message>
        <source>Database Manager</source>
        <translation>Gestor de bases de datos</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Escala de referencia</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Vista superpuesta</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Visualización por intervalos</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Círculos concéntricos por 3 puntos</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Dibujar círculos concéntricos por 3 puntos</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Círculos concéntricos por radio</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Dibujar círculos concéntricos por radio</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Línea libre</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Medir una distancia de forma libre</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>Ventana de superposición DXF</translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation>Medir distancia</translation>
    </message>
    <message>
        <source>DXF  Window</source>
        <translation>Ventana DXF</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>Edición y superposición DXF</translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation>Dibujo de línea</translation>
    </message>
    <message>
        <source>Draw a Line</source>
        <translation>Dibujar una línea</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Dibujo de flecha</translation>
    </message>
    <message>
        <source>Draw an Arrow</source>
        <translation>Dibujar una flecha</translation>
    </message>
    <message>
        <source>Free Form Drawing</source>
        <translation>Dibujo a mano alzada</translation>
    </message>
    <message>
        <source>Draw a Free Form Curve</source>
        <translation>Dibujar una curva a mano alzada</translation>
    </message>
    <message>
        <source>Ellipse Drawing</source>
        <translation>Dibujo de elipse</translation>
    </message>
    <message>
        <source>Draw an Ellipse</source>
        <translation>Dibujar una elipse</translation>
    </message>
    <message>
        <source>Rectangle Drawing</source>
        <translation>Dibujo de rectángulo</translation>
    </message>
    <message>
        <source>Draw a Rectangle</source>
        <translation>Dibujar un rectángulo</translation>
    </message>
    <message>
        <source>Triangle Drawing</source>
        <translation>Dibujo de triángulo</translation>
    </message>
    <message>
        <source>Draw a Triangle</source>
        <translation>Dibujar un triángulo</translation>
    </message>
    <message>
        <source>Multiple Distance Measurement</source>
        <translation>Medición de distancias múltiples</translation>
    </message>
    <message>
        <source>Show Gauge</source>
        <translation>Mostrar galga</translation>
    </message>
    <message>
        <source>PCIe Capture Card Resolution</source>
        <translation>Resolución de la capturadora PCIe</translation>
    </message>
    <message>
        <source>USB Capture Card Resolution</source>
        <translation>Resolución de la capturadora USB</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click: Show Camera Controls Dialog</source>
        <translation>Clic derecho: desconectar
Clic izquierdo: mostrar el diálogo de controles de cámara</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Controles de cámara</translation>
    </message>
</context>
<context>
    <name>ManageDEZDatabases</name>
    <message>
        <source>Database Manager</source>
        <translation>Gestor de bases de datos</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Remove Selected Database</source>
        <translation>Quitar base de datos seleccionada</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Quitar base de datos</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Crear nueva base de datos</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Crear base de datos</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Añadir base de datos</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Seleccionar base de datos</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Copiar -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Copy</source>
        <translation>&lt;- Copiar</translation>
    </message>
    <message>
        <source>Move -&gt;</source>
        <translation>Mover -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Move</source>
        <translation>&lt;- Mover</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Current Database attached to the Software is: </source>
        <translation>Base de datos vinculada actualmente al software: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>No Database attached to the software!</source>
        <translation>¡No hay ninguna base de datos vinculada al software!</translation>
    </message>
    <message>
        <source>Current Database is: &lt;b&gt;</source>
        <translation>Base de datos actual: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Create Database Failed!</source>
        <translation>¡Error al crear la base de datos!</translation>
    </message>
    <message>
        <source>Database with the same name already exists.</source>
        <translation>Ya existe una base de datos con el mismo nombre.</translation>
    </message>
    <message>
        <source>DatabaseFile (*.dbb2)</source>
        <translation>Archivo de base de datos (*.dbb2)</translation>
    </message>
    <message>
        <source>Only database files (*.dbb2) can be added!</source>
        <translation>¡Solo se pueden añadir archivos de base de datos (*.dbb2)!</translation>
    </message>
    <message>
        <source>Cannot remove the last database!</source>
        <translation>¡No se puede quitar la última base de datos!</translation>
    </message>
    <message>
        <source>Cannot remove active database. Please close the patient and try again!</source>
        <translation>No se puede quitar la base de datos activa. ¡Cierre el paciente y vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>Are you sure to remove &lt;b&gt;'</source>
        <translation>¿Está seguro de que desea quitar de forma permanente la base de datos &lt;b&gt;'</translation>
    </message>
    <message>
        <source>'&lt;/b&gt; Database permanently?</source>
        <translation>'&lt;/b&gt;?</translation>
    </message>
    <message>
        <source>Choose Database Path</source>
        <translation>Elegir ruta de la base de datos</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>No se puede abrir la base de datos %1: %2</translation>
    </message>
    <message>
        <source>The tables of %1 cannot be written: %2</source>
        <translation>No se pueden escribir las tablas de %1: %2</translation>
    </message>
    <message>
        <source>Database '%1' cannot be opened: %2</source>
        <translation>No se puede abrir la base de datos '%1': %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Número de ID</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Cannot delete last database!</source>
        <translation>¡No se puede eliminar la última base de datos!</translation>
    </message>
    <message>
        <source>Cannot copy/move databases with same name and destination.</source>
        <translation>No se pueden copiar/mover bases de datos con el mismo nombre y destino.</translation>
    </message>
    <message>
        <source>Copying Failed!</source>
        <translation>¡Error al copiar!</translation>
    </message>
    <message>
        <source>Cannot copy/move open cases!</source>
        <translation>¡No se pueden copiar/mover casos abiertos!</translation>
    </message>
    <message>
        <source>Please wait while the files are being copied..</source>
        <translation>Espere mientras se copian los archivos..</translation>
    </message>
    <message>
        <source>Copy Successful!</source>
        <translation>¡Copia realizada correctamente!</translation>
    </message>
    <message>
        <source>Cannot copy case! A case with same id already exists!</source>
        <translation>¡No se puede copiar el caso! ¡Ya existe un caso con el mismo ID!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>The patient could not be copied from %1 to %2:
%3</source>
        <translation>No se pudo copiar el paciente de %1 a %2:
%3</translation>
    </message>
    <message>
        <source>Copy Failed!</source>
        <translation>¡Error al copiar!</translation>
    </message>
    <message>
        <source>The patient could not be deleted from %1:
%2</source>
        <translation>No se pudo eliminar el paciente de %1:
%2</translation>
    </message>
    <message>
        <source>Delete Failed!</source>
        <translation>¡Error al eliminar!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Move Failed!</source>
        <translation>¡Error al mover!</translation>
    </message>
    <message>
        <source>Move Failed for Case </source>
        <translation>Error al mover el caso </translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Eliminar caso</translation>
    </message>
    <message>
        <source>Please wait....</source>
        <translation>Espere....</translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation>¡Eliminación realizada correctamente!</translation>
    </message>
    <message>
        <source>the database key does not open this file, or it is no database (%1)</source>
        <translation>la clave de base de datos no abre este archivo, o no es una base de datos (%1)</translation>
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
        <translation>Algo ha impedido que se abra el correo electrónico. ¡Compruebe la configuración de correo predeterminada!</translation>
    </message>
    <message>
        <source>Attachments cannot be added! Files are larger than 25MB.</source>
        <translation>¡No se pueden añadir los archivos adjuntos! Los archivos superan los 25MB.</translation>
    </message>
</context>
<context>
    <name>NVCGUI</name>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Nueva exploración</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATOS</translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Tabla de exploración de patrones capilaroscópicos</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>INFORME</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>NOTAS</translation>
    </message>
    <message>
        <source>Create Notes</source>
        <translation>Crear notas</translation>
    </message>
    <message>
        <source>EXAMINATIONS</source>
        <translation>EXPLORACIONES</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Nombre del paciente</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID del paciente</translation>
    </message>
    <message>
        <source>Show All Images</source>
        <translation>Mostrar todas las imágenes</translation>
    </message>
    <message>
        <source> Show Gallery </source>
        <translation> Mostrar galería </translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source> Export Patient File </source>
        <translation> Exportar expediente del paciente </translation>
    </message>
    <message>
        <source> New Patient </source>
        <translation> Nuevo paciente </translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation> Abrir gestor de pacientes </translation>
    </message>
    <message>
        <source> Backup Database </source>
        <translation> Copia de seguridad de la base de datos </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Abrir gestor de bases de datos </translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Image Saved!</source>
        <translation>¡Imagen guardada!</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Ventana de superposición</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Temporizador de visualización por intervalos</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Restablecer vista</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Restablecer rotación</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Restablecer escala</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Restablecer opacidad</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Todos los archivos (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>¡Seleccione dos imágenes para alinearlas!</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>¡Características insuficientes para alinear las imágenes!</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>¡Error de alineación!</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>¡Origen incorrecto!</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Rename File(s)</source>
        <translation>Cambiar nombre de archivo(s)</translation>
    </message>
    <message>
        <source>File with same name already exists! choose a different name.</source>
        <translation>¡Ya existe un archivo con el mismo nombre! Elija un nombre diferente.</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Eliminar archivo(s)</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> ¿Está seguro de que desea eliminar de forma permanente los archivos seleccionados?</translation>
    </message>
    <message>
        <source>The comment could not be stored in %1; the picture is unchanged.</source>
        <translation>No se pudo guardar el comentario en %1; la imagen no se ha modificado.</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Seleccionar hoja de Excel existente</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Archivo de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel File Save Error</source>
        <translation>Error al guardar el archivo de Excel</translation>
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
        <translation>Diámetro: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsEllipseItem</name>
    <message>
        <source>Ellipse:</source>
        <translation>Elipse:</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsRectItem</name>
    <message>
        <source>Rectangle:</source>
        <translation>Rectángulo:</translation>
    </message>
</context>
<context>
    <name>QLineItem</name>
    <message>
        <source>Line: </source>
        <translation>Línea: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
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
    <message>
        <source>Open Read-Only</source>
        <translation>Abrir solo lectura</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>Choose a folder for the database</source>
        <translation>Elija una carpeta para la base de datos</translation>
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
        <translation>Elipse</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>Se dibujará una elipse. Elija la anchura y la altura:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>La primera página es demasiado grande para caber en una página y se dividirá en dos.</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>No se pudo escribir el informe en %1.</translation>
    </message>
    <message>
        <source>Measurement Results
</source>
        <translation>Resultados de medición
</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Image Properties:</source>
        <translation>Propiedades de la imagen:</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Directorio de informes</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Follow Up</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Con seguimiento</translation>
    </message>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Haga clic en
 una imagen
 para insertarla</translation>
    </message>
</context>
<context>
    <name>SettingsFileGuard</name>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It could not be moved aside; the program goes on with default settings.</source>
        <translation>El archivo de configuración %1 está dañado o no lo escribió este programa, por lo que no se ha leído. No se ha podido apartar; el programa continúa con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It is kept as %2, and the program goes on with default settings.</source>
        <translation>El archivo de configuración %1 está dañado o no lo escribió este programa, por lo que no se ha leído. Se conserva como %2 y el programa continúa con la configuración predeterminada.</translation>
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
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Haga clic aquí para añadir un logotipo</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Quitar imagen de referencia</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>¿Desea quitar el logotipo?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Abrir imágenes</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>¿Desea quitar la imagen de referencia?</translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail.</source>
        <translation>No se pudo escribir el informe para el correo electrónico.</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nueva plantilla</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Abrir plantilla</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Guardar plantilla</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Send as Email</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Nombre y dirección de la empresa/institución,
teléfono</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>INFORME</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>subtítulo</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nombre de plantilla</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Introduzca un nombre para la plantilla.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Ya existe una plantilla con este nombre.
Introduzca otro nombre</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>El nombre de la plantilla no puede estar vacío.
Introduzca un nombre válido</translation>
    </message>
    <message>
        <source>A template name cannot contain "/" or "\".</source>
        <translation>Un nombre de plantilla no puede contener «/» ni «\».</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Eliminación de una plantilla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>¿Está seguro de que desea eliminar la plantilla actual?</translation>
    </message>
</context>
<context>
    <name>VeridanCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>No se ha identificado ningún dispositivo adecuado</translation>
    </message>
</context>
<context>
    <name>VeridanCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Copiar todas las bases de datos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Copia de seguridad del archivo de base de datos</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Guardar copia como</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Vídeos (*.avi)</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Error al copiar: no se ha seleccionado ninguna ubicación de exportación.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Guardar una copia</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>se ha exportado a</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>no se pudo exportar a</translation>
    </message>
</context>
<context>
    <name>VeridanDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Exportar como Excel/CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VeridanFontColorDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>VeridanGaugeItem</name>
    <message>
        <source>Gauge</source>
        <translation>Galga</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Gauge </source>
        <translation>Galga </translation>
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
        <translation>Seleccione un elemento con el botón izquierdo del ratón.</translation>
    </message>
    <message>
        <source>Pick a color by selecting on the object</source>
        <translation>Seleccione un color haciendo clic en el objeto</translation>
    </message>
    <message>
        <source>About VERIDAN</source>
        <translation>Acerca de VERIDAN</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Tamaño de píxel calibrado: </translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>¡Calibración modificada!</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>La calibración estándar de 1  mm se ajusta en 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> para la calibración actual.</translation>
    </message>
    <message>
        <source>Exit VERIDAN</source>
        <translation>Salir de VERIDAN</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Se borrarán los datos de medición no guardados.
¿Está seguro de que desea cerrar?</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Preset 1 [3]</source>
        <translation>Preajuste 1 [3]</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Preset 2 [4]</source>
        <translation>Preajuste 2 [4]</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>User 1 [1]</source>
        <translation>Usuario 1 [1]</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>User 2 [2]</source>
        <translation>Usuario 2 [2]</translation>
    </message>
    <message>
        <source>Settings are saved in User presets</source>
        <translation>La configuración se ha guardado en los preajustes de usuario</translation>
    </message>
    <message>
        <source>Settings are saved in User presets!</source>
        <translation>¡La configuración se ha guardado en los preajustes de usuario!</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Cuente los objetos haciendo clic sobre ellos.</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Resolución del dispositivo</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 30 FPS</source>
        <translation>Resolución Ultra HD (3840 x 2160) a 30 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Resolución Full HD (1920 x 1080) a 60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>Resolución HD (1280 x 720) a 60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Grabar audio</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>&lt;p&gt;VERIDAN is licensed, not sold. You may install and use it on the computers of your organisation for inspecting and measuring pictures.&lt;/p&gt;&lt;p&gt;The software is provided as is, without any warranty. Measurements depend on the calibration in use; check them before relying on them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;VERIDAN se concede bajo licencia, no se vende. Puede instalarlo y utilizarlo en los ordenadores de su organización para inspeccionar y medir imágenes.&lt;/p&gt;&lt;p&gt;El software se proporciona tal cual, sin ninguna garantía. Las mediciones dependen de la calibración utilizada; compruébelas antes de confiar en ellas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>No se pudo cargar la imagen.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>La imagen cargada debe tener el mismo tamaño que la imagen en vivo </translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Abrir archivo de superposición</translation>
    </message>
    <message>
        <source>Images (*.jpg *.tiff *.bmp *.tif *.png)</source>
        <translation>Imágenes (*.jpg *.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Se eliminarán los datos de medición.
¿Está seguro de que desea continuar?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Se han eliminado todos los elementos.</translation>
    </message>
    <message>
        <source>Camera is uncalibrated! Select your lens magnification</source>
        <translation>¡La cámara no está calibrada! Seleccione el aumento del objetivo</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Nombre del directorio</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>A folder name cannot contain "/" or be "." or "..".</source>
        <translation>Un nombre de carpeta no puede contener «/» ni ser «.» o «..».</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>' already exists. Choose a different folder name</source>
        <translation>' ya existe. Elija un nombre de carpeta diferente</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>No se pudo cambiar el nombre de la carpeta.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>¡No se pudo eliminar la carpeta indicada!</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder '</source>
        <translation>¿Está seguro de que desea eliminar la carpeta '</translation>
    </message>
    <message>
        <source>' and all its contents?</source>
        <translation>' y todo su contenido?</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Eliminar directorio</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Seleccionar idioma (es necesario reiniciar para aplicar los cambios):</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Predefined </source>
        <translation>Predefinido </translation>
    </message>
    <message>
        <source>Varifocal Lens WD=7mm</source>
        <translation>Objetivo varifocal WD=7mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=50mm</source>
        <translation>Objetivo varifocal WD=50mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=100mm</source>
        <translation>Objetivo varifocal WD=100mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=225mm</source>
        <translation>Objetivo varifocal WD=225mm</translation>
    </message>
    <message>
        <source>Lens Magnification</source>
        <translation>Aumento del objetivo</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aumento actual:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Dibuje una línea e introduzca la distancia real para calibrar.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Aumento</translation>
    </message>
    <message>
        <source>Enter Magnification</source>
        <translation>Introducir aumento</translation>
    </message>
    <message>
        <source>Enter a name for the magnification.</source>
        <translation>Introduzca un nombre para el aumento.</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Ya existe un aumento con ese nombre; elija un nombre diferente.</translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Archivos de datos cargados </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Cargando archivos de datos... </translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in VERIDAN
Save the image using the Veridan Software and then put it into report</source>
        <translation>La imagen no se puede añadir a un informe porque no se guardó en VERIDAN
Guarde la imagen con el software Veridan y después insértela en el informe</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Imágenes (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>Veridan</source>
        <translation>Veridan</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Se borrarán las mediciones no guardadas.
¿Está seguro de que desea continuar?</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Zoom Menu</source>
        <translation>Menú de zoom</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Ocultar árbol de carpetas</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Mostrar árbol de carpetas</translation>
    </message>
    <message>
        <source>Examination Image Gallery</source>
        <translation>Galería de imágenes de la exploración</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Switch to live video to capture!</source>
        <translation>¡Cambie a vídeo en vivo para capturar!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Guardar copia como</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)</source>
        <translation>Imágenes (*.jpg *.jpeg *.JPEG *.JPG);;Imágenes(*.png *.PNG)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>' already exist in the current directory. Do you want to overwrite it?</source>
        <translation>' ya existe en el directorio actual. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>No se pudo guardar la copia.</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>¡Imagen guardada!</translation>
    </message>
    <message>
        <source>Switch to live video to save averaged frames!</source>
        <translation>¡Cambie a vídeo en vivo para guardar fotogramas promediados!</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>No hay ninguna imagen congelada.
Esta función requiere congelar primero la imagen en vivo</translation>
    </message>
    <message>
        <source>Failed to start the printer program. Select a default printer in the PC settings and restart the computer!</source>
        <translation>No se pudo iniciar el programa de impresión. ¡Seleccione una impresora predeterminada en la configuración del PC y reinicie el ordenador!</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Comparar imagen</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Comparar en vivo</translation>
    </message>
    <message>
        <source>The image size is </source>
        <translation>El tamaño de la imagen es </translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Cerrar pantalla completa</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Nombre del dispositivo: </translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Zoom digital</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Aumento: </translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Zoom digital: </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Desplace la imagen con el botón izquierdo del ratón.</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Tamaño de píxel calibrado: sin calibrar</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be opened: %2</source>
        <translation>No se puede abrir la imagen «%1»: %2</translation>
    </message>
    <message>
        <source>it is not a readable picture.</source>
        <translation>no es una imagen legible.</translation>
    </message>
    <message>
        <source>it is too large to be shown.</source>
        <translation>es demasiado grande para mostrarla.</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Formato: </translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Dibuje una línea arrastrando.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Dibuje un círculo marcando tres puntos de su circunferencia.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Dibuje un círculo arrastrando su radio.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Dibuje un trazado para crear un área de forma libre.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Dibuje un ángulo arrastrando dos líneas.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Dibuje un ángulo marcando tres puntos.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Dibuje un trazado para crear una curva.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Dibuje un polígono haciendo clic en sus vértices. Haga doble clic para cerrar el polígono.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Dibuje líneas libres punto a punto. Haga doble clic para terminar la línea.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Dibuje una elipse arrastrando</translation>
    </message>
    <message>
        <source>Draw a rectangle by dragging</source>
        <translation>Dibuje un rectángulo arrastrando</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Dibuje una línea desde el objeto que desea anotar.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Dibuje una línea desde el objeto que desea anotar y escriba la anotación.</translation>
    </message>
    <message>
        <source>The program restarts to show the new language.
Do you want to save the measurements first?</source>
        <translation>El programa se reiniciará para mostrar el nuevo idioma.
¿Desea guardar antes las mediciones?</translation>
    </message>
    <message>
        <source>Draw a triangle by dragging</source>
        <translation>Dibuje un triángulo arrastrando</translation>
    </message>
    <message>
        <source>Database Error!</source>
        <translation>¡Error de base de datos!</translation>
    </message>
    <message>
        <source>New Patient  </source>
        <translation>Nuevo paciente  </translation>
    </message>
    <message>
        <source>Patient Manager</source>
        <translation>Gestor de pacientes</translation>
    </message>
    <message>
        <source> is not writable. Choose a directory to create new database.</source>
        <translation> no admite escritura. Elija un directorio para crear una nueva base de datos.</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source> is not writable! Automatically selected a writable path. New database will be created in the auto selected path if the database is not available with the path.</source>
        <translation> ¡no admite escritura! Se ha seleccionado automáticamente una ruta con permiso de escritura. Si la base de datos no está disponible en esa ruta, se creará en ella una nueva base de datos.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Restart the software to apply all the settings!</source>
        <translation>¡Reinicie el software para aplicar todos los ajustes!</translation>
    </message>
    <message>
        <source>The recording stays in %1.</source>
        <translation>La grabación permanece en %1.</translation>
    </message>
    <message>
        <source>The recording %1 is too large to be stored in the examination.</source>
        <translation>La grabación %1 es demasiado grande para guardarla en la exploración.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read.</source>
        <translation>No se pudo leer la grabación %1.</translation>
    </message>
    <message>
        <source>The recording %1 could not be stored in the examination.</source>
        <translation>No se pudo guardar la grabación %1 en la exploración.</translation>
    </message>
    <message>
        <source>The sound recording could not be saved as %1.</source>
        <translation>No se pudo guardar la grabación de sonido como %1.</translation>
    </message>
    <message>
        <source>Choose another place for it.</source>
        <translation>Elija otra ubicación.</translation>
    </message>
    <message>
        <source>Save Sound As</source>
        <translation>Guardar sonido como</translation>
    </message>
    <message>
        <source>Sound (*.wav)</source>
        <translation>Sonido (*.wav)</translation>
    </message>
    <message>
        <source>Backup of your database</source>
        <translation>Copia de seguridad de su base de datos</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Haga una copia de seguridad de su base de datos</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Copia de seguridad de la base de datos</translation>
    </message>
    <message>
        <source>The note about the database key cannot be written to %1: %2</source>
        <translation>La nota sobre la clave de la base de datos no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Databases backup successful!</source>
        <translation>¡Copia de seguridad de las bases de datos realizada correctamente!</translation>
    </message>
    <message>
        <source>These databases could not be backed up:</source>
        <translation>No se pudo hacer copia de seguridad de estas bases de datos:</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>¡No hay imagen en vivo que capturar!</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>La exploración actual está firmada; por tanto, ¡no se puede modificar!</translation>
    </message>
    <message>
        <source>Are you sure you want to unfollow?</source>
        <translation>¿Está seguro de que desea dejar de hacer el seguimiento?</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Error al eliminar el caso</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>¡No se puede eliminar un caso abierto!</translation>
    </message>
    <message>
        <source>VERIDAN Capture Error</source>
        <translation>Error de captura de VERIDAN</translation>
    </message>
    <message>
        <source>Image could not be saved!</source>
        <translation>¡No se pudo guardar la imagen!</translation>
    </message>
    <message>
        <source>Searching for VERIDAN Camera......</source>
        <translation>Buscando cámara VERIDAN......</translation>
    </message>
    <message>
        <source>Barcode reader failure</source>
        <translation>Error del lector de códigos de barras</translation>
    </message>
    <message>
        <source>No barcode or datamatrix is found. Zoom in to get higher magnification and try again.</source>
        <translation>No se ha encontrado ningún código de barras ni DataMatrix. Acerque el zoom para obtener más aumento y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Failed to find the template. Contact Veridan support team.</source>
        <translation>No se encontró la plantilla. Póngase en contacto con el equipo de soporte de Veridan.</translation>
    </message>
    <message>
        <source>Excel File Exists</source>
        <translation>El archivo de Excel ya existe</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation>Archivo de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Error Saving Excel File!</source>
        <translation>¡Error al guardar el archivo de Excel!</translation>
    </message>
    <message>
        <source>Failed to create an excel file. The image is saved to clipboard for saving the image manually.</source>
        <translation>No se pudo crear el archivo de Excel. La imagen se ha copiado al portapapeles para que pueda guardarla manualmente.</translation>
    </message>
    <message>
        <source>Failed to create an excel file.</source>
        <translation>No se pudo crear el archivo de Excel.</translation>
    </message>
    <message>
        <source>Excel File Removal Error</source>
        <translation>Error al eliminar el archivo de Excel</translation>
    </message>
    <message>
        <source>Failed to remove the excel file due to not enough permissions. Please remove it manually and click ok to create a new file</source>
        <translation>No se pudo eliminar el archivo de Excel por falta de permisos. Elimínelo manualmente y haga clic en Aceptar para crear un archivo nuevo</translation>
    </message>
    <message>
        <source>Open Barcode Template</source>
        <translation>Abrir plantilla de código de barras</translation>
    </message>
    <message>
        <source>Scan the barcode and save the ID to the Excel workbook template
</source>
        <translation>Escanee el código de barras y guarde el ID en la plantilla del libro de Excel
</translation>
    </message>
    <message>
        <source>VERIDAN</source>
        <translation>VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to save auto calibration values?</source>
        <translation>¿Desea guardar los valores de calibración automática?</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Error al restablecer</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>¿Está seguro de que desea restablecer el factor de calibración ajustado del aumento actual al valor predeterminado de fábrica?</translation>
    </message>
    <message>
        <source>Reset entire zoom range to factory defaults</source>
        <translation>Restablecer todo el rango de zoom a los valores de fábrica</translation>
    </message>
    <message>
        <source>Failed Calibration</source>
        <translation>Calibración fallida</translation>
    </message>
    <message>
        <source>Select a camera for calibration!</source>
        <translation>¡Seleccione una cámara para la calibración!</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress...!</source>
        <translation>¡Espere mientras se realiza la calibración...!</translation>
    </message>
    <message>
        <source>The automatic calibration failed at zoom step %1: no ruler scale of the given distance was found in the picture. No calibration values were saved.</source>
        <translation>La calibración automática ha fallado en el paso de zoom %1: no se ha encontrado en la imagen ninguna escala de la distancia indicada. No se ha guardado ningún valor de calibración.</translation>
    </message>
    <message>
        <source>Calibration is complete!</source>
        <translation>¡Calibración completada!</translation>
    </message>
    <message>
        <source>No VERIDAN video capture hardware found. Please select Input device.</source>
        <translation>No se ha encontrado hardware de captura de vídeo VERIDAN. Seleccione un dispositivo de entrada.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>No hay hardware de captura de vídeo.</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Dispositivo:</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>¡Error del sistema!</translation>
    </message>
    <message>
        <source>An unknown error has occurred. VERIDAN software will be restarted!</source>
        <translation>Se ha producido un error desconocido. ¡El software VERIDAN se reiniciará!</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!
Press Enter or F12 to restore</source>
        <translation>¡El capilaroscopio está desconectado!
Pulse Intro o F12 para restablecer la conexión</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Lens distortion correction is disabled!</source>
        <translation>¡La corrección de la distorsión del objetivo está desactivada!</translation>
    </message>
    <message>
        <source>Turn on Camera controls first!</source>
        <translation>¡Active primero los controles de cámara!</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Aumento: no seleccionado</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Congelar imagen en vivo</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Congelar imagen en vivo [Space]</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Mostrar imagen en vivo</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Mostrar imagen en vivo [Space]</translation>
    </message>
    <message>
        <source>The camera refused the resolution %1 x %2.
Live video goes on at %3 x %4.</source>
        <translation>La cámara rechazó la resolución %1 x %2.
El vídeo en directo continúa a %3 x %4.</translation>
    </message>
    <message>
        <source>Veridan Preferences Login</source>
        <translation>Inicio de sesión en preferencias de Veridan</translation>
    </message>
    <message>
        <source>Preferences Login</source>
        <translation>Inicio de sesión en preferencias</translation>
    </message>
    <message>
        <source>Camera controls are locked!</source>
        <translation>¡Los controles de la cámara están bloqueados!</translation>
    </message>
    <message>
        <source>Camera controls are locked by password</source>
        <translation>Los controles de la cámara están bloqueados con contraseña</translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>¡Error en la grabación de vídeo! ¡Compruebe que el vídeo está en modo en vivo!</translation>
    </message>
    <message>
        <source>Time Lapse Recording is cancelled! Cannot run timelapse for less than 5 frames.</source>
        <translation>¡Grabación time-lapse cancelada! No se puede realizar un time-lapse con menos de 5 fotogramas.</translation>
    </message>
    <message>
        <source>No VERIDAN Camera!</source>
        <translation>¡No hay cámara VERIDAN!</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>¡Fallo de la cámara!</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>¡La cámara no responde! ¡Intente volver a conectar el puerto serie!</translation>
    </message>
    <message>
        <source>No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ)! Check the serial port connection!</source>
        <translation>¡No se ha detectado ninguna cámara VERIDAN (K70/K50/P70/M48/HLZ)! ¡Compruebe la conexión del puerto serie!</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>¡Error de procesamiento!</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>¡Procesado!</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Espere, esto puede tardar hasta 15 segundos...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Failed to save the stacked picture!</source>
        <translation>¡No se pudo guardar la imagen apilada!</translation>
    </message>
    <message>
        <source>Failed to save a frame of the automated focus stacking! The pass was stopped; the pictures saved before it are kept.</source>
        <translation>¡No se pudo guardar un fotograma del apilamiento de enfoque automático! Se ha detenido la pasada; las imágenes guardadas antes se conservan.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Ocultar tabla</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Mostrar tabla</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Debe introducir una distancia mayor que cero.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño de cuadrícula</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Introduzca el tamaño de cuadrícula </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Introduzca el tamaño de cuadrícula [píxeles]:</translation>
    </message>
    <message>
        <source>Enter the gauge diameter</source>
        <translation>Introduzca el diámetro de la galga</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Gauge Diameter</source>
        <translation>Diámetro de la galga</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>This camera does not offer %1 x %2.</source>
        <translation>Esta cámara no ofrece %1 x %2.</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsHandler</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Color Count</source>
        <translation>Recuento por color</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>uds.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Relación</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Stddev</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Título: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Resolución: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Dispositivo: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Aumento: 	 Sin aumento</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Aumento: 	</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Debe introducir una distancia mayor que cero.</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>¡Error de exportación!</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>¡Error de exportación!</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>¡No hay mediciones para exportar!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Exportar Excel como</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Archivo de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>¡Error al exportar la hoja de Excel! ¡No se puede escribir mientras la hoja de Excel está abierta!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>¡Error al exportar la hoja de Excel! ¡Probablemente Excel no está instalado!
 ¿Desea exportar como CSV?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>¡Error al exportar la hoja CSV!</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsSegment</name>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>uds.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Diámetro</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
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
        <translation>Perímetro</translation>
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
        <translation>No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>VeridanRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
</context>
<context>
    <name>VeridanRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
</context>
<context>
    <name>VeridanSceneHandler</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Reset Rectangle</source>
        <translation>Restablecer rectángulo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Reset Grid</source>
        <translation>Restablecer cuadrícula</translation>
    </message>
</context>
<context>
    <name>VeridanSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Number Of Decimals</source>
        <translation>Número de decimales</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>Sort Files</source>
        <translation>Ordenar archivos</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide Warning Messages</source>
        <translation>Ocultar mensajes de advertencia</translation>
    </message>
    <message>
        <source>Export Image Properties To Report</source>
        <translation>Exportar propiedades de imagen al informe</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Configuración de medición</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Color de los patrones de superposición:</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Color de las líneas de medición y los dibujos</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Cambiar fuente y color</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Color y fuente del texto de medición</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1: escala mínima a 3: escala máxima</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Escala de la cruz reticular</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Ajuste automático para mediciones</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostrar/Ocultar</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Categorías de recuento</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Modificar:</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Configuración de vídeo e imagen</translation>
    </message>
    <message>
        <source>Image/Video name prefix</source>
        <translation>Prefijo del nombre de imagen/vídeo</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Sin pérdida</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Compresión de vídeo</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Límite de tiempo de grabación de vídeo</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Configuración del apilamiento de enfoque</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Guardar imágenes del apilamiento de enfoque automático</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ultra, 22 imágenes (lento)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Alto, 16 imágenes</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Medio, 10 imágenes</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Bajo, 6 imágenes (rápido)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Alto: se capturan más imágenes dentro de la profundidad de campo indicada. El tiempo de procesamiento es largo.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Bajo: se capturan menos imágenes dentro de la profundidad de campo indicada. El tiempo de procesamiento es más corto.</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Niveles del apilamiento de enfoque automático</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Configuración de contraseña</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Activar contraseña</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Activar contraseña para los controles de cámara</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Contraseña de los controles de cámara</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Cambiar contraseña de los controles de cámara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>VERIDAN Preferences</source>
        <translation>Preferencias de VERIDAN</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>¡Las contraseñas no coinciden! ¡Vuelva a intentarlo!</translation>
    </message>
    <message>
        <source>Passwords doesn't match!</source>
        <translation>¡Las contraseñas no coinciden!</translation>
    </message>
    <message>
        <source> GB Size</source>
        <translation> GB (tamaño)</translation>
    </message>
    <message>
        <source> MB Size</source>
        <translation> MB (tamaño)</translation>
    </message>
    <message>
        <source>Choose Live Measurements Path</source>
        <translation>Elegir ruta de mediciones en vivo</translation>
    </message>
    <message>
        <source>Live Measurements Path:</source>
        <translation>Ruta de mediciones en vivo:</translation>
    </message>
</context>
<context>
    <name>VeridanVideoView</name>
    <message>
        <source>The video recording was not started: the camera delivers %1 frames per second, at least %2 are needed.</source>
        <translation>No se inició la grabación de vídeo: la cámara proporciona %1 fotogramas por segundo y se necesitan al menos %2.</translation>
    </message>
    <message>
        <source>The video recording was not started: the video file could not be created for %1 x %2 frames.</source>
        <translation>No se inició la grabación de vídeo: no se pudo crear el archivo de vídeo para fotogramas de %1 x %2.</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Descartados</translation>
    </message>
    <message>
        <source>Frame Rate: %1 fps</source>
        <translation>Velocidad de fotogramas: %1 fps</translation>
    </message>
</context>
<context>
    <name>autocalibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Move dashed reference line over scales,
enter scale distance and press ok!</source>
        <translation>Mueva la línea de referencia discontinua sobre la escala,
¡introduzca la distancia de la escala y pulse Aceptar!</translation>
    </message>
    <message>
        <source>Auto calibrate zoom range:</source>
        <translation>Calibrar automáticamente el rango de zoom:</translation>
    </message>
    <message>
        <source>Upper zoom limit:</source>
        <translation>Límite superior de zoom:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Alinee la línea sobre la escala de referencia e 
introduzca la distancia medida y la unidad:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>cameracontrols</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Expos.</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Activar/desactivar exposición automática</translation>
    </message>
    <message>
        <source>Shutter Value</source>
        <translation>Valor de obturador</translation>
    </message>
    <message>
        <source>Iris Value</source>
        <translation>Valor de diafragma</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Activar/desactivar autoenfoque</translation>
    </message>
    <message>
        <source>Zoom Editor</source>
        <translation>Editor de zoom</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Increase Exposure Time [RIGHT]</source>
        <translation>Aumentar tiempo de exposición [RIGHT]</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Decrease Exposure Time [LEFT]</source>
        <translation>Disminuir tiempo de exposición [LEFT]</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Increase Shutter Speed [S]</source>
        <translation>Aumentar velocidad de obturación [S]</translation>
    </message>
    <message>
        <source>Decrease Shutter Speed [Ctrl+S]</source>
        <translation>Disminuir velocidad de obturación [Ctrl+S]</translation>
    </message>
    <message>
        <source>Increase Iris [RIGHT]</source>
        <translation>Abrir diafragma [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Iris [LEFT]</source>
        <translation>Cerrar diafragma [LEFT]</translation>
    </message>
    <message>
        <source>Focus Near [F]</source>
        <translation>Enfoque cercano [F]</translation>
    </message>
    <message>
        <source>Focus Far [Ctrl+F]</source>
        <translation>Enfoque lejano [Ctrl+F]</translation>
    </message>
    <message>
        <source>Zoom In [UP]</source>
        <translation>Acercar [UP]</translation>
    </message>
    <message>
        <source>Zoom Out [DOWN]</source>
        <translation>Alejar [DOWN]</translation>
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
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Nivel objetivo</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>TargetValue</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganancia</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>GainValue</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>TimeValue</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Control de color</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>BB automático</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>BB One Push</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Ganancia R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Ganancia G</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Ganancia B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Resolución de la cámara</translation>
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
        <translation>Resolución</translation>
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
        <translation>Formato</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>capillaroscopygallery</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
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
        <translation>Eliminar elementos seleccionados</translation>
    </message>
    <message>
        <source>Exit Gallery</source>
        <translation>Salir de la galería</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>La exploración actual está firmada;
 por tanto, no se puede modificar</translation>
    </message>
</context>
<context>
    <name>dxf_form</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Open DXF File</source>
        <translation>Abrir archivo DXF</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Guardar todo como PNG</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Guardar superposición como DXF/PNG</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>En vivo/Congelar</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Seleccionar </translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Open Graticule</source>
        <translation>Abrir retícula</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>Mover elementos DXF</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Close DXF Editor</source>
        <translation>Cerrar editor DXF</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Manipulación de imagen</translation>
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
        <translation>Ajuste</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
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
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>QCheckBox{spacing:2px;}</source>
        <translation>QCheckBox{spacing:2px;}</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Contraste realzado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>intervaldisplay_form</name>
    <message>
        <source>Time Lapse Video</source>
        <translation>Vídeo time-lapse</translation>
    </message>
    <message>
        <source>Interval Timer:</source>
        <translation>Temporizador de intervalo:</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Tiempo total:</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Save Individual Frames:</source>
        <translation>Guardar fotogramas individuales:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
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
        <translation>Gestor de aumentos y calibración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Aumentos:</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Añadir aumento</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Quitar aumento</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Calibrar aumento</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Restablecer calibración</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Aumento actual:</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>La calibración estándar de 1  mm se ajusta en +0.01 </translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Patient Manager</source>
        <translation>Gestor de pacientes</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Seleccionar base de datos</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Crear base de datos</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Añadir base de datos</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Nombre de la base de datos:</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>Información del paciente</translation>
    </message>
    <message>
        <source> New Patient</source>
        <translation> Nuevo paciente</translation>
    </message>
    <message>
        <source>Open Patient</source>
        <translation>Abrir paciente</translation>
    </message>
    <message>
        <source>Edit Patient</source>
        <translation>Editar paciente</translation>
    </message>
    <message>
        <source>Delete Patient</source>
        <translation>Eliminar paciente</translation>
    </message>
    <message>
        <source>Export Patient Info.</source>
        <translation>Exportar info. del paciente</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Diálogo de rectángulo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>Se dibujará un rectángulo. Elija la anchura y la altura:</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Anchura (mm/píxeles):</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Altura (mm/píxeles):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Informe</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>INFORME</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulo</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Nombre y dirección de la empresa/institución,&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;teléfono&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>Nombre del médico</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>veridanAboutForm</name>
    <message>
        <source>About Veridan Image Viewer</source>
        <translation>Acerca de Veridan Image Viewer</translation>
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
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Manipulación de imagen</translation>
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
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>background:#e7e7e7;</source>
        <translation>background:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Brillo manual/automático</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Nivel objetivo</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Disminuir exposición</translation>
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
        <translation>Aumentar exposición</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Frame Stacking</source>
        <translation>Apilamiento de fotogramas</translation>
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
        <translation>Disminuir gamma</translation>
    </message>
    <message>
        <source>Increase Gamma</source>
        <translation>Aumentar gamma</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Decrease Sharpness</source>
        <translation>Disminuir nitidez</translation>
    </message>
    <message>
        <source>Increase Sharpness</source>
        <translation>Aumentar nitidez</translation>
    </message>
    <message>
        <source>Glare Reduction (GR)</source>
        <translation>Reducción de reflejos (GR)</translation>
    </message>
    <message>
        <source>Manual/Auto Glare Reduction</source>
        <translation>Reducción de reflejos manual/automática</translation>
    </message>
    <message>
        <source>HDR Intensity</source>
        <translation>Intensidad HDR</translation>
    </message>
    <message>
        <source>Decrease Intensity</source>
        <translation>Disminuir intensidad</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</translation>
    </message>
    <message>
        <source>Increase Intensity</source>
        <translation>Aumentar intensidad</translation>
    </message>
    <message>
        <source>High Dynamic Range (HDR)</source>
        <translation>Alto rango dinámico (HDR)</translation>
    </message>
    <message>
        <source>Manual/Auto HDR</source>
        <translation>HDR manual/automático</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Manual/Auto WB</source>
        <translation>BB manual/automático</translation>
    </message>
    <message>
        <source>Decrease WB</source>
        <translation>Disminuir BB</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>BB</translation>
    </message>
    <message>
        <source>Increase WB</source>
        <translation>Aumentar BB</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Ajuste de vídeo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Disminuir contraste</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Aumentar contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Usuario 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Usuario 2</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Preajuste 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Preajuste 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
</TS>