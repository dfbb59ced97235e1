<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>System Default</source>
        <translation>Sistem Varsayılanı</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>Kaydedildi: %@</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>Ekran Görüntüsü Gösterilemedi</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>%@ klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>%@ bir resim olarak okunamadı.</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>Ekrana Sabitlendi</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>Etkin yüzen referans penceresi (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>Her zaman üstte yüzen referans</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>Sabitleme Başarısız</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ bu bilgisayarın okuyabildiği bir film değil</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>%@ klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>Kalıcı olarak yok edilecek dosya veya klasörleri seçin. Bu işlem Çöp Kutusu&apos;nu atlar ve geri alınamaz.</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>Parçalamak İçin Seç</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>Quorvel&apos;in ekran görüntülerini nereye kaydedeceğini seçin.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Kaydetme Yeri</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV Dışa Aktar</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV dosyaları (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Sonlandır</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>O programdaki kaydedilmemiş çalışmalar kaybolabilir.</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>Kamera ve Mikrofon Koruması Etkin</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>Kamera/mikrofon etkinleşmesi izleniyor</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>Kamera ve Mikrofon Koruması Devre Dışı</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>İzleme durduruldu</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>Quorvel&apos;in başka bir kopyası çalışıyor ve kapanmadı: %@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>%@ işlemi kilidi tutuyor, ancak hangi işlem olduğunu bildirmiyor</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>%@ işlemi kilidi tutuyor, ancak bu kullanıcının çalıştırdığı bu programın bir kopyası değil</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>%@ işlemi sonlandırılamadı</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>%@ işlemi sonlanmadı</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>Sistem Verileri (Diğer Depolama) Röntgeni ve Derin Geri Kazanım</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Disk Haritası</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>Diskteki En Büyük Dosyalar</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>Ekran kilitlenemedi</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>Bu oturumda klavye kilitleme kullanılamıyor</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>BLUETOOTH PİLLERİ</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@%</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>Eşleştirilmiş hiçbir Bluetooth aygıtı pil düzeyi bildirmiyor</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>QR Kod / Barkod Algılandı</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>Kod türü: %@

İçerik:
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>İçeriği Kopyala</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Tarayıcıda Aç</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>Tuval ve Arka Plan Çerçevesi</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>Hazır Degrade</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Dolgu</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Köşe Yarıçapı</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>Stüdyo Gölgesi</translation>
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
        <translation>Dosya Yöneticisinde Göster</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>Sabitlemeye Uygula</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Ekrana Sabitle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>%lld × %lld px</source>
        <translation>%lld × %lld px</translation>
    </message>
    <message>
        <source>Saved as %@</source>
        <translation>%@ olarak kaydedildi</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>Notlarınızı doğrudan etkin sabitlenmiş ekran görüntüsüne uygulayın (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>Yüzen pencereye sabitle (Ctrl+T)</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>Resmi Panoya Kopyala (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Kaydet (Ctrl+S)</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>Şekli Doldur</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>HEX kodunu kopyalamak için tıklayın</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>Sonraki Adım: %lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>Notu tuvalde taşımak için sürükleyin</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Not Metnini Düzenle</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Yazı Boyutunu Küçült</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Yazı Boyutunu Büyüt</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>Notu Çoğalt</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>Notu Sil (Delete)</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>Not metnini yazın…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Notu Değiştir</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>Bu Konuma Not Ekle</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>Kaydet (↵)</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>Not Ekle (↵)</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>Seç / Taşı</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Dikdörtgen</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Yuvarlak Köşeli Dikdörtgen</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>Elips / Daire</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>Vektör Ok</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Düz Çizgi</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>Yumuşak Mürekkep Kalemi</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>Yarı Saydam Vurgulayıcı</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>Adım Sayacı Numarası (1, 2, 3...)</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>Metin Notu / Açıklama Balonu</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>Gauss Bulanıklık Kutusu</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>Mozaik Pikselleştirme Kutusu</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>Dairesel Yakınlaştırma Büyüteci</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>2B Piksel Mesafe Cetveli</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>Renk Seçici Damlalık</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>Tek Tıkla Yapay Zekâ ile Hassas Verileri Otomatik Karart</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>Tek Tıkla OCR Metin Çıkarma</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>QR Kod / Barkod Tara</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>Tuvali Güzelleştir ve Arka Plan Çerçevesi</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>Saat Yönünde 90° Döndür (Ctrl+R)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Geri Al (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Yinele (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>Tüm Notları Temizle</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>Burada ekrandan renk seçilemiyor</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>KOD PARÇACIĞI</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>MARKDOWN NOTU</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>PANO METNİ</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>25%&apos;e Küçült</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>50%&apos;ye Küçült</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>75%&apos;e Küçült</translation>
    </message>
    <message>
        <source>Original Size (100%)</source>
        <translation>Özgün Boyut (100%)</translation>
    </message>
    <message>
        <source>Enlarge to 125%</source>
        <translation>125%&apos;e Büyüt</translation>
    </message>
    <message>
        <source>Enlarge to 150%</source>
        <translation>150%&apos;ye Büyüt</translation>
    </message>
    <message>
        <source>Enlarge to 200%</source>
        <translation>200%&apos;e Büyüt</translation>
    </message>
    <message>
        <source>Enlarge to 300%</source>
        <translation>300%&apos;e Büyüt</translation>
    </message>
    <message>
        <source>Enlarge to 500%</source>
        <translation>500%&apos;e Büyüt</translation>
    </message>
    <message>
        <source>Solid (100%) [Key 0]</source>
        <translation>Opak (100%) [Tuş 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80% [Tuş 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60% [Tuş 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40% [Tuş 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20% [Tuş 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>Sabitlemeyi Kapat (Çift Tıklama / Esc)</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>Stüdyoda Düzenle / Not Ekle (Space / Ctrl+E)</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>Tam Boyuta Genişlet</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>Kapsüle Daralt (C)</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>Hazır Ölçek</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>Hazır Opaklık</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>Saat Yönünde 90° Döndür (R)</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>Saat Yönünün Tersine 90° Döndür (Shift+R)</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>Yatay Çevir (H)</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>Dikey Çevir (V)</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>Dönüşümleri Sıfırla</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Metni Çıkar (OCR)</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>Resmi Kopyala (Ctrl+C)</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>Tıklama Geçirmeyi Kapat</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>Tıklama Geçirmeyi Aç (Alt&apos;ı Basılı Tutun)</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>Tüm Sabitlemeleri Kapat</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>Tüm Sabitlemeler Kapatılsın mı?</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>Sabitlenmiş bir resim, sabitlemesi kapandıktan sonra hiçbir yerde saklanmaz.</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Tümünü Kapat</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Kalsın</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>Sabitlemeler burada tıklamaları geçiremez.</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Sabitlenmiş Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>Sabitlendi (%lld×%lld)</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>Sabitlemeyi küçült (Uzaklaştır)</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>Sabitlemeyi büyüt (Yakınlaştır)</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>100% özgün boyuta sıfırla</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>Opaklık ve Saydamlık (%lld%)</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>Tıklama Geçirme AÇIK (Etkileşim için Alt&apos;ı basılı tutun)</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>Tıklama Geçirmeyi Aç/Kapat</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>Sabitlemeyi Kapat (Esc / Çift Tıklama)</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>Sabitlemeyi Genişlet</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>Sabitlemeyi Kapat</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>Yakınlaştırma: %lld%</translation>
    </message>
    <message>
        <source>Size: %lld%</source>
        <translation>Boyut: %lld%</translation>
    </message>
    <message>
        <source>Opacity: %lld%</source>
        <translation>Opaklık: %lld%</translation>
    </message>
    <message>
        <source>Transforms Reset</source>
        <translation>Dönüşümler Sıfırlandı</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>Tıklama Geçirme AÇIK · Etkileşim için Alt&apos;ı basılı tutun</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>Tıklama Geçirme KAPALI</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>Sabitleme Güncellendi!</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>Resim kopyalandı!</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>Resim işlenemedi</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>OCR metni kopyalandı!</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Metin bulunamadı</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel — Sabitlenmiş Ekran Görüntüsünü Düzenle</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Recording Not Moved</source>
        <translation>Kayıt Taşınmadı</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>Oturumu kapatana kadar %@ içinde kalır: %@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>kaydedilecek klasör yok</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>Kayıt sıkıştırıldı</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>Kayıt Kaydedildi</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>Kayıt alanını seçmek için sürükleyin</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>İptal etmek için Esc&apos;ye basın</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>Kayıt Önizlemesi Yükleniyor…</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Kırp:</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Sil…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde Göster</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>Kaydı dosya yöneticisinde göster</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>GIF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>Videoyu Kaydet (MP4)…</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>dosya okunamıyor</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>Video yüklenemedi: %@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>Kayıt dosyası çok kısa ya da video karesi içermiyor.</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>sesli</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>Başlangıç: %@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>Bitiş: %@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>Panoya Kopyalandı! 📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>“%@” Çöp Kutusu&apos;na taşınsın mı?</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>Onu Çöp Kutusu&apos;ndan geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Çöp Kutusu&apos;na Taşı</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>%@ Çöp Kutusu&apos;na taşınamadı: %@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>Başka bir ad seçin: bu, kaydın kendisi.</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>Kayıt Dışa Aktarılıyor… %@%</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>%@ kaydedildi ve klasöründe gösterildi! 📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>Kırpılan aralık dışa aktarılamadı</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Dışa aktarma iptal edildi.</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel — Ekran ve Ses Kaydı Düzenleyicisi</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>Mikrofon: %@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>Durdur ve Düzenleyicide Aç</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>Kayda Devam Et</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>Kaydı Duraklat</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kaydediliyor</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>Resim pikselleri okunamadı</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>Döndürme başarısız</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>Saat Yönünde 90° Döndürüldü</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>Örneklendi ve Kopyalandı: %@</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>Kopyalandı: %@!</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>Not silindi</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>Not güncellendi</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Panoya kopyalandı!</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>Düzenlemeleriniz Atılsın mı?</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>“%@” üzerindeki düzenlemeler kaydedilmedi.</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>Yeni resmi açmak onları atar.</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>Düzenlemeleri At</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Düzenlemeye Devam Et</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel — Ekran Görüntüsü Stüdyosu</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>sabitlenmiş resim</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>Metin okunuyor…</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>Ekran Görüntüsü Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>“%@” düzenlenmiş resimle değiştirilsin mi?</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>Resmin önceki hâli geri getirilemez. Bu düzenlemenin sonraki kayıtları onu sormadan değiştirir.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>Kaydetme başarısız: %@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@ (klasör %@)</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>Kaydetmek için resim oluşturulamadı</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Kaydediliyor…</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>Sıkıştırılmış kaydetme burada kullanılamıyor.</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>PNG kodlanamadı</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>Resim panoya kopyalandı!</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>Ekrana sabitlendi!</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>Sabitlenmiş resim güncellendi!</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>Resim okunurken değişti, bu yüzden hiçbir şey kapatılmadı. Yeniden karartın.</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>%lld hassas bölge karartıldı. Siz kaydedene ya da kopyalayana kadar dosya ve pano özgün hâli korur.</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>Metin çıkarıldı ve panoya kopyalandı!</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>Tarayıcı Gizlilik Temizleyicisi</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>Geçmişi, çerezleri ve önbelleği siler — Çöp Kutusu yok, geri alma yok</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORİLER</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>ZAMAN ARALIĞI</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Safari çerezleri yalnızca &apos;Tüm Zamanlar&apos; seçeneğini destekler — çerez deposunda zaman aralığı ayrımı yoktur.</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>Yüklü tarayıcılar algılanıyor…</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>Desteklenen tarayıcı bulunamadı (Chrome, Brave, Firefox).</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>Silmek için kapatın</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>~%@ geçmiş/çerez/önbellek</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Siliniyor…</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>%@: freed %@</source>
        <translation>%@: %@ boşaltıldı</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>Temizleyici işini bitiremedi.</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>Temizlenebilir kullanıcı önbellekleri ve geçici dosyalar</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>Kullanıcı önbelleklerini, Çöp Kutusu&apos;nu ve geçici dosyaları tara</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Taranıyor…</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>Sistemi Tara</translation>
    </message>
    <message>
        <source>Cleaning…</source>
        <translation>Temizleniyor…</translation>
    </message>
    <message>
        <source>Clean Junk</source>
        <translation>Gereksizleri Temizle</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation>Bu bilgisayarda kullanılamıyor</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>%@ terk edilmiş uygulama kalıntısı bulundu</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>Kaldırılmış uygulamalardan kalan dosyaları tara</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>Sahipsizleri Tara</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>Kalıntıları Temizle</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>Yüklü uygulamalar okunamadı, bu yüzden hiçbir şey önerilmiyor.</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>Bu bilgisayarda sahipsiz kalıntı bulunamadı.</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>Desteklenen tarayıcı bulunamadı</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ Tarayıcı Oturumu ve Önbellek Uyarısı</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>Google veya web tarayıcısı kalıntılarını temizlemek etkin tarayıcı oturumlarını sonlandırır, açık sekmeleri kapatır ve hesaplarınızdan (Google, YouTube vb.) çıkış yapmanıza neden olabilir.</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>İptal (Önerilen)</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>Temizliğe Devam Et</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>Kalıcı Olarak Parçala</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Hiçbir Şey Seçilmedi</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>Bu işlem %2$@ (%3$@) için %1$@ verilerini kalıcı olarak siler. Çöp Kutusu kullanılmaz ve geri alınamaz.</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>bu tarayıcı</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>Çerezleri silmek, ait oldukları sitelerdeki oturumlarınızı kapatır.</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>%@ Verileri Silinsin mi?</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>%@ Verilerini Sil</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>%@ (pid %@) sonlandırılsın mı?</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>%@ uygulamasından kapanması istenir; kısa bir süre sonra hâlâ çalışıyorsa zorla durdurulur. Kaydedilmemiş çalışmalar kaybolur; çalıştırdığı bir derleme yeniden başlamak zorunda kalır.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Sonlandır</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>boyut bilinmiyor</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>%4$@ içindeki %1$@ “%2$@” (%3$@) Çöp Kutusu&apos;na taşınır. Onu kullanan programlar artık bulamaz; Çöp Kutusu&apos;ndan geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>%2$@ için %1$@ izni geri alınsın mı?</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>bu uygulama</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>Bu işlem, masaüstünüzün izin deposunun sakladığı yanıtı unutturur — gizlilik ayarlarının yaptığıyla aynı şey. Uygulama bir dahaki ihtiyacında %@ için yeniden izin istemek zorunda kalacak.</translation>
    </message>
    <message>
        <source>this</source>
        <translation>bunun</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>Kalıntılar Çöp Kutusu&apos;na Taşınsın mı?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ Çöp Kutusu&apos;na taşınmaz, kalıcı olarak silinir. Araçlar ihtiyaç duyduklarını yeniden indirir.</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>Geliştirici Önbellekleri Temizlensin mi?</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>Homebrew, yüklediğiniz hiçbir şeyin artık ihtiyaç duymadığı şu formülleri kaldırır:</translation>
    </message>
    <message>
        <source>Remove Orphan Formulae?</source>
        <translation>Sahipsiz Formüller Kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Sistem Gereksizleri</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>Uygulamalarınızın kendiliğinden yeniden oluşturduğu güvenli önbellekler, boştaki geçici dosyalar ve Çöp Kutusu öğeleri.</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>Uygulamalarınızın kendiliğinden yeniden oluşturduğu alanı boşaltır: ~/.cache içindeki uygulama önbellekleri, boştaki geçici dosyalar ve Çöp Kutusu. Buradakilerin hiçbiri benzersiz kullanıcı verisi değildir.</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>Fotoğraf ve Video Temizleyici</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>Yinelenenler, bulanık çekimler ve büyük videolar için cihaz üzerinde tarama (Çöp Kutusu&apos;na taşır).</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>Resim klasörlerinizdeki benzer çekimler, bulanık ya da karanlık fotoğraflar, eski ekran görüntüleri ve büyük videolar için cihaz üzerinde çalışan tarayıcı. Seçilen öğeler Çöp Kutusu&apos;na taşınır.</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>Kişi Temizleyici</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>Yinelenen telefon numaralarını, adları ve boş kişileri bulup birleştirin.</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>Yinelenen telefon numaraları, yinelenen adlar ve boş kişiler için 100% cihaz üzerinde çalışan tarayıcı. Güvenle birleştirin ya da silin.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Uygulama Kaldırıcı</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>Bir uygulamayı gizli ayar, veri ve önbellek klasörleriyle birlikte kaldırın.</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>Bir uygulamanın ~/.config, ~/.local/share, ~/.cache içindeki ayarlarını ve verilerini ve Flatpak ya da snap klasörlerini uygulama kimliğine göre bulur; böylece bir uygulamayı kaldırmak geride kalıntı bırakmaz.</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>Sahipsiz Avcısı</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>Kaldırdığınız uygulamaların ev klasöründeki kalıntılarını temizleyin.</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>~/.cache, ~/.var/app ve ~/snap içinde, kaldırdığınız uygulamalara ait kalıntı dosyaları bulur. Hâlâ yüklü olan herhangi bir şeye ait dosyalara asla dokunulmaz ve temizlediğiniz şeyler Çöp Kutusu&apos;na gider.</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>Geliştirici Temizliği</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>Paket yöneticisi ve derleme önbelleklerinden yer kazanın (npm, Cargo, Gradle, pip ve daha fazlası).</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>Geliştirici araçlarının önbellekleri için tek tıkla temizlik: bu bilgisayarda bulunduğu yerlerde npm, Yarn, Cargo, Gradle, Maven, pip ve Go.</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>Güvenli Dosya Parçalayıcı</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>Seçilen dosyaların üzerine Çöp Kutusu&apos;nu kullanmadan kalıcı olarak yazın (geri döndürülemez).</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>Bir dosyayı silmeden önce baytlarının üzerine birçok kez yazar ve Çöp Kutusu&apos;nu tamamen atlar. Normal silmenin aksine bu işlem geri alınamaz ve kurtarılamaz — yalnızca kurtarılmasını özellikle istemediğiniz dosyalar için kullanın.</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>Tarayıcı geçmişini, çerezleri ve önbelleği temizleyin (etkin oturumlardan çıkış yapılır).</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>Chrome, Brave veya Firefox için tarama geçmişini, çerezleri ve önbelleği tek tıkla siler. Bu işlem etkin oturumlardan çıkış yapar ve açık sekmeleri kapatır — Çöp Kutusu kullanılmaz ve geri alınamaz.</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>Sistem Eklentileri</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>Küçük resim oluşturucuları ve ses eklentilerini (VST, VST3, LV2, CLAP) inceleyin veya kaldırın.</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>Normal uygulama listesinde görünmeyen yüklü eklentileri — dosya küçük resim oluşturucuları ile VST, VST3, LV2 ve CLAP ses eklentilerini — listeler ve kaldırır. Sistem paketlerinin sağladıkları listelenir, asla kaldırılmaz.</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>Sistem Veritabanlarını Yeniden Oluştur</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>Masaüstü ve dosya türü veritabanlarını, arama dizinini, yazı tipi ve DNS önbelleklerini yeniden oluşturun.</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>Veritabanı yenileyicileri: yinelenen &quot;Birlikte Aç&quot; girdilerini düzeltmek için masaüstü girdilerini ve dosya türlerini yeniden kaydeder, masaüstünün arama dizinini sıfırlar, yazı tipi önbelleklerini temizler ve bu bilgisayarda varsa DNS çözümleyici önbelleğini boşaltır. Bunlardan bazıları yönetici yetkisi ister.</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>Gizli Masaüstü İnce Ayarları</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>Geri alınabilir gizli dosya yöneticisi ve masaüstü tercihleri.</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>Masaüstünüzün ayarlarında göstermediği gizli tercihler; bu masaüstünde varsa basit, geri alınabilir anahtarlar olarak.</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>Uygulama İzinleri Denetimi</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>Korumalı alandaki uygulamaların kamera, mikrofon, ekran ve konum erişimini denetleyin ve geri alın.</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>Korumalı alandaki (Flatpak) hangi uygulamaların kameranızı, mikrofonunuzu, ekran paylaşımını ve konumunuzu kullanabileceğini masaüstünün izin deposundan okuyarak gösterir. Geri almak, masaüstünün kendi ayarlarında olduğu gibi saklanan yanıtı unutturur. Korumalı alan dışında yüklenen uygulamalar sistem tarafından kısıtlanmaz.</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>Başlangıç ve Oturum Açma Öğeleri</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>Oturum açılışında başlayan otomatik başlatma girdilerini ve arka plan hizmetlerini yönetin.</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>Oturum açılışında veya önyüklemede otomatik başlayan otomatik başlatma girdilerini ve systemd hizmetlerini listeler. Dağıtımın hizmetlerine dokunmadan kendi girdilerinizi güvenle devre dışı bırakın veya çöpe atın.</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Homebrew Güncelleyici ve Sahipsizler</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>Eski Homebrew formüllerini/cask&apos;larını yükseltin ve kullanılmayan sahipsiz bağımlılıkları kaldırın.</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>Eski Homebrew formüllerini ve cask&apos;larını ve kullanılmayan sahipsiz bağımlılıkları (brew autoremove --dry-run), otomatik güncelleme beklemesini tetiklemeden denetler.</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>Derleyici ve Dizinleyici Koruması</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>Kontrolden çıkan clang, clangd ve swift-frontend işlemlerini dondurun veya sonlandırın.</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>Çok RAM kullanan derleyici ve dizinleyici işlemlerini (clang, clangd, swift-frontend, swift) izler, böylece kontrolden çıkan görevleri dondurabilir veya sonlandırabilirsiniz. Simülatörler Linux&apos;ta kullanılamaz.</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>Derleyiciler</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Geliştirici</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>Sistem ve Güvenlik</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Kaldırıcı</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>Sahipsizler</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Parçalayıcı</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Gizlilik</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Eklentiler</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>İnce Ayarlar</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>İzinler</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>%@, %@ sürümüne güncellendi.</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>%@ güncellenemedi.</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>Tüm eski Homebrew paketleri güncellendi.</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>Bazı paketler yükseltilemedi.</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>Kullanılmayan sahipsiz Homebrew bağımlılıkları kaldırıldı.</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>Sahipsiz bağımlılıklar kaldırılamadı.</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>Homebrew yüklü değil</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>Hâlâ arka planda çalışıyor</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>Sahipsizler listesi değişti, bu yüzden hiçbir şey kaldırılmadı. İşte yeni liste.</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>Hiçbir şey kaldırılmadı</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>Temizlendi: %@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>Sıfırlama ile Kazanılan: %@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>Kaldırıldı: %@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>Kazanılan: %@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>Geri alındı: %@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>%@ Kalıntıları Çöp Kutusu&apos;na Taşınsın mı?</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>%@ ev klasörünüzde şu öğeleri bıraktı:</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>%@ ayarlar sayfası açılamadı.</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>Bu masaüstünde uygulama izinleri için bir ayarlar sayfası yok ya da açılamadı.</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>%@ işlemine sinyal gönderilemedi</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>Sürdürüldü: %@</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>Donduruldu: %@</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>Sonlandırıldı: %@ (pid %@)</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>Sonlandırılamadı: %@</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>TEMİZLEYİCİ VE KALDIRICI</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>Sistem Verileri (Diğer Depolama) Röntgeni…</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>Diskteki En Büyük Dosyalar…</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>Yinelenen Dosyaları Bul…</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>Adres defteri kullanılamıyor</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>Yinelenen ve Boş Kişi Temizleyici</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>Kişi temizleyici, masaüstünün kişi hizmeti olan Evolution Data Server&apos;ın adres defterlerini okur; bu bilgisayarda hizmet yanıt vermedi.</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>Bu bilgisayardaki yinelenen telefon numaralarını, yinelenen adları ve boş kişileri bulur. Hiçbir şey bilgisayarın dışına çıkmaz.</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Yeniden Bak</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Yeniden Tara</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>Adres defteri taranıyor…</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>Yinelenen veya boş kart yok</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>Kişileriniz temiz.</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>Yinelenen Gruplar</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>Boş Kişiler (%@)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tüm Seçimi Kaldır</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>%@ Boş Kişiyi Sil</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>Telefon numarası veya e-posta yok</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>İşaretle</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>%@ Yinelenen Grup · %@ Boş</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>%@ Boş Kişi Silinsin mi?</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>Bu kartlarda telefon numarası veya e-posta adresi yok ve adres defterinden silinecekler:</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>Önce bunların vCard yedeği %@ konumuna yazılır.</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>Şu kartlar tek kart olur:</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>Bir kart, diğerlerinin tüm numaralarını, adreslerini ve notlarını korur; diğerleri kaldırılır. Önce hepsinin vCard yedeği %@ konumuna yazılır.</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>Silme başarısız: %@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>%@ boş kişi silindi.</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>Birleştirme tamamlanmadı: %@ Her iki kart da şimdi adres defterinde var.</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>Birleştirme başarısız: %@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>%@ yinelenen kişi birleştirildi.</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>Paket yöneticisi ve Homebrew indirme önbellekleri</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>npm, Cargo, Gradle ve diğer araç önbelleklerini temizleyin</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>Geliştirici Önbelleklerini Tara</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>Geliştirici Önbelleklerini Temizle</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>Yinelenen Dosyalar Çöp Kutusu&apos;na Taşınsın mı?</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>Bu işlem, her dosyanın bir kopyasını koruyarak %@ yinelenen kopyayı (%@) Çöp Kutusu&apos;na taşır.</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>Dosya boyutuna göre gruplanıyor</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>Kısmi sağlamalar karşılaştırılıyor</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>Tam sağlamalar karşılaştırılıyor</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>Sabit bağlantılar doğrulanıyor</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>Yinelenen Dosya Bulucu</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>Belgeler, İndirilenler, Masaüstü, Videolar, Resimler ve Müzik genelinde bayt bayt aynı kopyalar</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Yeniden Tara</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>Yinelenen dosyaları yeniden tara</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>Ev klasörlerinizdeki bayt bayt aynı dosyalar burada görünecek.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Dosya Yöneticisinde Göster</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@ (%@/%@)</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>Boyuta göre gruplanıyor, sağlamalar hesaplanıyor ve sabit bağlantılar doğrulanıyor…</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>Yinelenen Dosya Yok</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>Taramaya Hazır</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>Taramadan sonra değiştikleri için yerinde bırakıldı: %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ kopya</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>Zaten sabit bağlantılı</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>%@ kazandırır</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>Çöpe</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Koru</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>%@ Eklenti</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>Eklentiler ve Küçük Resim Oluşturucular</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>Küçük resim oluşturucular, VST, VST3, LV2 ve CLAP eklentileri</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>Sizin için ve sistem için yüklenen eklentileri inceleyin</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>Eklentileri Tara</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>Eklenti veya küçük resim oluşturucu bulunamadı</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>%@ öğesini Çöp Kutusu&apos;na taşı</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>Tüm Homebrew paketleri ve bağımlılıkları güncel.</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>Eski formülleri/cask&apos;ları ve kullanılmayan bağımlılıkları denetleyin</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>%@ eski · %@ sahipsiz formül</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Denetleniyor…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Denetle</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>Tümünü Yükselt (%@)</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>Homebrew zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Dosya Yöneticisinde Göster</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>%@ Kalıntı Bulundu</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>Veritabanı Yenileyicileri</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>Tek tıkla, masaüstünün uygulamalarınız, dosyalarınız, yazı tipleriniz ve ana makine adları hakkında tuttuklarını yeniden oluşturur. Kilit simgesiyle işaretli görevler yönetici yetkisi ister.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>Sistem bir yöneticinin yetkisini ister</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>Tarayıcı/Hassas</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>Bu program şu anda izinleri okuyamıyor.</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>Korumalı alandaki hiçbir uygulama bu izinlerden hiçbirine sahip değil. Korumalı alan dışındaki uygulamalar sistem tarafından kısıtlanmadığından listelenmez.</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>%@ uygulama tarandı</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>Erişimi olan %@ uygulama</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>Kamera, Mikrofon, Ekran Kaydı ve daha fazlası</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>Hangi uygulamaların hassas verilere erişebildiğini görün</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>Tüm Uygulamalar Gösteriliyor</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>Tüm Uygulamaları Göster</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>Yalnızca bu izinlere sahip olanları değil, hiçbirine sahip olmayan yüklü uygulamaları da listele.</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>Bazı izinler şu anda denetlenemiyor</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>Masaüstünün izin deposu yanıt vermedi, bu yüzden korumalı alandaki uygulamalara orada ne verildiği okunamıyor. Bu izinler soru işaretiyle gösterilir.</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>Masaüstünün ayarlarında gözden geçirin</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · Yüklü değil</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>Korumalı alanda değil: kısıtlamasız</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>%@ erişimini geri al</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@: Şu anda denetlenemiyor</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@: erişim yok</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>Çevrimdışı Fotoğraf ve Video Temizleyici</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>Bu bilgisayardaki Resimler ve Videolar klasörlerini birbirine benzeyen çekimler, bulanık ya da karanlık fotoğraflar, eski ekran görüntüleri ve büyük videolar için tarar. Hiçbir şey bu bilgisayarın dışına çıkmaz; kaldırdıklarınız Çöp Kutusu&apos;na gider.</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>Okunabilir Resimler veya Videolar klasörü yok</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>Bu hesabın Resimler veya Videolar klasörü yok.</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>Bu klasörlerin hiçbiri yok ya da okunamıyor:</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>Fotoğraf kitaplığı açılamadı</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>Fotoğraf temizleyicinin okumak için kullandığı resim ve film kitaplıkları bu bilgisayarda eksik.</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>Bu bilgisayardaki fotoğraflar çözümleniyor…</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Burada bir şey yok</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>%@ içinde temizlenecek öğe bulunamadı.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>%@ Canlı Fotoğrafı Durağana Dönüştür (%@ Kazan)</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>Benzediği fotoğraf; bu kalır</translation>
    </message>
    <message>
        <source>%@×%@</source>
        <translation>%@×%@</translation>
    </message>
    <message>
        <source>· %@s</source>
        <translation>· %@ sn</translation>
    </message>
    <message>
        <source>· video track</source>
        <translation>· video izi</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>HEVC ile yeniden kodla; daha küçük kopya oynatılınca özgün dosya Çöp Kutusu&apos;na gider</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>Fotoğraf destesi yükleniyor…</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Çöpe At</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>İşaretli %@ Fotoğrafı Çöp Kutusu&apos;na Taşı</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>Fotoğraf ve Video Taraması</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>Bu bilgisayarda · Çöp Kutusu&apos;na taşır</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>%@ benzer · %@ bulanık/karanlık · %@ canlı · %@ büyük video</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · Çöpe atmak için sola, korumak için sağa kaydırın</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>Geçmiş yıllarda bu günde çekilmiş fotoğraf bulunamadı.</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>Kaydırılacak fotoğraf yok.</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>Tarama tamamlanamadı: %@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>HEVC ile sıkıştırıldı — %@ kazanıldı.</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>Sıkıştırma iptal edildi; video olduğu gibi kaldı.</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>Dönüştürme başarısız: %@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>%@ Canlı Fotoğraf durağana dönüştürüldü — %@ kazanıldı.</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>Temizlik iptal edildi veya başarısız oldu: %@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>Silme iptal edildi veya başarısız oldu.</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>İşaretli şu fotoğraf ve videolar Resimler ve Videolar klasörlerinizden Çöp Kutusu&apos;na taşınır (toplam %@):</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>Çöp Kutusu boşaltılana kadar onları geri yükleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>%@ Canlı Fotoğraf Durağana Dönüştürülsün mü?</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>İşaretli her Canlı Fotoğrafın video kısmı (toplam %@) Çöp Kutusu&apos;na taşınır; fotoğraf yerinde kalır.</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>Videoları Çöp Kutusu&apos;na Taşı</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Akıllı Tarama</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Kaydır</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>Bu Günde</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>KORU</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>ÇÖPE AT</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>Bu bölüm hakkında</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>Kalıcı yok etmeyi etkinleştirmek için SHRED yazın</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>Dosyaları kalıcı olarak yok eder — Çöp Kutusu&apos;nu tamamen atlar</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>Dosyalar…</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Klasör…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Ölçülüyor…</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Listeden kaldır</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>ÜZERİNE YAZMA DESENİ</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>Parçalanıyor…</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>%@ üzerine yazılıp silindi, %@ başarısız.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>Normal bir dosya değil — parçalama reddedildi</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>Dosyanın başka sabit bağlantıları var — parçalama reddedildi</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>Girdileri Tara</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>Oturum açılışında neyin başlayacağını inceleyin ve değiştirin</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>%@ Başlangıç Öğesi</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>Oturum açma girdileri ve hizmetler genelinde %@ etkin</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>Üçüncü taraf başlangıç girdisi veya hizmeti bulunamadı.</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>Sistemi göster</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>Dosya yöneticisinde göster (%@)</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>Bu başlangıç girdisini Çöp Kutusu&apos;na taşı</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>Masaüstünün veya bu programın parçası</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>Yönetici hakları gerektirir</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre Dışı</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>Etkinleştirildi: %@</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>Devre dışı bırakıldı: %@</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>%@ açılamadı.</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>%@ kapatılamadı.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>%@ Çöp Kutusu&apos;na taşınsın mı?</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>%@ (%@) başlangıç girdisi Çöp Kutusu&apos;na taşınır ve artık oturum açtığınızda başlamaz. Çöp Kutusu&apos;ndan geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>Çöpe atıldı: %@</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Temizlenecek bir şey yok</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>Tarayıcı RAM ve Enerji Ayarlayıcı</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>Sıfır Risk</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>Tarayıcılarınızda hızlı etkin olmayan sekme belleği boşaltmayı (En Yüksek) ve otomatik pil tasarrufunu etkinleştirmek için tek tıklık doğrudan bağlantılı ayar rehberi.</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>Bellek Tasarrufu ➔ &apos;En Yüksek&apos;i seçin (Boştaki sekme belleğini hızla boşaltma)</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>Enerji Tasarrufu ➔ &apos;Bilgisayar prize takılı değilken aç&apos;</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>Sayfaları Önceden Yükle ➔ Pil ve bant genişliği tasarrufu için &apos;Kapalı&apos; yapın</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ayarları Aç</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>Gizli Özelleştirme Paneli</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>Dosya yöneticisinin, panelin ve ekran görüntülerinin masaüstünün kendi ayarlarında gösterilmeyen ayarları.</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>Ev klasöründe dosyaları aranıyor…</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>İlişkili Dosyalar</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>Çalışan Etkin İşlem Algılandı</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>Uygulama çalışıyor. Herhangi bir şey kaldırılmadan önce kapanması istenir.</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>İşlemi Kapat</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Sıfırlanıyor…</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>Uygulamayı Sıfırla</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>Kaldırılıyor…</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>Derin Kaldırıcı</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>Yüklü uygulamalarda ara…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Mimari</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>Tüm Mimariler</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Tüm Kaynaklar</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Kullanılmayan</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Kullanım</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>Uygulamalar listeleniyor… şu ana kadar %@</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>Uygulamalar listeleniyor…</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>Uygulamalar listelenemedi</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>Eşleşen uygulama yok</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>%@ sıfırlansın mı?</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>%@ uygulamasının şu öğeleri Çöp Kutusu&apos;na gider; uygulama yüklü kalır:</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Şu öğeler Çöp Kutusu&apos;na gider:</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>Hâlâ yerinde: Çöp Kutusu&apos;na taşınamadı</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>%@ Zorla Kapatılsın mı?</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>%@ istendiğinde kapanmadı. Zorla sonlandırmak, kaydetmediği her şeyin kaybolmasına neden olur.</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>Zorla Kapat</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>%@ Etkin Araç • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>Simülatörler Linux&apos;ta kullanılamaz</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>DERLEYİCİ VE DİL SUNUCUSU İŞLEMLERİ (%@)</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>Çalışan derleyici veya dil sunucusu yok</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>Yüksek RAM</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Donduruldu</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>pid %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Dondur</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Pinned ★</source>
        <translation>Sabitlenmiş ★</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Henüz bir şey kopyalanmadı</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>“%@” ile eşleşen girdi yok</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>Gizli Bilgi Süzgeci Etkin</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>Sabitlenmişler dahil %@ silinsin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>%@ silinsin mi? Sabitlenmiş girdiler kalır. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>%@ silinsin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>Bilgisayarınızın herhangi bir yerinde metin, bağlantı, kod, resim veya dosya kopyalayın.</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>Kaydediliyor: %@</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>Yok sayılıyor: %@</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geçmişi Temizle</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>Panoda ara…</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>Yakalama sürdürüldü</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>Yakalama duraklatıldı</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>Düz Metin kipi AÇIK</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>Zengin Biçimlendirme korundu</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>Kimlik bilgileri maskelendi (•••)</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>Kimlik bilgileri görünür</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>Tam Pano Kasasını Aç</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>Pano izlemeyi duraklat</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>Pano izlemeyi sürdür</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>Düz Metin Olarak Yapıştır (Etkin)</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>Yapıştırırken biçimlendirmeyi koru</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>Kimlik bilgisi önizlemelerini göster</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>Kimlik bilgisi önizlemelerini maskele (•••)</translation>
    </message>
    <message>
        <source>Unignore %@</source>
        <translation>Yok saymayı kaldır: %@</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>Yok say: %@</translation>
    </message>
    <message>
        <source>Exclude or include clipboard capture from %@</source>
        <translation>%@ kaynağından pano yakalamayı hariç tut veya dahil et</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>Temizlenecek bir şey yok</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>Sabitlenmemiş geçmiş temizlendi</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>Geçmiş temizlenemedi</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>Hex Kopyala</translation>
    </message>
    <message>
        <source>%@ × %@ pixels</source>
        <translation>%@ × %@ piksel</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sabitlemeyi Kaldır</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Sabitle</translation>
    </message>
    <message>
        <source>Clipboard Vault — Click to view clipboard history</source>
        <translation>Pano Kasası — Pano geçmişini görmek için tıklayın</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>Pano geçmişinde ara… (yapıştırmak için Ctrl+1–9, sabitlemek için Ctrl+P)</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Aramayı Temizle</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Kapat (Esc)</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Öğeyi Sil</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>Kopyalandı: %@</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>Yapıştır (Return)</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>Önizlemeyi görmek için bir öğe seçin</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>Girdiler çıkıştan sonra saklanmaz.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>Sabitlenmemiş tüm pano öğelerini temizle</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>Öğenin Sabitlemesini Kaldır (Ctrl+P)</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>Öğeyi Sabitle (Sonsuza Dek Sakla, Ctrl+P)</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>Geçmiş temizlendi</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>Pano Kasası</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pil</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>Şarj Gücü</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>Boşalma Gücü</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>Dolmasına Kalan (100%)</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Kalan Süre</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>Dolmasına Kalan</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Pil Sağlığı</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Döngü Sayısı</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>Tam Şarj Kapasitesi</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Tasarım Kapasitesi</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>Akım</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>Mevcut Şarj</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Güç Adaptörü</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri Numarası</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>Bu aygıtta pil yok</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>Şarj düzeyi kullanılamıyor</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Düşük Güç Modu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>Sağlık Geçmişi</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>Wi-Fi ve kablolu</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Hücresel</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Renk Teması</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Grafik Türü</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>Zaman Çizelgesi Yoğunluğu</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zaman Çizelgesi</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>Kartın mini grafiğinin kaç çubuk gösterdiği.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Eşik</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Arayüz</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Görüntüleme Sırası</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Görüntüleme Birimi</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>Genel IP&apos;yi Göster</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>Genel IP, üçüncü taraf bir sorgulama hizmetine (%@) istek gönderir — varsayılan olarak kapalıdır ve yalnızca bu açıkken alınır.</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Yenileme Hızı</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>Bu kartın gösterdiği değerin ne sıklıkla güncelleneceğini belirler — Quorvel&apos;in sistemi ne sıklıkla örneklediğini değil.</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Bulut Eşitleme</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>Yapılandır: %@</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>Bu kartın ayarlarını aygıtlarınız arasında eşitleyin.</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>Bulut eşitleme bu bilgisayarda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Çekirdekler</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Kullanıcı</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>Gösterge Paneli Kartları</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>Yeniden sıralamak için sürükleyin. Bir kartı, ayarlarını kaybetmeden Gösterge Paneli sekmesinden kaldırmak için kapatın.</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>Kartları Düzenle…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Kullanılan</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>The volume&apos;s size is unavailable</source>
        <translation>Birimin boyutu bilinmiyor</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>Bir hız testi zaten çalışıyor.</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>İndirme · %@ Mbps</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>Yükleme · %@ Mbps</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>Ağ algılanıyor…</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>%@ üzerinde test ediliyor…</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>Hız testi bu bilgisayarda çalışamıyor.</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>Hız testi bitmeden durduruldu.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>Test…</translation>
    </message>
    <message>
        <source>%@M</source>
        <translation>%@M</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Run instant Network Speed &amp; Latency Test</source>
        <translation>Anında Ağ Hızı ve Gecikme Testi çalıştır</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>Hız testi başarısız oldu: %@ Yeniden denemek için tıklayın.</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Kopyalamak için tıklayın</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Kernel/unevictable</source>
        <translation>Çekirdek/çıkarılamaz</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Sıkıştırılmış</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Boş</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>Bellek Baskısı</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>Takılı bellek bilinmiyor</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Yerel IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Genel IP</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>Toplam İndirilen</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>Toplam Yüklenen</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>Bugün İndirilen</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>Bugün Yüklenen</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>Sorgulanıyor…</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>Kullanım Geçmişi…</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>Ağ Arayüzleri…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Gün</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Gün</translation>
    </message>
    <message>
        <source>CPU Vitality</source>
        <translation>CPU Canlılığı</translation>
    </message>
    <message>
        <source>Unknown processor</source>
        <translation>Bilinmeyen işlemci</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritik</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Çekirdek</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>Depolama ve Diskler</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>Serin • İdeal</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>Ilık • Makul</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>Yüksek • Ciddi</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>Kısılıyor • Kritik</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Serin</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>İdeal</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Makul</translation>
    </message>
    <message>
        <source>Serious</source>
        <translation>Ciddi</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU ve Isı</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Bildirilmedi</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU Temp</source>
        <translation>CPU Sıcaklığı</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Isı</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Sessiz</translation>
    </message>
    <message>
        <source>%@ RPM</source>
        <translation>%@ RPM</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Soğutma</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>Pil yok</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pil Paketi</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>AC Baypas</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Şarj Oluyor</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Pilde</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Sağlık</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Döngü</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Çevrimiçi</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>İNDİRME</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>YÜKLEME</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>Ağ Radarı</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>%@ ayrıntılarını aç</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>%@ Etkin • Tüm işlemcilerin CPU&apos;su</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>Etkin Kaynak Nabzı • En Çok Kullananlar</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Belleği Boşalt</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tümünü Sürdür</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>AKILLI ÖNERİ MOTORU</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>%@ alt işlem</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>%@ dondurulamadı</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>%@ sürdürülemedi</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>Sonlandırıldı: %@</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>%@ kapatılamadı</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>Bellek boşaltma kullanılamıyor</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>Bellek temizleme tamamlandı</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>Bellek boşaltılamadı</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>Mobil Operatör</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>Operatör Adı</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>Automatic (%@)</source>
        <translation>Otomatik (%@)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Data Plan Limit Reached</source>
        <translation>Veri Paketi Sınırına Ulaşıldı</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>Bu fatura döneminde mobil veri paketinizin 100%&apos;ünü kullandınız.</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>Veri Paketinin 80%&apos;i Kullanıldı</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>Bu fatura döneminde mobil veri sınırınıza yaklaşıyorsunuz.</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>Veri Paketi Ayarları</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>Paket Boyutu</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>Fatura Dönemi Başlangıç Günü</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>Mobil fatura döneminizin sıfırlandığı ayın günü.</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Operatör</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Diğer…</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>Mobil bağlantıdayken Veri Paketi hız testi bu operatörü adlandırır. Otomatik, modeminizin bildirdiği operatörü kullanır.</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>80%&apos;de Uyar</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>100%&apos;de Uyar</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>Yalnızca yerel bildirimler — kullanımınızla ilgili hiçbir şey bu bilgisayarın dışına çıkmaz.</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>Bu hızla bugün paketinizi aşabilirsiniz.</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ / %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>Veri Paketi</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>Quorvel için bildirimler kapalı — paket sınırı uyarıları almak için Ayarlar&apos;dan açın.</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>Quorvel&apos;in başka bir kopyası bu bilgisayarın ağ kullanımını kaydediyor, bu yüzden rakamları burada kaydedilmiyor.</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>Bu Dönem</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>Bu dönemde mobil kullanım yok</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>Hız Testi ve Oturum Geçmişi</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ ölçülü bir bağlantı. Hız testi yaklaşık %@ veri kullanabilir ve bu, paketinizden düşülür.</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>Ölçülü Veri Kullanılsın mı?</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Testi Çalıştır</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>Test İptal Edildi</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>Hız testi sırasında %@ bağlantısı kesildi, bu yüzden test durduruldu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Test ediliyor…</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>Cloudflare CDN üzerinden indirme ve yükleme hızını test edin</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>%@ üzerinden indirme ve yükleme hızını test edin</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>Canlı Ağ Hızı</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>Mobil operatörü seçin</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>Hızı Test Et</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>Son Hız Testleri (Kalıcı)</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>Ayrıntılar için tıklayın</translation>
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
        <translation>Pilini burada görmek için bir iPhone veya iPad&apos;i USB ile bağlayın.</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>Devam etmek için bağlı aygıtta “Güven”e dokunun.</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>AYGITLARINIZ VE AKSESUARLARINIZ</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>Bağlı Aygıtları Tara ve Yenile</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>Bu Kategoride Aygıt Yok</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>Aygıtlar Arası Eşitleme</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>Bilgisayarlarınızın ve aygıtlarınızın pil düzeylerini eşitleme klasörünüz aracılığıyla paylaşır.</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>Etkin (Her %@)</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>%@ İzleniyor</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>%@ Uzaktan Eşitlendi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>Rapor kimlik bilgilerini, pil sağlığını, ekranları ve kameraları listeler — ikinci el bir aygıt alırken veya satarken kullanışlıdır. Geçmiş dışa aktarımı pil sağlığını, şarj oturumlarını, günlük ağ kullanımını ve son canlı örnekleri içerir.</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>Seri Numarasını Ekle</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>Aygıt Raporu</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>Tüm Geçmişi Dışa Aktar (CSV)</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Model Numarası</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>İS Derlemesi</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Piksel Yoğunluğu</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Renk Gamı</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>GPU Çekirdekleri</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameralar</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>Ağ Kimliği</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Yönlendirici</translation>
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
        <translation>Bluetooth durumu yalnızca Quorvel&apos;in zaten Bluetooth erişimi varsa gösterilir.</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>%@ aygıtından eşitlendi · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>%@ henüz paylaşmadı</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yük</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Kablolu</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Son 7 Gün</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Son 30 Gün</translation>
    </message>
    <message>
        <source>%@ free</source>
        <translation>%@ boş</translation>
    </message>
    <message>
        <source>Overdrive Level: %@%</source>
        <translation>Aşırı Parlaklık Düzeyi: %@%</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ 1600 Nit Tepe</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 1000 Nit Sürekli</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ Aşırı Parlaklık Etkin</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Fabrika Varsayılanı</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>Bu ekranın kullanılabilecek ek HDR payı yok.</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>Harici ekran yok</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>Donanım parlaklığını ve hoparlör sesini denetlemek için USB-C, DisplayPort veya HDMI ile harici bir monitör bağlayın.</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>Yerleşik Ekran</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>Yerleşik ekran parlaklığı</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>En iyi dış mekân görünürlüğü için bu ekranı standart beyazının üzerine çıkarır.</translation>
    </message>
    <message>
        <source>500 nits</source>
        <translation>500 nit</translation>
    </message>
    <message>
        <source>1600 nits</source>
        <translation>1600 nit</translation>
    </message>
    <message>
        <source>Asking the monitors…</source>
        <translation>Monitörlere soruluyor…</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>Harici ekranları yeniden tara</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>Harici Ekranlar (%@)</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>Harici monitör sesini kapat/aç</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Hoparlör Sesi</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>DDC/CI Donanımı</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>Yazılımla karartma</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>Monitör kendi arka ışığını DDC/CI üzerinden ayarlar.</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>Bu monitör DDC/CI üzerinden yanıt vermiyor: görüntüsü ekranın gama eğrisiyle karartılır, ses düzeyine ve sessize almaya erişilemez.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessize Al</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi Aç</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>Resim ve film kitaplıkları yüklenemedi: %@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>Adres defteri açılamadı: %@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>Adres defteri kullanılamıyor.</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ programın başka bir sürümüne ait.</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>Ağ Arayüzleri</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Ağ Maskesi</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>Bağlantı noktası, işlem veya proje süz…</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>Yalnızca Geliştirme</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>Yalnızca yerel geliştirme sunucularını ve veritabanlarını göster</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>Dinleyen TCP bağlantı noktalarını yeniden tara</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>Proje klasörünü göster: %@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Aç: %@</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>localhost URL&apos;sini kopyala</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>PID %@ sonlandır ve :%@ bağlantı noktasını boşalt</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>Görünmezlik Etkin • Ağ Gizlendi</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>Güvenilmeyen Wi-Fi Algılandı</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>Standart Koruma</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>Devreye Giriyor…</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>Görünmezlik Kalkanı Etkin</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>Görünmezlik Kalkanı Etkin Değil</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>Devreden Çıkar</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>Kalkanı Devreye Al</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>Güvenlik Duvarı Görünmezliği</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Linux&apos;ta yok</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>Dosya Paylaşımı Kilidi</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>Ekran Paylaşımı Kilidi</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>Genel Wi-Fi&apos;de Otomatik Koruma</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>Otomatik Koruma: Devre Dışı</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Güven</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>İzin Listesi ve Ayarlar</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>Ağ Hız Göstergesi ve Gecikme</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>Test başarısız: %@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>Henüz hız testi yok</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>SON SONUÇ</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>SON HIZ TESTLERİ (SON 5)</translation>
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
        <translation>Bağlantılar bu bilgisayarda okunamıyor</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>Ağı kullanan program yok</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>Açık bağlantı noktası yok</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>%@ Etkin Bağlantı Noktası</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>Geçerli süzgeçle eşleşen bağlantı noktası yok.</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>Dinleyen bağlantı noktaları bu bilgisayarda okunamıyor</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>Dinleyen hiçbir şey yok</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>%3$@ bağlantı noktasını dinleyen “%1$@” (pid %2$@) durdurulsun mu?</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>%@ durduruldu (:%@)</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ artık :%@ üzerinde dinlemiyor</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>%@ durdurulamıyor: izin verilmedi</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>%@ buradan durdurulmaz</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>AĞ VE HIZ RADARI</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>Canlı Veri Akışı Radarı</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>Arayüz ve Adresleme</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>Canlı İşlem Radarı</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>Dinleyen Bağlantı Noktaları ve Sonlandırıcı</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>İndirme Hızı</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Yükleme Hızı</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Önyüklemeden beri</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>Genel: %@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>Grafik çizmek için henüz yeterli geçmiş yok</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>Ağ Kullanım Geçmişi</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Aralık</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>SON HIZ TESTLERİ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>RECENT NETWORK SESSIONS</source>
        <translation>SON AĞ OTURUMLARI</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSV Dışa Aktar…</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>Bu addaki bağlantı değiştirilemedi.</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>CSV kaydedilemedi: %@</translation>
    </message>
    <message>
        <source>Test Details</source>
        <translation>Test Ayrıntıları</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>İNDİRME</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>YÜKLEME</translation>
    </message>
    <message>
        <source>CONNECTION &amp; SERVER DETAILS</source>
        <translation>BAĞLANTI VE SUNUCU AYRINTILARI</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Bağlantı Adı</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>Arayüz Ortamı</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>Test Sunucusu</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zaman Damgası</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Sonucu Kopyala</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>E-posta…</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>Hiçbir e-posta programı açılamadı. Bunun yerine sonucu kopyalayın.</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>Tek Tıkla Test</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>Yeni Test Çalıştır</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>Hız Testini Başlat</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>Bant genişliği ve gecikme test ediliyor…</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>Hız testi sunucusu</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>Cloudflare&apos;in genel test sunucularına indirme ve yükleme hızını ve ping süresini ölçün.</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>%@ sunucusuna indirme ve yükleme hızını ve ping süresini ölçün.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yükleme</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Kayıp</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>Kanal %@ (%@)</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>Kanal %@ (%@) · %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>Jitter: %@ms</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· Kayıp: %@%</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükleme</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Paket Kaybı</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Mükemmel</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>İyi</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Zayıf</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>%@ ms Ping Gecikmesi</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>Hız Testi Sonucu</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>Quorvel ile %@ üzerinde test edildi</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>Ağ Hız Testi</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Testi Başlat</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>Yeniden Test Et</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>Test başarısız — bağlantınızı denetleyin</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>Wi-Fi adını girin…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>Görünmezlik Modu Etkin • Aygıt Görünmez</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>Otomatik Güvenilmeyen Ağ Koruması</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>Genel veya bilinmeyen Wi-Fi ağlarında görünmez güvenlik duvarını otomatik olarak devreye alır.</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>Otomatik Koruma ve arka plan ağ denetimleri tamamen kapalı (0% CPU).</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>DENETİM SIKLIĞI</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>GÜVENİLEN AĞLAR (İZİN LİSTESİ)</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>“%@” ağına güven</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>Henüz güvenilen ağ yok. Bilinmeyen Wi-Fi ağları Görünmezlik Kalkanı&apos;nı tetikler.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>GÜVENLİK DENETİM GÜNLÜĞÜ</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Günlüğü Temizle</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>Kaydedilmiş güvenlik olayı veya ağ geçişi yok.</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Quorvel&apos;e Hoş Geldiniz</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>Sistem Sağlığı, Pil Bakımı, Temizleyici ve Gizlilik</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>Gerçek Donanım Telemetrisi</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>Canlı CPU, RAM, disk ve gerçek kimyasal pil sağlığı; arka planda sıfır tüketim.</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>Önce Çöp Kutusu: Güvenli Temizlik</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>Dosyalar Çöp Kutusu&apos;na taşınır; onu boşaltmadığınız sürece hiçbir şey kalıcı olarak kaybolmaz.</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>0% Telemetri, 100% Cihaz Üzerinde</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>Hesap yok, bulut analizi yok; tüm veriler aygıtlarınızda veya eşitleme klasörünüzde kalır.</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>Atlanırsa: %@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>İzinler ve Şeffaflık</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>Her izin isteğe bağlıdır. İşte her birinin tam olarak neyi etkinleştirdiği ve atlarsanız ne olacağı.</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>Tüm Temel Sağlık, Pil ve Temizlik Araçları</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>Ekran Görüntüsü Stüdyosu, OCR ve Sabitleme Paneli</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>Hızlı Ayna, Ekran Kaydedici ve Pano Kasası</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>Genel Bakış Telemetrisi ve Akıllı Öneriler</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>Sistem Temizleyici ve Gizlilik Kalkanları</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>Sade bir açılır pencere için ek Stüdyo araçları gizlendi</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>Çalışma Alanınızı Seçin</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>Quorvel&apos;i son derece sade tutun veya tüm güçlü araçları etkinleştirin. Bunu Tercihler&apos;den istediğiniz zaman değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>Bu bilgisayarı eşleştirilmiş telefonunuzdan denetleyin: telefondaki Quorvel uygulaması bu bilgisayara yerel ağınız üzerinden ulaşır.</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>Temel İzleyici</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>Tüm Araçlar</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Tam Disk Erişimi</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>Linux&apos;ta yoktur: temizleyici hesabınızın okuyabildiklerini görür.</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>Konum (Yalnızca Wi-Fi Adı)</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>Linux, Wi-Fi adını bu izin olmadan gösterir. GPS asla okunmaz.</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>Kamera ve Mikrofon</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>Hızlı Ayna&apos;yı ve donanımsal mikrofon sessize almayı çalıştırır. Linux, hesabınız &quot;video&quot; grubundaysa veya oturumunuza aygıt verilmişse kamerayı kullanmanıza izin verir; mikrofon ses sunucusu üzerinden gelir.</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>Hızlı Ayna ve mikrofon sessize alma, ikisi de kullanılabilir olana kadar etkin olmaz.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Erişilebilirlik</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>Sürükleyerek pencere yaslamayı ve genel kısayol tuşlarını etkinleştirir. Linux&apos;ta verilecek bir izin yoktur: pencere yöneticisi EWMH standardını izleyen bir X11 oturumu gerekir.</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>Pencere yaslama ve genel kısayollar devre dışı kalır.</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>Linux&apos;ta gerekmez</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Verildi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Kamera bulunamadı</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>Kamera erişimi yok</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Ses sunucusu yok</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Mikrofon bulunamadı</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>EWMH pencere yöneticisi yok</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>Wayland&apos;de kullanılamaz</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>X11 ekranı yok</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>Quorvel&apos;i Kullanmaya Başla</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Genel Bakış</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>ile geri dön</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>Genel Bakış&apos;a Dön (Esc)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>%@C</source>
        <translation>%@C</translation>
    </message>
    <message>
        <source>Purge Inactive RAM</source>
        <translation>Etkin Olmayan RAM&apos;i Boşalt</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>Klavye Temizleme Modu</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Ekran Parlaklığı</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>Pencereye Ayır</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>Tercihler (%@)</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Mikrofonun Sesini Aç</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofonu Sessize Al</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>Sunum Modunu Devreden Çıkar (Tümünü Geri Yükle)</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>Tek Tıkla Sunum Modunu Devreye Al (Ekran Paylaşımı Hazırlığı)</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>Etkin olmayan bellek boşaltılıyor…</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>Sessize alındı, ancak hâlâ açık: %@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon Sessizde</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>Mikrofon Etkin</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>Sunum Modu Etkin</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>Sunum Modu Devre Dışı (Geri Yüklendi)</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>Kullanılabilir ekran yok — klavye kilitlenmedi</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>Sistem ve Performans</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>Depolama ve NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>Güç ve Pil Sağlığı</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>Bağlı Aygıtlar</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>Mobil Veri Paketi</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>Masaüstü Widget&apos;ları</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Depolama</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget&apos;lar</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Anahtarlar</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Temizleyici</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Hızlı Anahtarlar</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>Güncellemeyi Yükle…</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>Quorvel v%@ kullanılabilir</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>SAĞLIK DÜŞÜŞ EĞİLİMİ</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>PİL SAĞLIĞI ZAMAN ÇİZELGESİ</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>Döngü %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Kaydı Sil</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>Bu sağlık kaydı silinsin mi?</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>Bu bilgisayardan ve diğer aygıtlarınızdan kalıcı olarak kaldırılır.</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Henüz pil sağlığı kaydedilmedi</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>İlk pil sağlığı, kapasite ve döngü sayısı anlık görüntünüzü kaydetmek için &apos;Mevcut Durumu Kaydet&apos;e tıklayın.</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>%@ için pil sağlığı kaydı bulunamadı.</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>Mevcut Durumu Kaydet</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>Mevcut Sağlık: %@ · Döngü %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>Henüz pil kaydı yok</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Döngü</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eksen</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>Temel kayıt oluşturuldu. Sonraki kayıtlar düşüş eğrisini oluşturacak.</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>Aylık özet için henüz yeterli veri yok</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Dönem</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>Ort. Sağlık</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>Hedefe Ulaşıldı (%@%)</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>Kalan: %@ (%@% Hedefe)</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>Kalan: %@ (Tam Şarj)</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>Pil Geçmişi</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>Şimdi Kaydet</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>Şarj Oturumları</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>Pil Sağlığı ve Döngüler</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>Diğer Aygıt</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>kayıt kaydedilemedi</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>Pil kaydedilemedi: %@.</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>Bu Aygıt (%@)</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Tüm Aygıtlar</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>Ekosistem Geçmişi</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>Pil Bilgisi</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>Bu bilgisayarda pil yok.</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>Dahili Pil</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>Bu donanım için ayrıntılı pil tanılaması yok.</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>Sağlık Yüzdesi</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Mevcut Kapasite</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>Ayarlar&apos;dan girildi</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>Telefon analiz günlüğü</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>Bağlı Adaptör</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>Bildirimler ulaşmıyor</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>Bu uyarılar açık ama sessiz kalıyor: bu masaüstünde hiçbir bildirim hizmeti yanıt vermiyor ya da masaüstünde Quorvel&apos;in bildirimleri kapalı.</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Bildirim Ayarlarını Aç</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>ŞARJ SINIRI VE SAĞLIK KORUMASI</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>Şarj sınırı uyarısı</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80% (İdeal)</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>Şarj Hedefi</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>Pil yıpranmasını önlemek ve pil ömrünü en üst düzeye çıkarmak için şarj %@% düzeyine ulaştığında sizi otomatik olarak uyarır.</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>ŞARJ GEÇMİŞİ</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>CANLI ŞARJ OTURUMU</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>Şarj oluyor...</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>Takılı, şarj olmuyor</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>Geçen süre: %@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>Bağlantı kesildiğinde bu oturum, başlangıç-bitiş yüzdeleri ve toplam süresiyle kaydedilir.</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>Süre: %@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>AC Güç</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Oturumu Sil</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>Bu şarj oturumu silinsin mi?</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>Henüz Şarj Oturumu Kaydedilmedi</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>Şarj cihazınızı her takıp çıkardığınızda, her oturum yüzdeleri ve süresiyle buraya otomatik olarak kaydedilir.</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>%@ için henüz şarj oturumu kaydedilmedi.</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>Bilgisayar Bilgisi</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>İşletim Sistemi</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@, çekirdek %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>İşlemci</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>CPU Çekirdekleri</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bellek</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>Sistem Çalışma Süresi</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>Önyükleme Tarihi</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Pil Yok</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Tamamen Dolu</translation>
    </message>
    <message>
        <source>Power: %@</source>
        <translation>Güç: %@</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Eşitlendi</translation>
    </message>
    <message>
        <source>Last Recorded: %@</source>
        <translation>Son Kayıt: %@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>Eşitlenen Aygıt</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapasite</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>İS</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>Güvenlik Önlemleri</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>Şarj cihazı çıkarılınca otomatik durdur</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>Ekran kilitlenince otomatik durdur</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>Varlık Koruması (boşta/uzakta durumunu önle)</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>Sürücüyü Uyanık Tut (harici HDD/SSD uykusunu önle)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>Şu Saate Kadar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bitiş</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>Akıllı Otomatik Tetikleyiciler</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>Wi-Fi Kuralı</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>Harici ekran bağlıyken</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>Wi-Fi SSID ekle (örn. Ofis Wi-Fi)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Geçerli</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>Şu an bağlı Wi-Fi ağını ekle</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Uygulama Ekle…</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>Bir uygulama adı yazın (örn. Signal)</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>Uygulama bulunamadı</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>Uyanık Tutulacak Uygulama Ekle</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Üretim Tarihi</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>Şarj Döngüleri</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>Pil Sıcaklığı</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>Şarj kaynağı</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Güç Tüketimi</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>Yakında Servis</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>GÜÇ VE PİL SAĞLIĞI</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>Aygıt Tanımlayıcısı</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>Bilgisayar Bilgisi…</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>Pil Bilgisi…</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>Pil Şarjı</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>Bu aygıt tarafından bildirilmiyor</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>Geçmiş Günlüğü</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>Pil Sağlığı ve Tanılama</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>elle girildi</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>analiz günlüğünden</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>Örnek Kaydet</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Kaydedildi!</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>QUORVEL UYGULAMASININ ENERJİ ETKİSİ</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>Enerji ayak izi hesaplanıyor…</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>İşlem CPU&apos;su:</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>RAM Kullanımı:</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>Uyanık Tutma Modu, Önlemler ve Otomatik Tetikleyiciler</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>UYKU VE UYANIK TUTMA</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>Etkin Uyku Engellerini Yenile</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Uyanık Tut</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>Uykuyu engelleyen uygulama yok. Bu bilgisayar boştayken normal şekilde uyur.</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>Quorvel sistem, pil, disk ve ağ rakamlarını bu bilgisayarda doğrudan Linux&apos;tan (/proc, /sys ve sistemin hizmetleri) okur. Hiç kimseye analiz veya kullanım verisi gönderilmez.</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>Cihaz Üzerinde Gizlilik:</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• Fotoğraf temizliği ve kişi tekilleştirme tamamen bu bilgisayarda çalışır.</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• Ekran görüntülerindeki metin bu bilgisayarda Tesseract tarafından okunur; hiçbir şey yüklenmez.</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• Pano gizli bilgi süzgeci parolaları, API anahtarlarını, belirteçleri, özel anahtarları ve ödeme kartlarını pano geçmişinin ve diğer aygıtlarınızla paylaşılanların dışında tutar.</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• Genel IP sorgusu (varsayılan olarak kapalı), hız testi ve güncelleme denetimi (yalnızca bir güncelleme akışı ayarlandıysa) ağı yalnızca siz açtığınızda veya başlattığınızda kullanır.</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>Eşitleme ve Uzaktan Denetim (kendi aygıtlarınız):</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• Kart ayarları, geçmiş ve aygıt rakamları eşitleme klasörünüz aracılığıyla paylaşılır. İçindeki her dosya yalnızca eşleştirilmiş aygıtlarınızın sahip olduğu bir anahtarla mühürlenir (ChaCha20-Poly1305); böylece klasörü makineler arasında kopyalayan şey yalnızca mühürlü dosyalar görür.</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• Yerel ağ uzaktan denetimi doğrudan yerel ağınız üzerinden bağlanır (_quorvel._tcp) ve her komut ile yanıt, eşleştirme kodunuzdan türetilen anahtarlarla şifrelenir — hiçbir şey ev veya ofis ağınızın dışına çıkmaz.</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>Mikrofonumu sessize almak donanımı gerçekten devre dışı bırakır mı?</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>Hiçbir program bir mikrofonun devresini fiziksel olarak kesemez. Sessize alma bunun yerine ses sunucusunda (PulseAudio veya PipeWire) çalışır — her giriş aygıtı, masaüstünüzün ses ayarlarında sessize almışsınız gibi ses üretmeyi bırakır.</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>Mikrofonum veya klavyem hiç kaydediliyor mu?</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>Hayır. Quorvel asla ses yakalamaz veya tuş vuruşlarını kaydetmez. Mikrofonu Sessize Al yalnızca ses sunucusunun sessiz anahtarını çevirir; Klavye Temizleme Modu ise yalnızca siz klavyenizi temizlerken tuş basışlarını diğer programlardan uzak tutar — hiçbir şey saklanmaz veya iletilmez.</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>Quorvel&apos;in parlaklık denetimi ekranıma zarar verebilir mi?</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>Hayır. Linux&apos;ta ek parlaklık artırma yoktur: Quorvel yalnızca ekranlarınızın kendi sunduğu parlaklığı, arka ışık veya DDC/CI aracılığıyla, her panelin tasarlandığı aralıkta ayarlar.</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>Diğer aygıtlarımdan uzaktan denetim nasıl çalışır?</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>Aynı ağda komutlar, eşleştirme kodunuzdan gelen anahtarlarla mühürlenerek LAN Instant (_quorvel._tcp) üzerinden milisaniyeler içinde çalışır. Farklı ağlar arasında ise yalnızca eşleştirilmiş aygıtlarınızın açabileceği şekilde mühürlenip eşitleme klasörünüz üzerinden iletilir.</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>Medya tuşları veya Klavye Temizleme Modu özel izin gerektirir mi?</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>Linux&apos;ta bunlar için izin iletişim kutusu yoktur. Medya komutları oynatıcılara MPRIS üzerinden gider. Bir programın klavyeyi başka bir programdan alamadığı Wayland&apos;de, buna ihtiyaç duyan özellikler kapalı kalır.</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>Hata Ayıklama Kimliğini Kopyala ne işe yarar?</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>Bu kurulum için bir kez oluşturulan rastgele bir tanımlayıcıyı kopyalar. Donanımınıza veya herhangi bir hesaba bağlı değildir — yalnızca bir hata için destekle iletişime geçerseniz raporunuzun bulunmasına yardımcı olur.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>SSS</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Sıkça Sorulan Sorular</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>Fikirleriniz, önerileriniz ve hata raporlarınızla uygulamayı geliştirmeye yardım edin.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresi Kopyala</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>Cihaz Üzerinde Gizlilik</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>Analiz yok ve üçüncü taraf analiz sunucusu yok. Donanım rakamları, fotoğraf ve kişi temizliği ve metin tanıma (Tesseract) bu bilgisayarda çalışır.</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>Hata Ayıklama Kimliğini Kopyala</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>Qt %@ ile oluşturuldu</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>Ayarlanmış bir e-posta programı yok. %@ adresine yazın.</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>Düşük Disk Alanı Uyarıları</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>Uyarı Eşiği</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>Pil Şarj Sınırı Koruması</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>Düşük Pil Uyarıları</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>Isıl Kısma Uyarısı</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>Sürekli Yüksek CPU İşlemi Uyarısı</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>Yüksek Takas Kullanımı Uyarısı</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>VPN Kopması ve Genel IP Değişikliği Uyarısı</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>VPN tüneli koparsa veya genel IPv4 adresiniz değişirse hemen bildir.</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>Uygulama Çöp Kutusu Nöbetçisi</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>Kaldırılan uygulamalar için Çöp Kutusu&apos;nu izle ve kalıntıları ev klasörünüzde kalırsa uyar.</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>Sürücü alanı %@% düzeyine ulaşınca uyar.</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>Şarj olurken aygıt %@% düzeyine ulaşınca bildir.</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>Pil düzeyi %@% veya altına düşünce uyar.</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>İşlemci %@ °C sıcaklığa ulaşınca veya işlemci algılayıcısı yoksa bir ısıl bölge tetikleme noktasını geçince bildir.</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>Bir uygulama %@ dk boyunca ≥%@% CPU kullanırsa uyar.</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>Kullanımdaki takas alanı (/proc/meminfo&apos;dan) %@ GB&apos;a ulaşınca uyar.</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>Takas Uyarı Eşiği: %@ GB</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>Ekosistemler Arası Uyarılar</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>Bu bilgisayar şarj hedefine ulaşınca diğer aygıtlarınızı uyarır; diğer aygıtlar da bu bilgisayarı.</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>Bu aygıtın pilini duyur</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>Şarj hedefi ve tam dolu</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>Düşük ve kritik pil</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>Alınan son uyarı</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>Kilometre taşları kendi eşitleme klasörünüz üzerinden iletilir. Sunucu yok, hesap yok; yalnızca pil yüzdesi ve aygıt adı paylaşılır.</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>Anında iletim kullanılamıyor (%@). Uyarılar bu aygıt Quorvel&apos;i bir sonraki açışında yine de ulaşır.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Oturum Açılışında Başlat</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>Oturum açtığınızda Quorvel&apos;i sistem tepsisinde otomatik başlatın.</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Uygulama Dili</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Şimdi Yeniden Başlat</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>Otomatik başlatma girdisi %@ içine yazılamadı.</translation>
    </message>
    <message>
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>Quorvel&apos;in arayüz dilini hemen değiştirin.</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>%@ için henüz çeviri yok: metinler İngilizce, tarihler ve sayılar %@ biçiminde.</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>Panel Mini Grafik Çubukları (▁▂▄▆█)</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>Simgenin yanında kompakt canlı CPU/bellek etkinlik çubukları.</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>Panelde Güç (Watt)</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>Tepsi başlığında işlemci sıcaklığını ve canlı pil watt değerini göster; sıcaklıklar hwmon&apos;dan gelir.</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>Bluetooth Pilleri</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>Tepsi Eklerini Daralt</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>Kullanılamıyor: bu masaüstü tepsi simgesi göstermiyor.</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>Bağlı Bluetooth aygıtlarının şarjını gösteren bir tepsi simgesi.</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>Ek tepsi simgelerini açılır okun arkasına gizle.</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>Hızlı Anahtarlar Sekmesi</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>Temizleyici Sekmesi</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Ekran Kaydedici</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>Ekran Görüntüsü Stüdyosu ve Sabitleme Paneli</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>Hızlı Ayna</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>Gizlilik Kalkanları (Koruma ve Sunum)</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>Çift Ses Paylaşımı</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>Pencere Yaslama</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ tüm kartlara uygulandı</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>%@ uygulandı · %@ kendi stilini korudu (desteklenmiyor)</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>%@ teması tüm kartlara uygulandı</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>Grafik Türünü Tüm Kartlara Uygula…</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>LED Yay, Sıvı Küre, Telemetri EQ, Gösterge veya Halka&apos;yı genel olarak ayarlayın.</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>Renk Temasını Tüm Kartlara Uygula…</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>CPU, Bellek, Disk, Ağ ve Pil genelinde tek bir palet uygulayın.</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Karışık</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>Ekran Görüntüsü Konumu</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>Varsayılan Klasöre Sıfırla</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>Hızlı Anahtarlar&apos;ın ekran görüntülerini kaydettiği yer. Varsayılan, Resimler klasörünüzdeki Screenshots klasörüdür. Her görüntü ayrıca panoya kopyalanır ve kaydedildiğinde ekranda klasörün adını veren bir başlık görünür.</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>%@ klasörüne yazılamıyor; ekran görüntüleri %@ klasörüne gidiyor.</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>Bildirimler ve Akıllı Uyarılar</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>Ekosistemler Arası Pil Uyarıları</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Destek ve Geri Bildirim</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>Panel Görünümü</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>Görünür Modüller ve Açılır Pencere Sekmeleri</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>Kart Görselleştirme</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>Uzaktan Denetim Sunucusu</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>Uzaktan Erişim ve Eşitleme</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>Diğer Aygıtların Kullanım Verileri</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>Geçmiş Eşitleme</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>Sistem İzinleri</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Sunum Modu</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran Görüntüleri</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>Resim Sıkıştırma</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Yazılım Güncellemeleri</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>Medya ve Tuşlar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>“%@” ile eşleşen ayar yok</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>Uzaktan Ekran Önizlemesine İzin Ver</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>Eşleştirilmiş telefonunuzun bu bilgisayarın ekranının sıkıştırılmış bir anlık görüntüsünü istemesine izin verir.</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>LAN Instant Hizmeti (_quorvel._tcp)</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>Yerel ağdaki eşleştirilmiş aygıtlarınızdan bir saniyenin altında komut iletimi.</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>Pano Gizli Bilgi Süzgeci</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>Parola yöneticilerinin, API anahtarlarının ve kartların eşitlenmesini engeller.</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>Ağ kalkanı açıkken duraklatıldı</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>Bağlantı Noktası %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Dinlemiyor</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Eşitleme Klasörü</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>Kart ayarlarını aygıtlarınız arasında eşitleyin.</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>Eşitlemeyi etkinleştirmek için bu bilgisayarı eşleştirin.</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>Güncelleme Sıklığı</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>Bu bilgisayarın CPU, bellek, disk, ağ ve pil rakamlarını diğer Quorvel aygıtlarınızın Gösterge Paneli sekmesinde göstermesi için eşitleme klasörü üzerinden ne sıklıkla yayımladığı — ve onlarınkini ne sıklıkla denetlediği. Her iki aygıtın da aynı eşitleme klasörüyle eşleştirilmiş olması gerekir; klasörün kopyaları taşındıkça değişikliklerin diğer aygıta ulaşması biraz zaman alabilir.</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>Geçmişi Eşitleme Klasörüne Eşitle</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>Pil sağlığı ve ağ kullanım geçmişini eşitleme klasörü üzerinden yansıtma tercihiniz — yalnızca kart görünüm ayarlarını kapsayan yukarıdaki Eşitleme Klasörü&apos;nden ayrıdır. Bu bilgisayardaki geçmiş depoları henüz yansıtılmıyor: geçmişler burada kalır ve tercih onları bekler.</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>Güncellemeleri Otomatik Denetle</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>Geçerli sürüm: %@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Güncellemeler paket yöneticinizden gelir.</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>Quorvel %@ kullanılabilir. Paket yöneticinizle yükleyin.</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>Son denetim: %@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Şimdi Denetle</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>%@ adresini günde bir kez arka planda denetler.</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>Güncelleme akışı %@ adresinden okunur ve yalnızca geçerli bir Ed25519 imzasıyla güvenilir kabul edilir; yükleme paket yöneticinize kalır. Bir denetim, bu bilgisayarın ağ adresini %@ sunucusuna gösterir; sizin veya bu bilgisayar hakkında başka hiçbir şey gönderilmez.</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Ayarlarda Ara</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>Gereksiz Dosyalar Temizlensin mi?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>%@, listelenen klasörlerden kalıcı olarak silinecek.</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>Çöp Kutusu boşaltılır: içindekiler geri alınamaz.</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>İkincil Menü Çubuğu Simgelerini Göster/Gizle</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>Hız Testi Çalıştır</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Pil Durumu</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Sistem Durumu</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>İndirme hızını ve ping gecikmesini ölçmek için bir ağ hız testi çalıştırır.</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>Pil Durumunu Al</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>Geçerli pil düzeyini, sağlığını ve şarj durumunu denetler.</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>Bugünkü Veri Kullanımını Al</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>Bu bilgisayarın ağ bağlantılarının bugün kullandığı veriyi özetler.</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>Gereksiz Dosyaları Temizle</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>Disk alanı boşaltmak için güvenli geçici önbellek ve gereksiz dosyaları tarar ve kaldırır.</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>Sistem Durumunu Al</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>CPU yükünü, bellek kullanımını ve kullanılabilir disk alanını bildirir.</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>Hız testi bitti: %3$@ üzerinde %1$@ Mbps indirme, %2$@ ms ping.</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>AC güçte</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Boşalıyor</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>Pil %@% (%@)</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>, sağlık %@%</translation>
    </message>
    <message>
        <source>%@ wired</source>
        <translation>%@ kablolu</translation>
    </message>
    <message>
        <source>%@ Wi-Fi</source>
        <translation>%@ Wi-Fi</translation>
    </message>
    <message>
        <source>%@ wired and Wi-Fi</source>
        <translation>%@ kablolu ve Wi-Fi</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>%@ mobil</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>Bugünkü ağ kullanımı: toplam %@.</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>Bugünkü ağ kullanımı: toplam %@ (%@).</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>Temizlenecek gereksiz dosya bulunamadı. Disk zaten en iyi durumda.</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>%@ gereksiz ve önbellek dosyası temizlendi.</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>Hiçbir şey temizlenmedi: temizlik onaylanmadı.</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>Hiçbir şey temizlenmedi. %@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>Sistem durumu: CPU %@%, RAM %@%, Boş Depolama: %@.</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>Ekran Görüntüsü Al</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Alanı Yakala</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Pencereyi Yakala</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Tam Ekranı Yakala</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>Alanı Yakala ve Düzenle…</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>Ekranı Kaydet</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Ekranı Kilitle</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Hızlı Araçlar</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>Klavye Temizleme Modu</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>Mikrofonu Sessize Al…</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Mikrofonu Sessize Al</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>Etkin Olmayan Belleği Boşalt (RAM)</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>Ağ Hız Testi…</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>Ekran Parlaklığı…</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>Hızlı Ayna…</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>Pano Kasası…</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>Bluetooth Pil Göstergesi</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>Pano Tepsi Simgesi</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>Diğer Quorvel tepsi simgelerini (Bluetooth Pil Göstergesi gibi) gizler ve onları geri getirmek için tek bir açılır ok bırakır. Okun nerede duracağına paneliniz karar verir.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri Denetle…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Tercihler…</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Quorvel&apos;den Çık</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>Hâlâ açık: %@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>PulseAudio/PipeWire&apos;daki her girişi sessize alır; donanımsal kesme yoktur</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>Güncellemeyi Yükle (v%@)…</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>Klavye Temizleme Modu Kullanılamıyor</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>Klavye Erişimi Gerekli</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>Quorvel klavyeyi alamadı, bu yüzden kilitlemedi. Başka hiçbir programın klavyeyi tutmadığı bir X11 oturumu gerekir; o programı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>Kullanılabilir Ekran Yok</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>Quorvel kilit açma katmanını ekrana yerleştiremedi, bu yüzden klavyeyi kilitlemedi. Bir ekranı yeniden bağlayıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>Etkin Olmayan Bellek Boşaltıldı</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>Bellek Boşaltılamadı</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>Sistem bellek isteğini reddetti. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>Ekran Parlaklığı ve DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Yazılım Güncellemesi</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>güncelleme akışının imzası onunla eşleşmiyor</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>ayarlardaki güncelleme akışı anahtarı geçerli bir anahtar değil</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>güncelleme akışı okunamıyor</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>Quorvel %@ en yeni sürüm.</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>Güncellemeler denetlenemedi: %@.</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>Ekran kaydı etkinken otomatik güncelleme denetimi ertelendi.</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>güncelleme akışının adresi bir web adresi değil</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>güncelleme akışı çok büyük</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>güncelleme akışının imzası alınamıyor</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>Başka bir uygulama tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>Zaten “%@” tarafından kullanılıyor</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>Bu bilgisayarda kullanılamıyor</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>Bu kısayol ayarlanamadı</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>Ekran Görüntüsü Stüdyosu (Sabitle ve Karart)</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>Anında Yüzen Sabitleme (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>Kamera ve Mikrofon Korumasını Aç/Kapat</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>Pencereyi Yasla: Sol Yarı</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>Pencereyi Yasla: Sağ Yarı</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>Pencereyi Yasla: Üst Yarı</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>Pencereyi Yasla: Alt Yarı</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>Pencereyi Yasla: Sol Üst Çeyrek</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>Pencereyi Yasla: Sağ Üst Çeyrek</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>Pencereyi Yasla: Sol Alt Çeyrek</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>Pencereyi Yasla: Sağ Alt Çeyrek</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>Pencereyi Yasla: Ekranı Kapla</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>Pano Kasası (Akıllı Geçmiş)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>Bu tuş bir kısayol için kullanılamaz</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>Mikrofon Sessizde</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>Sistem Genelinde Mikrofon Sessize Alma</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>PulseAudio/PipeWire&apos;daki her girişi sessize alır ve ses düzeyini kısar. Yazılımsal sessize alma: donanımsal kesme yoktur.</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Genel Kısayol</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>Pil ve Sağlık</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>Ağ Etkinliği</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>Sistem Anlık Görüntüsü</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Start Quorvel Widgets from the applications menu: its gallery opens when no widget is placed yet.</source>
        <translation>Quorvel Widgets&apos;ı uygulamalar menüsünden başlatın: henüz hiçbir widget yerleştirilmediğinde galerisi açılır.</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>Kilit ekranı burada widget almaz: “%@” öğesini seçip masaüstüne yerleştirin.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>%3$@ gösteren %2$@ boyutta “%1$@” öğesini seçip masaüstüne yerleştirin.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>%2$@ boyutta “%1$@” öğesini seçip masaüstüne yerleştirin.</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>%@ Widget&apos;ı</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>Kilit Ekranı Widget&apos;ları</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>Ağ Verileri</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>DSK</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>PİL</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Son 30 gün</translation>
    </message>
    <message>
        <source>How to place this widget</source>
        <translation>Bu widget nasıl yerleştirilir</translation>
    </message>
    <message>
        <source>SMART OK</source>
        <translation>SMART TAMAM</translation>
    </message>
    <message>
        <source>SMART FAILING</source>
        <translation>SMART ARIZALI</translation>
    </message>
    <message>
        <source>%@ used</source>
        <translation>%@ kullanılan</translation>
    </message>
    <message>
        <source>%@ total</source>
        <translation>%@ toplam</translation>
    </message>
    <message>
        <source>Alert at ≥%@%</source>
        <translation>≥%@% düzeyinde uyar</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>Sürücü doluluğu %@% düzeyine ulaşınca uyarı gönderir.</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90% (Std)</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>%@ Bağlı</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>Çıkarıldı — güvenle çıkarabilirsiniz</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>Çıkarılmadı: %@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>Bağlantı noktaları ve PD inceleniyor…</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>Yavaş Kablo Uyarısı: %@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>%@ Thunderbolt bağlantı noktası etkin • Harici USB hub/SSD yok</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>Birimler bu bilgisayarda çıkarılamaz.</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>Kullanılan Depolama</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Okuma</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Yazma</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>G/Ç ETKİNLİĞİ</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>DİSKLER VE NVME DEPOLAMA</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>DÜŞÜK DİSK ALANI UYARILARI</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>Düşük disk alanı uyarıları</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>USB-C / Thunderbolt veri yolları ve güç iletimi taranıyor…</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>USB-C / Thunderbolt bağlantı noktalarını ve PD gücünü yeniden tara</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Çıkarılıyor…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>Görsel Disk Haritası…</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Hatalar</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Kullanılamıyor</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>Çöp Kutusu&apos;na Taşınsın mı?</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>Bu dosya (%@) güvenle Çöp Kutusu&apos;na taşınacak.</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>&apos;%@&apos; öğesini Çöp Kutusu&apos;na Taşı</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>%@ Çöp Kutusu&apos;na taşınamadı: %@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>Büyük dosyalarda ara…</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>Yalnızca atılabilir</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>Büyük dosyalar için ev dizinini yeniden tara</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>Belgeler, İndirilenler, Masaüstü, Videolar, Resimler, Müzik taranıyor…</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>Ev klasörlerinizdeki 50 MB üzerindeki dosyalar burada görünecek.</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>50 MB veya daha büyük dosya yok</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>Eşleşen Büyük Dosya Bulunamadı</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>Büyük olasılıkla atılabilir</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>Hâlâ Çöp Kutusu&apos;na taşınıyor…</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>Doğrulanmış Sağlık</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>NVMe sürücü bulunamadı</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>~%@ Yıl</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>Günlük Yazma Hızı: ~%@ GB / gün</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>Günlük Yazma Hızı: %@</translation>
    </message>
    <message>
        <source>%@ / %@ TBW</source>
        <translation>%@ / %@ TBW</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>Yedek</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Yıpranma</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>Kalan Ömür:</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>Toplam Yazılan Bayt (TBW)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>tahmin</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>Bu boyuttaki bir sürücünün olağan dayanıklılık değeri; sürücünün kendi değeri değil.</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Okunuyor…</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>%@ taranıyor…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>Sistem Verileri:</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>İlk 10</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>Bu klasör okunamıyor</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>Artık yok ya da açma izniniz yok.</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>Bu düzeyde dosya bulunamadı.</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>%@ Temizlenip Geri Kazanılsın mı?</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>Kalıcı Olarak Sil</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>Eşleşen öğe yok.</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>Geliştirici önbelleği bulunamadı</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>Bu kategoride geri kazanılabilir öğe algılanmadı.</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>%@ geri kazanıldı</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>Sistem Verileri (Diğer Depolama) Röntgeni</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>Gizli geliştirici ve paket yöneticisi önbelleklerinin kapladığı alanı ortaya çıkarın ve geri kazanın</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>Sistem Verileri ve Diğer Depolama Kullanımı Çözümleniyor…</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>Ev klasörünüzdeki paket yöneticisi ve derleme aracı önbellekleri ölçülüyor.</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>Sistem Verileri kategorilerinde öğe ara…</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>Sistem Verileri Temiz</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>Gereksiz derleme veya paket önbelleği algılanmadı.</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>Geri kazandığınız alan Çöp Kutusu&apos;na taşınmaz, kalıcı olarak silinir.</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>Seçilenleri Geri Kazan</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>Geri kazanılıyor…</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>Belirlenen Toplam Sistem Verisi</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>Geri Kazanmaya Hazır</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Bu sistemde kullanılamıyor</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Daralt</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Genişlet</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>Sistem Korumalı İşlem</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>Sürdür: %@</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>Dondur (Askıya Al): %@</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>Kapat: %@</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>Dondur: %@ (SIGSTOP)</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>Zorla Kapat: %@…</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>Önemli miktarda enerji kullanan uygulamalar</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Sistem Bilgisi</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Çalışma Süresi</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>Önyükleme</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Tanımlayıcı</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Yonga</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Fiziksel Çekirdekler</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Mantıksal Çekirdekler</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seri No</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>İS Sürümü</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Isıl Durum</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>Güç Tasarrufu</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>ÇALIŞMA SÜRESİ</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Kalan</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>Hiçbir ısıl bölge kısma noktasına yakın değil</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>Sıcak çalışıyor, kısma noktasına yakın</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>Kısma noktasında, biraz yavaşlama olası</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>Çekirdek, işlemciyi soğutmak için kısıyor</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>Açık: %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>Isıl Baskı: %@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>Bu örnekte ısı ölçümü yok</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>Algılayıcılar okunuyor…</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>Bu bilgisayarda değerlendirme yapılacak ısıl bölge yok</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>Çekirdekleri Gizle</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>Çekirdek Başına</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>%@ alt işlem / sekme</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>%@% CPU</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>İşlemler okunuyor…</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>Önemli miktarda enerji kullanan uygulama yok</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>C%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>Aygıt Ayrıntıları</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>İşlemciler ve Silikon Çekirdekler</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>Birleşik Bellek ve En Çok Kullananlar</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>Isı ve Soğutma</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>Donanım kullanımı</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Baskı</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>%@ zorla kapatılsın mı?</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@ (işlem %@) hemen sonlandırılır. Kaydedilmemiş çalışmalar kaybolur.</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>%@ zorla kapatılamadı</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Çöp Kutusu&apos;nu Boşalt</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>Uygulama Çalışırken Uyanık Tut</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>Çalışan uygulama algılanmadı</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>Yüklü / Elle Eklenen Uygulamalar</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>Uygulama Seç…</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>Akıllı Tetikleyiciler (Wi-Fi / İndirme)</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>Herhangi Bir Wi-Fi&apos;deyken</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>“%@” Wi-Fi Ağındayken Uyanık Tut</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>İndirme ≥ %@ MB/s iken</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>Haftalık Program (%@)</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>Şimdi Değiştir (%@)</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>Mod: %@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>Süreli Oturum</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>Uyanık Tutma İçin Uygulama Seç</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>Bu masaüstünde kullanılamıyor</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>Masaüstü ayarı kabul etmedi</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>Koyu Mod AÇIK</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>Açık Mod AÇIK</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>Masaüstü Simgeleri Görünür</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>Masaüstü Simgeleri Gizli</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>Gizli Dosyalar Görünür</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>Gizli Dosyalar Gizli</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>Ekran Kilitlendi</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>%@ sessize alınamadı</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>Mikrofon sessize alınamadı</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>Mikrofonun sesi açılamadı</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>Ekran Görüntüsü Alınıyor…</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>Uyanık Tutma Etkin</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>Uyanık Tutma Devre Dışı</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>Uyanık Tutma başlatılamadı</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>Metin Çıkarılıyor…</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>Ekran Görüntüsü Stüdyosu Açılıyor…</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>Panodan Sabitlendi!</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>Panoda resim, metin veya renk yok</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>Tüm sabitlemeler kapatıldı</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>Klavye Kilidi Etkinleştirildi</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>Çöp Kutusu okunamadı</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>Çöp Kutusu boş</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>Çöp Kutusu boşaltılamadı</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>Sürücüleri çıkarma bu bilgisayarda kullanılamıyor</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>Sürücüler çıkarılamadı</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>Çift ses bu bilgisayarda kullanılamıyor</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>Çift Ses Paylaşımı Etkin</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>Çift ses başlatılamadı</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>Ses Geri Yüklendi</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>Sunum Modu Devrede</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>Masaüstü Geri Yüklendi</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>Kapalı — Normal uyku düzeni</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>Uyanık · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>Kayıt, OCR, Stüdyo ve Pano</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>Kayıt sürüyor (%@)</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>Kaydediliyor (%@)</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>Sabitlemeleri Kapat (%@)</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>kullanımda</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>Çıkarılabilir sürücü yok</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>Diskler Çıkarıldı</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>“%@” çıkarılamadı</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>“%@” çıkarılamadı: %@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>(ve %@ tane daha)</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>Çöp Kutusu Boşaltılsın mı?</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>Çöp Kutusu Boşaltıldı</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>Hızlı Anahtarlar ve Eylemler</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Mikrofon Sessiz</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>RAM Boşalt</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakala</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>Bu bilgisayarı uyanık tut (modlar, zamanlayıcılar, Wi-Fi, program ve uygulama tetikleyicileri)</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>Ekranı veya toplantıyı sesli ve çoklu ekran seçimiyle kaydet</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>Ekran Görüntüsü Stüdyosu</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>Panodan Sabitle</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>Ekran ve Yakalama Stüdyosu</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Koyu Mod</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>Masaüstünün koyu stili; onu izleyen programlar da bunu alır</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>Masaüstü Simgeleri</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Gizli Dosyalar</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>GTK programlarının dosya seçicilerinde ve GNOME Dosyalar&apos;da gizli dosyalar</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>Klavyeyi Temizle</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>Tüm Diskleri Çıkar</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>Tüm çıkarılabilir sürücülerin bağlantısını keser ve gücünü kapatır</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>Masaüstü ve Sistem Kısayolları</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>Dosyalar, Ekran ve Hızlı Araçlar</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>Gizlilik Kalkanları</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>Sunum Gizliliğini Yapılandır</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>Kamera ve Mikrofon Koruması</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>Etkinleşme Günlüğünü Görüntüle</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>Ekran Paylaşımı Hazırlığı ve Kamera/Mikrofon Koruması</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>Şimdi Uyanık Tut</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>Ayna Etkin</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>Çift Ses Etkin</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>Çöp Kutusu Boşaltılıyor…</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>Etkin • Masaüstü gizli, bildirimler ve sohbet uygulamaları sessiz</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>Masaüstü simgelerini gizler, ekran paylaşımı için bildirimleri duraklatır</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>Devrede • Kamera ve mikrofon izleniyor, mikrofon sessize alınıyor</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>Kamera ve mikrofon kullanımını fark eder, mikrofonu sessize alabilir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Devreden Çıkar</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Devreye Al</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>Ekran kaydı bu bilgisayarda kullanılamıyor</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>Seçili Alanı Kaydet...</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>Toplantı Kaydı (Sistem Sesi + Mikrofon)</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>Ana Ekranı Kaydet</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>Kalite: %@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>Sistem Sesi (Hoparlör / Toplantı)</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>Mikrofon Sesi</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>Fare İmlecini Göster</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>İnce (2px)</translation>
    </message>
    <message>
        <source>Medium (4px)</source>
        <translation>Orta (4px)</translation>
    </message>
    <message>
        <source>Thick (8px)</source>
        <translation>Kalın (8px)</translation>
    </message>
    <message>
        <source>Heavy (14px)</source>
        <translation>Çok Kalın (14px)</translation>
    </message>
    <message>
        <source>Sunset Ember</source>
        <translation>Gün Batımı Közü</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>Derin Okyanus</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>Gece Yarısı Auroru</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>Siber Neon</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>Titanyum Arduvaz</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>Temiz Stüdyo</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Koyu Cam</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Saydam</translation>
    </message>
    <message>
        <source>%lld audio tracks went missing.</source>
        <translation>%lld ses izi kayboldu.</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>Ekran yakalama başarısız: %@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>Metin tanıma başarısız: %@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>Ekran seçimi iptal edildi.</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>Seçilen alanda okunabilir metin bulunamadı.</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>Bu resimde QR kod veya barkod algılanmadı.</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>Yakalanan resim işlenemedi.</translation>
    </message>
    <message>
        <source>Ultra (Native 4K / 60 FPS)</source>
        <translation>Ultra (Yerel 4K / 60 FPS)</translation>
    </message>
    <message>
        <source>High (1080p / 60 FPS)</source>
        <translation>Yüksek (1080p / 60 FPS)</translation>
    </message>
    <message>
        <source>Standard (720p / 30 FPS)</source>
        <translation>Standart (720p / 30 FPS)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>Sistem sesi, bilgisayarınızın çaldığı her şeyi, bu uygulamanın kendi seslerini de içerir.</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>Hiçbir dosya yöneticisi yanıt vermedi. Dosya şurada: %@</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>Resim işlenemedi.</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>E-posta, kart, parola veya belirteç bulunamadı.</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>Kayıt inceleniyor</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Sıkıştırılıyor</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>Çıktı doğrulanıyor</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>Kritik Isıl Baskı</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>Ciddi Isıl Baskı</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>Uzun vadeli kimyasal pil sağlığını korumak için şarj cihazını çıkarın.</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>Yüksek CPU Sıcaklığı (%@°C)</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>CPU sıcaklığı %@°C uyarı eşiğinizi aştı.</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ %@% CPU Kullanıyor</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>Pil %@% Düzeyine Ulaştı</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>Yüksek Takas Kullanımı (%@ GiB)</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>%@ bellek takası %@ GiB eşiğini aştı. Ağır uygulamaları dondurmayı düşünün.</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ kritik ısıl kısma bildirdi. Ağır arka plan görevlerini denetleyin.</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ ciddi ısıl kısma bildirdi. Ağır arka plan görevlerini denetleyin.</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>Dosya okunamadı. Analiz Verileri&apos;nden bir log-aggregated veya Analytics girdisi seçin.</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>Bu günlükte pil girdisi yok. Farklı (genellikle daha yeni) bir Analytics-… veya log-aggregated-… dosyası deneyin.</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>Dosya içe aktarılamayacak kadar büyük. Tek bir Analytics-… veya log-aggregated-… dosyası seçin.</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ Hedef Şarja Ulaşıldı (%@%)</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@ %@% düzeyine ulaştı. Pil yıpranmasını önlemek ve pil ömrünü korumak için fişi çekin veya şarjı durdurun.</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 Pil Tamamen Doldu (100%)</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@ artık 100% şarjlı ve kullanıma hazır.</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 Düşük Pil Uyarısı (%@%)</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>%@ pili %@% düzeyine düştü. Aygıtın kapanmasını önlemek için şarj cihazına bağlayın.</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 Düşük Disk Alanı (%@% Kullanılıyor)</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ %@% dolu (%@ boş). Disk alanı kazanmak için Quorvel&apos;de gereksiz ve önbellek dosyalarını temizleyin.</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>VPN Tüneli Bağlantısı Kesildi</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>Etkin VPN arayüzü (%@) koptu.</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>VPN Tüneli Bağlandı</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>Şifreli tünel %@ üzerinden etkin.</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>Genel IP Değişti</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>Hız testi sırasında %@ bağlantısı kesildi.</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>Hız testi sunucusuna ulaşılamadı veya sunucu testi reddetti.</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>Hız testi sunucusundan hiçbir indirme gelmedi.</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>Hız testi sunucusu hiçbir yüklemeyi kabul etmedi.</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>%@ ile sınırlı. USB 3.2/Thunderbolt veri kablosu veya doğrudan bilgisayarınızdaki bir bağlantı noktasını kullanın.</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>Bilinmeyen Hız</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>güç adaptörü</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>Harici güç bağlı</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>Pilde (%@W tüketim)</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>Canlı %@W</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>Video sıkıştırma başarısız: %@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>Video, Videolar klasörünüzde bulunamadı.</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>Video zaten küçük — sıkıştırma dosya boyutunu azaltmadı.</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>Bulanık</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>Çok Karanlık</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Canlı Video</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>Özgün video çevrimdışı kullanılamıyor.</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>HEVC dışa aktarıcı başlatılamadı.</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>Yeniden kodlanan video oynatılamıyor.</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ çalışıyor — önce onu kapatın.</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>Geçmiş: %@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Çerezler: %@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>Veritabanı açılamadı</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Safari çerezleri yalnızca Tüm Zamanlar için silinebilir (bu biçimde zaman aralığı ayrımı yok)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Çerezler</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Önbellek</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Son Saat</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>Son 24 Saat</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Tüm Zamanlar</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>Quorvel root olarak çalışırken temizlik kapalıdır.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>“%@” klasörlerinizdeki bir dosya değil.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>“%@” bulunduktan sonra değişti ve yerinde bırakıldı.</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME tam bir yol olarak ayarlanmamış, bu yüzden temizleyiciler ev klasörünüzü bilmiyor.</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>“%@” ev klasörü (HOME) size ait bir klasör değil, bu yüzden temizleyiciler onu kullanmıyor.</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>Kişiler yedeklenemedi, bu yüzden hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>Ayrıntılar %@ kartında birleştirildi, ancak diğer %@ kart kaldırılamadı: %@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>Aynı Telefon Numarası</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>Aynı Ad</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>%@ olduğu gibi bırakıldı: bağlantı izlenmeden ulaşılan, size ait bir klasör değil.</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>%@ olduğu gibi bırakıldı: korunuyor.</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>%@ silinemedi.</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Linux&apos;ta kullanılamıyor</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formül</translation>
    </message>
    <message>
        <source>Cask</source>
        <translation>Cask</translation>
    </message>
    <message>
        <source>Not a full path</source>
        <translation>Tam bir yol değil</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>Bulunduktan sonra bir bağlantıyla değiştirildi</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>Klasörüne bir bağlantı üzerinden ulaşılıyor</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Korumalı</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>Taşımadan sonra hâlâ yerinde</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>Uygulama Veritabanlarını Yeniden Oluştur</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>Arama Dizinini Sıfırla</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>Yazı Tipi Önbelleklerini Yeniden Oluştur</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>DNS Önbelleğini Boşalt</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>Yedek Anlık Görüntülerini Azalt</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>Uygulama ve dosya türü veritabanlarınızı yeniden oluşturarak yinelenen &quot;Birlikte Aç&quot; girdilerini ve yanlış dosya simgelerini düzeltir.</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>Masaüstü arama dizinini (Tracker veya Baloo) yeniden oluşturulması için siler. Arama bir süre eksik olabilir.</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>Yazı tipi önbelleklerinizi siler ve yeniden oluşturur (fc-cache -r); eksik veya bozuk görünen yazı tiplerini düzeltir.</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>Ana makine adı değişikliklerinin hemen geçerli olması için çözümleyicinin önbelleğe aldığı sorguları temizler.</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>Yerel yedek anlık görüntüleri burada sisteme aittir; onlara dokunulmaz.</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>Yetkilendirilmedi</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Benzer</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>Bulanık ve Karanlık</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>Büyük Videolar</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>Canlı Fotoğraflar</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>Korumalı yol — parçalama reddedildi</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Dosya bulunamadı</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>Dosya boyutu okunamadı</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>Dosya yazmak için açılamadı</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>Dosya parçalanırken değişti</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>Root olarak çalışıyor — parçalama reddedildi</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>Üzerine yazma başarısız: %@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>Üzerine yazmadan sonra bağlantı kaldırılamadı: %@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>Dizin kaldırılamadı: %@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>içindeki bazı öğeler kaldırılamadı</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>Sistem rastgele bayt sağlayamadı.</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>Bu öğe, değişiklikleri yeni bloklara yazan bir %@ dosya sisteminde: verilerinin eski kopyaları üzerine yazmadan sağ çıkabilir. Bunları yalnızca tam disk şifreleme güvenilir biçimde korur.</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>Bu öğe bir katı hâl sürücüsünde; sürücünün aşınma dengelemesi, üzerine yazmanın ulaşamadığı eski blokları tutabilir. Bunları yalnızca tam disk şifreleme güvenilir biçimde korur.</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>SSD&apos;lerde aşınma dengelemesi nedeniyle birden çok geçiş sınırlı ek güvenlik sağlar — bu donanımda gerçekçi güvenlik tavanı tek bir rastgele geçiş artı TRIM&apos;dir.</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>Hızlı (1 geçiş rastgele)</translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3-pass)</source>
        <translation>DoD 5220.22-M (3 geçiş)</translation>
    </message>
    <message>
        <source>Gutmann (35-pass)</source>
        <translation>Gutmann (35 geçiş)</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Kullanıcı Aracısı</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>Genel Aracı</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>Sistem Hizmeti</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Çöp Kutusu</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>Çöp Kutusu&apos;nda bekleyen silinmiş dosyalar</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>Uygulama Önbellekleri</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>Geçici uygulama önbellekleri ve eski web verileri</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Geçici Dosyalar</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>Sistem geçici önbellek dosyaları</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>Sistem ve Uygulama Günlükleri</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Geliştirici Gereksizleri</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>Sistemin yedekleme aracının ve güncellemelerin tuttuğu yerel yedek anlık görüntüleri.</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>Aygıt simülatörü çalışma zamanı görüntüleri, kullanılamayan simülatör aygıtları ve önbellekler.</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>Kaldırılan kullanıcı hesaplarından kalan arşivlenmiş dosyalar.</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Homebrew şişeleri ve npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM ve CocoaPods önbellekleri.</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>Geçmiş çökme raporları, tanılama günlükleri ve sistem spin dökümleri.</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>Yerel Yedek Anlık Görüntüleri</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>Aygıt Simülatörü Çalışma Zamanları</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>Silinen Kullanıcı Hesapları ve Kalıntılar</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Homebrew ve Paket Yöneticisi Önbellekleri</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>Tanılama Raporları ve Çökme Dökümleri</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>Küçük Resim Oluşturucu</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>Ayarlar Paneli</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>Ses Eklentisi</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Ekran Koruyucu</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>Diğer Eklenti</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>Yeniden oluşturulacak bir şey yok: size ait uygulama girdisi veya dosya türü yok.</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>Uygulama veritabanları yeniden oluşturuldu. &quot;Birlikte Aç&quot; listeleri ve dosya simgeleri artık yüklü uygulamalarınızı izliyor.</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>Arama dizinini silme istendi. Dizinleyici onu arka planda yeniden oluşturur — bu dakikalar ile saatler arasında sürebilir.</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>Yazı tipi önbellekleri silindi ve yeniden oluşturuldu.</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>%@, %@ sinyaliyle sonlandırıldı.</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@, %@ çıkış durumuyla başarısız oldu.</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>%@ başlatılamadı.</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>DNS çözümleyici önbelleği boşaltıldı.</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>çözümleyici yanıt vermedi</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>DNS önbelleği boşaltılamadı: %@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>%@ Kalıntı Dosya Algılandı</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>Lütfen iki farklı kulaklık veya ses çıkış aygıtı seçin.</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>Seçilen ses aygıtlarından biri veya ikisi artık kullanılamıyor.</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>Birleşik ses çıkışı oluşturulamadı (%@).</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>Çift Ses sistemin varsayılan çıkışı olarak ayarlanamadı.</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>Eşleştirilmiş kulaklıklardan birinin bağlantısı kesildi. Ses çıkışı güvenle geri yüklendi.</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>Otomatik: %@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>Otomatik: Program (%@)</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>Otomatik: Harici Ekran</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>Otomatik: CPU %@%</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>Otomatik: CPU Yükü</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>Otomatik: İnd. %@ MB/s</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>Otomatik: İndiriliyor</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15 dk</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 dk</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 sa</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2 sa</translation>
    </message>
    <message>
        <source>4h</source>
        <translation>4 sa</translation>
    </message>
    <message>
        <source>8h</source>
        <translation>8 sa</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 Dakika</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 Dakika</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 Saat</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 Saat</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 Saat</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 Saat</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>Süresiz</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>Ekran + Sistem</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>Yalnızca Sistem</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>Ekran ve Sistem</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>Yalnızca Sistem (Ekran Uykusuna İzin Ver)</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>Herhangi Bir Kural</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>Tüm Kurallar</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>Herhangi Bir Wi-Fi</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>Belirli Wi-Fi (Ofis / Ev)</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>Bilgisayarınızda çalışan bir medya oynatıcı yok.</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>Bilgisayarınızda hiçbir medya oynatıcı yanıt vermedi.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Sonraki Parça</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Önceki Parça</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>Sol Yarı</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>Sağ Yarı</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>Üst Yarı</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>Alt Yarı</translation>
    </message>
    <message>
        <source>Top-Left Quarter</source>
        <translation>Sol Üst Çeyrek</translation>
    </message>
    <message>
        <source>Top-Right Quarter</source>
        <translation>Sağ Üst Çeyrek</translation>
    </message>
    <message>
        <source>Bottom-Left Quarter</source>
        <translation>Sol Alt Çeyrek</translation>
    </message>
    <message>
        <source>Bottom-Right Quarter</source>
        <translation>Sağ Alt Çeyrek</translation>
    </message>
    <message>
        <source>Left Third</source>
        <translation>Sol Üçte Bir</translation>
    </message>
    <message>
        <source>Center Third</source>
        <translation>Orta Üçte Bir</translation>
    </message>
    <message>
        <source>Right Third</source>
        <translation>Sağ Üçte Bir</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Ekranı Kapla</translation>
    </message>
    <message>
        <source>Window Snapping is switched off in Preferences.</source>
        <translation>Pencere Yaslama Tercihler&apos;de kapalı.</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>%@W Adaptör</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>%@ kaldı</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%2$@% düzeyine %1$@ (tam dolum: %3$@)</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>Dolmasına %@</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Takılı</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>İşlem iptal edildi.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>Kimlik</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Resim</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Okyanus</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Ayaz</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Orman</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Çiçek</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Çevre Birimleri</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>Kamera Koruması Uyarısı</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>Mikrofon Koruması Uyarısı</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>VPN Tüneli Koptu</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>Kritik Takas Baskısı</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 bayt</translation>
    </message>
    <message>
        <source>%@ yr. ago</source>
        <translation>%@ yıl önce</translation>
    </message>
    <message>
        <source>in %@ yr.</source>
        <translation>%@ yıl sonra</translation>
    </message>
    <message>
        <source>%@ mo. ago</source>
        <translation>%@ ay önce</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>%@ ay sonra</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>%@ hafta önce</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>%@ hafta sonra</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>%@ sa. önce</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>%@ sa. sonra</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>%@ dk. önce</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>%@ dk. sonra</translation>
    </message>
    <message>
        <source>%@ sec. ago</source>
        <translation>%@ sn. önce</translation>
    </message>
    <message>
        <source>in %@ sec.</source>
        <translation>%@ sn. sonra</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Çubuk</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>Pil Hücresi</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Halka</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>Noktalı Halka</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Gösterge</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>LED Yay</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>Sıvı Küre</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>Telemetri EQ</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>Canlı Alan</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>Sonlandır</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>iCloud&apos;u Canlandır</translation>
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
        <translation>En Yüksek Kalite</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Dengeli</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>En Küçük Dosya</translation>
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
        <translation>Güncelleme akışı geçerli bir XML değil.</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>Güncelleme imzalama anahtarı geçerli değil.</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
        <translation>Güncellemenin imzası okunamıyor.</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>Güncelleme güvenli bir bağlantı üzerinden sunulmuyor.</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>Güncelleme akışında gerekli bilgiler eksik.</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match.</source>
        <translation>Güncellemenin imzası eşleşmiyor.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>“%@” başlatılamadı: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>“%@” zaman aşımından sonra hâlâ çalışıyor.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>“%@” zaman aşımı içinde tamamlanmadı.</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1 sn</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 sn</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 sn</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 dk</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 dk</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>Bilgisayarı Kilitle</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>RAM Boşalt</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Vol -</source>
        <translation>Ses -</translation>
    </message>
    <message>
        <source>Vol +</source>
        <translation>Ses +</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Ses Düzeyini Ayarla</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>Ekranı Kapat</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>Bilgisayarı Uyut</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>Panoyu Gönder</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>Panoyu Eşitle</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>Ekran Önizlemesi</translation>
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
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Ayrıntılı</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>“%@” Çöp Kutusu&apos;na taşınamadı: %@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>“%@” öğesini Çöp Kutusu&apos;na taşıma zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>En Yeni</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>En Eski</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Evrensel</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Doğrudan</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>Uygulama Paketi</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>Korumalı Alan Kapsayıcısı</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>Uygulama Grubu Kapsayıcısı</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Uygulama Desteği</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>Önbellek ve Geçici</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>Tercihler ve Plist&apos;ler</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>Çökme ve Sistem Günlükleri</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>Arka Plan Başlatma Aracısı</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>Kayıtlı Pencere Durumu</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit ve Web Depolama</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>HTTP ve Çerez Depolama</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>Diğer Yardımcı Dosya</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>En Büyük Boyut</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>Son İndirilen</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>En Eski İndirilen</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>Ad (A-Z)</translation>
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
        <translation>Standart</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>App Store</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Doğrudan İndirme</translation>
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
        <translation>Yetkilendirilmedi</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>Bu bilgisayar henüz bir bulut hesabına katılmadı.</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>Bulut hesabı anahtarı kullanılamıyor.</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>Bulut hesabı anahtarı saklanamadı.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>%@ eşitleme klasörü kullanılamıyor.</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>Bir kaydın bir türü ve bir adı olmalıdır.</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>%@ alanının dosyası çok büyük.</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>%@ alanının dosyası okunamıyor.</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>%@ alanı saklanamayan bir değer içeriyor.</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>Kayıt çok büyük.</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>Eşitleme klasörüne yazılamıyor: %@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>Çalışma zamanı klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>%@ kaydı yok.</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>%@ aboneliği yok.</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>Bir aboneliğin bir tanımlayıcısı ve bir kayıt türü olmalıdır.</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>Bu sistem bu hesabın ping isteği göndermesine izin vermiyor.</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>Ping hedefi sayısal bir IPv4 adresi değil.</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>Hiçbir ping soketi açılamadı.</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>Ping isteği gönderilemedi.</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>Ping isteği zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>Ping yanıtı geçerli bir yankı yanıtı değildi.</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>Yükleme tarihi bilinmiyor</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>Yakın zamanda yüklendi</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>Yüklenme: %@</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>Son kullanım bilinmiyor</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>Az önce açıldı</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>%@ sa önce açıldı</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>%@ gün önce açıldı</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>Açılma: %@</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>Sistem tarafından ayrılmış</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>Ctrl veya Super ekleyin: tek başına Shift veya Alt bu tuşu yazmanızdan alır</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>oturum açma yöneticisi (logind) engelleme izni vermedi</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>ekran koruyucu engelleme izni vermedi</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>Adres defteri hizmeti yanıt vermedi.</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>Adres defteri artık yok.</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>Kişi artık yok.</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>plasma-apply-colorscheme başarısız oldu</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>firewalld çalışmıyor</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager çalışmıyor</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>zamanında yanıt yok</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>yetkilendirilmedi</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>etkin ağ bağlantısı yok</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>güvenlik duvarı “%@” bölgesini korudu</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>Bu masaüstü ekran görüntüsü hizmeti sunmuyor.</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>Zaten bir ekran görüntüsü alınıyor.</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>Masaüstü ekran görüntüsü almayı reddetti.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>Masaüstünün ekran görüntüsü okunamadı.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Ekran görüntüsü kaydedilemedi.</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>Bu masaüstü ekrandan renk seçmenin bir yolunu sunmuyor.</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>Zaten bir renk seçiliyor.</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>Masaüstü bir renk seçmedi.</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>Sistem Diski</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>UDisks2 yanıt vermedi.</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>UDisks2 çalışmıyor, bu yüzden birimler çıkarılamaz.</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>Bu birim artık bağlı değil.</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>çıkarılabilir bir sürücü değil</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>Bağlantısı kesildi, ancak şifreli bölüm kilitsiz kaldı: %@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>Bağlantısı kesildi; aynı sürücünün başka bir birimi hâlâ bağlı.</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>Bağlantısı kesildi, ancak sürücü kapatılmadı: %@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>Pano yakalama bir X11 oturumu gerektirir</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>Ekran görüntüleri bu bilgisayarda bir X11 oturumu gerektirir.</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>Bu bilgisayarda yakalanacak ekran yok.</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>Ekrandan renk yalnızca bir X11 oturumunda seçilebilir.</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>Bu bilgisayarda renk seçilecek ekran yok.</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>Başka bir pencereye yapıştırmak bir X11 oturumu gerektirir</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>X11 ekranı olmadan kullanılamaz</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>Pencere yaslama bir X11 oturumu gerektirir</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>Pencere yaslama, freedesktop pencere yöneticisi standardını (EWMH) izleyen bir pencere yöneticisi gerektirir</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>Bu oturum, Alt tuşunun basılı tutulduğunu programlara bildirmiyor, bu yüzden sabitlemeler burada tıklamaları geçiremez.</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>X sunucusu Alt tuşunun basılı tutulduğunu programlara bildirmiyor (XInput 2 yok), bu yüzden sabitlemeler burada tıklamaları geçiremez.</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>X sunucusu işaretçi girişini diğer programlarla paylaşmıyor (XInput 2.1 eksik)</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>Paylaşılan kayıtlar bu program tarafından kullanılmıyor.</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>Eşleştirme kodu geçerli değil. Denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>Kopyalandı — Ctrl+V&apos;ye basın</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@ Etkinleşti</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@ Devre Dışı Kaldı</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Ekran Kaydı</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>Güvenilen Ağ (%@)</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>Güvenilmeyen Genel Wi-Fi (%@)</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>Kablolu Bağlantı (%@)</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı Kesildi</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ Ağ Değişikliği</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 sn</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 sn</translation>
    </message>
    <message>
        <source>⚡ On Network Change (0% CPU): Inspects security only when joining a new Wi-Fi network.</source>
        <translation>⚡ Ağ Değişikliğinde (0% CPU): Güvenliği yalnızca yeni bir Wi-Fi ağına katılırken inceler.</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15 sn: Güvenliği arka planda düzenli olarak her 15 saniyede bir inceler.</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30 sn: Güvenliği arka planda düzenli olarak her 30 saniyede bir inceler.</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1 dk: Güvenliği arka planda düzenli olarak her 1 dakikada bir inceler.</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>Ağ Değişikliğinde (Önerilen - 0% CPU)</translation>
    </message>
    <message>
        <source>Every 15 Seconds</source>
        <translation>Her 15 Saniyede</translation>
    </message>
    <message>
        <source>Every 30 Seconds</source>
        <translation>Her 30 Saniyede</translation>
    </message>
    <message>
        <source>Every 1 Minute</source>
        <translation>Her 1 Dakikada</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>Otomatik Koruma kullanıcı tarafından devre dışı bırakıldı</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>Otomatik Koruma: %@ güvenilen ağına bağlanıldı</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>Otomatik Koruma: Güvenilmeyen genel Wi-Fi algılandı (%@)</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>Elle etkinleştirme</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>Elle devre dışı bırakma</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>Kullanıcı kalkanı kapattı</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>Kullanıcı kalkanı açtı</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>Uygulanmadı: sonraki bir istek onun yerini aldı.</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>Görünmez Güvenlik Duvarı AÇIK, paylaşım bağlantı noktaları kilitli.</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>Görünmez Güvenlik Duvarı açılamadı (%@); paylaşım bağlantı noktaları kilitli değil.</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>Standart ev/ofis ayarları geri yüklendi.</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>Güvenlik duvarı bölgesi geri yüklenemedi (%@).</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>Görünmezlik Kalkanı Devrede</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>Görünmezlik Kalkanı Devreden Çıktı</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>Ağ Güvenilenler Listesine Eklendi</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ güvenilen ev/ofis ağı olarak işaretlendi.</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>Ağ Güvenilenler Listesinden Kaldırıldı</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ artık güvenilir değil.</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>Pil geçmişi girdisi silinemedi (%1).</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>“%@” dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 dk</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 dk</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 dk</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 saat</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 saat</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>Eşitleme yöneticisi kullanılamıyor</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>Komutun süresi doldu veya zaten yürütüldü</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>Az önce güncellendi (%@)</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>%@ dk önce güncellendi (%@)</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>%@ sa önce güncellendi (%@)</translation>
    </message>
    <message>
        <source>Updated %@d ago (%@)</source>
        <translation>%@ gün önce güncellendi (%@)</translation>
    </message>
    <message>
        <source>Volume: %@%</source>
        <translation>Ses: %@%</translation>
    </message>
    <message>
        <source>Keep Awake enabled</source>
        <translation>Uyanık Tutma etkinleştirildi</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>Uyanık Tutma kapatıldı</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>RAM belleği boşaltıldı</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>RAM boşaltma başarısız</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>Çıkış sessize alındı</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>Çıkışın sesi açıldı</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>Ekran kilitlendi</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>Ekran kapatıldı</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>Ekran uyutulamadı</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>Bilgisayarınız uyku moduna alınıyor…</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>Mikrofon açık</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Mikrofon sessizde</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>Mikrofon sessizde (desteklenmiyor: %@)</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>Ekran parlaklığı: %@%</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>Harici parlaklık: %@%</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>Ekran bulunamadı</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>Yerleşik parlaklık kullanılamıyor</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>Pano içeriği boştu</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>Gizli Bilgi Süzgeci tarafından engellendi (hassas gizli bilgi algılandı)</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>Bilgisayarınızın panosu boş veya gizli bilgi süzgeci tarafından süzüldü</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>Ekran önizlemesi bu bilgisayarda kullanılamıyor.</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>Ekran önizlemesi hazır (%@ KB HD)</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Ethernet (LAN)</source>
        <translation>Ethernet (LAN)</translation>
    </message>
    <message>
        <source>Wi-Fi: %@</source>
        <translation>Wi-Fi: %@</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Bağlı Değil</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>Bağlı Wi-Fi</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Ekranlar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Harici</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>İzin Yok</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Desteklenmiyor</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>Yerel geri döngü arayüzü (localhost)</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>Ethernet arayüzü</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>Birincil ağ arayüzü (genellikle Wi-Fi)</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>İkincil ağ arayüzü (Wi-Fi veya Ethernet)</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>Hücresel veri (PDP bağlamı)</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple Wireless Direct Link (AirDrop / AirPlay)</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>Düşük gecikmeli WLAN</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / sistem tüneli</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Kişisel Erişim Noktası</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>Köprü arayüzü</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>Dahili yardımcı işlemci bağlantısı</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>IPv4 içinde IPv6 tüneli</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>Wi-Fi arayüzü</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>Hücresel veri (mobil geniş bant)</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>USB internet paylaşımı</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>Sanal Ethernet (kapsayıcı bağlantısı)</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Ağ arayüzü</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>bu bilgisayar pil bildirmiyor</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>pil sağlığını bildirmiyor</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>Bu widget&apos;ın ayarı yok.</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Widget Ekle</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>%@ Ekle</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>Widget&apos;ı Düzenle…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Widget&apos;ı Kaldır</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>Widget Ekle…</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ GiB</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>Yüksek İşlem Yükü</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>Sistem Sorunsuz Çalışıyor</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>%@ GiB Kullanılabilir</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>%@ GiB Boş</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>Yüksek Yük</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>CPU Yükü</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>Ağ Hızı</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>Yükleme: %@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Veri yok</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld%%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>PİL</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>ŞARJ OLUYOR</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>Güce Bağlı</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>Pil Gücünde</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld mAh</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>GÜÇ SAĞLIĞI VE ÖLÇÜMLER</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>En Yüksek Sağlık</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>MEVCUT</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld mAh</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>TASARIM MAKS.</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>SICAKLIK</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>Pil Algılayıcısı Yok</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>Mobil Paket</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>%lld g kaldı</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>~%lld g tahmin</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld GiB</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GiB KALDI</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>%lld%% Kullanıldı</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>%lld. gün sıfırlanır</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>TOPLAM KOTA</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld GiB</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>DÖNEMDE KALAN</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>HIZ TAHMİNİ</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>Veri paketi ayarlanmadı</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>AYGITLAR</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>Mobil veri kullanımını, fatura dönemi günlerini ve kota tahminlerini izleyin.</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>CPU, Bellek, Disk veya tam Sistem Matrisi&apos;ni canlı göstergelerle gösterir.</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>Son eğilim çizgisiyle canlı indirme/yükleme hızı.</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>Pil düzeyi, şarj durumu, sağlık kapasitesi ve döngü sayısı.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Aygıt Pilleri</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>Bu bilgisayarın, diğer aygıtlarınızın ve aksesuarlarınızın pil şarj yüzdelerini görün.</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>ETKİNLİK ZAMAN ÇİZELGESİ</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>Canlı Sistem</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Tepe</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>QUORVEL SİSTEM MATRİSİ</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Bu Aygıt</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Select Metric</source>
        <translation>Ölçüm Seç</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>Masaüstünde zaten bir widget varsa, bunun yerine menüsünden (sağ tıklayın) “Widget Ekle…” seçeneğini seçin.</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>Eşitleme klasörünü seçin.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>Başka bir program klavyeyi tutuyor — kilitlenmedi</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>Sunum Gizliliği…</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>Tüm Kısayolları Varsayılana Sıfırla</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>Genel kısayollar sistem genelinde çalışır. Kaydet&apos;e tıklayın ve tercih ettiğiniz tuş bileşimine basın.</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>Her kısayol zaten varsayılanını kullanıyor; her biri yeniden atanır.</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>Tüm kısayollar varsayılanlarına sıfırlansın mı?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tümünü Sıfırla</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>Ekran Görüntülerini Otomatik Sıkıştır</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>Her görüntüyü alındığı anda daha küçük bir biçime dönüştürün.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Daha Küçük</translation>
    </message>
    <message>
        <source>Sharper</source>
        <translation>Daha Keskin</translation>
    </message>
    <message>
        <source>Quality %@% — 82% is where screen text stays crisp.</source>
        <translation>Kalite %@% — ekran metni 82%&apos;de net kalır.</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>Bu bilgisayarda yüklü bir resim kodlayıcı yok.</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>Bir PNG ekran görüntüsü genellikle görünür bir değişiklik olmadan boyutunun onda birine iner. Özgün dosya korunur, hiçbir şeyin üzerine asla yazılmaz ve sıkıştırma en az %@% kazandırmıyorsa görüntü olduğu gibi bırakılır.</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>Kayıt Kodeki</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>Durdurduktan Sonra Kayıtları Sıkıştır</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>Düzenleyici açılmadan önce biten kaydı yeniden kodlayın.</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Sıkıştırma Düzeyi</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>Özgün Dosyaları Koru</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>Sıkıştırılmamış görüntüyü daha küçük olanın yanında diskte bırakın.</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>Kullanılabildiği yerde doğrudan HEVC olarak kaydetmek daha iyi seçenektir — iki yerine tek kodlama geçişi, bu yüzden yeniden sıkıştırmada hiçbir şey kaybolmaz. Sonradan sıkıştırma, zaten yapılmış bir kayıt içindir. Her iki durumda da sonuç, herhangi bir şeyin yerini almadan önce oynatılabilirlik açısından denetlenir; bu denetimi geçemeyen bir kayıt atılır ve özgün dosyaya dokunulmaz.</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>HEVC, FFmpeg&apos;in x265 kodlayıcısını gerektirir; bu kodlayıcı burada yüklü değil.</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>Kurulum ve İzin Sihirbazını Çalıştır…</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>Her izni ve neden gerektiğini adım adım gözden geçirin.</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>Erişilebilirlik (Yaslama ve Kısayollar)</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>Ekran Kaydı (Önizleme ve Yakalama)</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>İste…</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>İzin Durumunu Yenile</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>Verilmedi</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>Pencere yaslama, genel kısayollar ve Klavye Kilidi için gerekir: standart bir pencere yöneticisine sahip X11 oturumu.</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>Uzaktan Ekran Önizlemesi, OCR ve Ekran Kaydı için gereklidir.</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>Masaüstü Simgelerini ve Klasörlerini Gizle</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>Ekran paylaşımları sırasında ekran karmaşasını geçici olarak temizleyin.</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>Nötr Stüdyo Duvar Kâğıdı Uygula</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>Özel arka planı temiz, koyu arduvaz bir fonla değiştirir.</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>Gelen Bildirimleri Duraklat</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>Sunum yaparken bildirimleri ve açılır pencereleri bastırır.</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>İletişim Uygulamalarını Otomatik Gizle</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>Sunum yaparken Slack, Teams, Telegram, Signal ve e-posta programlarını gizler; şu anda hiçbiri yüklü değil.</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>Sunum yaparken %@ gizlenir.</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>%@ ile veya Hızlı Anahtarlar menüsünden tetikleyin.</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>Bu bilgisayarın hesabı</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>Kullanılan Eşitleme Klasörü</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>Eşleştirme Kodu</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>Eşleştirme Kodunu Göster</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>Eşleştirme kodu panoda.</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>Başka Bir Bilgisayara Katıl…</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>Diğer Bilgisayarları Kaldır…</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>Bilgisayarlarınız tek bir hesap anahtarını ve tek bir eşitleme klasörünü paylaşır (bir eşitleme programının aralarında kopyaladığı bir klasör veya paylaşılan bir ağ klasörü). Quorvel&apos;in oraya koyduğu her şey bu anahtarla mühürlenir; başka bir anahtarla mühürlenmiş dosyalar yok sayılır.</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ yok.</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ bir klasör değil.</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>Quorvel %@ içine yazamıyor.</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>Eşitleme klasörü olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>Quorvel yeni eşitleme klasörünü bir sonraki başlangıçtan itibaren kullanır.</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>Başka Bir Bilgisayara Katıl</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>Diğer bilgisayarda gösterilen eşleştirme kodu:</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>Bu bilgisayar zaten o hesapta.</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>Diğer bilgisayarın hesabına katılınsın mı?</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>Bu bilgisayarın mevcut anahtarıyla mühürlediği dosyalar artık açılmaz: eşitleme klasöründeki kart ayarları, rakamları ve komutları artık okunmaz. Bu bilgisayara katılan bilgisayarların yeniden katılması gerekir.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>Bu bilgisayar hesaba katıldı. Diğer bilgisayarlar bir sonraki eşitlemeden sonra görünür.</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>Diğer bilgisayarlar kaldırılsın mı?</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>Bu bilgisayar yeni bir hesap anahtarı oluşturur. Diğer bilgisayarlar, her biri yeni eşleştirme koduyla yeniden katılana kadar onunla eşitlemeyi bırakır.</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>Yeni Anahtar Oluştur</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>Bu bilgisayarın yeni bir hesap anahtarı var. Diğer bilgisayarlarınızı onun eşleştirme koduyla katın.</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>Bu oturum için QUORVEL_CLOUD_DIR tarafından ayarlandı.</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>Wayland&apos;de kullanılamaz (pencere yaslama ve genel kısayollar kapalı).</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>Kullanılamıyor (ekran paylaşımı portalı yok).</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>Masaüstü, Quorvel&apos;in hangi ekranı kaydedebileceğini bir kez sorar.</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>Klavye kilitleme bu oturumda kullanılamıyor: bir X11 oturumu gerekir (Wayland hiçbir programa klavyenin tamamını vermez).</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>Klavyeyi silebilmeniz için tuş vuruşları güvenle engellendi.</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>Escape tuşunu 1,5 saniye basılı tutun, aşağıdaki düğmeye tıklayın veya yalnızca bekleyin — kilit her durumda 60 saniye sonra kendiliğinden açılır.</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>Medya, ses ve parlaklık tuşları da engellenir.</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>Klavye Kilidini Açmak İçin Tıklayın</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>Klavye Temizlik İçin Kilitlendi</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>%@ sn içinde kendiliğinden açılır</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>Ekran görüntüsü kaydedilemedi</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>%@ yazılabilir değil</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Ekran görüntüsü başarısız</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>Ekran görüntüsü kaydedildi: %@</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>Metin Tanınıyor…</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>Metin bu bilgisayarda okunuyor</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>Metin Panoya Kopyalandı (OCR)</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>(Ctrl+V ile yapıştırın)</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Metin Bulunamadı</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>Seçilen alanda okunabilir metin algılanmadı</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>OCR Başarısız</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>Ekran Kilitleniyor…</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>Oturumdan kilitlenmesi isteniyor</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>Oturumunuz kilitlendi</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>Hiçbir ekran kilitleyici kilidi almadı</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>Masaüstü Simgelerini ve Dosyalarını Gizle</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>Tüm masaüstü ekranlarındaki dağınık dosya ve klasörleri geçici olarak gizler.</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>Nötr Stüdyo Duvar Kâğıdı Ayarla</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>Özel duvar kâğıtlarını temiz, koyu nötr bir degradeyle değiştirir. Çıkışta özgünleri geri yükler.</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>Etkin ekran paylaşımı sırasında bildirim başlıklarını ve uyarı pencerelerini bastırır.</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>Slack, WhatsApp, Telegram, Teams, Discord, Signal ve e-posta programlarının pencerelerini gizler.</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>OTOMATİK HAZIRLIK EYLEMLERİ</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>KAPSANAN HASSAS UYGULAMALAR</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>Etkin (Ekran Paylaşımı Modu)</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>Tek tıkla ekran paylaşımı hazırlığı: masaüstü dosyalarını gizle, nötr duvar kâğıdı, bildirimleri duraklat ve sohbet uygulamalarını gizle.</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>Sunum Gizliliği Modu Etkin</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>Sunum Modu Hazır</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>Zoom, Teams veya Google Meet ekran paylaşımlarından önce tek tıkla açıp kapatın.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Geri Yükleniyor…</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>Durumu Geri Yükle</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>Şimdi Devreye Al</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>Kısayol: %@</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>Standart girdiden eşleştirme kodu verilmedi.</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>Bu bilgisayar hesaba katıldı. Önceki anahtarıyla mühürlenen dosyalar artık açılmaz; çalışan Quorvel yeni anahtarı hemen kullanır.</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>Polaroid Fotoğrafı Kaydedildi</translation>
    </message>
    <message>
        <source>%1$@ · %2$@</source>
        <translation>%1$@ · %2$@</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n satır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n karakter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>%n sabitlemenin tümü kapatılsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>Animasyonlu GIF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>Ekran Kaydını Kaydet</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animasyonlu GIF (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>MPEG-4 film (*.mp4);;QuickTime film (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>GIF dışa aktarılamadı</translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>%n Öğe Kalıcı Olarak Yok Edilsin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>Bu işlem her dosyanın üzerine %n kez %@ kullanarak yazar ve dosyayı kalıcı olarak siler. Çöp Kutusu tamamen atlanır ve işlem GERİ ALINAMAZ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%n öğedeki %@ Çöp Kutusu&apos;na taşınacak; oradan geri alabilirsiniz.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>Yok edildi: %n öğe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>%n İnce Ayar Etkin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>Tamamlandı: %@/%n görev</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>Bu bilgisayarda %n kişi tarandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n girdi (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>%n Kişi Tek Kişide Birleştirilsin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n grup · %@ kazanılabilir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>%n Sahipsizi Otomatik Kaldır</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>Ev klasörünüzdeki %n öğede %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>Bu bilgisayardaki %n fotoğraf ve video çözümleniyor…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>%n Öğeyi Çöp Kutusu&apos;na Taşı (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>Deste bitti! %n fotoğraf gözden geçirildi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>%n öğe Çöp Kutusu&apos;na taşındı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>%n fotoğraf Çöp Kutusu&apos;na taşındı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>%n Öğe Çöp Kutusu&apos;na Taşınsın mı?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>%n Fotoğraf Çöp Kutusu&apos;na Taşınsın mı?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>Sola kaydırdığınız %n fotoğraf (%@) Resimler klasörünüzden Çöp Kutusu&apos;na taşınır. Koruduğunuz fotoğraflar kalır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>%n Öğeyi Kalıcı Olarak Parçala</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ / %n dosya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>%n öğenin üzerine yazıldı ve silindi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>%n dosya seçildi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n girdi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n öğe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n karakter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>%n Çekirdek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>%n Öneri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>%n uygulama sürdürüldü</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>Bu hızla sınırınıza yaklaşık %n gün içinde ulaşacaksınız.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>Bu dönemde %n gün kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>İzleme Kapalı</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>Aygıt Şu Anda Etkin</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>Devrede • İzleniyor</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>Etkinleşme günlüğündeki %n olayın tümü kaldırılsın mı?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>Etkinleşme günlüğü temizlensin mi?</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>Hırsızlık Koruması</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>Kamerayı ve mikrofonu herhangi bir programın kullanımına karşı izler ve biri açıldığı anda sizi uyarır.</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>Kamera ve mikrofon izleme tamamen kapalı.</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>Girişleri Sessize Al ve Aynayı Kilitle (Devreye Alınca Engelle)</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>Devredeyken PulseAudio&apos;daki tüm girişleri sessize alır ve Quorvel&apos;in kendi kamerasını kilitler. Başka bir programın kamerayı açması fark edilir ve kaydedilir, asla reddedilmez: Linux bunu engellemenin bir yolunu sunmaz.</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>ETKİNLEŞME GÜNLÜĞÜ</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>Henüz kamera veya mikrofon etkinliği kaydedilmedi.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Kamera başlatılıyor…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Yeniden Denetle</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>Kamera Erişimi Gerekli</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>Quorvel kamera aygıtını açamıyor. Kullanıcınızı &quot;video&quot; grubuna ekleyin (sonra oturumu kapatıp yeniden açın) ya da kamerayı oturum açmış kullanıcıya veren bir oturum kullanın.</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>Kamera bağlantısı kesildi</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>Kamerayı yeniden takın, sonra yeniden denetleyin.</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>Kilidi Aç ve Devreden Çıkar</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>Kamera ve Mikrofon Kilitli</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>Kamera ve Mikrofon Koruması engelliyor.</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>Mikrofon girişleri PulseAudio&apos;da sessize alındı ve Hızlı Ayna&apos;nın kamerası kilitli.</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>Üst Kenarda Bekletme Tetikleyicisi</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>İşaretçiyi ekranın üst kenarının ortasına götürmek Hızlı Ayna&apos;yı açar.</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>Tepsi Simgesinin Altında</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Yüzen Pencere</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>Sürüklenebilir Panel</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>Aynayı Kapat (Esc / Ctrl+W)</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Döndür</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>90° Döndür</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Yansıt</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>Yatay Çevir</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>Pencere Kipi: %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ kaydedildi</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n işlem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n bağlantı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>%n hız testi sonucu silinsin mi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n Kayıt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n Watt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>%n Oturum</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>Otomatik durdur: pil %@% altına düşünce</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>CPU kullanımı ≥ %@%</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>İzlenen Uygulamalar (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Kaldır: %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n döngü · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>Etkin Uyku Engelleyiciler (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>Değiştirdiğiniz %n kısayol varsayılanlarına döner.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>ve %n klasör daha (Ayrıntıları Göster&apos;e bakın)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>Bağlı harici USB-C / Thunderbolt aygıtı yok (%n bağlantı noktası hazır)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n dosya · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n öğe · toplam %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n Kategori · %@ seçili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n öğe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>Çöp Kutusu&apos;nda %n öğe var (%@). Kalıcı olarak silinecekler ve geri alınamayacaklar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>%n öğe Çöp Kutusu&apos;ndan kaldırılamadı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%1$@, %n dakikadır %2$@% CPU&apos;nun (tüm işlemciler) üzerinde kalıyor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n artık öğe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@, %n saniye içinde tamamlanmadı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@ (%n öğe) ev klasörünüzde kalıyor. Kaldırmak için Quorvel Temizleyici&apos;yi açın.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ bayt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n gün sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>Güncellemenin boyutu %@ bayt, ancak %n bayt bildirilmişti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Bilgisayarınızın panosuna kopyalandı (%n karakter)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Bilgisayarınızın panosu eşitlendi (%n karakter)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>%n Aygıt Bağlı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n Çekirdek Etkin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n Döngü</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n Gün</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>~%n Gün</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>USB ile Bağlı</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>Canlı Bluetooth LE</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>Bluetooth Bağlı</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>Sistem Serin ve İdeal</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>Sistem kararlı. Yüksek ısı veya bellek baskısı algılanmadı.</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>CPU sıcaklığı normal, arka plan görevleri sorunsuz çalışıyor.</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>Sistem Kararlı</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>Sistem kararlı. Yüksek CPU yükü veya bellek baskısı algılanmadı.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>CPU sıcaklığı: bu bilgisayar bildirmiyor. Arka plan görevleri sorunsuz çalışıyor.</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>Dondurulmuş Uygulamalar</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>CPU döngüleri ve pil tasarruf ediliyor. Tek tıklamayla istediğiniz zaman sürdürün.</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>Yanıt Vermeyen Uygulama</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>Dosya Dizinleme Etkin</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>Sistem güncellemelerinden veya büyük dosya aktarımlarından sonra normaldir; geçici yavaşlamaya yol açabilir.</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>Dosya Eşitleme Meşgul / Takıldı</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>Takılan bir yükleme kuyruğu pili tüketebilir ve bilgisayarınızı ısıtabilir. Eşitleme istemcisini yeniden başlatmak birikimi güvenle temizler.</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>Yüksek Isı ve CPU Yükü</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>Yüksek CPU Yükü</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>Bu işlemi dondurmak veya kapatmak bilgisayarınızı hemen soğutur.</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>Bu işlemi dondurmak veya kapatmak işlemciyi başka işler için serbest bırakır.</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>Süren yoğun yük diğer işleri yavaşlatır ve güç harcar.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>CPU sıcaklığı: bu bilgisayar bildirmiyor. Süren yoğun yük diğer işleri yavaşlatır ve güç harcar.</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>Yüksek Bellek Baskısı</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>Yüksek Pil Tüketimi</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>Pil ömrünü uzatmak için bu uygulamayı dondurun veya sonlandırın.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Yapılandır</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>Bağlı Tüm Aygıtlar</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>Eşitleme ve Keşif</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>Bir tuş birleşimine basın…</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>Depolama Alanı ve Kota Koruması</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt ve Güç</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>Harici Depolama Aygıtları</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>NVMe SSD S.M.A.R.T. ve AŞINMA</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>RENK ÖRNEĞİ · SABİTLENDİ</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>Sıkıştırılıyor… %%@</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>İşleniyor…</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>Ekran paylaşımı iletişim kutusu bekleniyor…</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>Artık Yetim Dosyalar</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Yalnızca Simge</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>İkincil Simgeleri Daralt</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>Aygıt Pil Tablosu</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>Önizlemenin sesini kapat veya aç</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Ses düzeyi:</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>Sistem sesi ve mikrofon, kısma veya bastırma olmadan özgün dinamikleriyle kaydedildi.</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>Stüdyo Sesi (%100 Özgün)</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>görüntüleri bu bilgisayarda çözülemiyor</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>Metni okumak %n saniyeden uzun sürdü ve durduruldu.</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>Kullanıcı Önbellekleri</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Podman Kapsayıcıları</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Flatpak Uygulama Verileri</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>Bu eşleştirme koduyla eşitleme klasöründeki hiçbir şey açılmıyor: kod, oraya yazan bilgisayarlarınkinden farklı bir hesaba ait. Bu bilgisayar kendi anahtarını korur.</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>Başlatılamıyor: %@ çalışma zamanı klasörüne hiçbir dosya yazılamıyor (%@).</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>%@ kilit dosyası hiçbir işlemi belirtmiyor ve kaldırılamıyor.</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>Bitmeden durduruldu: %@ gereksiz ve önbellek dosyası temizlendi.</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>Bu bilgisayarda saklanan hesap anahtarı hasarlı. Hesabınıza başka bir bilgisayardan yeniden katılın veya yeni bir anahtar oluşturun.</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ bir sembolik bağlantı; Quorvel eşitleme klasöründe bağlantıları izlemez.</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ başka bir kullanıcıya ait.</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ yok ve yeniden oluşturulamıyor.</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>%@ açılamıyor.</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Quorvel&apos;in %@ dosyasının yerinde bir sembolik bağlantı ya da klasör var; o dosyanın içeriği paylaşılmıyor.</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>Quorvel %@ dosyasını yazamadı.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Partly working</source>
        <translation>Kısmen çalışıyor</translation>
    </message>
    <message>
        <source>Sync is working.</source>
        <translation>Eşitleme çalışıyor.</translation>
    </message>
    <message>
        <source>Sync works in part. %@</source>
        <translation>Eşitleme kısmen çalışıyor. %@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>Eşitleme kapalı. %@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>Bu eşleştirme kodu için eşitleme klasöründe henüz bir teklif yok: diğer bilgisayarınkinin gelmesi için bir dakikaya kadar bekleniyor…</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>Bu kodu 10 dakika içinde diğer bilgisayarda girin (quorvel --join-account - ya da Ayarlar, Uzaktan Erişim ve Eşitleme&apos;deki Başka Bir Bilgisayara Katıl…). Kod bir kez çalışır; bu komut, bir bilgisayar onunla katılana kadar bekler.</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>Bir bilgisayar kodla hesaba katıldı. Kod artık çalışmaz.</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>Eşleştirme kodunun süresi kullanılmadan doldu ve kod artık çalışmaz.</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>Eşleştirme kodu geri alındı ve artık çalışmaz.</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>Diğer bilgisayarınızı bu hesaba katmak için 10 dakika içinde orada gireceğiniz tek kullanımlık bir kod.</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>Bunu 10 dakika içinde diğer bilgisayarda girin. Bir kez çalışır.</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>Diğer bilgisayarın teklifi eşitleme klasöründe aranıyor…</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>Bu eşleştirme kodunun süresi doldu: bir kod 10 dakika çalışır. Diğer bilgisayarda yeni bir kod gösterin.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>%@ eşitleme klasörü kullanılamıyor: oluşturulamıyor ya da içine yazılamıyor. Başka bir klasör seçin (Ayarlar, Uzaktan Erişim ve Eşitleme) ve yeniden bir kod gösterin.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>%@ eşitleme klasörü kullanılamıyor: oluşturulamıyor ya da içine yazılamıyor. Başka bir klasör seçin (Ayarlar, Uzaktan Erişim ve Eşitleme) ve yeniden katılın. Bu bilgisayar kendi anahtarını korur.</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>Eşitleme klasöründeki hiçbir katılım teklifi bu eşleştirme koduyla açılmıyor. Bir kod bir kez ve 10 dakika çalışır: diğer bilgisayarda yeni bir kod gösterin ve iki bilgisayarın da aynı eşitleme klasörünü kullandığını denetleyin.</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>Bu eşleştirme kodu zaten kullanıldı: bir kod bir kez çalışır. Diğer bilgisayarda yeni bir kod gösterin.</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>Eşleştirme kodu eşitleme klasöründe kullanıldı olarak işaretlenemedi, bu yüzden bu bilgisayar katılmadı. Bu bilgisayar kendi anahtarını korur.</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>Resimlerdeki metni okumak için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>Resimlerdeki kodları okumak için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>Resimleri HEIC, AVIF, WebP veya JPEG olarak kaydetmek için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>Ekranı kaydetmek için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>Kayıtları açmak, kırpmak ve kaydetmek için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>Kayıtları düzenleyicide oynatmak için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>Videoları sıkıştırmak ve dönüştürmek için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>Fotoğraflarınıza ve videolarınıza göz atmak için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>USB ile bağlı telefonları ve tabletleri görmek için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>Kişilerinizi temizlemek için %@ paketini yükleyin.</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>%@ paketi yüklü değil.</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>Bu Ekran Kaydedilemiyor</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>Düzenlemeleriniz Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>Stüdyoyu kapatmak onları atar.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>%@ ekranı kaydedilemiyor: pencere sistemi kaydedilecek bir ekran bildirmiyor.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>%@ ekranı kaydedilemiyor: pencere sisteminin bildirdiği ekranların hiçbiri onun adını ya da konumunu ve boyutunu taşımıyor (bildirdikleri: %@).</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>Bu bilgisayarda çalışan bir ses sunucusu yok.</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>Mikrofon kaydedilemiyor: %@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>Sistem sesi kaydedilemiyor: %@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>Mikrofon kaydedilemiyor: bağlı bir mikrofon yok.</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>Ekranlar listelenemiyor: %@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>Kayıt kurtarıldı</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>Quorvel kayıt sırasında sona erdi. Kaydedilen kısım %@ olarak saklandı.</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>Quorvel kayıt sırasında kapandı. Kayıt %@ olarak saklandı.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Masaüstü simgeleri gizli</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>Nötr koyu duvar kâğıdı etkin</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>Bildirimler duraklatıldı</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>İletişim uygulamaları gizli</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>Bu masaüstünde sunum için hiçbir şey değiştirilemedi.</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>Linux belleği kendi başına iyi yönetir — bu işlem çoğunlukla önbelleğe alınmış dosyaları bellekten çıkarır ve sistem izleyicilerinin gösterdiği sayıyı değiştirir, gerçek performansı değil.</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>Bellek temizleme tamamlandı</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>Temizlemeden önce ve sonra kullanılabilir bellek okunamadı, bu yüzden neyin serbest bırakıldığı bilinmiyor.</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>Bellek temizleme tamamlandı; serbest bırakılan miktar ölçülemedi</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>Kullanılabilir bellek: önce %@, sonra %@ (%@ daha fazla).</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>%@ serbest bırakıldı: şu an %@ bellek kullanılabilir</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>Hiç bellek serbest bırakılmadı</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>Kullanılabilir bellek: önce %@, sonra %@. Temizleme sisteme daha fazla yer açmadı.</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>Hiç bellek serbest bırakılmadı: %@ kullanılabilir</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>Ekran görüntüsü dosya biçimi</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>Quorvel&apos;in ekran görüntülerini kaydettiği biçim.</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>Eşitlemeyi yeniden başlat</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>%@ yeniden başlatıldı</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ bir kullanıcı hizmeti olarak çalışmıyor</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>%@ yeniden başlatılamadı</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Gizli dosyaları göster</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>Nokta ile başlayan dosyaları her dosya yöneticisi penceresinde ve dosya seçicide gösterir.</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>Konum çubuğunda tam yol</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>Geçerli klasörün tam yolunu dosya yöneticisinin konum çubuğunda metin olarak gösterir.</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>Otomatik gizleme gecikmesini kaldır</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>İşaretçi ekran kenarına ulaştığında rıhtımın hemen görünmesini sağlar.</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>Rıhtım animasyonunu hızlandır</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>Rıhtımın gösterme ve gizleme animasyonunu 0,2 sn&apos;den çevik 0,1 sn&apos;ye kısaltır.</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>Pencere kenarlıklarını kapat</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>GNOME Ekran Görüntüsü&apos;nün pencere çekimlerinde pencere çerçevesini ve gölgesini dışarıda bırakır.</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>Bu masaüstünde bu ince ayarların değiştirdiği ayarların hiçbiri yok: bunlar GNOME&apos;a ve onun üzerine kurulu masaüstlerine aittir.</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice (düşük öncelik)</translation>
    </message>
    <message>
        <source>I/O Wait</source>
        <translation>G/Ç bekleme</translation>
    </message>
    <message>
        <source>%@ GiB</source>
        <translation>%@ GiB</translation>
    </message>
    <message>
        <source>Public Network Stealth Shield</source>
        <translation>Genel Ağ Gizlilik Kalkanı</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>AĞA GÖRE KULLANIM</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@: en az %@, %@ öğeden sonra durdu</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Devam Et</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>Güç kaynağı bildirilmiyor</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>Bir klasörde %@ öğeden sonra durdu: daha büyük dosyalar eksik olabilir</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>Pil Sağlığı ve %80 Şarj Uyarıları</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>Arka planda hiç yük bindirmeden canlı CPU, RAM, disk ve ağ değerleri.</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>Bir klasörde %@ öğeden sonra durdu: başka kopyalar eksik olabilir</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>tüm işlemcilerin %%@</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>%@ uygulama şu anda askıya alınmış durumda.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>‘%@’ yanıt vermiyor.</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>%@ bellek tutuyor.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>‘%@’ arka planda dosyaları dizinliyor (%@).</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>‘%@’ dosya eşitlerken %@ kullanıyor.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@ (%@ işlem) %@ kullanıyor ve işlemciyi %@ °C’ye ısıtıyor.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@ (%@) fanları ve ısıyı artırıyor, işlemciyi %@ °C’ye ısıtıyor.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@ (%@ işlem) %@ kullanıyor ve CPU sıcaklığını kritik seviyelere çıkarıyor.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@ (%@) fanları ve ısıyı artırıyor, CPU sıcaklığını kritik seviyelere çıkarıyor.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@ (%@ işlem) %@ kullanıyor ve CPU sıcaklığını yüksek seviyelere çıkarıyor.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@ (%@) fanları ve ısıyı artırıyor, CPU sıcaklığını yüksek seviyelere çıkarıyor.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@ (%@ işlem) %@ kullanıyor.</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ %@ kullanıyor.</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>İşlemci tüm çekirdeklerinde %%@ meşgul.</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ %@ RAM tüketiyor ve bellek baskısı oluşturuyor.</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@ (%@ sekme/işlem) %@ RAM kullanıyor.</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@ (%@ alt işlem) %@ RAM kullanıyor.</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>RAM dolduğunda %@ diske takas yapar ve bu da yanıt hızını düşürür.</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ pilden önemli miktarda güç çekiyor.</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>Tarife Ayarla…</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>Bu bilgisayarda mobil geniş bant yok</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>Siz bir tarife belirleyene kadar hiçbir tarife izlenmez. Bir telefonun bağlantısını paylaşıyor ya da başka bir ölçülü bağlantı kullanıyorsanız, tarifesini elle belirleyebilirsiniz.</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>Bluetooth üzerinden pil düzeyi</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>Açık pencereler ve tepsi zaten değişti; masaüstü widget&apos;ları bir sonraki açılışlarında değişir.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Arama Sonuçları</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Ayrıntıları Göster</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Ayrıntıları Gizle</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>Filmi yazan program başlatılamadı: %@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>Filmi yazan program, filmi oluşturmadan önce sonlandı.</translation>
    </message>
</context>
</TS>
