<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh">
<context>
    <name>AudioInput</name>
    <message>
        <source>No Audio Device</source>
        <translation>无音频设备</translation>
    </message>
    <message>
        <source>No Audio Device detected!</source>
        <translation>未检测到音频设备！</translation>
    </message>
    <message>
        <source>Choose Audio Input</source>
        <translation>选择音频输入</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
</context>
<context>
    <name>AutoDXF</name>
    <message>
        <source>Optical Edge Detection</source>
        <translation>光学边缘检测</translation>
    </message>
</context>
<context>
    <name>CameraCaptureBox</name>
    <message>
        <source>Play/Pause [Space]</source>
        <translation>播放/暂停 [Space]</translation>
    </message>
    <message>
        <source>Record Audio [F1]</source>
        <translation>录制音频 [F1]</translation>
    </message>
    <message>
        <source>Capture Video [F2]</source>
        <translation>录制视频 [F2]</translation>
    </message>
    <message>
        <source>Time Lapse</source>
        <translation>延时摄影</translation>
    </message>
    <message>
        <source>Save Averaged Frames [F9]</source>
        <translation>保存平均帧 [F9]</translation>
    </message>
    <message>
        <source>Capture Image [F11]</source>
        <translation>拍摄图像 [F11]</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>另存副本 [F8]</translation>
    </message>
    <message>
        <source>Save Image [F10]</source>
        <translation>保存图像 [F10]</translation>
    </message>
</context>
<context>
    <name>CameraControl</name>
    <message>
        <source>Camera Control</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Camera Setup</source>
        <translation>相机设置</translation>
    </message>
    <message>
        <source>Select Camera</source>
        <translation>选择相机</translation>
    </message>
    <message>
        <source>No Veridan Camera Detected!!</source>
        <translation>未检测到 Veridan 相机！</translation>
    </message>
    <message>
        <source>??</source>
        <translation>??</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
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
        <translation>工作距离</translation>
    </message>
    <message>
        <source>DefaultValue is 230mm. Check Help for more information!</source>
        <translation>默认值为 230mm。详情请参阅帮助！</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Macro Lens</source>
        <translation>微距镜头</translation>
    </message>
    <message>
        <source>Change Lens</source>
        <translation>更换镜片</translation>
    </message>
    <message>
        <source>No Lens</source>
        <translation>无镜片</translation>
    </message>
    <message>
        <source>+1 Lens</source>
        <translation>+1 镜片</translation>
    </message>
    <message>
        <source>+2 Lens</source>
        <translation>+2 镜片</translation>
    </message>
    <message>
        <source>+3 Lens</source>
        <translation>+3 镜片</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>+5 镜片</translation>
    </message>
    <message>
        <source>Screen Size</source>
        <translation>屏幕尺寸</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Default Screen Size is 24 Inch. Check Help for more information!&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;默认屏幕尺寸为 24 英寸。详情请参阅帮助！&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Optics</source>
        <translation>光学</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>自动对焦</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>启用/禁用自动对焦</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Increase Focus</source>
        <translation>增加焦距</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Decrease Focus</source>
        <translation>减小焦距</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>Decrease Zoom</source>
        <translation>缩小变焦</translation>
    </message>
    <message>
        <source>Increase Zoom</source>
        <translation>增大变焦</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Decrease Iris</source>
        <translation>减小光圈</translation>
    </message>
    <message>
        <source>Increase Iris</source>
        <translation>增大光圈</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>冷色</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>暖色</translation>
    </message>
    <message>
        <source>Set WB</source>
        <translation>设置白平衡</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Enable/Disable Infrared Mode</source>
        <translation>启用/禁用红外模式</translation>
    </message>
    <message>
        <source>NIR Mode</source>
        <translation>近红外模式</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>镜片</translation>
    </message>
    <message>
        <source>Reset Lens</source>
        <translation>重置镜片</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Auto Bright.</source>
        <translation>自动亮度</translation>
    </message>
    <message>
        <source>Auto Brightness</source>
        <translation>自动亮度</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Brightness</source>
        <translation>启用/禁用自动亮度</translation>
    </message>
    <message>
        <source>Exp.</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>降低曝光</translation>
    </message>
    <message>
        <source>Increase Exposure</source>
        <translation>提高曝光</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
    </message>
    <message>
        <source>Decrease Shutter</source>
        <translation>减小快门</translation>
    </message>
    <message>
        <source>Increase Shutter</source>
        <translation>增大快门</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>Decrease Gain</source>
        <translation>降低增益</translation>
    </message>
    <message>
        <source>Increase Gain</source>
        <translation>提高增益</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>降低对比度</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>提高对比度</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>清晰度</translation>
    </message>
    <message>
        <source>Decrease Clarity</source>
        <translation>降低清晰度</translation>
    </message>
    <message>
        <source>Increase Clarity</source>
        <translation>提高清晰度</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Preset No.</source>
        <translation>预设编号</translation>
    </message>
    <message>
        <source>Decrease Preset No.</source>
        <translation>减小预设编号</translation>
    </message>
    <message>
        <source>Increase Preset No.</source>
        <translation>增大预设编号</translation>
    </message>
    <message>
        <source>Preset Name</source>
        <translation>预设名称</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>已保存！</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>保存预设</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 1 for Focus Stacking</source>
        <translation>启用/禁用预设 1 用于景深合成</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 2 for Focus Stacking</source>
        <translation>启用/禁用预设 2 用于景深合成</translation>
    </message>
    <message>
        <source>P3</source>
        <translation>P3</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 3 for Focus Stacking</source>
        <translation>启用/禁用预设 3 用于景深合成</translation>
    </message>
    <message>
        <source>P4</source>
        <translation>P4</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 4 for Focus Stacking</source>
        <translation>启用/禁用预设 4 用于景深合成</translation>
    </message>
    <message>
        <source>P5</source>
        <translation>P5</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 5 for Focus Stacking</source>
        <translation>启用/禁用预设 5 用于景深合成</translation>
    </message>
    <message>
        <source>P6</source>
        <translation>P6</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 6 for Focus Stacking</source>
        <translation>启用/禁用预设 6 用于景深合成</translation>
    </message>
    <message>
        <source>P7</source>
        <translation>P7</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 7 for Focus Stacking</source>
        <translation>启用/禁用预设 7 用于景深合成</translation>
    </message>
    <message>
        <source>P8</source>
        <translation>P8</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 8 for Focus Stacking</source>
        <translation>启用/禁用预设 8 用于景深合成</translation>
    </message>
    <message>
        <source>P9</source>
        <translation>P9</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 9 for Focus Stacking</source>
        <translation>启用/禁用预设 9 用于景深合成</translation>
    </message>
    <message>
        <source>P10</source>
        <translation>P10</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 10 for Focus Stacking</source>
        <translation>启用/禁用预设 10 用于景深合成</translation>
    </message>
    <message>
        <source>P11</source>
        <translation>P11</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 11 for Focus Stacking</source>
        <translation>启用/禁用预设 11 用于景深合成</translation>
    </message>
    <message>
        <source>P12</source>
        <translation>P12</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 12 for Focus Stacking</source>
        <translation>启用/禁用预设 12 用于景深合成</translation>
    </message>
    <message>
        <source>P13</source>
        <translation>P13</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 13 for Focus Stacking</source>
        <translation>启用/禁用预设 13 用于景深合成</translation>
    </message>
    <message>
        <source>P14</source>
        <translation>P14</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 14 for Focus Stacking</source>
        <translation>启用/禁用预设 14 用于景深合成</translation>
    </message>
    <message>
        <source>P15</source>
        <translation>P15</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 15 for Focus Stacking</source>
        <translation>启用/禁用预设 15 用于景深合成</translation>
    </message>
    <message>
        <source>P16</source>
        <translation>P16</translation>
    </message>
    <message>
        <source>Enable/Disable Preset 16 for Focus Stacking</source>
        <translation>启用/禁用预设 16 用于景深合成</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Hide Camera Controls</source>
        <translation>隐藏相机控制</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>断开相机</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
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
        <translation>+3 镜片</translation>
    </message>
    <message>
        <source>+5 Lens</source>
        <translation>+5 镜片</translation>
    </message>
    <message>
        <source>+10 Lens</source>
        <translation>+10 镜片</translation>
    </message>
    <message>
        <source>+28 Lens</source>
        <translation>+28 镜片</translation>
    </message>
    <message>
        <source>+56 Lens</source>
        <translation>+56 镜片</translation>
    </message>
</context>
<context>
    <name>CameraSession</name>
    <message>
        <source>Locked: the camera controls are protected by a password</source>
        <translation>已锁定：相机控制受密码保护</translation>
    </message>
</context>
<context>
    <name>ColorBasedSegmentationDialog</name>
    <message>
        <source>Color Based Object Counting</source>
        <translation>基于颜色的目标计数</translation>
    </message>
    <message>
        <source>Channel H Range: 0 - 255</source>
        <translation>H 通道范围：0 - 255</translation>
    </message>
    <message>
        <source>Channel S Range: 0 - 255</source>
        <translation>S 通道范围：0 - 255</translation>
    </message>
    <message>
        <source>Channel V Range: 0 - 255</source>
        <translation>V 通道范围：0 - 255</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): 0</source>
        <translation>斑点面积（目标较大时请选择较高的值）：0</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: 0</source>
        <translation>计入的最小目标面积：0</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>Load Settings</source>
        <translation>加载设置</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>拾取颜色</translation>
    </message>
    <message>
        <source>Blob Area (Choose higher value for large objects): %1</source>
        <translation>斑点面积（目标较大时请选择较高的值）：%1</translation>
    </message>
    <message>
        <source>Minimum Object Area To Be Considered: %1</source>
        <translation>计入的最小目标面积：%1</translation>
    </message>
    <message>
        <source>Channel H Range: %1</source>
        <translation>H 通道范围：%1</translation>
    </message>
    <message>
        <source>Channel S Range: %1</source>
        <translation>S 通道范围：%1</translation>
    </message>
    <message>
        <source>Channel V Range: %1</source>
        <translation>V 通道范围：%1</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML 文件 (*.xml)</translation>
    </message>
    <message>
        <source>The settings could not be saved to "%1": %2</source>
        <translation>无法将设置保存到“%1”：%2</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened: %2</source>
        <translation>无法打开文件“%1”：%2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Invalid Xml file. XML saved by the 'Save Settings' can only be loaded.</source>
        <translation>XML 文件无效。只能加载通过“保存设置”保存的 XML。</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustment</name>
    <message>
        <source>Image Adjustment</source>
        <translation>图像调整</translation>
    </message>
</context>
<context>
    <name>ContrastAdjustmentVideo</name>
    <message>
        <source>Video Adjustment</source>
        <translation>视频调整</translation>
    </message>
    <message>
        <source>Click on User Presets to save Settings!</source>
        <translation>请单击用户预设以保存设置！</translation>
    </message>
    <message>
        <source>Settings are saved in the User preset!</source>
        <translation>设置已保存到用户预设！</translation>
    </message>
    <message>
        <source>Settings can only be saved in User presets!</source>
        <translation>设置只能保存到用户预设中！</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标值</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Expo.</source>
        <translation>曝光</translation>
    </message>
</context>
<context>
    <name>ControlPassword</name>
    <message>
        <source>Camera Controls Password</source>
        <translation>相机控制密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Set Camera Controls Password:</source>
        <translation>设置相机控制密码：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>再次输入密码：</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CountingForm</name>
    <message>
        <source>Counting</source>
        <translation>计数</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CustomDialog</name>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>CustomizeFont</name>
    <message>
        <source>Show Background</source>
        <translation>显示背景</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DEZCaseGUI</name>
    <message>
        <source>The database is open read-only: its folder cannot be written.</source>
        <translation>数据库以只读方式打开：其文件夹不可写入。</translation>
    </message>
    <message>
        <source>%1 (read-only)</source>
        <translation>%1（只读）</translation>
    </message>
</context>
<context>
    <name>DEZController</name>
    <message>
        <source>Current examination is signed,
 therefore the image will not be saved to the database.</source>
        <translation>当前检查已签署，
 因此图像不会保存到数据库。</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>当前检查已签署，
 因此无法更改</translation>
    </message>
    <message>
        <source>The picture could not be read; its comment was not changed.</source>
        <translation>无法读取该图片，其注释未更改。</translation>
    </message>
    <message>
        <source>The comment could not be stored.</source>
        <translation>无法存储注释。</translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in Tessal
Save the image using the Tessal and then put it into report</source>
        <translation>图像未在 Tessal 中保存，因此无法添加到报告
请使用 Tessal 保存图像，然后再将其加入报告</translation>
    </message>
    <message>
        <source>New Examination is Already Added</source>
        <translation>新检查已添加</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>You cannot delete the last examination</source>
        <translation>无法删除最后一项检查</translation>
    </message>
    <message>
        <source>Delete Examination</source>
        <translation>删除检查</translation>
    </message>
    <message>
        <source>Are you sure to delete current examination</source>
        <translation>您确定要永久删除当前检查</translation>
    </message>
    <message>
        <source>permanently?</source>
        <translation>吗？</translation>
    </message>
    <message>
        <source>The examination could not be deleted.</source>
        <translation>无法删除该检查。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export As</source>
        <translation>导出为</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Excel 导出为</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>导出错误！</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Retry after first closing the excel file!</source>
        <translation>导出 Excel 工作表失败！请先关闭该 Excel 文件后重试！</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>VERIDAN 毛细血管数据</translation>
    </message>
    <message>
        <source>Cannot update data with renamed files!</source>
        <translation>无法更新已重命名文件的数据！</translation>
    </message>
</context>
<context>
    <name>DEZDataViewer</name>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Printed name:</source>
        <translation>姓名（正楷）：</translation>
    </message>
    <message>
        <source>Current document includes the notes

</source>
        <translation>当前文档包含备注

</translation>
    </message>
    <message>
        <source>Grid Size: 1 mm</source>
        <translation>网格尺寸：1 mm</translation>
    </message>
</context>
<context>
    <name>DEZDatabase</name>
    <message>
        <source>Another program holds the database file and does not let it go. Close the other program, then try again.</source>
        <translation>数据库文件被另一程序占用且未释放。请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>The database folder %1 cannot be found.
The list of databases starts again with %2 in %3.</source>
        <translation>找不到数据库文件夹 %1。
数据库列表将从 %3 中的 %2 重新开始。</translation>
    </message>
    <message>
        <source>Cannot Add Empty String as a Database Name!</source>
        <translation>数据库名称不能为空！</translation>
    </message>
    <message>
        <source>Database Name cannot start with a space!</source>
        <translation>数据库名称不能以空格开头！</translation>
    </message>
    <message>
        <source>Database Name cannot contain '/', '\', '..' or control characters!</source>
        <translation>数据库名称不能包含 '/'、'\'、'..' 或控制字符！</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>无法建立数据库连接。
单击“取消”退出。</translation>
    </message>
    <message>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Database folder not found</source>
        <translation>找不到数据库文件夹</translation>
    </message>
    <message>
        <source>No current database is chosen.</source>
        <translation>未选择当前数据库。</translation>
    </message>
    <message>
        <source>No folder is set for this database.</source>
        <translation>未为此数据库设置文件夹。</translation>
    </message>
    <message>
        <source>The database folder does not exist. If it is on an external drive or a server, connect it and try again.</source>
        <translation>数据库文件夹不存在。如果它位于外部驱动器或服务器上，请连接后重试。</translation>
    </message>
    <message>
        <source>Database folder is not writable</source>
        <translation>数据库文件夹不可写</translation>
    </message>
    <message>
        <source>The database file %1 is empty (0 bytes): it is damaged. It is left as it is; restore it from a copy in the folder "backup" beside it.</source>
        <translation>数据库文件 %1 为空（0 字节）：文件已损坏。文件保持原样；请从其旁边“backup”文件夹中的副本恢复。</translation>
    </message>
    <message>
        <source>The database key in %1 does not open this file, or the file is not a database (%2).</source>
        <translation>%1 中的数据库密钥无法打开此文件，或该文件不是数据库 (%2)。</translation>
    </message>
    <message>
        <source>The database was written by a newer version of VERIDAN (schema %1). This version reads schema %2 and leaves the file as it is.</source>
        <translation>该数据库由更新版本的 VERIDAN 写入（架构 %1）。此版本读取架构 %2，文件保持原样。</translation>
    </message>
    <message>
        <source>The database tables cannot be prepared: %1</source>
        <translation>无法准备数据库表：%1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 号</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Database connection is lost with 'Error opening database'. The database connection will be established automatically once the connection issue is fixed.

 Possible solutions :
1. If the database is in an external drive, reconnect the drive to your computer and click OK.
2. If the database is on server, check your network connection to server and click OK once the connection issue is addressed.
3. If none of the above resolve the issue, contact Veridan for support.</source>
        <translation>数据库连接已断开，错误为“Error opening database”。连接问题解决后，将自动重新建立数据库连接。

 可能的解决方法：
1. 如果数据库位于外部驱动器，请将驱动器重新连接到计算机，然后单击“确定”。
2. 如果数据库位于服务器，请检查与服务器的网络连接，问题解决后单击“确定”。
3. 如果以上方法均无法解决问题，请联系 Veridan 获取支持。</translation>
    </message>
    <message>
        <source>VERIDAN Database Error</source>
        <translation>VERIDAN 数据库错误</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be changed there.
Open it read-only (nothing can be added or changed), or choose a writable folder: the database is copied there and used from there on.</source>
        <translation>数据库文件夹 %1 不可写入，因此无法在其中更改数据库 %2。
请以只读方式打开（无法添加或更改任何内容），或选择一个可写入的文件夹：数据库将被复制到该处并从此处使用。</translation>
    </message>
    <message>
        <source>The database folder %1 is not writable, so the database %2 cannot be created there.
Choose a writable folder for it.</source>
        <translation>数据库文件夹 %1 不可写入，因此无法在其中创建数据库 %2。
请为其选择一个可写入的文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 is not writable either; the database %2 is not opened.</source>
        <translation>文件夹 %1 同样不可写入；数据库 %2 未打开。</translation>
    </message>
    <message>
        <source>Cannot copy database</source>
        <translation>无法复制数据库</translation>
    </message>
    <message>
        <source>The database %1 could not be copied to %2: %3. It is not opened.</source>
        <translation>无法将数据库 %1 复制到 %2：%3。数据库未打开。</translation>
    </message>
    <message>
        <source>The database %1 has schema %2; this version reads schema %3 and cannot change the file in a folder that is not writable.</source>
        <translation>数据库 %1 的架构为 %2；此版本读取架构 %3，无法在不可写入的文件夹中更改该文件。</translation>
    </message>
</context>
<context>
    <name>DEZDocument</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Excel Sheet</source>
        <translation>导出 Excel 工作表</translation>
    </message>
    <message>
        <source>Capillaries data are transferred to this table automatically once the Image is saved [F10]! </source>
        <translation>保存图像 [F10] 后，毛细血管数据会自动转入此表！ </translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>毛细血管镜形态检查表</translation>
    </message>
    <message>
        <source>Export Data into CSV/Excel File</source>
        <translation>将数据导出到 CSV/Excel 文件</translation>
    </message>
    <message>
        <source>Export Data into Existing Excel Sheet</source>
        <translation>将数据导出到现有 Excel 工作表</translation>
    </message>
    <message>
        <source>VERIDAN Capillary Data</source>
        <translation>VERIDAN 毛细血管数据</translation>
    </message>
    <message>
        <source>Do you want to overwrite the Capillaroscopic Patterns Examination Table with the new data from current picture ?</source>
        <translation>是否要用当前图片的新数据覆盖毛细血管镜形态检查表？</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>导出错误！</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>导出 Excel 工作表失败！可能未安装 Excel！
 是否导出为 CSV？</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>选择现有 Excel 工作表</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!</source>
        <translation>导出 Excel 工作表失败！可能未安装 Excel！</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Excel 导出为</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>导出 Excel 工作表失败！Excel 工作表打开时无法写入！</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>导出 CSV 表失败！</translation>
    </message>
</context>
<context>
    <name>DEZEditCase</name>
    <message>
        <source>Edit Patient</source>
        <translation>编辑患者</translation>
    </message>
</context>
<context>
    <name>DEZFingerWidgets</name>
    <message>
        <source>Finger R5</source>
        <translation>手指 R5</translation>
    </message>
    <message>
        <source>Finger R4</source>
        <translation>手指 R4</translation>
    </message>
    <message>
        <source>Finger R3</source>
        <translation>手指 R3</translation>
    </message>
    <message>
        <source>Finger R2</source>
        <translation>手指 R2</translation>
    </message>
    <message>
        <source>Finger L2</source>
        <translation>手指 L2</translation>
    </message>
    <message>
        <source>Finger L3</source>
        <translation>手指 L3</translation>
    </message>
    <message>
        <source>Finger L4</source>
        <translation>手指 L4</translation>
    </message>
    <message>
        <source>Finger L5</source>
        <translation>手指 L5</translation>
    </message>
    <message>
        <source>Zaruzave Position A</source>
        <translation>Zaruzave 位置 A</translation>
    </message>
    <message>
        <source>Zaruzave Position B</source>
        <translation>Zaruzave 位置 B</translation>
    </message>
    <message>
        <source>Zaruzave Position C</source>
        <translation>Zaruzave 位置 C</translation>
    </message>
    <message>
        <source>Zaruzave Position D</source>
        <translation>Zaruzave 位置 D</translation>
    </message>
</context>
<context>
    <name>DEZManipulator</name>
    <message>
        <source>Examination: </source>
        <translation>检查： </translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>导出病例目录</translation>
    </message>
    <message>
        <source>Exporting an examination may take several minutes.
Number of Files to write: </source>
        <translation>导出检查可能需要几分钟。
要写入的文件数： </translation>
    </message>
    <message>
        <source> files</source>
        <translation> 个文件</translation>
    </message>
    <message>
        <source>There are no files to export</source>
        <translation>没有可导出的文件</translation>
    </message>
    <message>
        <source>Export images with 1 mm grid</source>
        <translation>导出带 1 mm 网格的图像</translation>
    </message>
    <message>
        <source>Export Case</source>
        <translation>导出病例</translation>
    </message>
    <message>
        <source>The case is exported to current location: </source>
        <translation>病例已导出到当前位置： </translation>
    </message>
    <message>
        <source>Files not copied: %1</source>
        <translation>未复制的文件：%1</translation>
    </message>
    <message>
        <source>Exporting the case...</source>
        <translation>正在导出病例...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The export was cancelled; no file of it was kept.</source>
        <translation>导出已取消；未保留任何导出文件。</translation>
    </message>
</context>
<context>
    <name>DEZNewCase</name>
    <message>
        <source>Database Name:</source>
        <translation>数据库名称：</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>名：</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>姓：</translation>
    </message>
    <message>
        <source>ID Number:</source>
        <translation>ID 号：</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>%1-%2-%3 is not a date. Please enter the day, month and year of the date of birth, or 00-00-0000 when it is not known.</source>
        <translation>%1-%2-%3 不是有效日期。请输入出生日期的日、月、年；如果未知，请输入 00-00-0000。</translation>
    </message>
</context>
<context>
    <name>DEZNewPatient</name>
    <message>
        <source>Add Patient</source>
        <translation>添加患者</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>新患者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>All fields are mandatory</source>
        <translation>所有字段均为必填项</translation>
    </message>
</context>
<context>
    <name>DEZNotes</name>
    <message>
        <source>Sign</source>
        <translation>签署</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>保存模板</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新建模板</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Printed name of physician</source>
        <translation>医师姓名（正楷）</translation>
    </message>
    <message>
        <source>Add to the Report</source>
        <translation>添加到报告</translation>
    </message>
    <message>
        <source>Sign Examination</source>
        <translation>签署检查</translation>
    </message>
    <message>
        <source>Are you sure to sign and lock the examination?</source>
        <translation>您确定要签署并锁定该检查吗？</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>当前检查已签署，因此无法更改！</translation>
    </message>
    <message>
        <source>The notes of this examination will be replaced by an empty template.
Do you want to continue?</source>
        <translation>此检查的备注将被空模板替换。
是否继续？</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>模板名称</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>请输入模板名称。</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>同名模板已存在。
请输入其他名称</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>您确定要删除当前模板吗？</translation>
    </message>
</context>
<context>
    <name>DEZPicturesWidget</name>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>当前检查已签署，
 因此无法更改</translation>
    </message>
    <message>
        <source>Add Counting to Exam. Table</source>
        <translation>将计数添加到检查表</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Export Case Directory</source>
        <translation>导出病例目录</translation>
    </message>
    <message>
        <source>Export Files</source>
        <translation>导出文件</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not exported: a file of the same name exists in the folder, or the file could not be read.</source>
        <translation>
            <numerusform>%n 个文件未导出：文件夹中已存在同名文件，或无法读取该文件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DEZReportDocument</name>
    <message>
        <source>Examination Data</source>
        <translation>检查数据</translation>
    </message>
</context>
<context>
    <name>DEZReportTextEdit</name>
    <message>
        <source>Examination</source>
        <translation>检查</translation>
    </message>
</context>
<context>
    <name>DEZSettings</name>
    <message>
        <source>Show/Hide</source>
        <translation>显示/隐藏</translation>
    </message>
    <message>
        <source>Capillary Database Preferences</source>
        <translation>毛细血管数据库首选项</translation>
    </message>
    <message>
        <source>Capillary Preferences</source>
        <translation>毛细血管首选项</translation>
    </message>
    <message>
        <source>Additional Information for Patient</source>
        <translation>患者附加信息</translation>
    </message>
    <message>
        <source>Notes Titles</source>
        <translation>备注标题</translation>
    </message>
    <message>
        <source>Patient Information Fields</source>
        <translation>患者信息字段</translation>
    </message>
    <message>
        <source>Choose Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>Database Path:</source>
        <translation>数据库路径：</translation>
    </message>
    <message>
        <source>Auto Registration of Counting Data</source>
        <translation>自动登记计数数据</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Modify/Add:</source>
        <translation>修改/添加：</translation>
    </message>
    <message>
        <source>Examination Date Format:</source>
        <translation>检查日期格式：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>修改：</translation>
    </message>
    <message>
        <source>Printed Name of Physician</source>
        <translation>医师姓名（正楷）</translation>
    </message>
</context>
<context>
    <name>DXFScene</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>粗细</translation>
    </message>
    <message>
        <source>Font and Color</source>
        <translation>字体和颜色</translation>
    </message>
    <message>
        <source>Change Text</source>
        <translation>更改文本</translation>
    </message>
    <message>
        <source>Show/Hide Text</source>
        <translation>显示/隐藏文本</translation>
    </message>
    <message>
        <source>Drawing Thickness</source>
        <translation>绘图线宽</translation>
    </message>
    <message>
        <source>Thickness Value</source>
        <translation>线宽值</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Rescale</source>
        <translation>重新缩放</translation>
    </message>
    <message>
        <source>Scale Value</source>
        <translation>缩放值</translation>
    </message>
</context>
<context>
    <name>DXFThresh</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>DXF Thresholding</source>
        <translation>DXF 阈值处理</translation>
    </message>
    <message>
        <source>Auto Thresholding</source>
        <translation>自动阈值</translation>
    </message>
    <message>
        <source>Manual Thresholding</source>
        <translation>手动阈值</translation>
    </message>
    <message>
        <source>Filter Strength</source>
        <translation>滤波强度</translation>
    </message>
    <message>
        <source>Lower Threshold Pixel Value</source>
        <translation>像素值下限阈值</translation>
    </message>
    <message>
        <source>Higher Threshold Pixel Value</source>
        <translation>像素值上限阈值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>DatabaseKey</name>
    <message>
        <source>The key file %1 is missing; the databases in %2 were made with it and cannot be opened until it is restored.</source>
        <translation>缺少密钥文件 %1；%2 中的数据库是用它创建的，在恢复该文件之前无法打开。</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be read.</source>
        <translation>无法读取数据库密钥文件 %1。</translation>
    </message>
    <message>
        <source>The database key in %1 is empty.</source>
        <translation>%1 中的数据库密钥为空。</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be created.</source>
        <translation>无法创建数据库密钥文件 %1。</translation>
    </message>
    <message>
        <source>The database key file %1 cannot be written.</source>
        <translation>无法写入数据库密钥文件 %1。</translation>
    </message>
</context>
<context>
    <name>DatabaseNamePrompt</name>
    <message>
        <source>Create Database</source>
        <translation>创建数据库</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>数据库名称：</translation>
    </message>
</context>
<context>
    <name>DevicePropertiesDialog</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Annotation text</source>
        <translation>标注文本</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>输入标注文本： </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>标注</translation>
    </message>
</context>
<context>
    <name>DxfWindow</name>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>校准像素尺寸： </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
    <message>
        <source>Reset DXF Scale</source>
        <translation>重置 DXF 比例</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Draw Line</source>
        <translation>绘制直线</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>多段线</translation>
    </message>
    <message>
        <source>Draw Circle</source>
        <translation>绘制圆</translation>
    </message>
    <message>
        <source>Draw Polygon</source>
        <translation>绘制多边形</translation>
    </message>
    <message>
        <source>Draw Annotation</source>
        <translation>绘制标注</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Draw Ellipse</source>
        <translation>绘制椭圆</translation>
    </message>
    <message>
        <source>Magnification Tracking</source>
        <translation>放大倍率跟踪</translation>
    </message>
    <message>
        <source>Optical Edge Detection</source>
        <translation>光学边缘检测</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>缩放至适合屏幕</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Select a DXF file to enable drawings!</source>
        <translation>请选择 DXF 文件以启用绘图！</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Fit to Screen resets position of all the items. Are you sure you want to continue?</source>
        <translation>适合屏幕将重置所有项目的位置。确定要继续吗？</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Erase all!</source>
        <translation>全部擦除！</translation>
    </message>
    <message>
        <source>Drawings will be erased! Are you sure you want to continue?</source>
        <translation>绘图将被擦除！确定要继续吗？</translation>
    </message>
    <message>
        <source>All the unsaved drawings will be erased. 
Are you sure you want to choose another dxf??</source>
        <translation>所有未保存的绘图都将被擦除。
确定要选择其他 DXF 文件吗？</translation>
    </message>
    <message>
        <source>Choose DXF File</source>
        <translation>选择 DXF 文件</translation>
    </message>
    <message>
        <source>Vector File (*.dxf)</source>
        <translation>矢量文件 (*.dxf)</translation>
    </message>
    <message>
        <source>Read Error!</source>
        <translation>读取错误！</translation>
    </message>
    <message>
        <source>Current File could not be opened!</source>
        <translation>无法打开当前文件！</translation>
    </message>
    <message>
        <source>DXF File</source>
        <translation>DXF 文件</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>正在读取 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to save DXF file. DXF drawings are empty!</source>
        <translation>保存 DXF 文件失败。DXF 绘图为空！</translation>
    </message>
    <message>
        <source>Save DXF File</source>
        <translation>保存 DXF 文件</translation>
    </message>
    <message>
        <source>Failed to save DXF file %1!</source>
        <translation>保存 DXF 文件 %1 失败！</translation>
    </message>
    <message>
        <source>Failed to save %1!</source>
        <translation>保存 %1 失败！</translation>
    </message>
    <message>
        <source>Failed to save DXF file as an Image. DXF drawings are empty!</source>
        <translation>将 DXF 文件保存为图像失败。DXF 绘图为空！</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>图像已保存！</translation>
    </message>
    <message>
        <source>Failed to open RIZ Izevuvuvi file. DXF drawings are empty!</source>
        <translation>打开 RIZ Izevuvuvi 文件失败。DXF 绘图为空！</translation>
    </message>
</context>
<context>
    <name>FocusStackingWidget</name>
    <message>
        <source>Focus Stacking</source>
        <translation>景深合成</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Manual Focus Stacking</source>
        <translation>手动景深合成</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Automate Focus Stacking</source>
        <translation>自动景深合成</translation>
    </message>
    <message>
        <source>Clear all Images</source>
        <translation>清除所有图像</translation>
    </message>
    <message>
        <source>Choose images from the folder</source>
        <translation>从文件夹中选择图像</translation>
    </message>
    <message>
        <source>Enhanced Focus Stacking</source>
        <translation>增强景深合成</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Can add a Maximum of 40 Images!</source>
        <translation>最多可添加 40 张图像！</translation>
    </message>
    <message>
        <source>Color images are only allowed!</source>
        <translation>仅允许彩色图像！</translation>
    </message>
    <message>
        <source>Images must be of same size!</source>
        <translation>图像尺寸必须相同！</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>所有文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Only the first 40 Images are stored!!</source>
        <translation>仅存储了前 40 张图像！</translation>
    </message>
    <message>
        <source>Processing....</source>
        <translation>正在处理....</translation>
    </message>
    <message>
        <source>Select a minimum of 2 images!!</source>
        <translation>请至少选择 2 张图像！</translation>
    </message>
    <message>
        <source>Failed to Process. Check Images!!</source>
        <translation>处理失败。请检查图像！</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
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
        <translation>对比度</translation>
    </message>
    <message>
        <source>Increase Contrast [UP]</source>
        <translation>提高对比度 [UP]</translation>
    </message>
    <message>
        <source>Decrease Contrast [DOWN]</source>
        <translation>降低对比度 [DOWN]</translation>
    </message>
    <message>
        <source>Bright.</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Increase Brightness</source>
        <translation>提高亮度</translation>
    </message>
    <message>
        <source>Decrease Brightness</source>
        <translation>降低亮度</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>启用/禁用自动曝光</translation>
    </message>
    <message>
        <source>Increase Exposure [RIGHT]</source>
        <translation>提高曝光 [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Exposure [LEFT]</source>
        <translation>降低曝光 [LEFT]</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Enable/Disable Auto WB</source>
        <translation>启用/禁用自动白平衡</translation>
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
        <translation>测量菜单</translation>
    </message>
    <message>
        <source>Magnification and Calibration</source>
        <translation>放大倍率和校准</translation>
    </message>
    <message>
        <source>OverLay Menu</source>
        <translation>叠加菜单</translation>
    </message>
    <message>
        <source>Annotation and Count</source>
        <translation>标注和计数</translation>
    </message>
    <message>
        <source>Compare Image Menu</source>
        <translation>图像比较菜单</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相机控制</translation>
    </message>
    <message>
        <source>Focus Stacking</source>
        <translation>景深合成</translation>
    </message>
    <message>
        <source>Predefined Calibrations</source>
        <translation>预定义校准</translation>
    </message>
    <message>
        <source>Color Based Object Counting</source>
        <translation>基于颜色的目标计数</translation>
    </message>
    <message>
        <source>Auto Calibration</source>
        <translation>自动校准</translation>
    </message>
    <message>
        <source>Distortion Correction</source>
        <translation>畸变校正</translation>
    </message>
</context>
<context>
    <name>GaugeDialog</name>
    <message>
        <source>GaugeDialog</source>
        <translation>量规</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>量规</translation>
    </message>
    <message>
        <source>Enter annotation text: </source>
        <translation>输入标注文本： </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HelpLauncher</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The help page "%1" of "%2" could not be found.</source>
        <translation>找不到“%2”的帮助页面“%1”。</translation>
    </message>
</context>
<context>
    <name>ImageCommentsWidget</name>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Write comments here.</source>
        <translation>在此处输入注释。</translation>
    </message>
    <message>
        <source>Image Properties</source>
        <translation>图像属性</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ImageComparisonWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>比较窗口</translation>
    </message>
    <message>
        <source>Fit to View</source>
        <translation>适合视图</translation>
    </message>
    <message>
        <source>Full View</source>
        <translation>完整视图</translation>
    </message>
    <message>
        <source>Lateral displacement</source>
        <translation>横向位移</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>重置旋转</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>重置比例</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>重置不透明度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Not enough images to perform stitching!</source>
        <translation>图像数量不足，无法拼接！</translation>
    </message>
    <message>
        <source>Failed to find similarity between images!</source>
        <translation>未能找到图像之间的相似性！</translation>
    </message>
    <message>
        <source>Image Stitching</source>
        <translation>图像拼接</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>副本另存为</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;Images (*.jpg *.jpeg *.JPEG *.JPG);;Images (*.bmp *.BMP);;Images (*.tif *.tiff *.TIF *.TIFF);;Images (*.png *.PNG)</source>
        <translation>图像 (*.jpg *.jpeg *.JPEG *.JPG *.png *.PNG *.bmp *.BMP *.tif *.tiff *.TIF *.TIFF);;图像 (*.jpg *.jpeg *.JPEG *.JPG);;图像 (*.bmp *.BMP);;图像 (*.tif *.tiff *.TIF *.TIFF);;图像 (*.png *.PNG)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1:
%2</source>
        <translation>无法将图片保存为 %1：
%2</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>来源错误！</translation>
    </message>
</context>
<context>
    <name>LegacyDatabaseConverter</name>
    <message>
        <source>Cannot convert database</source>
        <translation>无法转换数据库</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2, because %2 already exists.
Both files stay as they are.</source>
        <translation>无法将 %1 转换为 %2，因为 %2 已存在。
两个文件均保持原样。</translation>
    </message>
    <message>
        <source>Cannot create database</source>
        <translation>无法创建数据库</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2.
The older file stays as it is.</source>
        <translation>无法将 %1 转换为 %2。
旧文件保持原样。</translation>
    </message>
    <message>
        <source>Cannot open database2</source>
        <translation>无法打开数据库 (2)</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.
Click Cancel to exit.</source>
        <translation>无法建立数据库连接。
单击“取消”退出。</translation>
    </message>
    <message>
        <source>Cannot export database</source>
        <translation>无法导出数据库</translation>
    </message>
    <message>
        <source>Cannot detached database</source>
        <translation>无法分离数据库</translation>
    </message>
    <message>
        <source>The encrypted copy of %1 does not hold all of its rows.
The older file stays as it is. %2</source>
        <translation>%1 的加密副本未包含其全部行。
旧文件保持原样。%2</translation>
    </message>
</context>
<context>
    <name>LiveComparisonWidget</name>
    <message>
        <source>Exit Compare Window</source>
        <translation>退出比较窗口</translation>
    </message>
    <message>
        <source>Sync View</source>
        <translation>同步视图</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>实时比较窗口</translation>
    </message>
    <message>
        <source>Reference image has different format than live image! 
The reference image will be scaled. </source>
        <translation>参考图像的格式与实时图像不同！
参考图像将被缩放。 </translation>
    </message>
    <message>
        <source>Wrong source</source>
        <translation>来源错误</translation>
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
        <translation>选择项目</translation>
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
        <translation>更改图像视图</translation>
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
        <translation> 打开患者管理器 </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> 打开数据库管理器 </translation>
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
        <translation>测量</translation>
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
        <translation>绘制量规</translation>
    </message>
    <message>
        <source>Draw Rectangle</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Draw Grid</source>
        <translation>绘制网格</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>设置放大倍率</translation>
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
        <translation>正常</translation>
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
        <translation>迂曲</translation>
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
        <translation>扩张</translation>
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
        <translation>巨大</translation>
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
        <translation>出血</translation>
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
        <translation>无血管区</translation>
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
        <translation>设置对比度</translation>
    </message>
    <message>
        <source>Enhance Contrast</source>
        <translation>增强对比度</translation>
    </message>
    <message>
        <source>Device Settings</source>
        <translation>设备设置</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>VeridanSettings Settings</source>
        <translation>VeridanSettings 设置</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Magnifications</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>选择</translation>
    </message>
    <message>
        <source>Quick Help</source>
        <translation>快速帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>设备属性</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>设备分辨率</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>显示实时图像</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration Magnification</source>
        <translation>VeridanPixelCalibration 放大倍率</translation>
    </message>
    <message>
        <source>VeridanPixelCalibration by Given Distance in [mm]</source>
        <translation>按给定距离 [mm] 进行 VeridanPixelCalibration</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Measure a Distance</source>
        <translation>测量距离</translation>
    </message>
    <message>
        <source>Radius 3 Points</source>
        <translation>三点半径</translation>
    </message>
    <message>
        <source>Measure a Circle by 3 Points</source>
        <translation>通过 3 点测量圆</translation>
    </message>
    <message>
        <source>Angle 2 Lines</source>
        <translation>两线角度</translation>
    </message>
    <message>
        <source>Measure an angle by drawing two lines</source>
        <translation>通过绘制两条直线测量角度</translation>
    </message>
    <message>
        <source>Free Form</source>
        <translation>自由形状</translation>
    </message>
    <message>
        <source>Measure a Free Form Area</source>
        <translation>测量自由形状面积</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Angle 3 Points</source>
        <translation>三点角度</translation>
    </message>
    <message>
        <source>Measure an Angle by 3 Points</source>
        <translation>通过 3 点测量角度</translation>
    </message>
    <message>
        <source>Radius By Radius</source>
        <translation>按半径画圆</translation>
    </message>
    <message>
        <source>Measure a circle by radius</source>
        <translation>按半径测量圆</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>Save Image with Measurements, Annotations etc. [Ctrl+S]||F10</source>
        <translation>保存带测量、标注等内容的图像 [Ctrl+S]||F10</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Redo Last Undid Item [Ctrl+Shift+Z]</source>
        <translation>重做上次撤销的项目 [Ctrl+Shift+Z]</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo Last Item [Ctrl+Z]</source>
        <translation>撤销上一个项目 [Ctrl+Z]</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear All Items [Ctrl+Del]</source>
        <translation>清除所有项目 [Ctrl+Del]</translation>
    </message>
    <message>
        <source>Show Table</source>
        <translation>显示表格</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Count Objects</source>
        <translation>目标计数</translation>
    </message>
    <message>
        <source>Show Crosshair</source>
        <translation>显示十字线</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>Annotation line</source>
        <translation>标注线</translation>
    </message>
    <message>
        <source>Annotation with Line</source>
        <translation>带引线标注</translation>
    </message>
    <message>
        <source>Show Ruler</source>
        <translation>显示标尺</translation>
    </message>
    <message>
        <source>Exit Veridan</source>
        <translation>退出 Veridan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Curve Length</source>
        <translation>曲线长度</translation>
    </message>
    <message>
        <source>Measure a Free Form Curve</source>
        <translation>测量自由曲线</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>图像信息</translation>
    </message>
    <message>
        <source>Display Image Information</source>
        <translation>显示图像信息</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom In [F4]</source>
        <translation>放大 [F4]</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Out [F3]</source>
        <translation>缩小 [F3]</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Snap Image [F11]</source>
        <translation>拍摄快照 [F11]</translation>
    </message>
    <message>
        <source>Select Work Folder</source>
        <translation>选择工作文件夹</translation>
    </message>
    <message>
        <source>Full Image Size</source>
        <translation>图像原始尺寸</translation>
    </message>
    <message>
        <source>Ful Imagel Size [F7]</source>
        <translation>图像原始尺寸 [F7]</translation>
    </message>
    <message>
        <source>Hide Tree</source>
        <translation>隐藏树</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen</source>
        <translation>缩放至适合屏幕</translation>
    </message>
    <message>
        <source>Zoom to Fit Screen [F5]</source>
        <translation>缩放至适合屏幕 [F5]</translation>
    </message>
    <message>
        <source>Export Measurement Results</source>
        <translation>导出测量结果</translation>
    </message>
    <message>
        <source>Set as Root Directory</source>
        <translation>设为根目录</translation>
    </message>
    <message>
        <source>Root to Home Directory</source>
        <translation>以主目录为根</translation>
    </message>
    <message>
        <source>Sets C:\ as Root</source>
        <translation>将 C:\ 设为根目录</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Change Font Size</source>
        <translation>更改字号</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Measure a Polygon</source>
        <translation>测量多边形</translation>
    </message>
    <message>
        <source>Edit Magnifications</source>
        <translation>编辑放大倍率</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>比较图像</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Full Screen [F6]</source>
        <translation>全屏 [F6]</translation>
    </message>
    <message>
        <source>Image Adjustment</source>
        <translation>图像调整</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Capillary Module</source>
        <translation>毛细血管模块</translation>
    </message>
    <message>
        <source>Preview Image</source>
        <translation>预览图像</translation>
    </message>
    <message>
        <source>Print Image</source>
        <translation>打印图像</translation>
    </message>
    <message>
        <source>Compare Live Window</source>
        <translation>实时比较窗口</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>实时比较</translation>
    </message>
    <message>
        <source>New Patient</source>
        <translation>新患者</translation>
    </message>
    <message>
        <source>Open Patient Manager</source>
        <translation>打开患者管理器</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>Save as Copy [F8]</source>
        <translation>另存副本 [F8]</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>平移</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>叠加</translation>
    </message>
    <message>
        <source>Digital Graticule</source>
        <translation>数字分划板</translation>
    </message>
    <message>
        <source>Automatically Detect Device</source>
        <translation>自动检测设备</translation>
    </message>
    <message>
        <source>Automatically Find Device</source>
        <translation>自动查找设备</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>创建报告</translation>
    </message>
    <message>
        <source>Close Database</source>
        <translation>关闭数据库</translation>
    </message>
    <message>
        <source>Database Manager</source>
        <translation>数据库管理器</translation>
    </message>
    <message>
        <source>Reference Scale</source>
        <translation>参考标尺</translation>
    </message>
    <message>
        <source>Overlay View</source>
        <translation>叠加视图</translation>
    </message>
    <message>
        <source>Interval Display</source>
        <translation>间隔显示</translation>
    </message>
    <message>
        <source>ConcentricCircle3Point</source>
        <translation>三点同心圆</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by 3 Points</source>
        <translation>通过 3 点绘制同心圆</translation>
    </message>
    <message>
        <source>ConcentricCircleByRadius</source>
        <translation>按半径同心圆</translation>
    </message>
    <message>
        <source>Draw Concentric Circle by Radius</source>
        <translation>按半径绘制同心圆</translation>
    </message>
    <message>
        <source>Free Line</source>
        <translation>自由线</translation>
    </message>
    <message>
        <source>Measure a Free Form Distance</source>
        <translation>测量自由形状距离</translation>
    </message>
    <message>
        <source>DXF Overlay Window</source>
        <translation>DXF 叠加窗口</translation>
    </message>
    <message>
        <source>Measure Distance</source>
        <translation>测量距离</translation>
    </message>
    <message>
        <source>DXF  Window</source>
        <translation>DXF 窗口</translation>
    </message>
    <message>
        <source>DXF Edit and Overlay</source>
        <translation>DXF 编辑与叠加</translation>
    </message>
    <message>
        <source>Line Drawing</source>
        <translation>直线绘制</translation>
    </message>
    <message>
        <source>Draw a Line</source>
        <translation>绘制直线</translation>
    </message>
    <message>
        <source>Arrow Drawing</source>
        <translation>箭头绘制</translation>
    </message>
    <message>
        <source>Draw an Arrow</source>
        <translation>绘制箭头</translation>
    </message>
    <message>
        <source>Free Form Drawing</source>
        <translation>自由形状绘制</translation>
    </message>
    <message>
        <source>Draw a Free Form Curve</source>
        <translation>绘制自由曲线</translation>
    </message>
    <message>
        <source>Ellipse Drawing</source>
        <translation>椭圆绘制</translation>
    </message>
    <message>
        <source>Draw an Ellipse</source>
        <translation>绘制椭圆</translation>
    </message>
    <message>
        <source>Rectangle Drawing</source>
        <translation>矩形绘制</translation>
    </message>
    <message>
        <source>Draw a Rectangle</source>
        <translation>绘制矩形</translation>
    </message>
    <message>
        <source>Triangle Drawing</source>
        <translation>三角形绘制</translation>
    </message>
    <message>
        <source>Draw a Triangle</source>
        <translation>绘制三角形</translation>
    </message>
    <message>
        <source>Multiple Distance Measurement</source>
        <translation>多距离测量</translation>
    </message>
    <message>
        <source>Show Gauge</source>
        <translation>显示量规</translation>
    </message>
    <message>
        <source>PCIe Capture Card Resolution</source>
        <translation>PCIe 采集卡分辨率</translation>
    </message>
    <message>
        <source>USB Capture Card Resolution</source>
        <translation>USB 采集卡分辨率</translation>
    </message>
    <message>
        <source>Mouse Right Click: Disconnect
Mouse Left Click: Show Camera Controls Dialog</source>
        <translation>鼠标右键：断开连接
鼠标左键：显示相机控制对话框</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>相机控制</translation>
    </message>
</context>
<context>
    <name>ManageDEZDatabases</name>
    <message>
        <source>Database Manager</source>
        <translation>数据库管理器</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Remove Selected Database</source>
        <translation>移除所选数据库</translation>
    </message>
    <message>
        <source>Remove Database</source>
        <translation>移除数据库</translation>
    </message>
    <message>
        <source>Create New Database</source>
        <translation>新建数据库</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>创建数据库</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>添加数据库</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>选择数据库</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>复制 -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Copy</source>
        <translation>&lt;- 复制</translation>
    </message>
    <message>
        <source>Move -&gt;</source>
        <translation>移动 -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Move</source>
        <translation>&lt;- 移动</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>%p%</source>
        <translation>%p%</translation>
    </message>
    <message>
        <source>Current Database attached to the Software is: </source>
        <translation>当前连接到软件的数据库： </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>No Database attached to the software!</source>
        <translation>软件未连接任何数据库！</translation>
    </message>
    <message>
        <source>Current Database is: &lt;b&gt;</source>
        <translation>当前数据库：&lt;b&gt;</translation>
    </message>
    <message>
        <source>Create Database Failed!</source>
        <translation>创建数据库失败！</translation>
    </message>
    <message>
        <source>Database with the same name already exists.</source>
        <translation>同名数据库已存在。</translation>
    </message>
    <message>
        <source>DatabaseFile (*.dbb2)</source>
        <translation>数据库文件 (*.dbb2)</translation>
    </message>
    <message>
        <source>Only database files (*.dbb2) can be added!</source>
        <translation>只能添加数据库文件 (*.dbb2)！</translation>
    </message>
    <message>
        <source>Cannot remove the last database!</source>
        <translation>无法移除最后一个数据库！</translation>
    </message>
    <message>
        <source>Cannot remove active database. Please close the patient and try again!</source>
        <translation>无法移除活动数据库。请关闭患者后重试！</translation>
    </message>
    <message>
        <source>Are you sure to remove &lt;b&gt;'</source>
        <translation>您确定要永久移除数据库 &lt;b&gt;'</translation>
    </message>
    <message>
        <source>'&lt;/b&gt; Database permanently?</source>
        <translation>'&lt;/b&gt; 吗？</translation>
    </message>
    <message>
        <source>Choose Database Path</source>
        <translation>选择数据库路径</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>无法打开数据库 %1：%2</translation>
    </message>
    <message>
        <source>The tables of %1 cannot be written: %2</source>
        <translation>无法写入 %1 的表：%2</translation>
    </message>
    <message>
        <source>Database '%1' cannot be opened: %2</source>
        <translation>无法打开数据库“%1”：%2</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>姓</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID 号</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Cannot delete last database!</source>
        <translation>无法删除最后一个数据库！</translation>
    </message>
    <message>
        <source>Cannot copy/move databases with same name and destination.</source>
        <translation>无法复制/移动名称和目标相同的数据库。</translation>
    </message>
    <message>
        <source>Copying Failed!</source>
        <translation>复制失败！</translation>
    </message>
    <message>
        <source>Cannot copy/move open cases!</source>
        <translation>无法复制/移动已打开的病例！</translation>
    </message>
    <message>
        <source>Please wait while the files are being copied..</source>
        <translation>正在复制文件，请稍候..</translation>
    </message>
    <message>
        <source>Copy Successful!</source>
        <translation>复制成功！</translation>
    </message>
    <message>
        <source>Cannot copy case! A case with same id already exists!</source>
        <translation>无法复制病例！已存在相同 ID 的病例！</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>The patient could not be copied from %1 to %2:
%3</source>
        <translation>无法将患者从 %1 复制到 %2：
%3</translation>
    </message>
    <message>
        <source>Copy Failed!</source>
        <translation>复制失败！</translation>
    </message>
    <message>
        <source>The patient could not be deleted from %1:
%2</source>
        <translation>无法从 %1 删除患者：
%2</translation>
    </message>
    <message>
        <source>Delete Failed!</source>
        <translation>删除失败！</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Move Failed!</source>
        <translation>移动失败！</translation>
    </message>
    <message>
        <source>Move Failed for Case </source>
        <translation>移动病例失败： </translation>
    </message>
    <message>
        <source>Delete Case</source>
        <translation>删除病例</translation>
    </message>
    <message>
        <source>Please wait....</source>
        <translation>请稍候....</translation>
    </message>
    <message>
        <source>Delete Successful!</source>
        <translation>删除成功！</translation>
    </message>
    <message>
        <source>the database key does not open this file, or it is no database (%1)</source>
        <translation>数据库密钥无法打开此文件，或该文件不是数据库 (%1)</translation>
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
        <translation>无法打开电子邮件程序。请检查默认邮件设置！</translation>
    </message>
    <message>
        <source>Attachments cannot be added! Files are larger than 25MB.</source>
        <translation>无法添加附件！文件大于 25MB。</translation>
    </message>
</context>
<context>
    <name>NVCGUI</name>
    <message>
        <source>NEW</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New Examination</source>
        <translation>新建检查</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Capillaroscopic Pattern Examination Table</source>
        <translation>毛细血管镜形态检查表</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>创建报告</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Create Notes</source>
        <translation>创建备注</translation>
    </message>
    <message>
        <source>EXAMINATIONS</source>
        <translation>检查记录</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Patient Name</source>
        <translation>患者姓名</translation>
    </message>
    <message>
        <source>Date of Birth</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Patient ID</source>
        <translation>患者 ID</translation>
    </message>
    <message>
        <source>Show All Images</source>
        <translation>显示所有图像</translation>
    </message>
    <message>
        <source> Show Gallery </source>
        <translation> 显示图库 </translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>录制音频</translation>
    </message>
    <message>
        <source> Export Patient File </source>
        <translation> 导出患者文件 </translation>
    </message>
    <message>
        <source> New Patient </source>
        <translation> 新患者 </translation>
    </message>
    <message>
        <source> Open Patient Manager </source>
        <translation> 打开患者管理器 </translation>
    </message>
    <message>
        <source> Backup Database </source>
        <translation> 备份数据库 </translation>
    </message>
    <message>
        <source> Open Database Manager </source>
        <translation> 打开数据库管理器 </translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonFrame</name>
    <message>
        <source>Image Saved!</source>
        <translation>图像已保存！</translation>
    </message>
</context>
<context>
    <name>OverlayComparisonWidget</name>
    <message>
        <source>Overlay Window</source>
        <translation>叠加窗口</translation>
    </message>
    <message>
        <source>Interval Display Timer</source>
        <translation>间隔显示计时器</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>重置视图</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>重置旋转</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>重置比例</translation>
    </message>
    <message>
        <source>Reset Opacity</source>
        <translation>重置不透明度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>All Files (*.jpg *.png)</source>
        <translation>所有文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Select two images for alignment!</source>
        <translation>请选择两张图像进行对齐！</translation>
    </message>
    <message>
        <source>Features are insufficient to align images!</source>
        <translation>特征不足，无法对齐图像！</translation>
    </message>
    <message>
        <source>Alignment Failure!</source>
        <translation>对齐失败！</translation>
    </message>
    <message>
        <source>Wrong source!</source>
        <translation>来源错误！</translation>
    </message>
</context>
<context>
    <name>PicturesWidget</name>
    <message>
        <source>Objects</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新名称：</translation>
    </message>
    <message>
        <source>Rename File(s)</source>
        <translation>重命名文件</translation>
    </message>
    <message>
        <source>File with same name already exists! choose a different name.</source>
        <translation>同名文件已存在！请选择其他名称。</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source> Are you sure to delete selected file(s) permanently ?</source>
        <translation> 您确定要永久删除所选文件吗？</translation>
    </message>
    <message>
        <source>The comment could not be stored in %1; the picture is unchanged.</source>
        <translation>无法将注释存储到 %1 中；图片未更改。</translation>
    </message>
    <message>
        <source>Select Existing Excel Sheet</source>
        <translation>选择现有 Excel 工作表</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Excel File Save Error</source>
        <translation>Excel 文件保存错误</translation>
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
        <translation>直径： </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsEllipseItem</name>
    <message>
        <source>Ellipse:</source>
        <translation>椭圆：</translation>
    </message>
</context>
<context>
    <name>QDXFGraphicsRectItem</name>
    <message>
        <source>Rectangle:</source>
        <translation>矩形：</translation>
    </message>
</context>
<context>
    <name>QLineItem</name>
    <message>
        <source>Line: </source>
        <translation>直线： </translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>调整大小</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select Your Language:</source>
        <translation>选择语言：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>以只读方式打开</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>选择其他文件夹</translation>
    </message>
    <message>
        <source>Choose a folder for the database</source>
        <translation>选择数据库文件夹</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>QtDxfPrompts</name>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>An ellipse will be drawn. Choose width and height:</source>
        <translation>将绘制一个椭圆。请选择宽度和高度：</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
</context>
<context>
    <name>ReportAttributes</name>
    <message>
        <source>First page</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>The first page is too big to fit in one page and will be split into two.</source>
        <translation>首页内容过多，无法容纳在一页中，将拆分为两页。</translation>
    </message>
    <message>
        <source>The report could not be written to %1.</source>
        <translation>无法将报告写入 %1。</translation>
    </message>
    <message>
        <source>Measurement Results
</source>
        <translation>测量结果
</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Image Properties:</source>
        <translation>图像属性：</translation>
    </message>
    <message>
        <source>Report directory</source>
        <translation>报告目录</translation>
    </message>
</context>
<context>
    <name>ReportView</name>
    <message>
        <source>Follow Up</source>
        <translation>随访</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Followed Up</source>
        <translation>已随访</translation>
    </message>
    <message>
        <source>Click on
 an image
 to insert</source>
        <translation>单击
 图像
 以插入</translation>
    </message>
</context>
<context>
    <name>SettingsFileGuard</name>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It could not be moved aside; the program goes on with default settings.</source>
        <translation>设置文件 %1 已损坏或并非由本程序写入，因此未被读取。无法将其移到一旁；程序将使用默认设置继续运行。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged or was not written by this program, so it was not read. It is kept as %2, and the program goes on with default settings.</source>
        <translation>设置文件 %1 已损坏或并非由本程序写入，因此未被读取。它已保存为 %2，程序将使用默认设置继续运行。</translation>
    </message>
</context>
<context>
    <name>SimpleReport</name>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Click here to add logo</source>
        <translation>单击此处添加徽标</translation>
    </message>
    <message>
        <source>Removing Reference Image</source>
        <translation>移除参考图像</translation>
    </message>
    <message>
        <source>Do you want to remove the logo?</source>
        <translation>是否要移除徽标？</translation>
    </message>
    <message>
        <source>Open Images</source>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Do you want to remove reference image?</source>
        <translation>是否要移除参考图像？</translation>
    </message>
    <message>
        <source>The report could not be written for the e-mail.</source>
        <translation>无法为电子邮件生成报告。</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <translation>菜单(&amp;M)</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新建模板</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>打开模板</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>保存模板</translation>
    </message>
    <message>
        <source>Delete template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Send as Email</source>
        <translation>通过电子邮件发送</translation>
    </message>
    <message>
        <source>Company/institute name and address,
telephone</source>
        <translation>公司/机构名称和地址，
电话</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>副标题</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>模板名称</translation>
    </message>
    <message>
        <source>Enter a name for the template.</source>
        <translation>请输入模板名称。</translation>
    </message>
    <message>
        <source>Template with this name already exists.
Please enter another name</source>
        <translation>同名模板已存在。
请输入其他名称</translation>
    </message>
    <message>
        <source>Template name cannot be empty.
Please enter a valid name</source>
        <translation>模板名称不能为空。
请输入有效名称</translation>
    </message>
    <message>
        <source>A template name cannot contain "/" or "\".</source>
        <translation>模板名称不能包含 "/" 或 "\"。</translation>
    </message>
    <message>
        <source>Deleting a template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current template?</source>
        <translation>您确定要删除当前模板吗？</translation>
    </message>
</context>
<context>
    <name>VeridanCameraPreferences</name>
    <message>
        <source>No appropiate device identified</source>
        <translation>未识别到合适的设备</translation>
    </message>
</context>
<context>
    <name>VeridanCopyWidget</name>
    <message>
        <source>Copy File</source>
        <translation>复制文件</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Copy All Databases</source>
        <translation>复制所有数据库</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Backup Database File</source>
        <translation>备份数据库文件</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>副本另存为</translation>
    </message>
    <message>
        <source>Videos(*.avi)</source>
        <translation>视频 (*.avi)</translation>
    </message>
    <message>
        <source>Failed to copy, no exporting location has been selected.</source>
        <translation>复制失败，未选择导出位置。</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Save a Copy</source>
        <translation>保存副本</translation>
    </message>
    <message>
        <source>is now exported to</source>
        <translation>已导出到</translation>
    </message>
    <message>
        <source>could not be exported to</source>
        <translation>无法导出到</translation>
    </message>
</context>
<context>
    <name>VeridanDockWidget</name>
    <message>
        <source>Export As Excel/CSV</source>
        <translation>导出为 Excel/CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VeridanFontColorDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VeridanGaugeItem</name>
    <message>
        <source>Gauge</source>
        <translation>量规</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Gauge </source>
        <translation>量规 </translation>
    </message>
</context>
<context>
    <name>VeridanMainWindow</name>
    <message>
        <source>Restart</source>
        <translation>重新启动</translation>
    </message>
    <message>
        <source>Select an item by left mouse button.</source>
        <translation>用鼠标左键选择项目。</translation>
    </message>
    <message>
        <source>Pick a color by selecting on the object</source>
        <translation>在目标上单击以拾取颜色</translation>
    </message>
    <message>
        <source>About VERIDAN</source>
        <translation>关于 VERIDAN</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: </source>
        <translation>校准像素尺寸： </translation>
    </message>
    <message>
        <source>Calibration Modified!</source>
        <translation>校准已修改！</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by 
</source>
        <translation>1  mm 标准校准的调整量为 
</translation>
    </message>
    <message>
        <source> for current calibration.</source>
        <translation> （用于当前校准）。</translation>
    </message>
    <message>
        <source>Exit VERIDAN</source>
        <translation>退出 VERIDAN</translation>
    </message>
    <message>
        <source>Unsaved Measurements data will be erased.
Are you sure you want to close?</source>
        <translation>未保存的测量数据将被清除。
确定要关闭吗？</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Preset 1 [3]</source>
        <translation>预设 1 [3]</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>Preset 2 [4]</source>
        <translation>预设 2 [4]</translation>
    </message>
    <message>
        <source>U1</source>
        <translation>U1</translation>
    </message>
    <message>
        <source>User 1 [1]</source>
        <translation>用户 1 [1]</translation>
    </message>
    <message>
        <source>U2</source>
        <translation>U2</translation>
    </message>
    <message>
        <source>User 2 [2]</source>
        <translation>用户 2 [2]</translation>
    </message>
    <message>
        <source>Settings are saved in User presets</source>
        <translation>设置已保存到用户预设</translation>
    </message>
    <message>
        <source>Settings are saved in User presets!</source>
        <translation>设置已保存到用户预设！</translation>
    </message>
    <message>
        <source>Count objects by pressing them.</source>
        <translation>单击目标进行计数。</translation>
    </message>
    <message>
        <source>Device Resolution</source>
        <translation>设备分辨率</translation>
    </message>
    <message>
        <source>Ultra HD resolution (3840 x 2160) at 30 FPS</source>
        <translation>超高清分辨率 (3840 x 2160)，30 FPS</translation>
    </message>
    <message>
        <source>Full HD resolution (1920 x 1080) at 60 FPS</source>
        <translation>全高清分辨率 (1920 x 1080)，60 FPS</translation>
    </message>
    <message>
        <source>HD resolution (1280 x 720) at 60 FPS</source>
        <translation>高清分辨率 (1280 x 720)，60 FPS</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Record Audio</source>
        <translation>录制音频</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>&lt;p&gt;VERIDAN is licensed, not sold. You may install and use it on the computers of your organisation for inspecting and measuring pictures.&lt;/p&gt;&lt;p&gt;The software is provided as is, without any warranty. Measurements depend on the calibration in use; check them before relying on them.&lt;/p&gt;</source>
        <translation>&lt;p&gt;VERIDAN 采用许可方式提供，而非出售。您可以在贵机构的计算机上安装和使用本软件，用于检查和测量图片。&lt;/p&gt;&lt;p&gt;本软件按“原样”提供，不附带任何担保。测量结果取决于所用的校准；在依赖测量结果之前，请先进行核查。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>I Agree</source>
        <translation>我同意</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>无法加载图像。</translation>
    </message>
    <message>
        <source>The loaded image need to have the same size as live image </source>
        <translation>加载的图像必须与实时图像尺寸相同 </translation>
    </message>
    <message>
        <source>Open Overlay File</source>
        <translation>打开叠加文件</translation>
    </message>
    <message>
        <source>Images (*.jpg *.tiff *.bmp *.tif *.png)</source>
        <translation>图像 (*.jpg *.tiff *.bmp *.tif *.png)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Measurements data will be deleted.
Are you sure you want to continue?</source>
        <translation>测量数据将被删除。
确定要继续吗？</translation>
    </message>
    <message>
        <source>All items deleted.</source>
        <translation>已删除所有项目。</translation>
    </message>
    <message>
        <source>Camera is uncalibrated! Select your lens magnification</source>
        <translation>相机未校准！请选择镜头放大倍率</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>创建文件夹</translation>
    </message>
    <message>
        <source>Directory name</source>
        <translation>目录名称</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>A folder name cannot contain "/" or be "." or "..".</source>
        <translation>文件夹名称不能包含 "/"，也不能为 "." 或 ".."。</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>' already exists. Choose a different folder name</source>
        <translation>' 已存在。请选择其他文件夹名称</translation>
    </message>
    <message>
        <source>Could not rename the folder.</source>
        <translation>无法重命名文件夹。</translation>
    </message>
    <message>
        <source>Could not remove the specified folder!</source>
        <translation>无法删除指定的文件夹！</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder '</source>
        <translation>您确定要删除文件夹 '</translation>
    </message>
    <message>
        <source>' and all its contents?</source>
        <translation>' 及其所有内容吗？</translation>
    </message>
    <message>
        <source>Remove directory</source>
        <translation>删除目录</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Select Language (Requires Restart to Apply Changes):</source>
        <translation>选择语言（需重新启动才能生效）：</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Predefined </source>
        <translation>预定义 </translation>
    </message>
    <message>
        <source>Varifocal Lens WD=7mm</source>
        <translation>变焦镜头 WD=7mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=50mm</source>
        <translation>变焦镜头 WD=50mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=100mm</source>
        <translation>变焦镜头 WD=100mm</translation>
    </message>
    <message>
        <source>Varifocal Lens WD=225mm</source>
        <translation>变焦镜头 WD=225mm</translation>
    </message>
    <message>
        <source>Lens Magnification</source>
        <translation>镜头放大倍率</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>当前放大倍率：</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Draw a line and enter the actual distance to calibrate.</source>
        <translation>绘制一条直线并输入实际距离以进行校准。</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大倍率</translation>
    </message>
    <message>
        <source>Enter Magnification</source>
        <translation>输入放大倍率</translation>
    </message>
    <message>
        <source>Enter a name for the magnification.</source>
        <translation>请输入放大倍率的名称。</translation>
    </message>
    <message>
        <source>A magnification with that name already exists, choose a different name.</source>
        <translation>同名放大倍率已存在，请选择其他名称。</translation>
    </message>
    <message>
        <source>Loaded data files </source>
        <translation>已加载数据文件 </translation>
    </message>
    <message>
        <source>Loading data files... </source>
        <translation>正在加载数据文件... </translation>
    </message>
    <message>
        <source>Image cannot be added to a report because it was not saved in VERIDAN
Save the image using the Veridan Software and then put it into report</source>
        <translation>图像未在 VERIDAN 中保存，因此无法添加到报告
请使用 Veridan 软件保存图像，然后再将其加入报告</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</source>
        <translation>图像 (*.png *.PNG *.jpg *.jpeg *.JPEG *.JPG *.bmp *.BMP *.tif *.tiff *TIF *.TIFF)</translation>
    </message>
    <message>
        <source>Veridan</source>
        <translation>Veridan</translation>
    </message>
    <message>
        <source>Unsaved Measurements will be erased.
Are you sure you want to continue?</source>
        <translation>未保存的测量将被清除。
确定要继续吗？</translation>
    </message>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Zoom Menu</source>
        <translation>变焦菜单</translation>
    </message>
    <message>
        <source>Hide Folder Tree</source>
        <translation>隐藏文件夹树</translation>
    </message>
    <message>
        <source>Show Folder Tree</source>
        <translation>显示文件夹树</translation>
    </message>
    <message>
        <source>Examination Image Gallery</source>
        <translation>检查图像库</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Switch to live video to capture!</source>
        <translation>请切换到实时视频进行拍摄！</translation>
    </message>
    <message>
        <source>Save Copy As</source>
        <translation>副本另存为</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.JPEG *.JPG);;Images(*.png *.PNG)</source>
        <translation>图像 (*.jpg *.jpeg *.JPEG *.JPG);;图像(*.png *.PNG)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>' already exist in the current directory. Do you want to overwrite it?</source>
        <translation>' 已存在于当前目录中。是否覆盖？</translation>
    </message>
    <message>
        <source>The copy could not be saved.</source>
        <translation>无法保存副本。</translation>
    </message>
    <message>
        <source>Image Saved!</source>
        <translation>图像已保存！</translation>
    </message>
    <message>
        <source>Switch to live video to save averaged frames!</source>
        <translation>请切换到实时视频以保存平均帧！</translation>
    </message>
    <message>
        <source>There is no freezed image.
This function requires live image to be freezed first</source>
        <translation>没有冻结的图像。
此功能需要先冻结实时图像</translation>
    </message>
    <message>
        <source>Failed to start the printer program. Select a default printer in the PC settings and restart the computer!</source>
        <translation>无法启动打印程序。请在计算机设置中选择默认打印机，然后重新启动计算机！</translation>
    </message>
    <message>
        <source>Compare Image</source>
        <translation>比较图像</translation>
    </message>
    <message>
        <source>Compare Live</source>
        <translation>实时比较</translation>
    </message>
    <message>
        <source>The image size is </source>
        <translation>图像尺寸为 </translation>
    </message>
    <message>
        <source>Close Fullscreen</source>
        <translation>关闭全屏</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Device Name: </source>
        <translation>设备名称： </translation>
    </message>
    <message>
        <source>Digital Zoom</source>
        <translation>数字变焦</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>放大倍率： </translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Digital Zoom: </source>
        <translation>数字变焦： </translation>
    </message>
    <message>
        <source>Pan the image with the left mouse button.</source>
        <translation>按住鼠标左键平移图像。</translation>
    </message>
    <message>
        <source>Calibrated Pixel Size: Uncalibrated</source>
        <translation>校准像素尺寸：未校准</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be opened: %2</source>
        <translation>无法打开图片“%1”：%2</translation>
    </message>
    <message>
        <source>it is not a readable picture.</source>
        <translation>不是可读取的图片。</translation>
    </message>
    <message>
        <source>it is too large to be shown.</source>
        <translation>图片太大，无法显示。</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>格式： </translation>
    </message>
    <message>
        <source>Draw a line by dragging it.</source>
        <translation>拖动鼠标绘制直线。</translation>
    </message>
    <message>
        <source>Draw a circle by marking three points on the periphery.</source>
        <translation>在圆周上标记三个点以绘制圆。</translation>
    </message>
    <message>
        <source>Draw a circle by dragging its radius.</source>
        <translation>拖动半径以绘制圆。</translation>
    </message>
    <message>
        <source>Draw a path to create a free form area.</source>
        <translation>绘制路径以创建自由形状区域。</translation>
    </message>
    <message>
        <source>Draw an angle by dragging two lines.</source>
        <translation>拖动两条直线以绘制角度。</translation>
    </message>
    <message>
        <source>Draw an angle by marking three points.</source>
        <translation>标记三个点以绘制角度。</translation>
    </message>
    <message>
        <source>Draw a path to create a curve.</source>
        <translation>绘制路径以创建曲线。</translation>
    </message>
    <message>
        <source>Draw a polygon by clicking its corners. Double click to close the polygon.</source>
        <translation>单击多边形的各个顶点进行绘制。双击以闭合多边形。</translation>
    </message>
    <message>
        <source>Draw point to point Free Lines . Double click to end the line.</source>
        <translation>逐点绘制自由线。双击以结束线条。</translation>
    </message>
    <message>
        <source>Draw an ellipse by dragging</source>
        <translation>拖动鼠标绘制椭圆</translation>
    </message>
    <message>
        <source>Draw a rectangle by dragging</source>
        <translation>拖动鼠标绘制矩形</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate.</source>
        <translation>从要标注的目标处绘制一条引线。</translation>
    </message>
    <message>
        <source>Draw a line from the object you want to annotate and write the annotation.</source>
        <translation>从要标注的目标处绘制一条引线并输入标注内容。</translation>
    </message>
    <message>
        <source>The program restarts to show the new language.
Do you want to save the measurements first?</source>
        <translation>程序将重新启动以显示新语言。
是否先保存测量结果？</translation>
    </message>
    <message>
        <source>Draw a triangle by dragging</source>
        <translation>拖动以绘制三角形</translation>
    </message>
    <message>
        <source>Database Error!</source>
        <translation>数据库错误！</translation>
    </message>
    <message>
        <source>New Patient  </source>
        <translation>新患者  </translation>
    </message>
    <message>
        <source>Patient Manager</source>
        <translation>患者管理器</translation>
    </message>
    <message>
        <source> is not writable. Choose a directory to create new database.</source>
        <translation> 不可写。请选择用于创建新数据库的目录。</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source> is not writable! Automatically selected a writable path. New database will be created in the auto selected path if the database is not available with the path.</source>
        <translation> 不可写！已自动选择可写路径。如果该路径下没有数据库，将在自动选择的路径中创建新数据库。</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Restart the software to apply all the settings!</source>
        <translation>请重新启动软件以应用所有设置！</translation>
    </message>
    <message>
        <source>The recording stays in %1.</source>
        <translation>录音保留在 %1 中。</translation>
    </message>
    <message>
        <source>The recording %1 is too large to be stored in the examination.</source>
        <translation>录音 %1 太大，无法存储到检查中。</translation>
    </message>
    <message>
        <source>The recording %1 could not be read.</source>
        <translation>无法读取录音 %1。</translation>
    </message>
    <message>
        <source>The recording %1 could not be stored in the examination.</source>
        <translation>无法将录音 %1 存储到检查中。</translation>
    </message>
    <message>
        <source>The sound recording could not be saved as %1.</source>
        <translation>无法将录音保存为 %1。</translation>
    </message>
    <message>
        <source>Choose another place for it.</source>
        <translation>请为其选择其他位置。</translation>
    </message>
    <message>
        <source>Save Sound As</source>
        <translation>声音另存为</translation>
    </message>
    <message>
        <source>Sound (*.wav)</source>
        <translation>声音 (*.wav)</translation>
    </message>
    <message>
        <source>Backup of your database</source>
        <translation>数据库备份</translation>
    </message>
    <message>
        <source>Please make a backup of your database</source>
        <translation>请备份您的数据库</translation>
    </message>
    <message>
        <source>Backup Database</source>
        <translation>备份数据库</translation>
    </message>
    <message>
        <source>The note about the database key cannot be written to %1: %2</source>
        <translation>无法将有关数据库密钥的说明写入 %1：%2</translation>
    </message>
    <message>
        <source>Databases backup successful!</source>
        <translation>数据库备份成功！</translation>
    </message>
    <message>
        <source>These databases could not be backed up:</source>
        <translation>以下数据库无法备份：</translation>
    </message>
    <message>
        <source>There is no live image to capture!</source>
        <translation>没有可拍摄的实时图像！</translation>
    </message>
    <message>
        <source>Current examination is signed, therefore it cannot be changed!</source>
        <translation>当前检查已签署，因此无法更改！</translation>
    </message>
    <message>
        <source>Are you sure you want to unfollow?</source>
        <translation>您确定要取消随访吗？</translation>
    </message>
    <message>
        <source>Error deleting case</source>
        <translation>删除病例时出错</translation>
    </message>
    <message>
        <source>Cannot delete a case that is open!</source>
        <translation>无法删除已打开的病例！</translation>
    </message>
    <message>
        <source>VERIDAN Capture Error</source>
        <translation>VERIDAN 拍摄错误</translation>
    </message>
    <message>
        <source>Image could not be saved!</source>
        <translation>无法保存图像！</translation>
    </message>
    <message>
        <source>Searching for VERIDAN Camera......</source>
        <translation>正在搜索 VERIDAN 相机......</translation>
    </message>
    <message>
        <source>Barcode reader failure</source>
        <translation>条码读取失败</translation>
    </message>
    <message>
        <source>No barcode or datamatrix is found. Zoom in to get higher magnification and try again.</source>
        <translation>未找到条码或 DataMatrix 码。请放大以获得更高倍率后重试。</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>Failed to find the template. Contact Veridan support team.</source>
        <translation>找不到模板。请联系 Veridan 支持团队。</translation>
    </message>
    <message>
        <source>Excel File Exists</source>
        <translation>Excel 文件已存在</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Error Saving Excel File!</source>
        <translation>保存 Excel 文件时出错！</translation>
    </message>
    <message>
        <source>Failed to create an excel file. The image is saved to clipboard for saving the image manually.</source>
        <translation>创建 Excel 文件失败。图像已复制到剪贴板，以便手动保存。</translation>
    </message>
    <message>
        <source>Failed to create an excel file.</source>
        <translation>创建 Excel 文件失败。</translation>
    </message>
    <message>
        <source>Excel File Removal Error</source>
        <translation>删除 Excel 文件出错</translation>
    </message>
    <message>
        <source>Failed to remove the excel file due to not enough permissions. Please remove it manually and click ok to create a new file</source>
        <translation>由于权限不足，无法删除该 Excel 文件。请手动删除，然后单击“确定”创建新文件</translation>
    </message>
    <message>
        <source>Open Barcode Template</source>
        <translation>打开条码模板</translation>
    </message>
    <message>
        <source>Scan the barcode and save the ID to the Excel workbook template
</source>
        <translation>扫描条码并将 ID 保存到 Excel 工作簿模板
</translation>
    </message>
    <message>
        <source>VERIDAN</source>
        <translation>VERIDAN</translation>
    </message>
    <message>
        <source>Do you want to save auto calibration values?</source>
        <translation>是否保存自动校准值？</translation>
    </message>
    <message>
        <source>Reseting Error Function</source>
        <translation>重置功能错误</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the adjusted calibration factor for current magnification to factory set default value?</source>
        <translation>确定要将当前放大倍率的已调整校准系数重置为出厂默认值吗？</translation>
    </message>
    <message>
        <source>Reset entire zoom range to factory defaults</source>
        <translation>将整个变焦范围重置为出厂默认值</translation>
    </message>
    <message>
        <source>Failed Calibration</source>
        <translation>校准失败</translation>
    </message>
    <message>
        <source>Select a camera for calibration!</source>
        <translation>请选择要校准的相机！</translation>
    </message>
    <message>
        <source>Please wait while the calibration is in progress...!</source>
        <translation>正在校准，请稍候...！</translation>
    </message>
    <message>
        <source>The automatic calibration failed at zoom step %1: no ruler scale of the given distance was found in the picture. No calibration values were saved.</source>
        <translation>在变焦级 %1 自动校准失败：图片中未找到给定距离的标尺刻度。未保存任何校准值。</translation>
    </message>
    <message>
        <source>Calibration is complete!</source>
        <translation>校准完成！</translation>
    </message>
    <message>
        <source>No VERIDAN video capture hardware found. Please select Input device.</source>
        <translation>未找到 VERIDAN 视频采集硬件。请选择输入设备。</translation>
    </message>
    <message>
        <source>No video capture hardware.</source>
        <translation>无视频采集硬件。</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>System Error!</source>
        <translation>系统错误！</translation>
    </message>
    <message>
        <source>An unknown error has occurred. VERIDAN software will be restarted!</source>
        <translation>发生未知错误。VERIDAN 软件将重新启动！</translation>
    </message>
    <message>
        <source>Capillaroscopy device is disconnected!
Press Enter or F12 to restore</source>
        <translation>毛细血管镜设备已断开！
按 Enter 或 F12 恢复</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Lens distortion correction is disabled!</source>
        <translation>镜头畸变校正已禁用！</translation>
    </message>
    <message>
        <source>Turn on Camera controls first!</source>
        <translation>请先开启相机控制！</translation>
    </message>
    <message>
        <source>Magnification: Not selected</source>
        <translation>放大倍率：未选择</translation>
    </message>
    <message>
        <source>Freeze Live Image</source>
        <translation>冻结实时图像</translation>
    </message>
    <message>
        <source>Freeze Live Image [Space]</source>
        <translation>冻结实时图像 [Space]</translation>
    </message>
    <message>
        <source>Show Live Image</source>
        <translation>显示实时图像</translation>
    </message>
    <message>
        <source>Show Live Image [Space]</source>
        <translation>显示实时图像 [Space]</translation>
    </message>
    <message>
        <source>The camera refused the resolution %1 x %2.
Live video goes on at %3 x %4.</source>
        <translation>相机拒绝了分辨率 %1 x %2。
实时视频将以 %3 x %4 继续。</translation>
    </message>
    <message>
        <source>Veridan Preferences Login</source>
        <translation>Veridan 首选项登录</translation>
    </message>
    <message>
        <source>Preferences Login</source>
        <translation>首选项登录</translation>
    </message>
    <message>
        <source>Camera controls are locked!</source>
        <translation>相机控制已锁定！</translation>
    </message>
    <message>
        <source>Camera controls are locked by password</source>
        <translation>相机控制已被密码锁定</translation>
    </message>
    <message>
        <source>Video Recording Failed! Check if the video is in live mode!</source>
        <translation>视频录制失败！请检查视频是否处于实时模式！</translation>
    </message>
    <message>
        <source>Time Lapse Recording is cancelled! Cannot run timelapse for less than 5 frames.</source>
        <translation>延时录制已取消！少于 5 帧时无法进行延时摄影。</translation>
    </message>
    <message>
        <source>No VERIDAN Camera!</source>
        <translation>无 VERIDAN 相机！</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Camera Failure!</source>
        <translation>相机故障！</translation>
    </message>
    <message>
        <source>Camera failed to respond! Try reconnecting the serial port!</source>
        <translation>相机无响应！请尝试重新连接串口！</translation>
    </message>
    <message>
        <source>No VERIDAN Camera Detected (K70/K50/P70/M48/HLZ)! Check the serial port connection!</source>
        <translation>未检测到 VERIDAN 相机 (K70/K50/P70/M48/HLZ)！请检查串口连接！</translation>
    </message>
    <message>
        <source>Processing Failed!</source>
        <translation>处理失败！</translation>
    </message>
    <message>
        <source>Processed!</source>
        <translation>处理完成！</translation>
    </message>
    <message>
        <source>Please wait while it may take up to 15 seconds...</source>
        <translation>请稍候，最多可能需要 15 秒...</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Failed to save the stacked picture!</source>
        <translation>保存合成图片失败！</translation>
    </message>
    <message>
        <source>Failed to save a frame of the automated focus stacking! The pass was stopped; the pictures saved before it are kept.</source>
        <translation>保存自动景深合成的一帧失败！本轮已停止；之前保存的图片将保留。</translation>
    </message>
    <message>
        <source>Hide table</source>
        <translation>隐藏表格</translation>
    </message>
    <message>
        <source>Show table</source>
        <translation>显示表格</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>必须输入大于零的距离。</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>网格尺寸</translation>
    </message>
    <message>
        <source>Enter the grid size </source>
        <translation>输入网格尺寸 </translation>
    </message>
    <message>
        <source>Enter the grid size [pixels]:</source>
        <translation>输入网格尺寸 [像素]：</translation>
    </message>
    <message>
        <source>Enter the gauge diameter</source>
        <translation>输入量规直径</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Gauge Diameter</source>
        <translation>量规直径</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>This camera does not offer %1 x %2.</source>
        <translation>此相机不提供 %1 x %2。</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsHandler</name>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Color Count</source>
        <translation>颜色计数</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>个</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Stddev</source>
        <translation>标准差</translation>
    </message>
    <message>
        <source>Title: 	</source>
        <translation>标题：	</translation>
    </message>
    <message>
        <source>Resolution: 	</source>
        <translation>分辨率：	</translation>
    </message>
    <message>
        <source>Device: 	</source>
        <translation>设备：	</translation>
    </message>
    <message>
        <source>Magnification: 	 No magnification</source>
        <translation>放大倍率：	 无放大倍率</translation>
    </message>
    <message>
        <source>Magnification: 	</source>
        <translation>放大倍率：	</translation>
    </message>
    <message>
        <source>You have to enter a distance above zero.</source>
        <translation>必须输入大于零的距离。</translation>
    </message>
    <message>
        <source>Export Error!</source>
        <translation>导出错误！</translation>
    </message>
    <message>
        <source>Export Failed!</source>
        <translation>导出失败！</translation>
    </message>
    <message>
        <source>No Measurements to Export!</source>
        <translation>没有可导出的测量！</translation>
    </message>
    <message>
        <source>Export Excel As</source>
        <translation>Excel 导出为</translation>
    </message>
    <message>
        <source>ExcelFile (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Cannot write while the excel sheet is open!</source>
        <translation>导出 Excel 工作表失败！Excel 工作表打开时无法写入！</translation>
    </message>
    <message>
        <source>Failed to export Excel Sheet! Probably excel is not installed!
 Would you like to export as CSV?</source>
        <translation>导出 Excel 工作表失败！可能未安装 Excel！
 是否导出为 CSV？</translation>
    </message>
    <message>
        <source>Failed to export CSV Sheet!</source>
        <translation>导出 CSV 表失败！</translation>
    </message>
</context>
<context>
    <name>VeridanMeasurementsSegment</name>
    <message>
        <source>Objects</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>个</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>α</source>
        <translation>α</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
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
        <translation>周长</translation>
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
        <translation>不再显示此消息</translation>
    </message>
</context>
<context>
    <name>VeridanRectangleOverlay</name>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
</context>
<context>
    <name>VeridanRulerOverlay</name>
    <message>
        <source>Ruler</source>
        <translation>标尺</translation>
    </message>
</context>
<context>
    <name>VeridanSceneHandler</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Reset Rectangle</source>
        <translation>重置矩形</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Reset Grid</source>
        <translation>重置网格</translation>
    </message>
</context>
<context>
    <name>VeridanSettings</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Number Of Decimals</source>
        <translation>小数位数</translation>
    </message>
    <message>
        <source>Latest First</source>
        <translation>最新优先</translation>
    </message>
    <message>
        <source>Sort Files</source>
        <translation>文件排序</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Hide Warning Messages</source>
        <translation>隐藏警告消息</translation>
    </message>
    <message>
        <source>Export Image Properties To Report</source>
        <translation>将图像属性导出到报告</translation>
    </message>
    <message>
        <source>Measurement Settings</source>
        <translation>测量设置</translation>
    </message>
    <message>
        <source>Line Thickness</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Color of Overlay Patterns:</source>
        <translation>叠加图案颜色：</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Color of Measurement Lines and Drawings</source>
        <translation>测量线和绘图的颜色</translation>
    </message>
    <message>
        <source>Change Font and Color</source>
        <translation>更改字体和颜色</translation>
    </message>
    <message>
        <source>Color and Font of Measurement Text</source>
        <translation>测量文本的颜色和字体</translation>
    </message>
    <message>
        <source>1:Lowest Scale to 3:Highest Scale</source>
        <translation>1：最小比例 至 3：最大比例</translation>
    </message>
    <message>
        <source>Crosshair scale</source>
        <translation>十字线比例</translation>
    </message>
    <message>
        <source>Auto Snap for measurements</source>
        <translation>测量时自动吸附</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>显示/隐藏</translation>
    </message>
    <message>
        <source>Count Categories</source>
        <translation>计数类别</translation>
    </message>
    <message>
        <source>Modify:</source>
        <translation>修改：</translation>
    </message>
    <message>
        <source>Video and Image Settings</source>
        <translation>视频和图像设置</translation>
    </message>
    <message>
        <source>Image/Video name prefix</source>
        <translation>图像/视频名称前缀</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>图像格式</translation>
    </message>
    <message>
        <source>Lossless</source>
        <translation>无损</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Video Compression</source>
        <translation>视频压缩</translation>
    </message>
    <message>
        <source>Video Recording Time Limit</source>
        <translation>视频录制时长限制</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Focus Stack Settings</source>
        <translation>景深合成设置</translation>
    </message>
    <message>
        <source>Save Auto Focus Stacking Images</source>
        <translation>保存自动景深合成图像</translation>
    </message>
    <message>
        <source>Ultra, 22 Images (Slow)</source>
        <translation>超高，22 张图像（慢）</translation>
    </message>
    <message>
        <source>High, 16 Images</source>
        <translation>高，16 张图像</translation>
    </message>
    <message>
        <source>Medium, 10 Images</source>
        <translation>中，10 张图像</translation>
    </message>
    <message>
        <source>Low, 6 Images (Fast)</source>
        <translation>低，6 张图像（快）</translation>
    </message>
    <message>
        <source>High: More images are captured within specified depth of field.Processing time is high.</source>
        <translation>高：在指定景深内拍摄更多图像。处理时间较长。</translation>
    </message>
    <message>
        <source>Low:Less images are captured with specified depth of field. Processing time is shorter.</source>
        <translation>低：在指定景深内拍摄较少图像。处理时间较短。</translation>
    </message>
    <message>
        <source>Automated Focus Stacking Levels</source>
        <translation>自动景深合成级别</translation>
    </message>
    <message>
        <source>Password Settings</source>
        <translation>密码设置</translation>
    </message>
    <message>
        <source>Enable Password</source>
        <translation>启用密码</translation>
    </message>
    <message>
        <source>Enable password for camera controls</source>
        <translation>为相机控制启用密码</translation>
    </message>
    <message>
        <source>Camera Controls Password</source>
        <translation>相机控制密码</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Change Camera Controls Password</source>
        <translation>更改相机控制密码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>VERIDAN Preferences</source>
        <translation>VERIDAN 首选项</translation>
    </message>
    <message>
        <source>Passwords does not match! Retry!</source>
        <translation>密码不匹配！请重试！</translation>
    </message>
    <message>
        <source>Passwords doesn't match!</source>
        <translation>密码不匹配！</translation>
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
        <translation>选择实时测量路径</translation>
    </message>
    <message>
        <source>Live Measurements Path:</source>
        <translation>实时测量路径：</translation>
    </message>
</context>
<context>
    <name>VeridanVideoView</name>
    <message>
        <source>The video recording was not started: the camera delivers %1 frames per second, at least %2 are needed.</source>
        <translation>视频录制未开始：相机帧率为每秒 %1 帧，至少需要 %2 帧。</translation>
    </message>
    <message>
        <source>The video recording was not started: the video file could not be created for %1 x %2 frames.</source>
        <translation>视频录制未开始：无法为 %1 x %2 的帧创建视频文件。</translation>
    </message>
    <message>
        <source>Dropped</source>
        <translation>已丢弃</translation>
    </message>
    <message>
        <source>Frame Rate: %1 fps</source>
        <translation>帧率：%1 fps</translation>
    </message>
</context>
<context>
    <name>autocalibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Move dashed reference line over scales,
enter scale distance and press ok!</source>
        <translation>将虚线参考线移到标尺上，
输入标尺距离并按“确定”！</translation>
    </message>
    <message>
        <source>Auto calibrate zoom range:</source>
        <translation>自动校准变焦范围：</translation>
    </message>
    <message>
        <source>Upper zoom limit:</source>
        <translation>变焦上限：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>calibrationForm</name>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Align the line over the reference scale and 
enter measured distance and unit:</source>
        <translation>将直线对准参考标尺，
然后输入测得的距离和单位：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>cameracontrols</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Expos.</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>快门</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>对焦</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Exposure</source>
        <translation>启用/禁用自动曝光</translation>
    </message>
    <message>
        <source>Shutter Value</source>
        <translation>快门值</translation>
    </message>
    <message>
        <source>Iris Value</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>Enable/Disable Auto Focus</source>
        <translation>启用/禁用自动对焦</translation>
    </message>
    <message>
        <source>Zoom Editor</source>
        <translation>变焦编辑器</translation>
    </message>
    <message>
        <source> x</source>
        <translation> x</translation>
    </message>
    <message>
        <source>Increase Exposure Time [RIGHT]</source>
        <translation>延长曝光时间 [RIGHT]</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Decrease Exposure Time [LEFT]</source>
        <translation>缩短曝光时间 [LEFT]</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Increase Shutter Speed [S]</source>
        <translation>提高快门速度 [S]</translation>
    </message>
    <message>
        <source>Decrease Shutter Speed [Ctrl+S]</source>
        <translation>降低快门速度 [Ctrl+S]</translation>
    </message>
    <message>
        <source>Increase Iris [RIGHT]</source>
        <translation>增大光圈 [RIGHT]</translation>
    </message>
    <message>
        <source>Decrease Iris [LEFT]</source>
        <translation>减小光圈 [LEFT]</translation>
    </message>
    <message>
        <source>Focus Near [F]</source>
        <translation>近焦 [F]</translation>
    </message>
    <message>
        <source>Focus Far [Ctrl+F]</source>
        <translation>远焦 [Ctrl+F]</translation>
    </message>
    <message>
        <source>Zoom In [UP]</source>
        <translation>放大 [UP]</translation>
    </message>
    <message>
        <source>Zoom Out [DOWN]</source>
        <translation>缩小 [DOWN]</translation>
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
        <translation>相机属性</translation>
    </message>
    <message>
        <source>background-color:#e7e7e7;</source>
        <translation>background-color:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>自动曝光</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标值</translation>
    </message>
    <message>
        <source>TargetValue</source>
        <translation>目标值</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>GainValue</source>
        <translation>增益值</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>TimeValue</source>
        <translation>时间值</translation>
    </message>
    <message>
        <source>Colour Control</source>
        <translation>颜色控制</translation>
    </message>
    <message>
        <source>Auto WB</source>
        <translation>自动白平衡</translation>
    </message>
    <message>
        <source>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton{background-color:#5097b5;color:white;border-radius:3px;border:none;}QPushButton:hover{background-color:#c0c0c0;color:black;}QPushButton:pressed{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>One Push WB</source>
        <translation>一键白平衡</translation>
    </message>
    <message>
        <source>R-Gain</source>
        <translation>R 增益</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>G-Gain</source>
        <translation>G 增益</translation>
    </message>
    <message>
        <source>B-Gain</source>
        <translation>B 增益</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>capillaroscopy5MPForm</name>
    <message>
        <source>Camera Resolution</source>
        <translation>相机分辨率</translation>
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
        <translation>分辨率</translation>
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
        <translation>格式</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>capillaroscopygallery</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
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
        <translation>删除所选项目</translation>
    </message>
    <message>
        <source>Exit Gallery</source>
        <translation>退出图库</translation>
    </message>
    <message>
        <source>Current examination is signed,
 therefore it cannot be changed</source>
        <translation>当前检查已签署，
 因此无法更改</translation>
    </message>
</context>
<context>
    <name>dxf_form</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Open DXF File</source>
        <translation>打开 DXF 文件</translation>
    </message>
    <message>
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Save All as PNG</source>
        <translation>全部另存为 PNG</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>Save Overlay as DXF/PNG</source>
        <translation>将叠加另存为 DXF/PNG</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
    <message>
        <source>Live/Freeze</source>
        <translation>实时/冻结</translation>
    </message>
    <message>
        <source>Select </source>
        <translation>选择 </translation>
    </message>
    <message>
        <source>SB</source>
        <translation>SB</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Open Graticule</source>
        <translation>打开分划板</translation>
    </message>
    <message>
        <source>Move DXF Items</source>
        <translation>移动 DXF 项目</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>变焦</translation>
    </message>
    <message>
        <source>Close DXF Editor</source>
        <translation>关闭 DXF 编辑器</translation>
    </message>
</context>
<context>
    <name>imageContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>图像处理</translation>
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
        <translation>调整</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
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
        <translation>亮度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>QCheckBox{spacing:2px;}</source>
        <translation>QCheckBox{spacing:2px;}</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Black and White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Enhanced Contrast</source>
        <translation>增强对比度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>intervaldisplay_form</name>
    <message>
        <source>Time Lapse Video</source>
        <translation>延时视频</translation>
    </message>
    <message>
        <source>Interval Timer:</source>
        <translation>间隔计时：</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>总时间：</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Save Individual Frames:</source>
        <translation>保存单独帧：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>放大倍率和校准管理器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Magnifications:</source>
        <translation>放大倍率：</translation>
    </message>
    <message>
        <source>Add Magnification</source>
        <translation>添加放大倍率</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove Magnification</source>
        <translation>移除放大倍率</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Calibrate Magnification</source>
        <translation>校准放大倍率</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>重置校准</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Current Magnification:</source>
        <translation>当前放大倍率：</translation>
    </message>
    <message>
        <source>Standard Calibration of 1  mm is adjusted by +0.01 </source>
        <translation>1  mm 标准校准的调整量为 +0.01 </translation>
    </message>
</context>
<context>
    <name>openCaseDialog</name>
    <message>
        <source>Patient Manager</source>
        <translation>患者管理器</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>选择数据库</translation>
    </message>
    <message>
        <source>Create Database</source>
        <translation>创建数据库</translation>
    </message>
    <message>
        <source>Add Database</source>
        <translation>添加数据库</translation>
    </message>
    <message>
        <source>Database Name:</source>
        <translation>数据库名称：</translation>
    </message>
    <message>
        <source>Patient Information</source>
        <translation>患者信息</translation>
    </message>
    <message>
        <source> New Patient</source>
        <translation> 新患者</translation>
    </message>
    <message>
        <source>Open Patient</source>
        <translation>打开患者</translation>
    </message>
    <message>
        <source>Edit Patient</source>
        <translation>编辑患者</translation>
    </message>
    <message>
        <source>Delete Patient</source>
        <translation>删除患者</translation>
    </message>
    <message>
        <source>Export Patient Info.</source>
        <translation>导出患者信息</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>矩形对话框</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>A rectangle will be drawn. Choose width and height:</source>
        <translation>将绘制一个矩形。请选择宽度和高度：</translation>
    </message>
    <message>
        <source>Width (mm/pixels):</source>
        <translation>宽度 (mm/像素)：</translation>
    </message>
    <message>
        <source>Height (mm/pixels):</source>
        <translation>高度 (mm/像素)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>报告</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>副标题</translation>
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
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;公司/机构名称和地址，&lt;/p&gt;
&lt;p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"&gt;电话&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Physician Name</source>
        <translation>医师姓名</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>签名</translation>
    </message>
</context>
<context>
    <name>veridanAboutForm</name>
    <message>
        <source>About Veridan Image Viewer</source>
        <translation>关于 Veridan Image Viewer</translation>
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
        <translation>许可协议</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>videoContrastForm</name>
    <message>
        <source>Image Manipulation</source>
        <translation>图像处理</translation>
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
        <translation>相机调整</translation>
    </message>
    <message>
        <source>background:#e7e7e7;</source>
        <translation>background:#e7e7e7;</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>曝光</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</source>
        <translation>QSlider::groove:horizontal{height:18px;} QSlider::sub-page:horizontal{background:#82ef53;border:2px solid #5097b5;} QSlider::add-page:horizontal{background:white;border:2px solid #5097b5;} QSlider::handle:horizontal{background:#5097b5;width:15px;height:20px;margin:-10px 0;} QSlider::handle:horizontal:focus{border:2px solid #d5e0dd;}</translation>
    </message>
    <message>
        <source>Manual/Auto Brightness</source>
        <translation>手动/自动亮度</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标值</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Decrease Exposure</source>
        <translation>降低曝光</translation>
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
        <translation>提高曝光</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Frame Stacking</source>
        <translation>帧叠加</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Decrease Gamma</source>
        <translation>降低伽马</translation>
    </message>
    <message>
        <source>Increase Gamma</source>
        <translation>提高伽马</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>锐度</translation>
    </message>
    <message>
        <source>Decrease Sharpness</source>
        <translation>降低锐度</translation>
    </message>
    <message>
        <source>Increase Sharpness</source>
        <translation>提高锐度</translation>
    </message>
    <message>
        <source>Glare Reduction (GR)</source>
        <translation>眩光抑制 (GR)</translation>
    </message>
    <message>
        <source>Manual/Auto Glare Reduction</source>
        <translation>手动/自动眩光抑制</translation>
    </message>
    <message>
        <source>HDR Intensity</source>
        <translation>HDR 强度</translation>
    </message>
    <message>
        <source>Decrease Intensity</source>
        <translation>降低强度</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:disabled{background-color:#d3d3d3;color:black;}</translation>
    </message>
    <message>
        <source>Increase Intensity</source>
        <translation>提高强度</translation>
    </message>
    <message>
        <source>High Dynamic Range (HDR)</source>
        <translation>高动态范围 (HDR)</translation>
    </message>
    <message>
        <source>Manual/Auto HDR</source>
        <translation>手动/自动 HDR</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Manual/Auto WB</source>
        <translation>手动/自动白平衡</translation>
    </message>
    <message>
        <source>Decrease WB</source>
        <translation>降低白平衡</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>白平衡</translation>
    </message>
    <message>
        <source>Increase WB</source>
        <translation>提高白平衡</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>视频调整</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>Decrease Contrast</source>
        <translation>降低对比度</translation>
    </message>
    <message>
        <source>Increase Contrast</source>
        <translation>提高对比度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Flip Horisontal</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</source>
        <translation>QPushButton:!hover{background-color:#5097b5;color:white;border-radius:3px;} QPushButton:hover{background-color:#c0c0c0;color:black;border-radius:3px;} QPushButton:pressed{background-color:#b3b3b3;color:black;} QPushButton:checked{background-color:#b3b3b3;color:black;}</translation>
    </message>
    <message>
        <source>User 1</source>
        <translation>用户 1</translation>
    </message>
    <message>
        <source>User 2</source>
        <translation>用户 2</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>预设 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>预设 2</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
</TS>