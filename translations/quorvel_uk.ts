<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>System Default</source>
        <translation>Типова системна</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>Збережено в %@</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>Не вдалося показати знімок екрана</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>До теки %@ неможливо записати.</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>%@ не вдалося прочитати як зображення.</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>Закріплено на екрані</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>Активне плавне вікно-зразок (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>Плавне вікно-зразок поверх усіх вікон</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>Не вдалося закріпити</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ не є відео, яке може прочитати цей комп’ютер</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>Не вдалося створити теку %@.</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>Виберіть файли або теки для остаточного знищення. Смітник не використовується, дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>Вибір для знищення</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>Виберіть, куди Quorvel зберігатиме знімки екрана.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Зберігати в</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Експорт CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Вбити</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>Незбережену роботу в цій програмі може бути втрачено.</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>Захист камери й мікрофона ввімкнено</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>Стеження за ввімкненням камери або мікрофона</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>Захист камери й мікрофона вимкнено</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Стеження зупинено</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>Запущено ще одну копію Quorvel, і вона не завершилася: %@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>процес %@ утримує блокування, але не повідомляє, що це за процес</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>процес %@ утримує блокування, але не є копією цієї програми, запущеною цим користувачем</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>не вдалося завершити процес %@</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>процес %@ не завершився</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>Рентген системних даних (інше сховище) і глибоке звільнення</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Карта диска</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>Найбільші файли на диску</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>Не вдалося заблокувати екран</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>Блокування клавіатури недоступне в цьому сеансі</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>АКУМУЛЯТОРИ BLUETOOTH</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@%</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>Жоден спарений пристрій Bluetooth не повідомляє рівень заряду</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>Виявлено QR-код / штрихкод</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>Символіка: %@

Вміст:
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>Копіювати вміст</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Відкрити в браузері</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>Полотно й фонове обрамлення</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>Набір градієнтів</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Відступ</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Радіус кутів</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>Студійна тінь</translation>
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
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>Застосувати до закріпленого</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Закріпити на екрані</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>%lld × %lld px</source>
        <translation>%lld × %lld px</translation>
    </message>
    <message>
        <source>Saved as %@</source>
        <translation>Збережено як %@</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>Застосувати примітки безпосередньо до активного закріпленого знімка (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>Закріпити плавне вікно (Ctrl+T)</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>Копіювати зображення до буфера обміну (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Зберегти (Ctrl+S)</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>Заповнити фігуру</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>Клацніть, щоб скопіювати HEX</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>Наступний крок: %lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>Перетягніть, щоб пересунути нотатку на полотні</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Змінити текст нотатки</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Зменшити шрифт</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Збільшити шрифт</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>Дублювати нотатку</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>Вилучити нотатку (Delete)</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>Введіть текст примітки…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Змінити нотатку</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>Додати нотатку тут</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>Зберегти (↵)</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>Додати нотатку (↵)</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>Вибір / переміщення</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Прямокутник</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Заокруглений прямокутник</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>Еліпс / коло</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>Векторна стрілка</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Пряма лінія</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>Плавне перо</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>Напівпрозорий маркер</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>Номер кроку (1, 2, 3...)</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>Текстова нотатка / виноска</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>Розмиття за Гаусом</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>Пікселізація мозаїкою</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>Кругла лупа</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>Лінійка відстані в пікселях (2D)</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>Піпетка кольору</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>Автоприховування чутливих даних за допомогою ШІ в 1 клацання</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>Розпізнавання тексту (OCR) в 1 клацання</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>Сканувати QR-код / штрихкод</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>Прикрасити полотно й фонове обрамлення</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>Повернути на 90° за годинниковою стрілкою (Ctrl+R)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Скасувати (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Повторити (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>Очистити всі примітки</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>Тут неможливо вибирати кольори з екрана</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>ФРАГМЕНТ КОДУ</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>НОТАТКА MARKDOWN</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>ТЕКСТ З БУФЕРА</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>Зменшити до 25%</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>Зменшити до 50%</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>Зменшити до 75%</translation>
    </message>
    <message>
        <source>Original Size (100%)</source>
        <translation>Початковий розмір (100%)</translation>
    </message>
    <message>
        <source>Enlarge to 125%</source>
        <translation>Збільшити до 125%</translation>
    </message>
    <message>
        <source>Enlarge to 150%</source>
        <translation>Збільшити до 150%</translation>
    </message>
    <message>
        <source>Enlarge to 200%</source>
        <translation>Збільшити до 200%</translation>
    </message>
    <message>
        <source>Enlarge to 300%</source>
        <translation>Збільшити до 300%</translation>
    </message>
    <message>
        <source>Enlarge to 500%</source>
        <translation>Збільшити до 500%</translation>
    </message>
    <message>
        <source>Solid (100%) [Key 0]</source>
        <translation>Непрозоро (100%) [клавіша 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80% [клавіша 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60% [клавіша 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40% [клавіша 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20% [клавіша 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>Закрити закріплене (подвійне клацання / Esc)</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>Змінити / анотувати в студії (Space / Ctrl+E)</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>Розгорнути до повного розміру</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>Згорнути в пігулку (C)</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>Непрозорість</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>Повернути на 90° за годинниковою стрілкою (R)</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>Повернути на 90° проти годинникової стрілки (Shift+R)</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>Віддзеркалити горизонтально (H)</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>Віддзеркалити вертикально (V)</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>Скинути перетворення</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Розпізнати текст (OCR)</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>Копіювати зображення (Ctrl+C)</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>Вимкнути наскрізні клацання</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>Увімкнути наскрізні клацання (утримуйте Alt)</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>Закрити всі закріплені</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>Закрити всі закріплені?</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>Закріплене зображення ніде не зберігається після закриття.</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Закрити всі</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>Тут закріплені зображення не можуть пропускати клацання.</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Закріплений знімок</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>Закріплено (%lld×%lld)</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>Зменшити закріплене</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>Збільшити закріплене</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>Скинути до початкового розміру 100%</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>Непрозорість (%lld%)</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>Наскрізні клацання УВІМК. (утримуйте Alt для взаємодії)</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>Перемкнути наскрізні клацання</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>Закрити закріплене (Esc / подвійне клацання)</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>Закрити закріплене</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>Масштаб: %lld%</translation>
    </message>
    <message>
        <source>Size: %lld%</source>
        <translation>Розмір: %lld%</translation>
    </message>
    <message>
        <source>Opacity: %lld%</source>
        <translation>Непрозорість: %lld%</translation>
    </message>
    <message>
        <source>Transforms Reset</source>
        <translation>Перетворення скинуто</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>Наскрізні клацання УВІМК. · Утримуйте Alt для взаємодії</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>Наскрізні клацання ВИМК.</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>Закріплене оновлено!</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>Зображення скопійовано!</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>Не вдалося обробити зображення</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>Розпізнаний текст скопійовано!</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Текст не знайдено</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel — Редагування закріпленого знімка</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозорість</translation>
    </message>
    <message>
        <source>Recording Not Moved</source>
        <translation>Запис не переміщено</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>Він залишиться в %@ до виходу з сеансу: %@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>немає теки, щоб зберегти його</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>Запис стиснуто</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>Запис збережено</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>Перетягніть, щоб вибрати область запису</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>Натисніть Esc, щоб скасувати</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>Завантаження перегляду запису…</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Обрізання:</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Вилучити…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>Показати запис у файловому менеджері</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>Експортувати як GIF</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>Зберегти відео (MP4)…</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл неможливо прочитати</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>Не вдалося завантажити відео: %@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>Файл запису надто короткий або не містить кадрів відео.</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>зі звуком</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>Початок: %@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>Кінець: %@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>Скопійовано до буфера обміну! 📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Перемістити «%@» до смітника?</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>Ви зможете відновити його зі смітника.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>До смітника</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>%@ не вдалося перемістити до смітника: %@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>Виберіть іншу назву: це і є сам запис.</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>Експорт запису… %@%</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>Збережено %@ і показано в теці! 📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>Не вдалося експортувати обрізаний фрагмент</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Експорт скасовано.</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel — Редактор записів екрана й звуку</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>Мікрофон: %@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>Зупинити й відкрити в редакторі</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>Продовжити запис</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>Призупинити запис</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>Не вдалося прочитати пікселі зображення</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>Не вдалося повернути</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>Повернуто на 90° за годинниковою стрілкою</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>Взято й скопійовано %@</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>Скопійовано %@!</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>Нотатку вилучено</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>Нотатку оновлено</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Скопійовано до буфера обміну!</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>Відкинути зміни?</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>Зміни в «%@» не збережено.</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>Якщо відкрити нове зображення, їх буде відкинуто.</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>Відкинути зміни</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Продовжити редагування</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel — Студія знімків екрана</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>закріплене зображення</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>Читання тексту…</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>Замінити знімок екрана?</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>Замінити «%@» зміненим зображенням?</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>Попередній вигляд зображення неможливо буде повернути. Подальші збереження цього редагування замінюватимуть його без запиту.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>Не вдалося зберегти: %@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@ (тека %@)</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>Не вдалося підготувати зображення для збереження</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Збереження…</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>Збереження зі стисканням тут недоступне.</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>Не вдалося закодувати PNG</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>Зображення скопійовано до буфера обміну!</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>Закріплено на екрані!</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>Закріплене зображення оновлено!</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>Зображення змінилося під час читання, тому нічого не приховано. Приховайте дані ще раз.</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>Приховано чутливих областей: %lld. Файл і буфер обміну зберігають оригінал, доки ви не збережете або не скопіюєте.</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>Текст розпізнано й скопійовано до буфера обміну!</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>Очищення приватних даних браузера</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>Стирає історію, куки й кеш — без смітника й без скасування</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>КАТЕГОРІЇ</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>ПЕРІОД</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Куки Safari можна стерти лише за «Весь час» — сховище куків не розрізняє періоди.</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>Пошук установлених браузерів…</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>Не знайдено підтримуваного браузера (Chrome, Brave, Firefox).</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Запущено</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>Закрийте, щоб стерти</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>~%@ історії/куків/кешу</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Стирання…</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Стерти</translation>
    </message>
    <message>
        <source>%@: freed %@</source>
        <translation>%@: звільнено %@</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>Очищувач не зміг завершити роботу.</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>Кеші користувача й тимчасові файли, які можна очистити</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>Сканувати кеші користувача, смітник і тимчасові файли</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Сканування…</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>Сканувати систему</translation>
    </message>
    <message>
        <source>Cleaning…</source>
        <translation>Очищення…</translation>
    </message>
    <message>
        <source>Clean Junk</source>
        <translation>Очистити непотріб</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation>Недоступно на цьому комп’ютері</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>Знайдено залишків вилучених програм: %@</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>Шукати залишки файлів вилучених програм</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>Шукати залишки</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>Очистити залишки</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>Не вдалося прочитати список установлених програм, тому нічого не запропоновано.</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>На цьому комп’ютері не знайдено залишків програм.</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>Не знайдено підтримуваного браузера</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ Попередження щодо сеансів і кешу браузера</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>Очищення залишків Google або веббраузера завершить активні сеанси браузера, закриє відкриті вкладки й може вивести вас з облікових записів (Google, YouTube тощо).</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>Продовжити?</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>Скасувати (рекомендовано)</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>Продовжити очищення</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>Знищити остаточно</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Нічого не вибрано</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>Буде остаточно стерто %@ для %@ (%@). Смітник не використовується, і дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>цього браузера</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>Стирання куків виводить вас із сайтів, яким вони належать.</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>Стерти дані %@?</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>Стерти %@</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>Завершити %@ (pid %@)?</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>Процес %@ отримає запит на вихід і буде примусово зупинений, якщо ще працюватиме за мить. Незбережену роботу буде втрачено; збирання, яке він виконував, доведеться почати знову.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>розмір невідомий</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>%@ «%@» (%@) у %@ буде переміщено до смітника. Програми, що його використовують, більше не знайдуть його; ви зможете відновити його зі смітника.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>Відкликати дозвіл «%@» для %@?</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>цієї програми</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>Буде забуто відповідь, яку зберігає сховище дозволів вашої стільниці, — те саме роблять її налаштування приватності. Програма знову запитає доступ (%@), коли він їй знадобиться.</translation>
    </message>
    <message>
        <source>this</source>
        <translation>той самий</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Відкликати</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>Перемістити залишки до смітника?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ буде вилучено остаточно, без переміщення до смітника. Інструменти знову завантажать потрібне.</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>Очистити кеші розробника?</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>Homebrew вилучить ці формули, які більше не потрібні жодній установленій вами програмі:</translation>
    </message>
    <message>
        <source>Remove Orphan Formulae?</source>
        <translation>Вилучити осиротілі формули?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Системний непотріб</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>Безпечні кеші, неактивні тимчасові файли й вміст смітника, які програми створюють знову самі.</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>Звільняє місце, яке програми заповнюють знову самі: кеші програм у ~/.cache, неактивні тимчасові файли й смітник. Тут немає унікальних даних користувача.</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>Очищення фото й відео</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>Локальний пошук дублікатів, розмитих знімків і великих відео (переміщує до смітника).</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>Локальне сканування схожих знімків, розмитих або темних фото, старих знімків екрана й великих відео у ваших теках зображень. Вибране переміщується до смітника.</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>Очищення контактів</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>Пошук і об’єднання дублікатів номерів телефону, імен і порожніх контактів.</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>Сканування дублікатів номерів телефону, імен і порожніх контактів — 100% на пристрої. Безпечне об’єднання або вилучення.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Вилучення програм</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>Вилучення програми разом із прихованими теками налаштувань, даних і кешу.</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>Знаходить налаштування й дані програми в ~/.config, ~/.local/share, ~/.cache і її теках Flatpak або snap за ідентифікатором програми, тож після вилучення не лишається залишків.</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>Пошук залишків</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>Очищення домашньої теки від залишків уже вилучених програм.</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>Знаходить у ~/.cache, ~/.var/app і ~/snap залишки файлів програм, які ви вже вилучили. Файли будь-чого ще встановленого ніколи не зачіпаються, а очищене переміщується до смітника.</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>Очищення для розробника</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>Звільнення кешів менеджерів пакунків і збирання (npm, Cargo, Gradle, pip тощо).</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>Очищення кешів інструментів розробника в одне клацання: npm, Yarn, Cargo, Gradle, Maven, pip і Go, якщо вони є на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>Надійне знищення файлів</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>Остаточне перезаписування вибраних файлів без смітника (незворотно).</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>Кілька разів перезаписує байти файлу перед вилученням, повністю оминаючи смітник. На відміну від звичайного вилучення, цю дію неможливо скасувати чи відновити дані — використовуйте її лише для файлів, які не повинні бути відновлені.</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>Очищення історії, куків і кешу браузера (виводить з активних сеансів).</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>Стирає історію переглядів, куки й кеш Chrome, Brave або Firefox в одне клацання. Це виводить вас з активних сеансів і закриває відкриті вкладки — смітник не використовується, і дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>Розширення системи</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>Перегляд і вилучення засобів мініатюр і звукових додатків (VST, VST3, LV2, CLAP).</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>Показує й вилучає встановлені доповнення — засоби створення мініатюр і звукові додатки VST, VST3, LV2 та CLAP, — яких немає у звичайному списку програм. Надані системними пакунками показуються, але ніколи не вилучаються.</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>Перебудова системних баз даних</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>Перебудова баз даних стільниці й типів файлів, пошукового індексу, кешів шрифтів і DNS.</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>Перебудова баз даних: повторно реєструє записи стільниці й типи файлів, щоб усунути дублікати в «Відкрити за допомогою», скидає пошуковий індекс стільниці, очищає кеші шрифтів і кеш DNS, якщо він є на цьому комп’ютері. Деякі дії потребують дозволу адміністратора.</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>Приховані налаштування стільниці</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>Оборотні приховані параметри файлового менеджера й стільниці.</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>Приховані параметри, яких стільниця не показує у своїх налаштуваннях, у вигляді простих оборотних перемикачів, якщо вони є в цієї стільниці.</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>Перевірка дозволів програм</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>Перевірка й відкликання доступу ізольованих програм до камери, мікрофона, екрана й місцеположення.</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>Показує, які ізольовані (Flatpak) програми можуть використовувати камеру, мікрофон, показ екрана й місцеположення, за даними сховища дозволів стільниці. Відкликання забуває збережену відповідь, як і власні налаштування стільниці. Програми, встановлені поза пісочницею, система не обмежує.</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>Автозапуск і вхід</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>Керування записами автозапуску й фоновими службами, що запускаються під час входу.</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>Показує записи автозапуску й служби systemd, що запускаються автоматично під час входу або завантаження. Безпечно вимикайте чи переміщуйте до смітника власні записи, не зачіпаючи служб дистрибутива.</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Оновлення й залишки Homebrew</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>Оновлення застарілих формул і cask Homebrew та вилучення непотрібних осиротілих залежностей.</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>Перевіряє застарілі формули й cask Homebrew та непотрібні осиротілі залежності (brew autoremove --dry-run), не запускаючи тривалого автооновлення.</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>Контроль компіляторів та індексаторів</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>Заморожування або завершення некерованих процесів clang, clangd і swift-frontend.</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>Стежить за процесами компіляторів та індексаторів, що займають багато RAM (clang, clangd, swift-frontend, swift), щоб ви могли заморозити або завершити некеровані завдання. Симулятори в Linux недоступні.</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>Компілятори</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Розробка</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>Система й безпека</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Вилучення</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>Залишки</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Знищення</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Приватність</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Розширення</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуговування</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Дозволи</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Автозапуск</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>%@ оновлено до %@.</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>Не вдалося оновити %@.</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>Усі застарілі пакунки Homebrew оновлено.</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>Деякі пакунки не вдалося оновити.</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>Непотрібні осиротілі залежності Homebrew вилучено.</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>Не вдалося вилучити осиротілі залежності.</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>Homebrew не встановлено</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>Досі працює у фоні</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>Список осиротілих пакунків змінився, тому нічого не вилучено. Ось новий список.</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>Нічого не вилучено</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>Очищено: %@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>Скинуто, звільнено: %@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>Вилучено: %@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>Звільнено: %@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>Відкликано: %@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>Перемістити залишки %@ до смітника?</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>Після %@ у вашій домашній теці залишилися такі елементи:</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>Не вдалося відкрити сторінку налаштувань %@.</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>Ця стільниця не має сторінки налаштувань дозволів програм, або її не вдалося відкрити.</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>Не вдалося надіслати сигнал %@</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>%@ відновлено</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>%@ заморожено</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>%@ завершено (pid %@)</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>Не вдалося завершити %@</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>ОЧИЩЕННЯ Й ВИЛУЧЕННЯ</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>Рентген системних даних (інше сховище)…</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>Найбільші файли на диску…</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>Знайти дублікати файлів…</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>Адресна книга недоступна</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>Очищення дублікатів і порожніх контактів</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>Очищення контактів читає адресні книги Evolution Data Server — служби контактів стільниці, яка не відповіла на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>Знаходить на цьому комп’ютері дублікати номерів телефону, імен і порожні контакти. Нічого не залишає комп’ютер.</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканувати</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Сканувати знову</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>Сканування адресної книги…</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>Немає дублікатів чи порожніх карток</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>Ваші контакти в порядку.</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>Групи дублікатів</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>Порожні контакти (%@)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Зняти вибір</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>Вилучити порожні контакти (%@)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Об’єднати</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>Немає номера телефону чи ел. пошти</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>Позначити</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>Груп дублікатів: %@ · порожніх: %@</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>Вилучити порожні контакти (%@)?</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>Ці картки не містять ні номера телефону, ні адреси ел. пошти, і їх буде вилучено з адресної книги:</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>Спершу їхню резервну копію vCard буде записано в %@.</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>Ці картки стануть однією:</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>Одна картка збереже всі номери, адреси й примітки інших, які буде вилучено. Спершу резервну копію vCard усіх карток буде записано в %@.</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>Не вдалося вилучити: %@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>Вилучено порожніх контактів: %@.</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>Об’єднання не завершено: %@ Обидві картки тепер є в адресній книзі.</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>Не вдалося об’єднати: %@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>Об’єднано дублікатів контактів: %@.</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>Кеші менеджерів пакунків і завантажень Homebrew</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>Очистити кеші npm, Cargo, Gradle та інших інструментів</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>Сканувати кеші</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>Очистити кеші</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>Перемістити дублікати до смітника?</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>До смітника буде переміщено дублікати (копій: %@, %@), а одна копія кожного файлу залишиться.</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>Групування за розміром</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>Порівняння часткових хешів</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>Порівняння повних хешів</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>Перевірка жорстких посилань</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>Пошук дублікатів файлів</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>Побайтово однакові дублікати в теках Документи, Завантаження, Стільниця, Відео, Зображення, Музика</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Пересканувати</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>Пересканувати дублікати файлів</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>Тут з’являться побайтово однакові файли з ваших домашніх тек.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@ (%@ з %@)</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>Групування за розміром, хешування й перевірка жорстких посилань…</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>Дублікатів немає</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>Готово до сканування</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>Залишено на місці, бо змінилися після сканування: %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Де</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ шт.</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>Уже жорстко пов’язані</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>Звільнить %@</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>До смітника</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Залишити</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>Додатки %@</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>Додатки й засоби мініатюр</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>Засоби мініатюр, додатки VST, VST3, LV2 і CLAP</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>Перегляньте додатки, встановлені для вас і для системи</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>Сканувати додатки</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>Додатків і засобів мініатюр не знайдено</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>Перемістити %@ до смітника</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>Усі пакунки й залежності Homebrew оновлено.</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>Перевірити застарілі формули/cask і непотрібні залежності</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>Застарілих: %@ · осиротілих формул: %@</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Перевірка…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>Оновити все (%@)</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>Homebrew не відповів вчасно</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>Знайдено залишків: %@</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>Перебудова баз даних</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>Одне клацання перебудовує дані стільниці про ваші програми, файли, шрифти й назви вузлів. Завдання, позначені замком, запитують дозвіл адміністратора.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>Система запитує дозвіл адміністратора</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Виконати</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>Браузер/чутливе</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>Ця програма зараз не може прочитати дозволи.</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>Жодна ізольована програма не має цих дозволів. Програми поза пісочницею система не обмежує, тому їх не показано.</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>Проскановано програм: %@</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>Програм із доступом: %@</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>Камера, мікрофон, запис екрана тощо</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>Перегляньте, які програми мають доступ до чутливих даних</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>Показано всі програми</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>Показати всі програми</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>Показувати також установлені програми, які не мають жодного з цих дозволів, а не лише ті, що мають.</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>Деякі дозволи зараз неможливо перевірити</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>Сховище дозволів стільниці не відповіло, тому неможливо прочитати, що там надано ізольованим програмам. Ці дозволи позначено знаком питання.</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>Переглянути в налаштуваннях стільниці</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · Не встановлено</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>Не ізольовано: без обмежень</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>Відкликати доступ до %@</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@: зараз неможливо перевірити</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@: немає доступу</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>Локальне очищення фото й відео</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>Сканує теки Зображення й Відео на цьому комп’ютері в пошуках схожих знімків, розмитих або темних фото, старих знімків екрана й великих відео. Ніщо не залишає цей комп’ютер; вилучене переміщується до смітника.</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>Немає доступної теки Зображення чи Відео</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>Цей обліковий запис не має теки Зображення чи Відео.</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>Жодна з цих тек не існує або не читається:</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>Не вдалося відкрити фотобібліотеку</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>На цьому комп’ютері немає бібліотек зображень і відео, якими користується очищення фото.</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>Аналіз фото на цьому комп’ютері…</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Тут нічого немає</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>У %@ не знайдено нічого для очищення.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>Перетворити живі фото на звичайні (%@, звільнить %@)</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>Схоже фото, яке залишиться</translation>
    </message>
    <message>
        <source>%@×%@</source>
        <translation>%@×%@</translation>
    </message>
    <message>
        <source>· %@s</source>
        <translation>· %@ с</translation>
    </message>
    <message>
        <source>· video track</source>
        <translation>· відеодоріжка</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>Перекодувати в HEVC; оригінал піде до смітника, щойно менша копія відтвориться</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>Завантаження добірки фото…</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Смітник</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>Перемістити позначені фото до смітника (%@)</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>Сканування фото й відео</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>На цьому комп’ютері · Переміщує до смітника</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>Схожих: %@ · розмитих/темних: %@ · живих: %@ · великих відео: %@</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · Ліворуч — до смітника, праворуч — залишити</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>Немає фото за цей день у минулих роках.</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>Немає фото для перегляду.</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>Не вдалося завершити сканування: %@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>Стиснуто в HEVC — звільнено %@.</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>Стискання скасовано; відео не змінено.</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>Не вдалося перетворити: %@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>Живі фото (%@) перетворено на звичайні — звільнено %@.</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>Очищення скасовано або не вдалося: %@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>Вилучення скасовано або не вдалося.</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>Ці позначені фото й відео буде переміщено з тек Зображення й Відео до смітника (усього %@):</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>Ви зможете відновити їх зі смітника, доки його не спорожнено.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>Перетворити живі фото на звичайні (%@)?</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>Відеочастину кожного позначеного живого фото (усього %@) буде переміщено до смітника; саме фото залишиться на місці.</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>Відео до смітника</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Розумне сканування</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Гортання</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>Цього дня</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>ЗАЛИШИТИ</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>У СМІТНИК</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>Про цей розділ</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>Введіть SHRED, щоб дозволити остаточне знищення</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>Остаточно знищує файли — повністю оминаючи смітник</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>Файли…</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Тека…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Вимірювання…</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Вилучити зі списку</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>ШАБЛОН ПЕРЕЗАПИСУ</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>Знищення…</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>Перезаписано й вилучено: %@, не вдалося: %@.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>Не звичайний файл — знищення відхилено</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>Файл має інші жорсткі посилання — знищення відхилено</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>Сканувати записи</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>Перегляд і перемикання того, що запускається під час входу</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>Елементи автозапуску (%@)</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>Увімкнено серед записів входу й служб: %@</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>Сторонніх записів автозапуску чи служб не знайдено.</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>Показати системні</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>Показати у файловому менеджері (%@)</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>Перемістити цей запис автозапуску до смітника</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>Частина стільниці або цієї програми</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>Потрібні права адміністратора</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активний</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>Увімкнено %@</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>Вимкнено %@</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>Не вдалося ввімкнути %@.</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>Не вдалося вимкнути %@.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>Перемістити %@ до смітника?</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>Запис автозапуску %@ (%@) буде переміщено до смітника, і він більше не запускатиметься під час входу. Ви зможете відновити його зі смітника.</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>%@ переміщено до смітника</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Нічого очищати</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>Оптимізація RAM і енергії браузера</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>Без ризику</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>Короткий посібник із прямими посиланнями, щоб увімкнути швидке звільнення пам’яті неактивних вкладок (максимум) і автоматичну економію заряду у ваших браузерах.</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>Економія пам’яті ➔ Виберіть «Максимум» (швидке звільнення пам’яті неактивних вкладок)</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>Економія енергії ➔ «Вмикати, коли комп’ютер не під’єднано до мережі»</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>Попереднє завантаження сторінок ➔ «Вимкнено», щоб заощадити заряд і трафік</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Відкрити налаштування</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>Панель прихованих налаштувань</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>Параметри файлового менеджера, панелі й знімків екрана, яких не показують власні налаштування стільниці.</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>Пошук файлів програми в домашній теці…</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>Пов’язані файли</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>Виявлено запущений процес</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>Програма запущена. Перед вилученням їй буде надіслано запит на вихід.</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>Завершити процес</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Скидання…</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>Скинути програму</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>Вилучення…</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>Глибоке вилучення</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>Шукати встановлені програми…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Арх.</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>Усі архітектури</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Джерело</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Усі джерела</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Невикористані</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Використання</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>Отримання списку програм… поки що %@</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>Отримання списку програм…</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>Не вдалося отримати список програм</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>Немає відповідних програм</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>Скинути %@?</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>Ці елементи %@ буде переміщено до смітника; програма залишиться встановленою:</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Ці елементи буде переміщено до смітника:</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>Досі на місці: не вдалося перемістити до смітника</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>Примусово завершити %@?</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>Програма %@ не завершилася на запит. Примусове завершення призведе до втрати всього незбереженого.</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>Завершити примусово</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>Активних інструментів: %@ • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>Симулятори в Linux недоступні</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>ПРОЦЕСИ КОМПІЛЯТОРІВ І МОВНИХ СЕРВЕРІВ (%@)</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>Не запущено жодного компілятора чи мовного сервера</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>Багато RAM</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Заморожено</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>pid %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Заморозити</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>Pinned ★</source>
        <translation>Закріплені ★</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Ще нічого не скопійовано</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>Немає записів, що відповідають «%@»</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>Фільтр секретів активний</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>Вилучити %@, включно із закріпленими? Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>Вилучити %@? Закріплені записи залишаться. Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>Вилучити %@? Цю дію неможливо скасувати.</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>Копіюйте текст, посилання, код, зображення чи файли будь-де на комп’ютері.</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>Записується %@</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>Ігнорується %@</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистити історію</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>Шукати в буфері обміну…</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>Захоплення відновлено</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>Захоплення призупинено</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>Режим простого тексту УВІМК.</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>Форматування збережено</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>Облікові дані приховано (•••)</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>Облікові дані видимі</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>Відкрити повне сховище буфера обміну</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>Призупинити стеження за буфером обміну</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>Відновити стеження за буфером обміну</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>Вставляти як простий текст (активно)</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>Зберігати форматування під час вставлення</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>Показувати облікові дані в перегляді</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>Приховувати облікові дані в перегляді (•••)</translation>
    </message>
    <message>
        <source>Unignore %@</source>
        <translation>Не ігнорувати %@</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>Ігнорувати %@</translation>
    </message>
    <message>
        <source>Exclude or include clipboard capture from %@</source>
        <translation>Вимкнути або ввімкнути захоплення буфера обміну з %@</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопійовано до буфера обміну</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>Нічого очищати</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>Незакріплену історію очищено</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>Не вдалося очистити історію</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>Копіювати HEX</translation>
    </message>
    <message>
        <source>%@ × %@ pixels</source>
        <translation>%@ × %@ пікселів</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>Clipboard Vault — Click to view clipboard history</source>
        <translation>Сховище буфера обміну — клацніть, щоб переглянути історію</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>Пошук в історії буфера обміну… (Ctrl+1–9 — вставити, Ctrl+P — закріпити)</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Очистити пошук</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрити (Esc)</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Вилучити елемент</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>Скопійовано %@</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>Вставити (Return)</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>Виберіть елемент для перегляду</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>Записи не зберігаються після виходу.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>Очистити всі незакріплені елементи буфера обміну</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>Відкріпити елемент (Ctrl+P)</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>Закріпити елемент (назавжди, Ctrl+P)</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>Історію очищено</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>Сховище буфера обміну</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Акумулятор</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>Потужність заряджання</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>Потужність розряджання</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>До повного заряду (100%)</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Залишилося часу</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>До повного заряду</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Стан акумулятора</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Кількість циклів</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>Ємність повного заряду</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Проєктна ємність</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Потужність</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напруга</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>Сила струму</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>Поточний заряд</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Адаптер живлення</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>На цьому пристрої немає акумулятора</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>Рівень заряду недоступний</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Режим енергоощадження</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>Історія стану</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>Wi-Fi і дротова</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Мобільна</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Тема кольорів</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Тип графіка</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>Щільність часової шкали</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Часова шкала</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>Скільки стовпчиків показує мінідіаграма картки.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Інтерфейс</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Порядок показу</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Одиниця</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>Показувати публічну IP</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Мережа</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>Публічна IP потребує запиту до стороннього сервісу (%@) — типово вимкнено й запитується лише тоді, коли це ввімкнено.</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Частота оновлення</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>Визначає, як часто оновлюється значення на цій картці, — а не як часто Quorvel опитує систему.</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Хмарна синхронізація</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>Налаштувати %@</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>Синхронізувати налаштування цієї картки між вашими пристроями.</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>Хмарна синхронізація недоступна на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Ядра</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>ЦП</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Користувач</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Простій</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>Картки панелі огляду</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>Перетягніть, щоб змінити порядок. Вимкніть картку, щоб прибрати її з вкладки «Огляд», не втрачаючи її налаштувань.</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>Упорядкувати картки…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Зайнято</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>The volume&apos;s size is unavailable</source>
        <translation>Розмір тому недоступний</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>Перевірка швидкості вже виконується.</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>Отримання · %@ Мбіт/с</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>Надсилання · %@ Мбіт/с</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>Визначення мережі…</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>Перевірка через %@…</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>Перевірка швидкості неможлива на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>Перевірку швидкості зупинено до завершення.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>Перевірка…</translation>
    </message>
    <message>
        <source>%@M</source>
        <translation>%@M</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Run instant Network Speed &amp; Latency Test</source>
        <translation>Миттєва перевірка швидкості й затримки мережі</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>Не вдалося перевірити швидкість: %@ Клацніть, щоб спробувати знову.</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Клацніть, щоб скопіювати</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Kernel/unevictable</source>
        <translation>Ядро/невитіснювана</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Стиснена</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Вільно</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>Навантаження пам’яті</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>Обсяг установленої пам’яті недоступний</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>Локальна IP</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>Публічна IP</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>Отримано всього</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>Надіслано всього</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>Отримано сьогодні</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>Надіслано сьогодні</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>Визначення…</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>Історія використання…</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>Мережеві інтерфейси…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Учора</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 днів</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 днів</translation>
    </message>
    <message>
        <source>CPU Vitality</source>
        <translation>Стан ЦП</translation>
    </message>
    <message>
        <source>Unknown processor</source>
        <translation>Невідомий процесор</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Критично</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Ядро</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>Сховища й диски</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Усього</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>Прохолодно • Оптимально</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>Тепло • Задовільно</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>Підвищена • Серйозно</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>Тротлінг • Критично</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Прохолодно</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Оптимально</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Задовільно</translation>
    </message>
    <message>
        <source>Serious</source>
        <translation>Серйозно</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU і температура</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Не повідомляється</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU Temp</source>
        <translation>Темп. ЦП</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Нагрів</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Тихо</translation>
    </message>
    <message>
        <source>%@ RPM</source>
        <translation>%@ об/хв</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Охолодження</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>Немає акумулятора</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>Живлення в обхід</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджання</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Від акумулятора</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Цикли</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Темп.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>У мережі</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>ОТРИМ.</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>НАДСИЛ.</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>Мережевий радар</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>Відкрити докладно: %@</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>Активно: %@ • ЦП усіх процесорів</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>Пульс ресурсів • Найактивніші програми</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Звільнити пам’ять</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Відновити всі</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>ЕКСПЕРТНА СИСТЕМА ПОРАД</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>Підпроцесів: %@</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>Не вдалося заморозити %@</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>Не вдалося відновити %@</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>%@ завершено</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>Не вдалося завершити %@</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>Звільнення пам’яті недоступне</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>Очищення пам’яті завершено</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>Не вдалося звільнити пам’ять</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>Мобільний оператор</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>Назва оператора</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задати</translation>
    </message>
    <message>
        <source>Automatic (%@)</source>
        <translation>Автоматично (%@)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Data Plan Limit Reached</source>
        <translation>Ліміт тарифу вичерпано</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>Ви використали 100% мобільних даних свого тарифу за цей розрахунковий період.</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>Використано 80% тарифу</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>Ви наближаєтеся до ліміту мобільних даних за цей розрахунковий період.</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>Налаштування тарифу</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>Обсяг тарифу</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>День початку розрахункового періоду</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>День місяця, коли скидається ваш розрахунковий період.</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Оператор</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Інший…</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>Перевірка швидкості тарифу називає цього оператора, коли ви в мобільній мережі. «Автоматично» використовує оператора, про якого повідомляє модем.</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>Попереджати на 80%</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>Попереджати на 100%</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>Лише локальні сповіщення — дані про ваше використання не залишають цей комп’ютер.</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>За такого темпу ви можете перевищити тариф уже сьогодні.</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ з %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>Тариф</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>Сповіщення для Quorvel вимкнено — увімкніть їх у налаштуваннях, щоб отримувати попередження про ліміт тарифу.</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>Використання мережі цим комп’ютером записує інша копія Quorvel, тому тут її дані не записуються.</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>Цей період</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>За цей період мобільні дані не використовувалися</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>Перевірки швидкості й історія сеансів</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ — лімітне з’єднання. Перевірка швидкості може використати близько %@ даних, що враховується у вашому тарифі.</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>Використати лімітні дані?</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>Перевірку скасовано</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>%@ від’єдналося під час перевірки швидкості, тому її зупинено.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Перевірка…</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>Перевірити швидкість отримання й надсилання через CDN Cloudflare</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>Перевірити швидкість отримання й надсилання через %@</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>Швидкість мережі наживо</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>Виберіть мобільного оператора</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>Перевірити швидкість</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>Останні перевірки швидкості (збережені)</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>Клацніть для подробиць</translation>
    </message>
    <message>
        <source>↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)</source>
        <translation>↓ %@ Мбіт/с  ↑ %@ Мбіт/с (пінг: %@ мс)</translation>
    </message>
    <message>
        <source>↓ %@ / ↑ %@ Mbps</source>
        <translation>↓ %@ / ↑ %@ Мбіт/с</translation>
    </message>
    <message>
        <source>Connect an iPhone or iPad via USB to see its battery here.</source>
        <translation>Під’єднайте iPhone або iPad через USB, щоб побачити тут його заряд.</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>Торкніться «Довіряти» на під’єднаному пристрої, щоб продовжити.</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>ВАШІ ПРИСТРОЇ Й АКСЕСУАРИ</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>Сканувати й оновити під’єднані пристрої</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>Немає пристроїв у категорії</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>Синхронізація між пристроями</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>Передає рівні заряду ваших комп’ютерів і пристроїв через теку синхронізації.</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>Активно (кожні %@)</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>Відстежується: %@</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>Синхронізовано віддалених: %@</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>Звіт містить ідентифікаційні дані, стан акумулятора, екрани й камери — зручно під час купівлі чи продажу вживаного пристрою. Експорт історії містить стан акумулятора, сеанси заряджання, щоденне використання мережі й останні поточні вимірювання.</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>Додати серійний номер</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>Звіт про пристрій</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>Експортувати всю історію (CSV)</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>Зберегти в…</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Ідентифікація</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Номер моделі</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регіон</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>Збірка ОС</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Щільність пікселів</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Колірне охоплення</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Графіка</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>Ядра GPU</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Камери</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>Мережева ідентифікація</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Маршрутизатор</translation>
    </message>
    <message>
        <source>Wi-Fi BSSID</source>
        <translation>BSSID Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth state is shown only if Quorvel already has Bluetooth access.</source>
        <translation>Стан Bluetooth показується, лише якщо Quorvel уже має доступ до Bluetooth.</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>Синхронізовано з %@ · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>%@: даними ще не поділилися</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Навантаження</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Дротова</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Останні 7 днів</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Останні 30 днів</translation>
    </message>
    <message>
        <source>%@ free</source>
        <translation>Вільно %@</translation>
    </message>
    <message>
        <source>Overdrive Level: %@%</source>
        <translation>Рівень підсилення: %@%</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ Пік 1600 ніт</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 Тривало 1000 ніт</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ Підсилення активне</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Заводські налаштування</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>Цей дисплей не має додаткового запасу яскравості HDR.</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>Немає зовнішніх дисплеїв</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>Під’єднайте зовнішній монітор через USB-C, DisplayPort або HDMI, щоб керувати його апаратною яскравістю й гучністю динаміків.</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>Вбудований дисплей</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>Яскравість вбудованого дисплея</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>Підіймає яскравість дисплея вище стандартного білого для найкращої видимості надворі.</translation>
    </message>
    <message>
        <source>500 nits</source>
        <translation>500 ніт</translation>
    </message>
    <message>
        <source>1600 nits</source>
        <translation>1600 ніт</translation>
    </message>
    <message>
        <source>Asking the monitors…</source>
        <translation>Опитування моніторів…</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>Пересканувати зовнішні дисплеї</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>Зовнішні дисплеї (%@)</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>Перемкнути вимкнення звуку зовнішнього монітора</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Гучність динаміків</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>Апаратно DDC/CI</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>Програмне затемнення</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>Монітор сам керує підсвічуванням через DDC/CI.</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>Цей монітор не відповідає через DDC/CI: його зображення затемнюється гамою екрана, а гучністю й вимкненням звуку керувати неможливо.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Вимкнути звук</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Увімкнути звук</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>Не вдалося завантажити бібліотеки зображень і відео: %@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>Не вдалося відкрити адресну книгу: %@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>Адресна книга недоступна.</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ належить іншій версії програми.</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>Мережеві інтерфейси</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Маска мережі</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>Фільтр за портом, процесом чи проєктом…</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>Лише розробка</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>Показувати лише локальні сервери розробки й бази даних</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>Пересканувати TCP-порти, що прослуховуються</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>Показати теку проєкту: %@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Відкрити %@</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>Копіювати URL localhost</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>Завершити PID %@ і звільнити порт :%@</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>Невидимість активна • Мережу приховано</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>Виявлено ненадійну мережу Wi-Fi</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>Стандартний захист</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>Увімкнення…</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>Щит невидимості активний</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>Щит невидимості неактивний</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>Увімкнути щит</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>Невидимість брандмауера</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Не в Linux</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>Блокування спільних файлів</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>Блокування показу екрана</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>Автозахист у публічних Wi-Fi</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>Автозахист: вимкнено</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Довіряти</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>Білий список і налаштування</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>Швидкість і затримка мережі</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>Не вдалося перевірити: %@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>Перевірок швидкості ще не було</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>ОСТАННІЙ РЕЗУЛЬТАТ</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>ОСТАННІ ПЕРЕВІРКИ ШВИДКОСТІ (5)</translation>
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
        <translation>На цьому комп’ютері неможливо прочитати з’єднання</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>Жодна програма не використовує мережу</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>Немає відкритих портів</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>Активних портів: %@</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>Немає портів, що відповідають фільтру.</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>На цьому комп’ютері неможливо прочитати порти, що прослуховуються</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>Нічого не прослуховує</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>Зупинити «%@» (pid %@), що прослуховує порт %@?</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>%@ на :%@ зупинено</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ більше не прослуховує :%@</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>%@ неможливо зупинити: немає дозволу</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>%@ не зупиняється звідси</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>РАДАР МЕРЕЖІ Й ШВИДКОСТІ</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>Радар пропускної здатності</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>Інтерфейс і адресація</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>Радар процесів</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>Порти, що прослуховуються, і їх закриття</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Швидкість отримання</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Швидкість надсилання</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>З моменту завантаження</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>Публічна: %@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>Історії поки недостатньо для графіка</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>Історія використання мережі</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>ОСТАННІ ПЕРЕВІРКИ ШВИДКОСТІ</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Отримання</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Пінг</translation>
    </message>
    <message>
        <source>RECENT NETWORK SESSIONS</source>
        <translation>ОСТАННІ МЕРЕЖЕВІ СЕАНСИ</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Експорт CSV…</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>Не вдалося замінити посилання з цією назвою.</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>Не вдалося зберегти CSV: %@</translation>
    </message>
    <message>
        <source>Test Details</source>
        <translation>Подробиці перевірки</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ОТРИМАННЯ</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>НАДСИЛАННЯ</translation>
    </message>
    <message>
        <source>CONNECTION &amp; SERVER DETAILS</source>
        <translation>З’ЄДНАННЯ Й СЕРВЕР</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Назва з’єднання</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>Тип інтерфейсу</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>Сервер перевірки</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Копіювати результат</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>Ел. пошта…</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>Не вдалося відкрити поштову програму. Скопіюйте результат.</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>Перевірка в 1 клацання</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>Нова перевірка</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>Почати перевірку швидкості</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>Перевірка пропускної здатності й затримки…</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>Сервер перевірки швидкості</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>Вимірювання швидкості отримання й надсилання, а також пінгу до публічних серверів перевірки Cloudflare.</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>Вимірювання швидкості отримання й надсилання, а також пінгу до %@.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Отрим.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Надсил.</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Джитер</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Втрати</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>Кан. %@ (%@)</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>Кан. %@ (%@) · %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>Джитер: %@ мс</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· Втрати: %@%</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>З’єднання</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Надсилання</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Втрата пакетів</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Відмінно</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Погано</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>Затримка пінгу %@ мс</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>Результат перевірки швидкості</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>Перевірено на %@ за допомогою Quorvel</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>Перевірка швидкості мережі</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Почати перевірку</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>Не вдалося перевірити — перевірте з’єднання</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Спробувати знову</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>Введіть назву Wi-Fi…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>Режим невидимості активний • Пристрій невидимий</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>Автоматичний захист від ненадійних мереж</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>Автоматично вмикає брандмауер невидимості в публічних або невідомих мережах Wi-Fi.</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>Автозахист і фонові перевірки мережі повністю вимкнено (0% ЦП).</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>ЧАСТОТА ПЕРЕВІРОК</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>ДОВІРЕНІ МЕРЕЖІ (БІЛИЙ СПИСОК)</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>Довіряти «%@»</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>Довірених мереж ще немає. Невідомі мережі Wi-Fi вмикатимуть щит невидимості.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Під’єднано</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>ЖУРНАЛ БЕЗПЕКИ</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Очистити журнал</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>Не записано жодних інцидентів безпеки чи змін мережі.</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Ласкаво просимо до Quorvel</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>Стан системи, догляд за акумулятором, очищення й приватність</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>Справжня телеметрія обладнання</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>ЦП, RAM, диск і справжній хімічний стан акумулятора наживо без фонового споживання.</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>Безпечне очищення через смітник</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>Файли переміщуються до смітника, тож ніщо не втрачається назавжди, доки ви його не спорожните.</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>0% телеметрії, 100% на пристрої</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>Без облікових записів і хмарної аналітики, усі дані залишаються на ваших пристроях або в теці синхронізації.</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>Якщо пропустити: %@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>Дозволи й прозорість</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>Кожен дозвіл необов’язковий. Ось що саме вмикає кожен із них і що буде, якщо його пропустити.</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>Усі основні засоби стану, акумулятора й очищення</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>Студія знімків, OCR і закріплені панелі</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>Швидке дзеркало, запис екрана й сховище буфера обміну</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>Телеметрія огляду й розумні поради</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>Очищення системи й щити приватності</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>Додаткові засоби студії приховано для охайної панелі</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>Виберіть робочий простір</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>Залиште Quorvel максимально простим або ввімкніть усі потужні засоби. Це можна будь-коли змінити в налаштуваннях.</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>Керуйте цим комп’ютером зі спареного телефона: програма Quorvel на ньому з’єднується з комп’ютером через локальну мережу.</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>Основний моніторинг</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>Усі засоби</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Повний доступ до диска</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>У Linux такого немає: очищення бачить те, що може читати ваш обліковий запис.</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>Місцеположення (лише назва Wi-Fi)</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>Linux показує назву Wi-Fi без нього. GPS ніколи не читається.</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>Камера й мікрофон</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>Потрібні для швидкого дзеркала й апаратного вимкнення мікрофона. Linux дозволяє користуватися камерою, якщо ваш обліковий запис належить до групи «video» або сеансу входу надано пристрій; мікрофон працює через звуковий сервер.</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>Швидке дзеркало й вимкнення мікрофона залишаться неактивними, доки обидва не стануть доступними.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Спеціальні можливості</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>Вмикає розкладання вікон перетягуванням і глобальні клавіатурні скорочення. У Linux нічого надавати не треба: потрібен сеанс X11, віконний менеджер якого дотримується стандарту EWMH.</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>Розкладання вікон і глобальні скорочення залишаться вимкненими.</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>У Linux не потрібно</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Надано</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Камеру не знайдено</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>Немає доступу до камери</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Немає звукового сервера</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Мікрофон не знайдено</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>Немає віконного менеджера EWMH</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>Недоступно у Wayland</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>Немає дисплея X11</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>Почати роботу з Quorvel</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Огляд</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>для повернення</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>Назад до огляду (Esc)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>%@C</source>
        <translation>%@C</translation>
    </message>
    <message>
        <source>Purge Inactive RAM</source>
        <translation>Звільнити неактивну RAM</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>Режим чищення клавіатури</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Яскравість дисплея</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>Відкрити у вікні</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>Налаштування (%@)</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Увімкнути мікрофон</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>Вимкнути режим презентації (відновити все)</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>Увімкнути режим презентації в 1 клацання (підготовка до показу екрана)</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>Звільнення неактивної пам’яті…</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>Вимкнено, але досі активний: %@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>Мікрофон активний</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>Режим презентації активний</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>Режим презентації вимкнено (відновлено)</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>Немає доступного дисплея — клавіатуру не заблоковано</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>Система й продуктивність</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>Сховище й NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>Живлення й стан акумулятора</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>Під’єднані пристрої</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>Мобільний тариф</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>Віджети стільниці</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Сховище</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Віджети</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Перемикачі</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Швидкі перемикачі</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>Установити оновлення…</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>Доступна версія Quorvel v%@</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>ТЕНДЕНЦІЯ ЗНОШЕННЯ</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>ІСТОРІЯ СТАНУ АКУМУЛЯТОРА</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>Цикл %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Пристрій</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Вилучити запис</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>Вилучити цей запис стану?</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>Його буде назавжди вилучено з цього комп’ютера й ваших інших пристроїв.</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Стан акумулятора ще не записано</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>Клацніть «Записати поточний стан», щоб зберегти перший знімок стану, ємності й кількості циклів акумулятора.</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>Не знайдено записів стану акумулятора для %@.</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>Записати поточний стан</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>Поточний стан: %@ · цикл %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>Записів про акумулятор ще немає</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Цикл</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Вісь</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>Базовий запис створено. Наступні записи побудують криву зношення.</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>Поки недостатньо даних для місячного підсумку</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Період</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>Сер. стан</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>Ціль досягнуто (%@%)</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>Залишилося: %@ (до цілі %@%)</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>Залишилося: %@ (до повного заряду)</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>Історія акумулятора</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>Записати зараз</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>Сеанси заряджання</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>Стан і цикли акумулятора</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>Інший пристрій</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>не вдалося зберегти запис</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>Не вдалося записати стан акумулятора: %@.</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>Цей пристрій (%@)</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Усі пристрої</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>Історія екосистеми</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>Про акумулятор</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>Цей комп’ютер не має акумулятора.</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>Внутрішній акумулятор</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>Для цього обладнання немає докладної діагностики акумулятора.</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>Стан у відсотках</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Поточна ємність</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>Введено в налаштуваннях</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>Журнал аналітики телефона</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>Під’єднаний адаптер</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>Сповіщення не доходять</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>Ці попередження ввімкнено, але вони мовчать: жодна служба сповіщень цієї стільниці не відповідає, або стільниця вимкнула сповіщення Quorvel.</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Відкрити налаштування сповіщень</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>ОБМЕЖЕННЯ ЗАРЯДУ Й ЗАХИСТ СТАНУ</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>Попередження про межу заряду</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80% (оптимально)</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>Цільовий заряд</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>Автоматично попереджає, коли заряд досягає %@%, щоб зменшити зношення й подовжити строк служби акумулятора.</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>ІСТОРІЯ ЗАРЯДЖАННЯ</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>ПОТОЧНИЙ СЕАНС ЗАРЯДЖАННЯ</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>Заряджання...</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>Під’єднано, не заряджається</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>Минуло: %@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>Після від’єднання цей сеанс буде записано з початковим і кінцевим відсотком і загальною тривалістю.</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>Тривалість: %@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>Мережа живлення</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Вилучити сеанс</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>Вилучити цей сеанс заряджання?</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>Сеансів заряджання ще не записано</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>Щоразу, коли ви під’єднуєте й від’єднуєте зарядний пристрій, сеанс автоматично записується тут із відсотками й тривалістю.</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>Для %@ ще не записано сеансів заряджання.</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>Про комп’ютер</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Операційна система</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@, ядро %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Процесор</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>Ядра ЦП</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Пам’ять</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>Час роботи системи</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>Дата завантаження</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Немає акумулятора</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Повністю заряджено</translation>
    </message>
    <message>
        <source>Power: %@</source>
        <translation>Живлення: %@</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Синхронізовано</translation>
    </message>
    <message>
        <source>Last Recorded: %@</source>
        <translation>Останній запис: %@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>Синхронізований пристрій</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Ємність</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>ОС</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>Запобіжники</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>Автозупинка після від’єднання зарядного пристрою</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>Автозупинка під час блокування екрана</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>Контроль присутності (не давати стати неактивним)</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>Активний диск (не давати зовнішнім HDD/SSD засинати)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>До часу</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>From</source>
        <translation>З</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>Розумні автотригери</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>Правило Wi-Fi</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>Поки під’єднано зовнішній дисплей</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>Додати SSID Wi-Fi (напр., Office Wi-Fi)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточна</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>Додати поточну мережу Wi-Fi</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Додати програму…</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>Введіть назву програми (напр., Signal)</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Стежити</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>Програм не виявлено</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>Додати програму, що не дає заснути</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Програми</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Дата виготовлення</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>Цикли заряджання</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>Температура акумулятора</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>Заряджання</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Споживання</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>Потрібне обслуговування</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>ЖИВЛЕННЯ Й СТАН АКУМУЛЯТОРА</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>Ідентифікатор пристрою</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>Про комп’ютер…</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>Про акумулятор…</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>Заряд акумулятора</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>Цей пристрій не повідомляє</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>Журнал історії</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>Стан і діагностика акумулятора</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>введено вручну</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>з журналу аналітики</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>Записати вимір</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Збережено!</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>ЕНЕРГОСПОЖИВАННЯ QUORVEL</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>Обчислення енергоспоживання…</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>ЦП процесу:</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>Обсяг у RAM:</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>Режим без сну, запобіжники й автотригери</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>СОН І РЕЖИМ БЕЗ СНУ</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>Оновити активні блокування сну</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Не засинати</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>Жодна програма не блокує сон. Цей комп’ютер засне як зазвичай, коли буде неактивним.</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>Quorvel отримує показники системи, акумулятора, дисків і мережі безпосередньо від Linux (/proc, /sys і системні служби) на цьому комп’ютері. Жодна аналітика чи дані використання нікому не надсилаються.</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>Приватність на пристрої:</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• Очищення фото й пошук дублікатів контактів повністю виконуються на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• Текст на знімках екрана розпізнає Tesseract на цьому комп’ютері; нічого не вивантажується.</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• Фільтр секретів буфера обміну не пропускає паролі, ключі API, токени, закриті ключі й платіжні картки в історію буфера обміну та в те, що передається на ваші інші пристрої.</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• Визначення публічної IP (типово вимкнене), перевірка швидкості й перевірка оновлень (лише з налаштованим каналом оновлень) використовують мережу, лише коли ви їх вмикаєте або запускаєте.</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>Синхронізація й віддалене керування (ваші власні пристрої):</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• Налаштування карток, історія й показники пристроїв передаються через теку синхронізації. Кожен файл у ній запечатано (ChaCha20-Poly1305) ключем, який мають лише ваші спарені пристрої, тож усе, що копіює теку між комп’ютерами, бачить лише запечатані файли.</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• Віддалене керування по LAN з’єднується безпосередньо через локальну мережу (_quorvel._tcp), і кожна команда й відповідь шифруються ключами, отриманими з вашого коду спарювання, — ніщо не виходить за межі вашої домашньої чи офісної мережі.</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>Чи справді вимкнення мікрофона вимикає обладнання?</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>Жодна програма не може фізично розірвати коло мікрофона. Вимкнення працює у звуковому сервері (PulseAudio або PipeWire): кожен пристрій введення перестає передавати звук так само, як якби ви вимкнули його у звукових налаштуваннях стільниці.</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>Чи записуються колись мій мікрофон або клавіатура?</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>Ні. Quorvel ніколи не захоплює звук і не записує натискання клавіш. Вимкнення мікрофона лише перемикає вимикач звуку звукового сервера; режим чищення клавіатури лише затримує натискання клавіш для інших програм, поки ви чистите клавіатуру, — нічого не зберігається й не передається.</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>Чи може керування яскравістю в Quorvel пошкодити дисплей?</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>Ні. У Linux немає підсилення яскравості понад норму: Quorvel лише встановлює яскравість, яку пропонують самі дисплеї, через підсвічування або DDC/CI, у межах, на які розраховано кожну панель.</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>Як працює віддалене керування з інших моїх пристроїв?</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>В одній мережі команди виконуються за мілісекунди через LAN Instant (_quorvel._tcp), запечатані ключами з вашого коду спарювання. Між мережами вони передаються через теку синхронізації, запечатані так, що відкрити їх можуть лише ваші спарені пристрої.</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>Чи потрібні мультимедійним клавішам або режиму чищення клавіатури особливі дозволи?</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>У Linux для них немає діалогу дозволів. Мультимедійні команди надходять до програвачів через MPRIS. У Wayland, де одна програма не може забрати клавіатуру в іншої, функції, яким це потрібно, залишаються вимкненими.</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>Що робить «Копіювати ID налагодження»?</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>Копіює випадковий ідентифікатор, створений один раз для цього встановлення. Він не пов’язаний з вашим обладнанням чи будь-яким обліковим записом — лише допомагає знайти ваш звіт, якщо ви звернетеся до підтримки щодо вади.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>ЧаПи</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Часті питання</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>Допоможіть покращити програму своїми ідеями, пропозиціями й повідомленнями про вади.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Копіювати адресу</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>Приватність на пристрої</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>Без аналітики й без сторонніх серверів аналітики. Показники обладнання, очищення фото й контактів і розпізнавання тексту (Tesseract) виконуються на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>Копіювати ID налагодження</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Політика приватності</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>Зібрано з Qt %@</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>Поштову програму не налаштовано. Напишіть на %@.</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>Попередження про брак місця на диску</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>Поріг попередження</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>Захист межею заряду акумулятора</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>Попередження про низький заряд</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>Попередження про тепловий тротлінг</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>Попередження про тривале навантаження ЦП процесом</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>Попередження про велике використання свопу</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>Попередження про розрив VPN і зміну публічної IP</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>Негайно сповіщати, якщо тунель VPN розірвано або змінилася ваша публічна IPv4.</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>Вартовий смітника програм</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>Стежити за вилученими до смітника програмами й попереджати, коли їхні залишки лишаються в домашній теці.</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>Попереджати, коли зайнятість диска досягає %@%.</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>Сповіщати, коли під час заряджання пристрій досягає %@%.</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>Попереджати, коли заряд падає до %@% або нижче.</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>Сповіщати, коли процесор досягає %@ °C або, без датчика процесора, теплова зона перевищує свою межу.</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>Попереджати, якщо програма використовує ≥%@% ЦП протягом %@ хв.</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>Попереджати, коли використання свопу (з /proc/meminfo) досягає %@ ГБ.</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>Поріг попередження про своп: %@ ГБ</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>Попередження між пристроями</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>Коли цей комп’ютер досягає цільового заряду, про це дізнаються ваші інші пристрої, і навпаки.</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>Повідомляти про заряд цього пристрою</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>Цільовий і повний заряд</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>Низький і критичний заряд</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>Останнє отримане попередження</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>Повідомлення передаються через вашу власну теку синхронізації. Без серверів і облікових записів, передаються лише відсоток заряду й назва пристрою.</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>Миттєва доставка недоступна (%@). Попередження однаково надійдуть, коли цей пристрій наступного разу відкриє Quorvel.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>Автоматично запускати Quorvel у лотку під час входу в систему.</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Мова програми</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Перезапустити</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>Не вдалося записати запис автозапуску в %@.</translation>
    </message>
    <message>
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>Негайно змінити мову інтерфейсу Quorvel.</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>%@ ще не має перекладу: тексти англійською, дати й числа — у форматі %@.</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>Мінідіаграми на панелі (▁▂▄▆█)</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>Компактні стовпчики активності ЦП/пам’яті поруч зі значком.</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>Вати на панелі</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>Показувати температуру процесора й поточну потужність акумулятора в заголовку лотка; температури беруться з hwmon.</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>Акумулятори Bluetooth</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>Згорнути додаткові значки</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>Недоступно: ця стільниця не показує значків у лотку.</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>Значок у лотку із зарядом під’єднаних пристроїв Bluetooth.</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>Сховати додаткові значки лотка за стрілкою.</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>Вкладка швидких перемикачів</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>Вкладка очищення</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>Студія знімків і закріплені панелі</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>Швидке дзеркало</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>Щити приватності (захист і презентація)</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>Подвійний вивід звуку</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>Прилипання вікон</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ застосовано до всіх карток</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>%@ застосовано · карток зі своїм стилем: %@ (не підтримується)</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>Тему %@ застосовано до всіх карток</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>Застосувати тип графіка до всіх карток…</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>Задати LED-дугу, рідку сферу, еквалайзер, шкалу або кільце для всіх.</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>Застосувати тему кольорів до всіх карток…</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>Одна палітра для ЦП, пам’яті, диска, мережі й акумулятора.</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Різні</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>Розташування знімків</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Вибрати…</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>Скинути до типової теки</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>Куди швидкі перемикачі зберігають знімки екрана. Типово — тека Screenshots у теці Зображення. Кожен знімок також копіюється до буфера обміну, а після збереження на екрані з’являється банер із назвою теки.</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>До %@ неможливо записати; знімки зберігатимуться в %@.</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>Сповіщення й розумні попередження</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>Попередження про заряд між пристроями</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Підтримка й відгуки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>Показ на панелі</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>Видимі модулі й вкладки панелі</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>Вигляд карток</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>Вузол віддаленого керування</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>Віддалене керування й синхронізація</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>Дані використання інших пристроїв</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>Синхронізація історії</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>Системні дозволи</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Режим презентації</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Знімки екрана</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>Стискання зображень</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Оновлення програм</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>Мультимедіа й клавіші</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>Немає налаштувань, що відповідають «%@»</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>Дозволити віддалений перегляд екрана</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>Дозволяє спареному телефону запитувати стиснений знімок екрана цього комп’ютера.</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>Служба LAN Instant (_quorvel._tcp)</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>Доставка команд менш ніж за секунду від ваших спарених пристроїв у локальній мережі.</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>Фільтр секретів буфера обміну</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>Не дає синхронізувати дані менеджерів паролів, ключі API й картки.</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>Призупинено, поки ввімкнено мережевий щит</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>Порт %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Не прослуховує</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Тека синхронізації</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>Синхронізувати налаштування карток між пристроями.</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>Спарте цей комп’ютер, щоб увімкнути синхронізацію.</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>Частота оновлення</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>Як часто цей комп’ютер публікує показники ЦП, пам’яті, диска, мережі й акумулятора через теку синхронізації, щоб інші ваші пристрої з Quorvel показували їх на вкладці «Огляд», — і як часто він перевіряє їхні. Обидва пристрої мають бути спарені з однією текою синхронізації; зміни можуть доходити до іншого пристрою не одразу, поки копії теки передаються.</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>Синхронізувати історію через теку синхронізації</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>Ваш вибір щодо дзеркалення історії стану акумулятора й використання мережі через теку синхронізації — окремо від «Теки синхронізації» вище, яка стосується лише налаштувань показу карток. Сховища історії на цьому комп’ютері поки не дзеркаляться: історія залишається тут, а вибір чекає на них.</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>Автоматично перевіряти оновлення</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>Поточна версія: %@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>Оновлення надходять через ваш менеджер пакунків.</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>Доступна версія Quorvel %@. Установіть її за допомогою менеджера пакунків.</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>Остання перевірка: %@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Перевірити зараз</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>Перевіряє %@ раз на день у фоні.</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>Канал оновлень читається з %@, і йому довіряють лише з дійсним підписом Ed25519; встановлення залишається за вашим менеджером пакунків. Перевірка показує %@ мережеву адресу цього комп’ютера; нічого іншого про вас чи цей комп’ютер не надсилається.</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Шукати в налаштуваннях</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>Очистити непотрібні файли?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>%@ буде остаточно вилучено з наведених тек.</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>Смітник буде спорожнено: його вміст неможливо буде відновити.</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>Показати/сховати додаткові значки панелі</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>Перевірити швидкість</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Стан акумулятора</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Стан системи</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>Виконує перевірку швидкості мережі, щоб виміряти швидкість отримання й затримку пінгу.</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>Отримати стан акумулятора</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>Перевіряє поточний рівень заряду, стан і заряджання акумулятора.</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>Отримати використання даних за сьогодні</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>Підсумовує дані, які сьогодні використали мережеві з’єднання цього комп’ютера.</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>Очистити непотрібні файли</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>Сканує й вилучає безпечні тимчасові кеші й непотрібні файли, щоб звільнити місце на диску.</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>Отримати стан системи</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>Повідомляє навантаження ЦП, використання пам’яті й вільне місце на диску.</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>Перевірку швидкості завершено: отримання %@ Мбіт/с, пінг %@ мс, мережа %@.</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>Від мережі живлення</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Розряджається</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>Заряд %@% (%@)</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>, стан %@%</translation>
    </message>
    <message>
        <source>%@ wired</source>
        <translation>%@ дротова</translation>
    </message>
    <message>
        <source>%@ Wi-Fi</source>
        <translation>%@ Wi-Fi</translation>
    </message>
    <message>
        <source>%@ wired and Wi-Fi</source>
        <translation>%@ дротова й Wi-Fi</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>%@ мобільна</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>Використання мережі сьогодні: усього %@.</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>Використання мережі сьогодні: усього %@ (%@).</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>Непотрібних файлів для очищення не знайдено. Диск уже в оптимальному стані.</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>Очищено %@ непотрібних файлів і кешу.</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>Нічого не очищено: очищення не підтверджено.</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>Нічого не очищено. %@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>Стан системи: ЦП %@%, RAM %@%, вільно на диску: %@.</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>Зробити знімок екрана</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Знімок області</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Знімок вікна</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Знімок усього екрана</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>Знімок області й редагування…</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>Записати екран</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Заблокувати екран</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Швидкі засоби</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>Режим чищення клавіатури</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>Вимкнення мікрофона…</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Вимкнення мікрофона</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>Звільнити неактивну пам’ять (RAM)</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>Перевірка швидкості мережі…</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>Яскравість дисплея…</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>Швидке дзеркало…</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>Сховище буфера обміну…</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>Заряд Bluetooth у лотку</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>Значок буфера обміну в лотку</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>Ховає інші значки Quorvel у лотку (як-от заряд Bluetooth) і залишає одну стрілку, щоб повернути їх. Де буде стрілка, вирішує ваша панель.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити оновлення…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Вийти з Quorvel</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>Досі активні: %@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>Вимикає всі входи в PulseAudio/PipeWire; без апаратного вимкнення</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>Установити оновлення (v%@)…</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>Режим чищення клавіатури недоступний</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>Потрібен доступ до клавіатури</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>Quorvel не зміг захопити клавіатуру, тому не заблокував її. Потрібен сеанс X11, у якому жодна інша програма не утримує клавіатуру; закрийте цю програму й спробуйте знову.</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>Немає доступного дисплея</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>Quorvel не зміг показати на екрані накладку розблокування, тому не заблокував клавіатуру. Під’єднайте дисплей і спробуйте знову.</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>Неактивну пам’ять звільнено</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>Не вдалося звільнити пам’ять</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>Система відхилила запит пам’яті. Спробуйте знову за мить.</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>Яскравість дисплея й DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програм</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>підпис каналу оновлень не відповідає йому</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>ключ каналу оновлень у налаштуваннях недійсний</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>канал оновлень неможливо прочитати</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>Quorvel %@ — найновіша версія.</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>Не вдалося перевірити оновлення: %@.</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>Автоматичну перевірку оновлень відкладено, поки триває запис екрана.</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>адреса каналу оновлень не є вебадресою</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>канал оновлень завеликий</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>не вдалося отримати підпис каналу оновлень</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>Використовується іншою програмою</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>Уже використовується «%@»</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>Недоступно на цьому комп’ютері</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>Не вдалося налаштувати це скорочення</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>Студія знімків (закріплення й приховування)</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>Миттєве плавне закріплення (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>Увімкнути/вимкнути захист камери й мікрофона</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>Прилипання вікна: ліва половина</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>Прилипання вікна: права половина</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>Прилипання вікна: верхня половина</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>Прилипання вікна: нижня половина</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>Прилипання вікна: верхня ліва чверть</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>Прилипання вікна: верхня права чверть</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>Прилипання вікна: нижня ліва чверть</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>Прилипання вікна: нижня права чверть</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>Прилипання вікна: розгорнути</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>Сховище буфера обміну (розумна історія)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записати</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>Цю клавішу не можна використати для скорочення</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>Загальносистемне вимкнення мікрофона</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>Вимикає всі входи в PulseAudio/PipeWire і зменшує їхню гучність. Програмне вимкнення: без апаратного від’єднання.</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Глобальне скорочення</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>Акумулятор і стан</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>Мережева активність</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>Знімок системи</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Малий</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Start Quorvel Widgets from the applications menu: its gallery opens when no widget is placed yet.</source>
        <translation>Запустіть Quorvel Widgets з меню програм: його галерея відкривається, коли ще не розміщено жодного віджета.</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>Тут екран блокування не приймає віджетів: виберіть «%@» і розмістіть його на стільниці.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>Виберіть «%@» розміру «%@», що показує %@, і розмістіть його на стільниці.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>Виберіть «%@» розміру «%@» і розмістіть його на стільниці.</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>Віджет «%@»</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>Віджети екрана блокування</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>Мережеві дані</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>ДСК</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>АКБ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Останні 7 днів</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Останні 30 днів</translation>
    </message>
    <message>
        <source>How to place this widget</source>
        <translation>Як розмістити цей віджет</translation>
    </message>
    <message>
        <source>SMART OK</source>
        <translation>SMART OK</translation>
    </message>
    <message>
        <source>SMART FAILING</source>
        <translation>SMART: ЗБІЙ</translation>
    </message>
    <message>
        <source>%@ used</source>
        <translation>Зайнято %@</translation>
    </message>
    <message>
        <source>%@ total</source>
        <translation>Усього %@</translation>
    </message>
    <message>
        <source>Alert at ≥%@%</source>
        <translation>Попередження при ≥%@%</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>Надсилає попередження, коли заповненість диска досягає %@%.</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90% (стандарт)</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>Під’єднано: %@</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>Вилучено — можна від’єднати</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>Не вилучено: %@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>Перевірка портів і PD…</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>Попередження про повільний кабель: %@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>Активних портів Thunderbolt: %@ • Немає зовнішніх USB-концентраторів/SSD</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>На цьому комп’ютері неможливо вилучати томи.</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>Зайнято місця</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Читання</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>АКТИВНІСТЬ ВВЕДЕННЯ/ВИВЕДЕННЯ</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>ДИСКИ Й СХОВИЩА NVME</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>ПОПЕРЕДЖЕННЯ ПРО БРАК МІСЦЯ</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>Попередження про брак місця на диску</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>Сканування шин USB-C / Thunderbolt і живлення…</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>Пересканувати порти USB-C / Thunderbolt і потужність PD</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Вилучення…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>Графічна карта диска…</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>Перемістити до смітника?</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>Цей файл (%@) буде безпечно переміщено до смітника.</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>Перемістити «%@» до смітника</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>Не вдалося перемістити %@ до смітника: %@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>Шукати великі файли…</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>Лише непотрібні</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>Пересканувати домашню теку на великі файли</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>Сканування тек Документи, Завантаження, Стільниця, Відео, Зображення, Музика…</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>Тут з’являться файли понад 50 МБ з ваших домашніх тек.</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>Немає файлів від 50 МБ</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>Відповідних великих файлів не знайдено</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>Ймовірно, непотрібне</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>Переміщення до смітника триває…</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>Перевірений стан</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>Диск NVMe не знайдено</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>~%@ р.</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>Щоденний запис: ~%@ ГБ / день</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>Щоденний запис: %@</translation>
    </message>
    <message>
        <source>%@ / %@ TBW</source>
        <translation>%@ / %@ TBW</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Знос</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>Залишок ресурсу:</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>Усього записано (TBW)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>оцінка</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>Звичайний паспортний ресурс диска такого розміру, а не цього конкретного диска.</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Читання…</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Сканування %@…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>Системні дані:</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Топ-10</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>Неможливо прочитати цю теку</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>Її більше немає, або у вас немає дозволу її відкрити.</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>На цьому рівні файлів не знайдено.</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>Очистити й звільнити %@?</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>Вилучити остаточно</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>Немає відповідних елементів.</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>Кешів розробника не знайдено</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>У цій категорії не виявлено нічого, що можна звільнити.</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>Звільнено %@</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>Рентген системних даних (інше сховище)</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>Виявлення й звільнення місця, зайнятого прихованими кешами розробника й менеджерів пакунків</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>Аналіз обсягу системних даних та іншого сховища…</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>Вимірювання кешів менеджерів пакунків і засобів збирання у вашій домашній теці.</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>Шукати елементи в категоріях системних даних…</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>Очищення системних даних</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>Непотрібних кешів збирання чи пакунків не виявлено.</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>Звільнене вилучається остаточно, а не переміщується до смітника.</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>Звільнити вибране</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>Звільнення…</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>Усього виявлено системних даних</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>Готово до звільнення</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Недоступно в цій системі</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>Захищений системний процес</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>Відновити %@</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>Заморозити (призупинити) %@</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>Завершити %@</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>Заморозити %@ (SIGSTOP)</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>Примусово завершити %@…</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>Програми зі значним енергоспоживанням</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Про систему</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Час роботи</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>Завантажено</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Обладнання</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Ідентифікатор</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Чип</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Фізичні ядра</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Логічні ядра</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Серійний номер</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Програмне забезпечення</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Версія ОС</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Тепловий стан</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>Енергоощадження</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Номінальний</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>ЧАС РОБОТИ</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Залишилося</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>Жодна теплова зона не наближається до межі тротлінгу</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>Тепло, близько до межі тротлінгу</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>На межі тротлінгу, можливе сповільнення</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>Ядро знижує частоту процесора, щоб охолодити його</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>Працює %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>Тепловий тиск: %@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>У цьому вимірі немає показника температури</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>Читання датчиків…</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>Цей комп’ютер не має теплових зон для оцінки</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>Сховати ядра</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>За ядрами</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>Підпроцесів / вкладок: %@</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>%@% ЦП</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>Читання процесів…</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>Немає програм зі значним енергоспоживанням</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>C%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>Подробиці пристрою</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>Процесори й ядра</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>Спільна пам’ять і найактивніші програми</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>Температура й охолодження</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>Використання обладнання</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Тиск</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>Примусово завершити %@?</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@ (процес %@) буде негайно завершено. Незбережену роботу буде втрачено.</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>Не вдалося примусово завершити %@</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Спорожнити смітник</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>Не засинати, поки працює програма</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>Запущених програм не виявлено</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>Установлені / додані вручну програми</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>Вибрати програму…</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>Розумні тригери (Wi-Fi / отримання)</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>У будь-якій мережі Wi-Fi</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>Не засинати в Wi-Fi «%@»</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>Поки отримання ≥ %@ МБ/с</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>Розклад на тиждень (%@)</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>Перемкнути зараз (%@)</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>Режим: %@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>Сеанс за часом</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>Вибір програми для режиму без сну</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>Недоступно в цій стільниці</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>Стільниця не прийняла налаштування</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>Темний режим УВІМК.</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>Світлий режим УВІМК.</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>Значки стільниці показано</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>Значки стільниці приховано</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>Приховані файли показано</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>Приховані файли приховано</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>Екран заблоковано</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>Не вдалося вимкнути звук %@</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>Не вдалося вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>Не вдалося ввімкнути мікрофон</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>Створення знімка екрана…</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>Режим без сну ввімкнено</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>Режим без сну вимкнено</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>Не вдалося запустити режим без сну</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>Розпізнавання тексту…</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>Відкриття студії знімків…</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>Закріплено з буфера обміну!</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>У буфері обміну немає зображення, тексту чи кольору</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>Усі закріплені закрито</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>Клавіатуру заблоковано</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>Не вдалося прочитати смітник</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>Смітник порожній</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>Не вдалося спорожнити смітник</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>Вилучення дисків недоступне на цьому комп’ютері</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>Не вдалося вилучити диски</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>Подвійний вивід звуку недоступний на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>Подвійний вивід звуку активний</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>Не вдалося запустити подвійний вивід звуку</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>Звук відновлено</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>Режим презентації увімкнено</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>Стільницю відновлено</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>Вимк. — звичайний режим сну</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>Без сну · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>Запис, OCR, студія й буфер обміну</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>Триває запис (%@)</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>Запис (%@)</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>Закрити закріплені (%@)</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>використовується</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>Немає знімних дисків</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>Диски вилучено</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>Не вдалося вилучити «%@»</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>Не вдалося вилучити «%@»: %@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>(і ще %@)</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>Спорожнити смітник?</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>Смітник спорожнено</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>Швидкі перемикачі й дії</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокувати</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>Звільнити RAM</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Знімок</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>Не давати комп’ютеру засинати (режими, таймери, Wi-Fi, розклад і тригери програм)</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>Записати екран або зустріч зі звуком і вибором дисплеїв</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>Студія знімків</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>Закріпити з буфера обміну</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>Студія екрана й знімків</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Темний режим</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>Темний стиль стільниці, який переймають програми, що його дотримуються</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>Значки стільниці</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Приховані файли</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>Приховані файли в діалогах вибору файлів програм GTK і у Файлах GNOME</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>Чищення клавіатури</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>Вилучити всі диски</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>Демонтує й вимикає всі знімні диски</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>Скорочення стільниці й системи</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>Файли, дисплей і швидкі засоби</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>Щити приватності</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>Налаштувати приватність презентацій</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>Захист камери й мікрофона</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>Переглянути журнал спрацювань</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>Підготовка до показу екрана й захист камери/мікрофона</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>Не засинати зараз</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>Дзеркало активне</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>Подвійний звук активний</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>Спорожнення смітника…</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>Активно • Стільницю приховано, банери й чати вимкнено</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>Ховає значки стільниці, призупиняє банери для показу екрана</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>Увімкнено • Стежить за камерою й мікрофоном, вимикає мікрофон</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>Помічає використання камери й мікрофона, може вимкнути мікрофон</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>Запис екрана недоступний на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>Записати вибрану область...</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>Запис зустрічі (системний звук + мікрофон)</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>Записати основний дисплей</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>Якість: %@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>Системний звук (динамік / зустріч)</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>Звук мікрофона</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>Показувати вказівник миші</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>Тонка (2px)</translation>
    </message>
    <message>
        <source>Medium (4px)</source>
        <translation>Середня (4px)</translation>
    </message>
    <message>
        <source>Thick (8px)</source>
        <translation>Товста (8px)</translation>
    </message>
    <message>
        <source>Heavy (14px)</source>
        <translation>Дуже товста (14px)</translation>
    </message>
    <message>
        <source>Sunset Ember</source>
        <translation>Жар заходу</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>Глибокий океан</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>Північне сяйво</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>Кібернеон</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>Титановий сланець</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>Чиста студія</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Темне скло</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозорий</translation>
    </message>
    <message>
        <source>%lld audio tracks went missing.</source>
        <translation>Зникло звукових доріжок: %lld.</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>Не вдалося захопити екран: %@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>Не вдалося розпізнати текст: %@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>Вибір області екрана скасовано.</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>У вибраній області не знайдено тексту, який можна прочитати.</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>На цьому зображенні не виявлено QR-кодів чи штрихкодів.</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>Не вдалося обробити захоплене зображення.</translation>
    </message>
    <message>
        <source>Ultra (Native 4K / 60 FPS)</source>
        <translation>Ультра (рідні 4K / 60 FPS)</translation>
    </message>
    <message>
        <source>High (1080p / 60 FPS)</source>
        <translation>Висока (1080p / 60 FPS)</translation>
    </message>
    <message>
        <source>Standard (720p / 30 FPS)</source>
        <translation>Стандартна (720p / 30 FPS)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>Системний звук містить усе, що відтворює комп’ютер, зокрема звуки цієї програми.</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>Жоден файловий менеджер не відповів. Файл у %@</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>Не вдалося обробити зображення.</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>Не знайдено адрес ел. пошти, карток, паролів чи токенів.</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>Перевірка запису</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Стискання</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>Перевірка результату</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>Критичний тепловий тиск</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>Серйозний тепловий тиск</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>Від’єднайте зарядний пристрій, щоб зберегти хімічний стан акумулятора надовго.</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>Висока температура ЦП (%@°C)</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>Температура ЦП перевищила ваш поріг попередження %@°C.</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ використовує %@% ЦП</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>Заряд досяг %@%</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>Велике використання свопу (%@ GiB)</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>Своп пам’яті %@ перевищив поріг %@ GiB. Спробуйте заморозити важкі програми.</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ повідомляє про критичний тепловий тротлінг. Перевірте важкі фонові завдання.</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ повідомляє про серйозний тепловий тротлінг. Перевірте важкі фонові завдання.</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>Не вдалося прочитати файл. Виберіть запис log-aggregated або Analytics з Analytics Data.</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>Цей журнал не містить записів про акумулятор. Спробуйте інший (зазвичай новіший) файл Analytics-… або log-aggregated-….</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>Файл завеликий для імпорту. Виберіть один файл Analytics-… або log-aggregated-….</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ Цільовий заряд досягнуто (%@%)</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@: досягнуто %@%. Від’єднайте зарядний пристрій або зупиніть заряджання, щоб запобігти зношенню й подовжити строк служби акумулятора.</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 Акумулятор повністю заряджено (100%)</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@: заряджено на 100%, можна користуватися.</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 Низький заряд (%@%)</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>Заряд %@ упав до %@%. Під’єднайте зарядний пристрій, щоб пристрій не вимкнувся.</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 Мало місця на диску (зайнято %@%)</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ заповнено на %@% (вільно %@). Очистіть непотрібні файли й кеш у Quorvel, щоб звільнити місце.</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>Тунель VPN від’єднано</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>Активний інтерфейс VPN (%@) розірвано.</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>Тунель VPN під’єднано</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>Зашифрований тунель активний через %@.</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>Публічна IP змінилася</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>З’єднання %@ зникло під час перевірки швидкості.</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>Сервер перевірки швидкості недоступний або відхилив перевірку.</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>Від сервера перевірки швидкості нічого не отримано.</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>Сервер перевірки швидкості не прийняв надсилання.</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>Обмежено до %@. Використайте кабель даних USB 3.2/Thunderbolt або порт безпосередньо на комп’ютері.</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>Невідома швидкість</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>адаптер живлення</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>Під’єднано зовнішнє живлення</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>Від акумулятора (споживання %@ Вт)</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>Зараз %@ Вт</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>Не вдалося стиснути відео: %@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>Не вдалося знайти відео в теці Відео.</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>Відео вже компактне — стискання не зменшило розмір файлу.</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>Розмите</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>Затемне</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Живе відео</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>Оригінальне відео недоступне офлайн.</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>Не вдалося ініціалізувати експорт HEVC.</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>Перекодоване відео не відтворюється.</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ запущено — спершу закрийте його.</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>Історія: %@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Куки: %@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>Не вдалося відкрити базу даних</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Куки Safari можна стерти лише за весь час (цей формат не розрізняє періоди)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Куки</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кеш</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Остання година</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>Останні 24 години</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Весь час</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>Очищення вимкнено, поки Quorvel працює від імені root.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>«%@» не є файлом у ваших теках.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>«%@» змінився після виявлення, тому його залишено на місці.</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME не містить повного шляху, тому засоби очищення не знають вашої домашньої теки.</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>Домашня тека «%@» (HOME) не належить вам, тому засоби очищення її не використовують.</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>Не вдалося створити резервну копію контактів, тому нічого не змінено.</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>Дані об’єднано в %@, але не вдалося вилучити інші картки (%@): %@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>Однаковий номер телефону</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>Однакове ім’я</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>%@ не зачеплено: це не ваша тека, доступна без посилань.</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>%@ не зачеплено: його захищено.</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>Не вдалося вилучити %@.</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Недоступно в Linux</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Cask</source>
        <translation>Cask</translation>
    </message>
    <message>
        <source>Not a full path</source>
        <translation>Не повний шлях</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>Після виявлення замінено посиланням</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>Його тека доступна через посилання</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Захищено</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>Досі на місці після переміщення</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>Перебудувати бази даних програм</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>Скинути пошуковий індекс</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>Перебудувати кеші шрифтів</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>Очистити кеш DNS</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>Проріджування резервних знімків</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>Перебудовує бази даних програм і типів файлів, усуваючи дублікати в «Відкрити за допомогою» та неправильні значки файлів.</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>Стирає пошуковий індекс стільниці (Tracker або Baloo), щоб його було перебудовано. Пошук може деякий час бути неповним.</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>Стирає й перебудовує кеші шрифтів (fc-cache -r), усуваючи відсутні або спотворені шрифти.</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>Очищає кешовані запити засобу розпізнавання імен, щоб зміни назв вузлів набули чинності негайно.</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>Тут локальні резервні знімки належать системі; їх не зачіпають.</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>Не дозволено</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Схожі</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>Розмиті й темні</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>Великі відео</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>Живі фото</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>Захищений шлях — знищення відхилено</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не знайдено</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>Не вдалося прочитати розмір файлу</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>Не вдалося відкрити файл для запису</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>Файл змінився під час знищення</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>Працює від імені root — знищення відхилено</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>Не вдалося перезаписати: %@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>Не вдалося від’єднати після перезапису: %@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>Не вдалося вилучити каталог: %@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>деякі елементи в ньому не вдалося вилучити</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>Система не змогла надати випадкові байти.</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>Цей елемент розміщено у файловій системі %@, яка записує зміни в нові блоки: старі копії його даних можуть пережити перезапис. Надійно захищає їх лише шифрування всього диска.</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>Цей елемент розміщено на твердотільному диску, вирівнювання зносу якого може зберігати старі блоки, недосяжні для перезапису. Надійно захищає їх лише шифрування всього диска.</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>На SSD кілька проходів дають мало додаткового захисту через вирівнювання зносу — один випадковий прохід плюс TRIM є реальною межею безпеки на цьому обладнанні.</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>Швидкий (1 випадковий прохід)</translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3-pass)</source>
        <translation>DoD 5220.22-M (3 проходи)</translation>
    </message>
    <message>
        <source>Gutmann (35-pass)</source>
        <translation>Gutmann (35 проходів)</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Агент користувача</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>Глобальний агент</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>Системна служба</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Смітник</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>Вилучені файли, що чекають у смітнику</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>Кеші програм</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>Тимчасові кеші програм і застарілі вебдані</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Тимчасові файли</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>Тимчасові файли кешу системи</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>Журнали системи й програм</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Непотріб розробника</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>Локальні резервні знімки, які зберігають засіб резервного копіювання системи й оновлення.</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>Образи середовищ симуляторів пристроїв, недоступні симульовані пристрої й кеші.</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>Архівні файли, що лишилися після вилучених облікових записів.</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Пакунки Homebrew і кеші npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM та CocoaPods.</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>Старі звіти про збої, журнали діагностики й системні дампи зависань.</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>Локальні резервні знімки</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>Середовища симуляторів пристроїв</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>Вилучені облікові записи й залишки</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Кеші Homebrew і менеджерів пакунків</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>Звіти діагностики й дампи збоїв</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>Засіб мініатюр</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>Панель налаштувань</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>Звуковий додаток</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>Інше розширення</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>Нічого перебудовувати: у вас немає власних записів програм чи типів файлів.</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>Бази даних програм перебудовано. Списки «Відкрити за допомогою» й значки файлів тепер відповідають установленим програмам.</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>Запит на стирання пошукового індексу надіслано. Індексатор перебудує його у фоні — це може тривати від кількох хвилин до годин.</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>Кеші шрифтів стерто й перебудовано.</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>Процес %@ завершено сигналом %@.</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@: помилка, код виходу %@.</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>Не вдалося запустити %@.</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>Кеш засобу розпізнавання DNS очищено.</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>засіб розпізнавання імен не відповів</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>Не вдалося очистити кеш DNS: %@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>Виявлено залишків файлів: %@</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>Виберіть дві різні пари навушників або пристрої виведення звуку.</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>Один або обидва вибрані звукові пристрої більше недоступні.</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>Не вдалося створити спільний вивід звуку (%@).</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>Не вдалося зробити подвійний звук типовим системним виводом.</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>Одні з пар навушників від’єдналися. Вивід звуку безпечно відновлено.</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>Авто: %@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>Авто: розклад (%@)</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>Авто: зовнішній дисплей</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>Авто: ЦП %@%</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>Авто: навантаження ЦП</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>Авто: отримання %@ МБ/с</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>Авто: отримання</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15 хв</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 хв</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2 год</translation>
    </message>
    <message>
        <source>4h</source>
        <translation>4 год</translation>
    </message>
    <message>
        <source>8h</source>
        <translation>8 год</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 хвилин</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 хвилин</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 години</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 години</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 годин</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>Безстроково</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>Дисплей + система</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>Лише система</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>Дисплей і система</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>Лише система (дозволити сон екрана)</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>Будь-яке правило</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>Усі правила</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>Будь-яка Wi-Fi</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>Певна Wi-Fi (офіс / дім)</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>На вашому комп’ютері не запущено жодного мультимедійного програвача.</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>На вашому комп’ютері не відповів жоден мультимедійний програвач.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Відтворити / пауза</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Наступна доріжка</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Попередня доріжка</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>Ліва половина</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>Права половина</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>Верхня половина</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>Нижня половина</translation>
    </message>
    <message>
        <source>Top-Left Quarter</source>
        <translation>Верхня ліва чверть</translation>
    </message>
    <message>
        <source>Top-Right Quarter</source>
        <translation>Верхня права чверть</translation>
    </message>
    <message>
        <source>Bottom-Left Quarter</source>
        <translation>Нижня ліва чверть</translation>
    </message>
    <message>
        <source>Bottom-Right Quarter</source>
        <translation>Нижня права чверть</translation>
    </message>
    <message>
        <source>Left Third</source>
        <translation>Ліва третина</translation>
    </message>
    <message>
        <source>Center Third</source>
        <translation>Середня третина</translation>
    </message>
    <message>
        <source>Right Third</source>
        <translation>Права третина</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Window Snapping is switched off in Preferences.</source>
        <translation>Прилипання вікон вимкнено в налаштуваннях.</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>Адаптер %@ Вт</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>Залишилося %@</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%@ до %@% (повний за %@)</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>%@ до повного</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Під’єднано</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Дію скасовано.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>Облік. дані</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Океан</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Іній</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Ліс</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Цвіт</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Периферія</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>Попередження захисту камери</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>Попередження захисту мікрофона</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>Тунель VPN розірвано</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>Критичне навантаження свопу</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <source>%@ yr. ago</source>
        <translation>%@ р. тому</translation>
    </message>
    <message>
        <source>in %@ yr.</source>
        <translation>через %@ р.</translation>
    </message>
    <message>
        <source>%@ mo. ago</source>
        <translation>%@ міс. тому</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>через %@ міс.</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>%@ тиж. тому</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>через %@ тиж.</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>%@ год тому</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>через %@ год</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>%@ хв тому</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>через %@ хв</translation>
    </message>
    <message>
        <source>%@ sec. ago</source>
        <translation>%@ с тому</translation>
    </message>
    <message>
        <source>in %@ sec.</source>
        <translation>через %@ с</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Смуга</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>Елемент батареї</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Кільце</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>Пунктирне кільце</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>LED-дуга</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>Рідка сфера</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>Еквалайзер</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>Область наживо</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>Завершити</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>Відновити iCloud</translation>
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
        <translation>Найвища якість</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Збалансовано</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>Найменший файл</translation>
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
        <translation>Канал оновлень не є дійсним XML.</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>Ключ підпису оновлень недійсний.</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
        <translation>Підпис оновлення неможливо прочитати.</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>Оновлення пропонується не через захищене з’єднання.</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>У каналі оновлень бракує потрібних даних.</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match.</source>
        <translation>Підпис оновлення не збігається.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>Не вдалося запустити «%@»: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>«%@» досі працює після завершення часу очікування.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>«%@» не завершився за відведений час.</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1 с</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 с</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 хв</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 хв</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>Заблокувати комп’ютер</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>Звільнити RAM</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередня</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна</translation>
    </message>
    <message>
        <source>Vol -</source>
        <translation>Гучн. -</translation>
    </message>
    <message>
        <source>Vol +</source>
        <translation>Гучн. +</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Задати гучність</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>Вимкнути дисплей</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>Приспати комп’ютер</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>Надіслати буфер обміну</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>Синхронізувати буфер обміну</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>Перегляд екрана</translation>
    </message>
    <message>
        <source>5 Mbps</source>
        <translation>5 Мбіт/с</translation>
    </message>
    <message>
        <source>10 Mbps</source>
        <translation>10 Мбіт/с</translation>
    </message>
    <message>
        <source>50 Mbps</source>
        <translation>50 Мбіт/с</translation>
    </message>
    <message>
        <source>100 Mbps</source>
        <translation>100 Мбіт/с</translation>
    </message>
    <message>
        <source>500 Mbps</source>
        <translation>500 Мбіт/с</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Компактно</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Докладно</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>Не вдалося перемістити «%@» до смітника: %@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>Переміщення «%@» до смітника не відповіло вчасно.</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Найновіші</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Найстаріші</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Універсальна</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Напряму</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Пакунок</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>Пакет програми</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>Контейнер пісочниці</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>Контейнер групи програм</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Дані підтримки програми</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>Кеш і тимчасові</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>Налаштування й plist</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>Журнали збоїв і системи</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>Фоновий агент запуску</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>Збережений стан вікон</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit і вебсховище</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>Сховище HTTP і куків</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>Інший допоміжний файл</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>Найбільший розмір</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>Нещодавно завантажені</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>Найдавніше завантажені</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>Назва (А–Я)</translation>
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
        <translation>Стандартна</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>App Store</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Пряме завантаження</translation>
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
        <translation>Не дозволено</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Не підтримується</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>Цей комп’ютер ще не приєднано до хмарного облікового запису.</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>Ключ хмарного облікового запису недоступний.</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>Не вдалося зберегти ключ хмарного облікового запису.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>Теку синхронізації %@ неможливо використати.</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>Запис потребує типу й назви.</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>Файл поля %@ завеликий.</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>Файл поля %@ неможливо прочитати.</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>Поле %@ містить значення, яке неможливо зберегти.</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>Запис завеликий.</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>До теки синхронізації неможливо записати: %@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>До теки виконання неможливо записати.</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>Запису %@ не існує.</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>Підписки %@ не існує.</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>Підписка потребує ідентифікатора й типу запису.</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>Ця система не дозволяє цьому обліковому запису надсилати запити ping.</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>Ціль ping не є числовою адресою IPv4.</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>Не вдалося відкрити сокет ping.</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>Не вдалося надіслати запит ping.</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>Час очікування запиту ping вичерпано.</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>Відповідь на ping не є дійсною відлуною відповіддю.</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>Дата встановлення невідома</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>Установлено нещодавно</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>Установлено %@</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>Останнє використання невідоме</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>Відкрито щойно</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>Відкрито %@ год тому</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>Відкрито %@ дн. тому</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>Відкрито %@</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>Зарезервовано системою</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>Додайте Ctrl або Super: лише Shift чи Alt забрали б цю клавішу у введення тексту</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>менеджер входу (logind) не надав блокування</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>заставка не надала блокування</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>Служба адресної книги не відповіла.</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>Адресної книги більше не існує.</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>Контакту більше не існує.</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>помилка plasma-apply-colorscheme</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>firewalld не запущено</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>NetworkManager не запущено</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>немає відповіді вчасно</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>не дозволено</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>немає активного мережевого з’єднання</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>брандмауер залишив зону «%@»</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>Ця стільниця не надає служби знімків екрана.</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>Знімок екрана вже створюється.</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>Стільниця відмовилася робити знімок екрана.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>Не вдалося прочитати знімок екрана від стільниці.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Не вдалося зберегти знімок екрана.</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>Ця стільниця не дає змоги вибрати колір з екрана.</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>Колір уже вибирається.</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>Стільниця не вибрала колір.</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>Системний диск</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>UDisks2 не відповів.</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>UDisks2 не запущено, тому томи неможливо вилучити.</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>Цей том більше не змонтовано.</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>не знімний диск</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>Демонтовано, але зашифрований розділ залишився розблокованим: %@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>Демонтовано; інший том того самого диска досі змонтовано.</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>Демонтовано, але диск не вимкнено: %@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>Захоплення буфера обміну потребує сеансу X11</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>Знімки екрана на цьому комп’ютері потребують сеансу X11.</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>Цей комп’ютер не має екрана для захоплення.</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>Кольори можна вибирати з екрана лише в сеансі X11.</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>Цей комп’ютер не має екрана, з якого можна вибрати колір.</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>Вставлення в інше вікно потребує сеансу X11</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>Недоступно без дисплея X11</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>Прилипання вікон потребує сеансу X11</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>Прилипання вікон потребує віконного менеджера, що дотримується стандарту freedesktop для віконних менеджерів (EWMH)</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>Цей сеанс не повідомляє програмі, коли утримується Alt, тому закріплені зображення тут не можуть пропускати клацання.</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>X-сервер не повідомляє програмі, коли утримується Alt (немає XInput 2), тому закріплені зображення тут не можуть пропускати клацання.</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>X-сервер не ділиться введенням вказівника з іншими програмами (немає XInput 2.1)</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>Ця програма не використовує спільні записи.</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>Код спарювання недійсний. Перевірте його й спробуйте знову.</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>Скопійовано — натисніть Ctrl+V</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@: увімкнено</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@: вимкнено</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Запис екрана</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Місцеположення</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>Довірена мережа (%@)</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>Ненадійна публічна Wi-Fi (%@)</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>Дротове з’єднання (%@)</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Від’єднано</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ Зміна мережі</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 с</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>⚡ On Network Change (0% CPU): Inspects security only when joining a new Wi-Fi network.</source>
        <translation>⚡ Під час зміни мережі (0% ЦП): перевіряє безпеку лише під час під’єднання до нової мережі Wi-Fi.</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15 с: регулярно перевіряє безпеку кожні 15 секунд у фоні.</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30 с: регулярно перевіряє безпеку кожні 30 секунд у фоні.</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1 хв: регулярно перевіряє безпеку щохвилини у фоні.</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>Під час зміни мережі (рекомендовано — 0% ЦП)</translation>
    </message>
    <message>
        <source>Every 15 Seconds</source>
        <translation>Кожні 15 секунд</translation>
    </message>
    <message>
        <source>Every 30 Seconds</source>
        <translation>Кожні 30 секунд</translation>
    </message>
    <message>
        <source>Every 1 Minute</source>
        <translation>Щохвилини</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>Автозахист вимкнено користувачем</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>Автозахист: під’єднано до довіреної мережі %@</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>Автозахист: виявлено ненадійну публічну Wi-Fi (%@)</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>Увімкнення вручну</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>Вимкнення вручну</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>Користувач вимкнув щит</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>Користувач увімкнув щит</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>Не застосовано: його замінив пізніший запит.</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>Брандмауер невидимості УВІМК., порти спільного доступу заблоковано.</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>Не вдалося ввімкнути брандмауер невидимості (%@); порти спільного доступу не заблоковано.</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>Стандартні домашні/офісні налаштування відновлено.</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>Не вдалося відновити зону брандмауера (%@).</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>Щит невидимості ввімкнено</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>Щит невидимості вимкнено</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>Мережу додано до довірених</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ позначено як довірену домашню/офісну мережу.</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>Мережу вилучено з довірених</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ більше не є довіреною.</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>Не вдалося вилучити запис історії акумулятора (%1).</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>Не вдалося записати файл «%@».</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 хв</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 хв</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 хв</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 година</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 години</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 годин</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>Менеджер синхронізації недоступний</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>Команда застаріла або вже виконана</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>Оновлено щойно (%@)</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>Оновлено %@ хв тому (%@)</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>Оновлено %@ год тому (%@)</translation>
    </message>
    <message>
        <source>Updated %@d ago (%@)</source>
        <translation>Оновлено %@ дн. тому (%@)</translation>
    </message>
    <message>
        <source>Volume: %@%</source>
        <translation>Гучність: %@%</translation>
    </message>
    <message>
        <source>Keep Awake enabled</source>
        <translation>Режим без сну ввімкнено</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>Режим без сну вимкнено</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>Пам’ять RAM звільнено</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>Не вдалося звільнити RAM</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>Вивід звуку вимкнено</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>Вивід звуку ввімкнено</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>Екран заблоковано</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>Дисплей вимкнено</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>Не вдалося приспати дисплей</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>Комп’ютер переходить у режим сну…</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>Мікрофон активний</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Мікрофон вимкнено</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>Мікрофон вимкнено (не підтримується: %@)</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>Яскравість дисплея: %@%</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>Зовнішня яскравість: %@%</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>Дисплей не знайдено</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>Яскравість вбудованого дисплея недоступна</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>Вміст буфера обміну порожній</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>Заблоковано фільтром секретів (виявлено чутливий секрет)</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>Буфер обміну комп’ютера порожній або відфільтрований фільтром секретів</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>Перегляд екрана недоступний на цьому комп’ютері.</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>Перегляд екрана готовий (%@ КБ HD)</translation>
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
        <translation>Не під’єднано</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>Під’єднана Wi-Fi</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Дисплеї</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Передня</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Задня</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Зовнішня</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Немає дозволу</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Не підтримується</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>Локальний петльовий інтерфейс (localhost)</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>Інтерфейс Ethernet</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>Основний мережевий інтерфейс (зазвичай Wi-Fi)</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>Додатковий мережевий інтерфейс (Wi-Fi або Ethernet)</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>Мобільні дані (контекст PDP)</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple Wireless Direct Link (AirDrop / AirPlay)</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>WLAN з низькою затримкою</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / системний тунель</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Точка доступу</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>Інтерфейс мосту</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>Внутрішнє з’єднання зі співпроцесором</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>Тунель IPv6 в IPv4</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>Інтерфейс Wi-Fi</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>Мобільні дані (мобільний інтернет)</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>USB-модем</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>Віртуальний Ethernet (з’єднання контейнера)</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Мережевий інтерфейс</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>цей комп’ютер не повідомляє про акумулятор</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>акумулятор не повідомляє свій стан</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>Цей віджет не має налаштувань.</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Додати віджет</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>Додати %@</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>Змінити віджет…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Вилучити віджет</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>Додати віджет…</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ GiB</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>Високе навантаження</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>Система працює злагоджено</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>Доступно %@ GiB</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>Вільно %@ GiB</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>Високе навантаження</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Навантаження ЦП</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>Швидкість мережі</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>Надсил.: %@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрія</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Немає даних</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld%%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>АКУМУЛЯТОР</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>ЗАРЯДЖАННЯ</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>Під’єднано до живлення</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>Від акумулятора</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld мА·год</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>СТАН І ПОКАЗНИКИ ЖИВЛЕННЯ</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>Максимальний стан</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ПОТОЧНА</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld мА·год</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>ПРОЄКТНА</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>ТЕМП.</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>Немає датчика акумулятора</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>Мобільний тариф</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>Лишилось %lld дн.</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>~%lld дн. за темпом</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld GiB</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GiB ЛИШИЛОСЬ</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>Використано %lld%%</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>Скидання %lld числа</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>ЗАГАЛЬНА КВОТА</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld GiB</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>ДО КІНЦЯ ПЕРІОДУ</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>ПРОГНОЗ ЗА ТЕМПОМ</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>Тариф не налаштовано</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>ПРИСТРОЇ</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>Відстеження мобільних даних, днів розрахункового періоду й прогнозу квоти.</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>Показує ЦП, пам’ять, диск або повну матрицю системи з поточними індикаторами.</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>Поточна швидкість отримання/надсилання з лінією недавньої тенденції.</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>Рівень заряду, стан заряджання, ємність і кількість циклів акумулятора.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Акумулятори пристроїв</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>Відсотки заряду цього комп’ютера, ваших інших пристроїв і аксесуарів.</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>ШКАЛА АКТИВНОСТІ</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>Система наживо</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Пік</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>МАТРИЦЯ СИСТЕМИ QUORVEL</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Цей пристрій</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Великий</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Показник</translation>
    </message>
    <message>
        <source>Select Metric</source>
        <translation>Виберіть показник</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>Якщо на стільниці вже є віджет, виберіть натомість «Додати віджет…» в його меню (клацніть правою кнопкою).</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>Виберіть теку синхронізації.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>Клавіатуру утримує інша програма — не заблоковано</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>Приватність презентацій…</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>Скинути всі скорочення до типових</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>Глобальні скорочення працюють у всій системі. Клацніть «Записати» й натисніть потрібне поєднання клавіш.</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>Усі скорочення вже типові; кожне буде призначено знову.</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>Скинути всі скорочення до типових?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Скинути все</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>Автоматично стискати знімки екрана</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>Перетворювати кожен знімок на менший формат одразу після створення.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Менше</translation>
    </message>
    <message>
        <source>Sharper</source>
        <translation>Чіткіше</translation>
    </message>
    <message>
        <source>Quality %@% — 82% is where screen text stays crisp.</source>
        <translation>Якість %@% — за 82% текст на екрані залишається чітким.</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>На цьому комп’ютері не встановлено кодувальника зображень.</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>Знімок PNG зазвичай зменшується вдесятеро без видимих змін. Оригінальний файл зберігається, ніщо ніколи не перезаписується, а якщо стискання не заощадить щонайменше %@%, знімок залишається точно таким, як був.</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>Кодек запису</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>Стискати записи після зупинки</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>Перекодовувати готовий запис перед відкриттям редактора.</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Рівень стискання</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>Зберігати оригінали</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>Залишати нестиснений запис на диску поруч із меншим.</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>Запис одразу в HEVC — кращий варіант, якщо він доступний: один прохід кодування замість двох, тож нічого не втрачається через повторне стискання. Стискання потім — для вже зроблених записів. У будь-якому разі результат перевіряється на відтворюваність, перш ніж щось замінити, а запис, що не пройшов перевірку, відкидається, і оригінал залишається недоторканим.</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>HEVC потребує кодувальника x265 з FFmpeg, який тут не встановлено.</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>Запустити майстер налаштування й дозволів…</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>Перегляньте кожен дозвіл і причину, з якої він потрібен.</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>Спеціальні можливості (прилипання й скорочення)</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>Запис екрана (перегляд і захоплення)</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>Запитати…</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>Оновити стан дозволів</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>Не надано</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>Потрібно для прилипання вікон, глобальних скорочень і блокування клавіатури: сеанс X11 зі стандартним віконним менеджером.</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>Потрібно для віддаленого перегляду екрана, OCR і запису екрана.</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>Сховати значки й теки стільниці</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>Тимчасово прибрати безлад з екрана під час показу екрана.</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>Застосувати нейтральні шпалери студії</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>Замінює власне тло чистим темним сланцевим тлом.</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>Призупинити вхідні сповіщення</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>Приглушує сповіщення й спливні вікна під час презентації.</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>Автоматично ховати програми зв’язку</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>Ховає Slack, Teams, Telegram, Signal і поштові програми під час презентації; зараз жодну з них не встановлено.</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>Ховає %@ під час презентації.</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>Вмикайте за допомогою %@ або з меню швидких перемикачів.</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>Обліковий запис цього комп’ютера</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>Поточна тека синхронізації</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>Код спарювання</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>Показати код спарювання</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>Код спарювання скопійовано до буфера обміну.</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>Приєднатися до іншого комп’ютера…</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>Вилучити інші комп’ютери…</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>Ваші комп’ютери мають один ключ облікового запису й одну теку синхронізації (теку, яку програма синхронізації копіює між ними, або спільну мережеву теку). Усе, що Quorvel туди кладе, запечатується цим ключем; файли, запечатані іншим ключем, ігноруються.</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ не існує.</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ не є текою.</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>Quorvel не може записувати в %@.</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>Тека синхронізації залишається без змін.</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>Quorvel використовуватиме нову теку синхронізації з наступного запуску.</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>Приєднатися до іншого комп’ютера</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>Код спарювання, показаний на іншому комп’ютері:</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>Цей комп’ютер уже в цьому обліковому записі.</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>Приєднатися до облікового запису іншого комп’ютера?</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>Файли, які цей комп’ютер запечатав поточним ключем, більше не відкриватимуться: його налаштування карток, показники й команди в теці синхронізації більше не читатимуться. Комп’ютери, що приєдналися до цього, мають приєднатися знову.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Приєднатися</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>Цей комп’ютер приєднався до облікового запису. Інші комп’ютери з’являться після наступної синхронізації.</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>Вилучити інші комп’ютери?</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>Цей комп’ютер створить новий ключ облікового запису. Інші комп’ютери перестануть синхронізуватися з ним, доки кожен не приєднається знову з новим кодом спарювання.</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>Створити новий ключ</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>Цей комп’ютер має новий ключ облікового запису. Приєднайте інші комп’ютери за його кодом спарювання.</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>Задано змінною QUORVEL_CLOUD_DIR для цього сеансу.</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>Недоступно у Wayland (прилипання вікон і глобальні скорочення вимкнено).</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>Недоступно (немає порталу показу екрана).</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>Стільниця один раз запитає, який екран може записувати Quorvel.</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>Блокування клавіатури недоступне в цьому сеансі: потрібен сеанс X11 (Wayland не віддає жодній програмі всю клавіатуру).</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>Натискання клавіш надійно заблоковано, тож можна протерти клавіатуру.</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>Утримуйте Escape 1,5 секунди, клацніть кнопку нижче або просто зачекайте — блокування зніметься саме через 60 секунд за будь-яких умов.</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>Мультимедійні клавіші, клавіші гучності й яскравості також заблоковано.</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>Клацніть, щоб розблокувати клавіатуру</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>Клавіатуру заблоковано для чищення</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>Розблокується саме через %@ с</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>Не вдалося зберегти знімок екрана</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>До %@ неможливо записати</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Не вдалося зробити знімок екрана</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>Знімок екрана збережено в %@</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>Розпізнавання тексту…</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>Читання тексту на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>Текст скопійовано до буфера обміну (OCR)</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>(Вставте за допомогою Ctrl+V)</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Текст не знайдено</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>У вибраній області не виявлено тексту, який можна прочитати</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>Помилка OCR</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>Блокування екрана…</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>Запит до сеансу на блокування</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>Ваш сеанс заблоковано</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>Жоден засіб блокування екрана не виконав блокування</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>Сховати значки й файли стільниці</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>Тимчасово ховає безладні файли й теки на всіх екранах стільниці.</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>Встановити нейтральні шпалери студії</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>Замінює власні шпалери чистим темним нейтральним градієнтом. Відновлює оригінали після виходу.</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>Приглушує банери й спливні попередження під час активного показу екрана.</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>Ховає вікна Slack, WhatsApp, Telegram, Teams, Discord, Signal і поштових програм.</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>АВТОМАТИЧНІ ДІЇ ПІДГОТОВКИ</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>ЗАХИЩЕНІ ЧУТЛИВІ ПРОГРАМИ</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>Активно (режим показу екрана)</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>Підготовка до показу екрана в 1 клацання: сховати файли стільниці, нейтральні шпалери, призупинити сповіщення й сховати чати.</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>Режим приватності презентацій активний</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>Режим презентації готовий</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>Вмикайте в 1 клацання перед показом екрана в Zoom, Teams або Google Meet.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Відновлення…</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>Відновити стан</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>Увімкнути зараз</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>Скорочення: %@</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>Код спарювання не передано через стандартний ввід.</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>Цей комп’ютер приєднано до облікового запису. Файли, запечатані його попереднім ключем, більше не відкриваються; запущений Quorvel одразу бере новий ключ.</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>Полароїдний знімок збережено</translation>
    </message>
    <message>
        <source>%1$@ · %2$@</source>
        <translation>%1$@ · %2$@</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n рядок</numerusform>
            <numerusform>%n рядки</numerusform>
            <numerusform>%n рядків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n символ</numerusform>
            <numerusform>%n символи</numerusform>
            <numerusform>%n символів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>Закрити всі закріплені зображення (%n)?</numerusform>
            <numerusform>Закрити всі закріплені зображення (%n)?</numerusform>
            <numerusform>Закрити всі закріплені зображення (%n)?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>Експортувати як анімований GIF</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>Зберегти запис екрана</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Анімований GIF (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>Відео MPEG-4 (*.mp4);;Відео QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>Не вдалося експортувати GIF</translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>Остаточно знищити елементи (%n)?</numerusform>
            <numerusform>Остаточно знищити елементи (%n)?</numerusform>
            <numerusform>Остаточно знищити елементи (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>Кожен файл буде перезаписано (кількість проходів: %n, метод: %@) і остаточно вилучено. Смітник не використовується, і дію НЕМОЖЛИВО скасувати.</numerusform>
            <numerusform>Кожен файл буде перезаписано (кількість проходів: %n, метод: %@) і остаточно вилучено. Смітник не використовується, і дію НЕМОЖЛИВО скасувати.</numerusform>
            <numerusform>Кожен файл буде перезаписано (кількість проходів: %n, метод: %@) і остаточно вилучено. Смітник не використовується, і дію НЕМОЖЛИВО скасувати.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%@ (%n елемент) буде переміщено до смітника, звідки його можна відновити.</numerusform>
            <numerusform>%@ (елементів: %n) буде переміщено до смітника, звідки їх можна відновити.</numerusform>
            <numerusform>%@ (елементів: %n) буде переміщено до смітника, звідки їх можна відновити.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>Знищено елементів: %n</numerusform>
            <numerusform>Знищено елементів: %n</numerusform>
            <numerusform>Знищено елементів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>Увімкнено налаштувань: %n</numerusform>
            <numerusform>Увімкнено налаштувань: %n</numerusform>
            <numerusform>Увімкнено налаштувань: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>Виконано завдань: %@/%n</numerusform>
            <numerusform>Виконано завдань: %@/%n</numerusform>
            <numerusform>Виконано завдань: %@/%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>Проскановано контактів на цьому комп’ютері: %n</numerusform>
            <numerusform>Проскановано контактів на цьому комп’ютері: %n</numerusform>
            <numerusform>Проскановано контактів на цьому комп’ютері: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · записів: %n (%@)</numerusform>
            <numerusform>%@ · записів: %n (%@)</numerusform>
            <numerusform>%@ · записів: %n (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>Об’єднати контакти (%n) в один?</numerusform>
            <numerusform>Об’єднати контакти (%n) в один?</numerusform>
            <numerusform>Об’єднати контакти (%n) в один?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>Груп: %n · можна звільнити %@</numerusform>
            <numerusform>Груп: %n · можна звільнити %@</numerusform>
            <numerusform>Груп: %n · можна звільнити %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>Автовилучити %n осиротілу</numerusform>
            <numerusform>Автовилучити осиротілі (%n)</numerusform>
            <numerusform>Автовилучити осиротілі (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>%@ (елементів: %n) у вашій домашній теці</numerusform>
            <numerusform>%@ (елементів: %n) у вашій домашній теці</numerusform>
            <numerusform>%@ (елементів: %n) у вашій домашній теці</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>Аналіз фото й відео на цьому комп’ютері (%n)…</numerusform>
            <numerusform>Аналіз фото й відео на цьому комп’ютері (%n)…</numerusform>
            <numerusform>Аналіз фото й відео на цьому комп’ютері (%n)…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>Перемістити елементи до смітника (%n, %@)</numerusform>
            <numerusform>Перемістити елементи до смітника (%n, %@)</numerusform>
            <numerusform>Перемістити елементи до смітника (%n, %@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>Добірку завершено! Переглянуто фото: %n.</numerusform>
            <numerusform>Добірку завершено! Переглянуто фото: %n.</numerusform>
            <numerusform>Добірку завершено! Переглянуто фото: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>Переміщено до смітника елементів: %n.</numerusform>
            <numerusform>Переміщено до смітника елементів: %n.</numerusform>
            <numerusform>Переміщено до смітника елементів: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>Переміщено до смітника фото: %n.</numerusform>
            <numerusform>Переміщено до смітника фото: %n.</numerusform>
            <numerusform>Переміщено до смітника фото: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>Перемістити елементи до смітника (%n)?</numerusform>
            <numerusform>Перемістити елементи до смітника (%n)?</numerusform>
            <numerusform>Перемістити елементи до смітника (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>Перемістити фото до смітника (%n)?</numerusform>
            <numerusform>Перемістити фото до смітника (%n)?</numerusform>
            <numerusform>Перемістити фото до смітника (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>Фото, які ви змахнули ліворуч (%n, %@), буде переміщено з теки Зображення до смітника. Залишені фото нікуди не подінуться.</numerusform>
            <numerusform>Фото, які ви змахнули ліворуч (%n, %@), буде переміщено з теки Зображення до смітника. Залишені фото нікуди не подінуться.</numerusform>
            <numerusform>Фото, які ви змахнули ліворуч (%n, %@), буде переміщено з теки Зображення до смітника. Залишені фото нікуди не подінуться.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>Остаточно знищити елементи (%n)</numerusform>
            <numerusform>Остаточно знищити елементи (%n)</numerusform>
            <numerusform>Остаточно знищити елементи (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ з %n файлів</numerusform>
            <numerusform>%@ з %n файлів</numerusform>
            <numerusform>%@ з %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>Перезаписано й вилучено елементів: %n.</numerusform>
            <numerusform>Перезаписано й вилучено елементів: %n.</numerusform>
            <numerusform>Перезаписано й вилучено елементів: %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>Вибрано файлів: %n</numerusform>
            <numerusform>Вибрано файлів: %n</numerusform>
            <numerusform>Вибрано файлів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n запис</numerusform>
            <numerusform>Записів: %n</numerusform>
            <numerusform>Записів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n фрагмент</numerusform>
            <numerusform>Фрагментів: %n</numerusform>
            <numerusform>Фрагментів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>Символів: %n</numerusform>
            <numerusform>Символів: %n</numerusform>
            <numerusform>Символів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>Ядер: %n</numerusform>
            <numerusform>Ядер: %n</numerusform>
            <numerusform>Ядер: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>Порад: %n</numerusform>
            <numerusform>Порад: %n</numerusform>
            <numerusform>Порад: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>Відновлено програм: %n</numerusform>
            <numerusform>Відновлено програм: %n</numerusform>
            <numerusform>Відновлено програм: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>За такого темпу ви досягнете ліміту приблизно за %n день.</numerusform>
            <numerusform>За такого темпу ви досягнете ліміту приблизно за %n дн.</numerusform>
            <numerusform>За такого темпу ви досягнете ліміту приблизно за %n дн.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>До кінця періоду залишився %n день</numerusform>
            <numerusform>Днів до кінця періоду: %n</numerusform>
            <numerusform>Днів до кінця періоду: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>Стеження вимкнено</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>Пристрій зараз активний</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>Увімкнено • Стежить</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>Вилучити %n подію з журналу спрацювань?</numerusform>
            <numerusform>Вилучити всі %n події з журналу спрацювань?</numerusform>
            <numerusform>Вилучити всі %n подій з журналу спрацювань?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>Очистити журнал спрацювань?</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>Захист від крадіжки</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>Стежить, чи використовує будь-яка програма камеру й мікрофон, і попереджає вас, щойно одне з них увімкнеться.</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>Стеження за камерою й мікрофоном повністю вимкнено.</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>Вимкнути входи й заблокувати дзеркало (блокувати під час увімкнення)</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>Поки ввімкнено, вимикає всі входи в PulseAudio і блокує власну камеру Quorvel. Якщо інша програма вмикає камеру, це помічається й записується, але не забороняється: Linux не дає способу це заборонити.</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>ЖУРНАЛ СПРАЦЮВАНЬ</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>Активності камери чи мікрофона ще не записано.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Запуск камери…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Перевірити знову</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>Потрібен доступ до камери</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>Quorvel не може відкрити пристрій камери. Додайте свого користувача до групи &quot;video&quot; (потім вийдіть і ввійдіть знову) або скористайтеся сеансом, що надає камеру користувачу, який увійшов.</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>Камеру від’єднано</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>Під’єднайте камеру знову, потім перевірте ще раз.</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>Розблокувати й вимкнути</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>Камеру й мікрофон заблоковано</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>Захист камери й мікрофона блокує.</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>Входи мікрофона вимкнено в PulseAudio, а камеру Швидкого дзеркала заблоковано.</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>Виклик наведенням на верхній край</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>Наведення вказівника на середину верхнього краю екрана відкриває Швидке дзеркало.</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>Під значком у лотку</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Плавне вікно</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>Перетягувана панель</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>Закрити дзеркало (Esc / Ctrl+W)</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Повернути на 90°</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Віддзеркалити</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>Віддзеркалити по горизонталі</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>Режим вікна: %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>Збережено %@</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n процес</numerusform>
            <numerusform>%n процеси</numerusform>
            <numerusform>%n процесів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n з’єднання</numerusform>
            <numerusform>%n з’єднання</numerusform>
            <numerusform>%n з’єднань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>Вилучити %n результат перевірки швидкості?</numerusform>
            <numerusform>Вилучити результати перевірки швидкості (%n)?</numerusform>
            <numerusform>Вилучити результати перевірки швидкості (%n)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>Записів: %n</numerusform>
            <numerusform>Записів: %n</numerusform>
            <numerusform>Записів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n Вт</numerusform>
            <numerusform>%n Вт</numerusform>
            <numerusform>%n Вт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>Сеансів: %n</numerusform>
            <numerusform>Сеансів: %n</numerusform>
            <numerusform>Сеансів: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>Автозупинка нижче %@% заряду</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>Поки ЦП ≥ %@%</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>Відстежувані програми (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Вилучити %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>Циклів: %n · %@</numerusform>
            <numerusform>Циклів: %n · %@</numerusform>
            <numerusform>Циклів: %n · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>Активні блокувальники сну (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>%n змінене вами скорочення повернеться до типового.</numerusform>
            <numerusform>Змінені вами скорочення (%n) повернуться до типових.</numerusform>
            <numerusform>Змінені вами скорочення (%n) повернуться до типових.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>і ще тек: %n (див. «Показати подробиці»)</numerusform>
            <numerusform>і ще тек: %n (див. «Показати подробиці»)</numerusform>
            <numerusform>і ще тек: %n (див. «Показати подробиці»)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>Не під’єднано зовнішніх пристроїв USB-C / Thunderbolt (готових портів: %n)</numerusform>
            <numerusform>Не під’єднано зовнішніх пристроїв USB-C / Thunderbolt (готових портів: %n)</numerusform>
            <numerusform>Не під’єднано зовнішніх пристроїв USB-C / Thunderbolt (готових портів: %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>Файлів: %n · %@</numerusform>
            <numerusform>Файлів: %n · %@</numerusform>
            <numerusform>Файлів: %n · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>Елементів: %n · усього %@</numerusform>
            <numerusform>Елементів: %n · усього %@</numerusform>
            <numerusform>Елементів: %n · усього %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>Категорій: %n · вибрано %@</numerusform>
            <numerusform>Категорій: %n · вибрано %@</numerusform>
            <numerusform>Категорій: %n · вибрано %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n елемент</numerusform>
            <numerusform>Елементів: %n</numerusform>
            <numerusform>Елементів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>У смітнику %n елемент (%@). Його буде остаточно вилучено без можливості відновлення.</numerusform>
            <numerusform>У смітнику елементів: %n (%@). Їх буде остаточно вилучено без можливості відновлення.</numerusform>
            <numerusform>У смітнику елементів: %n (%@). Їх буде остаточно вилучено без можливості відновлення.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>Не вдалося вилучити зі смітника %n елемент</numerusform>
            <numerusform>Не вдалося вилучити зі смітника елементів: %n</numerusform>
            <numerusform>Не вдалося вилучити зі смітника елементів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%@ тримається вище %@% ЦП (усіх процесорів) уже %n хв.</numerusform>
            <numerusform>%@ тримається вище %@% ЦП (усіх процесорів) уже %n хв.</numerusform>
            <numerusform>%@ тримається вище %@% ЦП (усіх процесорів) уже %n хв.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n залишковий елемент</numerusform>
            <numerusform>%n залишкові елементи</numerusform>
            <numerusform>%n залишкових елементів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@: не завершено за %n с.</numerusform>
            <numerusform>%@: не завершено за %n с.</numerusform>
            <numerusform>%@: не завершено за %n с.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@ (елементів: %n) залишаються у вашій домашній теці. Відкрийте очищення Quorvel, щоб вилучити їх.</numerusform>
            <numerusform>%@ (елементів: %n) залишаються у вашій домашній теці. Відкрийте очищення Quorvel, щоб вилучити їх.</numerusform>
            <numerusform>%@ (елементів: %n) залишаються у вашій домашній теці. Відкрийте очищення Quorvel, щоб вилучити їх.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ Б</numerusform>
            <numerusform>%@ Б</numerusform>
            <numerusform>%@ Б</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n дн. тому</numerusform>
            <numerusform>%n дн. тому</numerusform>
            <numerusform>%n дн. тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>через %n дн.</numerusform>
            <numerusform>через %n дн.</numerusform>
            <numerusform>через %n дн.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>Розмір оновлення — %@ Б, а оголошено %n Б.</numerusform>
            <numerusform>Розмір оновлення — %@ Б, а оголошено %n Б.</numerusform>
            <numerusform>Розмір оновлення — %@ Б, а оголошено %n Б.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Скопійовано до буфера обміну комп’ютера (символів: %n)</numerusform>
            <numerusform>Скопійовано до буфера обміну комп’ютера (символів: %n)</numerusform>
            <numerusform>Скопійовано до буфера обміну комп’ютера (символів: %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Буфер обміну комп’ютера синхронізовано (символів: %n)</numerusform>
            <numerusform>Буфер обміну комп’ютера синхронізовано (символів: %n)</numerusform>
            <numerusform>Буфер обміну комп’ютера синхронізовано (символів: %n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>Під’єднано пристроїв: %n</numerusform>
            <numerusform>Під’єднано пристроїв: %n</numerusform>
            <numerusform>Під’єднано пристроїв: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>Активних ядер: %n</numerusform>
            <numerusform>Активних ядер: %n</numerusform>
            <numerusform>Активних ядер: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>Циклів: %n</numerusform>
            <numerusform>Циклів: %n</numerusform>
            <numerusform>Циклів: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n дн.</numerusform>
            <numerusform>%n дн.</numerusform>
            <numerusform>%n дн.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>~%n дн.</numerusform>
            <numerusform>~%n дн.</numerusform>
            <numerusform>~%n дн.</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>Під’єднано через USB</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>Bluetooth LE наживо</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>Bluetooth під’єднано</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>Система прохолодна й оптимальна</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>Система стабільна. Високої температури чи тиску на пам’ять не виявлено.</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>Температура ЦП у нормі, фонові завдання працюють без збоїв.</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>Система стабільна</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>Система стабільна. Високого навантаження ЦП чи тиску на пам’ять не виявлено.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>Температура ЦП: цей комп’ютер її не повідомляє. Фонові завдання працюють без збоїв.</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>Призупинені програми</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>Заощаджує цикли ЦП і заряд. Відновіть будь-коли одним клацанням.</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>Програма не відповідає</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>Триває індексування файлів</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>Звично після оновлень системи чи великих передавань файлів; може тимчасово сповільнити систему.</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>Синхронізування файлів зайняте / застрягло</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>Застрягла черга вивантаження може виснажувати батарею й нагрівати комп’ютер. Перезапуск клієнта синхронізування безпечно розчищає чергу.</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>Високі температура й навантаження ЦП</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>Високе навантаження ЦП</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>Призупинення або завершення цього процесу одразу охолодить комп’ютер.</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>Призупинення або завершення цього процесу звільнить процесор для іншої роботи.</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>Тривале велике навантаження сповільнює іншу роботу й витрачає енергію.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>Температура ЦП: цей комп’ютер її не повідомляє. Тривале велике навантаження сповільнює іншу роботу й витрачає енергію.</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>Високий тиск на пам’ять</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>Швидке розряджання батареї</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>Призупиніть або завершіть цю програму, щоб батарея прослужила довше.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Налаштувати</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>Усі під’єднані пристрої</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>Синхронізування й виявлення</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>Натисніть комбінацію клавіш…</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>Місце на диску й контроль квоти</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt і живлення</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>Зовнішні накопичувачі</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>NVMe SSD: S.M.A.R.T. і ЗНОС</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>ЗРАЗОК КОЛЬОРУ · ЗАКРІПЛЕНО</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>Стискання… %@%</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Обробка…</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>Очікування діалогу спільного доступу до екрана…</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>Залишки видалених програм</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Лише значок</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>Згорнути додаткові значки</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>Заряд усіх пристроїв</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>Вимкнути або ввімкнути звук перегляду</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Гучність:</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>Системний звук і мікрофон записано з початковою динамікою, без приглушення чи придушення.</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>Студійний звук (100% оригінал)</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>його кадри неможливо декодувати на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>Читання тексту тривало довше за %n секунду й було зупинене.</numerusform>
            <numerusform>Читання тексту тривало довше за %n секунди й було зупинене.</numerusform>
            <numerusform>Читання тексту тривало довше за %n секунд і було зупинене.</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>Кеші користувача</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Контейнери Podman</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Дані програм Flatpak</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>З цим кодом спарювання в теці синхронізації нічого не відкривається: він належить іншому обліковому запису, ніж комп’ютери, що туди записують. Цей комп’ютер зберігає свій ключ.</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>Не вдається запуститися: у теку виконання %@ не можна записати жодного файлу (%@).</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>Файл блокування %@ не вказує на жоден процес і не може бути вилучений.</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>Зупинено до завершення: очищено %@ непотрібних файлів і кешу.</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>Ключ облікового запису на цьому комп’ютері пошкоджено. Приєднайтеся до облікового запису знову з іншого комп’ютера або створіть новий ключ.</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ — символічне посилання, за яким Quorvel у теці синхронізації не переходить.</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ належить іншому користувачеві.</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ зникла, і створити її знову не вдається.</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>Не вдається відкрити %@.</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Там, де має бути файл Quorvel %@, стоїть символічне посилання або тека; вміст цього файлу не поширюється.</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>Quorvel не вдалося записати %@.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>Partly working</source>
        <translation>Частково</translation>
    </message>
    <message>
        <source>Sync is working.</source>
        <translation>Синхронізація працює.</translation>
    </message>
    <message>
        <source>Sync works in part. %@</source>
        <translation>Синхронізація працює частково. %@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>Синхронізацію вимкнено. %@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>У теці синхронізації ще немає пропозиції для цього коду спарювання: чекаємо до хвилини, поки надійде пропозиція іншого комп’ютера…</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>Введіть цей код на іншому комп’ютері протягом 10 хвилин (quorvel --join-account - або «Приєднатися до іншого комп’ютера…» в Налаштування, Віддалене керування й синхронізація). Він спрацьовує один раз; ця команда чекає, доки якийсь комп’ютер приєднається з ним.</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>Комп’ютер приєднався до облікового запису за цим кодом. Код більше не діє.</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>Термін дії коду спарювання минув, а його так і не використали; він більше не діє.</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>Код спарювання відкликано, і він більше не діє.</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>Одноразовий код, який потрібно ввести на іншому комп’ютері протягом 10 хвилин, щоб приєднати його до цього облікового запису.</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>Введіть його на іншому комп’ютері протягом 10 хвилин. Він спрацьовує один раз.</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>Шукаємо пропозицію іншого комп’ютера в теці синхронізації…</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>Термін дії цього коду спарювання минув: код діє 10 хвилин. Покажіть новий на іншому комп’ютері.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>Теку синхронізації %@ не можна використати: її не вдається створити чи записати в неї. Виберіть іншу теку (Налаштування, Віддалене керування й синхронізація) і покажіть код знову.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>Теку синхронізації %@ не можна використати: її не вдається створити чи записати в неї. Виберіть іншу теку (Налаштування, Віддалене керування й синхронізація) і приєднайтеся знову. Цей комп’ютер зберігає свій ключ.</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>Жодна пропозиція приєднання в теці синхронізації не відкривається з цим кодом спарювання. Код діє один раз і 10 хвилин: покажіть новий на іншому комп’ютері та перевірте, чи обидва комп’ютери використовують ту саму теку синхронізації.</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>Цей код спарювання вже використано: код спрацьовує один раз. Покажіть новий на іншому комп’ютері.</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>Не вдалося позначити код спарювання як використаний у теці синхронізації, тому цей комп’ютер не приєднався. Цей комп’ютер зберігає свій ключ.</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>Встановіть %@, щоб читати текст на зображеннях.</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>Встановіть %@, щоб читати коди на зображеннях.</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>Встановіть %@, щоб зберігати зображення у форматі HEIC, AVIF, WebP або JPEG.</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>Встановіть %@, щоб записувати екран.</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>Встановіть %@, щоб відкривати, обрізати й зберігати записи.</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>Встановіть %@, щоб відтворювати записи в редакторі.</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>Встановіть %@, щоб стискати й перетворювати відео.</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>Встановіть %@, щоб переглядати ваші фото й відео.</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>Встановіть %@, щоб бачити телефони й планшети, під’єднані через USB.</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>Встановіть %@, щоб упорядкувати ваші контакти.</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>Пакунок %@ не встановлено.</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>Цей екран не вдається записати</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>Зберегти зміни?</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>Якщо закрити Студію, їх буде відкинуто.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>Екран %@ не вдається записати: віконна система не називає жодного дисплея для запису.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>Екран %@ не вдається записати: жоден дисплей, який називає віконна система, не має його назви або його розташування й розміру (вона називає %@).</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>На цьому комп’ютері не запущено звуковий сервер.</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>Мікрофон не вдається записати: %@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>Системний звук не вдається записати: %@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>Мікрофон не вдається записати: мікрофон не під’єднано.</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>Не вдається отримати список дисплеїв: %@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>Запис відновлено</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>Quorvel завершився під час запису. Записане збережено як %@.</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>Quorvel закрився під час запису. Запис збережено як %@.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Значки стільниці приховано</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>Нейтральні темні шпалери активні</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>Сповіщення призупинено</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>Програми зв’язку приховано</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>На цій стільниці нічого не вдалося змінити для презентації.</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>Linux добре керує пам’яттю сам — це здебільшого вивантажує з пам’яті кешовані файли й змінює число, яке показують системні монітори, а не реальну продуктивність.</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>Очищення пам’яті завершено</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>Не вдалося прочитати доступну пам’ять до й після очищення, тож невідомо, скільки його звільнено.</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>Очищення пам’яті завершено; скільки звільнено, виміряти не вдалося</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>Доступна пам’ять: %@ до, %@ після (на %@ більше).</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>Звільнено %@: зараз доступно %@ пам’яті</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>Пам’ять не звільнено</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>Доступна пам’ять: %@ до, %@ після. Очищення не дало системі більше місця.</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>Пам’ять не звільнено: доступно %@</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>Формат файлів знімків екрана</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>Формат, у якому Quorvel зберігає свої знімки екрана.</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>Перезапустити синхронізацію</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустити зараз</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>%@ перезапущено</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ не працює як служба користувача</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>Не вдалося перезапустити %@</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Показувати приховані файли</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>Показує файли, що починаються з крапки, у кожному вікні файлового менеджера та діалозі вибору файлів.</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>Повний шлях у рядку адреси</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>Показує повний шлях поточної теки текстом у рядку адреси файлового менеджера.</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>Прибрати затримку автоприховування</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>Док з&apos;являється одразу, щойно вказівник торкається краю екрана.</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>Пришвидшити анімацію дока</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>Скорочує анімацію показу й приховування дока з 0,2 с до жвавих 0,1 с.</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>Вимкнути рамки вікон</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>Прибирає рамку вікна та її тінь зі знімків вікон у «Знімку екрана» GNOME.</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>У цьому середовищі немає жодного з параметрів, які змінюють ці налаштування: вони належать GNOME та середовищам на його основі.</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice (низький пріоритет)</translation>
    </message>
    <message>
        <source>I/O Wait</source>
        <translation>Очікування вводу-виводу</translation>
    </message>
    <message>
        <source>%@ GiB</source>
        <translation>%@ ГіБ</translation>
    </message>
    <message>
        <source>Public Network Stealth Shield</source>
        <translation>Невидимий щит для публічних мереж</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>ВИКОРИСТАННЯ ЗА МЕРЕЖАМИ</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@: щонайменше %@, зупинено після %@ елементів</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>Джерело живлення не повідомляється</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>Зупинено після %@ елементів у теці: більші файли можуть бути пропущені</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>Стан акумулятора й сповіщення про заряд 80%</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>Процесор, пам’ять, диск і мережа наживо без жодного навантаження у фоні.</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>Зупинено після %@ елементів у теці: інші дублікати можуть бути пропущені</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>%@% усіх процесорів</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>Зараз призупинено програм: %@.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>«%@» не відповідає.</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>Займає %@ пам’яті.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>«%@» індексує файли у фоні (%@).</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>«%@» використовує %@ для синхронізації файлів.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@ з %@ процесами використовує %@ і нагріває процесор до %@ °C.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@ (%@) розкручує вентилятори й нагріває процесор до %@ °C.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@ з %@ процесами використовує %@ і доводить температуру процесора до критичного рівня.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@ (%@) розкручує вентилятори й доводить температуру процесора до критичного рівня.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@ з %@ процесами використовує %@ і доводить температуру процесора до високого рівня.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@ (%@) розкручує вентилятори й доводить температуру процесора до високого рівня.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@ з %@ процесами використовує %@.</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ використовує %@.</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>Процесор завантажено на %@% на всіх ядрах.</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ споживає %@ ОЗП і створює тиск на пам’ять.</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@ з %@ вкладками/процесами використовує %@ ОЗП.</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@ з %@ підпроцесами використовує %@ ОЗП.</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>Коли ОЗП заповнюється, %@ переносить дані на диск, і система відповідає повільніше.</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ споживає багато енергії від акумулятора.</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>Налаштувати тариф…</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>Цей комп’ютер не має мобільного широкосмугового доступу</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>Жоден тариф не відстежується, доки ви його не задасте. Якщо ви роздаєте з’єднання телефону чи користуєтеся іншим лімітованим з’єднанням, можна задати його тариф вручну.</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>Рівень заряду через Bluetooth</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>Відкриті вікна й трей уже змінилися; віджети стільниці зміняться під час наступного запуску.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Результати пошуку</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Показати подробиці</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Сховати подробиці</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>Не вдалося запустити програму запису відео: %@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>Програма запису відео завершилася, перш ніж створила відео.</translation>
    </message>
</context>
</TS>
