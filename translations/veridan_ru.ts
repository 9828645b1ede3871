<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AudioInput</name>
    <message>
        <source>No Audio Device</source>
        <translation>Нет аудиоустройства</translation>
    </message>
    <message>
        <source>No Audio Device detected!</source>
        <translation>Аудиоустройство не обнаружено!</translation>
    </message>
    <message>
        <source>Choose Audio Input</source>
        <translation>Выбор аудиовхода</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Оптическое выделение контуров</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>Воспроизведение/пауза [Space]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>Запись звука [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F2]</source>
        <translation>Запись видео [F2]</translation>
    </message>
    <message>
        <source>Time Lapse</source>
        <translation>Цейтраферная съёмка</translation>
    </message>
    <message>
        <source>Save Averaged Frames [F9]</source>
        <translation>Сохранить усреднённые кадры [F9]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>Снимок [F11]</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Сохранить копию [F8]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>Сохранить изображение [F10]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>Настройка камеры</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>Выбор камеры</translation>
    </message>
    <message>
        <source>No Veridan Camera Detected!!</source>
        <translation>Камера Veridan не обнаружена!!</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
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
        <translation>Рабочее расстояние</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>Значение по умолчанию — 230mm. Подробнее см. в справке!</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>Макрообъектив</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>Сменить линзу</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>Без линзы</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>Линза +1</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>Линза +2</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>Линза +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Линза +5</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>Размер экрана</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Размер экрана по умолчанию — 24 дюйма. Подробнее см. в справке!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюйм</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>Оптика</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Автофокус</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Включить/выключить автофокус</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>Увеличить фокус</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>Уменьшить фокус</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>Уменьшить зум</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>Увеличить зум</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>Закрыть диафрагму</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>Открыть диафрагму</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Холодный</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Тёплый</translation>
    </message>
    <message>
        <source>Set WB</source>
        <translation>Уст. ББ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Отраж. Г</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Отраж. В</translation>
    </message>
    <message>
        <source>Enable/Disable Infrared Mode</source>
        <translation>Включить/выключить ИК-режим</translation>
    </message>
    <message>
        <source>NIR Mode</source>
        <translation>Режим БИК</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Линза</translation>
    </message>
    <message>
        <source>Reset Lens</source>
        <translation>Сбросить линзу</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Auto Bright.</source>
        <translation>Автоярк.</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>Автояркость</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>Включить/выключить автояркость</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>Эксп.</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Уменьшить экспозицию</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>Увеличить экспозицию</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Затвор</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>Уменьшить выдержку</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>Увеличить выдержку</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>Уменьшить усиление</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>Увеличить усиление</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Уменьшить контраст</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Увеличить контраст</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Чёткость</translation>
    </message>
    <message>
        <source>Decrease Clarity</source>
        <translation>Уменьшить чёткость</translation>
    </message>
    <message>
        <source>Increase Clarity</source>
        <translation>Увеличить чёткость</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>Preset No.</source>
        <translation>№ предустановки</translation>
    </message>
    <message>
        <source>Decrease Preset No.</source>
        <translation>Предыдущая предустановка</translation>
    </message>
    <message>
        <source>Increase Preset No.</source>
        <translation>Следующая предустановка</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>Имя предустановки</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить предустановку</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 1 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 2 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 3 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 4 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 5 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 6 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 6 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 7 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 7 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 8 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 8 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 9 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 9 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 10 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 10 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 11 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 11 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 12 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 12 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P13</source>
        <translation>P13</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 13 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 13 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P14</source>
        <translation>P14</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 14 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 14 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P15</source>
        <translation>P15</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 15 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 15 для фокус-стекинга</translation>
    </message>
    <message>
        <source>P16</source>
        <translation>P16</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 16 for Focus Stacking</source>
        <translation>Включить/выключить предустановку 16 для фокус-стекинга</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>Скрыть управление камерой</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Отключить камеру</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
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
        <translation>Линза +3</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>Линза +5</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>Линза +10</translation>
    </message>
    <message>
        <source>+28 Lens</source>
        <translation>Линза +28</translation>
    </message>
    <message>
        <source>+56 Lens</source>
        <translation>Линза +56</translation>
    </message>
</context>
<context>
    <name>CameraSession</name>
    <message>
        <source>Locked: the camera controls are protected by a password</source>
        <translation>Заблокировано: управление камерой защищено паролем</translation>
    </message>
</context>
<context>
    <name>ColorBasedSegmentationDialog</name>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Подсчёт объектов по цвету</translation>
    </message>
    <message>
        <source>Channel H Range: 0 - 255</source>
        <translation>Диапазон канала H: 0 - 255</translation>
    </message>
    <message>
        <source>Channel S Range: 0 - 255</source>
        <translation>Диапазон канала S: 0 - 255</translation>
    </message>
    <message>
        <source>Channel V Range: 0 - 255</source>
        <translation>Диапазон канала V: 0 - 255</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): 0</source>
        <translation>Площадь пятна (для крупных объектов выберите большее значение): 0</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: 0</source>
        <translation>Минимальная учитываемая площадь объекта: 0</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): %1</source>
        <translation>Площадь пятна (для крупных объектов выберите большее значение): %1</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: %1</source>
        <translation>Минимальная учитываемая площадь объекта: %1</translation>
    </message>
    <message>
        <source>Channel H Range: %1</source>
        <translation>Диапазон канала H: %1</translation>
    </message>
    <message>
        <source>Channel S Range: %1</source>
        <translation>Диапазон канала S: %1</translation>
    </message>
    <message>
        <source>Channel V Range: %1</source>
        <translation>Диапазон канала V: %1</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>Файлы XML (*.xml)</translation>
    </message>
    <message>
        <source>The settings could not be saved to "%1": %2</source>
        <translation>Не удалось сохранить настройки в «%1»: %2</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened: %2</source>
        <translation>Не удаётся открыть файл «%1»: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Invalid Xml file. XML saved by the 'Save Settings' can only be loaded.</source>
        <translation>Недопустимый файл XML. Загрузить можно только XML, сохранённый командой «Сохранить настройки».</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Image Adjustment</source>
        <translation>Настройка изображения</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>Настройка видео</translation>
    </message>
    <message>
        <source>Click on User Presets to save Settings!</source>
        <translation>Нажмите на пользовательскую предустановку, чтобы сохранить настройки!</translation>
    </message>
    <message>
        <source>Settings are saved in the User preset!</source>
        <translation>Настройки сохранены в пользовательской предустановке!</translation>
    </message>
    <message>
        <source>Settings can only be saved in User presets!</source>
        <translation>Настройки можно сохранять только в пользовательских предустановках!</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Целевое значение</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Expo.</source>
        <translation>Эксп.</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>Пароль управления камерой</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>Задайте пароль управления камерой:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Повторите пароль:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>Подсчёт</translation>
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
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>Show Background</source>
        <translation>Показать фон</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DEZCaseGUI</name>
    <message>
        <source>The database is open read-only: its folder cannot be written.</source>
        <translation>База данных открыта только для чтения: её папка недоступна для записи.</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1 (только для чтения)</translation>
    </message>
</context>
<context>
    <name>DEZController</name>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>Текущее обследование подписано,
 поэтому изображение не будет сохранено в базе данных.</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Текущее обследование подписано,
 поэтому его нельзя изменить</translation>
    </message>
    <message>
        <source>The picture could not be read; its comment was not changed.</source>
        <translation>Не удалось прочитать снимок; комментарий к нему не изменён.</translation>
    </message>
    <message>
        <source>The comment could not be stored.</source>
        <translation>Не удалось сохранить комментарий.</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Tessal
Save the image using the Tessal and then put it into report</source>
        <translation>Изображение нельзя добавить в отчёт, так как оно не было сохранено в Tessal
Сохраните изображение с помощью Tessal, а затем добавьте его в отчёт</translation>
    </message>
    <message>
        <source>New Examination is Already Added</source>
        <translation>Новое обследование уже добавлено</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>Нельзя удалить последнее обследование</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>Удалить обследование</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>Вы действительно хотите удалить текущее обследование</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>безвозвратно?</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>Не удалось удалить обследование.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>Экспортировать как</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Экспорт в Excel как</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Файл Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Retry after first closing the excel file!</source>
        <translation>Не удалось экспортировать лист Excel! Закройте файл Excel и повторите попытку!</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>Данные капилляров VERIDAN</translation>
    </message>
    <message>
        <source>Cannot update data with renamed files!</source>
        <translation>Нельзя обновить данные для переименованных файлов!</translation>
    </message>
</context>
<context>
    <name>DEZDataViewer</name>
    <message>
        <source>Notes:</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>ФИО (печатными буквами):</translation>
    </message>
    <message>
        <source>Current document includes the notes

</source>
        <translation>Текущий документ содержит примечания

</translation>
    </message>
    <message>
        <source>Grid Size: 1 mm</source>
        <translation>Размер сетки: 1 mm</translation>
    </message>
</context>
<context>
    <name>DEZDatabase</name>
    <message>
        <source>Another program holds the database file and does not let it go. Close the other program, then try again.</source>
        <translation>Файл базы данных занят другой программой. Закройте её и повторите попытку.</translation>
    </message>
    <message>
        <source>The database folder %1 cannot be found.
The list of databases starts again with %2 in %3.</source>
        <translation>Папка базы данных %1 не найдена.
Список баз данных начинается заново с %2 в %3.</translation>
    </message>
    <message>
        <source>Cannot Add Empty String as a Database Name!</source>
        <translation>Имя базы данных не может быть пустым!</translation>
    </message>
    <message>
        <source>Database Name cannot start with a space!</source>
        <translation>Имя базы данных не может начинаться с пробела!</translation>
    </message>
    <message>
        <source>Database Name cannot contain '/', '\', '..' or control characters!</source>
        <translation>Имя базы данных не может содержать '/', '\', '..' или управляющие символы!</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>Не удалось подключиться к базе данных.
Нажмите «Отмена» для выхода.</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>Не удаётся открыть базу данных</translation>
    </message>
    <message>
        <source>Database folder not found</source>
        <translation>Папка базы данных не найдена</translation>
    </message>
    <message>
        <source>No current database is chosen.</source>
        <translation>Текущая база данных не выбрана.</translation>
    </message>
    <message>
        <source>No folder is set for this database.</source>
        <translation>Для этой базы данных не задана папка.</translation>
    </message>
    <message>
        <source>The database folder does not exist. If it is on an external drive or a server, connect it and try again.</source>
        <translation>Папка базы данных не существует. Если она находится на внешнем диске или сервере, подключите его и повторите попытку.</translation>
    </message>
    <message>
        <source>Database folder is not writable</source>
        <translation>Нет прав на запись в папку базы данных</translation>
    </message>
    <message>
        <source>The database file %1 is empty (0 bytes): it is damaged. It is left as it is; restore it from a copy in the folder "backup" beside it.</source>
        <translation>Файл базы данных %1 пуст (0 байт): он повреждён. Файл оставлен без изменений; восстановите его из копии в папке «backup» рядом с ним.</translation>
    </message>
    <message>
        <source>The database key in %1 does not open this file, or the file is not a database (%2).</source>
        <translation>Ключ базы данных в %1 не открывает этот файл, или файл не является базой данных (%2).</translation>
    </message>
    <message>
        <source>The database was written by a newer version of VERIDAN (schema %1). This version reads schema %2 and leaves the file as it is.</source>
        <translation>База данных записана более новой версией VERIDAN (схема %1). Эта версия читает схему %2 и оставляет файл без изменений.</translation>
    </message>
    <message>
        <source>The database tables cannot be prepared: %1</source>
        <translation>Не удаётся подготовить таблицы базы данных: %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Номер ID</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Database connection is lost with 'Error opening database'. The database connection will be established automatically once the connection issue is fixed.

 Possible solutions :
1. If the database is in an external drive, reconnect the drive to your computer and click OK.
2. If the database is on server, check your network connection to server and click OK once the connection issue is addressed.
3. If none of the above resolve the issue, contact Veridan for support.</source>
        <translation>Соединение с базой данных потеряно: «Error opening database». Соединение будет восстановлено автоматически после устранения проблемы.

 Возможные решения:
1. Если база данных находится на внешнем диске, снова подключите диск к компьютеру и нажмите OK.
2. Если база данных находится на сервере, проверьте сетевое подключение к серверу и нажмите OK после устранения проблемы.
3. Если ни одно из решений не помогло, обратитесь в службу поддержки Veridan.</translation>
    </message>
    <message>
        <source>VERIDAN Database Error</source>
        <translation>Ошибка базы данных VERIDAN</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be changed there.
Open it read-only (nothing can be added or changed), or choose a writable folder: the database is copied there and used from there on.</source>
        <translation>Папка баз данных %1 недоступна для записи, поэтому базу данных %2 нельзя в ней изменить.
Откройте её только для чтения (ничего нельзя будет добавить или изменить) или выберите папку, доступную для записи: база данных будет скопирована туда и далее будет использоваться оттуда.</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be created there.
Choose a writable folder for it.</source>
        <translation>Папка баз данных %1 недоступна для записи, поэтому базу данных %2 нельзя в ней создать.
Выберите для неё папку, доступную для записи.</translation>
    </message>
    <message>
        <source>The folder %1 is not writable either; the database %2 is not opened.</source>
        <translation>Папка %1 тоже недоступна для записи; база данных %2 не открыта.</translation>
    </message>
    <message>
        <source>Cannot copy database</source>
        <translation>Не удаётся скопировать базу данных</translation>
    </message>
    <message>
        <source>The database %1 could not be copied to %2: %3. It is not opened.</source>
        <translation>Не удалось скопировать базу данных %1 в %2: %3. Она не открыта.</translation>
    </message>
    <message>
        <source>The database %1 has schema %2; this version reads schema %3 and cannot change the file in a folder that is not writable.</source>
        <translation>База данных %1 имеет схему %2; эта версия читает схему %3 и не может изменить файл в папке, недоступной для записи.</translation>
    </message>
</context>
<context>
    <name>DEZDocument</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export Excel Sheet</source>
        <translation>Экспорт листа Excel</translation>
    </message>
    <message>
        <source>Capillaries data are transferred to this table automatically once the Image is saved [F10]! </source>
        <translation>Данные капилляров переносятся в эту таблицу автоматически при сохранении изображения [F10]! </translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Таблица обследования капилляроскопической картины</translation>
    </message>
    <message>
        <source>Export Data into CSV/Excel File</source>
        <translation>Экспорт данных в файл CSV/Excel</translation>
    </message>
    <message>
        <source>Export Data into Existing Excel Sheet</source>
        <translation>Экспорт данных в существующий лист Excel</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>Данные капилляров VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to overwrite the Capillaroscopic Patterns Examination Table with the new data from current picture ?</source>
        <translation>Перезаписать таблицу обследования капилляроскопической картины новыми данными текущего снимка?</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Не удалось экспортировать лист Excel! Возможно, Excel не установлен!
 Экспортировать в CSV?</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Выбор существующего листа Excel</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Файл Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!</source>
        <translation>Не удалось экспортировать лист Excel! Возможно, Excel не установлен!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Экспорт в Excel как</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>Не удалось экспортировать лист Excel! Запись невозможна, пока лист Excel открыт!</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Не удалось экспортировать лист CSV!</translation>
    </message>
</context>
<context>
    <name>DEZEditCase</name>
    <message>
        <source>Edit Patient</source>
        <translation>Изменить данные пациента</translation>
    </message>
</context>
<context>
    <name>DEZFingerWidgets</name>
    <message>
        <source>Finger R5</source>
        <translation>Палец R5</translation>
    </message>
    <message>
        <source>Finger R4</source>
        <translation>Палец R4</translation>
    </message>
    <message>
        <source>Finger R3</source>
        <translation>Палец R3</translation>
    </message>
    <message>
        <source>Finger R2</source>
        <translation>Палец R2</translation>
    </message>
    <message>
        <source>Finger L2</source>
        <translation>Палец L2</translation>
    </message>
    <message>
        <source>Finger L3</source>
        <translation>Палец L3</translation>
    </message>
    <message>
        <source>Finger L4</source>
        <translation>Палец L4</translation>
    </message>
    <message>
        <source>Finger L5</source>
        <translation>Палец L5</translation>
    </message>
    <message>
        <source>Zaruzave Position A</source>
        <translation>Позиция Zaruzave A</translation>
    </message>
    <message>
        <source>Zaruzave Position B</source>
        <translation>Позиция Zaruzave B</translation>
    </message>
    <message>
        <source>Zaruzave Position C</source>
        <translation>Позиция Zaruzave C</translation>
    </message>
    <message>
        <source>Zaruzave Position D</source>
        <translation>Позиция Zaruzave D</translation>
    </message>
</context>
<context>
    <name>DEZManipulator</name>
    <message>
        <source>Examination: </source>
        <translation>Обследование: </translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Папка экспорта случая</translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>Экспорт обследования может занять несколько минут.
Число записываемых файлов: </translation>
    </message>
    <message>
        <source> files</source>
        <translation> файлов</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>Нет файлов для экспорта</translation>
    </message>
    <message>
        <source>Export images with 1 mm grid</source>
        <translation>Экспортировать изображения с сеткой 1 mm</translation>
    </message>
    <message>
        <source>Export Case</source>
        <translation>Экспорт случая</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>Случай экспортирован в текущее расположение: </translation>
    </message>
    <message>
        <source>Files not copied: %1</source>
        <translation>Файлы не скопированы: %1</translation>
    </message>
    <message>
        <source>Exporting the case...</source>
        <translation>Экспорт случая...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The export was cancelled; no file of it was kept.</source>
        <translation>Экспорт отменён; ни один его файл не сохранён.</translation>
    </message>
</context>
<context>
    <name>DEZNewCase</name>
    <message>
        <source>Database Name:</source>
        <translation>Имя базы данных:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Фамилия:</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>Номер ID:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a date. Please enter the day, month and year of the date of birth, or 00-00-0000 when it is not known.</source>
        <translation>%1-%2-%3 не является датой. Введите день, месяц и год рождения или 00-00-0000, если дата неизвестна.</translation>
    </message>
</context>
<context>
    <name>DEZNewPatient</name>
    <message>
        <source>Add Patient</source>
        <translation>Добавить пациента</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Новый пациент</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>Все поля обязательны</translation>
    </message>
</context>
<context>
    <name>DEZNotes</name>
    <message>
        <source>Sign</source>
        <translation>Подписать</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Открыть шаблон</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>ФИО врача (печатными буквами)</translation>
    </message>
    <message>
        <source>Add to the Report</source>
        <translation>Добавить в отчёт</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>Подписать обследование</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>Вы действительно хотите подписать и заблокировать обследование?</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>Текущее обследование подписано, поэтому его нельзя изменить!</translation>
    </message>
    <message>
        <source>The notes of this examination will be replaced by an empty template.
Do you want to continue?</source>
        <translation>Примечания к этому обследованию будут заменены пустым шаблоном.
Продолжить?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Введите имя шаблона.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Шаблон с таким именем уже существует.
Введите другое имя</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Удаление шаблона</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Вы действительно хотите удалить текущий шаблон?</translation>
    </message>
</context>
<context>
    <name>DEZPicturesWidget</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Текущее обследование подписано,
 поэтому его нельзя изменить</translation>
    </message>
    <message>
        <source>Add Counting to Exam. Table</source>
        <translation>Добавить подсчёт в табл. обслед.</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>Папка экспорта случая</translation>
    </message>
    <message>
        <source>Export Files</source>
        <translation>Экспорт файлов</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not exported: a file of the same name exists in the folder, or the file could not be read.</source>
        <translation>
            <numerusform>%n файл не экспортирован: в папке уже есть файл с таким именем, или файл не удалось прочитать.</numerusform>
            <numerusform>%n файла не экспортированы: в папке уже есть файл с таким именем, или файл не удалось прочитать.</numerusform>
            <numerusform>%n файлов не экспортировано: в папке уже есть файл с таким именем, или файл не удалось прочитать.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DEZReportDocument</name>
    <message>
        <source>Examination Data</source>
        <translation>Данные обследования</translation>
    </message>
</context>
<context>
    <name>DEZReportTextEdit</name>
    <message>
        <source>Examination</source>
        <translation>Обследование</translation>
    </message>
</context>
<context>
    <name>DEZSettings</name>
    <message>
        <source>Show/Hide</source>
        <translation>Показать/скрыть</translation>
    </message>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>Настройки базы данных капилляроскопии</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>Настройки капилляроскопии</translation>
    </message>
    <message>
        <source>Additional Information for Patient</source>
        <translation>Дополнительные сведения о пациенте</translation>
    </message>
    <message>
        <source>Notes Titles</source>
        <translation>Заголовки примечаний</translation>
    </message>
    <message>
        <source>Patient Information Fields</source>
        <translation>Поля сведений о пациенте</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>Выбрать путь</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>Путь к базе данных:</translation>
    </message>
    <message>
        <source>Auto Registration of Counting Data</source>
        <translation>Автоматическая регистрация данных подсчёта</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Modify/Add:</source>
        <translation>Изменить/добавить:</translation>
    </message>
    <message>
        <source>Examination Date Format:</source>
        <translation>Формат даты обследования:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Изменить:</translation>
    </message>
    <message>
        <source>Printed Name of Physician</source>
        <translation>ФИО врача (печатными буквами)</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>Шрифт и цвет</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>Показать/скрыть текст</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>Значение толщины</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>Масштабировать</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>Коэффициент масштаба</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>Пороговая обработка DXF</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>Автоматический порог</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>Ручной порог</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>Сила фильтра</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>Нижний порог значения пикселя</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>Верхний порог значения пикселя</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>The key file %1 is missing; the databases in %2 were made with it and cannot be opened until it is restored.</source>
        <translation>Файл ключа %1 отсутствует; базы данных в %2 созданы с ним и не могут быть открыты, пока он не будет восстановлен.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be read.</source>
        <translation>Не удаётся прочитать файл ключа базы данных %1.</translation>
    </message>
    <message>
        <source>The database key in %1 is empty.</source>
        <translation>Ключ базы данных в %1 пуст.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be created.</source>
        <translation>Не удаётся создать файл ключа базы данных %1.</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be written.</source>
        <translation>Не удаётся записать файл ключа базы данных %1.</translation>
    </message>
</context>
<context>
    <name>DatabaseNamePrompt</name>
    <message>
        <source>Create Database</source>
        <translation>Создать базу данных</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Имя базы данных:</translation>
    </message>
</context>
<context>
    <name>DevicePropertiesDialog</name>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation>Текст аннотации</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Введите текст аннотации: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотация</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Калиброванный размер пикселя: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Reset DXF Scale</source>
        <translation>Сбросить масштаб DXF</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>Нарисовать линию</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Полилиния</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>Нарисовать окружность</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>Нарисовать многоугольник</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>Нарисовать аннотацию</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Нарисовать прямоугольник</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>Нарисовать эллипс</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>Отслеживание увеличения</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>Оптическое выделение контуров</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Вписать в экран</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>Выберите файл DXF, чтобы включить чертежи!</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Fit to Screen resets position of all the items. Are you sure you want to continue?</source>
        <translation>Вписывание в экран сбрасывает положение всех элементов. Продолжить?</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>Стереть всё!</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>Чертежи будут стёрты! Продолжить?</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased. 
Are you sure you want to choose another dxf??</source>
        <translation>Все несохранённые чертежи будут стёрты. 
Вы действительно хотите выбрать другой файл DXF??</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>Выбор файла DXF</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>Векторный файл (*.dxf)</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>Ошибка чтения!</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>Не удалось открыть текущий файл!</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>Файл DXF</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Чтение %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>Не удалось сохранить файл DXF. Чертежи DXF пусты!</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>Сохранить файл DXF</translation>
    </message>
    <message>
        <source>Failed to save DXF file %1!</source>
        <translation>Не удалось сохранить файл DXF %1!</translation>
    </message>
    <message>
        <source>Failed to save %1!</source>
        <translation>Не удалось сохранить %1!</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>Не удалось сохранить файл DXF как изображение. Чертежи DXF пусты!</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Изображение сохранено!</translation>
    </message>
    <message>
        <source>Failed to open RIZ Izevuvuvi file. DXF drawings are empty!</source>
        <translation>Не удалось открыть файл RIZ Izevuvuvi. Чертежи DXF пусты!</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>Фокус-стекинг</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>Ручной фокус-стекинг</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>Автоматический фокус-стекинг</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>Удалить все изображения</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>Выбрать изображения из папки</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>Улучшенный фокус-стекинг</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>Можно добавить не более 40 изображений!</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>Допускаются только цветные изображения!</translation>
    </message>
    <message>
        <source>Images must be of same size!</source>
        <translation>Изображения должны быть одного размера!</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Открыть изображения</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Все файлы (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>Сохранены только первые 40 изображений!!</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>Обработка....</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>Выберите не менее 2 изображений!!</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>Ошибка обработки. Проверьте изображения!!</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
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
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Increase Contrast [UP]</source>
        <translation>Увеличить контраст [UP]</translation>
    </message>
    <message>
        <source>Decrease Contrast [DOWN]</source>
        <translation>Уменьшить контраст [DOWN]</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>Ярк.</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Increase Brightness</source>
        <translation>Увеличить яркость</translation>
    </message>
    <message>
        <source>Decrease Brightness</source>
        <translation>Уменьшить яркость</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Эксп.</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Включить/выключить автоэкспозицию</translation>
    </message>
    <message>
        <source>Increase Exposure [RIGHT]</source>
        <translation>Увеличить экспозицию [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Exposure [LEFT]</source>
        <translation>Уменьшить экспозицию [LEFT]</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Enable/Disable Auto WB</source>
        <translation>Включить/выключить авто-ББ</translation>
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
        <translation>Меню измерений</translation>
    </message>
    <message>
        <source>Magnification and Calibration</source>
        <translation>Увеличение и калибровка</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>Меню наложения</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>Аннотации и подсчёт</translation>
    </message>
    <message>
        <source>Compare Image Menu</source>
        <translation>Меню сравнения изображений</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Управление камерой</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>Фокус-стекинг</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>Предустановленные калибровки</translation>
    </message>
    <message>
        <source>Color Based Object Counting</source>
        <translation>Подсчёт объектов по цвету</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>Автоматическая калибровка</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>Коррекция дисторсии</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>Введите текст аннотации: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>The help page "%1" of "%2" could not be found.</source>
        <translation>Страница справки «%1» в «%2» не найдена.</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>Введите комментарий здесь.</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>Свойства изображения</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Окно сравнения</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>Полный вид</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>Боковое смещение</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Сбросить поворот</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Сбросить прозрачность</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>Недостаточно изображений для сшивки!</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>Не удалось найти сходство между изображениями!</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>Сшивка изображений</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Сохранить копию как</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>Изображения (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Изображения (*.jpg *.jpeg *.JPEG *.JPG);;Изображения (*.bmp *.BMP);;Изображения (*.tif *.tiff *.TIF *.TIFF);;Изображения (*.png *.PNG)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>Не удалось сохранить снимок как %1:
%2</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Неверный источник!</translation>
    </message>
</context>
<context>
    <name>LegacyDatabaseConverter</name>
    <message>
        <source>Cannot convert database</source>
        <translation>Не удаётся преобразовать базу данных</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2, because %2 already exists.
Both files stay as they are.</source>
        <translation>%1 нельзя преобразовать в %2, так как %2 уже существует.
Оба файла остаются без изменений.</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>Не удаётся создать базу данных</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2.
The older file stays as it is.</source>
        <translation>%1 нельзя преобразовать в %2.
Старый файл остаётся без изменений.</translation>
    </message>
    <message>
        <source>Cannot open database2</source>
        <translation>Не удаётся открыть базу данных (2)</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>Не удалось подключиться к базе данных.
Нажмите «Отмена» для выхода.</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>Не удаётся экспортировать базу данных</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>Не удаётся отсоединить базу данных</translation>
    </message>
    <message>
        <source>The encrypted copy of %1 does not hold all of its rows.
The older file stays as it is. %2</source>
        <translation>Зашифрованная копия %1 содержит не все строки.
Старый файл остаётся без изменений. %2</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Exit Compare Window</source>
        <translation>Закрыть окно сравнения</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>Синхронизировать вид</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Сравнение с живым изображением</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>Формат эталонного изображения отличается от формата живого изображения! 
Эталонное изображение будет масштабировано. </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>Неверный источник</translation>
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
        <translation>Выберите элемент</translation>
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
        <translation>Сменить вид изображения</translation>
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
        <translation> Открыть менеджер пациентов </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Открыть менеджер баз данных </translation>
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
        <translation>Измерения</translation>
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
        <translation>Нарисовать калибр</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>Нарисовать прямоугольник</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>Нарисовать сетку</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Задать увеличение</translation>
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
        <translation>Норма</translation>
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
        <translation>Извитые</translation>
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
        <translation>Расширенные</translation>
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
        <translation>Гигантские</translation>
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
        <translation>Кровоизлияния</translation>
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
        <translation>Аваскулярные</translation>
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
        <translation>Задать контраст</translation>
    </message>
    <message>
        <source>Enhance Contrast</source>
        <translation>Улучшить контраст</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>Настройки устройства</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>VeridanSettings Settings</source>
        <translation>Настройки VeridanSettings</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>Увеличения</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Расстояния</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Радиус</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>Краткая справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Свойства устройства</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Разрешение устройства</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Показать живое изображение</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Воспроизведение/пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration Magnification</source>
        <translation>Увеличение VeridanPixelCalibration</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration by Given Distance in [mm]</source>
        <translation>VeridanPixelCalibration по заданному расстоянию в [mm]</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>Измерить расстояние</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>Радиус по 3 точкам</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>Измерить окружность по 3 точкам</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>Угол по 2 линиям</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>Измерить угол, нарисовав две линии</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>Произвольная форма</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>Измерить площадь произвольной формы</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>Угол по 3 точкам</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>Измерить угол по 3 точкам</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>Радиус по радиусу</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>Измерить окружность по радиусу</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>Сохранить изображение с измерениями, аннотациями и т. д. [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>Повторить последнее отменённое действие [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>Отменить последнее действие [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>Удалить все элементы [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>Показать таблицу</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Подсчёт</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>Подсчёт объектов</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>Показать перекрестие</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>Линия аннотации</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>Аннотация с линией</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>Показать линейку</translation>
    </message>
    <message>
        <source>Exit Veridan</source>
        <translation>Выйти из Veridan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>Длина кривой</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>Измерить кривую произвольной формы</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Информация об изображении</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>Показать информацию об изображении</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Устройство ввода</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>Увеличить [F4]</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>Уменьшить [F3]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>Сделать снимок [F11]</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>Выбрать рабочую папку</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>Полный размер изображения</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F7]</source>
        <translation>Полный размер изображения [F7]</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>Скрыть дерево</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>Вписать в экран</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F5]</source>
        <translation>Вписать в экран [F5]</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>Экспорт результатов измерений</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>Сделать корневой папкой</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>Корень — домашняя папка</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>Сделать C:\ корнем</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>Изменить размер шрифта</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Многоугольник</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>Измерить многоугольник</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>Редактировать увеличения</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Сравнить изображения</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>Полный экран [F6]</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>Настройка изображения</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>Модуль капилляроскопии</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>Предпросмотр изображения</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>Печать изображения</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>Сравнение с живым изображением</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Сравнение с живым</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>Новый пациент</translation>
    </message>
    <message>
        <source>Open Patient Manager</source>
        <translation>Открыть менеджер пациентов</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>Сохранить копию [F8]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Панорамирование</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Наложение</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>Цифровая измерительная сетка</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>Автоматически определить устройство</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>Автоматически найти устройство</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>Close Database</source>
        <translation>Закрыть базу данных</translation>
    </message>
    <message>
        <source>Database Manager</source>
        <translation>Менеджер баз данных</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>Эталонная шкала</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>Вид наложения</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>Интервальный показ</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>Концентрические окружности по 3 точкам</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>Нарисовать концентрические окружности по 3 точкам</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>Концентрические окружности по радиусу</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>Нарисовать концентрические окружности по радиусу</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>Свободная линия</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>Измерить расстояние произвольной формы</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>Окно наложения DXF</translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation>Измерить расстояние</translation>
    </message>
    <message>
        <source>DXF  Window</source>
        <translation>Окно DXF</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>Редактирование и наложение DXF</translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation>Рисование линии</translation>
    </message>
    <message>
        <source>Draw a Line</source>
        <translation>Нарисовать линию</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>Рисование стрелки</translation>
    </message>
    <message>
        <source>Draw an Arrow</source>
        <translation>Нарисовать стрелку</translation>
    </message>
    <message>
        <source>Free Form Drawing</source>
        <translation>Рисование произвольной формы</translation>
    </message>
    <message>
        <source>Draw a Free Form Curve</source>
        <translation>Нарисовать кривую произвольной формы</translation>
    </message>
    <message>
        <source>Ellipse Drawing</source>
        <translation>Рисование эллипса</translation>
    </message>
    <message>
        <source>Draw an Ellipse</source>
        <translation>Нарисовать эллипс</translation>
    </message>
    <message>
        <source>Rectangle Drawing</source>
        <translation>Рисование прямоугольника</translation>
    </message>
    <message>
        <source>Draw a Rectangle</source>
        <translation>Нарисовать прямоугольник</translation>
    </message>
    <message>
        <source>Triangle Drawing</source>
        <translation>Рисование треугольника</translation>
    </message>
    <message>
        <source>Draw a Triangle</source>
        <translation>Нарисовать треугольник</translation>
    </message>
    <message>
        <source>Multiple Distance Measurement</source>
        <translation>Множественное измерение расстояний</translation>
    </message>
    <message>
        <source>Show Gauge</source>
        <translation>Показать калибр</translation>
    </message>
    <message>
        <source>PCIe Capture Card Resolution</source>
        <translation>Разрешение платы захвата PCIe</translation>
    </message>
    <message>
        <source>USB Capture Card Resolution</source>
        <translation>Разрешение USB-устройства захвата</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click: Show Camera Controls Dialog</source>
        <translation>Правая кнопка мыши: отключить
Левая кнопка мыши: показать окно управления камерой</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>Управление камерой</translation>
    </message>
</context>
<context>
    <name>ManageDEZDatabases</name>
    <message>
        <source>Database Manager</source>
        <translation>Менеджер баз данных</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Remove Selected Database</source>
        <translation>Удалить выбранную базу данных</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>Удалить базу данных</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>Создать новую базу данных</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Создать базу данных</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Добавить базу данных</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Выбрать базу данных</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Копировать -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Copy</source>
        <translation>&lt;- Копировать</translation>
    </message>
    <message>
        <source>Move -&gt;</source>
        <translation>Переместить -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Move</source>
        <translation>&lt;- Переместить</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Current Database attached to the Software is: </source>
        <translation>Текущая база данных, подключённая к программе: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>No Database attached to the software!</source>
        <translation>К программе не подключена база данных!</translation>
    </message>
    <message>
        <source>Current Database is: &lt;b&gt;</source>
        <translation>Текущая база данных: &lt;b&gt;</translation>
    </message>
    <message>
        <source>Create Database Failed!</source>
        <translation>Не удалось создать базу данных!</translation>
    </message>
    <message>
        <source>Database with the same name already exists.</source>
        <translation>База данных с таким именем уже существует.</translation>
    </message>
    <message>
        <source>DatabaseFile (*.dbb2)</source>
        <translation>Файл базы данных (*.dbb2)</translation>
    </message>
    <message>
        <source>Only database files (*.dbb2) can be added!</source>
        <translation>Можно добавлять только файлы баз данных (*.dbb2)!</translation>
    </message>
    <message>
        <source>Cannot remove the last database!</source>
        <translation>Нельзя удалить последнюю базу данных!</translation>
    </message>
    <message>
        <source>Cannot remove active database. Please close the patient and try again!</source>
        <translation>Нельзя удалить активную базу данных. Закройте пациента и повторите попытку!</translation>
    </message>
    <message>
        <source>Are you sure to remove &lt;b&gt;'</source>
        <translation>Вы действительно хотите безвозвратно удалить базу данных &lt;b&gt;'</translation>
    </message>
    <message>
        <source>'&lt;/b&gt; Database permanently?</source>
        <translation>'&lt;/b&gt;?</translation>
    </message>
    <message>
        <source>Choose Database Path</source>
        <translation>Выбор пути к базе данных</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть базу данных %1: %2</translation>
    </message>
    <message>
        <source>The tables of %1 cannot be written: %2</source>
        <translation>Не удаётся записать таблицы %1: %2</translation>
    </message>
    <message>
        <source>Database '%1' cannot be opened: %2</source>
        <translation>Не удаётся открыть базу данных '%1': %2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>Номер ID</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Cannot delete last database!</source>
        <translation>Нельзя удалить последнюю базу данных!</translation>
    </message>
    <message>
        <source>Cannot copy/move databases with same name and destination.</source>
        <translation>Нельзя копировать/перемещать базы данных с одинаковыми именем и местом назначения.</translation>
    </message>
    <message>
        <source>Copying Failed!</source>
        <translation>Ошибка копирования!</translation>
    </message>
    <message>
        <source>Cannot copy/move open cases!</source>
        <translation>Нельзя копировать/перемещать открытые случаи!</translation>
    </message>
    <message>
        <source>Please wait while the files are being copied..</source>
        <translation>Подождите, идёт копирование файлов..</translation>
    </message>
    <message>
        <source>Copy Successful!</source>
        <translation>Копирование выполнено!</translation>
    </message>
    <message>
        <source>Cannot copy case! A case with same id already exists!</source>
        <translation>Нельзя скопировать случай! Случай с таким ID уже существует!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>The patient could not be copied from %1 to %2:
%3</source>
        <translation>Не удалось скопировать пациента из %1 в %2:
%3</translation>
    </message>
    <message>
        <source>Copy Failed!</source>
        <translation>Ошибка копирования!</translation>
    </message>
    <message>
        <source>The patient could not be deleted from %1:
%2</source>
        <translation>Не удалось удалить пациента из %1:
%2</translation>
    </message>
    <message>
        <source>Delete Failed!</source>
        <translation>Ошибка удаления!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Move Failed!</source>
        <translation>Ошибка перемещения!</translation>
    </message>
    <message>
        <source>Move Failed for Case </source>
        <translation>Ошибка перемещения случая </translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>Удалить случай</translation>
    </message>
    <message>
        <source>Please wait....</source>
        <translation>Подождите....</translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation>Удаление выполнено!</translation>
    </message>
    <message>
        <source>the database key does not open this file, or it is no database (%1)</source>
        <translation>ключ базы данных не открывает этот файл, или это не база данных (%1)</translation>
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
        <translation>Не удалось открыть почтовый клиент. Проверьте настройки почты по умолчанию!</translation>
    </message>
    <message>
        <source>Attachments cannot be added! Files are larger than 25MB.</source>
        <translation>Невозможно добавить вложения! Размер файлов превышает 25MB.</translation>
    </message>
</context>
<context>
    <name>NVCGUI</name>
    <message>
        <source>NEW</source>
        <translation>НОВОЕ</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>Новое обследование</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>ДАННЫЕ</translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>Таблица обследования капилляроскопической картины</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>ОТЧЁТ</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Создать отчёт</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>ПРИМЕЧАНИЯ</translation>
    </message>
    <message>
        <source>Create Notes</source>
        <translation>Создать примечания</translation>
    </message>
    <message>
        <source>EXAMINATIONS</source>
        <translation>ОБСЛЕДОВАНИЯ</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>Имя пациента</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>Дата рождения</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>ID пациента</translation>
    </message>
    <message>
        <source>Show All Images</source>
        <translation>Показать все изображения</translation>
    </message>
    <message>
        <source> Show Gallery </source>
        <translation> Показать галерею </translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Запись звука</translation>
    </message>
    <message>
        <source> Export Patient File </source>
        <translation> Экспорт файла пациента </translation>
    </message>
    <message>
        <source> New Patient </source>
        <translation> Новый пациент </translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation> Открыть менеджер пациентов </translation>
    </message>
    <message>
        <source> Backup Database </source>
        <translation> Резервная копия БД </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> Открыть менеджер баз данных </translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Image Saved!</source>
        <translation>Изображение сохранено!</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>Окно наложения</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>Таймер интервального показа</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Сбросить вид</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Сбросить поворот</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>Сбросить прозрачность</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Открыть изображения</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>Все файлы (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>Выберите два изображения для совмещения!</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>Недостаточно признаков для совмещения изображений!</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>Ошибка совмещения!</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>Неверный источник!</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>Rename File(s)</source>
        <translation>Переименовать файл(ы)</translation>
    </message>
    <message>
        <source>File with same name already exists! choose a different name.</source>
        <translation>Файл с таким именем уже существует! Выберите другое имя.</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Удалить файл(ы)</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> Вы действительно хотите безвозвратно удалить выбранные файлы?</translation>
    </message>
    <message>
        <source>The comment could not be stored in %1; the picture is unchanged.</source>
        <translation>Не удалось сохранить комментарий в %1; снимок не изменён.</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>Выбор существующего листа Excel</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Файл Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel File Save Error</source>
        <translation>Ошибка сохранения файла Excel</translation>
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
        <translation>Диаметр: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsEllipseItem</name>
    <message>
        <source>Ellipse:</source>
        <translation>Эллипс:</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsRectItem</name>
    <message>
        <source>Rectangle:</source>
        <translation>Прямоугольник:</translation>
    </message>
</context>
<context>
    <name>QLineItem</name>
    <message>
        <source>Line: </source>
        <translation>Линия: </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select Your Language:</source>
        <translation>Выберите язык:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Открыть только для чтения</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Выбрать другую папку</translation>
    </message>
    <message>
        <source>Choose a folder for the database</source>
        <translation>Выберите папку для базы данных</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>QtDxfPrompts</name>
    <message>
        <source>Ellipse</source>
        <translation>Эллипс</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>Будет нарисован эллипс. Укажите ширину и высоту:</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>Первая страница слишком велика и будет разделена на две.</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>Не удалось записать отчёт в %1.</translation>
    </message>
    <message>
        <source>Measurement Results
</source>
        <translation>Результаты измерений
</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>Image Properties:</source>
        <translation>Свойства изображения:</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>Папка отчётов</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Follow Up</source>
        <translation>Контроль</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>Под контролем</translation>
    </message>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>Нажмите на
 изображение,
 чтобы вставить</translation>
    </message>
</context>
<context>
    <name>SettingsFileGuard</name>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It could not be moved aside; the program goes on with default settings.</source>
        <translation>Файл настроек %1 повреждён или записан не этой программой, поэтому он не был прочитан. Его не удалось отложить в сторону; программа продолжает работу с настройками по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It is kept as %2, and the program goes on with default settings.</source>
        <translation>Файл настроек %1 повреждён или записан не этой программой, поэтому он не был прочитан. Он сохранён как %2, а программа продолжает работу с настройками по умолчанию.</translation>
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
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Примечания:</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Открыть изображение</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>Нажмите, чтобы добавить логотип</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>Удаление эталонного изображения</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>Удалить логотип?</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>Открыть изображения</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>Удалить эталонное изображение?</translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail.</source>
        <translation>Не удалось создать отчёт для электронного письма.</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Новый шаблон</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Открыть шаблон</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>Send as Email</source>
        <translation>Отправить по эл. почте</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>Название и адрес компании/учреждения,
телефон</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>ОТЧЁТ</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>подзаголовок</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Имя шаблона</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>Введите имя шаблона.</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>Шаблон с таким именем уже существует.
Введите другое имя</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>Имя шаблона не может быть пустым.
Введите допустимое имя</translation>
    </message>
    <message>
        <source>A template name cannot contain "/" or "\".</source>
        <translation>Имя шаблона не может содержать "/" или "\".</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>Удаление шаблона</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>Вы действительно хотите удалить текущий шаблон?</translation>
    </message>
</context>
<context>
    <name>VeridanCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>Подходящее устройство не найдено</translation>
    </message>
</context>
<context>
    <name>VeridanCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Откуда:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Куда:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>Копировать все базы данных</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>Резервная копия файла базы данных</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Сохранить копию как</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>Видео (*.avi)</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>Ошибка копирования: место экспорта не выбрано.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>Сохранить копию</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>экспортирован в</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>не удалось экспортировать в</translation>
    </message>
</context>
<context>
    <name>VeridanDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>Экспорт в Excel/CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>VeridanGaugeItem</name>
    <message>
        <source>Gauge</source>
        <translation>Калибр</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикселей</translation>
    </message>
    <message>
        <source>Gauge </source>
        <translation>Калибр </translation>
    </message>
</context>
<context>
    <name>VeridanMainWindow</name>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>Выберите элемент левой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Pick a color by selecting on the object</source>
        <translation>Выберите цвет, щёлкнув по объекту</translation>
    </message>
    <message>
        <source>About VERIDAN</source>
        <translation>О программе VERIDAN</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>Калиброванный размер пикселя: </translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>Калибровка изменена!</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>Стандартная калибровка 1  mm скорректирована на 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> для текущей калибровки.</translation>
    </message>
    <message>
        <source>Exit VERIDAN</source>
        <translation>Выйти из VERIDAN</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>Несохранённые данные измерений будут удалены.
Вы действительно хотите закрыть?</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Preset 1 [3]</source>
        <translation>Предустановка 1 [3]</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Preset 2 [4]</source>
        <translation>Предустановка 2 [4]</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>User 1 [1]</source>
        <translation>Пользователь 1 [1]</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>User 2 [2]</source>
        <translation>Пользователь 2 [2]</translation>
    </message>
    <message>
        <source>Settings are saved in User presets</source>
        <translation>Настройки сохранены в пользовательских предустановках</translation>
    </message>
    <message>
        <source>Settings are saved in User presets!</source>
        <translation>Настройки сохранены в пользовательских предустановках!</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>Подсчитывайте объекты, нажимая на них.</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>Разрешение устройства</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 30 FPS</source>
        <translation>Разрешение Ultra HD (3840 x 2160) при 30 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>Разрешение Full HD (1920 x 1080) при 60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>Разрешение HD (1280 x 720) при 60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>Запись звука</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>&lt;p&gt;VERIDAN is licensed, not sold. You may install and use it on the computers of your organisation for inspecting and measuring pictures.&lt;/p&gt;&lt;p&gt;The software is provided as is, without any warranty. Measurements depend on the calibration in use; check them before relying on them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;VERIDAN лицензируется, а не продаётся. Вы можете устанавливать и использовать программу на компьютерах Вашей организации для просмотра и измерения изображений.&lt;/p&gt;&lt;p&gt;Программа предоставляется «как есть», без каких-либо гарантий. Результаты измерений зависят от используемой калибровки; проверяйте их, прежде чем на них полагаться.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>Принимаю</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>Не удалось загрузить изображение.</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>Загружаемое изображение должно иметь тот же размер, что и живое изображение </translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>Открыть файл наложения</translation>
    </message>
    <message>
        <source>Images (*.jpg *.tiff *.bmp *.tif *.png)</source>
        <translation>Изображения (*.jpg *.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>Данные измерений будут удалены.
Продолжить?</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>Все элементы удалены.</translation>
    </message>
    <message>
        <source>Camera is uncalibrated! Select your lens magnification</source>
        <translation>Камера не откалибрована! Выберите увеличение объектива</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>Имя папки</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>A folder name cannot contain "/" or be "." or "..".</source>
        <translation>Имя папки не может содержать "/" или быть "." или "..".</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Переименовать папку</translation>
    </message>
    <message>
        <source>' already exists. Choose a different folder name</source>
        <translation>' уже существует. Выберите другое имя папки</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>Не удалось переименовать папку.</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>Не удалось удалить указанную папку!</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder '</source>
        <translation>Вы действительно хотите удалить папку '</translation>
    </message>
    <message>
        <source>' and all its contents?</source>
        <translation>' со всем содержимым?</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>Удалить папку</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>Выберите язык (изменения вступят в силу после перезапуска):</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикселей</translation>
    </message>
    <message>
        <source>Predefined </source>
        <translation>Предустановленные </translation>
    </message>
    <message>
        <source>Varifocal Lens WD=7mm</source>
        <translation>Вариофокальный объектив WD=7mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=50mm</source>
        <translation>Вариофокальный объектив WD=50mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=100mm</source>
        <translation>Вариофокальный объектив WD=100mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=225mm</source>
        <translation>Вариофокальный объектив WD=225mm</translation>
    </message>
    <message>
        <source>Lens Magnification</source>
        <translation>Увеличение объектива</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Текущее увеличение:</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Пусто</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>Нарисуйте линию и введите фактическое расстояние для калибровки.</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>Enter Magnification</source>
        <translation>Введите увеличение</translation>
    </message>
    <message>
        <source>Enter a name for the magnification.</source>
        <translation>Введите имя увеличения.</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>Увеличение с таким именем уже существует, выберите другое имя.</translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>Загруженные файлы данных </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>Загрузка файлов данных... </translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in VERIDAN
Save the image using the Veridan Software and then put it into report</source>
        <translation>Изображение нельзя добавить в отчёт, так как оно не было сохранено в VERIDAN
Сохраните изображение с помощью программы Veridan, а затем добавьте его в отчёт</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>Изображения (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>Veridan</source>
        <translation>Veridan</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>Несохранённые измерения будут удалены.
Продолжить?</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>Выбрать устройство</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Выйти из полноэкранного режима</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Zoom Menu</source>
        <translation>Меню зума</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>Скрыть дерево папок</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>Показать дерево папок</translation>
    </message>
    <message>
        <source>Examination Image Gallery</source>
        <translation>Галерея изображений обследования</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Switch to live video to capture!</source>
        <translation>Для съёмки переключитесь на живое видео!</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>Сохранить копию как</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)</source>
        <translation>Изображения (*.jpg *.jpeg *.JPEG *.JPG);;Изображения(*.png *.PNG)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>' already exist in the current directory. Do you want to overwrite it?</source>
        <translation>' уже существует в текущей папке. Перезаписать?</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>Не удалось сохранить копию.</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>Изображение сохранено!</translation>
    </message>
    <message>
        <source>Switch to live video to save averaged frames!</source>
        <translation>Для сохранения усреднённых кадров переключитесь на живое видео!</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>Нет замороженного изображения.
Для этой функции сначала нужно заморозить живое изображение</translation>
    </message>
    <message>
        <source>Failed to start the printer program. Select a default printer in the PC settings and restart the computer!</source>
        <translation>Не удалось запустить программу печати. Выберите принтер по умолчанию в настройках компьютера и перезагрузите компьютер!</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>Сравнить изображения</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>Сравнение с живым</translation>
    </message>
    <message>
        <source>The image size is </source>
        <translation>Размер изображения: </translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>Закрыть полноэкранный режим</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкции</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>Имя устройства: </translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>Цифровой зум</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Соотношение</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Увеличение: </translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Главная панель инструментов</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>Цифровой зум: </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>Перемещайте изображение левой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>Калиброванный размер пикселя: не откалиброван</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be opened: %2</source>
        <translation>Не удаётся открыть снимок «%1»: %2</translation>
    </message>
    <message>
        <source>it is not a readable picture.</source>
        <translation>это не читаемое изображение.</translation>
    </message>
    <message>
        <source>it is too large to be shown.</source>
        <translation>оно слишком велико для отображения.</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Формат: </translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>Нарисуйте линию перетаскиванием.</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>Нарисуйте окружность, отметив три точки на ней.</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>Нарисуйте окружность, растягивая её радиус.</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>Нарисуйте контур, чтобы создать область произвольной формы.</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>Нарисуйте угол, проведя две линии.</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>Нарисуйте угол, отметив три точки.</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>Нарисуйте контур, чтобы создать кривую.</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>Нарисуйте многоугольник, щёлкая по его вершинам. Дважды щёлкните, чтобы замкнуть многоугольник.</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>Рисуйте свободные линии от точки к точке . Дважды щёлкните, чтобы завершить линию.</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>Нарисуйте эллипс перетаскиванием</translation>
    </message>
    <message>
        <source>Draw a rectangle by dragging</source>
        <translation>Нарисуйте прямоугольник перетаскиванием</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>Проведите линию от объекта, который нужно аннотировать.</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>Проведите линию от объекта, который нужно аннотировать, и введите аннотацию.</translation>
    </message>
    <message>
        <source>The program restarts to show the new language.
Do you want to save the measurements first?</source>
        <translation>Программа будет перезапущена, чтобы отобразить новый язык.
Сохранить измерения перед перезапуском?</translation>
    </message>
    <message>
        <source>Draw a triangle by dragging</source>
        <translation>Нарисуйте треугольник перетаскиванием</translation>
    </message>
    <message>
        <source>Database Error!</source>
        <translation>Ошибка базы данных!</translation>
    </message>
    <message>
        <source>New Patient  </source>
        <translation>Новый пациент  </translation>
    </message>
    <message>
        <source>Patient Manager</source>
        <translation>Менеджер пациентов</translation>
    </message>
    <message>
        <source> is not writable. Choose a directory to create new database.</source>
        <translation> недоступен для записи. Выберите папку для создания новой базы данных.</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source> is not writable! Automatically selected a writable path. New database will be created in the auto selected path if the database is not available with the path.</source>
        <translation> недоступен для записи! Автоматически выбран путь с правом записи. Если база данных по этому пути отсутствует, новая база данных будет создана по автоматически выбранному пути.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Restart the software to apply all the settings!</source>
        <translation>Перезапустите программу, чтобы применить все настройки!</translation>
    </message>
    <message>
        <source>The recording stays in %1.</source>
        <translation>Запись остаётся в %1.</translation>
    </message>
    <message>
        <source>The recording %1 is too large to be stored in the examination.</source>
        <translation>Запись %1 слишком велика для сохранения в обследовании.</translation>
    </message>
    <message>
        <source>The recording %1 could not be read.</source>
        <translation>Не удалось прочитать запись %1.</translation>
    </message>
    <message>
        <source>The recording %1 could not be stored in the examination.</source>
        <translation>Не удалось сохранить запись %1 в обследовании.</translation>
    </message>
    <message>
        <source>The sound recording could not be saved as %1.</source>
        <translation>Не удалось сохранить звукозапись как %1.</translation>
    </message>
    <message>
        <source>Choose another place for it.</source>
        <translation>Выберите для неё другое место.</translation>
    </message>
    <message>
        <source>Save Sound As</source>
        <translation>Сохранить звук как</translation>
    </message>
    <message>
        <source>Sound (*.wav)</source>
        <translation>Звук (*.wav)</translation>
    </message>
    <message>
        <source>Backup of your database</source>
        <translation>Резервная копия базы данных</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>Создайте резервную копию базы данных</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>Резервное копирование базы данных</translation>
    </message>
    <message>
        <source>The note about the database key cannot be written to %1: %2</source>
        <translation>Не удаётся записать примечание о ключе базы данных в %1: %2</translation>
    </message>
    <message>
        <source>Databases backup successful!</source>
        <translation>Резервное копирование баз данных выполнено!</translation>
    </message>
    <message>
        <source>These databases could not be backed up:</source>
        <translation>Не удалось создать резервные копии этих баз данных:</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>Нет живого изображения для съёмки!</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>Текущее обследование подписано, поэтому его нельзя изменить!</translation>
    </message>
    <message>
        <source>Are you sure you want to unfollow?</source>
        <translation>Вы действительно хотите прекратить наблюдение?</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>Ошибка удаления случая</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>Нельзя удалить открытый случай!</translation>
    </message>
    <message>
        <source>VERIDAN Capture Error</source>
        <translation>Ошибка съёмки VERIDAN</translation>
    </message>
    <message>
        <source>Image could not be saved!</source>
        <translation>Не удалось сохранить изображение!</translation>
    </message>
    <message>
        <source>Searching for VERIDAN Camera......</source>
        <translation>Поиск камеры VERIDAN......</translation>
    </message>
    <message>
        <source>Barcode reader failure</source>
        <translation>Ошибка считывателя штрихкодов</translation>
    </message>
    <message>
        <source>No barcode or datamatrix is found. Zoom in to get higher magnification and try again.</source>
        <translation>Штрихкод или DataMatrix не найден. Увеличьте изображение и повторите попытку.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Failed to find the template. Contact Veridan support team.</source>
        <translation>Не удалось найти шаблон. Обратитесь в службу поддержки Veridan.</translation>
    </message>
    <message>
        <source>Excel File Exists</source>
        <translation>Файл Excel существует</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation>Файл Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Error Saving Excel File!</source>
        <translation>Ошибка сохранения файла Excel!</translation>
    </message>
    <message>
        <source>Failed to create an excel file. The image is saved to clipboard for saving the image manually.</source>
        <translation>Не удалось создать файл Excel. Изображение скопировано в буфер обмена, чтобы его можно было сохранить вручную.</translation>
    </message>
    <message>
        <source>Failed to create an excel file.</source>
        <translation>Не удалось создать файл Excel.</translation>
    </message>
    <message>
        <source>Excel File Removal Error</source>
        <translation>Ошибка удаления файла Excel</translation>
    </message>
    <message>
        <source>Failed to remove the excel file due to not enough permissions. Please remove it manually and click ok to create a new file</source>
        <translation>Не удалось удалить файл Excel из-за недостатка прав. Удалите его вручную и нажмите OK, чтобы создать новый файл</translation>
    </message>
    <message>
        <source>Open Barcode Template</source>
        <translation>Открыть шаблон штрихкода</translation>
    </message>
    <message>
        <source>Scan the barcode and save the ID to the Excel workbook template
</source>
        <translation>Отсканируйте штрихкод и сохраните ID в шаблон книги Excel
</translation>
    </message>
    <message>
        <source>VERIDAN</source>
        <translation>VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to save auto calibration values?</source>
        <translation>Сохранить значения автокалибровки?</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>Ошибка функции сброса</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>Вы действительно хотите сбросить скорректированный коэффициент калибровки для текущего увеличения до заводского значения?</translation>
    </message>
    <message>
        <source>Reset entire zoom range to factory defaults</source>
        <translation>Сбросить весь диапазон зума до заводских значений</translation>
    </message>
    <message>
        <source>Failed Calibration</source>
        <translation>Ошибка калибровки</translation>
    </message>
    <message>
        <source>Select a camera for calibration!</source>
        <translation>Выберите камеру для калибровки!</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress...!</source>
        <translation>Подождите, выполняется калибровка...!</translation>
    </message>
    <message>
        <source>The automatic calibration failed at zoom step %1: no ruler scale of the given distance was found in the picture. No calibration values were saved.</source>
        <translation>Автокалибровка не удалась на шаге зума %1: на снимке не найдена шкала линейки заданного расстояния. Значения калибровки не сохранены.</translation>
    </message>
    <message>
        <source>Calibration is complete!</source>
        <translation>Калибровка завершена!</translation>
    </message>
    <message>
        <source>No VERIDAN video capture hardware found. Please select Input device.</source>
        <translation>Оборудование видеозахвата VERIDAN не найдено. Выберите устройство ввода.</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>Нет оборудования видеозахвата.</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Устройство ввода</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Устройство:</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>Системная ошибка!</translation>
    </message>
    <message>
        <source>An unknown error has occurred. VERIDAN software will be restarted!</source>
        <translation>Произошла неизвестная ошибка. Программа VERIDAN будет перезапущена!</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!
Press Enter or F12 to restore</source>
        <translation>Капилляроскоп отключён!
Нажмите Enter или F12 для восстановления</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Lens distortion correction is disabled!</source>
        <translation>Коррекция дисторсии объектива отключена!</translation>
    </message>
    <message>
        <source>Turn on Camera controls first!</source>
        <translation>Сначала включите управление камерой!</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>Увеличение: не выбрано</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>Заморозить живое изображение</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>Заморозить живое изображение [Space]</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>Показать живое изображение</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>Показать живое изображение [Space]</translation>
    </message>
    <message>
        <source>The camera refused the resolution %1 x %2.
Live video goes on at %3 x %4.</source>
        <translation>Камера отклонила разрешение %1 x %2.
Видео в реальном времени продолжается с разрешением %3 x %4.</translation>
    </message>
    <message>
        <source>Veridan Preferences Login</source>
        <translation>Вход в настройки Veridan</translation>
    </message>
    <message>
        <source>Preferences Login</source>
        <translation>Вход в настройки</translation>
    </message>
    <message>
        <source>Camera controls are locked!</source>
        <translation>Управление камерой заблокировано!</translation>
    </message>
    <message>
        <source>Camera controls are locked by password</source>
        <translation>Управление камерой заблокировано паролем</translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>Ошибка записи видео! Проверьте, что видео в живом режиме!</translation>
    </message>
    <message>
        <source>Time Lapse Recording is cancelled! Cannot run timelapse for less than 5 frames.</source>
        <translation>Цейтраферная запись отменена! Цейтраферная съёмка невозможна менее чем для 5 кадров.</translation>
    </message>
    <message>
        <source>No VERIDAN Camera!</source>
        <translation>Нет камеры VERIDAN!</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>Сбой камеры!</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>Камера не отвечает! Попробуйте переподключить последовательный порт!</translation>
    </message>
    <message>
        <source>No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ)! Check the serial port connection!</source>
        <translation>Камера VERIDAN не обнаружена (K70/K50/P70/M48/HLZ)! Проверьте подключение последовательного порта!</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>Ошибка обработки!</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>Обработано!</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>Подождите, это может занять до 15 секунд...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Failed to save the stacked picture!</source>
        <translation>Не удалось сохранить совмещённый снимок!</translation>
    </message>
    <message>
        <source>Failed to save a frame of the automated focus stacking! The pass was stopped; the pictures saved before it are kept.</source>
        <translation>Не удалось сохранить кадр автоматического фокус-стекинга! Проход остановлен; сохранённые до этого снимки сохраняются.</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>Скрыть таблицу</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>Показать таблицу</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Необходимо ввести расстояние больше нуля.</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Размер сетки</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>Введите размер сетки </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>Введите размер сетки [пиксели]:</translation>
    </message>
    <message>
        <source>Enter the gauge diameter</source>
        <translation>Введите диаметр калибра</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Gauge Diameter</source>
        <translation>Диаметр калибра</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>This camera does not offer %1 x %2.</source>
        <translation>Эта камера не поддерживает %1 x %2.</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsHandler</name>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Color Count</source>
        <translation>Подсчёт по цвету</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Соотношение</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Stddev</source>
        <translation>Станд. откл.</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>Заголовок: 	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>Разрешение: 	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>Устройство: 	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>Увеличение: 	 Без увеличения</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>Увеличение: 	</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>Необходимо ввести расстояние больше нуля.</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>Ошибка экспорта!</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>Нет измерений для экспорта!</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Экспорт в Excel как</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Файл Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>Не удалось экспортировать лист Excel! Запись невозможна, пока лист Excel открыт!</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>Не удалось экспортировать лист Excel! Возможно, Excel не установлен!
 Экспортировать в CSV?</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>Не удалось экспортировать лист CSV!</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsSegment</name>
    <message>
        <source>Objects</source>
        <translation>Объекты</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Диаметр</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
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
        <translation>Периметр</translation>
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
        <translation>Больше не показывать это сообщение</translation>
    </message>
</context>
<context>
    <name>VeridanRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
</context>
<context>
    <name>VeridanRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>Линейка</translation>
    </message>
</context>
<context>
    <name>VeridanSceneHandler</name>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Reset Rectangle</source>
        <translation>Сбросить прямоугольник</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Reset Grid</source>
        <translation>Сбросить сетку</translation>
    </message>
</context>
<context>
    <name>VeridanSettings</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Общие настройки</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Британские</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Number Of Decimals</source>
        <translation>Число знаков после запятой</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>Sort Files</source>
        <translation>Сортировка файлов</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Hide Warning Messages</source>
        <translation>Скрывать предупреждения</translation>
    </message>
    <message>
        <source>Export Image Properties To Report</source>
        <translation>Экспортировать свойства изображения в отчёт</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>Настройки измерений</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>Толщина линий</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Выбрать цвет</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>Цвет шаблонов наложения:</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Изменить цвет</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>Цвет измерительных линий и рисунков</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>Изменить шрифт и цвет</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>Цвет и шрифт текста измерений</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1: наименьший масштаб — 3: наибольший масштаб</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>Масштаб перекрестия</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>Автопривязка при измерениях</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Показать/скрыть</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>Категории подсчёта</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>Изменить:</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>Настройки видео и изображений</translation>
    </message>
    <message>
        <source>Image/Video name prefix</source>
        <translation>Префикс имени изображения/видео</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>Без потерь</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>Сжатие видео</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>Ограничение времени видеозаписи</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>Настройки фокус-стекинга</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>Сохранять изображения автоматического фокус-стекинга</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>Ультра, 22 изображения (медленно)</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>Высокий, 16 изображений</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>Средний, 10 изображений</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>Низкий, 6 изображений (быстро)</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>Высокий: в заданной глубине резкости снимается больше изображений. Время обработки больше.</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>Низкий: в заданной глубине резкости снимается меньше изображений. Время обработки меньше.</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>Уровни автоматического фокус-стекинга</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>Настройки пароля</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>Включить пароль</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>Включить пароль для управления камерой</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>Пароль управления камерой</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>Изменить пароль управления камерой</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>VERIDAN Preferences</source>
        <translation>Настройки VERIDAN</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>Пароли не совпадают! Повторите попытку!</translation>
    </message>
    <message>
        <source>Passwords doesn't match!</source>
        <translation>Пароли не совпадают!</translation>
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
        <translation>Выбрать путь для живых измерений</translation>
    </message>
    <message>
        <source>Live Measurements Path:</source>
        <translation>Путь для живых измерений:</translation>
    </message>
</context>
<context>
    <name>VeridanVideoView</name>
    <message>
        <source>The video recording was not started: the camera delivers %1 frames per second, at least %2 are needed.</source>
        <translation>Видеозапись не начата: камера выдаёт %1 кадров в секунду, а требуется не менее %2.</translation>
    </message>
    <message>
        <source>The video recording was not started: the video file could not be created for %1 x %2 frames.</source>
        <translation>Видеозапись не начата: не удалось создать видеофайл для кадров %1 x %2.</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Frame Rate: %1 fps</source>
        <translation>Частота кадров: %1 кадр/с</translation>
    </message>
</context>
<context>
    <name>autocalibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Move dashed reference line over scales,
enter scale distance and press ok!</source>
        <translation>Переместите пунктирную эталонную линию на шкалу,
введите расстояние по шкале и нажмите OK!</translation>
    </message>
    <message>
        <source>Auto calibrate zoom range:</source>
        <translation>Автокалибровка диапазона зума:</translation>
    </message>
    <message>
        <source>Upper zoom limit:</source>
        <translation>Верхний предел зума:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>Совместите линию с эталонной шкалой и 
введите измеренное расстояние и единицу:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>cameracontrols</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>Эксп.</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Затвор</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Диафрагма</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Фокус</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>Включить/выключить автоэкспозицию</translation>
    </message>
    <message>
        <source>Shutter Value</source>
        <translation>Значение затвора</translation>
    </message>
    <message>
        <source>Iris Value</source>
        <translation>Значение диафрагмы</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>Включить/выключить автофокус</translation>
    </message>
    <message>
        <source>Zoom Editor</source>
        <translation>Редактор зума</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Increase Exposure Time [RIGHT]</source>
        <translation>Увеличить время экспозиции [RIGHT]</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Decrease Exposure Time [LEFT]</source>
        <translation>Уменьшить время экспозиции [LEFT]</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Increase Shutter Speed [S]</source>
        <translation>Увеличить скорость затвора [S]</translation>
    </message>
    <message>
        <source>Decrease Shutter Speed [Ctrl+S]</source>
        <translation>Уменьшить скорость затвора [Ctrl+S]</translation>
    </message>
    <message>
        <source>Increase Iris [RIGHT]</source>
        <translation>Открыть диафрагму [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Iris [LEFT]</source>
        <translation>Закрыть диафрагму [LEFT]</translation>
    </message>
    <message>
        <source>Focus Near [F]</source>
        <translation>Фокус ближе [F]</translation>
    </message>
    <message>
        <source>Focus Far [Ctrl+F]</source>
        <translation>Фокус дальше [Ctrl+F]</translation>
    </message>
    <message>
        <source>Zoom In [UP]</source>
        <translation>Увеличить [UP]</translation>
    </message>
    <message>
        <source>Zoom Out [DOWN]</source>
        <translation>Уменьшить [DOWN]</translation>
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
        <translation>Свойства камеры</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Целевое значение</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>Целевое значение</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>Значение усиления</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>Значение времени</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>Управление цветом</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>Авто-ББ</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>ББ одним нажатием</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>Усиление R</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>Усиление G</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>Усиление B</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>Разрешение камеры</translation>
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
        <translation>Разрешение</translation>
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
        <translation>Формат</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>capillaroscopygallery</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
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
        <translation>Удалить выбранные элементы</translation>
    </message>
    <message>
        <source>Exit Gallery</source>
        <translation>Закрыть галерею</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>Текущее обследование подписано,
 поэтому его нельзя изменить</translation>
    </message>
</context>
<context>
    <name>dxf_form</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Open DXF File</source>
        <translation>Открыть файл DXF</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>Сохранить всё как PNG</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>Сохранить наложение как DXF/PNG</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>Живое/стоп-кадр</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>Выбрать </translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Open Graticule</source>
        <translation>Открыть измерительную сетку</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>Переместить элементы DXF</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Зум</translation>
    </message>
    <message>
        <source>Close DXF Editor</source>
        <translation>Закрыть редактор DXF</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>Обработка изображения</translation>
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
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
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
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>QCheckBox{spacing:2px;}</source>
        <translation>QCheckBox{spacing:2px;}</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>Чёрно-белое</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>Улучшенный контраст</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>intervaldisplay_form</name>
    <message>
        <source>Time Lapse Video</source>
        <translation>Цейтраферное видео</translation>
    </message>
    <message>
        <source>Interval Timer:</source>
        <translation>Интервал таймера:</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Общее время:</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Save Individual Frames:</source>
        <translation>Сохранять отдельные кадры:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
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
        <translation>Менеджер увеличений и калибровки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>Увеличения:</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>Добавить увеличение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>Удалить увеличение</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>Калибровать увеличение</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Сбросить калибровку</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>Текущее увеличение:</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>Стандартная калибровка 1  mm скорректирована на +0.01 </translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Patient Manager</source>
        <translation>Менеджер пациентов</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Выбрать базу данных</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>Создать базу данных</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>Добавить базу данных</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>Имя базы данных:</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>Сведения о пациенте</translation>
    </message>
    <message>
        <source> New Patient</source>
        <translation> Новый пациент</translation>
    </message>
    <message>
        <source>Open Patient</source>
        <translation>Открыть пациента</translation>
    </message>
    <message>
        <source>Edit Patient</source>
        <translation>Изменить данные пациента</translation>
    </message>
    <message>
        <source>Delete Patient</source>
        <translation>Удалить пациента</translation>
    </message>
    <message>
        <source>Export Patient Info.</source>
        <translation>Экспорт данных пациента</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>Будет нарисован прямоугольник. Укажите ширину и высоту:</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>Ширина (mm/пиксели):</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>Высота (mm/пиксели):</translation>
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
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>ОТЧЁТ</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Подзаголовок</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;Название и адрес компании/учреждения,&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;телефон&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>ФИО врача</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Подпись</translation>
    </message>
</context>
<context>
    <name>veridanAboutForm</name>
    <message>
        <source>About Veridan Image Viewer</source>
        <translation>О программе Veridan Image Viewer</translation>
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
        <translation>Лицензионное соглашение</translation>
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
        <translation>Обработка изображения</translation>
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
        <translation>Настройки камеры</translation>
    </message>
    <message>
        <source>background:#e7e7e7;</source>
        <translation>background:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Экспозиция</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>Ручная/автояркость</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Целевое значение</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>Уменьшить экспозицию</translation>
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
        <translation>Увеличить экспозицию</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Frame Stacking</source>
        <translation>Накопление кадров</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Decrease Gamma</source>
        <translation>Уменьшить гамму</translation>
    </message>
    <message>
        <source>Increase Gamma</source>
        <translation>Увеличить гамму</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Decrease Sharpness</source>
        <translation>Уменьшить резкость</translation>
    </message>
    <message>
        <source>Increase Sharpness</source>
        <translation>Увеличить резкость</translation>
    </message>
    <message>
        <source>Glare Reduction (GR)</source>
        <translation>Подавление бликов (GR)</translation>
    </message>
    <message>
        <source>Manual/Auto Glare Reduction</source>
        <translation>Ручное/авто подавление бликов</translation>
    </message>
    <message>
        <source>HDR Intensity</source>
        <translation>Интенсивность HDR</translation>
    </message>
    <message>
        <source>Decrease Intensity</source>
        <translation>Уменьшить интенсивность</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</translation>
    </message>
    <message>
        <source>Increase Intensity</source>
        <translation>Увеличить интенсивность</translation>
    </message>
    <message>
        <source>High Dynamic Range (HDR)</source>
        <translation>Расширенный динамический диапазон (HDR)</translation>
    </message>
    <message>
        <source>Manual/Auto HDR</source>
        <translation>Ручной/авто HDR</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Баланс белого</translation>
    </message>
    <message>
        <source>Manual/Auto WB</source>
        <translation>Ручной/авто ББ</translation>
    </message>
    <message>
        <source>Decrease WB</source>
        <translation>Уменьшить ББ</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>ББ</translation>
    </message>
    <message>
        <source>Increase WB</source>
        <translation>Увеличить ББ</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Настройка видео</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>Уменьшить контраст</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>Увеличить контраст</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>Пользователь 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>Пользователь 2</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Предустановка 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Предустановка 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
</TS>