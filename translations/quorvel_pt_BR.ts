<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Quorvel</name>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Saved to %@</source>
        <translation>Salvo em %@</translation>
    </message>
    <message>
        <source>Could Not Show the Screenshot</source>
        <translation>Não foi possível mostrar a captura de tela</translation>
    </message>
    <message>
        <source>The folder %@ cannot be written to.</source>
        <translation>Não é possível gravar na pasta %@.</translation>
    </message>
    <message>
        <source>%@ could not be read as a picture.</source>
        <translation>Não foi possível ler %@ como imagem.</translation>
    </message>
    <message>
        <source>Pinned to Screen</source>
        <translation>Fixada na tela</translation>
    </message>
    <message>
        <source>Active floating reference window (F3 / Super+Alt+T)</source>
        <translation>Janela flutuante de referência ativa (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Always-on-top floating reference</source>
        <translation>Referência flutuante sempre visível</translation>
    </message>
    <message>
        <source>Pinning Failed</source>
        <translation>Falha ao fixar</translation>
    </message>
    <message>
        <source>%@ is not a movie this computer reads</source>
        <translation>%@ não é um vídeo que este computador consiga ler</translation>
    </message>
    <message>
        <source>The folder %@ cannot be made.</source>
        <translation>Não é possível criar a pasta %@.</translation>
    </message>
    <message>
        <source>Choose files or folders to permanently destroy. This bypasses Trash and cannot be undone.</source>
        <translation>Escolha arquivos ou pastas para destruir permanentemente. Isso não passa pela Lixeira e não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Select for Shredding</source>
        <translation>Selecionar para triturar</translation>
    </message>
    <message>
        <source>Choose where Quorvel saves screenshots.</source>
        <translation>Escolha onde o Quorvel salva as capturas de tela.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save To</source>
        <translation>Salvar em</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Matar</translation>
    </message>
    <message>
        <source>Unsaved work in that program may be lost.</source>
        <translation>O trabalho não salvo nesse programa pode ser perdido.</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Armed</source>
        <translation>Proteção de câmera e microfone ativada</translation>
    </message>
    <message>
        <source>Watching for camera/mic activation</source>
        <translation>Vigiando a ativação da câmera/microfone</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard Disarmed</source>
        <translation>Proteção de câmera e microfone desativada</translation>
    </message>
    <message>
        <source>Monitoring stopped</source>
        <translation>Monitoramento interrompido</translation>
    </message>
    <message>
        <source>Another copy of Quorvel is running and did not quit: %@</source>
        <translation>Outra cópia do Quorvel está em execução e não foi encerrada: %@</translation>
    </message>
    <message>
        <source>process %@ holds the lock without saying which process it is</source>
        <translation>o processo %@ mantém a trava sem dizer qual processo é</translation>
    </message>
    <message>
        <source>process %@ holds the lock but is not a copy of this program run by this user</source>
        <translation>o processo %@ mantém a trava, mas não é uma cópia deste programa executada por este usuário</translation>
    </message>
    <message>
        <source>process %@ could not be ended</source>
        <translation>não foi possível encerrar o processo %@</translation>
    </message>
    <message>
        <source>process %@ did not end</source>
        <translation>o processo %@ não foi encerrado</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray &amp; Deep Reclaimer</source>
        <translation>Raio X e recuperação profunda de dados do sistema (outros)</translation>
    </message>
    <message>
        <source>Disk Map</source>
        <translation>Mapa do disco</translation>
    </message>
    <message>
        <source>Largest Files on Disk</source>
        <translation>Maiores arquivos no disco</translation>
    </message>
    <message>
        <source>Could not lock screen</source>
        <translation>Não foi possível bloquear a tela</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session</source>
        <translation>O bloqueio do teclado não está disponível nesta sessão</translation>
    </message>
    <message>
        <source>BLUETOOTH BATTERIES</source>
        <translation>BATERIAS BLUETOOTH</translation>
    </message>
    <message>
        <source>%@%</source>
        <translation>%@%</translation>
    </message>
    <message>
        <source>No paired Bluetooth devices report a battery level</source>
        <translation>Nenhum dispositivo Bluetooth pareado informa o nível de bateria</translation>
    </message>
    <message>
        <source>QR Code / Barcode Detected</source>
        <translation>Código QR / código de barras detectado</translation>
    </message>
    <message>
        <source>Symbology: %@

Payload:
%@</source>
        <translation>Simbologia: %@

Conteúdo:
%@</translation>
    </message>
    <message>
        <source>Copy Payload</source>
        <translation>Copiar conteúdo</translation>
    </message>
    <message>
        <source>Open in Browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Canvas &amp; Background Framing</source>
        <translation>Tela e moldura de fundo</translation>
    </message>
    <message>
        <source>Gradient Preset</source>
        <translation>Gradiente predefinido</translation>
    </message>
    <message>
        <source>Padding</source>
        <translation>Margem interna</translation>
    </message>
    <message>
        <source>Corner Radius</source>
        <translation>Raio dos cantos</translation>
    </message>
    <message>
        <source>Studio Drop Shadow</source>
        <translation>Sombra projetada de estúdio</translation>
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
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Apply to Pin</source>
        <translation>Aplicar à imagem fixada</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Fixar na tela</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>%lld × %lld px</source>
        <translation>%lld × %lld px</translation>
    </message>
    <message>
        <source>Saved as %@</source>
        <translation>Salvo como %@</translation>
    </message>
    <message>
        <source>Apply your annotations directly to the active pinned screenshot (Ctrl+Return)</source>
        <translation>Aplicar suas anotações diretamente à captura fixada ativa (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Pin floating window (Ctrl+T)</source>
        <translation>Fixar janela flutuante (Ctrl+T)</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard (Ctrl+C)</source>
        <translation>Copiar imagem para a área de transferência (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save (Ctrl+S)</source>
        <translation>Salvar (Ctrl+S)</translation>
    </message>
    <message>
        <source>Fill Shape</source>
        <translation>Preencher forma</translation>
    </message>
    <message>
        <source>Click to copy HEX</source>
        <translation>Clique para copiar o HEX</translation>
    </message>
    <message>
        <source>Next Step: %lld</source>
        <translation>Próxima etapa: %lld</translation>
    </message>
    <message>
        <source>Drag to move note on canvas</source>
        <translation>Arraste para mover a nota na tela</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Editar texto da nota</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Diminuir fonte</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar fonte</translation>
    </message>
    <message>
        <source>Duplicate Note</source>
        <translation>Duplicar nota</translation>
    </message>
    <message>
        <source>Delete Note (Delete)</source>
        <translation>Excluir nota (Delete)</translation>
    </message>
    <message>
        <source>Type annotation text…</source>
        <translation>Digite o texto da anotação…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Modify Note</source>
        <translation>Modificar nota</translation>
    </message>
    <message>
        <source>Add Note at Location</source>
        <translation>Adicionar nota neste local</translation>
    </message>
    <message>
        <source>Save (↵)</source>
        <translation>Salvar (↵)</translation>
    </message>
    <message>
        <source>Add Note (↵)</source>
        <translation>Adicionar nota (↵)</translation>
    </message>
    <message>
        <source>Select / Move</source>
        <translation>Selecionar / mover</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Retângulo arredondado</translation>
    </message>
    <message>
        <source>Ellipse / Circle</source>
        <translation>Elipse / círculo</translation>
    </message>
    <message>
        <source>Vector Arrow</source>
        <translation>Seta vetorial</translation>
    </message>
    <message>
        <source>Straight Line</source>
        <translation>Linha reta</translation>
    </message>
    <message>
        <source>Smooth Ink Pen</source>
        <translation>Caneta de tinta suave</translation>
    </message>
    <message>
        <source>Translucent Highlighter</source>
        <translation>Marca-texto translúcido</translation>
    </message>
    <message>
        <source>Step Counter Number (1, 2, 3...)</source>
        <translation>Número de etapa (1, 2, 3...)</translation>
    </message>
    <message>
        <source>Text Note / Callout</source>
        <translation>Nota de texto / balão</translation>
    </message>
    <message>
        <source>Gaussian Blur Box</source>
        <translation>Caixa de desfoque gaussiano</translation>
    </message>
    <message>
        <source>Mosaic Pixelate Box</source>
        <translation>Caixa de pixelização em mosaico</translation>
    </message>
    <message>
        <source>Circular Zoom Loupe</source>
        <translation>Lupa circular</translation>
    </message>
    <message>
        <source>2D Pixel Distance Ruler</source>
        <translation>Régua de distância em pixels 2D</translation>
    </message>
    <message>
        <source>Color Sampler Eyedropper</source>
        <translation>Conta-gotas de cores</translation>
    </message>
    <message>
        <source>1-Click AI Auto-Redact Sensitive Data</source>
        <translation>Ocultar dados sensíveis com IA em 1 clique</translation>
    </message>
    <message>
        <source>1-Click OCR Text Extraction</source>
        <translation>Extrair texto (OCR) em 1 clique</translation>
    </message>
    <message>
        <source>Scan QR Code / Barcode</source>
        <translation>Ler código QR / de barras</translation>
    </message>
    <message>
        <source>Beautify Canvas &amp; Background Framing</source>
        <translation>Embelezar tela e moldura de fundo</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (Ctrl+R)</source>
        <translation>Girar 90° no sentido horário (Ctrl+R)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Refazer (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Clear All Annotations</source>
        <translation>Limpar todas as anotações</translation>
    </message>
    <message>
        <source>Colours cannot be picked from the screen here</source>
        <translation>Não é possível capturar cores da tela aqui</translation>
    </message>
    <message>
        <source>CODE SNIPPET</source>
        <translation>TRECHO DE CÓDIGO</translation>
    </message>
    <message>
        <source>MARKDOWN NOTE</source>
        <translation>NOTA MARKDOWN</translation>
    </message>
    <message>
        <source>CLIPBOARD TEXT</source>
        <translation>TEXTO DA ÁREA DE TRANSFERÊNCIA</translation>
    </message>
    <message>
        <source>Shrink to 25%</source>
        <translation>Reduzir para 25%</translation>
    </message>
    <message>
        <source>Shrink to 50%</source>
        <translation>Reduzir para 50%</translation>
    </message>
    <message>
        <source>Shrink to 75%</source>
        <translation>Reduzir para 75%</translation>
    </message>
    <message>
        <source>Original Size (100%)</source>
        <translation>Tamanho original (100%)</translation>
    </message>
    <message>
        <source>Enlarge to 125%</source>
        <translation>Ampliar para 125%</translation>
    </message>
    <message>
        <source>Enlarge to 150%</source>
        <translation>Ampliar para 150%</translation>
    </message>
    <message>
        <source>Enlarge to 200%</source>
        <translation>Ampliar para 200%</translation>
    </message>
    <message>
        <source>Enlarge to 300%</source>
        <translation>Ampliar para 300%</translation>
    </message>
    <message>
        <source>Enlarge to 500%</source>
        <translation>Ampliar para 500%</translation>
    </message>
    <message>
        <source>Solid (100%) [Key 0]</source>
        <translation>Sólido (100%) [Tecla 0]</translation>
    </message>
    <message>
        <source>80% [Key 8]</source>
        <translation>80% [Tecla 8]</translation>
    </message>
    <message>
        <source>60% [Key 6]</source>
        <translation>60% [Tecla 6]</translation>
    </message>
    <message>
        <source>40% [Key 4]</source>
        <translation>40% [Tecla 4]</translation>
    </message>
    <message>
        <source>20% [Key 2]</source>
        <translation>20% [Tecla 2]</translation>
    </message>
    <message>
        <source>Close Pin (Double-Click / Esc)</source>
        <translation>Fechar imagem fixada (clique duplo / Esc)</translation>
    </message>
    <message>
        <source>Edit / Annotate in Studio (Space / Ctrl+E)</source>
        <translation>Editar / anotar no estúdio (Espaço / Ctrl+E)</translation>
    </message>
    <message>
        <source>Expand to Full Size</source>
        <translation>Expandir ao tamanho total</translation>
    </message>
    <message>
        <source>Collapse to Pill (C)</source>
        <translation>Recolher em pílula (C)</translation>
    </message>
    <message>
        <source>Scale Preset</source>
        <translation>Escala predefinida</translation>
    </message>
    <message>
        <source>Opacity Preset</source>
        <translation>Opacidade predefinida</translation>
    </message>
    <message>
        <source>Rotate 90° Clockwise (R)</source>
        <translation>Girar 90° no sentido horário (R)</translation>
    </message>
    <message>
        <source>Rotate 90° Counter-Clockwise (Shift+R)</source>
        <translation>Girar 90° no sentido anti-horário (Shift+R)</translation>
    </message>
    <message>
        <source>Flip Horizontal (H)</source>
        <translation>Espelhar na horizontal (H)</translation>
    </message>
    <message>
        <source>Flip Vertical (V)</source>
        <translation>Espelhar na vertical (V)</translation>
    </message>
    <message>
        <source>Reset Transforms</source>
        <translation>Redefinir transformações</translation>
    </message>
    <message>
        <source>Extract Text (OCR)</source>
        <translation>Extrair texto (OCR)</translation>
    </message>
    <message>
        <source>Copy Image (Ctrl+C)</source>
        <translation>Copiar imagem (Ctrl+C)</translation>
    </message>
    <message>
        <source>Disable Click-Through</source>
        <translation>Desativar clique através</translation>
    </message>
    <message>
        <source>Enable Click-Through (Hold Alt)</source>
        <translation>Ativar clique através (segure Alt)</translation>
    </message>
    <message>
        <source>Close All Pins</source>
        <translation>Fechar todas as imagens fixadas</translation>
    </message>
    <message>
        <source>Close All Pins?</source>
        <translation>Fechar todas as imagens fixadas?</translation>
    </message>
    <message>
        <source>A pinned picture is not kept anywhere once its pin closes.</source>
        <translation>Uma imagem fixada não é guardada em lugar nenhum depois de fechada.</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Fechar todas</translation>
    </message>
    <message>
        <source>Keep Them</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Pins cannot let clicks through here.</source>
        <translation>Aqui as imagens fixadas não podem deixar os cliques passarem.</translation>
    </message>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Captura fixada</translation>
    </message>
    <message>
        <source>Pinned (%lld×%lld)</source>
        <translation>Fixada (%lld×%lld)</translation>
    </message>
    <message>
        <source>Shrink pin (Zoom out)</source>
        <translation>Reduzir imagem (afastar)</translation>
    </message>
    <message>
        <source>Enlarge pin (Zoom in)</source>
        <translation>Ampliar imagem (aproximar)</translation>
    </message>
    <message>
        <source>Reset to 100% original size</source>
        <translation>Voltar ao tamanho original de 100%</translation>
    </message>
    <message>
        <source>Opacity &amp; Translucency (%lld%)</source>
        <translation>Opacidade e translucidez (%lld%)</translation>
    </message>
    <message>
        <source>Click-Through ON (Hold Alt to interact)</source>
        <translation>Clique através ATIVADO (segure Alt para interagir)</translation>
    </message>
    <message>
        <source>Toggle Click-Through</source>
        <translation>Alternar clique através</translation>
    </message>
    <message>
        <source>Close Pin (Esc / Double-Click)</source>
        <translation>Fechar imagem fixada (Esc / clique duplo)</translation>
    </message>
    <message>
        <source>Expand Pin</source>
        <translation>Expandir imagem</translation>
    </message>
    <message>
        <source>Close Pin</source>
        <translation>Fechar imagem</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Zoom: %lld%</source>
        <translation>Zoom: %lld%</translation>
    </message>
    <message>
        <source>Size: %lld%</source>
        <translation>Tamanho: %lld%</translation>
    </message>
    <message>
        <source>Opacity: %lld%</source>
        <translation>Opacidade: %lld%</translation>
    </message>
    <message>
        <source>Transforms Reset</source>
        <translation>Transformações redefinidas</translation>
    </message>
    <message>
        <source>Click-Through ON · Hold Alt to interact</source>
        <translation>Clique através ATIVADO · Segure Alt para interagir</translation>
    </message>
    <message>
        <source>Click-Through OFF</source>
        <translation>Clique através DESATIVADO</translation>
    </message>
    <message>
        <source>Pin Updated!</source>
        <translation>Imagem fixada atualizada!</translation>
    </message>
    <message>
        <source>Image copied!</source>
        <translation>Imagem copiada!</translation>
    </message>
    <message>
        <source>Could not process image</source>
        <translation>Não foi possível processar a imagem</translation>
    </message>
    <message>
        <source>Copied OCR text!</source>
        <translation>Texto do OCR copiado!</translation>
    </message>
    <message>
        <source>No text found</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>Quorvel — Edit Pinned Screenshot</source>
        <translation>Quorvel — Editar captura fixada</translation>
    </message>
    <message>
        <source>%lld%</source>
        <translation>%lld%</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Recording Not Moved</source>
        <translation>Gravação não movida</translation>
    </message>
    <message>
        <source>It stays in %@ until you log out: %@</source>
        <translation>Ela fica em %@ até você encerrar a sessão: %@</translation>
    </message>
    <message>
        <source>no folder to save it in</source>
        <translation>nenhuma pasta para salvá-la</translation>
    </message>
    <message>
        <source>Recording compressed</source>
        <translation>Gravação compactada</translation>
    </message>
    <message>
        <source>Recording Saved</source>
        <translation>Gravação salva</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Drag to select the recording area</source>
        <translation>Arraste para selecionar a área de gravação</translation>
    </message>
    <message>
        <source>Press Esc to cancel</source>
        <translation>Pressione Esc para cancelar</translation>
    </message>
    <message>
        <source>Loading Recording Preview…</source>
        <translation>Carregando a prévia da gravação…</translation>
    </message>
    <message>
        <source>Trim:</source>
        <translation>Cortar:</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show the recording in the file manager</source>
        <translation>Mostrar a gravação no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Export as GIF</source>
        <translation>Exportar como GIF</translation>
    </message>
    <message>
        <source>Save Video (MP4)…</source>
        <translation>Salvar vídeo (MP4)…</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>Could not load video: %@</source>
        <translation>Não foi possível carregar o vídeo: %@</translation>
    </message>
    <message>
        <source>Recording file is too short or contains no video frames.</source>
        <translation>O arquivo de gravação é curto demais ou não contém quadros de vídeo.</translation>
    </message>
    <message>
        <source>with sound</source>
        <translation>com som</translation>
    </message>
    <message>
        <source>Start: %@</source>
        <translation>Início: %@</translation>
    </message>
    <message>
        <source>End: %@</source>
        <translation>Fim: %@</translation>
    </message>
    <message>
        <source>Copied to Clipboard! 📋</source>
        <translation>Copiado para a área de transferência! 📋</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Mover “%@” para a Lixeira?</translation>
    </message>
    <message>
        <source>You can put it back from the Trash.</source>
        <translation>Você pode restaurá-lo a partir da Lixeira.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>%@ could not be moved to the Trash: %@</source>
        <translation>Não foi possível mover %@ para a Lixeira: %@</translation>
    </message>
    <message>
        <source>Choose another name: that is the recording itself.</source>
        <translation>Escolha outro nome: esse é o próprio arquivo da gravação.</translation>
    </message>
    <message>
        <source>Exporting Recording… %@%</source>
        <translation>Exportando a gravação… %@%</translation>
    </message>
    <message>
        <source>Saved %@ &amp; revealed it in its folder! 📂</source>
        <translation>%@ salvo e mostrado na pasta! 📂</translation>
    </message>
    <message>
        <source>Could not export the trimmed range</source>
        <translation>Não foi possível exportar o trecho cortado</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>Quorvel — Screen &amp; Audio Recording Editor</source>
        <translation>Quorvel — Editor de gravações de tela e áudio</translation>
    </message>
    <message>
        <source>Microphone: %@</source>
        <translation>Microfone: %@</translation>
    </message>
    <message>
        <source>Stop &amp; Open in Editor</source>
        <translation>Parar e abrir no editor</translation>
    </message>
    <message>
        <source>Resume Recording</source>
        <translation>Retomar gravação</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>Pausar gravação</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Could not read image pixels</source>
        <translation>Não foi possível ler os pixels da imagem</translation>
    </message>
    <message>
        <source>Rotation failed</source>
        <translation>Falha ao girar</translation>
    </message>
    <message>
        <source>Rotated 90° Clockwise</source>
        <translation>Girada 90° no sentido horário</translation>
    </message>
    <message>
        <source>Sampled &amp; Copied %@</source>
        <translation>Cor %@ capturada e copiada</translation>
    </message>
    <message>
        <source>Copied %@!</source>
        <translation>%@ copiado!</translation>
    </message>
    <message>
        <source>Note deleted</source>
        <translation>Nota excluída</translation>
    </message>
    <message>
        <source>Note updated</source>
        <translation>Nota atualizada</translation>
    </message>
    <message>
        <source>Copied to clipboard!</source>
        <translation>Copiado para a área de transferência!</translation>
    </message>
    <message>
        <source>Discard Your Edits?</source>
        <translation>Descartar suas edições?</translation>
    </message>
    <message>
        <source>The edits to “%@” are not saved.</source>
        <translation>As edições de “%@” não estão salvas.</translation>
    </message>
    <message>
        <source>Opening the new picture discards them.</source>
        <translation>Abrir a nova imagem as descarta.</translation>
    </message>
    <message>
        <source>Discard Edits</source>
        <translation>Descartar edições</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuar editando</translation>
    </message>
    <message>
        <source>Quorvel — Screenshot Studio</source>
        <translation>Quorvel — Estúdio de capturas de tela</translation>
    </message>
    <message>
        <source>the pinned picture</source>
        <translation>a imagem fixada</translation>
    </message>
    <message>
        <source>Reading text…</source>
        <translation>Lendo o texto…</translation>
    </message>
    <message>
        <source>Replace the Screenshot?</source>
        <translation>Substituir a captura de tela?</translation>
    </message>
    <message>
        <source>Replace “%@” with the edited picture?</source>
        <translation>Substituir “%@” pela imagem editada?</translation>
    </message>
    <message>
        <source>The picture as it was cannot be brought back. Later saves of this editing replace it without asking.</source>
        <translation>A imagem original não poderá ser recuperada. Os próximos salvamentos desta edição a substituirão sem perguntar.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Save failed: %@</source>
        <translation>Falha ao salvar: %@</translation>
    </message>
    <message>
        <source>%@ (folder %@)</source>
        <translation>%@ (pasta %@)</translation>
    </message>
    <message>
        <source>Could not render image for saving</source>
        <translation>Não foi possível renderizar a imagem para salvar</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Compressed saving is not available here.</source>
        <translation>O salvamento compactado não está disponível aqui.</translation>
    </message>
    <message>
        <source>Could not encode PNG</source>
        <translation>Não foi possível codificar o PNG</translation>
    </message>
    <message>
        <source>Copied image to clipboard!</source>
        <translation>Imagem copiada para a área de transferência!</translation>
    </message>
    <message>
        <source>Pinned to screen!</source>
        <translation>Fixada na tela!</translation>
    </message>
    <message>
        <source>Pinned image updated!</source>
        <translation>Imagem fixada atualizada!</translation>
    </message>
    <message>
        <source>The picture changed while it was read, so nothing was covered. Redact it again.</source>
        <translation>A imagem mudou enquanto era lida, então nada foi ocultado. Oculte novamente.</translation>
    </message>
    <message>
        <source>Redacted %lld sensitive regions. The file and the clipboard keep the original until you save or copy.</source>
        <translation>%lld regiões sensíveis ocultadas. O arquivo e a área de transferência mantêm o original até você salvar ou copiar.</translation>
    </message>
    <message>
        <source>Extracted and copied text to clipboard!</source>
        <translation>Texto extraído e copiado para a área de transferência!</translation>
    </message>
    <message>
        <source>Browser Privacy Cleaner</source>
        <translation>Limpeza de privacidade do navegador</translation>
    </message>
    <message>
        <source>Erases history, cookies &amp; cache — no Trash, no undo</source>
        <translation>Apaga histórico, cookies e cache — sem Lixeira, sem desfazer</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORIAS</translation>
    </message>
    <message>
        <source>TIME RANGE</source>
        <translation>PERÍODO</translation>
    </message>
    <message>
        <source>Safari cookies only support &apos;All Time&apos; — its cookie store has no time-range granularity.</source>
        <translation>Os cookies do Safari só aceitam “Todo o período” — o armazenamento de cookies dele não distingue períodos.</translation>
    </message>
    <message>
        <source>Detecting installed browsers…</source>
        <translation>Detectando os navegadores instalados…</translation>
    </message>
    <message>
        <source>No supported browser found (Chrome, Brave, Firefox).</source>
        <translation>Nenhum navegador compatível encontrado (Chrome, Brave, Firefox).</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Quit to erase</source>
        <translation>Feche para apagar</translation>
    </message>
    <message>
        <source>~%@ of history/cookies/cache</source>
        <translation>~%@ de histórico/cookies/cache</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Erasing…</source>
        <translation>Apagando…</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>%@: freed %@</source>
        <translation>%@: %@ liberados</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>The cleaner could not finish.</source>
        <translation>A limpeza não pôde ser concluída.</translation>
    </message>
    <message>
        <source>Cleanable user caches and temporary files</source>
        <translation>Caches do usuário e arquivos temporários que podem ser limpos</translation>
    </message>
    <message>
        <source>Scan user caches, the Trash, and temporary files</source>
        <translation>Verificar caches do usuário, a Lixeira e arquivos temporários</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Scan System</source>
        <translation>Verificar sistema</translation>
    </message>
    <message>
        <source>Cleaning…</source>
        <translation>Limpando…</translation>
    </message>
    <message>
        <source>Clean Junk</source>
        <translation>Limpar lixo</translation>
    </message>
    <message>
        <source>Not available on this computer</source>
        <translation>Não disponível neste computador</translation>
    </message>
    <message>
        <source>%@ abandoned app remnants found</source>
        <translation>%@ restos de aplicativos abandonados encontrados</translation>
    </message>
    <message>
        <source>Scan for leftover files from removed applications</source>
        <translation>Procurar arquivos restantes de aplicativos removidos</translation>
    </message>
    <message>
        <source>Scan Orphans</source>
        <translation>Procurar órfãos</translation>
    </message>
    <message>
        <source>Clean Leftovers</source>
        <translation>Limpar restos</translation>
    </message>
    <message>
        <source>The installed applications could not be read, so nothing is offered.</source>
        <translation>Não foi possível ler os aplicativos instalados, então nada é oferecido.</translation>
    </message>
    <message>
        <source>No orphan leftovers found on this computer.</source>
        <translation>Nenhum resto órfão encontrado neste computador.</translation>
    </message>
    <message>
        <source>No supported browser found</source>
        <translation>Nenhum navegador compatível encontrado</translation>
    </message>
    <message>
        <source>⚠️ Browser Session &amp; Cache Warning</source>
        <translation>⚠️ Aviso sobre sessões e cache do navegador</translation>
    </message>
    <message>
        <source>Cleaning Google or Web Browser remnants will terminate active browser sessions, close open tabs, and may sign you out of accounts (Google, YouTube, etc.).</source>
        <translation>Limpar os restos do Google ou do navegador encerrará as sessões ativas do navegador, fechará as abas abertas e poderá desconectar você das contas (Google, YouTube etc.).</translation>
    </message>
    <message>
        <source>Do you wish to proceed?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Cancel (Recommended)</source>
        <translation>Cancelar (recomendado)</translation>
    </message>
    <message>
        <source>Proceed with Cleanup</source>
        <translation>Continuar com a limpeza</translation>
    </message>
    <message>
        <source>Shred Permanently</source>
        <translation>Triturar permanentemente</translation>
    </message>
    <message>
        <source>Nothing Selected</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <source>This permanently erases %@ for %@ (%@). This does not use Trash and cannot be undone.</source>
        <translation>Isso apaga permanentemente %@ de %@ (%@). A Lixeira não é usada e isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>this browser</source>
        <translation>este navegador</translation>
    </message>
    <message>
        <source>Erasing cookies signs you out of the sites they are for.</source>
        <translation>Apagar os cookies desconecta você dos sites a que eles pertencem.</translation>
    </message>
    <message>
        <source>Erase %@ Data?</source>
        <translation>Apagar os dados de %@?</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Erase %@</source>
        <translation>Apagar %@</translation>
    </message>
    <message>
        <source>End %@ (pid %@)?</source>
        <translation>Encerrar %@ (pid %@)?</translation>
    </message>
    <message>
        <source>%@ is asked to quit and is forced to stop if it is still running a moment later. Work it has not saved is lost; a build it was running has to start again.</source>
        <translation>%@ recebe um pedido para sair e é forçado a parar se ainda estiver em execução logo depois. O trabalho não salvo é perdido; uma compilação em andamento terá de recomeçar.</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>size unknown</source>
        <translation>tamanho desconhecido</translation>
    </message>
    <message>
        <source>The %@ “%@” (%@) in %@ goes to the Trash. Programs that use it will no longer find it; you can put it back from the Trash.</source>
        <translation>“%2$@” (%1$@, %3$@), em %4$@, vai para a Lixeira. Os programas que o usam não o encontrarão mais; você pode restaurá-lo a partir da Lixeira.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Revoke %@ for %@?</source>
        <translation>Revogar %@ de %@?</translation>
    </message>
    <message>
        <source>this app</source>
        <translation>este aplicativo</translation>
    </message>
    <message>
        <source>This forgets the answer your desktop&apos;s permission store keeps — the same thing its privacy settings do. The app will be asked to request %@ access again the next time it needs it.</source>
        <translation>Isso esquece a resposta guardada pelo armazenamento de permissões do seu ambiente de trabalho — o mesmo que as configurações de privacidade dele fazem. O aplicativo terá de pedir acesso a %@ novamente na próxima vez que precisar.</translation>
    </message>
    <message>
        <source>this</source>
        <translation>isto</translation>
    </message>
    <message>
        <source>Revoke</source>
        <translation>Revogar</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Move Leftovers to the Trash?</source>
        <translation>Mover os restos para a Lixeira?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good, not moved to the Trash. The tools download what they need again.</source>
        <translation>%@ serão excluídos definitivamente, sem passar pela Lixeira. As ferramentas baixarão novamente o que precisarem.</translation>
    </message>
    <message>
        <source>Clean Dev Caches?</source>
        <translation>Limpar caches de desenvolvimento?</translation>
    </message>
    <message>
        <source>Homebrew uninstalls these formulae, which nothing you installed needs any more:</source>
        <translation>O Homebrew desinstala estas fórmulas, das quais nada do que você instalou precisa mais:</translation>
    </message>
    <message>
        <source>Remove Orphan Formulae?</source>
        <translation>Remover fórmulas órfãs?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Lixo do sistema</translation>
    </message>
    <message>
        <source>Safe caches, idle temporary files &amp; Trash items your apps recreate automatically.</source>
        <translation>Caches seguros, arquivos temporários ociosos e itens da Lixeira que seus aplicativos recriam automaticamente.</translation>
    </message>
    <message>
        <source>Clears space that your apps regenerate on their own: application caches in ~/.cache, idle temporary files and the Trash. Nothing here is unique user data.</source>
        <translation>Libera espaço que seus aplicativos regeneram sozinhos: caches de aplicativos em ~/.cache, arquivos temporários ociosos e a Lixeira. Nada aqui são dados exclusivos do usuário.</translation>
    </message>
    <message>
        <source>Photo &amp; Video Cleaner</source>
        <translation>Limpeza de fotos e vídeos</translation>
    </message>
    <message>
        <source>On-device scan for duplicates, blurry shots &amp; large videos (moves to the Trash).</source>
        <translation>Verificação local de duplicatas, fotos desfocadas e vídeos grandes (move para a Lixeira).</translation>
    </message>
    <message>
        <source>On-device scanner for similar shots, blurry or dark photos, old screenshots and large videos in your picture folders. Selected items move to the Trash.</source>
        <translation>Verificação local de fotos semelhantes, fotos desfocadas ou escuras, capturas de tela antigas e vídeos grandes nas suas pastas de imagens. Os itens selecionados vão para a Lixeira.</translation>
    </message>
    <message>
        <source>Contacts Cleaner</source>
        <translation>Limpeza de contatos</translation>
    </message>
    <message>
        <source>Find and merge duplicate phone numbers, names, and empty contacts.</source>
        <translation>Encontre e mescle números de telefone e nomes duplicados, e contatos vazios.</translation>
    </message>
    <message>
        <source>100% on-device scanner for duplicate phone numbers, duplicate names, and empty contacts. Merge or delete safely.</source>
        <translation>Verificação 100% local de números de telefone duplicados, nomes duplicados e contatos vazios. Mescle ou exclua com segurança.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Desinstalador de aplicativos</translation>
    </message>
    <message>
        <source>Remove an app along with its hidden settings, data &amp; cache folders.</source>
        <translation>Remova um aplicativo junto com suas pastas ocultas de configurações, dados e cache.</translation>
    </message>
    <message>
        <source>Finds an application&apos;s settings and data in ~/.config, ~/.local/share, ~/.cache and its Flatpak or snap folders, matched by its application id, so removing an app leaves no remnants behind.</source>
        <translation>Encontra as configurações e os dados de um aplicativo em ~/.config, ~/.local/share, ~/.cache e nas pastas Flatpak ou snap dele, pelo ID do aplicativo, para que a remoção não deixe restos.</translation>
    </message>
    <message>
        <source>Orphan Hunter</source>
        <translation>Caçador de órfãos</translation>
    </message>
    <message>
        <source>Clean home-folder leftovers from apps you already removed.</source>
        <translation>Limpe da pasta pessoal os restos de aplicativos que você já removeu.</translation>
    </message>
    <message>
        <source>Finds leftover files in ~/.cache, ~/.var/app and ~/snap that belong to apps you already removed. Files belonging to anything still installed are never touched, and what you clean goes to the Trash.</source>
        <translation>Encontra arquivos restantes em ~/.cache, ~/.var/app e ~/snap que pertencem a aplicativos que você já removeu. Arquivos de algo ainda instalado nunca são tocados, e o que você limpa vai para a Lixeira.</translation>
    </message>
    <message>
        <source>Developer Clean</source>
        <translation>Limpeza de desenvolvimento</translation>
    </message>
    <message>
        <source>Reclaim package manager &amp; build caches (npm, Cargo, Gradle, pip and more).</source>
        <translation>Recupere espaço dos caches de gerenciadores de pacotes e de compilação (npm, Cargo, Gradle, pip e outros).</translation>
    </message>
    <message>
        <source>One-click cleanup for developer tooling caches: npm, Yarn, Cargo, Gradle, Maven, pip and Go, where they exist on this computer.</source>
        <translation>Limpeza em um clique dos caches de ferramentas de desenvolvimento: npm, Yarn, Cargo, Gradle, Maven, pip e Go, onde existirem neste computador.</translation>
    </message>
    <message>
        <source>Secure File Shredder</source>
        <translation>Triturador seguro de arquivos</translation>
    </message>
    <message>
        <source>Permanently overwrite selected files without Trash (irreversible).</source>
        <translation>Sobrescreva permanentemente os arquivos selecionados, sem Lixeira (irreversível).</translation>
    </message>
    <message>
        <source>Overwrites a file&apos;s bytes multiple times before deleting it, bypassing the Trash entirely. Unlike a normal delete, this cannot be undone or recovered — use it only for files you specifically don&apos;t want recoverable.</source>
        <translation>Sobrescreve os bytes de um arquivo várias vezes antes de excluí-lo, sem passar pela Lixeira. Ao contrário de uma exclusão normal, isso não pode ser desfeito nem recuperado — use apenas em arquivos que você não quer que possam ser recuperados.</translation>
    </message>
    <message>
        <source>Clear browser history, cookies &amp; cache (signs out of active sessions).</source>
        <translation>Limpe o histórico, os cookies e o cache do navegador (desconecta as sessões ativas).</translation>
    </message>
    <message>
        <source>Erases browsing history, cookies, and cache for Chrome, Brave, or Firefox in one click. This signs you out of active sessions and closes open tabs — it does not use Trash and cannot be undone.</source>
        <translation>Apaga o histórico de navegação, os cookies e o cache do Chrome, Brave ou Firefox em um clique. Isso desconecta você das sessões ativas e fecha as abas abertas — não usa a Lixeira e não pode ser desfeito.</translation>
    </message>
    <message>
        <source>System Extensions</source>
        <translation>Extensões do sistema</translation>
    </message>
    <message>
        <source>Inspect or remove thumbnailers and audio plug-ins (VST, VST3, LV2, CLAP).</source>
        <translation>Inspecione ou remova geradores de miniaturas e plug-ins de áudio (VST, VST3, LV2, CLAP).</translation>
    </message>
    <message>
        <source>Lists and removes installed add-ons — file thumbnailers and VST, VST3, LV2 and CLAP audio plug-ins — that don&apos;t show up in the regular applications list. Those the system&apos;s packages provide are listed, never removed.</source>
        <translation>Lista e remove complementos instalados — geradores de miniaturas de arquivos e plug-ins de áudio VST, VST3, LV2 e CLAP — que não aparecem na lista normal de aplicativos. Os fornecidos pelos pacotes do sistema são listados, nunca removidos.</translation>
    </message>
    <message>
        <source>System Database Rebuild</source>
        <translation>Reconstrução dos bancos de dados do sistema</translation>
    </message>
    <message>
        <source>Rebuild the desktop and file-type databases, search index, font &amp; DNS caches.</source>
        <translation>Reconstrua os bancos de dados do ambiente e dos tipos de arquivo, o índice de pesquisa e os caches de fontes e DNS.</translation>
    </message>
    <message>
        <source>Database rebuilders: re-registers desktop entries and file types to fix duplicate &quot;Open With&quot; entries, resets the desktop&apos;s search index, purges font caches and flushes the DNS resolver cache where this computer has one. Some of these ask for administrator authorization.</source>
        <translation>Reconstrução de bancos de dados: registra novamente as entradas .desktop e os tipos de arquivo para corrigir entradas duplicadas em “Abrir com”, redefine o índice de pesquisa do ambiente, limpa os caches de fontes e esvazia o cache do resolvedor DNS, quando este computador tiver um. Algumas dessas ações pedem autorização de administrador.</translation>
    </message>
    <message>
        <source>Hidden Desktop Tweaks</source>
        <translation>Ajustes ocultos do ambiente</translation>
    </message>
    <message>
        <source>Reversible hidden file manager &amp; desktop preferences.</source>
        <translation>Preferências ocultas e reversíveis do gerenciador de arquivos e do ambiente.</translation>
    </message>
    <message>
        <source>Hidden preferences your desktop doesn&apos;t show in its settings, as simple, reversible toggles, where this desktop has any.</source>
        <translation>Preferências ocultas que seu ambiente de trabalho não mostra nas configurações, como chaves simples e reversíveis, quando este ambiente tiver alguma.</translation>
    </message>
    <message>
        <source>App Permissions Audit</source>
        <translation>Auditoria de permissões de aplicativos</translation>
    </message>
    <message>
        <source>Audit &amp; revoke sandboxed apps&apos; camera, microphone, screen &amp; location access.</source>
        <translation>Audite e revogue o acesso de aplicativos isolados à câmera, ao microfone, à tela e à localização.</translation>
    </message>
    <message>
        <source>Shows which sandboxed (Flatpak) apps may use your camera, microphone, screen sharing and location, read from the desktop&apos;s permission store. Revoking forgets the stored answer, as the desktop&apos;s own settings do. Apps installed outside a sandbox are not restricted by the system.</source>
        <translation>Mostra quais aplicativos isolados (Flatpak) podem usar sua câmera, microfone, compartilhamento de tela e localização, conforme o armazenamento de permissões do ambiente. Revogar esquece a resposta guardada, como fazem as próprias configurações do ambiente. Aplicativos instalados fora de um isolamento não são restringidos pelo sistema.</translation>
    </message>
    <message>
        <source>Startup &amp; Login Items</source>
        <translation>Inicialização e itens de login</translation>
    </message>
    <message>
        <source>Manage autostart entries &amp; background services that start at login.</source>
        <translation>Gerencie as entradas de início automático e os serviços em segundo plano que iniciam no login.</translation>
    </message>
    <message>
        <source>Lists autostart entries and systemd services that start automatically at login or boot. Safely disable or trash your own entries while leaving the distribution&apos;s services untouched.</source>
        <translation>Lista as entradas de início automático e os serviços do systemd que iniciam automaticamente no login ou na inicialização. Desative com segurança ou mova para a Lixeira suas próprias entradas, sem tocar nos serviços da distribuição.</translation>
    </message>
    <message>
        <source>Homebrew Updater &amp; Orphans</source>
        <translation>Atualizações e órfãos do Homebrew</translation>
    </message>
    <message>
        <source>Upgrade outdated Homebrew formulae/casks &amp; remove unused orphan dependencies.</source>
        <translation>Atualize fórmulas/casks desatualizados do Homebrew e remova dependências órfãs não usadas.</translation>
    </message>
    <message>
        <source>Checks outdated Homebrew formulae and casks plus unused orphan dependencies (brew autoremove --dry-run) without triggering an auto-update stall.</source>
        <translation>Verifica fórmulas e casks desatualizados do Homebrew e dependências órfãs não usadas (brew autoremove --dry-run) sem provocar a espera da atualização automática.</translation>
    </message>
    <message>
        <source>Compiler &amp; Indexer Guard</source>
        <translation>Vigia de compiladores e indexadores</translation>
    </message>
    <message>
        <source>Freeze or end runaway clang, clangd &amp; swift-frontend processes.</source>
        <translation>Congele ou encerre processos descontrolados do clang, clangd e swift-frontend.</translation>
    </message>
    <message>
        <source>Monitors high-RAM compiler and indexer processes (clang, clangd, swift-frontend, swift) so you can freeze or end runaway tasks. Simulators are not available on Linux.</source>
        <translation>Monitora processos de compiladores e indexadores que usam muita RAM (clang, clangd, swift-frontend, swift) para que você possa congelar ou encerrar tarefas descontroladas. Simuladores não estão disponíveis no Linux.</translation>
    </message>
    <message>
        <source>Compilers</source>
        <translation>Compiladores</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Desenvolvimento</translation>
    </message>
    <message>
        <source>System &amp; Security</source>
        <translation>Sistema e segurança</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>Orphans</source>
        <translation>Órfãos</translation>
    </message>
    <message>
        <source>Shredder</source>
        <translation>Triturador</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>Extensões</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Updated %@ to %@.</source>
        <translation>%@ atualizado para %@.</translation>
    </message>
    <message>
        <source>Failed to update %@.</source>
        <translation>Falha ao atualizar %@.</translation>
    </message>
    <message>
        <source>All outdated Homebrew packages updated.</source>
        <translation>Todos os pacotes desatualizados do Homebrew foram atualizados.</translation>
    </message>
    <message>
        <source>Some packages failed to upgrade.</source>
        <translation>Alguns pacotes não puderam ser atualizados.</translation>
    </message>
    <message>
        <source>Removed unused orphan Homebrew dependencies.</source>
        <translation>Dependências órfãs não usadas do Homebrew removidas.</translation>
    </message>
    <message>
        <source>Failed to remove orphan dependencies.</source>
        <translation>Falha ao remover as dependências órfãs.</translation>
    </message>
    <message>
        <source>Homebrew is not installed</source>
        <translation>O Homebrew não está instalado</translation>
    </message>
    <message>
        <source>Still running in the background</source>
        <translation>Ainda em execução em segundo plano</translation>
    </message>
    <message>
        <source>The list of orphans changed, so nothing was removed. Here is the new list.</source>
        <translation>A lista de órfãos mudou, então nada foi removido. Aqui está a nova lista.</translation>
    </message>
    <message>
        <source>Nothing was removed</source>
        <translation>Nada foi removido</translation>
    </message>
    <message>
        <source>Cleaned: %@</source>
        <translation>Limpo: %@</translation>
    </message>
    <message>
        <source>Reset Reclaimed: %@</source>
        <translation>Recuperado ao redefinir: %@</translation>
    </message>
    <message>
        <source>Uninstalled: %@</source>
        <translation>Desinstalado: %@</translation>
    </message>
    <message>
        <source>Reclaimed: %@</source>
        <translation>Recuperado: %@</translation>
    </message>
    <message>
        <source>Revoked: %@</source>
        <translation>Revogado: %@</translation>
    </message>
    <message>
        <source>Move the Leftovers of %@ to the Trash?</source>
        <translation>Mover os restos de %@ para a Lixeira?</translation>
    </message>
    <message>
        <source>%@ left these items in your home folder:</source>
        <translation>%@ deixou estes itens na sua pasta pessoal:</translation>
    </message>
    <message>
        <source>The settings page of %@ could not be opened.</source>
        <translation>Não foi possível abrir a página de configurações de %@.</translation>
    </message>
    <message>
        <source>This desktop has no settings page for application permissions, or it could not be opened.</source>
        <translation>Este ambiente não tem uma página de configurações para permissões de aplicativos, ou ela não pôde ser aberta.</translation>
    </message>
    <message>
        <source>Failed to signal %@</source>
        <translation>Falha ao enviar sinal para %@</translation>
    </message>
    <message>
        <source>Resumed %@</source>
        <translation>%@ retomado</translation>
    </message>
    <message>
        <source>Frozen %@</source>
        <translation>%@ congelado</translation>
    </message>
    <message>
        <source>Terminated %@ (pid %@)</source>
        <translation>%@ encerrado (pid %@)</translation>
    </message>
    <message>
        <source>Failed to terminate %@</source>
        <translation>Falha ao encerrar %@</translation>
    </message>
    <message>
        <source>CLEANER &amp; UNINSTALLER</source>
        <translation>LIMPEZA E DESINSTALAÇÃO</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray…</source>
        <translation>Raio X dos dados do sistema (outros)…</translation>
    </message>
    <message>
        <source>Largest Files on Disk…</source>
        <translation>Maiores arquivos no disco…</translation>
    </message>
    <message>
        <source>Find Duplicate Files…</source>
        <translation>Encontrar arquivos duplicados…</translation>
    </message>
    <message>
        <source>The address book is unavailable</source>
        <translation>O catálogo de endereços não está disponível</translation>
    </message>
    <message>
        <source>Duplicate &amp; Empty Contacts Cleaner</source>
        <translation>Limpeza de contatos duplicados e vazios</translation>
    </message>
    <message>
        <source>The contacts cleaner reads the address books of Evolution Data Server, the desktop&apos;s contact service, which did not answer on this computer.</source>
        <translation>A limpeza de contatos lê os catálogos de endereços do Evolution Data Server, o serviço de contatos do ambiente, que não respondeu neste computador.</translation>
    </message>
    <message>
        <source>Finds duplicate phone numbers, duplicate names, and empty contacts on this computer. Nothing ever leaves it.</source>
        <translation>Encontra números de telefone duplicados, nomes duplicados e contatos vazios neste computador. Nada sai dele.</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Procurar novamente</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Scanning address book…</source>
        <translation>Verificando o catálogo de endereços…</translation>
    </message>
    <message>
        <source>No duplicates or empty cards</source>
        <translation>Nenhum contato duplicado ou vazio</translation>
    </message>
    <message>
        <source>Your contacts are clean.</source>
        <translation>Seus contatos estão em ordem.</translation>
    </message>
    <message>
        <source>Duplicate Groups</source>
        <translation>Grupos duplicados</translation>
    </message>
    <message>
        <source>Empty Contacts (%@)</source>
        <translation>Contatos vazios (%@)</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts</source>
        <translation>Excluir %@ contatos vazios</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Mesclar</translation>
    </message>
    <message>
        <source>No phone number or email</source>
        <translation>Sem telefone nem e-mail</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>%@ Duplicate Groups · %@ Empty</source>
        <translation>%@ grupos duplicados · %@ vazios</translation>
    </message>
    <message>
        <source>Delete %@ Empty Contacts?</source>
        <translation>Excluir %@ contatos vazios?</translation>
    </message>
    <message>
        <source>These cards hold no phone number or e-mail address and are deleted from the address book:</source>
        <translation>Estes cartões não têm telefone nem endereço de e-mail e serão excluídos do catálogo de endereços:</translation>
    </message>
    <message>
        <source>A vCard backup of them is written to %@ first.</source>
        <translation>Antes, um backup deles em vCard é gravado em %@.</translation>
    </message>
    <message>
        <source>These cards become one:</source>
        <translation>Estes cartões se tornam um só:</translation>
    </message>
    <message>
        <source>One card keeps every number, address and note of the others, which are removed. A vCard backup of all of them is written to %@ first.</source>
        <translation>Um cartão recebe todos os números, endereços e notas dos outros, que são removidos. Antes, um backup de todos eles em vCard é gravado em %@.</translation>
    </message>
    <message>
        <source>Delete failed: %@</source>
        <translation>Falha ao excluir: %@</translation>
    </message>
    <message>
        <source>Deleted %@ empty contacts.</source>
        <translation>%@ contatos vazios excluídos.</translation>
    </message>
    <message>
        <source>Merge incomplete: %@ Both cards now exist in the address book.</source>
        <translation>Mesclagem incompleta: %@ Os dois cartões agora existem no catálogo de endereços.</translation>
    </message>
    <message>
        <source>Merge failed: %@</source>
        <translation>Falha ao mesclar: %@</translation>
    </message>
    <message>
        <source>Merged %@ duplicate contacts.</source>
        <translation>%@ contatos duplicados mesclados.</translation>
    </message>
    <message>
        <source>Package manager &amp; Homebrew download caches</source>
        <translation>Caches de download de gerenciadores de pacotes e do Homebrew</translation>
    </message>
    <message>
        <source>Clean npm, Cargo, Gradle and other tool caches</source>
        <translation>Limpar caches do npm, Cargo, Gradle e outras ferramentas</translation>
    </message>
    <message>
        <source>Scan Dev Caches</source>
        <translation>Verificar caches de desenvolvimento</translation>
    </message>
    <message>
        <source>Clean Dev Caches</source>
        <translation>Limpar caches de desenvolvimento</translation>
    </message>
    <message>
        <source>Move Duplicate Files to Trash?</source>
        <translation>Mover os arquivos duplicados para a Lixeira?</translation>
    </message>
    <message>
        <source>This moves %@ duplicate copies (%@) to the Trash, keeping one copy of each file.</source>
        <translation>Isso move %@ cópias duplicadas (%@) para a Lixeira, mantendo uma cópia de cada arquivo.</translation>
    </message>
    <message>
        <source>Grouping by file size</source>
        <translation>Agrupando por tamanho de arquivo</translation>
    </message>
    <message>
        <source>Comparing partial hashes</source>
        <translation>Comparando hashes parciais</translation>
    </message>
    <message>
        <source>Comparing full hashes</source>
        <translation>Comparando hashes completos</translation>
    </message>
    <message>
        <source>Verifying hard links</source>
        <translation>Verificando links físicos</translation>
    </message>
    <message>
        <source>Duplicate File Finder</source>
        <translation>Localizador de arquivos duplicados</translation>
    </message>
    <message>
        <source>Byte-identical duplicates across Documents, Downloads, Desktop, Videos, Pictures, Music</source>
        <translation>Duplicatas idênticas byte a byte em Documentos, Downloads, Área de trabalho, Vídeos, Imagens e Música</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Rescan for duplicate files</source>
        <translation>Procurar arquivos duplicados de novo</translation>
    </message>
    <message>
        <source>Byte-identical files across your home folders will appear here.</source>
        <translation>Os arquivos idênticos byte a byte nas suas pastas pessoais aparecerão aqui.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>%@ (%@ of %@)</source>
        <translation>%@ (%@ de %@)</translation>
    </message>
    <message>
        <source>Grouping by size, hashing, and verifying hard links…</source>
        <translation>Agrupando por tamanho, calculando hashes e verificando links físicos…</translation>
    </message>
    <message>
        <source>No Duplicate Files</source>
        <translation>Nenhum arquivo duplicado</translation>
    </message>
    <message>
        <source>Ready to Scan</source>
        <translation>Pronto para verificar</translation>
    </message>
    <message>
        <source>Left in place because they changed since the scan: %@</source>
        <translation>Deixados no lugar porque mudaram desde a verificação: %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>%@ × %@ copies</source>
        <translation>%@ × %@ cópias</translation>
    </message>
    <message>
        <source>Already hard-linked</source>
        <translation>Já com link físico</translation>
    </message>
    <message>
        <source>Reclaims %@</source>
        <translation>Recupera %@</translation>
    </message>
    <message>
        <source>To Trash</source>
        <translation>Para a Lixeira</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>%@ Plug-ins</source>
        <translation>%@ plug-ins</translation>
    </message>
    <message>
        <source>Plug-ins &amp; Thumbnailers</source>
        <translation>Plug-ins e miniaturas</translation>
    </message>
    <message>
        <source>Thumbnailers, VST, VST3, LV2 and CLAP plug-ins</source>
        <translation>Geradores de miniaturas e plug-ins VST, VST3, LV2 e CLAP</translation>
    </message>
    <message>
        <source>Inspect the plug-ins installed for you and for the system</source>
        <translation>Inspecionar os plug-ins instalados para você e para o sistema</translation>
    </message>
    <message>
        <source>Scan Plugins</source>
        <translation>Verificar plug-ins</translation>
    </message>
    <message>
        <source>No plug-ins or thumbnailers found</source>
        <translation>Nenhum plug-in ou gerador de miniaturas encontrado</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Move %@ to the Trash</source>
        <translation>Mover %@ para a Lixeira</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>All Homebrew packages and dependencies are up to date.</source>
        <translation>Todos os pacotes e dependências do Homebrew estão atualizados.</translation>
    </message>
    <message>
        <source>Check outdated formulae/casks &amp; unused dependencies</source>
        <translation>Verificar fórmulas/casks desatualizados e dependências não usadas</translation>
    </message>
    <message>
        <source>%@ outdated · %@ orphan formulae</source>
        <translation>%@ desatualizados · %@ fórmulas órfãs</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Upgrade All (%@)</source>
        <translation>Atualizar tudo (%@)</translation>
    </message>
    <message>
        <source>Homebrew did not answer in time</source>
        <translation>O Homebrew não respondeu a tempo</translation>
    </message>
    <message>
        <source>Reveal in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>%@ Leftovers Found</source>
        <translation>%@ restos encontrados</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Database Rebuilders</source>
        <translation>Reconstrução de bancos de dados</translation>
    </message>
    <message>
        <source>One click rebuilds what the desktop keeps about your applications, files, fonts and host names. Tasks marked with a lock icon prompt for administrator authorization.</source>
        <translation>Um clique reconstrói o que o ambiente guarda sobre seus aplicativos, arquivos, fontes e nomes de host. As tarefas marcadas com um cadeado pedem autorização de administrador.</translation>
    </message>
    <message>
        <source>The system asks for an administrator&apos;s authorization</source>
        <translation>O sistema pede a autorização de um administrador</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Browser/Sensitive</source>
        <translation>Navegador/sensível</translation>
    </message>
    <message>
        <source>This program cannot read the permissions now.</source>
        <translation>Este programa não consegue ler as permissões agora.</translation>
    </message>
    <message>
        <source>No sandboxed app holds any of these permissions. Apps outside a sandbox are not restricted by the system, so they are not listed.</source>
        <translation>Nenhum aplicativo isolado tem qualquer uma destas permissões. Aplicativos fora de um isolamento não são restringidos pelo sistema, então não são listados.</translation>
    </message>
    <message>
        <source>%@ apps scanned</source>
        <translation>%@ aplicativos verificados</translation>
    </message>
    <message>
        <source>%@ apps with access</source>
        <translation>%@ aplicativos com acesso</translation>
    </message>
    <message>
        <source>Camera, Microphone, Screen Recording &amp; more</source>
        <translation>Câmera, microfone, gravação de tela e mais</translation>
    </message>
    <message>
        <source>See which apps can access sensitive data</source>
        <translation>Veja quais aplicativos podem acessar dados sensíveis</translation>
    </message>
    <message>
        <source>Showing All Apps</source>
        <translation>Mostrando todos os aplicativos</translation>
    </message>
    <message>
        <source>Show All Apps</source>
        <translation>Mostrar todos os aplicativos</translation>
    </message>
    <message>
        <source>Also list installed apps that hold none of these permissions, not just ones that do.</source>
        <translation>Listar também os aplicativos instalados que não têm nenhuma destas permissões, não só os que têm.</translation>
    </message>
    <message>
        <source>Some permissions cannot be checked now</source>
        <translation>Algumas permissões não podem ser verificadas agora</translation>
    </message>
    <message>
        <source>The desktop&apos;s permission store did not answer, so what sandboxed apps were granted there cannot be read. Those permissions are marked with a question mark.</source>
        <translation>O armazenamento de permissões do ambiente não respondeu, então não é possível ler o que foi concedido aos aplicativos isolados. Essas permissões estão marcadas com um ponto de interrogação.</translation>
    </message>
    <message>
        <source>Review in the desktop&apos;s settings</source>
        <translation>Revisar nas configurações do ambiente</translation>
    </message>
    <message>
        <source>%@ · Not installed</source>
        <translation>%@ · Não instalado</translation>
    </message>
    <message>
        <source>Not sandboxed: unrestricted</source>
        <translation>Não isolado: sem restrições</translation>
    </message>
    <message>
        <source>Revoke %@ access</source>
        <translation>Revogar acesso a %@</translation>
    </message>
    <message>
        <source>%@: Cannot be checked now</source>
        <translation>%@: não pode ser verificado agora</translation>
    </message>
    <message>
        <source>%@: no access</source>
        <translation>%@: sem acesso</translation>
    </message>
    <message>
        <source>Offline Photo &amp; Video Cleaner</source>
        <translation>Limpeza offline de fotos e vídeos</translation>
    </message>
    <message>
        <source>Scans the Pictures and Videos folders on this computer for look-alike shots, blurry or dark photos, old screenshots and large videos. Nothing leaves this computer; what you remove goes to the Trash.</source>
        <translation>Verifica as pastas Imagens e Vídeos deste computador em busca de fotos parecidas, fotos desfocadas ou escuras, capturas de tela antigas e vídeos grandes. Nada sai deste computador; o que você remove vai para a Lixeira.</translation>
    </message>
    <message>
        <source>No readable Pictures or Videos folder</source>
        <translation>Nenhuma pasta Imagens ou Vídeos legível</translation>
    </message>
    <message>
        <source>This account has no Pictures or Videos folder.</source>
        <translation>Esta conta não tem pasta Imagens nem Vídeos.</translation>
    </message>
    <message>
        <source>None of these folders exists or can be read:</source>
        <translation>Nenhuma destas pastas existe ou pode ser lida:</translation>
    </message>
    <message>
        <source>The photo library could not be opened</source>
        <translation>Não foi possível abrir a biblioteca de fotos</translation>
    </message>
    <message>
        <source>The picture and movie libraries the photo cleaner reads with are missing on this computer.</source>
        <translation>As bibliotecas de imagem e vídeo usadas pela limpeza de fotos estão ausentes neste computador.</translation>
    </message>
    <message>
        <source>Analyzing photos on this computer…</source>
        <translation>Analisando as fotos neste computador…</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Nada aqui</translation>
    </message>
    <message>
        <source>No items found to clean in %@.</source>
        <translation>Nenhum item para limpar encontrado em %@.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still (Save %@)</source>
        <translation>Converter %@ Live Photos em fotos estáticas (economizar %@)</translation>
    </message>
    <message>
        <source>The photo it looks like, which stays</source>
        <translation>A foto parecida, que permanece</translation>
    </message>
    <message>
        <source>%@×%@</source>
        <translation>%@×%@</translation>
    </message>
    <message>
        <source>· %@s</source>
        <translation>· %@ s</translation>
    </message>
    <message>
        <source>· video track</source>
        <translation>· faixa de vídeo</translation>
    </message>
    <message>
        <source>Re-encode with HEVC; the original goes to the Trash once the smaller copy plays</source>
        <translation>Recodificar com HEVC; o original vai para a Lixeira quando a cópia menor reproduzir</translation>
    </message>
    <message>
        <source>Loading photo deck…</source>
        <translation>Carregando a pilha de fotos…</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Move %@ Marked Photos to the Trash</source>
        <translation>Mover %@ fotos marcadas para a Lixeira</translation>
    </message>
    <message>
        <source>Photo &amp; Video Scan</source>
        <translation>Verificação de fotos e vídeos</translation>
    </message>
    <message>
        <source>On this computer · Moves to the Trash</source>
        <translation>Neste computador · Move para a Lixeira</translation>
    </message>
    <message>
        <source>%@ similar · %@ blurry/dark · %@ live · %@ large videos</source>
        <translation>%@ semelhantes · %@ desfocadas/escuras · %@ live · %@ vídeos grandes</translation>
    </message>
    <message>
        <source>%@ (%@)</source>
        <translation>%@ (%@)</translation>
    </message>
    <message>
        <source>%@ / %@ · Swipe left to trash, right to keep</source>
        <translation>%@ / %@ · Deslize para a esquerda para descartar, para a direita para manter</translation>
    </message>
    <message>
        <source>No photos found on this day in past years.</source>
        <translation>Nenhuma foto encontrada neste dia em anos anteriores.</translation>
    </message>
    <message>
        <source>No photos available to swipe.</source>
        <translation>Nenhuma foto disponível para deslizar.</translation>
    </message>
    <message>
        <source>The scan could not finish: %@</source>
        <translation>A verificação não pôde ser concluída: %@</translation>
    </message>
    <message>
        <source>Compressed with HEVC — saved %@.</source>
        <translation>Compactado com HEVC — %@ economizados.</translation>
    </message>
    <message>
        <source>Compression cancelled; the video is as it was.</source>
        <translation>Compactação cancelada; o vídeo continua como estava.</translation>
    </message>
    <message>
        <source>Conversion failed: %@</source>
        <translation>Falha na conversão: %@</translation>
    </message>
    <message>
        <source>Converted %@ Live Photos to Still — saved %@.</source>
        <translation>%@ Live Photos convertidas em fotos estáticas — %@ economizados.</translation>
    </message>
    <message>
        <source>Cleanup cancelled or failed: %@</source>
        <translation>Limpeza cancelada ou com falha: %@</translation>
    </message>
    <message>
        <source>Delete cancelled or failed.</source>
        <translation>Exclusão cancelada ou com falha.</translation>
    </message>
    <message>
        <source>These ticked photos and videos move from your Pictures and Videos folders to the Trash (%@ in all):</source>
        <translation>Estas fotos e vídeos marcados saem das suas pastas Imagens e Vídeos e vão para a Lixeira (%@ no total):</translation>
    </message>
    <message>
        <source>You can restore them from the Trash until it is emptied.</source>
        <translation>Você pode restaurá-los a partir da Lixeira até que ela seja esvaziada.</translation>
    </message>
    <message>
        <source>Convert %@ Live Photos to Still?</source>
        <translation>Converter %@ Live Photos em fotos estáticas?</translation>
    </message>
    <message>
        <source>The video part of each ticked Live Photo (%@ in all) moves to the Trash; the photo stays where it is.</source>
        <translation>A parte em vídeo de cada Live Photo marcada (%@ no total) vai para a Lixeira; a foto fica onde está.</translation>
    </message>
    <message>
        <source>Move Videos to Trash</source>
        <translation>Mover vídeos para a Lixeira</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Verificação inteligente</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Deslizar</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>Neste dia</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>MANTER</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>LIXEIRA</translation>
    </message>
    <message>
        <source>About this section</source>
        <translation>Sobre esta seção</translation>
    </message>
    <message>
        <source>Type SHRED to enable permanent destruction</source>
        <translation>Digite SHRED para permitir a destruição permanente</translation>
    </message>
    <message>
        <source>Permanently destroys files — bypasses Trash entirely</source>
        <translation>Destrói arquivos permanentemente — sem passar pela Lixeira</translation>
    </message>
    <message>
        <source>Files…</source>
        <translation>Arquivos…</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Pasta…</translation>
    </message>
    <message>
        <source>Measuring…</source>
        <translation>Medindo…</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>OVERWRITE PATTERN</source>
        <translation>PADRÃO DE SOBRESCRITA</translation>
    </message>
    <message>
        <source>Shredding…</source>
        <translation>Triturando…</translation>
    </message>
    <message>
        <source>%@ overwritten and deleted, %@ failed.</source>
        <translation>%@ sobrescritos e excluídos, %@ com falha.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Not a regular file — refused to shred</source>
        <translation>Não é um arquivo comum — trituração recusada</translation>
    </message>
    <message>
        <source>The file has other hard links — refused to shred</source>
        <translation>O arquivo tem outros links físicos — trituração recusada</translation>
    </message>
    <message>
        <source>Scan Entries</source>
        <translation>Verificar entradas</translation>
    </message>
    <message>
        <source>Inspect and toggle what starts at login</source>
        <translation>Inspecionar e alternar o que inicia no login</translation>
    </message>
    <message>
        <source>%@ Startup Items</source>
        <translation>%@ itens de inicialização</translation>
    </message>
    <message>
        <source>%@ enabled across login entries &amp; services</source>
        <translation>%@ ativados entre entradas de login e serviços</translation>
    </message>
    <message>
        <source>No third-party startup entries or services found.</source>
        <translation>Nenhuma entrada de inicialização ou serviço de terceiros encontrado.</translation>
    </message>
    <message>
        <source>Show system</source>
        <translation>Mostrar sistema</translation>
    </message>
    <message>
        <source>Show in the file manager (%@)</source>
        <translation>Mostrar no gerenciador de arquivos (%@)</translation>
    </message>
    <message>
        <source>Move this startup entry to the Trash</source>
        <translation>Mover esta entrada de inicialização para a Lixeira</translation>
    </message>
    <message>
        <source>Part of the desktop or this program</source>
        <translation>Parte do ambiente ou deste programa</translation>
    </message>
    <message>
        <source>Requires administrator rights</source>
        <translation>Requer direitos de administrador</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Enabled %@</source>
        <translation>%@ ativado</translation>
    </message>
    <message>
        <source>Disabled %@</source>
        <translation>%@ desativado</translation>
    </message>
    <message>
        <source>%@ could not be switched on.</source>
        <translation>Não foi possível ativar %@.</translation>
    </message>
    <message>
        <source>%@ could not be switched off.</source>
        <translation>Não foi possível desativar %@.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>Mover %@ para a Lixeira?</translation>
    </message>
    <message>
        <source>The startup entry %@ (%@) goes to the Trash and no longer starts when you log in. You can put it back from the Trash.</source>
        <translation>A entrada de inicialização %@ (%@) vai para a Lixeira e não inicia mais quando você fizer login. Você pode restaurá-la a partir da Lixeira.</translation>
    </message>
    <message>
        <source>Trashed %@</source>
        <translation>%@ movido para a Lixeira</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nada para limpar</translation>
    </message>
    <message>
        <source>Browser RAM &amp; Energy Tuner</source>
        <translation>Ajuste de RAM e energia do navegador</translation>
    </message>
    <message>
        <source>Zero Risk</source>
        <translation>Risco zero</translation>
    </message>
    <message>
        <source>Quick 1-click deep-link tuning guide to activate fast inactive tab memory discarding (Maximum) and automatic battery saver across your browsers.</source>
        <translation>Guia rápido com links diretos, em 1 clique, para ativar o descarte rápido da memória de abas inativas (Máximo) e a economia de bateria automática nos seus navegadores.</translation>
    </message>
    <message>
        <source>Memory Saver ➔ Select &apos;Maximum&apos; (Fast idle tab memory discard)</source>
        <translation>Economia de memória ➔ Selecione “Máximo” (descarte rápido da memória de abas ociosas)</translation>
    </message>
    <message>
        <source>Energy Saver ➔ &apos;Turn on when computer is unplugged&apos;</source>
        <translation>Economia de energia ➔ “Ativar quando o computador estiver desconectado da tomada”</translation>
    </message>
    <message>
        <source>Preload Pages ➔ Set to &apos;Off&apos; to conserve battery &amp; bandwidth</source>
        <translation>Pré-carregar páginas ➔ Defina como “Desativado” para poupar bateria e banda</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir configurações</translation>
    </message>
    <message>
        <source>Hidden Customization Panel</source>
        <translation>Personalizações ocultas</translation>
    </message>
    <message>
        <source>Settings of the file manager, the panel and screenshots that the desktop&apos;s own settings do not show.</source>
        <translation>Configurações do gerenciador de arquivos, do painel e das capturas de tela que as configurações do próprio ambiente não mostram.</translation>
    </message>
    <message>
        <source>Searching the home folder for its files…</source>
        <translation>Procurando os arquivos dele na pasta pessoal…</translation>
    </message>
    <message>
        <source>Associated Files</source>
        <translation>Arquivos associados</translation>
    </message>
    <message>
        <source>· v%@</source>
        <translation>· v%@</translation>
    </message>
    <message>
        <source>Active Running Process Detected</source>
        <translation>Processo em execução detectado</translation>
    </message>
    <message>
        <source>The application is running. It is asked to quit before anything is removed.</source>
        <translation>O aplicativo está em execução. Ele receberá um pedido para sair antes que algo seja removido.</translation>
    </message>
    <message>
        <source>Quit Process</source>
        <translation>Encerrar processo</translation>
    </message>
    <message>
        <source>Resetting…</source>
        <translation>Redefinindo…</translation>
    </message>
    <message>
        <source>Reset App</source>
        <translation>Redefinir aplicativo</translation>
    </message>
    <message>
        <source>Uninstalling…</source>
        <translation>Desinstalando…</translation>
    </message>
    <message>
        <source>Deep Uninstaller</source>
        <translation>Desinstalador completo</translation>
    </message>
    <message>
        <source>Search installed apps…</source>
        <translation>Pesquisar aplicativos instalados…</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arq.</translation>
    </message>
    <message>
        <source>All Architectures</source>
        <translation>Todas as arquiteturas</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>All Sources</source>
        <translation>Todas as origens</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Sem uso</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Listing applications… %@ so far</source>
        <translation>Listando aplicativos… %@ até agora</translation>
    </message>
    <message>
        <source>Listing applications…</source>
        <translation>Listando aplicativos…</translation>
    </message>
    <message>
        <source>Applications could not be listed</source>
        <translation>Não foi possível listar os aplicativos</translation>
    </message>
    <message>
        <source>No apps match</source>
        <translation>Nenhum aplicativo corresponde</translation>
    </message>
    <message>
        <source>Reset %@?</source>
        <translation>Redefinir %@?</translation>
    </message>
    <message>
        <source>These items of %@ go to the Trash; the application stays installed:</source>
        <translation>Estes itens de %@ vão para a Lixeira; o aplicativo continua instalado:</translation>
    </message>
    <message>
        <source>These items go to the Trash:</source>
        <translation>Estes itens vão para a Lixeira:</translation>
    </message>
    <message>
        <source>Still in place: it could not be moved to the Trash</source>
        <translation>Ainda no lugar: não foi possível movê-lo para a Lixeira</translation>
    </message>
    <message>
        <source>Force Quit %@?</source>
        <translation>Forçar o encerramento de %@?</translation>
    </message>
    <message>
        <source>%@ did not quit when asked. Forcing it to end loses anything it has not saved.</source>
        <translation>%@ não saiu quando solicitado. Forçar o encerramento perde tudo o que não foi salvo.</translation>
    </message>
    <message>
        <source>Force Quit</source>
        <translation>Forçar encerramento</translation>
    </message>
    <message>
        <source>%@ Active Tools • %@</source>
        <translation>%@ ferramentas ativas • %@</translation>
    </message>
    <message>
        <source>Simulators are not available on Linux</source>
        <translation>Simuladores não estão disponíveis no Linux</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>COMPILER &amp; LANGUAGE SERVER PROCESSES (%@)</source>
        <translation>PROCESSOS DE COMPILADORES E SERVIDORES DE LINGUAGEM (%@)</translation>
    </message>
    <message>
        <source>No compiler or language server is running</source>
        <translation>Nenhum compilador ou servidor de linguagem em execução</translation>
    </message>
    <message>
        <source>High RAM</source>
        <translation>Muita RAM</translation>
    </message>
    <message>
        <source>Frozen</source>
        <translation>Congelado</translation>
    </message>
    <message>
        <source>pid %@ · %@</source>
        <translation>pid %@ · %@</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Pinned ★</source>
        <translation>Fixados ★</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nada copiado ainda</translation>
    </message>
    <message>
        <source>No entries match “%@”</source>
        <translation>Nenhuma entrada corresponde a “%@”</translation>
    </message>
    <message>
        <source>Secret Filter Active</source>
        <translation>Filtro de segredos ativo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Delete %@, pinned ones included? This cannot be undone.</source>
        <translation>Excluir %@, incluindo as fixadas? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Delete %@? Pinned entries stay. This cannot be undone.</source>
        <translation>Excluir %@? As entradas fixadas permanecem. Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Delete %@? This cannot be undone.</source>
        <translation>Excluir %@? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Copy text, links, code, images, or files anywhere on your computer.</source>
        <translation>Copie textos, links, código, imagens ou arquivos em qualquer lugar do seu computador.</translation>
    </message>
    <message>
        <source>Recording %@</source>
        <translation>Capturando de %@</translation>
    </message>
    <message>
        <source>Ignoring %@</source>
        <translation>Ignorando %@</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Search clipboard…</source>
        <translation>Pesquisar na área de transferência…</translation>
    </message>
    <message>
        <source>Capture resumed</source>
        <translation>Captura retomada</translation>
    </message>
    <message>
        <source>Capture paused</source>
        <translation>Captura pausada</translation>
    </message>
    <message>
        <source>Plain Text mode ON</source>
        <translation>Modo texto simples ATIVADO</translation>
    </message>
    <message>
        <source>Rich Formatting preserved</source>
        <translation>Formatação preservada</translation>
    </message>
    <message>
        <source>Creds masked (•••)</source>
        <translation>Credenciais ocultas (•••)</translation>
    </message>
    <message>
        <source>Creds visible</source>
        <translation>Credenciais visíveis</translation>
    </message>
    <message>
        <source>Open Full Clipboard Vault</source>
        <translation>Abrir o cofre completo da área de transferência</translation>
    </message>
    <message>
        <source>Pause clipboard monitoring</source>
        <translation>Pausar o monitoramento da área de transferência</translation>
    </message>
    <message>
        <source>Resume clipboard monitoring</source>
        <translation>Retomar o monitoramento da área de transferência</translation>
    </message>
    <message>
        <source>Paste as Plain Text (Active)</source>
        <translation>Colar como texto simples (ativo)</translation>
    </message>
    <message>
        <source>Preserve formatting when pasting</source>
        <translation>Preservar a formatação ao colar</translation>
    </message>
    <message>
        <source>Show credential previews</source>
        <translation>Mostrar prévias de credenciais</translation>
    </message>
    <message>
        <source>Mask Creds previews (•••)</source>
        <translation>Ocultar prévias de credenciais (•••)</translation>
    </message>
    <message>
        <source>Unignore %@</source>
        <translation>Deixar de ignorar %@</translation>
    </message>
    <message>
        <source>Ignore %@</source>
        <translation>Ignorar %@</translation>
    </message>
    <message>
        <source>Exclude or include clipboard capture from %@</source>
        <translation>Excluir ou incluir a captura da área de transferência de %@</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Nothing to clear</source>
        <translation>Nada para limpar</translation>
    </message>
    <message>
        <source>Unpinned history cleared</source>
        <translation>Histórico não fixado limpo</translation>
    </message>
    <message>
        <source>The history could not be cleared</source>
        <translation>Não foi possível limpar o histórico</translation>
    </message>
    <message>
        <source>Copy Hex</source>
        <translation>Copiar hex</translation>
    </message>
    <message>
        <source>%@ × %@ pixels</source>
        <translation>%@ × %@ pixels</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Clipboard Vault — Click to view clipboard history</source>
        <translation>Cofre da área de transferência — Clique para ver o histórico</translation>
    </message>
    <message>
        <source>Search clipboard history… (Ctrl+1–9 to paste, Ctrl+P to pin)</source>
        <translation>Pesquisar no histórico… (Ctrl+1–9 para colar, Ctrl+P para fixar)</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Copied %@</source>
        <translation>%@ copiado</translation>
    </message>
    <message>
        <source>Paste (Return)</source>
        <translation>Colar (Return)</translation>
    </message>
    <message>
        <source>Select an item to view preview</source>
        <translation>Selecione um item para ver a prévia</translation>
    </message>
    <message>
        <source>Entries are not kept after quitting.</source>
        <translation>As entradas não são mantidas depois de sair.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Clear all unpinned clipboard items</source>
        <translation>Limpar todos os itens não fixados da área de transferência</translation>
    </message>
    <message>
        <source>Unpin Item (Ctrl+P)</source>
        <translation>Desafixar item (Ctrl+P)</translation>
    </message>
    <message>
        <source>Pin Item (Keep Forever, Ctrl+P)</source>
        <translation>Fixar item (manter para sempre, Ctrl+P)</translation>
    </message>
    <message>
        <source>History cleared</source>
        <translation>Histórico limpo</translation>
    </message>
    <message>
        <source>Clipboard Vault</source>
        <translation>Cofre da área de transferência</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Charging Power</source>
        <translation>Potência de carga</translation>
    </message>
    <message>
        <source>Discharge Power</source>
        <translation>Potência de descarga</translation>
    </message>
    <message>
        <source>Time to Full (100%)</source>
        <translation>Tempo até carregar (100%)</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Time to Full</source>
        <translation>Tempo até carregar</translation>
    </message>
    <message>
        <source>Battery Health</source>
        <translation>Saúde da bateria</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Ciclos de carga</translation>
    </message>
    <message>
        <source>Full Charge Capacity</source>
        <translation>Capacidade de carga total</translation>
    </message>
    <message>
        <source>Design Capacity</source>
        <translation>Capacidade nominal</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>Amperage</source>
        <translation>Corrente</translation>
    </message>
    <message>
        <source>Current Charge</source>
        <translation>Carga atual</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Adaptador de energia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>No battery on this device</source>
        <translation>Este dispositivo não tem bateria</translation>
    </message>
    <message>
        <source>Charge level unavailable</source>
        <translation>Nível de carga indisponível</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Modo de baixo consumo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Health History</source>
        <translation>Histórico de saúde</translation>
    </message>
    <message>
        <source>Wi-Fi and wired</source>
        <translation>Wi-Fi e cabeada</translation>
    </message>
    <message>
        <source>Cellular</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Tema de cores</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Graph Type</source>
        <translation>Tipo de gráfico</translation>
    </message>
    <message>
        <source>Timeline Density</source>
        <translation>Densidade da linha do tempo</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Linha do tempo</translation>
    </message>
    <message>
        <source>How many bars the card&apos;s sparkline shows.</source>
        <translation>Quantas barras o minigráfico do cartão mostra.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Ordem de exibição</translation>
    </message>
    <message>
        <source>Display Unit</source>
        <translation>Unidade de exibição</translation>
    </message>
    <message>
        <source>Show Public IP</source>
        <translation>Mostrar IP público</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Public IP makes a request to a third-party lookup service (%@) — off by default, and only fetched when this is on.</source>
        <translation>O IP público faz uma consulta a um serviço de terceiros (%@) — desativado por padrão, e só é obtido quando esta opção estiver ativada.</translation>
    </message>
    <message>
        <source>Refresh Rate</source>
        <translation>Taxa de atualização</translation>
    </message>
    <message>
        <source>Controls how often this card&apos;s displayed value updates — not how often Quorvel samples the system.</source>
        <translation>Controla a frequência com que o valor exibido neste cartão é atualizado — não a frequência com que o Quorvel coleta dados do sistema.</translation>
    </message>
    <message>
        <source>Cloud Sync</source>
        <translation>Sincronização na nuvem</translation>
    </message>
    <message>
        <source>Configure %@</source>
        <translation>Configurar %@</translation>
    </message>
    <message>
        <source>Sync this card&apos;s settings across your devices.</source>
        <translation>Sincronize as configurações deste cartão entre seus dispositivos.</translation>
    </message>
    <message>
        <source>Cloud sync is not available on this computer.</source>
        <translation>A sincronização na nuvem não está disponível neste computador.</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>Dashboard Cards</source>
        <translation>Cartões do Painel</translation>
    </message>
    <message>
        <source>Drag to reorder. Turn a card off to remove it from the Dashboard tab without losing its settings.</source>
        <translation>Arraste para reordenar. Desative um cartão para removê-lo da aba Painel sem perder as configurações dele.</translation>
    </message>
    <message>
        <source>Arrange Cards…</source>
        <translation>Organizar cartões…</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>The volume&apos;s size is unavailable</source>
        <translation>O tamanho do volume não está disponível</translation>
    </message>
    <message>
        <source>A speed test is already running.</source>
        <translation>Um teste de velocidade já está em execução.</translation>
    </message>
    <message>
        <source>Download · %@ Mbps</source>
        <translation>Download · %@ Mbps</translation>
    </message>
    <message>
        <source>Upload · %@ Mbps</source>
        <translation>Upload · %@ Mbps</translation>
    </message>
    <message>
        <source>Detecting network…</source>
        <translation>Detectando a rede…</translation>
    </message>
    <message>
        <source>Testing on %@…</source>
        <translation>Testando em %@…</translation>
    </message>
    <message>
        <source>The speed test cannot run on this computer.</source>
        <translation>O teste de velocidade não pode ser executado neste computador.</translation>
    </message>
    <message>
        <source>The speed test was stopped before it finished.</source>
        <translation>O teste de velocidade foi interrompido antes de terminar.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Test…</source>
        <translation>Testar…</translation>
    </message>
    <message>
        <source>%@M</source>
        <translation>%@M</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Run instant Network Speed &amp; Latency Test</source>
        <translation>Executar teste instantâneo de velocidade e latência da rede</translation>
    </message>
    <message>
        <source>The speed test failed: %@ Click to try again.</source>
        <translation>O teste de velocidade falhou: %@ Clique para tentar novamente.</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Clique para copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Kernel/unevictable</source>
        <translation>Kernel/não liberável</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compactada</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Memory Pressure</source>
        <translation>Pressão de memória</translation>
    </message>
    <message>
        <source>The installed memory is unavailable</source>
        <translation>A memória instalada não está disponível</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP local</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>IP público</translation>
    </message>
    <message>
        <source>Total Downloaded</source>
        <translation>Total recebido</translation>
    </message>
    <message>
        <source>Total Uploaded</source>
        <translation>Total enviado</translation>
    </message>
    <message>
        <source>Today Downloaded</source>
        <translation>Recebido hoje</translation>
    </message>
    <message>
        <source>Today Uploaded</source>
        <translation>Enviado hoje</translation>
    </message>
    <message>
        <source>Looking up…</source>
        <translation>Consultando…</translation>
    </message>
    <message>
        <source>Usage History…</source>
        <translation>Histórico de uso…</translation>
    </message>
    <message>
        <source>Network Interfaces…</source>
        <translation>Interfaces de rede…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>CPU Vitality</source>
        <translation>Vitalidade da CPU</translation>
    </message>
    <message>
        <source>Unknown processor</source>
        <translation>Processador desconhecido</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Storage &amp; Disks</source>
        <translation>Armazenamento e discos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cool • Optimal</source>
        <translation>Frio • Ideal</translation>
    </message>
    <message>
        <source>Warm • Fair</source>
        <translation>Morno • Razoável</translation>
    </message>
    <message>
        <source>Elevated • Serious</source>
        <translation>Elevado • Sério</translation>
    </message>
    <message>
        <source>Throttling • Critical</source>
        <translation>Limitando • Crítico</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>Frio</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Razoável</translation>
    </message>
    <message>
        <source>Serious</source>
        <translation>Sério</translation>
    </message>
    <message>
        <source>GPU &amp; Thermals</source>
        <translation>GPU e temperaturas</translation>
    </message>
    <message>
        <source>Not reported</source>
        <translation>Não informado</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>CPU Temp</source>
        <translation>Temp. CPU</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Térmico</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Silencioso</translation>
    </message>
    <message>
        <source>%@ RPM</source>
        <translation>%@ RPM</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refrigeração</translation>
    </message>
    <message>
        <source>No battery</source>
        <translation>Sem bateria</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>AC Bypass</source>
        <translation>Direto na tomada</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Ciclos</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>RECEB.</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>ENVIO</translation>
    </message>
    <message>
        <source>Network Radar</source>
        <translation>Radar de rede</translation>
    </message>
    <message>
        <source>Open detailed %@</source>
        <translation>Abrir detalhes de %@</translation>
    </message>
    <message>
        <source>%@ Active • CPU of all processors</source>
        <translation>%@ ativos • CPU de todos os processadores</translation>
    </message>
    <message>
        <source>Active Resource Pulse • Top Apps</source>
        <translation>Pulso dos recursos ativos • Principais aplicativos</translation>
    </message>
    <message>
        <source>Free Memory</source>
        <translation>Liberar memória</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Retomar todos</translation>
    </message>
    <message>
        <source>SMART INSIGHTS ENGINE</source>
        <translation>ANÁLISE INTELIGENTE</translation>
    </message>
    <message>
        <source>%@ sub-processes</source>
        <translation>%@ subprocessos</translation>
    </message>
    <message>
        <source>Could not freeze %@</source>
        <translation>Não foi possível congelar %@</translation>
    </message>
    <message>
        <source>Could not resume %@</source>
        <translation>Não foi possível retomar %@</translation>
    </message>
    <message>
        <source>Terminated %@</source>
        <translation>%@ encerrado</translation>
    </message>
    <message>
        <source>Could not quit %@</source>
        <translation>Não foi possível encerrar %@</translation>
    </message>
    <message>
        <source>Freeing memory is not available</source>
        <translation>A liberação de memória não está disponível</translation>
    </message>
    <message>
        <source>Memory purge finished</source>
        <translation>Limpeza de memória concluída</translation>
    </message>
    <message>
        <source>Could not free memory</source>
        <translation>Não foi possível liberar memória</translation>
    </message>
    <message>
        <source>Cellular Carrier</source>
        <translation>Operadora de celular</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outra</translation>
    </message>
    <message>
        <source>Carrier Name</source>
        <translation>Nome da operadora</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Automatic (%@)</source>
        <translation>Automático (%@)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Data Plan Limit Reached</source>
        <translation>Limite do plano de dados atingido</translation>
    </message>
    <message>
        <source>You&apos;ve used 100% of your cellular data plan for this billing cycle.</source>
        <translation>Você usou 100% do seu plano de dados móveis neste ciclo de cobrança.</translation>
    </message>
    <message>
        <source>80% of Data Plan Used</source>
        <translation>80% do plano de dados usado</translation>
    </message>
    <message>
        <source>You&apos;re approaching your cellular data limit for this billing cycle.</source>
        <translation>Você está se aproximando do limite de dados móveis deste ciclo de cobrança.</translation>
    </message>
    <message>
        <source>Data Plan Settings</source>
        <translation>Configurações do plano de dados</translation>
    </message>
    <message>
        <source>Plan Size</source>
        <translation>Tamanho do plano</translation>
    </message>
    <message>
        <source>Billing Cycle Start Day</source>
        <translation>Dia de início do ciclo de cobrança</translation>
    </message>
    <message>
        <source>The day of the month your cellular billing cycle resets.</source>
        <translation>O dia do mês em que seu ciclo de cobrança do celular recomeça.</translation>
    </message>
    <message>
        <source>Carrier</source>
        <translation>Operadora</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Outra…</translation>
    </message>
    <message>
        <source>The Data Plan speed test names this carrier when you&apos;re on a cellular connection. Automatic uses the operator your modem reports.</source>
        <translation>O teste de velocidade do Plano de dados indica esta operadora quando você está em uma conexão celular. Automático usa a operadora informada pelo seu modem.</translation>
    </message>
    <message>
        <source>Warn at 80%</source>
        <translation>Avisar em 80%</translation>
    </message>
    <message>
        <source>Warn at 100%</source>
        <translation>Avisar em 100%</translation>
    </message>
    <message>
        <source>Local notifications only — nothing about your usage leaves this computer.</source>
        <translation>Somente notificações locais — nada sobre o seu uso sai deste computador.</translation>
    </message>
    <message>
        <source>You may exceed your plan today at this rate.</source>
        <translation>Neste ritmo, você pode ultrapassar seu plano hoje.</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ de %@</translation>
    </message>
    <message>
        <source>Data Plan</source>
        <translation>Plano de dados</translation>
    </message>
    <message>
        <source>Notifications are disabled for Quorvel — enable them in Settings to get plan-limit alerts.</source>
        <translation>As notificações estão desativadas para o Quorvel — ative-as nas Configurações para receber alertas de limite do plano.</translation>
    </message>
    <message>
        <source>Another copy of Quorvel records this computer&apos;s network use, so its figures are not recorded here.</source>
        <translation>Outra cópia do Quorvel registra o uso de rede deste computador, então os números não são registrados aqui.</translation>
    </message>
    <message>
        <source>This Cycle</source>
        <translation>Este ciclo</translation>
    </message>
    <message>
        <source>No cellular use this cycle</source>
        <translation>Nenhum uso de celular neste ciclo</translation>
    </message>
    <message>
        <source>Speed Test &amp; Session History</source>
        <translation>Teste de velocidade e histórico de sessões</translation>
    </message>
    <message>
        <source>%@ is a metered connection. The speed test may use about %@ of data, which counts against your plan.</source>
        <translation>%@ é uma conexão limitada. O teste de velocidade pode usar cerca de %@ de dados, que contam no seu plano.</translation>
    </message>
    <message>
        <source>Use Metered Data?</source>
        <translation>Usar dados limitados?</translation>
    </message>
    <message>
        <source>Run Test</source>
        <translation>Executar teste</translation>
    </message>
    <message>
        <source>Test Cancelled</source>
        <translation>Teste cancelado</translation>
    </message>
    <message>
        <source>%@ disconnected during the speed test, so it was stopped.</source>
        <translation>%@ se desconectou durante o teste de velocidade, então ele foi interrompido.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Testando…</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via Cloudflare CDN</source>
        <translation>Testar a velocidade de download e upload pela CDN da Cloudflare</translation>
    </message>
    <message>
        <source>Test download &amp; upload speed via %@</source>
        <translation>Testar a velocidade de download e upload por %@</translation>
    </message>
    <message>
        <source>Live Network Speed</source>
        <translation>Velocidade da rede ao vivo</translation>
    </message>
    <message>
        <source>Choose the cellular carrier</source>
        <translation>Escolha a operadora de celular</translation>
    </message>
    <message>
        <source>Test Speed</source>
        <translation>Testar velocidade</translation>
    </message>
    <message>
        <source>Recent Speed Tests (Persistent)</source>
        <translation>Testes de velocidade recentes (permanentes)</translation>
    </message>
    <message>
        <source>Click for details</source>
        <translation>Clique para ver detalhes</translation>
    </message>
    <message>
        <source>↓ %@ Mbps  ↑ %@ Mbps (Ping: %@ ms)</source>
        <translation>↓ %@ Mbps  ↑ %@ Mbps (ping: %@ ms)</translation>
    </message>
    <message>
        <source>↓ %@ / ↑ %@ Mbps</source>
        <translation>↓ %@ / ↑ %@ Mbps</translation>
    </message>
    <message>
        <source>Connect an iPhone or iPad via USB to see its battery here.</source>
        <translation>Conecte um iPhone ou iPad por USB para ver a bateria dele aqui.</translation>
    </message>
    <message>
        <source>Tap &quot;Trust&quot; on the connected device to continue.</source>
        <translation>Toque em “Confiar” no dispositivo conectado para continuar.</translation>
    </message>
    <message>
        <source>YOUR DEVICES &amp; ACCESSORIES</source>
        <translation>SEUS DISPOSITIVOS E ACESSÓRIOS</translation>
    </message>
    <message>
        <source>Scan &amp; Refresh Connected Devices</source>
        <translation>Procurar e atualizar dispositivos conectados</translation>
    </message>
    <message>
        <source>No Devices in Category</source>
        <translation>Nenhum dispositivo nesta categoria</translation>
    </message>
    <message>
        <source>Cross-Device Sync</source>
        <translation>Sincronização entre dispositivos</translation>
    </message>
    <message>
        <source>Shares the battery levels of your computers and devices through your sync folder.</source>
        <translation>Compartilha os níveis de bateria dos seus computadores e dispositivos pela sua pasta de sincronização.</translation>
    </message>
    <message>
        <source>Active (Every %@)</source>
        <translation>Ativo (a cada %@)</translation>
    </message>
    <message>
        <source>%@ Tracked</source>
        <translation>%@ acompanhados</translation>
    </message>
    <message>
        <source>%@ Remote Synced</source>
        <translation>%@ remotos sincronizados</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The report lists identity, battery health, screens and cameras — handy when buying or selling a used device. History export includes battery health, charge sessions, daily network usage and recent live samples.</source>
        <translation>O relatório lista identidade, saúde da bateria, telas e câmeras — útil ao comprar ou vender um dispositivo usado. A exportação do histórico inclui saúde da bateria, sessões de carga, uso diário da rede e amostras recentes ao vivo.</translation>
    </message>
    <message>
        <source>Include Serial Number</source>
        <translation>Incluir número de série</translation>
    </message>
    <message>
        <source>Device Report</source>
        <translation>Relatório do dispositivo</translation>
    </message>
    <message>
        <source>Export All History (CSV)</source>
        <translation>Exportar todo o histórico (CSV)</translation>
    </message>
    <message>
        <source>Save to…</source>
        <translation>Salvar em…</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Gerado em</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identidade</translation>
    </message>
    <message>
        <source>Model Number</source>
        <translation>Número do modelo</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>OS Build</source>
        <translation>Build do sistema</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Pixel Density</source>
        <translation>Densidade de pixels</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Color Gamut</source>
        <translation>Gama de cores</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>GPU Cores</source>
        <translation>Núcleos da GPU</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Câmeras</translation>
    </message>
    <message>
        <source>Network Identity</source>
        <translation>Identidade de rede</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Roteador</translation>
    </message>
    <message>
        <source>Wi-Fi BSSID</source>
        <translation>BSSID do Wi-Fi</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth state is shown only if Quorvel already has Bluetooth access.</source>
        <translation>O estado do Bluetooth só é mostrado se o Quorvel já tiver acesso ao Bluetooth.</translation>
    </message>
    <message>
        <source>Synced from %@ · %@</source>
        <translation>Sincronizado de %@ · %@</translation>
    </message>
    <message>
        <source>Not shared by %@ yet</source>
        <translation>Ainda não compartilhado por %@</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Wired</source>
        <translation>Cabeada</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 30 Days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>%@ free</source>
        <translation>%@ livres</translation>
    </message>
    <message>
        <source>Overdrive Level: %@%</source>
        <translation>Nível de overdrive: %@%</translation>
    </message>
    <message>
        <source>⚡ 1600 Nits Peak</source>
        <translation>⚡ Pico de 1600 nits</translation>
    </message>
    <message>
        <source>🔆 1000 Nits Sustained</source>
        <translation>🔆 1000 nits contínuos</translation>
    </message>
    <message>
        <source>☀️ Overdrive Active</source>
        <translation>☀️ Overdrive ativo</translation>
    </message>
    <message>
        <source>Factory Default</source>
        <translation>Padrão de fábrica</translation>
    </message>
    <message>
        <source>This display has no extra HDR headroom to use.</source>
        <translation>Esta tela não tem margem extra de HDR para usar.</translation>
    </message>
    <message>
        <source>No external displays</source>
        <translation>Nenhuma tela externa</translation>
    </message>
    <message>
        <source>Connect an external monitor via USB-C, DisplayPort, or HDMI to control its hardware brightness and speaker volume.</source>
        <translation>Conecte um monitor externo por USB-C, DisplayPort ou HDMI para controlar o brilho do hardware e o volume dos alto-falantes.</translation>
    </message>
    <message>
        <source>Built-in Display</source>
        <translation>Tela integrada</translation>
    </message>
    <message>
        <source>Built-in display brightness</source>
        <translation>Brilho da tela integrada</translation>
    </message>
    <message>
        <source>Raises this display above its standard white for maximum outdoor visibility.</source>
        <translation>Eleva esta tela acima do branco padrão para máxima visibilidade ao ar livre.</translation>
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
        <translation>Consultando os monitores…</translation>
    </message>
    <message>
        <source>Rescan external displays</source>
        <translation>Procurar telas externas de novo</translation>
    </message>
    <message>
        <source>External Displays (%@)</source>
        <translation>Telas externas (%@)</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Toggle external monitor audio mute</source>
        <translation>Alternar o mudo do áudio do monitor externo</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>Volume dos alto-falantes</translation>
    </message>
    <message>
        <source>DDC/CI Hardware</source>
        <translation>Hardware DDC/CI</translation>
    </message>
    <message>
        <source>Software dimming</source>
        <translation>Escurecimento por software</translation>
    </message>
    <message>
        <source>The monitor sets its own backlight over DDC/CI.</source>
        <translation>O monitor ajusta a própria luz de fundo por DDC/CI.</translation>
    </message>
    <message>
        <source>This monitor does not answer over DDC/CI: its picture is dimmed by the screen&apos;s gamma ramp, and its volume and mute cannot be reached.</source>
        <translation>Este monitor não responde por DDC/CI: a imagem é escurecida pela curva gama da tela, e o volume e o mudo não podem ser controlados.</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <source>The picture and movie libraries could not be loaded: %@</source>
        <translation>Não foi possível carregar as bibliotecas de imagem e vídeo: %@</translation>
    </message>
    <message>
        <source>The address book could not be opened: %@</source>
        <translation>Não foi possível abrir o catálogo de endereços: %@</translation>
    </message>
    <message>
        <source>The address book is not available.</source>
        <translation>O catálogo de endereços não está disponível.</translation>
    </message>
    <message>
        <source>%@ belongs to another version of the program.</source>
        <translation>%@ pertence a outra versão do programa.</translation>
    </message>
    <message>
        <source>Network Interfaces</source>
        <translation>Interfaces de rede</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Netmask</source>
        <translation>Máscara de rede</translation>
    </message>
    <message>
        <source>Filter port, process, or project…</source>
        <translation>Filtrar porta, processo ou projeto…</translation>
    </message>
    <message>
        <source>Dev Only</source>
        <translation>Só dev</translation>
    </message>
    <message>
        <source>Show only local development servers and databases</source>
        <translation>Mostrar apenas servidores e bancos de dados de desenvolvimento locais</translation>
    </message>
    <message>
        <source>Rescan listening TCP ports</source>
        <translation>Procurar de novo portas TCP em escuta</translation>
    </message>
    <message>
        <source>Reveal project folder: %@</source>
        <translation>Mostrar pasta do projeto: %@</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Abrir %@</translation>
    </message>
    <message>
        <source>Copy localhost URL</source>
        <translation>Copiar URL do localhost</translation>
    </message>
    <message>
        <source>Terminate PID %@ and free port :%@</source>
        <translation>Encerrar o PID %@ e liberar a porta :%@</translation>
    </message>
    <message>
        <source>Stealth Active • Network Cloaked</source>
        <translation>Modo furtivo ativo • Rede oculta</translation>
    </message>
    <message>
        <source>Untrusted Wi-Fi Detected</source>
        <translation>Wi-Fi não confiável detectado</translation>
    </message>
    <message>
        <source>Standard Protection</source>
        <translation>Proteção padrão</translation>
    </message>
    <message>
        <source>Engaging…</source>
        <translation>Ativando…</translation>
    </message>
    <message>
        <source>Stealth Shield Active</source>
        <translation>Escudo furtivo ativo</translation>
    </message>
    <message>
        <source>Stealth Shield Inactive</source>
        <translation>Escudo furtivo inativo</translation>
    </message>
    <message>
        <source>Disengage</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Engage Shield</source>
        <translation>Ativar escudo</translation>
    </message>
    <message>
        <source>Firewall Stealth</source>
        <translation>Firewall furtivo</translation>
    </message>
    <message>
        <source>Not on Linux</source>
        <translation>Não no Linux</translation>
    </message>
    <message>
        <source>File Sharing Lock</source>
        <translation>Bloqueio de compartilhamento de arquivos</translation>
    </message>
    <message>
        <source>Screen Sharing Lock</source>
        <translation>Bloqueio de compartilhamento de tela</translation>
    </message>
    <message>
        <source>Auto-Guard on Public Wi-Fi</source>
        <translation>Proteção automática em Wi-Fi público</translation>
    </message>
    <message>
        <source>Auto-Guard: Disabled</source>
        <translation>Proteção automática: desativada</translation>
    </message>
    <message>
        <source>Trust</source>
        <translation>Confiar</translation>
    </message>
    <message>
        <source>Whitelist &amp; Settings</source>
        <translation>Lista de confiança e configurações</translation>
    </message>
    <message>
        <source>Network Speedometer &amp; Latency</source>
        <translation>Velocímetro e latência da rede</translation>
    </message>
    <message>
        <source>Test failed: %@</source>
        <translation>Falha no teste: %@</translation>
    </message>
    <message>
        <source>No speed tests yet</source>
        <translation>Nenhum teste de velocidade ainda</translation>
    </message>
    <message>
        <source>LATEST RESULT</source>
        <translation>ÚLTIMO RESULTADO</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS (LAST 5)</source>
        <translation>TESTES DE VELOCIDADE RECENTES (ÚLTIMOS 5)</translation>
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
        <translation>Não é possível ler as conexões neste computador</translation>
    </message>
    <message>
        <source>No program is using the network</source>
        <translation>Nenhum programa está usando a rede</translation>
    </message>
    <message>
        <source>No open ports</source>
        <translation>Nenhuma porta aberta</translation>
    </message>
    <message>
        <source>%@ Active Ports</source>
        <translation>%@ portas ativas</translation>
    </message>
    <message>
        <source>No ports match current filter.</source>
        <translation>Nenhuma porta corresponde ao filtro atual.</translation>
    </message>
    <message>
        <source>Listening ports cannot be read on this computer</source>
        <translation>Não é possível ler as portas em escuta neste computador</translation>
    </message>
    <message>
        <source>Nothing is listening</source>
        <translation>Nada está em escuta</translation>
    </message>
    <message>
        <source>Stop “%@” (pid %@), which listens on port %@?</source>
        <translation>Parar “%@” (pid %@), que escuta na porta %@?</translation>
    </message>
    <message>
        <source>Stopped %@ on :%@</source>
        <translation>%@ parado em :%@</translation>
    </message>
    <message>
        <source>%@ no longer listens on :%@</source>
        <translation>%@ não escuta mais em :%@</translation>
    </message>
    <message>
        <source>%@ cannot be stopped: not permitted</source>
        <translation>%@ não pode ser parado: sem permissão</translation>
    </message>
    <message>
        <source>%@ is not stopped from here</source>
        <translation>%@ não é parado a partir daqui</translation>
    </message>
    <message>
        <source>NETWORK &amp; SPEED RADAR</source>
        <translation>RADAR DE REDE E VELOCIDADE</translation>
    </message>
    <message>
        <source>Live Throughput Radar</source>
        <translation>Radar de vazão ao vivo</translation>
    </message>
    <message>
        <source>Interface &amp; Addressing</source>
        <translation>Interface e endereçamento</translation>
    </message>
    <message>
        <source>Live Process Radar</source>
        <translation>Radar de processos ao vivo</translation>
    </message>
    <message>
        <source>Listening Ports &amp; Port Killer</source>
        <translation>Portas em escuta e encerramento de portas</translation>
    </message>
    <message>
        <source>Download Rate</source>
        <translation>Taxa de download</translation>
    </message>
    <message>
        <source>Upload Rate</source>
        <translation>Taxa de upload</translation>
    </message>
    <message>
        <source>Since boot</source>
        <translation>Desde a inicialização</translation>
    </message>
    <message>
        <source>Public: %@</source>
        <translation>Público: %@</translation>
    </message>
    <message>
        <source>Not enough history yet to draw a chart</source>
        <translation>Ainda não há histórico suficiente para desenhar um gráfico</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Network Usage History</source>
        <translation>Histórico de uso da rede</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>RECENT SPEED TESTS</source>
        <translation>TESTES DE VELOCIDADE RECENTES</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>RECENT NETWORK SESSIONS</source>
        <translation>SESSÕES DE REDE RECENTES</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>The link at that name could not be replaced.</source>
        <translation>Não foi possível substituir o link com esse nome.</translation>
    </message>
    <message>
        <source>The CSV could not be saved: %@</source>
        <translation>Não foi possível salvar o CSV: %@</translation>
    </message>
    <message>
        <source>Test Details</source>
        <translation>Detalhes do teste</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>CONNECTION &amp; SERVER DETAILS</source>
        <translation>DETALHES DA CONEXÃO E DO SERVIDOR</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nome da conexão</translation>
    </message>
    <message>
        <source>Interface Medium</source>
        <translation>Meio da interface</translation>
    </message>
    <message>
        <source>Testing Server</source>
        <translation>Servidor de teste</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>E-mail…</translation>
    </message>
    <message>
        <source>No mail program could be opened. Copy the result instead.</source>
        <translation>Nenhum programa de e-mail pôde ser aberto. Copie o resultado em vez disso.</translation>
    </message>
    <message>
        <source>One-Click Test</source>
        <translation>Teste em um clique</translation>
    </message>
    <message>
        <source>Run New Test</source>
        <translation>Executar novo teste</translation>
    </message>
    <message>
        <source>Start Speed Test</source>
        <translation>Iniciar teste de velocidade</translation>
    </message>
    <message>
        <source>Testing bandwidth &amp; latency…</source>
        <translation>Testando largura de banda e latência…</translation>
    </message>
    <message>
        <source>Speed-test server</source>
        <translation>Servidor do teste de velocidade</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to Cloudflare&apos;s public test servers.</source>
        <translation>Meça a velocidade de download e upload, além do ping, até os servidores de teste públicos da Cloudflare.</translation>
    </message>
    <message>
        <source>Measure download and upload speed, plus ping, to %@.</source>
        <translation>Meça a velocidade de download e upload, além do ping, até %@.</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Receb.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>Jitter</source>
        <translation>Jitter</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perda</translation>
    </message>
    <message>
        <source>Ch %@ (%@)</source>
        <translation>Canal %@ (%@)</translation>
    </message>
    <message>
        <source>Ch %@ (%@) · %@ dBm</source>
        <translation>Canal %@ (%@) · %@ dBm</translation>
    </message>
    <message>
        <source>Jitter: %@ms</source>
        <translation>Jitter: %@ ms</translation>
    </message>
    <message>
        <source>· Loss: %@%</source>
        <translation>· Perda: %@%</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Packet Loss</source>
        <translation>Perda de pacotes</translation>
    </message>
    <message>
        <source>Excellent</source>
        <translation>Excelente</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Fraco</translation>
    </message>
    <message>
        <source>%@ ms Ping Latency</source>
        <translation>Latência de ping de %@ ms</translation>
    </message>
    <message>
        <source>Speed Test Result</source>
        <translation>Resultado do teste de velocidade</translation>
    </message>
    <message>
        <source>Tested on %@ with Quorvel</source>
        <translation>Testado em %@ com o Quorvel</translation>
    </message>
    <message>
        <source>Network Speed Test</source>
        <translation>Teste de velocidade da rede</translation>
    </message>
    <message>
        <source>Start Test</source>
        <translation>Iniciar teste</translation>
    </message>
    <message>
        <source>Test Again</source>
        <translation>Testar novamente</translation>
    </message>
    <message>
        <source>Test failed — check your connection</source>
        <translation>O teste falhou — verifique sua conexão</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Enter Wi-Fi name…</source>
        <translation>Digite o nome do Wi-Fi…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Stealth Mode Active • Device Invisible</source>
        <translation>Modo furtivo ativo • Dispositivo invisível</translation>
    </message>
    <message>
        <source>Automated Untrusted Guard</source>
        <translation>Proteção automática em redes não confiáveis</translation>
    </message>
    <message>
        <source>Engages the stealth firewall automatically on public or unknown Wi-Fi.</source>
        <translation>Ativa o firewall furtivo automaticamente em Wi-Fi público ou desconhecido.</translation>
    </message>
    <message>
        <source>Auto-Guard and background network checks are completely turned off (0% CPU).</source>
        <translation>A proteção automática e as verificações de rede em segundo plano estão totalmente desligadas (0% de CPU).</translation>
    </message>
    <message>
        <source>INSPECTION CADENCE</source>
        <translation>FREQUÊNCIA DE INSPEÇÃO</translation>
    </message>
    <message>
        <source>TRUSTED NETWORKS (WHITELIST)</source>
        <translation>REDES CONFIÁVEIS (LISTA DE CONFIANÇA)</translation>
    </message>
    <message>
        <source>Trust &quot;%@&quot;</source>
        <translation>Confiar em “%@”</translation>
    </message>
    <message>
        <source>No trusted networks yet. Unknown Wi-Fi networks will trigger the Stealth Shield.</source>
        <translation>Nenhuma rede confiável ainda. Redes Wi-Fi desconhecidas acionarão o escudo furtivo.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>SECURITY AUDIT LOG</source>
        <translation>REGISTRO DE AUDITORIA DE SEGURANÇA</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Limpar registro</translation>
    </message>
    <message>
        <source>No security incidents or network transitions recorded.</source>
        <translation>Nenhum incidente de segurança ou mudança de rede registrado.</translation>
    </message>
    <message>
        <source>Welcome to Quorvel</source>
        <translation>Boas-vindas ao Quorvel</translation>
    </message>
    <message>
        <source>System Health, Battery Care, Cleaner &amp; Privacy</source>
        <translation>Saúde do sistema, cuidado da bateria, limpeza e privacidade</translation>
    </message>
    <message>
        <source>Real Hardware Telemetry</source>
        <translation>Telemetria real do hardware</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk, and true chemical battery health with zero background drain.</source>
        <translation>CPU, RAM e disco ao vivo, e a saúde química real da bateria, sem consumo em segundo plano.</translation>
    </message>
    <message>
        <source>Trash-First Safe Cleaning</source>
        <translation>Limpeza segura pela Lixeira</translation>
    </message>
    <message>
        <source>Files move to Trash so nothing is lost permanently unless you empty it.</source>
        <translation>Os arquivos vão para a Lixeira, então nada é perdido permanentemente a menos que você a esvazie.</translation>
    </message>
    <message>
        <source>0% Telemetry, 100% On-Device</source>
        <translation>0% de telemetria, 100% no dispositivo</translation>
    </message>
    <message>
        <source>No accounts, no cloud analytics, and all data stays on your devices or your sync folder.</source>
        <translation>Sem contas, sem análises na nuvem, e todos os dados ficam nos seus dispositivos ou na sua pasta de sincronização.</translation>
    </message>
    <message>
        <source>If skipped: %@</source>
        <translation>Se ignorada: %@</translation>
    </message>
    <message>
        <source>Permissions &amp; Transparency</source>
        <translation>Permissões e transparência</translation>
    </message>
    <message>
        <source>Every permission is optional. Here is exactly what each one enables and what happens if you skip it.</source>
        <translation>Todas as permissões são opcionais. Veja exatamente o que cada uma ativa e o que acontece se você a ignorar.</translation>
    </message>
    <message>
        <source>All Core Health, Battery &amp; Cleaner Tools</source>
        <translation>Todas as ferramentas essenciais de saúde, bateria e limpeza</translation>
    </message>
    <message>
        <source>Screenshot Studio, OCR &amp; Pin HUD</source>
        <translation>Estúdio de capturas, OCR e imagens fixadas</translation>
    </message>
    <message>
        <source>Quick Mirror, Screen Recorder &amp; Clipboard Vault</source>
        <translation>Espelho rápido, gravador de tela e cofre da área de transferência</translation>
    </message>
    <message>
        <source>Overview Telemetry &amp; Smart Insights</source>
        <translation>Telemetria geral e sugestões inteligentes</translation>
    </message>
    <message>
        <source>System Cleaner &amp; Privacy Shields</source>
        <translation>Limpeza do sistema e escudos de privacidade</translation>
    </message>
    <message>
        <source>Extra Studio tools hidden for a clean popover</source>
        <translation>Ferramentas extras do estúdio ocultas para um painel suspenso limpo</translation>
    </message>
    <message>
        <source>Choose Your Workspace</source>
        <translation>Escolha seu espaço de trabalho</translation>
    </message>
    <message>
        <source>Keep Quorvel ultra-minimal or enable all power utilities. You can change this anytime in Preferences.</source>
        <translation>Mantenha o Quorvel minimalista ou ative todos os recursos avançados. Você pode mudar isso a qualquer momento nas Preferências.</translation>
    </message>
    <message>
        <source>Control this computer from your paired phone: the Quorvel app on it reaches this computer over your local network.</source>
        <translation>Controle este computador pelo seu celular pareado: o aplicativo Quorvel nele alcança este computador pela sua rede local.</translation>
    </message>
    <message>
        <source>Core Monitor</source>
        <translation>Monitor essencial</translation>
    </message>
    <message>
        <source>All Tools</source>
        <translation>Todas as ferramentas</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acesso total ao disco</translation>
    </message>
    <message>
        <source>Linux has none: the cleaner sees what your account may read.</source>
        <translation>O Linux não tem isso: a limpeza vê o que sua conta pode ler.</translation>
    </message>
    <message>
        <source>Location (Wi-Fi Name Only)</source>
        <translation>Localização (só o nome do Wi-Fi)</translation>
    </message>
    <message>
        <source>Linux shows the Wi-Fi name without it. GPS is never read.</source>
        <translation>O Linux mostra o nome do Wi-Fi sem ela. O GPS nunca é lido.</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone</source>
        <translation>Câmera e microfone</translation>
    </message>
    <message>
        <source>Powers Quick Mirror and hardware microphone mute. Linux lets you use a camera when your account is in the &quot;video&quot; group or your login session was given the device; the microphone comes through the sound server.</source>
        <translation>Ativa o Espelho rápido e o mudo de hardware do microfone. O Linux permite usar uma câmera quando sua conta está no grupo &quot;video&quot; ou quando o dispositivo foi atribuído à sua sessão; o microfone passa pelo servidor de som.</translation>
    </message>
    <message>
        <source>Quick Mirror and mic mute stay inactive until both can be used.</source>
        <translation>O Espelho rápido e o mudo do microfone ficam inativos até que ambos possam ser usados.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Enables drag-to-snap window tiling and global hotkeys. On Linux there is nothing to grant: it takes an X11 session whose window manager follows the EWMH standard.</source>
        <translation>Ativa o encaixe de janelas ao arrastar e os atalhos globais. No Linux não há nada a conceder: é preciso uma sessão X11 cujo gerenciador de janelas siga o padrão EWMH.</translation>
    </message>
    <message>
        <source>Window Snap and global shortcuts remain disabled.</source>
        <translation>O encaixe de janelas e os atalhos globais continuam desativados.</translation>
    </message>
    <message>
        <source>Not needed on Linux</source>
        <translation>Não é necessário no Linux</translation>
    </message>
    <message>
        <source>Granted</source>
        <translation>Concedida</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>No camera found</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
    <message>
        <source>No camera access</source>
        <translation>Sem acesso à câmera</translation>
    </message>
    <message>
        <source>No sound server</source>
        <translation>Sem servidor de som</translation>
    </message>
    <message>
        <source>No microphone found</source>
        <translation>Nenhum microfone encontrado</translation>
    </message>
    <message>
        <source>No EWMH window manager</source>
        <translation>Sem gerenciador de janelas EWMH</translation>
    </message>
    <message>
        <source>Unavailable on Wayland</source>
        <translation>Indisponível no Wayland</translation>
    </message>
    <message>
        <source>No X11 display</source>
        <translation>Sem tela X11</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start Using Quorvel</source>
        <translation>Começar a usar o Quorvel</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>to return</source>
        <translation>para voltar</translation>
    </message>
    <message>
        <source>Back to Overview (Esc)</source>
        <translation>Voltar à visão geral (Esc)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>%@C</source>
        <translation>%@C</translation>
    </message>
    <message>
        <source>Purge Inactive RAM</source>
        <translation>Limpar RAM inativa</translation>
    </message>
    <message>
        <source>Clean Keyboard Mode</source>
        <translation>Modo de limpeza do teclado</translation>
    </message>
    <message>
        <source>Display Brightness</source>
        <translation>Brilho da tela</translation>
    </message>
    <message>
        <source>Pop Out to Window</source>
        <translation>Abrir em janela</translation>
    </message>
    <message>
        <source>Preferences (%@)</source>
        <translation>Preferências (%@)</translation>
    </message>
    <message>
        <source>Unmute Microphone</source>
        <translation>Ativar microfone</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar microfone</translation>
    </message>
    <message>
        <source>Disengage Presentation Mode (Restore All)</source>
        <translation>Desativar o modo apresentação (restaurar tudo)</translation>
    </message>
    <message>
        <source>Engage 1-Click Presentation Mode (Screen Share Prep)</source>
        <translation>Ativar o modo apresentação em 1 clique (preparar compartilhamento de tela)</translation>
    </message>
    <message>
        <source>Purging inactive memory…</source>
        <translation>Limpando a memória inativa…</translation>
    </message>
    <message>
        <source>Muted, but still live: %@</source>
        <translation>Silenciado, mas ainda ativo: %@</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfone silenciado</translation>
    </message>
    <message>
        <source>Microphone Active</source>
        <translation>Microfone ativo</translation>
    </message>
    <message>
        <source>Presentation Mode Active</source>
        <translation>Modo apresentação ativo</translation>
    </message>
    <message>
        <source>Presentation Mode Disabled (Restored)</source>
        <translation>Modo apresentação desativado (restaurado)</translation>
    </message>
    <message>
        <source>No display available — keyboard not locked</source>
        <translation>Nenhuma tela disponível — teclado não bloqueado</translation>
    </message>
    <message>
        <source>System &amp; Performance</source>
        <translation>Sistema e desempenho</translation>
    </message>
    <message>
        <source>Storage &amp; NVMe</source>
        <translation>Armazenamento e NVMe</translation>
    </message>
    <message>
        <source>Power &amp; Battery Health</source>
        <translation>Energia e saúde da bateria</translation>
    </message>
    <message>
        <source>Connected Devices</source>
        <translation>Dispositivos conectados</translation>
    </message>
    <message>
        <source>Cellular Data Plan</source>
        <translation>Plano de dados móveis</translation>
    </message>
    <message>
        <source>Desktop Widgets</source>
        <translation>Widgets da área de trabalho</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>Cleaner</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Quick Toggles</source>
        <translation>Chaves rápidas</translation>
    </message>
    <message>
        <source>Install Update…</source>
        <translation>Instalar atualização…</translation>
    </message>
    <message>
        <source>Quorvel v%@ is available</source>
        <translation>O Quorvel v%@ está disponível</translation>
    </message>
    <message>
        <source>HEALTH DEGRADATION TREND</source>
        <translation>TENDÊNCIA DE DEGRADAÇÃO DA SAÚDE</translation>
    </message>
    <message>
        <source>BATTERY HEALTH TIMELINE</source>
        <translation>LINHA DO TEMPO DA SAÚDE DA BATERIA</translation>
    </message>
    <message>
        <source>Cycle %@</source>
        <translation>Ciclo %@</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>Excluir registro</translation>
    </message>
    <message>
        <source>Delete this health record?</source>
        <translation>Excluir este registro de saúde?</translation>
    </message>
    <message>
        <source>It is removed from this computer and from your other devices for good.</source>
        <translation>Ele será removido definitivamente deste computador e dos seus outros dispositivos.</translation>
    </message>
    <message>
        <source>No battery health recorded yet</source>
        <translation>Nenhuma saúde da bateria registrada ainda</translation>
    </message>
    <message>
        <source>Click &apos;Record Current State&apos; to save your first battery health, capacity and cycle count snapshot.</source>
        <translation>Clique em “Registrar estado atual” para salvar o primeiro registro de saúde, capacidade e ciclos da bateria.</translation>
    </message>
    <message>
        <source>No battery health records found for %@.</source>
        <translation>Nenhum registro de saúde da bateria encontrado para %@.</translation>
    </message>
    <message>
        <source>Record Current State</source>
        <translation>Registrar estado atual</translation>
    </message>
    <message>
        <source>Current Health: %@ · Cycle %@</source>
        <translation>Saúde atual: %@ · Ciclo %@</translation>
    </message>
    <message>
        <source>No battery records yet</source>
        <translation>Nenhum registro da bateria ainda</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>Eixo</translation>
    </message>
    <message>
        <source>Baseline record established. Subsequent records will build the degradation curve.</source>
        <translation>Registro de referência criado. Os próximos registros formarão a curva de degradação.</translation>
    </message>
    <message>
        <source>Not enough data yet for a monthly summary</source>
        <translation>Ainda não há dados suficientes para um resumo mensal</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Avg. Health</source>
        <translation>Saúde média</translation>
    </message>
    <message>
        <source>Target Reached (%@%)</source>
        <translation>Meta atingida (%@%)</translation>
    </message>
    <message>
        <source>Remaining: %@ (to %@% Target)</source>
        <translation>Restante: %@ (até a meta de %@%)</translation>
    </message>
    <message>
        <source>Remaining: %@ (Full Charge)</source>
        <translation>Restante: %@ (carga completa)</translation>
    </message>
    <message>
        <source>Battery History</source>
        <translation>Histórico da bateria</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>Registrar agora</translation>
    </message>
    <message>
        <source>Charge Sessions</source>
        <translation>Sessões de carga</translation>
    </message>
    <message>
        <source>Battery Health &amp; Cycles</source>
        <translation>Saúde e ciclos da bateria</translation>
    </message>
    <message>
        <source>Other Device</source>
        <translation>Outro dispositivo</translation>
    </message>
    <message>
        <source>the record could not be saved</source>
        <translation>não foi possível salvar o registro</translation>
    </message>
    <message>
        <source>Could not record the battery: %@.</source>
        <translation>Não foi possível registrar a bateria: %@.</translation>
    </message>
    <message>
        <source>This Device (%@)</source>
        <translation>Este dispositivo (%@)</translation>
    </message>
    <message>
        <source>All Devices</source>
        <translation>Todos os dispositivos</translation>
    </message>
    <message>
        <source>Ecosystem History</source>
        <translation>Histórico entre dispositivos</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>Informações da bateria</translation>
    </message>
    <message>
        <source>This computer has no battery.</source>
        <translation>Este computador não tem bateria.</translation>
    </message>
    <message>
        <source>Internal Battery</source>
        <translation>Bateria interna</translation>
    </message>
    <message>
        <source>No deep battery diagnostics available for this hardware.</source>
        <translation>Não há diagnóstico detalhado da bateria disponível para este hardware.</translation>
    </message>
    <message>
        <source>Health Percentage</source>
        <translation>Porcentagem de saúde</translation>
    </message>
    <message>
        <source>Current Capacity</source>
        <translation>Capacidade atual</translation>
    </message>
    <message>
        <source>Entered from Settings</source>
        <translation>Informado nas Configurações</translation>
    </message>
    <message>
        <source>Phone analytics log</source>
        <translation>Registro de análise do celular</translation>
    </message>
    <message>
        <source>Connected Adapter</source>
        <translation>Adaptador conectado</translation>
    </message>
    <message>
        <source>Notifications are not getting through</source>
        <translation>As notificações não estão chegando</translation>
    </message>
    <message>
        <source>These alerts are switched on, but they stay silent: no notification service on this desktop is answering, or the desktop has Quorvel&apos;s notifications turned off.</source>
        <translation>Estes alertas estão ativados, mas ficam em silêncio: nenhum serviço de notificação deste ambiente está respondendo, ou o ambiente desativou as notificações do Quorvel.</translation>
    </message>
    <message>
        <source>Open Notification Settings</source>
        <translation>Abrir configurações de notificação</translation>
    </message>
    <message>
        <source>CHARGE LIMIT &amp; HEALTH PROTECTION</source>
        <translation>LIMITE DE CARGA E PROTEÇÃO DA SAÚDE</translation>
    </message>
    <message>
        <source>Charge limit alert</source>
        <translation>Alerta de limite de carga</translation>
    </message>
    <message>
        <source>80% (Optimal)</source>
        <translation>80% (ideal)</translation>
    </message>
    <message>
        <source>Charge Target</source>
        <translation>Meta de carga</translation>
    </message>
    <message>
        <source>Automatically alerts you when charging reaches %@% to prevent battery wear and maximize battery lifespan.</source>
        <translation>Avisa automaticamente quando a carga chegar a %@%, para evitar o desgaste e maximizar a vida útil da bateria.</translation>
    </message>
    <message>
        <source>CHARGE HISTORY</source>
        <translation>HISTÓRICO DE CARGA</translation>
    </message>
    <message>
        <source>LIVE CHARGE SESSION</source>
        <translation>SESSÃO DE CARGA ATUAL</translation>
    </message>
    <message>
        <source>Charging...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Plugged in, not charging</source>
        <translation>Conectado, sem carregar</translation>
    </message>
    <message>
        <source>Elapsed: %@</source>
        <translation>Decorrido: %@</translation>
    </message>
    <message>
        <source>When disconnected, this session will be recorded with start-end percentages and total duration.</source>
        <translation>Ao desconectar, esta sessão será registrada com as porcentagens inicial e final e a duração total.</translation>
    </message>
    <message>
        <source>Duration: %@</source>
        <translation>Duração: %@</translation>
    </message>
    <message>
        <source>AC Power</source>
        <translation>Energia da tomada</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Excluir sessão</translation>
    </message>
    <message>
        <source>Delete this charge session?</source>
        <translation>Excluir esta sessão de carga?</translation>
    </message>
    <message>
        <source>No Charge Sessions Recorded Yet</source>
        <translation>Nenhuma sessão de carga registrada ainda</translation>
    </message>
    <message>
        <source>When you connect and disconnect your charger, each session is automatically recorded here with percentages and duration.</source>
        <translation>Quando você conecta e desconecta o carregador, cada sessão é registrada aqui automaticamente com as porcentagens e a duração.</translation>
    </message>
    <message>
        <source>No charge sessions recorded for %@ yet.</source>
        <translation>Nenhuma sessão de carga registrada para %@ ainda.</translation>
    </message>
    <message>
        <source>Computer Info</source>
        <translation>Informações do computador</translation>
    </message>
    <message>
        <source>Operating System</source>
        <translation>Sistema operacional</translation>
    </message>
    <message>
        <source>%@, kernel %@</source>
        <translation>%@, kernel %@</translation>
    </message>
    <message>
        <source>Processor</source>
        <translation>Processador</translation>
    </message>
    <message>
        <source>CPU Cores</source>
        <translation>Núcleos da CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>System Uptime</source>
        <translation>Tempo de atividade</translation>
    </message>
    <message>
        <source>Boot Date</source>
        <translation>Data de inicialização</translation>
    </message>
    <message>
        <source>No Battery</source>
        <translation>Sem bateria</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>Power: %@</source>
        <translation>Potência: %@</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Last Recorded: %@</source>
        <translation>Último registro: %@</translation>
    </message>
    <message>
        <source>Synced Device</source>
        <translation>Dispositivo sincronizado</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Safety Guards</source>
        <translation>Proteções</translation>
    </message>
    <message>
        <source>Auto-stop when charger is unplugged</source>
        <translation>Parar automaticamente ao desconectar o carregador</translation>
    </message>
    <message>
        <source>Auto-stop when screen locks</source>
        <translation>Parar automaticamente ao bloquear a tela</translation>
    </message>
    <message>
        <source>Presence Guard (prevent idle/away)</source>
        <translation>Proteção de presença (evitar ocioso/ausente)</translation>
    </message>
    <message>
        <source>Drive Alive (prevent external HDD/SSD sleep)</source>
        <translation>Disco ativo (evitar suspensão de HDD/SSD externo)</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Until Time</source>
        <translation>Até o horário</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Smart Auto-Triggers</source>
        <translation>Gatilhos inteligentes</translation>
    </message>
    <message>
        <source>Wi-Fi Rule</source>
        <translation>Regra de Wi-Fi</translation>
    </message>
    <message>
        <source>While external display is connected</source>
        <translation>Enquanto uma tela externa estiver conectada</translation>
    </message>
    <message>
        <source>Add Wi-Fi SSID (e.g. Office Wi-Fi)</source>
        <translation>Adicionar SSID do Wi-Fi (ex.: Wi-Fi do escritório)</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Add currently connected Wi-Fi network</source>
        <translation>Adicionar a rede Wi-Fi conectada no momento</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Adicionar aplicativo…</translation>
    </message>
    <message>
        <source>Type an application name (e.g. Signal)</source>
        <translation>Digite o nome de um aplicativo (ex.: Signal)</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Vigiar</translation>
    </message>
    <message>
        <source>No apps discovered</source>
        <translation>Nenhum aplicativo encontrado</translation>
    </message>
    <message>
        <source>Add Application to Keep Awake</source>
        <translation>Adicionar aplicativo para manter acordado</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Manufacture Date</source>
        <translation>Data de fabricação</translation>
    </message>
    <message>
        <source>Charge Cycles</source>
        <translation>Ciclos de carga</translation>
    </message>
    <message>
        <source>Battery Temperature</source>
        <translation>Temperatura da bateria</translation>
    </message>
    <message>
        <source>Charging with</source>
        <translation>Carregando com</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Service Soon</source>
        <translation>Manutenção em breve</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>POWER &amp; BATTERY HEALTH</source>
        <translation>ENERGIA E SAÚDE DA BATERIA</translation>
    </message>
    <message>
        <source>Device Identifier</source>
        <translation>Identificador do dispositivo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Computer Info…</source>
        <translation>Informações do computador…</translation>
    </message>
    <message>
        <source>Battery Info…</source>
        <translation>Informações da bateria…</translation>
    </message>
    <message>
        <source>Battery Charge</source>
        <translation>Carga da bateria</translation>
    </message>
    <message>
        <source>Not reported by this device</source>
        <translation>Não informado por este dispositivo</translation>
    </message>
    <message>
        <source>History Log</source>
        <translation>Registro histórico</translation>
    </message>
    <message>
        <source>Battery Health &amp; Diagnostics</source>
        <translation>Saúde e diagnóstico da bateria</translation>
    </message>
    <message>
        <source>entered manually</source>
        <translation>informado manualmente</translation>
    </message>
    <message>
        <source>from analytics log</source>
        <translation>do registro de análise</translation>
    </message>
    <message>
        <source>Record Sample</source>
        <translation>Registrar amostra</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Salvo!</translation>
    </message>
    <message>
        <source>QUORVEL APP ENERGY IMPACT</source>
        <translation>IMPACTO ENERGÉTICO DO QUORVEL</translation>
    </message>
    <message>
        <source>Calculating energy footprint…</source>
        <translation>Calculando o consumo de energia…</translation>
    </message>
    <message>
        <source>Process CPU:</source>
        <translation>CPU do processo:</translation>
    </message>
    <message>
        <source>RAM Footprint:</source>
        <translation>Uso de RAM:</translation>
    </message>
    <message>
        <source>Keep Awake Mode, Safeguards &amp; Auto-Triggers</source>
        <translation>Modo manter acordado, proteções e gatilhos</translation>
    </message>
    <message>
        <source>SLEEP &amp; KEEP AWAKE</source>
        <translation>SUSPENSÃO E MANTER ACORDADO</translation>
    </message>
    <message>
        <source>Refresh Active Sleep Assertions</source>
        <translation>Atualizar bloqueios de suspensão ativos</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Manter acordado</translation>
    </message>
    <message>
        <source>No apps preventing sleep. This computer will sleep normally when idle.</source>
        <translation>Nenhum aplicativo impedindo a suspensão. Este computador será suspenso normalmente quando ocioso.</translation>
    </message>
    <message>
        <source>Quorvel reads system, battery, disk and network figures from Linux itself (/proc, /sys and the system&apos;s services) on this computer. No analytics or usage data are sent to anyone.</source>
        <translation>O Quorvel lê os números do sistema, da bateria, do disco e da rede diretamente do Linux (/proc, /sys e os serviços do sistema) neste computador. Nenhum dado de análise ou de uso é enviado a ninguém.</translation>
    </message>
    <message>
        <source>On-Device Privacy:</source>
        <translation>Privacidade no dispositivo:</translation>
    </message>
    <message>
        <source>• Photo clean-up and contact de-duplication run entirely on this computer.</source>
        <translation>• A limpeza de fotos e a remoção de contatos duplicados são feitas inteiramente neste computador.</translation>
    </message>
    <message>
        <source>• Text in screenshots is read by Tesseract on this computer; nothing is uploaded.</source>
        <translation>• O texto das capturas de tela é lido pelo Tesseract neste computador; nada é enviado.</translation>
    </message>
    <message>
        <source>• The clipboard&apos;s secret filter keeps passwords, API keys, tokens, private keys and payment cards out of the clipboard history and out of what is shared with your other devices.</source>
        <translation>• O filtro de segredos da área de transferência mantém senhas, chaves de API, tokens, chaves privadas e cartões de pagamento fora do histórico e fora do que é compartilhado com seus outros dispositivos.</translation>
    </message>
    <message>
        <source>• The public IP lookup (off by default), the speed test and the update check (only with an update feed set up) use the network only when you turn them on or start them.</source>
        <translation>• A consulta do IP público (desativada por padrão), o teste de velocidade e a verificação de atualizações (só com um feed de atualizações configurado) usam a rede apenas quando você os ativa ou inicia.</translation>
    </message>
    <message>
        <source>Sync &amp; Remote Control (your own devices):</source>
        <translation>Sincronização e controle remoto (seus próprios dispositivos):</translation>
    </message>
    <message>
        <source>• Card settings, history and device figures are shared through your sync folder. Every file in it is sealed (ChaCha20-Poly1305) with a key that only your paired devices hold, so whatever copies the folder between machines sees sealed files only.</source>
        <translation>• As configurações dos cartões, o histórico e os números dos dispositivos são compartilhados pela sua pasta de sincronização. Cada arquivo nela é selado (ChaCha20-Poly1305) com uma chave que só seus dispositivos pareados têm, então o que quer que copie a pasta entre máquinas só vê arquivos selados.</translation>
    </message>
    <message>
        <source>• LAN remote control connects directly over your local network (_quorvel._tcp), and every command and reply is encrypted with keys derived from your pairing code — nothing leaves your home or office network.</source>
        <translation>• O controle remoto pela LAN se conecta diretamente pela sua rede local (_quorvel._tcp), e cada comando e resposta é criptografado com chaves derivadas do seu código de pareamento — nada sai da rede da sua casa ou do seu escritório.</translation>
    </message>
    <message>
        <source>Does muting my microphone actually disable the hardware?</source>
        <translation>Silenciar o microfone desativa mesmo o hardware?</translation>
    </message>
    <message>
        <source>No program can physically cut a microphone&apos;s circuit. Mute works in the sound server (PulseAudio or PipeWire) instead — every input device stops producing audio the same way it would if you muted it in your desktop&apos;s sound settings.</source>
        <translation>Nenhum programa consegue cortar fisicamente o circuito de um microfone. O mudo funciona no servidor de som (PulseAudio ou PipeWire) — cada dispositivo de entrada para de produzir áudio, do mesmo jeito que se você o silenciasse nas configurações de som do ambiente.</translation>
    </message>
    <message>
        <source>Is my microphone or keyboard ever recorded?</source>
        <translation>Meu microfone ou teclado é gravado em algum momento?</translation>
    </message>
    <message>
        <source>No. Quorvel never captures audio or logs keystrokes. Microphone Mute only flips the sound server&apos;s mute switch; Keyboard Cleaning Mode only holds key presses back from other programs while you clean your keyboard — nothing is stored or transmitted.</source>
        <translation>Não. O Quorvel nunca captura áudio nem registra teclas. O mudo do microfone só aciona a chave de mudo do servidor de som; o modo de limpeza do teclado só retém as teclas pressionadas para que não cheguem a outros programas enquanto você limpa o teclado — nada é armazenado ou transmitido.</translation>
    </message>
    <message>
        <source>Can Quorvel&apos;s brightness control damage my display?</source>
        <translation>O controle de brilho do Quorvel pode danificar minha tela?</translation>
    </message>
    <message>
        <source>No. There is no extra-brightness boost on Linux: Quorvel only sets the brightness your displays offer themselves, through the backlight or DDC/CI, within the range each panel was built for.</source>
        <translation>Não. Não existe reforço de brilho extra no Linux: o Quorvel só define o brilho que as próprias telas oferecem, pela luz de fundo ou por DDC/CI, dentro da faixa para a qual cada painel foi feito.</translation>
    </message>
    <message>
        <source>How do remote controls from my other devices work?</source>
        <translation>Como funcionam os controles remotos dos meus outros dispositivos?</translation>
    </message>
    <message>
        <source>On the same network, commands run in milliseconds over LAN Instant (_quorvel._tcp), sealed with keys from your pairing code. Across networks they travel through your sync folder, sealed so that only your paired devices can open them.</source>
        <translation>Na mesma rede, os comandos são executados em milissegundos pelo LAN Instant (_quorvel._tcp), selados com chaves do seu código de pareamento. Entre redes diferentes, eles passam pela sua pasta de sincronização, selados de modo que só seus dispositivos pareados possam abri-los.</translation>
    </message>
    <message>
        <source>Do media keys or Keyboard Cleaning Mode need special permissions?</source>
        <translation>As teclas de mídia ou o modo de limpeza do teclado precisam de permissões especiais?</translation>
    </message>
    <message>
        <source>Linux has no permission dialog for them. Media commands go to players over MPRIS. On Wayland, where one program cannot take the keyboard from another, the features that need it stay off.</source>
        <translation>O Linux não tem diálogo de permissão para eles. Os comandos de mídia vão para os reprodutores por MPRIS. No Wayland, onde um programa não pode tomar o teclado de outro, os recursos que precisam disso ficam desativados.</translation>
    </message>
    <message>
        <source>What does Copy Debug ID do?</source>
        <translation>O que faz “Copiar ID de depuração”?</translation>
    </message>
    <message>
        <source>It copies a random identifier made once for this installation. It isn&apos;t tied to your hardware or any account — it only helps find your report if you contact support about a bug.</source>
        <translation>Copia um identificador aleatório criado uma única vez para esta instalação. Ele não está ligado ao seu hardware nem a nenhuma conta — só ajuda a encontrar seu relato se você entrar em contato com o suporte sobre um erro.</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Help improve the app with your ideas, suggestions, and bug reports.</source>
        <translation>Ajude a melhorar o aplicativo com suas ideias, sugestões e relatos de erros.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copiar endereço</translation>
    </message>
    <message>
        <source>On-Device Privacy</source>
        <translation>Privacidade no dispositivo</translation>
    </message>
    <message>
        <source>No analytics and no third-party analytics servers. Hardware figures, photo and contact clean-up and text recognition (Tesseract) run on this computer.</source>
        <translation>Sem análises e sem servidores de análise de terceiros. Os números do hardware, a limpeza de fotos e contatos e o reconhecimento de texto (Tesseract) são executados neste computador.</translation>
    </message>
    <message>
        <source>Copy Debug ID</source>
        <translation>Copiar ID de depuração</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Built with Qt %@</source>
        <translation>Criado com Qt %@</translation>
    </message>
    <message>
        <source>No mail program is set up. Write to %@.</source>
        <translation>Nenhum programa de e-mail está configurado. Escreva para %@.</translation>
    </message>
    <message>
        <source>Low Disk Space Alerts</source>
        <translation>Alertas de pouco espaço em disco</translation>
    </message>
    <message>
        <source>Alert Threshold</source>
        <translation>Limite de alerta</translation>
    </message>
    <message>
        <source>Battery Charge Limit Protection</source>
        <translation>Proteção do limite de carga da bateria</translation>
    </message>
    <message>
        <source>Low Battery Warnings</source>
        <translation>Avisos de bateria fraca</translation>
    </message>
    <message>
        <source>Thermal Throttling Alert</source>
        <translation>Alerta de limitação térmica</translation>
    </message>
    <message>
        <source>Sustained High CPU Process Alert</source>
        <translation>Alerta de processo com CPU alta contínua</translation>
    </message>
    <message>
        <source>High Swap Usage Alert</source>
        <translation>Alerta de uso alto de swap</translation>
    </message>
    <message>
        <source>VPN Drop &amp; Public IP Change Alert</source>
        <translation>Alerta de queda da VPN e mudança do IP público</translation>
    </message>
    <message>
        <source>Notify immediately if VPN tunnel drops or your public IPv4 changes.</source>
        <translation>Notificar imediatamente se o túnel VPN cair ou se o seu IPv4 público mudar.</translation>
    </message>
    <message>
        <source>App Trash Sentinel</source>
        <translation>Sentinela de aplicativos na Lixeira</translation>
    </message>
    <message>
        <source>Watch the Trash for removed applications and alert when their leftovers remain in your home folder.</source>
        <translation>Vigiar a Lixeira em busca de aplicativos removidos e avisar quando restos deles permanecerem na sua pasta pessoal.</translation>
    </message>
    <message>
        <source>Alert when drive space reaches %@%.</source>
        <translation>Avisar quando o espaço do disco chegar a %@%.</translation>
    </message>
    <message>
        <source>Notify when device reaches %@% while charging.</source>
        <translation>Notificar quando o dispositivo chegar a %@% durante a carga.</translation>
    </message>
    <message>
        <source>Alert when battery level drops to %@% or below.</source>
        <translation>Avisar quando o nível da bateria cair para %@% ou menos.</translation>
    </message>
    <message>
        <source>Notify when the processor reaches %@ °C or, without a processor sensor, a thermal zone passes its trip point.</source>
        <translation>Notificar quando o processador chegar a %@ °C ou, sem sensor no processador, quando uma zona térmica passar do seu ponto de disparo.</translation>
    </message>
    <message>
        <source>Alert if an app uses ≥%@% CPU for %@ min.</source>
        <translation>Avisar se um aplicativo usar ≥%@% de CPU por %@ min.</translation>
    </message>
    <message>
        <source>Alert when swap in use (from /proc/meminfo) reaches %@ GB.</source>
        <translation>Avisar quando o swap em uso (de /proc/meminfo) chegar a %@ GB.</translation>
    </message>
    <message>
        <source>Swap Alert Threshold: %@ GB</source>
        <translation>Limite de alerta de swap: %@ GB</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Alerts</source>
        <translation>Alertas entre dispositivos</translation>
    </message>
    <message>
        <source>This computer reaching its charge target alerts your other devices, and the other way round.</source>
        <translation>Quando este computador atinge a meta de carga, seus outros dispositivos são avisados, e vice-versa.</translation>
    </message>
    <message>
        <source>Announce this device&apos;s battery</source>
        <translation>Anunciar a bateria deste dispositivo</translation>
    </message>
    <message>
        <source>Charge target &amp; fully charged</source>
        <translation>Meta de carga e carga completa</translation>
    </message>
    <message>
        <source>Low &amp; critical battery</source>
        <translation>Bateria fraca e crítica</translation>
    </message>
    <message>
        <source>Last alert received</source>
        <translation>Último alerta recebido</translation>
    </message>
    <message>
        <source>Milestones travel through your own sync folder. No servers, no accounts, and only the battery percentage and device name are shared.</source>
        <translation>Os marcos passam pela sua própria pasta de sincronização. Sem servidores, sem contas, e só a porcentagem da bateria e o nome do dispositivo são compartilhados.</translation>
    </message>
    <message>
        <source>Instant delivery is unavailable (%@). Alerts will still arrive the next time this device opens Quorvel.</source>
        <translation>A entrega instantânea não está disponível (%@). Os alertas ainda chegarão na próxima vez que este dispositivo abrir o Quorvel.</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar no login</translation>
    </message>
    <message>
        <source>Start Quorvel automatically in the tray when you log in.</source>
        <translation>Iniciar o Quorvel automaticamente na bandeja do sistema quando você fizer login.</translation>
    </message>
    <message>
        <source>App Language</source>
        <translation>Idioma do aplicativo</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>The autostart entry could not be written in %@.</source>
        <translation>Não foi possível gravar a entrada de início automático em %@.</translation>
    </message>
    <message>
        <source>Switch Quorvel&apos;s interface language immediately.</source>
        <translation>Trocar o idioma da interface do Quorvel imediatamente.</translation>
    </message>
    <message>
        <source>%@ has no translation yet: texts are in English, dates and numbers in %@.</source>
        <translation>%@ ainda não tem tradução: os textos ficam em inglês, e as datas e os números em %@.</translation>
    </message>
    <message>
        <source>Panel Mini Spark Bars (▁▂▄▆█)</source>
        <translation>Minibarras no painel (▁▂▄▆█)</translation>
    </message>
    <message>
        <source>Compact live CPU/memory activity bars next to the icon.</source>
        <translation>Barras compactas de atividade de CPU/memória ao vivo ao lado do ícone.</translation>
    </message>
    <message>
        <source>Panel Power Watts</source>
        <translation>Watts no painel</translation>
    </message>
    <message>
        <source>Display the processor temperature and live battery watts in the tray title; temperatures come from hwmon.</source>
        <translation>Mostrar a temperatura do processador e os watts da bateria ao vivo no título da bandeja; as temperaturas vêm do hwmon.</translation>
    </message>
    <message>
        <source>Bluetooth Batteries</source>
        <translation>Baterias Bluetooth</translation>
    </message>
    <message>
        <source>Collapse Tray Extras</source>
        <translation>Recolher extras da bandeja</translation>
    </message>
    <message>
        <source>Not available: this desktop shows no tray icons.</source>
        <translation>Indisponível: este ambiente não mostra ícones na bandeja.</translation>
    </message>
    <message>
        <source>A tray icon with the charge of connected Bluetooth devices.</source>
        <translation>Um ícone na bandeja com a carga dos dispositivos Bluetooth conectados.</translation>
    </message>
    <message>
        <source>Hide the extra tray icons behind the chevron.</source>
        <translation>Ocultar os ícones extras da bandeja atrás da seta.</translation>
    </message>
    <message>
        <source>Quick Toggles Tab</source>
        <translation>Aba Chaves rápidas</translation>
    </message>
    <message>
        <source>Cleaner Tab</source>
        <translation>Aba Limpeza</translation>
    </message>
    <message>
        <source>Screen Recorder</source>
        <translation>Gravador de tela</translation>
    </message>
    <message>
        <source>Screenshot Studio &amp; Pin HUD</source>
        <translation>Estúdio de capturas e imagens fixadas</translation>
    </message>
    <message>
        <source>Quick Mirror</source>
        <translation>Espelho rápido</translation>
    </message>
    <message>
        <source>Privacy Shields (Guard &amp; Presentation)</source>
        <translation>Escudos de privacidade (proteção e apresentação)</translation>
    </message>
    <message>
        <source>Dual Audio Share</source>
        <translation>Áudio duplo</translation>
    </message>
    <message>
        <source>Window Snapping</source>
        <translation>Encaixe de janelas</translation>
    </message>
    <message>
        <source>%@ applied to all cards</source>
        <translation>%@ aplicado a todos os cartões</translation>
    </message>
    <message>
        <source>%@ applied · %@ kept its style (not supported)</source>
        <translation>%@ aplicado · %@ manteve o estilo (não compatível)</translation>
    </message>
    <message>
        <source>%@ theme applied to all cards</source>
        <translation>Tema %@ aplicado a todos os cartões</translation>
    </message>
    <message>
        <source>Apply Graph Type to All Cards…</source>
        <translation>Aplicar tipo de gráfico a todos os cartões…</translation>
    </message>
    <message>
        <source>Set LED Arc, Liquid Orb, Telemetry EQ, Gauge, or Ring globally.</source>
        <translation>Definir Arco de LED, Orbe líquido, EQ de telemetria, Medidor ou Anel para todos.</translation>
    </message>
    <message>
        <source>Apply Color Theme to All Cards…</source>
        <translation>Aplicar tema de cores a todos os cartões…</translation>
    </message>
    <message>
        <source>Apply one palette across CPU, Memory, Disk, Network &amp; Battery.</source>
        <translation>Aplicar uma só paleta a CPU, Memória, Disco, Rede e Bateria.</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
    <message>
        <source>Screenshot Location</source>
        <translation>Local das capturas de tela</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Reset to Default Folder</source>
        <translation>Voltar à pasta padrão</translation>
    </message>
    <message>
        <source>Where Quick Toggles saves screenshots. Defaults to Screenshots in your Pictures folder. Every capture is also copied to the clipboard, and a banner naming the folder appears on screen when it&apos;s saved.</source>
        <translation>Onde as Chaves rápidas salvam as capturas de tela. O padrão é Capturas de tela na sua pasta Imagens. Cada captura também é copiada para a área de transferência, e um aviso com o nome da pasta aparece na tela quando ela é salva.</translation>
    </message>
    <message>
        <source>%@ cannot be written; screenshots go to %@.</source>
        <translation>Não é possível gravar em %@; as capturas de tela vão para %@.</translation>
    </message>
    <message>
        <source>Notifications &amp; Smart Alerts</source>
        <translation>Notificações e alertas inteligentes</translation>
    </message>
    <message>
        <source>Cross-Ecosystem Battery Alerts</source>
        <translation>Alertas de bateria entre dispositivos</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>Suporte e comentários</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Panel Display</source>
        <translation>Exibição no painel</translation>
    </message>
    <message>
        <source>Visible Modules &amp; Popover Tabs</source>
        <translation>Módulos visíveis e abas do painel suspenso</translation>
    </message>
    <message>
        <source>Card Visualization</source>
        <translation>Visualização dos cartões</translation>
    </message>
    <message>
        <source>Remote Control Host</source>
        <translation>Host de controle remoto</translation>
    </message>
    <message>
        <source>Remote &amp; Sync</source>
        <translation>Remoto e sincronização</translation>
    </message>
    <message>
        <source>Other Devices&apos; Usage Data</source>
        <translation>Dados de uso de outros dispositivos</translation>
    </message>
    <message>
        <source>History Sync</source>
        <translation>Sincronização do histórico</translation>
    </message>
    <message>
        <source>System Permissions</source>
        <translation>Permissões do sistema</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modo apresentação</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Image Compression</source>
        <translation>Compactação de imagens</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Software Updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Media &amp; Keys</source>
        <translation>Mídia e teclas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>No settings match “%@”</source>
        <translation>Nenhuma configuração corresponde a “%@”</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Allow Remote Screen Preview</source>
        <translation>Permitir prévia remota da tela</translation>
    </message>
    <message>
        <source>Lets your paired phone request a compressed snapshot of this computer&apos;s screen.</source>
        <translation>Permite que seu celular pareado peça uma imagem compactada da tela deste computador.</translation>
    </message>
    <message>
        <source>LAN Instant Service (_quorvel._tcp)</source>
        <translation>Serviço LAN Instant (_quorvel._tcp)</translation>
    </message>
    <message>
        <source>Sub-second command delivery from your paired devices on the local network.</source>
        <translation>Entrega de comandos em menos de um segundo a partir dos seus dispositivos pareados na rede local.</translation>
    </message>
    <message>
        <source>Clipboard Secret Filter</source>
        <translation>Filtro de segredos da área de transferência</translation>
    </message>
    <message>
        <source>Blocks password managers, API keys &amp; cards from syncing.</source>
        <translation>Impede a sincronização de gerenciadores de senhas, chaves de API e cartões.</translation>
    </message>
    <message>
        <source>Paused while the network shield is up</source>
        <translation>Pausado enquanto o escudo de rede estiver ativo</translation>
    </message>
    <message>
        <source>Port %@</source>
        <translation>Porta %@</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Sem escuta</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Pasta de sincronização</translation>
    </message>
    <message>
        <source>Sync card settings across your devices.</source>
        <translation>Sincronizar as configurações dos cartões entre seus dispositivos.</translation>
    </message>
    <message>
        <source>Pair this computer to enable sync.</source>
        <translation>Pareie este computador para ativar a sincronização.</translation>
    </message>
    <message>
        <source>Update Frequency</source>
        <translation>Frequência de atualização</translation>
    </message>
    <message>
        <source>How often this computer publishes its CPU, memory, disk, network and battery numbers through the sync folder for your other Quorvel devices to show on their Dashboard tab — and how often it checks for theirs. Both devices need to be paired with the same sync folder; changes can take a little while to reach the other device, as the folder&apos;s copies travel.</source>
        <translation>Com que frequência este computador publica seus números de CPU, memória, disco, rede e bateria pela pasta de sincronização para que seus outros dispositivos Quorvel os mostrem na aba Painel — e com que frequência ele verifica os deles. Os dois dispositivos precisam estar pareados com a mesma pasta de sincronização; as mudanças podem demorar um pouco para chegar ao outro dispositivo, conforme as cópias da pasta circulam.</translation>
    </message>
    <message>
        <source>Sync History to the Sync Folder</source>
        <translation>Sincronizar o histórico na pasta de sincronização</translation>
    </message>
    <message>
        <source>Your choice for mirroring battery health and network usage history through the sync folder — separate from Sync Folder above, which only covers card display settings. The history stores on this computer do not mirror yet: the histories stay here, and the choice waits for them.</source>
        <translation>Sua escolha de espelhar o histórico de saúde da bateria e de uso da rede pela pasta de sincronização — separada da Pasta de sincronização acima, que cobre apenas as configurações de exibição dos cartões. Os históricos deste computador ainda não são espelhados: eles ficam aqui, e a escolha aguarda até que possam ser.</translation>
    </message>
    <message>
        <source>Check for Updates Automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Current version: %@</source>
        <translation>Versão atual: %@</translation>
    </message>
    <message>
        <source>Updates come from your package manager.</source>
        <translation>As atualizações vêm do seu gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Quorvel %@ is available. Install it with your package manager.</source>
        <translation>O Quorvel %@ está disponível. Instale-o com o seu gerenciador de pacotes.</translation>
    </message>
    <message>
        <source>Last checked: %@</source>
        <translation>Última verificação: %@</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Checks %@ once a day in the background.</source>
        <translation>Verifica %@ uma vez por dia em segundo plano.</translation>
    </message>
    <message>
        <source>The update feed is read from %@ and believed only with a valid Ed25519 signature; installing stays with your package manager. A check shows %@ this computer&apos;s network address; nothing else about you or this computer is sent.</source>
        <translation>O feed de atualizações é lido de %@ e só é aceito com uma assinatura Ed25519 válida; a instalação continua a cargo do seu gerenciador de pacotes. Uma verificação mostra a %@ o endereço de rede deste computador; nada mais sobre você ou este computador é enviado.</translation>
    </message>
    <message>
        <source>Search Settings</source>
        <translation>Pesquisar configurações</translation>
    </message>
    <message>
        <source>Clean Junk Files?</source>
        <translation>Limpar arquivos inúteis?</translation>
    </message>
    <message>
        <source>%@ will be deleted for good from the folders listed.</source>
        <translation>%@ serão excluídos definitivamente das pastas listadas.</translation>
    </message>
    <message>
        <source>The Trash is emptied: what it holds cannot be put back.</source>
        <translation>A Lixeira será esvaziada: o que ela contém não poderá ser restaurado.</translation>
    </message>
    <message>
        <source>Show/Hide Secondary Menu Bar Icons</source>
        <translation>Mostrar/ocultar ícones secundários da bandeja</translation>
    </message>
    <message>
        <source>Run Speed Test</source>
        <translation>Executar teste de velocidade</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Estado da bateria</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Estado do sistema</translation>
    </message>
    <message>
        <source>Runs a network speed test to measure download speed and ping latency.</source>
        <translation>Executa um teste de velocidade da rede para medir a velocidade de download e a latência de ping.</translation>
    </message>
    <message>
        <source>Get Battery Status</source>
        <translation>Obter estado da bateria</translation>
    </message>
    <message>
        <source>Checks the current battery level, health, and charging status.</source>
        <translation>Verifica o nível atual, a saúde e o estado de carga da bateria.</translation>
    </message>
    <message>
        <source>Get Today&apos;s Data Usage</source>
        <translation>Obter uso de dados de hoje</translation>
    </message>
    <message>
        <source>Summarizes the data this computer&apos;s network links used today.</source>
        <translation>Resume os dados usados hoje pelas conexões de rede deste computador.</translation>
    </message>
    <message>
        <source>Clean Junk Files</source>
        <translation>Limpar arquivos inúteis</translation>
    </message>
    <message>
        <source>Scans and removes safe temporary cache and junk files to free disk space.</source>
        <translation>Verifica e remove arquivos temporários, de cache e inúteis seguros para liberar espaço em disco.</translation>
    </message>
    <message>
        <source>Get System Status</source>
        <translation>Obter estado do sistema</translation>
    </message>
    <message>
        <source>Reports CPU load, memory utilization, and available disk space.</source>
        <translation>Informa a carga da CPU, o uso da memória e o espaço livre em disco.</translation>
    </message>
    <message>
        <source>Speed test finished: %@ Mbps download with %@ ms ping on %@.</source>
        <translation>Teste de velocidade concluído: %@ Mbps de download com ping de %@ ms em %@.</translation>
    </message>
    <message>
        <source>On AC power</source>
        <translation>Na tomada</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descarregando</translation>
    </message>
    <message>
        <source>%@% battery (%@)</source>
        <translation>%@% de bateria (%@)</translation>
    </message>
    <message>
        <source>, %@% health</source>
        <translation>, %@% de saúde</translation>
    </message>
    <message>
        <source>%@ wired</source>
        <translation>%@ cabeada</translation>
    </message>
    <message>
        <source>%@ Wi-Fi</source>
        <translation>%@ Wi-Fi</translation>
    </message>
    <message>
        <source>%@ wired and Wi-Fi</source>
        <translation>%@ cabeada e Wi-Fi</translation>
    </message>
    <message>
        <source>%@ mobile</source>
        <translation>%@ móvel</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total.</source>
        <translation>Uso de rede hoje: %@ no total.</translation>
    </message>
    <message>
        <source>Today&apos;s network usage: %@ total (%@).</source>
        <translation>Uso de rede hoje: %@ no total (%@).</translation>
    </message>
    <message>
        <source>No junk files found to clean. Disk is already optimal.</source>
        <translation>Nenhum arquivo inútil encontrado para limpar. O disco já está em ordem.</translation>
    </message>
    <message>
        <source>Cleaned %@ of junk and cache files.</source>
        <translation>%@ de arquivos inúteis e de cache limpos.</translation>
    </message>
    <message>
        <source>Nothing was cleaned: the clean was not confirmed.</source>
        <translation>Nada foi limpo: a limpeza não foi confirmada.</translation>
    </message>
    <message>
        <source>Nothing was cleaned. %@</source>
        <translation>Nada foi limpo. %@</translation>
    </message>
    <message>
        <source>System status: CPU %@%, RAM %@%, Free Storage: %@.</source>
        <translation>Estado do sistema: CPU %@%, RAM %@%, armazenamento livre: %@.</translation>
    </message>
    <message>
        <source>Take Screenshot</source>
        <translation>Capturar a tela</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>Capture Window</source>
        <translation>Capturar janela</translation>
    </message>
    <message>
        <source>Capture Full Screen</source>
        <translation>Capturar tela inteira</translation>
    </message>
    <message>
        <source>Capture Area and Edit…</source>
        <translation>Capturar área e editar…</translation>
    </message>
    <message>
        <source>Record Screen</source>
        <translation>Gravar a tela</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear a tela</translation>
    </message>
    <message>
        <source>Quick Tools</source>
        <translation>Ferramentas rápidas</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode</source>
        <translation>Modo de limpeza do teclado</translation>
    </message>
    <message>
        <source>Microphone Mute…</source>
        <translation>Silenciar microfone…</translation>
    </message>
    <message>
        <source>Microphone Mute</source>
        <translation>Silenciar microfone</translation>
    </message>
    <message>
        <source>Free Inactive Memory (RAM)</source>
        <translation>Liberar memória inativa (RAM)</translation>
    </message>
    <message>
        <source>Network Speed Test…</source>
        <translation>Teste de velocidade da rede…</translation>
    </message>
    <message>
        <source>Display Brightness…</source>
        <translation>Brilho da tela…</translation>
    </message>
    <message>
        <source>Quick Mirror…</source>
        <translation>Espelho rápido…</translation>
    </message>
    <message>
        <source>Clipboard Vault…</source>
        <translation>Cofre da área de transferência…</translation>
    </message>
    <message>
        <source>Bluetooth Battery HUD</source>
        <translation>Baterias Bluetooth na bandeja</translation>
    </message>
    <message>
        <source>Clipboard Tray Icon</source>
        <translation>Ícone da área de transferência na bandeja</translation>
    </message>
    <message>
        <source>Hides other Quorvel tray icons (like the Bluetooth Battery HUD) and leaves one chevron to bring them back. Your panel decides where the chevron sits.</source>
        <translation>Oculta os outros ícones do Quorvel na bandeja (como o das baterias Bluetooth) e deixa uma seta para trazê-los de volta. Seu painel decide onde a seta fica.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Quit Quorvel</source>
        <translation>Sair do Quorvel</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Still live: %@</source>
        <translation>Ainda ativo: %@</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire; no hardware cut-off</source>
        <translation>Silencia todas as entradas no PulseAudio/PipeWire; sem corte no hardware</translation>
    </message>
    <message>
        <source>Install Update (v%@)…</source>
        <translation>Instalar atualização (v%@)…</translation>
    </message>
    <message>
        <source>Keyboard Cleaning Mode Unavailable</source>
        <translation>Modo de limpeza do teclado indisponível</translation>
    </message>
    <message>
        <source>Keyboard Access Required</source>
        <translation>Acesso ao teclado necessário</translation>
    </message>
    <message>
        <source>Quorvel could not take the keyboard, so it did not lock it. It needs an X11 session in which no other program holds the keyboard; close that program, then try again.</source>
        <translation>O Quorvel não conseguiu assumir o teclado, então não o bloqueou. É preciso uma sessão X11 em que nenhum outro programa esteja segurando o teclado; feche esse programa e tente novamente.</translation>
    </message>
    <message>
        <source>No Display Available</source>
        <translation>Nenhuma tela disponível</translation>
    </message>
    <message>
        <source>Quorvel could not put the unlock overlay on screen, so it did not lock the keyboard. Reconnect a display and try again.</source>
        <translation>O Quorvel não conseguiu mostrar a camada de desbloqueio na tela, então não bloqueou o teclado. Reconecte uma tela e tente novamente.</translation>
    </message>
    <message>
        <source>Inactive Memory Released</source>
        <translation>Memória inativa liberada</translation>
    </message>
    <message>
        <source>Could Not Free Memory</source>
        <translation>Não foi possível liberar memória</translation>
    </message>
    <message>
        <source>The system declined the memory request. Try again in a moment.</source>
        <translation>O sistema recusou o pedido de memória. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Display Brightness &amp; DDC/CI</source>
        <translation>Brilho da tela e DDC/CI</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature does not match it</source>
        <translation>a assinatura do feed de atualizações não corresponde a ele</translation>
    </message>
    <message>
        <source>the update feed&apos;s key in the settings is not a valid key</source>
        <translation>a chave do feed de atualizações nas configurações não é uma chave válida</translation>
    </message>
    <message>
        <source>the update feed cannot be read</source>
        <translation>o feed de atualizações não pode ser lido</translation>
    </message>
    <message>
        <source>Quorvel %@ is the newest version.</source>
        <translation>O Quorvel %@ é a versão mais recente.</translation>
    </message>
    <message>
        <source>Could not check for updates: %@.</source>
        <translation>Não foi possível verificar atualizações: %@.</translation>
    </message>
    <message>
        <source>Deferred automatic update check while screen recording is active.</source>
        <translation>Verificação automática de atualizações adiada enquanto a gravação de tela está ativa.</translation>
    </message>
    <message>
        <source>the update feed&apos;s address is not a web address</source>
        <translation>o endereço do feed de atualizações não é um endereço da web</translation>
    </message>
    <message>
        <source>the update feed is too large</source>
        <translation>o feed de atualizações é grande demais</translation>
    </message>
    <message>
        <source>the update feed&apos;s signature cannot be fetched</source>
        <translation>não é possível obter a assinatura do feed de atualizações</translation>
    </message>
    <message>
        <source>In use by another application</source>
        <translation>Em uso por outro aplicativo</translation>
    </message>
    <message>
        <source>Already used by “%@”</source>
        <translation>Já usado por “%@”</translation>
    </message>
    <message>
        <source>Unavailable on this computer</source>
        <translation>Indisponível neste computador</translation>
    </message>
    <message>
        <source>This shortcut could not be set up</source>
        <translation>Não foi possível configurar este atalho</translation>
    </message>
    <message>
        <source>Screenshot Studio (Pin &amp; Redact)</source>
        <translation>Estúdio de capturas (fixar e ocultar)</translation>
    </message>
    <message>
        <source>Instant Floating Pin (F3 / Super+Alt+T)</source>
        <translation>Fixação flutuante instantânea (F3 / Super+Alt+T)</translation>
    </message>
    <message>
        <source>Arm/Disarm Camera &amp; Mic Guard</source>
        <translation>Ativar/desativar proteção de câmera e microfone</translation>
    </message>
    <message>
        <source>Snap Window: Left Half</source>
        <translation>Encaixar janela: metade esquerda</translation>
    </message>
    <message>
        <source>Snap Window: Right Half</source>
        <translation>Encaixar janela: metade direita</translation>
    </message>
    <message>
        <source>Snap Window: Top Half</source>
        <translation>Encaixar janela: metade superior</translation>
    </message>
    <message>
        <source>Snap Window: Bottom Half</source>
        <translation>Encaixar janela: metade inferior</translation>
    </message>
    <message>
        <source>Snap Window: Top-Left Quarter</source>
        <translation>Encaixar janela: quarto superior esquerdo</translation>
    </message>
    <message>
        <source>Snap Window: Top-Right Quarter</source>
        <translation>Encaixar janela: quarto superior direito</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Left Quarter</source>
        <translation>Encaixar janela: quarto inferior esquerdo</translation>
    </message>
    <message>
        <source>Snap Window: Bottom-Right Quarter</source>
        <translation>Encaixar janela: quarto inferior direito</translation>
    </message>
    <message>
        <source>Snap Window: Maximize</source>
        <translation>Encaixar janela: maximizar</translation>
    </message>
    <message>
        <source>Clipboard Vault (Smart History)</source>
        <translation>Cofre da área de transferência (histórico inteligente)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>This key cannot be used for a shortcut</source>
        <translation>Esta tecla não pode ser usada em um atalho</translation>
    </message>
    <message>
        <source>Mic Muted</source>
        <translation>Microfone mudo</translation>
    </message>
    <message>
        <source>System-Wide Microphone Mute</source>
        <translation>Mudo do microfone em todo o sistema</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio/PipeWire and turns its volume down. A software mute: no hardware cut-off.</source>
        <translation>Silencia todas as entradas no PulseAudio/PipeWire e abaixa o volume delas. Um mudo por software: sem corte no hardware.</translation>
    </message>
    <message>
        <source>Global Shortcut</source>
        <translation>Atalho global</translation>
    </message>
    <message>
        <source>Battery &amp; Health</source>
        <translation>Bateria e saúde</translation>
    </message>
    <message>
        <source>Network Activity</source>
        <translation>Atividade de rede</translation>
    </message>
    <message>
        <source>System Snapshot</source>
        <translation>Resumo do sistema</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Start Quorvel Widgets from the applications menu: its gallery opens when no widget is placed yet.</source>
        <translation>Inicie o Quorvel Widgets pelo menu de aplicativos: a galeria dele abre quando ainda não há nenhum widget posicionado.</translation>
    </message>
    <message>
        <source>The lock screen takes no widgets here: pick “%@” and place it on the desktop.</source>
        <translation>A tela de bloqueio não aceita widgets aqui: escolha “%@” e coloque-o na área de trabalho.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size showing %@, and place it on the desktop.</source>
        <translation>Escolha “%@” no tamanho %@ mostrando %@ e coloque-o na área de trabalho.</translation>
    </message>
    <message>
        <source>Pick “%@” in the %@ size, and place it on the desktop.</source>
        <translation>Escolha “%@” no tamanho %@ e coloque-o na área de trabalho.</translation>
    </message>
    <message>
        <source>%@ Widget</source>
        <translation>Widget %@</translation>
    </message>
    <message>
        <source>Lock Screen Widgets</source>
        <translation>Widgets da tela de bloqueio</translation>
    </message>
    <message>
        <source>Network Data</source>
        <translation>Dados de rede</translation>
    </message>
    <message>
        <source>DSK</source>
        <translation>DISCO</translation>
    </message>
    <message>
        <source>BAT</source>
        <translation>BAT</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>How to place this widget</source>
        <translation>Como posicionar este widget</translation>
    </message>
    <message>
        <source>SMART OK</source>
        <translation>SMART OK</translation>
    </message>
    <message>
        <source>SMART FAILING</source>
        <translation>SMART COM FALHA</translation>
    </message>
    <message>
        <source>%@ used</source>
        <translation>%@ usados</translation>
    </message>
    <message>
        <source>%@ total</source>
        <translation>%@ no total</translation>
    </message>
    <message>
        <source>Alert at ≥%@%</source>
        <translation>Alerta em ≥%@%</translation>
    </message>
    <message>
        <source>Sends an alert when drive fullness reaches %@%.</source>
        <translation>Envia um alerta quando a ocupação do disco chegar a %@%.</translation>
    </message>
    <message>
        <source>90% (Std)</source>
        <translation>90% (padrão)</translation>
    </message>
    <message>
        <source>%@ Connected</source>
        <translation>%@ conectados</translation>
    </message>
    <message>
        <source>%@ / %@ • %@</source>
        <translation>%@ / %@ • %@</translation>
    </message>
    <message>
        <source>Ejected — safe to remove</source>
        <translation>Ejetado — pode ser removido com segurança</translation>
    </message>
    <message>
        <source>Not ejected: %@</source>
        <translation>Não ejetado: %@</translation>
    </message>
    <message>
        <source>Inspecting ports &amp; PD…</source>
        <translation>Inspecionando portas e PD…</translation>
    </message>
    <message>
        <source>Slow Cable Warning: %@</source>
        <translation>Aviso de cabo lento: %@</translation>
    </message>
    <message>
        <source>%@ Thunderbolt ports active • No external USB hubs/SSDs</source>
        <translation>%@ portas Thunderbolt ativas • Nenhum hub USB/SSD externo</translation>
    </message>
    <message>
        <source>Volumes cannot be ejected on this computer.</source>
        <translation>Não é possível ejetar volumes neste computador.</translation>
    </message>
    <message>
        <source>Storage Used</source>
        <translation>Armazenamento usado</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>I/O ACTIVITY</source>
        <translation>ATIVIDADE DE E/S</translation>
    </message>
    <message>
        <source>DISKS &amp; NVME STORAGE</source>
        <translation>DISCOS E ARMAZENAMENTO NVME</translation>
    </message>
    <message>
        <source>LOW DISK SPACE ALERTS</source>
        <translation>ALERTAS DE POUCO ESPAÇO EM DISCO</translation>
    </message>
    <message>
        <source>Low disk space alerts</source>
        <translation>Alertas de pouco espaço em disco</translation>
    </message>
    <message>
        <source>Scanning USB-C / Thunderbolt buses &amp; power delivery…</source>
        <translation>Verificando barramentos USB-C / Thunderbolt e fornecimento de energia…</translation>
    </message>
    <message>
        <source>Rescan USB-C / Thunderbolt ports and PD wattage</source>
        <translation>Verificar de novo as portas USB-C / Thunderbolt e a potência PD</translation>
    </message>
    <message>
        <source>Ejecting…</source>
        <translation>Ejetando…</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>Visual Disk Map…</source>
        <translation>Mapa visual do disco…</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Move to Trash?</source>
        <translation>Mover para a Lixeira?</translation>
    </message>
    <message>
        <source>This file (%@) will be moved safely to the Trash.</source>
        <translation>Este arquivo (%@) será movido com segurança para a Lixeira.</translation>
    </message>
    <message>
        <source>Move &apos;%@&apos; to Trash</source>
        <translation>Mover “%@” para a Lixeira</translation>
    </message>
    <message>
        <source>Could not move %@ to Trash: %@</source>
        <translation>Não foi possível mover %@ para a Lixeira: %@</translation>
    </message>
    <message>
        <source>Search large files…</source>
        <translation>Pesquisar arquivos grandes…</translation>
    </message>
    <message>
        <source>Only disposable</source>
        <translation>Só descartáveis</translation>
    </message>
    <message>
        <source>Rescan home directory for large files</source>
        <translation>Procurar de novo arquivos grandes na pasta pessoal</translation>
    </message>
    <message>
        <source>Scanning Documents, Downloads, Desktop, Videos, Pictures, Music…</source>
        <translation>Verificando Documentos, Downloads, Área de trabalho, Vídeos, Imagens, Música…</translation>
    </message>
    <message>
        <source>Files over 50 MB in your home folders will appear here.</source>
        <translation>Os arquivos com mais de 50 MB nas suas pastas pessoais aparecerão aqui.</translation>
    </message>
    <message>
        <source>No files of 50 MB or more</source>
        <translation>Nenhum arquivo de 50 MB ou mais</translation>
    </message>
    <message>
        <source>No Matching Large Files Found</source>
        <translation>Nenhum arquivo grande correspondente encontrado</translation>
    </message>
    <message>
        <source>Probably disposable</source>
        <translation>Provavelmente descartável</translation>
    </message>
    <message>
        <source>Still moving to the Trash…</source>
        <translation>Ainda movendo para a Lixeira…</translation>
    </message>
    <message>
        <source>Verified Health</source>
        <translation>Saúde verificada</translation>
    </message>
    <message>
        <source>No NVMe drive found</source>
        <translation>Nenhuma unidade NVMe encontrada</translation>
    </message>
    <message>
        <source>~%@ Years</source>
        <translation>~%@ anos</translation>
    </message>
    <message>
        <source>Daily Write Velocity: ~%@ GB / day</source>
        <translation>Gravação diária: ~%@ GB / dia</translation>
    </message>
    <message>
        <source>Daily Write Velocity: %@</source>
        <translation>Gravação diária: %@</translation>
    </message>
    <message>
        <source>%@ / %@ TBW</source>
        <translation>%@ / %@ TBW</translation>
    </message>
    <message>
        <source>Spare</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Wear</source>
        <translation>Desgaste</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message>
        <source>Remaining Life:</source>
        <translation>Vida útil restante:</translation>
    </message>
    <message>
        <source>Total Bytes Written (TBW)</source>
        <translation>Total de bytes gravados (TBW)</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimativa</translation>
    </message>
    <message>
        <source>The usual rated endurance of a drive this size, not the drive&apos;s own.</source>
        <translation>A resistência nominal comum de uma unidade deste tamanho, não a da própria unidade.</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lendo…</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Verificando %@…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>%@ — %@</source>
        <translation>%@ — %@</translation>
    </message>
    <message>
        <source>System Data:</source>
        <translation>Dados do sistema:</translation>
    </message>
    <message>
        <source>Top 10</source>
        <translation>Top 10</translation>
    </message>
    <message>
        <source>Cannot read this folder</source>
        <translation>Não é possível ler esta pasta</translation>
    </message>
    <message>
        <source>It is gone, or you have no permission to open it.</source>
        <translation>Ela não existe mais, ou você não tem permissão para abri-la.</translation>
    </message>
    <message>
        <source>No files found at this level.</source>
        <translation>Nenhum arquivo encontrado neste nível.</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Purge &amp; Reclaim %@?</source>
        <translation>Limpar e recuperar %@?</translation>
    </message>
    <message>
        <source>Delete for Good</source>
        <translation>Excluir definitivamente</translation>
    </message>
    <message>
        <source>No matching items.</source>
        <translation>Nenhum item correspondente.</translation>
    </message>
    <message>
        <source>No developer caches found</source>
        <translation>Nenhum cache de desenvolvimento encontrado</translation>
    </message>
    <message>
        <source>No reclaimable items detected in this category.</source>
        <translation>Nenhum item recuperável detectado nesta categoria.</translation>
    </message>
    <message>
        <source>Reclaimed %@</source>
        <translation>%@ recuperados</translation>
    </message>
    <message>
        <source>System Data (Other Storage) X-Ray</source>
        <translation>Raio X dos dados do sistema (outros)</translation>
    </message>
    <message>
        <source>Unmask and reclaim space taken by hidden developer and package manager caches</source>
        <translation>Revele e recupere o espaço ocupado por caches ocultos de desenvolvimento e de gerenciadores de pacotes</translation>
    </message>
    <message>
        <source>Analyzing System Data &amp; Other Storage Footprint…</source>
        <translation>Analisando o espaço dos dados do sistema e outros…</translation>
    </message>
    <message>
        <source>Measuring the package managers&apos; and build tools&apos; caches in your home folder.</source>
        <translation>Medindo os caches dos gerenciadores de pacotes e das ferramentas de compilação na sua pasta pessoal.</translation>
    </message>
    <message>
        <source>Search items across System Data categories…</source>
        <translation>Pesquisar itens nas categorias de dados do sistema…</translation>
    </message>
    <message>
        <source>System Data Clear</source>
        <translation>Dados do sistema limpos</translation>
    </message>
    <message>
        <source>No unneeded build or package caches were detected.</source>
        <translation>Nenhum cache desnecessário de compilação ou de pacotes foi detectado.</translation>
    </message>
    <message>
        <source>What you reclaim is deleted for good, not moved to the Trash.</source>
        <translation>O que você recupera é excluído definitivamente, sem passar pela Lixeira.</translation>
    </message>
    <message>
        <source>Reclaim Selected</source>
        <translation>Recuperar seleção</translation>
    </message>
    <message>
        <source>Reclaiming…</source>
        <translation>Recuperando…</translation>
    </message>
    <message>
        <source>Total Identified System Data</source>
        <translation>Total de dados do sistema identificados</translation>
    </message>
    <message>
        <source>Ready to Reclaim</source>
        <translation>Pronto para recuperar</translation>
    </message>
    <message>
        <source>Not available on this system</source>
        <translation>Não disponível neste sistema</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Recolher</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>System Protected Process</source>
        <translation>Processo protegido do sistema</translation>
    </message>
    <message>
        <source>Resume %@</source>
        <translation>Retomar %@</translation>
    </message>
    <message>
        <source>Freeze (Suspend) %@</source>
        <translation>Congelar (suspender) %@</translation>
    </message>
    <message>
        <source>Quit %@</source>
        <translation>Encerrar %@</translation>
    </message>
    <message>
        <source>Freeze %@ (SIGSTOP)</source>
        <translation>Congelar %@ (SIGSTOP)</translation>
    </message>
    <message>
        <source>Force Quit %@…</source>
        <translation>Forçar o encerramento de %@…</translation>
    </message>
    <message>
        <source>Apps using significant energy</source>
        <translation>Aplicativos com consumo de energia significativo</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo ativo</translation>
    </message>
    <message>
        <source>Booted</source>
        <translation>Inicializado em</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Chip</translation>
    </message>
    <message>
        <source>Physical Cores</source>
        <translation>Núcleos físicos</translation>
    </message>
    <message>
        <source>Logical Cores</source>
        <translation>Núcleos lógicos</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Nº de série</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>OS Version</source>
        <translation>Versão do sistema</translation>
    </message>
    <message>
        <source>Thermal State</source>
        <translation>Estado térmico</translation>
    </message>
    <message>
        <source>Power Saver</source>
        <translation>Economia de energia</translation>
    </message>
    <message>
        <source>Nominal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>UPTIME</source>
        <translation>TEMPO ATIVO</translation>
    </message>
    <message>
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <source>No thermal zone is near its throttling point</source>
        <translation>Nenhuma zona térmica está perto do ponto de limitação</translation>
    </message>
    <message>
        <source>Running warm, close to the throttling point</source>
        <translation>Funcionando quente, perto do ponto de limitação</translation>
    </message>
    <message>
        <source>At the throttling point, some slowdown likely</source>
        <translation>No ponto de limitação, alguma lentidão é provável</translation>
    </message>
    <message>
        <source>The kernel is throttling the processor to cool it</source>
        <translation>O kernel está limitando o processador para resfriá-lo</translation>
    </message>
    <message>
        <source>Up %@</source>
        <translation>Ativo há %@</translation>
    </message>
    <message>
        <source>Thermal Pressure: %@</source>
        <translation>Pressão térmica: %@</translation>
    </message>
    <message>
        <source>No thermal reading in this sample</source>
        <translation>Nenhuma leitura térmica nesta amostra</translation>
    </message>
    <message>
        <source>Reading sensors…</source>
        <translation>Lendo os sensores…</translation>
    </message>
    <message>
        <source>This computer has no thermal zones to judge it by</source>
        <translation>Este computador não tem zonas térmicas para avaliar</translation>
    </message>
    <message>
        <source>Hide Cores</source>
        <translation>Ocultar núcleos</translation>
    </message>
    <message>
        <source>Per-Core</source>
        <translation>Por núcleo</translation>
    </message>
    <message>
        <source>%@ sub-processes / tabs</source>
        <translation>%@ subprocessos / abas</translation>
    </message>
    <message>
        <source>%@% CPU</source>
        <translation>%@% de CPU</translation>
    </message>
    <message>
        <source>Reading processes…</source>
        <translation>Lendo os processos…</translation>
    </message>
    <message>
        <source>No apps using significant energy</source>
        <translation>Nenhum aplicativo com consumo de energia significativo</translation>
    </message>
    <message>
        <source>C%@</source>
        <translation>N%@</translation>
    </message>
    <message>
        <source>Device Details</source>
        <translation>Detalhes do dispositivo</translation>
    </message>
    <message>
        <source>Processors &amp; Silicon Cores</source>
        <translation>Processadores e núcleos</translation>
    </message>
    <message>
        <source>Unified Memory &amp; Top Apps</source>
        <translation>Memória e principais aplicativos</translation>
    </message>
    <message>
        <source>Thermals &amp; Cooling</source>
        <translation>Temperaturas e refrigeração</translation>
    </message>
    <message>
        <source>Hardware usage</source>
        <translation>Uso do hardware</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Force quit %@?</source>
        <translation>Forçar o encerramento de %@?</translation>
    </message>
    <message>
        <source>%@ (process %@) is ended at once. Work it has not saved is lost.</source>
        <translation>%@ (processo %@) será encerrado imediatamente. O trabalho não salvo será perdido.</translation>
    </message>
    <message>
        <source>Could not force quit %@</source>
        <translation>Não foi possível forçar o encerramento de %@</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Esvaziar a Lixeira</translation>
    </message>
    <message>
        <source>Keep Awake While App Runs</source>
        <translation>Manter acordado enquanto um aplicativo roda</translation>
    </message>
    <message>
        <source>No running apps detected</source>
        <translation>Nenhum aplicativo em execução detectado</translation>
    </message>
    <message>
        <source>Installed / Manual Apps</source>
        <translation>Aplicativos instalados / manuais</translation>
    </message>
    <message>
        <source>Choose Application…</source>
        <translation>Escolher aplicativo…</translation>
    </message>
    <message>
        <source>Smart Triggers (Wi-Fi / Download)</source>
        <translation>Gatilhos inteligentes (Wi-Fi / download)</translation>
    </message>
    <message>
        <source>While on Any Wi-Fi</source>
        <translation>Em qualquer Wi-Fi</translation>
    </message>
    <message>
        <source>Keep Awake on Wi-Fi &quot;%@&quot;</source>
        <translation>Manter acordado no Wi-Fi “%@”</translation>
    </message>
    <message>
        <source>While Download ≥ %@ MB/s</source>
        <translation>Enquanto o download ≥ %@ MB/s</translation>
    </message>
    <message>
        <source>Weekly Schedule (%@)</source>
        <translation>Agenda semanal (%@)</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Toggle Now (%@)</source>
        <translation>Alternar agora (%@)</translation>
    </message>
    <message>
        <source>Mode: %@</source>
        <translation>Modo: %@</translation>
    </message>
    <message>
        <source>Timed Session</source>
        <translation>Sessão com tempo</translation>
    </message>
    <message>
        <source>Select Application for Keep Awake</source>
        <translation>Selecionar aplicativo para manter acordado</translation>
    </message>
    <message>
        <source>Unavailable on this desktop</source>
        <translation>Indisponível neste ambiente</translation>
    </message>
    <message>
        <source>The desktop did not take the setting</source>
        <translation>O ambiente não aceitou a configuração</translation>
    </message>
    <message>
        <source>Dark Mode ON</source>
        <translation>Modo escuro ATIVADO</translation>
    </message>
    <message>
        <source>Light Mode ON</source>
        <translation>Modo claro ATIVADO</translation>
    </message>
    <message>
        <source>Desktop Icons Visible</source>
        <translation>Ícones da área de trabalho visíveis</translation>
    </message>
    <message>
        <source>Desktop Icons Hidden</source>
        <translation>Ícones da área de trabalho ocultos</translation>
    </message>
    <message>
        <source>Hidden Files Visible</source>
        <translation>Arquivos ocultos visíveis</translation>
    </message>
    <message>
        <source>Hidden Files Hidden</source>
        <translation>Arquivos ocultos escondidos</translation>
    </message>
    <message>
        <source>Screen Locked</source>
        <translation>Tela bloqueada</translation>
    </message>
    <message>
        <source>Could not mute %@</source>
        <translation>Não foi possível silenciar %@</translation>
    </message>
    <message>
        <source>Could not mute the microphone</source>
        <translation>Não foi possível silenciar o microfone</translation>
    </message>
    <message>
        <source>Could not unmute the microphone</source>
        <translation>Não foi possível reativar o microfone</translation>
    </message>
    <message>
        <source>Taking Screenshot…</source>
        <translation>Capturando a tela…</translation>
    </message>
    <message>
        <source>Keep Awake Enabled</source>
        <translation>Manter acordado ativado</translation>
    </message>
    <message>
        <source>Keep Awake Disabled</source>
        <translation>Manter acordado desativado</translation>
    </message>
    <message>
        <source>Keep Awake could not start</source>
        <translation>Não foi possível iniciar o Manter acordado</translation>
    </message>
    <message>
        <source>Extracting Text…</source>
        <translation>Extraindo o texto…</translation>
    </message>
    <message>
        <source>Opening Screenshot Studio…</source>
        <translation>Abrindo o Estúdio de capturas…</translation>
    </message>
    <message>
        <source>Pinned from Clipboard!</source>
        <translation>Fixado a partir da área de transferência!</translation>
    </message>
    <message>
        <source>No image, text, or color on clipboard</source>
        <translation>Nenhuma imagem, texto ou cor na área de transferência</translation>
    </message>
    <message>
        <source>All pins closed</source>
        <translation>Todas as imagens fixadas foram fechadas</translation>
    </message>
    <message>
        <source>Keyboard Lock Activated</source>
        <translation>Bloqueio do teclado ativado</translation>
    </message>
    <message>
        <source>The Trash could not be read</source>
        <translation>Não foi possível ler a Lixeira</translation>
    </message>
    <message>
        <source>Trash is empty</source>
        <translation>A Lixeira está vazia</translation>
    </message>
    <message>
        <source>The Trash could not be emptied</source>
        <translation>Não foi possível esvaziar a Lixeira</translation>
    </message>
    <message>
        <source>Ejecting drives is not available on this computer</source>
        <translation>Ejetar unidades não está disponível neste computador</translation>
    </message>
    <message>
        <source>The drives could not be ejected</source>
        <translation>Não foi possível ejetar as unidades</translation>
    </message>
    <message>
        <source>Dual audio is not available on this computer</source>
        <translation>O áudio duplo não está disponível neste computador</translation>
    </message>
    <message>
        <source>Dual Audio Share Active</source>
        <translation>Áudio duplo ativo</translation>
    </message>
    <message>
        <source>Dual audio could not start</source>
        <translation>Não foi possível iniciar o áudio duplo</translation>
    </message>
    <message>
        <source>Audio Restored</source>
        <translation>Áudio restaurado</translation>
    </message>
    <message>
        <source>Presentation Mode Engaged</source>
        <translation>Modo apresentação ativado</translation>
    </message>
    <message>
        <source>Desktop Restored</source>
        <translation>Área de trabalho restaurada</translation>
    </message>
    <message>
        <source>Off — Normal sleep schedule</source>
        <translation>Desativado — suspensão normal</translation>
    </message>
    <message>
        <source>Awake · %@</source>
        <translation>Acordado · %@</translation>
    </message>
    <message>
        <source>Record, OCR, Studio &amp; Clipboard</source>
        <translation>Gravação, OCR, estúdio e área de transferência</translation>
    </message>
    <message>
        <source>Recording in progress (%@)</source>
        <translation>Gravação em andamento (%@)</translation>
    </message>
    <message>
        <source>Recording (%@)</source>
        <translation>Gravando (%@)</translation>
    </message>
    <message>
        <source>Close Pins (%@)</source>
        <translation>Fechar imagens fixadas (%@)</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>em uso</translation>
    </message>
    <message>
        <source>No removable drives</source>
        <translation>Nenhuma unidade removível</translation>
    </message>
    <message>
        <source>Disks Ejected</source>
        <translation>Discos ejetados</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;</source>
        <translation>Não foi possível ejetar “%@”</translation>
    </message>
    <message>
        <source>Could not eject &quot;%@&quot;: %@</source>
        <translation>Não foi possível ejetar “%@”: %@</translation>
    </message>
    <message>
        <source>(and %@ more)</source>
        <translation>(e mais %@)</translation>
    </message>
    <message>
        <source>Empty the Trash?</source>
        <translation>Esvaziar a Lixeira?</translation>
    </message>
    <message>
        <source>Trash Emptied</source>
        <translation>Lixeira esvaziada</translation>
    </message>
    <message>
        <source>Quick Toggles &amp; Actions</source>
        <translation>Chaves rápidas e ações</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Mic Mute</source>
        <translation>Mudo do mic.</translation>
    </message>
    <message>
        <source>Free RAM</source>
        <translation>Liberar RAM</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Keep this computer awake (modes, timers, Wi-Fi, schedule &amp; app triggers)</source>
        <translation>Manter este computador acordado (modos, temporizadores, Wi-Fi, agenda e gatilhos de aplicativos)</translation>
    </message>
    <message>
        <source>Record screen or meeting with audio and multi-display selection</source>
        <translation>Gravar a tela ou uma reunião com áudio e escolha entre várias telas</translation>
    </message>
    <message>
        <source>Screenshot Studio</source>
        <translation>Estúdio de capturas</translation>
    </message>
    <message>
        <source>Pin from Clipboard</source>
        <translation>Fixar da área de transferência</translation>
    </message>
    <message>
        <source>Screen &amp; Capture Studio</source>
        <translation>Estúdio de tela e captura</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>The desktop&apos;s dark style, which programs that follow it take</source>
        <translation>O estilo escuro do ambiente, adotado pelos programas que o seguem</translation>
    </message>
    <message>
        <source>Desktop Icons</source>
        <translation>Ícones da área de trabalho</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Arquivos ocultos</translation>
    </message>
    <message>
        <source>Hidden files in the file choosers of GTK programs and in GNOME&apos;s Files</source>
        <translation>Arquivos ocultos nos seletores de arquivos dos programas GTK e no Arquivos do GNOME</translation>
    </message>
    <message>
        <source>Clean Keyboard</source>
        <translation>Limpar teclado</translation>
    </message>
    <message>
        <source>Eject All Disks</source>
        <translation>Ejetar todos os discos</translation>
    </message>
    <message>
        <source>Unmounts and powers off every removable drive</source>
        <translation>Desmonta e desliga todas as unidades removíveis</translation>
    </message>
    <message>
        <source>Desktop &amp; System Shortcuts</source>
        <translation>Atalhos do ambiente e do sistema</translation>
    </message>
    <message>
        <source>Files, Display &amp; Quick Utilities</source>
        <translation>Arquivos, tela e utilitários rápidos</translation>
    </message>
    <message>
        <source>Privacy Shields</source>
        <translation>Escudos de privacidade</translation>
    </message>
    <message>
        <source>Configure Presentation Privacy</source>
        <translation>Configurar a privacidade em apresentações</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard</source>
        <translation>Proteção de câmera e microfone</translation>
    </message>
    <message>
        <source>View Activation Log</source>
        <translation>Ver registro de ativações</translation>
    </message>
    <message>
        <source>Screen Share Prep &amp; Cam/Mic Guard</source>
        <translation>Preparo para compartilhar a tela e proteção de câmera/microfone</translation>
    </message>
    <message>
        <source>Keep Awake Now</source>
        <translation>Manter acordado agora</translation>
    </message>
    <message>
        <source>Mirror Active</source>
        <translation>Espelho ativo</translation>
    </message>
    <message>
        <source>Dual Audio Active</source>
        <translation>Áudio duplo ativo</translation>
    </message>
    <message>
        <source>Emptying Trash…</source>
        <translation>Esvaziando a Lixeira…</translation>
    </message>
    <message>
        <source>Active • Desktop hidden, banners &amp; chat apps muted</source>
        <translation>Ativo • Área de trabalho oculta, avisos e aplicativos de chat silenciados</translation>
    </message>
    <message>
        <source>Hides desktop icons, pauses banners for screen sharing</source>
        <translation>Oculta os ícones da área de trabalho e pausa os avisos para compartilhar a tela</translation>
    </message>
    <message>
        <source>Armed • Watching camera &amp; mic, muting the mic</source>
        <translation>Ativada • Vigiando câmera e microfone, silenciando o microfone</translation>
    </message>
    <message>
        <source>Notices camera &amp; mic use, can mute the mic</source>
        <translation>Percebe o uso da câmera e do microfone, pode silenciar o microfone</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Screen recording is not available on this computer</source>
        <translation>A gravação de tela não está disponível neste computador</translation>
    </message>
    <message>
        <source>Record Selected Area...</source>
        <translation>Gravar área selecionada...</translation>
    </message>
    <message>
        <source>Meeting Recording (System Audio + Mic)</source>
        <translation>Gravação de reunião (áudio do sistema + microfone)</translation>
    </message>
    <message>
        <source>Record Main Display</source>
        <translation>Gravar a tela principal</translation>
    </message>
    <message>
        <source>Quality: %@</source>
        <translation>Qualidade: %@</translation>
    </message>
    <message>
        <source>System Audio (Speaker / Meeting)</source>
        <translation>Áudio do sistema (alto-falante / reunião)</translation>
    </message>
    <message>
        <source>Microphone Audio</source>
        <translation>Áudio do microfone</translation>
    </message>
    <message>
        <source>Show Mouse Cursor</source>
        <translation>Mostrar cursor do mouse</translation>
    </message>
    <message>
        <source>Thin (2px)</source>
        <translation>Fino (2px)</translation>
    </message>
    <message>
        <source>Medium (4px)</source>
        <translation>Médio (4px)</translation>
    </message>
    <message>
        <source>Thick (8px)</source>
        <translation>Grosso (8px)</translation>
    </message>
    <message>
        <source>Heavy (14px)</source>
        <translation>Muito grosso (14px)</translation>
    </message>
    <message>
        <source>Sunset Ember</source>
        <translation>Brasa do pôr do sol</translation>
    </message>
    <message>
        <source>Deep Ocean</source>
        <translation>Oceano profundo</translation>
    </message>
    <message>
        <source>Midnight Aurora</source>
        <translation>Aurora da meia-noite</translation>
    </message>
    <message>
        <source>Cyber Neon</source>
        <translation>Neon cibernético</translation>
    </message>
    <message>
        <source>Titanium Slate</source>
        <translation>Ardósia titânio</translation>
    </message>
    <message>
        <source>Clean Studio</source>
        <translation>Estúdio limpo</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Vidro escuro</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>%lld audio tracks went missing.</source>
        <translation>%lld faixas de áudio se perderam.</translation>
    </message>
    <message>
        <source>Screen capture failed: %@</source>
        <translation>Falha na captura de tela: %@</translation>
    </message>
    <message>
        <source>Text recognition failed: %@</source>
        <translation>Falha no reconhecimento de texto: %@</translation>
    </message>
    <message>
        <source>Screen selection was cancelled.</source>
        <translation>A seleção da tela foi cancelada.</translation>
    </message>
    <message>
        <source>No readable text was found in the selected area.</source>
        <translation>Nenhum texto legível foi encontrado na área selecionada.</translation>
    </message>
    <message>
        <source>No QR codes or barcodes were detected in this image.</source>
        <translation>Nenhum código QR ou de barras foi detectado nesta imagem.</translation>
    </message>
    <message>
        <source>Could not process the captured image.</source>
        <translation>Não foi possível processar a imagem capturada.</translation>
    </message>
    <message>
        <source>Ultra (Native 4K / 60 FPS)</source>
        <translation>Ultra (4K nativo / 60 FPS)</translation>
    </message>
    <message>
        <source>High (1080p / 60 FPS)</source>
        <translation>Alta (1080p / 60 FPS)</translation>
    </message>
    <message>
        <source>Standard (720p / 30 FPS)</source>
        <translation>Padrão (720p / 30 FPS)</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>System sound includes everything your computer plays, this app&apos;s own sounds too.</source>
        <translation>O som do sistema inclui tudo o que o computador reproduz, inclusive os sons deste aplicativo.</translation>
    </message>
    <message>
        <source>No file manager answered. It is in %@</source>
        <translation>Nenhum gerenciador de arquivos respondeu. Está em %@</translation>
    </message>
    <message>
        <source>Could not process the image.</source>
        <translation>Não foi possível processar a imagem.</translation>
    </message>
    <message>
        <source>No emails, cards, passwords, or tokens were found.</source>
        <translation>Nenhum e-mail, cartão, senha ou token foi encontrado.</translation>
    </message>
    <message>
        <source>Inspecting recording</source>
        <translation>Inspecionando a gravação</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>Compactando</translation>
    </message>
    <message>
        <source>Verifying output</source>
        <translation>Verificando o resultado</translation>
    </message>
    <message>
        <source>Critical Thermal Pressure</source>
        <translation>Pressão térmica crítica</translation>
    </message>
    <message>
        <source>Serious Thermal Pressure</source>
        <translation>Pressão térmica séria</translation>
    </message>
    <message>
        <source>Unplug your charger to preserve long-term chemical battery health.</source>
        <translation>Desconecte o carregador para preservar a saúde química da bateria a longo prazo.</translation>
    </message>
    <message>
        <source>High CPU Temperature (%@°C)</source>
        <translation>Temperatura alta da CPU (%@°C)</translation>
    </message>
    <message>
        <source>CPU temperature exceeded your %@°C alert threshold.</source>
        <translation>A temperatura da CPU passou do seu limite de alerta de %@°C.</translation>
    </message>
    <message>
        <source>%@ Using %@% CPU</source>
        <translation>%@ usando %@% de CPU</translation>
    </message>
    <message>
        <source>Battery Reached %@%</source>
        <translation>A bateria chegou a %@%</translation>
    </message>
    <message>
        <source>High Swap Usage (%@ GiB)</source>
        <translation>Uso alto de swap (%@ GiB)</translation>
    </message>
    <message>
        <source>%@ memory swap exceeded %@ GiB threshold. Consider freezing heavy apps.</source>
        <translation>O swap de memória de %@ passou do limite de %@ GiB. Considere congelar aplicativos pesados.</translation>
    </message>
    <message>
        <source>%@ reported critical thermal throttling. Check heavy background tasks.</source>
        <translation>%@ informou limitação térmica crítica. Verifique as tarefas pesadas em segundo plano.</translation>
    </message>
    <message>
        <source>%@ reported serious thermal throttling. Check heavy background tasks.</source>
        <translation>%@ informou limitação térmica séria. Verifique as tarefas pesadas em segundo plano.</translation>
    </message>
    <message>
        <source>The file could not be read. Pick a log-aggregated or Analytics entry from Analytics Data.</source>
        <translation>Não foi possível ler o arquivo. Escolha uma entrada log-aggregated ou Analytics em Analytics Data.</translation>
    </message>
    <message>
        <source>That log has no battery entries. Try a different (usually a newer) Analytics-… or log-aggregated-… file.</source>
        <translation>Esse registro não tem entradas de bateria. Tente outro arquivo Analytics-… ou log-aggregated-… (geralmente um mais recente).</translation>
    </message>
    <message>
        <source>The file is too large to import. Pick a single Analytics-… or log-aggregated-… file.</source>
        <translation>O arquivo é grande demais para importar. Escolha um único arquivo Analytics-… ou log-aggregated-….</translation>
    </message>
    <message>
        <source>⚡️ Target Charge Reached (%@%)</source>
        <translation>⚡️ Meta de carga atingida (%@%)</translation>
    </message>
    <message>
        <source>%@ reached %@%. Unplug or stop charging to prevent battery degradation and protect battery lifespan.</source>
        <translation>%@ chegou a %@%. Desconecte ou pare de carregar para evitar a degradação e proteger a vida útil da bateria.</translation>
    </message>
    <message>
        <source>🔋 Battery Fully Charged (100%)</source>
        <translation>🔋 Bateria totalmente carregada (100%)</translation>
    </message>
    <message>
        <source>%@ is now 100% charged and ready for use.</source>
        <translation>%@ está com 100% de carga e pronto para uso.</translation>
    </message>
    <message>
        <source>🪫 Low Battery Warning (%@%)</source>
        <translation>🪫 Aviso de bateria fraca (%@%)</translation>
    </message>
    <message>
        <source>%@ battery dropped to %@%. Connect to charger to prevent device from powering off.</source>
        <translation>A bateria de %@ caiu para %@%. Conecte o carregador para evitar que o dispositivo desligue.</translation>
    </message>
    <message>
        <source>💾 Low Disk Space (%@% Used)</source>
        <translation>💾 Pouco espaço em disco (%@% usado)</translation>
    </message>
    <message>
        <source>%@ is %@% full (%@ free). Clean junk and cache files in Quorvel to reclaim disk space.</source>
        <translation>%@ está %@% cheio (%@ livres). Limpe os arquivos inúteis e de cache no Quorvel para recuperar espaço em disco.</translation>
    </message>
    <message>
        <source>VPN Tunnel Disconnected</source>
        <translation>Túnel VPN desconectado</translation>
    </message>
    <message>
        <source>Active VPN interface (%@) dropped.</source>
        <translation>A interface VPN ativa (%@) caiu.</translation>
    </message>
    <message>
        <source>VPN Tunnel Connected</source>
        <translation>Túnel VPN conectado</translation>
    </message>
    <message>
        <source>Encrypted tunnel active via %@.</source>
        <translation>Túnel criptografado ativo via %@.</translation>
    </message>
    <message>
        <source>Public IP Changed</source>
        <translation>IP público alterado</translation>
    </message>
    <message>
        <source>The %@ connection went away during the speed test.</source>
        <translation>A conexão %@ caiu durante o teste de velocidade.</translation>
    </message>
    <message>
        <source>The speed-test server could not be reached or refused the test.</source>
        <translation>Não foi possível alcançar o servidor do teste de velocidade, ou ele recusou o teste.</translation>
    </message>
    <message>
        <source>No download came through from the speed-test server.</source>
        <translation>Nenhum download chegou do servidor do teste de velocidade.</translation>
    </message>
    <message>
        <source>The speed-test server accepted no upload.</source>
        <translation>O servidor do teste de velocidade não aceitou nenhum upload.</translation>
    </message>
    <message>
        <source>Capped at %@. Use a USB 3.2/Thunderbolt data cable or a port directly on your computer.</source>
        <translation>Limitado a %@. Use um cabo de dados USB 3.2/Thunderbolt ou uma porta diretamente no computador.</translation>
    </message>
    <message>
        <source>Unknown Speed</source>
        <translation>Velocidade desconhecida</translation>
    </message>
    <message>
        <source>power adapter</source>
        <translation>adaptador de energia</translation>
    </message>
    <message>
        <source>External power connected</source>
        <translation>Energia externa conectada</translation>
    </message>
    <message>
        <source>On Battery (%@W draw)</source>
        <translation>Na bateria (consumo de %@W)</translation>
    </message>
    <message>
        <source>Live %@W</source>
        <translation>Agora %@W</translation>
    </message>
    <message>
        <source>Video compression failed: %@</source>
        <translation>Falha na compactação do vídeo: %@</translation>
    </message>
    <message>
        <source>Could not locate video in your Videos folder.</source>
        <translation>Não foi possível localizar o vídeo na sua pasta Vídeos.</translation>
    </message>
    <message>
        <source>Video is already compact — compression did not reduce file size.</source>
        <translation>O vídeo já está compacto — a compactação não reduziu o tamanho do arquivo.</translation>
    </message>
    <message>
        <source>Blurry</source>
        <translation>Desfocada</translation>
    </message>
    <message>
        <source>Too Dark</source>
        <translation>Escura demais</translation>
    </message>
    <message>
        <source>Live Video</source>
        <translation>Vídeo live</translation>
    </message>
    <message>
        <source>Original video unavailable offline.</source>
        <translation>Vídeo original indisponível offline.</translation>
    </message>
    <message>
        <source>Could not initialize HEVC exporter.</source>
        <translation>Não foi possível inicializar o exportador HEVC.</translation>
    </message>
    <message>
        <source>The re-encoded video does not play back.</source>
        <translation>O vídeo recodificado não reproduz.</translation>
    </message>
    <message>
        <source>%@ is running — quit it first.</source>
        <translation>%@ está em execução — feche-o primeiro.</translation>
    </message>
    <message>
        <source>History: %@</source>
        <translation>Histórico: %@</translation>
    </message>
    <message>
        <source>Cookies: %@</source>
        <translation>Cookies: %@</translation>
    </message>
    <message>
        <source>Could not open database</source>
        <translation>Não foi possível abrir o banco de dados</translation>
    </message>
    <message>
        <source>Safari cookies only support erasing All Time (no time-range granularity in that format)</source>
        <translation>Os cookies do Safari só podem ser apagados em Todo o período (esse formato não distingue períodos)</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Última hora</translation>
    </message>
    <message>
        <source>Last 24 Hours</source>
        <translation>Últimas 24 horas</translation>
    </message>
    <message>
        <source>All Time</source>
        <translation>Todo o período</translation>
    </message>
    <message>
        <source>Cleaning is turned off while Quorvel runs as root.</source>
        <translation>A limpeza fica desativada enquanto o Quorvel é executado como root.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is not a file in your folders.</source>
        <translation>“%@” não é um arquivo das suas pastas.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; changed since it was found and was left in place.</source>
        <translation>“%@” mudou desde que foi encontrado e foi deixado no lugar.</translation>
    </message>
    <message>
        <source>HOME is not set to a full path, so the cleaners do not know your home folder.</source>
        <translation>HOME não está definido como um caminho completo, então as limpezas não conhecem sua pasta pessoal.</translation>
    </message>
    <message>
        <source>The home folder &quot;%@&quot; (HOME) is not a folder of yours, so the cleaners do not use it.</source>
        <translation>A pasta pessoal “%@” (HOME) não é uma pasta sua, então as limpezas não a usam.</translation>
    </message>
    <message>
        <source>The contacts could not be backed up, so nothing was changed.</source>
        <translation>Não foi possível fazer backup dos contatos, então nada foi alterado.</translation>
    </message>
    <message>
        <source>The details were merged into %@, but %@ other cards could not be removed: %@</source>
        <translation>Os detalhes foram mesclados em %@, mas %@ outros cartões não puderam ser removidos: %@</translation>
    </message>
    <message>
        <source>Same Phone Number</source>
        <translation>Mesmo número de telefone</translation>
    </message>
    <message>
        <source>Same Name</source>
        <translation>Mesmo nome</translation>
    </message>
    <message>
        <source>Left %@ alone: it is not a folder of yours reached without links.</source>
        <translation>%@ foi deixado de lado: não é uma pasta sua alcançada sem links.</translation>
    </message>
    <message>
        <source>Left %@ alone: it is protected.</source>
        <translation>%@ foi deixado de lado: está protegido.</translation>
    </message>
    <message>
        <source>Could not delete %@.</source>
        <translation>Não foi possível excluir %@.</translation>
    </message>
    <message>
        <source>Not available on Linux</source>
        <translation>Não disponível no Linux</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Cask</source>
        <translation>Cask</translation>
    </message>
    <message>
        <source>Not a full path</source>
        <translation>Não é um caminho completo</translation>
    </message>
    <message>
        <source>Replaced by a link since it was found</source>
        <translation>Substituído por um link desde que foi encontrado</translation>
    </message>
    <message>
        <source>Its folder is reached through a link</source>
        <translation>A pasta dele é alcançada por um link</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>Still in place after the move</source>
        <translation>Ainda no lugar depois da movimentação</translation>
    </message>
    <message>
        <source>Rebuild Application Databases</source>
        <translation>Reconstruir bancos de dados de aplicativos</translation>
    </message>
    <message>
        <source>Reset Search Index</source>
        <translation>Redefinir índice de pesquisa</translation>
    </message>
    <message>
        <source>Rebuild Font Caches</source>
        <translation>Reconstruir caches de fontes</translation>
    </message>
    <message>
        <source>Flush DNS Cache</source>
        <translation>Limpar cache de DNS</translation>
    </message>
    <message>
        <source>Thin Backup Snapshots</source>
        <translation>Reduzir snapshots de backup</translation>
    </message>
    <message>
        <source>Rebuilds your application and file-type databases, fixing duplicate &quot;Open With&quot; entries and wrong file icons.</source>
        <translation>Reconstrói seus bancos de dados de aplicativos e tipos de arquivo, corrigindo entradas duplicadas em “Abrir com” e ícones de arquivo errados.</translation>
    </message>
    <message>
        <source>Erases the desktop search index (Tracker or Baloo) so it is rebuilt. Search may be incomplete for a while.</source>
        <translation>Apaga o índice de pesquisa do ambiente (Tracker ou Baloo) para que seja reconstruído. A pesquisa pode ficar incompleta por um tempo.</translation>
    </message>
    <message>
        <source>Erases your font caches and rebuilds them (fc-cache -r), fixing missing or garbled fonts.</source>
        <translation>Apaga seus caches de fontes e os reconstrói (fc-cache -r), corrigindo fontes ausentes ou corrompidas.</translation>
    </message>
    <message>
        <source>Clears the resolver&apos;s cached lookups so hostname changes take effect immediately.</source>
        <translation>Limpa as consultas em cache do resolvedor para que mudanças de nomes de host tenham efeito imediatamente.</translation>
    </message>
    <message>
        <source>Local backup snapshots belong to the system here; they are left alone.</source>
        <translation>Aqui os snapshots de backup locais pertencem ao sistema; eles não são tocados.</translation>
    </message>
    <message>
        <source>Not authorized</source>
        <translation>Não autorizado</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Semelhantes</translation>
    </message>
    <message>
        <source>Blurry &amp; Dark</source>
        <translation>Desfocadas e escuras</translation>
    </message>
    <message>
        <source>Large Videos</source>
        <translation>Vídeos grandes</translation>
    </message>
    <message>
        <source>Live Photos</source>
        <translation>Live Photos</translation>
    </message>
    <message>
        <source>Protected path — refused to shred</source>
        <translation>Caminho protegido — trituração recusada</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Could not read file size</source>
        <translation>Não foi possível ler o tamanho do arquivo</translation>
    </message>
    <message>
        <source>Could not open file for writing</source>
        <translation>Não foi possível abrir o arquivo para gravação</translation>
    </message>
    <message>
        <source>The file changed while it was being shredded</source>
        <translation>O arquivo mudou enquanto era triturado</translation>
    </message>
    <message>
        <source>Running as root — refused to shred</source>
        <translation>Em execução como root — trituração recusada</translation>
    </message>
    <message>
        <source>Overwrite failed: %@</source>
        <translation>Falha ao sobrescrever: %@</translation>
    </message>
    <message>
        <source>Could not unlink after overwrite: %@</source>
        <translation>Não foi possível desvincular depois de sobrescrever: %@</translation>
    </message>
    <message>
        <source>Could not remove directory: %@</source>
        <translation>Não foi possível remover o diretório: %@</translation>
    </message>
    <message>
        <source>some items in it could not be removed</source>
        <translation>alguns itens dentro dele não puderam ser removidos</translation>
    </message>
    <message>
        <source>The system could not supply random bytes.</source>
        <translation>O sistema não conseguiu fornecer bytes aleatórios.</translation>
    </message>
    <message>
        <source>This item lies on a %@ file system, which writes changes to new blocks: old copies of its data may survive overwriting. Only full-disk encryption reliably protects them.</source>
        <translation>Este item está em um sistema de arquivos %@, que grava as alterações em novos blocos: cópias antigas dos dados podem sobreviver à sobrescrita. Só a criptografia do disco inteiro as protege de forma confiável.</translation>
    </message>
    <message>
        <source>This item lies on a solid-state drive, whose wear-leveling may keep old blocks that overwriting cannot reach. Only full-disk encryption reliably protects them.</source>
        <translation>Este item está em uma unidade de estado sólido, cujo nivelamento de desgaste pode manter blocos antigos que a sobrescrita não alcança. Só a criptografia do disco inteiro os protege de forma confiável.</translation>
    </message>
    <message>
        <source>On SSDs, multiple passes provide limited additional security due to wear-leveling — a single random pass plus TRIM is the realistic security ceiling on this hardware.</source>
        <translation>Em SSDs, várias passagens trazem pouca segurança adicional por causa do nivelamento de desgaste — uma única passagem aleatória mais TRIM é o limite realista de segurança neste hardware.</translation>
    </message>
    <message>
        <source>Quick (1-pass random)</source>
        <translation>Rápido (1 passagem aleatória)</translation>
    </message>
    <message>
        <source>DoD 5220.22-M (3-pass)</source>
        <translation>DoD 5220.22-M (3 passagens)</translation>
    </message>
    <message>
        <source>Gutmann (35-pass)</source>
        <translation>Gutmann (35 passagens)</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>Agente do usuário</translation>
    </message>
    <message>
        <source>Global Agent</source>
        <translation>Agente global</translation>
    </message>
    <message>
        <source>System Daemon</source>
        <translation>Daemon do sistema</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Lixeira</translation>
    </message>
    <message>
        <source>Deleted files waiting in Trash</source>
        <translation>Arquivos excluídos aguardando na Lixeira</translation>
    </message>
    <message>
        <source>Application Caches</source>
        <translation>Caches de aplicativos</translation>
    </message>
    <message>
        <source>Temporary app caches and stale web data</source>
        <translation>Caches temporários de aplicativos e dados da web obsoletos</translation>
    </message>
    <message>
        <source>Temporary Files</source>
        <translation>Arquivos temporários</translation>
    </message>
    <message>
        <source>System temporary cache files</source>
        <translation>Arquivos temporários de cache do sistema</translation>
    </message>
    <message>
        <source>System &amp; App Logs</source>
        <translation>Registros do sistema e de aplicativos</translation>
    </message>
    <message>
        <source>Developer Junk</source>
        <translation>Lixo de desenvolvimento</translation>
    </message>
    <message>
        <source>Local backup snapshots kept by the system&apos;s backup tool and updates.</source>
        <translation>Snapshots de backup locais mantidos pela ferramenta de backup do sistema e pelas atualizações.</translation>
    </message>
    <message>
        <source>Device simulator runtime images, unavailable simulator devices, and caches.</source>
        <translation>Imagens de runtime de simuladores de dispositivos, dispositivos de simulador indisponíveis e caches.</translation>
    </message>
    <message>
        <source>Archived files left behind by removed user accounts.</source>
        <translation>Arquivos arquivados deixados por contas de usuário removidas.</translation>
    </message>
    <message>
        <source>Homebrew bottles and the npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM and CocoaPods caches.</source>
        <translation>Bottles do Homebrew e os caches do npm, Yarn, pnpm, Bun, Cargo, Gradle, SwiftPM e CocoaPods.</translation>
    </message>
    <message>
        <source>Historical crash reports, diagnostic logs, and system spin dumps.</source>
        <translation>Relatórios de falhas antigos, registros de diagnóstico e spin dumps do sistema.</translation>
    </message>
    <message>
        <source>Local Backup Snapshots</source>
        <translation>Snapshots de backup locais</translation>
    </message>
    <message>
        <source>Device Simulator Runtimes</source>
        <translation>Runtimes de simuladores de dispositivos</translation>
    </message>
    <message>
        <source>Deleted User Accounts &amp; Leftovers</source>
        <translation>Contas de usuário excluídas e restos</translation>
    </message>
    <message>
        <source>Homebrew &amp; Package Manager Caches</source>
        <translation>Caches do Homebrew e de gerenciadores de pacotes</translation>
    </message>
    <message>
        <source>Diagnostic Reports &amp; Crash Dumps</source>
        <translation>Relatórios de diagnóstico e despejos de falhas</translation>
    </message>
    <message>
        <source>Thumbnailer</source>
        <translation>Gerador de miniaturas</translation>
    </message>
    <message>
        <source>Settings Panel</source>
        <translation>Painel de configurações</translation>
    </message>
    <message>
        <source>Audio Plug-In</source>
        <translation>Plug-in de áudio</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Proteção de tela</translation>
    </message>
    <message>
        <source>Other Extension</source>
        <translation>Outra extensão</translation>
    </message>
    <message>
        <source>Nothing to rebuild: you have no application entries or file types of your own.</source>
        <translation>Nada para reconstruir: você não tem entradas de aplicativos nem tipos de arquivo próprios.</translation>
    </message>
    <message>
        <source>Application databases rebuilt. &quot;Open With&quot; lists and file icons now follow your installed applications.</source>
        <translation>Bancos de dados de aplicativos reconstruídos. As listas “Abrir com” e os ícones de arquivos agora seguem seus aplicativos instalados.</translation>
    </message>
    <message>
        <source>Search index erase requested. The indexer rebuilds it in the background — this can take from minutes to hours.</source>
        <translation>Apagamento do índice de pesquisa solicitado. O indexador o reconstrói em segundo plano — isso pode levar de minutos a horas.</translation>
    </message>
    <message>
        <source>Font caches erased and rebuilt.</source>
        <translation>Caches de fontes apagados e reconstruídos.</translation>
    </message>
    <message>
        <source>%@ was ended by signal %@.</source>
        <translation>%@ foi encerrado pelo sinal %@.</translation>
    </message>
    <message>
        <source>%@ failed with exit status %@.</source>
        <translation>%@ falhou com o código de saída %@.</translation>
    </message>
    <message>
        <source>%@ could not be started.</source>
        <translation>Não foi possível iniciar %@.</translation>
    </message>
    <message>
        <source>DNS resolver cache flushed.</source>
        <translation>Cache do resolvedor DNS limpo.</translation>
    </message>
    <message>
        <source>the resolver did not answer</source>
        <translation>o resolvedor não respondeu</translation>
    </message>
    <message>
        <source>Could not flush the DNS cache: %@</source>
        <translation>Não foi possível limpar o cache de DNS: %@</translation>
    </message>
    <message>
        <source>%@ Leftover Files Detected</source>
        <translation>%@ arquivos restantes detectados</translation>
    </message>
    <message>
        <source>Please select two different headphones or audio output devices.</source>
        <translation>Selecione dois fones de ouvido ou dispositivos de saída de áudio diferentes.</translation>
    </message>
    <message>
        <source>One or both selected audio devices are no longer available.</source>
        <translation>Um ou os dois dispositivos de áudio selecionados não estão mais disponíveis.</translation>
    </message>
    <message>
        <source>Failed to create the combined audio output (%@).</source>
        <translation>Falha ao criar a saída de áudio combinada (%@).</translation>
    </message>
    <message>
        <source>Failed to set Dual Audio as system default output.</source>
        <translation>Falha ao definir o Áudio duplo como saída padrão do sistema.</translation>
    </message>
    <message>
        <source>One of the paired headphones disconnected. Audio output has been safely restored.</source>
        <translation>Um dos fones pareados se desconectou. A saída de áudio foi restaurada com segurança.</translation>
    </message>
    <message>
        <source>Auto: %@</source>
        <translation>Auto: %@</translation>
    </message>
    <message>
        <source>Auto: Schedule (%@)</source>
        <translation>Auto: agenda (%@)</translation>
    </message>
    <message>
        <source>Auto: External Display</source>
        <translation>Auto: tela externa</translation>
    </message>
    <message>
        <source>Auto: CPU %@%</source>
        <translation>Auto: CPU %@%</translation>
    </message>
    <message>
        <source>Auto: CPU Load</source>
        <translation>Auto: carga da CPU</translation>
    </message>
    <message>
        <source>Auto: DL %@ MB/s</source>
        <translation>Auto: DL %@ MB/s</translation>
    </message>
    <message>
        <source>Auto: Downloading</source>
        <translation>Auto: baixando</translation>
    </message>
    <message>
        <source>15m</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30m</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2 h</translation>
    </message>
    <message>
        <source>4h</source>
        <translation>4 h</translation>
    </message>
    <message>
        <source>8h</source>
        <translation>8 h</translation>
    </message>
    <message>
        <source>∞</source>
        <translation>∞</translation>
    </message>
    <message>
        <source>15 Minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 Minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 Hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 Hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>4 Hours</source>
        <translation>4 horas</translation>
    </message>
    <message>
        <source>8 Hours</source>
        <translation>8 horas</translation>
    </message>
    <message>
        <source>Indefinite</source>
        <translation>Indefinido</translation>
    </message>
    <message>
        <source>Display + System</source>
        <translation>Tela + sistema</translation>
    </message>
    <message>
        <source>System Only</source>
        <translation>Só o sistema</translation>
    </message>
    <message>
        <source>Display &amp; System</source>
        <translation>Tela e sistema</translation>
    </message>
    <message>
        <source>System Only (Allow Screen Sleep)</source>
        <translation>Só o sistema (permitir que a tela apague)</translation>
    </message>
    <message>
        <source>Any Rule</source>
        <translation>Qualquer regra</translation>
    </message>
    <message>
        <source>All Rules</source>
        <translation>Todas as regras</translation>
    </message>
    <message>
        <source>Any Wi-Fi</source>
        <translation>Qualquer Wi-Fi</translation>
    </message>
    <message>
        <source>Specific Wi-Fi (Office / Home)</source>
        <translation>Wi-Fi específico (escritório / casa)</translation>
    </message>
    <message>
        <source>No media player is running on your computer.</source>
        <translation>Nenhum reprodutor de mídia está em execução no seu computador.</translation>
    </message>
    <message>
        <source>No media player answered on your computer.</source>
        <translation>Nenhum reprodutor de mídia respondeu no seu computador.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / pausar</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Próxima faixa</translation>
    </message>
    <message>
        <source>Previous Track</source>
        <translation>Faixa anterior</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>Metade esquerda</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>Metade direita</translation>
    </message>
    <message>
        <source>Top Half</source>
        <translation>Metade superior</translation>
    </message>
    <message>
        <source>Bottom Half</source>
        <translation>Metade inferior</translation>
    </message>
    <message>
        <source>Top-Left Quarter</source>
        <translation>Quarto superior esquerdo</translation>
    </message>
    <message>
        <source>Top-Right Quarter</source>
        <translation>Quarto superior direito</translation>
    </message>
    <message>
        <source>Bottom-Left Quarter</source>
        <translation>Quarto inferior esquerdo</translation>
    </message>
    <message>
        <source>Bottom-Right Quarter</source>
        <translation>Quarto inferior direito</translation>
    </message>
    <message>
        <source>Left Third</source>
        <translation>Terço esquerdo</translation>
    </message>
    <message>
        <source>Center Third</source>
        <translation>Terço central</translation>
    </message>
    <message>
        <source>Right Third</source>
        <translation>Terço direito</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Window Snapping is switched off in Preferences.</source>
        <translation>O encaixe de janelas está desativado nas Preferências.</translation>
    </message>
    <message>
        <source>%@W Adapter</source>
        <translation>Adaptador de %@W</translation>
    </message>
    <message>
        <source>%@ remaining</source>
        <translation>%@ restantes</translation>
    </message>
    <message>
        <source>%@ to %@% (full in %@)</source>
        <translation>%@ até %@% (completa em %@)</translation>
    </message>
    <message>
        <source>%@ to full</source>
        <translation>%@ até completar</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>A operação foi cancelada.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Creds</source>
        <translation>Credenciais</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Ocean</source>
        <translation>Oceano</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Geada</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Floresta</translation>
    </message>
    <message>
        <source>Bloom</source>
        <translation>Florada</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Peripherals</source>
        <translation>Periféricos</translation>
    </message>
    <message>
        <source>Camera Guard Alert</source>
        <translation>Alerta da proteção de câmera</translation>
    </message>
    <message>
        <source>Microphone Guard Alert</source>
        <translation>Alerta da proteção de microfone</translation>
    </message>
    <message>
        <source>VPN Tunnel Dropped</source>
        <translation>Túnel VPN caiu</translation>
    </message>
    <message>
        <source>Critical Swap Pressure</source>
        <translation>Pressão crítica de swap</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 byte</translation>
    </message>
    <message>
        <source>%@ yr. ago</source>
        <translation>há %@ ano(s)</translation>
    </message>
    <message>
        <source>in %@ yr.</source>
        <translation>em %@ ano(s)</translation>
    </message>
    <message>
        <source>%@ mo. ago</source>
        <translation>há %@ mês(es)</translation>
    </message>
    <message>
        <source>in %@ mo.</source>
        <translation>em %@ mês(es)</translation>
    </message>
    <message>
        <source>%@ wk. ago</source>
        <translation>há %@ sem.</translation>
    </message>
    <message>
        <source>in %@ wk.</source>
        <translation>em %@ sem.</translation>
    </message>
    <message>
        <source>%@ hr. ago</source>
        <translation>há %@ h</translation>
    </message>
    <message>
        <source>in %@ hr.</source>
        <translation>em %@ h</translation>
    </message>
    <message>
        <source>%@ min. ago</source>
        <translation>há %@ min</translation>
    </message>
    <message>
        <source>in %@ min.</source>
        <translation>em %@ min</translation>
    </message>
    <message>
        <source>%@ sec. ago</source>
        <translation>há %@ s</translation>
    </message>
    <message>
        <source>in %@ sec.</source>
        <translation>em %@ s</translation>
    </message>
    <message>
        <source>Bar</source>
        <translation>Barra</translation>
    </message>
    <message>
        <source>Battery Cell</source>
        <translation>Célula de bateria</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anel</translation>
    </message>
    <message>
        <source>Dotted Ring</source>
        <translation>Anel pontilhado</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>Medidor</translation>
    </message>
    <message>
        <source>LED Arc</source>
        <translation>Arco de LED</translation>
    </message>
    <message>
        <source>Liquid Orb</source>
        <translation>Orbe líquido</translation>
    </message>
    <message>
        <source>Telemetry EQ</source>
        <translation>EQ de telemetria</translation>
    </message>
    <message>
        <source>Live Area</source>
        <translation>Área ao vivo</translation>
    </message>
    <message>
        <source>Terminate</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Resuscitate iCloud</source>
        <translation>Reanimar o iCloud</translation>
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
        <translation>Qualidade máxima</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Smallest File</source>
        <translation>Menor arquivo</translation>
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
        <translation>O feed de atualizações não é um XML válido.</translation>
    </message>
    <message>
        <source>The update signing key is not valid.</source>
        <translation>A chave de assinatura das atualizações não é válida.</translation>
    </message>
    <message>
        <source>The update&apos;s signature is not readable.</source>
        <translation>A assinatura da atualização não é legível.</translation>
    </message>
    <message>
        <source>The update is not offered over a secure connection.</source>
        <translation>A atualização não é oferecida por uma conexão segura.</translation>
    </message>
    <message>
        <source>The update feed lacks required information.</source>
        <translation>Faltam informações obrigatórias no feed de atualizações.</translation>
    </message>
    <message>
        <source>The update&apos;s signature does not match.</source>
        <translation>A assinatura da atualização não corresponde.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be started: %@</source>
        <translation>Não foi possível iniciar “%@”: %@</translation>
    </message>
    <message>
        <source>&quot;%@&quot; is still running after the timeout.</source>
        <translation>“%@” ainda está em execução depois do tempo limite.</translation>
    </message>
    <message>
        <source>&quot;%@&quot; did not finish within the timeout.</source>
        <translation>“%@” não terminou dentro do tempo limite.</translation>
    </message>
    <message>
        <source>1s</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>1m</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5m</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Lock Computer</source>
        <translation>Bloquear computador</translation>
    </message>
    <message>
        <source>Purge RAM</source>
        <translation>Limpar RAM</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Vol -</source>
        <translation>Vol -</translation>
    </message>
    <message>
        <source>Vol +</source>
        <translation>Vol +</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Definir volume</translation>
    </message>
    <message>
        <source>Display Off</source>
        <translation>Desligar tela</translation>
    </message>
    <message>
        <source>Put Computer to Sleep</source>
        <translation>Suspender computador</translation>
    </message>
    <message>
        <source>Send Clipboard</source>
        <translation>Enviar área de transferência</translation>
    </message>
    <message>
        <source>Sync Clipboard</source>
        <translation>Sincronizar área de transferência</translation>
    </message>
    <message>
        <source>Screen Preview</source>
        <translation>Prévia da tela</translation>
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
        <translation>Compacto</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detalhado</translation>
    </message>
    <message>
        <source>&quot;%@&quot; could not be moved to the Trash: %@</source>
        <translation>Não foi possível mover “%@” para a Lixeira: %@</translation>
    </message>
    <message>
        <source>Moving &quot;%@&quot; to the Trash did not respond in time.</source>
        <translation>A movimentação de “%@” para a Lixeira não respondeu a tempo.</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mais recentes</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Mais antigos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universal</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>Direto</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Pacote</translation>
    </message>
    <message>
        <source>Application Bundle</source>
        <translation>Pacote do aplicativo</translation>
    </message>
    <message>
        <source>Sandbox Container</source>
        <translation>Contêiner isolado</translation>
    </message>
    <message>
        <source>App Group Container</source>
        <translation>Contêiner de grupo de aplicativos</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Dados do aplicativo</translation>
    </message>
    <message>
        <source>Cache &amp; Temp</source>
        <translation>Cache e temporários</translation>
    </message>
    <message>
        <source>Preferences &amp; Plists</source>
        <translation>Arquivos de preferências</translation>
    </message>
    <message>
        <source>Crash &amp; System Logs</source>
        <translation>Registros de falhas e do sistema</translation>
    </message>
    <message>
        <source>Background Launch Agent</source>
        <translation>Serviço em segundo plano</translation>
    </message>
    <message>
        <source>Saved Window State</source>
        <translation>Estado das janelas salvo</translation>
    </message>
    <message>
        <source>WebKit &amp; Web Storage</source>
        <translation>WebKit e armazenamento web</translation>
    </message>
    <message>
        <source>HTTP &amp; Cookie Storage</source>
        <translation>Armazenamento HTTP e de cookies</translation>
    </message>
    <message>
        <source>Other Auxiliary File</source>
        <translation>Outro arquivo auxiliar</translation>
    </message>
    <message>
        <source>Largest Size</source>
        <translation>Maior tamanho</translation>
    </message>
    <message>
        <source>Recently Downloaded</source>
        <translation>Baixados recentemente</translation>
    </message>
    <message>
        <source>Oldest Downloaded</source>
        <translation>Baixados há mais tempo</translation>
    </message>
    <message>
        <source>Name (A-Z)</source>
        <translation>Nome (A-Z)</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>App Store</source>
        <translation>App Store</translation>
    </message>
    <message>
        <source>Direct Download</source>
        <translation>Download direto</translation>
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
        <translation>Não autorizado</translation>
    </message>
    <message>
        <source>Unsupported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>This computer has not joined a cloud account yet.</source>
        <translation>Este computador ainda não entrou em uma conta na nuvem.</translation>
    </message>
    <message>
        <source>The cloud account key is not available.</source>
        <translation>A chave da conta na nuvem não está disponível.</translation>
    </message>
    <message>
        <source>The cloud account key could not be stored.</source>
        <translation>Não foi possível guardar a chave da conta na nuvem.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used.</source>
        <translation>A pasta de sincronização %@ não pode ser usada.</translation>
    </message>
    <message>
        <source>A record needs a type and a name.</source>
        <translation>Um registro precisa de um tipo e de um nome.</translation>
    </message>
    <message>
        <source>The file of field %@ is too large.</source>
        <translation>O arquivo do campo %@ é grande demais.</translation>
    </message>
    <message>
        <source>The file of field %@ cannot be read.</source>
        <translation>O arquivo do campo %@ não pode ser lido.</translation>
    </message>
    <message>
        <source>Field %@ holds a value that cannot be stored.</source>
        <translation>O campo %@ contém um valor que não pode ser armazenado.</translation>
    </message>
    <message>
        <source>The record is too large.</source>
        <translation>O registro é grande demais.</translation>
    </message>
    <message>
        <source>The sync folder cannot be written: %@</source>
        <translation>Não é possível gravar na pasta de sincronização: %@</translation>
    </message>
    <message>
        <source>The runtime folder cannot be written.</source>
        <translation>Não é possível gravar na pasta de execução.</translation>
    </message>
    <message>
        <source>The record %@ does not exist.</source>
        <translation>O registro %@ não existe.</translation>
    </message>
    <message>
        <source>The subscription %@ does not exist.</source>
        <translation>A assinatura %@ não existe.</translation>
    </message>
    <message>
        <source>A subscription needs an identifier and a record type.</source>
        <translation>Uma assinatura precisa de um identificador e de um tipo de registro.</translation>
    </message>
    <message>
        <source>This system does not allow this account to send ping requests.</source>
        <translation>Este sistema não permite que esta conta envie pedidos de ping.</translation>
    </message>
    <message>
        <source>The ping target is not a numeric IPv4 address.</source>
        <translation>O destino do ping não é um endereço IPv4 numérico.</translation>
    </message>
    <message>
        <source>No ping socket could be opened.</source>
        <translation>Não foi possível abrir um socket de ping.</translation>
    </message>
    <message>
        <source>The ping request could not be sent.</source>
        <translation>Não foi possível enviar o pedido de ping.</translation>
    </message>
    <message>
        <source>The ping request timed out.</source>
        <translation>O pedido de ping excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>The ping reply was not a valid echo reply.</source>
        <translation>A resposta do ping não foi uma resposta de eco válida.</translation>
    </message>
    <message>
        <source>Install date unknown</source>
        <translation>Data de instalação desconhecida</translation>
    </message>
    <message>
        <source>Installed recently</source>
        <translation>Instalado recentemente</translation>
    </message>
    <message>
        <source>Installed %@</source>
        <translation>Instalado em %@</translation>
    </message>
    <message>
        <source>Last use unknown</source>
        <translation>Último uso desconhecido</translation>
    </message>
    <message>
        <source>Opened just now</source>
        <translation>Aberto agora mesmo</translation>
    </message>
    <message>
        <source>Opened %@h ago</source>
        <translation>Aberto há %@ h</translation>
    </message>
    <message>
        <source>Opened %@d ago</source>
        <translation>Aberto há %@ d</translation>
    </message>
    <message>
        <source>Opened %@</source>
        <translation>Aberto em %@</translation>
    </message>
    <message>
        <source>Reserved by the system</source>
        <translation>Reservado pelo sistema</translation>
    </message>
    <message>
        <source>Add Ctrl or Super: Shift or Alt alone would take this key from your typing</source>
        <translation>Adicione Ctrl ou Super: só Shift ou Alt tirariam esta tecla da sua digitação</translation>
    </message>
    <message>
        <source>the login manager (logind) did not grant a hold</source>
        <translation>o gerenciador de login (logind) não concedeu o bloqueio</translation>
    </message>
    <message>
        <source>the screen saver did not grant a hold</source>
        <translation>a proteção de tela não concedeu o bloqueio</translation>
    </message>
    <message>
        <source>The address book service did not answer.</source>
        <translation>O serviço de catálogo de endereços não respondeu.</translation>
    </message>
    <message>
        <source>The address book no longer exists.</source>
        <translation>O catálogo de endereços não existe mais.</translation>
    </message>
    <message>
        <source>The contact no longer exists.</source>
        <translation>O contato não existe mais.</translation>
    </message>
    <message>
        <source>plasma-apply-colorscheme failed</source>
        <translation>plasma-apply-colorscheme falhou</translation>
    </message>
    <message>
        <source>firewalld is not running</source>
        <translation>o firewalld não está em execução</translation>
    </message>
    <message>
        <source>NetworkManager is not running</source>
        <translation>o NetworkManager não está em execução</translation>
    </message>
    <message>
        <source>no answer in time</source>
        <translation>sem resposta a tempo</translation>
    </message>
    <message>
        <source>not authorized</source>
        <translation>não autorizado</translation>
    </message>
    <message>
        <source>no active network connection</source>
        <translation>nenhuma conexão de rede ativa</translation>
    </message>
    <message>
        <source>the firewall kept zone &quot;%@&quot;</source>
        <translation>o firewall manteve a zona “%@”</translation>
    </message>
    <message>
        <source>This desktop offers no screenshot service.</source>
        <translation>Este ambiente não oferece serviço de captura de tela.</translation>
    </message>
    <message>
        <source>A screenshot is already being taken.</source>
        <translation>Uma captura de tela já está em andamento.</translation>
    </message>
    <message>
        <source>The desktop refused to take the screenshot.</source>
        <translation>O ambiente recusou a captura de tela.</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot could not be read.</source>
        <translation>Não foi possível ler a captura de tela do ambiente.</translation>
    </message>
    <message>
        <source>The screenshot could not be saved.</source>
        <translation>Não foi possível salvar a captura de tela.</translation>
    </message>
    <message>
        <source>This desktop offers no way to pick a colour from the screen.</source>
        <translation>Este ambiente não oferece um modo de capturar uma cor da tela.</translation>
    </message>
    <message>
        <source>A colour is already being picked.</source>
        <translation>Uma cor já está sendo capturada.</translation>
    </message>
    <message>
        <source>The desktop did not pick a colour.</source>
        <translation>O ambiente não capturou nenhuma cor.</translation>
    </message>
    <message>
        <source>System Disk</source>
        <translation>Disco do sistema</translation>
    </message>
    <message>
        <source>UDisks2 did not answer.</source>
        <translation>O UDisks2 não respondeu.</translation>
    </message>
    <message>
        <source>UDisks2 is not running, so volumes cannot be ejected.</source>
        <translation>O UDisks2 não está em execução, então não é possível ejetar volumes.</translation>
    </message>
    <message>
        <source>This volume is not mounted any more.</source>
        <translation>Este volume não está mais montado.</translation>
    </message>
    <message>
        <source>not a removable drive</source>
        <translation>não é uma unidade removível</translation>
    </message>
    <message>
        <source>Unmounted, but the encrypted partition stayed unlocked: %@</source>
        <translation>Desmontado, mas a partição criptografada continuou desbloqueada: %@</translation>
    </message>
    <message>
        <source>Unmounted; another volume of the same drive is still mounted.</source>
        <translation>Desmontado; outro volume da mesma unidade ainda está montado.</translation>
    </message>
    <message>
        <source>Unmounted, but the drive was not switched off: %@</source>
        <translation>Desmontado, mas a unidade não foi desligada: %@</translation>
    </message>
    <message>
        <source>Clipboard capture needs an X11 session</source>
        <translation>A captura da área de transferência precisa de uma sessão X11</translation>
    </message>
    <message>
        <source>Screenshots need an X11 session on this computer.</source>
        <translation>Neste computador, as capturas de tela precisam de uma sessão X11.</translation>
    </message>
    <message>
        <source>This computer has no screen to capture.</source>
        <translation>Este computador não tem tela para capturar.</translation>
    </message>
    <message>
        <source>Colours can be picked from the screen in an X11 session only.</source>
        <translation>Só é possível capturar cores da tela em uma sessão X11.</translation>
    </message>
    <message>
        <source>This computer has no screen to pick a colour from.</source>
        <translation>Este computador não tem tela da qual capturar uma cor.</translation>
    </message>
    <message>
        <source>Pasting into another window needs an X11 session</source>
        <translation>Colar em outra janela precisa de uma sessão X11</translation>
    </message>
    <message>
        <source>Unavailable without an X11 display</source>
        <translation>Indisponível sem uma tela X11</translation>
    </message>
    <message>
        <source>Window snapping needs an X11 session</source>
        <translation>O encaixe de janelas precisa de uma sessão X11</translation>
    </message>
    <message>
        <source>Window snapping needs a window manager that follows the freedesktop window manager standard (EWMH)</source>
        <translation>O encaixe de janelas precisa de um gerenciador de janelas que siga o padrão freedesktop para gerenciadores de janelas (EWMH)</translation>
    </message>
    <message>
        <source>This session does not tell a program when Alt is held, so pins cannot let clicks through here.</source>
        <translation>Esta sessão não informa a um programa quando Alt está pressionado, então as imagens fixadas não podem deixar os cliques passarem aqui.</translation>
    </message>
    <message>
        <source>The X server does not tell a program when Alt is held (no XInput 2), so pins cannot let clicks through here.</source>
        <translation>O servidor X não informa a um programa quando Alt está pressionado (sem XInput 2), então as imagens fixadas não podem deixar os cliques passarem aqui.</translation>
    </message>
    <message>
        <source>The X server does not share pointer input with other programs (XInput 2.1 is missing)</source>
        <translation>O servidor X não compartilha a entrada do ponteiro com outros programas (falta o XInput 2.1)</translation>
    </message>
    <message>
        <source>Shared records are not used by this program.</source>
        <translation>Registros compartilhados não são usados por este programa.</translation>
    </message>
    <message>
        <source>The pairing code is not valid. Check it and try again.</source>
        <translation>O código de pareamento não é válido. Confira e tente novamente.</translation>
    </message>
    <message>
        <source>Copied — press Ctrl+V</source>
        <translation>Copiado — pressione Ctrl+V</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>%@ Activated</source>
        <translation>%@ ativado</translation>
    </message>
    <message>
        <source>%@ Deactivated</source>
        <translation>%@ desativado</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Trusted Network (%@)</source>
        <translation>Rede confiável (%@)</translation>
    </message>
    <message>
        <source>Untrusted Public Wi-Fi (%@)</source>
        <translation>Wi-Fi público não confiável (%@)</translation>
    </message>
    <message>
        <source>Wired Connection (%@)</source>
        <translation>Conexão cabeada (%@)</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>⚡ Network Change</source>
        <translation>⚡ Mudança de rede</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15 s</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>⚡ On Network Change (0% CPU): Inspects security only when joining a new Wi-Fi network.</source>
        <translation>⚡ Na mudança de rede (0% de CPU): inspeciona a segurança só ao entrar em uma nova rede Wi-Fi.</translation>
    </message>
    <message>
        <source>15s: Regularly inspects security every 15 seconds in the background.</source>
        <translation>15 s: inspeciona a segurança regularmente a cada 15 segundos em segundo plano.</translation>
    </message>
    <message>
        <source>30s: Regularly inspects security every 30 seconds in the background.</source>
        <translation>30 s: inspeciona a segurança regularmente a cada 30 segundos em segundo plano.</translation>
    </message>
    <message>
        <source>1m: Regularly inspects security every 1 minute in the background.</source>
        <translation>1 min: inspeciona a segurança regularmente a cada 1 minuto em segundo plano.</translation>
    </message>
    <message>
        <source>On Network Change (Recommended - 0% CPU)</source>
        <translation>Na mudança de rede (recomendado - 0% de CPU)</translation>
    </message>
    <message>
        <source>Every 15 Seconds</source>
        <translation>A cada 15 segundos</translation>
    </message>
    <message>
        <source>Every 30 Seconds</source>
        <translation>A cada 30 segundos</translation>
    </message>
    <message>
        <source>Every 1 Minute</source>
        <translation>A cada 1 minuto</translation>
    </message>
    <message>
        <source>Auto-Guard disabled by user</source>
        <translation>Proteção automática desativada pelo usuário</translation>
    </message>
    <message>
        <source>Auto-Guard: Connected to trusted network %@</source>
        <translation>Proteção automática: conectado à rede confiável %@</translation>
    </message>
    <message>
        <source>Auto-Guard: Untrusted public Wi-Fi detected (%@)</source>
        <translation>Proteção automática: Wi-Fi público não confiável detectado (%@)</translation>
    </message>
    <message>
        <source>Manual activation</source>
        <translation>Ativação manual</translation>
    </message>
    <message>
        <source>Manual deactivation</source>
        <translation>Desativação manual</translation>
    </message>
    <message>
        <source>User toggled shield off</source>
        <translation>O usuário desativou o escudo</translation>
    </message>
    <message>
        <source>User toggled shield on</source>
        <translation>O usuário ativou o escudo</translation>
    </message>
    <message>
        <source>Not applied: a later request replaced it.</source>
        <translation>Não aplicado: um pedido posterior o substituiu.</translation>
    </message>
    <message>
        <source>Stealth Firewall ON, Sharing ports locked.</source>
        <translation>Firewall furtivo ATIVADO, portas de compartilhamento bloqueadas.</translation>
    </message>
    <message>
        <source>Stealth Firewall could not be switched on (%@); sharing ports are not locked.</source>
        <translation>Não foi possível ativar o firewall furtivo (%@); as portas de compartilhamento não estão bloqueadas.</translation>
    </message>
    <message>
        <source>Standard home/office settings restored.</source>
        <translation>Configurações padrão de casa/escritório restauradas.</translation>
    </message>
    <message>
        <source>The firewall zone could not be restored (%@).</source>
        <translation>Não foi possível restaurar a zona do firewall (%@).</translation>
    </message>
    <message>
        <source>Stealth Shield Engaged</source>
        <translation>Escudo furtivo ativado</translation>
    </message>
    <message>
        <source>Stealth Shield Disengaged</source>
        <translation>Escudo furtivo desativado</translation>
    </message>
    <message>
        <source>Network Added to Trusted List</source>
        <translation>Rede adicionada à lista de confiança</translation>
    </message>
    <message>
        <source>%@ is marked as a trusted home/office network.</source>
        <translation>%@ foi marcada como rede confiável de casa/escritório.</translation>
    </message>
    <message>
        <source>Network Removed from Trusted List</source>
        <translation>Rede removida da lista de confiança</translation>
    </message>
    <message>
        <source>%@ is no longer trusted.</source>
        <translation>%@ não é mais confiável.</translation>
    </message>
    <message>
        <source>The battery history entry could not be deleted (%1).</source>
        <translation>Não foi possível excluir a entrada do histórico da bateria (%1).</translation>
    </message>
    <message>
        <source>The file “%@” could not be written.</source>
        <translation>Não foi possível gravar o arquivo “%@”.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 horas</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>Sync manager unavailable</source>
        <translation>Gerenciador de sincronização indisponível</translation>
    </message>
    <message>
        <source>Command expired or already executed</source>
        <translation>Comando expirado ou já executado</translation>
    </message>
    <message>
        <source>Updated just now (%@)</source>
        <translation>Atualizado agora mesmo (%@)</translation>
    </message>
    <message>
        <source>Updated %@m ago (%@)</source>
        <translation>Atualizado há %@ min (%@)</translation>
    </message>
    <message>
        <source>Updated %@h ago (%@)</source>
        <translation>Atualizado há %@ h (%@)</translation>
    </message>
    <message>
        <source>Updated %@d ago (%@)</source>
        <translation>Atualizado há %@ d (%@)</translation>
    </message>
    <message>
        <source>Volume: %@%</source>
        <translation>Volume: %@%</translation>
    </message>
    <message>
        <source>Keep Awake enabled</source>
        <translation>Manter acordado ativado</translation>
    </message>
    <message>
        <source>Keep Awake turned off</source>
        <translation>Manter acordado desligado</translation>
    </message>
    <message>
        <source>RAM memory purged</source>
        <translation>Memória RAM limpa</translation>
    </message>
    <message>
        <source>RAM purge failed</source>
        <translation>Falha ao limpar a RAM</translation>
    </message>
    <message>
        <source>Output muted</source>
        <translation>Saída silenciada</translation>
    </message>
    <message>
        <source>Output unmuted</source>
        <translation>Som da saída ativado</translation>
    </message>
    <message>
        <source>Screen locked</source>
        <translation>Tela bloqueada</translation>
    </message>
    <message>
        <source>Display turned off</source>
        <translation>Tela desligada</translation>
    </message>
    <message>
        <source>Could not sleep display</source>
        <translation>Não foi possível desligar a tela</translation>
    </message>
    <message>
        <source>Putting your computer to sleep…</source>
        <translation>Suspendendo o seu computador…</translation>
    </message>
    <message>
        <source>Microphone live</source>
        <translation>Microfone ativo</translation>
    </message>
    <message>
        <source>Microphone muted</source>
        <translation>Microfone silenciado</translation>
    </message>
    <message>
        <source>Mic muted (unsupported: %@)</source>
        <translation>Microfone silenciado (sem suporte: %@)</translation>
    </message>
    <message>
        <source>Display brightness: %@%</source>
        <translation>Brilho da tela: %@%</translation>
    </message>
    <message>
        <source>External brightness: %@%</source>
        <translation>Brilho externo: %@%</translation>
    </message>
    <message>
        <source>Display not found</source>
        <translation>Tela não encontrada</translation>
    </message>
    <message>
        <source>Built-in brightness unavailable</source>
        <translation>Brilho da tela integrada indisponível</translation>
    </message>
    <message>
        <source>Clipboard payload was empty</source>
        <translation>O conteúdo da área de transferência estava vazio</translation>
    </message>
    <message>
        <source>Blocked by the Secret Filter (sensitive secret detected)</source>
        <translation>Bloqueado pelo filtro de segredos (segredo sensível detectado)</translation>
    </message>
    <message>
        <source>Clipboard of your computer is empty or filtered by the secret filter</source>
        <translation>A área de transferência do seu computador está vazia ou foi filtrada pelo filtro de segredos</translation>
    </message>
    <message>
        <source>Screen preview is unavailable on this computer.</source>
        <translation>A prévia da tela não está disponível neste computador.</translation>
    </message>
    <message>
        <source>Screen preview ready (%@ KB HD)</source>
        <translation>Prévia da tela pronta (%@ KB HD)</translation>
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
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Connected Wi-Fi</source>
        <translation>Wi-Fi conectado</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Traseira</translation>
    </message>
    <message>
        <source>External</source>
        <translation>Externa</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Sem permissão</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Não suportado</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>The local loopback interface (localhost)</source>
        <translation>A interface local de loopback (localhost)</translation>
    </message>
    <message>
        <source>Ethernet interface</source>
        <translation>Interface Ethernet</translation>
    </message>
    <message>
        <source>Primary network interface (typically Wi-Fi)</source>
        <translation>Interface de rede principal (geralmente Wi-Fi)</translation>
    </message>
    <message>
        <source>Secondary network interface (Wi-Fi or Ethernet)</source>
        <translation>Interface de rede secundária (Wi-Fi ou Ethernet)</translation>
    </message>
    <message>
        <source>Cellular data (PDP context)</source>
        <translation>Dados móveis (contexto PDP)</translation>
    </message>
    <message>
        <source>Apple Wireless Direct Link (AirDrop / AirPlay)</source>
        <translation>Apple Wireless Direct Link (AirDrop / AirPlay)</translation>
    </message>
    <message>
        <source>Low-latency WLAN</source>
        <translation>WLAN de baixa latência</translation>
    </message>
    <message>
        <source>VPN / system tunnel</source>
        <translation>VPN / túnel do sistema</translation>
    </message>
    <message>
        <source>Personal Hotspot</source>
        <translation>Hotspot pessoal</translation>
    </message>
    <message>
        <source>Bridge interface</source>
        <translation>Interface de ponte</translation>
    </message>
    <message>
        <source>Internal co-processor link</source>
        <translation>Ligação interna com o coprocessador</translation>
    </message>
    <message>
        <source>IPv6-in-IPv4 tunnel</source>
        <translation>Túnel IPv6 em IPv4</translation>
    </message>
    <message>
        <source>Wi-Fi interface</source>
        <translation>Interface Wi-Fi</translation>
    </message>
    <message>
        <source>Cellular data (mobile broadband)</source>
        <translation>Dados móveis (banda larga móvel)</translation>
    </message>
    <message>
        <source>USB tethering</source>
        <translation>Ancoragem USB</translation>
    </message>
    <message>
        <source>Virtual Ethernet (container link)</source>
        <translation>Ethernet virtual (ligação de contêiner)</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interface de rede</translation>
    </message>
    <message>
        <source>this computer reports no battery</source>
        <translation>este computador não informa nenhuma bateria</translation>
    </message>
    <message>
        <source>the battery does not report its health</source>
        <translation>a bateria não informa a própria saúde</translation>
    </message>
    <message>
        <source>This widget has no settings.</source>
        <translation>Este widget não tem configurações.</translation>
    </message>
    <message>
        <source>Add Widget</source>
        <translation>Adicionar widget</translation>
    </message>
    <message>
        <source>Add %@</source>
        <translation>Adicionar %@</translation>
    </message>
    <message>
        <source>Edit Widget…</source>
        <translation>Editar widget…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Remover widget</translation>
    </message>
    <message>
        <source>Add Widget…</source>
        <translation>Adicionar widget…</translation>
    </message>
    <message>
        <source>%@ / %@ GiB</source>
        <translation>%@ / %@ GiB</translation>
    </message>
    <message>
        <source>High Processing Load</source>
        <translation>Carga de processamento alta</translation>
    </message>
    <message>
        <source>System Running Smoothly</source>
        <translation>Sistema funcionando bem</translation>
    </message>
    <message>
        <source>%@ GiB Available</source>
        <translation>%@ GiB disponíveis</translation>
    </message>
    <message>
        <source>%@ GiB Free</source>
        <translation>%@ GiB livres</translation>
    </message>
    <message>
        <source>High Load</source>
        <translation>Carga alta</translation>
    </message>
    <message>
        <source>CPU Load</source>
        <translation>Carga da CPU</translation>
    </message>
    <message>
        <source>Network Rate</source>
        <translation>Taxa da rede</translation>
    </message>
    <message>
        <source>Up: %@</source>
        <translation>Envio: %@</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>%lld%%</source>
        <translation>%lld%%</translation>
    </message>
    <message>
        <source>BATTERY</source>
        <translation>BATERIA</translation>
    </message>
    <message>
        <source>CHARGING</source>
        <translation>CARREGANDO</translation>
    </message>
    <message>
        <source>Connected to Power</source>
        <translation>Conectado à energia</translation>
    </message>
    <message>
        <source>On Battery Power</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>%lld / %lld mAh</source>
        <translation>%lld / %lld mAh</translation>
    </message>
    <message>
        <source>POWER HEALTH &amp; METRICS</source>
        <translation>SAÚDE E MÉTRICAS DE ENERGIA</translation>
    </message>
    <message>
        <source>Maximum Health</source>
        <translation>Saúde máxima</translation>
    </message>
    <message>
        <source>CURRENT</source>
        <translation>ATUAL</translation>
    </message>
    <message>
        <source>%lld mAh</source>
        <translation>%lld mAh</translation>
    </message>
    <message>
        <source>DESIGN MAX</source>
        <translation>NOMINAL</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP.</translation>
    </message>
    <message>
        <source>No Battery Sensor</source>
        <translation>Sem sensor de bateria</translation>
    </message>
    <message>
        <source>Cellular Plan</source>
        <translation>Plano móvel</translation>
    </message>
    <message>
        <source>%lldd left</source>
        <translation>faltam %lld d</translation>
    </message>
    <message>
        <source>~%lldd rate</source>
        <translation>~%lld d no ritmo atual</translation>
    </message>
    <message>
        <source>%@ / %lld GiB</source>
        <translation>%@ / %lld GiB</translation>
    </message>
    <message>
        <source>GiB LEFT</source>
        <translation>GiB RESTANTES</translation>
    </message>
    <message>
        <source>%lld%% Used</source>
        <translation>%lld%% usado</translation>
    </message>
    <message>
        <source>Day %lld reset</source>
        <translation>Reinicia no dia %lld</translation>
    </message>
    <message>
        <source>TOTAL QUOTA</source>
        <translation>COTA TOTAL</translation>
    </message>
    <message>
        <source>%lld GiB</source>
        <translation>%lld GiB</translation>
    </message>
    <message>
        <source>CYCLE REMAINING</source>
        <translation>RESTANTE DO CICLO</translation>
    </message>
    <message>
        <source>RATE PROJECTION</source>
        <translation>PROJEÇÃO</translation>
    </message>
    <message>
        <source>No data plan set up</source>
        <translation>Nenhum plano de dados configurado</translation>
    </message>
    <message>
        <source>DEVICES</source>
        <translation>DISPOSITIVOS</translation>
    </message>
    <message>
        <source>Track cellular data usage, billing cycle days, and quota projections.</source>
        <translation>Acompanhe o uso de dados móveis, os dias do ciclo de cobrança e as projeções da cota.</translation>
    </message>
    <message>
        <source>Shows CPU, Memory, Disk, or complete System Matrix with live indicators.</source>
        <translation>Mostra CPU, Memória, Disco ou a Matriz completa do sistema com indicadores ao vivo.</translation>
    </message>
    <message>
        <source>Live download/upload rate with a recent trend line.</source>
        <translation>Taxa de download/upload ao vivo com uma linha de tendência recente.</translation>
    </message>
    <message>
        <source>Battery level, charge status, health capacity, and cycle count.</source>
        <translation>Nível da bateria, estado de carga, capacidade de saúde e número de ciclos.</translation>
    </message>
    <message>
        <source>Device Batteries</source>
        <translation>Baterias dos dispositivos</translation>
    </message>
    <message>
        <source>View battery charge percentages for this computer, your other devices, and accessories.</source>
        <translation>Veja as porcentagens de carga da bateria deste computador, dos seus outros dispositivos e dos acessórios.</translation>
    </message>
    <message>
        <source>ACTIVITY TIMELINE</source>
        <translation>LINHA DO TEMPO DE ATIVIDADE</translation>
    </message>
    <message>
        <source>Live System</source>
        <translation>Sistema ao vivo</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Pico</translation>
    </message>
    <message>
        <source>QUORVEL SYSTEM MATRIX</source>
        <translation>MATRIZ DO SISTEMA QUORVEL</translation>
    </message>
    <message>
        <source>This Device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Quorvel</source>
        <translation>Quorvel</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrica</translation>
    </message>
    <message>
        <source>Select Metric</source>
        <translation>Selecionar métrica</translation>
    </message>
    <message>
        <source>With a widget already on the desktop, choose “Add Widget…” in its menu (right-click it) instead.</source>
        <translation>Se já houver um widget na área de trabalho, escolha “Adicionar widget…” no menu dele (clique com o botão direito).</translation>
    </message>
    <message>
        <source>Choose the sync folder.</source>
        <translation>Escolha a pasta de sincronização.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard — not locked</source>
        <translation>Outro programa está segurando o teclado — não bloqueado</translation>
    </message>
    <message>
        <source>Presentation Privacy…</source>
        <translation>Privacidade em apresentações…</translation>
    </message>
    <message>
        <source>Reset All Shortcuts to Defaults</source>
        <translation>Redefinir todos os atalhos para o padrão</translation>
    </message>
    <message>
        <source>Global shortcuts work system-wide. Click Record and press your preferred key combination.</source>
        <translation>Os atalhos globais funcionam em todo o sistema. Clique em Gravar e pressione a combinação de teclas desejada.</translation>
    </message>
    <message>
        <source>Every shortcut already uses its default; each is bound again.</source>
        <translation>Todos os atalhos já usam o padrão; cada um é associado novamente.</translation>
    </message>
    <message>
        <source>Reset all shortcuts to their defaults?</source>
        <translation>Redefinir todos os atalhos para o padrão?</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Redefinir todos</translation>
    </message>
    <message>
        <source>Compress Screenshots Automatically</source>
        <translation>Compactar capturas de tela automaticamente</translation>
    </message>
    <message>
        <source>Convert each capture to a smaller format the moment it&apos;s taken.</source>
        <translation>Converter cada captura para um formato menor no momento em que é feita.</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Sharper</source>
        <translation>Mais nítido</translation>
    </message>
    <message>
        <source>Quality %@% — 82% is where screen text stays crisp.</source>
        <translation>Qualidade %@% — com 82% o texto da tela continua nítido.</translation>
    </message>
    <message>
        <source>No image encoder is installed on this computer.</source>
        <translation>Nenhum codificador de imagem está instalado neste computador.</translation>
    </message>
    <message>
        <source>A PNG screenshot typically drops to a tenth of its size with no visible change. The original file is kept, nothing is ever overwritten, and if compressing wouldn&apos;t save at least %@% the capture is left exactly as it was.</source>
        <translation>Uma captura de tela PNG costuma cair para um décimo do tamanho sem mudança visível. O arquivo original é mantido, nada é sobrescrito, e se a compactação não economizar pelo menos %@% a captura fica exatamente como estava.</translation>
    </message>
    <message>
        <source>Recording Codec</source>
        <translation>Codec de gravação</translation>
    </message>
    <message>
        <source>Compress Recordings After Stopping</source>
        <translation>Compactar gravações ao parar</translation>
    </message>
    <message>
        <source>Re-encode the finished recording before the editor opens.</source>
        <translation>Recodificar a gravação concluída antes de o editor abrir.</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>Nível de compactação</translation>
    </message>
    <message>
        <source>Keep Original Files</source>
        <translation>Manter arquivos originais</translation>
    </message>
    <message>
        <source>Leave the uncompressed capture on disk beside the smaller one.</source>
        <translation>Deixar a captura não compactada no disco ao lado da menor.</translation>
    </message>
    <message>
        <source>Recording straight to HEVC is the better option where it&apos;s available — one encoding pass instead of two, so nothing is lost to re-compression. Compressing afterwards is for when a recording has already been made. Either way the result is checked for playability before it replaces anything, and a recording that fails that check is discarded with the original left untouched.</source>
        <translation>Gravar direto em HEVC é a melhor opção quando disponível — uma passagem de codificação em vez de duas, então nada se perde na recompactação. Compactar depois serve para quando uma gravação já foi feita. De qualquer forma, o resultado é testado para ver se reproduz antes de substituir qualquer coisa, e uma gravação que falhe nesse teste é descartada, com o original intacto.</translation>
    </message>
    <message>
        <source>HEVC needs the x265 encoder of FFmpeg, which is not installed here.</source>
        <translation>O HEVC precisa do codificador x265 do FFmpeg, que não está instalado aqui.</translation>
    </message>
    <message>
        <source>Run Setup &amp; Permission Wizard…</source>
        <translation>Executar assistente de configuração e permissões…</translation>
    </message>
    <message>
        <source>Walk through every permission and why it is needed.</source>
        <translation>Passe por cada permissão e veja por que ela é necessária.</translation>
    </message>
    <message>
        <source>Accessibility (Snapping &amp; Shortcuts)</source>
        <translation>Acessibilidade (encaixe e atalhos)</translation>
    </message>
    <message>
        <source>Screen Recording (Preview &amp; Capture)</source>
        <translation>Gravação de tela (prévia e captura)</translation>
    </message>
    <message>
        <source>Request…</source>
        <translation>Solicitar…</translation>
    </message>
    <message>
        <source>Refresh Permission Status</source>
        <translation>Atualizar estado das permissões</translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation>Não concedida</translation>
    </message>
    <message>
        <source>Needed for window snapping, global shortcuts and Keyboard Lock: an X11 session with a standard window manager.</source>
        <translation>Necessário para o encaixe de janelas, os atalhos globais e o bloqueio do teclado: uma sessão X11 com um gerenciador de janelas padrão.</translation>
    </message>
    <message>
        <source>Required for Remote Screen Preview, OCR, and Screen Recording.</source>
        <translation>Necessário para a prévia remota da tela, o OCR e a gravação de tela.</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Folders</source>
        <translation>Ocultar ícones e pastas da área de trabalho</translation>
    </message>
    <message>
        <source>Temporarily clear screen clutter during screen shares.</source>
        <translation>Limpar temporariamente a bagunça da tela durante compartilhamentos de tela.</translation>
    </message>
    <message>
        <source>Apply Neutral Studio Wallpaper</source>
        <translation>Aplicar papel de parede neutro</translation>
    </message>
    <message>
        <source>Replaces custom background with clean dark slate backdrop.</source>
        <translation>Substitui o fundo personalizado por um fundo limpo cinza-escuro.</translation>
    </message>
    <message>
        <source>Pause Incoming Notifications</source>
        <translation>Pausar notificações recebidas</translation>
    </message>
    <message>
        <source>Suppresses notifications and popups while presenting.</source>
        <translation>Suprime notificações e janelas pop-up durante a apresentação.</translation>
    </message>
    <message>
        <source>Auto-Hide Communication Apps</source>
        <translation>Ocultar aplicativos de comunicação</translation>
    </message>
    <message>
        <source>Hides Slack, Teams, Telegram, Signal and mail programs while presenting; none is installed now.</source>
        <translation>Oculta Slack, Teams, Telegram, Signal e programas de e-mail durante a apresentação; nenhum está instalado agora.</translation>
    </message>
    <message>
        <source>Hides %@ while presenting.</source>
        <translation>Oculta %@ durante a apresentação.</translation>
    </message>
    <message>
        <source>Trigger with %@ or from the Quick Toggles menu.</source>
        <translation>Acione com %@ ou pelo menu Chaves rápidas.</translation>
    </message>
    <message>
        <source>This computer&apos;s account</source>
        <translation>Conta deste computador</translation>
    </message>
    <message>
        <source>Sync Folder in Use</source>
        <translation>Pasta de sincronização em uso</translation>
    </message>
    <message>
        <source>Pairing Code</source>
        <translation>Código de pareamento</translation>
    </message>
    <message>
        <source>Show Pairing Code</source>
        <translation>Mostrar código de pareamento</translation>
    </message>
    <message>
        <source>The pairing code is on the clipboard.</source>
        <translation>O código de pareamento está na área de transferência.</translation>
    </message>
    <message>
        <source>Join Another Computer…</source>
        <translation>Entrar na conta de outro computador…</translation>
    </message>
    <message>
        <source>Remove Other Computers…</source>
        <translation>Remover outros computadores…</translation>
    </message>
    <message>
        <source>Your computers share one account key and one sync folder (a folder that a sync program copies between them, or a shared network folder). Everything Quorvel puts there is sealed with the key; files sealed with another key are ignored.</source>
        <translation>Seus computadores compartilham uma chave de conta e uma pasta de sincronização (uma pasta que um programa de sincronização copia entre eles, ou uma pasta de rede compartilhada). Tudo o que o Quorvel coloca ali é selado com a chave; arquivos selados com outra chave são ignorados.</translation>
    </message>
    <message>
        <source>%@ does not exist.</source>
        <translation>%@ não existe.</translation>
    </message>
    <message>
        <source>%@ is not a folder.</source>
        <translation>%@ não é uma pasta.</translation>
    </message>
    <message>
        <source>Quorvel cannot write in %@.</source>
        <translation>O Quorvel não consegue gravar em %@.</translation>
    </message>
    <message>
        <source>The sync folder stays as it was.</source>
        <translation>A pasta de sincronização continua como estava.</translation>
    </message>
    <message>
        <source>Quorvel uses the new sync folder from its next start.</source>
        <translation>O Quorvel usará a nova pasta de sincronização a partir da próxima inicialização.</translation>
    </message>
    <message>
        <source>Join Another Computer</source>
        <translation>Entrar na conta de outro computador</translation>
    </message>
    <message>
        <source>The pairing code shown on the other computer:</source>
        <translation>O código de pareamento mostrado no outro computador:</translation>
    </message>
    <message>
        <source>This computer is already in that account.</source>
        <translation>Este computador já está nessa conta.</translation>
    </message>
    <message>
        <source>Join the other computer&apos;s account?</source>
        <translation>Entrar na conta do outro computador?</translation>
    </message>
    <message>
        <source>Files this computer sealed with its current key stop opening: its card settings, figures and commands in the sync folder are no longer read. Computers that joined this one must join again.</source>
        <translation>Os arquivos que este computador selou com a chave atual deixarão de abrir: as configurações dos cartões, os números e os comandos dele na pasta de sincronização não serão mais lidos. Os computadores que entraram na conta deste terão de entrar novamente.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>This computer joined the account. The other computers appear after the next sync.</source>
        <translation>Este computador entrou na conta. Os outros computadores aparecerão após a próxima sincronização.</translation>
    </message>
    <message>
        <source>Remove the other computers?</source>
        <translation>Remover os outros computadores?</translation>
    </message>
    <message>
        <source>This computer makes a new account key. The other computers stop syncing with it until each joins again with its new pairing code.</source>
        <translation>Este computador cria uma nova chave de conta. Os outros computadores deixam de sincronizar com ele até que cada um entre novamente com o novo código de pareamento.</translation>
    </message>
    <message>
        <source>Make a New Key</source>
        <translation>Criar nova chave</translation>
    </message>
    <message>
        <source>This computer has a new account key. Join your other computers with its pairing code.</source>
        <translation>Este computador tem uma nova chave de conta. Associe seus outros computadores com o código de pareamento dele.</translation>
    </message>
    <message>
        <source>Set by QUORVEL_CLOUD_DIR for this session.</source>
        <translation>Definido por QUORVEL_CLOUD_DIR para esta sessão.</translation>
    </message>
    <message>
        <source>Unavailable on Wayland (window snapping and global shortcuts are off).</source>
        <translation>Indisponível no Wayland (o encaixe de janelas e os atalhos globais ficam desativados).</translation>
    </message>
    <message>
        <source>Unavailable (no screen-sharing portal).</source>
        <translation>Indisponível (sem portal de compartilhamento de tela).</translation>
    </message>
    <message>
        <source>The desktop asks once which screen Quorvel may record.</source>
        <translation>O ambiente pergunta uma vez qual tela o Quorvel pode gravar.</translation>
    </message>
    <message>
        <source>Keyboard locking is not available in this session: it needs an X11 session (Wayland gives no program the whole keyboard).</source>
        <translation>O bloqueio do teclado não está disponível nesta sessão: é preciso uma sessão X11 (o Wayland não dá o teclado inteiro a nenhum programa).</translation>
    </message>
    <message>
        <source>Keystrokes are safely blocked so you can wipe down the keyboard.</source>
        <translation>As teclas estão bloqueadas com segurança para que você possa limpar o teclado.</translation>
    </message>
    <message>
        <source>Hold Escape for 1.5 seconds, click the button below, or just wait — the lock releases itself after 60 seconds no matter what.</source>
        <translation>Segure Esc por 1,5 segundo, clique no botão abaixo ou apenas aguarde — o bloqueio se desfaz sozinho depois de 60 segundos de qualquer forma.</translation>
    </message>
    <message>
        <source>Media, volume and brightness keys are blocked too.</source>
        <translation>As teclas de mídia, volume e brilho também ficam bloqueadas.</translation>
    </message>
    <message>
        <source>Click to Unlock Keyboard</source>
        <translation>Clique para desbloquear o teclado</translation>
    </message>
    <message>
        <source>Keyboard Locked for Cleaning</source>
        <translation>Teclado bloqueado para limpeza</translation>
    </message>
    <message>
        <source>Unlocks by itself in %@ s</source>
        <translation>Desbloqueia sozinho em %@ s</translation>
    </message>
    <message>
        <source>Couldn&apos;t save screenshot</source>
        <translation>Não foi possível salvar a captura de tela</translation>
    </message>
    <message>
        <source>%@ isn&apos;t writable</source>
        <translation>Não é possível gravar em %@</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>Falha na captura de tela</translation>
    </message>
    <message>
        <source>Screenshot saved to %@</source>
        <translation>Captura de tela salva em %@</translation>
    </message>
    <message>
        <source>Recognizing Text…</source>
        <translation>Reconhecendo o texto…</translation>
    </message>
    <message>
        <source>Reading text on this computer</source>
        <translation>Lendo o texto neste computador</translation>
    </message>
    <message>
        <source>Text Copied to Clipboard (OCR)</source>
        <translation>Texto copiado para a área de transferência (OCR)</translation>
    </message>
    <message>
        <source>(Paste with Ctrl+V)</source>
        <translation>(Cole com Ctrl+V)</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>No readable text detected in the selected area</source>
        <translation>Nenhum texto legível detectado na área selecionada</translation>
    </message>
    <message>
        <source>OCR Failed</source>
        <translation>Falha no OCR</translation>
    </message>
    <message>
        <source>Locking Screen…</source>
        <translation>Bloqueando a tela…</translation>
    </message>
    <message>
        <source>Asking the session to lock</source>
        <translation>Pedindo à sessão que bloqueie</translation>
    </message>
    <message>
        <source>Your session is locked</source>
        <translation>Sua sessão está bloqueada</translation>
    </message>
    <message>
        <source>No screen locker took the lock</source>
        <translation>Nenhum bloqueador de tela assumiu o bloqueio</translation>
    </message>
    <message>
        <source>Hide Desktop Icons &amp; Files</source>
        <translation>Ocultar ícones e arquivos da área de trabalho</translation>
    </message>
    <message>
        <source>Temporarily conceals messy files and folders on all desktop screens.</source>
        <translation>Esconde temporariamente arquivos e pastas bagunçados em todas as telas da área de trabalho.</translation>
    </message>
    <message>
        <source>Set Neutral Studio Wallpaper</source>
        <translation>Definir papel de parede neutro</translation>
    </message>
    <message>
        <source>Swaps custom wallpapers with a clean, dark neutral gradient. Restores originals on exit.</source>
        <translation>Troca os papéis de parede personalizados por um gradiente neutro, escuro e limpo. Restaura os originais ao sair.</translation>
    </message>
    <message>
        <source>Suppresses banner and alert popups during active screen sharing.</source>
        <translation>Suprime avisos e alertas pop-up durante o compartilhamento de tela.</translation>
    </message>
    <message>
        <source>Conceals the windows of Slack, WhatsApp, Telegram, Teams, Discord, Signal and mail programs.</source>
        <translation>Esconde as janelas do Slack, WhatsApp, Telegram, Teams, Discord, Signal e dos programas de e-mail.</translation>
    </message>
    <message>
        <source>AUTOMATIC PREPARATION ACTIONS</source>
        <translation>AÇÕES DE PREPARAÇÃO AUTOMÁTICAS</translation>
    </message>
    <message>
        <source>SENSITIVE APPS COVERED</source>
        <translation>APLICATIVOS SENSÍVEIS COBERTOS</translation>
    </message>
    <message>
        <source>Active (Screen Sharing Mode)</source>
        <translation>Ativo (modo de compartilhamento de tela)</translation>
    </message>
    <message>
        <source>1-click screen sharing prep: hide desktop files, neutral wallpaper, pause notifications, and hide chat apps.</source>
        <translation>Preparo para compartilhar a tela em 1 clique: oculta arquivos da área de trabalho, aplica papel de parede neutro, pausa notificações e oculta aplicativos de chat.</translation>
    </message>
    <message>
        <source>Presentation Privacy Mode is Active</source>
        <translation>O modo de privacidade em apresentações está ativo</translation>
    </message>
    <message>
        <source>Presentation Mode Ready</source>
        <translation>Modo apresentação pronto</translation>
    </message>
    <message>
        <source>Toggle with 1 click before Zoom, Teams, or Google Meet screen shares.</source>
        <translation>Ative com 1 clique antes de compartilhar a tela no Zoom, Teams ou Google Meet.</translation>
    </message>
    <message>
        <source>Restoring…</source>
        <translation>Restaurando…</translation>
    </message>
    <message>
        <source>Restore State</source>
        <translation>Restaurar estado</translation>
    </message>
    <message>
        <source>Engage Now</source>
        <translation>Ativar agora</translation>
    </message>
    <message>
        <source>Shortcut: %@</source>
        <translation>Atalho: %@</translation>
    </message>
    <message>
        <source>Export as Animated GIF</source>
        <translation>Exportar como GIF animado</translation>
    </message>
    <message>
        <source>Save Screen Recording</source>
        <translation>Salvar gravação de tela</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animado (*.gif)</translation>
    </message>
    <message>
        <source>MPEG-4 movie (*.mp4);;QuickTime movie (*.mov)</source>
        <translation>Vídeo MPEG-4 (*.mp4);;Vídeo QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>Could not export the GIF</source>
        <translation>Não foi possível exportar o GIF</translation>
    </message>
    <message>
        <source>No pairing code was given on standard input.</source>
        <translation>Nenhum código de pareamento foi informado pela entrada padrão.</translation>
    </message>
    <message>
        <source>This computer joined the account. Files sealed with its earlier key no longer open; a running Quorvel takes the new key at once.</source>
        <translation>Este computador entrou na conta. Arquivos selados com a chave anterior não abrem mais; um Quorvel em execução passa a usar a nova chave na hora.</translation>
    </message>
    <message>
        <source>Polaroid Snap Saved</source>
        <translation>Foto Polaroid salva</translation>
    </message>
    <message>
        <source>%1$@ · %2$@</source>
        <translation>%1$@ · %2$@</translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n linha</numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Close all %n pins?</source>
        <translation>
            <numerusform>Fechar a %n imagem fixada?</numerusform>
            <numerusform>Fechar as %n imagens fixadas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Permanently Destroy %n Items?</source>
        <translation>
            <numerusform>Destruir %n item permanentemente?</numerusform>
            <numerusform>Destruir %n itens permanentemente?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This overwrites each file %n times using %@ and permanently deletes it. This bypasses Trash entirely and CANNOT be undone.</source>
        <translation>
            <numerusform>Isso sobrescreve cada arquivo %n vezes usando %@ e o exclui permanentemente. A Lixeira não é usada e isso NÃO PODE ser desfeito.</numerusform>
            <numerusform>Isso sobrescreve cada arquivo %n vezes usando %@ e o exclui permanentemente. A Lixeira não é usada e isso NÃO PODE ser desfeito.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ in %n items will be moved to the Trash, where you can put them back.</source>
        <translation>
            <numerusform>%@ em %n item serão movidos para a Lixeira, de onde você poderá restaurá-lo.</numerusform>
            <numerusform>%@ em %n itens serão movidos para a Lixeira, de onde você poderá restaurá-los.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Destroyed: %n items</source>
        <translation>
            <numerusform>Destruído: %n item</numerusform>
            <numerusform>Destruídos: %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Tweaks Enabled</source>
        <translation>
            <numerusform>%n ajuste ativado</numerusform>
            <numerusform>%n ajustes ativados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Completed: %@/%n tasks</source>
        <translation>
            <numerusform>Concluídas: %@/%n tarefa</numerusform>
            <numerusform>Concluídas: %@/%n tarefas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scanned %n contacts on this computer</source>
        <translation>
            <numerusform>%n contato verificado neste computador</numerusform>
            <numerusform>%n contatos verificados neste computador</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ · %n entries (%@)</source>
        <translation>
            <numerusform>%@ · %n entrada (%@)</numerusform>
            <numerusform>%@ · %n entradas (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge %n Contacts into One?</source>
        <translation>
            <numerusform>Mesclar %n contato em um só?</numerusform>
            <numerusform>Mesclar %n contatos em um só?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n groups · %@ reclaimable</source>
        <translation>
            <numerusform>%n grupo · %@ recuperáveis</numerusform>
            <numerusform>%n grupos · %@ recuperáveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Autoremove %n Orphans</source>
        <translation>
            <numerusform>Remover %n órfão</numerusform>
            <numerusform>Remover %n órfãos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ across %n items in your home folder</source>
        <translation>
            <numerusform>%@ em %n item na sua pasta pessoal</numerusform>
            <numerusform>%@ em %n itens na sua pasta pessoal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Analyzing %n photos and videos on this computer…</source>
        <translation>
            <numerusform>Analisando %n foto ou vídeo neste computador…</numerusform>
            <numerusform>Analisando %n fotos e vídeos neste computador…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash (%@)</source>
        <translation>
            <numerusform>Mover %n item para a Lixeira (%@)</numerusform>
            <numerusform>Mover %n itens para a Lixeira (%@)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deck finished! Reviewed %n photos.</source>
        <translation>
            <numerusform>Baralho concluído! %n foto revisada.</numerusform>
            <numerusform>Pilha concluída! %n fotos revisadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n items to the Trash.</source>
        <translation>
            <numerusform>%n item movido para a Lixeira.</numerusform>
            <numerusform>%n itens movidos para a Lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n photos to the Trash.</source>
        <translation>
            <numerusform>%n foto movida para a Lixeira.</numerusform>
            <numerusform>%n fotos movidas para a Lixeira.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Items to the Trash?</source>
        <translation>
            <numerusform>Mover %n item para a Lixeira?</numerusform>
            <numerusform>Mover %n itens para a Lixeira?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n Photos to the Trash?</source>
        <translation>
            <numerusform>Mover %n foto para a Lixeira?</numerusform>
            <numerusform>Mover %n fotos para a Lixeira?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n photos you swiped left (%@) move from your Pictures folder to the Trash. The photos you kept stay.</source>
        <translation>
            <numerusform>A %n foto que você deslizou para a esquerda (%@) vai da pasta Imagens para a Lixeira. As fotos que você manteve ficam.</numerusform>
            <numerusform>As %n fotos que você deslizou para a esquerda (%@) saem da pasta Imagens e vão para a Lixeira. As fotos que você manteve permanecem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shred %n Items Permanently</source>
        <translation>
            <numerusform>Triturar %n item permanentemente</numerusform>
            <numerusform>Triturar %n itens permanentemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ of %n files</source>
        <translation>
            <numerusform>%@ de %n arquivo</numerusform>
            <numerusform>%@ de %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items overwritten and deleted.</source>
        <translation>
            <numerusform>%n item sobrescrito e apagado.</numerusform>
            <numerusform>%n itens sobrescritos e excluídos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files selected</source>
        <translation>
            <numerusform>%n arquivo selecionado</numerusform>
            <numerusform>%n arquivos selecionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clips</source>
        <translation>
            <numerusform>%n recorte</numerusform>
            <numerusform>%n recortes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n caractere</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores</source>
        <translation>
            <numerusform>%n núcleo</numerusform>
            <numerusform>%n núcleos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Insights</source>
        <translation>
            <numerusform>%n dica</numerusform>
            <numerusform>%n sugestões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Resumed %n applications</source>
        <translation>
            <numerusform>%n aplicativo retomado</numerusform>
            <numerusform>%n aplicativos retomados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At this rate, you&apos;ll reach your limit in about %n days.</source>
        <translation>
            <numerusform>Neste ritmo, você atingirá seu limite em cerca de %n dia.</numerusform>
            <numerusform>Neste ritmo, você atingirá seu limite em cerca de %n dias.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days left in this cycle</source>
        <translation>
            <numerusform>Falta %n dia neste ciclo</numerusform>
            <numerusform>Faltam %n dias neste ciclo</numerusform>
        </translation>
    </message>
    <message>
        <source>Monitoring Off</source>
        <translation>Monitoramento desligado</translation>
    </message>
    <message>
        <source>Device Active Now</source>
        <translation>Dispositivo ativo agora</translation>
    </message>
    <message>
        <source>Armed • Watching</source>
        <translation>Ativada • Vigiando</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n events from the activation log?</source>
        <translation>
            <numerusform>Remover o %n evento do registro de ativações?</numerusform>
            <numerusform>Remover todos os %n eventos do registro de ativações?</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the activation log?</source>
        <translation>Limpar o registro de ativações?</translation>
    </message>
    <message>
        <source>Anti-Theft Guard</source>
        <translation>Proteção antifurto</translation>
    </message>
    <message>
        <source>Watches the camera and microphone for use by any program and alerts you the moment either turns on.</source>
        <translation>Vigia o uso da câmera e do microfone por qualquer programa e avisa você assim que um deles for ligado.</translation>
    </message>
    <message>
        <source>Camera and microphone monitoring is completely turned off.</source>
        <translation>O monitoramento da câmera e do microfone está totalmente desligado.</translation>
    </message>
    <message>
        <source>Mute Inputs and Lock the Mirror (Block on Arm)</source>
        <translation>Silenciar entradas e bloquear o espelho (bloquear ao ativar)</translation>
    </message>
    <message>
        <source>Mutes every input in PulseAudio and locks Quorvel&apos;s own camera while armed. Another program turning the camera on is noticed and logged, never refused: Linux offers no way to deny it.</source>
        <translation>Enquanto ativada, silencia todas as entradas no PulseAudio e bloqueia a câmera do próprio Quorvel. Outro programa que ligue a câmera é notado e registrado, nunca impedido: o Linux não oferece meio de negar isso.</translation>
    </message>
    <message>
        <source>ACTIVATION LOG</source>
        <translation>REGISTRO DE ATIVAÇÕES</translation>
    </message>
    <message>
        <source>No camera or microphone activity recorded yet.</source>
        <translation>Nenhuma atividade de câmera ou microfone registrada ainda.</translation>
    </message>
    <message>
        <source>Starting camera…</source>
        <translation>Iniciando a câmera…</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Camera Access Needed</source>
        <translation>Acesso à câmera necessário</translation>
    </message>
    <message>
        <source>Quorvel may not open the camera&apos;s device. Add your user to the &quot;video&quot; group (then log out and in again), or use a session that grants the camera to the logged-in user.</source>
        <translation>O Quorvel não pode abrir o dispositivo da câmera. Adicione seu usuário ao grupo &quot;video&quot; (depois saia e entre de novo) ou use uma sessão que conceda a câmera ao usuário conectado.</translation>
    </message>
    <message>
        <source>Camera disconnected</source>
        <translation>Câmera desconectada</translation>
    </message>
    <message>
        <source>Plug the camera in again, then check again.</source>
        <translation>Conecte a câmera de novo e verifique novamente.</translation>
    </message>
    <message>
        <source>Unlock &amp; Disarm</source>
        <translation>Desbloquear e desativar</translation>
    </message>
    <message>
        <source>Camera &amp; Microphone Locked</source>
        <translation>Câmera e microfone bloqueados</translation>
    </message>
    <message>
        <source>Camera &amp; Mic Guard is blocking.</source>
        <translation>A proteção de câmera e microfone está bloqueando.</translation>
    </message>
    <message>
        <source>Microphone inputs are muted in PulseAudio and Quick Mirror&apos;s camera is locked.</source>
        <translation>As entradas de microfone estão silenciadas no PulseAudio e a câmera do Espelho rápido está bloqueada.</translation>
    </message>
    <message>
        <source>Top Edge Hover Trigger</source>
        <translation>Ativar pela borda superior</translation>
    </message>
    <message>
        <source>Moving the pointer to the middle of the screen&apos;s top edge drops down Quick Mirror.</source>
        <translation>Levar o ponteiro ao meio da borda superior da tela abre o Espelho rápido.</translation>
    </message>
    <message>
        <source>Under the Tray Icon</source>
        <translation>Abaixo do ícone da bandeja</translation>
    </message>
    <message>
        <source>Floating Window</source>
        <translation>Janela flutuante</translation>
    </message>
    <message>
        <source>Draggable HUD</source>
        <translation>Painel arrastável</translation>
    </message>
    <message>
        <source>Close Mirror (Esc / Ctrl+W)</source>
        <translation>Fechar espelho (Esc / Ctrl+W)</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Rotate 90°</source>
        <translation>Girar 90°</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Mirror Flip</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Window Mode: %@</source>
        <translation>Modo da janela: %@</translation>
    </message>
    <message>
        <source>Saved %@</source>
        <translation>%@ salvo</translation>
    </message>
    <message numerus="yes">
        <source>%n processes</source>
        <translation>
            <numerusform>%n processo</numerusform>
            <numerusform>%n processos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n connections</source>
        <translation>
            <numerusform>%n conexão</numerusform>
            <numerusform>%n conexões</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n speed test results?</source>
        <translation>
            <numerusform>Excluir %n resultado de teste de velocidade?</numerusform>
            <numerusform>Excluir %n resultados de teste de velocidade?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Records</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Watts</source>
        <translation>
            <numerusform>%n watt</numerusform>
            <numerusform>%n watts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sessions</source>
        <translation>
            <numerusform>%n sessão</numerusform>
            <numerusform>%n sessões</numerusform>
        </translation>
    </message>
    <message>
        <source>Auto-stop below %@% battery</source>
        <translation>Parar automaticamente abaixo de %@% de bateria</translation>
    </message>
    <message>
        <source>While CPU ≥ %@%</source>
        <translation>Enquanto a CPU ≥ %@%</translation>
    </message>
    <message>
        <source>Watched Apps (%@)</source>
        <translation>Aplicativos vigiados (%@)</translation>
    </message>
    <message>
        <source>Remove %@</source>
        <translation>Remover %@</translation>
    </message>
    <message numerus="yes">
        <source>%n cycles · %@</source>
        <translation>
            <numerusform>%n ciclo · %@</numerusform>
            <numerusform>%n ciclos · %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Active Sleep Blockers (%@)</source>
        <translation>Bloqueios de suspensão ativos (%@)</translation>
    </message>
    <message numerus="yes">
        <source>The %n shortcuts you changed go back to their defaults.</source>
        <translation>
            <numerusform>O %n atalho que você alterou volta ao padrão.</numerusform>
            <numerusform>Os %n atalhos que você alterou voltam ao padrão.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more folders (see Show Details)</source>
        <translation>
            <numerusform>e mais %n pasta (veja Mostrar detalhes)</numerusform>
            <numerusform>e mais %n pastas (veja Mostrar detalhes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No external USB-C / Thunderbolt devices connected (%n ports ready)</source>
        <translation>
            <numerusform>Nenhum dispositivo USB-C / Thunderbolt externo conectado (%n porta pronta)</numerusform>
            <numerusform>Nenhum dispositivo USB-C / Thunderbolt externo conectado (%n portas prontas)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files · %@</source>
        <translation>
            <numerusform>%n arquivo · %@</numerusform>
            <numerusform>%n arquivos · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items · %@ total</source>
        <translation>
            <numerusform>%n item · %@ no total</numerusform>
            <numerusform>%n itens · %@ no total</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Categories · %@ selected</source>
        <translation>
            <numerusform>%n categoria · %@ selecionados</numerusform>
            <numerusform>%n categorias · %@ selecionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds %n items (%@). They will be deleted for good and cannot be put back.</source>
        <translation>
            <numerusform>A Lixeira contém %n item (%@). Ele será excluído definitivamente e não poderá ser restaurado.</numerusform>
            <numerusform>A Lixeira contém %n itens (%@). Eles serão excluídos definitivamente e não poderão ser restaurados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items could not be removed from the Trash</source>
        <translation>
            <numerusform>Não foi possível remover %n item da Lixeira</numerusform>
            <numerusform>Não foi possível remover %n itens da Lixeira</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ has stayed above %@% CPU (of all processors) for %n minutes.</source>
        <translation>
            <numerusform>%@ ficou acima de %@% de CPU (de todos os processadores) por %n minuto.</numerusform>
            <numerusform>%@ ficou acima de %@% de CPU (de todos os processadores) por %n minutos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n leftover items</source>
        <translation>
            <numerusform>%n item remanescente</numerusform>
            <numerusform>%n itens remanescentes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ did not finish within %n seconds.</source>
        <translation>
            <numerusform>%@ não terminou em %n segundo.</numerusform>
            <numerusform>%@ não terminou em %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ (%n items) remain in your home folder. Open Quorvel Cleaner to remove.</source>
        <translation>
            <numerusform>%@ (%n item) permanece na sua pasta pessoal. Abra a Limpeza do Quorvel para remover.</numerusform>
            <numerusform>%@ (%n itens) permanecem na sua pasta pessoal. Abra a Limpeza do Quorvel para removê-los.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@ bytes</source>
        <translation>
            <numerusform>%@ byte</numerusform>
            <numerusform>%@ bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The update&apos;s size is %@ bytes, but %n bytes were announced.</source>
        <translation>
            <numerusform>A atualização tem %@ bytes, mas foi anunciado %n byte.</numerusform>
            <numerusform>A atualização tem %@ bytes, mas foram anunciados %n bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied to your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Copiado para a área de transferência do seu computador (%n caractere)</numerusform>
            <numerusform>Copiado para a área de transferência do seu computador (%n caracteres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Synced your computer&apos;s clipboard (%n chars)</source>
        <translation>
            <numerusform>Área de transferência do seu computador sincronizada (%n caractere)</numerusform>
            <numerusform>Área de transferência do seu computador sincronizada (%n caracteres)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Devices Connected</source>
        <translation>
            <numerusform>%n dispositivo conectado</numerusform>
            <numerusform>%n dispositivos conectados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cores Active</source>
        <translation>
            <numerusform>%n núcleo ativo</numerusform>
            <numerusform>%n núcleos ativos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Cycles</source>
        <translation>
            <numerusform>%n ciclo</numerusform>
            <numerusform>%n ciclos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n Days</source>
        <translation>
            <numerusform>~%n dia</numerusform>
            <numerusform>~%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>USB Tethered</source>
        <translation>Conectado por USB</translation>
    </message>
    <message>
        <source>Live Bluetooth LE</source>
        <translation>Bluetooth LE ao vivo</translation>
    </message>
    <message>
        <source>Connected Bluetooth</source>
        <translation>Bluetooth conectado</translation>
    </message>
    <message>
        <source>System Cool &amp; Optimal</source>
        <translation>Sistema frio e ideal</translation>
    </message>
    <message>
        <source>System is stable. No high thermal or memory pressure detected.</source>
        <translation>O sistema está estável. Nenhuma pressão térmica ou de memória alta detectada.</translation>
    </message>
    <message>
        <source>CPU temperature is nominal, background tasks are running smoothly.</source>
        <translation>A temperatura da CPU está normal, as tarefas em segundo plano rodam sem problemas.</translation>
    </message>
    <message>
        <source>System Stable</source>
        <translation>Sistema estável</translation>
    </message>
    <message>
        <source>System is stable. No high CPU load or memory pressure detected.</source>
        <translation>O sistema está estável. Nenhuma carga alta de CPU ou pressão de memória detectada.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. Background tasks are running smoothly.</source>
        <translation>Temperatura da CPU: não informada por este computador. As tarefas em segundo plano rodam sem problemas.</translation>
    </message>
    <message>
        <source>Frozen Applications</source>
        <translation>Aplicativos congelados</translation>
    </message>
    <message>
        <source>Saving CPU cycles and battery. Resume anytime with a single click.</source>
        <translation>Economizando ciclos de CPU e bateria. Retome quando quiser com um clique.</translation>
    </message>
    <message>
        <source>Unresponsive Application</source>
        <translation>Aplicativo sem resposta</translation>
    </message>
    <message>
        <source>File Indexing Active</source>
        <translation>Indexação de arquivos ativa</translation>
    </message>
    <message>
        <source>Normal after system updates or large file transfers; may cause temporary system slowness.</source>
        <translation>Normal após atualizações do sistema ou grandes transferências de arquivos; pode deixar o sistema lento por um tempo.</translation>
    </message>
    <message>
        <source>File Sync Busy / Stuck</source>
        <translation>Sincronização de arquivos ocupada / travada</translation>
    </message>
    <message>
        <source>A stuck upload queue can drain battery and heat up your computer. Restarting the sync client clears the backlog safely.</source>
        <translation>Uma fila de envio travada pode gastar bateria e esquentar o computador. Reiniciar o cliente de sincronização limpa o acúmulo com segurança.</translation>
    </message>
    <message>
        <source>High Heat &amp; CPU Load</source>
        <translation>Calor e carga de CPU altos</translation>
    </message>
    <message>
        <source>High CPU Load</source>
        <translation>Carga alta de CPU</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will immediately cool down your computer.</source>
        <translation>Congelar ou encerrar este processo esfria o computador na hora.</translation>
    </message>
    <message>
        <source>Freezing or quitting this process will free the processor for other work.</source>
        <translation>Congelar ou encerrar este processo libera o processador para outras tarefas.</translation>
    </message>
    <message>
        <source>A sustained heavy load slows other work and costs power.</source>
        <translation>Uma carga pesada e contínua deixa outras tarefas lentas e gasta energia.</translation>
    </message>
    <message>
        <source>CPU temperature: not reported by this computer. A sustained heavy load slows other work and costs power.</source>
        <translation>Temperatura da CPU: não informada por este computador. Uma carga pesada e contínua deixa outras tarefas lentas e gasta energia.</translation>
    </message>
    <message>
        <source>High Memory Pressure</source>
        <translation>Pressão de memória alta</translation>
    </message>
    <message>
        <source>High Battery Drain</source>
        <translation>Consumo alto de bateria</translation>
    </message>
    <message>
        <source>Freeze or terminate this application to extend battery life.</source>
        <translation>Congele ou encerre este aplicativo para a bateria durar mais.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>All Connected Devices</source>
        <translation>Todos os dispositivos conectados</translation>
    </message>
    <message>
        <source>Sync &amp; Discovery</source>
        <translation>Sincronização e descoberta</translation>
    </message>
    <message>
        <source>Press a key combination…</source>
        <translation>Pressione uma combinação de teclas…</translation>
    </message>
    <message>
        <source>Storage Space &amp; Quota Guard</source>
        <translation>Espaço de armazenamento e cota</translation>
    </message>
    <message>
        <source>USB-C / Thunderbolt &amp; Power</source>
        <translation>USB-C / Thunderbolt e energia</translation>
    </message>
    <message>
        <source>External Storage Devices</source>
        <translation>Dispositivos de armazenamento externos</translation>
    </message>
    <message>
        <source>NVMe SSD S.M.A.R.T. &amp; WEAR</source>
        <translation>S.M.A.R.T. E DESGASTE DO SSD NVMe</translation>
    </message>
    <message>
        <source>COLOR SWATCH · PINNED</source>
        <translation>AMOSTRA DE COR · FIXADA</translation>
    </message>
    <message>
        <source>Compressing… %@%</source>
        <translation>Comprimindo… %@%</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Processando…</translation>
    </message>
    <message>
        <source>Waiting for the screen-sharing dialog…</source>
        <translation>Aguardando a janela de compartilhamento de tela…</translation>
    </message>
    <message>
        <source>Orphan Leftovers</source>
        <translation>Restos órfãos</translation>
    </message>
    <message>
        <source>Icon Only</source>
        <translation>Somente ícone</translation>
    </message>
    <message>
        <source>Collapse Secondary Icons</source>
        <translation>Recolher ícones secundários</translation>
    </message>
    <message>
        <source>Ecosystem Battery Matrix</source>
        <translation>Baterias dos dispositivos</translation>
    </message>
    <message>
        <source>Mute or unmute the preview</source>
        <translation>Silenciar ou reativar o som da prévia</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>System audio and microphone were recorded with original studio dynamics without any ducking or suppression.</source>
        <translation>O áudio do sistema e o microfone foram gravados com a dinâmica original, sem atenuação nem supressão.</translation>
    </message>
    <message>
        <source>Studio Audio (100% Native)</source>
        <translation>Áudio de estúdio (100% original)</translation>
    </message>
    <message>
        <source>its pictures cannot be decoded on this computer</source>
        <translation>as imagens não podem ser decodificadas neste computador</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message numerus="yes">
        <source>Reading the text took longer than %n seconds and was stopped.</source>
        <translation>
            <numerusform>A leitura do texto levou mais de %n segundo e foi interrompida.</numerusform>
            <numerusform>A leitura do texto levou mais de %n segundos e foi interrompida.</numerusform>
        </translation>
    </message>
    <message>
        <source>User Caches</source>
        <translation>Caches do usuário</translation>
    </message>
    <message>
        <source>Podman Containers</source>
        <translation>Contêineres do Podman</translation>
    </message>
    <message>
        <source>Flatpak App Data</source>
        <translation>Dados de apps Flatpak</translation>
    </message>
    <message>
        <source>Nothing in the sync folder opens with this pairing code: it belongs to another account than the computers writing there. This computer keeps its key.</source>
        <translation>Nada na pasta de sincronização abre com este código de pareamento: ele pertence a outra conta, não à dos computadores que gravam nela. Este computador mantém a sua chave.</translation>
    </message>
    <message>
        <source>Cannot start: no file can be written in the runtime folder %@ (%@).</source>
        <translation>Não é possível iniciar: nenhum arquivo pode ser gravado na pasta de execução %@ (%@).</translation>
    </message>
    <message>
        <source>The lock file %@ names no process and cannot be removed.</source>
        <translation>O arquivo de bloqueio %@ não indica nenhum processo e não pode ser removido.</translation>
    </message>
    <message>
        <source>Stopped before the end: cleaned %@ of junk and cache files.</source>
        <translation>Interrompido antes do fim: %@ de arquivos inúteis e de cache limpos.</translation>
    </message>
    <message>
        <source>The account key kept on this computer is damaged. Join your account again from another computer, or make a new key.</source>
        <translation>A chave da conta guardada neste computador está danificada. Entre de novo na sua conta a partir de outro computador ou crie uma nova chave.</translation>
    </message>
    <message>
        <source>%@ is a symbolic link, which Quorvel does not follow in the sync folder.</source>
        <translation>%@ é um link simbólico, que o Quorvel não segue na pasta de sincronização.</translation>
    </message>
    <message>
        <source>%@ belongs to another user.</source>
        <translation>%@ pertence a outro usuário.</translation>
    </message>
    <message>
        <source>%@ is gone and cannot be made again.</source>
        <translation>%@ sumiu e não pode ser criada de novo.</translation>
    </message>
    <message>
        <source>%@ cannot be opened.</source>
        <translation>Não é possível abrir %@.</translation>
    </message>
    <message>
        <source>A symbolic link or a folder stands where Quorvel&apos;s file %@ belongs; what that file holds is not shared.</source>
        <translation>Há um link simbólico ou uma pasta onde deveria estar o arquivo %@ do Quorvel; o conteúdo desse arquivo não é compartilhado.</translation>
    </message>
    <message>
        <source>Quorvel could not write %@.</source>
        <translation>O Quorvel não conseguiu gravar %@.</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Funcionando</translation>
    </message>
    <message>
        <source>Partly working</source>
        <translation>Em parte</translation>
    </message>
    <message>
        <source>Sync is working.</source>
        <translation>A sincronização está funcionando.</translation>
    </message>
    <message>
        <source>Sync works in part. %@</source>
        <translation>A sincronização funciona só em parte. %@</translation>
    </message>
    <message>
        <source>Sync is off. %@</source>
        <translation>A sincronização está desligada. %@</translation>
    </message>
    <message>
        <source>No offer for this pairing code is in the sync folder yet: waiting up to a minute for the other computer&apos;s to arrive…</source>
        <translation>Ainda não há oferta para este código de pareamento na pasta de sincronização: aguardando até um minuto pela do outro computador…</translation>
    </message>
    <message>
        <source>Enter this code on the other computer within 10 minutes (quorvel --join-account -, or Join Another Computer… in Settings, Remote &amp; Sync). It works once; this command waits until a computer has joined through it.</source>
        <translation>Digite este código no outro computador em até 10 minutos (quorvel --join-account -, ou Entrar na conta de outro computador… em Configurações, Remoto e sincronização). Ele funciona uma vez; este comando aguarda até que um computador entre na conta com ele.</translation>
    </message>
    <message>
        <source>A computer joined the account through the code. The code works no more.</source>
        <translation>Um computador entrou na conta com o código. O código não funciona mais.</translation>
    </message>
    <message>
        <source>The pairing code expired unused and works no more.</source>
        <translation>O código de pareamento expirou sem ser usado e não funciona mais.</translation>
    </message>
    <message>
        <source>The pairing code was taken back and works no more.</source>
        <translation>O código de pareamento foi retirado e não funciona mais.</translation>
    </message>
    <message>
        <source>A one-time code to enter on your other computer, within 10 minutes, to join it to this account.</source>
        <translation>Um código de uso único para digitar no seu outro computador, em até 10 minutos, e fazê-lo entrar nesta conta.</translation>
    </message>
    <message>
        <source>Enter it on the other computer within 10 minutes. It works once.</source>
        <translation>Digite-o no outro computador em até 10 minutos. Ele funciona uma vez.</translation>
    </message>
    <message>
        <source>Looking for the other computer&apos;s offer in the sync folder…</source>
        <translation>Procurando a oferta do outro computador na pasta de sincronização…</translation>
    </message>
    <message>
        <source>This pairing code has expired: a code works for 10 minutes. Show a new one on the other computer.</source>
        <translation>Este código de pareamento expirou: um código funciona por 10 minutos. Mostre um novo no outro computador.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and show a code again.</source>
        <translation>A pasta de sincronização %@ não pode ser usada: não é possível criá-la nem gravar nela. Escolha outra pasta (Configurações, Remoto e sincronização) e mostre um código de novo.</translation>
    </message>
    <message>
        <source>The sync folder %@ cannot be used: it cannot be made or written to. Choose another folder (Settings, Remote &amp; Sync) and join again. This computer keeps its key.</source>
        <translation>A pasta de sincronização %@ não pode ser usada: não é possível criá-la nem gravar nela. Escolha outra pasta (Configurações, Remoto e sincronização) e entre de novo. Este computador mantém a sua chave.</translation>
    </message>
    <message>
        <source>No join offer in the sync folder opens with this pairing code. A code works once and for 10 minutes: show a new one on the other computer, and check that both computers use the same sync folder.</source>
        <translation>Nenhuma oferta de entrada na pasta de sincronização abre com este código de pareamento. Um código funciona uma vez e por 10 minutos: mostre um novo no outro computador e confira se os dois computadores usam a mesma pasta de sincronização.</translation>
    </message>
    <message>
        <source>This pairing code has already been used: a code works once. Show a new one on the other computer.</source>
        <translation>Este código de pareamento já foi usado: um código funciona uma vez. Mostre um novo no outro computador.</translation>
    </message>
    <message>
        <source>The pairing code could not be marked as used in the sync folder, so this computer did not join. This computer keeps its key.</source>
        <translation>Não foi possível marcar o código de pareamento como usado na pasta de sincronização, então este computador não entrou na conta. Este computador mantém a sua chave.</translation>
    </message>
    <message>
        <source>Install %@ to read text in pictures.</source>
        <translation>Instale %@ para ler texto em imagens.</translation>
    </message>
    <message>
        <source>Install %@ to read codes in pictures.</source>
        <translation>Instale %@ para ler códigos em imagens.</translation>
    </message>
    <message>
        <source>Install %@ to save pictures as HEIC, AVIF, WebP or JPEG.</source>
        <translation>Instale %@ para salvar imagens em HEIC, AVIF, WebP ou JPEG.</translation>
    </message>
    <message>
        <source>Install %@ to record the screen.</source>
        <translation>Instale %@ para gravar a tela.</translation>
    </message>
    <message>
        <source>Install %@ to open, trim and save recordings.</source>
        <translation>Instale %@ para abrir, cortar e salvar gravações.</translation>
    </message>
    <message>
        <source>Install %@ to play recordings in the editor.</source>
        <translation>Instale %@ para reproduzir gravações no editor.</translation>
    </message>
    <message>
        <source>Install %@ to compress and convert videos.</source>
        <translation>Instale %@ para comprimir e converter vídeos.</translation>
    </message>
    <message>
        <source>Install %@ to look through your photos and videos.</source>
        <translation>Instale %@ para analisar suas fotos e vídeos.</translation>
    </message>
    <message>
        <source>Install %@ to see phones and tablets attached by USB.</source>
        <translation>Instale %@ para ver celulares e tablets conectados por USB.</translation>
    </message>
    <message>
        <source>Install %@ to clean up your contacts.</source>
        <translation>Instale %@ para limpar seus contatos.</translation>
    </message>
    <message>
        <source>The package %@ is not installed.</source>
        <translation>O pacote %@ não está instalado.</translation>
    </message>
    <message>
        <source>Cannot Record This Screen</source>
        <translation>Não é possível gravar esta tela</translation>
    </message>
    <message>
        <source>Save Your Edits?</source>
        <translation>Salvar suas edições?</translation>
    </message>
    <message>
        <source>Closing the Studio discards them.</source>
        <translation>Fechar o Estúdio as descarta.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: the window system lists no display to record.</source>
        <translation>A tela %@ não pode ser gravada: o sistema de janelas não indica nenhuma tela para gravar.</translation>
    </message>
    <message>
        <source>The screen %@ cannot be recorded: no display the window system lists has its name or its place and size (it lists %@).</source>
        <translation>A tela %@ não pode ser gravada: nenhuma tela indicada pelo sistema de janelas tem o nome dela ou a posição e o tamanho dela (ele indica %@).</translation>
    </message>
    <message>
        <source>No sound server is running on this computer.</source>
        <translation>Nenhum servidor de som está em execução neste computador.</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: %@</source>
        <translation>O microfone não pode ser gravado: %@</translation>
    </message>
    <message>
        <source>System sound cannot be recorded: %@</source>
        <translation>O áudio do sistema não pode ser gravado: %@</translation>
    </message>
    <message>
        <source>The microphone cannot be recorded: no microphone is connected.</source>
        <translation>O microfone não pode ser gravado: nenhum microfone está conectado.</translation>
    </message>
    <message>
        <source>The displays cannot be listed: %@</source>
        <translation>Não é possível listar as telas: %@</translation>
    </message>
    <message>
        <source>Recording Recovered</source>
        <translation>Gravação recuperada</translation>
    </message>
    <message>
        <source>Quorvel ended while it was recording. What it recorded is saved as %@.</source>
        <translation>O Quorvel foi encerrado durante uma gravação. O que foi gravado está salvo como %@.</translation>
    </message>
    <message>
        <source>Quorvel quit while it was recording. The recording is saved as %@.</source>
        <translation>O Quorvel foi fechado durante uma gravação. A gravação está salva como %@.</translation>
    </message>
    <message>
        <source>Desktop icons hidden</source>
        <translation>Ícones da área de trabalho ocultos</translation>
    </message>
    <message>
        <source>Neutral dark wallpaper active</source>
        <translation>Papel de parede neutro escuro ativo</translation>
    </message>
    <message>
        <source>Notifications paused</source>
        <translation>Notificações pausadas</translation>
    </message>
    <message>
        <source>Communication apps hidden</source>
        <translation>Aplicativos de comunicação ocultos</translation>
    </message>
    <message>
        <source>Nothing on this desktop could be changed for the presentation.</source>
        <translation>Nada nesta área de trabalho pôde ser alterado para a apresentação.</translation>
    </message>
    <message>
        <source>Linux manages memory well on its own — this mostly moves cached files out of memory and changes the number system monitors show, not real-world performance.</source>
        <translation>O Linux gerencia bem a memória sozinho — isso basicamente tira da memória os arquivos em cache e muda o número que os monitores do sistema mostram, não o desempenho real.</translation>
    </message>
    <message>
        <source>Memory Purge Finished</source>
        <translation>Limpeza de memória concluída</translation>
    </message>
    <message>
        <source>The memory available could not be read before and after the purge, so what it released is not known.</source>
        <translation>Não foi possível ler a memória disponível antes e depois da limpeza, então não se sabe o que ela liberou.</translation>
    </message>
    <message>
        <source>Memory purge finished; what it released could not be measured</source>
        <translation>Limpeza de memória concluída; não foi possível medir o que ela liberou</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after (%@ more).</source>
        <translation>Memória disponível: %@ antes, %@ depois (%@ a mais).</translation>
    </message>
    <message>
        <source>Released %@: %@ of memory available now</source>
        <translation>%@ liberados: %@ de memória disponível agora</translation>
    </message>
    <message>
        <source>No Memory Was Released</source>
        <translation>Nenhuma memória foi liberada</translation>
    </message>
    <message>
        <source>Memory available: %@ before, %@ after. The purge did not give the system more room.</source>
        <translation>Memória disponível: %@ antes, %@ depois. A limpeza não deu mais espaço ao sistema.</translation>
    </message>
    <message>
        <source>No memory was released: %@ available</source>
        <translation>Nenhuma memória foi liberada: %@ disponível</translation>
    </message>
    <message>
        <source>Screenshot File Format</source>
        <translation>Formato de arquivo das capturas de tela</translation>
    </message>
    <message>
        <source>The format Quorvel saves its screenshots in.</source>
        <translation>O formato em que o Quorvel salva suas capturas de tela.</translation>
    </message>
    <message>
        <source>Restart Sync</source>
        <translation>Reiniciar sincronização</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar agora</translation>
    </message>
    <message>
        <source>Restarted %@</source>
        <translation>%@ reiniciado</translation>
    </message>
    <message>
        <source>%@ does not run as a user service</source>
        <translation>%@ não é executado como serviço do usuário</translation>
    </message>
    <message>
        <source>Could not restart %@</source>
        <translation>Não foi possível reiniciar %@</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Mostrar arquivos ocultos</translation>
    </message>
    <message>
        <source>Reveals dotfiles in every file manager window and file chooser.</source>
        <translation>Mostra arquivos iniciados por ponto em todas as janelas do gerenciador de arquivos e seletores de arquivo.</translation>
    </message>
    <message>
        <source>Full Path in Location Bar</source>
        <translation>Caminho completo na barra de local</translation>
    </message>
    <message>
        <source>Shows the complete path of the current folder as text in the file manager&apos;s location bar.</source>
        <translation>Mostra o caminho completo da pasta atual como texto na barra de local do gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>Remove Autohide Delay</source>
        <translation>Remover atraso de ocultação automática</translation>
    </message>
    <message>
        <source>Makes the dock appear at once when your pointer reaches the screen edge.</source>
        <translation>Faz o dock aparecer na hora quando o ponteiro chega à borda da tela.</translation>
    </message>
    <message>
        <source>Speed Up Dock Animation</source>
        <translation>Acelerar animação do dock</translation>
    </message>
    <message>
        <source>Shortens the dock&apos;s show and hide animation from 0.2 s to a snappy 0.1 s.</source>
        <translation>Encurta a animação de mostrar e ocultar do dock de 0,2 s para ágeis 0,1 s.</translation>
    </message>
    <message>
        <source>Disable Window Borders</source>
        <translation>Desativar bordas de janela</translation>
    </message>
    <message>
        <source>Leaves the window frame and its shadow out of GNOME Screenshot&apos;s window captures.</source>
        <translation>Deixa a moldura da janela e sua sombra de fora das capturas de janela do Capturas de tela do GNOME.</translation>
    </message>
    <message>
        <source>This desktop has none of the settings these tweaks change: they belong to GNOME and the desktops built on it.</source>
        <translation>Este ambiente não tem nenhuma das configurações que esses ajustes alteram: elas pertencem ao GNOME e aos ambientes baseados nele.</translation>
    </message>
    <message>
        <source>Nice</source>
        <translation>Nice (baixa prioridade)</translation>
    </message>
    <message>
        <source>I/O Wait</source>
        <translation>Espera de E/S</translation>
    </message>
    <message>
        <source>%@ GiB</source>
        <translation>%@ GiB</translation>
    </message>
    <message>
        <source>Public Network Stealth Shield</source>
        <translation>Escudo furtivo para redes públicas</translation>
    </message>
    <message>
        <source>USAGE BY NETWORK</source>
        <translation>USO POR REDE</translation>
    </message>
    <message>
        <source>%@: at least %@, stopped after %@ items</source>
        <translation>%@: pelo menos %@, parou após %@ itens</translation>
    </message>
    <message>
        <source>Go On</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Power source not reported</source>
        <translation>Fonte de energia não informada</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: larger files may be missing</source>
        <translation>Parou após %@ itens em uma pasta: arquivos maiores podem estar faltando</translation>
    </message>
    <message>
        <source>Battery Health &amp; 80% Charge Alerts</source>
        <translation>Saúde da bateria e alertas de carga em 80%</translation>
    </message>
    <message>
        <source>Live CPU, RAM, disk and network figures with zero background drain.</source>
        <translation>CPU, RAM, disco e rede ao vivo, sem nenhum consumo em segundo plano.</translation>
    </message>
    <message>
        <source>Stopped after %@ items in a folder: more duplicates may be missing</source>
        <translation>Parou após %@ itens em uma pasta: mais duplicatas podem estar faltando</translation>
    </message>
    <message>
        <source>%@% of all processors</source>
        <translation>%@% de todos os processadores</translation>
    </message>
    <message>
        <source>%@ applications are currently suspended.</source>
        <translation>%@ aplicativos estão suspensos no momento.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is not responding.</source>
        <translation>“%@” não está respondendo.</translation>
    </message>
    <message>
        <source>Holding %@ of memory.</source>
        <translation>Ocupando %@ de memória.</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is indexing files in the background (%@).</source>
        <translation>“%@” está indexando arquivos em segundo plano (%@).</translation>
    </message>
    <message>
        <source>&apos;%@&apos; is using %@ syncing files.</source>
        <translation>“%@” está usando %@ para sincronizar arquivos.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, heating the processor to %@°C.</source>
        <translation>%@ com %@ processos está usando %@ e aquecendo o processador a %@ °C.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, heating the processor to %@°C.</source>
        <translation>%@ (%@) está acelerando as ventoinhas e aquecendo o processador a %@ °C.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to critical levels.</source>
        <translation>%@ com %@ processos está usando %@ e levando a temperatura da CPU a níveis críticos.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to critical levels.</source>
        <translation>%@ (%@) está acelerando as ventoinhas e levando a temperatura da CPU a níveis críticos.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@, driving CPU temperature to serious levels.</source>
        <translation>%@ com %@ processos está usando %@ e levando a temperatura da CPU a níveis altos.</translation>
    </message>
    <message>
        <source>%@ (%@) is driving fans and heat, driving CPU temperature to serious levels.</source>
        <translation>%@ (%@) está acelerando as ventoinhas e levando a temperatura da CPU a níveis altos.</translation>
    </message>
    <message>
        <source>%@ with %@ processes is using %@.</source>
        <translation>%@ com %@ processos está usando %@.</translation>
    </message>
    <message>
        <source>%@ is using %@.</source>
        <translation>%@ está usando %@.</translation>
    </message>
    <message>
        <source>The processor is %@% busy across all its cores.</source>
        <translation>O processador está %@% ocupado em todos os núcleos.</translation>
    </message>
    <message>
        <source>%@ is consuming %@ of RAM, causing memory pressure.</source>
        <translation>%@ está consumindo %@ de RAM e causando pressão de memória.</translation>
    </message>
    <message>
        <source>%@ with %@ tabs/processes is using %@ of RAM.</source>
        <translation>%@ com %@ abas/processos está usando %@ de RAM.</translation>
    </message>
    <message>
        <source>%@ with %@ sub-processes is using %@ of RAM.</source>
        <translation>%@ com %@ subprocessos está usando %@ de RAM.</translation>
    </message>
    <message>
        <source>When RAM fills up, %@ swaps to disk which degrades responsiveness.</source>
        <translation>Quando a RAM enche, o %@ usa o disco como swap, o que reduz a capacidade de resposta.</translation>
    </message>
    <message>
        <source>%@ is drawing significant power from battery.</source>
        <translation>%@ está consumindo muita energia da bateria.</translation>
    </message>
    <message>
        <source>Set Up a Plan…</source>
        <translation>Configurar um plano…</translation>
    </message>
    <message>
        <source>This computer has no mobile broadband</source>
        <translation>Este computador não tem banda larga móvel</translation>
    </message>
    <message>
        <source>No plan is tracked until you set one. If you share a phone&apos;s connection or use another metered link, you can set its plan by hand.</source>
        <translation>Nenhum plano é acompanhado até você definir um. Se você compartilha a conexão de um celular ou usa outro link limitado, pode definir o plano manualmente.</translation>
    </message>
    <message>
        <source>Battery level over Bluetooth</source>
        <translation>Nível de bateria via Bluetooth</translation>
    </message>
    <message>
        <source>Open windows and the tray have changed already; desktop widgets change when they next start.</source>
        <translation>As janelas abertas e a bandeja já mudaram; os widgets da área de trabalho mudam na próxima vez que iniciarem.</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message>
        <source>Show Details</source>
        <translation>Mostrar detalhes</translation>
    </message>
    <message>
        <source>Hide Details</source>
        <translation>Ocultar detalhes</translation>
    </message>
    <message>
        <source>The movie writer could not be started: %@</source>
        <translation>Não foi possível iniciar o programa que grava o vídeo: %@</translation>
    </message>
    <message>
        <source>The movie writer ended before it made the movie.</source>
        <translation>O programa que grava o vídeo terminou antes de criar o vídeo.</translation>
    </message>
</context>
</TS>
