<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>System Default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>%@ に保存しました</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>スクリーンショットを表示できません</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>フォルダー %@ に書き込めません。</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>%@ を画像として読み込めませんでした。</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>画面に固定しました</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>アクティブなフローティング参照ウィンドウ (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>常に最前面のフローティング参照</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>固定できませんでした</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ はこのコンピューターで読み込める動画ではありません</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>フォルダー %@ を作成できません。</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>完全に破棄するファイルまたはフォルダーを選択してください。ゴミ箱を経由せず、元に戻せません。</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>シュレッダーにかける項目を選択</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>Quorvel がスクリーンショットを保存する場所を選択してください。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV をエクスポート</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>強制終了</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>そのプログラムで保存していない作業は失われる可能性があります。</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>カメラとマイクの監視を有効化</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>カメラ/マイクの起動を監視中</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>カメラとマイクの監視を無効化</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>監視を停止しました</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>別の Quorvel が実行中で、終了しませんでした: %@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>プロセス %@ がロックを保持していますが、どのプロセスかを示していません</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>プロセス %@ がロックを保持していますが、このユーザーが実行したこのプログラムではありません</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>プロセス %@ を終了できませんでした</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>プロセス %@ が終了しませんでした</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>システムデータ (その他のストレージ) の X 線分析と徹底回収</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>ディスクマップ</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>ディスク上の最大ファイル</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>画面をロックできませんでした</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>このセッションではキーボードをロックできません</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>Bluetooth バッテリー</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@%</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>バッテリー残量を報告するペアリング済み Bluetooth デバイスはありません</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>QR コード / バーコードを検出しました</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>シンボル体系: %@

ペイロード:
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>ペイロードをコピー</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>キャンバスと背景フレーム</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>グラデーションのプリセット</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>角の半径</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>スタジオ風ドロップシャドウ</translation>
    </message>
    <message>
        <source>%lld px</source>
        <translation>%lld px</translation>
    </message>
    <message>
        <source>%lld px (%lld × %lld)</source>
        <translation>%lld px (%lld × %lld)</translation>
    </message>
    <message>
        <source>Show in the File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>ピンに適用</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>画面に固定</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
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
        <translation>%@ として保存しました</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>注釈をアクティブな固定スクリーンショットに直接適用 (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>フローティングウィンドウとして固定 (Ctrl+T)</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>画像をクリップボードにコピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>保存 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>図形を塗りつぶす</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>クリックで HEX をコピー</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>次の番号: %lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>ドラッグしてキャンバス上のメモを移動</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>メモのテキストを編集</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>フォントを小さく</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>フォントを大きく</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>メモを複製</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>メモを削除 (Delete)</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>注釈テキストを入力…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>メモを変更</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>この位置にメモを追加</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>保存 (↵)</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>メモを追加 (↵)</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>選択 / 移動</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>角丸四角形</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>楕円 / 円</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>ベクター矢印</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>なめらかなペン</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>半透明の蛍光ペン</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>ステップ番号 (1, 2, 3...)</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>テキストメモ / 吹き出し</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>ガウスぼかし</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>円形ルーペ</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>2D ピクセル距離定規</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>カラースポイト</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>ワンクリック AI で機密データを自動墨消し</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>ワンクリック OCR テキスト抽出</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>QR コード / バーコードを読み取る</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>キャンバスと背景フレームで美しく</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>時計回りに 90° 回転 (Ctrl+R)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>やり直す (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>すべての注釈を消去</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>ここでは画面から色を取得できません</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>コードスニペット</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>Markdown メモ</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>クリップボードのテキスト</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>25% に縮小</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>50% に縮小</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>75% に縮小</translation>
    </message>
    <message>
        <source>Original Size (100%)</source>
        <translation>元のサイズ (100%)</translation>
    </message>
    <message>
        <source>Enlarge to 125%</source>
        <translation>125% に拡大</translation>
    </message>
    <message>
        <source>Enlarge to 150%</source>
        <translation>150% に拡大</translation>
    </message>
    <message>
        <source>Enlarge to 200%</source>
        <translation>200% に拡大</translation>
    </message>
    <message>
        <source>Enlarge to 300%</source>
        <translation>300% に拡大</translation>
    </message>
    <message>
        <source>Enlarge to 500%</source>
        <translation>500% に拡大</translation>
    </message>
    <message>
        <source>Solid (100%) [Key 0]</source>
        <translation>不透明 (100%) [キー 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80% [キー 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60% [キー 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40% [キー 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20% [キー 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>ピンを閉じる (ダブルクリック / Esc)</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>スタジオで編集 / 注釈 (Space / Ctrl+E)</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>フルサイズに展開</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>ピル型に折りたたむ (C)</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>拡大率のプリセット</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>不透明度のプリセット</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>時計回りに 90° 回転 (R)</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>反時計回りに 90° 回転 (Shift+R)</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>左右反転 (H)</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>上下反転 (V)</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>変形をリセット</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>テキストを抽出 (OCR)</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>画像をコピー (Ctrl+C)</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>クリック透過を無効化</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>クリック透過を有効化 (Alt を押し続ける)</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>すべてのピンを閉じる</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>すべてのピンを閉じますか？</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>固定した画像は、ピンを閉じるとどこにも残りません。</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>すべて閉じる</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>閉じない</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>ここではピンでクリックを透過できません。</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>固定したスクリーンショット</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>固定中 (%lld×%lld)</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>ピンを縮小 (ズームアウト)</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>ピンを拡大 (ズームイン)</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>元のサイズ 100% に戻す</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>不透明度と透過 (%lld%)</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>クリック透過オン (操作するには Alt を押し続ける)</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>クリック透過を切り替え</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>ピンを閉じる (Esc / ダブルクリック)</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>ピンを展開</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>ピンを閉じる</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>ズーム: %lld%</translation>
    </message>
    <message>
        <source>Size: %lld%</source>
        <translation>サイズ: %lld%</translation>
    </message>
    <message>
        <source>Opacity: %lld%</source>
        <translation>不透明度: %lld%</translation>
    </message>
    <message>
        <source>Transforms Reset</source>
        <translation>変形をリセットしました</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>クリック透過オン · 操作するには Alt を押し続ける</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>クリック透過オフ</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>ピンを更新しました！</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>画像をコピーしました！</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>画像を処理できませんでした</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>OCR テキストをコピーしました！</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>テキストが見つかりません</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel — 固定スクリーンショットを編集</translation>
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
        <translation>録画を移動できませんでした</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>ログアウトするまで %@ に残ります: %@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>保存先のフォルダーがありません</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>録画を圧縮しました</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>録画を保存しました</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>ドラッグして録画範囲を選択</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>Esc でキャンセル</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>録画のプレビューを読み込み中…</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>トリム:</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>録画をファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>GIF としてエクスポート</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>動画を保存 (MP4)…</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>動画を読み込めませんでした: %@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>録画ファイルが短すぎるか、動画フレームが含まれていません。</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>音声あり</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>開始: %@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>終了: %@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>クリップボードにコピーしました！📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>「%@」をゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>ゴミ箱から元に戻せます。</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>%@ をゴミ箱に移動できませんでした: %@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>別の名前を選択してください。その名前は録画そのものです。</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>録画をエクスポート中… %@%</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>%@ を保存し、フォルダーに表示しました！📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>トリム範囲をエクスポートできませんでした</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>エクスポートはキャンセルされました。</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel — 画面と音声の録画エディター</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>マイク: %@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>停止してエディターで開く</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>録画を再開</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>録画を一時停止</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>画像のピクセルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>回転できませんでした</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>時計回りに 90° 回転しました</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>%@ を取得してコピーしました</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>%@ をコピーしました！</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>メモを削除しました</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>メモを更新しました</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>クリップボードにコピーしました！</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>編集内容を破棄しますか？</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>「%@」への編集は保存されていません。</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>新しい画像を開くと、編集内容は破棄されます。</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>編集内容を破棄</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>編集を続ける</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel — スクリーンショットスタジオ</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>固定した画像</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>テキストを読み取り中…</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>スクリーンショットを置き換えますか？</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>「%@」を編集した画像で置き換えますか？</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>元の画像は元に戻せません。この編集で以降に保存する際は、確認なしで置き換えます。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>保存できませんでした: %@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@ (フォルダー %@)</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>保存用の画像をレンダリングできませんでした</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>ここでは圧縮保存を利用できません。</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>PNG をエンコードできませんでした</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>画像をクリップボードにコピーしました！</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>画面に固定しました！</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>固定した画像を更新しました！</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>読み込み中に画像が変更されたため、何も隠されていません。もう一度墨消ししてください。</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>%lld 箇所の機密領域を墨消ししました。保存またはコピーするまで、ファイルとクリップボードには元の画像が残ります。</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>テキストを抽出してクリップボードにコピーしました！</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>ブラウザーのプライバシークリーナー</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>履歴、Cookie、キャッシュを消去します — ゴミ箱なし、元に戻せません</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Safari の Cookie は「全期間」のみ対応しています — Cookie ストアに期間の区別がありません。</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>インストール済みのブラウザーを検出中…</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>対応するブラウザーが見つかりません (Chrome、Brave、Firefox)。</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>終了すると消去できます</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>履歴/Cookie/キャッシュ 約 %@</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>消去中…</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>%@: freed %@</source>
        <translation>%@: %@ を解放</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>クリーナーを完了できませんでした。</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>削除できるユーザーキャッシュと一時ファイル</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>ユーザーキャッシュ、ゴミ箱、一時ファイルをスキャン</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>スキャン中…</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>システムをスキャン</translation>
    </message>
    <message>
        <source>Cleaning…</source>
        <translation>クリーンアップ中…</translation>
    </message>
    <message>
        <source>Clean Junk</source>
        <translation>不要ファイルを削除</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation>このコンピューターでは利用できません</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>削除済みアプリの残骸が %@ 件見つかりました</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>削除したアプリケーションの残りファイルをスキャン</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>残骸をスキャン</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>残りファイルを削除</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>インストール済みのアプリケーションを読み込めなかったため、何も提示されません。</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>このコンピューターには削除済みアプリの残骸はありません。</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>対応するブラウザーが見つかりません</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ ブラウザーのセッションとキャッシュに関する警告</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>Google や Web ブラウザーの残骸を削除すると、アクティブなブラウザーセッションが終了し、開いているタブが閉じられ、アカウント (Google、YouTube など) からサインアウトされる場合があります。</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>キャンセル (推奨)</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>クリーンアップを続行</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>完全にシュレッド</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>何も選択されていません</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>%2$@ (%3$@) の %1$@ を完全に消去します。ゴミ箱は使用せず、元に戻せません。</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>このブラウザー</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>Cookie を消去すると、そのサイトからサインアウトされます。</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>%@ のデータを消去しますか？</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>%@ を消去</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>%@ (PID %@) を終了しますか？</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>%@ に終了を要求し、少し経ってもまだ実行中なら強制的に停止します。保存されていない作業は失われ、実行中だったビルドは最初からやり直しになります。</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>サイズ不明</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>%4$@ にある%1$@「%2$@」(%3$@) をゴミ箱に移動します。これを使用するプログラムからは見つからなくなりますが、ゴミ箱から元に戻せます。</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>%2$@ の%1$@権限を取り消しますか？</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>このアプリ</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>デスクトップの権限ストアが保持している回答を消去します — プライバシー設定と同じ操作です。次に必要になったとき、アプリは再度%@アクセスを要求します。</translation>
    </message>
    <message>
        <source>this</source>
        <translation>この</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>残りファイルをゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ はゴミ箱に移動せず、完全に削除されます。必要なものはツールが再度ダウンロードします。</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>開発キャッシュを削除しますか？</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>インストールしたものがもう必要としていない以下の formula を Homebrew がアンインストールします:</translation>
    </message>
    <message>
        <source>Remove Orphan Formulae?</source>
        <translation>不要な formula を削除しますか？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>システムの不要ファイル</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>アプリが自動で再作成する安全なキャッシュ、使われていない一時ファイル、ゴミ箱の項目。</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>アプリが自動的に再生成する領域を解放します: ~/.cache 内のアプリケーションキャッシュ、使われていない一時ファイル、ゴミ箱。ここにユーザー固有のデータは含まれません。</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>写真と動画のクリーナー</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>重複、ぶれた写真、大きな動画をデバイス上でスキャン (ゴミ箱に移動)。</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>画像フォルダー内の類似写真、ぶれた写真や暗い写真、古いスクリーンショット、大きな動画をデバイス上でスキャンします。選択した項目はゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>連絡先クリーナー</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>重複した電話番号や名前、空の連絡先を見つけて統合します。</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>重複した電話番号、重複した名前、空の連絡先を 100% デバイス上でスキャンします。安全に統合または削除できます。</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>アプリのアンインストーラー</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>アプリを、隠れた設定・データ・キャッシュのフォルダーごと削除します。</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>アプリケーション ID をもとに、~/.config、~/.local/share、~/.cache、Flatpak や snap のフォルダーにあるアプリの設定とデータを見つけます。アプリを削除しても残骸が残りません。</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>残骸ハンター</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>削除済みアプリがホームフォルダーに残したファイルを片付けます。</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>~/.cache、~/.var/app、~/snap にある、削除済みアプリの残りファイルを見つけます。インストール中のものに属するファイルには一切触れず、削除したものはゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>開発者向けクリーンアップ</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>パッケージマネージャーとビルドのキャッシュを回収 (npm、Cargo、Gradle、pip など)。</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>開発ツールのキャッシュをワンクリックで削除: npm、Yarn、Cargo、Gradle、Maven、pip、Go (このコンピューターにあるもの)。</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>安全なファイルシュレッダー</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>選択したファイルをゴミ箱を経由せずに完全に上書きします (元に戻せません)。</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>ファイルのバイトを複数回上書きしてから削除し、ゴミ箱を一切経由しません。通常の削除と異なり、元に戻すことも復元することもできません — 復元されたくないファイルにのみ使用してください。</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>ブラウザーの履歴、Cookie、キャッシュを消去します (アクティブなセッションからサインアウトされます)。</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>Chrome、Brave、Firefox の閲覧履歴、Cookie、キャッシュをワンクリックで消去します。アクティブなセッションからサインアウトし、開いているタブを閉じます — ゴミ箱は使用せず、元に戻せません。</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>システム拡張機能</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>サムネイラーとオーディオプラグイン (VST、VST3、LV2、CLAP) を確認または削除します。</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>通常のアプリケーション一覧に表示されない、インストール済みのアドオン — ファイルのサムネイラーと VST、VST3、LV2、CLAP オーディオプラグイン — を一覧表示して削除します。システムのパッケージが提供するものは表示されますが、削除されません。</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>システムデータベースの再構築</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>デスクトップとファイル形式のデータベース、検索インデックス、フォントと DNS のキャッシュを再構築します。</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>データベースの再構築: デスクトップエントリーとファイル形式を再登録して重複した「アプリケーションで開く」の項目を修正し、デスクトップの検索インデックスをリセットし、フォントキャッシュを削除し、このコンピューターにある場合は DNS リゾルバーのキャッシュを消去します。一部の処理には管理者の認証が必要です。</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>隠しデスクトップ設定</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>元に戻せる、ファイルマネージャーとデスクトップの隠し設定。</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>デスクトップの設定に表示されない隠し設定を、シンプルで元に戻せるスイッチとして表示します (このデスクトップにある場合)。</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>アプリの権限監査</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>サンドボックス化されたアプリのカメラ、マイク、画面、位置情報へのアクセスを確認・取り消します。</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>デスクトップの権限ストアから、どのサンドボックス化 (Flatpak) アプリがカメラ、マイク、画面共有、位置情報を使用できるかを表示します。取り消すと、デスクトップ自身の設定と同様に保存された回答が消去されます。サンドボックス外でインストールされたアプリはシステムによって制限されません。</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>起動とログイン項目</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>ログイン時に起動する自動起動エントリーとバックグラウンドサービスを管理します。</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>ログイン時または起動時に自動的に開始する自動起動エントリーと systemd サービスを一覧表示します。ディストリビューションのサービスには触れずに、自分のエントリーを安全に無効化したりゴミ箱に移動したりできます。</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Homebrew の更新と不要パッケージ</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>古い Homebrew の formula/cask を更新し、使われていない不要な依存関係を削除します。</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>自動更新による停止を引き起こさずに、古い Homebrew の formula と cask、使われていない不要な依存関係 (brew autoremove --dry-run) を確認します。</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>コンパイラーとインデクサーの監視</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>暴走した clang、clangd、swift-frontend のプロセスを凍結または終了します。</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>メモリを大量に使うコンパイラーやインデクサーのプロセス (clang、clangd、swift-frontend、swift) を監視し、暴走したタスクを凍結または終了できます。シミュレーターは Linux では利用できません。</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>コンパイラー</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>クリーンアップ</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>開発者</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>システムとセキュリティ</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>アンインストーラー</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>残骸</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>シュレッダー</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>拡張機能</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>隠し設定</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>%@ を %@ に更新しました。</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>%@ を更新できませんでした。</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>古い Homebrew パッケージをすべて更新しました。</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>一部のパッケージを更新できませんでした。</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>使われていない Homebrew の不要な依存関係を削除しました。</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>不要な依存関係を削除できませんでした。</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>Homebrew がインストールされていません</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>バックグラウンドで実行中</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>不要パッケージの一覧が変わったため、何も削除されていません。新しい一覧を表示します。</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>何も削除されませんでした</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>削除済み: %@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>リセットで回収: %@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>アンインストール済み: %@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>回収済み: %@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>取り消し済み: %@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>%@ の残りファイルをゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>%@ がホームフォルダーに以下の項目を残しています:</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>%@ の設定ページを開けませんでした。</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>このデスクトップにはアプリケーション権限の設定ページがないか、開けませんでした。</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>%@ にシグナルを送れませんでした</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>%@ を再開しました</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>%@ を凍結しました</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>%@ (PID %@) を終了しました</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>%@ を終了できませんでした</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>クリーナーとアンインストーラー</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>システムデータ (その他のストレージ) の X 線分析…</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>ディスク上の最大ファイル…</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>重複ファイルを検索…</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>アドレス帳を利用できません</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>重複した連絡先と空の連絡先のクリーナー</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>連絡先クリーナーはデスクトップの連絡先サービスである Evolution Data Server のアドレス帳を読み込みますが、このコンピューターでは応答がありませんでした。</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>このコンピューター上の重複した電話番号、重複した名前、空の連絡先を見つけます。データが外部に送られることはありません。</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>アドレス帳をスキャン中…</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>重複や空のカードはありません</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>連絡先はきれいな状態です。</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>重複グループ</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>空の連絡先 (%@)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>空の連絡先 %@ 件を削除</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>電話番号やメールアドレスがありません</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>重複グループ %@ 件 · 空 %@ 件</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>空の連絡先 %@ 件を削除しますか？</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>以下のカードには電話番号もメールアドレスもないため、アドレス帳から削除されます:</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>先に vCard のバックアップを %@ に書き出します。</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>以下のカードが 1 件になります:</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>1 件のカードに他のカードのすべての番号、住所、メモが引き継がれ、他のカードは削除されます。先にすべてのカードの vCard バックアップを %@ に書き出します。</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>削除できませんでした: %@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>空の連絡先 %@ 件を削除しました。</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>統合が完了しませんでした: %@ 両方のカードがアドレス帳に残っています。</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>統合できませんでした: %@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>重複した連絡先 %@ 件を統合しました。</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>パッケージマネージャーと Homebrew のダウンロードキャッシュ</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>npm、Cargo、Gradle などのツールのキャッシュを削除</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>開発キャッシュをスキャン</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>開発キャッシュを削除</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>重複ファイルをゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>各ファイルを 1 つずつ残し、重複したコピー %@ 個 (%@) をゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>ファイルサイズでグループ化中</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>部分ハッシュを比較中</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>完全ハッシュを比較中</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>ハードリンクを確認中</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>重複ファイルの検索</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>ドキュメント、ダウンロード、デスクトップ、ビデオ、画像、音楽にあるバイト単位で同一の重複ファイル</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>重複ファイルを再スキャン</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>ホームフォルダー内のバイト単位で同一のファイルがここに表示されます。</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@ (%@ / %@)</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>サイズでグループ化し、ハッシュを計算して、ハードリンクを確認中…</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>重複ファイルはありません</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>スキャンの準備完了</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>スキャン後に変更されたため、そのまま残しました: %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ 個のコピー</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>ハードリンク済み</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>%@ を回収</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>ゴミ箱へ</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>%@ 個のプラグイン</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>プラグインとサムネイラー</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>サムネイラー、VST、VST3、LV2、CLAP プラグイン</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>ユーザーとシステムにインストールされたプラグインを確認</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>プラグインをスキャン</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>プラグインやサムネイラーは見つかりません</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>%@ をゴミ箱に移動</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>Homebrew のパッケージと依存関係はすべて最新です。</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>古い formula/cask と使われていない依存関係を確認</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>古いもの %@ 件 · 不要な formula %@ 件</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>すべて更新 (%@)</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>Homebrew が時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>%@ 件の残りファイルが見つかりました</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>データベースの再構築</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>デスクトップが保持しているアプリケーション、ファイル、フォント、ホスト名の情報をワンクリックで再構築します。鍵アイコンの付いたタスクでは管理者の認証を求められます。</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>システムが管理者の認証を求めます</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>ブラウザー/機密</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>現在このプログラムは権限を読み込めません。</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>これらの権限を持つサンドボックス化されたアプリはありません。サンドボックス外のアプリはシステムによって制限されないため、一覧には表示されません。</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>%@ 個のアプリをスキャンしました</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>アクセス権のあるアプリ %@ 個</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>カメラ、マイク、画面録画など</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>機密データにアクセスできるアプリを確認</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>すべてのアプリを表示中</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>すべてのアプリを表示</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>これらの権限を持つアプリだけでなく、持たないインストール済みアプリも一覧に表示します。</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>現在確認できない権限があります</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>デスクトップの権限ストアが応答しなかったため、サンドボックス化されたアプリに許可された内容を読み込めません。それらの権限には疑問符が付いています。</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>デスクトップの設定で確認</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · 未インストール</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>サンドボックスなし: 制限なし</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>%@ へのアクセスを取り消す</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@: 現在確認できません</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@: アクセスなし</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>オフラインの写真と動画のクリーナー</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>このコンピューターの画像フォルダーとビデオフォルダーから、似た写真、ぶれた写真や暗い写真、古いスクリーンショット、大きな動画をスキャンします。データがこのコンピューターの外に出ることはなく、削除したものはゴミ箱に移動します。</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>読み込める画像フォルダーやビデオフォルダーがありません</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>このアカウントには画像フォルダーもビデオフォルダーもありません。</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>以下のフォルダーはいずれも存在しないか、読み込めません:</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>写真ライブラリを開けませんでした</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>写真クリーナーが使用する画像と動画のライブラリがこのコンピューターにありません。</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>このコンピューターの写真を分析中…</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>何もありません</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>%@ に削除できる項目はありません。</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>Live Photo %@ 件を静止画に変換 (%@ 節約)</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>似ている写真 (こちらは残ります)</translation>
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
        <translation>· ビデオトラック</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>HEVC で再エンコードします。小さいコピーが再生できたら元のファイルはゴミ箱に移動します</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>写真デッキを読み込み中…</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>マークした写真 %@ 枚をゴミ箱に移動</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>写真と動画のスキャン</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>このコンピューター上 · ゴミ箱に移動</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>類似 %@ · ぶれ/暗い %@ · Live %@ · 大きな動画 %@</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · 左にスワイプで削除、右で残す</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>過去の同じ日の写真は見つかりません。</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>スワイプできる写真はありません。</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>スキャンを完了できませんでした: %@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>HEVC で圧縮しました — %@ 節約しました。</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>圧縮をキャンセルしました。動画は元のままです。</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>変換できませんでした: %@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>Live Photo %@ 件を静止画に変換しました — %@ 節約しました。</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>クリーンアップがキャンセルされたか失敗しました: %@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>削除がキャンセルされたか失敗しました。</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>チェックした以下の写真と動画を、画像フォルダーとビデオフォルダーからゴミ箱に移動します (合計 %@):</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>ゴミ箱を空にするまでは、ゴミ箱から復元できます。</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>Live Photo %@ 件を静止画に変換しますか？</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>チェックした各 Live Photo の動画部分 (合計 %@) をゴミ箱に移動します。写真はそのまま残ります。</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>動画をゴミ箱に移動</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>スマートスキャン</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>スワイプ</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>今日の思い出</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>残す</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>このセクションについて</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>完全な破棄を有効にするには SHRED と入力してください</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>ファイルを完全に破棄します — ゴミ箱を一切経由しません</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>ファイル…</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>フォルダー…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>計測中…</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>一覧から削除</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>上書きパターン</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>シュレッド中…</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>%@ 件を上書きして削除しました。%@ 件は失敗しました。</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>通常のファイルではありません — シュレッドを拒否しました</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>このファイルには他のハードリンクがあります — シュレッドを拒否しました</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>エントリーをスキャン</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>ログイン時に起動するものを確認して切り替え</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>%@ 件の起動項目</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>ログインエントリーとサービスのうち %@ 件が有効</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>サードパーティーの起動エントリーやサービスは見つかりません。</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>システムを表示</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>ファイルマネージャーで表示 (%@)</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>この起動エントリーをゴミ箱に移動</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>デスクトップまたはこのプログラムの一部</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>管理者権限が必要です</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>%@ を有効にしました</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>%@ を無効にしました</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>%@ をオンにできませんでした。</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>%@ をオフにできませんでした。</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>%@ をゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>起動エントリー %@ (%@) をゴミ箱に移動すると、ログイン時に起動しなくなります。ゴミ箱から元に戻せます。</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>%@ をゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>削除するものはありません</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>ブラウザーのメモリと電力の調整</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>リスクなし</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>各ブラウザーで、非アクティブなタブのメモリを素早く解放する設定 (最大) とバッテリーセーバーの自動化を有効にするための、ワンクリックで設定画面を開くガイドです。</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>メモリセーバー ➔ 「最大」を選択 (アイドル状態のタブのメモリを素早く解放)</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>省エネモード ➔ 「電源に接続されていないときにオンにする」</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>ページのプリロード ➔ 「オフ」にしてバッテリーと通信量を節約</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>隠しカスタマイズパネル</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>デスクトップ自身の設定に表示されない、ファイルマネージャー、パネル、スクリーンショットの設定。</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>ホームフォルダー内の関連ファイルを検索中…</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>関連ファイル</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>実行中のプロセスを検出しました</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>アプリケーションが実行中です。何かを削除する前に終了を要求します。</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>プロセスを終了</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>リセット中…</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>アプリをリセット</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>アンインストール中…</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>徹底アンインストーラー</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>インストール済みのアプリを検索…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>アーキテクチャ</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>すべてのアーキテクチャ</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>すべてのソース</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用状況</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>アプリケーションを一覧表示中… これまでに %@ 件</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>アプリケーションを一覧表示中…</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>アプリケーションを一覧表示できませんでした</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>一致するアプリはありません</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>%@ をリセットしますか？</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>%@ の以下の項目をゴミ箱に移動します。アプリケーションはインストールされたままです:</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>以下の項目をゴミ箱に移動します:</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>残っています: ゴミ箱に移動できませんでした</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>%@ を強制終了しますか？</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>%@ は要求しても終了しませんでした。強制終了すると、保存されていない内容は失われます。</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>強制終了</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>アクティブなツール %@ 個 • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>シミュレーターは Linux では利用できません</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>コンパイラーと言語サーバーのプロセス (%@)</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>実行中のコンパイラーや言語サーバーはありません</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>メモリ大</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>凍結中</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>PID %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Pinned ★</source>
        <translation>ピン留め ★</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>まだ何もコピーされていません</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>「%@」に一致するエントリーはありません</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>機密情報フィルター 有効</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>ピン留めしたものも含めて %@ を削除しますか？元に戻せません。</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>%@ を削除しますか？ピン留めしたエントリーは残ります。元に戻せません。</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>%@ を削除しますか？元に戻せません。</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>コンピューター上のどこでも、テキスト、リンク、コード、画像、ファイルをコピーしてください。</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>%@ を記録中</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>%@ を無視中</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>クリップボードを検索…</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>記録を再開しました</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>記録を一時停止しました</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>プレーンテキストモード オン</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>リッチな書式を保持</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>認証情報を隠す (•••)</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>認証情報を表示</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>クリップボード保管庫をすべて開く</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>クリップボードの監視を一時停止</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>クリップボードの監視を再開</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>プレーンテキストとして貼り付け (有効)</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>貼り付け時に書式を保持</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>認証情報のプレビューを表示</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>認証情報のプレビューを隠す (•••)</translation>
    </message>
    <message>
        <source>Unignore %@</source>
        <translation>%@ の無視を解除</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>%@ を無視</translation>
    </message>
    <message>
        <source>Exclude or include clipboard capture from %@</source>
        <translation>%@ からのクリップボード記録を除外または追加</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>消去するものはありません</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>ピン留めしていない履歴を消去しました</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>履歴を消去できませんでした</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>HEX をコピー</translation>
    </message>
    <message>
        <source>%@ × %@ pixels</source>
        <translation>%@ × %@ ピクセル</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを解除</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Clipboard Vault — Click to view clipboard history</source>
        <translation>クリップボード保管庫 — クリックしてクリップボードの履歴を表示</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>クリップボードの履歴を検索… (Ctrl+1–9 で貼り付け、Ctrl+P でピン留め)</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>検索を消去</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>%@ をコピーしました</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>貼り付け (Return)</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>項目を選択するとプレビューを表示します</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>エントリーは終了後に保持されません。</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>ピン留めしていないクリップボードの項目をすべて消去</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>ピン留めを解除 (Ctrl+P)</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>ピン留め (永久に保持、Ctrl+P)</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>履歴を消去しました</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>クリップボード保管庫</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>充電電力</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>放電電力</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>満充電 (100%) までの時間</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>満充電までの時間</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>バッテリーの状態</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>充放電回数</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>満充電容量</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>設計容量</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>電流</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>現在の充電量</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>電源アダプター</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>このデバイスにはバッテリーがありません</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>充電レベルを取得できません</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>省電力モード</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>状態の履歴</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>Wi-Fi と有線</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>モバイル通信</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>カラーテーマ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>グラフの種類</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>タイムラインの密度</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>カードのスパークラインに表示するバーの数。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>インターフェース</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>表示順</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>表示単位</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>パブリック IP を表示</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>パブリック IP はサードパーティーの照会サービス (%@) にリクエストを送信します — 既定ではオフで、この設定がオンのときだけ取得します。</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>更新頻度</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>このカードの表示値を更新する頻度を設定します — Quorvel がシステムを計測する頻度ではありません。</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>クラウド同期</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>%@ を設定</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>このカードの設定をデバイス間で同期します。</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>このコンピューターではクラウド同期を利用できません。</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>コア</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>ダッシュボードのカード</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>ドラッグして並べ替えます。カードをオフにすると、設定を保ったままダッシュボードタブから取り除かれます。</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>カードを並べ替え…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用済み</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>The volume&apos;s size is unavailable</source>
        <translation>ボリュームのサイズを取得できません</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>速度テストはすでに実行中です。</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>ダウンロード · %@ Mbps</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>アップロード · %@ Mbps</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>ネットワークを検出中…</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>%@ でテスト中…</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>このコンピューターでは速度テストを実行できません。</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>速度テストは完了前に停止されました。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>テスト…</translation>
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
        <translation>ネットワーク速度と遅延のテストをすぐに実行</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>速度テストに失敗しました: %@ クリックして再試行してください。</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>クリックしてコピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Kernel/unevictable</source>
        <translation>カーネル/退避不可</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>メモリ負荷</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>搭載メモリを取得できません</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>ローカル IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>パブリック IP</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>合計ダウンロード</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>合計アップロード</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>今日のダウンロード</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>今日のアップロード</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>照会中…</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>使用履歴…</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>ネットワークインターフェース…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 日間</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 日間</translation>
    </message>
    <message>
        <source>CPU Vitality</source>
        <translation>CPU の状態</translation>
    </message>
    <message>
        <source>Unknown processor</source>
        <translation>不明なプロセッサー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>危険</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>カーネル</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>ストレージとディスク</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>低温 • 最適</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>やや高温 • 普通</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>高温 • 深刻</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>スロットリング • 危険</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>低温</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>最適</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Serious</source>
        <translation>深刻</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU と温度</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>報告なし</translation>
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
        <translation>温度</translation>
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
        <translation>冷却</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>バッテリーなし</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>パック</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>AC バイパス</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>サイクル</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下り</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上り</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>ネットワークレーダー</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>%@ の詳細を開く</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>%@ アクティブ • 全プロセッサーの CPU</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>アクティブなリソースの動き • 上位のアプリ</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>メモリを解放</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>すべて再開</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>スマートインサイトエンジン</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>%@ 個のサブプロセス</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>%@ を凍結できませんでした</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>%@ を再開できませんでした</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>%@ を終了しました</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>%@ を終了できませんでした</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>メモリの解放は利用できません</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>メモリの解放が完了しました</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>メモリを解放できませんでした</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>モバイル通信事業者</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>通信事業者名</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Automatic (%@)</source>
        <translation>自動 (%@)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Data Plan Limit Reached</source>
        <translation>データプランの上限に達しました</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>この請求期間のモバイルデータプランを 100% 使用しました。</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>データプランの 80% を使用しました</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>この請求期間のモバイルデータ上限に近づいています。</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>データプランの設定</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>プランの容量</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>請求期間の開始日</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>モバイル通信の請求期間がリセットされる日。</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>通信事業者</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>その他…</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>モバイル通信接続時、データプランの速度テストにこの通信事業者名を表示します。自動では、モデムが報告する事業者を使用します。</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>80% で警告</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>100% で警告</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>ローカル通知のみ — 使用状況に関する情報がこのコンピューターの外に出ることはありません。</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>このペースでは、今日プランの上限を超える可能性があります。</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ / %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>データプラン</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>Quorvel の通知が無効になっています — プラン上限の通知を受け取るには設定で有効にしてください。</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>別の Quorvel がこのコンピューターのネットワーク使用量を記録しているため、ここでは記録されません。</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>今期</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>今期のモバイル通信の使用はありません</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>速度テストとセッションの履歴</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ は従量制の接続です。速度テストで約 %@ のデータを使用する可能性があり、プランの使用量に含まれます。</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>従量制のデータを使用しますか？</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>テストを実行</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>テストをキャンセルしました</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>速度テスト中に %@ が切断されたため、テストを停止しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>テスト中…</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>Cloudflare CDN でダウンロードとアップロードの速度をテスト</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>%@ でダウンロードとアップロードの速度をテスト</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>リアルタイムのネットワーク速度</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>モバイル通信事業者を選択</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>速度テスト</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>最近の速度テスト (保存)</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>クリックして詳細を表示</translation>
    </message>
    <message>
        <source>↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)</source>
        <translation>↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)</translation>
    </message>
    <message>
        <source>↓ %@ / ↑ %@ Mbps</source>
        <translation>↓ %@ / ↑ %@ Mbps</translation>
    </message>
    <message>
        <source>Connect an iPhone or iPad via USB to see its battery here.</source>
        <translation>iPhone または iPad を USB で接続すると、ここにバッテリーが表示されます。</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>続行するには、接続したデバイスで「信頼」をタップしてください。</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>デバイスとアクセサリー</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>接続中のデバイスをスキャンして更新</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>このカテゴリにデバイスはありません</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>デバイス間同期</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>同期フォルダーを通じて、コンピューターやデバイスのバッテリー残量を共有します。</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>有効 (%@ ごと)</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>%@ 件を追跡中</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>リモート同期 %@ 件</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>レポートには識別情報、バッテリーの状態、画面、カメラが記載されます — 中古デバイスの売買に便利です。履歴のエクスポートには、バッテリーの状態、充電セッション、日ごとのネットワーク使用量、最近のリアルタイムサンプルが含まれます。</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>シリアル番号を含める</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>デバイスレポート</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>すべての履歴をエクスポート (CSV)</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>保存先…</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>生成日時</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>識別情報</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>モデル番号</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>地域</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>OS ビルド</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>ピクセル密度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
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
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>グラフィックス</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>GPU コア</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>ネットワーク識別情報</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>ルーター</translation>
    </message>
    <message>
        <source>Wi-Fi BSSID</source>
        <translation>Wi-Fi BSSID</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth state is shown only if Quorvel already has Bluetooth access.</source>
        <translation>Bluetooth の状態は、Quorvel が Bluetooth へのアクセス権をすでに持っている場合にのみ表示されます。</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>%@ から同期 · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>%@ はまだ共有していません</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>負荷</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>有線</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>%@ free</source>
        <translation>空き %@</translation>
    </message>
    <message>
        <source>Overdrive Level: %@%</source>
        <translation>オーバードライブレベル: %@%</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ ピーク 1600 ニト</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 持続 1000 ニト</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ オーバードライブ有効</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>出荷時の設定</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>このディスプレイには利用できる HDR の余裕がありません。</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>外部ディスプレイはありません</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>USB-C、DisplayPort、HDMI で外部モニターを接続すると、ハードウェアの明るさとスピーカー音量を調整できます。</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>内蔵ディスプレイ</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>内蔵ディスプレイの明るさ</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>屋外での視認性を最大にするため、このディスプレイを標準の白より明るくします。</translation>
    </message>
    <message>
        <source>500 nits</source>
        <translation>500 ニト</translation>
    </message>
    <message>
        <source>1600 nits</source>
        <translation>1600 ニト</translation>
    </message>
    <message>
        <source>Asking the monitors…</source>
        <translation>モニターに問い合わせ中…</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>外部ディスプレイを再スキャン</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>外部ディスプレイ (%@)</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>外部モニターの音声ミュートを切り替え</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>スピーカー音量</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>DDC/CI ハードウェア</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>ソフトウェア減光</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>モニターが DDC/CI でバックライトを設定します。</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>このモニターは DDC/CI に応答しません。画面のガンマランプで映像を暗くしており、音量とミュートは操作できません。</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>画像と動画のライブラリを読み込めませんでした: %@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>アドレス帳を開けませんでした: %@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>アドレス帳を利用できません。</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ は別のバージョンのプログラムのものです。</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>ネットワークインターフェース</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>ネットマスク</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>ポート、プロセス、プロジェクトで絞り込み…</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>開発のみ</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>ローカルの開発サーバーとデータベースのみ表示</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>待ち受け中の TCP ポートを再スキャン</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>プロジェクトフォルダーを表示: %@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>%@ を開く</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>localhost の URL をコピー</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>PID %@ を終了してポート :%@ を解放</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>ステルス有効 • ネットワーク秘匿中</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>信頼されていない Wi-Fi を検出しました</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>標準の保護</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>有効化中…</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>ステルスシールド有効</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>ステルスシールド無効</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>シールドを有効化</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>ファイアウォールのステルス</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Linux では利用不可</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>ファイル共有のロック</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>画面共有のロック</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>公衆 Wi-Fi で自動ガード</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>自動ガード: 無効</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>信頼</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>許可リストと設定</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>ネットワーク速度計と遅延</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>テストに失敗しました: %@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>速度テストはまだありません</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>最新の結果</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>最近の速度テスト (直近 5 件)</translation>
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
        <translation>このコンピューターでは接続を読み込めません</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>ネットワークを使用しているプログラムはありません</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>開いているポートはありません</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>アクティブなポート %@ 個</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>現在のフィルターに一致するポートはありません。</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>このコンピューターでは待ち受けポートを読み込めません</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>待ち受けているものはありません</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>ポート %3$@ で待ち受けている「%1$@」(PID %2$@) を停止しますか？</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>%@ (:%@) を停止しました</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ は :%@ で待ち受けなくなりました</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>%@ を停止できません: 許可されていません</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>%@ はここからは停止されません</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>ネットワークと速度のレーダー</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>リアルタイムのスループットレーダー</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>インターフェースとアドレス</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>リアルタイムのプロセスレーダー</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>待ち受けポートとポートの強制終了</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>ダウンロード速度</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>アップロード速度</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>起動以降</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>パブリック: %@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>グラフを描くための履歴がまだ足りません</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>ネットワーク使用履歴</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>最近の速度テスト</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>RECENT NETWORK SESSIONS</source>
        <translation>最近のネットワークセッション</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV をエクスポート…</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>その名前のリンクを置き換えられませんでした。</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>CSV を保存できませんでした: %@</translation>
    </message>
    <message>
        <source>Test Details</source>
        <translation>テストの詳細</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>CONNECTION &amp; SERVER DETAILS</source>
        <translation>接続とサーバーの詳細</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>接続名</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>接続媒体</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>テストサーバー</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>結果をコピー</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>メール…</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>メールプログラムを開けませんでした。代わりに結果をコピーしてください。</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>ワンクリックテスト</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>新しいテストを実行</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>速度テストを開始</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>帯域幅と遅延をテスト中…</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>速度テストサーバー</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>Cloudflare の公開テストサーバーへのダウンロード速度、アップロード速度、Ping を測定します。</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>%@ へのダウンロード速度、アップロード速度、Ping を測定します。</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下り</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上り</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>ジッター</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>損失</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>Ch %@ (%@)</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>Ch %@ (%@) · %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>ジッター: %@ms</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· 損失: %@%</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>パケット損失</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>非常に良好</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>不良</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>Ping 遅延 %@ ms</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>速度テストの結果</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>%@ で Quorvel を使ってテスト</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>ネットワーク速度テスト</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>テストを開始</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>再テスト</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>テストに失敗しました — 接続を確認してください</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>Wi-Fi 名を入力…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>ステルスモード有効 • デバイス非表示</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>信頼されていないネットワークの自動ガード</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>公衆 Wi-Fi や不明な Wi-Fi では、ステルスファイアウォールを自動的に有効にします。</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>自動ガードとバックグラウンドのネットワーク確認は完全にオフです (CPU 0%)。</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>確認の間隔</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>信頼するネットワーク (許可リスト)</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>「%@」を信頼</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>信頼するネットワークはまだありません。不明な Wi-Fi ネットワークではステルスシールドが作動します。</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>セキュリティ監査ログ</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>ログを消去</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>セキュリティインシデントやネットワークの切り替えは記録されていません。</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Quorvel へようこそ</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>システムの健康状態、バッテリーケア、クリーナー、プライバシー</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>実際のハードウェア計測</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>CPU、メモリ、ディスク、実際のバッテリー劣化状態をリアルタイムに表示し、バックグラウンドでの電力消費はゼロです。</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>ゴミ箱優先の安全なクリーンアップ</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>ファイルはゴミ箱に移動するため、ゴミ箱を空にしない限り完全に失われることはありません。</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>テレメトリー 0%、100% デバイス上</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>アカウントもクラウド分析も不要で、すべてのデータはデバイスまたは同期フォルダーに保存されます。</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>スキップした場合: %@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>権限と透明性</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>すべての権限は任意です。それぞれで何ができるようになり、スキップするとどうなるかを正確に説明します。</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>健康状態、バッテリー、クリーナーの全基本ツール</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>スクリーンショットスタジオ、OCR、ピン HUD</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>クイックミラー、画面録画、クリップボード保管庫</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>概要の計測とスマートインサイト</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>システムクリーナーとプライバシーシールド</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>すっきりしたポップオーバーのため、追加のスタジオツールは非表示</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>ワークスペースを選択</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>Quorvel を最小限に保つか、すべての便利機能を有効にします。この設定は環境設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>ペアリングしたスマートフォンからこのコンピューターを操作します: スマートフォンの Quorvel アプリがローカルネットワーク経由でこのコンピューターに接続します。</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>基本モニター</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>すべてのツール</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>フルディスクアクセス</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>Linux にはありません: クリーナーはお使いのアカウントが読み取れるものを対象にします。</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>位置情報 (Wi-Fi 名のみ)</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>Linux ではこれがなくても Wi-Fi 名を表示します。GPS を読み取ることはありません。</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>カメラとマイク</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>クイックミラーとハードウェアのマイクミュートに使用します。Linux では、アカウントが「video」グループに属しているか、ログインセッションにデバイスが割り当てられていればカメラを使用できます。マイクはサウンドサーバーを経由します。</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>両方が使えるようになるまで、クイックミラーとマイクミュートは無効のままです。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>ドラッグによるウィンドウのスナップ配置とグローバルホットキーを有効にします。Linux では許可する必要はありませんが、ウィンドウマネージャーが EWMH 標準に従う X11 セッションが必要です。</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>ウィンドウスナップとグローバルショートカットは無効のままです。</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>Linux では不要</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>カメラが見つかりません</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>カメラへのアクセス権がありません</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>サウンドサーバーがありません</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>マイクが見つかりません</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>EWMH ウィンドウマネージャーがありません</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>Wayland では利用できません</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>X11 ディスプレイがありません</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>Quorvel を使い始める</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>で戻る</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>概要に戻る (Esc)</translation>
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
        <translation>非アクティブなメモリを解放</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>キーボード掃除モード</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>ディスプレイの明るさ</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>ウィンドウに切り離す</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>環境設定 (%@)</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>マイクのミュートを解除</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>マイクをミュート</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>プレゼンテーションモードを解除 (すべて復元)</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>ワンクリックでプレゼンテーションモードを有効化 (画面共有の準備)</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>非アクティブなメモリを解放中…</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>ミュートしましたが、まだ入力中です: %@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>マイクをミュートしました</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>マイク使用中</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>プレゼンテーションモード 有効</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>プレゼンテーションモード 無効 (復元済み)</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>利用できるディスプレイがありません — キーボードはロックされていません</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>システムとパフォーマンス</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>ストレージと NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>電源とバッテリーの状態</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>接続中のデバイス</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>モバイルデータプラン</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>デスクトップウィジェット</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>トグル</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>クリーナー</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>クイックトグル</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>アップデートをインストール…</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>Quorvel v%@ が利用可能です</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>劣化の傾向</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>バッテリーの状態のタイムライン</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>サイクル %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>記録を削除</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>この状態の記録を削除しますか？</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>このコンピューターと他のデバイスから完全に削除されます。</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>バッテリーの状態はまだ記録されていません</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>「現在の状態を記録」をクリックすると、バッテリーの状態、容量、充放電回数の最初のスナップショットを保存します。</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>%@ のバッテリーの状態の記録はありません。</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>現在の状態を記録</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>現在の状態: %@ · サイクル %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>バッテリーの記録はまだありません</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>サイクル</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>基準となる記録を作成しました。以降の記録から劣化曲線が作られます。</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>月ごとの概要を表示するためのデータがまだ足りません</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>平均の状態</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>目標に到達 (%@%)</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>残り: %@ (目標 %@% まで)</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>残り: %@ (満充電まで)</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>バッテリーの履歴</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>今すぐ記録</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>充電セッション</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>バッテリーの状態とサイクル</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>その他のデバイス</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>記録を保存できませんでした</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>バッテリーを記録できませんでした: %@。</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>このデバイス (%@)</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>すべてのデバイス</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>エコシステムの履歴</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>バッテリー情報</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>このコンピューターにはバッテリーがありません。</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>内蔵バッテリー</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>このハードウェアでは詳細なバッテリー診断を利用できません。</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>状態の割合</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>現在の容量</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>設定から入力</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>スマートフォンの分析ログ</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>接続中のアダプター</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>通知が届いていません</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>これらの通知はオンになっていますが、表示されません: このデスクトップの通知サービスが応答していないか、デスクトップで Quorvel の通知がオフになっています。</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>通知設定を開く</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>充電上限とバッテリー保護</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>充電上限の通知</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80% (最適)</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>充電目標</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>充電が %@% に達すると自動的に通知し、バッテリーの劣化を防いで寿命を最大限に延ばします。</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>充電履歴</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>現在の充電セッション</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>充電中...</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>接続済み、充電していません</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>経過時間: %@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>接続を外すと、このセッションが開始・終了時の残量と合計時間とともに記録されます。</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>時間: %@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>セッションを削除</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>この充電セッションを削除しますか？</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>充電セッションはまだ記録されていません</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>充電器を接続して外すたびに、各セッションが残量と時間とともに自動的にここに記録されます。</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>%@ の充電セッションはまだ記録されていません。</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>コンピューター情報</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@、カーネル %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>プロセッサー</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>CPU コア</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>システムの稼働時間</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>起動日時</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>バッテリーなし</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>Power: %@</source>
        <translation>電力: %@</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>同期済み</translation>
    </message>
    <message>
        <source>Last Recorded: %@</source>
        <translation>最終記録: %@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>同期したデバイス</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>OS</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>安全装置</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>充電器を外したら自動停止</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>画面がロックされたら自動停止</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>在席ガード (アイドル/離席を防止)</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>ドライブ維持 (外付け HDD/SSD のスリープを防止)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>終了時刻まで</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>to</source>
        <translation>〜</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>スマート自動トリガー</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>Wi-Fi ルール</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>外部ディスプレイの接続中</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>Wi-Fi の SSID を追加 (例: Office Wi-Fi)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>現在の Wi-Fi</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>現在接続中の Wi-Fi ネットワークを追加</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>アプリケーション名を入力 (例: Signal)</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>監視</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>アプリが見つかりません</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>スリープを防止するアプリケーションを追加</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>製造日</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>充放電回数</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>バッテリー温度</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>充電電力</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>消費電力</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>間もなく要交換</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>電源とバッテリーの状態</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>デバイス識別子</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>コンピューター情報…</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>バッテリー情報…</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>バッテリー残量</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>このデバイスでは報告されません</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>履歴ログ</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>バッテリーの状態と診断</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>手動入力</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>分析ログから</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>サンプルを記録</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>Quorvel アプリの電力への影響</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>電力消費を計算中…</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>プロセス CPU:</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>メモリ使用量:</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>スリープ防止モード、安全装置、自動トリガー</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>スリープとスリープ防止</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>アクティブなスリープ抑止を更新</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>スリープを妨げているアプリはありません。アイドル時、このコンピューターは通常どおりスリープします。</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>Quorvel は、このコンピューター上で Linux 自体 (/proc、/sys、システムのサービス) からシステム、バッテリー、ディスク、ネットワークの数値を読み取ります。分析データや使用状況データが誰かに送信されることはありません。</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>デバイス上のプライバシー:</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• 写真の整理と連絡先の重複除去は、すべてこのコンピューター上で実行されます。</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• スクリーンショット内のテキストはこのコンピューター上の Tesseract で読み取られ、何もアップロードされません。</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• クリップボードの機密情報フィルターは、パスワード、API キー、トークン、秘密鍵、支払いカードをクリップボードの履歴や他のデバイスとの共有内容から除外します。</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• パブリック IP の照会 (既定ではオフ)、速度テスト、アップデートの確認 (アップデートフィードを設定した場合のみ) は、オンにしたときや開始したときにのみネットワークを使用します。</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>同期とリモート操作 (ご自身のデバイス):</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• カードの設定、履歴、デバイスの数値は同期フォルダーを通じて共有されます。フォルダー内のすべてのファイルは、ペアリングしたデバイスだけが持つ鍵で封印 (ChaCha20-Poly1305) されるため、マシン間でフォルダーをコピーするものには封印されたファイルしか見えません。</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• LAN リモート操作はローカルネットワーク (_quorvel._tcp) で直接接続し、すべてのコマンドと応答はペアリングコードから導出した鍵で暗号化されます — 自宅やオフィスのネットワークの外に出るものはありません。</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>マイクをミュートすると、ハードウェアが実際に無効になりますか？</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>マイクの回路を物理的に切断できるプログラムはありません。代わりに、ミュートはサウンドサーバー (PulseAudio または PipeWire) で機能します — デスクトップのサウンド設定でミュートした場合と同じように、すべての入力デバイスが音声を出さなくなります。</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>マイクやキーボードの入力が記録されることはありますか？</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>いいえ。Quorvel が音声を取り込んだりキー入力を記録したりすることはありません。マイクのミュートはサウンドサーバーのミュートスイッチを切り替えるだけで、キーボード掃除モードはキーボードの掃除中にキー入力を他のプログラムに渡さないだけです — 何も保存・送信されません。</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>Quorvel の明るさ調整でディスプレイが損傷することはありますか？</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>いいえ。Linux には明るさを追加で高める機能はありません: Quorvel は、バックライトまたは DDC/CI を通じて、各パネルの設計範囲内でディスプレイ自身が提供する明るさを設定するだけです。</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>他のデバイスからのリモート操作はどのように機能しますか？</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>同じネットワーク上では、コマンドは LAN Instant (_quorvel._tcp) 経由で数ミリ秒で実行され、ペアリングコードから得た鍵で封印されます。異なるネットワーク間では同期フォルダーを経由し、ペアリングしたデバイスだけが開けるように封印されます。</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>メディアキーやキーボード掃除モードには特別な権限が必要ですか？</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>Linux にはそれらの権限ダイアログはありません。メディアコマンドは MPRIS でプレーヤーに送られます。あるプログラムが別のプログラムからキーボードを奪えない Wayland では、それを必要とする機能はオフのままです。</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>「デバッグ ID をコピー」は何をしますか？</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>このインストールに対して一度だけ作成されたランダムな識別子をコピーします。ハードウェアやアカウントとは結び付いておらず、バグについてサポートに連絡したときにレポートを見つけやすくするためだけのものです。</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>アイデア、提案、バグ報告でアプリの改善にご協力ください。</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>デバイス上のプライバシー</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>分析もサードパーティーの分析サーバーもありません。ハードウェアの数値、写真と連絡先の整理、テキスト認識 (Tesseract) はこのコンピューター上で実行されます。</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>デバッグ ID をコピー</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>Qt %@ で構築</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>メールプログラムが設定されていません。%@ 宛てにご連絡ください。</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>ディスク容量不足の通知</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>通知のしきい値</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>バッテリーの充電上限保護</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>バッテリー残量低下の警告</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>サーマルスロットリングの通知</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>CPU 高負荷が続くプロセスの通知</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>スワップ使用量の通知</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>VPN 切断とパブリック IP 変更の通知</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>VPN トンネルが切断されたり、パブリック IPv4 が変わったりしたときにすぐに通知します。</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>アプリのゴミ箱監視</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>削除されたアプリケーションがゴミ箱に入るのを監視し、その残りファイルがホームフォルダーに残っていれば通知します。</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>ドライブの使用量が %@% に達したら通知します。</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>充電中にデバイスが %@% に達したら通知します。</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>バッテリー残量が %@% 以下になったら通知します。</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>プロセッサーが %@ °C に達したとき、またはプロセッサーのセンサーがない場合はサーマルゾーンがトリップポイントを超えたときに通知します。</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>アプリが CPU を %@% 以上、%@ 分間使用したら通知します。</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>使用中のスワップ (/proc/meminfo より) が %@ GB に達したら通知します。</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>スワップ通知のしきい値: %@ GB</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>エコシステム間の通知</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>このコンピューターが充電目標に達すると他のデバイスに通知し、その逆も同様です。</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>このデバイスのバッテリーを通知</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>充電目標と充電完了</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>バッテリー残量低下と危険</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>最後に受信した通知</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>通知はご自身の同期フォルダーを経由します。サーバーもアカウントも不要で、共有されるのはバッテリー残量とデバイス名だけです。</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>即時配信を利用できません (%@)。通知は、このデバイスで次に Quorvel を開いたときに届きます。</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>ログイン時に Quorvel をトレイで自動的に起動します。</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>%@ に自動起動エントリーを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>Quorvel のインターフェース言語をすぐに切り替えます。</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>%@ はまだ翻訳されていません: テキストは英語で、日付と数値は %@ の形式になります。</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>パネルのミニバー (▁▂▄▆█)</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>アイコンの横に CPU/メモリの活動をコンパクトなバーでリアルタイム表示します。</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>パネルの電力 (W)</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>プロセッサーの温度とリアルタイムのバッテリー電力をトレイのタイトルに表示します。温度は hwmon から取得します。</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>Bluetooth バッテリー</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>トレイの追加アイコンを折りたたむ</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>利用できません: このデスクトップはトレイアイコンを表示しません。</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>接続中の Bluetooth デバイスの残量を表示するトレイアイコン。</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>追加のトレイアイコンを山形アイコンの中に隠します。</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>クイックトグルタブ</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>クリーナータブ</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>画面録画</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>スクリーンショットスタジオとピン HUD</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>クイックミラー</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>プライバシーシールド (ガードとプレゼンテーション)</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>デュアルオーディオ共有</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>ウィンドウスナップ</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ をすべてのカードに適用しました</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>%@ を適用しました · %@ はスタイルを維持しました (非対応)</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>%@ テーマをすべてのカードに適用しました</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>グラフの種類をすべてのカードに適用…</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>LED アーク、リキッドオーブ、テレメトリー EQ、ゲージ、リングを一括で設定します。</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>カラーテーマをすべてのカードに適用…</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>CPU、メモリ、ディスク、ネットワーク、バッテリーに 1 つのパレットを適用します。</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>混在</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>スクリーンショットの保存場所</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>既定のフォルダーに戻す</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>クイックトグルがスクリーンショットを保存する場所です。既定では画像フォルダー内の Screenshots です。撮影した画像はクリップボードにもコピーされ、保存されるとフォルダー名を示すバナーが画面に表示されます。</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>%@ に書き込めません。スクリーンショットは %@ に保存されます。</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>通知とスマートアラート</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>エコシステム間のバッテリー通知</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>サポートとフィードバック</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>パネルの表示</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>表示するモジュールとポップオーバーのタブ</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>カードの表示形式</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>リモート操作ホスト</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>リモートと同期</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>他のデバイスの使用状況データ</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>履歴の同期</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>システムの権限</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>プレゼンテーションモード</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>画像の圧縮</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>メディアとキー</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>「%@」に一致する設定はありません</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>リモート画面プレビューを許可</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>ペアリングしたスマートフォンが、このコンピューターの画面の圧縮スナップショットを要求できるようにします。</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>LAN Instant サービス (_quorvel._tcp)</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>ローカルネットワーク上のペアリングしたデバイスから 1 秒未満でコマンドを届けます。</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>クリップボードの機密情報フィルター</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>パスワードマネージャー、API キー、カードの同期をブロックします。</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>ネットワークシールドの有効中は一時停止</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>ポート %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>待ち受けていません</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>同期フォルダー</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>カードの設定をデバイス間で同期します。</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>同期を有効にするには、このコンピューターをペアリングしてください。</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>更新頻度</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>このコンピューターが CPU、メモリ、ディスク、ネットワーク、バッテリーの数値を同期フォルダーに公開して他の Quorvel デバイスのダッシュボードタブに表示させる頻度と、他のデバイスの数値を確認する頻度です。両方のデバイスを同じ同期フォルダーでペアリングする必要があります。フォルダーのコピーが伝わるまで、変更が他のデバイスに届くには少し時間がかかる場合があります。</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>履歴を同期フォルダーに同期</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>バッテリーの状態とネットワーク使用量の履歴を同期フォルダーにミラーリングするかどうかの選択です — カードの表示設定のみを対象とする上記の同期フォルダーとは別です。このコンピューターの履歴ストアはまだミラーリングに対応していません: 履歴はここに残り、この選択は対応を待っている状態です。</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>アップデートを自動的に確認</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>現在のバージョン: %@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>アップデートはパッケージマネージャーから提供されます。</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>Quorvel %@ が利用可能です。パッケージマネージャーでインストールしてください。</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>最終確認: %@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>バックグラウンドで 1 日 1 回 %@ を確認します。</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>アップデートフィードは %@ から読み込まれ、有効な Ed25519 署名がある場合にのみ信頼されます。インストールはパッケージマネージャーで行います。確認の際には %@ にこのコンピューターのネットワークアドレスが伝わりますが、それ以外のあなたやこのコンピューターに関する情報は送信されません。</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>設定を検索</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>不要ファイルを削除しますか？</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>一覧のフォルダーから %@ が完全に削除されます。</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>ゴミ箱が空になります: 中身は元に戻せません。</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>メニューバーの補助アイコンを表示/非表示</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>速度テストを実行</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>バッテリーの状態</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>システムの状態</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>ネットワーク速度テストを実行し、ダウンロード速度と Ping の遅延を測定します。</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>バッテリーの状態を取得</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>現在のバッテリー残量、状態、充電状況を確認します。</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>今日のデータ使用量を取得</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>このコンピューターのネットワーク接続で今日使用したデータをまとめます。</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>不要ファイルを削除</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>安全な一時キャッシュや不要ファイルをスキャンして削除し、ディスク容量を空けます。</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>システムの状態を取得</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>CPU 負荷、メモリ使用率、ディスクの空き容量を報告します。</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>速度テスト完了: %3$@ でダウンロード %1$@ Mbps、Ping %2$@ ms。</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>AC 電源に接続中</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>放電中</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>バッテリー %@% (%@)</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>、状態 %@%</translation>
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
        <translation>有線と Wi-Fi %@</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>モバイル %@</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>今日のネットワーク使用量: 合計 %@。</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>今日のネットワーク使用量: 合計 %@ (%@)。</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>削除する不要ファイルは見つかりませんでした。ディスクはすでに最適な状態です。</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>不要ファイルとキャッシュファイル %@ を削除しました。</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>何も削除されませんでした: 削除が確認されませんでした。</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>何も削除されませんでした。%@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>システムの状態: CPU %@%、メモリ %@%、ストレージの空き: %@。</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>スクリーンショットを撮る</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>範囲を撮影</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>ウィンドウを撮影</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>画面全体を撮影</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>範囲を撮影して編集…</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>画面をロック</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>クイックツール</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>キーボード掃除モード</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>マイクのミュート…</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>マイクのミュート</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>非アクティブなメモリを解放</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>ネットワーク速度テスト…</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>ディスプレイの明るさ…</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>クイックミラー…</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>クリップボード保管庫…</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>Bluetooth バッテリー HUD</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>クリップボードのトレイアイコン</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>他の Quorvel のトレイアイコン (Bluetooth バッテリー HUD など) を隠し、それらを再表示するための山形アイコンを 1 つ残します。山形アイコンの位置はパネルが決めます。</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>環境設定…</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel を終了</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>まだ入力中: %@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>PulseAudio/PipeWire のすべての入力をミュートします。ハードウェアでの遮断ではありません</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>アップデートをインストール (v%@)…</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>キーボード掃除モードを利用できません</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>キーボードへのアクセスが必要です</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>Quorvel はキーボードを取得できなかったため、ロックしませんでした。他のプログラムがキーボードを占有していない X11 セッションが必要です。そのプログラムを閉じてから再試行してください。</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>利用できるディスプレイがありません</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>Quorvel はロック解除用のオーバーレイを画面に表示できなかったため、キーボードをロックしませんでした。ディスプレイを接続し直して再試行してください。</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>非アクティブなメモリを解放しました</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>メモリを解放できませんでした</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>システムがメモリの要求を拒否しました。しばらくしてから再試行してください。</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>ディスプレイの明るさと DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>アップデートフィードの署名が一致しません</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>設定にあるアップデートフィードの鍵が有効な鍵ではありません</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>アップデートフィードを読み込めません</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>Quorvel %@ は最新バージョンです。</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>アップデートを確認できませんでした: %@。</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>画面録画中のため、アップデートの自動確認を延期しました。</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>アップデートフィードのアドレスが Web アドレスではありません</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>アップデートフィードが大きすぎます</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>アップデートフィードの署名を取得できません</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>他のアプリケーションが使用中</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>「%@」ですでに使用中</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>このコンピューターでは利用できません</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>このショートカットを設定できませんでした</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>スクリーンショットスタジオ (固定と墨消し)</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>すぐにフローティング固定 (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>カメラとマイクの監視を有効化/無効化</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>ウィンドウをスナップ: 左半分</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>ウィンドウをスナップ: 右半分</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>ウィンドウをスナップ: 上半分</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>ウィンドウをスナップ: 下半分</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>ウィンドウをスナップ: 左上 1/4</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>ウィンドウをスナップ: 右上 1/4</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>ウィンドウをスナップ: 左下 1/4</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>ウィンドウをスナップ: 右下 1/4</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>ウィンドウをスナップ: 最大化</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>クリップボード保管庫 (スマート履歴)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>このキーはショートカットに使用できません</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>マイクミュート中</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>システム全体のマイクミュート</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>PulseAudio/PipeWire のすべての入力をミュートし、音量を下げます。ソフトウェアによるミュートで、ハードウェアでの遮断ではありません。</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>グローバルショートカット</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>バッテリーと状態</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>ネットワークの活動</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>システムのスナップショット</translation>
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
        <translation>アプリケーションメニューから Quorvel Widgets を起動してください: ウィジェットがまだ配置されていなければギャラリーが開きます。</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>ここではロック画面にウィジェットを置けません: 「%@」を選んでデスクトップに配置してください。</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>%3$@ を表示する %2$@ サイズの「%1$@」を選んで、デスクトップに配置してください。</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>%2$@ サイズの「%1$@」を選んで、デスクトップに配置してください。</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>%@ ウィジェット</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>ロック画面のウィジェット</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>ネットワークデータ</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>DSK</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>BAT</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>過去 7 日間</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>過去 30 日間</translation>
    </message>
    <message>
        <source>How to place this widget</source>
        <translation>このウィジェットの配置方法</translation>
    </message>
    <message>
        <source>SMART OK</source>
        <translation>SMART 正常</translation>
    </message>
    <message>
        <source>SMART FAILING</source>
        <translation>SMART 異常</translation>
    </message>
    <message>
        <source>%@ used</source>
        <translation>%@ 使用</translation>
    </message>
    <message>
        <source>%@ total</source>
        <translation>合計 %@</translation>
    </message>
    <message>
        <source>Alert at ≥%@%</source>
        <translation>%@% 以上で通知</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>ドライブの使用率が %@% に達したら通知を送ります。</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90% (標準)</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>%@ 台接続中</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>取り出しました — 安全に取り外せます</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>取り出せませんでした: %@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>ポートと PD を確認中…</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>低速ケーブルの警告: %@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>Thunderbolt ポート %@ 個が有効 • 外付け USB ハブ/SSD なし</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>このコンピューターではボリュームを取り出せません。</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>使用済みストレージ</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>I/O の活動</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>ディスクと NVMe ストレージ</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>ディスク容量不足の通知</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>ディスク容量不足の通知</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>USB-C / Thunderbolt バスと給電をスキャン中…</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>USB-C / Thunderbolt ポートと PD 電力を再スキャン</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>取り出し中…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>取り出す</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>ディスクのビジュアルマップ…</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>利用不可</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>ゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>このファイル (%@) は安全にゴミ箱へ移動されます。</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>「%@」をゴミ箱に移動</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>%@ をゴミ箱に移動できませんでした: %@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>大きなファイルを検索…</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>削除可能なもののみ</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>ホームディレクトリの大きなファイルを再スキャン</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>ドキュメント、ダウンロード、デスクトップ、ビデオ、画像、音楽をスキャン中…</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>ホームフォルダー内の 50 MB を超えるファイルがここに表示されます。</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>50 MB 以上のファイルはありません</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>一致する大きなファイルは見つかりません</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>おそらく削除可能</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>まだゴミ箱に移動中…</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>検証済みの状態</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>NVMe ドライブが見つかりません</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>約 %@ 年</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>1 日あたりの書き込み量: 約 %@ GB/日</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>1 日あたりの書き込み量: %@</translation>
    </message>
    <message>
        <source>%@ / %@ TBW</source>
        <translation>%@ / %@ TBW</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>予備領域</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>摩耗</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>残り寿命:</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>総書き込み量 (TBW)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>推定値</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>このサイズのドライブの一般的な定格耐久性であり、このドライブ自体の値ではありません。</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>%@ をスキャン中…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>システムデータ:</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>トップ 10</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>このフォルダーを読み込めません</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>存在しないか、開く権限がありません。</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>この階層にはファイルがありません。</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>%@ を削除して回収しますか？</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>完全に削除</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>一致する項目はありません。</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>開発者向けキャッシュは見つかりません</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>このカテゴリに回収できる項目は検出されませんでした。</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>%@ を回収しました</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>システムデータ (その他のストレージ) の X 線分析</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>隠れた開発者向けキャッシュやパッケージマネージャーのキャッシュが占める領域を明らかにして回収します</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>システムデータとその他のストレージの使用量を分析中…</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>ホームフォルダー内のパッケージマネージャーとビルドツールのキャッシュを計測しています。</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>システムデータのカテゴリ全体から項目を検索…</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>システムデータの削除</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>不要なビルドキャッシュやパッケージキャッシュは検出されませんでした。</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>回収したものはゴミ箱に移動されず、完全に削除されます。</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>選択した項目を回収</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>回収中…</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>特定したシステムデータの合計</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>回収の準備完了</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>このシステムでは利用できません</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>システムで保護されたプロセス</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>%@ を再開</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>%@ を凍結 (一時停止)</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>%@ を終了</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>%@ を凍結 (SIGSTOP)</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>%@ を強制終了…</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>電力を多く使用しているアプリ</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>システム情報</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>起動日時</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>識別子</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>チップ</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>物理コア</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>論理コア</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>OS のバージョン</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>温度の状態</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>省電力</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>稼働時間</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>スロットリングの閾値に近いサーマルゾーンはありません</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>やや高温で、スロットリングの閾値に近づいています</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>スロットリングの閾値に達しており、多少の速度低下が起こる可能性があります</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>冷却のため、カーネルがプロセッサーをスロットリングしています</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>稼働 %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>温度負荷: %@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>このサンプルには温度の読み取り値がありません</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>センサーを読み込み中…</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>このコンピューターには判断に使えるサーマルゾーンがありません</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>コアを隠す</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>コア別</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>%@ 個のサブプロセス/タブ</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>CPU %@%</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>プロセスを読み込み中…</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>電力を多く使用しているアプリはありません</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>C%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>デバイスの詳細</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>プロセッサーとコア</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>ユニファイドメモリと上位のアプリ</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>温度と冷却</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>ハードウェアの使用状況</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>負荷</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>%@ を強制終了しますか？</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@ (プロセス %@) をすぐに終了します。保存されていない作業は失われます。</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>%@ を強制終了できませんでした</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>ゴミ箱を空にする</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>アプリの実行中はスリープを防止</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>実行中のアプリは検出されません</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>インストール済み / 手動追加のアプリ</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>アプリケーションを選択…</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>スマートトリガー (Wi-Fi / ダウンロード)</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>いずれかの Wi-Fi に接続中</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>Wi-Fi「%@」ではスリープを防止</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>ダウンロード速度 ≥ %@ MB/s の間</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>週間スケジュール (%@)</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>オフにする</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>今すぐ切り替え (%@)</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>モード: %@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>時間指定セッション</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>スリープを防止するアプリケーションを選択</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>このデスクトップでは利用できません</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>デスクトップが設定を受け付けませんでした</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>ダークモード オン</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>ライトモード オン</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>デスクトップアイコンを表示</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>デスクトップアイコンを非表示</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>隠しファイルを表示</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>隠しファイルを非表示</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>画面をロックしました</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>%@ をミュートできませんでした</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>マイクをミュートできませんでした</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>マイクのミュートを解除できませんでした</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>スクリーンショットを撮影中…</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>スリープ防止を有効にしました</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>スリープ防止を無効にしました</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>スリープ防止を開始できませんでした</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>テキストを抽出中…</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>スクリーンショットスタジオを開いています…</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>クリップボードから固定しました！</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>クリップボードに画像、テキスト、色がありません</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>すべてのピンを閉じました</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>キーボードをロックしました</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>ゴミ箱を読み込めませんでした</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>ゴミ箱は空です</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>ゴミ箱を空にできませんでした</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>このコンピューターではドライブを取り出せません</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>ドライブを取り出せませんでした</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>このコンピューターではデュアルオーディオを利用できません</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>デュアルオーディオ共有 有効</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>デュアルオーディオを開始できませんでした</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>オーディオを復元しました</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>プレゼンテーションモードを有効にしました</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>デスクトップを復元しました</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>オフ — 通常のスリープ設定</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>スリープ防止中 · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>録画、OCR、スタジオ、クリップボード</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>録画中 (%@)</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>録画中 (%@)</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>ピンを閉じる (%@)</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>リムーバブルドライブはありません</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>ディスクを取り出しました</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>「%@」を取り出せませんでした</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>「%@」を取り出せませんでした: %@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>(ほか %@ 件)</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>ゴミ箱を空にしますか？</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>ゴミ箱を空にしました</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>クイックトグルとアクション</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>マイクミュート</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>メモリ解放</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>このコンピューターのスリープを防止 (モード、タイマー、Wi-Fi、スケジュール、アプリのトリガー)</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>音声付きで画面や会議を録画し、複数のディスプレイから選択</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>スクリーンショットスタジオ</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>クリップボードから固定</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>画面と撮影のスタジオ</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>ダークモード</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>デスクトップのダークスタイル (対応するプログラムに適用されます)</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>デスクトップアイコン</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>隠しファイル</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>GTK プログラムのファイル選択画面と GNOME ファイルでの隠しファイル</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>キーボード掃除</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>すべてのディスクを取り出す</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>すべてのリムーバブルドライブをアンマウントして電源を切ります</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>デスクトップとシステムのショートカット</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>ファイル、ディスプレイ、クイックユーティリティ</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>プライバシーシールド</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>プレゼンテーションのプライバシーを設定</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>カメラとマイクの監視</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>作動ログを表示</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>画面共有の準備とカメラ/マイクの監視</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>今すぐスリープ防止</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>ミラー有効</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>デュアルオーディオ有効</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>ゴミ箱を空にしています…</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>有効 • デスクトップ非表示、バナーとチャットアプリをミュート</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>画面共有のためにデスクトップアイコンを隠し、バナーを一時停止します</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>有効 • カメラとマイクを監視し、マイクをミュート</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>カメラとマイクの使用を検知し、マイクをミュートできます</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>このコンピューターでは画面録画を利用できません</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>選択した範囲を録画...</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>会議の録画 (システム音声 + マイク)</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>メインディスプレイを録画</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>画質: %@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>システム音声 (スピーカー / 会議)</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>マイク音声</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>マウスカーソルを表示</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>細い (2px)</translation>
    </message>
    <message>
        <source>Medium (4px)</source>
        <translation>中 (4px)</translation>
    </message>
    <message>
        <source>Thick (8px)</source>
        <translation>太い (8px)</translation>
    </message>
    <message>
        <source>Heavy (14px)</source>
        <translation>極太 (14px)</translation>
    </message>
    <message>
        <source>Sunset Ember</source>
        <translation>サンセットエンバー</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>ディープオーシャン</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>ミッドナイトオーロラ</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>サイバーネオン</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>チタニウムスレート</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>クリーンスタジオ</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>ダークガラス</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>%lld audio tracks went missing.</source>
        <translation>%lld 個の音声トラックが失われました。</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>画面を撮影できませんでした: %@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>テキスト認識に失敗しました: %@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>画面の選択がキャンセルされました。</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>選択範囲に読み取れるテキストは見つかりませんでした。</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>この画像に QR コードやバーコードは検出されませんでした。</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>撮影した画像を処理できませんでした。</translation>
    </message>
    <message>
        <source>Ultra (Native 4K / 60 FPS)</source>
        <translation>最高 (ネイティブ 4K / 60 FPS)</translation>
    </message>
    <message>
        <source>High (1080p / 60 FPS)</source>
        <translation>高 (1080p / 60 FPS)</translation>
    </message>
    <message>
        <source>Standard (720p / 30 FPS)</source>
        <translation>標準 (720p / 30 FPS)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>システム音声には、このアプリ自身の音も含め、コンピューターで再生されるすべての音が含まれます。</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>ファイルマネージャーが応答しませんでした。保存先は %@ です</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>画像を処理できませんでした。</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>メールアドレス、カード、パスワード、トークンは見つかりませんでした。</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>録画を確認中</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>圧縮中</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>出力を検証中</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>温度負荷: 危険</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>温度負荷: 深刻</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>バッテリーの長期的な劣化を防ぐため、充電器を外してください。</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>CPU 温度が高温です (%@°C)</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>CPU 温度が通知のしきい値 %@°C を超えました。</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ が CPU を %@% 使用中</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>バッテリーが %@% に達しました</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>スワップ使用量が多くなっています (%@ GiB)</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>%@ のメモリスワップがしきい値 %@ GiB を超えました。重いアプリの凍結を検討してください。</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ が危険なサーマルスロットリングを報告しました。負荷の高いバックグラウンドタスクを確認してください。</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ が深刻なサーマルスロットリングを報告しました。負荷の高いバックグラウンドタスクを確認してください。</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>ファイルを読み込めませんでした。分析データから log-aggregated または Analytics のエントリーを選択してください。</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>そのログにはバッテリーのエントリーがありません。別の (通常はより新しい) Analytics-… または log-aggregated-… ファイルをお試しください。</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>ファイルが大きすぎて読み込めません。Analytics-… または log-aggregated-… ファイルを 1 つ選択してください。</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ 目標の充電量に到達 (%@%)</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@ が %@% に達しました。バッテリーの劣化を防ぎ寿命を守るため、電源を外すか充電を停止してください。</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 バッテリーの充電完了 (100%)</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@ は 100% 充電され、使用できます。</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 バッテリー残量低下の警告 (%@%)</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>%@ のバッテリーが %@% に低下しました。電源が切れないよう、充電器に接続してください。</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 ディスク容量不足 (%@% 使用)</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ の使用率が %@% です (空き %@)。Quorvel で不要ファイルやキャッシュファイルを削除してディスク容量を回収してください。</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>VPN トンネルが切断されました</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>アクティブな VPN インターフェース (%@) が切断されました。</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>VPN トンネルが接続されました</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>%@ 経由で暗号化トンネルが有効です。</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>パブリック IP が変わりました</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>速度テスト中に %@ 接続が切れました。</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>速度テストサーバーに接続できないか、テストが拒否されました。</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>速度テストサーバーからダウンロードが届きませんでした。</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>速度テストサーバーがアップロードを受け付けませんでした。</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>%@ に制限されています。USB 3.2/Thunderbolt のデータケーブルを使うか、コンピューター本体のポートに直接接続してください。</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>速度不明</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>電源アダプター</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>外部電源に接続しました</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>バッテリー駆動 (消費 %@W)</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>リアルタイム %@W</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>動画を圧縮できませんでした: %@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>ビデオフォルダー内に動画が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>動画はすでに小さいため、圧縮してもファイルサイズは減りませんでした。</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>ぶれ</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>暗すぎ</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>ライブビデオ</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>元の動画はオフラインでは利用できません。</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>HEVC エクスポーターを初期化できませんでした。</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>再エンコードした動画を再生できません。</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ が実行中です — 先に終了してください。</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>履歴: %@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Cookie: %@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>データベースを開けませんでした</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Safari の Cookie は「全期間」の消去にのみ対応しています (その形式には期間の区別がありません)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>過去 1 時間</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>過去 24 時間</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>Quorvel を root として実行しているため、クリーンアップは無効です。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>「%@」はあなたのフォルダー内のファイルではありません。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>「%@」は見つかった後に変更されたため、そのまま残しました。</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME がフルパスに設定されていないため、クリーナーはホームフォルダーを特定できません。</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>ホームフォルダー「%@」(HOME) はあなたのフォルダーではないため、クリーナーは使用しません。</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>連絡先をバックアップできなかったため、何も変更していません。</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>詳細は %@ に統合されましたが、他のカード %@ 件を削除できませんでした: %@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>同じ電話番号</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>同じ名前</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>%@ はそのままにしました: リンクを経由せずに到達できるあなたのフォルダーではありません。</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>%@ はそのままにしました: 保護されています。</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>%@ を削除できませんでした。</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Linux では利用できません</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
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
        <translation>フルパスではありません</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>見つかった後にリンクに置き換えられました</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>そのフォルダーにはリンクを経由して到達します</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>移動後もそのまま残っています</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>アプリケーションデータベースを再構築</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>検索インデックスをリセット</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>フォントキャッシュを再構築</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>DNS キャッシュを消去</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>バックアップスナップショットを間引く</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>アプリケーションとファイル形式のデータベースを再構築し、重複した「アプリケーションで開く」の項目や誤ったファイルアイコンを修正します。</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>デスクトップの検索インデックス (Tracker または Baloo) を消去して再構築させます。しばらくの間、検索結果が不完全になる場合があります。</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>フォントキャッシュを消去して再構築し (fc-cache -r)、表示されないフォントや文字化けを修正します。</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>リゾルバーがキャッシュした名前解決の結果を消去し、ホスト名の変更をすぐに反映させます。</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>ここではローカルのバックアップスナップショットはシステムのものであり、手を付けません。</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>認証されていません</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>類似</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>ぶれと暗い写真</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>大きな動画</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>Live Photo</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>保護されたパス — シュレッドを拒否しました</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>ファイルサイズを読み取れませんでした</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>書き込み用にファイルを開けませんでした</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>シュレッド中にファイルが変更されました</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>root として実行中 — シュレッドを拒否しました</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>上書きに失敗しました: %@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>上書き後にリンクを解除できませんでした: %@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>ディレクトリを削除できませんでした: %@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>中の一部の項目を削除できませんでした</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>システムがランダムなバイトを提供できませんでした。</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>この項目は %@ ファイルシステム上にあり、変更は新しいブロックに書き込まれます: データの古いコピーが上書き後も残る可能性があります。確実に保護できるのはディスク全体の暗号化だけです。</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>この項目は SSD 上にあり、ウェアレベリングによって上書きが届かない古いブロックが残る可能性があります。確実に保護できるのはディスク全体の暗号化だけです。</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>SSD ではウェアレベリングのため、複数回の上書きによるセキュリティ向上は限定的です — このハードウェアでは、1 回のランダム上書きと TRIM が現実的なセキュリティの上限です。</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>クイック (ランダム 1 回)</translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3-pass)</source>
        <translation>DoD 5220.22-M (3 回)</translation>
    </message>
    <message>
        <source>Gutmann (35-pass)</source>
        <translation>Gutmann (35 回)</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>ユーザーエージェント</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>グローバルエージェント</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>システムデーモン</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>ゴミ箱内の削除済みファイル</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>アプリケーションキャッシュ</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>アプリの一時キャッシュと古い Web データ</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>一時ファイル</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>システムの一時キャッシュファイル</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>システムとアプリのログ</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>開発者向けの不要ファイル</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>システムのバックアップツールとアップデートが保持するローカルのバックアップスナップショット。</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>デバイスシミュレーターのランタイムイメージ、利用できないシミュレーターデバイス、キャッシュ。</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>削除されたユーザーアカウントが残したアーカイブファイル。</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Homebrew の bottle と、npm、Yarn、pnpm、Bun、Cargo、Gradle、SwiftPM、CocoaPods のキャッシュ。</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>過去のクラッシュレポート、診断ログ、システムのスピンダンプ。</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>ローカルのバックアップスナップショット</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>デバイスシミュレーターのランタイム</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>削除済みユーザーアカウントと残りファイル</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Homebrew とパッケージマネージャーのキャッシュ</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>診断レポートとクラッシュダンプ</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>サムネイラー</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>設定パネル</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>オーディオプラグイン</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>スクリーンセーバー</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>その他の拡張機能</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>再構築するものはありません: 独自のアプリケーションエントリーやファイル形式はありません。</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>アプリケーションデータベースを再構築しました。「アプリケーションで開く」の一覧とファイルアイコンは、インストール済みのアプリケーションに従うようになりました。</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>検索インデックスの消去を要求しました。インデクサーがバックグラウンドで再構築します — 数分から数時間かかる場合があります。</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>フォントキャッシュを消去して再構築しました。</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>%@ はシグナル %@ によって終了しました。</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@ は終了ステータス %@ で失敗しました。</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>%@ を起動できませんでした。</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>DNS リゾルバーのキャッシュを消去しました。</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>リゾルバーが応答しませんでした</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>DNS キャッシュを消去できませんでした: %@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>%@ 件の残りファイルを検出しました</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>異なるヘッドホンまたはオーディオ出力デバイスを 2 つ選択してください。</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>選択したオーディオデバイスの一方または両方が利用できなくなりました。</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>結合したオーディオ出力を作成できませんでした (%@)。</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>デュアルオーディオをシステムの既定の出力に設定できませんでした。</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>ペアのヘッドホンの一方が切断されました。オーディオ出力は安全に復元されました。</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>自動: %@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>自動: スケジュール (%@)</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>自動: 外部ディスプレイ</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>自動: CPU %@%</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>自動: CPU 負荷</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>自動: DL %@ MB/s</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>自動: ダウンロード中</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15分</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30分</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1時間</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2時間</translation>
    </message>
    <message>
        <source>4h</source>
        <translation>4時間</translation>
    </message>
    <message>
        <source>8h</source>
        <translation>8時間</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 分</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 時間</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 時間</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 時間</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>ディスプレイ + システム</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>システムのみ</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>ディスプレイとシステム</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>システムのみ (画面のスリープを許可)</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>いずれかのルール</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>すべてのルール</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>すべての Wi-Fi</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>特定の Wi-Fi (オフィス / 自宅)</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>コンピューターでメディアプレーヤーが実行されていません。</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>コンピューター上のメディアプレーヤーが応答しませんでした。</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>左半分</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>右半分</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>上半分</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>下半分</translation>
    </message>
    <message>
        <source>Top-Left Quarter</source>
        <translation>左上 1/4</translation>
    </message>
    <message>
        <source>Top-Right Quarter</source>
        <translation>右上 1/4</translation>
    </message>
    <message>
        <source>Bottom-Left Quarter</source>
        <translation>左下 1/4</translation>
    </message>
    <message>
        <source>Bottom-Right Quarter</source>
        <translation>右下 1/4</translation>
    </message>
    <message>
        <source>Left Third</source>
        <translation>左 1/3</translation>
    </message>
    <message>
        <source>Center Third</source>
        <translation>中央 1/3</translation>
    </message>
    <message>
        <source>Right Third</source>
        <translation>右 1/3</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Window Snapping is switched off in Preferences.</source>
        <translation>ウィンドウスナップは環境設定でオフになっています。</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>%@W アダプター</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>残り %@</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%2$@% まで %1$@ (満充電まで %3$@)</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>満充電まで %@</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>電源に接続中</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>操作はキャンセルされました。</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>認証情報</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>オーシャン</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>フロスト</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>フォレスト</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>ブルーム</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>周辺機器</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>カメラ監視の警告</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>マイク監視の警告</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>VPN トンネルが切断されました</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>スワップ負荷: 危険</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 バイト</translation>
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
        <translation>%@ か月前</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>%@ か月後</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>%@ 週間前</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>%@ 週間後</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>%@ 時間前</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>%@ 時間後</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>%@ 分前</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>%@ 分後</translation>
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
        <translation>バー</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>バッテリーセル</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>リング</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>点線リング</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>ゲージ</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>LED アーク</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>リキッドオーブ</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>テレメトリー EQ</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>ライブエリア</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>iCloud を蘇生</translation>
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
        <translation>最高画質</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>最小ファイル</translation>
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
        <translation>アップデートフィードが有効な XML ではありません。</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>アップデートの署名鍵が有効ではありません。</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
        <translation>アップデートの署名を読み取れません。</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>アップデートが安全な接続で提供されていません。</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>アップデートフィードに必要な情報がありません。</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match.</source>
        <translation>アップデートの署名が一致しません。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>「%@」を起動できませんでした: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>「%@」はタイムアウト後もまだ実行中です。</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>「%@」はタイムアウトまでに完了しませんでした。</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1秒</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3秒</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10秒</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1分</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5分</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>コンピュータをロック</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>メモリ解放</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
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
        <translation>音量を設定</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>画面オフ</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>コンピュータをスリープ</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>クリップボードを送信</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>クリップボードを同期</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>画面プレビュー</translation>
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
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>「%@」をゴミ箱に移動できませんでした: %@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>「%@」のゴミ箱への移動が時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>ユニバーサル</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>パッケージ</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>アプリケーションバンドル</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>サンドボックスコンテナー</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>アプリグループコンテナー</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>アプリケーションサポート</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>キャッシュと一時ファイル</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>環境設定と plist</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>クラッシュログとシステムログ</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>バックグラウンド起動エージェント</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>保存されたウィンドウの状態</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit と Web ストレージ</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>HTTP と Cookie のストレージ</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>その他の補助ファイル</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>サイズの大きい順</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>ダウンロードの新しい順</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>ダウンロードの古い順</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>名前 (A-Z)</translation>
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
        <translation>直接ダウンロード</translation>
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
        <translation>認証されていません</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>このコンピューターはまだクラウドアカウントに参加していません。</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>クラウドアカウントの鍵を利用できません。</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>クラウドアカウントの鍵を保存できませんでした。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>同期フォルダー %@ は使用できません。</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>レコードには種類と名前が必要です。</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>フィールド %@ のファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>フィールド %@ のファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>フィールド %@ に保存できない値が含まれています。</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>レコードが大きすぎます。</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>同期フォルダーに書き込めません: %@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>ランタイムフォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>レコード %@ は存在しません。</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>サブスクリプション %@ は存在しません。</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>サブスクリプションには識別子とレコードの種類が必要です。</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>このシステムでは、このアカウントによる Ping リクエストの送信は許可されていません。</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>Ping の送信先が数値の IPv4 アドレスではありません。</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>Ping 用のソケットを開けませんでした。</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>Ping リクエストを送信できませんでした。</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>Ping リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>Ping の応答が有効なエコー応答ではありませんでした。</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>インストール日不明</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>最近インストール</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>%@ にインストール</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>最終使用日不明</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>たった今起動</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>%@ 時間前に起動</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>%@ 日前に起動</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>%@ に起動</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>システムで予約済み</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>Ctrl または Super を追加してください: Shift や Alt だけでは、このキーが通常の入力に使えなくなります</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>ログインマネージャー (logind) が抑止を許可しませんでした</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>スクリーンセーバーが抑止を許可しませんでした</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>アドレス帳サービスが応答しませんでした。</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>アドレス帳はもう存在しません。</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>連絡先はもう存在しません。</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>plasma-apply-colorscheme が失敗しました</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>firewalld が実行されていません</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager が実行されていません</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>時間内に応答がありません</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>認証されていません</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>アクティブなネットワーク接続がありません</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>ファイアウォールはゾーン「%@」のままです</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>このデスクトップにはスクリーンショットサービスがありません。</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>すでにスクリーンショットを撮影中です。</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>デスクトップがスクリーンショットの撮影を拒否しました。</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>デスクトップのスクリーンショットを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>スクリーンショットを保存できませんでした。</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>このデスクトップには画面から色を取得する方法がありません。</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>すでに色を取得中です。</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>デスクトップが色を取得しませんでした。</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>システムディスク</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>UDisks2 が応答しませんでした。</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>UDisks2 が実行されていないため、ボリュームを取り出せません。</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>このボリュームはもうマウントされていません。</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>リムーバブルドライブではありません</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>アンマウントしましたが、暗号化パーティションはロック解除されたままです: %@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>アンマウントしました。同じドライブの別のボリュームがまだマウントされています。</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>アンマウントしましたが、ドライブの電源は切れませんでした: %@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>クリップボードの記録には X11 セッションが必要です</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>このコンピューターでスクリーンショットを撮るには X11 セッションが必要です。</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>このコンピューターには撮影できる画面がありません。</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>画面から色を取得できるのは X11 セッションのみです。</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>このコンピューターには色を取得できる画面がありません。</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>別のウィンドウに貼り付けるには X11 セッションが必要です</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>X11 ディスプレイがないため利用できません</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>ウィンドウスナップには X11 セッションが必要です</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>ウィンドウスナップには、freedesktop のウィンドウマネージャー標準 (EWMH) に従うウィンドウマネージャーが必要です</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>このセッションでは Alt が押されていることがプログラムに伝わらないため、ここではピンでクリックを透過できません。</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>X サーバーが Alt が押されていることをプログラムに伝えない (XInput 2 がない) ため、ここではピンでクリックを透過できません。</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>X サーバーがポインター入力を他のプログラムと共有しません (XInput 2.1 がありません)</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>このプログラムでは共有レコードを使用しません。</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>ペアリングコードが無効です。確認して再試行してください。</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>コピーしました — Ctrl+V を押してください</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@ が作動しました</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@ が停止しました</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面録画</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置情報</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>信頼するネットワーク (%@)</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>信頼されていない公衆 Wi-Fi (%@)</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>有線接続 (%@)</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ ネットワーク変更時</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15秒</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30秒</translation>
    </message>
    <message>
        <source>⚡ On Network Change (0% CPU): Inspects security only when joining a new Wi-Fi network.</source>
        <translation>⚡ ネットワーク変更時 (CPU 0%): 新しい Wi-Fi ネットワークに接続したときだけセキュリティを確認します。</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15秒: バックグラウンドで 15 秒ごとに定期的にセキュリティを確認します。</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30秒: バックグラウンドで 30 秒ごとに定期的にセキュリティを確認します。</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1分: バックグラウンドで 1 分ごとに定期的にセキュリティを確認します。</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>ネットワーク変更時 (推奨 - CPU 0%)</translation>
    </message>
    <message>
        <source>Every 15 Seconds</source>
        <translation>15 秒ごと</translation>
    </message>
    <message>
        <source>Every 30 Seconds</source>
        <translation>30 秒ごと</translation>
    </message>
    <message>
        <source>Every 1 Minute</source>
        <translation>1 分ごと</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>ユーザーが自動ガードを無効にしました</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>自動ガード: 信頼するネットワーク %@ に接続しました</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>自動ガード: 信頼されていない公衆 Wi-Fi を検出しました (%@)</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>手動で有効化</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>手動で無効化</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>ユーザーがシールドをオフにしました</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>ユーザーがシールドをオンにしました</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>適用されませんでした: 後の要求に置き換えられました。</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>ステルスファイアウォール オン、共有ポートをロックしました。</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>ステルスファイアウォールをオンにできませんでした (%@)。共有ポートはロックされていません。</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>自宅/オフィスの標準設定を復元しました。</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>ファイアウォールのゾーンを復元できませんでした (%@)。</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>ステルスシールドを有効にしました</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>ステルスシールドを解除しました</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>信頼するネットワークに追加しました</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ を信頼する自宅/オフィスのネットワークとして設定しました。</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>信頼するネットワークから削除しました</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ は信頼されなくなりました。</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>バッテリー履歴のエントリーを削除できませんでした (%1)。</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>ファイル「%@」に書き込めませんでした。</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 分</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 時間</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 時間</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>同期マネージャーを利用できません</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>コマンドの期限が切れたか、すでに実行済みです</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>たった今更新 (%@)</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>%@ 分前に更新 (%@)</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>%@ 時間前に更新 (%@)</translation>
    </message>
    <message>
        <source>Updated %@d ago (%@)</source>
        <translation>%@ 日前に更新 (%@)</translation>
    </message>
    <message>
        <source>Volume: %@%</source>
        <translation>音量: %@%</translation>
    </message>
    <message>
        <source>Keep Awake enabled</source>
        <translation>スリープ防止を有効にしました</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>スリープ防止をオフにしました</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>メモリを解放しました</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>メモリを解放できませんでした</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>出力をミュートしました</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>出力のミュートを解除しました</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>画面をロックしました</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>画面をオフにしました</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>画面をスリープにできませんでした</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>コンピューターをスリープしています…</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>マイク入力中</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>マイクをミュートしました</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>マイクをミュートしました (非対応: %@)</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>ディスプレイの明るさ: %@%</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>外部ディスプレイの明るさ: %@%</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>ディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>内蔵ディスプレイの明るさを利用できません</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>クリップボードの内容が空でした</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>機密情報フィルターによりブロックされました (機密情報を検出)</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>コンピューターのクリップボードが空か、機密情報フィルターによりフィルターされています</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>このコンピューターでは画面プレビューを利用できません。</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>画面プレビューの準備ができました (%@ KB HD)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>イーサネット</translation>
    </message>
    <message>
        <source>Ethernet (LAN)</source>
        <translation>イーサネット (LAN)</translation>
    </message>
    <message>
        <source>Wi-Fi: %@</source>
        <translation>Wi-Fi: %@</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>接続中の Wi-Fi</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>権限なし</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>ローカルループバックインターフェース (localhost)</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>イーサネットインターフェース</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>プライマリネットワークインターフェース (通常は Wi-Fi)</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>セカンダリネットワークインターフェース (Wi-Fi またはイーサネット)</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>モバイルデータ (PDP コンテキスト)</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple Wireless Direct Link (AirDrop / AirPlay)</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>低遅延 WLAN</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / システムトンネル</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>インターネット共有</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>ブリッジインターフェース</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>内部コプロセッサーリンク</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>IPv6-in-IPv4 トンネル</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>Wi-Fi インターフェース</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>モバイルデータ (モバイルブロードバンド)</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>USB テザリング</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>仮想イーサネット (コンテナーリンク)</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>ネットワークインターフェース</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>このコンピューターはバッテリーを報告していません</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>バッテリーが状態を報告していません</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>このウィジェットには設定がありません。</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>ウィジェットを追加</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>%@ を追加</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>ウィジェットを編集…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>ウィジェットを削除</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>ウィジェットを追加…</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ GiB</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>処理負荷が高い状態です</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>システムは順調に動作しています</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>%@ GiB 利用可能</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>%@ GiB 空き</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>高負荷</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU 負荷</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>ネットワーク速度</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>上り: %@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>テレメトリー</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>データなし</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld%%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>電源に接続中</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>バッテリー駆動中</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld mAh</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>電源の状態と指標</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld mAh</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>設計上の最大</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>バッテリーセンサーなし</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>モバイルプラン</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>残り %lld 日</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>約 %lld 日ペース</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld GiB</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GiB 残り</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>%lld%% 使用</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>%lld 日にリセット</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>総容量</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld GiB</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>期間の残り</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>予測</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>データプランが設定されていません</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>モバイルデータの使用量、請求期間の日数、容量の予測を追跡します。</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>CPU、メモリ、ディスク、またはシステム全体のマトリックスをリアルタイムのインジケーターで表示します。</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>リアルタイムのダウンロード/アップロード速度と最近の傾向線。</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>バッテリー残量、充電状況、容量の状態、充放電回数。</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>デバイスのバッテリー</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>このコンピューター、他のデバイス、アクセサリーのバッテリー残量を表示します。</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>活動のタイムライン</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>リアルタイムのシステム</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>ピーク</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>Quorvel システムマトリックス</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>このデバイス</translation>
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
        <translation>指標を選択</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>デスクトップにすでにウィジェットがある場合は、代わりにそのメニュー (右クリック) から「ウィジェットを追加…」を選択してください。</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>同期フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>他のプログラムがキーボードを占有しています — ロックされていません</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>プレゼンテーションのプライバシー…</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>すべてのショートカットを既定に戻す</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>グローバルショートカットはシステム全体で機能します。「記録」をクリックして、使いたいキーの組み合わせを押してください。</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>すべてのショートカットはすでに既定の設定です。それぞれを再度割り当てます。</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>すべてのショートカットを既定に戻しますか？</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>すべてリセット</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>スクリーンショットを自動的に圧縮</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>撮影した瞬間に、各画像をより小さい形式に変換します。</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>小さく</translation>
    </message>
    <message>
        <source>Sharper</source>
        <translation>鮮明に</translation>
    </message>
    <message>
        <source>Quality %@% — 82% is where screen text stays crisp.</source>
        <translation>画質 %@% — 82% なら画面上の文字が鮮明なまま保たれます。</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>このコンピューターには画像エンコーダーがインストールされていません。</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>PNG のスクリーンショットは通常、見た目の変化なしに 10 分の 1 程度のサイズになります。元のファイルは保持され、上書きされることはありません。また、圧縮しても %@% 以上小さくならない場合は、撮影した画像はそのまま残ります。</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>録画のコーデック</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>停止後に録画を圧縮</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>エディターが開く前に、完了した録画を再エンコードします。</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>圧縮レベル</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>元のファイルを保持</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>圧縮前の録画を、小さいファイルと一緒にディスクに残します。</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>利用できる場合は、HEVC で直接録画するほうが優れています — エンコードが 2 回ではなく 1 回で済むため、再圧縮による劣化がありません。後からの圧縮は、すでに録画済みの場合のためのものです。いずれの場合も、何かを置き換える前に再生できるかどうかを確認し、確認に失敗した録画は破棄され、元のファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>HEVC には FFmpeg の x265 エンコーダーが必要ですが、インストールされていません。</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>セットアップと権限のウィザードを実行…</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>すべての権限とそれが必要な理由を順に確認します。</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>アクセシビリティ (スナップとショートカット)</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>画面録画 (プレビューと撮影)</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>要求…</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>権限の状態を更新</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>未許可</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>ウィンドウスナップ、グローバルショートカット、キーボードロックに必要です: 標準的なウィンドウマネージャーを使った X11 セッション。</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>リモート画面プレビュー、OCR、画面録画に必要です。</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>デスクトップのアイコンとフォルダーを隠す</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>画面共有中、一時的に画面の散らかりを片付けます。</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>ニュートラルなスタジオ壁紙を適用</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>カスタムの背景を、すっきりしたダークスレートの背景に置き換えます。</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>受信する通知を一時停止</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>プレゼンテーション中は通知とポップアップを抑止します。</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>コミュニケーションアプリを自動で隠す</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>プレゼンテーション中は Slack、Teams、Telegram、Signal、メールプログラムを隠します。現在はいずれもインストールされていません。</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>プレゼンテーション中は %@ を隠します。</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>%@ またはクイックトグルのメニューから起動します。</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>このコンピューターのアカウント</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>使用中の同期フォルダー</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>ペアリングコード</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>ペアリングコードを表示</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>ペアリングコードをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>別のコンピューターに参加…</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>他のコンピューターを削除…</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>お使いのコンピューターは 1 つのアカウント鍵と 1 つの同期フォルダー (同期プログラムがコンピューター間でコピーするフォルダー、または共有ネットワークフォルダー) を共有します。Quorvel がそこに置くものはすべてその鍵で封印され、別の鍵で封印されたファイルは無視されます。</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ は存在しません。</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>Quorvel は %@ に書き込めません。</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>同期フォルダーは変更されません。</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>Quorvel は次回の起動時から新しい同期フォルダーを使用します。</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>別のコンピューターに参加</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>別のコンピューターに表示されているペアリングコード:</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>このコンピューターはすでにそのアカウントに参加しています。</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>別のコンピューターのアカウントに参加しますか？</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>このコンピューターが現在の鍵で封印したファイルは開けなくなります: 同期フォルダー内のカード設定、数値、コマンドは読み込まれなくなります。このコンピューターに参加したコンピューターは、再度参加する必要があります。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>このコンピューターがアカウントに参加しました。他のコンピューターは次回の同期後に表示されます。</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>他のコンピューターを削除しますか？</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>このコンピューターは新しいアカウント鍵を作成します。他のコンピューターは、それぞれ新しいペアリングコードで再度参加するまで同期されなくなります。</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>新しい鍵を作成</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>このコンピューターに新しいアカウント鍵が作成されました。ペアリングコードを使って他のコンピューターを参加させてください。</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>このセッションでは QUORVEL_CLOUD_DIR によって設定されています。</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>Wayland では利用できません (ウィンドウスナップとグローバルショートカットはオフです)。</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>利用できません (画面共有ポータルがありません)。</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>Quorvel が録画してよい画面を、デスクトップが一度だけ確認します。</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>このセッションではキーボードをロックできません: X11 セッションが必要です (Wayland ではどのプログラムもキーボード全体を取得できません)。</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>キーボードを拭けるように、キー入力を安全にブロックしています。</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>Esc キーを 1.5 秒間押し続けるか、下のボタンをクリックするか、そのままお待ちください — ロックは 60 秒後に必ず自動で解除されます。</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>メディア、音量、明るさのキーもブロックされます。</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>クリックしてキーボードのロックを解除</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>掃除のためキーボードをロック中</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>%@ 秒後に自動で解除</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>スクリーンショットを保存できませんでした</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>%@ に書き込めません</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>スクリーンショットに失敗しました</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>スクリーンショットを %@ に保存しました</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>テキストを認識中…</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>このコンピューター上でテキストを読み取り中</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>テキストをクリップボードにコピーしました (OCR)</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>(Ctrl+V で貼り付け)</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>テキストが見つかりません</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>選択範囲に読み取れるテキストは検出されませんでした</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>OCR に失敗しました</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>画面をロック中…</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>セッションにロックを要求中</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>セッションがロックされました</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>画面をロックするプログラムが応答しませんでした</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>デスクトップのアイコンとファイルを隠す</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>すべてのデスクトップ画面上の散らかったファイルやフォルダーを一時的に隠します。</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>ニュートラルなスタジオ壁紙を設定</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>カスタムの壁紙を、すっきりしたダークなニュートラルグラデーションに替えます。終了時に元に戻します。</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>画面共有中はバナーやアラートのポップアップを抑止します。</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>Slack、WhatsApp、Telegram、Teams、Discord、Signal、メールプログラムのウィンドウを隠します。</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>自動準備アクション</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>対象の機密アプリ</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>有効 (画面共有モード)</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>ワンクリックで画面共有の準備: デスクトップのファイルを隠し、ニュートラルな壁紙にし、通知を一時停止し、チャットアプリを隠します。</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>プレゼンテーションのプライバシーモードが有効です</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>プレゼンテーションモードの準備完了</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>Zoom、Teams、Google Meet で画面を共有する前にワンクリックで切り替えます。</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>復元中…</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>元の状態に戻す</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>今すぐ有効化</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>ショートカット: %@</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>標準入力からペアリングコードが渡されませんでした。</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>このコンピューターがアカウントに参加しました。以前の鍵で封印されたファイルは開けなくなります。実行中の Quorvel はすぐに新しい鍵を使います。</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>ポラロイド写真を保存しました</translation>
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
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>%n 個のピンをすべて閉じますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>アニメーション GIF としてエクスポート</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>画面録画を保存</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>アニメーション GIF (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>MPEG-4 ムービー (*.mp4);;QuickTime ムービー (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>GIF をエクスポートできませんでした</translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>%n 項目を完全に破棄しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>各ファイルを %n 回、%@ で上書きしてから完全に削除します。ゴミ箱を一切経由せず、元に戻すことはできません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%n 項目の %@ をゴミ箱に移動します。ゴミ箱から元に戻せます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>破棄済み: %n 項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>%n 件の設定を有効化</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>完了: %@/%n タスク</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>このコンピューターの連絡先 %n 件をスキャンしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n 件 (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>%n 件の連絡先を 1 件に統合しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n グループ · %@ 回収可能</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>不要なもの %n 件を自動削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>ホームフォルダー内の %n 項目で %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>このコンピューターの写真と動画 %n 件を分析中…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>%n 項目をゴミ箱に移動 (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>デッキ完了！%n 枚の写真を確認しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>%n 項目をゴミ箱に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>写真 %n 枚をゴミ箱に移動しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>%n 項目をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>写真 %n 枚をゴミ箱に移動しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>左にスワイプした写真 %n 枚 (%@) を画像フォルダーからゴミ箱に移動します。残した写真はそのままです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>%n 項目を完全にシュレッド</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ / %n ファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>%n 項目を上書きして削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>%n 個のファイルを選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n 件のクリップ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n 文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>%n コア</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>%n 件のインサイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>%n 個のアプリケーションを再開しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>このペースでは、約 %n 日で上限に達します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>この期間の残り %n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>監視オフ</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>デバイス使用中</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>有効 • 監視中</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>作動ログから %n 件のイベントをすべて削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>作動ログを消去しますか？</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>盗難防止ガード</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>どのプログラムがカメラやマイクを使っても監視し、どちらかがオンになった瞬間に通知します。</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>カメラとマイクの監視は完全にオフです。</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>入力をミュートしてミラーをロック (有効化時にブロック)</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>有効な間は PulseAudio のすべての入力をミュートし、Quorvel 自身のカメラをロックします。他のプログラムがカメラをオンにすると検知して記録しますが、拒否はしません。Linux にはそれを拒む方法がないためです。</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>作動ログ</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>カメラやマイクの使用はまだ記録されていません。</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>カメラを起動中…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>カメラへのアクセスが必要です</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>Quorvel はカメラのデバイスを開けません。ユーザーを &quot;video&quot; グループに追加する (その後ログアウトして再ログイン) か、ログイン中のユーザーにカメラを許可するセッションを使ってください。</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>カメラが切断されました</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>カメラを再度接続してから、もう一度確認してください。</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>ロック解除して無効化</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>カメラとマイクはロック中</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>カメラとマイクの監視がブロックしています。</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>PulseAudio でマイク入力がミュートされ、クイックミラーのカメラはロックされています。</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>上端ホバーで表示</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>ポインターを画面上端の中央に移動すると、クイックミラーが下りてきます。</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>トレイアイコンの下</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>フローティングウインドウ</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>ドラッグ可能な HUD</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>ミラーを閉じる (Esc / Ctrl+W)</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>90° 回転</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>ウインドウモード: %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ を保存しました</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n 個のプロセス</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n 件の接続</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>速度テストの結果 %n 件を削除しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n 件の記録</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n W</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>%n セッション</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>バッテリー残量が %@% 未満で自動停止</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>CPU 使用率 ≥ %@%</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>監視中のアプリ (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>削除: %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n サイクル · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>スリープを妨げているもの (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>変更したショートカット %n 件を既定に戻します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>ほか %n 個のフォルダー (「詳細を表示」を参照)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>外付け USB-C / Thunderbolt デバイスは接続されていません (ポート %n 個が利用可能)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n 個のファイル · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n 項目 · 合計 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n カテゴリ · %@ 選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>ゴミ箱には %n 項目 (%@) があります。完全に削除され、元に戻せません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>%n 項目をゴミ箱から削除できませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%@ の CPU 使用率 (全プロセッサー) が %@% を超えた状態が %n 分間続いています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n 個の残存項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@ は %n 秒以内に完了しませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@ (%n 項目) がホームフォルダーに残っています。削除するには Quorvel のクリーナーを開いてください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ バイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n 日後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>アップデートのサイズは %@ バイトですが、告知されたサイズは %n バイトです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>コンピューターのクリップボードにコピーしました (%n 文字)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>コンピューターのクリップボードを同期しました (%n 文字)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>%n 台のデバイスが接続中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n コアが稼働中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n サイクル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>約 %n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>USB テザリング</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>Bluetooth LE 接続中</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>Bluetooth 接続済み</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>システムは低温で最適</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>システムは安定しています。高温やメモリ逼迫は検出されていません。</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>CPU 温度は正常で、バックグラウンドタスクは順調に動作しています。</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>システムは安定</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>システムは安定しています。高い CPU 負荷やメモリ逼迫は検出されていません。</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>CPU 温度: このコンピューターからは報告されていません。バックグラウンドタスクは順調に動作しています。</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>一時停止中のアプリケーション</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>CPU サイクルとバッテリーを節約しています。ワンクリックでいつでも再開できます。</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>応答しないアプリケーション</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>ファイルのインデックス作成中</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>システム更新や大きなファイル転送の後には普通のことですが、一時的にシステムが遅くなることがあります。</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>ファイル同期が混雑 / 停止</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>停止したアップロードキューはバッテリーを消耗させ、コンピューターを熱くすることがあります。同期クライアントを再起動すると、滞留を安全に解消できます。</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>高温と高い CPU 負荷</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>高い CPU 負荷</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>このプロセスを一時停止または終了すると、コンピューターはすぐに冷えます。</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>このプロセスを一時停止または終了すると、プロセッサーがほかの作業に使えるようになります。</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>高負荷が続くとほかの作業が遅くなり、電力を消費します。</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>CPU 温度: このコンピューターからは報告されていません。高負荷が続くとほかの作業が遅くなり、電力を消費します。</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>高いメモリ逼迫</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>バッテリー消費が大きい</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>このアプリケーションを一時停止または終了すると、バッテリーが長持ちします。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>接続中のすべてのデバイス</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>同期と検出</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>キーの組み合わせを押してください…</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>ストレージ容量とクォータガード</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt と電源</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>外部ストレージデバイス</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>NVMe SSD の S.M.A.R.T. と摩耗</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>カラースウォッチ · 固定</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>圧縮中… %@%</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>画面共有ダイアログを待っています…</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>孤立した残りファイル</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>アイコンのみ</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>補助アイコンをたたむ</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>デバイスのバッテリー一覧</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>プレビューの消音を切り替え</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量:</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>システム音声とマイクは、ダッキングや抑制なしで元のダイナミクスのまま録音されました。</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>スタジオ音声 (100% オリジナル)</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>映像をこのコンピューターでデコードできません</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>テキストの読み取りに %n 秒以上かかったため、停止しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>ユーザーキャッシュ</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Podman コンテナー</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Flatpak アプリのデータ</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>このペアリングコードでは同期フォルダー内のものを何も開けません。このコードは、そこに書き込んでいるコンピューターとは別のアカウントのものです。このコンピューターは自分の鍵をそのまま使います。</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>起動できません: ランタイムフォルダ %@ にファイルを書き込めません (%@)。</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>ロックファイル %@ はどのプロセスも示しておらず、削除できません。</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>途中で停止しました: 不要ファイルとキャッシュファイル %@ を削除しました。</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>このコンピュータに保存されているアカウントキーが破損しています。別のコンピュータからアカウントに参加し直すか、新しいキーを作成してください。</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ はシンボリックリンクです。Quorvel は同期フォルダー内のリンクをたどりません。</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ は別のユーザーのものです。</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ がなくなっており、作り直せません。</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>%@ を開けません。</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Quorvel のファイル %@ があるべき場所にシンボリックリンクかフォルダーがあります。そのファイルの内容は共有されません。</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>Quorvel は %@ を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>動作中</translation>
    </message>
    <message>
        <source>Partly working</source>
        <translation>一部のみ</translation>
    </message>
    <message>
        <source>Sync is working.</source>
        <translation>同期は動作しています。</translation>
    </message>
    <message>
        <source>Sync works in part. %@</source>
        <translation>同期は一部のみ動作しています。%@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>同期はオフです。%@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>このペアリングコードの参加オファーはまだ同期フォルダーにありません。もう一方のコンピューターのオファーが届くまで最大 1 分待機します…</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>10 分以内にもう一方のコンピューターでこのコードを入力してください（quorvel --join-account -、または「設定」の「リモートと同期」にある「別のコンピューターに参加…」）。コードは 1 回だけ使えます。このコマンドは、コンピューターがこのコードで参加するまで待機します。</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>コンピューターがこのコードでアカウントに参加しました。このコードはもう使えません。</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>ペアリングコードは使われないまま期限が切れ、もう使えません。</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>ペアリングコードは取り消され、もう使えません。</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>もう一方のコンピューターで 10 分以内に入力して、このアカウントに参加させるための 1 回限りのコードです。</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>10 分以内にもう一方のコンピューターで入力してください。1 回だけ使えます。</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>同期フォルダーでもう一方のコンピューターのオファーを探しています…</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>このペアリングコードは期限切れです。コードの有効期間は 10 分です。もう一方のコンピューターで新しいコードを表示してください。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>同期フォルダー %@ は使用できません。作成も書き込みもできません。別のフォルダーを選んで（「設定」の「リモートと同期」）、もう一度コードを表示してください。</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>同期フォルダー %@ は使用できません。作成も書き込みもできません。別のフォルダーを選んで（「設定」の「リモートと同期」）、もう一度参加してください。このコンピューターは自分の鍵をそのまま使います。</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>このペアリングコードで開ける参加オファーが同期フォルダーにありません。コードは 1 回だけ、10 分間使えます。もう一方のコンピューターで新しいコードを表示し、両方のコンピューターが同じ同期フォルダーを使っていることを確認してください。</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>このペアリングコードはすでに使用されています。コードは 1 回だけ使えます。もう一方のコンピューターで新しいコードを表示してください。</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>同期フォルダーでペアリングコードを使用済みにできなかったため、このコンピューターは参加しませんでした。このコンピューターは自分の鍵をそのまま使います。</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>画像内のテキストを読み取るには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>画像内のコードを読み取るには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>画像を HEIC、AVIF、WebP、JPEG で保存するには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>画面を録画するには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>録画を開き、トリミングして保存するには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>エディタで録画を再生するには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>ビデオを圧縮・変換するには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>写真とビデオを調べるには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>USB で接続した電話やタブレットを表示するには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>連絡先を整理するには %@ をインストールしてください。</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>パッケージ %@ がインストールされていません。</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>この画面は録画できません</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>編集内容を保存しますか？</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>スタジオを閉じると、編集内容は破棄されます。</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>画面 %@ は録画できません: ウィンドウシステムが録画できるディスプレイを示していません。</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>画面 %@ は録画できません: ウィンドウシステムが示すディスプレイに、名前または位置とサイズが一致するものがありません (示されているのは %@)。</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>このコンピューターではサウンドサーバーが動作していません。</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>マイクは録音できません: %@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>システム音声は録音できません: %@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>マイクは録音できません: マイクが接続されていません。</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>ディスプレイの一覧を取得できません: %@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>録画を復元しました</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>Quorvel は録画中に終了しました。録画された内容は %@ として保存されています。</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>Quorvel は録画中に終了しました。録画は %@ として保存されています。</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>デスクトップアイコン非表示</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>ニュートラルなダーク壁紙</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>通知を一時停止</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>コミュニケーションアプリ非表示</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>このデスクトップでは、プレゼンテーション用に変更できたものはありません。</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>Linux はメモリを自力でうまく管理しています — この操作は主にキャッシュされたファイルをメモリから追い出し、システムモニターに表示される数値を変えるだけで、実際のパフォーマンスには影響しません。</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>メモリの解放が完了しました</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>解放の前後で利用可能なメモリを読み取れなかったため、どれだけ解放されたかは分かりません。</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>メモリの解放が完了しました。解放量は測定できませんでした</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>利用可能なメモリ: 前 %@、後 %@（%@ 増加）。</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>%@ を解放しました。現在の利用可能なメモリは %@ です</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>メモリは解放されませんでした</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>利用可能なメモリ: 前 %@、後 %@。解放によってシステムの空きは増えませんでした。</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>メモリは解放されませんでした: 利用可能 %@</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>スクリーンショットのファイル形式</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>Quorvel がスクリーンショットを保存する形式です。</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>同期を再起動</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>%@ を再起動しました</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ はユーザーサービスとして動作していません</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>%@ を再起動できませんでした</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>隠しファイルを表示</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>すべてのファイルマネージャーのウインドウとファイル選択ダイアログでドットファイルを表示します。</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>場所バーにフルパス</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>ファイルマネージャーの場所バーに現在のフォルダーのフルパスをテキストで表示します。</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>自動非表示の遅延をなくす</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>ポインターが画面の端に届くとすぐにドックを表示します。</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>ドックのアニメーションを速く</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>ドックの表示・非表示アニメーションを 0.2 秒から 0.1 秒に短縮します。</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>ウインドウの枠をなくす</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>GNOME スクリーンショットのウインドウ撮影からウインドウの枠と影を除きます。</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>このデスクトップには、これらの調整が変更する設定がありません。これらは GNOME とそれを基にしたデスクトップのものです。</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice（低優先度）</translation>
    </message>
    <message>
        <source>I/O Wait</source>
        <translation>I/O 待ち</translation>
    </message>
    <message>
        <source>%@ GiB</source>
        <translation>%@ GiB</translation>
    </message>
    <message>
        <source>Public Network Stealth Shield</source>
        <translation>公共ネットワーク用ステルスシールド</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>ネットワーク別の使用量</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@：少なくとも %@（%@ 項目で停止）</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>電源の種類は報告されていません</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>フォルダー内の %@ 項目で停止しました：より大きなファイルが漏れている可能性があります</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>バッテリーの状態と 80% 充電の通知</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>CPU、メモリ、ディスク、ネットワークをリアルタイムで表示。バックグラウンドの負荷はゼロです。</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>フォルダー内の %@ 項目で停止しました：ほかの重複が漏れている可能性があります</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>全プロセッサの %@%</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>%@ 個のアプリケーションが一時停止中です。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>「%@」が応答していません。</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>%@ のメモリを占有しています。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>「%@」がバックグラウンドでファイルを索引付けしています（%@）。</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>「%@」がファイルの同期に %@ を使用しています。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@（%@ プロセス）が %@ を使用し、プロセッサを %@°C まで加熱しています。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@（%@）がファンと発熱を増やし、プロセッサを %@°C まで加熱しています。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@（%@ プロセス）が %@ を使用し、CPU 温度を危険なレベルまで上げています。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@（%@）がファンと発熱を増やし、CPU 温度を危険なレベルまで上げています。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@（%@ プロセス）が %@ を使用し、CPU 温度を高いレベルまで上げています。</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@（%@）がファンと発熱を増やし、CPU 温度を高いレベルまで上げています。</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@（%@ プロセス）が %@ を使用しています。</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ が %@ を使用しています。</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>プロセッサは全コアで %@% 使用中です。</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ が %@ の RAM を消費し、メモリを圧迫しています。</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@（%@ タブ／プロセス）が %@ の RAM を使用しています。</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@（%@ サブプロセス）が %@ の RAM を使用しています。</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>RAM がいっぱいになると %@ はディスクへスワップし、応答性が低下します。</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ がバッテリーから多くの電力を使っています。</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>プランを設定…</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>このコンピュータにはモバイルブロードバンドがありません</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>プランを設定するまで、何も追跡されません。電話の接続を共有している場合や、ほかの従量制回線を使っている場合は、そのプランを手動で設定できます。</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>Bluetooth経由のバッテリー残量</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>開いているウインドウとトレイはすでに切り替わりました。デスクトップウィジェットは次回の起動時に切り替わります。</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>詳細を隠す</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>動画の書き込みプログラムを起動できませんでした: %@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>動画の書き込みプログラムが動画を作成する前に終了しました。</translation>
    </message>
</context>
</TS>
