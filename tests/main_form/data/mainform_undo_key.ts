<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>MainWindowCameraControls</name>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+U</translation>
    </message>
</context>
</TS>
