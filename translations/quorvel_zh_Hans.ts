<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>已保存到 %@</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>无法显示截图</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>无法写入文件夹 %@。</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>无法将 %@ 读取为图片。</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>已贴到屏幕</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>当前悬浮参考窗口（F3 / Super+Alt+T）</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>始终置顶的悬浮参考窗口</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>贴图失败</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ 不是此电脑可读取的视频</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>无法创建文件夹 %@。</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>选择要永久销毁的文件或文件夹。此操作不经过回收站，且无法撤销。</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>选择要粉碎的项目</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>选择 Quorvel 保存截图的位置。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存到</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>强制结束</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>该程序中未保存的工作可能会丢失。</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>摄像头和麦克风守护已开启</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>正在监视摄像头/麦克风的启用</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>摄像头和麦克风守护已关闭</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>已停止监视</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>另一个 Quorvel 实例正在运行且未退出：%@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>进程 %@ 持有锁，但未说明它是哪个进程</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>进程 %@ 持有锁，但它不是此用户运行的本程序实例</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>无法结束进程 %@</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>进程 %@ 未结束</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>系统数据（其他存储）透视与深度回收</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>磁盘地图</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>磁盘上的最大文件</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>无法锁定屏幕</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>此会话中无法锁定键盘</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>蓝牙电池</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@%</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>没有已配对的蓝牙设备报告电量</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>检测到二维码/条形码</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>码制：%@

内容：
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>复制内容</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>画布与背景装饰</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>渐变预设</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>内边距</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>圆角半径</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>工作室投影</translation>
    </message>
    <message>
        <source>%lld px</source>
        <translation>%lld px</translation>
    </message>
    <message>
        <source>%lld px (%lld × %lld)</source>
        <translation>%lld px（%lld × %lld）</translation>
    </message>
    <message>
        <source>Show in the File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>应用到贴图</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>贴到屏幕</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>%lld × %lld px</source>
        <translation>%lld × %lld px</translation>
    </message>
    <message>
        <source>Saved as %@</source>
        <translation>已另存为 %@</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>将标注直接应用到当前贴图（Ctrl+Return）</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>贴为悬浮窗口（Ctrl+T）</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>复制图像到剪贴板（Ctrl+C）</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>保存（Ctrl+S）</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>填充形状</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>点击复制 HEX 值</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>下一个编号：%lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>拖动以在画布上移动便笺</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>编辑便笺文字</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>减小字号</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>增大字号</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>复制便笺</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>删除便笺（Delete）</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>输入标注文字…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>修改便笺</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>在此位置添加便笺</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>保存（↵）</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>添加便笺（↵）</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>选择/移动</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>椭圆/圆形</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>矢量箭头</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>平滑墨迹笔</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>半透明荧光笔</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>步骤编号（1、2、3...）</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>文字便笺/标注框</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>高斯模糊框</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>马赛克像素化框</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>圆形放大镜</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>二维像素测距尺</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>取色吸管</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>一键 AI 自动遮盖敏感数据</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>一键 OCR 文字提取</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>扫描二维码/条形码</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>美化画布与背景装饰</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>顺时针旋转 90°（Ctrl+R）</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>重做（Shift+Ctrl+Z）</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>清除所有标注</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>此处无法从屏幕上取色</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>代码片段</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>MARKDOWN 笔记</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>剪贴板文本</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>缩小到 25%</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>缩小到 50%</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>缩小到 75%</translation>
    </message>
    <message>
        <source>Original Size (100%)</source>
        <translation>原始大小（100%）</translation>
    </message>
    <message>
        <source>Enlarge to 125%</source>
        <translation>放大到 125%</translation>
    </message>
    <message>
        <source>Enlarge to 150%</source>
        <translation>放大到 150%</translation>
    </message>
    <message>
        <source>Enlarge to 200%</source>
        <translation>放大到 200%</translation>
    </message>
    <message>
        <source>Enlarge to 300%</source>
        <translation>放大到 300%</translation>
    </message>
    <message>
        <source>Enlarge to 500%</source>
        <translation>放大到 500%</translation>
    </message>
    <message>
        <source>Solid (100%) [Key 0]</source>
        <translation>不透明（100%）[按键 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80% [按键 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60% [按键 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40% [按键 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20% [按键 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>关闭贴图（双击 / Esc）</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>在工作室中编辑/标注（Space / Ctrl+E）</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>展开为完整大小</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>折叠为胶囊（C）</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>缩放预设</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>不透明度预设</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>顺时针旋转 90°（R）</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>逆时针旋转 90°（Shift+R）</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>水平翻转（H）</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>垂直翻转（V）</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>重置变换</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>提取文字（OCR）</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>复制图像（Ctrl+C）</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>关闭点击穿透</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>开启点击穿透（按住 Alt）</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>关闭所有贴图</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>关闭所有贴图？</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>贴图关闭后，其中的图片不会保存在任何地方。</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>此处的贴图无法让点击穿透。</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>贴图</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>贴图（%lld×%lld）</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>缩小贴图</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>放大贴图</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>重置为 100% 原始大小</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>不透明度与透明效果（%lld%）</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>点击穿透：开（按住 Alt 可操作）</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>切换点击穿透</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>关闭贴图（Esc / 双击）</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>展开贴图</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>关闭贴图</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>缩放：%lld%</translation>
    </message>
    <message>
        <source>Size: %lld%</source>
        <translation>大小：%lld%</translation>
    </message>
    <message>
        <source>Opacity: %lld%</source>
        <translation>不透明度：%lld%</translation>
    </message>
    <message>
        <source>Transforms Reset</source>
        <translation>变换已重置</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>点击穿透：开 · 按住 Alt 可操作</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>点击穿透：关</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>贴图已更新！</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>图像已复制！</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>无法处理图像</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>已复制 OCR 文字！</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel — 编辑贴图</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Recording Not Moved</source>
        <translation>录制文件未移动</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>它会保留在 %@ 中，直到您注销：%@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>没有可保存的文件夹</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>录制文件已压缩</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>录制已保存</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>拖动以选择录制区域</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>按 Esc 取消</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>正在加载录制预览…</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>裁剪：</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>在文件管理器中显示录制文件</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>导出为 GIF</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>保存视频（MP4）…</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>无法加载视频：%@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>录制文件过短或不含视频帧。</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>含声音</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>开始：%@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>结束：%@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>已复制到剪贴板！📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>将“%@”移到回收站？</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>您可以从回收站中将其恢复。</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>无法将 %@ 移到回收站：%@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>请另选一个名称：该名称就是录制文件本身。</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>正在导出录制… %@%</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>已保存 %@ 并在其文件夹中显示！📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>无法导出裁剪的片段</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>导出已取消。</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel — 屏幕与音频录制编辑器</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>麦克风：%@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>停止并在编辑器中打开</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>继续录制</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>暂停录制</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>无法读取图像像素</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>旋转失败</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>已顺时针旋转 90°</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>已取样并复制 %@</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>已复制 %@！</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>便笺已删除</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>便笺已更新</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>已复制到剪贴板！</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>放弃您的编辑？</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>对“%@”的编辑尚未保存。</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>打开新图片将放弃这些编辑。</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>放弃编辑</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>继续编辑</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel — 截图工作室</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>贴图中的图片</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>正在识别文字…</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>替换截图？</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>用编辑后的图片替换“%@”？</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>原来的图片将无法找回。此次编辑之后的保存会直接替换它，不再询问。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>保存失败：%@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@（文件夹 %@）</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>无法渲染要保存的图像</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>此处无法使用压缩保存。</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>无法编码 PNG</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>已复制图像到剪贴板！</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>已贴到屏幕！</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>贴图已更新！</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>图片在读取期间发生了变化，因此没有遮盖任何内容。请重新遮盖。</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>已遮盖 %lld 处敏感区域。在您保存或复制之前，文件和剪贴板中仍为原图。</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>已提取文字并复制到剪贴板！</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>浏览器隐私清理</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>清除历史记录、Cookie 和缓存——不经过回收站，无法撤销</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Safari 的 Cookie 仅支持“全部时间”——其 Cookie 存储不能按时间范围清除。</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>正在检测已安装的浏览器…</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>未找到受支持的浏览器（Chrome、Brave、Firefox）。</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>退出后清除</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>约 %@ 的历史记录/Cookie/缓存</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>正在清除…</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>%@: freed %@</source>
        <translation>%@：已释放 %@</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>清理程序未能完成。</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>可清理的用户缓存和临时文件</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>扫描用户缓存、回收站和临时文件</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>扫描系统</translation>
    </message>
    <message>
        <source>Cleaning…</source>
        <translation>正在清理…</translation>
    </message>
    <message>
        <source>Clean Junk</source>
        <translation>清理垃圾</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation>此电脑上不可用</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>发现 %@ 个已删除应用的残留</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>扫描已删除应用留下的文件</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>扫描残留</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>清理残留</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>无法读取已安装的应用，因此没有可清理的项目。</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>此电脑上未发现残留文件。</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>未找到受支持的浏览器</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ 浏览器会话与缓存警告</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>清理 Google 或网页浏览器的残留将终止当前浏览器会话、关闭打开的标签页，并可能让您退出账户登录（Google、YouTube 等）。</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>确定要继续吗？</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>取消（推荐）</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>继续清理</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>永久粉碎</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>未选择任何项目</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>这将永久清除 %2$@ 的%1$@（%3$@）。此操作不经过回收站，且无法撤销。</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>此浏览器</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>清除 Cookie 会让您退出相应网站的登录。</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>清除 %@ 数据？</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>清除 %@</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>结束 %@（PID %@）？</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>将请求 %@ 退出，如果片刻后仍在运行，则强制停止。未保存的工作将丢失；正在进行的构建需要重新开始。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>大小未知</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>%4$@ 中的%1$@“%2$@”（%3$@）将移到回收站。使用它的程序将无法再找到它；您可以从回收站中将其恢复。</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>撤销 %2$@ 的 %1$@ 权限？</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>此应用</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>这会清除桌面权限存储中保存的答复——与其隐私设置的作用相同。该应用下次需要时会再次请求%@权限。</translation>
    </message>
    <message>
        <source>this</source>
        <translation>此项</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>将残留文件移到回收站？</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ 将被彻底删除，而不是移到回收站。相关工具会重新下载所需内容。</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>清理开发缓存？</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>Homebrew 将卸载以下 formula，您安装的任何软件都已不再需要它们：</translation>
    </message>
    <message>
        <source>Remove Orphan Formulae?</source>
        <translation>移除孤立的 formula？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>系统垃圾</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>应用会自动重新生成的安全缓存、闲置临时文件和回收站项目。</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>清理应用会自行重新生成的空间：~/.cache 中的应用缓存、闲置的临时文件和回收站。这里没有任何独有的用户数据。</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>照片与视频清理</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>在本机扫描重复照片、模糊照片和大视频（移到回收站）。</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>在本机扫描图片文件夹中的相似照片、模糊或过暗的照片、旧截图和大视频。所选项目将移到回收站。</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>联系人清理</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>查找并合并重复的电话号码、姓名和空联系人。</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>100% 在本机扫描重复的电话号码、重复的姓名和空联系人。可安全地合并或删除。</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>应用卸载器</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>删除应用及其隐藏的设置、数据和缓存文件夹。</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>根据应用 ID 查找应用在 ~/.config、~/.local/share、~/.cache 以及其 Flatpak 或 snap 文件夹中的设置和数据，让删除应用后不留残留。</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>残留猎手</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>清理已删除应用在主文件夹中的残留。</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>查找 ~/.cache、~/.var/app 和 ~/snap 中属于已删除应用的残留文件。仍已安装的任何软件的文件绝不会被触碰，清理的内容将移到回收站。</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>开发者清理</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>回收包管理器和构建缓存（npm、Cargo、Gradle、pip 等）。</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>一键清理开发工具缓存：npm、Yarn、Cargo、Gradle、Maven、pip 和 Go（如果此电脑上存在）。</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>安全文件粉碎机</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>不经过回收站永久覆写所选文件（不可逆）。</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>在删除文件之前多次覆写其字节，完全不经过回收站。与普通删除不同，此操作无法撤销或恢复——仅用于您确实不希望被恢复的文件。</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>清除浏览器历史记录、Cookie 和缓存（会退出当前会话）。</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>一键清除 Chrome、Brave 或 Firefox 的浏览历史记录、Cookie 和缓存。这会让您退出当前会话并关闭打开的标签页——不经过回收站，且无法撤销。</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>系统扩展</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>检查或移除缩略图生成器和音频插件（VST、VST3、LV2、CLAP）。</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>列出并移除常规应用列表中不显示的已安装附加组件——文件缩略图生成器以及 VST、VST3、LV2 和 CLAP 音频插件。由系统软件包提供的只会列出，绝不移除。</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>系统数据库重建</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>重建桌面和文件类型数据库、搜索索引、字体和 DNS 缓存。</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>数据库重建工具：重新注册桌面条目和文件类型以修复重复的“打开方式”条目，重置桌面的搜索索引，清除字体缓存，并在此电脑有 DNS 解析缓存时将其清空。其中部分操作需要管理员授权。</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>隐藏的桌面调整</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>可还原的隐藏文件管理器和桌面偏好设置。</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>桌面未在其设置中显示的隐藏偏好设置，以简单、可还原的开关呈现（如果此桌面有的话）。</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>应用权限审查</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>审查并撤销沙盒应用的摄像头、麦克风、屏幕和位置访问权限。</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>从桌面的权限存储中读取，显示哪些沙盒（Flatpak）应用可以使用您的摄像头、麦克风、屏幕共享和位置。撤销会清除已保存的答复，与桌面自身设置的作用相同。在沙盒之外安装的应用不受系统限制。</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>启动与登录项</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>管理登录时启动的自启动条目和后台服务。</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>列出在登录或开机时自动启动的自启动条目和 systemd 服务。可安全地禁用您自己的条目或将其移到回收站，发行版的服务保持不变。</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Homebrew 更新与孤立依赖</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>升级过期的 Homebrew formula/cask，并移除未使用的孤立依赖。</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>检查过期的 Homebrew formula 和 cask 以及未使用的孤立依赖（brew autoremove --dry-run），不会触发导致卡顿的自动更新。</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>编译器与索引器守护</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>冻结或结束失控的 clang、clangd 和 swift-frontend 进程。</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>监视占用大量内存的编译器和索引器进程（clang、clangd、swift-frontend、swift），以便您冻结或结束失控的任务。Linux 上没有模拟器。</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>编译器</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>系统与安全</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>卸载器</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>残留</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>粉碎机</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>已将 %@ 更新到 %@。</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>无法更新 %@。</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>所有过期的 Homebrew 软件包均已更新。</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>部分软件包升级失败。</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>已移除未使用的孤立 Homebrew 依赖。</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>无法移除孤立依赖。</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>未安装 Homebrew</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>仍在后台运行</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>孤立依赖列表已变化，因此未移除任何内容。以下是新的列表。</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>未移除任何内容</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>已清理：%@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>已重置，回收：%@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>已卸载：%@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>已回收：%@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>已撤销：%@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>将 %@ 的残留移到回收站？</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>%@ 在您的主文件夹中留下了以下项目：</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>无法打开 %@ 的设置页面。</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>此桌面没有应用权限设置页面，或无法打开该页面。</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>无法向 %@ 发送信号</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>已恢复 %@</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>已冻结 %@</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>已终止 %@（PID %@）</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>无法终止 %@</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>清理与卸载</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>系统数据（其他存储）透视…</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>磁盘上的最大文件…</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>查找重复文件…</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>通讯录不可用</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>重复与空联系人清理</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>联系人清理会读取 Evolution Data Server（桌面的联系人服务）中的通讯录，但它在此电脑上没有响应。</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>查找此电脑上重复的电话号码、重复的姓名和空联系人。任何数据都不会离开此电脑。</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>正在扫描通讯录…</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>没有重复或空的名片</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>联系人无需清理。</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>重复组</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>空联系人（%@）</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消选择</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>删除 %@ 个空联系人</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>没有电话号码或电子邮件</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>勾选</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>%@ 个重复组 · %@ 个空联系人</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>删除 %@ 个空联系人？</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>这些名片没有电话号码或电子邮件地址，将从通讯录中删除：</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>会先将它们的 vCard 备份写入 %@。</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>这些名片将合并为一张：</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>其中一张名片将保留其他名片的所有号码、地址和备注，其他名片将被移除。会先将所有名片的 vCard 备份写入 %@。</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>删除失败：%@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>已删除 %@ 个空联系人。</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>合并未完成：%@ 两张名片现在都存在于通讯录中。</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>合并失败：%@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>已合并 %@ 个重复联系人。</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>包管理器和 Homebrew 下载缓存</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>清理 npm、Cargo、Gradle 及其他工具的缓存</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>扫描开发缓存</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>清理开发缓存</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>将重复文件移到回收站？</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>这会将 %@ 个重复副本（%@）移到回收站，每个文件保留一份。</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>正在按文件大小分组</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>正在比较部分哈希</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>正在比较完整哈希</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>正在验证硬链接</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>重复文件查找器</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>文档、下载、桌面、视频、图片、音乐中字节完全相同的重复文件</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>重新扫描重复文件</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>主文件夹中字节完全相同的文件将显示在这里。</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@（%@ / %@）</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>正在按大小分组、计算哈希并验证硬链接…</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>没有重复文件</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>准备扫描</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>因扫描后已更改而保留原处：%@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ 个副本</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>已硬链接</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>可回收 %@</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>%@ 个插件</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>插件与缩略图生成器</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>缩略图生成器以及 VST、VST3、LV2 和 CLAP 插件</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>检查为您和为系统安装的插件</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>扫描插件</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>未找到插件或缩略图生成器</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>将 %@ 移到回收站</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>所有 Homebrew 软件包和依赖均为最新。</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>检查过期的 formula/cask 和未使用的依赖</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>%@ 个过期 · %@ 个孤立 formula</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>全部升级（%@）</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>Homebrew 未及时响应</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>发现 %@ 项残留</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>数据库重建工具</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>一键重建桌面所保存的关于应用、文件、字体和主机名的信息。标有锁图标的任务会请求管理员授权。</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>系统需要管理员授权</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>浏览器/敏感</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>此程序现在无法读取权限。</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>没有沙盒应用拥有这些权限。沙盒之外的应用不受系统限制，因此不会列出。</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>已扫描 %@ 个应用</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>%@ 个应用拥有访问权限</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>摄像头、麦克风、屏幕录制等</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>查看哪些应用可以访问敏感数据</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>正在显示所有应用</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>显示所有应用</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>同时列出不拥有这些权限的已安装应用，而不仅是拥有权限的应用。</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>部分权限现在无法检查</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>桌面的权限存储没有响应，因此无法读取其中授予沙盒应用的权限。这些权限以问号标记。</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>在桌面设置中查看</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · 未安装</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>未沙盒化：不受限制</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>撤销 %@ 访问权限</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@：现在无法检查</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@：无访问权限</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>离线照片与视频清理</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>扫描此电脑上的图片和视频文件夹，查找相似照片、模糊或过暗的照片、旧截图和大视频。任何数据都不会离开此电脑；删除的内容将移到回收站。</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>没有可读取的图片或视频文件夹</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>此账户没有图片或视频文件夹。</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>以下文件夹均不存在或无法读取：</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>无法打开照片库</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>此电脑上缺少照片清理所用的图片和视频库。</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>正在分析此电脑上的照片…</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>这里什么都没有</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>在 %@ 中未找到可清理的项目。</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>将 %@ 张实况照片转为静态照片（节省 %@）</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>与之相似的照片，将保留</translation>
    </message>
    <message>
        <source>%@×%@</source>
        <translation>%@×%@</translation>
    </message>
    <message>
        <source>· %@s</source>
        <translation>· %@ 秒</translation>
    </message>
    <message>
        <source>· video track</source>
        <translation>· 视频轨道</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>使用 HEVC 重新编码；较小的副本能正常播放后，原文件将移到回收站</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>正在加载照片卡组…</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>将 %@ 张已标记的照片移到回收站</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>照片与视频扫描</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>在此电脑上 · 移到回收站</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>%@ 张相似 · %@ 张模糊/过暗 · %@ 张实况 · %@ 个大视频</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · 向左滑动删除，向右滑动保留</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>往年的今天没有照片。</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>没有可滑动的照片。</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>扫描未能完成：%@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>已使用 HEVC 压缩——节省 %@。</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>压缩已取消；视频保持原样。</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>转换失败：%@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>已将 %@ 张实况照片转为静态照片——节省 %@。</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>清理已取消或失败：%@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>删除已取消或失败。</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>这些勾选的照片和视频将从您的图片和视频文件夹移到回收站（共 %@）：</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>在清空回收站之前，您可以从中恢复它们。</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>将 %@ 张实况照片转为静态照片？</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>每张勾选的实况照片的视频部分（共 %@）将移到回收站；照片保留在原处。</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>将视频移到回收站</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智能扫描</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>滑动</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>历史上的今天</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>丢弃</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>关于此部分</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>输入 SHRED 以启用永久销毁</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>永久销毁文件——完全不经过回收站</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>文件…</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>文件夹…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>覆写模式</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>正在粉碎…</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>已覆写并删除 %@ 个，失败 %@ 个。</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>不是普通文件——拒绝粉碎</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>该文件还有其他硬链接——拒绝粉碎</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>扫描条目</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>检查并切换登录时启动的项目</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>%@ 个启动项</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>登录条目和服务中已启用 %@ 个</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>未找到第三方启动条目或服务。</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>显示系统项</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>在文件管理器中显示（%@）</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>将此启动条目移到回收站</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>属于桌面或本程序</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>需要管理员权限</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活动中</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>已启用 %@</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>已禁用 %@</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>无法开启 %@。</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>无法关闭 %@。</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>将 %@ 移到回收站？</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>启动条目 %@（%@）将移到回收站，登录时不再启动。您可以从回收站中将其恢复。</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>已将 %@ 移到回收站</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>没有需要清理的内容</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>浏览器内存与能耗调优</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>零风险</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>一键直达的快速调优指南：在您的浏览器中启用快速释放闲置标签页内存（最大）和自动省电模式。</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>节省内存 ➔ 选择“最大”（快速释放闲置标签页内存）</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>节能 ➔ “在电脑未接通电源时开启”</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>预加载网页 ➔ 设为“关闭”以节省电量和流量</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>隐藏自定义面板</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>桌面自身设置中未显示的文件管理器、面板和截图设置。</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>正在主文件夹中搜索其文件…</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>关联文件</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>检测到正在运行的进程</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>该应用正在运行。在移除任何内容之前，会先请求它退出。</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>退出进程</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>正在重置…</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>重置应用</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>正在卸载…</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>深度卸载器</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>搜索已安装的应用…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>架构</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>所有架构</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>所有来源</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用情况</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>正在列出应用… 已找到 %@ 个</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>正在列出应用…</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>无法列出应用</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>没有匹配的应用</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>重置 %@？</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>%@ 的以下项目将移到回收站；应用仍保持安装：</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>以下项目将移到回收站：</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>仍在原处：无法将其移到回收站</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>强制退出 %@？</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>%@ 在收到请求后没有退出。强制结束将丢失其所有未保存的内容。</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>强制退出</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>%@ 个活动工具 • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>Linux 上没有模拟器</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>编译器与语言服务器进程（%@）</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>没有正在运行的编译器或语言服务器</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>内存占用高</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>已冻结</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>PID %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Pinned ★</source>
        <translation>已固定 ★</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>尚未复制任何内容</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>没有与“%@”匹配的条目</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>机密过滤器运行中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>删除 %@（包括已固定的条目）？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>删除 %@？已固定的条目会保留。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>删除 %@？此操作无法撤销。</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>在电脑上的任意位置复制文本、链接、代码、图像或文件。</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>正在记录 %@</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>正在忽略 %@</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>搜索剪贴板…</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>已恢复记录</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>已暂停记录</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>纯文本模式：开</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>保留富文本格式</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>凭据已遮盖（•••）</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>凭据可见</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>打开完整的剪贴板保险库</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>暂停剪贴板监视</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>恢复剪贴板监视</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>以纯文本粘贴（已启用）</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>粘贴时保留格式</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>显示凭据预览</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>遮盖凭据预览（•••）</translation>
    </message>
    <message>
        <source>Unignore %@</source>
        <translation>取消忽略 %@</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>忽略 %@</translation>
    </message>
    <message>
        <source>Exclude or include clipboard capture from %@</source>
        <translation>排除或包含来自 %@ 的剪贴板记录</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>没有可清除的内容</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>已清除未固定的历史记录</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>无法清除历史记录</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>复制 Hex</translation>
    </message>
    <message>
        <source>%@ × %@ pixels</source>
        <translation>%@ × %@ 像素</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Clipboard Vault — Click to view clipboard history</source>
        <translation>剪贴板保险库——点击查看剪贴板历史记录</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>搜索剪贴板历史记录…（Ctrl+1–9 粘贴，Ctrl+P 固定）</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>关闭（Esc）</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>删除项目</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>已复制 %@</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>粘贴（Return）</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>选择一个项目以查看预览</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>退出后不会保留条目。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>清除所有未固定的剪贴板项目</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>取消固定项目（Ctrl+P）</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>固定项目（永久保留，Ctrl+P）</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>历史记录已清除</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>剪贴板保险库</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>充电功率</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>放电功率</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>充满时间（100%）</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>充满时间</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>电池健康</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>满充容量</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>设计容量</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>当前电量</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>电源适配器</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>此设备没有电池</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>电量不可用</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>省电模式</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>健康历史</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>Wi-Fi 和有线</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>蜂窝网络</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>颜色主题</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>图表类型</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>时间线密度</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>卡片迷你图显示的柱数。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>接口</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>显示顺序</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>显示单位</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>显示公网 IP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>公网 IP 会向第三方查询服务（%@）发出请求——默认关闭，仅在开启时才获取。</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>刷新频率</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>控制此卡片显示的数值多久更新一次——而不是 Quorvel 多久采样一次系统。</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>云同步</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>配置 %@</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>在您的设备之间同步此卡片的设置。</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>此电脑上无法使用云同步。</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>仪表盘卡片</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>拖动以重新排序。关闭某张卡片即可将其从仪表盘标签页中移除，而不会丢失其设置。</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>排列卡片…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>The volume&apos;s size is unavailable</source>
        <translation>该卷的大小不可用</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>测速已在进行中。</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>下载 · %@ Mbps</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>上传 · %@ Mbps</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>正在检测网络…</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>正在 %@ 上测试…</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>此电脑上无法运行测速。</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>测速在完成前被停止。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>测试…</translation>
    </message>
    <message>
        <source>%@M</source>
        <translation>%@M</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Run instant Network Speed &amp; Latency Test</source>
        <translation>立即运行网络速度与延迟测试</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>测速失败：%@ 点击重试。</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>点击复制</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Kernel/unevictable</source>
        <translation>内核/不可回收</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>已压缩</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>内存压力</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>已安装的内存不可用</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>本地 IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>公网 IP</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>总下载量</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>总上传量</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>今日下载量</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>今日上传量</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>正在查询…</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>使用历史…</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>网络接口…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>CPU Vitality</source>
        <translation>CPU 活力</translation>
    </message>
    <message>
        <source>Unknown processor</source>
        <translation>未知处理器</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>内核</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>存储与磁盘</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>凉爽 • 最佳</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>温热 • 一般</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>偏高 • 较严重</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>降频 • 严重</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>凉爽</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Serious</source>
        <translation>较严重</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU 与散热</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>未报告</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU Temp</source>
        <translation>CPU 温度</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>热状态</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>%@ RPM</source>
        <translation>%@ RPM</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>散热</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>无电池</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>电池组</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>交流直供</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>使用电池</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康度</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>网络雷达</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>打开 %@ 详情</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>%@ 活动 • 所有处理器的 CPU</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>活动资源脉搏 • 热门应用</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>释放内存</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>全部恢复</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>智能洞察引擎</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>%@ 个子进程</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>无法冻结 %@</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>无法恢复 %@</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>已终止 %@</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>无法退出 %@</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>无法释放内存</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>内存清理已完成</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>无法释放内存</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>蜂窝网络运营商</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>运营商名称</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Automatic (%@)</source>
        <translation>自动（%@）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Data Plan Limit Reached</source>
        <translation>已达到流量套餐上限</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>您已用完本计费周期 100% 的蜂窝数据套餐。</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>已使用 80% 的流量套餐</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>您即将达到本计费周期的蜂窝数据上限。</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>流量套餐设置</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>套餐大小</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>计费周期起始日</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>每月蜂窝网络计费周期重置的日期。</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>运营商</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>在蜂窝网络连接下，流量套餐测速会显示此运营商的名称。“自动”使用调制解调器报告的运营商。</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>达到 80% 时提醒</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>达到 100% 时提醒</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>仅本地通知——有关您用量的任何信息都不会离开此电脑。</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>按此速度，您今天可能会超出套餐。</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ / %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>流量套餐</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>Quorvel 的通知已被禁用——请在设置中启用，以接收套餐上限提醒。</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>另一个 Quorvel 实例正在记录此电脑的网络使用情况，因此这里不记录其数据。</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>本周期</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>本周期未使用蜂窝网络</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>测速与会话历史</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ 是按流量计费的连接。测速可能会使用约 %@ 的流量，计入您的套餐。</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>使用计费流量？</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>运行测试</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>测试已取消</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>%@ 在测速期间断开了连接，因此测速已停止。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>正在测试…</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>通过 Cloudflare CDN 测试下载和上传速度</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>通过 %@ 测试下载和上传速度</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>实时网速</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>选择蜂窝网络运营商</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>测速</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>最近的测速（持久保存）</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>点击查看详情</translation>
    </message>
    <message>
        <source>↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)</source>
        <translation>↓ %@ Mbps  ↑ %@ Mbps（Ping：%@ ms）</translation>
    </message>
    <message>
        <source>↓ %@ / ↑ %@ Mbps</source>
        <translation>↓ %@ / ↑ %@ Mbps</translation>
    </message>
    <message>
        <source>Connect an iPhone or iPad via USB to see its battery here.</source>
        <translation>通过 USB 连接 iPhone 或 iPad，即可在此查看其电量。</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>请在连接的设备上轻点“信任”以继续。</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>您的设备和配件</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>扫描并刷新已连接的设备</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>此类别中没有设备</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>跨设备同步</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>通过您的同步文件夹共享电脑和设备的电量。</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>活动（每 %@）</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>已跟踪 %@ 台</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>已远程同步 %@ 台</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>报告列出设备标识、电池健康、屏幕和摄像头——买卖二手设备时很方便。历史导出包括电池健康、充电记录、每日网络用量和最近的实时采样。</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>包含序列号</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>设备报告</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>导出全部历史（CSV）</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>保存到…</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>生成时间</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地区</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>系统版本</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>像素密度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>色域</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>GPU 核心</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>网络标识</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>路由器</translation>
    </message>
    <message>
        <source>Wi-Fi BSSID</source>
        <translation>Wi-Fi BSSID</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Bluetooth state is shown only if Quorvel already has Bluetooth access.</source>
        <translation>仅当 Quorvel 已获得蓝牙访问权限时才显示蓝牙状态。</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>同步自 %@ · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>%@ 尚未共享</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有线</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>%@ free</source>
        <translation>可用 %@</translation>
    </message>
    <message>
        <source>Overdrive Level: %@%</source>
        <translation>超频等级：%@%</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ 峰值 1600 nits</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 持续 1000 nits</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ 超亮已启用</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>出厂默认</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>此显示器没有可用的额外 HDR 余量。</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>没有外接显示器</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>通过 USB-C、DisplayPort 或 HDMI 连接外接显示器，即可控制其硬件亮度和扬声器音量。</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>内置显示器</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>内置显示器亮度</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>将此显示器提升到其标准白色以上，以获得最佳户外可视性。</translation>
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
        <translation>正在询问显示器…</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>重新扫描外接显示器</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>外接显示器（%@）</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>切换外接显示器的音频静音</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>扬声器音量</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>DDC/CI 硬件</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>软件调光</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>显示器通过 DDC/CI 自行调节背光。</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>此显示器不响应 DDC/CI：其画面通过屏幕的伽马曲线调暗，且无法控制其音量和静音。</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>无法加载图片和视频库：%@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>无法打开通讯录：%@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>通讯录不可用。</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ 属于本程序的另一个版本。</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>按端口、进程或项目筛选…</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>仅开发</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>仅显示本地开发服务器和数据库</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>重新扫描监听中的 TCP 端口</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>显示项目文件夹：%@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>打开 %@</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>复制 localhost URL</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>终止 PID %@ 并释放端口 :%@</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>隐身已启用 • 网络已隐藏</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>检测到不受信任的 Wi-Fi</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>标准保护</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>正在启用…</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>隐身护盾已启用</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>隐身护盾未启用</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>启用护盾</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>防火墙隐身</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Linux 不支持</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>文件共享锁定</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>屏幕共享锁定</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>公共 Wi-Fi 自动防护</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>自动防护：已禁用</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>信任</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>白名单与设置</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>网速与延迟测量</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>测试失败：%@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>尚无测速记录</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>最新结果</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>最近的测速（最近 5 次）</translation>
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
        <translation>无法在此电脑上读取连接</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>没有程序在使用网络</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>没有打开的端口</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>%@ 个活动端口</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>没有与当前筛选条件匹配的端口。</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>无法在此电脑上读取监听端口</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>没有任何监听</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>停止在端口 %3$@ 上监听的“%1$@”（PID %2$@）？</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>已停止 :%2$@ 上的 %1$@</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ 已不再监听 :%@</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>无法停止 %@：没有权限</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>无法从这里停止 %@</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>网络与速度雷达</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>实时吞吐量雷达</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>接口与地址</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>实时进程雷达</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>监听端口与端口终结器</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>下载速率</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>上传速率</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>自开机以来</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>公网：%@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>历史数据不足，尚无法绘制图表</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>网络使用历史</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>时间范围</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>最近的测速</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>RECENT NETWORK SESSIONS</source>
        <translation>最近的网络会话</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>无法替换该名称处的链接。</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>无法保存 CSV：%@</translation>
    </message>
    <message>
        <source>Test Details</source>
        <translation>测试详情</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>CONNECTION &amp; SERVER DETAILS</source>
        <translation>连接与服务器详情</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>连接名称</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>接口介质</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>测试服务器</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>复制结果</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>电子邮件…</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>无法打开任何邮件程序。请改为复制结果。</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>一键测试</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>运行新测试</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>开始测速</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>正在测试带宽和延迟…</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>测速服务器</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>测量到 Cloudflare 公共测试服务器的下载和上传速度以及 Ping。</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>测量到 %@ 的下载和上传速度以及 Ping。</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下行</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上行</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>丢包</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>信道 %@（%@）</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>信道 %@（%@）· %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>抖动：%@ms</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· 丢包：%@%</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>丢包率</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>极佳</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>较差</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>%@ ms Ping 延迟</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>测速结果</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>于 %@ 使用 Quorvel 测试</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>网络测速</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>开始测试</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>再次测试</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>测试失败——请检查您的网络连接</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>输入 Wi-Fi 名称…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>隐身模式已启用 • 设备不可见</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>不受信任网络自动防护</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>在公共或未知 Wi-Fi 上自动启用隐身防火墙。</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>自动防护和后台网络检查已完全关闭（0% CPU）。</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>检查频率</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>受信任的网络（白名单）</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>信任“%@”</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>尚无受信任的网络。未知的 Wi-Fi 网络将触发隐身护盾。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>安全审计日志</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>尚未记录任何安全事件或网络切换。</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>欢迎使用 Quorvel</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>系统健康、电池养护、清理与隐私</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>真实的硬件遥测</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>实时 CPU、内存、磁盘以及真实的电池化学健康度，后台零耗电。</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>回收站优先的安全清理</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>文件会移到回收站，除非您清空回收站，否则不会永久丢失任何内容。</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>0% 遥测，100% 本机处理</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>无需账户，没有云端分析，所有数据都保留在您的设备或同步文件夹中。</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>如果跳过：%@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>权限与透明度</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>每项权限都是可选的。以下准确说明了每项权限的作用以及跳过后的影响。</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>全部核心健康、电池与清理工具</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>截图工作室、OCR 与贴图浮窗</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>快速镜像、屏幕录制与剪贴板保险库</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>概览遥测与智能洞察</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>系统清理与隐私护盾</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>为保持弹出窗口简洁，隐藏了额外的工作室工具</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>选择您的工作区</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>让 Quorvel 保持极简，或启用所有强大工具。您可以随时在首选项中更改。</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>用配对的手机控制此电脑：手机上的 Quorvel 应用会通过本地网络连接到此电脑。</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>核心监视</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>所有工具</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完全磁盘访问权限</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>Linux 没有此权限：清理工具能看到您的账户可读取的内容。</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>位置（仅 Wi-Fi 名称）</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>Linux 无需此权限即可显示 Wi-Fi 名称。绝不会读取 GPS。</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>摄像头和麦克风</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>用于快速镜像和硬件麦克风静音。在 Linux 上，当您的账户属于“video”组或登录会话获得了该设备时，即可使用摄像头；麦克风则通过声音服务器提供。</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>在两者都可用之前，快速镜像和麦克风静音将保持停用。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>启用拖动贴靠窗口平铺和全局热键。在 Linux 上无需授予任何权限：只需一个窗口管理器遵循 EWMH 标准的 X11 会话。</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>窗口贴靠和全局快捷键将保持禁用。</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>Linux 上不需要</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授权</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>未找到摄像头</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>无摄像头访问权限</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>没有声音服务器</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>未找到麦克风</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>没有 EWMH 窗口管理器</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>在 Wayland 上不可用</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>没有 X11 显示</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>开始使用 Quorvel</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>返回概览（Esc）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>%@C</source>
        <translation>%@C</translation>
    </message>
    <message>
        <source>Purge Inactive RAM</source>
        <translation>清理非活动内存</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>键盘清洁模式</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>显示器亮度</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>弹出为窗口</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>首选项（%@）</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>取消麦克风静音</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>将麦克风静音</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>解除演示模式（全部恢复）</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>一键启用演示模式（屏幕共享准备）</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>正在清理非活动内存…</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>已静音，但仍在收音：%@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>麦克风已开启</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>演示模式已启用</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>演示模式已禁用（已恢复）</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>没有可用的显示——键盘未锁定</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>系统与性能</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>存储与 NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>电源与电池健康</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>已连接的设备</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>蜂窝流量套餐</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>桌面小组件</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小组件</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>快捷开关</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>安装更新…</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>Quorvel v%@ 现已推出</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>健康衰减趋势</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>电池健康时间线</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>循环 %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>删除记录</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>删除此健康记录？</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>它将从此电脑和您的其他设备中永久移除。</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>尚未记录电池健康</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>点击“记录当前状态”，保存您的第一份电池健康、容量和循环次数快照。</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>未找到 %@ 的电池健康记录。</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>记录当前状态</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>当前健康度：%@ · 循环 %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>尚无电池记录</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>坐标轴</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>已建立基准记录。后续记录将构成衰减曲线。</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>数据不足，尚无法生成月度摘要</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>时段</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>平均健康度</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>已达到目标（%@%）</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>剩余：%@（到 %@% 目标）</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>剩余：%@（充满）</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>电池历史</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>立即记录</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>充电记录</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>电池健康与循环</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>其他设备</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>无法保存该记录</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>无法记录电池：%@。</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>此设备（%@）</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有设备</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>生态系统历史</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>电池信息</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>此电脑没有电池。</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>内置电池</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>此硬件没有可用的深度电池诊断。</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>健康百分比</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>当前容量</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>在设置中输入</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>手机分析日志</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>已连接的适配器</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>通知未能送达</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>这些提醒已开启，但不会发出：此桌面上没有通知服务响应，或桌面已关闭 Quorvel 的通知。</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>打开通知设置</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>充电上限与健康保护</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>充电上限提醒</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80%（最佳）</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>充电目标</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>充电达到 %@% 时自动提醒您，以防止电池损耗并最大限度延长电池寿命。</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>充电历史</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>当前充电记录</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>正在充电...</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>已接通电源，未充电</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>已用时间：%@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>断开连接时，将记录本次充电的起止百分比和总时长。</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>时长：%@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>交流电源</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>删除记录</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>删除此充电记录？</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>尚未记录任何充电</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>每次连接和断开充电器时，该次充电都会连同百分比和时长自动记录在这里。</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>尚未记录 %@ 的充电。</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>电脑信息</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@，内核 %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>处理器</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>CPU 核心</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>系统运行时间</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>启动日期</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>无电池</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>Power: %@</source>
        <translation>功率：%@</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>Last Recorded: %@</source>
        <translation>上次记录：%@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>已同步设备</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>安全防护</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>拔下充电器时自动停止</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>屏幕锁定时自动停止</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>在场防护（防止空闲/离开）</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>硬盘保活（防止外接 HDD/SSD 休眠）</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>直到指定时间</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>智能自动触发</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>Wi-Fi 规则</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>连接外接显示器时</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>添加 Wi-Fi SSID（例如 Office Wi-Fi）</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前网络</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>添加当前连接的 Wi-Fi 网络</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>输入应用名称（例如 Signal）</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>未发现应用</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>添加要保持唤醒的应用</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>生产日期</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>充电循环</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>电池温度</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>充电功率</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>功耗</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>即将需要维修</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>电源与电池健康</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>设备标识符</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>电脑信息…</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>电池信息…</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>电池电量</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>此设备未报告</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>历史日志</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>电池健康与诊断</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>手动输入</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>来自分析日志</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>记录采样</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>已保存！</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>QUORVEL 应用能耗影响</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>正在计算能耗…</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>进程 CPU：</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>内存占用：</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>保持唤醒模式、安全防护与自动触发</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>睡眠与保持唤醒</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>刷新活动的睡眠阻止</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>保持唤醒</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>没有应用阻止睡眠。此电脑空闲时将正常睡眠。</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>Quorvel 直接从此电脑上的 Linux（/proc、/sys 和系统服务）读取系统、电池、磁盘和网络数据。不会向任何人发送分析或使用数据。</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>本机隐私：</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• 照片清理和联系人去重完全在此电脑上运行。</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• 截图中的文字由此电脑上的 Tesseract 识别；不会上传任何内容。</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• 剪贴板机密过滤器会将密码、API 密钥、令牌、私钥和支付卡排除在剪贴板历史记录以及与您其他设备共享的内容之外。</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• 公网 IP 查询（默认关闭）、测速和更新检查（仅在设置了更新源时）只有在您开启或启动它们时才会使用网络。</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>同步与远程控制（您自己的设备）：</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• 卡片设置、历史记录和设备数据通过您的同步文件夹共享。其中每个文件都使用只有您已配对设备才持有的密钥加密封装（ChaCha20-Poly1305），因此在机器之间复制该文件夹的任何程序都只能看到加密的文件。</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• 局域网远程控制直接通过您的本地网络连接（_quorvel._tcp），每条命令和回复都使用从配对码派生的密钥加密——任何数据都不会离开您的家庭或办公网络。</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>将麦克风静音真的会禁用硬件吗？</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>没有程序能物理切断麦克风的电路。静音是在声音服务器（PulseAudio 或 PipeWire）中实现的——每个输入设备都会停止产生音频，效果与在桌面的声音设置中将其静音相同。</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>我的麦克风或键盘会被记录吗？</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>不会。Quorvel 从不采集音频，也不记录按键。麦克风静音只是切换声音服务器的静音开关；键盘清洁模式只是在您清洁键盘时阻止按键传给其他程序——不会存储或传输任何内容。</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>Quorvel 的亮度控制会损坏我的显示器吗？</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>不会。Linux 上没有额外的亮度增强：Quorvel 只通过背光或 DDC/CI 设置显示器自身提供的亮度，且在每块面板的设计范围之内。</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>来自我其他设备的远程控制是如何工作的？</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>在同一网络中，命令通过 LAN Instant（_quorvel._tcp）在几毫秒内执行，并使用来自配对码的密钥加密。跨网络时，命令通过您的同步文件夹传递，并经过加密，只有您已配对的设备才能打开。</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>媒体键或键盘清洁模式需要特殊权限吗？</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>Linux 没有针对它们的权限对话框。媒体命令通过 MPRIS 发送给播放器。在 Wayland 上，一个程序无法从另一个程序夺取键盘，因此需要此能力的功能保持关闭。</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>“复制调试 ID”有什么作用？</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>它会复制为此安装生成一次的随机标识符。它与您的硬件或任何账户都无关——仅在您就错误联系支持人员时帮助找到您的报告。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>常见问题解答</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>用您的想法、建议和错误报告帮助改进本应用。</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>本机隐私</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>没有分析，也没有第三方分析服务器。硬件数据、照片和联系人清理以及文字识别（Tesseract）都在此电脑上运行。</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>复制调试 ID</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>基于 Qt %@ 构建</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>未设置邮件程序。请写信至 %@。</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>磁盘空间不足提醒</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>提醒阈值</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>电池充电上限保护</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>低电量警告</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>过热降频提醒</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>进程持续高 CPU 提醒</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>交换空间使用过高提醒</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>VPN 断开与公网 IP 变化提醒</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>VPN 隧道断开或公网 IPv4 变化时立即通知。</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>应用回收站哨兵</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>监视回收站中被删除的应用，当其残留仍留在主文件夹中时发出提醒。</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>磁盘空间达到 %@% 时提醒。</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>设备充电达到 %@% 时通知。</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>电池电量降至 %@% 或以下时提醒。</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>当处理器达到 %@ °C 时，或在没有处理器传感器的情况下某个温度区域超过其触发点时通知。</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>当某个应用使用 ≥%@% CPU 达 %@ 分钟时提醒。</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>当已用交换空间（来自 /proc/meminfo）达到 %@ GB 时提醒。</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>交换空间提醒阈值：%@ GB</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>跨生态系统提醒</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>此电脑达到充电目标时会提醒您的其他设备，反之亦然。</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>广播此设备的电量</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>充电目标与已充满</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>低电量与电量严重不足</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>最近收到的提醒</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>里程碑通过您自己的同步文件夹传递。没有服务器，没有账户，只共享电量百分比和设备名称。</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>即时送达不可用（%@）。下次此设备打开 Quorvel 时仍会收到提醒。</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>登录时在托盘中自动启动 Quorvel。</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>应用语言</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>无法在 %@ 中写入自启动条目。</translation>
    </message>
    <message>
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>立即切换 Quorvel 的界面语言。</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>%@ 尚无翻译：文字为英语，日期和数字按 %@ 显示。</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>面板迷你活动条（▁▂▄▆█）</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>在图标旁显示紧凑的实时 CPU/内存活动条。</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>面板功率瓦数</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>在托盘标题中显示处理器温度和实时电池瓦数；温度来自 hwmon。</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>蓝牙电池</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>折叠托盘附加图标</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>不可用：此桌面不显示托盘图标。</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>显示已连接蓝牙设备电量的托盘图标。</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>将额外的托盘图标隐藏在箭头后面。</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>快捷开关标签页</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>清理标签页</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>截图工作室与贴图浮窗</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>快速镜像</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>隐私护盾（守护与演示）</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>双路音频共享</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>窗口贴靠</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ 已应用到所有卡片</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>已应用 %@ · %@ 保留了原样式（不支持）</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>%@ 主题已应用到所有卡片</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>将图表类型应用到所有卡片…</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>全局设置 LED 弧、液态球、遥测均衡器、仪表或圆环。</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>将颜色主题应用到所有卡片…</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>为 CPU、内存、磁盘、网络和电池统一应用一种配色。</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>截图位置</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>重置为默认文件夹</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>快捷开关保存截图的位置。默认为“图片”文件夹中的 Screenshots。每次截图也会复制到剪贴板，保存后屏幕上会出现一条标明文件夹的横幅。</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>无法写入 %@；截图将保存到 %@。</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>通知与智能提醒</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>跨生态系统电池提醒</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>支持与反馈</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>面板显示</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>可见模块与弹出标签页</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>卡片可视化</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>远程控制主机</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>远程与同步</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>其他设备的使用数据</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>历史同步</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>系统权限</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>演示模式</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>图像压缩</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>媒体与按键</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>没有与“%@”匹配的设置</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>允许远程屏幕预览</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>允许已配对的手机请求此电脑屏幕的压缩快照。</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>LAN Instant 服务（_quorvel._tcp）</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>在本地网络上从已配对设备亚秒级传递命令。</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>剪贴板机密过滤器</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>阻止同步密码管理器内容、API 密钥和银行卡。</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>网络护盾启用期间已暂停</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>端口 %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>未在监听</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>同步文件夹</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>在您的设备之间同步卡片设置。</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>配对此电脑以启用同步。</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>更新频率</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>此电脑多久通过同步文件夹发布一次其 CPU、内存、磁盘、网络和电池数据，供您其他的 Quorvel 设备在其仪表盘标签页上显示——以及多久检查一次它们的数据。两台设备都需要与同一个同步文件夹配对；由于文件夹副本需要时间传递，更改可能需要一段时间才能到达另一台设备。</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>将历史同步到同步文件夹</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>您对通过同步文件夹镜像电池健康和网络使用历史的选择——与上方的“同步文件夹”分开，后者只涵盖卡片显示设置。此电脑上的历史存储尚不能镜像：历史记录保留在这里，该选择会等待它们。</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>当前版本：%@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>更新来自您的包管理器。</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>Quorvel %@ 现已推出。请使用您的包管理器安装。</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>上次检查：%@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>每天在后台检查一次 %@。</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>更新源从 %@ 读取，并且只有带有效 Ed25519 签名时才会被采信；安装仍由您的包管理器完成。检查会向 %@ 显示此电脑的网络地址；不会发送有关您或此电脑的其他任何信息。</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>搜索设置</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>清理垃圾文件？</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>将从列出的文件夹中彻底删除 %@。</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>将清空回收站：其中的内容无法恢复。</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>显示/隐藏次要托盘图标</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>运行测速</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>系统状态</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>运行网络测速以测量下载速度和 Ping 延迟。</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>获取电池状态</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>检查当前的电池电量、健康度和充电状态。</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>获取今日流量使用</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>汇总此电脑的网络连接今天使用的流量。</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>清理垃圾文件</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>扫描并删除安全的临时缓存和垃圾文件以释放磁盘空间。</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>获取系统状态</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>报告 CPU 负载、内存使用率和可用磁盘空间。</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>测速完成：在 %3$@ 上下载 %1$@ Mbps，Ping %2$@ ms。</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>使用交流电源</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>正在放电</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>电量 %@%（%@）</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>，健康度 %@%</translation>
    </message>
    <message>
        <source>%@ wired</source>
        <translation>有线 %@</translation>
    </message>
    <message>
        <source>%@ Wi-Fi</source>
        <translation>Wi-Fi %@</translation>
    </message>
    <message>
        <source>%@ wired and Wi-Fi</source>
        <translation>有线和 Wi-Fi %@</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>移动网络 %@</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>今日网络用量：共 %@。</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>今日网络用量：共 %@（%@）。</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>未找到可清理的垃圾文件。磁盘已处于最佳状态。</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>已清理 %@ 的垃圾和缓存文件。</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>未清理任何内容：清理未得到确认。</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>未清理任何内容。%@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>系统状态：CPU %@%，内存 %@%，可用存储：%@。</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>截取窗口</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>截取全屏</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>截取区域并编辑…</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>快捷工具</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>键盘清洁模式</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>麦克风静音…</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>麦克风静音</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>释放非活动内存（RAM）</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>网络测速…</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>显示器亮度…</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>快速镜像…</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>剪贴板保险库…</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>蓝牙电池浮窗</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>剪贴板托盘图标</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>隐藏 Quorvel 的其他托盘图标（如蓝牙电池浮窗），只留下一个箭头用于重新显示它们。箭头的位置由您的面板决定。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>退出 Quorvel</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>仍在收音：%@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>将 PulseAudio/PipeWire 中的所有输入静音；不会切断硬件</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>安装更新（v%@）…</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>键盘清洁模式不可用</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>需要键盘访问权限</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>Quorvel 无法独占键盘，因此没有锁定它。它需要一个没有其他程序占用键盘的 X11 会话；请关闭该程序，然后重试。</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>没有可用的显示</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>Quorvel 无法在屏幕上显示解锁覆盖层，因此没有锁定键盘。请重新连接显示器后重试。</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>非活动内存已释放</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>无法释放内存</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>系统拒绝了内存请求。请稍后重试。</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>显示器亮度与 DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>更新源的签名与其不匹配</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>设置中的更新源密钥不是有效的密钥</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>无法读取更新源</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>Quorvel %@ 是最新版本。</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>无法检查更新：%@。</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>屏幕录制期间已推迟自动检查更新。</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>更新源的地址不是网址</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>更新源过大</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>无法获取更新源的签名</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>已被其他应用使用</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>已被“%@”使用</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>此电脑上不可用</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>无法设置此快捷键</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>截图工作室（贴图与遮盖）</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>即时悬浮贴图（F3 / Super+Alt+T）</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>开启/关闭摄像头和麦克风守护</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>贴靠窗口：左半屏</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>贴靠窗口：右半屏</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>贴靠窗口：上半屏</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>贴靠窗口：下半屏</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>贴靠窗口：左上四分之一</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>贴靠窗口：右上四分之一</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>贴靠窗口：左下四分之一</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>贴靠窗口：右下四分之一</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>贴靠窗口：最大化</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>剪贴板保险库（智能历史）</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>此按键不能用作快捷键</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>全系统麦克风静音</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>将 PulseAudio/PipeWire 中的所有输入静音并调低其音量。这是软件静音：不会切断硬件。</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>全局快捷键</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>电池与健康</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>网络活动</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>系统快照</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Start Quorvel Widgets from the applications menu: its gallery opens when no widget is placed yet.</source>
        <translation>请从应用菜单启动 Quorvel Widgets：尚未放置任何小组件时会打开其组件库。</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>锁屏在这里不接受小组件：请选择“%@”并将其放到桌面上。</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>选择显示%3$@的%2$@尺寸“%1$@”，并将其放到桌面上。</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>选择%2$@尺寸的“%1$@”，并将其放到桌面上。</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>%@小组件</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>锁屏小组件</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>网络数据</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>How to place this widget</source>
        <translation>如何放置此小组件</translation>
    </message>
    <message>
        <source>SMART OK</source>
        <translation>SMART 正常</translation>
    </message>
    <message>
        <source>SMART FAILING</source>
        <translation>SMART 故障</translation>
    </message>
    <message>
        <source>%@ used</source>
        <translation>已用 %@</translation>
    </message>
    <message>
        <source>%@ total</source>
        <translation>共 %@</translation>
    </message>
    <message>
        <source>Alert at ≥%@%</source>
        <translation>≥%@% 时提醒</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>当磁盘占用率达到 %@% 时发送提醒。</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90%（标准）</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>已连接 %@ 个</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>已弹出——可以安全移除</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>未弹出：%@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>正在检查端口和 PD…</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>慢速线缆警告：%@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>%@ 个 Thunderbolt 端口活动 • 没有外接 USB 集线器/SSD</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>此电脑上无法弹出卷。</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>已用存储</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>I/O 活动</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>磁盘与 NVMe 存储</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>磁盘空间不足提醒</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>磁盘空间不足提醒</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>正在扫描 USB-C / Thunderbolt 总线和供电…</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>重新扫描 USB-C / Thunderbolt 端口和 PD 功率</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>正在弹出…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>可视化磁盘地图…</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>移到回收站？</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>此文件（%@）将被安全地移到回收站。</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>将“%@”移到回收站</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>无法将 %@ 移到回收站：%@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>搜索大文件…</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>仅显示可丢弃项</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>重新扫描主目录中的大文件</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>正在扫描文档、下载、桌面、视频、图片、音乐…</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>主文件夹中超过 50 MB 的文件将显示在这里。</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>没有 50 MB 或更大的文件</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>未找到匹配的大文件</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>可能可丢弃</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>仍在移到回收站…</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>已验证健康</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>未找到 NVMe 硬盘</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>约 %@ 年</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>每日写入速度：约 %@ GB / 天</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>每日写入速度：%@</translation>
    </message>
    <message>
        <source>%@ / %@ TBW</source>
        <translation>%@ / %@ TBW</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>备用空间</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>磨损</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>剩余寿命：</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>总写入字节数（TBW）</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>估算</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>这是该容量硬盘通常的额定耐久度，而非此硬盘自身的数值。</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>正在扫描 %@…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>系统数据：</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>前 10 项</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>无法读取此文件夹</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>它已不存在，或者您没有打开它的权限。</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>此层级中未找到文件。</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@：%@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>清除并回收 %@？</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>彻底删除</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>没有匹配的项目。</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>未找到开发者缓存</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>此类别中未检测到可回收的项目。</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>已回收 %@</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>系统数据（其他存储）透视</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>揭示并回收隐藏的开发者和包管理器缓存所占用的空间</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>正在分析系统数据和其他存储的占用…</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>正在测量主文件夹中包管理器和构建工具的缓存。</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>在系统数据类别中搜索项目…</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>系统数据已清理</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>未检测到不需要的构建或软件包缓存。</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>回收的内容将被彻底删除，而不是移到回收站。</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>回收所选项</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>正在回收…</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>识别出的系统数据总计</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>准备回收</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>此系统上不可用</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折叠</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>受系统保护的进程</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>恢复 %@</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>冻结（挂起）%@</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>退出 %@</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>冻结 %@（SIGSTOP）</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>强制退出 %@…</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>耗电较多的应用</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>启动时间</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>标识符</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>芯片</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>物理核心</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>逻辑核心</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>系统版本</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>热状态</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>省电模式</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>没有温度区域接近降频点</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>温度偏高，接近降频点</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>已达降频点，可能会有些变慢</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>内核正在为处理器降频以降温</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>已运行 %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>热压力：%@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>此次采样没有温度读数</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>正在读取传感器…</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>此电脑没有可供判断的温度区域</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>隐藏核心</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>按核心</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>%@ 个子进程/标签页</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>%@% CPU</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>正在读取进程…</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>没有耗电较多的应用</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>C%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>设备详情</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>处理器与芯片核心</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>统一内存与热门应用</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>温度与散热</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>硬件使用</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>压力</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>强制退出 %@？</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@（进程 %@）将被立即结束。未保存的工作将丢失。</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>无法强制退出 %@</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>清空回收站</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>应用运行时保持唤醒</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>未检测到正在运行的应用</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>已安装/手动添加的应用</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>选择应用…</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>智能触发（Wi-Fi / 下载）</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>连接任意 Wi-Fi 时</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>连接 Wi-Fi“%@”时保持唤醒</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>下载速度 ≥ %@ MB/s 时</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>每周计划（%@）</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>立即切换（%@）</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>模式：%@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>定时会话</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>选择要保持唤醒的应用</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>此桌面上不可用</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>桌面未接受该设置</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>深色模式：开</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>浅色模式：开</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>桌面图标已显示</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>桌面图标已隐藏</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>隐藏文件已显示</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>隐藏文件已隐藏</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>屏幕已锁定</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>无法将 %@ 静音</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>无法将麦克风静音</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>无法取消麦克风静音</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>正在截图…</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>保持唤醒已启用</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>保持唤醒已禁用</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>无法启动保持唤醒</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>正在提取文字…</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>正在打开截图工作室…</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>已从剪贴板贴图！</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>剪贴板中没有图像、文本或颜色</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>所有贴图已关闭</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>键盘锁定已激活</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>无法读取回收站</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>回收站是空的</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>无法清空回收站</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>此电脑上无法弹出驱动器</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>无法弹出驱动器</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>此电脑上无法使用双路音频</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>双路音频共享已启用</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>无法启动双路音频</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>音频已恢复</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>演示模式已启用</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>桌面已恢复</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>关——正常睡眠计划</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>保持唤醒 · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>录制、OCR、工作室与剪贴板</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>正在录制（%@）</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>录制中（%@）</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>关闭贴图（%@）</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>没有可移动驱动器</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>磁盘已弹出</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>无法弹出“%@”</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>无法弹出“%@”：%@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>（以及另外 %@ 个）</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>清空回收站？</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>回收站已清空</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>快捷开关与操作</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>麦克风静音</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>释放内存</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>让此电脑保持唤醒（模式、计时器、Wi-Fi、计划和应用触发）</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>录制屏幕或会议，含音频和多显示器选择</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>截图工作室</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>从剪贴板贴图</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>屏幕与截图工作室</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>桌面的深色样式，跟随它的程序都会采用</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>桌面图标</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>隐藏文件</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>GTK 程序的文件选择器和 GNOME“文件”中的隐藏文件</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>清洁键盘</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>弹出所有磁盘</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>卸载并关闭所有可移动驱动器的电源</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>桌面与系统快捷方式</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>文件、显示与快捷工具</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>隐私护盾</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>配置演示隐私</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>摄像头和麦克风守护</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>查看激活日志</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>屏幕共享准备与摄像头/麦克风守护</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>立即保持唤醒</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>镜像已启用</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>双路音频已启用</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>正在清空回收站…</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>已启用 • 桌面已隐藏，横幅和聊天应用已静音</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>隐藏桌面图标，在屏幕共享时暂停横幅通知</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>已开启 • 正在监视摄像头和麦克风，并将麦克风静音</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>察觉摄像头和麦克风的使用，可将麦克风静音</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>此电脑上无法进行屏幕录制</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>录制所选区域...</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>会议录制（系统音频 + 麦克风）</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>录制主显示器</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>质量：%@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>系统音频（扬声器/会议）</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>麦克风音频</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>显示鼠标指针</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>细（2px）</translation>
    </message>
    <message>
        <source>Medium (4px)</source>
        <translation>中（4px）</translation>
    </message>
    <message>
        <source>Thick (8px)</source>
        <translation>粗（8px）</translation>
    </message>
    <message>
        <source>Heavy (14px)</source>
        <translation>特粗（14px）</translation>
    </message>
    <message>
        <source>Sunset Ember</source>
        <translation>落日余烬</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>深海</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>午夜极光</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>赛博霓虹</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>钛金石板</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>简洁工作室</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>暗色玻璃</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>%lld audio tracks went missing.</source>
        <translation>%lld 条音轨丢失。</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>屏幕截取失败：%@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>文字识别失败：%@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>屏幕选择已取消。</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>在所选区域中未找到可识别的文字。</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>此图像中未检测到二维码或条形码。</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>无法处理截取的图像。</translation>
    </message>
    <message>
        <source>Ultra (Native 4K / 60 FPS)</source>
        <translation>超高（原生 4K / 60 FPS）</translation>
    </message>
    <message>
        <source>High (1080p / 60 FPS)</source>
        <translation>高（1080p / 60 FPS）</translation>
    </message>
    <message>
        <source>Standard (720p / 30 FPS)</source>
        <translation>标准（720p / 30 FPS）</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>系统声音包括电脑播放的所有声音，也包括本应用自己的声音。</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>没有文件管理器响应。它位于 %@</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>无法处理该图像。</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>未找到电子邮件、卡号、密码或令牌。</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>正在检查录制文件</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>正在压缩</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>正在验证输出</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>严重热压力</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>较高热压力</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>请拔下充电器，以长期保持电池的化学健康。</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>CPU 温度过高（%@°C）</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>CPU 温度超过了您设置的 %@°C 提醒阈值。</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ 正在使用 %@% CPU</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>电池已达到 %@%</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>交换空间使用过高（%@ GiB）</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>%@ 的内存交换超过了 %@ GiB 阈值。建议冻结占用较大的应用。</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ 报告了严重的过热降频。请检查繁重的后台任务。</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ 报告了较严重的过热降频。请检查繁重的后台任务。</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>无法读取该文件。请从 Analytics Data 中选择一个 log-aggregated 或 Analytics 条目。</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>该日志中没有电池条目。请尝试其他（通常是更新的）Analytics-… 或 log-aggregated-… 文件。</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>文件过大，无法导入。请选择单个 Analytics-… 或 log-aggregated-… 文件。</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ 已达到目标电量（%@%）</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@ 已达到 %@%。请拔下电源或停止充电，以防止电池老化并保护电池寿命。</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 电池已充满（100%）</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@ 现已 100% 充满，可以使用了。</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 低电量警告（%@%）</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>%@ 的电量已降至 %@%。请连接充电器，以免设备关机。</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 磁盘空间不足（已用 %@%）</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ 已用 %@%（可用 %@）。请在 Quorvel 中清理垃圾和缓存文件以回收磁盘空间。</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>VPN 隧道已断开</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>活动的 VPN 接口（%@）已断开。</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>VPN 隧道已连接</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>加密隧道已通过 %@ 启用。</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>公网 IP 已变化</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>%@ 连接在测速期间断开了。</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>无法连接测速服务器，或服务器拒绝了测试。</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>未从测速服务器收到任何下载数据。</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>测速服务器未接受任何上传。</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>速度上限为 %@。请使用 USB 3.2/Thunderbolt 数据线，或直接使用电脑上的端口。</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>速度未知</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>电源适配器</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>已连接外部电源</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>使用电池（耗电 %@W）</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>实时 %@W</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>视频压缩失败：%@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>无法在您的视频文件夹中找到该视频。</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>视频已经很小——压缩未能减小文件大小。</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>过暗</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>实况视频</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>原始视频无法离线获取。</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>无法初始化 HEVC 导出器。</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>重新编码的视频无法播放。</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ 正在运行——请先退出它。</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>历史记录：%@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Cookie：%@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Safari 的 Cookie 仅支持清除全部时间（该格式不能按时间范围清除）</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>缓存</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>过去一小时</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>过去 24 小时</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>Quorvel 以 root 身份运行时，清理功能已关闭。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>“%@”不是您文件夹中的文件。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>“%@”在被发现后已更改，因此保留原处。</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME 未设置为完整路径，因此清理工具不知道您的主文件夹在哪里。</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>主文件夹“%@”（HOME）不属于您，因此清理工具不会使用它。</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>无法备份联系人，因此未做任何更改。</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>详细信息已合并到 %@ 中，但有 %@ 张其他名片无法移除：%@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>相同电话号码</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>相同姓名</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>已跳过 %@：它不是无需经过链接即可到达的您的文件夹。</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>已跳过 %@：它受到保护。</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>无法删除 %@。</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Linux 上不可用</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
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
        <translation>不是完整路径</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>发现后已被替换为链接</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>其文件夹需经过链接才能到达</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>受保护</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>移动后仍在原处</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>重建应用数据库</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>重置搜索索引</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>重建字体缓存</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>清空 DNS 缓存</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>精简备份快照</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>重建应用和文件类型数据库，修复重复的“打开方式”条目和错误的文件图标。</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>清除桌面搜索索引（Tracker 或 Baloo）以便重建。搜索结果在一段时间内可能不完整。</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>清除并重建字体缓存（fc-cache -r），修复缺失或乱码的字体。</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>清除解析器缓存的查询结果，使主机名变更立即生效。</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>此处的本地备份快照属于系统；不会触碰它们。</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>未获授权</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>相似</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>模糊与过暗</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>大视频</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>实况照片</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>受保护的路径——拒绝粉碎</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>未找到文件</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>无法读取文件大小</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>无法以写入方式打开文件</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>文件在粉碎过程中发生了变化</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>正以 root 身份运行——拒绝粉碎</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>覆写失败：%@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>覆写后无法删除链接：%@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>无法删除目录：%@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>其中部分项目无法删除</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>系统无法提供随机字节。</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>此项目位于 %@ 文件系统上，该文件系统会将更改写入新块：其数据的旧副本可能在覆写后依然存在。只有全盘加密才能可靠地保护它们。</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>此项目位于固态硬盘上，其磨损均衡可能会保留覆写无法触及的旧块。只有全盘加密才能可靠地保护它们。</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>由于磨损均衡，在 SSD 上多次覆写带来的额外安全性有限——在此硬件上，单次随机覆写加 TRIM 已是实际可达的安全上限。</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>快速（1 次随机覆写）</translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3-pass)</source>
        <translation>DoD 5220.22-M（3 次）</translation>
    </message>
    <message>
        <source>Gutmann (35-pass)</source>
        <translation>Gutmann（35 次）</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>用户代理</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>全局代理</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>系统守护进程</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>回收站</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>回收站中等待处理的已删除文件</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>应用缓存</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>临时应用缓存和过时的网页数据</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>临时文件</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>系统临时缓存文件</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>系统与应用日志</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>开发者垃圾</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>系统备份工具和更新保留的本地备份快照。</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>设备模拟器运行时映像、不可用的模拟器设备及缓存。</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>已删除用户账户留下的归档文件。</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Homebrew bottle 以及 npm、Yarn、pnpm、Bun、Cargo、Gradle、SwiftPM 和 CocoaPods 缓存。</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>历史崩溃报告、诊断日志和系统卡顿转储。</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>本地备份快照</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>设备模拟器运行时</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>已删除的用户账户与残留</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Homebrew 与包管理器缓存</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>诊断报告与崩溃转储</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>缩略图生成器</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>设置面板</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>音频插件</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>屏幕保护程序</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>其他扩展</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>没有需要重建的内容：您没有自己的应用条目或文件类型。</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>应用数据库已重建。“打开方式”列表和文件图标现在与已安装的应用一致。</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>已请求清除搜索索引。索引器会在后台重建——这可能需要几分钟到几小时。</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>字体缓存已清除并重建。</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>%@ 被信号 %@ 结束。</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@ 失败，退出状态为 %@。</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>无法启动 %@。</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>DNS 解析器缓存已清空。</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>解析器没有响应</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>无法清空 DNS 缓存：%@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>检测到 %@ 个残留文件</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>请选择两个不同的耳机或音频输出设备。</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>所选音频设备中有一个或两个已不可用。</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>无法创建组合音频输出（%@）。</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>无法将双路音频设为系统默认输出。</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>其中一副配对的耳机已断开连接。音频输出已安全恢复。</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>自动：%@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>自动：计划（%@）</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>自动：外接显示器</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>自动：CPU %@%</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>自动：CPU 负载</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>自动：下载 %@ MB/s</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>自动：下载中</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4h</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>8h</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 小时</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>无限期</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>显示器 + 系统</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>仅系统</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>显示器与系统</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>仅系统（允许屏幕休眠）</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>任一规则</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>所有规则</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>任意 Wi-Fi</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>指定 Wi-Fi（办公室/家）</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>您的电脑上没有正在运行的媒体播放器。</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>您电脑上的媒体播放器没有响应。</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>左半边</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>右半边</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>上半边</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>下半边</translation>
    </message>
    <message>
        <source>Top-Left Quarter</source>
        <translation>左上四分之一</translation>
    </message>
    <message>
        <source>Top-Right Quarter</source>
        <translation>右上四分之一</translation>
    </message>
    <message>
        <source>Bottom-Left Quarter</source>
        <translation>左下四分之一</translation>
    </message>
    <message>
        <source>Bottom-Right Quarter</source>
        <translation>右下四分之一</translation>
    </message>
    <message>
        <source>Left Third</source>
        <translation>左三分之一</translation>
    </message>
    <message>
        <source>Center Third</source>
        <translation>中间三分之一</translation>
    </message>
    <message>
        <source>Right Third</source>
        <translation>右三分之一</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Window Snapping is switched off in Preferences.</source>
        <translation>窗口贴靠已在首选项中关闭。</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>%@W 适配器</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>剩余 %@</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%@ 后达到 %@%（%@ 后充满）</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>%@ 后充满</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>凭据</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>海洋</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜冻</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>森林</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>绽放</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>外设</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>摄像头守护提醒</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>麦克风守护提醒</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>VPN 隧道已断开</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>交换空间压力严重</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 字节</translation>
    </message>
    <message>
        <source>%@ yr. ago</source>
        <translation>%@ 年前</translation>
    </message>
    <message>
        <source>in %@ yr.</source>
        <translation>%@ 年后</translation>
    </message>
    <message>
        <source>%@ mo. ago</source>
        <translation>%@ 个月前</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>%@ 个月后</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>%@ 周前</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>%@ 周后</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>%@ 小时前</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>%@ 小时后</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>%@ 分钟前</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>%@ 分钟后</translation>
    </message>
    <message>
        <source>%@ sec. ago</source>
        <translation>%@ 秒前</translation>
    </message>
    <message>
        <source>in %@ sec.</source>
        <translation>%@ 秒后</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>条形</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>电池格</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>圆环</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>点状圆环</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>仪表</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>LED 弧</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>液态球</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>遥测均衡器</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>实时面积图</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>终止</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>复苏 iCloud</translation>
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
        <translation>最高质量</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>最小文件</translation>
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
        <translation>更新源不是有效的 XML。</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>更新签名密钥无效。</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
        <translation>无法读取更新的签名。</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>更新未通过安全连接提供。</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>更新源缺少必需的信息。</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match.</source>
        <translation>更新的签名不匹配。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>无法启动“%@”：%@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>超时后“%@”仍在运行。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>“%@”未在超时时间内完成。</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>清理内存</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Vol -</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Vol +</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>设置音量</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>关闭显示器</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>发送剪贴板</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>同步剪贴板</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>屏幕预览</translation>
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
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>无法将“%@”移到回收站：%@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>将“%@”移到回收站未及时响应。</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>最旧</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>应用程序包</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>沙盒容器</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>应用组容器</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>应用支持</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>缓存与临时文件</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>偏好设置与 Plist</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>崩溃与系统日志</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>后台启动代理</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>已保存的窗口状态</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit 与网页存储</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>HTTP 与 Cookie 存储</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>其他辅助文件</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>最大体积</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>最近下载</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>最早下载</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>名称（A-Z）</translation>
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
        <translation>标准</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>App Store</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>直接下载</translation>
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
        <translation>未获授权</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>此电脑尚未加入云账户。</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>云账户密钥不可用。</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>无法存储云账户密钥。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>无法使用同步文件夹 %@。</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>记录需要类型和名称。</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>字段 %@ 的文件过大。</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>无法读取字段 %@ 的文件。</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>字段 %@ 包含无法存储的值。</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>记录过大。</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>无法写入同步文件夹：%@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>无法写入运行时文件夹。</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>记录 %@ 不存在。</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>订阅 %@ 不存在。</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>订阅需要标识符和记录类型。</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>此系统不允许此账户发送 Ping 请求。</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>Ping 目标不是数字形式的 IPv4 地址。</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>无法打开 Ping 套接字。</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>无法发送 Ping 请求。</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>Ping 请求超时。</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>Ping 回复不是有效的回显应答。</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>安装日期未知</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>最近安装</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>安装于 %@</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>上次使用时间未知</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>刚刚打开</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>%@ 小时前打开</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>%@ 天前打开</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>打开于 %@</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>系统保留</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>请添加 Ctrl 或 Super：单独使用 Shift 或 Alt 会让此按键无法用于打字</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>登录管理器（logind）未授予保持锁</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>屏幕保护程序未授予保持锁</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>通讯录服务没有响应。</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>通讯录已不存在。</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>该联系人已不存在。</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>plasma-apply-colorscheme 执行失败</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>firewalld 未运行</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager 未运行</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>未及时响应</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>未获授权</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>没有活动的网络连接</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>防火墙保留了区域“%@”</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>此桌面不提供截图服务。</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>已在截图中。</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>桌面拒绝了截图。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>无法读取桌面的截图。</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>无法保存截图。</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>此桌面无法从屏幕上取色。</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>已在取色中。</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>桌面未取到颜色。</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>系统磁盘</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>UDisks2 没有响应。</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>UDisks2 未运行，因此无法弹出卷。</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>该卷已不再挂载。</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>不是可移动驱动器</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>已卸载，但加密分区仍保持解锁：%@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>已卸载；同一驱动器上的另一个卷仍处于挂载状态。</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>已卸载，但驱动器未断电：%@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>剪贴板记录需要 X11 会话</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>在此电脑上截图需要 X11 会话。</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>此电脑没有可截取的屏幕。</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>只有在 X11 会话中才能从屏幕上取色。</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>此电脑没有可取色的屏幕。</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>粘贴到其他窗口需要 X11 会话</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>没有 X11 显示时不可用</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>窗口贴靠需要 X11 会话</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>窗口贴靠需要遵循 freedesktop 窗口管理器标准（EWMH）的窗口管理器</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>此会话不会告知程序何时按住了 Alt，因此这里的贴图无法让点击穿透。</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>X 服务器不会告知程序何时按住了 Alt（没有 XInput 2），因此这里的贴图无法让点击穿透。</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>X 服务器不与其他程序共享指针输入（缺少 XInput 2.1）</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>本程序不使用共享记录。</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>配对码无效。请检查后重试。</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>已复制——按 Ctrl+V 粘贴</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@ 已启用</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@ 已停用</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>受信任的网络（%@）</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>不受信任的公共 Wi-Fi（%@）</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>有线连接（%@）</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ 网络变化</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>⚡ On Network Change (0% CPU): Inspects security only when joining a new Wi-Fi network.</source>
        <translation>⚡ 网络变化时（0% CPU）：仅在加入新的 Wi-Fi 网络时检查安全性。</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15 秒：每 15 秒在后台定期检查安全性。</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30 秒：每 30 秒在后台定期检查安全性。</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1 分钟：每 1 分钟在后台定期检查安全性。</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>网络变化时（推荐 - 0% CPU）</translation>
    </message>
    <message>
        <source>Every 15 Seconds</source>
        <translation>每 15 秒</translation>
    </message>
    <message>
        <source>Every 30 Seconds</source>
        <translation>每 30 秒</translation>
    </message>
    <message>
        <source>Every 1 Minute</source>
        <translation>每 1 分钟</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>用户已禁用自动防护</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>自动防护：已连接到受信任的网络 %@</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>自动防护：检测到不受信任的公共 Wi-Fi（%@）</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>手动启用</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>手动停用</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>用户关闭了护盾</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>用户开启了护盾</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>未应用：已被之后的请求取代。</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>隐身防火墙已开启，共享端口已锁定。</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>无法开启隐身防火墙（%@）；共享端口未锁定。</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>已恢复标准的家庭/办公室设置。</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>无法恢复防火墙区域（%@）。</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>隐身护盾已启用</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>隐身护盾已解除</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>网络已添加到信任列表</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ 已被标记为受信任的家庭/办公室网络。</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>网络已从信任列表中移除</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ 不再受信任。</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>无法删除该电池历史条目（%1）。</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>无法写入文件“%@”。</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 小时</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 小时</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>同步管理器不可用</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>命令已过期或已执行</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>刚刚更新（%@）</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>%@ 分钟前更新（%@）</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>%@ 小时前更新（%@）</translation>
    </message>
    <message>
        <source>Updated %@d ago (%@)</source>
        <translation>%@ 天前更新（%@）</translation>
    </message>
    <message>
        <source>Volume: %@%</source>
        <translation>音量：%@%</translation>
    </message>
    <message>
        <source>Keep Awake enabled</source>
        <translation>保持唤醒已启用</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>保持唤醒已关闭</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>内存已清理</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>内存清理失败</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>输出已静音</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>输出已取消静音</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>屏幕已锁定</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>显示器已关闭</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>无法让显示器休眠</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>正在让您的电脑睡眠…</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>麦克风正在收音</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>麦克风已静音（不支持：%@）</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>显示器亮度：%@%</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>外接显示器亮度：%@%</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>未找到显示器</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>内置显示器亮度不可用</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>剪贴板内容为空</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>已被机密过滤器拦截（检测到敏感机密）</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>您电脑的剪贴板为空或已被机密过滤器过滤</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>此电脑上无法使用屏幕预览。</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>屏幕预览已就绪（%@ KB 高清）</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Ethernet (LAN)</source>
        <translation>以太网（LAN）</translation>
    </message>
    <message>
        <source>Wi-Fi: %@</source>
        <translation>Wi-Fi：%@</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>已连接的 Wi-Fi</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前置</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后置</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外接</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支持</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>本地环回接口（localhost）</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>以太网接口</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>主网络接口（通常是 Wi-Fi）</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>次网络接口（Wi-Fi 或以太网）</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>蜂窝数据（PDP 上下文）</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple 无线直连（AirDrop / AirPlay）</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>低延迟 WLAN</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / 系统隧道</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>个人热点</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>网桥接口</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>内部协处理器链路</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>IPv6-in-IPv4 隧道</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>Wi-Fi 接口</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>蜂窝数据（移动宽带）</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>USB 网络共享</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>虚拟以太网（容器链路）</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>网络接口</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>此电脑未报告电池</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>电池未报告其健康度</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>此小组件没有设置。</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>添加小组件</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>添加%@</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>编辑小组件…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>移除小组件</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>添加小组件…</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ GiB</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>处理负载高</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>系统运行流畅</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>%@ GiB 可用</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>%@ GiB 空闲</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>负载高</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 负载</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>网络速率</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>上传：%@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遥测</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld%%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>使用电池供电</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld mAh</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>电源健康与指标</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>最大健康度</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld mAh</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>设计最大值</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>无电池传感器</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>蜂窝套餐</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>剩 %lld 天</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>按速率约 %lld 天</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld GiB</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GiB 剩余</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>已用 %lld%%</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>每月 %lld 日重置</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>总配额</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld GiB</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>周期剩余</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>速率预测</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>未设置流量套餐</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>跟踪蜂窝数据用量、计费周期天数和配额预测。</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>显示 CPU、内存、磁盘或完整的系统矩阵，并带有实时指示器。</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>实时下载/上传速率以及近期趋势线。</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>电池电量、充电状态、健康容量和循环次数。</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>设备电池</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>查看此电脑、您的其他设备和配件的电量百分比。</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>活动时间线</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>实时系统</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>QUORVEL 系统矩阵</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>此设备</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Select Metric</source>
        <translation>选择指标</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>如果桌面上已有小组件，请改为在其菜单中（右键点击该小组件）选择“添加小组件…”。</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>选择同步文件夹。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>另一个程序占用了键盘——未锁定</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>演示隐私…</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>将所有快捷键重置为默认值</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>全局快捷键在整个系统中有效。点击“录制”，然后按下您想要的组合键。</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>每个快捷键都已是默认值；将重新绑定每个快捷键。</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>将所有快捷键重置为默认值？</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>自动压缩截图</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>在截图的同时将其转换为更小的格式。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>更小</translation>
    </message>
    <message>
        <source>Sharper</source>
        <translation>更清晰</translation>
    </message>
    <message>
        <source>Quality %@% — 82% is where screen text stays crisp.</source>
        <translation>质量 %@%——82% 时屏幕文字仍保持清晰。</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>此电脑上未安装图像编码器。</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>PNG 截图通常可缩小到原来的十分之一，且看不出任何变化。原始文件会被保留，绝不会覆盖任何内容；如果压缩节省不到 %@%，截图将保持原样。</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>录制编解码器</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>停止后压缩录制文件</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>在编辑器打开之前重新编码完成的录制。</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>压缩级别</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>保留原始文件</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>将未压缩的录制文件保留在磁盘上，与较小的文件放在一起。</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>在可用时，直接录制为 HEVC 是更好的选择——只需一次编码而不是两次，因此不会因重新压缩而损失画质。事后压缩适用于已经录制完成的文件。无论哪种方式，结果在替换任何内容之前都会检查能否播放；未通过检查的录制结果将被丢弃，原始文件保持不变。</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>HEVC 需要 FFmpeg 的 x265 编码器，此处未安装。</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>运行设置与权限向导…</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>逐一查看每项权限及其用途。</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>辅助功能（贴靠与快捷键）</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>屏幕录制（预览与截取）</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>请求…</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>刷新权限状态</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>未授权</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>窗口贴靠、全局快捷键和键盘锁定需要：一个使用标准窗口管理器的 X11 会话。</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>远程屏幕预览、OCR 和屏幕录制需要此权限。</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>隐藏桌面图标和文件夹</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>在屏幕共享期间暂时清理屏幕上的杂乱内容。</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>应用中性工作室壁纸</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>用简洁的深灰色背景替换自定义背景。</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>暂停接收通知</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>演示时屏蔽通知和弹窗。</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>自动隐藏通讯应用</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>演示时隐藏 Slack、Teams、Telegram、Signal 和邮件程序；当前均未安装。</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>演示时隐藏 %@。</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>使用 %@ 或从快捷开关菜单触发。</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>此电脑的账户</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>正在使用的同步文件夹</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>配对码</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>显示配对码</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>配对码已复制到剪贴板。</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>加入另一台电脑…</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>移除其他电脑…</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>您的电脑共用一个账户密钥和一个同步文件夹（由同步程序在电脑之间复制的文件夹，或共享的网络文件夹）。Quorvel 放在其中的所有内容都使用该密钥加密封装；使用其他密钥封装的文件将被忽略。</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ 不存在。</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ 不是文件夹。</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>Quorvel 无法在 %@ 中写入。</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>同步文件夹保持不变。</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>Quorvel 将在下次启动时使用新的同步文件夹。</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>加入另一台电脑</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>另一台电脑上显示的配对码：</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>此电脑已在该账户中。</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>加入另一台电脑的账户？</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>此电脑用当前密钥封装的文件将无法再打开：将不再读取同步文件夹中它的卡片设置、数据和命令。已加入此电脑的其他电脑必须重新加入。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>此电脑已加入该账户。其他电脑将在下次同步后出现。</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>移除其他电脑？</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>此电脑将生成新的账户密钥。其他电脑将停止与其同步，直到各自使用新的配对码重新加入。</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>生成新密钥</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>此电脑已有新的账户密钥。请使用其配对码让您的其他电脑加入。</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>此会话由 QUORVEL_CLOUD_DIR 设置。</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>在 Wayland 上不可用（窗口贴靠和全局快捷键已关闭）。</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>不可用（没有屏幕共享门户）。</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>桌面会询问一次 Quorvel 可以录制哪个屏幕。</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>此会话中无法锁定键盘：需要 X11 会话（Wayland 不会将整个键盘交给任何程序）。</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>按键已被安全拦截，您可以擦拭键盘了。</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>按住 Esc 1.5 秒、点击下方按钮，或直接等待——无论如何，锁定都会在 60 秒后自动解除。</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>媒体、音量和亮度键也会被拦截。</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>点击解锁键盘</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>键盘已锁定以便清洁</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>%@ 秒后自动解锁</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>无法保存截图</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>%@ 不可写入</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>截图失败</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>截图已保存到 %@</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>正在识别文字…</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>正在此电脑上识别文字</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>文字已复制到剪贴板（OCR）</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>（按 Ctrl+V 粘贴）</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>在所选区域中未检测到可识别的文字</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>OCR 失败</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>正在锁定屏幕…</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>正在请求会话锁定</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>您的会话已锁定</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>没有屏幕锁定程序执行锁定</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>隐藏桌面图标和文件</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>暂时隐藏所有桌面屏幕上杂乱的文件和文件夹。</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>设置中性工作室壁纸</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>将自定义壁纸换成简洁的深色中性渐变。退出时恢复原壁纸。</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>在屏幕共享期间屏蔽横幅和提醒弹窗。</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>隐藏 Slack、WhatsApp、Telegram、Teams、Discord、Signal 和邮件程序的窗口。</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>自动准备操作</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>涵盖的敏感应用</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>已启用（屏幕共享模式）</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>一键屏幕共享准备：隐藏桌面文件、使用中性壁纸、暂停通知并隐藏聊天应用。</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>演示隐私模式已启用</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>演示模式已就绪</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>在 Zoom、Teams 或 Google Meet 屏幕共享前一键切换。</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>正在恢复…</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>恢复状态</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>立即启用</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>快捷键：%@</translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>导出为 GIF 动图</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>保存屏幕录制</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF 动图 (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>MPEG-4 视频 (*.mp4);;QuickTime 视频 (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>无法导出 GIF</translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>锁定电脑</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>让电脑睡眠</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>未通过标准输入提供配对码。</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>这台电脑已加入账户。用旧密钥封存的文件将无法再打开；正在运行的 Quorvel 会立即使用新密钥。</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>拍立得照片已保存</translation>
    </message>
    <message>
        <source>%1$@ · %2$@</source>
        <translation>%1$@ · %2$@</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>关闭全部 %n 个贴图？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>永久销毁 %n 个项目？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>这会对每个文件覆写 %n 次（使用 %@），然后永久删除。此操作完全不经过回收站，且无法撤销。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%n 个项目中的 %@ 将移到回收站，您可以从那里恢复。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>已销毁：%n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>已启用 %n 项调整</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>已完成：%@/%n 个任务</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>已扫描此电脑上的 %n 个联系人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n 个条目（%@）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>将 %n 个联系人合并为一个？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n 组 · 可回收 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>自动移除 %n 个孤立依赖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>主文件夹中 %@ 个项目共 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>正在分析此电脑上的 %n 张照片和视频…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>将 %n 个项目移到回收站（%@）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>卡组已完成！已查看 %n 张照片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>已将 %n 个项目移到回收站。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>已将 %n 张照片移到回收站。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>将 %n 个项目移到回收站？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>将 %n 张照片移到回收站？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>您向左滑动的 %n 张照片（%@）将从图片文件夹移到回收站。您保留的照片不变。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>永久粉碎 %n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ / %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>已覆写并删除 %n 个项目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>已选择 %n 个文件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n 条剪贴</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>%n 核</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>%n 条洞察</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>已恢复 %n 个应用</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>按此速度，您将在约 %n 天后达到上限。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>本周期还剩 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>监视已关闭</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>设备正在使用</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>已开启 • 正在监视</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>要从激活日志中移除全部 %n 个事件吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>清除激活日志？</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>防盗守护</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>监视任何程序对摄像头和麦克风的使用，一旦有一个开启便立即提醒您。</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>摄像头和麦克风监视已完全关闭。</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>静音输入并锁定镜像（开启时阻止）</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>开启期间将 PulseAudio 中的所有输入静音，并锁定 Quorvel 自己的摄像头。其他程序开启摄像头会被察觉并记录，但不会被拒绝：Linux 没有提供拒绝的方法。</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>激活日志</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>尚未记录摄像头或麦克风活动。</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>正在启动摄像头…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>需要摄像头访问权限</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>Quorvel 无法打开摄像头设备。请将您的用户加入 &quot;video&quot; 组（然后注销并重新登录），或使用将摄像头授予已登录用户的会话。</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>摄像头已断开</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>请重新插入摄像头，然后再次检查。</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>解锁并关闭</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>摄像头和麦克风已锁定</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>摄像头和麦克风守护正在阻止。</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>麦克风输入已在 PulseAudio 中静音，快速镜像的摄像头已锁定。</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>顶部边缘悬停触发</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>将指针移到屏幕顶部边缘中间时，快速镜像会展开。</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>托盘图标下方</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>悬浮窗口</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>可拖动浮窗</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>关闭镜像（Esc / Ctrl+W）</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>旋转 90°</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>窗口模式：%@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>已保存 %@</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n 个进程</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n 个连接</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>删除 %n 条测速结果？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n 条记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n 瓦</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>%n 次充电</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>电量低于 %@% 时自动停止</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>CPU ≥ %@% 时</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>监视的应用 (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>移除 %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n 次循环 · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>活动的睡眠阻止项 (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>您更改过的 %n 个快捷键将恢复为默认值。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>以及另外 %n 个文件夹（见“显示详细信息”）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>未连接外接 USB-C / Thunderbolt 设备（%n 个端口就绪）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n 个文件 · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n 个项目 · 共 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n 个类别 · 已选 %@ 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>回收站中有 %n 个项目（%@）。它们将被彻底删除且无法恢复。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>有 %n 个项目无法从回收站中移除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%1$@ 的 CPU 占用（占所有处理器）已连续 %n 分钟高于 %2$@%。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n 个残留项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@ 未在 %n 秒内完成。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@（%n 个项目）仍留在您的主文件夹中。请打开 Quorvel 清理进行移除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n 天后</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>更新的大小为 %@ 字节，但公布的是 %n 字节。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>已复制到您电脑的剪贴板（%n 个字符）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>已同步您电脑的剪贴板（%n 个字符）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>已连接 %n 台设备</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n 个核心活动</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n 次循环</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>约 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>USB 连接</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>蓝牙 LE 实时连接</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>蓝牙已连接</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>系统凉爽且状态最佳</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>系统稳定。未检测到高温或内存压力。</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>CPU 温度正常，后台任务运行顺畅。</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>系统稳定</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>系统稳定。未检测到高 CPU 负载或内存压力。</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>CPU 温度：这台电脑未报告。后台任务运行顺畅。</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>已冻结的应用程序</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>正在节省 CPU 周期和电量。随时一键恢复。</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>无响应的应用程序</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>文件索引进行中</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>系统更新或大文件传输后属正常现象；可能导致系统暂时变慢。</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>文件同步繁忙 / 卡住</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>卡住的上传队列会耗电并使电脑发热。重新启动同步客户端可安全清除积压。</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>高温与高 CPU 负载</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>CPU 负载高</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>冻结或退出此进程会立即让电脑降温。</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>冻结或退出此进程会让处理器空出来处理其他工作。</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>持续的高负载会拖慢其他工作并耗电。</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>CPU 温度：这台电脑未报告。持续的高负载会拖慢其他工作并耗电。</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>内存压力高</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>电池耗电快</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>冻结或终止此应用程序可延长电池续航。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>所有已连接的设备</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>同步与发现</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>请按下组合键…</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>存储空间与配额守护</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt 与供电</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>外部存储设备</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>NVMe SSD S.M.A.R.T. 与磨损</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>色板 · 已固定</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>正在压缩… %@%</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>正在等待屏幕共享对话框…</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>孤立残留文件</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>仅图标</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>折叠次要图标</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>设备电池总览</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>将预览静音或取消静音</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>系统音频和麦克风均以原始动态录制，没有任何闪避或抑制。</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>录音室音频（100% 原声）</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>其画面无法在这台电脑上解码</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>读取文字超过 %n 秒，已停止。</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>用户缓存</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Podman 容器</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Flatpak 应用数据</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>使用此配对码无法打开同步文件夹中的任何内容：它属于另一个帐户，而不是正在写入该文件夹的电脑所用的帐户。这台电脑保留其原有密钥。</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>无法启动：无法在运行时文件夹 %@ 中写入任何文件（%@）。</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>锁文件 %@ 未指明任何进程，且无法删除。</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>未完成即已停止：已清理 %@ 的垃圾和缓存文件。</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>此电脑上保存的账户密钥已损坏。请从另一台电脑重新加入你的账户，或创建新密钥。</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ 是符号链接，Quorvel 在同步文件夹中不会跟随链接。</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ 属于另一个用户。</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ 已不存在，且无法重新创建。</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>无法打开 %@。</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Quorvel 的文件 %@ 所在位置是一个符号链接或文件夹；该文件的内容不会共享。</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>Quorvel 无法写入 %@。</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Partly working</source>
        <translation>部分正常</translation>
    </message>
    <message>
        <source>Sync is working.</source>
        <translation>同步正常。</translation>
    </message>
    <message>
        <source>Sync works in part. %@</source>
        <translation>同步仅部分正常。%@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>同步已关闭。%@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>同步文件夹中还没有此配对码的加入邀请：最多等待一分钟，等待另一台电脑的邀请到达…</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>请在 10 分钟内在另一台电脑上输入此代码（quorvel --join-account -，或“设置”中“远程与同步”里的“加入另一台电脑…”）。它只能使用一次；此命令会一直等待，直到有电脑用它加入。</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>一台电脑已通过此代码加入账户。此代码已失效。</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>配对码未被使用就已过期，现已失效。</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>配对码已撤回，现已失效。</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>一次性代码：请在 10 分钟内在你的另一台电脑上输入，使其加入此账户。</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>请在 10 分钟内在另一台电脑上输入。它只能使用一次。</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>正在同步文件夹中查找另一台电脑的邀请…</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>此配对码已过期：代码的有效期为 10 分钟。请在另一台电脑上显示新的代码。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>无法使用同步文件夹 %@：无法创建或写入该文件夹。请选择其他文件夹（设置，远程与同步），然后重新显示代码。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>无法使用同步文件夹 %@：无法创建或写入该文件夹。请选择其他文件夹（设置，远程与同步），然后重新加入。这台电脑保留其原有密钥。</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>同步文件夹中没有可用此配对码打开的加入邀请。代码只能使用一次，有效期 10 分钟：请在另一台电脑上显示新的代码，并确认两台电脑使用同一个同步文件夹。</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>此配对码已被使用：代码只能使用一次。请在另一台电脑上显示新的代码。</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>无法在同步文件夹中将配对码标记为已使用，因此这台电脑未加入。这台电脑保留其原有密钥。</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>安装 %@ 以识别图片中的文字。</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>安装 %@ 以识别图片中的二维码和条形码。</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>安装 %@ 以将图片存储为 HEIC、AVIF、WebP 或 JPEG。</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>安装 %@ 以录制屏幕。</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>安装 %@ 以打开、剪辑和存储录制内容。</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>安装 %@ 以在编辑器中播放录制内容。</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>安装 %@ 以压缩和转换视频。</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>安装 %@ 以查看你的照片和视频。</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>安装 %@ 以查看通过 USB 连接的手机和平板电脑。</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>安装 %@ 以清理你的联系人。</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>未安装软件包 %@。</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>无法录制此屏幕</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>保存您的编辑？</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>关闭工作室将放弃这些编辑。</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>无法录制屏幕 %@：窗口系统未列出可录制的显示器。</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>无法录制屏幕 %@：窗口系统列出的显示器中，没有一个与其名称或位置和大小相符（列出的是 %@）。</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>此电脑上没有运行声音服务器。</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>无法录制麦克风：%@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>无法录制系统音频：%@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>无法录制麦克风：未连接麦克风。</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>无法列出显示器：%@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>录制已恢复</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>Quorvel 在录制时结束了。已录制的内容保存为 %@。</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>Quorvel 在录制时退出了。录制内容已保存为 %@。</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>桌面图标已隐藏</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>中性深色壁纸已启用</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>通知已暂停</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>通讯应用已隐藏</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>此桌面上没有任何内容能为演示而更改。</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>Linux 自身能很好地管理内存——此操作主要是将缓存的文件移出内存，并改变系统监视器显示的数字，而不会提升实际性能。</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>内存清理已完成</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>清理前后都无法读取可用内存，因此不知道释放了多少。</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>内存清理已完成；无法测量释放了多少</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>可用内存：之前 %@，之后 %@（多出 %@）。</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>已释放 %@：现在可用内存 %@</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>未释放任何内存</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>可用内存：之前 %@，之后 %@。此次清理没有为系统腾出更多空间。</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>未释放任何内存：可用 %@</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>截图文件格式</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>Quorvel 保存截图所用的格式。</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>重启同步</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>已重启 %@</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ 未作为用户服务运行</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>无法重启 %@</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>显示隐藏文件</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>在每个文件管理器窗口和文件选择器中显示以点开头的文件。</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>位置栏中显示完整路径</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>在文件管理器的位置栏中以文本显示当前文件夹的完整路径。</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>取消自动隐藏延迟</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>指针到达屏幕边缘时立即显示程序坞。</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>加快程序坞动画</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>将程序坞的显示和隐藏动画从 0.2 秒缩短为轻快的 0.1 秒。</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>停用窗口边框</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>在 GNOME 截图的窗口截图中去掉窗口边框及其阴影。</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>此桌面没有这些调整所更改的任何设置：它们属于 GNOME 及基于它的桌面。</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice（低优先级）</translation>
    </message>
    <message>
        <source>I/O Wait</source>
        <translation>I/O 等待</translation>
    </message>
    <message>
        <source>%@ GiB</source>
        <translation>%@ GiB</translation>
    </message>
    <message>
        <source>Public Network Stealth Shield</source>
        <translation>公共网络隐身防护</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>按网络统计的用量</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@：至少 %@，在 %@ 个项目后停止</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>未报告电源</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>在一个文件夹中检查 %@ 个项目后停止：可能遗漏更大的文件</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>电池健康与 80% 充电提醒</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>实时显示 CPU、内存、磁盘和网络数据，后台零消耗。</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>在一个文件夹中检查 %@ 个项目后停止：可能遗漏更多重复项</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>所有处理器的 %@%</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>%@ 个应用程序当前已暂停。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>“%@”没有响应。</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>占用 %@ 内存。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>“%@”正在后台为文件建立索引（%@）。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>“%@”同步文件时占用 %@。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@（%@ 个进程）正在使用 %@，使处理器升温至 %@°C。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@（%@）正在让风扇加速并使处理器升温至 %@°C。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@（%@ 个进程）正在使用 %@，使 CPU 温度达到危险水平。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@（%@）正在让风扇加速，使 CPU 温度达到危险水平。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@（%@ 个进程）正在使用 %@，使 CPU 温度达到较高水平。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@（%@）正在让风扇加速，使 CPU 温度达到较高水平。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@（%@ 个进程）正在使用 %@。</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ 正在使用 %@。</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>处理器所有核心的占用率为 %@%。</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ 占用了 %@ 内存，造成内存压力。</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@（%@ 个标签页/进程）正在使用 %@ 内存。</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@（%@ 个子进程）正在使用 %@ 内存。</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>内存用满时，%@ 会换页到磁盘，降低响应速度。</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ 正在大量消耗电池电量。</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>设置套餐…</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>这台电脑没有移动宽带</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>在你设置套餐之前，不会追踪任何套餐。如果你共享手机的网络或使用其他按流量计费的连接，可以手动设置其套餐。</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>通过蓝牙读取的电量</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>打开的窗口和托盘已经切换；桌面小组件会在下次启动时切换。</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>显示详细信息</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>隐藏详细信息</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>无法启动影片写入程序：%@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>影片写入程序在创建影片前就已退出。</translation>
    </message>
</context>
</TS>
