<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>System Default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>已儲存到 %@</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>無法顯示截圖</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>無法寫入資料夾 %@。</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>無法將 %@ 讀取為圖片。</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>已貼到螢幕</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>目前懸浮參考視窗（F3 / Super+Alt+T）</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>始終置頂的懸浮參考視窗</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>貼圖失敗</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ 不是此電腦可讀取的影片</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>無法建立資料夾 %@。</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>選擇要永久銷毀的檔案或資料夾。此操作不經過垃圾桶，且無法復原。</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>選擇要粉碎的項目</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>選擇 Quorvel 儲存截圖的位置。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>儲存到</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>匯出 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>強制結束</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>該程式中未儲存的工作可能會遺失。</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>攝影機和麥克風守護已開啟</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>正在監視攝影機/麥克風的啟用</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>攝影機和麥克風守護已關閉</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>已停止監視</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>另一個 Quorvel 實例正在執行且未結束：%@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>處理程序 %@ 持有鎖，但未說明它是哪個處理程序</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>處理程序 %@ 持有鎖，但它不是此使用者執行的本程式實例</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>無法結束處理程序 %@</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>處理程序 %@ 未結束</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>系統資料（其他儲存空間）透視與深度回收</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>磁碟地圖</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>磁碟上最大的檔案</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>無法鎖定螢幕</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>此工作階段中無法鎖定鍵盤</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>藍牙電池</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@%</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>沒有已配對的藍牙裝置報告電量</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>偵測到 QR 碼/條碼</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>碼制：%@

內容：
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>複製內容</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>畫布與背景裝飾</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>漸層預設</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>內距</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>圓角半徑</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>工作室陰影</translation>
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
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>套用到貼圖</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>貼到螢幕</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>%lld × %lld px</source>
        <translation>%lld × %lld px</translation>
    </message>
    <message>
        <source>Saved as %@</source>
        <translation>已另存為 %@</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>將標註直接套用到目前貼圖（Ctrl+Return）</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>貼為懸浮視窗（Ctrl+T）</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>複製影像到剪貼簿（Ctrl+C）</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>儲存（Ctrl+S）</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>填充形狀</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>點擊複製 HEX 值</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>下一個編號：%lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>拖曳以在畫布上移動便箋</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>編輯便箋文字</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>減小字型大小</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>增大字型大小</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>複製便箋</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>刪除便箋（Delete）</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>輸入標註文字…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>修改便箋</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>在此位置新增便箋</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>儲存（↵）</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>新增便箋（↵）</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>選擇/移動</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>圓角矩形</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>橢圓/圓形</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>向量箭頭</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>平滑墨跡筆</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>半透明螢光筆</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>步驟編號（1、2、3...）</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>文字便箋/標註框</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>高斯模糊框</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>馬賽克像素化框</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>圓形放大鏡</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>二維像素測距尺</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>取色吸管</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>一鍵 AI 自動遮蓋敏感資料</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>一鍵 OCR 文字提取</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>掃描 QR 碼/條碼</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>美化畫布與背景裝飾</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>順時針旋轉 90°（Ctrl+R）</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>復原（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>重做（Shift+Ctrl+Z）</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>清除所有標註</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>此處無法從螢幕上取色</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>程式碼片段</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>MARKDOWN 筆記</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>剪貼簿文字</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>縮小到 25%</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>縮小到 50%</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>縮小到 75%</translation>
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
        <translation>不透明（100%）[按鍵 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80% [按鍵 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60% [按鍵 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40% [按鍵 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20% [按鍵 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>關閉貼圖（雙擊 / Esc）</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>在工作室中編輯/標註（Space / Ctrl+E）</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>展開為完整大小</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>折疊為膠囊（C）</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>縮放預設</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>不透明度預設</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>順時針旋轉 90°（R）</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>逆時針旋轉 90°（Shift+R）</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>水平翻轉（H）</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>垂直翻轉（V）</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>重設變換</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>提取文字（OCR）</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>複製影像（Ctrl+C）</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>關閉點擊穿透</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>開啟點擊穿透（按住 Alt）</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>關閉所有貼圖</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>關閉所有貼圖？</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>貼圖關閉後，其中的圖片不會儲存在任何地方。</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部關閉</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>此處的貼圖無法讓點擊穿透。</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>貼圖</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>貼圖（%lld×%lld）</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>縮小貼圖</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>放大貼圖</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>重設為 100% 原始大小</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>不透明度與透明效果（%lld%）</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>點擊穿透：開（按住 Alt 可操作）</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>切換點擊穿透</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>關閉貼圖（Esc / 雙擊）</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>展開貼圖</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>關閉貼圖</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>縮放：%lld%</translation>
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
        <translation>變換已重設</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>點擊穿透：開 · 按住 Alt 可操作</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>點擊穿透：關</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>貼圖已更新！</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>影像已複製！</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>無法處理影像</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>已複製 OCR 文字！</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel — 編輯貼圖</translation>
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
        <translation>錄製檔案未移動</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>它會保留在 %@ 中，直到您登出：%@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>沒有可儲存的資料夾</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>錄製檔案已壓縮</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>錄製已儲存</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>拖曳以選擇錄製區域</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>按 Esc 取消</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>正在載入錄製預覽…</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>修剪：</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>刪除…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>在檔案管理員中顯示錄製檔案</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>匯出為 GIF</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>儲存影片（MP4）…</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>無法讀取該檔案</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>無法載入影片：%@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>錄製檔案過短或不含影片影格。</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>含聲音</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>開始：%@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>結束：%@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>已複製到剪貼簿！📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>將「%@」移到垃圾桶？</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>您可以從垃圾桶中將其恢復。</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>無法將 %@ 移到垃圾桶：%@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>請另選一個名稱：該名稱就是錄製檔案本身。</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>正在匯出錄製… %@%</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>已儲存 %@ 並在其資料夾中顯示！📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>無法匯出修剪的片段</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>匯出已取消。</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel — 螢幕與音訊錄製編輯器</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>麥克風：%@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>停止並在編輯器中開啟</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>繼續錄製</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>暫停錄製</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在錄製</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>無法讀取影像像素</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>旋轉失敗</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>已順時針旋轉 90°</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>已取樣並複製 %@</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>已複製 %@！</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>便箋已刪除</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>便箋已更新</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>已複製到剪貼簿！</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>放棄您的編輯？</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>對「%@」的編輯尚未儲存。</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>開啟新圖片將放棄這些編輯。</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>放棄編輯</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>繼續編輯</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel — 截圖工作室</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>貼圖中的圖片</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>正在辨識文字…</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>替換截圖？</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>用編輯後的圖片替換「%@」？</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>原來的圖片將無法找回。此次編輯之後的儲存會直接替換它，不再詢問。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替換</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>儲存失敗：%@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@（資料夾 %@）</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>無法算繪要儲存的影像</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在儲存…</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>此處無法使用壓縮儲存。</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>無法編碼 PNG</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>已複製影像到剪貼簿！</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>已貼到螢幕！</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>貼圖已更新！</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>圖片在讀取期間發生了變化，因此沒有遮蓋任何內容。請重新遮蓋。</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>已遮蓋 %lld 處敏感區域。在您儲存或複製之前，檔案和剪貼簿中仍為原圖。</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>已提取文字並複製到剪貼簿！</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>瀏覽器隱私清理</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>清除歷史記錄、Cookie 和快取——不經過垃圾桶，無法復原</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>時間範圍</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Safari 的 Cookie 僅支援「全部時間」——其 Cookie 儲存區不能按時間範圍清除。</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>正在偵測已安裝的瀏覽器…</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>未找到受支援的瀏覽器（Chrome、Brave、Firefox）。</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在執行</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>結束後清除</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>約 %@ 的歷史記錄/Cookie/快取</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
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
        <translation>%@：已釋放 %@</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>清理程式未能完成。</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>可清理的使用者快取和暫存檔案</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>掃描使用者快取、垃圾桶和暫存檔案</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>正在掃描…</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>掃描系統</translation>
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
        <translation>此電腦上不可用</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>發現 %@ 個已刪除應用程式的殘留</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>掃描已刪除應用程式留下的檔案</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>掃描殘留</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>清理殘留</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>無法讀取已安裝的應用程式，因此沒有可清理的項目。</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>此電腦上未發現殘留檔案。</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>未找到受支援的瀏覽器</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ 瀏覽器工作階段與快取警告</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>清理 Google 或網頁瀏覽器的殘留將終止目前瀏覽器工作階段、關閉開啟的分頁，並可能讓您登出帳戶（Google、YouTube 等）。</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>取消（建議）</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>繼續清理</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>永久粉碎</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>未選擇任何項目</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>這將永久清除 %2$@ 的%1$@（%3$@）。此操作不經過垃圾桶，且無法復原。</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>此瀏覽器</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>清除 Cookie 會讓您登出相應網站。</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>清除 %@ 資料？</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>清除 %@</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>結束 %@（PID %@）？</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>將請求 %@ 結束，如果片刻後仍在執行，則強制停止。未儲存的工作將遺失；正在進行的建置需要重新開始。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>大小未知</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>%4$@ 中的%1$@「%2$@」（%3$@）將移到垃圾桶。使用它的程式將無法再找到它；您可以從垃圾桶中將其恢復。</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>存取權限</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>撤銷 %2$@ 的 %1$@ 權限？</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>此應用程式</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>這會清除桌面權限儲存區中儲存的答覆——與其隱私設定的作用相同。該應用程式下次需要時會再次請求%@權限。</translation>
    </message>
    <message>
        <source>this</source>
        <translation>此項</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>將殘留檔案移到垃圾桶？</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ 將被徹底刪除，而不是移到垃圾桶。相關工具會重新下載所需內容。</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>清理開發快取？</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>Homebrew 將解除安裝以下 formula，您安裝的任何軟體都已不再需要它們：</translation>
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
        <translation>系統垃圾</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>應用程式會自動重新產生的安全快取、閒置暫存檔案和垃圾桶項目。</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>清理應用程式會自行重新產生的空間：~/.cache 中的應用程式快取、閒置的暫存檔案和垃圾桶。這裡沒有任何獨有的使用者資料。</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>照片與影片清理</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>在本機掃描重複照片、模糊照片和大影片（移到垃圾桶）。</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>在本機掃描圖片資料夾中的相似照片、模糊或過暗的照片、舊截圖和大影片。所選項目將移到垃圾桶。</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>聯絡人清理</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>尋找並合併重複的電話號碼、姓名和空聯絡人。</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>100% 在本機掃描重複的電話號碼、重複的姓名和空聯絡人。可安全地合併或刪除。</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>應用程式解除安裝程式</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>刪除應用程式及其隱藏的設定、資料和快取資料夾。</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>根據應用程式 ID 尋找應用程式在 ~/.config、~/.local/share、~/.cache 以及其 Flatpak 或 snap 資料夾中的設定和資料，讓刪除應用程式後不留殘留。</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>殘留獵手</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>清理已刪除應用程式在家目錄中的殘留。</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>尋找 ~/.cache、~/.var/app 和 ~/snap 中屬於已刪除應用程式的殘留檔案。仍已安裝的任何軟體的檔案絕不會被觸碰，清理的內容將移到垃圾桶。</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>開發者清理</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>回收套件管理員和建置快取（npm、Cargo、Gradle、pip 等）。</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>一鍵清理開發工具快取：npm、Yarn、Cargo、Gradle、Maven、pip 和 Go（如果此電腦上存在）。</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>安全檔案粉碎機</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>不經過垃圾桶永久覆寫所選檔案（不可逆）。</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>在刪除檔案之前多次覆寫其位元組，完全不經過垃圾桶。與普通刪除不同，此操作無法復原或恢復——僅用於您確實不希望被恢復的檔案。</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>清除瀏覽器歷史記錄、Cookie 和快取（會登出目前的工作階段）。</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>一鍵清除 Chrome、Brave 或 Firefox 的瀏覽歷史記錄、Cookie 和快取。這會讓您登出目前的工作階段並關閉開啟的分頁——不經過垃圾桶，且無法復原。</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>系統擴充功能</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>檢查或移除縮圖產生器和音訊外掛程式（VST、VST3、LV2、CLAP）。</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>列出並移除一般應用程式清單中不顯示的已安裝附加元件——檔案縮圖產生器以及 VST、VST3、LV2 和 CLAP 音訊外掛程式。由系統套件提供的只會列出，絕不移除。</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>系統資料庫重建</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>重建桌面和檔案類型資料庫、搜尋索引、字型和 DNS 快取。</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>資料庫重建工具：重新註冊桌面條目和檔案類型以修復重複的「開啟方式」條目，重設桌面的搜尋索引，清除字型快取，並在此電腦有 DNS 解析快取時將其清空。其中部分操作需要管理員授權。</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>隱藏的桌面調整</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>可還原的隱藏檔案管理員和桌面偏好設定。</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>桌面未在其設定中顯示的隱藏偏好設定，以簡單、可還原的開關呈現（如果此桌面有的話）。</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>應用程式權限審查</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>審查並撤銷沙箱應用程式的攝影機、麥克風、螢幕和位置存取權限。</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>從桌面的權限儲存區中讀取，顯示哪些沙箱（Flatpak）應用程式可以使用您的攝影機、麥克風、螢幕分享和位置。撤銷會清除已儲存的答覆，與桌面自身設定的作用相同。在沙箱之外安裝的應用程式不受系統限制。</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>啟動與登入項目</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>管理登入時啟動的自動啟動條目和背景服務。</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>列出在登入或開機時自動啟動的自動啟動條目和 systemd 服務。可安全地停用您自己的條目或將其移到垃圾桶，發行版的服務保持不變。</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Homebrew 更新與孤立相依套件</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>升級過期的 Homebrew formula/cask，並移除未使用的孤立相依套件。</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>檢查過期的 Homebrew formula 和 cask 以及未使用的孤立相依套件（brew autoremove --dry-run），不會觸發導致停頓的自動更新。</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>編譯器與索引器守護</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>凍結或結束失控的 clang、clangd 和 swift-frontend 處理程序。</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>監視佔用大量記憶體的編譯器和索引器處理程序（clang、clangd、swift-frontend、swift），以便您凍結或結束失控的任務。Linux 上沒有模擬器。</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>編譯器</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>開發者</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>系統與安全</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>聯絡人</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>解除安裝程式</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>殘留</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>粉碎機</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>擴充功能</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>已將 %@ 更新到 %@。</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>無法更新 %@。</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>所有過期的 Homebrew 套件均已更新。</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>部分套件升級失敗。</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>已移除未使用的孤立 Homebrew 相依套件。</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>無法移除孤立相依套件。</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>未安裝 Homebrew</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>仍在背景執行</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>孤立相依套件清單已變化，因此未移除任何內容。以下是新的清單。</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>未移除任何內容</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>已清理：%@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>已重設，回收：%@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>已解除安裝：%@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>已回收：%@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>已撤銷：%@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>將 %@ 的殘留移到垃圾桶？</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>%@ 在您的家目錄中留下了以下項目：</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>無法開啟 %@ 的設定頁面。</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>此桌面沒有應用程式權限設定頁面，或無法開啟該頁面。</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>無法向 %@ 傳送訊號</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>已恢復 %@</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>已凍結 %@</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>已終止 %@（PID %@）</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>無法終止 %@</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>清理與解除安裝</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>系統資料（其他儲存空間）透視…</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>磁碟上最大的檔案…</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>尋找重複檔案…</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>通訊錄不可用</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>重複與空聯絡人清理</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>聯絡人清理會讀取 Evolution Data Server（桌面的聯絡人服務）中的通訊錄，但它在此電腦上沒有回應。</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>尋找此電腦上重複的電話號碼、重複的姓名和空聯絡人。任何資料都不會離開此電腦。</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>正在掃描通訊錄…</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>沒有重複或空的名片</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>聯絡人無需清理。</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>重複組</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>空聯絡人（%@）</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>全部取消選擇</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>刪除 %@ 個空聯絡人</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合併</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>沒有電話號碼或電子郵件</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>勾選</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>%@ 個重複組 · %@ 個空聯絡人</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>刪除 %@ 個空聯絡人？</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>這些名片沒有電話號碼或電子郵件地址，將從通訊錄中刪除：</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>會先將它們的 vCard 備份寫入 %@。</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>這些名片將合併為一張：</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>其中一張名片將保留其他名片的所有號碼、地址和備註，其他名片將被移除。會先將所有名片的 vCard 備份寫入 %@。</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>刪除失敗：%@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>已刪除 %@ 個空聯絡人。</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>合併未完成：%@ 兩張名片現在都存在於通訊錄中。</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>合併失敗：%@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>已合併 %@ 個重複聯絡人。</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>套件管理員和 Homebrew 下載快取</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>清理 npm、Cargo、Gradle 及其他工具的快取</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>掃描開發快取</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>清理開發快取</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>將重複檔案移到垃圾桶？</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>這會將 %@ 個重複副本（%@）移到垃圾桶，每個檔案保留一份。</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>正在按檔案大小分組</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>正在比較部分雜湊</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>正在比較完整雜湊</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>正在驗證硬連結</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>重複檔案尋找器</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>文件、下載、桌面、影片、圖片、音樂中位元組完全相同的重複檔案</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>重新掃描重複檔案</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>家目錄中位元組完全相同的檔案將顯示在這裡。</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@（%@ / %@）</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>正在按大小分組、計算雜湊並驗證硬連結…</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>沒有重複檔案</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>準備掃描</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>因掃描後已更改而保留原處：%@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ 個副本</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>已硬連結</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>可回收 %@</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>%@ 個外掛程式</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>外掛程式與縮圖產生器</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>縮圖產生器以及 VST、VST3、LV2 和 CLAP 外掛程式</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>檢查為您和為系統安裝的外掛程式</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>掃描外掛程式</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>未找到外掛程式或縮圖產生器</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>將 %@ 移到垃圾桶</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>所有 Homebrew 套件和相依套件均為最新。</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>檢查過期的 formula/cask 和未使用的相依套件</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>%@ 個過期 · %@ 個孤立 formula</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在檢查…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>全部升級（%@）</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>Homebrew 未及時回應</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>發現 %@ 項殘留</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>資料庫重建工具</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>一鍵重建桌面所儲存的關於應用程式、檔案、字型和主機名稱的資訊。標有鎖圖示的任務會請求管理員授權。</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>系統需要管理員授權</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>瀏覽器/敏感</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>此程式現在無法讀取權限。</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>沒有沙箱應用程式擁有這些權限。沙箱之外的應用程式不受系統限制，因此不會列出。</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>已掃描 %@ 個應用程式</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>%@ 個應用程式擁有存取權限</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>攝影機、麥克風、螢幕錄製等</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>查看哪些應用程式可以存取敏感資料</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>正在顯示所有應用程式</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>顯示所有應用程式</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>同時列出不擁有這些權限的已安裝應用程式，而不僅是擁有權限的應用程式。</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>部分權限現在無法檢查</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>桌面的權限儲存區沒有回應，因此無法讀取其中授予沙箱應用程式的權限。這些權限以問號標記。</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>在桌面設定中查看</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · 未安裝</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>未沙箱化：不受限制</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>撤銷 %@ 存取權限</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@：現在無法檢查</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@：無存取權限</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>離線照片與影片清理</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>掃描此電腦上的圖片和影片資料夾，尋找相似照片、模糊或過暗的照片、舊截圖和大影片。任何資料都不會離開此電腦；刪除的內容將移到垃圾桶。</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>沒有可讀取的圖片或影片資料夾</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>此帳戶沒有圖片或影片資料夾。</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>以下資料夾均不存在或無法讀取：</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>無法開啟照片庫</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>此電腦上缺少照片清理所用的圖片和影片庫。</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>正在分析此電腦上的照片…</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>這裡什麼都沒有</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>在 %@ 中未找到可清理的項目。</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>將 %@ 張原況照片轉為靜態照片（節省 %@）</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>與之相似的照片，將保留</translation>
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
        <translation>· 影片軌道</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>使用 HEVC 重新編碼；較小的副本能正常播放後，原檔案將移到垃圾桶</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>正在載入照片牌組…</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>丟棄</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>將 %@ 張已標記的照片移到垃圾桶</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>照片與影片掃描</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>在此電腦上 · 移到垃圾桶</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>%@ 張相似 · %@ 張模糊/過暗 · %@ 張原況 · %@ 個大影片</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · 向左滑動刪除，向右滑動保留</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>往年的今天沒有照片。</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>沒有可滑動的照片。</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>掃描未能完成：%@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>已使用 HEVC 壓縮——節省 %@。</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>壓縮已取消；影片保持原樣。</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>轉換失敗：%@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>已將 %@ 張原況照片轉為靜態照片——節省 %@。</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>清理已取消或失敗：%@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>刪除已取消或失敗。</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>這些勾選的照片和影片將從您的圖片和影片資料夾移到垃圾桶（共 %@）：</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>在清空垃圾桶之前，您可以從中恢復它們。</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>將 %@ 張原況照片轉為靜態照片？</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>每張勾選的原況照片的影片部分（共 %@）將移到垃圾桶；照片保留在原處。</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>將影片移到垃圾桶</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>智慧掃描</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>滑動</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>往年今日</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>丟棄</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>關於此部分</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>輸入 SHRED 以啟用永久銷毀</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>永久銷毀檔案——完全不經過垃圾桶</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>檔案…</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>資料夾…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>正在計算…</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>從清單中移除</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>覆寫模式</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>正在粉碎…</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>已覆寫並刪除 %@ 個，失敗 %@ 個。</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>不是普通檔案——拒絕粉碎</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>該檔案還有其他硬連結——拒絕粉碎</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>掃描條目</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>檢查並切換登入時啟動的項目</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>%@ 個啟動項目</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>登入條目和服務中已啟用 %@ 個</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>未找到第三方啟動條目或服務。</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>顯示系統項</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>在檔案管理員中顯示（%@）</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>將此啟動條目移到垃圾桶</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>屬於桌面或本程式</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>需要管理員權限</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>活動中</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>已啟用 %@</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>已停用 %@</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>無法開啟 %@。</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>無法關閉 %@。</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>將 %@ 移到垃圾桶？</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>啟動條目 %@（%@）將移到垃圾桶，登入時不再啟動。您可以從垃圾桶中將其恢復。</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>已將 %@ 移到垃圾桶</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>沒有需要清理的內容</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>瀏覽器記憶體與能耗調優</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>零風險</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>一鍵直達的快速調優指南：在您的瀏覽器中啟用快速釋放閒置分頁記憶體（最大）和自動省電模式。</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>節省記憶體 ➔ 選擇「最大」（快速釋放閒置分頁記憶體）</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>節能 ➔ 「在電腦未接通電源時開啟」</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>預載入網頁 ➔ 設為「關閉」以節省電量和流量</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>隱藏自訂面板</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>桌面自身設定中未顯示的檔案管理員、面板和截圖設定。</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>正在家目錄中搜尋其檔案…</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>關聯檔案</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>偵測到正在執行的處理程序</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>該應用程式正在執行。在移除任何內容之前，會先請求它結束。</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>結束處理程序</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>正在重設…</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>重設應用程式</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>正在解除安裝…</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>深度解除安裝程式</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>搜尋已安裝的應用程式…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>架構</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>所有架構</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>所有來源</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用情況</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>正在列出應用程式… 已找到 %@ 個</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>正在列出應用程式…</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>無法列出應用程式</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>沒有符合的應用程式</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>重設 %@？</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>%@ 的以下項目將移到垃圾桶；應用程式仍保持安裝：</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>以下項目將移到垃圾桶：</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>仍在原處：無法將其移到垃圾桶</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>強制結束 %@？</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>%@ 在收到請求後沒有結束。強制結束將遺失其所有未儲存的內容。</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>強制結束</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>%@ 個活動工具 • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>Linux 上沒有模擬器</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>編譯器與語言伺服器處理程序（%@）</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>沒有正在執行的編譯器或語言伺服器</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>記憶體佔用高</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>已凍結</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>PID %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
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
        <translation>尚未複製任何內容</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>沒有與「%@」符合的條目</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>機密過濾器執行中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>刪除 %@（包括已固定的條目）？此操作無法復原。</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>刪除 %@？已固定的條目會保留。此操作無法復原。</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>刪除 %@？此操作無法復原。</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>在電腦上的任意位置複製文字、連結、程式碼、影像或檔案。</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>正在記錄 %@</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>正在忽略 %@</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除歷史記錄</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>搜尋剪貼簿…</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>已恢復記錄</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>已暫停記錄</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>純文字模式：開</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>保留富文字格式</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>憑證已遮蓋（•••）</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>憑證可見</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>開啟完整的剪貼簿保險庫</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>暫停剪貼簿監視</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>恢復剪貼簿監視</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>以純文字貼上（已啟用）</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>貼上時保留格式</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>顯示憑證預覽</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>遮蓋憑證預覽（•••）</translation>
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
        <translation>排除或包含來自 %@ 的剪貼簿記錄</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已複製到剪貼簿</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>沒有可清除的內容</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>已清除未固定的歷史記錄</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>無法清除歷史記錄</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>複製 Hex</translation>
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
        <translation>剪貼簿保險庫——點擊查看剪貼簿歷史記錄</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>搜尋剪貼簿歷史記錄…（Ctrl+1–9 貼上，Ctrl+P 固定）</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>清除搜尋</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>關閉（Esc）</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>刪除項目</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>已複製 %@</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>貼上（Return）</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>選擇一個項目以查看預覽</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>結束後不會保留條目。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>清除所有未固定的剪貼簿項目</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>取消固定項目（Ctrl+P）</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>固定項目（永久保留，Ctrl+P）</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>歷史記錄已清除</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>剪貼簿保險庫</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>充電功率</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>放電功率</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>充滿時間（100%）</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩餘時間</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>充滿時間</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>電池健康</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>滿充容量</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>設計容量</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>目前電量</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>電源轉接器</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>此裝置沒有電池</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>電量不可用</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>省電模式</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>健康歷史</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>Wi-Fi 和有線</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>行動網路</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>顏色主題</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>圖表類型</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>時間軸密度</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>卡片走勢圖顯示的長條數。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>臨界值</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>介面</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>顯示順序</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>顯示單位</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>顯示公用 IP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>公用 IP 會向第三方查詢服務（%@）發出請求——預設關閉，僅在開啟時才取得。</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>重新整理頻率</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>控制此卡片顯示的數值多久更新一次——而不是 Quorvel 多久取樣一次系統。</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>雲端同步</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>設定 %@</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>在您的裝置之間同步此卡片的設定。</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>此電腦上無法使用雲端同步。</translation>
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
        <translation>使用者</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>儀表板卡片</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>拖曳以重新排序。關閉某張卡片即可將其從儀表板分頁中移除，而不會遺失其設定。</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>排列卡片…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>磁碟</translation>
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
        <translation>該磁碟區的大小不可用</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>測速已在進行中。</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>下載 · %@ Mbps</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>上傳 · %@ Mbps</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>正在偵測網路…</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>正在 %@ 上測試…</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>此電腦上無法執行測速。</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>測速在完成前被停止。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>測試…</translation>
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
        <translation>立即執行網路速度與延遲測試</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>測速失敗：%@ 點擊重試。</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>點擊複製</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已複製</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>App</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Kernel/unevictable</source>
        <translation>核心/不可回收</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>已壓縮</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>記憶體壓力</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>已安裝的記憶體不可用</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>本機 IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>公用 IP</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>總下載量</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>總上傳量</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>今日下載量</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>今日上傳量</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>正在查詢…</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>使用歷史…</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>網路介面…</translation>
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
        <translation>未知處理器</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>嚴重</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>核心</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>儲存空間與磁碟</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>涼爽 • 最佳</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>溫熱 • 一般</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>偏高 • 較嚴重</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>降頻 • 嚴重</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>涼爽</translation>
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
        <translation>較嚴重</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU 與散熱</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>未報告</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU Temp</source>
        <translation>CPU 溫度</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>熱狀態</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>%@ RPM</source>
        <translation>%@ RPM</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>散熱</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>無電池</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>電池組</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>交流直供</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充電</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>使用電池</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康度</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>網路雷達</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>開啟 %@ 詳情</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>%@ 活動 • 所有處理器的 CPU</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>活動資源脈搏 • 熱門應用程式</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>釋放記憶體</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>全部恢復</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>智慧洞察引擎</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>%@ 個子處理程序</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>無法凍結 %@</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>無法恢復 %@</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>已終止 %@</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>無法結束 %@</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>無法釋放記憶體</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>記憶體清理已完成</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>無法釋放記憶體</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>行動網路電信業者</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>電信業者名稱</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Automatic (%@)</source>
        <translation>自動（%@）</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Data Plan Limit Reached</source>
        <translation>已達到數據方案上限</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>您已用完本計費週期 100% 的行動數據方案。</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>已使用 80% 的數據方案</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>您即將達到本計費週期的行動數據上限。</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>數據方案設定</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>方案大小</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>計費週期起始日</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>每月行動網路計費週期重設的日期。</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>電信業者</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>在行動網路連線下，數據方案測速會顯示此電信業者的名稱。「自動」使用數據機報告的電信業者。</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>達到 80% 時提醒</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>達到 100% 時提醒</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>僅本機通知——有關您用量的任何資訊都不會離開此電腦。</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>按此速度，您今天可能會超出方案。</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ / %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>數據方案</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>Quorvel 的通知已被停用——請在設定中啟用，以接收方案上限提醒。</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>另一個 Quorvel 實例正在記錄此電腦的網路使用情況，因此這裡不記錄其資料。</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>本週期</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>本週期未使用行動網路</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>測速與連線記錄</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ 是按流量計費的連線。測速可能會使用約 %@ 的流量，計入您的方案。</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>使用計費流量？</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>執行測試</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>測試已取消</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>%@ 在測速期間斷開了連接，因此測速已停止。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>正在測試…</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>透過 Cloudflare CDN 測試下載和上傳速度</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>透過 %@ 測試下載和上傳速度</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>即時網速</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>選擇行動網路電信業者</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>測速</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>最近的測速（永久保存）</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>點擊查看詳情</translation>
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
        <translation>透過 USB 連接 iPhone 或 iPad，即可在此查看其電量。</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>請在連接的裝置上輕點「信任」以繼續。</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>您的裝置和配件</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>掃描並重新整理已連接的裝置</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>此類別中沒有裝置</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>跨裝置同步</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>透過您的同步資料夾分享電腦和裝置的電量。</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>活動（每 %@）</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>已追蹤 %@ 台</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>已遠端同步 %@ 台</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>報告列出裝置識別資訊、電池健康、螢幕和攝影機——買賣二手裝置時很方便。歷史匯出包括電池健康、充電記錄、每日網路用量和最近的即時取樣。</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>包含序號</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>裝置報告</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>匯出全部歷史（CSV）</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>儲存到…</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>產生時間</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>識別資訊</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地區</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>系統版本</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解析度</translation>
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
        <translation>圖形</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>GPU 核心</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>網路識別資訊</translation>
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
        <translation>藍牙</translation>
    </message>
    <message>
        <source>Bluetooth state is shown only if Quorvel already has Bluetooth access.</source>
        <translation>僅當 Quorvel 已獲得藍牙存取權限時才顯示藍牙狀態。</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>同步自 %@ · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>%@ 尚未分享</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負載</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有線</translation>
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
        <translation>超頻等級：%@%</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ 峰值 1600 nits</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 持續 1000 nits</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ 超亮已啟用</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>出廠預設</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>此顯示器沒有可用的額外 HDR 餘量。</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>沒有外接顯示器</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>透過 USB-C、DisplayPort 或 HDMI 連接外接顯示器，即可控制其硬體亮度和喇叭音量。</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>內建顯示器</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>內建顯示器亮度</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>將此顯示器提升到其標準白色以上，以獲得最佳戶外可視性。</translation>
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
        <translation>正在詢問顯示器…</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>重新掃描外接顯示器</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>外接顯示器（%@）</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>切換外接顯示器的音訊靜音</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>喇叭音量</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>DDC/CI 硬體</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>軟體調光</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>顯示器透過 DDC/CI 自行調節背光。</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>此顯示器不回應 DDC/CI：其畫面透過螢幕的伽馬曲線調暗，且無法控制其音量和靜音。</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>無法載入圖片和影片庫：%@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>無法開啟通訊錄：%@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>通訊錄不可用。</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ 屬於本程式的另一個版本。</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>網路介面</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>按連接埠、處理程序或專案篩選…</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>僅開發</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>僅顯示本機開發伺服器和資料庫</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>重新掃描監聽中的 TCP 連接埠</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>顯示專案資料夾：%@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>開啟 %@</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>複製 localhost URL</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>終止 PID %@ 並釋放連接埠 :%@</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>隱身已啟用 • 網路已隱藏</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>偵測到不受信任的 Wi-Fi</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>標準保護</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>正在啟用…</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>隱身護盾已啟用</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>隱身護盾未啟用</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>啟用護盾</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>防火牆隱身</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Linux 不支援</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>檔案分享鎖定</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>螢幕分享鎖定</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>公共 Wi-Fi 自動防護</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>自動防護：已停用</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>信任</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>白名單與設定</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>網速與延遲測量</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>測試失敗：%@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>尚無測速記錄</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>最新結果</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>最近的測速（最近 5 次）</translation>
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
        <translation>無法在此電腦上讀取連線</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>沒有程式在使用網路</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>沒有開啟的連接埠</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>%@ 個活動連接埠</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>沒有與目前篩選條件符合的連接埠。</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>無法在此電腦上讀取監聽連接埠</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>沒有任何監聽</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>停止在連接埠 %3$@ 上監聽的「%1$@」（PID %2$@）？</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>已停止 :%2$@ 上的 %1$@</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ 已不再監聽 :%@</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>無法停止 %@：沒有權限</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>無法從這裡停止 %@</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>網路與速度雷達</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>即時吞吐量雷達</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>介面與位址</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>即時處理程序雷達</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>監聽連接埠與連接埠終結器</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>下載速率</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>上傳速率</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>自開機以來</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>公用：%@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>歷史資料不足，尚無法繪製圖表</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>網路使用歷史</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>時間範圍</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>最近的測速</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>RECENT NETWORK SESSIONS</source>
        <translation>最近的網路連線記錄</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>匯出 CSV…</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>無法替換該名稱處的連結。</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>無法儲存 CSV：%@</translation>
    </message>
    <message>
        <source>Test Details</source>
        <translation>測試詳情</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>CONNECTION &amp; SERVER DETAILS</source>
        <translation>連線與伺服器詳情</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>連線名稱</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>介面介質</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>測試伺服器</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>時間戳記</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>電子郵件…</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>無法開啟任何郵件程式。請改為複製結果。</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>一鍵測試</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>執行新測試</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>開始測速</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>正在測試頻寬和延遲…</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>測速伺服器</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>測量到 Cloudflare 公共測試伺服器的下載和上傳速度以及 Ping。</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>測量到 %@ 的下載和上傳速度以及 Ping。</translation>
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
        <translation>抖動</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>封包遺失</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>頻道 %@（%@）</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>頻道 %@（%@）· %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>抖動：%@ms</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· 封包遺失：%@%</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>封包遺失率</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>極佳</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>較差</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>%@ ms Ping 延遲</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>測速結果</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>於 %@ 使用 Quorvel 測試</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>網路測速</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>開始測試</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>再次測試</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>測試失敗——請檢查您的網路連線</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>輸入 Wi-Fi 名稱…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>隱身模式已啟用 • 裝置不可見</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>不受信任網路自動防護</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>在公共或未知 Wi-Fi 上自動啟用隱身防火牆。</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>自動防護和背景網路檢查已完全關閉（0% CPU）。</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>檢查頻率</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>受信任的網路（白名單）</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>信任「%@」</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>尚無受信任的網路。未知的 Wi-Fi 網路將觸發隱身護盾。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>安全稽核日誌</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日誌</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>尚未記錄任何安全事件或網路切換。</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>歡迎使用 Quorvel</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>系統健康、電池養護、清理與隱私</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>真實的硬體遙測</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>即時 CPU、記憶體、磁碟以及真實的電池化學健康度，背景零耗電。</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>垃圾桶優先的安全清理</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>檔案會移到垃圾桶，除非您清空垃圾桶，否則不會永久遺失任何內容。</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>0% 遙測，100% 本機處理</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>無需帳戶，沒有雲端分析，所有資料都保留在您的裝置或同步資料夾中。</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>如果跳過：%@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>權限與透明度</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>每項權限都是可選的。以下準確說明了每項權限的作用以及跳過後的影響。</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>全部核心健康、電池與清理工具</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>截圖工作室、OCR 與貼圖浮窗</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>快速鏡像、螢幕錄製與剪貼簿保險庫</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>概覽遙測與智慧洞察</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>系統清理與隱私護盾</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>為保持彈出式視窗簡潔，隱藏了額外的工作室工具</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>選擇您的工作區</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>讓 Quorvel 保持極簡，或啟用所有強大工具。您可以隨時在偏好設定中更改。</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>用配對的手機控制此電腦：手機上的 Quorvel 應用程式會透過區域網路連接到此電腦。</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>核心監視</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>所有工具</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>完全磁碟存取權限</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>Linux 沒有此權限：清理工具能看到您的帳戶可讀取的內容。</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>位置（僅 Wi-Fi 名稱）</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>Linux 無需此權限即可顯示 Wi-Fi 名稱。絕不會讀取 GPS。</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>攝影機和麥克風</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>用於快速鏡像和硬體麥克風靜音。在 Linux 上，當您的帳戶屬於「video」群組或登入工作階段獲得了該裝置時，即可使用攝影機；麥克風則透過音效伺服器提供。</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>在兩者都可用之前，快速鏡像和麥克風靜音將保持停用。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>輔助使用</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>啟用拖曳貼齊視窗並排和全域快速鍵。在 Linux 上無需授予任何權限：只需一個視窗管理員遵循 EWMH 標準的 X11 工作階段。</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>視窗貼齊和全域快速鍵將保持停用。</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>Linux 上不需要</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>已授權</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>未找到攝影機</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>無攝影機存取權限</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>沒有音效伺服器</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>未找到麥克風</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>沒有 EWMH 視窗管理員</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>在 Wayland 上不可用</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>沒有 X11 顯示</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳過</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>開始使用 Quorvel</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概覽</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>返回概覽（Esc）</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>%@C</source>
        <translation>%@C</translation>
    </message>
    <message>
        <source>Purge Inactive RAM</source>
        <translation>清理非活動記憶體</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>鍵盤清潔模式</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>顯示器亮度</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>彈出為視窗</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>偏好設定（%@）</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>取消麥克風靜音</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>將麥克風靜音</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>解除簡報模式（全部恢復）</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>一鍵啟用簡報模式（螢幕分享準備）</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>正在清理非活動記憶體…</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>已靜音，但仍在收音：%@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>麥克風已靜音</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>麥克風已開啟</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>簡報模式已啟用</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>簡報模式已停用（已恢復）</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>沒有可用的顯示——鍵盤未鎖定</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>系統與效能</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>儲存空間與 NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>電源與電池健康</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>已連接的裝置</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>行動數據方案</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>桌面小工具</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存空間</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小工具</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>開關</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>快捷開關</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>安裝更新…</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>Quorvel v%@ 現已推出</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>健康衰減趨勢</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>電池健康時間軸</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>循環 %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>刪除記錄</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>刪除此健康記錄？</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>它將從此電腦和您的其他裝置中永久移除。</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>尚未記錄電池健康</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>點擊「記錄目前狀態」，儲存您的第一份電池健康、容量和循環次數快照。</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>未找到 %@ 的電池健康記錄。</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>記錄目前狀態</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>目前健康度：%@ · 循環 %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>尚無電池記錄</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>循環</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>座標軸</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>已建立基準記錄。後續記錄將構成衰減曲線。</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>資料不足，尚無法產生月度摘要</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>時段</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>平均健康度</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>已達到目標（%@%）</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>剩餘：%@（到 %@% 目標）</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>剩餘：%@（充滿）</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>電池歷史</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>立即記錄</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>充電記錄</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>電池健康與循環</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>其他裝置</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>無法儲存該記錄</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>無法記錄電池：%@。</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>此裝置（%@）</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>所有裝置</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>生態系統歷史</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>電池資訊</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>此電腦沒有電池。</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>內建電池</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>此硬體沒有可用的深度電池診斷。</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>健康百分比</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>目前容量</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>在設定中輸入</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>手機分析日誌</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>已連接的轉接器</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>通知未能送達</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>這些提醒已開啟，但不會發出：此桌面上沒有通知服務回應，或桌面已關閉 Quorvel 的通知。</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>開啟通知設定</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>充電上限與健康保護</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>充電上限提醒</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80%（最佳）</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>充電目標</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>充電達到 %@% 時自動提醒您，以防止電池損耗並最大限度延長電池壽命。</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>充電歷史</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>目前充電記錄</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>正在充電...</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>已接通電源，未充電</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>已用時間：%@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>斷開連接時，將記錄本次充電的起止百分比和總時長。</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>時長：%@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>交流電源</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>刪除記錄</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>刪除此充電記錄？</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>尚未記錄任何充電</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>每次連接和斷開充電器時，該次充電都會連同百分比和時長自動記錄在這裡。</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>尚未記錄 %@ 的充電。</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>電腦資訊</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@，核心 %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>處理器</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>CPU 核心</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>系統運作時間</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>啟動日期</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>無電池</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>已充滿</translation>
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
        <translation>上次記錄：%@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>已同步裝置</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記錄</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>安全防護</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>拔下充電器時自動停止</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>螢幕鎖定時自動停止</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>在場防護（防止閒置/離開）</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>硬碟保活（防止外接 HDD/SSD 休眠）</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>直到指定時間</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>智慧自動觸發</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>Wi-Fi 規則</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>連接外接顯示器時</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>新增 Wi-Fi SSID（例如 Office Wi-Fi）</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前網路</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>新增目前連接的 Wi-Fi 網路</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>新增應用程式…</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>輸入應用程式名稱（例如 Signal）</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>未發現應用程式</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>新增要保持喚醒的應用程式</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>生產日期</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>充電循環</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>電池溫度</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>充電功率</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>功耗</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>即將需要維修</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已啟用</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>電源與電池健康</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>裝置識別碼</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>電腦資訊…</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>電池資訊…</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>電池電量</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>此裝置未報告</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>歷史日誌</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>電池健康與診斷</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>手動輸入</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>來自分析日誌</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>記錄取樣</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>已儲存！</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>QUORVEL 應用程式能耗影響</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>正在計算能耗…</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>處理程序 CPU：</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>記憶體佔用：</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>保持喚醒模式、安全防護與自動觸發</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>睡眠與保持喚醒</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>重新整理活動的睡眠阻止</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>保持喚醒</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>沒有應用程式阻止睡眠。此電腦閒置時將正常睡眠。</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>Quorvel 直接從此電腦上的 Linux（/proc、/sys 和系統服務）讀取系統、電池、磁碟和網路資料。不會向任何人傳送分析或使用資料。</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>本機隱私：</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• 照片清理和聯絡人去重完全在此電腦上執行。</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• 截圖中的文字由此電腦上的 Tesseract 辨識；不會上傳任何內容。</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• 剪貼簿機密過濾器會將密碼、API 金鑰、權杖、私密金鑰和支付卡排除在剪貼簿歷史記錄以及與您其他裝置分享的內容之外。</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• 公用 IP 查詢（預設關閉）、測速和更新檢查（僅在設定了更新來源時）只有在您開啟或啟動它們時才會使用網路。</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>同步與遠端控制（您自己的裝置）：</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• 卡片設定、歷史記錄和裝置資料透過您的同步資料夾分享。其中每個檔案都使用只有您已配對裝置才持有的金鑰加密封裝（ChaCha20-Poly1305），因此在機器之間複製該資料夾的任何程式都只能看到加密的檔案。</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• 區域網路遠端控制直接透過您的區域網路連接（_quorvel._tcp），每條指令和回覆都使用從配對碼派生的金鑰加密——任何資料都不會離開您的家庭或辦公網路。</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>將麥克風靜音真的會停用硬體嗎？</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>沒有程式能物理切斷麥克風的電路。靜音是在音效伺服器（PulseAudio 或 PipeWire）中實現的——每個輸入裝置都會停止產生音訊，效果與在桌面的音效設定中將其靜音相同。</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>我的麥克風或鍵盤會被記錄嗎？</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>不會。Quorvel 從不採集音訊，也不記錄按鍵。麥克風靜音只是切換音效伺服器的靜音開關；鍵盤清潔模式只是在您清潔鍵盤時阻止按鍵傳給其他程式——不會儲存或傳輸任何內容。</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>Quorvel 的亮度控制會損壞我的顯示器嗎？</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>不會。Linux 上沒有額外的亮度增強：Quorvel 只透過背光或 DDC/CI 設定顯示器自身提供的亮度，且在每塊面板的設計範圍之內。</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>來自我其他裝置的遠端控制是如何工作的？</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>在同一網路中，指令透過 LAN Instant（_quorvel._tcp）在幾毫秒內執行，並使用來自配對碼的金鑰加密。跨網路時，指令透過您的同步資料夾傳遞，並經過加密，只有您已配對的裝置才能開啟。</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>媒體鍵或鍵盤清潔模式需要特殊權限嗎？</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>Linux 沒有針對它們的權限對話方塊。媒體指令透過 MPRIS 傳送給播放器。在 Wayland 上，一個程式無法從另一個程式奪取鍵盤，因此需要此能力的功能保持關閉。</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>「複製偵錯 ID」有什麼作用？</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>它會複製為此安裝產生一次的隨機識別碼。它與您的硬體或任何帳戶都無關——僅在您就錯誤聯絡支援人員時幫助找到您的報告。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常見問題</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>常見問題解答</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>用您的想法、建議和錯誤報告幫助改進本應用程式。</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>複製地址</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>本機隱私</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>沒有分析，也沒有第三方分析伺服器。硬體資料、照片和聯絡人清理以及文字辨識（Tesseract）都在此電腦上執行。</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>複製偵錯 ID</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隱私政策</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>基於 Qt %@ 建置</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>未設定郵件程式。請寫信至 %@。</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>磁碟空間不足提醒</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>提醒臨界值</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>電池充電上限保護</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>低電量警告</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>過熱降頻提醒</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>處理程序持續高 CPU 提醒</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>置換空間使用過高提醒</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>VPN 斷開與公用 IP 變化提醒</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>VPN 通道斷開或公用 IPv4 變化時立即通知。</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>應用程式垃圾桶哨兵</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>監視垃圾桶中被刪除的應用程式，當其殘留仍留在家目錄中時發出提醒。</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>磁碟空間達到 %@% 時提醒。</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>裝置充電達到 %@% 時通知。</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>電池電量降至 %@% 或以下時提醒。</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>當處理器達到 %@ °C 時，或在沒有處理器感測器的情況下某個溫度區域超過其觸發點時通知。</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>當某個應用程式使用 ≥%@% CPU 達 %@ 分鐘時提醒。</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>當已用置換空間（來自 /proc/meminfo）達到 %@ GB 時提醒。</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>置換空間提醒臨界值：%@ GB</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>跨生態系統提醒</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>此電腦達到充電目標時會提醒您的其他裝置，反之亦然。</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>廣播此裝置的電量</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>充電目標與已充滿</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>低電量與電量嚴重不足</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>最近收到的提醒</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>里程碑透過您自己的同步資料夾傳遞。沒有伺服器，沒有帳戶，只分享電量百分比和裝置名稱。</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>即時送達不可用（%@）。下次此裝置開啟 Quorvel 時仍會收到提醒。</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>登入時在系統匣中自動啟動 Quorvel。</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>應用程式語言</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>無法在 %@ 中寫入自動啟動條目。</translation>
    </message>
    <message>
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>立即切換 Quorvel 的介面語言。</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>%@ 尚無翻譯：文字為英語，日期和數字按 %@ 顯示。</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>面板迷你活動條（▁▂▄▆█）</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>在圖示旁顯示緊湊的即時 CPU/記憶體活動條。</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>面板功率瓦數</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>在系統匣標題中顯示處理器溫度和即時電池瓦數；溫度來自 hwmon。</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>藍牙電池</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>折疊系統匣附加圖示</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>不可用：此桌面不顯示系統匣圖示。</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>顯示已連接藍牙裝置電量的系統匣圖示。</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>將額外的系統匣圖示隱藏在箭頭後面。</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>快捷開關分頁</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>清理分頁</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>螢幕錄製</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>截圖工作室與貼圖浮窗</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>快速鏡像</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>隱私護盾（守護與簡報）</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>雙路音訊分享</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>視窗貼齊</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ 已套用到所有卡片</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>已套用 %@ · %@ 保留了原樣式（不支援）</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>%@ 主題已套用到所有卡片</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>將圖表類型套用到所有卡片…</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>全域設定 LED 弧、液態球、遙測等化器、儀表或圓環。</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>將顏色主題套用到所有卡片…</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>為 CPU、記憶體、磁碟、網路和電池統一套用一種配色。</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>截圖位置</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>重設為預設資料夾</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>快捷開關儲存截圖的位置。預設為「圖片」資料夾中的 Screenshots。每次截圖也會複製到剪貼簿，儲存後螢幕上會出現一條標明資料夾的橫幅。</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>無法寫入 %@；截圖將儲存到 %@。</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>通知與智慧提醒</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>跨生態系統電池提醒</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>支援與意見回饋</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>面板顯示</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>可見模組與彈出式分頁</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>卡片視覺化</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>遠端控制主機</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>遠端與同步</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>其他裝置的使用資料</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>歷史同步</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>系統權限</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>簡報模式</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>影像壓縮</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>媒體與按鍵</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>沒有與「%@」符合的設定</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>允許遠端螢幕預覽</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>允許已配對的手機請求此電腦螢幕的壓縮快照。</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>LAN Instant 服務（_quorvel._tcp）</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>在區域網路上從已配對裝置次秒級傳遞指令。</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>剪貼簿機密過濾器</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>阻止同步密碼管理員內容、API 金鑰和信用卡。</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>網路護盾啟用期間已暫停</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>連接埠 %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>未在監聽</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>同步資料夾</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>在您的裝置之間同步卡片設定。</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>配對此電腦以啟用同步。</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>更新頻率</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>此電腦多久透過同步資料夾發佈一次其 CPU、記憶體、磁碟、網路和電池資料，供您其他的 Quorvel 裝置在其儀表板分頁上顯示——以及多久檢查一次它們的資料。兩台裝置都需要與同一個同步資料夾配對；由於資料夾副本需要時間傳遞，更改可能需要一段時間才能到達另一台裝置。</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>將歷史同步到同步資料夾</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>您對透過同步資料夾鏡像電池健康和網路使用歷史的選擇——與上方的「同步資料夾」分開，後者只涵蓋卡片顯示設定。此電腦上的歷史儲存區尚不能鏡像：歷史記錄保留在這裡，該選擇會等待它們。</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>目前版本：%@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>更新來自您的套件管理員。</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>Quorvel %@ 現已推出。請使用您的套件管理員安裝。</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>上次檢查：%@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>每天在背景檢查一次 %@。</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>更新來源從 %@ 讀取，並且只有帶有效 Ed25519 簽章時才會被採信；安裝仍由您的套件管理員完成。檢查會向 %@ 顯示此電腦的網路位址；不會傳送有關您或此電腦的其他任何資訊。</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>搜尋設定</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>清理垃圾檔案？</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>將從列出的資料夾中徹底刪除 %@。</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>將清空垃圾桶：其中的內容無法恢復。</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>顯示/隱藏次要系統匣圖示</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>執行測速</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>電池狀態</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>系統狀態</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>執行網路測速以測量下載速度和 Ping 延遲。</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>取得電池狀態</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>檢查目前的電池電量、健康度和充電狀態。</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>取得今日流量使用</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>彙總此電腦的網路連線今天使用的流量。</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>清理垃圾檔案</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>掃描並刪除安全的暫存快取和垃圾檔案以釋放磁碟空間。</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>取得系統狀態</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>報告 CPU 負載、記憶體使用率和可用磁碟空間。</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>測速完成：在 %3$@ 上下載 %1$@ Mbps，Ping %2$@ ms。</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>使用交流電源</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>正在放電</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>電量 %@%（%@）</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>，健康度 %@%</translation>
    </message>
    <message>
        <source>%@ wired</source>
        <translation>有線 %@</translation>
    </message>
    <message>
        <source>%@ Wi-Fi</source>
        <translation>Wi-Fi %@</translation>
    </message>
    <message>
        <source>%@ wired and Wi-Fi</source>
        <translation>有線和 Wi-Fi %@</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>行動網路 %@</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>今日網路用量：共 %@。</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>今日網路用量：共 %@（%@）。</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>未找到可清理的垃圾檔案。磁碟已處於最佳狀態。</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>已清理 %@ 的垃圾和快取檔案。</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>未清理任何內容：清理未得到確認。</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>未清理任何內容。%@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>系統狀態：CPU %@%，記憶體 %@%，可用儲存空間：%@。</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>截取區域</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>截取視窗</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>截取全螢幕</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>截取區域並編輯…</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>錄製螢幕</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>鎖定螢幕</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>快捷工具</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>鍵盤清潔模式</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>麥克風靜音…</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>麥克風靜音</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>釋放非活動記憶體（RAM）</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>網路測速…</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>顯示器亮度…</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>快速鏡像…</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>剪貼簿保險庫…</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>藍牙電池浮窗</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>剪貼簿系統匣圖示</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>隱藏 Quorvel 的其他系統匣圖示（如藍牙電池浮窗），只留下一個箭頭用於重新顯示它們。箭頭的位置由您的面板決定。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>偏好設定…</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>結束 Quorvel</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>仍在收音：%@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>將 PulseAudio/PipeWire 中的所有輸入靜音；不會切斷硬體</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>安裝更新（v%@）…</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>鍵盤清潔模式不可用</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>需要鍵盤存取權限</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>Quorvel 無法獨佔鍵盤，因此沒有鎖定它。它需要一個沒有其他程式佔用鍵盤的 X11 工作階段；請關閉該程式，然後重試。</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>沒有可用的顯示</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>Quorvel 無法在螢幕上顯示解鎖覆蓋層，因此沒有鎖定鍵盤。請重新連接顯示器後重試。</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>非活動記憶體已釋放</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>無法釋放記憶體</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>系統拒絕了記憶體請求。請稍後重試。</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>顯示器亮度與 DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>更新來源的簽章與其不相符</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>設定中的更新來源金鑰不是有效的金鑰</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>無法讀取更新來源</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>Quorvel %@ 是最新版本。</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>無法檢查更新：%@。</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>螢幕錄製期間已延後自動檢查更新。</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>更新來源的地址不是網址</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>更新來源過大</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>無法取得更新來源的簽章</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>已被其他應用程式使用</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>已被「%@」使用</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>此電腦上不可用</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>無法設定此快速鍵</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>截圖工作室（貼圖與遮蓋）</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>即時懸浮貼圖（F3 / Super+Alt+T）</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>開啟/關閉攝影機和麥克風守護</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>貼齊視窗：左半螢幕</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>貼齊視窗：右半螢幕</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>貼齊視窗：上半螢幕</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>貼齊視窗：下半螢幕</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>貼齊視窗：左上四分之一</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>貼齊視窗：右上四分之一</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>貼齊視窗：左下四分之一</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>貼齊視窗：右下四分之一</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>貼齊視窗：最大化</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>剪貼簿保險庫（智慧歷史）</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>此按鍵不能用作快速鍵</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>麥克風已靜音</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>全系統麥克風靜音</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>將 PulseAudio/PipeWire 中的所有輸入靜音並調低其音量。這是軟體靜音：不會切斷硬體。</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>全域快速鍵</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>電池與健康</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>網路活動</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>系統快照</translation>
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
        <translation>請從應用程式選單啟動 Quorvel Widgets：尚未放置任何小工具時會開啟其小工具庫。</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>鎖定畫面在這裡不接受小工具：請選擇「%@」並將其放到桌面上。</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>選擇顯示%3$@的%2$@尺寸「%1$@」，並將其放到桌面上。</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>選擇%2$@尺寸的「%1$@」，並將其放到桌面上。</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>%@小工具</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>鎖定畫面小工具</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>網路資料</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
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
        <translation>如何放置此小工具</translation>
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
        <translation>≥%@% 時提醒</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>當磁碟佔用率達到 %@% 時傳送提醒。</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90%（標準）</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>已連接 %@ 個</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>已退出——可以安全移除</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>未退出：%@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>正在檢查連接埠和 PD…</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>慢速纜線警告：%@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>%@ 個 Thunderbolt 連接埠活動 • 沒有外接 USB 集線器/SSD</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>此電腦上無法退出磁碟區。</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>已用儲存空間</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>I/O 活動</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>磁碟與 NVMe 儲存裝置</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>磁碟空間不足提醒</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>磁碟空間不足提醒</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>正在掃描 USB-C / Thunderbolt 匯流排和供電…</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>重新掃描 USB-C / Thunderbolt 連接埠和 PD 功率</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>正在退出…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>視覺化磁碟地圖…</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>移到垃圾桶？</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>此檔案（%@）將被安全地移到垃圾桶。</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>將「%@」移到垃圾桶</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>無法將 %@ 移到垃圾桶：%@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>搜尋大型檔案…</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>僅顯示可丟棄項</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>重新掃描家目錄中的大型檔案</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>正在掃描文件、下載、桌面、影片、圖片、音樂…</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>家目錄中超過 50 MB 的檔案將顯示在這裡。</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>沒有 50 MB 或更大的檔案</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>未找到符合的大型檔案</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>可能可丟棄</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>仍在移到垃圾桶…</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>已驗證健康</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>未找到 NVMe 硬碟</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>約 %@ 年</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>每日寫入速度：約 %@ GB / 天</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>每日寫入速度：%@</translation>
    </message>
    <message>
        <source>%@ / %@ TBW</source>
        <translation>%@ / %@ TBW</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>備用空間</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>磨損</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>剩餘壽命：</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>總寫入位元組數（TBW）</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>估算</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>這是該容量硬碟通常的額定耐久度，而非此硬碟自身的數值。</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>正在讀取…</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>正在掃描 %@…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>系統資料：</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>前 10 項</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>無法讀取此資料夾</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>它已不存在，或者您沒有開啟它的權限。</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>此層級中未找到檔案。</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@：%@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>清除並回收 %@？</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>徹底刪除</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>沒有符合的項目。</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>未找到開發者快取</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>此類別中未偵測到可回收的項目。</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>已回收 %@</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>系統資料（其他儲存空間）透視</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>揭示並回收隱藏的開發者和套件管理員快取所佔用的空間</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>正在分析系統資料和其他儲存空間的佔用…</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>正在測量家目錄中套件管理員和建置工具的快取。</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>在系統資料類別中搜尋項目…</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>系統資料已清理</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>未偵測到不需要的建置或套件快取。</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>回收的內容將被徹底刪除，而不是移到垃圾桶。</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>回收所選項</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>正在回收…</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>辨識出的系統資料總計</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>準備回收</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>此系統上不可用</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折疊</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>受系統保護的處理程序</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>恢復 %@</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>凍結（暫停）%@</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>結束 %@</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>凍結 %@（SIGSTOP）</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>強制結束 %@…</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>耗電較多的應用程式</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>系統資訊</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>運作時間</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>啟動時間</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>晶片</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>實體核心</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>邏輯核心</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>系統版本</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>熱狀態</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>省電模式</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>運作時間</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>剩餘</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>沒有溫度區域接近降頻點</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>溫度偏高，接近降頻點</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>已達降頻點，可能會有些變慢</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>核心正在為處理器降頻以降溫</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>已運作 %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>熱壓力：%@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>此次取樣沒有溫度讀數</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>正在讀取感測器…</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>此電腦沒有可供判斷的溫度區域</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>隱藏核心</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>按核心</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>%@ 個子處理程序/分頁</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>%@% CPU</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>正在讀取處理程序…</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>沒有耗電較多的應用程式</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>C%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>裝置詳情</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>處理器與晶片核心</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>統一記憶體與熱門應用程式</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>溫度與散熱</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>硬體使用</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>壓力</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>強制結束 %@？</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@（處理程序 %@）將被立即結束。未儲存的工作將遺失。</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>無法強制結束 %@</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>清空垃圾桶</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>應用程式執行時保持喚醒</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>未偵測到正在執行的應用程式</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>已安裝/手動新增的應用程式</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>選擇應用程式…</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>智慧觸發（Wi-Fi / 下載）</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>連接任意 Wi-Fi 時</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>連接 Wi-Fi「%@」時保持喚醒</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>下載速度 ≥ %@ MB/s 時</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>每週排程（%@）</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>立即切換（%@）</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>模式：%@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>定時啟用</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>選擇要保持喚醒的應用程式</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>此桌面上不可用</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>桌面未接受該設定</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>深色模式：開</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>淺色模式：開</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>桌面圖示已顯示</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>桌面圖示已隱藏</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>隱藏檔案已顯示</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>隱藏檔案已隱藏</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>螢幕已鎖定</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>無法將 %@ 靜音</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>無法將麥克風靜音</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>無法取消麥克風靜音</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>正在截圖…</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>保持喚醒已啟用</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>保持喚醒已停用</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>無法啟動保持喚醒</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>正在提取文字…</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>正在開啟截圖工作室…</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>已從剪貼簿貼圖！</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>剪貼簿中沒有影像、文字或顏色</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>所有貼圖已關閉</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>鍵盤鎖定已啟用</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>無法讀取垃圾桶</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>垃圾桶是空的</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>無法清空垃圾桶</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>此電腦上無法退出磁碟機</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>無法退出磁碟機</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>此電腦上無法使用雙路音訊</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>雙路音訊分享已啟用</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>無法啟動雙路音訊</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>音訊已恢復</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>簡報模式已啟用</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>桌面已恢復</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>關——正常睡眠排程</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>保持喚醒 · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>錄製、OCR、工作室與剪貼簿</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>正在錄製（%@）</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>錄製中（%@）</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>關閉貼圖（%@）</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>沒有卸除式磁碟機</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>磁碟已退出</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>無法退出「%@」</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>無法退出「%@」：%@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>（以及另外 %@ 個）</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>清空垃圾桶？</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>垃圾桶已清空</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>快捷開關與操作</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>麥克風靜音</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>釋放記憶體</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截圖</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>讓此電腦保持喚醒（模式、計時器、Wi-Fi、排程和應用程式觸發）</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>錄製螢幕或會議，含音訊和多顯示器選擇</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>截圖工作室</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>從剪貼簿貼圖</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>螢幕與截圖工作室</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>桌面的深色樣式，跟隨它的程式都會採用</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>桌面圖示</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>隱藏檔案</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>GTK 程式的檔案選擇器和 GNOME「檔案」中的隱藏檔案</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>清潔鍵盤</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>退出所有磁碟</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>卸載並關閉所有卸除式磁碟機的電源</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>桌面與系統捷徑</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>檔案、顯示與快捷工具</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>隱私護盾</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>設定簡報隱私</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>攝影機和麥克風守護</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>查看啟用日誌</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>螢幕分享準備與攝影機/麥克風守護</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>立即保持喚醒</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>鏡像已啟用</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>雙路音訊已啟用</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>正在清空垃圾桶…</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>已啟用 • 桌面已隱藏，橫幅和聊天應用程式已靜音</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>隱藏桌面圖示，在螢幕分享時暫停橫幅通知</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>已開啟 • 正在監視攝影機和麥克風，並將麥克風靜音</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>察覺攝影機和麥克風的使用，可將麥克風靜音</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢復</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>此電腦上無法進行螢幕錄製</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>錄製所選區域...</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>會議錄製（系統音訊 + 麥克風）</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>錄製主顯示器</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>品質：%@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>系統音訊（喇叭/會議）</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>麥克風音訊</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>顯示滑鼠游標</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>細（2px）</translation>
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
        <translation>落日餘燼</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>深海</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>午夜極光</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>賽博霓虹</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>鈦金石板</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>簡潔工作室</translation>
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
        <translation>%lld 條音軌遺失。</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>螢幕截取失敗：%@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>文字辨識失敗：%@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>螢幕選擇已取消。</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>在所選區域中未找到可辨識的文字。</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>此影像中未偵測到 QR 碼或條碼。</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>無法處理截取的影像。</translation>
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
        <translation>標準（720p / 30 FPS）</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>系統聲音包括電腦播放的所有聲音，也包括本應用程式自己的聲音。</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>沒有檔案管理員回應。它位於 %@</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>無法處理該影像。</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>未找到電子郵件、卡號、密碼或權杖。</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>正在檢查錄製檔案</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>正在壓縮</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>正在驗證輸出</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>嚴重熱壓力</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>較高熱壓力</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>請拔下充電器，以長期保持電池的化學健康。</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>CPU 溫度過高（%@°C）</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>CPU 溫度超過了您設定的 %@°C 提醒臨界值。</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ 正在使用 %@% CPU</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>電池已達到 %@%</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>置換空間使用過高（%@ GiB）</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>%@ 的記憶體置換超過了 %@ GiB 臨界值。建議凍結佔用較大的應用程式。</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ 報告了嚴重的過熱降頻。請檢查繁重的背景任務。</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ 報告了較嚴重的過熱降頻。請檢查繁重的背景任務。</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>無法讀取該檔案。請從 Analytics Data 中選擇一個 log-aggregated 或 Analytics 條目。</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>該日誌中沒有電池條目。請嘗試其他（通常是更新的）Analytics-… 或 log-aggregated-… 檔案。</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>檔案過大，無法匯入。請選擇單個 Analytics-… 或 log-aggregated-… 檔案。</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ 已達到目標電量（%@%）</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@ 已達到 %@%。請拔下電源或停止充電，以防止電池老化並保護電池壽命。</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 電池已充滿（100%）</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@ 現已 100% 充滿，可以使用了。</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 低電量警告（%@%）</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>%@ 的電量已降至 %@%。請連接充電器，以免裝置關機。</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 磁碟空間不足（已用 %@%）</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ 已用 %@%（可用 %@）。請在 Quorvel 中清理垃圾和快取檔案以回收磁碟空間。</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>VPN 通道已斷開</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>活動的 VPN 介面（%@）已斷開。</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>VPN 通道已連接</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>加密通道已透過 %@ 啟用。</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>公用 IP 已變化</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>%@ 連線在測速期間斷開了。</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>無法連接測速伺服器，或伺服器拒絕了測試。</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>未從測速伺服器收到任何下載資料。</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>測速伺服器未接受任何上傳。</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>速度上限為 %@。請使用 USB 3.2/Thunderbolt 傳輸線，或直接使用電腦上的連接埠。</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>速度未知</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>電源轉接器</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>已連接外部電源</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>使用電池（耗電 %@W）</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>即時 %@W</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>影片壓縮失敗：%@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>無法在您的影片資料夾中找到該影片。</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>影片已經很小——壓縮未能減小檔案大小。</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>過暗</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>原況影片</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>原始影片無法離線取得。</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>無法初始化 HEVC 匯出工具。</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>重新編碼的影片無法播放。</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ 正在執行——請先結束它。</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>歷史記錄：%@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Cookie：%@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>無法開啟資料庫</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Safari 的 Cookie 僅支援清除全部時間（該格式不能按時間範圍清除）</translation>
    </message>
    <message>
        <source>History</source>
        <translation>歷史記錄</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>快取</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>過去一小時</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>過去 24 小時</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全部時間</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>Quorvel 以 root 身分執行時，清理功能已關閉。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>「%@」不是您資料夾中的檔案。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>「%@」在被發現後已更改，因此保留原處。</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME 未設定為完整路徑，因此清理工具不知道您的家目錄在哪裡。</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>家目錄「%@」（HOME）不屬於您，因此清理工具不會使用它。</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>無法備份聯絡人，因此未做任何更改。</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>詳細資訊已合併到 %@ 中，但有 %@ 張其他名片無法移除：%@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>相同電話號碼</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>相同姓名</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>已跳過 %@：它不是無需經過連結即可到達的您的資料夾。</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>已跳過 %@：它受到保護。</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>無法刪除 %@。</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Linux 上不可用</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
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
        <translation>不是完整路徑</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>發現後已被替換為連結</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>其資料夾需經過連結才能到達</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>受保護</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>移動後仍在原處</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>重建應用程式資料庫</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>重設搜尋索引</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>重建字型快取</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>清空 DNS 快取</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>精簡備份快照</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>重建應用程式和檔案類型資料庫，修復重複的「開啟方式」條目和錯誤的檔案圖示。</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>清除桌面搜尋索引（Tracker 或 Baloo）以便重建。搜尋結果在一段時間內可能不完整。</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>清除並重建字型快取（fc-cache -r），修復缺失或亂碼的字型。</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>清除解析器快取的查詢結果，使主機名稱變更立即生效。</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>此處的本機備份快照屬於系統；不會觸碰它們。</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>未獲授權</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>相似</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>模糊與過暗</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>大影片</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>原況照片</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>受保護的路徑——拒絕粉碎</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>未找到檔案</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>無法讀取檔案大小</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>無法以寫入方式開啟檔案</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>檔案在粉碎過程中發生了變化</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>正以 root 身分執行——拒絕粉碎</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>覆寫失敗：%@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>覆寫後無法刪除連結：%@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>無法刪除目錄：%@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>其中部分項目無法刪除</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>系統無法提供隨機位元組。</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>此項目位於 %@ 檔案系統上，該檔案系統會將更改寫入新區塊：其資料的舊副本可能在覆寫後依然存在。只有全磁碟加密才能可靠地保護它們。</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>此項目位於固態硬碟上，其耗損平均可能會保留覆寫無法觸及的舊區塊。只有全磁碟加密才能可靠地保護它們。</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>由於耗損平均，在 SSD 上多次覆寫帶來的額外安全性有限——在此硬體上，單次隨機覆寫加 TRIM 已是實際可達的安全上限。</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>快速（1 次隨機覆寫）</translation>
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
        <translation>使用者代理</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>全域代理</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>系統常駐程式</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>垃圾桶中等待處理的已刪除檔案</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>應用程式快取</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>暫存應用程式快取和過時的網頁資料</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>暫存檔案</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>系統暫存快取檔案</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>系統與應用程式日誌</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>開發者垃圾</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>系統備份工具和更新保留的本機備份快照。</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>裝置模擬器執行階段映像、不可用的模擬器裝置及快取。</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>已刪除使用者帳戶留下的封存檔案。</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Homebrew bottle 以及 npm、Yarn、pnpm、Bun、Cargo、Gradle、SwiftPM 和 CocoaPods 快取。</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>歷史當機報告、診斷日誌和系統停頓傾印。</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>本機備份快照</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>裝置模擬器執行階段</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>已刪除的使用者帳戶與殘留</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Homebrew 與套件管理員快取</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>診斷報告與當機傾印</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>縮圖產生器</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>設定面板</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>音訊外掛程式</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>螢幕保護程式</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>其他擴充功能</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>沒有需要重建的內容：您沒有自己的應用程式條目或檔案類型。</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>應用程式資料庫已重建。「開啟方式」清單和檔案圖示現在與已安裝的應用程式一致。</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>已請求清除搜尋索引。索引器會在背景重建——這可能需要幾分鐘到幾小時。</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>字型快取已清除並重建。</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>%@ 被訊號 %@ 結束。</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@ 失敗，結束狀態為 %@。</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>無法啟動 %@。</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>DNS 解析器快取已清空。</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>解析器沒有回應</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>無法清空 DNS 快取：%@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>偵測到 %@ 個殘留檔案</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>請選擇兩個不同的耳機或音訊輸出裝置。</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>所選音訊裝置中有一個或兩個已不可用。</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>無法建立組合音訊輸出（%@）。</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>無法將雙路音訊設為系統預設輸出。</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>其中一副配對的耳機已斷開連接。音訊輸出已安全恢復。</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>自動：%@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>自動：排程（%@）</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>自動：外接顯示器</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>自動：CPU %@%</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>自動：CPU 負載</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>自動：下載 %@ MB/s</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>自動：下載中</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2 小時</translation>
    </message>
    <message>
        <source>4h</source>
        <translation>4 小時</translation>
    </message>
    <message>
        <source>8h</source>
        <translation>8 小時</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 小時</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 小時</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 小時</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>無限期</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>顯示器 + 系統</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>僅系統</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>顯示器與系統</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>僅系統（允許螢幕休眠）</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>任一規則</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>所有規則</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>任意 Wi-Fi</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>指定 Wi-Fi（辦公室/家）</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>您的電腦上沒有正在執行的媒體播放器。</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>您電腦上的媒體播放器沒有回應。</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放/暫停</translation>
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
        <translation>左半邊</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>右半邊</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>上半邊</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>下半邊</translation>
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
        <translation>中間三分之一</translation>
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
        <translation>視窗貼齊已在偏好設定中關閉。</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>%@W 轉接器</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>剩餘 %@</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%@ 後達到 %@%（%@ 後充滿）</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>%@ 後充滿</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>已接通電源</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>操作已取消。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>憑證</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>程式碼</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>海洋</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜凍</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>森林</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>綻放</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>周邊裝置</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>攝影機守護提醒</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>麥克風守護提醒</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>VPN 通道已斷開</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>置換空間壓力嚴重</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 位元組</translation>
    </message>
    <message>
        <source>%@ yr. ago</source>
        <translation>%@ 年前</translation>
    </message>
    <message>
        <source>in %@ yr.</source>
        <translation>%@ 年後</translation>
    </message>
    <message>
        <source>%@ mo. ago</source>
        <translation>%@ 個月前</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>%@ 個月後</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>%@ 週前</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>%@ 週後</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>%@ 小時前</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>%@ 小時後</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>%@ 分鐘前</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>%@ 分鐘後</translation>
    </message>
    <message>
        <source>%@ sec. ago</source>
        <translation>%@ 秒前</translation>
    </message>
    <message>
        <source>in %@ sec.</source>
        <translation>%@ 秒後</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>長條</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>電池格</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>圓環</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>點狀圓環</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>儀表</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>LED 弧</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>液態球</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>遙測等化器</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>即時面積圖</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>終止</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>復甦 iCloud</translation>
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
        <translation>最高品質</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>最小檔案</translation>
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
        <translation>更新來源不是有效的 XML。</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>更新簽章金鑰無效。</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
        <translation>無法讀取更新的簽章。</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>更新未通過安全連線提供。</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>更新來源缺少必需的資訊。</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match.</source>
        <translation>更新的簽章不相符。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>無法啟動「%@」：%@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>逾時後「%@」仍在執行。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>「%@」未在逾時時間內完成。</translation>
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
        <translation>1 分鐘</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>清理記憶體</translation>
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
        <translation>設定音量</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>關閉顯示器</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>傳送剪貼簿</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>同步剪貼簿</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>螢幕預覽</translation>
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
        <translation>緊湊</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>無法將「%@」移到垃圾桶：%@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>將「%@」移到垃圾桶未及時回應。</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>最新</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>最舊</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>套件</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>應用程式套件</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>沙箱容器</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>應用程式群組容器</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>應用程式支援</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>快取與暫存檔案</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>偏好設定與 Plist</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>當機與系統日誌</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>背景啟動代理</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>已儲存的視窗狀態</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit 與網頁儲存</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>HTTP 與 Cookie 儲存區</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>其他輔助檔案</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>最大體積</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>最近下載</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>最早下載</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>名稱（A-Z）</translation>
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
        <translation>標準</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>App Store</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>直接下載</translation>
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
        <translation>未獲授權</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>此電腦尚未加入雲端帳戶。</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>雲端帳戶金鑰不可用。</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>無法儲存雲端帳戶金鑰。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>無法使用同步資料夾 %@。</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>記錄需要類型和名稱。</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>欄位 %@ 的檔案過大。</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>無法讀取欄位 %@ 的檔案。</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>欄位 %@ 包含無法儲存的值。</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>記錄過大。</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>無法寫入同步資料夾：%@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>無法寫入執行階段資料夾。</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>記錄 %@ 不存在。</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>訂閱 %@ 不存在。</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>訂閱需要識別碼和記錄類型。</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>此系統不允許此帳戶傳送 Ping 請求。</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>Ping 目標不是數字形式的 IPv4 位址。</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>無法開啟 Ping 通訊端。</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>無法傳送 Ping 請求。</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>Ping 請求逾時。</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>Ping 回覆不是有效的回應。</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>安裝日期未知</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>最近安裝</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>安裝於 %@</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>上次使用時間未知</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>剛剛開啟</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>%@ 小時前開啟</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>%@ 天前開啟</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>開啟於 %@</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>系統保留</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>請新增 Ctrl 或 Super：單獨使用 Shift 或 Alt 會讓此按鍵無法用於打字</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>登入管理員（logind）未授予保持鎖</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>螢幕保護程式未授予保持鎖</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>通訊錄服務沒有回應。</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>通訊錄已不存在。</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>該聯絡人已不存在。</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>plasma-apply-colorscheme 執行失敗</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>firewalld 未執行</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager 未執行</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>未及時回應</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>未獲授權</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>沒有活動的網路連線</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>防火牆保留了區域「%@」</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>此桌面不提供截圖服務。</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>已在截圖中。</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>桌面拒絕了截圖。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>無法讀取桌面的截圖。</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>無法儲存截圖。</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>此桌面無法從螢幕上取色。</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>已在取色中。</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>桌面未取到顏色。</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>系統磁碟</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>UDisks2 沒有回應。</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>UDisks2 未執行，因此無法退出磁碟區。</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>該磁碟區已不再掛載。</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>不是卸除式磁碟機</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>已卸載，但加密分割區仍保持解鎖：%@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>已卸載；同一磁碟機上的另一個磁碟區仍處於掛載狀態。</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>已卸載，但磁碟機未斷電：%@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>剪貼簿記錄需要 X11 工作階段</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>在此電腦上截圖需要 X11 工作階段。</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>此電腦沒有可截取的螢幕。</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>只有在 X11 工作階段中才能從螢幕上取色。</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>此電腦沒有可取色的螢幕。</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>貼上到其他視窗需要 X11 工作階段</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>沒有 X11 顯示時不可用</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>視窗貼齊需要 X11 工作階段</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>視窗貼齊需要遵循 freedesktop 視窗管理員標準（EWMH）的視窗管理員</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>此工作階段不會告知程式何時按住了 Alt，因此這裡的貼圖無法讓點擊穿透。</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>X 伺服器不會告知程式何時按住了 Alt（沒有 XInput 2），因此這裡的貼圖無法讓點擊穿透。</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>X 伺服器不與其他程式分享指標輸入（缺少 XInput 2.1）</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>本程式不使用共用記錄。</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>配對碼無效。請檢查後重試。</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>已複製——按 Ctrl+V 貼上</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@ 已啟用</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@ 已停用</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>螢幕錄製</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>受信任的網路（%@）</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>不受信任的公共 Wi-Fi（%@）</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>有線連線（%@）</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已斷開連接</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ 網路變化</translation>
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
        <translation>⚡ 網路變化時（0% CPU）：僅在加入新的 Wi-Fi 網路時檢查安全性。</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15 秒：每 15 秒在背景定期檢查安全性。</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30 秒：每 30 秒在背景定期檢查安全性。</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1 分鐘：每 1 分鐘在背景定期檢查安全性。</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>網路變化時（建議 - 0% CPU）</translation>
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
        <translation>每 1 分鐘</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>使用者已停用自動防護</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>自動防護：已連接到受信任的網路 %@</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>自動防護：偵測到不受信任的公共 Wi-Fi（%@）</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>手動啟用</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>手動停用</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>使用者關閉了護盾</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>使用者開啟了護盾</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>未套用：已被之後的請求取代。</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>隱身防火牆已開啟，分享連接埠已鎖定。</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>無法開啟隱身防火牆（%@）；分享連接埠未鎖定。</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>已恢復標準的家庭/辦公室設定。</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>無法恢復防火牆區域（%@）。</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>隱身護盾已啟用</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>隱身護盾已解除</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>網路已新增到信任清單</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ 已被標記為受信任的家庭/辦公室網路。</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>網路已從信任清單中移除</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ 不再受信任。</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>無法刪除該電池歷史條目（%1）。</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>無法寫入檔案「%@」。</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分鐘</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分鐘</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分鐘</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 小時</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 小時</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>同步管理員不可用</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>指令已過期或已執行</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>剛剛更新（%@）</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>%@ 分鐘前更新（%@）</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>%@ 小時前更新（%@）</translation>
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
        <translation>保持喚醒已啟用</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>保持喚醒已關閉</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>記憶體已清理</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>記憶體清理失敗</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>輸出已靜音</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>輸出已取消靜音</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>螢幕已鎖定</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>顯示器已關閉</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>無法讓顯示器休眠</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>正在讓您的電腦睡眠…</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>麥克風正在收音</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>麥克風已靜音</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>麥克風已靜音（不支援：%@）</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>顯示器亮度：%@%</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>外接顯示器亮度：%@%</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>未找到顯示器</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>內建顯示器亮度不可用</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>剪貼簿內容為空</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>已被機密過濾器攔截（偵測到敏感機密）</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>您電腦的剪貼簿為空或已被機密過濾器過濾</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>此電腦上無法使用螢幕預覽。</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>螢幕預覽已就緒（%@ KB 高畫質）</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>乙太網路</translation>
    </message>
    <message>
        <source>Ethernet (LAN)</source>
        <translation>乙太網路（LAN）</translation>
    </message>
    <message>
        <source>Wi-Fi: %@</source>
        <translation>Wi-Fi：%@</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>已連接的 Wi-Fi</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前置</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>後置</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外接</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>無權限</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>不支援</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示器</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>本機迴路介面（localhost）</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>乙太網路介面</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>主網路介面（通常是 Wi-Fi）</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>次網路介面（Wi-Fi 或乙太網路）</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>行動數據（PDP 上下文）</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple 無線直連（AirDrop / AirPlay）</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>低延遲 WLAN</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / 系統通道</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>個人熱點</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>網路橋接器介面</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>內部協同處理器連結</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>IPv6-in-IPv4 通道</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>Wi-Fi 介面</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>行動數據（行動寬頻）</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>USB 網路共用</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>虛擬乙太網路（容器連結）</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>網路介面</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>此電腦未報告電池</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>電池未報告其健康度</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>此小工具沒有設定。</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>新增小工具</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>新增%@</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>編輯小工具…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>移除小工具</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>新增小工具…</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ GiB</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>處理負載高</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>系統執行流暢</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>%@ GiB 可用</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>%@ GiB 閒置</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>負載高</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 負載</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>網路速率</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>上傳：%@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>遙測</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>無資料</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld%%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>正在充電</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>已接通電源</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>使用電池供電</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld mAh</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>電源健康與指標</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>最大健康度</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld mAh</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>設計最大值</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>無電池感測器</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>行動方案</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>剩 %lld 天</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>按速率約 %lld 天</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld GiB</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GiB 剩餘</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>已用 %lld%%</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>每月 %lld 日重設</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>總配額</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld GiB</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>週期剩餘</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>速率預測</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>未設定數據方案</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>追蹤行動數據用量、計費週期天數和配額預測。</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>顯示 CPU、記憶體、磁碟或完整的系統矩陣，並帶有即時指示器。</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>即時下載/上傳速率以及近期趨勢線。</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>電池電量、充電狀態、健康容量和循環次數。</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>裝置電池</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>查看此電腦、您的其他裝置和配件的電量百分比。</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>活動時間軸</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>即時系統</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>QUORVEL 系統矩陣</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>此裝置</translation>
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
        <translation>指標</translation>
    </message>
    <message>
        <source>Select Metric</source>
        <translation>選擇指標</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>如果桌面上已有小工具，請改為在其選單中（在小工具上按右鍵）選擇「新增小工具…」。</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>選擇同步資料夾。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>另一個程式佔用了鍵盤——未鎖定</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>簡報隱私…</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>將所有快速鍵重設為預設值</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>全域快速鍵在整個系統中有效。點擊「錄製」，然後按下您想要的組合鍵。</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>每個快速鍵都已是預設值；將重新綁定每個快速鍵。</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>將所有快速鍵重設為預設值？</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部重設</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>自動壓縮截圖</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>在截圖的同時將其轉換為更小的格式。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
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
        <translation>品質 %@%——82% 時螢幕文字仍保持清晰。</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>此電腦上未安裝影像編碼器。</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>PNG 截圖通常可縮小到原來的十分之一，且看不出任何變化。原始檔案會被保留，絕不會覆蓋任何內容；如果壓縮節省不到 %@%，截圖將保持原樣。</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>錄製編解碼器</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>停止後壓縮錄製檔案</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>在編輯器開啟之前重新編碼完成的錄製。</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>壓縮級別</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>保留原始檔案</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>將未壓縮的錄製檔案保留在磁碟上，與較小的檔案放在一起。</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>在可用時，直接錄製為 HEVC 是更好的選擇——只需一次編碼而不是兩次，因此不會因重新壓縮而損失畫質。事後壓縮適用於已經錄製完成的檔案。無論哪種方式，結果在替換任何內容之前都會檢查能否播放；未通過檢查的錄製結果將被丟棄，原始檔案保持不變。</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>HEVC 需要 FFmpeg 的 x265 編碼器，此處未安裝。</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>執行設定與權限精靈…</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>逐一查看每項權限及其用途。</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>輔助使用（貼齊與快速鍵）</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>螢幕錄製（預覽與截取）</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>請求…</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>重新整理權限狀態</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>未授權</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>視窗貼齊、全域快速鍵和鍵盤鎖定需要：一個使用標準視窗管理員的 X11 工作階段。</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>遠端螢幕預覽、OCR 和螢幕錄製需要此權限。</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>隱藏桌面圖示和資料夾</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>在螢幕分享期間暫時清理螢幕上的雜亂內容。</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>套用中性工作室桌布</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>用簡潔的深灰色背景替換自訂背景。</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>暫停接收通知</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>簡報時阻擋通知和彈出視窗。</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>自動隱藏通訊應用程式</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>簡報時隱藏 Slack、Teams、Telegram、Signal 和郵件程式；目前均未安裝。</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>簡報時隱藏 %@。</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>使用 %@ 或從快捷開關選單觸發。</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>此電腦的帳戶</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>正在使用的同步資料夾</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>配對碼</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>顯示配對碼</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>配對碼已複製到剪貼簿。</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>加入另一台電腦…</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>移除其他電腦…</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>您的電腦共用一個帳戶金鑰和一個同步資料夾（由同步程式在電腦之間複製的資料夾，或共用的網路資料夾）。Quorvel 放在其中的所有內容都使用該金鑰加密封裝；使用其他金鑰封裝的檔案將被忽略。</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ 不存在。</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ 不是資料夾。</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>Quorvel 無法在 %@ 中寫入。</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>同步資料夾保持不變。</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>Quorvel 將在下次啟動時使用新的同步資料夾。</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>加入另一台電腦</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>另一台電腦上顯示的配對碼：</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>此電腦已在該帳戶中。</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>加入另一台電腦的帳戶？</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>此電腦用目前金鑰封裝的檔案將無法再開啟：將不再讀取同步資料夾中它的卡片設定、資料和指令。已加入此電腦的其他電腦必須重新加入。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>此電腦已加入該帳戶。其他電腦將在下次同步後出現。</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>移除其他電腦？</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>此電腦將產生新的帳戶金鑰。其他電腦將停止與其同步，直到各自使用新的配對碼重新加入。</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>產生新金鑰</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>此電腦已有新的帳戶金鑰。請使用其配對碼讓您的其他電腦加入。</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>此工作階段由 QUORVEL_CLOUD_DIR 設定。</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>在 Wayland 上不可用（視窗貼齊和全域快速鍵已關閉）。</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>不可用（沒有螢幕分享入口）。</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>桌面會詢問一次 Quorvel 可以錄製哪個螢幕。</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>此工作階段中無法鎖定鍵盤：需要 X11 工作階段（Wayland 不會將整個鍵盤交給任何程式）。</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>按鍵已被安全攔截，您可以擦拭鍵盤了。</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>按住 Esc 1.5 秒、點擊下方按鈕，或直接等待——無論如何，鎖定都會在 60 秒後自動解除。</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>媒體、音量和亮度鍵也會被攔截。</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>點擊解鎖鍵盤</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>鍵盤已鎖定以便清潔</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>%@ 秒後自動解鎖</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>無法儲存截圖</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>%@ 不可寫入</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>截圖失敗</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>截圖已儲存到 %@</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>正在辨識文字…</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>正在此電腦上辨識文字</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>文字已複製到剪貼簿（OCR）</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>（按 Ctrl+V 貼上）</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>在所選區域中未偵測到可辨識的文字</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>OCR 失敗</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>正在鎖定螢幕…</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>正在請求工作階段鎖定</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>您的工作階段已鎖定</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>沒有螢幕鎖定程式執行鎖定</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>隱藏桌面圖示和檔案</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>暫時隱藏所有桌面螢幕上雜亂的檔案和資料夾。</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>設定中性工作室桌布</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>將自訂桌布換成簡潔的深色中性漸層。結束時恢復原桌布。</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>在螢幕分享期間阻擋橫幅和提醒彈出視窗。</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>隱藏 Slack、WhatsApp、Telegram、Teams、Discord、Signal 和郵件程式的視窗。</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>自動準備操作</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>涵蓋的敏感應用程式</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>已啟用（螢幕分享模式）</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>一鍵螢幕分享準備：隱藏桌面檔案、使用中性桌布、暫停通知並隱藏聊天應用程式。</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>簡報隱私模式已啟用</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>簡報模式已就緒</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>在 Zoom、Teams 或 Google Meet 螢幕分享前一鍵切換。</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>正在恢復…</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>恢復狀態</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>立即啟用</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>快速鍵：%@</translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>匯出為 GIF 動畫</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>儲存螢幕錄製</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF 動畫 (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>MPEG-4 影片 (*.mp4);;QuickTime 影片 (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>無法匯出 GIF</translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>鎖定電腦</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>讓電腦睡眠</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>未透過標準輸入提供配對碼。</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>這台電腦已加入帳戶。用舊金鑰封存的檔案將無法再開啟；正在執行的 Quorvel 會立即使用新金鑰。</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>拍立得照片已儲存</translation>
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
            <numerusform>%n 個字元</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>關閉全部 %n 個貼圖？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>永久銷毀 %n 個項目？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>這會對每個檔案覆寫 %n 次（使用 %@），然後永久刪除。此操作完全不經過垃圾桶，且無法復原。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%n 個項目中的 %@ 將移到垃圾桶，您可以從那裡恢復。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>已銷毀：%n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>已啟用 %n 項調整</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>已完成：%@/%n 個任務</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>已掃描此電腦上的 %n 個聯絡人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n 個條目（%@）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>將 %n 個聯絡人合併為一個？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n 組 · 可回收 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>自動移除 %n 個孤立相依套件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>家目錄中 %@ 個項目共 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>正在分析此電腦上的 %n 張照片和影片…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>將 %n 個項目移到垃圾桶（%@）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>牌組已完成！已查看 %n 張照片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>已將 %n 個項目移到垃圾桶。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>已將 %n 張照片移到垃圾桶。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>將 %n 個項目移到垃圾桶？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>將 %n 張照片移到垃圾桶？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>您向左滑動的 %n 張照片（%@）將從圖片資料夾移到垃圾桶。您保留的照片不變。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>永久粉碎 %n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ / %n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>已覆寫並刪除 %n 個項目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>已選擇 %n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 個條目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n 條剪貼</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 個字元</numerusform>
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
            <numerusform>%n 條洞察</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>已恢復 %n 個應用程式</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>按此速度，您將在約 %n 天後達到上限。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>本週期還剩 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>監視已關閉</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>裝置正在使用</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>已開啟 • 正在監視</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>要從啟用日誌中移除全部 %n 個事件嗎？</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>清除啟用日誌？</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>防盜守護</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>監視任何程式對攝影機和麥克風的使用，一旦有一個開啟便立即提醒您。</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>攝影機和麥克風監視已完全關閉。</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>靜音輸入並鎖定鏡像（開啟時阻止）</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>開啟期間將 PulseAudio 中的所有輸入靜音，並鎖定 Quorvel 自己的攝影機。其他程式開啟攝影機會被察覺並記錄，但不會被拒絕：Linux 沒有提供拒絕的方法。</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>啟用日誌</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>尚未記錄攝影機或麥克風活動。</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>正在啟動攝影機…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次檢查</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>需要攝影機存取權限</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>Quorvel 無法開啟攝影機裝置。請將您的使用者加入 &quot;video&quot; 群組（然後登出並重新登入），或使用將攝影機授予已登入使用者的工作階段。</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>攝影機已中斷連線</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>請重新插入攝影機，然後再次檢查。</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>解鎖並關閉</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>攝影機和麥克風已鎖定</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>攝影機和麥克風守護正在阻止。</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>麥克風輸入已在 PulseAudio 中靜音，快速鏡像的攝影機已鎖定。</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>頂部邊緣懸停觸發</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>將指標移到螢幕頂部邊緣中間時，快速鏡像會展開。</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>系統匣圖示下方</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>懸浮視窗</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>可拖曳浮窗</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>關閉鏡像（Esc / Ctrl+W）</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>遮罩</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>旋轉 90°</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>水平翻轉</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>視窗模式：%@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>已儲存 %@</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n 個程序</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n 個連線</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>刪除 %n 條測速結果？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n 條記錄</numerusform>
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
            <numerusform>%n 次充電</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>電量低於 %@% 時自動停止</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>CPU ≥ %@% 時</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>監視的應用程式 (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>移除 %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n 次循環 · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>活動的睡眠阻止項 (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>您更改過的 %n 個快速鍵將恢復為預設值。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>以及另外 %n 個資料夾（見「顯示詳細資訊」）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>未連接外接 USB-C / Thunderbolt 裝置（%n 個連接埠就緒）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n 個檔案 · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n 個項目 · 共 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n 個類別 · 已選 %@ 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>垃圾桶中有 %n 個項目（%@）。它們將被徹底刪除且無法恢復。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>有 %n 個項目無法從垃圾桶中移除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%1$@ 的 CPU 佔用（佔所有處理器）已連續 %n 分鐘高於 %2$@%。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n 個殘留項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@ 未在 %n 秒內完成。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@（%n 個項目）仍留在您的家目錄中。請開啟 Quorvel 清理進行移除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ 位元組</numerusform>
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
            <numerusform>%n 天後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>更新的大小為 %@ 位元組，但公佈的是 %n 位元組。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>已複製到您電腦的剪貼簿（%n 個字元）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>已同步您電腦的剪貼簿（%n 個字元）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>已連接 %n 台裝置</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n 個核心活動</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n 次循環</numerusform>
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
            <numerusform>約 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>USB 連線</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>藍牙 LE 即時連線</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>藍牙已連線</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>系統涼爽且狀態最佳</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>系統穩定。未偵測到高溫或記憶體壓力。</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>CPU 溫度正常，背景工作執行順暢。</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>系統穩定</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>系統穩定。未偵測到高 CPU 負載或記憶體壓力。</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>CPU 溫度：這台電腦未回報。背景工作執行順暢。</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>已凍結的應用程式</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>正在節省 CPU 週期和電量。隨時一鍵恢復。</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>沒有回應的應用程式</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>檔案索引進行中</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>系統更新或大型檔案傳輸後屬正常現象；可能導致系統暫時變慢。</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>檔案同步忙碌 / 卡住</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>卡住的上傳佇列會耗電並使電腦發熱。重新啟動同步用戶端可安全清除積壓。</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>高溫與高 CPU 負載</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>CPU 負載高</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>凍結或結束此程序會立即讓電腦降溫。</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>凍結或結束此程序會讓處理器空出來處理其他工作。</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>持續的高負載會拖慢其他工作並耗電。</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>CPU 溫度：這台電腦未回報。持續的高負載會拖慢其他工作並耗電。</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>記憶體壓力高</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>電池耗電快</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>凍結或終止此應用程式可延長電池續航。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>所有已連線的裝置</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>同步與探索</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>請按下組合鍵…</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>儲存空間與配額守護</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt 與供電</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>外部儲存裝置</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>NVMe SSD S.M.A.R.T. 與磨損</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>色票 · 已固定</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>正在壓縮… %@%</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>正在處理…</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>正在等待螢幕分享對話框…</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>孤立殘留檔案</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>僅圖示</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>收合次要圖示</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>裝置電池總覽</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>將預覽靜音或取消靜音</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>系統音訊和麥克風均以原始動態錄製，沒有任何閃避或抑制。</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>錄音室音訊（100% 原聲）</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>其畫面無法在這台電腦上解碼</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>讀取文字超過 %n 秒，已停止。</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>使用者快取</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Podman 容器</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Flatpak 應用程式資料</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>使用此配對碼無法開啟同步資料夾中的任何內容：它屬於另一個帳號，而不是正在寫入該資料夾的電腦所用的帳號。這台電腦保留其原有金鑰。</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>無法啟動：無法在執行階段資料夾 %@ 中寫入任何檔案（%@）。</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>鎖定檔 %@ 未指明任何程序，且無法移除。</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>未完成即已停止：已清理 %@ 的垃圾和快取檔案。</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>此電腦上保存的帳戶金鑰已損毀。請從另一台電腦重新加入你的帳戶，或建立新金鑰。</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ 是符號連結，Quorvel 在同步資料夾中不會跟隨連結。</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ 屬於另一位使用者。</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ 已不存在，且無法重新建立。</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>無法開啟 %@。</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Quorvel 的檔案 %@ 所在位置是一個符號連結或資料夾；該檔案的內容不會共享。</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>Quorvel 無法寫入 %@。</translation>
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
        <translation>同步僅部分正常。%@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>同步已關閉。%@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>同步資料夾中還沒有此配對碼的加入邀請：最多等待一分鐘，等待另一台電腦的邀請送達…</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>請在 10 分鐘內在另一台電腦上輸入此代碼（quorvel --join-account -，或「設定」中「遠端與同步」裡的「加入另一台電腦…」）。它只能使用一次；此指令會一直等待，直到有電腦用它加入。</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>一台電腦已透過此代碼加入帳戶。此代碼已失效。</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>配對碼未被使用就已過期，現已失效。</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>配對碼已撤回，現已失效。</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>一次性代碼：請在 10 分鐘內在你的另一台電腦上輸入，使其加入此帳戶。</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>請在 10 分鐘內在另一台電腦上輸入。它只能使用一次。</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>正在同步資料夾中尋找另一台電腦的邀請…</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>此配對碼已過期：代碼的有效期為 10 分鐘。請在另一台電腦上顯示新的代碼。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>無法使用同步資料夾 %@：無法建立或寫入該資料夾。請選擇其他資料夾（設定，遠端與同步），然後重新顯示代碼。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>無法使用同步資料夾 %@：無法建立或寫入該資料夾。請選擇其他資料夾（設定，遠端與同步），然後重新加入。這台電腦保留其原有金鑰。</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>同步資料夾中沒有可用此配對碼開啟的加入邀請。代碼只能使用一次，有效期 10 分鐘：請在另一台電腦上顯示新的代碼，並確認兩台電腦使用同一個同步資料夾。</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>此配對碼已被使用：代碼只能使用一次。請在另一台電腦上顯示新的代碼。</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>無法在同步資料夾中將配對碼標記為已使用，因此這台電腦未加入。這台電腦保留其原有金鑰。</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>安裝 %@ 以辨識圖片中的文字。</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>安裝 %@ 以辨識圖片中的 QR 碼與條碼。</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>安裝 %@ 以將圖片儲存為 HEIC、AVIF、WebP 或 JPEG。</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>安裝 %@ 以錄製螢幕。</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>安裝 %@ 以開啟、修剪並儲存錄製內容。</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>安裝 %@ 以在編輯器中播放錄製內容。</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>安裝 %@ 以壓縮和轉換影片。</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>安裝 %@ 以檢視你的照片和影片。</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>安裝 %@ 以查看透過 USB 連接的手機和平板電腦。</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>安裝 %@ 以清理你的聯絡人。</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>未安裝套件 %@。</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>無法錄製此螢幕</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>儲存您的編輯？</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>關閉工作室將放棄這些編輯。</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>無法錄製螢幕 %@：視窗系統未列出可錄製的顯示器。</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>無法錄製螢幕 %@：視窗系統列出的顯示器中，沒有一個與其名稱或位置和大小相符（列出的是 %@）。</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>這部電腦上沒有執行聲音伺服器。</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>無法錄製麥克風：%@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>無法錄製系統音訊：%@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>無法錄製麥克風：未連接麥克風。</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>無法列出顯示器：%@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>錄製已復原</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>Quorvel 在錄製時結束了。已錄製的內容儲存為 %@。</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>Quorvel 在錄製時結束了。錄製內容已儲存為 %@。</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>桌面圖示已隱藏</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>中性深色桌布已啟用</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>通知已暫停</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>通訊應用程式已隱藏</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>此桌面上沒有任何項目能為簡報而變更。</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>Linux 自身能很好地管理記憶體——此操作主要是將快取的檔案移出記憶體，並改變系統監視器顯示的數字，而不會提升實際效能。</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>記憶體清理已完成</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>清理前後都無法讀取可用記憶體，因此不知道釋放了多少。</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>記憶體清理已完成；無法測量釋放了多少</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>可用記憶體：之前 %@，之後 %@（多出 %@）。</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>已釋放 %@：現在可用記憶體 %@</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>未釋放任何記憶體</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>可用記憶體：之前 %@，之後 %@。此次清理沒有為系統騰出更多空間。</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>未釋放任何記憶體：可用 %@</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>截圖檔案格式</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>Quorvel 儲存截圖所用的格式。</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>重新啟動同步</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>已重新啟動 %@</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ 未以使用者服務執行</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>無法重新啟動 %@</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>顯示隱藏檔案</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>在每個檔案管理員視窗和檔案選擇器中顯示以點開頭的檔案。</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>位置列中顯示完整路徑</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>在檔案管理員的位置列中以文字顯示目前資料夾的完整路徑。</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>移除自動隱藏延遲</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>指標到達螢幕邊緣時立即顯示 Dock。</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>加快 Dock 動畫</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>將 Dock 的顯示與隱藏動畫從 0.2 秒縮短為俐落的 0.1 秒。</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>停用視窗邊框</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>在 GNOME 截圖的視窗擷取中去除視窗邊框及其陰影。</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>此桌面沒有這些調整所變更的任何設定：它們屬於 GNOME 及以其為基礎的桌面。</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice（低優先權）</translation>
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
        <translation>公共網路隱身防護</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>依網路統計的用量</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@：至少 %@，在 %@ 個項目後停止</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>未回報電源</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>在一個資料夾中檢查 %@ 個項目後停止：可能遺漏更大的檔案</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>電池健康與 80% 充電提醒</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>即時顯示 CPU、記憶體、磁碟和網路數據，背景零消耗。</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>在一個資料夾中檢查 %@ 個項目後停止：可能遺漏更多重複項目</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>所有處理器的 %@%</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>%@ 個應用程式目前已暫停。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>「%@」沒有回應。</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>佔用 %@ 記憶體。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>「%@」正在背景為檔案建立索引（%@）。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>「%@」同步檔案時佔用 %@。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@（%@ 個程序）正在使用 %@，使處理器升溫至 %@°C。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@（%@）正在讓風扇加速並使處理器升溫至 %@°C。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@（%@ 個程序）正在使用 %@，使 CPU 溫度達到危險水準。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@（%@）正在讓風扇加速，使 CPU 溫度達到危險水準。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@（%@ 個程序）正在使用 %@，使 CPU 溫度達到偏高水準。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@（%@）正在讓風扇加速，使 CPU 溫度達到偏高水準。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@（%@ 個程序）正在使用 %@。</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ 正在使用 %@。</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>處理器所有核心的使用率為 %@%。</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ 佔用了 %@ 記憶體，造成記憶體壓力。</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@（%@ 個分頁／程序）正在使用 %@ 記憶體。</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@（%@ 個子程序）正在使用 %@ 記憶體。</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>記憶體用滿時，%@ 會置換到磁碟，降低回應速度。</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ 正在大量消耗電池電量。</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>設定方案…</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>這台電腦沒有行動寬頻</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>在你設定方案之前，不會追蹤任何方案。如果你分享手機的網路或使用其他按流量計費的連線，可以手動設定其方案。</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>透過藍牙讀取的電量</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>開啟的視窗和系統匣已經切換；桌面小工具會在下次啟動時切換。</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜尋結果</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>顯示詳細資訊</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>隱藏詳細資訊</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>無法啟動影片寫入程式：%@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>影片寫入程式在建立影片前就已結束。</translation>
    </message>
</context>
</TS>
